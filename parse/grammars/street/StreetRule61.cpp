// Street rule 61 (CHN, HKG; second pass): a building word somewhere in the
// line, followed by a street whose last word is a street-type word
// ("JADE GARDEN BLOCK NANJING ROAD"). The build hands the building part and
// the street part to the result set; the rule's own street value stays
// untouched.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;
constexpr std::uint32_t kStreetTypeClass = 0x800;

// The split at the first unit where a building word begins: `front` ends
// with that unit, `rest` follows it. The two copies are cut once, at that
// first unit, and later units are tried on the cut copies, so the first
// building word decides. With `needsTwoUnits` the street must hold two
// units or more.
bool FindBuildingSplit(const TextSegment& segment, TextSegment& front, TextSegment& rest,
                       bool needsTwoUnits) {
  const std::uint64_t units = segment.GetUnitCount();
  front = CopyOf(segment);
  rest = CopyOf(segment);
  for (std::uint64_t i = 1; i <= units; ++i) {
    if (!front.FindLexiconClass(kBuildingWordClass, 0, false, i - 1, 1)) continue;
    front.DropBackUnits(units - i);
    rest.DropFrontUnits(i);
    const std::uint64_t left = rest.GetUnitCount();
    if ((!needsTwoUnits || left >= 2) && left >= 1 &&
        rest.FindLexiconClass(kStreetTypeClass, 0, false, left - 1, 1)) {
      return true;
    }
  }
  return false;
}

bool RecognizeStreet61(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment front, rest;
  if (!FindBuildingSplit(segment, front, rest, true)) return false;
  SetHintAndWeight(segment, D_BLDG | D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet61(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment front, rest;
  if (!FindBuildingSplit(segment, front, rest, false)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, front);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 61) = {
    4, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet61, &BuildStreet61};

}  // namespace QV
