// Building rule 218 (CHN, GBR, HKG, ZAF): a designator of letters and
// digits, an optional name and a building word ("12A SUNRISE TOWER", "B2
// TOWER").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Reads a segment from both ends: the building word comes off the back, a designator off the
// front, and the name is whatever lies between, possibly nothing. Cut only finds the borders. The
// recognizer alone tests what the parts contain, so the builder must run on a segment it accepted.
constexpr std::uint64_t kMostWordTokens = 3;
constexpr std::uint32_t kMarkerClass = 0x4000;

// Callers start each range as the whole segment. When Cut fails, designator and name still hold
// that starting value.
struct DesignatedName {
  TokenRange designator, name, word;
};

bool Cut(const TextSegment& segment, DesignatedName& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  TokenRange rest(segment);
  parts.word = TakeBuildingWordSuffix(rest, kMostWordTokens, workspace, parser);
  if (parts.word.IsEmpty() || rest.IsEmpty()) return false;
  // The designator ends at the first token that has a separator after it. If 12A is held as two
  // tokens, "12A SUNRISE" stops at end 1, so the designator is tokens 0 and 1 and the name starts
  // at token 2. For B2 alone the loop ends on the last token and the name is empty.
  std::uint64_t end = 0;
  while (end + 1 < rest.GetCount() && rest.GetToken(end).trailingSeparators.IsEmpty()) ++end;
  parts.designator = TokenRange::ConstructSub(rest, 0, end + 1);
  parts.name = TokenRange::ConstructTail(rest, end + 1);
  return true;
}

bool RecognizeBuilding218(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  DesignatedName parts{segment, segment, segment};
  if (!Cut(segment, parts, workspace, parser)) return false;
  if (parts.designator.GetJoinedToken().digitsAndLettersOnly == 0) return false;
  // An empty name skips both tests, so "B2 TOWER" is judged by its designator alone.
  if (!parts.name.IsEmpty() && (parts.name.GetJoinedToken().hasDigits != 0 ||
                                HoldsLexiconClass(parts.name, kMarkerClass))) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding218(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DesignatedName parts{segment, segment, segment};
  Cut(segment, parts, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = parts.word.GetText(0);
  building.Text2() = parts.designator.GetText(0);
  building.Text1() = parts.name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 218) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding218, &BuildBuilding218};

}  // namespace QV
