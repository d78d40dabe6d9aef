// Street rule 262 (BEL, second pass): a street followed by the ground-floor
// words "RDC" or "REZ DE CHAUSSEE" ("RUE DE LA LOI 16 RDC"); 70 in the
// second pass. The build hands the street and the ground floor (a
// sub-building) to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The street at the front (pass 1, else pass 2 unless a house-number
// marker begins the line), removed from `rest`; false when a marker begins
// the line.
bool CutStreet(TextSegment& rest, TextSegment& street, ParseWorkspace* workspace,
               GeneralParser& parser) {
  street = CutPrefix(rest, StreetGrammar, 1, true, true);
  if (!street.HasNoUnits()) return true;
  TextSegment front(rest);
  if (!front.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                    kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  street = CutPrefix(rest, StreetGrammar, 2, true, true);
  return true;
}

bool IsGroundFloor(const TextSegment& words) {
  UniString text = words.CopyMatchText();
  text.TrimIfSpaced();
  if (!text.IsEmpty()) text.RemoveCodePoint(u' ');
  return text.EqualsAscii("RDC") || text.EqualsAscii("REZDECHAUSSEE");
}

bool RecognizeStreet262(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment street;
  if (!CutStreet(rest, street, workspace, parser)) return false;
  if (street.HasNoUnits() || rest.HasNoUnits() || !IsGroundFloor(rest)) return false;
  SetHintAndWeight(segment, D_SBLDG | D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 70);
  return true;
}

bool BuildStreet262(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment street;
  if (!CutStreet(rest, street, workspace, parser)) return false;
  AddStreetWithLevel(results, street, 0);
  AddPart(results, &GrammarResultSet::SubBuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 262) = {
    8, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet262, &BuildStreet262};

}  // namespace QV
