// Street rule 804 (THA): a house number, a Thai street name that begins
// with a road word and is listed as a street name (keyword table 16), then
// further street parts. The build names the street with the listed name and
// hands what follows to the result set as a second street.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The shortest run of tokens at the front of `rest` that is a listed Thai
// street name, removed from it; empty when there is none.
TokenRange CutListedStreetName(TokenRange& rest, ParseWorkspace* workspace,
                               GeneralParser& parser) {
  for (std::uint64_t i = 1; i <= rest.GetCount(); ++i) {
    const TokenRange name = TokenRange::ConstructSub(rest, 0, i);
    if (IsThaiKeywordTable16Range(name, workspace, &parser)) {
      rest.DropFront(i);
      return name;
    }
  }
  return TokenRange::ConstructSub(rest, 0, 0);
}

bool RecognizeStreet804(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!IsThaiScriptLine(segment, workspace, parser)) return false;
  const std::int32_t country = parser.GetCountryIndex();
  TokenRange rest(segment);
  const TokenRange number = CutThaiHouseNumber(rest);
  if (rest.IsEmpty()) return false;
  const TokenRange name = CutListedStreetName(rest, workspace, parser);
  if (name.IsEmpty()) return false;
  const UniString text = name.GetText(0);
  std::int32_t matched = 0;
  std::int32_t length = 0;
  if (!MatchThaiRoadPrefix(text, country, matched, length)) return false;
  // A two-character name before a lone token ending in "." is an
  // abbreviation, not a street.
  if (text.GetCharLength() == 2 && rest.GetCount() == 1 &&
      rest.GetFirstToken().normalizedTrailingSeparators.EqualsAscii(".")) {
    return false;
  }
  segment.AddHint(number.IsEmpty() ? D_ST : (number.GetHintMask() | D_ST), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet804(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  LinkLeadingNumber(results, CutThaiHouseNumber(rest), street);
  const TokenRange name = CutListedStreetName(rest, workspace, parser);
  AssignStreetParts(street, {.name = &name}, parser);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 804) = {
    8, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet804, &BuildStreet804};

}  // namespace QV
