// Province rule 5: a second-level province name of the keyword tables
// (long keys); a blank range is looked up as it is. For IND a key that is
// also a locality name, or holds a digit, is not taken.
#include "parse/GeneralParser.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kSecondLevelTable = 12;
constexpr std::int32_t kLocalityTable = 4;

bool RecognizeProvince5(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  UniString key(parser.GetAllocator());
  if (!MakeProvinceKey(segment, parser, kLongProvinceKeyFold, true, false, key)) return false;
  UniString lookup(parser.GetAllocator(), key);
  if (!IsProvinceKeyInTable(lookup, kSecondLevelTable, true)) return false;
  if (segment.GetCountryIndex() == Country::kIND) {
    UniString locality(parser.GetAllocator(), key);
    if (IsProvinceKeyInTable(locality, kLocalityTable, true)) return false;
    if ((key.GetClassFlags() & CC_DIGIT) != 0) return false;
  }
  MarkProvinceLevel(segment, C_PV2, true, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 5) = {
    1, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeProvince5, &BuildProvinceLevel<2>};

}  // namespace QV
