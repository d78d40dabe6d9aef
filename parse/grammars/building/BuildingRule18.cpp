// Building rule 18 (SGP): a floor-and-unit number, optionally after a
// number marker, followed by a building name ("#05-12 PEARL TOWER"); the
// numbers go on as sub-buildings.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

struct UnitNumberLine {
  TokenRange marker, first, second, name;
};

// The marker, the two numbers and the name after them; false unless two
// numbers with a separator other than blanks between them start the rest.
bool Cut(const TokenRange& range, UnitNumberLine& line, ParseWorkspace* workspace,
         GeneralParser& parser) {
  line.name = range;
  line.marker = line.name.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser,
                                                 kBuildingAnyLength, 1);
  if (line.name.GetCount() < 2) return false;
  const TokenEntry& first = line.name.GetToken(0);
  if (first.digitsOnly == 0 || line.name.GetToken(1).digitsOnly == 0) return false;
  UniString separator(first.trailingSeparators);
  separator.TrimIfSpaced();
  if (separator.IsEmpty()) return false;
  line.first = TokenRange::ConstructSub(line.name, 0, 1);
  line.second = TokenRange::ConstructSub(line.name, 1, 1);
  line.name.DropFront(2);
  return true;
}

bool RecognizeBuilding18(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  UnitNumberLine line{segment, segment, segment, segment};
  if (!Cut(segment, line, workspace, parser) || line.name.IsEmpty()) return false;
  const bool dashed = line.first.GetToken(0).trailingSeparators.FindChar(u'-', 0) >= 0;
  const std::int32_t a = dashed ? 100 : 70, b = dashed ? 60 : 30, c = dashed ? 40 : 10;
  TokenRange rest(line.name);
  std::int32_t score = 0, pass2Score = 0;
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kBuildingAnyLength,
                                   1)
           .IsEmpty()) {
    score = a, pass2Score = b;
  } else if (IsListedName(line.name) || !line.marker.IsEmpty() || passValue != 1 ||
             !HasLexiconWordOrDigits(line.name)) {
    score = b, pass2Score = c;
  } else {
    return false;
  }
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
  return true;
}

bool BuildBuilding18(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  UnitNumberLine line{segment, segment, segment, segment};
  if (!Cut(segment, line, workspace, parser)) return false;
  TokenRange first(line.marker);
  if (first.IsEmpty()) {
    first = line.first;
  } else {
    first.AppendAdjacent(line.first);
  }
  AddPart(results, &GrammarResultSet::SubBuildingList, first);
  AddPart(results, &GrammarResultSet::SubBuildingList, line.second);
  static_cast<BuildingValue&>(value).Text1() = line.name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 18) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding18, &BuildBuilding18};

}  // namespace QV
