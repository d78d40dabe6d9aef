// Building rule 57 (CHN; in the second pass also as its second variant): a
// house number, a sub-building and, in the first pass, a building ("12 APT
// 3 SUNRISE TOWER"); each goes on as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/OrdinalSectionWords.h"

namespace QV {
namespace {

struct NumberedUnit {
  TokenRange number, unit, rest;
};

// Pass 1, else pass 2, the require flag on.
void TakePrefixEither(TokenRange& rest, TokenRange& part, std::int32_t g) {
  for (std::uint32_t pass : {1u, 2u}) {
    part = rest;
    part.DropBack(part.GetCount());
    rest.TakeLongestPrefixOf(part, g, pass, true, false);
    if (!part.IsEmpty()) return;
  }
}

bool Cut(const TextSegment& segment, NumberedUnit& parts) {
  parts.rest = segment;
  TakePrefixEither(parts.rest, parts.number, HouseNumberGrammar);
  if (parts.number.IsEmpty()) return false;
  TokenRange runOn(parts.number);
  runOn.ExtendBack(1);
  if (runOn.GetCount() > parts.number.GetCount() &&
      IsOrdinalWord(runOn.CopyMatchText(), segment.GetCountryIndex())) {
    return false;
  }
  TakePrefixEither(parts.rest, parts.unit, SubBuildingGrammar);
  return !parts.unit.IsEmpty();
}

bool RecognizeBuilding57(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  NumberedUnit parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  if (passValue != 1) {
    segment.AddHint(parts.number.GetHintMask() | parts.unit.GetHintMask() | D_BLDG,
                    parts.number.GetWeight() + parts.unit.GetWeight() + 1);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
    return true;
  }
  TokenRange building(parts.rest);
  building.DropBack(building.GetCount());
  std::uint32_t passFlags = 1;
  parts.rest.TakeLongestSuffixOf(building, BuildingGrammar, passFlags, true, false);
  if (building.IsEmpty()) return false;
  segment.AddHint(building.GetHintMask() | parts.unit.GetHintMask() | parts.number.GetHintMask(),
                  building.GetWeight() + parts.unit.GetWeight() + parts.number.GetWeight());
  segment.SetScore(1, 100, 60);
  return true;
}

bool BuildBuilding57(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  NumberedUnit parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, parts.number)) {
    v->Link = -1;
  }
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit);
  AddPart(results, &GrammarResultSet::BuildingList, parts.rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 57) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding57, &BuildBuilding57};

}  // namespace QV
