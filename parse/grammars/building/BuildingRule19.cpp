// Building rule 19 (SGP): a building name followed by a floor-and-unit
// number joined by "-", optionally after "#" ("PEARL TOWER #05-12"); the
// name goes on as a building, the number as a sub-building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// The tokens of the unit number at the end ("05-12", with a "#" before
// it); 0 when the line has no such ending.
std::uint64_t UnitNumberTokens(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n <= 2 || range.GetToken(n - 1).digitsOnly == 0) return 0;
  const TokenEntry& floor = range.GetToken(n - 2);
  if (floor.digitsOnly == 0 || floor.trailingSeparators.FindChar(u'-', 0) < 0) return 0;
  return range.GetToken(n - 3).matchText.EqualsAscii("#") ? 3 : 2;
}

bool RecognizeBuilding19(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  const std::uint64_t unit = UnitNumberTokens(segment);
  if (unit == 0 || unit >= segment.GetCount()) return false;
  if (HasLexiconWordOrDigits(TokenRange::ConstructSub(segment, 0, segment.GetCount() - unit))) {
    return false;
  }
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 80, 50);
  return true;
}

bool BuildBuilding19(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  const std::uint64_t unit = UnitNumberTokens(segment);
  if (unit == 0) return true;
  const std::uint64_t nameTokens = segment.GetCount() - unit;
  AddPart(results, &GrammarResultSet::BuildingList, TokenRange::ConstructSub(segment, 0, nameTokens));
  AddPart(results, &GrammarResultSet::SubBuildingList, TokenRange::ConstructTail(segment, nameTokens));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 19) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding19, &BuildBuilding19};

}  // namespace QV
