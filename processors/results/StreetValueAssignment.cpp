// Street value assignment: one coded street value ("pre-type_pre-direction_
// name_post-direction_post-type[_extra]") written into the street entry of
// its code's level in a result record, with the joining bits that tell
// which parts are written together with the name.

#include "processors/base/CountryProcessor.h"

#include <vector>

#include "processors/matching/MatchWorkspace.h"
#include "processors/results/ResultSettingCodes.h"
#include "processors/results/TextPieces.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;
constexpr std::uint32_t kFromReference = 0x40000000u;
constexpr std::uint32_t kNumberedStreet = 0x1000u;

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  return n != 0 && text.GetUnits()[n - 1] >= u'0' && text.GetUnits()[n - 1] <= u'9';
}

// A number part taken as accepted or perfect.
bool IsAcceptedNumber(const ElementResult& number) {
  return number.m_i32Quality == 4 || number.m_i32Quality == 13;
}

bool EndsWithTwoSeparators(const UniString& value) {
  const std::uint32_t n = value.GetUnitLength();
  return n >= 2 && value.GetUnits()[n - 1] == u'_' && value.GetUnits()[n - 2] == u'_';
}

// A part with a blank on its side toward the name is trimmed and stands
// apart from the name; false then (and for an empty part).
bool TrimTowardName(UniString& part, bool blankBefore) {
  if (part.IsEmpty()) return false;
  const std::uint32_t n = part.GetUnitLength();
  const char16_t side = blankBefore ? part.GetUnits()[0] : part.GetUnits()[n - 1];
  if (side != u' ') return true;
  part.TrimIfSpaced();
  return false;
}

// Writes a descriptor part into list `list` as it stands (trimmed on its
// side toward the name); `joinBit` is set in `joins` when it is written
// together with the name.
void PutPart(CandidateRecord& result, std::uint64_t entry, int list, UniString part,
             bool blankBefore, std::uint32_t joinBit, std::uint32_t& joins) {
  if (TrimTowardName(part, blankBefore)) joins |= joinBit;
  result.SetStreetElementListText(entry, list, part);
}

// Parts 1, 2, 4 and 5 into lists 3, 5, 6 and 4, the name into list 2 and a
// sixth part into list 9; returns the joining bits.
std::uint32_t PutStreetParts(CandidateRecord& result, std::uint64_t entry,
                             const std::vector<UniString>& parts, const UniString& name) {
  std::uint32_t joins = 0;
  PutPart(result, entry, 3, parts[0], false, 0x1, joins);
  PutPart(result, entry, 5, parts[1], false, 0x4, joins);
  result.SetStreetElementListText(entry, 2, name);
  PutPart(result, entry, 6, parts[3], true, 0x8, joins);
  PutPart(result, entry, 4, parts[4], true, 0x2, joins);
  if (parts.size() > 5 && !parts[5].IsEmpty()) {
    result.SetStreetElementListText(entry, 9, parts[5]);
  }
  result.SetStreetElementListText(entry, 0, UniString(result.GetAllocator()));
  return joins;
}

}  // namespace

