// Building rule 12 (CHN, HKG, SGP): a sub-building followed by one or two
// listed building names, each with an optional short designator ("APT 5
// PEARL TOWER B JADE COURT 2"). The first name and its designator are the
// value; a second name goes on with its designator as a building of its
// own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostDesignatorUnits = 2;
constexpr std::uint32_t kShortChars = 2;
constexpr int kTurns = 2;
constexpr std::uint32_t kFirstLevel = 1;
constexpr std::uint32_t kSecondLevel = 2;

// At most two units: a number, optionally with a short second token; or a
// short word, alone or before a number ("B", "12", "12A", "A 1").
bool IsShortDesignatorSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.HasNoUnits() || s.GetUnitCount() > kMostDesignatorUnits) return false;
  const TokenEntry& first = s.GetToken(0);
  const bool oneToken = s.GetCount() == 1;
  if (first.digitsOnly != 0) {
    return oneToken || s.GetToken(1).matchText.GetCharLength() <= kShortChars;
  }
  if (first.matchText.GetCharLength() > kShortChars) return false;
  return oneToken || s.GetToken(1).digitsOnly != 0;
}

// The line cut into the sub-building in front and up to two names, each
// with its designator.
struct NamedLine {
  TextSegment unit;
  TextSegment names[kTurns];
  TextSegment designators[kTurns];
  int turns = 0;
  bool usedUp = false;
};

bool Cut(const TextSegment& segment, NamedLine& line, ParseWorkspace* workspace,
         GeneralParser& parser) {
  line.unit = segment;
  while (!line.unit.HasNoUnits()) {
    TextSegment probe(line.unit);
    if (probe.MatchSubGrammar8(kBuildingBothPasses, true)) break;
    line.unit.DropBackUnits(1);
  }
  if (line.unit.HasNoUnits()) return false;
  TextSegment rest = TextSegment::ConstructTail(segment, line.unit.GetUnitCount());
  if (rest.HasNoUnits()) return false;
  for (TextSegment& designator : line.designators) designator.Clear();
  for (int t = 0; t < kTurns && !line.usedUp; ++t) {
    line.names[t] = rest.TakeLongestPrefixWhere(IsListedNameSegment, workspace, parser,
                                                kBuildingAnyLength, 1);
    if (line.names[t].HasNoUnits()) return false;
    line.turns = t + 1;
    if (rest.HasNoUnits()) {
      line.usedUp = true;
      break;
    }
    line.designators[t] = rest.TakeLongestPrefixWhere(IsShortDesignatorSegment, workspace,
                                                      parser, kBuildingAnyLength, 1);
    line.usedUp = rest.HasNoUnits();
  }
  return true;
}

bool RecognizeBuilding12(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetUnitCount() < 2) return false;
  NamedLine line{segment, {segment, segment}, {segment, segment}};
  if (!Cut(segment, line, workspace, parser) || !line.usedUp) return false;
  segment.AddHint(D_SBLDG, 1);
  segment.AddHint(D_BLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding12(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  NamedLine line{segment, {segment, segment}, {segment, segment}};
  const bool cut = Cut(segment, line, workspace, parser);
  AddPart(results, &GrammarResultSet::SubBuildingList, line.unit);
  if (!cut) return false;
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = line.names[0].GetText(0);
  building.Level = IsListedName9(line.names[0]) ? kFirstLevel : kSecondLevel;
  if (!line.designators[0].HasNoUnits()) building.Text2() = line.designators[0].GetText(0);
  if (line.turns == kTurns) {
    TextSegment second(line.names[1]);
    second = line.names[1];
    if (!line.designators[1].HasNoUnits()) second.AppendAdjacent(line.designators[1]);
    AddPart(results, &GrammarResultSet::BuildingList, second);
  }
  return line.usedUp;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 12) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding12, &BuildBuilding12};

}  // namespace QV
