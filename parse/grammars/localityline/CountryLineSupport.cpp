/*
 * Reads address lines that combine postal code, locality, province and country, and stores their
 * parts. The work comes in pairs: a recognizer takes pieces off the segment, refuses the line when
 * a required piece is missing or units are left over, and marks success with hints and a score;
 * its builder reads the line again and fills the value's slots or the result lists. Builders check
 * little, so they need a line their recognizer has accepted. Some readings work on split words or
 * plain text instead and find their way back to the line's tokens through SetLineSlotByText.
 */
#include "parse/grammars/localityline/CountryLineSupport.h"

#include "parse/RuleSupport.h"
#include "parse/Tokenizer.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "text/CharClass.h"

namespace QV {

namespace {

UniString Units(std::u16string_view text) {
  return UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace

// Sets a total rather than adding to it: AddHint gets the difference to the weight already held,
// so a target of 3 over a held 1 passes 2.
void SetLineHints(TokenRange& range, ElementHintMask hints, std::int32_t weight) {
  range.AddHint(hints, weight - range.GetWeight());
}

bool PassesOriginTest(const TextSegment& segment, const GeneralParser& parser,
                      std::uint64_t least) {
  // With the standard rule tables the origin does not matter, and even an empty segment passes.
  // Otherwise the first token's originReference must reach the given minimum.
  if (UsesStandardRuleTables(parser)) return true;
  if (segment.IsEmpty()) return false;
  return segment.GetTokenAt(0, false).originReference >= least;
}

void SplitLineWordsAt(UniString text, std::u16string_view separators, StringList& words) {
  SplitIntoWords(text, Units(separators), words);
}

// Takes up to `count` words off the front of the list and returns them joined by blanks. The list
// is changed, so a caller reads a line by calling this again for the next part.
UniString TakeJoinedWords(StringList& words, std::uint64_t count, const UniString& source,
                          std::u16string_view separators) {
  UniString joined(words.GetAllocator());
  // Leaving early on zero also protects the n - 1 below, which would wrap around.
  if (count == 0 || words.GetCount() == 0) return joined;
  // A count beyond the list is cut down: 5 asked of 3 words takes the inclusive range 0 to 2.
  const std::uint64_t n = count < words.GetCount() ? count : words.GetCount();
  joined = words.Join(0, static_cast<std::uint32_t>(n - 1), Units(u" "));
  joined.TrimIfSpaced();
  words.RemoveRange(0, static_cast<std::uint32_t>(n - 1));
  // A single word has no inner gap where the blank could differ from the source, so it needs no
  // restoring.
  if (n >= 2) RestoreInputSpan(joined, source, separators);
  return joined;
}

// Turns text back into tokens of the line. The slot stays untouched when the text is empty or the
// line does not contain it.
void SetLineSlotByText(LocalityLineValue& value, LineSlot slot, const TokenRange& line,
                       const UniString& text) {
  if (text.IsEmpty()) return;
  // The search narrows this copy, and the caller's line keeps its tokens.
  TokenRange found(line);
  found.MatchesText(text);
  if (!found.IsEmpty()) SetLineSlot(value, slot, found);
}

std::uint64_t CountOwnCountryWords(const StringList& words, std::int32_t country) {
  std::int32_t n = 0;
  // A failed match and a count that is not positive both become 0, so the cast cannot turn a
  // negative number into a huge one.
  if (!IsOwnCountryNamePrefix(words, country, n) || n <= 0) return 0;
  return static_cast<std::uint64_t>(n);
}

// Pass 2 is tried when pass 1 took nothing, so a pass 1 match wins even if pass 2 would take more
// units.
void TakeGrammarPrefixEither(TextSegment& source, TextSegment& out, std::int32_t g) {
  TakeGrammarPrefix(source, out, g, 1);
  if (out.HasNoUnits()) TakeGrammarPrefix(source, out, g, 2);
}

// Same order of passes as TakeGrammarPrefixEither, but at the end of the source.
void TakeGrammarSuffixEither(TextSegment& source, TextSegment& out, std::int32_t g) {
  TakeGrammarSuffix(source, out, g, 1);
  if (out.HasNoUnits()) TakeGrammarSuffix(source, out, g, 2);
}

bool GrammarAcceptsWholeEither(const TextSegment& segment, std::int32_t g, TextSegment& match) {
  if (segment.HasNoUnits()) return false;
  for (std::uint32_t pass : {1u, 2u}) {
    // Each pass starts from a fresh copy, so a failed pass 1 leaves no trace for pass 2. `match`
    // is written on success alone.
    TextSegment copy(segment);
    if (copy.MatchSubGrammar(g, pass, true)) {
      match = copy;
      return true;
    }
  }
  return false;
}

// Counts the characters of the joined text, so two tokens of one character each can pass as well
// as one token of two.
bool IsTwoCharacterPiece(const TokenRange& piece) {
  if (piece.IsEmpty()) return false;
  return piece.GetJoinedToken().text.GetCharLength() == 2;
}

// Returns the index of the first unit made of four or more decimal digits, or the unit count when
// there is none. For units "12", "1050", "77777" the result is 1. Callers must compare with the
// unit count before using the index.
std::uint64_t FindLongNumberUnit(const TextSegment& segment) {
  constexpr std::uint32_t kLeastChars = 4;
  const std::uint64_t units = segment.GetUnitCount();
  for (std::uint64_t i = 0; i < units; ++i) {
    const UniString& text = segment.GetUnitToken(i).text;
    if (text.GetCharLength() >= kLeastChars && IsAllDecimalDigits(text)) return i;
  }
  return units;
}

void SetFrenchLineScore(TokenRange& segment, std::uint32_t passValue) {
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
}

ProvinceToken* AppendLineProvince(GrammarResultSet* results, const TokenRange& piece,
                                  std::uint32_t level) {
  // Without a result set nothing is added, and the caller gets null, as it does when AddValue
  // yields null.
  if (results == nullptr) return nullptr;
  ProvinceToken* added = results->AddValue(results->ProvinceList, piece);
  if (added != nullptr) {
    added->range.SetRuleId(0);
    added->Level = level;
  }
  return added;
}

// Succeeds when nothing is left, with or without a country, so callers look at `country` to learn
// whether one was found.
bool TakeOptionalCountry(TextSegment& segment, TextSegment& country) {
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  return segment.HasNoUnits();
}

namespace {

bool IsMarkerWordToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return IsLexiconClass20000Value100Token(s);
}

}  // namespace

// Strips a marker word, and a marked number after it, from the end of the segment. Units may
// already be gone from the segment when this returns false.
bool TakeMarkerTail(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser) {
  // The result is ignored because the number is optional. It has to go first, since it stands
  // behind the marker word.
  segment.TakeLongestSuffixWhere(IsMarkedNumberToken, ws, parser, 0, 1);
  return !segment.TakeLongestSuffixWhere(IsMarkerWordToken, ws, parser, 0, 1).HasNoUnits() &&
         !segment.HasNoUnits();
}

// Fills code, country and locality slots by taking the outer pieces first and leaving the rest as
// locality. With `codeFirst` false the code is read from the very end, so the country stands
// before it. The slots are not cleared here, unlike in the builders that take a whole line.
void BuildCodeCountryAndLocality(const TextSegment& line, LocalityLineValue& value,
                                 bool codeFirst) {
  TextSegment rest(line), code, country;
  if (codeFirst) {
    TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  } else {
    TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
  }
  SetLineSlot(value, kLinePostalCode, code);
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  // When the code and country readings use up the line, the country slot is not written.
  if (!rest.HasNoUnits()) SetLineSlot(value, kLineCountry, country);
  SetLineSlot(value, kLineLocality1, rest);
}

// Takes a postal code from one end and accepts it from a score of 80 upwards. With a score of 79
// the answer is false although the code has already left the segment, so callers give up on the
// line at that point.
bool TakeReliableCode(TextSegment& segment, TextSegment& code, bool prefix) {
  constexpr std::int32_t kLeastCodeScore = 80;
  if (prefix) {
    TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  } else {
    TakeGrammarSuffix(segment, code, PostalCodeGrammar, kLineFirstPass);
  }
  return !code.HasNoUnits() && code.GetScore() >= kLeastCodeScore;
}

// Reads a locality that may be followed by a country. The line's score is the locality's own
// score, so a doubtful locality makes a doubtful line.
bool RecognizeLocalityAndCountry(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TextSegment locality;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineBothPasses);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!segment.HasNoUnits()) {
    TextSegment country;
    // The country has to cover the whole remainder; a partial match refuses the line.
    if (!GrammarAcceptsWhole(segment, CountryGrammar, kLineBothPasses, &country)) return false;
    segment.AddHint(country.GetHintMask(), country.GetWeight());
  }
  segment.AddHint(C_LO1, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), locality.GetScore(), 0);
  return true;
}

