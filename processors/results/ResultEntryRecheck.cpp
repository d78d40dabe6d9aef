// The re-check of a finished result's entries against the current match:
// every entry's text goes to the re-check of its element match (streets,
// delivery services, buildings, sub-buildings, organisations, localities),
// and a province match stands only when the candidate's own forms of the
// matched area agree with the result's province entry.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Compares the texts of a finished result with the match state and corrects the state, never the
// result. RecheckResultEntries walks the entries kind by kind, turns the level flags of each into
// a row of the state and hands text and match to RecheckEntryMatch. Provinces take their own path
// through RecheckProvinceEntry, which compares normalised forms and lowers the quality when they
// disagree. ChooseProvinceEntry runs last, when every province entry has had its check.
constexpr std::int32_t kPreserveInputDescriptor = 2;

// An empty text also counts as blank only. No-break spaces do not, as only the plain space is
// compared.
bool IsBlankOnly(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

// Trimmed, upper-cased, no-break spaces as spaces; runs of blanks once
// when `collapse`.
UniString RecheckForm(const UniString& source, bool collapse) {
  UniString text(source);
  // No-break spaces are replaced first, so that the trim and the collapse below treat them as
  // ordinary blanks.
  for (std::int32_t i = text.FindChar(0xA0, 0); i >= 0; i = text.FindChar(0xA0, i + 1)) {
    text.SetCodePointAt(i, ' ');
  }
  text.TrimIfSpaced();
  UpperCaseIfNeeded(text);
  if (collapse && text.FindChar(u' ', 0) >= 0) text.CollapseRuns(u' ');
  return text;
}

// The EXTENDED text of a province entry (list 3), or its COUNTRY_STANDARD
// text (list 0) when that is empty or blanks only.
UniString ProvinceExtendedText(const CandidateRecord& record, std::uint64_t i) {
  UniString text = record.GetProvinceElementList(i, 3).JoinText();
  if (text.IsEmpty() || IsBlankOnly(text)) text = record.GetProvinceElementList(i, 0).JoinText();
  return text;
}

}  // namespace

void CountryProcessor::RecheckResultEntries(MatchState& state, const CandidateRecord& candidate,
                                            CandidateRecord& result) {
  // When set, streets, buildings and sub-buildings are checked by a single element list instead of
  // their full text. This needs the marking, result parameters, and a preferred descriptor other
  // than the one that preserves the input.
  const bool nameOnly = m_bStreetMarking != 0 && m_pResultParameters != nullptr &&
                        m_pResultParameters->GlobalPreferredDescriptor != kPreserveInputDescriptor;
  auto recheck = [&](UniString text, std::uint32_t flags, std::int64_t kind) {
    // Level n belongs to row n - 1. Entries without a level or without text are skipped, and so is
    // a level the state has no row for: level 3 with two rows gives row 2 and ends here. No row is
    // added, unlike in RecheckProvinceEntry.
    const std::uint32_t level = LevelOfFlags(flags);
    if (level == 0 || text.IsEmpty() || IsBlankOnly(text)) return;
    const std::uint64_t row = level - 1;
    if (row >= state.m_rows.Count()) return;
    RecheckEntryMatch(text, candidate, state, state.m_rows[row].m_aMatches[kind], kind,
                      static_cast<std::int64_t>(row));
  };
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < result.GetStreetCount(); ++i) {
    if (nameOnly) {
      text = result.GetStreetElementList(i, 2).JoinText();
    } else {
      result.GetStreetText(i, text, false, false);
    }
    recheck(text, result.GetStreetLevelFlags(i), kTermStreet);
  }
  for (std::uint64_t i = 0; i < result.GetDeliveryServiceCount(); ++i) {
    result.GetDeliveryServiceText(i, text, false, true);
    recheck(text, result.GetDeliveryServiceLevelFlags(i), kTermDeliveryService);
  }
  for (std::uint64_t i = 0; i < result.GetBuildingCount(); ++i) {
    if (nameOnly) {
      text = result.GetBuildingElementList(i, 1).JoinText();
    } else {
      result.GetBuildingText(i, text, false, true);
    }
    recheck(text, result.GetBuildingLevelFlags(i), kTermBuilding);
  }
  for (std::uint64_t i = 0; i < result.GetSubBuildingCount(); ++i) {
    if (nameOnly) {
      text = result.GetSubBuildingElementList(i, 1).JoinText();
    } else {
      result.GetSubBuildingText(i, text, false);
    }
    recheck(text, result.GetSubBuildingLevelFlags(i), kTermSubBuilding);
  }
  for (std::uint64_t i = 0; i < result.GetOrganizationCount(); ++i) {
    result.GetOrganizationText(i, text);
    recheck(text, result.GetOrganizationLevelFlags(i), kTermOrganization);
  }
  for (std::uint64_t i = 0; i < result.GetLocalityCount(); ++i) {
    result.GetLocalityText(i, text, true);
    recheck(text, result.GetLocalityLevelFlags(i), kTermLocality);
  }
  for (std::uint64_t i = 0; i < result.GetProvinceCount(); ++i) {
    RecheckProvinceEntry(result, i, candidate, state);
  }
  // Has to follow the province loop, which may still change the qualities of the province matches.
  ChooseProvinceEntry(state);
}

