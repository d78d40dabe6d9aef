// WordHelpers: small word and token helpers shared by the keyword
// recognisers and the grammar rules: digit and shape tests on words, a
// count test on the drivers' stack of active grammars, splitting a text into
// words, the search for a trailing street-type word, designator and suffix
// look-ups, an origin test, and the fraction words of house numbers (½ and
// 1/2 alike).
//
//     UniString n = ...("12½");
//     SplitTrailingFraction(n);             // true, n is "12"
//     std::int32_t length = 0;
//     FindTrailingStreetType(text("HIGH STREET"), Country::kGBR, length);  // 4, length 6
//
// SplitIntoWords and SplitTrailingFraction change the text they are given;
// every other helper is pure.
//
// Thread-safety: the fraction list is constant data; the helpers run on the
// caller's thread.
#ifndef QV_PARSE_GRAMMARS_WORDHELPERS_H
#define QV_PARSE_GRAMMARS_WORDHELPERS_H

#include <cstdint>
#include <string_view>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// The fraction words in the order they are tried: the written forms, then
// the single characters (there is none for 1/6).
inline constexpr int kFractionWordCount = 11;
inline constexpr std::u16string_view FractionWords[kFractionWordCount] = {
    u"1/2", u"1/3", u"1/4", u"1/6", u"1/8", u"3/4",
    u"\u00BD", u"\u2153", u"\u00BC", u"\u215B", u"\u00BE"};

// True for the empty word; otherwise every code point is a digit of the
// character-class table (full-width digits too); one above U+FFFF is none.
bool IsAllDecimalDigits(const UniString& word);
// More than limit + 1 of the first `count` entries equal `value`.
bool CountOccurrencesExceeds(std::int32_t value, std::int32_t limit, const std::int32_t* values,
                             std::int32_t count);
// Every character of `separators` in the text becomes a blank, runs of
// blanks one blank; the list is cleared and filled with the pieces between
// blanks. Returns their number.
std::uint32_t SplitIntoWords(UniString& text, const UniString& separators, StringList& words);
// 1 to maxDigits ASCII digits followed by 0 to maxLetters ASCII letters;
// false for the empty word.
bool IsDigitsThenLetters(const UniString& word, std::int32_t maxDigits, std::int32_t maxLetters);
// A dictionary word (not normalised) of class 0x20000 whose value has bit
// 0x200000: a head or tail designator word of locality names.
bool IsLexiconClass20000Flag200000Word(const UniString& word, std::int32_t country);
// The position at which the rightmost one- or two-word street type of the
// text begins (the length of the text before it, without the blank), its
// length in `typeLength`; -1 when there is none (typeLength untouched).
std::int32_t FindTrailingStreetType(const UniString& text, std::int32_t country,
                                    std::int32_t& typeLength);
// The word ends in a dictionary word of class 0x1000 of at least three
// characters with at least four in front of it. `flag` 0 accepts entries
// whose attribute 2 is 0, a negative flag any, a positive one none. False
// for words of at most two characters, digits only, or letters and digits.
bool EndsWithLexiconSuffix(const UniString& word, std::int32_t country, std::int32_t flag);
// The first token of the segment came with origin kind 32 and number
// `value`.
bool IsOriginKind32At(const TextSegment& segment, std::uint64_t value);
// The match text contains a fraction word.
bool ContainsFraction(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// The range's text, trimmed, is made only of fraction words met in list
// order.
bool IsFractionsOnly(const TokenRange& range, const ParseWorkspace* settings,
                     GeneralParser* parser);
// Cuts the shortest tail made only of fraction words off the word (12½ and
// 121/2 become 12); false, the word unchanged, when there is none or the
// word has fewer than two characters.
bool SplitTrailingFraction(UniString& word);

// The two province rules TryProvinceRulePair4/5/6 try, in order: with the
// standard rule tables rules n and n - 3; otherwise by country (AUS 600,
// CAN 500, FRA 400, NZL 700 added to both). `n` is 4, 5 or 6.
struct ProvinceRulePair {
  std::int32_t first;
  std::int32_t second;
};
ProvinceRulePair ChooseProvinceRulePair(std::int32_t n, bool standardRuleTables,
                                        std::int32_t country);

// Whether the parse runs on the standard rule tables: every request except
// a certified one (parser variant 0), which reads its country's own block.
bool UsesStandardRuleTables(const GeneralParser& parser);

// Try the first, then the second province rule of ChooseProvinceRulePair
// (4, 5 or 6) on the segment, with the pass value as pass flags and any
// range accepted; the recognise shape of TakeLongestPrefixByRule, handing
// the caller's workspace and state through untouched.
bool TryProvinceRulePair4(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state,
                          std::uint32_t passValue);
bool TryProvinceRulePair5(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state,
                          std::uint32_t passValue);
bool TryProvinceRulePair6(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state,
                          std::uint32_t passValue);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_WORDHELPERS_H
