// Abbreviation of element values by element type, with removable short
// forms marked so that they can be cut when the value is still too long.
#include "format/standardise/ElementFormatter.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

constexpr std::uint32_t kGeneralClass = 0x1;
constexpr std::uint32_t kRemovableValueBit = 0x4000;
constexpr std::int32_t kMarkerLength = 10;

// The class (and selector) of an element type's own short forms; 0: none.
std::uint32_t TypeClassOf(std::int32_t type, std::uint32_t wordClasses) {
  switch (type) {
    case kElementOrganization: return 0x100;
    case kElementDepartment: return 0x200;
    case kElementDeliveryService: return 0x400;
    case kElementStreet:
      if (wordClasses & 0x800) return 0x800;
      if (wordClasses & 0x1000) return 0x1000;
      return 0x200000;
    case kElementBuilding: return 0x2000;
    case kElementSubBuilding: return 0x4000;
    case kElementProvince:
    case kElementProvinceCode: return 0x8000;
    case kElementPostalCode: return 0x10000;
    case kElementLocality: return 0x20000;
    case kElementCountry: return 0x80000;
    default: return 0;
  }
}

// Gives `form` the casing of `word`: lower when the word has no capital,
// upper when it has no small letter, else title case.
void CopyCasingPattern(const UniString& word, UniString& form) {
  const std::uint32_t f = word.GetClassFlags();
  if ((f & CC_UPPER) == 0 && (f & CC_LOWER) != 0) form.ToLower();
  else if ((f & CC_LOWER) == 0 && (f & CC_UPPER) != 0) form.ToUpper();
  else if ((f & (CC_UPPER | CC_LOWER)) != 0) form.Capitalize();
}

void CollapseDoubleSpaces(UniString& text, const UniString& two, const UniString& one) {
  if (!text.IsEmpty()) text.ReplaceAllFast(two, one);
}

}  // namespace

UniString ElementFormatter::AbbreviateWord(std::int32_t type, const UniString& word) const {
  if (word.IsEmpty()) return UniString(m_allocator);
  UniString key(m_allocator, word);
  std::uint32_t entry = 0;
  const std::uint32_t classes = LookupWordClass(key, m_country, false, entry);
  const auto n = static_cast<std::int32_t>(entry);
  DictionaryEntry e(m_allocator);

  UniString general(m_allocator, word);
  std::uint32_t baseLength = word.GetCharLength();
  if ((classes & kGeneralClass) && ReadDictionaryEntry(e, n, kGeneralClass) == 0) {
    UniString form(m_allocator, e.m_usShortForm);
    CopyCasingPattern(word, form);
    if (e.m_ui32Value & kRemovableValueBit) {
      baseLength = e.m_usShortForm.GetCharLength();
      general = Text(kRemovableStartMarker);
      general.Append(form);
      general.Append(Text(kRemovableEndMarker));
    } else {
      general = std::move(form);
      baseLength = general.GetCharLength();
    }
  }
  if (type == kElementPostalCode) {
    if ((classes & 0x10000) && ReadDictionaryEntry(e, n, 0x10000) == 0)
      return UniString(m_allocator, e.m_usShortForm);
    return UniString(m_allocator, word);
  }
  const std::uint32_t typeClass = TypeClassOf(type, classes);
  if (typeClass != 0 && (classes & typeClass) && ReadDictionaryEntry(e, n, typeClass) == 0) {
    UniString form(m_allocator, e.m_usShortForm);
    CopyCasingPattern(word, form);
    if (form.GetCharLength() <= baseLength) return form;
    return general;
  }
  if (word.GetCharLength() <= baseLength) return UniString(m_allocator, word);
  return general;
}

UniString ElementFormatter::AbbreviateValue(std::int32_t type, const UniString& value) const {
  const UniString two = Text("  "), one = Text(" "), hyphen = Text("-"), spaced = Text(" - ");
  UniString v(m_allocator, value);
  CollapseDoubleSpaces(v, two, one);
  v = AbbreviateWord(type, v);
  v.ReplaceAllFast(hyphen, spaced);
  UniString out(m_allocator);
  std::int32_t start = 0;
  const std::int32_t length = static_cast<std::int32_t>(v.GetCharLength());
  while (start <= length) {
    std::int32_t end = v.FindChar(' ', start);
    if (end < 0) end = length;
    if (start > 0) out.Append(one);
    out.Append(AbbreviateWord(type, UniString::ConstructSubstring(v, start, end - start)));
    start = end + 1;
  }
  out.ReplaceAllFast(spaced, hyphen);
  CollapseDoubleSpaces(out, two, one);
  return out;
}

std::uint64_t ElementFormatter::MarkerFreeLength(const UniString& text) const {
  UniString copy(m_allocator, text);
  RemoveMarkers(copy);
  return copy.GetCharLength();
}

void ElementFormatter::RemoveMarkers(UniString& text) const {
  text.RemoveAll(Text(kRemovableStartMarker));
  text.RemoveAll(Text(kRemovableEndMarker));
}

void ElementFormatter::CutRemovableSegments(ElementItemList& list, std::uint64_t maxLength) const {
  const UniString startMarker = Text(kRemovableStartMarker);
  const UniString endMarker = Text(kRemovableEndMarker);
  const UniString two = Text("  "), one = Text(" ");
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (item.value.Find(endMarker, 0) < 0 && item.value.Find(startMarker, 0) < 0) continue;
    UniString text(m_allocator, item.value);
    if (MarkerFreeLength(list.JoinText()) <= maxLength) {
      RemoveMarkers(text);
      RewriteItem(item, text);
      continue;
    }
    // Cut whole segments, a start marker and the first end marker after it,
    // until the item alone fits; a marker without its partner (a short form
    // split across items, or marker text in the input) is only dropped.
    for (;;) {
      const std::int32_t s = text.Find(startMarker, 0);
      const std::int32_t e = s < 0 ? -1 : text.Find(endMarker, s + kMarkerLength);
      if (e < 0) {
        RemoveMarkers(text);
        break;
      }
      UniString left = UniString::ConstructLeft(text, s);
      UniString right = UniString::ConstructRight(
          text, static_cast<std::int32_t>(text.GetCharLength()) - e - kMarkerLength);
      text = UniString::ConstructConcatWithAllocator(m_allocator, left, right);
      if (text.FindChar(' ', 0) >= 0) {
        if (text.GetClassFlags() & CC_WIDE_SPACE) text.TrimFull();
        else text.TrimSimple();
      }
      if (MarkerFreeLength(text) <= maxLength) {
        RemoveMarkers(text);
        break;
      }
    }
    CollapseDoubleSpaces(text, two, one);
    RewriteItem(item, text);
  }
}

}  // namespace QV
