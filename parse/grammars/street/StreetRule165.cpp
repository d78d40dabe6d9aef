// Street rule 165 (THA, second pass): a house number and a middle part,
// then a street the street grammar reads in its second pass. The street
// and the number with the middle part become values of their own; the
// number is tied to no street.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kNoStreetLink = -1;

TextSegment CutStreet(TextSegment& rest) {
  TextSegment street(rest);
  std::uint32_t pass = 2;
  rest.TakeLongestSuffixOf(street, StreetGrammar, pass, false, false);
  return street;
}

bool RecognizeStreet165(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutStreet(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (TextSegment(rest).MatchSubGrammar7(kStreetBothPasses, true)) return false;
  MarkStreetDirect(segment, D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet165(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddStreetWithLevel(results, CutStreet(rest), 0);
  HouseNumberToken* number = AddPart(results, &GrammarResultSet::HouseNumberList, rest);
  if (number != nullptr) number->Link = kNoStreetLink;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 165) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet165, &BuildStreet165};

}  // namespace QV
