// The current candidate, the expected element matches and the summary
// words of the input terms.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Bits are stored in 32-bit words, so bit 37 is bit 5 of word 1. A bit past the end of the set
// reads as not set.
bool TestBit(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

bool HasDescriptor(const InputTerm& term) {
  return !term.m_usLeadingDescriptor.IsEmpty() || !term.m_usTrailingDescriptor.IsEmpty();
}

}  // namespace

// Picks a current candidate if none is set, optionally presets the element matches from the input
// terms, then takes the result kinds from the coverage records of that candidate. Number 0 stands
// both for the first candidate and for no choice yet, so a non-zero choice made earlier is kept.
void MatchWorkspace::SelectCurrentCandidate(bool preset, bool onlyFirstCandidate) {
  MatchState& state = m_matchState;
  if (state.m_stCurrentCandidate == 0) {
    CandidateList& first = FirstCandidates();
    CandidateList& second = SecondCandidates();
    // The first candidate is looked at only when there is one.
    if (first.Count() == 0 || !first[0].IsActive()) {
      std::uint64_t found = 0;
      for (std::uint64_t i = 1; i < first.Count() && found == 0; ++i) {
        if (first[i].IsActive()) found = i;
      }
      for (std::uint64_t i = 0; i < second.Count() && found == 0; ++i) {
        // Candidate numbers run on from the first list into the second: with 3 entries in the
        // first, entry 1 of the second is number 4.
        if (second[i].IsActive()) found = first.Count() + i;
      }
      state.m_stCurrentCandidate = found;
    }
  }

  // The preset clears all qualities but only lifts a kind from 0 to 1; a kind that is already set
  // stays.
  if (preset) {
    for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
      for (ElementMatch& match : state.m_rows[r].m_aMatches) match.m_i32Quality = 0;
    }
    for (ElementResult& result : state.m_aResults) result.m_i32Quality = 0;
    state.m_emGroup8.m_i32Quality = 0;
    // One term with entry text is enough to mark the whole row's element as expected.
    auto presetSingle = [](const InputTermRow& row, ElementMatch& match) {
      for (std::uint64_t c = 0; c < row.Count(); ++c) {
        if (!row[c].m_usEntryText.IsEmpty()) {
          if (match.m_i32Kind == 0) match.m_i32Kind = 1;
          return;
        }
      }
    };
    presetSingle(m_inputTermRows[kLookupTermRow], state.m_emPostalCode);
    presetSingle(m_inputTermRows[kLeftoverTermRow], state.m_emGroup8);
    static constexpr int kOrder[] = {kTermLocality, kTermProvince, kTermStreet,
                                     kTermDeliveryService, kTermBuilding, kTermSubBuilding,
                                     kTermOrganization};
    for (int group : kOrder) {
      const InputTermRow& row = m_inputTermRows[group];
      for (std::uint64_t c = 0; c < row.Count(); ++c) {
        const InputTerm& term = row[c];
        // The level becomes a row index below, so anything outside 1 to 3 is skipped.
        if (term.m_i64Level < 1 || term.m_i64Level > 3) continue;
        if (group <= kTermOrganization && term.m_usWorkingText.IsEmpty()) continue;
        // With this option, only terms that belong to candidate 0 count, whichever candidate is
        // current.
        if (onlyFirstCandidate && !TestBit(term.m_bsCandidates, 0)) continue;
        // Level 1 maps to row 0. Rows are appended until that index exists, and only then is the
        // reference to the match taken.
        const std::uint64_t r = static_cast<std::uint64_t>(term.m_i64Level - 1);
        while (state.m_rows.Count() <= r) state.m_rows.AppendNew();
        ElementMatch& match = state.m_rows[r].m_aMatches[group];
        if (match.m_i32Kind == 0) match.m_i32Kind = 1;
      }
    }
  }

  // This runs with or without the preset. Each record of the current candidate rewrites the kinds
  // of all number slots, so the last such record decides.
  for (std::uint64_t j = 0; j < m_termCoverage.Count(); ++j) {
    if (TestBit(m_termCoverage[j].m_bsCandidates, state.m_stCurrentCandidate)) {
      SetResultKindsFromCoverage(j);
    }
  }
}

