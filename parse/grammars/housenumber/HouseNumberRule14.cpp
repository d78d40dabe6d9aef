// A house number of at most four digits and a sub-building number after
// "/" ("12/3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts exactly two numbers joined by "/", the first at most four characters long, so "1234/5"
// passes and "12345/6" does not. StripNumberSign is given the segment itself, not a copy, and the
// two-token count holds for what it leaves. The builder looks for a sign again, then gives the
// first token to the number and the rest to the sub-building.
bool RecognizeHouseNumberRule14(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsNumberTokenAt(segment, 1) ||
      TokenLengthAt(segment, 0) > 4) {
    return false;
  }
  if (!SeparatorAfterIs(segment, 0, "/")) return false;
  MarkNumber(segment, passValue, 100, 60, true);
  return true;
}

bool BuildHouseNumberRule14(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TextSegment rest(segment);
  const TextSegment sign = TakeNumberSign(rest, workspace, parser);
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  // The test for an empty remainder comes first because there would be no first token to read.
  NumberText(value) = rest.IsEmpty() ? UniString() : rest.GetFirstToken().text;
  // A second range is shortened, so `rest` still begins with the house number.
  TokenRange after(rest);
  after.DropFront(1);
  AddSubBuildingPiece(results, after);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 14) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule14,
    &BuildHouseNumberRule14};

}  // namespace QV
