// A Swedish number with a short letter suffix ("12 A", "12AB").
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule70(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // Without the standard rule tables, the rule applies only to segments whose origin is 2 to 5.
  if (!UsesStandardRuleTables(parser)) {
    const std::uint64_t origin = segment.GetOriginRef();
    if (origin < 2 || origin > 5) return false;
  }
  if (!StripNumberSign(segment, workspace, parser)) return false;
  // The longest front that passes the number-bis-ter test is taken from a copy, so the segment
  // stays whole for the checks below. Finding such a front rejects the text.
  TextSegment probe(segment);
  if (!probe.TakeLongestPrefixWhere(&IsNumberBisTerSegment, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  // The count is taken after the sign step, so unit 0 is the number. "12 AB" passes with two
  // letters; "12 ABC" fails with three.
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) ||
      TokenLengthAt(segment, 1) > 2 || !IsBlankSeparator(segment.GetToken(0).trailingSeparators)) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 70) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule70,
    &BuildSegmentSignAndNumber};

}  // namespace QV
