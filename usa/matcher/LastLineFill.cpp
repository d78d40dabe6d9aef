// The last line of a candidate from the per-name values of its street
// record: ZIP code and state with their scores, and the locality text taken
// apart into its fields.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Fills a candidate's ZIP code, state and locality from one packed value of its street record and
// scores them against the input. FillCandidateZipAndLocality unpacks the value, passes one id to
// ScoreCandidateZipAndState and the other to ScoreCandidateLocality, then flags a similar city.
// Comparisons use both the parsed and the standard form of the input, and results go into the
// candidate's scores and MatchFlags. Candidate 0 must exist, because its flags are consulted.
constexpr int kFlagZipNotConfirmed = 1;
constexpr int kFlagStateDiffers = 3;
constexpr int kFlagStateAgrees = 4;
constexpr int kFlagLocalitySimilar = 6;
constexpr int kFlagZipCityAgree = 9;
constexpr int kFlagZipKind3 = 23;
constexpr int kFlagZipAgrees = 31;
constexpr int kRunZipKind3 = 66;


ByteString Upper(const ByteString& t) {
  ByteString copy(t);
  copy.ToUpper();
  return copy;
}

// The leading decimal number of a text (0 without leading digits).
std::uint64_t LeadingNumber(const ByteString& t) {
  // Stops at the first non-digit, so "12345-6789" gives 12345.
  std::uint64_t n = 0;
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const char c = t.GetBuffer()[i];
    if (c < '0' || c > '9') break;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

}  // namespace

bool CassMatcher::IsZipOfKind3(const ByteString& zip) const {
  if (Empty(zip)) return false;
  const std::uint32_t number = m_usTables.FindText(UsTableRoles::kZipIndex, zip);
  // Number 0 means the ZIP is not in the index, which counts as not being of kind 3.
  if (number == 0) return false;
  UsZipRecord r;
  m_usTables.ReadZipRecord(r, number);
  return r.Kind() == 3;
}

