// Street rule 387 (GBR, TWN; second pass): a unit, then a name and a street
// keyword with an optional road section at the end ("FLAT 5 ZHONGSHAN ROAD
// SEC 2"). The unit goes to the result set.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;

bool RecognizeStreet387(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (!CutNameAndKeyword(rest, workspace, parser)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet387(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true));
  AssignNameAndKeyword(street, rest, workspace, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 387) = {
    6, GrammarRule::kNoLimit, 2, 10, RULE_KIND_ANY, 2, &RecognizeStreet387, &BuildStreet387};

}  // namespace QV
