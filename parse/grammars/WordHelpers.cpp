/*
 * Answers small questions about address words and cuts pieces off them: digit and letter shapes,
 * lexicon look-ups of street types and suffixes, fraction words, and the choice of province
 * grammar rules. The fraction functions share FractionWords, and two of them reach their answer by
 * deleting fractions until nothing is left. The lexicon look-ups work on copies of the caller's
 * word. The TryProvinceRulePair functions turn a rule number, the parser variant and the country
 * into two rules and try them in turn.
 */
#include "parse/grammars/WordHelpers.h"

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {


// Removes every occurrence of `piece` from `text`; true when one was found.
bool RemoveEvery(std::u16string& text, std::u16string_view piece) {
  bool found = false;
  // The search goes on from the erased place, so a piece formed by the erasing itself can stay:
  // taking ab out of aabb leaves ab. The piece must not be empty, or find would succeed without
  // end.
  for (std::size_t at = text.find(piece); at != std::u16string::npos; at = text.find(piece, at)) {
    text.erase(at, piece.size());
    found = true;
  }
  return found;
}

// Removes the fraction words from `text` in list order; true as soon as
// nothing is left. With `onlyLeading` a fraction is removed only when the
// text begins with it.
bool ConsumeFractions(std::u16string& text, bool onlyLeading) {
  for (std::u16string_view fraction : FractionWords) {
    // The beginning is tested anew for each fraction, after the earlier ones were removed; once it
    // fits, RemoveEvery takes out the later occurrences too.
    if (onlyLeading && text.compare(0, fraction.size(), fraction) != 0) continue;
    RemoveEvery(text, fraction);
    if (text.empty()) return true;
  }
  return false;
}

UniString WithAllocator(const UniString& source, std::u16string_view units) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      source.GetAllocator(), units.data(), static_cast<std::uint32_t>(units.size()));
}

}  // namespace

bool IsAllDecimalDigits(const UniString& word) {
  const std::u16string_view units = UnitView(word);
  for (char16_t u : units) {
    if (u >= 0xD800 && u <= 0xDFFF) return false;
    if ((CharClassOf(u) & CC_DIGIT) == 0) return false;
  }
  return true;
}

bool CountOccurrencesExceeds(std::int32_t value, std::int32_t limit, const std::int32_t* values,
                             std::int32_t count) {
  if (values == nullptr) return false;
  std::int64_t seen = 0;
  for (std::int32_t i = 0; i < count; ++i) seen += values[i] == value ? 1 : 0;
  // The sum is made in 64 bits so that the largest limit does not overflow. With limit 1 the
  // answer turns true at the third occurrence, as 3 > 2.
  return seen > static_cast<std::int64_t>(limit) + 1;
}

std::uint32_t SplitIntoWords(UniString& text, const UniString& separators, StringList& words) {
  // Collapsing has to follow the replacement: A,;B first gets two blanks between its words, then
  // one, and is split after that.
  text.ReplaceAnyOf(separators, u' ');
  text.CollapseRuns(' ');
  // Split empties the list itself, keeping its nodes for the pieces.
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  return words.Split(text, blank);
}

bool IsDigitsThenLetters(const UniString& word, std::int32_t maxDigits, std::int32_t maxLetters) {
  if (word.IsEmpty()) return false;
  std::int32_t digits = 0;
  std::int32_t letters = 0;
  bool first = true;
  for (char16_t u : UnitView(word)) {
    // Digits are accepted while no letter was seen, and a letter cannot come first: with limits 3
    // and 2, 12AB and 12 pass, while AB, 12A3 and 1234 fail.
    if (IsAsciiDigit(u) && digits < maxDigits && letters == 0) {
      ++digits;
    } else if (IsAsciiLetter(u) && !first && letters < maxLetters) {
      ++letters;
    } else {
      return false;  // also every surrogate unit
    }
    first = false;
  }
  return true;
}

bool IsLexiconClass20000Flag200000Word(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(word.GetAllocator(), word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, false, entry);
  return entry != 0 && (flags & WORD_LOCALITY_TYPE) != 0 &&
         (GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_LOCALITY_TYPE) &
          0x200000) != 0;
}

std::int32_t FindTrailingStreetType(const UniString& text, std::int32_t country,
                                    std::int32_t& typeLength) {
  if (text.IsEmpty()) return -1;
  UniString rest(text.GetAllocator(), text);
  std::uint32_t value = 0;
  // Each round tests the last word alone, then together with the word before it, and drops it if
  // both fail. Words behind the type are thus passed over: in MAIN ROAD 5, if ROAD is the type
  // known, the second round finds it and typeLength becomes 4.
  for (;;) {
    // Cut the last word off; a text without a blank is all last word.
    UniString last(text.GetAllocator());
    const std::int32_t blank = rest.FindUnitBackward(u' ', static_cast<std::int32_t>(rest.GetUnitLength()) - 1);
    if (blank < 0) {
      last.Assign(rest);
      rest.TruncateTo(0);
    } else {
      last = UniString::TakeTailAt(' ', rest);
    }
    if (IsStreetTypeWord(last, country, value)) {
      typeLength = static_cast<std::int32_t>(last.GetCharLength());
      return static_cast<std::int32_t>(rest.GetCharLength());
    }
    // The pair is taken from a copy, since rest must keep the previous word for the next round.
    UniString before(text.GetAllocator(), rest);
    UniString previous(text.GetAllocator());
    if (!before.IsEmpty()) {
      if (before.FindUnitBackward(u' ', static_cast<std::int32_t>(before.GetUnitLength()) - 1) < 0) {
        previous.Assign(before);
        before.TruncateTo(0);
      } else {
        previous = UniString::TakeTailAt(' ', before);
      }
    }
    previous.AppendAscii(" ");
    previous.Append(last);
    if (IsStreetTypeWord(previous, country, value)) {
      typeLength = static_cast<std::int32_t>(previous.GetCharLength());
      return static_cast<std::int32_t>(before.GetCharLength());
    }
    if (rest.IsEmpty()) return -1;
  }
}

