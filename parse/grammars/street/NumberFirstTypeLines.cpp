#include "parse/grammars/street/NumberFirstTypeLines.h"

#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

bool CutNumberTypeDirection(TextSegment& rest, NumberTypeDirection& p, SegmentPredicate typeTest,
                            bool firstMatch, ParseWorkspace* workspace, GeneralParser& parser) {
  p.number = CutLeadingHouseNumber(rest, firstMatch);
  if (p.number.HasNoUnits() || rest.HasNoUnits()) return false;
  p.direction = CutTrailingDirectional(rest, workspace, parser);
  if (p.direction.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-")) return false;
  p.type = rest.TakeLongestSuffixWhere(typeTest, workspace, parser, kStreetAnyUnits, 1);
  return !p.type.HasNoUnits() && !rest.HasNoUnits();
}

void BuildNumberTypeDirection(StreetValue& street, const TextSegment& rest,
                              const NumberTypeDirection& p, GrammarResultSet* results,
                              GeneralParser& parser) {
  AssignStreetParts(street,
                    {.name = &rest, .postDescriptor = &p.type, .postDirectional = &p.direction},
                    parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberBefore;
}

}  // namespace QV
