// Sub-building rule 175 (ITA): a single letter between number markers
// ("SCALA B INT"); the markers after it are a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts a segment into markers, one lone letter and more markers, and refuses it when one of the
// three parts is empty. Recognition and build call the same Split, so both see the same cut. The
// build keeps the front markers in Text4 and the letter in Text2, and passes the markers behind
// the letter on as a pending sub-building.
struct LetterParts {
  TextSegment before, letter, after;
};

bool Split(const TextSegment& segment, LetterParts& parts, ParseWorkspace* workspace,
           GeneralParser& parser) {
  // The letter part starts as the whole segment and shrinks from both ends: "SCALA B INT" loses
  // INT, then SCALA, and B is left.
  parts.letter = segment;
  parts.after = TakeMarkerSuffix(parts.letter, workspace, parser);
  // Text made up of markers alone is used up by the suffix, so it stops here before the prefix is
  // tried.
  if (parts.after.HasNoUnits() || parts.letter.HasNoUnits()) return false;
  parts.before = TakeMarkerPrefix(parts.letter, workspace, parser);
  return !parts.before.HasNoUnits() && parts.letter.GetUnitCount() == 1;
}

bool RecognizeSubBuilding175(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  LetterParts parts{segment, segment, segment};
  if (!Split(segment, parts, workspace, parser)) return false;
  if (!IsLoneLetterToken(parts.letter.GetUnitToken(0))) return false;
  // A one-character marker before a one-character letter reads as initials.
  if (parts.before.CopyMatchText().GetCharLength() == 1 &&
      parts.letter.CopyMatchText().GetCharLength() == 1) {
    return false;
  }
  SetSubBuildingMark(segment, D_SBLDG, 2, passValue);
  return true;
}

bool BuildSubBuilding175(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  LetterParts parts{segment, segment, segment};
  // The result is not tested: the build counts on recognition having made this same split with
  // success.
  Split(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = parts.before.GetText(0);
  sub.Text2() = parts.letter.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  AddPendingSubBuilding(results, parts.after);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 175) = {
    6, 25, 3, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding175, &BuildSubBuilding175};

}  // namespace QV
