// Street rule 216 (TUR): a name, a street keyword and a side street
// ("ATATURK CADDESI GUL SOKAK"); 50 in the second pass. The build names the
// street with the name and keyword, hands the side street and a leading
// neighbourhood (a locality) to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet216(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment front(segment);
  if (!front.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const KeywordSplit split = SplitAtFirstKeyword(segment, workspace, parser);
  if (split.keyword.HasNoUnits() || split.name.HasNoUnits() || split.rest.HasNoUnits()) {
    return false;
  }
  if (!TextSegment(split.rest).MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (SplitAtFirstKeyword(split.rest, workspace, parser).keyword.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet216(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment place = CutPrefix(rest, LocalityGrammar, 1, false, true);
  if (!place.HasNoUnits()) {
    if (parser.GetCountryIndex() != Country::kTUR || IsMahalleToken(place, workspace, &parser)) {
      AddLocalityWithLevel(results, place, 4, C_LO3);
    } else {
      rest = segment;
    }
  }
  KeywordSplit split = SplitAtFirstKeyword(rest, workspace, parser);
  AssignStreetParts(street, {.name = &split.name, .postDescriptor = &split.keyword}, parser);
  AddStreetWithLevel(results, split.rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 216) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet216, &BuildStreet216};

}  // namespace QV
