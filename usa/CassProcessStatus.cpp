// CassProcessStatus: the grade of a certified result (process status
// code), its mailability score and its element relevance, all derived from
// the result status string and the candidate.
#include <cstring>
#include <string_view>

#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

// These index CassProcessor::RunFlags with the same numbers as kRunHasMilitaryBox, kRunHasPoBox,
// kRunHasStreet and kRunKeptAcrossReset, so a renumbering there has to be repeated here.
constexpr int kHasMilitaryBox = 1;
constexpr int kHasPoBox = 5;
constexpr int kHasStreet = 6;
constexpr int kKeepsNumberStatus = 66;

// The status string: "X within positions 1 to n" and "the count of X".
class StatusString {
 public:
  // Holds a view of at most 20 characters, not a copy: the caller's buffer must outlive it, and
  // later writes to the buffer show through.
  explicit StatusString(const char* s) : s_(s, ::strnlen(s, 20)) {}
  // The first occurrence decides. In "0004" the '4' has index 3, so Within('4', 4) holds and
  // Within('4', 3) does not.
  bool Within(char x, std::size_t n) const {
    const std::size_t first = s_.find(x);
    return first != std::string_view::npos && first < n;
  }
  bool AnyWithin(std::string_view xs, std::size_t n) const {
    for (char x : xs) {
      if (Within(x, n)) return true;
    }
    return false;
  }
  std::size_t Count(char x) const {
    std::size_t count = 0;
    for (char c : s_) count += c == x ? 1 : 0;
    return count;
  }
  bool Contains(char x) const { return s_.find(x) != std::string_view::npos; }
  // Positions count from 1, so 0 must not be passed. A position past the end gives '\0', which
  // differs from '0'.
  char At(std::size_t position) const { return position <= s_.size() ? s_[position - 1] : '\0'; }

 private:
  std::string_view s_;
};

// The order of the tests matters: flags 31, 32 and 33 together give I4, which the I2 test would
// otherwise catch first, and flag 34 outranks them.
const char* IssueCode(const CassCandidate& c0) {
  const auto m = [&](int k) { return c0.MatchFlags[k] != 0; };
  if (m(34)) return "I3";
  if (m(33) && m(31) && m(32)) return "I4";
  if (m(31) || m(32)) return "I2";
  return "I1";
}

const char* LimitedScopeCode(const CassProcessor& p, const CassCandidate& c0,
                             const StatusString& s) {
  bool ok = s.At(1) != '0' && s.At(3) != '0' && s.At(5) != '0';
  // t is how many leading positions the scope looks at: 6 by default, 8 for street level, 12 for
  // delivery point level. Street level is tested first and wins when both are set.
  std::size_t t = 6;
  if (p.StreetLevelScope != 0) {
    t = 8;
    ok = ok && s.At(7) != '0';
  } else if (p.DeliveryPointLevelScope != 0) {
    t = 12;
    // A '0' at position 7 or 9 is made up for by a non-'0' at 11; with 7 and 9 both filled, 11 is
    // not looked at.
    if (s.At(7) == '0' || s.At(9) == '0') ok = ok && s.At(11) != '0';
  }
  // Locality scope without MatchFlags[8] cannot reach a V code, but ok stays true, so a C code is
  // still possible below.
  const bool g = ok && (p.LocalityLevelScope == 0 || c0.MatchFlags[8] != 0);
  // '6', '7' and '3' count only within the first t positions, '8' over the whole string. A single
  // '8' still allows a V code, two do not.
  if (g && !s.AnyWithin("673", t) && s.Count('8') < 2) {
    if (s.AnyWithin("124", t)) return "V2";
    return s.AnyWithin("ED", 18) ? "V3" : "V4";
  }
  if (!ok) return IssueCode(c0);
  if ((p.LocalityLevelScope != 0 || p.StreetLevelScope != 0) && s.Within('3', t)) {
    return IssueCode(c0);
  }
  if (p.LocalityLevelScope == 0 && p.StreetLevelScope == 0 && c0.CarrierRoute.Get().IsEmpty()) {
    return IssueCode(c0);
  }
  if (s.Within('4', t)) return "C2";
  return s.AnyWithin("12", t) ? "C3" : "C4";
}

