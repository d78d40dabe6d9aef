// CountryLineSupport: what the country and certified last-line rules share:
// exact hint words and weights, the origin test of the alternative rule
// tables, the word-list cuts of the rules that read a line as words, the
// "pass 1, else pass 2" cuts and the line's slots set by text.
//
//     StringList words(parser.GetAllocator());
//     SplitLineWordsAt(segment.CopyMatchText(), u"/-(),", words);
//     UniString code = TakeJoinedWords(words, count, segment.CopyMatchText(), u"/-(),");
//     SetLineSlotByText(value, kLinePostalCode, line, code);
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_LOCALITYLINE_COUNTRYLINESUPPORT_H
#define QV_PARSE_GRAMMARS_LOCALITYLINE_COUNTRYLINESUPPORT_H

#include <cstdint>
#include <string_view>

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// The source levels of a line made from another element (0: none).
constexpr int kSourceLocalityLevelWord = 2;
constexpr int kSourceProvinceLevelWord = 6;

// ORs the hints into the range's hint word and makes its weight exactly
// `weight` (the rules that set, rather than add, a weight).
void SetLineHints(TokenRange& range, ElementHintMask hints, std::int32_t weight);

// With the alternative rule tables a rule refuses a line whose first token
// has an origin value below `least`; with the standard tables it passes.
bool PassesOriginTest(const TextSegment& segment, const GeneralParser& parser,
                      std::uint64_t least = 5);

// Cuts `text` into words: every character of `separators` counts as a
// blank, runs of blanks collapse.
void SplitLineWordsAt(UniString text, std::u16string_view separators, StringList& words);

// Removes the first `count` words and joins them with single blanks; a run
// of two or more words is given back as the stretch of `source` it covers.
UniString TakeJoinedWords(StringList& words, std::uint64_t count, const UniString& source,
                          std::u16string_view separators);

// The slot takes the first stretch of the line whose tokens read `text`;
// nothing for an empty text.
void SetLineSlotByText(LocalityLineValue& value, LineSlot slot, const TokenRange& line,
                       const UniString& text);

// The leading words name the parse's country: their number, else 0.
std::uint64_t CountOwnCountryWords(const StringList& words, std::int32_t country);

// The longest prefix (suffix) of grammar g in pass 1; when that finds
// nothing, in pass 2.
void TakeGrammarPrefixEither(TextSegment& source, TextSegment& out, std::int32_t g);
void TakeGrammarSuffixEither(TextSegment& source, TextSegment& out, std::int32_t g);
// Grammar g accepts the whole segment in pass 1, else in pass 2 (first
// match); `match` receives the accepted copy.
bool GrammarAcceptsWholeEither(const TextSegment& segment, std::int32_t g, TextSegment& match);

// The words of a locality with the lexicon's delivery marker word
// ("PARIS CEDEX 08 FRANCE"): the locality words, the marker word with an
// optional short number, and the own country. 0 when the words do not
// read so, 1 for a marked locality, 2 for one followed by the country.
int ReadMarkedLocalityWords(StringList& words, GeneralParser& parser);
// The build's reading of the same words: the locality with its marker and
// number into the first locality level (its level word set when
// `alwaysLevel` or words follow the marker), the country, and the words
// left over as residue. `source` is the line's match text.
void BuildMarkedLocalityWords(const TextSegment& line, LocalityLineValue& value,
                              GeneralParser& parser, StringList& words, const UniString& source,
                              bool alwaysLevel);
// The separators of the word-list rules: of the recognise functions and of
// the builds.
inline constexpr char16_t kWordSeparators[] = u"/-,";
inline constexpr char16_t kBuildWordSeparators[] = u"/-(),";
// The segment's match text with a trailing "." kept, cut into words.
void SplitRecognizeWords(const TextSegment& segment, StringList& words);

// A known locality with its district designator and an optional country
// ("DUBLIN 4", "ODENSE SV"): the designator is one word unit of at most
// three characters, without letters (or, for `letters`, without digits).
// The build keeps the designator in the first locality level.
bool RecognizeLocalityWithDistrict(TextSegment& segment, std::uint32_t passValue, bool letters);
bool BuildLocalityWithDistrict(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                               GrammarResultSet* results, ParseWorkspace* ws,
                               GeneralParser& parser, GrammarRunState& state);

