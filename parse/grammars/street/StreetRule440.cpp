// Street rule 440 (FRA): a street followed by a sub-building part such as
// an entrance or a building block ("RUE DE LA PAIX ENTREE B"). 100 when the
// street reads in the first pass, 70 when only the second pass reads it.
// The build hands both parts to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool NamesAnEntrance(const UniString& text) {
  static const char16_t kAccented[] = u"ENTR\u00C9E";
  return text.FindAscii("ENTREE", 0) >= 0 || text.FindAscii("ENTRANCE", 0) >= 0 ||
         text.Find(UniString::ConstructFromUnitsCounted(kAccented, 6), 0) >= 0;
}

bool RecognizeStreet440(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutSuffixEitherPass(rest, SubBuildingGrammar, false, true);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  std::int32_t score = 100;
  TextSegment street = CutPrefix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits()) {
    street = CutPrefix(rest, StreetGrammar, 2, false, true);
    score = 70;
  }
  // An entrance belongs to a building ("IMMEUBLE"), not to a street.
  if (NamesAnEntrance(unit.CopyMatchText()) && street.CopyMatchText().FindAscii("IMM", 0) >= 0) {
    return false;
  }
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  TextSegment front(street);
  if (!front.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet440(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutSuffixEitherPass(rest, SubBuildingGrammar, false, true));
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 440) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet440, &BuildStreet440};

}  // namespace QV
