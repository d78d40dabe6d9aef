// Street rule 375 (TWN): a house number, a name, a directional word and a
// street keyword, with an optional road section at the end ("12 ZHONGSHAN N
// ROAD SEC 2"). The house number goes to the result set.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet375(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutSectionRefusingOrdinal(rest, workspace, parser)) return false;
  if (CutShortestPrefix(rest, HouseNumberGrammar, kStreetBothPasses, true).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  TextSegment direction, type;
  if (!CutDirectionalAndKeyword(rest, direction, type, workspace, parser)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet375(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutShortestPrefix(rest, HouseNumberGrammar, kStreetBothPasses, true);
  AssignDirectionalStreet(street, rest, workspace, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 375) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet375, &BuildStreet375};

}  // namespace QV
