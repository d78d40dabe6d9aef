// TaggedRecord, CanonicalAreaForm and BanToDigits.

#include "cjk/checks/TaggedRecord.h"

#include <cstring>

#include "text/CharClass.h"
#include "text/japanese/FullWidthKatakana.h"

namespace QV {
namespace {

constexpr std::int32_t kJapan = 110;

bool SameUnits(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  return a.GetUnitLength() == 0 ||
         std::memcmp(a.GetUnits(), b.GetUnits(), a.GetUnitLength() * sizeof(char16_t)) == 0;
}

bool HoldsKana(const UniString& text) { return (text.GetClassFlags() & CC_KANA) != 0; }

void StripUnderscores(UniString& text) {
  std::int32_t first = 0;
  auto last = static_cast<std::int32_t>(text.GetCharLength());
  while (first < last && text.CodePointAt(first) == '_') ++first;
  while (last > first && text.CodePointAt(last - 1) == '_') --last;
  if (first != 0 || last != static_cast<std::int32_t>(text.GetCharLength())) {
    text.KeepRange(first, last - first);
  }
}

const UniString& OazaPrefix() {
  static const UniString text = UniString::ConstructFromUnitsCounted(u"\u5927\u5B57", 2);  // 大字
  return text;
}

}  // namespace

TaggedRecord::TaggedRecord(ZBRL::Allocator* allocator)
    : m_allocator(allocator),
      m_areaValues(allocator),
      m_areaTags(allocator),
      m_streetValues(allocator),
      m_streetTags(allocator) {}

void TaggedRecord::Parse(const UniString& text, PieceSplitter& values, PieceSplitter& tags) {
  values.Pieces().Clear();
  tags.Pieces().Clear();
  ZBRL::Allocator* allocator = text.GetAllocator();
  UniString bar(allocator);
  bar.AssignLatin1("|", 1);
  UniString divider(allocator);
  divider.AssignLatin1("\xA4", 1);  // ¤
  const std::int32_t at = text.Find(divider, 0);
  UniString before(allocator);
  UniString after(allocator);
  if (at < 0) {
    before.AssignOrClear(text);
  } else {
    before.AssignSubstring(text, 0, at);
    after.AssignSubstring(text, at + 1, static_cast<std::int32_t>(text.GetCharLength()) - at - 1);
  }
  tags.SplitText(after, bar);
  values.SplitText(before, bar);
}

void TaggedRecord::ParseAreaRecord(const UniString& text) { Parse(text, m_areaValues, m_areaTags); }

void TaggedRecord::ParseStreetRecord(const UniString& text) {
  Parse(text, m_streetValues, m_streetTags);
}

bool TaggedRecord::ReadTag(UniString& out, const char* tag, const PieceSplitter& values,
                           const PieceSplitter& tags) const {
  UniString name(m_allocator);
  name.AssignLatin1(tag, static_cast<std::uint32_t>(std::strlen(tag)));
  const auto n = static_cast<std::int64_t>(name.GetCharLength());
  UniString value(m_allocator);
  for (std::uint64_t i = 0; i < tags.Pieces().Count(); ++i) {
    const TextPiece& item = tags.Pieces()[i];
    const std::int32_t p = tags.GetText().Find(name, item.start);
    if (p < 0 || static_cast<std::int64_t>(item.start) + item.length < p + n) continue;
    if (i < values.Pieces().Count()) {
      const TextPiece& v = values.Pieces()[i];
      value.AssignSubstring(values.GetText(), v.start, v.length);
    }
    break;
  }
  out.AssignOrClear(value);
  StripUnderscores(out);
  return !out.IsEmpty();
}

bool TaggedRecord::GetL1(UniString& out) const { return ReadTag(out, "L1", m_areaValues, m_areaTags); }
bool TaggedRecord::GetL2(UniString& out) const { return ReadTag(out, "L2", m_areaValues, m_areaTags); }
bool TaggedRecord::GetL3(UniString& out) const { return ReadTag(out, "L3", m_areaValues, m_areaTags); }
bool TaggedRecord::GetS1(UniString& out) const {
  return ReadTag(out, "S1", m_streetValues, m_streetTags);
}
bool TaggedRecord::GetA1(UniString& out) const {
  return ReadTag(out, "A1", m_streetValues, m_streetTags);
}

bool TaggedRecord::GetFieldForClass(UniString& out, std::int32_t tokenClass) const {
  switch (tokenClass) {
    case 7:
      return GetL1(out);
    case 8:
      return GetL2(out);
    case 9:
      return GetL3(out);
    case 10:
    case 11:
    case 15:
      return GetS1(out);
    default:
      return false;
  }
}

bool TaggedRecord::L2Equals(const UniString& text) const {
  UniString value(m_allocator);
  if (!GetL2(value)) return false;
  if (HoldsKana(value)) return SameUnits(ConvertToFullWidthKatakana(m_allocator, value), text);
  return SameUnits(value, text);
}

bool TaggedRecord::StreetEquals(const UniString& text) const {
  UniString value(m_allocator);
  if (GetS1(value)) {
    const bool same = HoldsKana(value)
                          ? SameUnits(ConvertToFullWidthKatakana(m_allocator, value), text)
                          : SameUnits(value, text);
    if (same) return true;
  }
  if (HoldsKana(text)) {
    UniString alternative(m_allocator);
    return GetA1(alternative) &&
           SameUnits(ConvertToFullWidthKatakana(m_allocator, alternative), text);
  }
  return false;
}

bool TaggedRecord::L3Matches(const UniString& text) const {
  UniString value(m_allocator);
  if (!GetL3(value)) return false;
  const std::uint32_t vn = value.GetCharLength();
  const std::uint32_t tn = text.GetCharLength();
  if (HoldsKana(value)) {
    const UniString kana = ConvertToFullWidthKatakana(m_allocator, value);
    return SameUnits(kana, text) ||
           (kana.GetCharLength() == tn + 1 && kana.StartsWith(text));
  }
  if (value.StartsWith(OazaPrefix()) && !text.StartsWith(OazaPrefix())) {
    return SameUnits(value, UniString::ConstructConcat(OazaPrefix(), text));
  }
  if (SameUnits(value, text)) return true;
  if (vn == tn + 1 || vn == tn + 2) return value.StartsWith(text);
  if (tn != 0 && vn == tn && value.CodePointAt(0) == text.CodePointAt(0)) {
    return SameUnits(CanonicalAreaForm(value), CanonicalAreaForm(text));
  }
  return false;
}

UniString CanonicalAreaForm(const UniString& text) {
  UniString copy(text);
  copy.ApplyConversionPass(10, 0);
  copy.ApplyConversionPass(0, kJapan);
  if (!copy.IsEmpty()) {
    UniString dash(copy.GetAllocator());
    dash.AssignLatin1("-", 1);
    if (copy.Find(dash, 0) >= 0) copy.RemoveAll(dash);
  }
  if (!copy.IsEmpty() && (copy.GetClassFlags() & CC_LOWER) != 0) {
    if (copy.GetClassFlags() & CC_NON_LATIN1) {
      copy.ToUpperRange(0, -1);
    } else {
      copy.ToUpper();
    }
  }
  return copy;
}

void BanToDigits(std::int32_t tokenClass, UniString& text) {
  if (tokenClass != 9) return;
  if ((text.GetClassFlags() & CC_DIGIT) != 0) {
    bool allDigits = true;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
      if ((CharClassOf(text.CodePointAt(i)) & CC_DIGIT) == 0) allDigits = false;
    }
    if (allDigits) return;
  }
  std::int32_t ban = -1;
  std::int32_t town = -1;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == 0x756A && ban < 0) ban = i;  // 番
    if (cp == 0x753A && town < 0) town = i;  // 町
  }
  if (ban >= 0 && (town == ban + 1 || ban + 1 == static_cast<std::int32_t>(text.GetCharLength()))) {
    text.ReplaceNumeralWithDigits(0, ban, true);
  }
}

}  // namespace QV