std::uint32_t CassMatcher::ScoreCandidateZipAndState(CassProcessor& p, CassCandidate& c,
                                                     std::uint32_t zipStateId) {
  // Id 0 stands for no entry: the candidate stays unchanged and the answer is 0 instead of a state
  // score.
  if (zipStateId == 0) return 0;
  const ByteString text = m_usTables.ReadText(UsTableRoles::kZipStateTexts, zipStateId);
  if (!Empty(text)) {
    ByteString zip(m_pAllocator), state(m_pAllocator);
    // The text joins ZIP and state with "_", as in "12345_NY". Without a split the old state is
    // cleared, so that it cannot be paired with the new ZIP.
    const bool split = text.SplitAt(ByteString(m_pAllocator, "_"), zip, state, -1);
    c.Zip.Set(zip);
    if (split) {
      c.State.Set(state);
    } else {
      ClearLazy(c.State);
    }
  }
  const ByteString& zip = c.Zip.Get();
  std::uint8_t* f = c.MatchFlags;
  const CassCandidate& first = *p.Candidates[0];
  // When candidate 0 carries the flag and this ZIP is the parsed one, the table lookup is skipped.
  f[kFlagZipKind3] = first.MatchFlags[kFlagZipKind3] != 0 && zip.Equals(p.Parsed.Zip)
                         ? 1
                         : (IsZipOfKind3(zip) ? 1 : 0);
  // A missing input ZIP contradicts nothing and scores as full agreement; the state below is
  // treated likewise.
  if (zip.Equals(p.Parsed.Zip) || Empty(p.Parsed.Zip)) {
    c.ZipScore = 10000;
    f[kFlagZipAgrees] = 1;
  } else if (p.Standard.Zip.Equals(zip)) {
    c.ZipScore = 9000;
    f[kFlagZipAgrees] = 1;
  } else {
    f[kFlagZipAgrees] = 0;
  }
  const ByteString& state = c.State.Get();
  if (Upper(p.Parsed.State).Equals(state) || Empty(p.Parsed.State)) {
    c.StateScore = 10000;
    f[kFlagStateAgrees] = 1;
  } else if (p.Standard.State.Equals(state)) {
    c.StateScore = 9900;
    f[kFlagStateAgrees] = 1;
  } else {
    c.StateScore = 8500;
    f[kFlagStateDiffers] = 1;
    f[kFlagStateAgrees] = 0;
    f[kFlagZipCityAgree] = 0;
  }
  // Overrides the agreement scores set above, so even a ZIP that got 9000 drops to 0.
  if (p.RunFlags[kRunZipKind3] != 0 && !p.Input.Zip.Equals(zip) && !IsZipOfKind3(zip)) {
    f[kFlagZipNotConfirmed] = 1;
    c.ZipScore = 0;
    return c.StateScore;
  }
  if (!Empty(p.Parsed.Zip) && !p.Parsed.Zip.Equals(zip) && !p.Standard.Zip.Equals(zip)) {
    const UsAddressParts& parts = c.Parts;
    // Same street name and suffix but another directional: the ZIP gets 10 and returns before the
    // not-confirmed flag is set.
    if (parts.StreetName.Get().Equals(Upper(p.Parsed.Parts.StreetName.Get())) &&
        parts.StreetSuffix.Get().Equals(Upper(p.Parsed.Parts.StreetSuffix.Get())) &&
        (!parts.PreDirectional.Get().Equals(p.Standard.Parts.PreDirectional.Get()) ||
         !parts.PostDirectional.Get().Equals(p.Standard.Parts.PostDirectional.Get()))) {
      c.ZipScore = 10;
      return c.StateScore;
    }
    f[kFlagZipNotConfirmed] = 1;
    const bool boxWithStreet = p.RunFlags[kRunHasPoBox] != 0 && p.RunFlags[kRunHasStreet] != 0;
    if (!boxWithStreet && IsKnownZipCityPair(p.Standard.Zip, p.Parsed.City) &&
        parts.Codes[0] > 9000) {
      const std::uint64_t zb = LeadingNumber(p.Standard.Zip);
      const std::uint64_t zc = LeadingNumber(zip);
      // Subtracts the smaller from the larger, as an unsigned difference would wrap. From 10001,
      // ZIP 10008 is 7 away and scores 7500, 10040 is 39 away and scores 4500; beyond 50 the score
      // stays as it was.
      const std::uint64_t d = zc > zb ? zc - zb : zb - zc;
      if (d <= 9) {
        c.ZipScore = 7500;
      } else if (d <= 50) {
        c.ZipScore = 4500;
      }
    } else {
      c.ZipScore = 1000;
    }
  }
  return c.StateScore;
}

bool CassMatcher::FillCandidateZipAndLocality(CassProcessor& p, CassCandidate& c,
                                              const UsWordList& values, std::int32_t index) {
  if (index < 0) return false;
  const std::uint32_t value = values.Value(static_cast<std::uint64_t>(index));
  ScoreCandidateZipAndState(p, c, (value & 0xFFFF) - 1);
  // The addition wraps at 32 bits. For 0x80050003 the sum is 0x00050002, giving locality 5, while
  // the low half 3 gives ZIP and state id 2.
  const std::uint32_t localityId = (value + 0x7FFFFFFFu) >> 16;
  ScoreCandidateLocality(p, c, localityId);
  const ByteString& locality = c.City.Get();
  const std::uint32_t s1 = static_cast<std::uint32_t>(
      100 * UsTextComparer::SimilarityPercent(locality, p.Standard.City));
  const std::uint32_t s2 = static_cast<std::uint32_t>(
      100 * UsTextComparer::SimilarityPercent(locality, Upper(p.Parsed.City)));
  // The better of the two comparisons counts and must exceed 60 percent: 61 gives 6100 and sets
  // the flag, 60 does not.
  c.MatchFlags[kFlagLocalitySimilar] = (s1 > s2 ? s1 : s2) > 6000 ? 1 : 0;
  return true;
}

}  // namespace QV
