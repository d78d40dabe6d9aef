// Sub-building rule 501 (CAN): marker words and a unit number ("APT 12",
// "APT #12", "SUITE 12B"), not an ordinal.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Splits off the leading marker words, drops number signs and accepts one remaining unit that is
// not an ordinal. The value is filled by the shared BuildMarkerDescriptorAndNumber, which rule 504
// uses as well.
bool RecognizeSubBuilding501(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser)) return false;
  DropNumberSigns(rest, workspace, parser);
  // The unit count is tested first, so unit 0 exists when it is read below.
  if (rest.GetUnitCount() != 1 || IsOrdinalNumberToken(rest, workspace, &parser)) return false;
  // Either test is enough: "12B" passes as a token of digits and letters without needing the hash
  // form.
  if (!IsNumberAfterHash(rest.GetText(0)) && rest.GetUnitToken(0).digitsAndLettersOnly == 0) {
    return false;
  }
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 501) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding501, &BuildMarkerDescriptorAndNumber};

}  // namespace QV
