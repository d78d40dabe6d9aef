// Removal of recurring element texts: a result entry (or its number part)
// whose text recurs at the start or end of the text of an unmatched element
// of the result is removed, and the unmatched element is settled against
// it. The unmatched elements are collected first; the groups are walked in
// the order street, delivery service, building, sub-building,
// organization, locality, province.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"
#include "processors/results/ResultCorrectionTexts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

void NormaliseEntryText(UniString& text) {
  UpperCaseIfNeeded(text);
  text.TrimIfSpaced();
  text.ApplyConversionPass(18, 0);
}

bool Recurs(const UniString& record, const UniString& text) {
  return record.HasSameUnits(text) || record.StartsOrEndsWithWord(text);
}

// What a per-group step needs of its element group.
struct GroupAccess {
  std::int64_t group;
  std::uint64_t (*count)(const CandidateRecord&);
  std::uint32_t (*level)(const CandidateRecord&, std::uint64_t);
  // Phase texts: 1 first phase, 2 second phase, 3 the number part's text.
  void (*text)(const CandidateRecord&, std::uint64_t, int, const MatchState&, UniString&);
  void (*erase)(CandidateRecord&, std::uint64_t);
  void (*clearParts)(CandidateRecord&, std::uint64_t);
  // The slot of the part phase at `level`, -1 for none (computed in 64 bits:
  // an unsigned level would turn the -1 into a slot past the table).
  std::int64_t (*slot)(std::uint32_t);
};

std::int64_t NoSlot(std::uint32_t) { return -1; }

const GroupAccess kGroups[] = {
    {kTermStreet, [](const CandidateRecord& r) -> std::uint64_t { return r.streetEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetStreetLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState&, UniString& out) {
       if (phase == 3) {
         r.GetStreetText(i, out, true);
       } else {
         r.AddressRecord::GetStreetText(i, out, phase == 2, false);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseStreetEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearStreetParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? std::int64_t{level} - 1 : -1; }},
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
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? std::int64_t{level} + 1 : -1; }},
    {kTermBuilding, [](const CandidateRecord& r) -> std::uint64_t { return r.buildingEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) { return LevelOfFlags(r.GetBuildingLevelFlags(i)); },
     [](const CandidateRecord& r, std::uint64_t i, int phase, const MatchState&, UniString& out) {
       if (phase == 3) {
         r.GetBuildingText(i, out, true);
       } else {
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
         r.AddressRecord::GetSubBuildingText(i, out, phase == 2 || s.m_aResults[5].m_i32Quality == 0);
       }
     },
     [](CandidateRecord& r, std::uint64_t i) { EraseSubBuildingEntry(r, i); },
     [](CandidateRecord& r, std::uint64_t i) { r.ClearSubBuildingParts(i); },
     [](std::uint32_t level) -> std::int64_t { return level <= 2 ? std::int64_t{level} + 4 : -1; }},
    {kTermOrganization,
     [](const CandidateRecord& r) -> std::uint64_t { return r.organizationEntries.Count(); },
     [](const CandidateRecord& r, std::uint64_t i) {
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
  for (std::uint64_t r = 0; r < records.Count(); ++r) {
    if (!skip(records[r]) && Recurs(records[r].m_usText, text)) return static_cast<std::int64_t>(r);
  }
  return -1;
}

// How a record met the entry text of the whole-entry phase.
enum class Hit {
  kNone,
  kRecurs,     // the record recurs the text (or counts as recurring)
  kFirstWord,  // a postal-code record equal to the text's first word
  kLastWord,   // ... to its last word
  kReverse,    // the text recurs the record
};

struct ScanHit {
  std::int64_t record = -1;
  Hit hit = Hit::kNone;
};

bool StartsWithUnitWord(const UniString& text) { return text.StartsWithAscii("UNIT "); }

bool IsDigitText(const UniString& text) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (c < '0' || c > '9') return false;
  }
  return !text.IsEmpty();
}

// `keep` characters of `text`, its last ones when `fromEnd` is set; the
// count is held within 0 and the text's length.
UniString KeepChars(const UniString& text, std::int64_t keep, bool fromEnd) {
  const std::int64_t n = text.GetCharLength();
  const std::int32_t k = static_cast<std::int32_t>(keep < 0 ? 0 : (keep > n ? n : keep));
  return fromEnd ? UniString::ConstructRight(text, k) : UniString::ConstructLeft(text, k);
}

