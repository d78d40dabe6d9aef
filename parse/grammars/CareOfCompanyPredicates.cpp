/*
 * Answers yes-or-no questions about a segment, a range or words by exact comparison with fixed
 * lists, by look-ups in the dictionary and a keyword table, or by country recognition. The segment
 * predicates ignore the workspace and parser they are passed, so the answer rests on the text and
 * its country. Both country-name tests go through RecognizeCountry, but the one for a segment also
 * checks the form, score and extent of the match, while the prefix test looks at the country
 * alone.
 */
#include "parse/grammars/CareOfCompanyPredicates.h"

#include <string>

#include "lexicon/CountryNameTables.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::uint32_t kKeywordTable14 = 14;

// The dictionary texts of the segment's units joined without separators.
std::u16string JoinedUnitLookupTexts(const TextSegment& s) {
  // Units with the texts "C" and "O" join to "CO" and so match as one word.
  std::u16string joined;
  for (std::uint64_t i = 0; i < s.GetUnitCount(); ++i) {
    joined.append(UnitView(s.CopyUnitLookupText(i)));
  }
  return joined;
}

template <std::size_t N>
bool InList(const std::u16string& text, const std::u16string_view (&list)[N]) {
  for (std::u16string_view word : list) {
    if (text == word) return true;
  }
  return false;
}

// The match class of a recognition by its form: 0 a name, 1 a three-letter
// code, 2 a two-letter code, 4 a short (vehicle) code.
std::uint8_t MatchClassOfForm(std::uint8_t form) {
  switch (form) {
    case 0: return 0;
    case 5: return 4;
    case 6: return 2;
    // An unlisted form counts as a three-letter code, which IsOwnCountryNameToken refuses.
    default: return 1;
  }
}

// The country a whole text names, with the match of how it did.
std::int32_t RecognizeCountry(const UniString& text, CountryNameMatch& match) {
  CountryRecognitionResult result(text.GetAllocator());
  std::uint8_t score = 0;
  // Nothing from an earlier use of the match carries over. The local score is dropped; a caller
  // that needs one reads it from the match.
  match = CountryNameMatch{};
  return result.RecognizeCountryName(text, score, match);
}

}  // namespace

bool IsCareOfToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s)) return false;
  UniString text = s.GetText(0);
  text.TrimIfSpaced();
  text.ToUpper();
  if (text.EqualsAscii("C")) {
    // A lone "C" may be an initial, so what follows it decides, with blanks removed. Any other
    // separator falls through to the dictionary test.
    UniString separator = s.GetTokenAt(0, false).trailingSeparators;
    separator.RemoveCodePoint(' ');
    if (separator.EqualsAscii("/-") || separator.EqualsAscii("/")) return true;
  }
  for (const char* marker : {"C/O", "C\\O", "C/", "C/-"}) {
    if (text.EqualsAscii(marker)) return true;
  }
  // Refused before the dictionary is asked, so no entry there can make "CO" a care-of word;
  // IsCareOfAbbreviationToken accepts it instead.
  if (text.EqualsAscii("CO")) return false;
  const WordInfo& info = s.GetWordInfoAt(0, s.GetUnitCount());
  if ((info.classBits & WORD_SALUTATION) == 0) return false;
  // Being a salutation is not enough: the entry's value for that class must also have bit 0x10
  // set.
  return (GetDictionaryEntryValue(info.entryNumber, WORD_SALUTATION) & 0x10) != 0;
}

bool IsCareOfAbbreviationToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return InList(JoinedUnitLookupTexts(s), CareOfAbbreviations);
}

bool IsCompanyWordToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return InList(JoinedUnitLookupTexts(s), CompanyWords);
}

bool IsExtraCompanyWordToken(const TextSegment&, const ParseWorkspace*, GeneralParser*) {
  return false;
}

bool IsOwnCountryNameToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const UniString text = s.CopyMatchText();
  if (text.IsEmpty()) return false;
  const std::int32_t country = s.GetCountryIndex();
  CountryNameMatch match;
  // Country 0 is refused even when the recogniser returns 0 too.
  if (RecognizeCountry(text, match) != country || country == 0) return false;
  // A code ("DE", "DEU") is no name; the name must be the whole text.
  const std::uint8_t matchClass = MatchClassOfForm(match.ucForm);
  return match.iCountry == country && (matchClass < 1 || matchClass > 3) &&
         match.ucScore > 94 && match.usWordsBefore == 0 && match.usWordsAfter == 0;
}

UniString BuildKeywordTable14Key(const UniString& text, std::int32_t country) {
  UniString key = BuildKeywordKey(text, country, country);
  key.ToUpper();
  return key;
}

bool IsKeywordTable14Range(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  if (range.IsEmpty()) return false;
  UniString key = BuildKeywordTable14Key(range.GetText(0), range.GetCountryIndex());
  return LookupKeywordTableLong(key, kKeywordTable14, false) != 0;
}

bool IsProvinceWordAllowed(const UniString& word, std::int32_t country) {
  if (country == Country::kBRA) return !word.StartsWithAscii("DO", 2);
  if (country == Country::kSAU) {
    // The flags cover the whole word: "A1" and "12" are refused, while "12-3" passes because it
    // has no letters and is not digits throughout.
    const std::uint32_t classes = word.GetClassFlags();
    const bool letters = (classes & (CC_UPPER | CC_LOWER)) != 0;
    const bool digits = (classes & CC_DIGIT) != 0;
    if (letters && digits) return false;
    if (!letters && digits && IsAllDecimalDigits(word)) return false;
  }
  return true;
}

bool IsOwnCountryNamePrefix(const StringList& words, std::int32_t country, std::int32_t& count) {
  // This return comes before `count` is set, so the caller's old value stays.
  if (words.GetCount() == 0) return false;
  count = 0;
  bool found = false;
  UniString text(words.GetAllocator());
  std::int32_t i = 0;
  for (const StringList::Node* node = words.GetHead(); node != nullptr; node = node->next) {
    if (i > 0) text.AppendAscii(" ");
    text.Append(node->text);
    ++i;
    CountryNameMatch match;
    // The loop goes on after a match, so a longer one replaces it: if two words and then all four
    // name the country, `count` ends at 4. A match by code counts here as well.
    if (country != 0 && RecognizeCountry(text, match) == country) {
      found = true;
      count = i;
    }
  }
  // The cap rejects a prefix longer than the name: two matched words fail for a one-word English
  // name, though `count` still holds 2.
  const UniString name = GetCountryName(words.GetAllocator(), country, kCountryNameEnglish);
  return found && name.CountWords() >= count;
}

}  // namespace QV
