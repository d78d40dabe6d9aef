// Reference values of building, sub-building and organisation entries: the
// bodies behind the three value hooks of the word assignment. Each finds or
// makes the entry of the code's level, splits the value at '_' and writes
// its parts into the entry's element lists, keeping the match state's
// element matches in step.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include "processors/matching/MatchWorkspace.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Set when a value splits into too few parts: fewer than six for a building, four for a
// sub-building or three for an organisation.
constexpr std::int32_t kInvalidReferenceData = 206;
// Marks an entry as written from reference data. Buildings and sub-buildings keep it in attr3,
// organisations in attr2.
constexpr std::uint32_t kFromReference = 0x40000000u;
// Added to attr3 by the two checked setters below. One differing element is enough to mark the
// whole entry.
constexpr std::uint32_t kFormDiffers = 0x20000000u;

// Only these two spellings count; "suite" in lower case is kept as ordinary text.
bool IsSuite(const UniString& text) { return text.EqualsAscii("Suite") || text.EqualsAscii("SUITE"); }

// Empty text is not a number, so an empty number part never creates a building part in
// StoreReferenceBuilding.
bool IsDecimal(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] < u'0' || text.GetUnits()[i] > u'9') return false;
  }
  return true;
}

bool IsDecimalUnit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Joined: not empty and no blank on the side facing the value.
bool JoinedAfter(const UniString& part) {
  return !part.IsEmpty() && part.GetUnits()[part.GetUnitLength() - 1] != u' ';
}
bool JoinedBefore(const UniString& part) { return !part.IsEmpty() && part.GetUnits()[0] != u' '; }

void TrimTrailingBlank(UniString& text) {
  if (!text.IsEmpty() && text.GetUnits()[text.GetUnitLength() - 1] == u' ') text.TrimTrailing();
}
void TrimLeadingBlank(UniString& text) {
  if (!text.IsEmpty() && text.GetUnits()[0] == u' ') text.TrimLeading();
}

void DropFirstChar(UniString& text) {
  // A text of three characters keeps its last two. Empty text would ask for -1 characters, so call
  // this only where a first character is known to exist.
  text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - 1);
}

}  // namespace

// Stores one element of a building entry, after the form check where that applies. attr3 and
// checkFlag belong to the caller and are shared by all elements of the entry; attr3 only gains
// bits here, and the caller writes it to the record at the end.
void CountryProcessor::SetBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                                 ElementMatch& match, const UniString& value,
                                                 std::uint32_t& attr3, bool& checkFlag) {
  // With the check off, or with German spelling, the value is stored as it came, and neither attr3
  // nor m_bCorrectionApplied changes.
  if (m_bValueSpellingCheck == 0 || m_bGermanSpelling != 0) {
    record.SetBuildingElementListText(entry, element, value);
    return;
  }
  UniString text(value);
  // Without result parameters the setting counts as 0. For any setting but "preserve" the form
  // check is skipped and the element is marked as differing straight away.
  const std::int32_t preferred = m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : 0;
  if (preferred != kPreferredDescriptorPreserve) {
    attr3 |= kFormDiffers;
  } else {
    // Lists 4 and 5 are checked as directionals, the other lists as street types. The check gets
    // both the value and the working copy, and it is the copy that is stored.
    const bool kept = (element == 4 || element == 5)
                          ? CheckDirectionalForm(value, text, match, kTermBuilding, checkFlag)
                          : CheckStreetTypeForm(value, text, match, kTermBuilding, checkFlag);
    if (kept) attr3 |= kFormDiffers;
  }
  record.SetBuildingElementListText(entry, element, text);
  m_bCorrectionApplied = 1;
}