// Works through the result lists instead of the value's slots, which are just cleared.
bool BuildLocalityAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TextSegment rest(line), locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, locality, 1, C_LO1);
  // The rest is stored as country without matching it again, because the recognizer has accepted
  // it as one.
  if (!rest.HasNoUnits()) AppendLineCountry(results, rest, 1);
  return true;
}

// A reliable code is enough by itself. If units follow it, they must be a country down to the last
// unit. In both cases the line takes over the code's score.
bool RecognizeCodeAndCountry(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment code, country;
  if (!TakeReliableCode(segment, code, true)) return false;
  const auto pass = static_cast<std::int32_t>(passValue);
  if (segment.HasNoUnits()) {
    segment.AddHint(code.GetHintMask(), code.GetWeight());
    segment.SetScore(pass, code.GetScore(), 0);
    return true;
  }
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (country.HasNoUnits() || !segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | country.GetHintMask(),
                  code.GetWeight() + country.GetWeight());
  segment.SetScore(pass, code.GetScore(), 0);
  return true;
}

// Repeats the recognizer's first-pass reading but not its score check, so a code below the limit
// would be stored too.
bool BuildCodeAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, country;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  if (!rest.HasNoUnits()) {
    TakeGrammarPrefix(rest, country, CountryGrammar, kLineFirstPass);
    SetLineSlot(v, kLineCountry, country);
  }
  return true;
}

