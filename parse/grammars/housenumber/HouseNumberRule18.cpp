// A part without letters, "-" and a house number ("3-12"); listed for no
// country.
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule18(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  if (rest.IsEmpty() || rest.GetJoinedToken().hasLetters != 0 ||
      rest.GetLastToken().trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  MarkNumber(segment, passValue, 100, 60, true);
  return true;
}

bool BuildHouseNumberRule18(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  rest.DropBack(1);
  rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  NumberText(value) =
      TokenRange::ConstructSub(segment, rest.GetCount(), segment.GetCount() - rest.GetCount())
          .GetText(0);
  AddSubBuildingPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 18) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule18,
    &BuildHouseNumberRule18};

}  // namespace QV