void CountryProcessor::RecheckProvinceEntry(const CandidateRecord& result, std::uint64_t i,
                                            const CandidateRecord& candidate, MatchState& state) {
  if (m_eCountry == Country::kIND || i >= result.GetProvinceCount()) return;
  const std::uint32_t level = LevelOfFlags(result.GetProvinceLevelFlags(i));
  if (level == 0) return;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  // The reference is taken only after the missing rows were appended, as appending could move the
  // rows and leave it dangling.
  ElementMatch& match = state.m_rows[level - 1].m_aMatches[kTermProvince];
  const std::int32_t quality = match.m_i32Quality;
  // Only qualities 1, 4 and 13 are open to this check; a province match of another quality keeps
  // its values.
  if (quality != 1 && quality != 4 && quality != 13) return;
  // The two accepted spellings of the result's province: list 3 with list 0 as its fallback, and
  // list 2. Inner runs of blanks stay here, while the candidate's forms are collapsed.
  const UniString a = RecheckForm(ProvinceExtendedText(result, i), false);
  const UniString b = RecheckForm(result.GetProvinceElementList(i, 2).JoinText(), false);
  // The candidate's forms at the level its matched input term was given.
  const std::int64_t row = match.m_i64InputTermRow;
  const std::int64_t column = match.m_i64InputTermColumn;
  // The term must have a place in the input term rows and a level from 1 to 6. Otherwise the match
  // is left as it is, not lowered.
  if (match.m_pInputTerm == nullptr || row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count() ||
      match.m_pInputTerm->m_i64Level < 1 || match.m_pInputTerm->m_i64Level > 6) {
    return;
  }
  // The flag of the term's level, which need not be the level of the result entry: level 3 gives 1
  // << 2, or 0x4.
  const std::uint32_t flag = 1u << (match.m_pInputTerm->m_i64Level - 1);
  UniString c(m_pAllocator), d(m_pAllocator);
  // A term from the locality row supplies one form, one from the province row two. For any other
  // row both stay empty, and the match is lowered below.
  if (row == kTermLocality) {
    const std::uint64_t k = candidate.FindLocalityEntryByLevel(flag, false);
    if (k < candidate.GetLocalityCount()) candidate.GetLocalityText(k, c, true);
  } else if (row == kTermProvince) {
    const std::uint64_t k = candidate.FindProvinceEntryByLevel(flag, false);
    if (k < candidate.GetProvinceCount()) {
      c = ProvinceExtendedText(candidate, k);
      d = candidate.GetProvinceElementList(k, 2).JoinText();
    }
  }
  c = RecheckForm(c, true);
  d = RecheckForm(d, true);
  auto agrees = [&](const UniString& form) {
    return form.IsEmpty() || SameUnits(form, a) || SameUnits(form, b);
  };
  // An empty form agrees with anything, so at least one must hold text. With "CALIFORNIA" and "CA"
  // in the result, a candidate with "CA" alone stands, while "CA" together with "NEVADA" does not.
  if ((!c.IsEmpty() || !d.IsEmpty()) && agrees(c) && agrees(d)) return;
  // Quality 13 drops to 12 with kind 5; qualities 1 and 4 drop to 2 and keep their kind.
  if (quality == 13) {
    match.m_i32Kind = 5;
    match.m_i32Quality = 12;
  } else {
    match.m_i32Quality = 2;
  }
}

}  // namespace QV
