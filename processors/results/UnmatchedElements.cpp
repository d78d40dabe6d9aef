// Number writers of the result slots and the unmatched-element records: the
// texts of a candidate's entries whose match the reference did not confirm
// (quality 8) or that carry the unmatched mark, kept so that the
// recurring-text removal can compare them with the other entries and
// settle them.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Writes numbers into a candidate's delivery-service and sub-building entries, and gathers the
// texts of unconfirmed entries as records in m_unmatchedElements. The collectors walk one
// element's entries, turn the level into a match row and append records; CollectUnmatchedElements
// runs them in order, adds the postal code and then brings all records to the comparison form. A
// record points back to its source either by kind and level or by an index into m_aResults.
// SettleUnmatchedRecord uses that reference to confirm a text in the match state. Collecting also
// changes the state: it adds rows on demand and may set extended codes.
constexpr std::uint32_t kMadeHere = 0x40;

// The comparison form of a record text.
void NormaliseRecordText(UniString& text) {
  // Case and outer spacing are settled first, so the conversion pass works on text already in that
  // form.
  UpperCaseIfNeeded(text);
  text.TrimIfSpaced();
  text.ApplyConversionPass(18, 0);
}

// Appends a record with `text`; `kind` and `level` -1 with a slot.
void AppendRecord(IndexedTextList& list, const UniString& text, std::int64_t kind,
                  std::int64_t level, std::int64_t slot) {
  IndexedText& record = list.AppendNew();
  record.m_usText.Assign(text);
  record.m_i64Index1 = kind;
  record.m_i64Index2 = level;
  record.m_i64Index3 = slot;
}

// Quality 8 counts in every country. The unmatched mark counts only if the caller asks for it,
// which the street and building collectors do not do for Japan.
bool IsUnconfirmed(const ElementMatch& m, bool markCounts) {
  return m.m_i32Quality == 8 || (markCounts && m.m_bUnmatched != 0);
}

// Rows up to `level` exist; the match of `group` at `level`.
ElementMatch& MatchOfLevel(MatchState& state, std::int64_t group, std::uint32_t level) {
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  // Levels start at 1 and rows at 0, so callers must skip level 0 first: level - 1 would wrap
  // around. Level 3 on an empty state appends three rows and yields the match in row 2.
  return state.m_rows[level - 1].m_aMatches[group];
}

// The index of the entry of `flag`, adding one (flag | 0x40) when none.
template <typename Find, typename Add>
std::uint64_t FindOrAdd(std::uint64_t count, Find find, Add add) {
  // An index at or past the count means that no entry was found; only then is the add function
  // called.
  const std::uint64_t i = find();
  return i < count ? i : add();
}

}  // namespace

// Leaves the level's entry with a single part that holds the text. Surplus parts are dropped from
// the end, so an existing first part is kept and written to.
void CountryProcessor::WriteDeliveryServiceNumber(CandidateRecord& candidate, const UniString& text,
                                                  std::uint32_t levelFlag) {
  const std::uint64_t i = FindOrAdd(
      candidate.deliveryServiceEntries.Count(),
      [&] { return candidate.FindDeliveryServiceEntryByLevel(levelFlag, false); },
      [&] { return candidate.AddDeliveryServiceEntry(levelFlag | kMadeHere); });
  candidate.SetDeliveryServiceAttr2(i, 1);
  auto& parts = candidate.deliveryServiceEntries[i].parts;
  while (parts.Count() > 1) parts.DestroyLast();
  // Part 0 must exist before its list is written; a new entry or one without parts gets it here.
  if (parts.Count() == 0) candidate.AddDeliveryServicePart(i);
  candidate.SetDeliveryServicePartElementListText(i, 0, 0, text);
}

void CountryProcessor::WriteDeliveryServiceNumberIfMatched(CandidateRecord& candidate,
                                                           const ElementResult& slot,
                                                           const UniString& text,
                                                           std::uint32_t levelFlag) {
  // Qualities 0 and 6 leave the candidate untouched. With any other quality even an empty text is
  // written, unlike in WriteSubBuildingNumber.
  if (slot.m_i32Quality == 0 || slot.m_i32Quality == 6) return;
  WriteDeliveryServiceNumber(candidate, text, levelFlag);
}

