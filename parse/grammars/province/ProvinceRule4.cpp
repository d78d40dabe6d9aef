// Province rule 4: a first-level province name of the keyword tables
// (long keys). A range on the country's line that holds the country's name
// is refused; a leading postal code is looked past when the postal-code
// grammar gives it 80 or less, and refused above that. For BRA a key that
// begins with "DO", for SAU a key with a digit is not taken.
#include "parse/GeneralParser.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kProvinceTable = 11;
constexpr std::int32_t kHighestLookedPastCodeScore = 80;

bool PassesCountryFilter(const UniString& key, std::int32_t country) {
  if (country == Country::kBRA) {
    return !(key.GetUnitLength() >= 2 && key.GetUnits()[0] == u'D' && key.GetUnits()[1] == u'O');
  }
  if (country == Country::kSAU) return (key.GetClassFlags() & CC_DIGIT) == 0;
  return true;
}

bool RecognizeProvince4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (HoldsCountryNameOnCountryLine(segment, workspace)) return false;
  TextSegment rest(segment);
  TextSegment code;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(code, PostalCodeGrammar, pass, false, true);
  if (!code.HasNoUnits() && code.GetScore() > kHighestLookedPastCodeScore) return false;
  UniString key(parser.GetAllocator());
  if (!MakeProvinceKey(rest, parser, kLongProvinceKeyFold, true, true, key)) return false;
  if (!PassesCountryFilter(key, segment.GetCountryIndex())) return false;
  if (!IsProvinceKeyInTable(key, kProvinceTable, true)) return false;
  MarkProvinceLevel(segment, C_PV1, false, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 4) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince4, &BuildProvinceLevel<1>};

}  // namespace QV
