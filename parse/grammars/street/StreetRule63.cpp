// Street rule 63 (SGP): a street, a house number, then a sub-building
// ("MAIN STREET 12 #04-05"). A street part ending in a word with a digit is
// tested without that word but handed on with it. The house number is
// linked by the origin of the street part. The build hands the three parts
// to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct Parts {
  TextSegment unit, number, street;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  p.unit = CutSuffix(p.street, SubBuildingGrammar, 1, true, false);
  if (p.unit.HasNoUnits()) return false;
  p.number = CutSuffix(p.street, HouseNumberGrammar, 1, true, false);
  return !p.number.HasNoUnits();
}

bool RecognizeStreet63(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment street;
  if (!ReadsAsStreetBeforeNumberWord(p.street, street)) return false;
  SetHintAndWeight(segment, p.unit.GetHintMask() | p.number.GetHintMask() | street.GetHintMask(),
                   p.unit.GetWeight() + p.number.GetWeight() + street.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet63(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!Cut(segment, p)) return false;
  HouseNumberToken* number = AddPart(results, &GrammarResultSet::HouseNumberList, p.number);
  if (number != nullptr) number->Link = static_cast<std::int32_t>(p.street.GetOriginRef());
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 63) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet63, &BuildStreet63};

}  // namespace QV
