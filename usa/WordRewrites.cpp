// WordRewrites: the word-by-word pattern and its members, the compass and
// unit-word rewrites.
#include "usa/WordRewrites.h"

#include <initializer_list>

#include "usa/LexiconEntry.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/UsGlobalConstants.h"
#include "usa/UsKeywordSets.h"
#include "usa/WordClassTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

constexpr std::size_t kSpanishWordsShort = 33;  // AVENIDA → AVE, ...
constexpr std::size_t kSpanishWordsLong = 34;   // CLL → CALLE, ...

// UsStringConstants entries.
constexpr std::size_t kFullStop = 18;
constexpr std::size_t kLetterE = 42, kLetterN = 47, kLetterS = 51, kLetterW = 53;
constexpr std::size_t kNorth = 64, kSouth = 65, kEast = 66, kWest = 67;

// Walks the words of `source` (a working copy on `allocator`), appending to
// `output` a blank and what `replace` gives for each word; `replace` gets
// the working copy too, so that it may take further words off it.
template <class Replace>
void ForEachWord(ZBRL::Allocator* allocator, const ParseString& source, ParseString& output,
                 Replace replace) {
  // Walking a copy leaves `source` untouched while `replace` shortens the text.
  ParseString work(allocator, source);
  ParseString word(allocator);
  // Leading separators would make the cut below miss the word.
  work.DropFront(0);
  // The cut copies the front word but leaves it in `work`. Each `replace` must therefore drop what
  // it has used, or the loop would meet the same word again.
  while (work.SplitFromFront(ParseString::kSeparators, &word, nullptr, nullptr, nullptr)) {
    replace(word, work, output);
  }
  // AppendWord puts its blank before the word, so the output starts with one blank too many.
  output.Trim();
}

void AppendWord(ParseString& output, const ParseString& word) {
  output.AppendChar(' ');
  output.Append(word);
}

// The ordinal rewrites: runs of number words of `kind` through `converter`.
bool RewriteOrdinalRuns(ZBRL::Allocator* allocator, ParseString& text, NumberWordKind kind,
                        NumberConversion converter) {
  ParseString output(allocator);
  ParseString run(allocator);
  ParseString converted(allocator);
  bool any = false;
  ForEachWord(allocator, text, output,
              [&](ParseString& word, ParseString& work, ParseString& out) {
                if (!IsNumberWord(word.GetText())) {
                  AppendWord(out, word);
                  work.DropFrontLengthOf(word);
                  return;
                }
                // `run` is declared outside the callback and shared by its calls, so the previous
                // run must be cleared.
                run.Clear();
                // The longest stretch of number words is gathered, since "TWENTY FIRST" has to be
                // converted as one. The word that ends the stretch has been read into `word` but
                // not dropped from `work`, so the next turn of ForEachWord delivers it again.
                do {
                  run.AppendChar(' ');
                  run.Append(word);
                  work.DropFrontLengthOf(word);
                } while (work.SplitFromFront(ParseString::kSeparators, &word, nullptr, nullptr,
                                             nullptr) &&
                         IsNumberWord(word.GetText()));
                run.Trim();
                // The kind is judged for the joined run, not word by word. A run of another kind
                // is copied to the output unchanged.
                if (ClassifyNumberWord(run.GetText()) == kind) {
                  const ParseString* result =
                      NumberConverterTable[static_cast<int>(converter)](converted, run);
                  // An empty result means there is nothing to use; the run is then kept by the
                  // append below and does not count as converted.
                  if (result->GetLength() > 0) {
                    AppendWord(out, *result);
                    any = true;
                    return;
                  }
                }
                AppendWord(out, run);
              });
  // Without a converted run the output is thrown away, because it has already lost the separators
  // of `text`.
  if (any) text.Assign(output);
  return any;
}

// The Spanish rewrites: the partner of the first set (in order) holding the
// word.
ParseString& RewriteSpanishWords(ZBRL::Allocator* allocator, ParseString& destination,
                                 const ParseString& source, bool alsoShortForms) {
  // The result is built apart and assigned at the end, so `destination` and `source` may be the
  // same object.
  ParseString output(allocator);
  ForEachWord(allocator, source, output,
              [&](ParseString& word, ParseString& work, ParseString& out) {
                const ParseString* replacement = &word;
                // The order matters twice: the long forms win when both sets hold the word, and
                // the `break` below can leave out the short set because it comes last.
                for (std::size_t set : {kSpanishWordsLong, kSpanishWordsShort}) {
                  if (set == kSpanishWordsShort && !alsoShortForms) break;
                  const std::int32_t k = word.FindKeywordPair(UsKeywordSets[set]);
                  if (k >= 0) {
                    // Entry 2k is the word that was found and entry 2k + 1 its replacement.
                    replacement = &UsKeywordSetEntry(UsKeywordSets[set], 2 * k + 1);
                    break;
                  }
                }
                AppendWord(out, *replacement);
                work.DropFrontLengthOf(word);
              });
  destination.Assign(output);
  return destination;
}

}  // namespace

