// The care-of form written as two tokens, C / O ("C / O SMITH").
#include "parse/ElementHints.h"
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

bool RecognizeContactRule2(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                           std::uint32_t passValue) {
  // The count is tested first, so tokens 0 and 1 exist when they are read. The slash must be among
  // the separators after "C": "C O SMITH" is refused.
  if (segment.GetCount() < 2 || !segment.GetToken(0).matchText.EqualsAscii("C") ||
      segment.GetToken(0).trailingSeparators.FindChar(u'/', 0) < 0 ||
      !segment.GetToken(1).matchText.EqualsAscii("O")) {
    return false;
  }
  segment.AddHint(R_CNT, 1);
  // A fixed score, equal to that of a name scan without penalty.
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildContactRule2(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<ContactValue&>(token);
  // Cuts by token, not by unit: "C / O" becomes the salutation and the rest goes unsplit into the
  // name, not into first and last name.
  ContactSalutation(value) = TokenRange::ConstructSub(segment, 0, 2).GetText(0);
  ContactName(value) = TokenRange::ConstructTail(segment, 2).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 2) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule2,
    &BuildContactRule2};

}  // namespace QV