// Applies the quality guards, finds or adds the entry of the level, and reduces it to one part
// holding the number. Only an entry that already existed is checked for a designator that repeats
// the number.
void CountryProcessor::WriteSubBuildingNumber(CandidateRecord& candidate, const ElementResult& slot,
                                              const UniString& text, std::uint32_t levelFlag) {
  const std::int32_t q = slot.m_i32Quality;
  if (q == 0 || q == 6) return;
  // In Singapore a slot of quality 13 or 4 does not replace the candidate's own number.
  if (m_eCountry == Country::kSGP && (q == 13 || q == 4)) return;
  // At quality 4 or 8 an empty text must not overwrite a number already present; at the remaining
  // qualities it is written.
  if (text.IsEmpty() && (q == 4 || q == 8)) return;
  std::uint64_t i = candidate.FindSubBuildingEntryByLevel(levelFlag, false);
  if (i >= candidate.subBuildingEntries.Count()) {
    i = candidate.AddSubBuildingEntry(levelFlag | kMadeHere, 0, 0);
  } else {
    // A designator list that repeats the number is cleared (one list at most).
    UniString upper(text);
    UpperCaseIfNeeded(upper);
    // The search ends at the first filled list in the order 3, 1, 2, whether or not it equals the
    // number. With "A" in list 3 and "12" in list 1, writing "12" clears nothing, because list 3
    // ends the loop.
    for (int e : {3, 1, 2}) {
      ElementItemList& list = candidate.GetSubBuildingElementList(i, e);
      if (list.Count() == 0) continue;
      UniString value = list.JoinText();
      UpperCaseIfNeeded(value);
      if (value.HasSameUnits(upper)) list.Clear();
      break;
    }
  }
  candidate.SetSubBuildingAttr2(i, 1);
  // Parts beyond the first would keep pieces of the old number next to the new text, so they are
  // removed before writing.
  auto& parts = candidate.subBuildingEntries[i].parts;
  while (parts.Count() > 1) parts.DestroyLast();
  if (parts.Count() == 0) candidate.AddSubBuildingPart(i);
  candidate.SetSubBuildingPartElementListText(i, 0, 0, text);
}

// Records the unconfirmed street texts by kind and level, and separately the number texts of
// levels 1 and 2 by slot. One entry can give up to three records: two street forms and one number.
void CountryProcessor::CollectUnmatchedStreets(const CandidateRecord& candidate, MatchState& state) {
  const bool markCounts = m_eCountry != Country::kJPN;
  // Slots 0 and 1 belong to street levels 1 and 2, the same mapping as level - 1 further down.
  const bool numberSlot8 = state.m_aResults[0].m_i32Quality == 8 || state.m_aResults[1].m_i32Quality == 8;
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.streetEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetStreetLevelFlags(i));
    if (level == 0) continue;
    const bool bare = candidate.IsStreetEntryBare(i, false);
    // A bare entry of level 1 or 2 is passed over unless one of the two number slots has quality
    // 8; deeper levels are examined in any case.
    if (bare && level <= 2 && !numberSlot8) continue;
    const ElementMatch& m = MatchOfLevel(state, kTermStreet, level);
    if (IsUnconfirmed(m, markCounts)) {
      // For Japan and Brazil with slot 0 at quality 4, a single form is recorded, read with both
      // options off. Otherwise the street is recorded with both options on, and an entry with
      // parts a second time with the last one off, so that either form can be compared.
      if ((m_eCountry == Country::kJPN || m_eCountry == Country::kBRA) &&
          state.m_aResults[0].m_i32Quality == 4) {
        candidate.AddressRecord::GetStreetText(i, text, false, false);
        AppendRecord(m_unmatchedElements, text, kTermStreet, level, -1);
      } else {
        candidate.AddressRecord::GetStreetText(i, text, true, true);
        AppendRecord(m_unmatchedElements, text, kTermStreet, level, -1);
        if (candidate.GetStreetPartCount(i) != 0) {
          candidate.AddressRecord::GetStreetText(i, text, true, false);
          AppendRecord(m_unmatchedElements, text, kTermStreet, level, -1);
        }
      }
    }
    // This test does not depend on the street's own match: a confirmed street whose number slot
    // has quality 8 still gives a slot record. Level 2 reads and records slot 1.
    if (level <= 2 && !bare && state.m_aResults[level - 1].m_i32Quality == 8) {
      candidate.GetStreetText(i, text, true);
      AppendRecord(m_unmatchedElements, text, -1, -1, level - 1);
    }
  }
}

