// Street rule 388 (TWN, second pass): a name, a directional word and a
// street keyword, with an optional unit in front and road section at the
// end ("FLAT 5 ZHONGSHAN N ROAD SEC 2"). The unit goes to the result set.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;

bool RecognizeStreet388(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true);
  if (!CutSectionRefusingOrdinal(rest, workspace, parser)) return false;
  TextSegment direction, type;
  if (!CutDirectionalAndKeyword(rest, direction, type, workspace, parser)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet388(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true));
  AssignDirectionalStreet(street, rest, workspace, parser);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 388) = {
    8, GrammarRule::kNoLimit, 4, 15, RULE_KIND_ANY, 2, &RecognizeStreet388, &BuildStreet388};

}  // namespace QV