void CountryProcessor::SetSubBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                                    ElementMatch& match, const UniString& value,
                                                    std::uint32_t& attr3, bool& checkFlag) {
  if (m_bValueSpellingCheck == 0 || m_bGermanSpelling != 0) {
    record.SetSubBuildingElementListText(entry, element, value);
    return;
  }
  UniString text(value);
  const std::int32_t preferred = m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : 0;
  // The form check runs only when the setting is "preserve"; otherwise the first condition already
  // decides. Unlike the building version, every list here is checked as a street type.
  if (preferred != kPreferredDescriptorPreserve ||
      CheckStreetTypeForm(value, text, match, kTermSubBuilding, checkFlag)) {
    attr3 |= kFormDiffers;
  }
  record.SetSubBuildingElementListText(entry, element, text);
  m_bCorrectionApplied = 1;
}

// Finds the result's building entry for the code's level or makes one, then spreads the six parts
// of the value over its lists. The number is the middle part (index 2), with two parts on either
// side: parts 0, 1, 3 and 4 go to lists 2, 4, 5 and 3, and part 5 goes to list 8.
void CountryProcessor::StoreReferenceBuilding(MatchState& state, const UniString& value,
                                              const UniString& code, std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t mask =
      AllowedTypeBits(ReferenceTypeMasks::kBuilding, CodeNumber(code, 2, 1), kAllowedBuildingTypeBits);
  const std::uint32_t level = CodeLevel(code, 4);
  if (level == 0) return;
  // Levels count from 1, while rows and flag bits count from 0: level 3 uses flag 0x4 and row 2.
  // Level 0 has to be turned away first, or the shift and the row index would go below zero.
  const std::uint32_t levelFlag = 1u << (level - 1);
  // 0x1000 is set further down once a building number is all digits, so 0x2000 records that a
  // second-level building came after such a number.
  if (level == 2 && (m_ui32ElementFlags & 0x1000u) != 0) m_ui32ElementFlags |= 0x2000u;
  const std::uint32_t flags = mask | levelFlag;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch& match = state.m_rows[level - 1].m_aMatches[kTermBuilding];
  // At level 1 this is the same object as match, so a change made through one shows in the other.
  const ElementMatch& first = state.m_rows[0].m_aMatches[kTermBuilding];
  ElementResult& numberResult = state.m_aResults[4];

  std::uint64_t entry = result.FindBuildingEntryByLevel(levelFlag, false);
  // An index at or past the entry count means that no entry has this level.
  if (entry >= result.buildingEntries.Count()) {
    entry = result.AddBuildingEntry(flags, 0, 0);
  } else {
    // A number result of quality 4 or 13 holds the entry in place, whatever the element matches
    // say.
    const bool held = numberResult.m_i32Quality == 4 || numberResult.m_i32Quality == 13;
    const bool release =
        !held && ((IsMatchedFromOtherRow(state, kTermBuilding, level) &&
                   !MatchWorkspace::HasMatchInRowWithSlot(state, kTermBuilding, level)) ||
                  (level == 1 && first.m_i32Kind == 3 && first.m_pInputTerm == nullptr));
    if (release) {
      // The released entry's index must not be used again; everything below writes to the entry
      // added here.
      ReleaseEntry(result, entry, state, kTermBuilding, level);
      entry = result.AddBuildingEntry(flags, 0, 0);
    }
    result.SetBuildingLevelFlags(entry, flags);
  }

  std::uint32_t attr3 = kFromReference;
  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, false);
  // The entry found or made above stays in the result and still gets its reference mark, but none
  // of its lists are touched.
  if (parts.size() < 6) {
    SetStatus(kInvalidReferenceData);
    result.SetBuildingAttr3(entry, attr3);
    return;
  }
  bool checkFlag = false;
  // An empty part is written directly, so it neither runs a form check nor sets
  // m_bCorrectionApplied.
  auto put = [&](int list, const UniString& part) {
    if (part.IsEmpty()) {
      result.SetBuildingElementListText(entry, list, part);
    } else {
      SetBuildingElementChecked(result, entry, list, match, part, attr3, checkFlag);
    }
  };
  // Trimming works on copies because the blanks in the original parts are still needed: they
  // decide the joined bits of attr1 below.
  UniString p0(parts[0]), p1(parts[1]), p3(parts[3]), p4(parts[4]);
  TrimTrailingBlank(p0);
  TrimTrailingBlank(p1);
  TrimLeadingBlank(p3);
  TrimLeadingBlank(p4);
  put(2, p0);
  put(4, p1);
  UniString number(parts[2]);
  // A number of digits only, such as "12", goes to the first building part and list 1 is emptied.
  // Anything else, such as "12A", goes to list 1.
  if (IsDecimal(number)) {
    m_ui32ElementFlags |= 0x1000u;
    // Part 0 has to exist before its text can be set.
    if (result.GetBuildingPartCount(entry) == 0) result.AddBuildingPart(entry);
    result.SetBuildingPartElementListText(entry, 0, 0, number);
    result.SetBuildingElementListText(entry, 1, UniString(m_pAllocator));
  } else {
    if (HasHashMarker(number)) {
      DropFirstChar(number);
      match.m_i32OriginCode = 15;
    }
    result.SetBuildingElementListText(entry, 1, number);
  }
  // The empty test must come first, since the first and last units are read here. "12A" and "A12"
  // pass the digit test, "A1B" does not.
  if (!number.IsEmpty() && first.m_i32Quality > 6 &&
      (numberResult.m_i32Quality == 0 || numberResult.m_i32Quality == 4) &&
      (IsDecimalUnit(number.GetUnits()[0]) || IsDecimalUnit(number.GetUnits()[number.GetUnitLength() - 1]))) {
    numberResult.Reset();
    if (result.GetBuildingPartCount(entry) != 0) result.buildingEntries.At(entry).parts.RemoveAt(0);
  }
  put(5, p3);
  put(3, p4);
  // Unlike the other lists, list 8 keeps its earlier text when the value brings none.
  if (!parts[5].IsEmpty()) result.SetBuildingElementListText(entry, 8, parts[5]);
  result.SetBuildingElementListText(entry, 0, UniString(m_pAllocator));
  // Built from zero, so bits the entry held before are replaced. A part "Blk" with no blank at its
  // end sets 0x1, while "Blk " sets nothing and will stand apart from the number.
  std::uint32_t attr1 = 0;
  if (JoinedAfter(parts[0])) attr1 |= 0x1u;
  if (JoinedAfter(parts[1])) attr1 |= 0x4u;
  if (JoinedBefore(parts[3])) attr1 |= 0x8u;
  if (JoinedBefore(parts[4])) attr1 |= 0x2u;
  if (CodeChar(code, 3) >= u'4') attr1 |= 0x20u;
  result.SetBuildingAttr1(entry, attr1);
  result.SetBuildingAttr3(entry, attr3);
}