void MatchWorkspace::SetResultKindsFromCoverage(std::uint64_t index) {
  if (index >= m_termCoverage.Count()) return;
  const TermCoverageRecord& record = m_termCoverage[index];
  for (int s = 0; s < kNumberSlots; ++s) {
    const std::int64_t row = record.m_ai64Rows[s];
    const std::int64_t column = record.m_ai64Columns[s];
    bool numbered = false;
    // Row and column are checked before use, and a null term counts as having no number, so an
    // unused slot ends up with kind 0.
    if (row >= 0 && row < kInputTermRowCount && column >= 0) {
      const InputTerm* term = m_inputTermRows[row].At(static_cast<std::uint64_t>(column));
      numbered = term != nullptr && !term->m_usNumberText.IsEmpty();
    }
    m_matchState.m_aResults[s].m_i32Kind = numbered ? 1 : 0;
  }
}

// Works on copies of the two summary words and stores them at the end. Bits set before the call
// are carried over, since the steps below only add bits, apart from the India rule that may clear
// 0x4.
void MatchWorkspace::SummariseSearchTerms() {
  std::uint32_t summary = m_ui32TermSummary;
  std::uint32_t descriptors = m_ui32TermDescriptorSummary;

  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  for (std::uint64_t c = 0; c < streets.Count(); ++c) {
    const InputTerm& term = streets[c];
    if (!term.m_bsCandidates.Any()) continue;
    // A level 1 street needs working text to count; a level 2 street does not. Their descriptors
    // share the one bit 0x4.
    const bool first = term.m_i64Level == 1 && !term.m_usWorkingText.IsEmpty();
    if (first) summary |= 0x4;
    if (term.m_i64Level == 2) summary |= 0x2000;
    if ((first || term.m_i64Level == 2) && HasDescriptor(term)) descriptors |= 0x4;
  }
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  for (std::uint64_t c = 0; c < services.Count(); ++c) {
    const InputTerm& term = services[c];
    if (!term.m_bsCandidates.Any()) continue;
    // Levels other than 1 and 2 leave the bit at 0, so they change neither word. Unlike streets,
    // each level reports its descriptors under its own bit.
    std::uint32_t bit = 0;
    if (term.m_i64Level == 1) bit = 0x10;
    if (term.m_i64Level == 2) bit = 0x4000;
    summary |= bit;
    if (HasDescriptor(term)) descriptors |= bit;
  }
  const struct {
    int row;
    std::uint32_t bit;
  } whole[] = {{kTermBuilding, 0x2}, {kTermSubBuilding, 0x100}, {kTermOrganization, 0x1}};
  for (const auto& w : whole) {
    const InputTermRow& row = m_inputTermRows[w.row];
    // For these rows a single term is enough for the summary bit, even one without candidates; the
    // descriptor bit does need a term with candidates.
    if (row.Count() != 0) summary |= w.bit;
    for (std::uint64_t c = 0; c < row.Count(); ++c) {
      if (row[c].m_bsCandidates.Any() && HasDescriptor(row[c])) descriptors |= w.bit;
    }
  }
  // Both tables are indexed by level - 1, so a level 5 locality sets 0x20000. The level checks in
  // the loops must match the table sizes.
  static constexpr std::uint32_t kLocalityBits[6] = {0x40, 0x200, 0x400, 0x10000, 0x20000,
                                                     0x40000};
  static constexpr std::uint32_t kProvinceBits[3] = {0x80, 0x1000, 0x8000};
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  for (std::uint64_t c = 0; c < localities.Count(); ++c) {
    const InputTerm& term = localities[c];
    if (term.m_bsCandidates.Any() && term.m_i64Level >= 1 && term.m_i64Level <= 6) {
      summary |= kLocalityBits[term.m_i64Level - 1];
    }
  }
  const InputTermRow& provinces = m_inputTermRows[kTermProvince];
  for (std::uint64_t c = 0; c < provinces.Count(); ++c) {
    const InputTerm& term = provinces[c];
    if (term.m_bsCandidates.Any() && term.m_i64Level >= 1 && term.m_i64Level <= 3) {
      summary |= kProvinceBits[term.m_i64Level - 1];
    }
  }
  if (m_inputTermRows[kLookupTermRow].Count() != 0) summary |= 0x20;

  // 0x10 and 0x4000 are the bits that the delivery service terms set above, so a number in slot 2
  // or 3 can set them without such a term.
  static constexpr struct {
    int slot;
    std::uint32_t bit;
  } kNumbered[] = {{0, 0x8}, {2, 0x10}, {3, 0x4000}};
  for (std::uint64_t j = 0; j < m_termCoverage.Count(); ++j) {
    const TermCoverageRecord& record = m_termCoverage[j];
    if (!record.m_bsCandidates.Any()) continue;
    for (const auto& n : kNumbered) {
      const std::int64_t row = record.m_ai64Rows[n.slot];
      const std::int64_t column = record.m_ai64Columns[n.slot];
      if (row < 0 || row >= kInputTermRowCount || column < 0) continue;
      const InputTerm* term = m_inputTermRows[row].At(static_cast<std::uint64_t>(column));
      if (term != nullptr && term->m_recNumber.m_i32NumberKind != 0) summary |= n.bit;
    }
  }

  // The street loop sets 0x4 only for a term with working text, so what is cleared here is a 0x4
  // carried in from before the call, and only when 0x8 is set too.
  if (GetCountry() == Country::kIND && (summary & 0xC) == 0xC) {
    bool anyWorkingText = false;
    for (std::uint64_t c = 0; c < streets.Count(); ++c) {
      if (!streets[c].m_usWorkingText.IsEmpty()) anyWorkingText = true;
    }
    if (!anyWorkingText) summary &= ~0x4u;
  }
  m_ui32TermSummary = summary;
  m_ui32TermDescriptorSummary = descriptors;
}

