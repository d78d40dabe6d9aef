// Street rule 62 (SGP): a sub-building, a street and a sub-building ("#04-05
// MAIN STREET BLOCK 3"). A street part ending in a word with a digit is
// tested without that word but handed on with it. The build hands the three
// parts to the result set; the rule's own street value stays empty.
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
  TextSegment front, back, street;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  p.front = CutPrefix(p.street, SubBuildingGrammar, 1, true, false);
  if (p.front.HasNoUnits()) return false;
  p.back = CutSuffix(p.street, SubBuildingGrammar, 1, true, false);
  return !p.back.HasNoUnits();
}

bool RecognizeStreet62(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment street;
  if (!ReadsAsStreetBeforeNumberWord(p.street, street)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | p.front.GetHintMask() | p.back.GetHintMask(),
                   p.front.GetWeight() + p.back.GetWeight() + street.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet62(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!Cut(segment, p)) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, p.front);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.back);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 62) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet62, &BuildStreet62};

}  // namespace QV