// Accepts a province with an optional country after it. The match must carry C_PV1 and must not
// have span flag 10, whereas the locality recognizers here demand that flag.
bool RecognizeProvinceAndCountry(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TextSegment province, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0 || province.HasSpanFlag10()) {
    return false;
  }
  if (!TakeOptionalCountry(segment, country)) return false;
  segment.AddHint(C_PV1, 1);
  // A country raises the weight from 1 to 2.
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildProvinceAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineFirstPass);
  SetLineSlot(v, kLineProvince1, province);
  // Records one province level alongside the slot.
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

// Reads locality, reliable code and optional country in that order. The locality must be followed
// by a code, so a locality alone fails in TakeReliableCode.
bool RecognizeLocalityAndCode(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  TextSegment code, locality, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Adds locality, code and country to the result lists, taking whatever follows the code as the
// country.
bool BuildLocalityAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TextSegment rest(line), locality, code;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, locality, 1, C_LO1);
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineBothPasses);
  AppendLinePostalCode(results, code, 1);
  if (!rest.HasNoUnits()) AppendLineCountry(results, rest, 1);
  return true;
}

// Like RecognizeCodeAndCountry, but a code of low score is accepted, so the score passed on has to
// express the doubt.
bool RecognizeAnyCodeAndCountry(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment code, country;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits()) return false;
  const auto pass = static_cast<std::int32_t>(passValue);
  if (segment.HasNoUnits()) {
    segment.AddHint(code.GetHintMask(), code.GetWeight());
    segment.SetScore(pass, code.GetScore(), 0);
    return true;
  }
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (country.HasNoUnits() || !segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | country.GetHintMask(),
                  code.GetWeight() + country.GetWeight());
  // With a country, the code's score goes into the last argument and the middle one is 0; a code
  // alone does it the other way round.
  segment.SetScore(pass, 0, code.GetScore());
  return true;
}

// Reads province, reliable code and optional country. Unlike RecognizeProvinceAndCountry it does
// not look at span flag 10, so the code that must follow is the extra evidence.
bool RecognizeProvinceAndCode(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  TextSegment province, code, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  MarkLineSuccess(segment, code.GetHintMask() | C_PV1, code.GetWeight() + 1, country, passValue);
  return true;
}