const char* FullScopeCode(const CassProcessor& p, const CassCandidate& c0,
                          const StatusString& s) {
  if (c0.CarrierRoute.Get().IsEmpty() ||
      (p.InteractiveMode != 0 && p.RunFlags[kKeepsNumberStatus] == 0 &&
       (c0.MatchFlags[15] != 0 || c0.NumberState == 0))) {
    return IssueCode(c0);
  }
  // With both a PO box and a street in the request, V2 and C2 are ruled out, and the grade comes
  // from the tests that follow them.
  const bool dual = p.RunFlags[kHasPoBox] != 0 && p.RunFlags[kHasStreet] != 0;
  if (!s.Contains('6') && !s.Contains('7') && !s.Contains('3') && !s.Contains('9') &&
      s.Count('8') < 2) {
    if (s.AnyWithin("124", 16) && !dual) return "V2";
    return s.AnyWithin("ED", 18) ? "V3" : "V4";
  }
  if (s.Within('4', 12) && !dual) return "C2";
  // The two Within tests together mean that the first '4' stands exactly at position 15. That
  // gives C3, except for record type "P", which falls to C4 unless '1', '2' or '9' is found.
  if (s.AnyWithin("129", 16) ||
      (s.Within('4', 15) && !s.Within('4', 14) && !UsText::Equals(c0.RecordType.Get(), "P"))) {
    return "C3";
  }
  return "C4";
}

bool Filled(const LazyByteString& f) { return !f.Get().IsEmpty(); }

}  // namespace

void WriteProcessStatus(ZBRL::Allocator* allocator, CassProcessor& p, std::uint64_t index,
                        bool validated, char* processStatus, char* status) {
  (void)allocator;
  // The parse-only path keeps nothing of this step.
  if (!validated || index >= p.Candidates.Count()) return;
  const CassCandidate& c0 = *p.Candidates[0];
  const StatusString s(status);
  const char* code = IssueCode(c0);
  if (index == 0) {
    const bool limited = p.CertifiedMode == 0 &&
                         (p.LocalityLevelScope != 0 || p.StreetLevelScope != 0 ||
                          p.DeliveryPointLevelScope != 0);
    code = limited ? LimitedScopeCode(p, c0, s) : FullScopeCode(p, c0, s);
    if (code[0] != 'I') p.ElementStatus.ResetDigits1();
  }
  std::memcpy(processStatus, code, 3);
  if (p.InteractiveMode == 0) {
    if (code[0] == 'I') {
      // This overwrites the text that s views, so it must come after the grading. The 21 bytes
      // include the terminator.
      std::memcpy(status, "00000000000000000000", 21);
      p.ElementStatus.ResetDigits2();
    }
    return;
  }
  // ElementStatus is shared by the results of the processor, so a 13 set for one candidate is
  // taken back when the next lacks MatchFlags[19].
  if (p.Candidates[index]->MatchFlags[19] != 0) {
    p.ElementStatus.SetDigit2(8, 13);
  } else if (p.ElementStatus.GetDigit2(8) == 13) {
    p.ElementStatus.SetDigit2(8, 0);
  }
}