void CountryProcessor::AssignStreetWords(MatchState& state, CandidateAttributes& snapshot,
                                         const UniString& primaryValue, const UniString& value,
                                         const UniString& code, std::uint64_t index,
                                         bool writeWords) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const char16_t digit = code.GetUnitLength() > 1 ? code.GetUnits()[1] : u'\0';
  // The street type (characters 2 and 3, 1-based) picks its mask; a type
  // outside the table is invalid reference data and reads no mask. A code
  // that ends after its level digit names no type.
  std::uint32_t mask = 0;
  if (code.GetUnitLength() > 2) {
    mask = AllowedTypeBits(ReferenceTypeMasks::kStreet, CodeNumber(code, 2, 2), kAllowedStreetTypeBits);
  }
  if (digit < u'1' || digit > u'4') return;
  const std::uint32_t level = static_cast<std::uint32_t>(digit - u'0');
  const std::uint32_t levelBit = 1u << (level - 1);
  if (level == 2 && (m_ui32ElementFlags & 0x40u) != 0) m_ui32ElementFlags |= 0x80u;
  std::uint32_t flags = 0;
  if (!TypedLevelFlags(mask, kAllowedStreetTypeBits, levelBit, flags)) SetStatus(kInvalidReferenceData);
  std::uint64_t entry = result.FindStreetEntryByLevel(levelBit, false);
  if (entry >= result.GetStreetCount()) {
    if (level == 2 && result.GetStreetCount() == 0) result.AddStreetEntry(0x41, 0, 0);
    entry = result.AddStreetEntry(flags, 0, 0);
  } else {
    // A later entry of the same level gives its text to the residue; the
    // walk steps on after every test, released or not.
    for (std::uint64_t later = entry + 1; later < result.GetStreetCount(); ++later) {
      if (result.GetStreetLevel(later) == level) ReleaseEntry(result, later, state, kTermStreet, level);
    }
    // An entry whose match came through another element's input term, held
    // by no street term of the level, is given up: unless a number part of
    // the street is accepted, it goes to the residue and a fresh entry
    // takes the value.
    bool otherRow = IsMatchedFromOtherRow(state, kTermStreet, level);
    if (otherRow && result.GetStreetCount() != 1) {
      const ElementMatch& match = state.m_rows[level - 1].m_aMatches[kTermStreet];
      otherRow = match.m_i32Score <= 999999 && match.m_bLocked == 0;
    }
    if (otherRow && !MatchWorkspace::HasMatchInRowWithSlot(state, kTermStreet, level)) {
      if (IsAcceptedNumber(state.m_aResults[0]) || IsAcceptedNumber(state.m_aResults[1])) {
        // The entry stays; Brazil keeps its old text in the residue.
        if (m_eCountry == Country::kBRA) {
          UniString text(m_pAllocator);
          result.AddressRecord::GetStreetText(entry, text, true, false);
          const std::uint64_t residue = result.AddResidueEntry(0x80000000u, 0);
          result.SetResidueElementListText(residue, 1, text);
        }
      } else {
        ReleaseEntry(result, entry, state, kTermStreet, level);
        entry = result.AddStreetEntry(flags, 0, 0);
      }
    }
    result.SetStreetLevelFlags(entry, flags);
  }
  if (level == 1 && !primaryValue.HasSameUnits(value)) {
    UniString primary(primaryValue);
    AssignSecondLanguageStreetWords(primary, entry, result);
  }
  if (!writeWords) {
    result.SetStreetAttr1(entry, 0);
    return;
  }
  // The street match of the level's row; a level beyond the state's rows
  // reads and keeps nothing, unless the name's marker makes the rows.
  ElementMatch scratch(m_pAllocator);
  ElementMatch* street = level <= state.m_rows.Count() ? &state.m_rows[level - 1].m_aMatches[kTermStreet] : &scratch;
  if (level == 1 && value.EqualsAscii("____")) {
    if (street->m_i32Kind == 0) street->m_i32Quality = 0;
    result.ClearStreetEntry(entry);
    result.SetStreetAttr1(entry, 0);
    return;
  }
  std::uint32_t form = kFromReference;
  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, false);
  if (parts.size() < 5) {
    SetStatus(kInvalidReferenceData);
    result.SetStreetAttr3(entry, form);
    return;
  }
  bool formDiffers = false;
  std::uint32_t joins = 0;
  // A descriptor part through the form checks of the descriptor words; an
  // empty part empties its list.
  auto PutDescriptor = [&](int list, UniString part, bool blankBefore, std::uint32_t joinBit) {
    if (part.IsEmpty()) {
      result.SetStreetElementListText(entry, list, part);
      return;
    }
    if (TrimTowardName(part, blankBefore)) joins |= joinBit;
    SetStreetDescriptorPart(result, entry, list, *street, part, form, formDiffers);
  };
  PutDescriptor(3, parts[0], false, 0x1);
  PutDescriptor(5, parts[1], false, 0x4);

  UniString extra(m_pAllocator);
  UniString name(parts[2]);
  if (name.FindChar(u' ', 0) >= 0) name.TrimIfSpaced();
  if (name.IsEmpty()) {
    result.SetStreetElementListText(entry, 2, name);
  } else {
    if (name.EndsWithAscii(" KM") && m_usStreetUnitWord.EqualsAscii("KM")) {
      name.Truncate(static_cast<std::int32_t>(name.GetCharLength()) - 3);
    }
    if (HasHashMarker(name)) {
      name.KeepRight(static_cast<std::int32_t>(name.GetCharLength()) - 1);
      while (state.m_rows.Count() < level) state.m_rows.AppendNew();
      street = &state.m_rows[level - 1].m_aMatches[kTermStreet];
      street->m_i32OriginCode = 15;
    }
    if (m_eCountry == Country::kTWN) SplitOffSectionWord(extra, name);
    UniString text(name);
    if (m_bValueSpellingCheck != 0 && m_bGermanSpelling != 0 && level == 1) {
      ApplyGermanStreetTypeForm(name, text, *street, form);
    } else {
      // A copy whose pattern gave way to the input's words; unchanged else.
      ReplaceStreetPatternWithInput(*street, text);
    }
    result.SetStreetElementListText(entry, 2, text);
  }
  if (m_eCountry == Country::kDEU && EndsWithTwoSeparators(value) && EndsWithDigit(name)) {
    result.SetStreetLevelFlags(entry, flags | kNumberedStreet);
  }
  PutDescriptor(6, parts[3], true, 0x8);
  const std::int32_t preferred =
      m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : kPreferredDescriptorDatabase;
  if (!primaryValue.HasSameUnits(value) && preferred == kPreferredDescriptorPreserve) {
    ReviewAlternativePostDirectional(result, entry, *street, parts[3]);
  }
  UniString postType(parts[4]);
  if (TrimTowardName(postType, true)) joins |= 0x2u;
  if (m_eCountry == Country::kUSA && !postType.IsEmpty() && KeepsResultValue(postType)) {
    // The compass word that ends the type goes to the post-directional.
    UniString direction = UniString::TakeTailAt(u' ', postType);
    PutDescriptor(6, direction, true, 0);
    PutDescriptor(4, postType.TrimIfSpaced(), true, 0);
  } else {
    PutDescriptor(4, postType, true, 0);
  }

  const std::int32_t termQuality = StreetTermQuality(snapshot);
  const bool listMode = m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
  if (!extra.IsEmpty()) {
    result.SetStreetElementListText(entry, 9, extra);
  } else if (parts.size() > 5 && !parts[5].IsEmpty() &&
             (termQuality == 0 || m_eCountry != Country::kBRA ||
              (listMode && (termQuality == 4 || termQuality == 7)))) {
    result.SetStreetElementListText(entry, 9, parts[5]);
    if (m_eProcessMode == kProcessFastCompletion && termQuality == 4) snapshot.m_ai32Values[0] = 7;
  }
  result.SetStreetElementListText(entry, 0, UniString(m_pAllocator));
  result.SetStreetAttr1(entry, joins);
  if (m_bValueSpellingCheck != 0 && preferred != kPreferredDescriptorPreserve) {
    if (!formDiffers && street->m_i32Quality == 12) {
      street->m_i32Quality = 13;
    } else if (formDiffers && street->m_i32Quality == 13) {
      street->m_i32Quality = 12;
    }
  }
  result.SetStreetAttr3(entry, form);
}

