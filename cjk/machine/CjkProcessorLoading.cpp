// Loading the input of a CJK processor into its work item and composing
// the parse text.

#include <cstdint>
#include <cstring>

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkMachine.h"
#include "cjk/machine/CjkProcessor.h"
#include "text/CharClass.h"

namespace QV {
namespace {

constexpr std::uint32_t kMaxDeliveryLines = 4;
constexpr std::uint32_t kMaxFormattedLines = 10;

UniString Space(ZBRL::Allocator* a) {
  UniString s(a);
  s.AppendCodePoint(0x20);
  return s;
}

// `text` becomes the joined list (cleared when empty).
void SetText(UniString& text, const ElementItemList& list) { text.AssignOrClear(list.JoinText()); }

// No separator is written, so the joined list stands directly against what the text already holds.
void AppendJoined(UniString& text, const ElementItemList& list) { text.Append(list.JoinText()); }

// One space, then the joined list, unless the list is empty.
void AppendWithSpace(UniString& text, const ElementItemList& list) {
  // The space is written even when `text` is still empty, so a slot filled only through this
  // helper starts with a blank. ComposeParseText trims the main slots before it tests or joins
  // them.
  const UniString joined = list.JoinText();
  if (joined.IsEmpty()) return;
  text.AppendCodePoint(0x20);
  text.Append(joined);
}

CjkElementSlot& Slot(CjkElementBlock& block, std::int32_t tokenClass) {
  return block.SlotForClass(tokenClass);
}

// The text with every delimiter replaced by a space (attempted only when
// the text's class flags hold all bits of the delimiter's first character).
UniString WithoutDelimiters(const UniString& text, const UniString& delimiter) {
  // Works on a copy, so the slot keeps its delimiters. Street text built from several delivery
  // lines holds CR LF between them during a run, and here each becomes a space.
  UniString out(text.GetAllocator(), text);
  if (!delimiter.IsEmpty()) out.ReplaceAllFast(delimiter, Space(text.GetAllocator()));
  return out;
}

bool SameUnits(const UniString& a, const UniString& b) {
  // The length test comes first so that memcmp reads no further than either text reaches.
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::memcmp(a.GetUnits(), b.GetUnits(), a.GetUnitLength() * sizeof(char16_t)) == 0;
}

void AppendThenSpace(UniString& text, const UniString& part) {
  if (part.IsEmpty()) return;
  text.Append(part);
  text.AppendCodePoint(0x20);
}

}  // namespace

std::int32_t CjkProcessor::ScriptKind(const UniString& text, std::int32_t country) {
  // The flags describe the whole text, so one matching character is enough and the order of the
  // tests decides mixed text. For 110, "東京タワー" has kana and gives 2, while "東京都" gives 1. For the
  // second group the numbers are the other way round, so a kind means nothing without its country.
  // For 117 only Hangul counts, and a text of Han characters alone gives 0.
  const std::uint32_t f = text.GetClassFlags();
  switch (country) {
    case 110:
      if (f & CC_KANA) return 2;
      return (f & (CC_HAN | CC_JAPANESE_SPECIFIC)) != 0 ? 1 : 0;
    case 42: case 93: case 130: case 218:
      if (f & CC_KANA) return 1;
      return (f & (CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B)) != 0 ? 2 : 0;
    case 117:
      return (f & CC_HANGUL) != 0 ? 2 : 0;
    default:
      return 0;
  }
}

CjkWorkItem& CjkProcessor::EnsureWorkItem(CjkProcessor& block) {
  // The block must already be constructed, as the machine pointer is used without a test.
  WorkItemList& items = block.machine->workItems;
  if (items.Count() == 0) items.AddItem();
  return *items[0];
}

// A fresh single work item with an empty parse text.
static CjkWorkItem& FreshItem(CjkProcessor& block) {
  WorkItemList& items = block.machine->workItems;
  // Destroys the items of the previous load, so no reference to an earlier work item may be used
  // after a load function has been called.
  items.Destroy();
  CjkWorkItem& item = *items[items.AddItem()];
  item.input.lines.Append(UniString(item.input.GetAllocator()));
  return item;
}

void CjkProcessor::LoadInput(CjkProcessor& block, const AddressRecord& in) {
  CjkWorkItem& item = FreshItem(block);
  CjkElementBlock& b = item.input;
  for (std::uint64_t i = 0; i < in.GetDeliveryAddressLineCount() && i < kMaxDeliveryLines; ++i) {
    b.deliveryLines.Append(in.GetDeliveryAddressLineElementList(i, 0).JoinText());
  }
  if (in.GetCountrySpecificLocalityLineCount() != 0) {
    AppendJoined(b.localityLine, in.GetCountrySpecificLocalityLineElementList(0, 0));
  }
  for (std::uint64_t i = 0; i < in.GetFormattedAddressLineCount() && i < kMaxFormattedLines;
       ++i) {
    b.lines.Append(in.GetFormattedAddressLineElementList(i, 0).JoinText());
  }
  // Organization: a later entry replaces an earlier one.
  for (std::uint64_t i = 0; i < in.GetOrganizationCount(); ++i) {
    UniString& text = b.Slot(CjkElementBlock::kCompanySlot).text;
    // SetText also clears, so nothing of an earlier entry survives. If list 0 is empty, the name
    // is put together from elements 2, 1 and 3 with blanks between them, and the trim takes off
    // the blanks that empty parts leave at the ends.
    SetText(text, in.GetOrganizationElementList(i, 0));
    if (text.IsEmpty()) {
      AppendJoined(text, in.GetOrganizationElementList(i, 2));
      text.AppendCodePoint(0x20);
      AppendJoined(text, in.GetOrganizationElementList(i, 1));
      text.AppendCodePoint(0x20);
      AppendJoined(text, in.GetOrganizationElementList(i, 3));
      text.TrimIfSpaced();
    }
  }
  // Street entries 0 and 1 into STREET and DEPST.
  for (std::uint64_t i = 0; i < in.GetStreetCount() && i < 2; ++i) {
    CjkElementSlot& s = Slot(b, i == 0 ? TOKEN_CLASS_STREET : TOKEN_CLASS_DEPST);
    // Both street entries share the house number and trash slots, while each has its own text and
    // descriptor slot.
    CjkElementSlot& hno = Slot(b, TOKEN_CLASS_HNO);
    CjkElementSlot& trash = Slot(b, TOKEN_CLASS_TRASH);
    AppendJoined(s.text, in.GetStreetElementList(i, 0));
    AppendJoined(s.descriptor, in.GetStreetElementList(i, 3));
    AppendJoined(s.text, in.GetStreetElementList(i, 2));
    AppendJoined(s.descriptor, in.GetStreetElementList(i, 4));
    AppendJoined(hno.text, in.GetStreetElementList(i, 7));
    AppendJoined(trash.text, in.GetStreetElementList(i, 9));
    AppendWithSpace(trash.text, in.GetStreetElementList(i, 10));
    if (in.GetStreetPartCount(i) != 0) {
      const bool any = !in.GetStreetPartElementList(i, 0, 0).IsEmpty() ||
                       !in.GetStreetPartElementList(i, 0, 2).IsEmpty() ||
                       !in.GetStreetPartElementList(i, 0, 4).IsEmpty();
      if (any) {
        AppendJoined(hno.text, in.GetStreetPartElementList(i, 0, 0));
        AppendJoined(hno.descriptor, in.GetStreetPartElementList(i, 0, 2));
      }
    }
  }
  for (std::uint64_t i = 0; i < in.GetDeliveryServiceCount() && i < 2; ++i) {
    CjkElementSlot& s = Slot(b, TOKEN_CLASS_DEL_SERVICE);
    // Both delivery service entries write the same slot and SetText replaces, so the second entry
    // wins over the first.
    SetText(s.text, in.GetDeliveryServiceElementList(i, 0));
    SetText(s.descriptor, in.GetDeliveryServiceElementList(i, 1));
    AppendWithSpace(s.text, in.GetDeliveryServiceElementList(i, 5));
  }
  for (std::uint64_t i = 0; i < in.GetPostalCodeCount() && i < 2; ++i) {
    UniString& text = Slot(b, TOKEN_CLASS_PC).text;
    // Postal codes accumulate instead: both entries append to one slot. An entry with "100" in
    // element 0 and "0001" in element 5 gives " 100 0001", whose leading blank is trimmed during
    // composition.
    for (int e : {0, 5, 3, 4, 6, 8}) AppendWithSpace(text, in.GetPostalCodeElementList(i, e));
  }
  const std::int32_t localityClasses[3] = {TOKEN_CLASS_LO, TOKEN_CLASS_DLO, TOKEN_CLASS_DDLO};
  // The bound of 3 matches the class table, which gives each entry a slot of its own. Further
  // localities are ignored.
  for (std::uint64_t i = 0; i < in.GetLocalityCount() && i < 3; ++i) {
    UniString& text = Slot(b, localityClasses[i]).text;
    SetText(text, in.GetLocalityElementList(i, 0));
    for (int e : {4, 1, 5, 3, 7, 6, 8, 11}) AppendWithSpace(text, in.GetLocalityElementList(i, e));
  }
  const std::int32_t provinceClasses[3] = {TOKEN_CLASS_PV, TOKEN_CLASS_PV2, TOKEN_CLASS_PV3};
  for (std::uint64_t i = 0; i < in.GetProvinceCount() && i < 3; ++i) {
    UniString& text = Slot(b, provinceClasses[i]).text;
    SetText(text, in.GetProvinceElementList(i, 0));
    for (int e : {5, 3, 6}) AppendWithSpace(text, in.GetProvinceElementList(i, e));
    // Element 2 is a fallback. For entry 0 it is used only when elements 0, 5, 3 and 6 left the
    // slot empty, so a province given in both forms is not written twice.
    if (Slot(b, TOKEN_CLASS_PV).text.IsEmpty()) {
      AppendWithSpace(text, in.GetProvinceElementList(i, 2));
    }
    AppendWithSpace(text, in.GetProvinceElementList(i, 8));
  }
  if (in.GetBuildingCount() != 0) {
    UniString& text = Slot(b, TOKEN_CLASS_BLDG).text;
    SetText(text, in.GetBuildingElementList(0, 0));
    for (int e : {4, 2, 1, 3, 5, 6, 8, 9}) AppendWithSpace(text, in.GetBuildingElementList(0, e));
  }
  const std::int32_t subClasses[2] = {TOKEN_CLASS_SBLDG, TOKEN_CLASS_SBLDG2};
  for (std::uint64_t i = 0; i < in.GetSubBuildingCount() && i < 2; ++i) {
    CjkElementSlot& s = Slot(b, subClasses[i]);
    SetText(s.text, in.GetSubBuildingElementList(i, 0));
    SetText(s.descriptor, in.GetSubBuildingElementList(i, 2));
    // The remaining elements go to the descriptor, which keeps the text slot to element 0 alone.
    for (int e : {1, 3, 4, 6, 7}) AppendWithSpace(s.descriptor, in.GetSubBuildingElementList(i, e));
  }
  if (in.GetCountryCount() != 0) {
    UniString& text = Slot(b, TOKEN_CLASS_CNTR).text;
    SetText(text, in.GetCountryElementList(0, 0));
    for (int e : {1, 2, 3, 4}) AppendJoined(text, in.GetCountryElementList(0, e));
    AppendWithSpace(text, in.GetCountryElementList(0, 6));
  }
}

bool CjkProcessor::LoadCompleteAddress(CjkProcessor& block, const AddressRecord& in) {
  CjkWorkItem& item = FreshItem(block);
  if (in.GetAddressCompleteCount() != 0) {
    SetText(item.input.lines.lines[0], in.GetAddressCompleteElementList(0, 0));
  }
  // A country entry is not among the tests, so a complete address accompanied by a country still
  // returns true.
  return in.GetOrganizationCount() == 0 && in.GetContactCount() == 0 &&
         in.GetSubBuildingCount() == 0 && in.GetBuildingCount() == 0 &&
         in.GetStreetCount() == 0 && in.GetDeliveryServiceCount() == 0 &&
         in.GetPostalCodeCount() == 0 && in.GetLocalityCount() == 0 &&
         in.GetProvinceCount() == 0 && in.GetRecipientLineCount() == 0 &&
         in.GetDeliveryAddressLineCount() == 0;
}

// Largest unit first, single spaces.
static void ComposeNativeOrder(CjkElementBlock& b, UniString& text) {
  auto t = [&](std::int32_t c) -> const UniString& { return b.SlotForClass(c).text; };
  // Text is cleared first, then blanks are written freely after parts that may be empty.
  // CollapseRuns at the end reduces each run to one blank, and the caller's trim deals with the
  // ends.
  text.AssignOrClear(UniString(text.GetAllocator()));
  text.Append(t(TOKEN_CLASS_PC));
  text.AppendCodePoint(0x20);
  text.Append(t(TOKEN_CLASS_PV));
  text.AppendCodePoint(0x20);
  text.Append(t(TOKEN_CLASS_LO));
  text.AppendCodePoint(0x20);
  AppendThenSpace(text, t(TOKEN_CLASS_DLO));
  AppendThenSpace(text, t(TOKEN_CLASS_DDLO));
  // The delivery service's descriptor goes before its text here, whereas Western order writes the
  // text alone.
  AppendThenSpace(text, b.SlotForClass(TOKEN_CLASS_DEL_SERVICE).descriptor);
  AppendThenSpace(text, t(TOKEN_CLASS_DEL_SERVICE));
  text.Append(WithoutDelimiters(t(TOKEN_CLASS_STREET), b.delimiter));
  text.AppendCodePoint(0x20);
  text.Append(WithoutDelimiters(t(TOKEN_CLASS_DEPST), b.delimiter));
  text.AppendCodePoint(0x20);
  text.AppendCodePoint(0x20);
  text.Append(t(TOKEN_CLASS_HNO));
  text.AppendCodePoint(0x20);
  text.Append(t(TOKEN_CLASS_BLDG));
  text.AppendCodePoint(0x20);
  text.Append(t(TOKEN_CLASS_SBLDG));
  text.Append(t(TOKEN_CLASS_SBLDG2));
  text.CollapseRuns(0x20);
}

// Whether every character is a digit, and the decimal value (capped).
static bool AllDigitsValue(const UniString& s, std::uint32_t& value) {
  value = 0;
  // An empty text is not a number, which sends an empty province down the named-province branch of
  // ComposeWesternOrder.
  if (s.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < s.GetCharLength(); ++i) {
    const std::uint32_t cp = s.CodePointAt(static_cast<std::int32_t>(i));
    if ((CharClassOf(cp) & CC_DIGIT) == 0) return false;
    // Full-width digits count like ASCII ones, so "１３" gives 13. A digit of another script passes
    // the class test but adds 0.
    std::uint32_t d = cp >= 0xFF10 && cp <= 0xFF19 ? cp - 0xFF10 : cp >= '0' && cp <= '9' ? cp - '0' : 0;
    // Digits stop being added once the value reaches 1000000. The largest result is therefore
    // 999999 * 10 + 9 = 9999999, which cannot overflow 32 bits, however long the text is.
    if (value < 1000000) value = value * 10 + d;
  }
  return true;
}

// Smallest unit first, groups joined by the delimiter.
static void ComposeWesternOrder(CjkElementBlock& b, UniString& text) {
  auto t = [&](std::int32_t c) -> const UniString& { return b.SlotForClass(c).text; };
  text.AssignOrClear(UniString(text.GetAllocator()));
  // A group adds its parts; one that holds nothing but the space between
  // its parts adds nothing (an empty input composes to an empty text).
  auto group = [&](std::initializer_list<const UniString*> parts, bool last) {
    UniString g(text.GetAllocator());
    for (const UniString* p : parts) g.Append(*p);
    g.TrimIfSpaced();
    if (g.GetClassFlags() & CC_SPACE) g.TrimFull();
    text.Append(g);
    // An empty group still adds a delimiter once the text has content, so gaps show up as repeated
    // delimiters that are reduced at the end. Nothing is added while the text is empty, which
    // keeps it from starting with one.
    if (!last && !text.IsEmpty()) text.Append(b.delimiter);
  };
  const UniString space = Space(text.GetAllocator());
  group({&t(TOKEN_CLASS_BLDG), &space, &t(TOKEN_CLASS_SBLDG)}, false);
  group({&t(TOKEN_CLASS_HNO), &space, &t(TOKEN_CLASS_STREET)}, false);
  group({&t(TOKEN_CLASS_DEL_SERVICE)}, false);
  group({&t(TOKEN_CLASS_DDLO)}, false);
  group({&t(TOKEN_CLASS_DLO)}, false);
  group({&t(TOKEN_CLASS_LO)}, false);
  std::uint32_t prefecture = 0;
  // "13" becomes "JP-13", while "48" writes no province at all. In both cases PV2 and PV3 are left
  // out, since they are read only when PV is not a number. The digits are copied as given, not
  // rebuilt from the value.
  if (AllDigitsValue(t(TOKEN_CLASS_PV), prefecture)) {
    // A prefecture code: "JP-" and the code, nothing for another number.
    if (prefecture >= 1 && prefecture <= 47) {
      UniString code(text.GetAllocator());
      code.AppendAscii("JP-");
      code.Append(t(TOKEN_CLASS_PV));
      group({&code}, false);
    }
  } else {
    group({&t(TOKEN_CLASS_PV)}, false);
    group({&t(TOKEN_CLASS_PV2)}, false);
    group({&t(TOKEN_CLASS_PV3)}, false);
  }
  group({&t(TOKEN_CLASS_PC)}, false);
  group({&t(TOKEN_CLASS_CNTR)}, true);
  // House number "12", street "Main St" and locality "Osaka" leave four delimiters between street
  // and locality, one from the street group and three from the empty groups after it. The loop
  // repeats until no pair is left. It needs a non-empty delimiter, since only then does each
  // replacement shorten the text.
  if (!b.delimiter.IsEmpty()) {
    UniString twice(text.GetAllocator(), b.delimiter);
    twice.Append(b.delimiter);
    while (text.Find(twice, 0) >= 0) text.ReplaceAll(twice, b.delimiter);
  }
}

bool CjkProcessor::ComposeParseText(CjkProcessor& block, CjkWorkItem& item, std::int32_t,
                                    std::int32_t& kind) {
  CjkElementBlock& b = item.input;
  UniString& text = b.lines.lines[0];
  if (!text.IsEmpty()) {
    kind = ScriptKind(text, block.country);
    return false;
  }
  if (b.lines.count > 1) {
    for (std::uint32_t i = 1; i < b.lines.count; ++i) {
      const UniString& line = b.lines.lines[i];
      // Blank lines and lines holding just the delimiter are skipped, so "A", "", "B" are joined
      // as "A", one delimiter and "B".
      if (line.IsEmpty() || SameUnits(line, b.delimiter)) continue;
      if (!text.IsEmpty() && !b.delimiter.IsEmpty()) text.Append(b.delimiter);
      text.Append(line);
    }
    if (!text.IsEmpty()) {
      kind = ScriptKind(text, block.country);
      return false;
    }
  }
  auto t = [&](std::int32_t c) -> UniString& { return b.SlotForClass(c).text; };
  // Delivery lines stand in for the street only when neither the street nor the rest slot has
  // text, so given elements are not mixed with them.
  if (t(TOKEN_CLASS_STREET).IsEmpty() && b.Rest().text.IsEmpty() && b.deliveryLines.count != 0) {
    for (std::uint32_t i = 0; i < b.deliveryLines.count; ++i) {
      const UniString& line = b.deliveryLines.lines[i];
      if (line.IsEmpty()) continue;
      if (i != 0 && !b.delimiter.IsEmpty()) t(TOKEN_CLASS_STREET).Append(b.delimiter);
      t(TOKEN_CLASS_STREET).Append(line);
    }
  }
  // The locality line fills whichever of LO and PC is still free. With only a postal code present,
  // it goes to LO unless it already contains that code, which would otherwise appear twice in the
  // parse text.
  if (!b.localityLine.IsEmpty()) {
    if (!t(TOKEN_CLASS_LO).IsEmpty()) {
      if (t(TOKEN_CLASS_PC).IsEmpty()) t(TOKEN_CLASS_PC).Assign(b.localityLine);
    } else if (!t(TOKEN_CLASS_PC).IsEmpty()) {
      if (b.localityLine.Find(t(TOKEN_CLASS_PC), 0) < 0) t(TOKEN_CLASS_LO).Assign(b.localityLine);
    } else {
      t(TOKEN_CLASS_LO).Assign(b.localityLine);
    }
  }
  for (std::int32_t c : {TOKEN_CLASS_PC, TOKEN_CLASS_PV, TOKEN_CLASS_LO, TOKEN_CLASS_DLO,
                         TOKEN_CLASS_DDLO, TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO,
                         TOKEN_CLASS_BLDG}) {
    t(c).TrimIfSpaced();
  }
  b.Slot(CjkElementBlock::kCompanySlot).text.TrimIfSpaced();
  b.Slot(2).text.TrimIfSpaced();
  for (std::int32_t s : {CjkElementBlock::kCompanySlot, 2}) {
    CjkElementSlot& from = b.Slot(s);
    if (from.text.IsEmpty()) continue;
    // The upper-cased copy goes to a separate block so the input keeps its own casing. This step
    // is reached only when the text is composed from elements, as the earlier returns pass it by.
    CjkElementSlot& to = item.upperCased.Slot(s);
    to.text.Assign(from.text);
    to.descriptor.AssignOrClear(from.descriptor);
    to.separator.AssignOrClear(from.separator);
    to.mark = from.mark;
    if (to.text.GetClassFlags() & CC_LOWER) {
      if (to.text.GetClassFlags() & CC_NON_LATIN1) {
        to.text.ToUpperRange(0, -1);
      } else {
        to.text.ToUpper();
      }
    }
  }
  // A kind of 1 or 2 from the caller is kept. Otherwise the area, street and building texts decide
  // together, so for 110 a locality "Tokyo" with street "銀座" gives 1 and the whole address takes
  // native order. Postal code and house number have no say.
  if (kind != 1 && kind != 2) {
    UniString joined(text.GetAllocator());
    for (std::int32_t c : {TOKEN_CLASS_PV, TOKEN_CLASS_LO, TOKEN_CLASS_DLO, TOKEN_CLASS_DDLO,
                           TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST, TOKEN_CLASS_BLDG}) {
      joined.Append(t(c));
    }
    kind = ScriptKind(joined, block.country);
  }
  if (kind == 1 || kind == 2) {
    ComposeNativeOrder(b, text);
  } else {
    ComposeWesternOrder(b, text);
  }
  text.TrimIfSpaced();
  return text.IsEmpty();
}

bool CjkProcessor::ComposeWithLineBreaks(CjkProcessor& block, CjkWorkItem& item,
                                         std::int32_t& kind) {
  UniString& text = item.input.lines.lines[0];
  kind = ScriptKind(text, block.country);
  text.TrimIfSpaced();
  // The delimiter has to be in place before ComposeParseText, which joins lines and groups with
  // it. Whatever delimiter the item held before is replaced.
  item.input.delimiter.AssignOrClear(UniString(text.GetAllocator()));
  item.input.delimiter.AppendAscii("\r\n");
  return ComposeParseText(block, item, 0, kind);
}

bool CjkProcessor::LoadAndTest(CjkProcessor& block, const AddressRecord& input) {
  LoadInput(block, input);
  CjkWorkItem& item = EnsureWorkItem(block);
  const UniString& text = item.input.lines.lines[0];
  std::int32_t kind = 0;
  if (ComposeWithLineBreaks(block, item, kind)) return false;
  // Kana alone can make `kind` nonzero but is not listed in this mask, so the text must also carry
  // one of the named script flags to pass.
  const std::uint32_t scripts =
      CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC | CC_HANGUL;
  return kind != 0 && (text.GetClassFlags() & scripts) != 0;
}

}  // namespace QV
