// Removal of recurring element texts: a result entry (or its number part)
// whose text recurs at the start or end of the text of an unmatched element
// of the result is removed, and the unmatched element is settled against
// it. The unmatched elements are collected first; the groups are walked in
// the order street, delivery service, building, sub-building,
// organization, locality, province.

#include "processors/CountryProcessor.h"

#include "processors/EntryErasers.h"
#include "processors/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Compares the entries of a result record with the collected unmatched elements and removes what
// recurs there, either a whole entry or just its number part. The table kGroups supplies the
// access functions for each element group, so one loop in RemoveRecurringTexts serves streets as
// well as provinces. Whether an entry is compared depends on the match qualities in the state: the
// rows hold one match per level and group, and m_aResults holds the results of the number parts.
// An element that has led to a removal is settled and leaves the list, so it accounts for one
// removal at most.
void NormaliseEntryText(UniString& text) {
  UpperCaseIfNeeded(text);
  text.TrimIfSpaced();
  // The second argument is 0, not a country code, so entry texts are converted alike whatever
  // country the processor serves.
  text.ApplyConversionPass(18, 0);
}

// The arguments are not interchangeable: the entry's text is sought in the element's text, not the
// other way round. Callers rule out an empty text first.
bool Recurs(const UniString& record, const UniString& text) {
  return record.HasSameUnits(text) || record.StartsOrEndsWithWord(text);
}

// What a per-group step needs of its element group.
struct GroupAccess {
  // Serves both as the index into a row's m_aMatches and as the value compared with an element's
  // m_i64Index1.
  std::int64_t group;
  std::uint64_t (*count)(const CandidateRecord&);
  // Levels count from 1; an entry with level 0 is passed over.
  std::uint32_t (*level)(const CandidateRecord&, std::uint64_t);
  // Phase texts: 1 first phase, 2 second phase, 3 the number part's text.
  void (*text)(const CandidateRecord&, std::uint64_t, int, const MatchState&, UniString&);
  void (*erase)(CandidateRecord&, std::uint64_t);
  // Null for organization, locality and province, so it must be tested before the call.
  void (*clearParts)(CandidateRecord&, std::uint64_t);
  // The slot of the part phase at `level`, -1 for none.
  std::int64_t (*slot)(std::uint32_t);
};

// Lets the loop call slot for every group without a null test; the negative result then keeps the
// part phase from running.
std::int64_t NoSlot(std::uint32_t) { return -1; }