// The longest prefix that locality rule `id` accepts (both passes); the
// longest prefix that names the parse's own country.
TextSegment TakeLocalityRulePrefix(TextSegment& segment, std::int32_t id, ParseWorkspace* ws,
                                   GeneralParser& parser, GrammarRunState& state);
TextSegment TakeOwnCountryPrefix(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                                 GrammarRunState& state);

// Success of a sequence rule: the mask and weight, C_CO|C_ISO (weight 1)
// for a country piece, and the score 100 (60 in pass 2).
void MarkLineSuccess(TokenRange& segment, ElementHintMask mask, std::int32_t weight,
                     const TextSegment& country, std::uint32_t passValue);

// The French rules' shapes: the piece's joined text, as written, is two
// characters long ("08", "#8"); the first word unit of at least four
// characters, all digits (its index, or the unit count when none).
bool IsTwoCharacterPiece(const TokenRange& piece);
std::uint64_t FindLongNumberUnit(const TextSegment& segment);

// The score of the French rules that run in pass 2 only: 60 less 40.
void SetFrenchLineScore(TokenRange& segment, std::uint32_t passValue);

// Appends a province value over the piece with the level word given.
ProvinceToken* AppendLineProvince(GrammarResultSet* results, const TokenRange& piece,
                                  std::uint32_t level);

// The optional country after a line's pieces: the country prefix (pass 1)
// of the rest; true when nothing is left after it.
bool TakeOptionalCountry(TextSegment& segment, TextSegment& country);
// The tail of the marker-word lines: an optional number ("08") at the end,
// then the marker word before it; true when the marker was found and text
// stands before it.
bool TakeMarkerTail(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser);
// The build of the marker-word lines: the postal code (the first-pass
// prefix, or suffix), then a country at the end when text stands before
// it; the rest is the locality.
void BuildCodeCountryAndLocality(const TextSegment& line, LocalityLineValue& value, bool codeFirst);
// The longest prefix of grammar g (pass 1) that scores at least 80: a
// postal code the lines can rely on.
bool TakeReliableCode(TextSegment& segment, TextSegment& code, bool prefix);

// The rules that other rule ids repeat: 507 (locality, optional country),
// 508 (postal code, optional country) and 509 (province, optional country).
bool RecognizeLocalityAndCountry(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                                 GrammarRunState& state, std::uint32_t passValue);
bool BuildLocalityAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                             GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                             GrammarRunState& state);
bool RecognizeCodeAndCountry(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                             GrammarRunState& state, std::uint32_t passValue);
bool BuildCodeAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                         GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                         GrammarRunState& state);
bool RecognizeProvinceAndCountry(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                                 GrammarRunState& state, std::uint32_t passValue);
bool BuildProvinceAndCountry(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                             GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                             GrammarRunState& state);

// 519 (a known locality, a postal code scoring 80 or more and an optional
// country; the build appends the pieces to the result set), 594 (a postal
// code of any score and an optional country, pass 2), 628 (a province, a
// postal code and an optional country) and 631 (a state name and a postal
// code at the end of the text, "NSW2000", "NSW 2000").
bool RecognizeLocalityAndCode(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                              GrammarRunState& state, std::uint32_t passValue);
bool BuildLocalityAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                          GrammarRunState& state);
bool RecognizeAnyCodeAndCountry(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                                GrammarRunState& state, std::uint32_t passValue);
bool RecognizeProvinceAndCode(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                              GrammarRunState& state, std::uint32_t passValue);
bool BuildProvinceAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                          GrammarRunState& state);
bool RecognizeStateAndCode(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state, std::uint32_t passValue);
bool BuildStateAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                       GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                       GrammarRunState& state);

// 743 (a dependent locality, a locality, a postal code scoring 60 or more
// and an optional country; the build appends the two localities to the
// result set at levels 1 and 2).
bool RecognizeTwoLevelsAndCode(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                               GrammarRunState& state, std::uint32_t passValue);
bool BuildTwoLevelsAndCode(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state);
// 43: the same with the postal code first ("50000 BANGSAR KUALA LUMPUR").
bool RecognizeCodeAndTwoLevels(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                               GrammarRunState& state, std::uint32_t passValue);
bool BuildCodeAndTwoLevels(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITYLINE_COUNTRYLINESUPPORT_H
