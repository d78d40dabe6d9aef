/*
 * Reads lines that open with building words, by cutting those words off the front and testing or
 * storing the rest. There are two cuts, one by units on a TextSegment and one by tokens on a
 * TokenRange, and a recognizer and its build must use the same one. The builds repeat the cut from
 * the segment, since nothing is carried over from recognition. They ignore its result, so they
 * rely on a segment that has already been accepted.
 */
#include "parse/grammars/building/BuildingWordFirstSupport.h"

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

constexpr std::int32_t kCertifiedMode = 0;
constexpr std::uint64_t kFirstCertifiedPart = 2;
constexpr std::uint64_t kLastCertifiedPart = 5;

// The building-word tokens and the rest after them.
bool CutWordTokens(const TextSegment& segment, TokenRange& words, TokenRange& rest,
                   ParseWorkspace* workspace, GeneralParser& parser) {
  // The target is a TokenRange, so the cut below goes by tokens and can end inside a unit that
  // joins several of them.
  rest = segment;
  words = TakeBuildingWordPrefix(rest, kBuildingAnyLength, workspace, parser);
  return !words.IsEmpty() && !rest.IsEmpty();
}

}  // namespace

bool PassesCertifiedOriginTest(const TextSegment& segment, const GeneralParser& parser) {
  return PassesCertifiedOriginTest(segment, parser, kLastCertifiedPart);
}

bool PassesCertifiedOriginTest(const TextSegment& segment, const GeneralParser& parser,
                               std::uint64_t lastPart) {
  // Any other mode passes without a look at the origin. In mode 0 with `lastPart` 5, origins 2 to
  // 5 pass while 1 and 6 fail; a `lastPart` below 2 refuses every segment.
  if (parser.GetRequest().modeUsed != kCertifiedMode) return true;
  const std::uint64_t part = segment.GetTokenAt(0, false).originReference;
  return part >= kFirstCertifiedPart && part <= lastPart;
}

bool CutLeadingBuildingWords(const TextSegment& segment, TextSegment& words, TextSegment& rest,
                             ParseWorkspace* workspace, GeneralParser& parser) {
  // `segment` stays whole, but `words` and `rest` are overwritten even when the result is false.
  // "RESIDENCE LES PINS" gives "RESIDENCE" and "LES PINS"; a line of building words alone leaves
  // no rest and fails.
  rest = segment;
  words = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                      kBuildingAnyLength, 1);
  return HasCharacters(words) && HasCharacters(rest);
}

bool HasMarkerAtAnEnd(const TextSegment& name, ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment probe(name);
  probe = name;
  if (HasCharacters(probe.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                                 kBuildingAnyLength, 1))) {
    return true;
  }
  // The front cut works on `probe` itself, so the name is restored to have the back tested on all
  // of it.
  probe = name;
  return HasCharacters(probe.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                                    kBuildingAnyLength, 1));
}

bool BuildWordAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  // Starting values only; the cut replaces both. "BATIMENT 12" puts "BATIMENT" in Text3 and "12"
  // in Text2.
  TextSegment words(segment), rest(segment);
  CutLeadingBuildingWords(segment, words, rest, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = words.GetText(0);
  building.Text2() = rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

bool BuildWordTokensAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                              GrammarResultSet*, ParseWorkspace* workspace,
                              GeneralParser& parser, GrammarRunState&) {
  TokenRange words(segment), rest(segment);
  // Must stay the token cut that RecognizeWordTokensAndNumbers makes; a cut by units could put the
  // border between word and number elsewhere.
  CutWordTokens(segment, words, rest, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = words.GetText(0);
  building.Text2() = rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

bool BuildWordAndName(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment words(segment), rest(segment);
  // The same unit cut as in RecognizeWordAndPlainName. The rest is a name here, so the
  // number-after-word mark is not set.
  CutLeadingBuildingWords(segment, words, rest, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = words.GetText(0);
  building.Text1() = rest.GetText(0);
  return true;
}

bool RecognizeWordTokensAndNumbers(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&,
                                   std::uint32_t passValue) {
  TokenRange words(segment), rest(segment);
  if (!CutWordTokens(segment, words, rest, workspace, parser)) return false;
  // The word run is tested as a whole: if it also reads as a house-number marker, the number
  // behind it is not taken for a building's.
  if (IsHouseNumberMarkerToken(TextSegment::ConstructFromRange(words), workspace, &parser)) {
    return false;
  }
  const TokenRange numbers = rest.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  // The number run has to use up the rest. "BATIMENT 12" leaves nothing and passes; "BATIMENT 12
  // A" leaves "A" and is refused.
  if (!HasCharacters(numbers) || !rest.IsEmpty()) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool RecognizeWordAndPlainName(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  // Only markers at the ends of the rest refuse the line; digits in it are not tested here.
  if (HasMarkerAtAnEnd(rest, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

}  // namespace QV
