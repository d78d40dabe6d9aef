// Street rule 170 (MEX): a street, a house number and a building at the end
// ("REFORMA 12 TORRE A"). The house number is read in either pass; the
// second pass wins only when it takes more words.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct Parts {
  TextSegment building, number, rest;
};

// The building at the end, then the house number before it; false when
// either is missing.
bool Split(const TextSegment& segment, Parts& p) {
  p.rest = segment;
  p.building = CutSuffix(p.rest, BuildingGrammar, 1, false, true);
  if (p.building.HasNoUnits() || p.rest.HasNoUnits()) return false;
  TextSegment secondRest(p.rest);
  p.number = CutSuffix(p.rest, HouseNumberGrammar, 1, false, true);
  const TextSegment second = CutSuffix(secondRest, HouseNumberGrammar, 2, false, true);
  if (p.number.HasNoUnits() && second.HasNoUnits()) return false;
  if (second.GetUnitCount() > p.number.GetUnitCount()) {
    p.number = second;
    p.rest = secondRest;
  }
  return true;
}

bool RecognizeStreet170(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  Parts p;
  if (!Split(segment, p)) return false;
  if (!TextSegment(p.rest)
           .TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, 0, 1)
           .IsEmpty()) {
    return false;
  }
  TextSegment unitPart(p.rest);
  if (!CutPrefix(unitPart, SubBuildingGrammar, 1, false, true).HasNoUnits()) return false;
  if (p.number.HasNoUnits() || p.rest.HasNoUnits() ||
      p.rest.GetJoinedToken().digitsOnly != 0) {
    return false;
  }
  segment.AddHint(p.number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet170(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  Parts p;
  Split(segment, p);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AssignStreetParts(street, {.name = &p.rest}, parser);
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 170) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet170, &BuildStreet170};

}  // namespace QV
