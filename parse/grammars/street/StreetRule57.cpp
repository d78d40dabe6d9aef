// Street rule 57 (BEL): a building, a comma, then a street ("RESIDENCE
// LES PINS, RUE DE LA PAIX"); the first comma giving a building and a
// street wins. The build hands both parts to the result set; the rule's own
// street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool FindCommaSplit(const TextSegment& segment, TextSegment& building, TextSegment& street) {
  const std::uint64_t n = segment.GetUnitCount();
  for (std::uint64_t i = 1; i <= n; ++i) {
    if (segment.GetUnitToken(i - 1).trailingSeparators.FindChar(u',', 0) < 0) continue;
    building = TextSegment::ConstructSub(segment, 0, i);
    street = TextSegment::ConstructTail(segment, i);
    if (!street.HasNoUnits() && building.MatchSubGrammar0(kStreetBothPasses, true) &&
        street.MatchSubGrammar7(kStreetBothPasses, true)) {
      return true;
    }
  }
  return false;
}

bool RecognizeStreet57(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutPrefix(rest, DeliveryServiceGrammar, 1, true, true).HasNoUnits()) return false;
  TextSegment building, street;
  if (!FindCommaSplit(segment, building, street)) return false;
  SetHintAndWeight(segment, building.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet57(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment building, street;
  if (!FindCommaSplit(segment, building, street)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 57) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet57, &BuildStreet57};

}  // namespace QV
