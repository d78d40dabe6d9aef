// Street rule 364 (TWN): a house number, a main street that is one street
// word and its number, a second street word (a lane or alley) and its
// number, with an optional road section at the end. The rule's own street
// is the second word (pre-descriptor) with its number (name); the main
// street with its number goes to the street list and the house number,
// linked to neither, to the house-number list.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Street-word classes of a lane (2) or an alley (4).
constexpr std::uint32_t kLaneOrAlley = 6;
// Level bit of a street that is a lane or alley of another.
constexpr std::uint32_t kSideStreetLevel = 0x1000;

bool RecognizeStreet364(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange number;
  if (!CutSectionThenNumber(rest, number, workspace, parser)) return false;
  // The plain numbers are IsMarkedNumberToken's (digits after an optional
  // "#" or "NO").
  if (CutSuffixWhere(rest, IsMarkedNumberToken, workspace, parser).IsEmpty() || rest.IsEmpty()) {
    return false;
  }
  const TokenRange word = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  if (word.IsEmpty() || rest.IsEmpty() || (ClassifyLexiconWord(word) & kLaneOrAlley) == 0) {
    return false;
  }
  if (CutSuffixWhere(rest, IsMarkedNumberToken, workspace, parser).IsEmpty() || rest.IsEmpty()) {
    return false;
  }
  if (!IsStreetKeywordRange(rest, workspace, &parser) ||
      (ClassifyLexiconWord(rest) & kLaneOrAlley) == 0) {
    return false;
  }
  SetHintAndWeight(segment, D_ST | D_NR, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet364(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  SetAdditionalInfo(street, CutSuffixWhere(rest, IsSectionWordToken, workspace, parser), parser);
  AddUnlinkedHouseNumber(results,
                         CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true));
  const TokenRange number = CutSuffixWhere(rest, IsMarkedNumberToken, workspace, parser);
  const TokenRange word = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  street.Level = ClassifyLexiconWord(word) | kSideStreetLevel;
  AssignStreetParts(street, {.preDescriptor = &word, .name = &number}, parser);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 364) = {
    4, 25, 2, 8, RULE_KIND_ANY, 1, &RecognizeStreet364, &BuildStreet364};

}  // namespace QV