bool RewriteOrdinalWordsAsDigits(ZBRL::Allocator* allocator, ParseString& text) {
  // The kind and the converter must belong together: the kind picks the runs that this converter
  // is given.
  return RewriteOrdinalRuns(allocator, text, NumberWordKind::OrdinalWords,
                            NumberConversion::OrdinalWordsToDigits);
}

bool RewriteOrdinalDigitsAsWords(ZBRL::Allocator* allocator, ParseString& text) {
  return RewriteOrdinalRuns(allocator, text, NumberWordKind::OrdinalDigits,
                            NumberConversion::OrdinalDigitsToWords);
}

ByteString& ExpandDictionaryWords(ZBRL::Allocator* allocator, ByteString& text,
                                  UsTableHandle tables) {
  if (text.GetLength() == 0) return text;
  const ParseString source(text);
  ParseString output(allocator);
  ParseString full(allocator);
  ForEachWord(allocator, source, output,
              [&](ParseString& word, ParseString& work, ParseString& out) {
                // The name class is tried after the firm class has failed, so a word found in both
                // takes its firm form. `full` is read just when one of the calls succeeded.
                const bool found =
                    StandardiseWordLong(allocator, word, WordClass::kFirmWord, &full, nullptr,
                                      nullptr, nullptr, tables) ||
                    StandardiseWordLong(allocator, word, WordClass::kNameWord, &full, nullptr,
                                      nullptr, nullptr, tables);
                AppendWord(out, found ? full : word);
                work.DropFrontLengthOf(word);
              });
  text.AssignCString(output.GetText());
  return text;
}

ParseString& NormaliseSpanishStreetWords(ZBRL::Allocator* allocator, ParseString& destination,
                                         const ParseString& source) {
  return RewriteSpanishWords(allocator, destination, source, true);
}

ParseString& ExpandSpanishStreetWords(ZBRL::Allocator* allocator, ParseString& destination,
                                      const ParseString& source) {
  return RewriteSpanishWords(allocator, destination, source, false);
}

ByteString& AbbreviateCompassWords(ByteString& text) {
  const UsStringConstants& s = GlobalConstants::UsStrings();
  // Upper-casing comes first so that "North" is found as well.
  text.ToUpper();
  // Compound words shrink in two steps: "SOUTHWEST" becomes "SWEST" here and "SW" once WEST is
  // replaced.
  text.Replace(s[kNorth], s[kLetterN]);
  text.Replace(s[kSouth], s[kLetterS]);
  text.Replace(s[kWest], s[kLetterW]);
  text.Replace(s[kEast], s[kLetterE]);
  // The full stops go after the replacements, so "N.ORTH" is not recognised and ends as "NORTH".
  text.RemoveChar(static_cast<std::uint8_t>(s[kFullStop].GetBuffer()[0]));
  return text;
}

ByteString& AbbreviateUnitWord(ZBRL::Allocator* allocator, ByteString& text,
                               UsTableHandle tables) {
  for (char c : {'.', ',', '/', '\\'}) text.RemoveChar(static_cast<std::uint8_t>(c));
  const std::uint32_t hyphen = text.FindChar('-');
  // The position of the first hyphen decides for the whole text. "APT-" becomes "APT" and "-A-B"
  // becomes "AB", but "A-B-" keeps both hyphens because its first one stands inside.
  if (hyphen != ByteString::kNotFound && (hyphen == 0 || hyphen + 1 == text.GetLength())) {
    text.RemoveChar('-');
  }
  // The text may have become empty just now, for instance from "-.", and there is nothing left to
  // look up.
  if (text.GetLength() == 0) return text;
  ByteString abbreviation(allocator);
  // The result goes to a separate string because `text` is also the word being looked up. Without
  // a match the text stays as cleaned above.
  if (FindAbbreviationOfFullFormText(allocator, &text, &abbreviation, nullptr,
                                     WordClass::kUnitDesignator, tables)) {
    // This is the record's whole abbreviation text, so several variants arrive joined by "#".
    text.Assign(abbreviation);
  }
  return text;
}

bool AbbreviateUnitWordInPlace(ZBRL::Allocator* allocator, ParseString& text,
                               UsTableHandle tables) {
  if (text.GetLength() == 0) return false;
  // The work is done on a ByteString copy, which is then written back.
  ByteString bytes(allocator, text.GetText());
  AbbreviateUnitWord(allocator, bytes, tables);
  text.AssignByteString(bytes);
  // True says that the text was not empty, not that it was changed: a word without an abbreviation
  // gives true as well.
  return true;
}

}  // namespace QV
