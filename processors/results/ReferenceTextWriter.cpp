// Writing the coded reference texts of a candidate into its result record.

#include "processors/results/ReferenceTextWriter.h"

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr char16_t kCodeValueMark = 0x00A4;
constexpr char16_t kItemSeparator = u'|';
constexpr char16_t kPartSeparator = u'_';

// A unit range [from, to) of a text.
struct Range {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

// Walks the fields of units [from, to) of `text` separated by `separator`.
class FieldWalk {
 public:
  FieldWalk(const UniString& text, Range range, char16_t separator)
      : m_units(text.GetUnits()), m_at(range.from), m_to(range.to), m_separator(separator) {}

  // The next field; false after the last.
  bool Next(Range& field) {
    if (m_done) return false;
    field.from = m_at;
    while (m_at < m_to && m_units[m_at] != m_separator) ++m_at;
    field.to = m_at;
    if (m_at < m_to) {
      ++m_at;
    } else {
      m_done = true;
    }
    return true;
  }

 private:
  const char16_t* m_units;
  std::uint32_t m_at;
  std::uint32_t m_to;
  char16_t m_separator;
  bool m_done = false;
};

UniString Cut(const UniString& text, Range range, bool trim = true) {
  UniString piece = UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), text.GetUnits() + range.from, range.to - range.from);
  if (trim) piece.TrimIfSpaced();
  return piece;
}

// The text without its first unit (a "#").
void DropFirstUnit(UniString& text) {
  text = Cut(text, Range{1, text.GetUnitLength()}, false);
}

// The levels a code letter may carry; 0 for an unknown letter.
std::uint32_t LevelsOf(char16_t letter, bool area) {
  if (area) return (letter == u'L' || letter == u'P') ? 6 : 0;
  switch (letter) {
    case u'D':
    case u'O':
      return 3;
    case u'S':
    case u'B':
    case u'U':
      return 4;
    default:
      return 0;
  }
}

// The parts a value needs for each letter.
std::uint32_t RequiredParts(char16_t letter) {
  switch (letter) {
    case u'D': return 3;  // a value without "_" is written whole instead
    case u'S': return 5;
    case u'B': return 6;
    case u'U': return 4;
    case u'O': return 3;
    default: return 4;  // L and P
  }
}

}  // namespace

// The parts of one value: the first kMaxParts are kept, all are counted.
struct ReferenceTextWriter::Value {
  static constexpr std::uint32_t kMaxParts = 8;
  Value(const UniString& text, Range range) : source(text) {
    FieldWalk walk(text, range, kPartSeparator);
    Range part;
    while (walk.Next(part)) {
      if (count < kMaxParts) parts[count] = part;
      ++count;
    }
  }
  const UniString& source;
  Range parts[kMaxParts];
  std::uint32_t count = 0;
};

bool ReferenceTextWriter::StartsWithHashMark(const UniString& text) const {
  if (m_country != Country::kKOR && !m_hashMarker) return false;
  return !text.IsEmpty() && text.GetUnits()[0] == u'#';
}

UniString ReferenceTextWriter::Part(const Value& v, std::uint32_t k, bool nameList) const {
  UniString part(v.source.GetAllocator());
  if (k >= 1 && k <= v.count && k <= Value::kMaxParts) part = Cut(v.source, v.parts[k - 1]);
  if (nameList && StartsWithHashMark(part)) DropFirstUnit(part);
  return part;
}

void ReferenceTextWriter::Apply(CandidateRecord& record, const UniString& postalText,
                                const UniString& elementText, const UniString& areaText) const {
  record.secondWord = kReferenceRecordKind;
  ApplyCodes(record, elementText, false);
  ApplyCodes(record, areaText, true);
  WritePostalCode(record, postalText);
}

void ReferenceTextWriter::ApplyCodes(CandidateRecord& record, const UniString& text,
                                     bool area) const {
  std::uint32_t at = 0;
  while (at < text.GetUnitLength() && text.GetUnits()[at] != kCodeValueMark) ++at;
  if (at == text.GetUnitLength()) return;
  FieldWalk codes(text, Range{0, at}, kItemSeparator);
  FieldWalk values(text, Range{at + 1, text.GetUnitLength()}, kItemSeparator);
  Range codeRange;
  Range valueRange;
  while (codes.Next(codeRange) && values.Next(valueRange)) {
    const UniString code = Cut(text, codeRange);
    if (code.GetUnitLength() != 2) continue;
    const char16_t letter = code.GetUnits()[0];
    const char16_t digit = code.GetUnits()[1];
    const std::uint32_t levels = LevelsOf(letter, area);
    if (digit < u'1' || static_cast<std::uint32_t>(digit - u'0') > levels) continue;
    // Trimming the value item trims its outer parts only.
    const UniString item = Cut(text, valueRange);
    ApplyCode(record, letter, 1u << (digit - u'1'), Value(item, Range{0, item.GetUnitLength()}));
  }
}