// Asks the input record itself, not the term rows, so the answer does not depend on which terms
// were built. An unknown group gives false.
bool MatchWorkspace::HasInputElement(std::int64_t group) const {
  const AddressRecord& input = GetInputRecord();
  switch (group) {
    case kTermStreet: return input.GetStreetCount() != 0;
    case kTermDeliveryService: return input.GetDeliveryServiceCount() != 0;
    case kTermBuilding: return input.GetBuildingCount() != 0;
    case kTermSubBuilding: return input.GetSubBuildingCount() != 0;
    case kTermOrganization: return input.GetOrganizationCount() != 0;
    case kTermLocality: return input.GetLocalityCount() != 0;
    case kTermProvince: return input.GetProvinceCount() != 0;
    case kTermPostalCode: return input.GetPostalCodeCount() != 0;
    default: return false;
  }
}

// The result is the masked option bit, not 0 or 1, so callers should test it for non-zero.
// Unlisted groups and classes give 0.
std::uint32_t MatchWorkspace::IsElementOptionSet(std::int64_t group,
                                                 std::int64_t levelClass) const {
  std::uint32_t bit = 0;
  if (levelClass == 0) {
    static constexpr std::uint32_t kBits[7] = {0x40, 0x10, 0x100, 0x200, 0x400, 0, 0x2};
    // For class 0 a locality counts as set whatever the options say.
    if (group == kTermLocality) return 1;
    if (group >= 0 && group < 7) bit = kBits[group];
  } else if (levelClass == 1) {
    if (group == kTermStreet) bit = 0x1000;
    if (group == kTermDeliveryService) bit = 0x20;
    if (group == kTermLocality) bit = 0x1;
    if (group == kTermProvince) bit = 0x2;
  } else if (levelClass == 2) {
    if (group == kTermLocality) bit = 0x1;
  }
  return m_ui16ElementOptions & bit;
}

void MatchWorkspace::BuildElementOptionMask() {
  static constexpr struct {
    std::uint32_t option, mask;
  } kMap[] = {{0x1, 0x8},     {0x2, 0x10},    {0x4, 0x1},      {0x8, 0x2},
              {0x10, 0x400},  {0x20, 0x800},  {0x40, 0xC0},    {0x80, 0x300},
              {0x100, 0x3000}, {0x200, 0xC000}, {0x400, 0x10000}, {0x1000, 0x80}};
  // 0x4 here and 0x40000 at the end are set whatever the options are. Options 0x41 add 0x8 and
  // 0xC0, giving 0x400CC.
  std::uint32_t mask = 0x4;
  for (const auto& m : kMap) {
    if ((m_ui16ElementOptions & m.option) != 0) mask |= m.mask;
  }
  m_ui32ElementOptionMask = mask | 0x40000;
}

std::uint32_t MatchWorkspace::ElementGroupBit(std::int64_t group) {
  // The table skips 32: group 4 gives 16 and group 5 gives 64, so the bit cannot be computed as a
  // shift by the group.
  static constexpr std::uint32_t kBits[8] = {1, 2, 4, 8, 16, 64, 128, 256};
  return group >= 0 && group < 8 ? kBits[group] : 0;
}

}  // namespace QV
