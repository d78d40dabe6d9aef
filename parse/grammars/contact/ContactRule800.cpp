// A whole Thai input line as a contact: the first input piece, Thai script,
// no organisation, house number or street, and no leading house number.
#include "parse/ElementHints.h"
#include "parse/ParseWorkspace.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/contact/ContactNameScan.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Both passes of the nested grammars.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeContactRule800(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  // The null test has to come first, because the country is read through the workspace.
  if (workspace == nullptr || workspace->CountryIndex != Country::kTHA) return false;
  if (!RangeTextHasClass4000(segment, workspace, &parser)) return false;
  // Both halves are needed: the first refuses later input pieces, the second refuses a mere part
  // of the first piece.
  if (segment.GetFirstToken().originReference != 1 || !segment.CoversWholeOrigin()) return false;
  // The nested grammars run on a copy that is reset from the segment before each test, so nothing
  // a match leaves behind reaches the next test or the caller's segment.
  TextSegment probe(segment);
  if (probe.MatchSubGrammar11(kBothPasses, false)) return false;
  probe = segment;
  if (probe.MatchSubGrammar10(kBothPasses, true)) return false;
  probe = segment;
  // Unlike the two tests above, this one asks for a single pass instead of both.
  if (probe.MatchSubGrammar7(1, true)) return false;
  TextSegment rest(segment);
  TextSegment number;
  std::uint32_t pass = kBothPasses;
  // The take splits the copy: number receives the leading house number, if there is one, and any
  // text in it refuses the line.
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, false);
  if (!number.GetMatchText().IsEmpty()) return false;
  // The hint's weight is added to the present one, so this difference brings the total to 1: a
  // weight of 3 adds -2.
  segment.AddHint(R_CNT, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildContactRule800(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The name takes the whole text unsplit, since recognition has already required the segment to
  // cover its piece.
  ContactName(static_cast<ContactValue&>(value)) = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 800) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeContactRule800, &BuildContactRule800};

}  // namespace QV