void ReferenceTextWriter::ApplyCode(CandidateRecord& record, char16_t letter,
                                    std::uint32_t levelBit, const Value& value) const {
  std::uint64_t i = AddressRecord::kNotFound;
  switch (letter) {
    case u'D': i = record.FindDeliveryServiceEntryByLevel(levelBit, true); break;
    case u'S': i = record.FindStreetEntryByLevel(levelBit, true); break;
    case u'B': i = record.FindBuildingEntryByLevel(levelBit, true); break;
    case u'U': i = record.FindSubBuildingEntryByLevel(levelBit, true); break;
    case u'O': i = record.FindOrganizationEntryByLevel(levelBit, true); break;
    case u'L': i = record.FindLocalityEntryByLevel(levelBit, true); break;
    case u'P': i = record.FindProvinceEntryByLevel(levelBit, true); break;
    default: return;
  }
  if (i == AddressRecord::kNotFound) return;
  const bool whole = letter == u'D' && value.count == 1;
  if (!whole && value.count < RequiredParts(letter)) return;
  switch (letter) {
    case u'D':
      record.SetDeliveryServiceLevelFlags(i, kReferenceLevelFlags);
      if (whole) {
        record.SetDeliveryServiceElementListText(i, 1, Part(value, 1, true));
      } else {
        WriteDeliveryService(record, i, value);
      }
      break;
    case u'S':
      record.SetStreetLevelFlags(i, kReferenceLevelFlags);
      record.ClearStreetEntry(i);
      WriteStreet(record, i, levelBit, value);
      break;
    case u'B':
      record.SetBuildingLevelFlags(i, kReferenceLevelFlags);
      record.ClearBuildingEntry(i);
      WriteBuilding(record, i, value);
      break;
    case u'U':
      record.SetSubBuildingLevelFlags(i, kReferenceLevelFlags);
      record.ClearSubBuildingEntry(i);
      WriteSubBuilding(record, i, value);
      break;
    case u'O':
      record.SetOrganizationLevelFlags(i, kReferenceLevelFlags);
      record.ClearOrganizationEntry(i);
      WriteOrganization(record, i, value);
      break;
    case u'L':
      record.SetLocalityLevelFlags(i, kReferenceLevelFlags);
      record.ClearLocalityEntry(i);
      WriteLocality(record, i, value);
      break;
    default:
      record.SetProvinceLevelFlags(i, kReferenceLevelFlags);
      WriteProvince(record, i, value);
      break;
  }
}

void ReferenceTextWriter::WriteDeliveryService(CandidateRecord& record, std::uint64_t i,
                                               const Value& v) const {
  const UniString first = Part(v, 1, false);
  if (m_country == Country::kCAN) {
    const std::uint64_t l = record.FindLocalityEntryByLevel(1, false);
    const bool sameAsLocality =
        l != AddressRecord::kNotFound &&
        record.GetLocalityElementList(l, 1).JoinText().HasSameUnits(first);
    record.SetDeliveryServiceElementListText(i, 4,
                                             sameAsLocality ? UniString(first.GetAllocator()) : first);
  } else {
    record.SetDeliveryServiceElementListText(i, 2, first);
  }
  record.SetDeliveryServiceElementListText(i, 1, Part(v, 2, true));
  record.SetDeliveryServiceElementListText(i, 3, Part(v, 3, false));
}

void ReferenceTextWriter::WriteStreet(CandidateRecord& record, std::uint64_t i,
                                      std::uint32_t levelBit, const Value& v) const {
  record.SetStreetElementListText(i, 3, Part(v, 1, false));
  record.SetStreetElementListText(i, 5, Part(v, 2, false));
  const UniString name = Part(v, 3, false);
  record.SetStreetElementListText(i, 2, name);
  if (m_country == Country::kJPN && levelBit == 1) record.SetStreetElementListText(i, 13, name);
  record.SetStreetElementListText(i, 6, Part(v, 4, false));
  record.SetStreetElementListText(i, 4, Part(v, 5, false));
  record.SetStreetElementListText(i, 9, Part(v, 6, false));
}

