// Building rule 170: a unit code written as block, floor and unit, then a
// building ("A-12-3 SUNRISE APARTMENT", "#B1-05-2 APT").
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kShortestLine = 4;
constexpr std::int32_t kChainWeight = 4;

// The pieces of the line: the number sign and block code, the floor, the
// unit and the building after them.
struct UnitCode {
  TokenRange block;
  TokenRange floor;
  TokenRange unit;
  TokenRange building;
};

// Cuts the line; false when it is too short, when no separator ends the
// block code before the last token, or when the code is a word.
bool CutUnitCode(const TokenRange& line, ParseWorkspace* workspace, GeneralParser& parser,
                 UnitCode& out) {
  TokenRange rest(line);
  const TokenRange sign = rest.TakeShortestPrefixWhere(IsNumberSignToken, workspace, parser);
  if (rest.GetCount() < kShortestLine) return false;
  const std::uint64_t n = rest.GetCount();
  std::uint64_t end = n;
  for (std::uint64_t j = 0; j + 1 < n; ++j) {
    if (!rest.GetToken(j).trailingSeparators.IsEmpty() ||
        !rest.GetToken(j + 1).leadingSeparators.IsEmpty()) {
      end = j;
      break;
    }
  }
  if (end == n) return false;
  const TokenEntry& first = rest.GetFirstToken();
  if (first.matchText.GetCharLength() > 1 && first.lettersOnly != 0) return false;
  out.block = TokenRange::ConstructSub(line, 0, sign.GetCount() + end + 1);
  rest.DropFront(end + 1);
  if (rest.GetCount() <= 1) return false;
  if (rest.GetToken(0).digitsOnly == 0 || rest.GetToken(1).digitsOnly == 0) return false;
  out.floor = TokenRange::ConstructSub(rest, 0, 1);
  out.unit = TokenRange::ConstructSub(rest, 1, 1);
  rest.DropFront(2);
  if (rest.IsEmpty()) return false;
  out.building = rest;
  return true;
}

bool RecognizeBuilding170(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  UnitCode code;
  if (!CutUnitCode(TokenRange(segment), workspace, parser, code)) return false;
  TextSegment building = TextSegment::ConstructFromRange(code.building);
  if (!building.MatchSubGrammar0(kBuildingBothPasses, false) &&
      !building.GetLastToken().matchText.EqualsAscii("APT")) {
    return false;
  }
  segment.AddHint(D_BLDG | D_SBLDG | D_NR, kChainWeight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

// The value's own strings stay empty: every piece becomes a value of its
// own kind.
bool BuildBuilding170(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  UnitCode code;
  if (!CutUnitCode(TokenRange(segment), workspace, parser, code)) return true;
  AddHouseNumberPiece(results, code.block);
  AddSubBuildingPiece(results, code.floor, kLevelUnstated);
  AddSubBuildingPiece(results, code.unit, kLevelUnstated);
  AddBuildingPiece(results, code.building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 170) = {
    8, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding170,
    &BuildBuilding170};

}  // namespace QV
