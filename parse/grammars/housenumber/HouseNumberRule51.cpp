// Two numbers and a one-letter suffix ("12/3 B", "12-3 A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule51(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 3 || !IsNumberTokenAt(segment, 0) ||
      !(SeparatorAfterIs(segment, 0, "/") || SeparatorAfterIs(segment, 0, "-"))) {
    return false;
  }
  if (TokenLengthAt(segment, 2) > 1 || !IsNumberTokenAt(segment, 1) || !IsWordTokenAt(segment, 2)) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 51) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule51,
    &BuildSegmentSignAndNumber};

}  // namespace QV