// Shared ending for accepted lines. The given weight covers the required parts, and a country adds
// 1: a code of weight 1 plus a province gives 2, or 3 with a country.
void MarkLineSuccess(TokenRange& segment, ElementHintMask mask, std::int32_t weight,
                     const TextSegment& country, std::uint32_t passValue) {
  segment.AddHint(mask, weight);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

// Takes the province and the code from the front and keeps the remainder as the country.
bool BuildProvinceAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province, code;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

namespace {

// The number of decimal digits that end the text (0 when it holds no
// other character).
std::uint32_t TrailingDigitRun(const UniString& text) {
  const std::uint32_t length = text.GetCharLength();
  std::uint32_t n = 0;
  // Steps back from the end one character at a time, with n as both the count so far and the
  // offset of the next character to test.
  while (n < length && IsAllDecimalDigits(UniString::ConstructSubstring(text, length - n - 1, 1))) {
    ++n;
  }
  // "NY10001" gives 5. "10001" alone reaches the start of the text and gives 0, since no state
  // would be left in front.
  return n < length ? n : 0;
}

}  // namespace

// Works on the text instead of the units, so a state and a code written together can still be
// separated. For "NY10001" the length is 7 and n is 5, so the code is "10001" and the state is
// "NY".
bool RecognizeStateAndCode(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                           GrammarRunState&, std::uint32_t passValue) {
  const UniString text = segment.CopyMatchTextWithTail(Units(u"."));
  const std::uint32_t n = TrailingDigitRun(text);
  if (n == 0) return false;
  const std::uint32_t length = text.GetCharLength();
  // The digits may be part of a larger token, so they are tokenized again by themselves before the
  // postal code grammar sees them.
  Tokenizer digits(parser);
  OriginRecord origin;
  digits.AddText(UniString::ConstructSubstring(text, length - n, n), 1, 1, origin, 0);
  TextSegment code = TextSegment::ConstructWhole(digits);
  if (!code.MatchSubGrammar(PostalCodeGrammar, passValue, true)) return false;
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  UniString state = UniString::ConstructSubstring(text, 0, length - n);
  state.TrimIfSpaced();
  // The state goes in as one entry, even with blanks inside, so a match count of 1 means the whole
  // state text was used.
  words.AppendUnique(state, false);
  std::uint64_t count = 0;
  if (!FindProvincePrefix(words, parser, count, 1, passValue, UsesStandardRuleTables(parser)) ||
      count != 1) {
    return false;
  }
  // The segment was not consumed here, so the weight is set as a total of 2, for code and
  // province.
  SetLineHints(segment, C_PC | C_PV1, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 0);
  return true;
}

// Splits the text as the recognizer does and looks up both halves in the line. When no digits end
// the text, the code half is empty and its slot stays unset.
bool BuildStateAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  const UniString text = line.CopyMatchText();
  const std::uint32_t n = TrailingDigitRun(text);
  const std::uint32_t length = text.GetCharLength();
  SetLineSlotByText(v, kLinePostalCode, line, UniString::ConstructSubstring(text, length - n, n));
  UniString state = UniString::ConstructSubstring(text, 0, length - n);
  state.TrimIfSpaced();
  SetLineSlotByText(v, kLineProvince1, line, state);
  return true;
}

namespace {

// Lower than the 80 asked by TakeReliableCode: here two locality rules must also fit around the
// code.
constexpr std::int32_t kLeastTwoLevelCodeScore = 60;

// Gives IsOwnCountryNameToken the parameter list that TakeLongestPrefixByRule expects of a
// recognizer; the run state and pass value are not used.
bool NamesOwnCountry(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                     GrammarRunState&, std::uint32_t) {
  return IsOwnCountryNameToken(segment, ws, &parser);
}

}  // namespace

// Takes the longest front piece that one numbered locality rule accepts, instead of the locality
// grammar as a whole. The rule comes from the parser's own tables; an id they do not hold passes a
// null recognizer on.
TextSegment TakeLocalityRulePrefix(TextSegment& segment, std::int32_t id, ParseWorkspace* ws,
                                   GeneralParser& parser, GrammarRunState& state) {
  const GrammarRule* rule = parser.GetRuleTables().Find(LocalityGrammar, id);
  return segment.TakeLongestPrefixByRule(rule != nullptr ? rule->recognize : nullptr, ws, parser,
                                         state, kLineBothPasses);
}

// The result has no units when no own country name starts the segment, which callers use as the
// test.
TextSegment TakeOwnCountryPrefix(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                                 GrammarRunState& state) {
  return segment.TakeLongestPrefixByRule(&NamesOwnCountry, ws, parser, state, kLineBothPasses);
}