bool EndsWithLexiconSuffix(const UniString& word, std::int32_t country, std::int32_t flag) {
  if (word.IsEmpty() || word.GetCharLength() <= 2) return false;
  const std::uint32_t classes = word.GetClassFlags();
  const bool hasDigits = (classes & CC_DIGIT) != 0;
  const bool hasLetters = (classes & (CC_UPPER | CC_LOWER)) != 0;
  if (hasDigits && (hasLetters || IsAllDecimalDigits(word))) return false;
  UniString trimmed(word.GetAllocator(), word);
  trimmed.TrimIfSpaced();
  const std::u16string_view units = UnitView(trimmed);
  const std::size_t n = units.size();
  // At least 7 units are needed: the shortest suffix has 3, and 4 must stand before it.
  if (n <= 6) return false;
  for (std::size_t k = 3;; ++k) {
    UniString suffix = WithAllocator(word, units.substr(n - k));
    std::uint32_t entry = 0;
    const std::uint32_t flags = LookupWordClass(suffix, country, true, entry);
    if (entry != 0 && (flags & WORD_STREET_SUFFIX) != 0) {
      // With flag 0 an entry counts when its second attribute is 0 (0 < 1) and not otherwise (0 <
      // 0); a flag of 1 or more accepts neither kind, a negative one both. A refused entry does
      // not end the search.
      const std::int32_t bound =
          GetDictionaryEntryAttribute2(static_cast<std::int32_t>(entry), WORD_STREET_SUFFIX) == 0
              ? 1
              : 0;
      if (flag < bound) return true;
    }
    // Suffixes grow from 3 to at most 11 units and leave at least 4 in front: a text of 10 units
    // allows lengths 3 to 6.
    if (k + 1 >= 12 || n - (k + 1) < 4) return false;
    if (units[n - k - 1] == u' ') return false;
  }
}

bool IsOriginKind32At(const TextSegment& segment, std::uint64_t value) {
  if (segment.IsEmpty()) return false;
  const OriginRecord& origin = segment.GetFirstToken().originRecord;
  return origin.kind == 32 && origin.itemNumber == value;
}

bool ContainsFraction(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const std::u16string_view text = UnitView(s.GetMatchText());
  for (std::u16string_view fraction : FractionWords) {
    if (text.find(fraction) != std::u16string_view::npos) return true;
  }
  return false;
}

bool IsFractionsOnly(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  UniString text = range.GetText(0);
  text.TrimIfSpaced();
  // Only a text that begins with a fraction word can be consumed: the
  // others need no working copy.
  const std::u16string_view view = UnitView(text);
  bool leading = false;
  for (std::u16string_view fraction : FractionWords) leading = leading || view.starts_with(fraction);
  if (!leading) return false;
  std::u16string units(view);
  return !units.empty() && ConsumeFractions(units, true);
}

bool SplitTrailingFraction(UniString& word) {
  const std::u16string_view units = UnitView(word);
  const std::size_t n = units.size();
  if (word.GetCharLength() < 2) return false;
  // The tail grows from one unit to n - 1, so the shortest tail made of fractions is cut and the
  // head keeps at least one unit. If ½ is in the list, 12½ becomes 12 and 12½½ becomes 12½.
  for (std::size_t t = 1; t < n; ++t) {
    std::u16string tail(units.substr(n - t));
    if (ConsumeFractions(tail, false)) {
      // units points into word, so the head is copied out before word is overwritten.
      const std::u16string head(units.substr(0, n - t));
      word.AssignUnits(head.data(), static_cast<std::uint32_t>(head.size()));
      return true;
    }
  }
  return false;
}

ProvinceRulePair ChooseProvinceRulePair(std::int32_t n, bool standardRuleTables,
                                        std::int32_t country) {
  // The country offset applies when the standard tables are not used: n = 4 then gives rules 604
  // and 601 for AUS. A country not listed, or the standard tables, gives 4 and 1.
  std::int32_t base = 0;
  if (!standardRuleTables) {
    switch (country) {
      case Country::kAUS: base = 600; break;
      case Country::kCAN: base = 500; break;
      case Country::kFRA: base = 400; break;
      case Country::kNZL: base = 700; break;
      default: break;
    }
  }
  return {base + n, base + n - 3};
}

bool UsesStandardRuleTables(const GeneralParser& parser) {
  return parser.GetParserVariant() != 0;
}

namespace {

bool TryProvinceRulePair(std::int32_t n, TextSegment& segment, const GeneralParser& parser,
                         std::uint32_t passValue) {
  const ProvinceRulePair pair =
      ChooseProvinceRulePair(n, UsesStandardRuleTables(parser), parser.GetCountryIndex());
  // The second rule is tried only when the first fails, so the order of the pair is its
  // precedence.
  return segment.TryRuleOfGrammar(ProvinceGrammar, pair.first, passValue, true) ||
         segment.TryRuleOfGrammar(ProvinceGrammar, pair.second, passValue, true);
}

}  // namespace

bool TryProvinceRulePair4(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return TryProvinceRulePair(4, segment, parser, passValue);
}

bool TryProvinceRulePair5(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return TryProvinceRulePair(5, segment, parser, passValue);
}

bool TryProvinceRulePair6(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // With the standard tables this tries rule 6, then rule 3; for CAN without them, 506, then 503.
  return TryProvinceRulePair(6, segment, parser, passValue);
}

}  // namespace QV
