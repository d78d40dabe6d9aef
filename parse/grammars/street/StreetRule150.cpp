// Street rule 150 (AUT, HRV, second pass): a street followed by any further
// text ("HAUPTSTRASSE 5 HINTERHAUS"); 70 in the second pass. The build hands
// the street on as a street value and keeps the further text as the street
// value's additional information, at level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLevelWithFurtherText = 2;
// The attribute word of the street part handed on.
constexpr std::int32_t kStreetPartAttribute = 0x80;

bool RecognizeStreet150(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment street = CutPrefix(rest, StreetGrammar, 1, true, true);
  if (street.HasNoUnits()) {
    TextSegment front(segment);
    if (!front.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                      kStreetAnyUnits, 1)
             .HasNoUnits()) {
      return false;
    }
    street = CutPrefix(rest, StreetGrammar, 2, true, true);
  }
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 70);
  return true;
}

bool BuildStreet150(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment part = CutPrefixEitherPass(rest, StreetGrammar, true, true);
  if (StreetToken* v = AddStreetWithLevel(results, part, street.Level)) {
    v->Attribute = kStreetPartAttribute;
  }
  street.Level = kLevelWithFurtherText;
  street.Text6() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 150) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet150, &BuildStreet150};

}  // namespace QV
