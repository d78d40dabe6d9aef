// The final form of every result's statuses once all results of a run are
// written: several results make the status "I3", unconfirmed numbers and
// elements without entries are downgraded or cleared, and the relevance
// text, shared by the results of the run, is filled.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr int kElementPositions = 18;
constexpr int kStatusLength = 20;

bool StartsWithAny(const char* status, const char* letters) {
  for (const char* l = letters; *l != '\0'; ++l) {
    if (status[0] == *l) return true;
  }
  return false;
}

void Downgrade(char* in, char* rs, int n) {
  in[n] = '2';
  if (rs[n] != '0' && rs[n] != '2') rs[n] = '4';
}

}  // namespace

void CountryProcessor::FinishResultStatuses() {
  const std::uint64_t count = m_results.Count();
  const std::int32_t country = m_eCountry;
  const std::int32_t mode = m_eProcessMode;
  const std::uint32_t mask = m_ui32StatusCodeMask;
  char relevance[kStatusLength + 1];
  for (int n = 0; n < kStatusLength; ++n) relevance[n] = '0';
  relevance[18] = '1';
  relevance[kStatusLength] = '\0';
  for (std::uint64_t r = 0; r < count; ++r) {
    CandidateRecord& result = m_results[r];
    char* ps = result.shortStatus;
    char* in = result.elementInputStatus;
    char* rs = result.elementResultStatus;
    std::int32_t mailability = result.mailabilityScore;
    const bool psI4 = ps[0] == 'I' && ps[1] == '4';
    if (count >= 2 && (StartsWithAny(ps, "VC") || psI4)) {
      ps[0] = 'I';
      ps[1] = '3';
      ps[2] = '\0';
      SetResultLevel(2);
      mailability = 2;
    }
    for (int n = 0; n < kElementPositions; ++n) {
      if (count == 1 && (mode == kProcessFastCompletion || mode == kProcessInteractive) && rs[n] == '5') {
        rs[n] = in[n] == '0' ? '8' : '7';
      }
      if (n >= 6 && (StartsWithAny(ps, "CQV") || mode == kProcessInteractive) && rs[n] == '1') {
        rs[n] = '4';
        in[n] = '2';
      }
      if (n < 8 || n > 15 || n == 10 || n == 11) continue;
      const bool exempt7 =
          rs[n] == '7' &&
          ((n == 12 && (country == Country::kGBR || country == Country::kHKG ||
                        country == Country::kSGP || country == Country::kIRL)) ||
           (n == 14 && country == Country::kCAN));
      const bool numberKind = in[n] == '5' || in[n] == '6';
      if (rs[6] != '7' && !(rs[6] == '6' && country == Country::kIRL) && in[7] <= '3' &&
          in[n] != '0' && (!numberKind || n == 8 || n == 9 || n == 14 || n == 15) && rs[n] != '9' &&
          (in[6] == '1' || in[6] == '2' || in[6] == '3') && !exempt7 &&
          (result.m_ui32ElementPositionMarks >> n & 1u) == 0) {
        Downgrade(in, rs, n);
      }
    }
    if (in[8] == '3' && rs[8] != '7') {
      for (int n = 12; n <= 15; ++n) {
        if (in[n] == '0' || rs[n] == '9') continue;
        if (rs[n] == '7' && ((n == 12 && (country == Country::kSGP || country == Country::kHKG)) ||
                             (n == 14 && country == Country::kCAN))) {
          continue;
        }
        Downgrade(in, rs, n);
      }
    }
    if (ps[0] == 'I' && rs[6] == '0' && in[6] != '2' && in[6] != '3' && in[0] >= '0' && in[0] <= '3' &&
        in[2] >= '0' && in[2] <= '3' && in[3] >= '0' && in[3] <= '3') {
      in[6] = '2';
    }
    for (int n = 0; n < kElementPositions; ++n) {
      if (rs[n] == '1') in[n] = '1';
      if (rs[n] == '2' || rs[n] == '4') in[n] = '2';
      if (ResultLevel() == 0 && rs[n] == '7' && in[n] == '1') rs[n] = '1';
    }
    bool skipStreet = false;
    if (ps[0] == 'I' && ps[1] == '1' && in[0] == '6' && in[2] == '6' && in[6] == '3') {
      ps[1] = '2';
      skipStreet = true;
    }
    struct Element {
      int test;
      int first;
      int last;
      std::uint64_t entries;
    };
    const Element elements[] = {{6, 6, 9, result.GetStreetCount()},
                                {10, 10, 11, result.GetDeliveryServiceCount()},
                                {12, 12, 13, result.GetBuildingCount()},
                                {14, 14, 15, result.GetSubBuildingCount()},
                                {16, 16, 17, result.GetOrganizationCount()}};
    for (const Element& e : elements) {
      if (skipStreet && e.test == 6) continue;
      if (in[e.test] == '0' || in[e.test] == '3' || e.entries != 0) continue;
      for (int n = e.first; n <= e.last; ++n) in[n] = rs[n] = '0';
    }
    const std::int32_t level = ResultLevel();
    if (level >= 2 && (mode == kProcessCertified || mode == kProcessBatch) && result.GetStreetCount() != 0 &&
        (result.GetStreetPartCount(0) != 0 || !result.IsStreetElementListEmpty(0, 7)) && in[8] == '0') {
      in[8] = '2';
    }
    if (result.GetStreetCount() == 1 && result.GetStreetPartCount(0) != 0 &&
        result.IsStreetEntryBare(0, false) && (rs[6] == 'F' || rs[6] == '8')) {
      rs[6] = '0';
      in[6] = '0';
    }
    result.mailabilityScore = mailability;
    if (level >= 2 && (ForceStatusCodes() || level == 4 || level == 8 || mode == kProcessCertified ||
                       mode == kProcessBatch)) {
      relevance[18] = '0';
    } else {
      for (int n = 0; n < kElementPositions; ++n) {
        if (rs[n] != '0' && (mask >> n & 1u) != 0) relevance[n] = '1';
      }
    }
    result.resultTexts[kElementRelevance].AssignLatin1(relevance, kStatusLength);
  }
  const std::int32_t maxResults = MaxResultCount();
  if (m_bCompletionFlag != 0 && (count == 0 || count < static_cast<std::uint64_t>(maxResults < 0 ? 0 : maxResults))) {
    m_bCompletionFlag = 0;
    for (std::uint64_t r = 0; r < count; ++r) {
      ElementStatusCodes& codes = m_results[r].statusCodes;
      for (std::uint32_t n = 0; n < kElementPositions; ++n) {
        if (codes.GetDigit2(n) == 12) codes.SetDigit2(n, 0);
      }
    }
  }
}

}  // namespace QV
