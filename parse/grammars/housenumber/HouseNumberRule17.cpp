// A house number, "-" and a part without letters ("12-3"): the part
// after the hyphen is a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Number signs taken off the front until none is left.
void DropNumberSigns(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  while (!rest.IsEmpty() && !TakeNumberSign(rest, workspace, parser).IsEmpty()) {
  }
}

bool RecognizeHouseNumberRule17(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  DropNumberSigns(rest, workspace, parser);
  if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  rest.DropFront(1);
  if (!rest.IsEmpty() && rest.GetJoinedToken().hasLetters != 0) return false;
  MarkNumber(segment, passValue, 100, 60, true);
  return true;
}

bool BuildHouseNumberRule17(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  DropNumberSigns(rest, workspace, parser);
  const std::uint64_t head = segment.GetCount() - rest.GetCount() + (rest.IsEmpty() ? 0 : 1);
  UniString number = TokenRange::ConstructSub(segment, 0, head).GetText(0);
  number.TrimAnyOf(UniString::ConstructFromText("-", kCharsetLatin1));
  NumberText(value) = number;
  rest.DropFront(1);
  AddSubBuildingPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 17) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule17,
    &BuildHouseNumberRule17};

}  // namespace QV
