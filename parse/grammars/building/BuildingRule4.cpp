// Building rule 4: a building word of at most three tokens, an optional
// number marker and a short designator of at most four characters
// ("BLOCK 12", "TOWER 2A", "BLK C").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint64_t kWordTokens = 3;
constexpr std::uint64_t kMarkerTokens = 2;
constexpr std::uint32_t kDesignatorChars = 4;

bool RecognizeBuilding4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  if (word.IsEmpty() || HasMarkAfter(word.GetLastToken())) return false;
  if (parser.GetCountryIndex() == Country::kCHN &&
      word.GetFirstToken().matchText.FindChar(u'#', 0) >= 0) {
    return false;
  }
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kMarkerTokens, 1);
  if (rest.IsEmpty()) return false;
  if (rest.FindLexiconClassMasked(0, 0, true) || rest.GetMatchText().EqualsAscii("OF")) {
    return false;
  }
  std::uint32_t chars = 0;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    const TokenEntry& t = rest.GetToken(i);
    if (i > 0 && !rest.GetToken(i - 1).trailingSeparators.IsEmpty()) return false;
    if (t.digitsOnly == 0 && t.lettersOnly == 0) return false;
    chars += t.matchText.GetCharLength();
    if (chars > kDesignatorChars) return false;
  }
  if (rest.GetJoinedToken().lettersOnly != 0 && rest.GetMatchText().GetCharLength() > 2) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding4(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  // The word before the designator is kept as the post-descriptor here.
  building.Text4() = word.GetText(0);
  building.Text2() = rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 4) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding4,
    &BuildBuilding4};

}  // namespace QV