void CountryProcessor::AssignSecondLanguageStreetWords(UniString& primaryValue, std::uint64_t entry,
                                                       CandidateRecord& result) {
  if (entry >= result.GetStreetCount()) return;
  // Pre-type, pre-direction, name, post-direction and post-type of the
  // primary language, then its extra text.
  static constexpr int kLists[5] = {14, 16, 13, 17, 15};
  for (int k = 0; k < 5; ++k) {
    UniString part = UniString::TakeHeadAt(u'_', primaryValue);
    part.TrimIfSpaced();
    if (k == 2 && HasHashMarker(part)) part.KeepRight(static_cast<std::int32_t>(part.GetCharLength()) - 1);
    result.SetStreetElementListText(entry, kLists[k], part);
  }
  if (!primaryValue.IsEmpty()) result.SetStreetElementListText(entry, 18, primaryValue.TrimIfSpaced());
}

void CountryProcessor::AssignAbbreviatedStreetWords(CandidateRecord& result, const UniString& value,
                                                    const UniString& code) {
  if (value.IsEmpty()) return;
  m_bCorrectionApplied = 1;
  const char16_t digit = code.GetUnitLength() > 1 ? code.GetUnits()[1] : u'\0';
  if (digit < u'1' || digit > u'6') return;
  std::uint32_t levelFlag = 0;
  AddressRecord::LevelFlagForIndex6A(static_cast<std::uint64_t>(digit - u'1'), levelFlag);
  const std::uint64_t entry = result.FindStreetEntryByLevel(levelFlag, false);
  if (entry >= result.GetStreetCount()) return;
  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, false);
  if (parts.size() < 5) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  const std::uint32_t joins = PutStreetParts(result, entry, parts, parts[2]);
  if (m_eCountry == Country::kDEU && EndsWithTwoSeparators(value) && EndsWithDigit(parts[2])) {
    result.SetStreetLevelFlags(entry, result.GetStreetLevelFlags(entry) | kNumberedStreet);
  }
  result.SetStreetAttr1(entry, joins);
}

}  // namespace QV
