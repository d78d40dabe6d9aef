// Building rule 17: number units followed by a listed building name ("12
// 14 PEARL TOWER"); a first-level building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstLevel = 1;

// The index of the first unit that is not all digits; 0 when there is
// none or the name comes first.
std::uint64_t NameStart(const TextSegment& segment) {
  for (std::uint64_t i = 0; i < segment.GetUnitCount(); ++i) {
    if (segment.GetUnitToken(i).digitsOnly == 0) return i;
  }
  return 0;
}

bool RecognizeBuilding17(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (!HasCharacters(segment) || segment.GetUnitCount() < 2) return false;
  if (HasPostalWordAfter(segment, false)) return false;
  const std::uint64_t start = NameStart(segment);
  if (start == 0 || !IsListedName(TextSegment::ConstructTail(segment, start))) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding17(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  const std::uint64_t start = NameStart(segment);
  const TextSegment name = TextSegment::ConstructTail(segment, start);
  if (start == 0 || !IsListedName(name)) return false;
  auto& building = static_cast<BuildingValue&>(value);
  building.Text2() = TextSegment::ConstructSub(segment, 0, start).GetText(0);
  building.Text1() = name.GetText(0);
  building.Level = kFirstLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 17) = {
    1, 1024, 2, 10, RULE_KIND_ANY, 1,
    &RecognizeBuilding17, &BuildBuilding17};

}  // namespace QV
