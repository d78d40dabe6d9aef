// Street value assignment: one coded street value ("pre-type_pre-direction_
// name_post-direction_post-type[_extra]") written into the street entry of
// its code's level in a result record, with the joining bits that tell
// which parts are written together with the name.

#include "processors/CountryProcessor.h"

#include <vector>

#include "processors/TextPieces.h"
#include "processors/TypeMaskBits.h"
#include "processors/ValueParts.h"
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

bool EndsWithTwoSeparators(const UniString& value) {
  const std::uint32_t n = value.GetUnitLength();
  return n >= 2 && value.GetUnits()[n - 1] == u'_' && value.GetUnits()[n - 2] == u'_';
}

// Writes a descriptor part into list `list`: a part written with a blank on
// its side toward the name is trimmed and stands apart; `joinBit` is set in
// `joins` when it is written together with the name.
void PutPart(CandidateRecord& result, std::uint64_t entry, int list, UniString part,
             bool blankBefore, std::uint32_t joinBit, std::uint32_t& joins) {
  if (part.IsEmpty()) {
    result.SetStreetElementListText(entry, list, part);
    return;
  }
  const std::uint32_t n = part.GetUnitLength();
  const char16_t side = blankBefore ? part.GetUnits()[0] : part.GetUnits()[n - 1];
  if (side == u' ') {
    part.TrimFull();
  } else {
    joins |= joinBit;
  }
  result.SetStreetElementListText(entry, list, part);
}

// Parts 1, 2, 4 and 5 into lists 3, 5, 6 and 4, the name into list 2 and a
// sixth part into list 9; returns the joining bits.
std::uint32_t PutStreetParts(CandidateRecord& result, std::uint64_t entry,
                             const std::vector<UniString>& parts, const UniString& name,
                             bool writeExtra) {
  std::uint32_t joins = 0;
  PutPart(result, entry, 3, parts[0], false, 0x1, joins);
  PutPart(result, entry, 5, parts[1], false, 0x4, joins);
  result.SetStreetElementListText(entry, 2, name);
  PutPart(result, entry, 6, parts[3], true, 0x8, joins);
  PutPart(result, entry, 4, parts[4], true, 0x2, joins);
  if (writeExtra && parts.size() > 5 && !parts[5].IsEmpty()) {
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
  if (digit < u'1' || digit > u'4') return;
  const std::uint32_t level = static_cast<std::uint32_t>(digit - u'0');
  const std::uint32_t levelBit = 1u << (level - 1);
  // The street type (characters 2 and 3, 1-based) picks its mask; a type
  // outside the table is invalid reference data and reads no mask. A code
  // that ends after its level digit names no type.
  std::uint32_t mask = 0;
  if (code.GetUnitLength() > 2) {
    mask = AllowedTypeBits(ReferenceTypeMasks::kStreet, CodeNumber(code, 2, 2), kAllowedStreetTypeBits);
  }
  std::uint32_t flags = 0;
  if (!TypedLevelFlags(mask, kAllowedStreetTypeBits, levelBit, flags)) SetStatus(kInvalidReferenceData);
  std::uint64_t entry = result.FindStreetEntryByLevel(levelBit, false);
  if (entry >= result.GetStreetCount()) {
    if (level == 2 && result.GetStreetCount() == 0) result.AddStreetEntry(0x41, 0, 0);
    entry = result.AddStreetEntry(flags, 0, 0);
  } else {
    for (std::uint64_t later = entry + 1; later < result.GetStreetCount();) {
      // A second entry of the level gives its text to the residue.
      if (result.GetStreetLevel(later) == level) {
        result.MoveStreetToResidue(later, false, false);
      } else {
        ++later;
      }
    }
    result.SetStreetLevelFlags(entry, flags);
  }
  if (!writeWords) {
    result.SetStreetAttr1(entry, 0);
    return;
  }
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch& street = state.m_rows[level - 1].m_aMatches[kTermStreet];
  if (level == 1 && value.EqualsAscii("____")) {
    if (street.m_i32Kind == 0) street.m_i32Quality = 0;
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
  UniString name(parts[2]);
  if (name.FindChar(u' ', 0) >= 0) name.TrimFull();
  if (!name.IsEmpty() && name.GetUnits()[0] == u'#' && (m_eCountry == Country::kKOR || m_bHashMarker != 0)) {
    name.Assign(UnitsBetween(name, 1, name.GetUnitLength()));
    street.m_i32OriginCode = 15;
  }
  const std::int32_t termQuality = StreetTermQuality(snapshot);
  const bool listMode = m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
  const bool writeExtra = termQuality == 0 || m_eCountry != Country::kBRA ||
                          (listMode && (termQuality == 4 || termQuality == 7));
  const std::uint32_t joins = PutStreetParts(result, entry, parts, name, writeExtra);
  if (m_eCountry == Country::kDEU && EndsWithTwoSeparators(value) && EndsWithDigit(name)) {
    result.SetStreetLevelFlags(entry, flags | kNumberedStreet);
  }
  if (writeExtra && parts.size() > 5 && !parts[5].IsEmpty() && m_eProcessMode == kProcessFastCompletion &&
      termQuality == 4) {
    snapshot.m_ai32Values[0] = 7;
  }
  (void)primaryValue;
  result.SetStreetAttr1(entry, joins);
  result.SetStreetAttr3(entry, form);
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
  const std::uint32_t joins = PutStreetParts(result, entry, parts, parts[2], true);
  if (m_eCountry == Country::kDEU && EndsWithTwoSeparators(value) && EndsWithDigit(parts[2])) {
    result.SetStreetLevelFlags(entry, result.GetStreetLevelFlags(entry) | kNumberedStreet);
  }
  result.SetStreetAttr1(entry, joins);
}

}  // namespace QV
