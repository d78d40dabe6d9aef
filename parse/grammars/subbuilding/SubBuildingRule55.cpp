// Sub-building rule 55 (HRV, HUN; AUT as a second variant): a storey in
// Roman numerals, possibly with a number after it ("II", "IV 12"); scores
// 100, or 80 for one letter. Outside Hungary mixed case is refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding55(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!rest.IsEmpty() && rest.GetLastToken().hasDigits != 0) rest.DropBack(1);
  if (rest.GetCount() < 1 || rest.GetCount() > 2) return false;
  if (rest.IsSameOriginAt(-1)) {
    const TokenEntry& before = rest.GetTokenAt(-1, true);
    if (before.digitsOnly != 0 && before.trailingSeparators.IsEmpty()) return false;
  }
  const std::uint32_t flags = rest.GetText(0).GetClassFlags();
  if (parser.GetCountryIndex() != Country::kHUN && (flags & CC_UPPER) != 0 &&
      (flags & CC_LOWER) != 0) {
    return false;
  }
  const UniString numeral = rest.CopyMatchText();
  bool parsed = false;
  numeral.ParseRomanNumeral(&parsed);
  if (!parsed) return false;
  segment.AddHint(D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), numeral.GetCharLength() >= 2 ? 100 : 80,
                   60);
  return true;
}

bool BuildSubBuilding55(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 55) = {
    1, 10, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding55, &BuildSubBuilding55};

}  // namespace QV
