// An Italian number and two single letters joined by "/" ("12 A/B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a number and two single letters with a slash between the letters, looking past a leading
// number sign on a copy so that the scored segment keeps it.
bool RecognizeHouseNumberRule44(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  // The count test comes first so that tokens 1 and 2 exist when read. The slash need only occur
  // somewhere in the normalised separator.
  if (rest.GetCount() != 3 || !IsNumberTokenAt(rest, 0) || rest.GetToken(1).singleLetter == 0 ||
      rest.GetToken(2).singleLetter == 0 ||
      rest.GetToken(1).normalizedTrailingSeparators.FindChar(u'/', 0) < 0) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 44) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule44,
    &BuildWholeTextNumber};

}  // namespace QV
