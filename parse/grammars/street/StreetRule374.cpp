// Street rule 374 (TWN): a house number and a street that is one street
// word, with an optional road section at the end ("12 ZHONGXIAO ROAD SEC 2"
// read as "12", the street word, "SEC 2"). The street word is kept as the
// pre-descriptor, the section as additional information.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet374(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TokenRange rest(segment);
  CutSuffixWhere(rest, IsSectionWordToken, workspace, parser);
  TokenRange number;
  if (HouseNumbersOff(state)) {
    // Without house numbers only a line of the input's Street element.
    if (!StartsInStreetElement(segment)) return false;
  } else {
    number = CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
    if (number.IsEmpty() || rest.IsEmpty()) return false;
  }
  if (!IsStreetKeywordRange(rest, workspace, &parser)) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet374(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  SetAdditionalInfo(street, CutSuffixWhere(rest, IsSectionWordToken, workspace, parser), parser);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results,
                         CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true),
                         street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.preDescriptor = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 374) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet374, &BuildStreet374};

}  // namespace QV
