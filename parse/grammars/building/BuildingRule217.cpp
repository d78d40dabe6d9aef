// Building rule 217 (GBR, IND): an optional name, a building word, an
// optional number sign and a designator of letters and digits written as
// one word ("TOWER 12A", "SUNRISE BLOCK #B12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

// Splits a segment at a building word and accepts it when the text after the word, less an
// optional number sign, is one unbroken run of letters and digits. The builder repeats the split
// without testing the result, so it must run on an accepted segment.
constexpr std::uint64_t kMostSignTokens = 2;

bool RecognizeBuilding217(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  BuildingWordCut cut{segment, segment, segment};
  if (segment.IsEmpty() || !FindFirstBuildingWord(segment, cut, workspace, parser)) return false;
  // The name may be empty; testing that first means the joined token is asked only of a name that
  // has tokens.
  if (!cut.name.IsEmpty() && cut.name.GetJoinedToken().hasDigits != 0) return false;
  TokenRange designator(cut.rest);
  designator.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kMostSignTokens, 1);
  if (designator.IsEmpty() || designator.GetJoinedToken().digitsAndLettersOnly == 0) return false;
  // A designator may span several tokens as long as nothing separates them: if 12A is held as 12
  // and A it passes, but "12 A" fails on the space after 12. The last token is left out, since
  // what follows it lies outside the designator.
  for (std::uint64_t i = 0; i + 1 < designator.GetCount(); ++i) {
    if (!designator.GetToken(i).trailingSeparators.IsEmpty()) return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding217(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  BuildingWordCut cut{segment, segment, segment};
  FindFirstBuildingWord(segment, cut, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = cut.name.GetText(0);
  building.Text4() = cut.word.GetText(0);
  // The sign is not cut off here, so "SUNRISE BLOCK #B12" keeps it in Text2.
  building.Text2() = cut.rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 217) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding217, &BuildBuilding217};

}  // namespace QV