// Follows the street pattern with one text form per entry; here the unmatched mark counts in every
// country.
void CountryProcessor::CollectUnmatchedDeliveryServices(const CandidateRecord& candidate,
                                                        MatchState& state) {
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.deliveryServiceEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetDeliveryServiceLevelFlags(i));
    if (level == 0) continue;
    const ElementMatch& m = MatchOfLevel(state, kTermDeliveryService, level);
    if (IsUnconfirmed(m, true)) {
      candidate.GetDeliveryServiceText(i, text, true, true);
      AppendRecord(m_unmatchedElements, text, kTermDeliveryService, level, -1);
    }
    // Slots 2 and 3 serve delivery-service levels 1 and 2, hence level + 1.
    if (level <= 2 && !candidate.AreDeliveryServiceElementsEmpty(i) &&
        state.m_aResults[level + 1].m_i32Quality == 8) {
      candidate.GetDeliveryServiceNumberText(i, text, true);
      AppendRecord(m_unmatchedElements, text, -1, -1, level + 1);
    }
  }
}

// Records unconfirmed building texts and the level-1 number, and also writes to the match itself,
// which is why the match is held by a non-const reference.
void CountryProcessor::CollectUnmatchedBuildings(const CandidateRecord& candidate, MatchState& state) {
  const bool markCounts = m_eCountry != Country::kJPN;
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.buildingEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetBuildingLevelFlags(i));
    if (level == 0) continue;
    ElementMatch& m = MatchOfLevel(state, kTermBuilding, level);
    if (IsUnconfirmed(m, markCounts)) {
      candidate.AddressRecord::GetBuildingText(i, text, true, false);
      AppendRecord(m_unmatchedElements, text, kTermBuilding, level, -1);
    }
    // Buildings have a single slot, number 4, so only level 1 can give a slot record.
    if (level == 1 && !candidate.AreBuildingElementsEmpty(i) && state.m_aResults[4].m_i32Quality == 8) {
      candidate.GetBuildingText(i, text, true);
      AppendRecord(m_unmatchedElements, text, -1, -1, 4);
    }
    // Code 6 is set only where no extended code stands yet, so an earlier one is kept. This
    // happens for confirmed matches as well.
    if (!candidate.GetBuildingElementList(i, 8).IsEmpty() && m.m_i32ExtendedCode == 0) {
      m.m_i32ExtendedCode = 6;
    }
  }
}

// Works like the building collector, but the unmatched mark counts in every country and two levels
// have slots.
void CountryProcessor::CollectUnmatchedSubBuildings(const CandidateRecord& candidate,
                                                    MatchState& state) {
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.subBuildingEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetSubBuildingLevelFlags(i));
    if (level == 0) continue;
    ElementMatch& m = MatchOfLevel(state, kTermSubBuilding, level);
    if (IsUnconfirmed(m, true)) {
      candidate.AddressRecord::GetSubBuildingText(i, text, true);
      AppendRecord(m_unmatchedElements, text, kTermSubBuilding, level, -1);
    }
    // Slots 5 and 6 serve sub-building levels 1 and 2, hence level + 4.
    if (level <= 2 && !candidate.AreSubBuildingElementsEmpty(i) &&
        state.m_aResults[level + 4].m_i32Quality == 8) {
      candidate.GetSubBuildingText(i, text, true);
      AppendRecord(m_unmatchedElements, text, -1, -1, level + 4);
    }
    // List 6 plays the part here that list 8 plays for buildings; an extended code already set is
    // kept.
    if (!candidate.GetSubBuildingElementList(i, 6).IsEmpty() && m.m_i32ExtendedCode == 0) {
      m.m_i32ExtendedCode = 6;
    }
  }
}