std::uint64_t CountNumberedStreets(const CandidateRecord& r) {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < r.streetEntries.Count(); ++i) n += r.GetStreetPartCount(i) != 0 ? 1 : 0;
  return n;
}

// A street's post-descriptor list becomes one item of its own joined text.
void TidyPostDescriptor(CandidateRecord& r, std::uint64_t i) {
  if (i >= r.streetEntries.Count()) return;
  UniString text = r.GetStreetElementList(i, 4).JoinText();
  text.TrimIfSpaced();
  ResultCorrection::SetListText(r.GetStreetElementList(i, 4), text);
}

// A building whose first or last word is the postal code keeps the other
// words as its name; `cut` receives the postal-code word. A building that
// is not a numbered form and has no further name goes into the residue.
void SplitOffPostalCode(CandidateRecord& r, std::uint64_t i, const UniString& text, bool firstWord,
                        UniString& cut) {
  UniString rest(text);
  cut = firstWord ? UniString::TakeHeadAt(u' ', rest) : UniString::TakeTailAt(u' ', rest);
  rest.TrimIfSpaced();
  r.ClearBuildingEntry(i);
  r.ClearBuildingParts(i);
  r.SetBuildingElementListText(i, 1, rest);
  const UniString further = r.GetBuildingElementList(i, 2).JoinText();
  if (r.GetBuildingTokenInfo1(i) != 0x400 && !ResultCorrection::IsPresent(further)) {
    r.MoveBuildingToResidue(i, false);
  }
}

// The record's text and the character that separates it are cut off the
// sub-building's text; the cut is kept within the text however the two
// texts' lengths compare.
void CutRecordFromSubBuilding(CandidateRecord& r, std::uint64_t i, const UniString& text,
                              const UniString& record) {
  UniString whole(r.GetAllocator());
  r.AddressRecord::GetSubBuildingText(i, whole, true);
  const std::int64_t keep = static_cast<std::int64_t>(text.GetCharLength()) -
                            static_cast<std::int64_t>(record.GetCharLength()) - 1;
  const UniString rest = KeepChars(whole, keep, text.StartsWith(record));
  r.ClearSubBuildingEntry(i);
  r.SetSubBuildingElementListText(i, 1, rest);
}

// A British level-1 building with a number but no descriptor takes the
// number into its name.
void AppendNumberToBritishBuildingName(CandidateRecord& r, const MatchState& state) {
  const ElementMatch* m = state.MatchAt(0, kTermBuilding);
  const std::uint64_t i = r.FindBuildingEntryByLevel(1, false);
  if (m == nullptr || m->m_i32Quality != 4 || i == AddressRecord::kNotFound) return;
  if (r.GetBuildingPartCount(i) == 0 || (r.GetBuildingAttr1(i) & 0x20u) == 0) return;
  if (ResultCorrection::IsPresent(r.GetBuildingElementList(i, 3).JoinText())) return;
  UniString name = r.GetBuildingElementList(i, 1).JoinText();
  UniString number(r.GetAllocator());
  r.GetBuildingText(i, number, true);
  name.AppendWithSeparator(number, u' ');
  ResultCorrection::SetListText(r.GetBuildingElementList(i, 1), name);
  r.ClearBuildingParts(i);
}

}  // namespace

void CountryProcessor::CollectAndRemoveRecurringTexts(CandidateRecord& result, MatchState& state) {
  m_unmatchedElements.Clear();
  CollectUnmatchedElements(result, state);
  RemoveRecurringTexts(result, state);
  MarkAdditionalInfoCodes(result, state);
}