std::uint32_t MailabilityScore(ZBRL::Allocator* allocator, const CassProcessor& p,
                               std::uint64_t index, bool validated, const char* processStatus) {
  (void)allocator;
  if (index >= p.Candidates.Count()) return 0;
  const CassCandidate& ci = *p.Candidates[index];
  const auto type = [&](const char* t) { return UsText::Equals(ci.RecordType.Get(), t); };
  const std::string_view code(processStatus, ::strnlen(processStatus, 3));
  // I1, I2 and unvalidated results keep this 0, unless a DPV footnote or MatchFlags[25] below
  // makes it 1.
  std::uint32_t b = 0;
  if (validated) {
    if (code == "I3" || code == "I4") {
      b = 1;
    } else if (code == "C1" || code == "C2") {
      b = 2;
    } else if (code == "C3") {
      b = !type("P") && (Filled(ci.UnitNumber1) || Filled(ci.UnitDesignator1)) ? 4 : 3;
    } else if (code == "V1" || code == "V2") {
      b = 4;
    } else if (code == "V3" || code == "V4" || code == "C4") {
      const ByteString& firm = ci.Firm.Get();
      // A record without a number scores 3 here unless its type, a military box or its firm
      // accounts for that; a firm does so with FirmScore 0 or when it equals the reference name.
      if (!Filled(ci.PrimaryNumber) && !type("P") && !type("G") &&
          p.RunFlags[kHasMilitaryBox] == 0 &&
          (firm.IsEmpty() || (ci.FirmScore != 0 && !firm.Equals(ci.ReferenceName.Get())))) {
        b = 3;
      } else {
        b = type("H") && ci.RecordFlags[1] != 0 ? 4 : 5;
      }
    }
  }
  const ByteString& dpv2 = ci.DpvFootnote2.Get();
  if (UsText::Equals(dpv2, "M3") || UsText::Equals(dpv2, "P3") || UsText::Equals(dpv2, "R7") ||
      UsText::Equals(ci.DpvFootnote3.Get(), "R7")) {
    b = 1;
  }
  if (ci.MatchFlags[25] != 0) return 1;
  // The scope caps the score: a 5 becomes 4 at delivery point level, 3 at street level and 1 at
  // locality level. The first scope set in this order applies.
  if (p.DeliveryPointLevelScope != 0) return b < 4 ? b : 4;
  if (p.StreetLevelScope != 0) return b < 3 ? b : 3;
  if (p.LocalityLevelScope != 0) return b != 0 ? 1 : 0;
  return b;
}

void WriteElementRelevance(ZBRL::Allocator* allocator, CassProcessor& p, std::uint64_t index,
                           bool validated, char* buffer, bool domestic) {
  (void)allocator;
  std::memcpy(buffer, "00000000000000000000", 21);
  if (!validated || index >= p.Candidates.Count() || p.Candidates[0]->CarrierRoute.Get().IsEmpty()) {
    return;
  }
  const CassCandidate& ci = *p.Candidates[index];
  const bool poBoxRecord = UsText::Equals(ci.RecordType.Get(), "P");
  const ByteString& firm = ci.Firm.Get();
  // Entry k fills buffer[k], position k + 1 of the result, so the order of the entries is fixed.
  // The false entries keep unused positions at '0'.
  const bool relevant[20] = {
      Filled(ci.Zip),
      Filled(ci.Zip4),
      Filled(ci.City),
      Filled(ci.Urbanization),
      Filled(ci.State),
      false,
      Filled(ci.Parts.WholeStreet) && !poBoxRecord,
      false,
      Filled(ci.PrimaryNumber) && !poBoxRecord,
      false,
      Filled(ci.DualBoxDesignator) || Filled(ci.DualBoxNumber),
      Filled(ci.GeneralDelivery),
      false,
      false,
      Filled(ci.UnitDesignator1) || Filled(ci.UnitNumber1),
      Filled(ci.UnitDesignator2) || Filled(ci.UnitNumber2),
      !firm.IsEmpty() && firm.Equals(ci.ReferenceName.Get()),
      false,
      !domestic,
      false,
  };
  for (int k = 0; k < 20; ++k) buffer[k] = relevant[k] ? '1' : '0';
  // Digits count from 0 here, matching the entries for street and dual box. A 10 left on an
  // element that is not relevant is set to 0.
  for (int digit : {6, 10}) {
    if (!relevant[digit] && p.ElementStatus.GetDigit2(static_cast<std::uint32_t>(digit)) == 10) {
      p.ElementStatus.SetDigit2(static_cast<std::uint32_t>(digit), 0);
    }
  }
}

}  // namespace QV
