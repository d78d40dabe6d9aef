// The status fields of the results: process status, mailability score,
// element input and result statuses and element relevance, for the engine's
// own results and for the results of the parse step after a hand-over.

#include <cstring>

#include "altengine/FreeformPreparation.h"

namespace QV {

namespace {

constexpr char kZeros[] = "00000000000000000000";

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

bool FreeformPreparation::IsInconclusive() const {
  const FreeformCandidateList& work = *m_pCandidates;
  if (work.m_ulCount > 1) return true;
  for (std::uint32_t p : {0u, 2u, 3u, 6u}) {
    if (work.m_StatusCodes.GetDigit1(p) == 5) return true;
  }
  return false;
}

bool FreeformPreparation::HasSingleCandidate() const { return m_pCandidates->m_ulCount == 1; }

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
      const bool wide = p == 8 || p == 12 || p == 13;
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
  for (std::size_t p = 6; p <= 15; ++p) localityOnly = localityOnly && At(record.elementInputStatus, p) == '0';
  const char at16 = At(record.elementInputStatus, 16);
  if (localityOnly && (at16 == '0' || at16 == '1' || at16 == '2')) {
    m_bLocalityLevelOnly = 1;
    return '2';
  }
  return '4';
}

void FreeformPreparation::SetProcessStatus(std::uint64_t n, bool handedOver) {
  if (m_pResults->Count() == 0) return;
  AddressRecord& record = (*m_pResults)[0];
  const FreeformCandidateList& work = *m_pCandidates;
  if (handedOver) {
    const char* code = "I3";
    if (n == 0) {
      code = IsInconclusive() ? "I3" : HasSingleCandidate() ? "I2" : "I1";
    } else if (n == 1) {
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
  if ((n > 1 && head.m_bValid <= 1) || (n <= 1 && head.m_bValid == 0)) {
    SetStatus(record, "I3");
    return;
  }
  const RelevanceText relevance(record);
  for (std::size_t p = 0; p <= 17; ++p) {
    const char res = At(record.elementResultStatus, p);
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
    score = digit == '4' ? 4 : m_bLocalityLevelOnly != 0 ? 2 : digit == '3' ? 3 : 2;
  } else if (letter == 'V') {
    if (digit == '3' || digit == '4') {
      score = 4;
      if (i < m_pCandidates->CandidateCount()) {
        const FreeformElementSet& e = m_pCandidates->Candidate(i).m_Elements;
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

void FreeformPreparation::SetElementRelevance(std::uint64_t i, bool handedOver) {
  if (i >= m_pResults->Count()) return;
  AddressRecord& record = (*m_pResults)[i];
  UniString relevance(record.GetAllocator());
  relevance.AssignLatin1(kZeros, 20);
  if (!handedOver) {
    // Stand-in: the element match summaries that decide which elements of
    // an own result count are not built yet; only the country position is
    // marked.
    relevance.SetCodePointAt(18, '1');
  }
  record.resultTexts[kElementRelevance] = relevance;
}

void FreeformPreparation::SetElementStatus(std::uint64_t i, bool handedOver) {
  if (i >= m_pResults->Count()) return;
  AddressRecord& record = (*m_pResults)[i];
  if (!handedOver) {
    // Stand-in: the element match summaries of an own result are not built
    // yet; both status strings stay twenty '0'.
    std::memcpy(record.elementInputStatus, kZeros, 21);
    std::memcpy(record.elementResultStatus, kZeros, 21);
    return;
  }
  const AddressRecord& first = (*m_pResults)[0];
  char s[21];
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
      // Stand-in: the match summaries of candidate i that would turn an
      // exact or equivalent element into '6' or '5' are not built yet.
      continue;
    }
    if (!work.m_StatusCodes.HasText1()) continue;
    const char digit = digits[p];
    if (digit == '5' || digit == '6') {
      if (p == 0) {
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