namespace {

// The two-level lines: an optional country at the end, the postal code at
// the front (`codeFirst`) or before the country, then the dependent
// locality and the locality.
void TakeTwoLevelCode(TextSegment& segment, TextSegment& code, bool codeFirst) {
  if (codeFirst) {
    TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  } else {
    TakeGrammarSuffix(segment, code, PostalCodeGrammar, kLineFirstPass);
  }
}

// Shared by both two-level forms. The country has to be taken first, because a code at the end
// stands in front of it. Between them the two locality rules must cover what is left.
bool RecognizeTwoLevels(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue, bool codeFirst) {
  TextSegment country, code;
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  TakeTwoLevelCode(segment, code, codeFirst);
  if (code.HasNoUnits() || code.GetScore() < kLeastTwoLevelCodeScore) return false;
  // Rule 2 reads the dependent locality and must leave units for the main one.
  if (TakeLocalityRulePrefix(segment, 2, ws, parser, state).HasNoUnits() ||
      segment.HasNoUnits()) {
    return false;
  }
  // Rule 1 must then reach the end; a single leftover unit refuses the line.
  if (TakeLocalityRulePrefix(segment, 1, ws, parser, state).HasNoUnits() ||
      !segment.HasNoUnits()) {
    return false;
  }
  // The weight of 3 counts the code and the two localities.
  segment.AddHint(C_PC | C_LO1 | C_LO2, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Follows the recognizer's order so that the pieces fall out the same way. Country and code go
// into slots, while the two localities go into the result lists.
bool BuildTwoLevels(TextSegment& line, ParseToken& value, GrammarResultSet* results,
                    ParseWorkspace* ws, GeneralParser& parser, GrammarRunState& state,
                    bool codeFirst) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), country, code;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  SetLineSlot(v, kLineCountry, country);
  TakeTwoLevelCode(rest, code, codeFirst);
  SetLineSlot(v, kLinePostalCode, code);
  const TextSegment dependent = TakeLocalityRulePrefix(rest, 2, ws, parser, state);
  // What rule 2 leaves is the main locality. Rule 1 is not run again, since the recognizer has
  // shown that it covers this rest.
  AppendLineLocality(results, rest, 1, C_LO1);
  AppendLineLocality(results, dependent, 2, C_LO2);
  return true;
}

}  // namespace

// Form with the code behind the localities: dependent locality, locality, code, optional country.
bool RecognizeTwoLevelsAndCode(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                               GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeTwoLevels(segment, ws, parser, state, passValue, false);
}

bool BuildTwoLevelsAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state) {
  return BuildTwoLevels(line, value, results, ws, parser, state, false);
}

// Form with the code in front: code, dependent locality, locality, optional country.
bool RecognizeCodeAndTwoLevels(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                               GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeTwoLevels(segment, ws, parser, state, passValue, true);
}

bool BuildCodeAndTwoLevels(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state) {
  return BuildTwoLevels(line, value, results, ws, parser, state, true);
}

void SplitRecognizeWords(const TextSegment& segment, StringList& words) {
  SplitLineWordsAt(segment.CopyMatchTextWithTail(Units(u".")), kWordSeparators, words);
}

// Reads locality, marker word and own country off the list. Returns 1 when the marker ends the
// words, 2 when an own country name follows it and ends them, and 0 for other lines. The words
// read so far are gone from the list whatever the result.
int ReadMarkedLocalityWords(StringList& words, GeneralParser& parser) {
  std::uint64_t count = 0;
  if (!FindLocalityPrefix(words, parser, count, 1, UsesStandardRuleTables(parser))) return 0;
  RemoveWords(words, 1, count);
  // A locality without anything behind it is refused, as the marker is required.
  if (words.GetCount() == 0) return 0;
  const bool marker = MatchClass20000Head(words, parser.GetCountryIndex(), count);
  if (marker) {
    RemoveWords(words, 1, count);
    if (words.GetCount() == 0) return 1;
  }
  count = CountOwnCountryWords(words, parser.GetCountryIndex());
  if (count > 0) RemoveWords(words, 1, count);
  // Without a marker the answer is 0 even if a country used up the words.
  return words.GetCount() == 0 && marker ? 2 : 0;
}

