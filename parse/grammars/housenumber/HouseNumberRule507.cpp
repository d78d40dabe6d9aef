// A Canadian unit with a letter, a hyphen and the civic number ("12A-345",
// "A12-345").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule507(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 3) return false;
  if (IsWordTokenAt(segment, 1) && TokenLengthAt(segment, 1) > 3) return false;
  if (!SeparatorAfterIs(segment, 1, "-")) return false;
  TokenRange markers(segment);
  const TokenRange marker =
      markers.TakeLongestPrefixWhere(&IsHouseNumberMarkerToken, workspace, parser, 0, 1);
  if (!marker.IsEmpty() && TextSegment::ConstructFromRange(marker).CopyMatchText().EqualsAscii("RM")) {
    return false;
  }
  const bool letterFirst =
      IsWordTokenAt(segment, 0) && IsNumberTokenAt(segment, 1) && IsNumberTokenAt(segment, 2);
  const bool letterSecond =
      IsNumberTokenAt(segment, 0) && IsWordTokenAt(segment, 1) && IsNumberTokenAt(segment, 2);
  if (!letterFirst && !letterSecond) return false;
  SetHintAndScore(segment, passValue, D_NR | D_SBLDG, 2);
  return true;
}

bool BuildHouseNumberRule507(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TakeNumberSign(segment, workspace, parser);
  NumberText(value) = segment.IsEmpty() ? UniString() : segment.GetLastToken().text;
  if (segment.GetCount() >= 2) AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 507) = {
    3, 20, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule507,
    &BuildHouseNumberRule507};

}  // namespace QV
