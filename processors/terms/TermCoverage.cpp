// The term coverage: every distinct combination of numbered terms over the
// result slots that the selected candidates offer, and the number texts of
// the slots parsed into the terms' number records.
//
// The enumeration is exponential in the distinct numbers per slot (up to 31
// terms per row); a build stops after kCoverageStepBudget steps, keeping the
// records it made. An ordinary address needs a few dozen steps.

#include <cstring>

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Finds which number combinations the selected candidates support and later judges them against
// the match state. BuildTermCoverage starts a fresh work record for each candidate; TrySlotTerms
// and EnumerateCoverage then call each other, one slot deeper per turn, overwriting that record in
// place. At the last step an already listed combination only gains the candidate's bit, and a new
// one is copied into m_termCoverage. ParseSlotNumberTexts follows and works from the input terms,
// not from the records. The term limit keeps the 32-bit exclusion mask of TrySlotTerms within
// range.
constexpr std::uint64_t kMaxCoverageTerms = 31;

// Bit 37 is bit 5 of word 1. A bit beyond the set's words reads as clear here and is ignored by
// SetBit.
bool TestBit(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

void SetBit(ZBRL::BitSet& bits, std::uint64_t bit) {
  if (bit / 32 < bits.WordCount()) bits.Words()[bit / 32] |= 1u << (bit % 32);
}

bool ServesSlot(const InputTerm& term, std::int64_t level, std::uint64_t candidate) {
  return term.m_i64Level == level && TestBit(term.m_bsCandidates, candidate) &&
         !term.m_usNumberText.IsEmpty();
}

}  // namespace

void MatchWorkspace::ParseTermNumber(InputTerm& term, const char* start, const char* end,
                                     std::int32_t, std::int32_t, bool second) {
  // The second call changes nothing, so the kind found by the first call stands.
  if (second) return;
  term.m_recNumber.m_i32NumberKind = 0;
  for (const char* p = start; p < end; ++p) {
    if (*p >= '0' && *p <= '9') {
      term.m_recNumber.m_i32NumberKind = 1;
      break;
    }
  }
}

template <typename Next>
void MatchWorkspace::TrySlotTerms(int slot, std::uint64_t candidate, TermCoverageRecord& work,
                                  Next next) {
  std::int64_t row, level;
  GetResultSlot(slot, row, level);
  const InputTermRow& terms = m_inputTermRows[row];
  const std::uint64_t n = terms.Count() < kMaxCoverageTerms ? terms.Count() : kMaxCoverageTerms;
  std::uint32_t excluded = 0;
  for (std::uint64_t j = 0; j < n; ++j) {
    // A set bit means the term is done with, either because it cannot serve this slot or, later,
    // because its number has been tried.
    if (!ServesSlot(terms[j], level, candidate)) excluded |= 1u << j;
  }
  // One bit per term: three terms give 7. With no terms the mask is 0 and the loop below is
  // skipped.
  const std::uint32_t all = n == 32 ? ~0u : (1u << n) - 1;
  bool tried = false;
  while ((excluded & all) != all) {
    std::uint64_t j = 0;
    while ((excluded & (1u << j)) != 0) ++j;
    tried = true;
    work.m_ai64Rows[slot] = row;
    work.m_ai64Columns[slot] = static_cast<std::int64_t>(j);
    next();
    excluded |= 1u << j;
    for (std::uint64_t k = j + 1; k < n; ++k) {
      // Equal numbers would repeat the same branch: for the texts "12", "14", "12" only columns 0
      // and 1 are tried.
      if (SameUnits(terms[k].m_usNumberText, terms[j].m_usNumberText)) excluded |= 1u << k;
    }
  }
  // A slot that no term serves is passed on once as empty; otherwise the deeper slots would not be
  // visited and the candidate would get no record.
  if (!tried) {
    work.m_ai64Rows[slot] = -1;
    work.m_ai64Columns[slot] = -1;
    next();
  }
}

bool MatchWorkspace::CoverageMatches(const TermCoverageRecord& record,
                                     const TermCoverageRecord& work) const {
  for (int s = 0; s < kNumberSlots; ++s) {
    const std::int64_t have = record.m_ai64Columns[s];
    const std::int64_t want = work.m_ai64Columns[s];
    // An empty slot equals only another empty slot. Filled slots are compared by number text, so
    // different columns holding the same number still match.
    if (have == -1 || want == -1) {
      if (have != want) return false;
      continue;
    }
    std::int64_t row, level;
    GetResultSlot(s, row, level);
    const InputTerm* a = m_inputTermRows[row].At(static_cast<std::uint64_t>(have));
    const InputTerm* b = m_inputTermRows[row].At(static_cast<std::uint64_t>(want));
    if (a == nullptr || b == nullptr || !SameUnits(a->m_usNumberText, b->m_usNumberText)) {
      return false;
    }
  }
  return true;
}

void MatchWorkspace::EnumerateCoverage(int slot, std::uint64_t candidate,
                                       TermCoverageRecord& work) {
  if (!CoverageBudgetLeft()) return;
  // Slots 1 to 6 are filled here and slot 0 by BuildTermCoverage; slot 7 keeps the -1 from the
  // record's constructor.
  if (slot < 7) {
    work.m_ai64Rows[slot] = -1;
    work.m_ai64Columns[slot] = -1;
    TrySlotTerms(slot, candidate, work,
                 [&]() { EnumerateCoverage(slot + 1, candidate, work); });
    return;
  }
  for (std::uint64_t e = 0; e < m_termCoverage.Count(); ++e) {
    // Returns instead of leaving the loop, because a combination not yet compared with every
    // record might be a duplicate if appended.
    if (!CoverageBudgetLeft()) return;
    if (CoverageMatches(m_termCoverage[e], work)) {
      SetBit(m_termCoverage[e].m_bsCandidates, candidate);
      return;
    }
  }
  SetBit(work.m_bsCandidates, candidate);
  // The list takes a copy because the callers go on changing work for the next combination.
  m_termCoverage.AppendCopy(work);
}

