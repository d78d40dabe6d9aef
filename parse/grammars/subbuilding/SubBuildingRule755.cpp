// Sub-building rule 755 (NZL, certified): one letter and a number ("A 12"),
// not a post-box or street word; both are the number.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding755(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The exact count comes first, so the token 0 read further down exists.
  if (segment.GetCount() != 2) return false;
  TokenRange probe(segment);
  // The cut works on a copy, because taking a prefix shortens the range. With a minimum of one
  // token, a single leading post-box word is enough to refuse the segment.
  if (!probe.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  // The probe is set back to the whole segment, so that the street test also starts at the first
  // token.
  probe = segment;
  if (!probe.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  if (!IsLetterAndNumberPair(segment)) return false;
  // FindChar answers a position or a negative value, so 0 already counts as found: "A/12" is
  // refused, while "A 12" passes.
  if (segment.GetToken(0).trailingSeparators.FindChar(u'/', 0) >= 0) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding755(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The letter is not split off: the text of the whole segment goes into the one number list.
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 755) = {
    2, 6, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding755, &BuildSubBuilding755};

}  // namespace QV