// Works like StoreReferenceBuilding but with four parts, which go to lists 2, 1, 3 and 6. Hong
// Kong and Canada have rules of their own for the type and the tail.
void CountryProcessor::StoreReferenceSubBuilding(MatchState& state, const UniString& value,
                                                 const UniString& code, std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t mask =
      AllowedTypeBits(ReferenceTypeMasks::kSubBuilding, CodeNumber(code, 2, 2), kAllowedSubBuildingTypeBits);
  const std::uint32_t level = CodeLevel(code, 4);
  if (level == 0) return;
  const std::uint32_t levelFlag = 1u << (level - 1);
  if (level == 2 && (m_ui32ElementFlags & 0x4000u) != 0) m_ui32ElementFlags |= 0x8000u;
  const std::uint32_t flags = mask | levelFlag;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch& match = state.m_rows[level - 1].m_aMatches[kTermSubBuilding];
  ElementResult& unitResult = state.m_aResults[5];

  std::uint32_t attr1 = 0;
  std::uint32_t attr3 = kFromReference;
  std::uint64_t entry = result.FindSubBuildingEntryByLevel(levelFlag, false);
  if (entry >= result.subBuildingEntries.Count()) {
    entry = result.AddSubBuildingEntry(flags, 0, 0);
  } else {
    if (IsMatchedFromOtherRow(state, kTermSubBuilding, level) &&
        !MatchWorkspace::HasMatchInRowWithSlot(state, kTermSubBuilding, level)) {
      ReleaseEntry(result, entry, state, kTermSubBuilding, level);
      entry = result.AddSubBuildingEntry(flags, 0, 0);
    } else if (level == 1) {
      const ElementMatch& building1 = state.m_rows[0].m_aMatches[kTermBuilding];
      const ElementMatch& unit1 = state.m_rows[0].m_aMatches[kTermSubBuilding];
      // The first-level entry already has parts that should not be overwritten, so it moves to a
      // level behind all others and a new entry takes level 1. With two entries present, the old
      // one is given level 3.
      if ((state.m_stCurrentCandidate == 0 || building1.m_i32Kind == 0) && unit1.m_i32Kind == 1 &&
          unit1.m_i32Quality == 7 && unitResult.m_i32Kind == 0 && result.GetSubBuildingPartCount(entry) != 0) {
        result.SetSubBuildingLevel(entry, static_cast<std::uint32_t>(result.subBuildingEntries.Count() + 1));
        entry = result.AddSubBuildingEntry(flags, 0, 0);
      }
    }
    // Bits an existing entry already holds in attr3 are kept; the new ones are added to them.
    attr3 |= result.GetSubBuildingAttr3(entry);
    attr1 = result.GetSubBuildingAttr1(entry);
    result.SetSubBuildingLevelFlags(entry, flags);
  }

  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, true);
  if (parts.size() < 4) {
    SetStatus(kInvalidReferenceData);
    result.SetSubBuildingAttr3(entry, attr3);
    return;
  }
  const bool hkg = m_eCountry == Country::kHKG;
  const bool can = m_eCountry == Country::kCAN;
  // True only for a Hong Kong value without characters beyond Latin-1, when the unit result
  // already has a first text or a quality above 8.
  const bool h = hkg && (value.GetClassFlags() & CC_NON_LATIN1) == 0 &&
                 (!unitResult.m_usText1.IsEmpty() || unitResult.m_i32Quality > 8);
  bool checkFlag = false;
  attr1 = 0;
  // Emptiness is passed separately because a part can have text and still count as empty, as
  // "Suite" does.
  auto put = [&](int list, const UniString& part, bool empty) {
    if (empty) {
      result.SetSubBuildingElementListText(entry, list, UniString(m_pAllocator));
    } else {
      SetSubBuildingElementChecked(result, entry, list, match, part, attr3, checkFlag);
    }
  };
  UniString type(parts[0]);
  // A type or tail that is just "Suite" is dropped for Canada only; a number that is just "Suite"
  // is dropped for every country.
  const bool typeEmpty = type.IsEmpty() || (can && IsSuite(type));
  if (hkg && !typeEmpty) {
    // A blank at the end means the type stands apart from the number and is trimmed away; without
    // one, bit 0x1 records that they are joined.
    if (type.GetUnits()[type.GetUnitLength() - 1] == u' ') {
      type.TrimFull();
    } else {
      attr1 |= 0x1u;
    }
  }
  put(2, type, typeEmpty);
  UniString number(parts[1]);
  const bool numberEmpty = number.IsEmpty() || IsSuite(number);
  if (!numberEmpty && HasHashMarker(number)) {
    DropFirstChar(number);
    match.m_i32OriginCode = 15;
  }
  put(1, number, numberEmpty);
  UniString tail(parts[2]);
  bool tailEmpty = tail.IsEmpty() || (can && IsSuite(tail));
  if (hkg && !tailEmpty) {
    if (tail.GetUnits()[0] == u' ') {
      tail.TrimFull();
    } else {
      // A joined tail sets 0x2; one with characters beyond Latin-1 sets 0x4 as well, giving 0x6.
      attr1 |= (tail.GetClassFlags() & CC_NON_LATIN1) ? 0x6u : 0x2u;
    }
  }
  // With a type or number present, the tail moves to the unit result's first text and its own list
  // is emptied. Standing alone, it stays in the entry and is marked 0x10; a tail "/F" is stored as
  // "F" and marked 0x30 in total.
  if (h) {
    if (!typeEmpty || !numberEmpty) {
      unitResult.m_usText1.Append(tail);
      tailEmpty = true;
    } else {
      attr3 |= 0x10u;
      if (!tailEmpty && tail.GetUnits()[0] == u'/') {
        attr3 |= 0x20u;
        DropFirstChar(tail);
      }
    }
  }
  put(3, tail, tailEmpty);
  if (!parts[3].IsEmpty()) result.SetSubBuildingElementListText(entry, 6, parts[3]);
  result.SetSubBuildingElementListText(entry, 0, UniString(m_pAllocator));
  // Other countries never write attr1 here, so an existing entry keeps its bits.
  if (hkg) result.SetSubBuildingAttr1(entry, attr1);
  // Must follow the last put, which may still add kFormDiffers.
  result.SetSubBuildingAttr3(entry, attr3);
}