void CountryProcessor::CollectUnmatchedOrganizations(const CandidateRecord& candidate,
                                                     MatchState& state) {
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.organizationEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetOrganizationLevel(i);
    // The organization level is used as a plain number, without LevelOfFlags. Levels above 3 are
    // dropped before the match lookup, so they add no rows.
    if (level == 0 || level > 3) continue;
    if (!IsUnconfirmed(MatchOfLevel(state, kTermOrganization, level), true)) continue;
    candidate.GetOrganizationText(i, text);
    AppendRecord(m_unmatchedElements, text, kTermOrganization, level, -1);
  }
}

void CountryProcessor::CollectUnmatchedLocalities(const CandidateRecord& candidate,
                                                  MatchState& state) {
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.localityEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetLocalityLevelFlags(i));
    if (level == 0) continue;
    // The lookup comes before the decision, so even a confirmed locality extends the rows up to
    // its level.
    if (!IsUnconfirmed(MatchOfLevel(state, kTermLocality, level), true)) continue;
    candidate.GetLocalityText(i, text, true);
    AppendRecord(m_unmatchedElements, text, kTermLocality, level, -1);
  }
}

void CountryProcessor::CollectUnmatchedProvinces(const CandidateRecord& candidate,
                                                 MatchState& state) {
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.provinceEntries.Count(); ++i) {
    const std::uint32_t level = LevelOfFlags(candidate.GetProvinceLevelFlags(i));
    if (level == 0) continue;
    // As with localities, rows are extended up to the level before the match is judged.
    if (!IsUnconfirmed(MatchOfLevel(state, kTermProvince, level), true)) continue;
    candidate.GetProvinceText(i, text);
    AppendRecord(m_unmatchedElements, text, kTermProvince, level, -1);
  }
}

// The list is not emptied here: records already in it stay and are normalised again with the new
// ones. The order of the calls is the order of the records.
void CountryProcessor::CollectUnmatchedElements(const CandidateRecord& candidate, MatchState& state) {
  CollectUnmatchedStreets(candidate, state);
  CollectUnmatchedDeliveryServices(candidate, state);
  CollectUnmatchedBuildings(candidate, state);
  CollectUnmatchedSubBuildings(candidate, state);
  CollectUnmatchedOrganizations(candidate, state);
  CollectUnmatchedLocalities(candidate, state);
  CollectUnmatchedProvinces(candidate, state);
  // Only the first postal code is recorded, as level 1. Its match is held directly in the state,
  // so no row has to be added.
  if (candidate.GetPostalCodeCount() != 0 && state.m_emPostalCode.m_i32Quality == 8) {
    UniString text(m_pAllocator);
    candidate.GetPostalCodeText(0, text);
    AppendRecord(m_unmatchedElements, text, kTermPostalCode, 1, -1);
  }
  // Normalising once at the end gives the records of all collectors the same form, which comparing
  // them relies on.
  for (std::uint64_t r = 0; r < m_unmatchedElements.Count(); ++r) {
    NormaliseRecordText(m_unmatchedElements[r].m_usText);
  }
}

// Makes sure that the row a record refers to exists, then lets the state confirm the text. A
// record of level 0 is ignored.
void CountryProcessor::SettleUnmatchedRecord(MatchState& state, const IndexedText& record,
                                             const UniString& text) {
  if (record.m_i64Index2 == 0) return;
  // Rows are added only for levels 1 to kMaxRows. Slot records, whose level is -1, and larger
  // levels reach ConfirmIndexedText without any growth.
  if (record.m_i64Index2 >= 1 && record.m_i64Index2 <= static_cast<std::int64_t>(MatchState::kMaxRows)) {
    while (state.m_rows.Count() < static_cast<std::uint64_t>(record.m_i64Index2)) state.m_rows.AppendNew();
  }
  state.ConfirmIndexedText(record, text);
}

}  // namespace QV
