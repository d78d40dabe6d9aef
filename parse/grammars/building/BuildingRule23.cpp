// Building rule 23 (IND): a building part, its number and a street after
// it ("SUNRISE TOWER 12 MAIN ST"); the street goes on as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// The unit where the street starts: after the leading units with letters
// and the run of number units that follows them (the unit count when no
// street is left).
std::uint64_t StreetStart(const TextSegment& segment) {
  const std::uint64_t n = segment.GetUnitCount();
  std::uint64_t c = 0;
  while (c < n && segment.GetUnitToken(c).hasLetters != 0) ++c;
  while (c < n && segment.GetUnitToken(c).digitsOnly != 0) ++c;
  return c;
}

// The building part and the street that uses up the rest; false when the
// line does not read so.
bool Cut(const TextSegment& segment, std::uint32_t passFlags, TextSegment& building,
         TextSegment& street) {
  const std::uint64_t c = StreetStart(segment);
  if (c >= segment.GetUnitCount()) return false;
  building = TextSegment::ConstructSub(segment, 0, c);
  if (building.CopyMatchText().FindChar(u'/', 0) >= 0) return false;
  TextSegment rest = TextSegment::ConstructTail(segment, c);
  TakeGrammarPrefix(rest, street, StreetGrammar, passFlags);
  return rest.HasNoUnits() && (street.GetHintMask() & D_ST) != 0;
}

bool RecognizeBuilding23(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment building(segment), street(segment);
  if (!Cut(segment, passValue, building, street)) return false;
  segment.AddHint(street.GetHintMask() | D_BLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildBuilding23(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment building(segment), street(segment);
  if (!Cut(segment, kBuildingBothPasses, building, street)) return false;
  static_cast<BuildingValue&>(value).Text1() = building.GetText(0);
  AddStreetPart(results, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 23) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding23, &BuildBuilding23};

}  // namespace QV