void CountryProcessor::StoreReferenceOrganization(MatchState& state, const UniString& value,
                                                  const UniString& code, std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t level = CodeLevel(code, 3);
  if (level == 0) return;
  const std::uint32_t levelFlag = 1u << (level - 1);
  if (m_eCountry == Country::kCAN) m_ui32RunFlags |= 0x4u;
  const std::uint32_t flags = levelFlag | 8u;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch& match = state.m_rows[level - 1].m_aMatches[kTermOrganization];

  std::uint64_t entry = result.FindOrganizationEntryByLevel(levelFlag, false);
  if (entry >= result.organizationEntries.Count()) {
    const std::uint64_t existing = result.organizationEntries.Count();
    if (existing < level) {
      // Fills the gap up to the wanted level, one entry per level. With one entry and level 3,
      // entries for levels 2 and 3 are added with flags 0xA and 0xC, and the last one added is
      // used.
      while (result.organizationEntries.Count() < level) {
        const std::uint32_t position = static_cast<std::uint32_t>(result.organizationEntries.Count() + 1);
        entry = result.AddOrganizationEntry((1u << (position - 1)) | 8u, 0);
      }
    } else {
      entry = result.AddOrganizationEntry(flags, 0);
      // Enough entries exist but none has this level, so one more is added and a match of quality
      // 6 becomes kind 4, quality 7.
      if (match.m_i32Quality == 6) {
        match.m_i32Kind = 4;
        match.m_i32Quality = 7;
      }
    }
  } else {
    if (IsMatchedFromOtherRow(state, kTermOrganization, level) &&
        !MatchWorkspace::HasMatchInRowWithSlot(state, kTermOrganization, level)) {
      ReleaseEntry(result, entry, state, kTermOrganization, level);
      entry = result.AddOrganizationEntry(flags, 0);
    }
    result.SetOrganizationLevelFlags(entry, flags);
  }
  // Written before the split is checked, so a value with too few parts still leaves the mark.
  result.SetOrganizationAttr2(entry, kFromReference);

  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, true);
  if (parts.size() < 3) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  result.SetOrganizationElementListText(entry, 2, parts[0]);
  UniString name(parts[1]);
  if (HasHashMarker(name)) {
    DropFirstChar(name);
    match.m_i32OriginCode = 15;
  }
  result.SetOrganizationElementListText(entry, 1, name);
  // Has to run before list 0 is emptied below, as it compares list 4 with that text. Once set, the
  // member flag makes later calls empty list 4 without comparing again.
  if (m_bOrganizationElement4Consumed == 0) {
    const UniString element4 = result.GetOrganizationElementList(entry, 4).JoinText();
    const UniString whole = result.GetOrganizationElementList(entry, 0).JoinText();
    if (element4.HasSameUnits(whole) || value.Find(element4, 0) >= 0) m_bOrganizationElement4Consumed = 1;
  }
  if (m_bOrganizationElement4Consumed != 0) {
    result.SetOrganizationElementListText(entry, 4, UniString(m_pAllocator));
  }
  result.SetOrganizationElementListText(entry, 3, parts[2]);
  result.SetOrganizationElementListText(entry, 0, UniString(m_pAllocator));
  // Sorting can move entries, so it comes last; the index in entry must not be used after it.
  result.SortOrganizationEntriesByLevel();
}

}  // namespace QV
