// Sub-building rule 507 (CAN): an ordinal and marker words before a street
// ("2ND FLOOR MAIN ST"); the street goes on.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Holds the three pieces of a span that Split cuts from left to right: ordinal, marker words and
// the street that follows. The recogniser checks the pieces and marks the whole segment. The
// builder splits again, joins the first two into the descriptor and sends the street on as its own
// part.
struct FloorParts {
  TextSegment ordinal, marker, street;
};

// The street starts as the whole span and shrinks with each cut: "2ND FLOOR MAIN ST" loses 2ND,
// then FLOOR. On an early failure the marker keeps what the caller put in it.
bool Split(const TextSegment& segment, FloorParts& parts, ParseWorkspace* workspace,
           GeneralParser& parser) {
  parts.street = segment;
  parts.ordinal = TakeOrdinalPrefix(parts.street, workspace, parser);
  if (parts.ordinal.HasNoUnits() || parts.street.HasNoUnits()) return false;
  parts.marker = TakeMarkerPrefix(parts.street, workspace, parser);
  return !parts.marker.HasNoUnits() && !parts.street.HasNoUnits();
}

bool RecognizeSubBuilding507(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  FloorParts parts{segment, segment, segment};
  // The marker check runs only after a successful split, when the marker really holds marker
  // words.
  if (!Split(segment, parts, workspace, parser) || !PassesLongMarkerCheck(parts.marker)) {
    return false;
  }
  if (!parts.street.MatchSubGrammar7(kSubBuildingBothPasses, true)) return false;
  SetStreetAndSubBuildingMark(segment, passValue);
  return true;
}

bool BuildSubBuilding507(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  FloorParts parts{segment, segment, segment};
  Split(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  // Ordinal and marker become one descriptor, "2ND FLOOR", and Text2 is not set.
  sub.Text3() = JoinWithUnitSeparator(parts.ordinal, parts.marker);
  sub.ExtraAttribute |= kSubBuildingStorey;
  AddStreetPart(results, parts.street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 507) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding507, &BuildSubBuilding507};

}  // namespace QV