namespace {

constexpr std::uint32_t kMostNumberChars = 3;

// The first word holds no letter and has at most three characters.
bool IsShortNumberWord(const StringList& words) {
  const StringList::Node* head = words.GetHead();
  if (head == nullptr) return false;
  // Tests letters and length and does not ask for a digit, so a short word of punctuation passes
  // as well.
  return (head->text.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0 &&
         head->text.GetCharLength() <= kMostNumberChars;
}

// Moves the first word to the end of `text`, after a blank.
void AppendFirstWord(StringList& words, UniString& text) {
  // The list must not be empty, because its head is read without a check.
  text.Append(Units(u" "));
  text.Append(words.GetHead()->text);
  // If the text was empty, the blank added above now leads it and has to go.
  text.TrimIfSpaced();
  RemoveWords(words, 1, 1);
}

}  // namespace

// Consumes the words from left to right: locality, marker, short number, own country, residue. The
// first three are gathered into one locality text, and the slots are found again by text in the
// line. The slots are not cleared here.
void BuildMarkedLocalityWords(const TextSegment& line, LocalityLineValue& value,
                              GeneralParser& parser, StringList& words, const UniString& source,
                              bool alwaysLevel) {
  std::uint64_t count = 0;
  UniString locality(parser.GetAllocator());
  if (FindLocalityPrefix(words, parser, count, 1, UsesStandardRuleTables(parser))) {
    locality = TakeJoinedWords(words, count, source, kBuildWordSeparators);
  }
  if (MatchClass20000Head(words, parser.GetCountryIndex(), count)) AppendFirstWord(words, locality);
  // Taken before the number is moved, so a line that ends in marker and number still counts as
  // having words after the marker and gets its level.
  const bool wordsAfterMarker = words.GetCount() != 0;
  // An empty list is fine here, since the test answers false without a first word.
  if (IsShortNumberWord(words)) AppendFirstWord(words, locality);
  SetLineSlotByText(value, kLineLocality1, line, locality);
  if (alwaysLevel || wordsAfterMarker) value.Trailing[kLocalityLevelsWord] = 1;
  if (words.GetCount() == 0) return;
  count = CountOwnCountryWords(words, parser.GetCountryIndex());
  if (count > 0) {
    SetLineSlotByText(value, kLineCountry, line,
                      TakeJoinedWords(words, count, source, kBuildWordSeparators));
  }
  // Words that no step could place are kept together in the residue slot, so they are not lost.
  if (words.GetCount() != 0) {
    SetLineSlotByText(value, kLineResidue, line,
                      TakeJoinedWords(words, words.GetCount(), source, kBuildWordSeparators));
  }
}

namespace {

// The shortest country suffix (pass 1) of the segment.
TextSegment TakeShortestCountrySuffix(TextSegment& segment) {
  // Comes back without units when no country ends the segment.
  TextSegment country;
  country.AssignRange(segment);
  country.Clear();
  std::uint32_t passFlags = kLineFirstPass;
  segment.TakeShortestSuffixOf(country, CountryGrammar, passFlags, false, true);
  return country;
}

}  // namespace

// Reads locality, a short district designator and an optional country. Both ends are cut off
// first, and what remains in the middle must pass as the designator. `letters` chooses whether
// that is a short word without digits or a short piece without letters.
bool RecognizeLocalityWithDistrict(TextSegment& segment, std::uint32_t passValue, bool letters) {
  const TextSegment country = TakeShortestCountrySuffix(segment);
  TextSegment locality;
  locality.AssignRange(segment);
  locality.Clear();
  std::uint32_t passFlags = kLineBothPasses;
  // The shortest match is wanted, because a longer one could take the designator into the locality
  // and leave nothing to test.
  segment.TakeShortestPrefixOf(locality, LocalityGrammar, passFlags, false, true);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  const bool designator = letters ? IsShortWordWithoutDigits(segment)
                                  : IsShortNonLetterToken(segment, nullptr, nullptr);
  if (!designator) return false;
  segment.AddHint(locality.GetHintMask(), locality.GetWeight());
  // The country is optional and adds 1 to the locality's weight.
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocalityWithDistrict(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  // Uses the same country reading as the recognizer, so the same units leave the line.
  const TextSegment country = TakeShortestCountrySuffix(rest);
  if (!country.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  // The designator is not split off: locality and district stay together in the first locality
  // slot, as one level.
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace QV
