// The Japanese forms of a result record's streets: the separators around
// chome words, full-width texts in the database script, and the level-1
// street with its banchi and go written as one block number (3－5－10).

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include "QV_XMLParser/Parameters.h"
#include "processors/countries/jpn/JapaneseTexts.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

// Rewrites the streets of a result record in place. WriteStreetResult first settles the
// separators, then widens digits and letters when the preferred script is DATABASE, and last, with
// element abbreviation switched on, joins chome, second street and first part into one number. For
// that last step SplitChomeText takes the number out of the first street's text and
// ComposeBlockNumber puts the pieces together. The joined number goes into the part and into list
// 7 of the first street, and the second street entry is then cleared.
constexpr std::int32_t kScriptDatabase =
    ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
// The separator code of "‐" (U+2010).
constexpr SeparatorCode kHyphenSeparator = 6;

bool EndsWithChomeForm(const UniString& text) {
  for (const UniString& form : ChomeSuffixForms()) {
    // An empty form marks the end of the list, so forms behind it are not looked at.
    if (form.IsEmpty()) break;
    if (text.EndsWith(form)) return true;
  }
  return false;
}

// Ban words become "-", go words go, then the "-" are tidied.
UniString NormalizeBlockPart(const UniString& text) {
  UniString t(text);
  // Longer words must stand before the shorter ones they begin with: if 番 went first, 番地 would
  // leave a 地 behind. 5番地10号 becomes 5-10号 here and 5-10 after the go words.
  for (const std::u16string_view ban : {u"番地", u"番", u"バンチ", u"バン", u"BANCHI", u"BAN"}) {
    ReplaceEvery(t, ban, u"-");
  }
  for (const std::u16string_view go : {u"号", u"ゴウ", u"GO", u"GOU", u"G\u014C"}) {
    if (t.IsEmpty()) break;
    RemoveEvery(t, go);
  }
  while (t.FirstCodePoint() == u'-') t = Slice(t, 1, Length(t));
  while (Ends(t, u"-")) t.Truncate(Length(t) - 1);
  // A ban word next to a written dash gives two in a row: 5番-10号 is 5--10 until this call.
  t.CollapseRuns(u'-');
  return t;
}

void SetOneItem(ElementItemList& list, const UniString& text) {
  list.Clear();
  list.AppendValue(text, 0, 0);
}

}  // namespace

void CountryProcessorJPN::MakeStreetListFullWidth(CandidateRecord& result, std::uint64_t entry,
                                                  int list) {
  ElementItemList& items = result.GetStreetElementList(entry, list);
  if (items.Count() == 0) return;
  // The first item alone is converted and becomes the whole list; further items do not survive the
  // call.
  UniString text(items.Item(0).value);
  text.ToFullWidthDigits();
  text.ToFullWidthLetters();
  SetOneItem(items, text);
}

// Splits a text at the first listed chome form it contains. The name is what stands before the
// first blank, the number what stands between that blank and the form: with 丁目 as the form, 銀座 3丁目
// gives 銀座 and 3. Without a blank the name is empty and everything before the form is the number.
// When no form is found the answer is false and name holds the whole text.
bool CountryProcessorJPN::SplitChomeText(const UniString& text, UniString& name,
                                         UniString& number) {
  number.AssignUnits(nullptr, 0);
  if (text.IsEmpty()) {
    name.AssignUnits(nullptr, 0);
    return false;
  }
  name.Assign(text);
  for (const UniString& form : ChomeSuffixForms()) {
    if (form.IsEmpty()) break;
    // A text that is nothing but the chome word counts as found, with the word as name and no
    // number.
    if (text.HasSameUnits(form)) return true;
    const std::int32_t p = text.Find(form, 0);
    if (p < 0) continue;
    std::int32_t split = 0;
    for (std::int32_t i = 1; i <= p && p > 0; ++i) {
      const std::uint32_t c = text.CodePointAt(i);
      if (c == u' ' || c == 0x3000) {
        split = i;
        break;
      }
    }
    name = Slice(text, 0, split);
    number = Slice(text, split, p);
    number.TrimFull();
    return true;
  }
  return false;
}

// Joins the pieces with the chosen dash: chome 3, level2 5番 and part 10号 give 3-5-10 when
// fullWidth is false. Without level2 and part the chome is returned unchanged.
UniString CountryProcessorJPN::ComposeBlockNumber(const UniString& chome, const UniString& level2,
                                                  const UniString& part, bool fullWidth) {
  UniString result(chome);
  if (level2.IsEmpty() && part.IsEmpty()) return result;
  const UniString l2 = level2.IsEmpty() ? level2 : NormalizeBlockPart(level2);
  const UniString p0 = part.IsEmpty() ? part : NormalizeBlockPart(part);
  const std::u16string_view sep = fullWidth ? u"\uFF0D" : u"-";
  if (!chome.IsEmpty()) {
    if (!l2.IsEmpty()) {
      Append(result, sep);
      result.Append(l2);
    }
  } else if (!level2.IsEmpty()) {
    // Without a chome the second level leads the number, so no dash is put before it.
    result = l2;
  }
  if (!p0.IsEmpty()) {
    Append(result, sep);
    result.Append(p0);
  }
  return result;
}

