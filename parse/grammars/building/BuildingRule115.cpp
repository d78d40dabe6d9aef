// Building rule 115 (ESP, ISR, MEX, ZAF): a name, a building word, an
// optional number sign and a number ("SUNRISE COURT # 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

// Reads a name, a building word, an optional number sign and closing digits, working from the back
// of the segment to the front. Cut makes the split for recogniser and builder alike; the
// recogniser adds the test on the name, and the builder stores number, word and name in separate
// fields.
constexpr std::uint64_t kMostSignUnits = 2;
constexpr std::uint64_t kMostWordUnits = 3;

struct NumberedName {
  TextSegment name, word;
  TokenRange number;
};

bool Cut(const TextSegment& segment, NumberedName& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  if (segment.GetCount() < 2 || segment.GetLastToken().digitsOnly == 0) return false;
  TokenRange rest(segment);
  while (!rest.IsEmpty() && rest.GetLastToken().digitsOnly != 0) rest.DropBack(1);
  // The loop uses up a segment made of digits only, such as "12 14", which then has no room for a
  // name.
  if (rest.IsEmpty()) return false;
  TextSegment name = TextSegment::ConstructFromRange(rest);
  // The sign taken here is not kept, because the tail built next picks it up from the segment
  // again.
  name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, kMostSignUnits, 1);
  // The tail starts where the shortened name ends, so the sign belongs to the number: "SUNRISE
  // COURT # 12" leaves two tokens in the name and gives "# 12". This must happen before the word
  // is taken off, which would lower the count and pull the word into the number.
  parts.number = TokenRange::ConstructTail(segment, name.GetCount());
  parts.word = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                           kMostWordUnits, 1);
  parts.name = name;
  return !parts.word.HasNoUnits() && !parts.name.HasNoUnits();
}

bool RecognizeBuilding115(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  NumberedName parts{segment, segment, segment};
  if (!Cut(segment, parts, workspace, parser) || !IsBareBuildingName(parts.name)) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding115(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  NumberedName parts{segment, segment, segment};
  Cut(segment, parts, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text2() = parts.number.GetText(0);
  building.Text4() = parts.word.GetText(0);
  building.Text1() = parts.name.GetText(0);
  // Keeps the fact that the number stood behind the word, which the separate text fields do not
  // show.
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 115) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding115, &BuildBuilding115};

}  // namespace QV