void ReferenceTextWriter::WriteBuilding(CandidateRecord& record, std::uint64_t i,
                                        const Value& v) const {
  record.SetBuildingElementListText(i, 2, Part(v, 1, false));
  record.SetBuildingElementListText(i, 4, Part(v, 2, false));
  const UniString name = Part(v, 3, true);
  if (IsAllDigits(name)) {
    if (record.GetBuildingPartCount(i) == 0) record.AddBuildingPart(i);
    record.SetBuildingPartElementListText(i, 0, 0, name);
    record.GetBuildingElementList(i, 1).Clear();
  } else {
    record.SetBuildingElementListText(i, 1, name);
  }
  record.SetBuildingElementListText(i, 5, Part(v, 4, false));
  record.SetBuildingElementListText(i, 3, Part(v, 5, false));
  record.SetBuildingElementListText(i, 8, Part(v, 6, false));
}

void ReferenceTextWriter::WriteSubBuilding(CandidateRecord& record, std::uint64_t i,
                                           const Value& v) const {
  auto isSuite = [this](const UniString& part) {
    return m_country == Country::kCAN &&
           (part.EqualsAscii("SUITE") || part.EqualsAscii("Suite"));
  };
  const UniString first = Part(v, 1, false);
  if (!isSuite(first)) record.SetSubBuildingElementListText(i, 2, first);
  record.SetSubBuildingElementListText(i, 1, Part(v, 2, true));
  const UniString third = Part(v, 3, false);
  if (!isSuite(third)) record.SetSubBuildingElementListText(i, 3, third);
  record.SetSubBuildingElementListText(i, 6, Part(v, 4, false));
}

void ReferenceTextWriter::WriteOrganization(CandidateRecord& record, std::uint64_t i,
                                            const Value& v) const {
  record.SetOrganizationElementListText(i, 2, Part(v, 1, false));
  record.SetOrganizationElementListText(i, 1, Part(v, 2, true));
  record.SetOrganizationElementListText(i, 3, Part(v, 3, false));
}

void ReferenceTextWriter::WriteLocality(CandidateRecord& record, std::uint64_t i,
                                        const Value& v) const {
  UniString name = Part(v, 1, false);
  name.AppendWithSeparator(Part(v, 2, false), u' ');
  name.AppendWithSeparator(Part(v, 3, false), u' ');
  name.CollapseRuns(u' ');
  name.TrimIfSpaced();
  if (StartsWithHashMark(name)) DropFirstUnit(name);
  record.SetLocalityElementListText(i, 1, name);
  if (m_country == Country::kJPN) record.SetLocalityElementListText(i, 2, name);
  record.SetLocalityElementListText(i, 6, Part(v, 4, false));
}

void ReferenceTextWriter::WriteProvince(CandidateRecord& record, std::uint64_t i,
                                        const Value& v) const {
  record.SetProvinceElementListText(i, 5, Part(v, 1, false));
  record.SetProvinceElementListText(i, 3, Part(v, 2, false));
  record.SetProvinceElementListText(i, 6, Part(v, 3, false));
  record.SetProvinceElementListText(i, 2, Part(v, 4, false));
}

void ReferenceTextWriter::WritePostalCode(CandidateRecord& record, const UniString& text) const {
  if (text.IsEmpty() || record.postalCodeEntries.Count() == 0) return;
  const Value v(text, Range{0, text.GetUnitLength()});
  record.GetPostalCodeElementList(0, 2).Clear();
  record.SetPostalCodeLevelFlags(0, kReferenceLevelFlags | 0x1);
  record.GetPostalCodeElementList(0, 0).Clear();
  record.GetPostalCodeElementList(0, 1).Clear();
  if (v.count < 2) {
    record.SetPostalCodeElementListText(0, 3, text);
    record.GetPostalCodeElementList(0, 4).Clear();
    return;
  }
  const UniString first = Part(v, 1, false);
  record.SetPostalCodeElementListText(0, 3, first);
  record.SetPostalCodeElementListText(0, 2, first);
  record.SetPostalCodeElementListText(0, 4, Part(v, 2, false));
}

}  // namespace QV
