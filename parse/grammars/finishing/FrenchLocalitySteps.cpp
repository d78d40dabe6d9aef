/*
 * Reworks the localities and residues of a French parse result in place, moving street, number and
 * building text to where it belongs and dropping country names. The steps for two localities do
 * nothing at any other count, and two of them build a street from a locality before removing it.
 * Levels link the steps: the piece-five step sets the levels by which the number step then picks
 * its locality. Residue texts are merged into Text1 first and only then reordered there.
 */
#include "parse/grammars/finishing/FrenchLocalitySteps.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/CharClass.h"
#include "words/UnitView.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::uint32_t kStreetTypeWord = 0x800;
constexpr std::uint32_t kBuildingWord = 0x2000;

bool IsArticle(const UniString& word) {
  for (const char* a : {"DE", "LES", "LE", "DO", "DAS", "DES", "DOS", "LA", "DA", "DU"}) {
    if (word.EqualsAscii(a)) return true;
  }
  return false;
}

// Words split at each blank; a doubled blank gives an empty word.
std::vector<UniString> SplitAtBlanks(const UniString& text) {
  std::vector<UniString> words;
  UniString rest(text);
  for (;;) {
    const std::int32_t at = rest.FindChar(u' ', 0);
    if (at < 0) break;
    words.push_back(UniString::ConstructLeft(rest, at));
    rest = UniString::ConstructSubstring(rest, at + 1, -1);
  }
  words.push_back(rest);
  return words;
}

// The building word and the word after it first; false when the residue
// stays as it is.
bool ReorderBuildingWord(UniString& text, std::int32_t country) {
  // With two words or fewer, a building word and its follower would already be the whole text.
  const std::vector<UniString> words = SplitAtBlanks(text);
  if (words.size() <= 2) return false;
  for (std::size_t j = 0; j < words.size(); ++j) {
    const UniString& w = words[j];
    if (j == 0 && IsDigitsOnly(w)) return false;
    UniString key(w);
    std::uint32_t entry = 0;
    const std::uint32_t flags = LookupWordClass(key, country, true, entry);
    if (entry == 0 || (flags & kBuildingWord) == 0) continue;
    // The first building word found decides: with neither low value bit set it ends the search,
    // and later building words are not tried.
    if ((GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kBuildingWord) & 3u) == 0) {
      return false;
    }
    if (j + 1 == words.size()) continue;
    if (IsArticle(words[j + 1])) return false;
    // With "X BAT 3 Y" and BAT qualifying at j = 1, joined starts as "BAT 3", the loop skips words
    // 1 and 2, and the text becomes "BAT 3 X Y".
    UniString joined(w);
    AppendJoined(joined, " ", words[j + 1]);
    for (std::size_t k = 0; k < words.size(); ++k) {
      if (k != j && k != j + 1) AppendJoined(joined, " ", words[k]);
    }
    text = joined;
    return true;
  }
  return false;
}

}  // namespace

bool RangeHoldsWordClass(const TokenRange& range, std::uint32_t mask) {
  return range.FindLexiconClass(mask, 0, false, 0, TokenRange::kWholeRange);
}

void FrenchDependentLocalityStreet(ParseResult& r) {
  if (r.LocalityList.Count() != 2) return;
  for (std::uint64_t i = 0; i < 2; ++i) {
    const LocalityValue& l = r.LocalityList[i];
    if (l.Level != 2 || !RangeHoldsWordClass(l.range, kStreetTypeWord)) continue;
    // The street is built before the removal because l refers to the entry that goes.
    AppendOwnLinkedStreet(r, l.range).Text1() = RangeText(l.range);
    r.LocalityList.Remove(i);
    return;
  }
}

void FrenchPieceFiveLocality(ParseResult& r) {
  if (r.LocalityList.Count() != 2) return;
  LocalityValue& first = r.LocalityList[0];
  LocalityValue& second = r.LocalityList[1];
  // When neither locality starts in piece 5, both levels stay as they were.
  if (first.range.GetToken(0).originReference == 5) {
    first.Level = 2;
    second.Level = 1;
  } else if (second.range.GetToken(0).originReference == 5) {
    first.Level = 1;
    second.Level = 2;
  }
}

void FrenchLocalityNumber(ParseResult& r) {
  if (r.LocalityList.Count() != 2) return;
  const std::uint64_t which = r.LocalityList[0].Level == 2 ? 0 : 1;
  const LocalityValue& l = r.LocalityList[which];
  const UniString& name = l.Text1();
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  std::int32_t n = 0;
  while (n < length) {
    const std::uint32_t cp = name.CodePointAt(n);
    // Blank, comma and hyphen lie at or below U+002D and do not end the run, but "." and "/" do.
    // "12-14 RUE X" gives n = 6, so the number is "12-14" and the street "RUE X".
    if (cp > 0x2D && (CharClassOf(cp) & CC_DIGIT) == 0) break;
    ++n;
  }
  if (n == 0) return;
  const UniString digits = TrimmedCopy(UniString::ConstructLeft(name, n));
  AppendOwnLinkedStreet(r, l.range).Text1() =
      TrimmedCopy(UniString::ConstructRight(name, length - n));
  // The number goes to the last street, so that street must exist already. The removal comes last
  // because l and name still refer to the locality.
  AppendNumberOfLastStreet(r, r.GetBaseRange(), digits);
  r.LocalityList.Remove(which);
}

void FrenchCountryWords(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    const UniString name = UpperCopy(r.LocalityList[i].Text1());
    if (name.EqualsAscii("FRA") || name.EqualsAscii("FRANKREICH") || name.EqualsAscii("FRANCE")) {
      r.LocalityList.Remove(i);
    }
  }
}

void FrenchResidues(ParseResult& r, std::int32_t country) {
  for (std::uint64_t i = 0; i < r.ResidueList.Count(); ++i) {
    ResidueValue& v = r.ResidueList[i];
    // Text3 is copied first, so a filled Text2 overwrites it, and either one replaces what Text1
    // held.
    for (UniString* from : {&v.Text3(), &v.Text2()}) {
      if (from->IsEmpty()) continue;
      v.Text1() = *from;
      from->TruncateTo(0);
    }
  }
  for (std::uint64_t i = 0; i < r.ResidueList.Count(); ++i) {
    ResidueValue& v = r.ResidueList[i];
    const std::uint64_t piece = v.range.GetToken(0).originReference;
    if (piece < 3 || piece > 5 || v.Text1().IsEmpty()) continue;
    ReorderBuildingWord(v.Text1(), country);
  }
}

}  // namespace QV