// The order of the rows affects the outcome: an element settled by an earlier group is no longer
// there for a later one.
const GroupAccess kGroups[] = {
    {kTermStreet, [](const CandidateRecord& r) -> std::uint64_t { return r.streetEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetStreetLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState&, UniString& out) {
       if (phase == 3) {
         r.GetStreetText(i, out, true);
       } else {
         // The qualified name calls the base-class function directly; an unqualified call would be
         // looked up in CandidateRecord first.
         r.AddressRecord::GetStreetText(i, out, phase == 2, false);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseStreetEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearStreetParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? level - 1 : -1; }},
    {kTermDeliveryService,
     [](const CandidateRecord& r) -> std::uint64_t { return r.deliveryServiceEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetDeliveryServiceLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState&, UniString& out) {
       if (phase == 3) {
         r.GetDeliveryServiceNumberText(i, out, true);
       } else {
         r.GetDeliveryServiceText(i, out, phase == 2, true);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseDeliveryServiceEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearDeliveryServiceParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? level + 1 : -1; }},
    {kTermBuilding, [](const CandidateRecord& r) -> std::uint64_t { return r.buildingEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetBuildingLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState&, UniString& out) {
       if (phase == 3) {
         r.GetBuildingText(i, out, true);
       } else {
         // Phases 1 and 2 give the same text for a building.
         r.AddressRecord::GetBuildingText(i, out, true, false);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseBuildingEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearBuildingParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level == 1 ? 4 : -1; }},
    {kTermSubBuilding,
     [](const CandidateRecord& r) -> std::uint64_t { return r.subBuildingEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetSubBuildingLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState& s, UniString& out) {
       if (phase == 3) {
         r.GetSubBuildingText(i, out, true);
       } else {
         // The first phase uses the second phase's form as long as slot 5 has quality 0. Slot 5 is
         // read whatever the entry's level, so clearing a level 1 number part can change the
         // first-phase text of later entries.
         r.AddressRecord::GetSubBuildingText(i, out, phase == 2 || s.m_aResults[5].m_i32Quality == 0);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseSubBuildingEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearSubBuildingParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? level + 4 : -1; }},
    {kTermOrganization,
     [](const CandidateRecord& r) -> std::uint64_t { return r.organizationEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) {
       // The level comes as a plain number here, not as flags; a level of 4, for example, becomes
       // 0 and the entry is skipped.
       const std::uint32_t l = r.GetOrganizationLevel(i);
       return l <= 3 ? l : 0u;
     },
     [](const CandidateRecord& r, std::uint64_t i, int, const MatchState&, UniString& out) {
       r.GetOrganizationText(i, out);
     },
     [](CandidateRecord& r, std::uint64_t i) { r.organizationEntries.RemoveAt(i); }, nullptr, NoSlot},
    {kTermLocality, [](const CandidateRecord& r) -> std::uint64_t { return r.localityEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetLocalityLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int, const MatchState&, UniString& out) {
       r.GetLocalityText(i, out, true);
     },
     [](CandidateRecord& r, std::uint64_t i) { r.localityEntries.RemoveAt(i); }, nullptr, NoSlot},
    {kTermProvince, [](const CandidateRecord& r) -> std::uint64_t { return r.provinceEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetProvinceLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int, const MatchState&, UniString& out) {
       r.GetProvinceText(i, out);
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseProvinceEntry(r, i); }, nullptr, NoSlot},
};

// The first record that recurs `text`, skipping those `skip` names; -1.
template <typename Skip>
std::int64_t FindRecurring(const IndexedTextList& records, const UniString& text, Skip skip) {
  // The first hit in list order wins, even if a later element has the same text.
  for (std::uint64_t r = 0; r < records.Count(); ++r) {
    if (!skip(records[r]) && Recurs(records[r].m_usText, text)) return static_cast<std::int64_t>(r);
  }
  return -1;
}

}  // namespace

// The list is a member, so it is emptied first; otherwise elements of an earlier result could
// remove entries of this one. Marking runs last, on the result as the removal leaves it.
void CountryProcessor::CollectAndRemoveRecurringTexts(CandidateRecord& result, MatchState& state) {
  m_unmatchedElements.Clear();
  CollectUnmatchedElements(result, state);
  RemoveRecurringTexts(result, state);
  MarkAdditionalInfoCodes(result, state);
}

void CountryProcessor::RemoveRecurringTexts(CandidateRecord& result, MatchState& state) {
  UniString first(m_pAllocator);
  UniString text(m_pAllocator);
  // A street without other detailed elements only gets its rule marks.
  const bool simpleStreets = m_eCountry != Country::kIND && result.streetEntries.Count() < 2 &&
                             result.buildingEntries.Count() == 0 &&
                             result.deliveryServiceEntries.Count() == 0 &&
                             result.subBuildingEntries.Count() == 0 &&
                             result.organizationEntries.Count() == 0;
  for (const GroupAccess& g : kGroups) {
    const bool street = g.group == kTermStreet;
    // Every pass of the loop either removes an entry or moves on, so the
    // walk ends after at most twice the entry count.
    for (std::uint64_t i = 0; i < g.count(result);) {
      const std::uint32_t level = g.level(result, i);
      // Level 0 must not get past this point, since level - 1 is used as a row index below.
      if (level == 0) {
        ++i;
        continue;
      }
      while (state.m_rows.Count() < level) state.m_rows.AppendNew();
      // Taken only once the rows reach this level: with one row and level 3, two rows are appended
      // and the match is in row 2.
      ElementMatch& m = state.m_rows[level - 1].m_aMatches[g.group];
      const std::int64_t slot = g.slot(level);
      g.text(result, i, 1, state, first);
      if (street && level == 1 && state.m_aResults[0].m_i32Quality == 0 &&
          result.GetStreetPartCount(i) != 0) {
        g.text(result, i, 3, state, text);
        if (!text.IsEmpty()) state.m_aResults[0].MarkRuleMatch();
      }
      // Such streets are marked but never compared or removed, as the branch ends by moving on.
      if (street && simpleStreets) {
        // Slot 0 is tested as the step above leaves it, so the two steps must keep their order.
        if (m_eCountry == Country::kIRL && level == 1 && m.m_i32Quality == 0 &&
            state.m_aResults[0].m_i32Quality == 0 && !result.IsStreetEntryBare(i, false)) {
          m.m_i32Kind = 2;
          m.m_i32Quality = 4;
        }
        if (level == 2 && state.m_aResults[1].m_i32Quality == 0) {
          g.text(result, i, 3, state, text);
          if (!text.IsEmpty()) {
            state.m_aResults[1].m_i32Kind = 2;
            state.m_aResults[1].m_i32Quality = 4;
          }
        }
        ++i;
        continue;
      }
      // Has to precede the next test: an entry with text but quality 0 is raised to 4 here and so
      // becomes eligible for comparison.
      if (m.m_i32Quality == 0 && !first.IsEmpty()) {
        m.m_i32Kind = 2;
        m.m_i32Quality = 4;
      }
      if (m.m_i32Quality == 4 || (street && m.m_i32Quality == 1)) {
        g.text(result, i, 2, state, text);
        NormaliseEntryText(text);
        if (!text.IsEmpty()) {
          // An element of the entry's own group and level does not count as a recurrence. A level
          // 1 street can be removed because of a level 2 street or a building, but not because of
          // a level 1 street.
          const std::int64_t r = FindRecurring(m_unmatchedElements, text, [&](const IndexedText& t) {
            return t.m_i64Index1 == g.group && t.m_i64Index2 == static_cast<std::int64_t>(level);
          });
          if (r >= 0) {
            g.erase(result, i);
            m.Reset(false);
            // The element is passed by reference from the list, so it is settled before RemoveAt
            // takes it out.
            SettleUnmatchedRecord(state, m_unmatchedElements[static_cast<std::uint64_t>(r)], text);
            m_unmatchedElements.RemoveAt(static_cast<std::uint64_t>(r));
            continue;  // the next entry has moved into index i
          }
        }
      }
      // Reached only if the entry itself was kept.
      if (slot >= 0 && g.clearParts != nullptr && state.m_aResults[slot].m_i32Quality == 4) {
        g.text(result, i, 3, state, text);
        NormaliseEntryText(text);
        const std::int64_t r = text.IsEmpty() ? -1
                                              : FindRecurring(m_unmatchedElements, text,
                                                              [&](const IndexedText& t) {
                                                                // As above, the number part's own element is
                                                                // excluded, here by its slot.
                                                                return t.m_i64Index3 == slot;
                                                              });
        if (r >= 0) {
          g.clearParts(result, i);
          state.m_aResults[slot].Reset();
          // Read again after clearing to see whether the entry still has text. If not, its match
          // is reset unless the quality is 6; the entry itself stays, so the index moves on.
          g.text(result, i, 2, state, first);
          if (first.IsEmpty() && m.m_i32Quality != 6) m.Reset(false);
          SettleUnmatchedRecord(state, m_unmatchedElements[static_cast<std::uint64_t>(r)], text);
          m_unmatchedElements.RemoveAt(static_cast<std::uint64_t>(r));
        }
      }
      ++i;
    }
  }
}

}  // namespace QV