bool MatchWorkspace::IsCombinationExcluded(std::uint64_t j) {
  if (j >= m_termCoverage.Count()) return false;
  const TermCoverageRecord& c = m_termCoverage[j];
  const MatchState& m = m_matchState;
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  if (street != nullptr && (!AreCandidateElementsMarked() || IsSingleLineInput())) {
    const std::int32_t country = GetCountry();
    auto exact = [&m](int group) {
      const ElementMatch* match = m.MatchAt(0, group);
      return match != nullptr && match->m_i32Quality == 13;
    };
    // For kCAN exact matches of other elements do not count. Elsewhere an exact organization or
    // delivery service match blocks this rule, and an exact building match does so only for kMAC.
    const bool noExact = country == Country::kCAN ||
                         (!exact(kTermOrganization) && !exact(kTermDeliveryService) &&
                          !(country == Country::kMAC && exact(kTermBuilding)));
    // Reached when the combination shares no candidate with the street match, which means it
    // speaks for other candidates than the street does.
    if (m.m_aResults[0].m_i32Kind != 0 && street->m_i32Kind != 0 &&
        !c.m_bsCandidates.Intersects(street->m_bsCandidates) && noExact) {
      if (street->m_pInputTerm != nullptr && street->m_pInputTerm->m_usNumberText.IsEmpty()) {
        return false;
      }
      // Either state, the current or the saved one, is enough to keep the combination.
      return !KeepsReferenceEntry(m, j) && !KeepsReferenceEntry(m_savedMatchState, j);
    }
  }
  // The remaining rule concerns only combinations with an empty slot 0 and a street-row term in
  // slot 1.
  if (c.m_ai64Rows[0] != -1 || c.m_ai64Rows[1] != kTermStreet) return false;
  const ElementMatch* street1 = m.MatchAt(1, kTermStreet);
  return m.m_rows.Count() == 1 || (street1 != nullptr && street1->m_i32Quality == 0);
}

void MatchWorkspace::BuildTermCoverage() {
  m_termCoverage.Clear();
  m_u64CoverageSteps = 0;
  const std::uint64_t n = CandidateCount();
  // The records' candidate sets hold 128 bits, so later candidates could not be noted.
  for (std::uint64_t i = 0; i < n && i < 128; ++i) {
    if (!TestBit(SelectedCandidates(), i)) continue;
    // A new record per candidate keeps the bit of the previous candidate out of the next
    // combinations.
    TermCoverageRecord work(m_pWorkAllocator);
    TrySlotTerms(0, i, work, [&]() { EnumerateCoverage(1, i, work); });
  }
  ParseSlotNumberTexts();
}

void MatchWorkspace::ParseSlotNumberTexts() {
  const std::int32_t country = GetCountry();
  std::int32_t mode = 0;
  // The mark is tested first and so overrides the country's own mode.
  if (IsNumberModeMarked()) {
    mode = 4;
  } else if (country == Country::kCAN) {
    mode = 1;
  } else if (country == Country::kGBR || country == Country::kMEX) {
    mode = 2;
  } else if (country == Country::kIND || country == Country::kFRA || country == Country::kUSA) {
    mode = 3;
  }
  const bool secondParser = country == Country::kTHA || country == Country::kUSA;
  for (int s = 0; s < kNumberSlots; ++s) {
    std::int64_t row, level;
    GetResultSlot(s, row, level);
    // The condition covers the whole "or": slots 0 and 1 get 0 everywhere, slots from 6 on only
    // for kAUT, and the rest get 1.
    const std::int32_t flag = s < 2 || (country == Country::kAUT && s >= 6) ? 0 : 1;
    char* buffer = m_aacNumberTexts[s];
    std::uint64_t sum = 0;
    std::uint32_t position = 0;
    InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t c = 0; c < terms.Count(); ++c) {
      InputTerm& term = terms[c];
      if (!term.m_bsCandidates.Any() || term.m_i64Level != level) continue;
      UniString text(m_pWorkAllocator);
      for (std::uint32_t u = 0; u < term.m_usNumberText.GetUnitLength(); ++u) {
        const char16_t unit = term.m_usNumberText.GetUnits()[u];
        // The buffer is Latin-1, so each unit above 0xFF becomes a blank; runs of blanks are
        // merged below.
        text.AppendCodePoint(unit > 0xFF ? u' ' : unit);
      }
      if (text.FindChar(u' ', 0) >= 0) text.CollapseRuns(u' ');
      sum += text.GetUnitLength() + 1ull;
      // The sum also counts skipped texts and never shrinks, so after the first overflow the
      // slot's later terms are skipped too and keep their old number records.
      if (sum > kNumberTextBytes - 1) continue;
      std::uint32_t size = text.GetUnitLength() + 1;
      text.ExportLatin1(buffer + position, size);
      const char* start = buffer + position;
      const char* end = start + text.GetUnitLength();
      ParseTermNumber(term, start, end, flag, mode, false);
      if (secondParser) ParseTermNumber(term, start, end, flag, mode, true);
      // Texts lie back to back with their terminators: "12" starts at 0 and the next text at 3.
      position += text.GetUnitLength() + 1;
    }
  }
}

}  // namespace QV
