// A number with a "BIS" or "TER" suffix ("12 BIS", "12TER"), with an
// optional sign.
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// A number and its "BIS"-like suffix as two tokens.
bool IsNumberWithBisSuffix(const TextSegment& s, const ParseWorkspace* workspace,
                           GeneralParser* parser) {
  return IsNumberAndSuffixRangeByCountry(s, workspace, parser);
}

bool RecognizeHouseNumberRule6(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.HasNoUnits()) return false;
  rest.TakeLongestPrefixWhere(&IsNumberWithBisSuffix, workspace, parser, 0, 1);
  if (!rest.HasNoUnits() && !rest.CopyMatchText().IsEmpty()) return false;
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 6) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule6, &BuildSegmentSignAndNumber};

}  // namespace QV
