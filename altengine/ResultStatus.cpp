// The status fields of the results: process status, mailability score,
// element input and result statuses and element relevance, for the engine's
// own results and for the results of the parse step after a hand-over.

#include <cstring>
#include <utility>

#include "altengine/FreeformPreparation.h"

namespace QV {

namespace {

// Grades the results by turning match summaries into digit texts and those into a status and a
// score. In these texts element e holds position 2e for its first alternative and 2e + 1 for the
// further ones. The element status and relevance of result 0 must be set before SetProcessStatus,
// which reads them to choose letter and digit. SetMailabilityScore comes last, since it needs that
// status and the locality-only flag raised while the digit was chosen. After a hand-over the
// digits already in result 0 are refined instead of computed.
constexpr char kZeros[] = "00000000000000000000";

// Copies exactly two characters, so code must hold at least two; the end mark is written
// separately.
void SetStatus(AddressRecord& record, const char* code) {
  std::memcpy(record.shortStatus, code, 2);
  record.shortStatus[2] = '\0';
}

char At(const char* text, std::size_t p) {
  // Strings end at their NUL; positions past it read as NUL.
  for (std::size_t i = 0; i < p; ++i) {
    if (text[i] == '\0') return '\0';
  }
  return text[p];
}

// The first twenty characters of the record's element relevance (NUL past
// its end).
struct RelevanceText {
  // Takes a copy at construction, so a relevance text set later is not seen.
  explicit RelevanceText(const AddressRecord& record) {
    const UniString& text = record.resultTexts[kElementRelevance];
    for (std::uint32_t i = 0; i < 20; ++i) {
      chars[i] = i < text.GetUnitLength() ? static_cast<char>(text.GetUnits()[i]) : '\0';
    }
  }
  char operator[](std::size_t p) const { return chars[p]; }
  char chars[20];
};

}  // namespace

// Digit 5 is what SelectOutputCandidate sets for a missing or weak match. The positions tested are
// postal code, first and further localities, and street; a conflict, digit 6, does not count here.
bool FreeformPreparation::IsInconclusive() const {
  const FreeformCandidateList& work = *m_pCandidates;
  if (work.m_ulCount > 1) return true;
  for (std::uint32_t p : {0u, 2u, 3u, 6u}) {
    if (work.m_StatusCodes.GetDigit1(p) == 5) return true;
  }
  return false;
}

bool FreeformPreparation::HasSingleCandidate() const { return m_pCandidates->m_ulCount == 1; }

// Chooses the digit behind the letter from the input status of result 0, looking at relevant
// positions only. A 2 is returned as soon as it is found, while a 3 waits for the end of the loop,
// so the worse digit wins wherever it stands.
char FreeformPreparation::ProcessStatusDigit(char letter) {
  if (letter == 'I') return '3';
  if (letter != 'C' && letter != 'V') return '0';
  if (m_pResults->Count() == 0) return '4';
  const AddressRecord& record = (*m_pResults)[0];
  const RelevanceText relevance(record);
  bool marked = false;
  for (std::size_t p = 0; p <= 17; ++p) {
    if (relevance[p] != '1') continue;
    const char in = At(record.elementInputStatus, p);
    if (letter == 'C') {
      // At house number and both building positions an input digit 2 leads to 3 instead of 2.
      const bool wide = p == 8 || p == 12 || p == 13;
      // The limit of 15 keeps the organisation positions 16 and 17 from causing a 2 in this loop.
      if (in == '1' && p <= 15) return '2';
      if (in == '2' && p <= 15 && !wide) return '2';
      if (in == '3' || (in == '2' && wide)) marked = true;
    } else {
      if (in == '5') marked = true;
      if ((in == '1' || in == '2' || in == '3') && p <= 15) return '2';
    }
  }
  if (marked) return '3';
  bool localityOnly = true;
  // Zeros from street to sub-building mean that nothing below the locality was reported. The flag
  // raised here is read later by SetMailabilityScore.
  for (std::size_t p = 6; p <= 15; ++p) localityOnly = localityOnly && At(record.elementInputStatus, p) == '0';
  const char at16 = At(record.elementInputStatus, 16);
  if (localityOnly && (at16 == '0' || at16 == '1' || at16 == '2')) {
    m_bLocalityLevelOnly = 1;
    return '2';
  }
  return '4';
}

// Writes the status to result 0 only; the score of the other results is derived from it. The
// checks run from strongest to weakest: a chosen candidate gives I4, one not valid enough I3, a
// corrected element C, and V is what remains.
void FreeformPreparation::SetProcessStatus(std::uint64_t n, bool handedOver) {
  if (m_pResults->Count() == 0) return;
  AddressRecord& record = (*m_pResults)[0];
  const FreeformCandidateList& work = *m_pCandidates;
  if (handedOver) {
    const char* code = "I3";
    if (n == 0) {
      code = IsInconclusive() ? "I3" : HasSingleCandidate() ? "I2" : "I1";
    } else if (n == 1) {
      // With n above 1 neither branch applies and the initial I3 stands.
      code = work.CandidateCount() != 0 && work.m_Items[0]->m_bChosen != 0 ? "I4" : "I3";
    }
    SetStatus(record, code);
    record.statusCodes.Assign(work.m_StatusCodes);
    return;
  }
  if (work.CandidateCount() == 0) return;
  const FreeformCandidate& head = *work.m_Items[0];
  if (head.m_bChosen != 0) {
    SetStatus(record, "I4");
    return;
  }
  // Several results need m_bValid of at least 2, whereas for a single one any value other than 0
  // will do.
  if ((n > 1 && head.m_bValid <= 1) || (n <= 1 && head.m_bValid == 0)) {
    SetStatus(record, "I3");
    return;
  }
  const RelevanceText relevance(record);
  for (std::size_t p = 0; p <= 17; ++p) {
    const char res = At(record.elementResultStatus, p);
    // The first position that qualifies settles the status, so an 8 lowers the digit from 4 to 3
    // only if no earlier position has already led to C.
    if (relevance[p] == '1' && (res == '3' || res == '5' || res == '7' || res == '8')) {
      char d = ProcessStatusDigit('C');
      if (res == '8' && d == '4') d = '3';
      const char code[3] = {'C', d, '\0'};
      SetStatus(record, code);
      return;
    }
    if (relevance[p] == '0' && res == '7') {
      const char code[3] = {'C', ProcessStatusDigit('C'), '\0'};
      SetStatus(record, code);
      return;
    }
  }
  const char code[3] = {'V', ProcessStatusDigit('V'), '\0'};
  SetStatus(record, code);
}

void FreeformPreparation::SetMailabilityScore(std::uint64_t i, bool handedOver) {
  if (i >= m_pResults->Count() || m_pResults->Count() == 0) return;
  const char* ps = (*m_pResults)[0].shortStatus;
  const char letter = ps[0];
  const char digit = letter == '\0' ? '\0' : ps[1];
  std::int32_t score = 0;
  if (letter == 'I') {
    if (!handedOver) score = digit == '3' || digit == '4' ? 2 : digit == '2' ? 1 : 0;
  } else if (letter == 'C') {
    // Digit 4 is tested before the locality-only flag, so C4 scores 4 whatever the flag says; with
    // another digit the flag holds the score at 2.
    score = digit == '4' ? 4 : m_bLocalityLevelOnly != 0 ? 2 : digit == '3' ? 3 : 2;
  } else if (letter == 'V') {
    if (digit == '3' || digit == '4') {
      score = 4;
      if (i < m_pCandidates->CandidateCount()) {
        const FreeformElementSet& e = m_pCandidates->Candidate(i).m_Elements;
        // One filled element below the locality lifts the score from 4 to 5.
        if (e.m_Street.Count() != 0 || e.m_HouseNumber.Count() != 0 ||
            e.m_Building.Count() != 0 || e.m_SubBuilding.Count() != 0 ||
            e.m_DeliveryService.Count() != 0) {
          score = 5;
        }
      }
    } else {
      score = m_bLocalityLevelOnly != 0 ? 2 : 4;
    }
  }
  (*m_pResults)[i].mailabilityScore = score;
}

namespace {

// The element of status positions (2e, 2e + 1): postal code, locality,
// province, street, house number, delivery service, building,
// sub-building, organisation.
constexpr int kElements = 9;

// Postal code, delivery service and organisation have up to 3 alternatives, the others up to 6.
std::uint64_t LastAlternative(int e) { return e == 0 || e == 5 || e == 8 ? 3 : 6; }

FreeformMatch Summary(FreeformPreparation& engine, std::uint64_t i, int e, std::uint64_t a) {
  switch (e) {
    case 0: return engine.GetPostalCodeMatch(i, a);
    case 1: return engine.GetLocalityMatch(i, a);
    case 2: return engine.GetProvinceMatch(i, a);
    case 3: return engine.GetStreetMatch(i, a);
    case 4: return engine.GetHouseNumberMatch(i, a);
    case 5: return engine.GetDeliveryServiceMatch(i, a);
    case 6: return engine.GetBuildingMatch(i, a);
    case 7: return engine.GetSubBuildingMatch(i, a);
    default: return engine.GetOrganizationMatch(i, a);
  }
}

// The further alternatives of element e combined.
FreeformMatch Further(FreeformPreparation& engine, std::uint64_t i, int e) {
  // Sized for alternatives 2 to 6, the longest case; raising LastAlternative above 6 would overrun
  // it.
  FreeformMatch s[5];
  std::size_t n = 0;
  for (std::uint64_t a = 2; a <= LastAlternative(e); ++a) s[n++] = Summary(engine, i, e, a);
  return FreeformPreparation::CombineMatches(s, n);
}

// Whether any further alternative of element e is reported.
bool AnyFurtherCounts(FreeformPreparation& engine, std::uint64_t i, int e) {
  for (std::uint64_t a = 2; a <= LastAlternative(e); ++a) {
    if (Summary(engine, i, e, a).Counts()) return true;
  }
  return false;
}

}  // namespace

// Marks with 1 the positions that the result reports. After a hand-over, or without a candidate,
// the text stays all zeros.
void FreeformPreparation::SetElementRelevance(std::uint64_t i, bool handedOver) {
  if (i >= m_pResults->Count()) return;
  AddressRecord& record = (*m_pResults)[i];
  char r[21];
  std::memcpy(r, kZeros, 21);
  if (!handedOver && i < m_pCandidates->CandidateCount()) {
    const auto mark = [&](std::size_t p, bool on) {
      if (on) r[p] = '1';
    };
    for (int e = 0; e < kElements; ++e) {
      const std::size_t p = static_cast<std::size_t>(2 * e);
      // The province is left for after the loop because it depends on position 3, the further
      // localities.
      if (e == 2) continue;
      mark(p, Summary(*this, i, e, 1).Counts());
      mark(p + 1, AnyFurtherCounts(*this, i, e));
    }
    // Further localities are reported in place of the province.
    if (r[3] == '1') {
      r[4] = '0';
      r[5] = '0';
    } else {
      mark(4, Summary(*this, i, 2, 1).Counts());
      mark(5, AnyFurtherCounts(*this, i, 2));
    }
    r[18] = '1';
  }
  UniString relevance(record.GetAllocator());
  relevance.AssignLatin1(r, 20);
  record.resultTexts[kElementRelevance] = relevance;
}

// Own results take their digits from the match summaries. After a hand-over the digits of result 0
// are the starting point for each result, and those equal to 3 are refined.
void FreeformPreparation::SetElementStatus(std::uint64_t i, bool handedOver) {
  if (i >= m_pResults->Count()) return;
  AddressRecord& record = (*m_pResults)[i];
  if (!handedOver) {
    char in[21];
    char res[21];
    std::memcpy(in, kZeros, 21);
    std::memcpy(res, kZeros, 21);
    if (i < m_pCandidates->CandidateCount()) {
      for (int e = 0; e < kElements; ++e) {
        const std::size_t p = static_cast<std::size_t>(2 * e);
        const FreeformMatch first = Summary(*this, i, e, 1);
        const FreeformMatch further = Further(*this, i, e);
        in[p] = first.InputStatusDigit();
        res[p] = first.ResultStatusDigit();
        in[p + 1] = further.InputStatusDigit();
        res[p + 1] = further.ResultStatusDigit();
      }
      // With several delivery services the first is reported second.
      if (m_pCandidates->Candidate(i).m_Elements.m_DeliveryService.Count() >= 2) {
        std::swap(in[10], in[11]);
        std::swap(res[10], res[11]);
      }
    }
    std::memcpy(record.elementInputStatus, in, 21);
    std::memcpy(record.elementResultStatus, res, 21);
    return;
  }
  const AddressRecord& first = (*m_pResults)[0];
  char s[21];
  // Copied first, because for i = 0 the record written at the end is the same one. That call also
  // changes what later results start from, so the order of calls matters.
  std::memcpy(s, first.elementInputStatus, 21);
  char in[21];
  std::memcpy(in, kZeros, 21);
  for (std::size_t p = 0; p <= 17; ++p) {
    in[p] = s[p];
    if (s[p] == '\0') break;
  }
  const FreeformCandidateList& work = *m_pCandidates;
  const char* digits = work.m_StatusCodes.GetText1();
  for (std::size_t p = 0; p <= 17 && in[p] != '\0'; ++p) {
    if (s[p] != '3') continue;
    if (i < work.m_ulCount) {
      // This s hides the digit array inside the block. At odd positions other than 3 and 5 it
      // stays as constructed, with no summary fetched.
      FreeformMatch s;
      if (p % 2 == 0) {
        s = Summary(*this, i, static_cast<int>(p / 2), 1);
      } else if (p == 3 || p == 5) {
        s = Further(*this, i, static_cast<int>(p / 2));
      }
      // An equivalent match is tested first and so wins over an exact one.
      if (s.m_bEquivalent != 0) {
        in[p] = '5';
      } else if (s.m_bExact != 0) {
        in[p] = '6';
      }
      continue;
    }
    // For results without a counted candidate the run's status digits stand in; without such
    // digits the 3 stays.
    if (!work.m_StatusCodes.HasText1()) continue;
    const char digit = digits[p];
    if (digit == '5' || digit == '6') {
      if (p == 0) {
        // A postal code of six characters is rated 6, another length 4.
        in[0] = work.m_Input.m_PostalCode.Text(1, 1).GetCharLength() == 6 ? '6' : '4';
      } else {
        in[p] = '6';
      }
    } else if (p == 16) {
      in[16] = '4';
    }
  }
  std::memcpy(record.elementInputStatus, in, 21);
  std::memcpy(record.elementResultStatus, kZeros, 21);
}

}  // namespace QV
