// The candidate flags, street marks and request flags that the final stage
// and the completion read, by what they mean there, the short text tests
// they share and their view of the request.
//
// Thread-safety: constants and pure functions.

#ifndef QV_USA_CHECKS_FINALSTAGENAMES_H
#define QV_USA_CHECKS_FINALSTAGENAMES_H

#include "usa/ByteString.h"
#include "usa/CassProcessor.h"
#include "usa/LazyByteString.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV::FinalStage {

// Candidate flags (MatchFlags).
inline constexpr int kFlagCityFromReference = 1;
inline constexpr int kFlagFirstTwoZipDigits = 3;
inline constexpr int kFlagPairAlternate = 6;
inline constexpr int kFlagTakeGeneralDeliveryCity = 7;
inline constexpr int kFlagZipPairListed = 8;
inline constexpr int kFlagCityKept = 10;
inline constexpr int kFlagStreetRefresh = 11;
inline constexpr int kFlagStreetBonus = 12;
inline constexpr int kFlagZipFromInput13 = 13;
inline constexpr int kFlagZipFromInput14 = 14;
inline constexpr int kFlagPerfectStreet = 15;
inline constexpr int kFlagUnresolved = 20;
inline constexpr int kFlagBaseBonus = 21;
inline constexpr int kFlagFirmUnit = 23;
inline constexpr int kFlagParsedNumber = 24;
inline constexpr int kFlagHighRiseDefault = 27;
inline constexpr int kFlagHighRiseOther = 28;
inline constexpr int kFlagRuralNoNumber = 29;
inline constexpr int kFlagRuralOther = 30;
inline constexpr int kFlagZipKeyListed = 31;
inline constexpr int kFlagZipKey32 = 32;
inline constexpr int kFlagNoResultCandidate = 33;
inline constexpr int kFlagListedAlternative = 34;
inline constexpr int kFlagWithdrawn = 35;
inline constexpr int kFlagSpecialStreet = 36;
inline constexpr int kFlagSplitSecondaryText = 39;
// Street marks (UsAddressParts::Marks).
inline constexpr int kMarkAliasMatched = 0;
inline constexpr int kMarkNeedsAliasCheck = 1;
inline constexpr int kMarkOtherZip = 4;
inline constexpr int kMarkStreetVariant = 5;
// Request flags beyond the shared ones of UsRunFlag.
inline constexpr int kRunZipPresent = 7;
inline constexpr int kRunHasAddOn = 8;
inline constexpr int kRunPuertoRico = 11;
inline constexpr int kRunNoRankDifferenceRule = 65;
inline constexpr int kRunCityFromRecord = 73;
inline constexpr int kRunCityPairCheck = 74;
inline constexpr int kRunAltFirst = 75;
inline constexpr int kRunAltLast = 79;

using MatcherText::Is;
inline bool Is(const LazyByteString& f, const char* v) { return Is(f.Get(), v); }
inline bool Empty(const ByteString& t) { return t.GetLength() == 0; }
inline bool Empty(const LazyByteString& f) { return f.Get().GetLength() == 0; }
inline bool Same(const LazyByteString& a, const LazyByteString& b) {
  return a.Get().Equals(b.Get());
}
inline bool Same(const LazyByteString& a, const ByteString& b) { return a.Get().Equals(b); }
// An upper-cased copy (the text itself is not changed).
inline ByteString Upper(const ByteString& t) {
  ByteString u(t);
  u.ToUpper();
  return u;
}

// The request and matcher as the stages read them: the processing level,
// the request flags, the candidates and the status digits.
class StageAccess {
 public:
  StageAccess(CassMatcher& m, CassProcessor& p) : m_(m), p_(p) {}

 protected:
  bool Certified() const { return p_.CertifiedMode != 0; }
  bool Interactive() const { return p_.InteractiveMode != 0; }
  bool LocalityLevel() const { return p_.LocalityLevelScope != 0; }
  bool StreetLevel() const { return p_.StreetLevelScope != 0; }
  bool Flag(int n) const { return p_.RunFlags[n] != 0; }
  std::uint64_t Count() const { return m_.m_stCandidatesAdded; }
  CassCandidate& C(std::uint64_t k) { return *m_.m_candidates[k]; }
  void Digit(std::uint32_t position, std::uint16_t value) {
    p_.ElementStatus.SetDigit1(position, value);
  }

  CassMatcher& m_;
  CassProcessor& p_;
};

}  // namespace QV::FinalStage

#endif  // QV_USA_CHECKS_FINALSTAGENAMES_H
