// A number, "/" or "-" and a sub-building phrase, a sign allowed in
// front.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Scores a number followed by a sub-building phrase and splits the two when building. The
// recogniser runs the sub-building grammar over everything after the first token. The builder
// relies on that check and cuts at the same place without matching again.
bool RecognizeHouseNumberRule46(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  // The count test guarantees a second token, so the tail handed to the sub-building grammar is
  // not empty.
  if (segment.GetCount() < 2 || !IsNumberTokenAt(segment, 0) ||
      !(SeparatorAfterIs(segment, 0, "/") || SeparatorAfterIs(segment, 0, "-"))) {
    return false;
  }
  TextSegment unit = TextSegment::ConstructFromRange(TokenRange::ConstructTail(segment, 1));
  if (!unit.MatchSubGrammar8(1, true)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule46(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The sign is taken from the segment itself, so from here on its first token is the number and
  // the tail from index 1 is the sub-building.
  const TextSegment sign = TakeNumberSign(segment, workspace, parser);
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  NumberText(value) = segment.IsEmpty() ? UniString() : segment.GetFirstToken().text;
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 46) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule46,
    &BuildHouseNumberRule46};

}  // namespace QV
