/*
 * Recognises ranges that hold a dictionary word of class 0x200 and stores their text as the
 * department. The prefix and suffix recognisers cut the word off a copy, require something to be
 * left over, and only then put hint, weight and score on the caller's segment. The whole-range
 * match looks the text up directly and needs no remainder. The build step takes the full range,
 * not the piece that was cut.
 */
#include "parse/grammars/department/DepartmentRuleSupport.h"

#include "parse/ElementHints.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {

namespace {

constexpr std::uint32_t kDepartmentClass = 0x200;

// Looks up all units of the candidate as one entry, so a run of several units counts only when the
// dictionary knows it as a whole.
bool IsLexiconClass200Segment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.HasNoUnits() || s.GetMatchText().IsEmpty()) return false;
  return (s.GetWordInfoAt(0, s.GetUnitCount()).classBits & kDepartmentClass) != 0;
}

}  // namespace

void MarkDepartment(TextSegment& segment, std::uint32_t passValue, std::int32_t pass2) {
  // The second argument is a change to the weight, not its new value: a weight of 3 gets -2 and
  // ends at 1.
  segment.AddHint(R_DEP, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, pass2);
}

TextSegment TakeDepartmentPrefix(TextSegment& rest, ParseWorkspace* workspace,
                                 GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsLexiconClass200Segment, workspace, parser, 0, 1);
}

TextSegment TakeDepartmentSuffix(TextSegment& rest, ParseWorkspace* workspace,
                                 GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(&IsLexiconClass200Segment, workspace, parser, 0, 1);
}

bool RecogniseDepartmentWordMatch(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t) {
  const UniString text = segment.CopyMatchText();
  if (text.IsEmpty() || !IsLexiconClass200Word(text, segment.GetCountryIndex())) return false;
  segment.AddHint(R_DEP, 1 - segment.GetWeight());
  return true;
}

bool RecogniseDepartmentPrefix(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&,
                               std::uint32_t passValue) {
  TextSegment rest(segment);
  // The cut shortens rest, so it has to run before the emptiness test. A range that is wholly one
  // department word fails here.
  if (TakeDepartmentPrefix(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) {
    return false;
  }
  MarkDepartment(segment, passValue, 50);
  return true;
}

bool RecogniseDepartmentSuffix(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&,
                               std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeDepartmentSuffix(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) {
    return false;
  }
  MarkDepartment(segment, passValue, 50);
  return true;
}

bool BuildDepartmentText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The cast is unchecked, so this routine may serve only rules whose value is a DepartmentValue.
  static_cast<DepartmentValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace QV