void CountryProcessor::RemoveRecurringTexts(CandidateRecord& result, MatchState& state) {
  UniString first(m_pAllocator);
  UniString text(m_pAllocator);
  UniString part(m_pAllocator);
  const std::int32_t country = m_eCountry;
  const bool gbr = country == Country::kGBR;
  // A street without other detailed elements only gets its rule marks.
  const bool simpleStreets = country != Country::kIND && result.streetEntries.Count() < 2 &&
                             result.buildingEntries.Count() == 0 &&
                             result.deliveryServiceEntries.Count() == 0 &&
                             result.subBuildingEntries.Count() == 0 &&
                             result.organizationEntries.Count() == 0;
  auto settle = [&](std::int64_t r, const UniString& against) {
    SettleUnmatchedRecord(state, m_unmatchedElements[static_cast<std::uint64_t>(r)], against);
    m_unmatchedElements.RemoveAt(static_cast<std::uint64_t>(r));
  };
  // The first record that meets `t` in the whole-entry phase, and how.
  auto ScanRecords = [&](const UniString& t, std::int64_t group, std::uint32_t level, bool bareStreet,
                         bool unitRules) {
    ScanHit h;
    const bool unitText = gbr && unitRules && StartsWithUnitWord(t);
    for (std::uint64_t r = 0; r < m_unmatchedElements.Count(); ++r) {
      const IndexedText& record = m_unmatchedElements[r];
      if (record.m_i64Index1 == group && record.m_i64Index2 == static_cast<std::int64_t>(level)) continue;
      const UniString& R = record.m_usText;
      h.record = static_cast<std::int64_t>(r);
      if (Recurs(R, t)) {
        h.hit = Hit::kRecurs;
      } else if (gbr && bareStreet && (record.m_i64Index1 == kTermBuilding || record.m_i64Index1 == kTermLocality) &&
                 ScoreTextPair(record.m_i64Index1, record.m_i64Index1, t, R, false) >= 900000) {
        h.hit = Hit::kRecurs;
      } else if (unitText && record.m_i64Index1 == kTermBuilding && StartsWithUnitWord(R)) {
        h.hit = Hit::kRecurs;
      } else if (group == kTermBuilding && record.m_i64Index1 == kTermPostalCode && !R.IsEmpty() &&
                 UniString::ConstructBeforeFirst(t, u' ').HasSameUnits(R)) {
        h.hit = Hit::kFirstWord;
      } else if (group == kTermBuilding && record.m_i64Index1 == kTermPostalCode && !R.IsEmpty() &&
                 UniString::ConstructAfterLast(t, u' ').HasSameUnits(R)) {
        h.hit = Hit::kLastWord;
      } else if (unitRules && !R.IsEmpty() && Recurs(t, R)) {
        h.hit = Hit::kReverse;
      }
      if (h.hit != Hit::kNone) return h;
    }
    h.record = -1;
    return h;
  };
  // A British level-2 street that recurs in another element goes, and its
  // number becomes the number of the first building; true when it went.
  auto MoveStreetNumberToBuilding = [&](std::uint64_t i, ElementMatch& m) {
    if (result.buildingEntries.Count() == 0 || result.GetBuildingPartCount(0) != 0) return false;
    const std::int32_t q1 = state.m_aResults[1].m_i32Quality;
    if ((q1 != 0 && q1 != 4) || (m.m_i32Quality != 1 && m.m_i32Quality != 4)) return false;
    UniString t(m_pAllocator);
    result.AddressRecord::GetStreetText(i, t, false, false);
    NormaliseEntryText(t);
    if (t.IsEmpty()) return false;
    UniString number(m_pAllocator);
    result.GetStreetText(i, number, true);
    const std::int64_t r = FindRecurring(m_unmatchedElements, t, [](const IndexedText& x) {
      return x.m_i64Index1 == kTermStreet && x.m_i64Index2 == 2;
    });
    if (r < 0) return false;
    EraseStreetEntry(result, i);
    m.Reset(false);
    settle(r, t);
    if (!number.IsEmpty()) {
      result.SetBuildingPartElementListText(0, result.AddBuildingPart(0), 0, number);
      state.m_aResults[4].m_i32Kind = 2;
      state.m_aResults[4].m_i32Quality = 4;
      if (state.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality == 13) {
        state.m_rows[0].m_aMatches[kTermBuilding].m_i32ExtendedCode = 6;
      }
      state.m_aResults[1].Reset();
    }
    return true;
  };
  for (const GroupAccess& g : kGroups) {
    const bool street = g.group == kTermStreet;
    const bool building = g.group == kTermBuilding;
    const bool unit = g.group == kTermSubBuilding;
    // Every pass of the loop removes an entry, removes a record of the
    // unmatched-element list or moves on, so the walk ends after at most
    // the entry count plus the record count plus one passes per entry.
    for (std::uint64_t i = 0; i < g.count(result);) {
      const std::uint32_t level = g.level(result, i);
      if (level == 0) {
        ++i;
        continue;
      }
      while (state.m_rows.Count() < level) state.m_rows.AppendNew();
      ElementMatch& m = state.m_rows[level - 1].m_aMatches[g.group];
      const std::int64_t slot = g.slot(level);
      g.text(result, i, 1, state, first);
      if (street && level == 1 && state.m_aResults[0].m_i32Quality == 0 &&
          result.GetStreetPartCount(i) != 0) {
        g.text(result, i, 3, state, text);
        if (!text.IsEmpty()) state.m_aResults[0].MarkRuleMatch();
      }
      if (street && simpleStreets) {
        if (country == Country::kIRL && level == 1 && m.m_i32Quality == 0 &&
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
        if (country == Country::kCAN) TidyPostDescriptor(result, i);
        ++i;
        continue;
      }
      if (m.m_i32Quality == 0 && !first.IsEmpty()) {
        m.m_i32Kind = 2;
        m.m_i32Quality = 4;
      }

      // Whole-entry phase.
      if (m.m_i32Quality == 4 || (street && m.m_i32Quality == 1)) {
        g.text(result, i, 2, state, text);
        NormaliseEntryText(text);
        if (!text.IsEmpty()) {
          const bool bare = street && result.GetStreetPartCount(i) == 0;
          ScanHit h = ScanRecords(text, g.group, level, bare, unit);
          if (h.hit == Hit::kNone && street && (m.m_i32Quality == 1 || m.m_i32Quality == 4)) {
            // The street text with its number in the other order.
            result.AddressRecord::GetStreetText(i, text, true, true);
            NormaliseEntryText(text);
            if (!text.IsEmpty()) h = ScanRecords(text, g.group, level, bare, false);
          }
          if (h.hit == Hit::kRecurs) {
            g.erase(result, i);
            m.Reset(false);
            settle(h.record, text);
            continue;  // the next entry has moved into index i
          }
          if (building && (h.hit == Hit::kFirstWord || h.hit == Hit::kLastWord)) {
            SplitOffPostalCode(result, i, text, h.hit == Hit::kFirstWord, part);
            settle(h.record, part);
            continue;
          }
          if (unit && h.hit == Hit::kReverse) {
            CutRecordFromSubBuilding(result, i, text, m_unmatchedElements[static_cast<std::uint64_t>(h.record)].m_usText);
            const UniString own(m_unmatchedElements[static_cast<std::uint64_t>(h.record)].m_usText);
            settle(h.record, own);
          }
          if (building && h.hit == Hit::kNone && level >= 2 && text.EqualsAscii("THE")) {
            const ElementMatch& below = state.m_rows[level - 2].m_aMatches[kTermBuilding];
            if (below.m_bUnmatched != 0) {
              result.MoveBuildingToResidue(i, false);
              m.Reset(false);
              continue;
            }
          }
        }
      }
      if (street && gbr && level == 2 && MoveStreetNumberToBuilding(i, m)) continue;

      // Part phase.
      if (slot >= 0 && g.clearParts != nullptr && state.m_aResults[slot].m_i32Quality == 4) {
        g.text(result, i, 3, state, text);
        NormaliseEntryText(text);
        const bool digits = gbr && IsDigitText(text);
        const std::int64_t r = text.IsEmpty() ? -1
                                              : FindRecurring(m_unmatchedElements, text,
                                                              [&](const IndexedText& t) {
                                                                return t.m_i64Index3 == slot ||
                                                                       (digits && (t.m_i64Index1 == kTermBuilding ||
                                                                                   t.m_i64Index1 == kTermOrganization));
                                                              });
        const bool ignored = street && country == Country::kTUR && CountNumberedStreets(result) < 2;
        if (r >= 0 && !ignored) {
          if (street && gbr && level == 1 && m_unmatchedElements[static_cast<std::uint64_t>(r)].m_i64Index3 == 4) {
            state.m_aResults[0].m_i32Code2 = 4;
            state.m_aResults[4].m_i32Code2 = 4;
          }
          g.clearParts(result, i);
          state.m_aResults[slot].Reset();
          g.text(result, i, 2, state, first);
          if (first.IsEmpty() && m.m_i32Quality != 6) m.Reset(false);
          settle(r, text);
        }
      }
      if (street && country == Country::kCAN) TidyPostDescriptor(result, i);
      ++i;
    }
    if (building && gbr) AppendNumberToBritishBuildingName(result, state);
  }
}

}  // namespace QV