void CountryProcessorJPN::WriteStreetResult(CandidateRecord& result, MatchState& /*state*/,
                                            std::int32_t /*flag*/) {
  const std::uint64_t streets = result.GetStreetCount();
  if (streets == 0) return;
  const UniString t = result.GetStreetElementList(0, 2).JoinText();
  if ((result.GetSeparatorCode(0) != 0 || result.GetSeparatorCode(1) != 0) &&
      EndsWithChomeForm(t)) {
    // The first argument is the separator code and the second the slot, so this clears slots 0 and
    // 1.
    result.SetSeparatorCode(0, 0);
    result.SetSeparatorCode(0, 1);
  }
  if (streets > 1 && result.GetStreetPartCount(0) != 0 && result.GetSeparatorCode(4) == 0) {
    const UniString second = result.GetStreetElementList(1, 2).JoinText();
    if (AllDigits(second) || second.IsAllKanjiNumerals()) {
      result.SetSeparatorCode(kHyphenSeparator, 4);
    }
  }
  const ResultSettings* settings = m_pResultParameters;
  if (settings != nullptr && settings->PreferredScript == kScriptDatabase) {
    for (std::uint64_t i = 0; i < streets; ++i) {
      MakeStreetListFullWidth(result, i, 2);
      MakeStreetListFullWidth(result, i, 0);
      for (std::uint64_t j = 0; j < result.GetStreetPartCount(i); ++j) {
        if (result.IsStreetPartElementListEmpty(i, j, 0)) continue;
        UniString text = result.GetStreetPartElementList(i, j, 0).JoinText();
        const bool digits = text.ToFullWidthDigits();
        const bool letters = text.ToFullWidthLetters();
        // A text that did not change is left alone, so its list is not collapsed into one item for
        // nothing.
        if (!digits && !letters) continue;
        SetOneItem(result.GetStreetPartElementList(i, j, 0), text);
        // List 7 repeats the part's number and has to follow it; with several converted parts it
        // holds the last one.
        SetOneItem(result.GetStreetElementList(i, 7), text);
      }
    }
  }
  if (settings == nullptr || settings->ElementAbbreviation != kSwitchOn) return;
  bool level1 = false;
  for (std::uint64_t i = 0; i < streets; ++i) level1 |= (result.GetStreetLevelFlags(i) & 0x1u) != 0;
  if (!level1) return;
  UniString level2(m_pAllocator);
  if (streets > 1) level2 = result.GetStreetElementList(1, 2).JoinText();
  const bool fullWidth =
      (t.GetClassFlags() & 0x80640u) != 0 || (level2.GetClassFlags() & 0x80440u) != 0;
  UniString name(m_pAllocator);
  UniString chome(m_pAllocator);
  // Nothing of the joining step has been written yet, so a street without a chome word leaves here
  // as it was.
  if (!SplitChomeText(t, name, chome)) return;
  UniString p0(m_pAllocator);
  UniString p2(m_pAllocator);
  const bool hasPart = result.GetStreetPartCount(0) != 0;
  if (hasPart) {
    p0 = result.GetStreetPartElementList(0, 0, 0).JoinText();
    p2 = result.GetStreetPartElementList(0, 0, 2).JoinText();
  }
  p0 = ComposeBlockNumber(chome, level2, p0, fullWidth);
  // The street needs a first part before the number can be stored in it further down.
  if (!hasPart) {
    result.SetStreetAttr2(0, 1);
    result.SetStreetLevelFlags(0, 1);
    result.AddStreetPart(0, 0, 0);
  }
  m_bResultElementsRewritten = 1;
  result.SetStreetElementListText(0, 2, name);
  SetOneItem(result.GetStreetPartElementList(0, 0, 0), p0);
  UniString number(p2);
  if (!p2.IsEmpty()) number.AppendAscii(" ");
  number.Append(p0);
  SetOneItem(result.GetStreetElementList(0, 7), number);
  // The second street's number is now inside the joined one and would otherwise appear twice. A
  // non-empty level2 also proves that entry 1 exists.
  if (!level2.IsEmpty()) result.ClearStreetEntry(1);
}

}  // namespace QV
