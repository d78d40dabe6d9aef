// Sub-building rule 504 (CAN): marker words and one letter ("APT B").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Follows the same split as rule 501 but wants the remaining unit to be a single letter. It shares
// that rule's builder too, so the letter is stored the way a unit number is.
bool RecognizeSubBuilding504(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser)) return false;
  DropNumberSigns(rest, workspace, parser);
  // Length alone would let a digit through: "APT 5" passes this line and is refused by the letter
  // test below.
  if (rest.GetUnitCount() != 1 || rest.GetText(0).GetCharLength() != 1) return false;
  if (rest.GetUnitToken(0).lettersOnly == 0) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 504) = {
    3, 1024, 2, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding504, &BuildMarkerDescriptorAndNumber};

}  // namespace QV
