// Building rule 34: a building word, a block letter and a number ("TOWER
// B-12"; Chinese lines also without the hyphen).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool HasWordLetterNumberShape(const TokenRange& range, const GeneralParser& parser) {
  if (range.GetCount() == 0 || (range.GetWordInfoAt(0, 1).classBits & 0x2000) == 0) return false;
  if (range.GetCount() != 3 || range.GetToken(1).lettersOnly == 0) return false;
  if (parser.GetCountryIndex() != Country::kCHN &&
      !range.GetToken(1).normalizedTrailingSeparators.EqualsAscii("-")) {
    return false;
  }
  return range.GetToken(2).digitsOnly != 0;
}

bool RecognizeBuilding34(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (!HasWordLetterNumberShape(TokenRange(segment), parser)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding34(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                     GrammarRunState&) {
  const TokenRange range(segment);
  if (!HasWordLetterNumberShape(range, parser)) return false;
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = TokenRange::ConstructSub(range, 0, 1).GetText(0);
  building.Text2() = TokenRange::ConstructSub(range, 1, 2).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 34) = {
    4, GrammarRule::kNoLimit, 2, 4, RULE_KIND_ANY, 1, &RecognizeBuilding34, &BuildBuilding34};

}  // namespace QV
