// The start function shared by the sub-grammars, and the default builds
// that only copy the segment's text.
#include "parse/GrammarDrivers.h"
#include "parse/ParseValue.h"

namespace QV {

void FindRuleForValue(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                      ParseToken& value) {
  const ElementHintMask mask = GetSubGrammarTraits(g).elementMask;
  // A value that already carries a rule for this element keeps it, and the segment is left
  // untouched.
  if (value.GetRuleId(mask) != 0) return;
  GrammarRunState& state = parser.GetGrammarRunState();
  std::uint32_t pass = 1;
  bool found = ApplySubGrammar(g, parser, segment, state, pass, true);
  // The second pass is tried only after the first finds nothing, so a pass 1 rule takes
  // precedence.
  if (!found) {
    pass = 2;
    found = ApplySubGrammar(g, parser, segment, state, pass, true);
  }
  // Rule id 0 records that nothing was found; the hint mask is stored in both cases. Both are read
  // from the segment before its extent changes below.
  value.SetRule(found ? segment.GetRuleId() : 0, mask, segment.GetHintMask());
  // Callers pin the bounds before the search, so this gives the build the full range again,
  // however far the search moved the extent.
  segment.ExpandToBounds();
}

// Prefers the build of the rule recorded on the value and falls back to defaultBuild when there is
// no such rule, it has no build, it is already busy, or its build returns false. The rule must
// have been recorded beforehand, as FindRuleForValue does.
bool BuildWithRecordedRule(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                           ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, DefaultBuildFunction defaultBuild,
                           void (*afterRuleBuild)(GeneralParser&, const ParseToken&)) {
  GrammarRunState& state = parser.GetGrammarRunState();
  const std::int32_t id = value.GetRuleId(GetSubGrammarTraits(g).elementMask);
  const GrammarRule* rule = parser.GetRuleTables().Find(g, id);
  // The level is copied so that marking and clearing use the same one even if the build changes
  // state.busyLevel.
  const std::uint64_t level = state.busyLevel;
  // MarkBusy stands last in the condition so that a mark is set only when the build will run and
  // ClearBusy will follow.
  if (rule != nullptr && rule->build != nullptr && state.MarkBusy(g, id, level)) {
    const bool built = rule->build(segment, value, context, results, parser.GetWorkspace(),
                                   parser, state);
    state.ClearBusy(g, id, level);
    // Runs after a failed rule build too, and before the default build, but not when no rule build
    // ran.
    if (afterRuleBuild != nullptr) afterRuleBuild(parser, value);
    if (built) return true;
  }
  // After a failed rule build the default gets the same segment and value, with whatever that
  // build left in them.
  return defaultBuild != nullptr && defaultBuild(segment, value, context, results,
                                                 parser.GetWorkspace(), parser, state);
}

bool StartSubGrammar(std::int32_t g, GeneralParser& parser, const TokenRange& range,
                     ParseToken& value, GrammarBuildContext* context, GrammarResultSet* results,
                     DefaultBuildFunction defaultBuild,
                     void (*afterRuleBuild)(GeneralParser&, const ParseToken&)) {
  // g is checked here because the two helpers below use it without a check of their own.
  if (g < 0 || g >= kSubGrammarCount || range.IsEmpty()) return false;
  TextSegment segment = TextSegment::ConstructFromRange(range);
  segment.PinBounds();
  // The rule search runs before the grammar is entered: inside the entry
  // the guard would refuse the same grammar on the same tokens.
  FindRuleForValue(g, parser, segment, value);
  // A refused entry still leaves the rule found above recorded on the value.
  if (!parser.EnterGrammar(g, range)) return false;
  const bool built = BuildWithRecordedRule(g, parser, segment, value, context, results,
                                           defaultBuild, afterRuleBuild);
  // Reached whether or not the build succeeded, so each entry is paired with one leave.
  parser.LeaveGrammar(g);
  return built;
}

namespace {

// The segment's text as the tokenizer joins it.
UniString RangeText(const TextSegment& segment) { return segment.GetText(0); }

}  // namespace

// Like the other copying builds below, this cannot report failure, so a failed rule build still
// yields a value holding the whole text. The cast is unchecked: the caller must pair the grammar
// with its value type.
bool RunSubGrammar1Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& country = static_cast<CountryValue&>(value);
  country.Text1() = RangeText(segment);
  country.Attribute |= 1;
  return true;
}

bool RunSubGrammar6Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& function = static_cast<FunctionValue&>(value);
  function.Text1() = RangeText(segment);
  function.Attribute |= 1;
  return true;
}

// The mark goes into ExtraAttribute here, where the country and function builds use Attribute.
bool RunSubGrammar11Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& organization = static_cast<OrganizationValue&>(value);
  organization.Text1() = RangeText(segment);
  organization.ExtraAttribute |= 1;
  return true;
}

// The undivided contact text goes to Text5, not Text1.
bool RunSubGrammar2Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& contact = static_cast<ContactValue&>(value);
  contact.Text5() = RangeText(segment);
  contact.ExtraAttribute |= 1;
  return true;
}

bool RunSubGrammar5Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& department = static_cast<DepartmentValue&>(value);
  department.Text1() = RangeText(segment);
  department.ExtraAttribute |= 1;
  return true;
}

// Differs from its neighbours in setting a Level and in marking with bit 4 instead of bit 1.
bool RunSubGrammar12Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& postalCode = static_cast<PostalCodeValue&>(value);
  postalCode.Text3() = RangeText(segment);
  postalCode.Level = 1;
  postalCode.ExtraAttribute |= 4;
  return true;
}

// Sets no attribute bit, so the text is the only trace of this build.
bool RunSubGrammar14Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<ResidueValue&>(value).Text3() = RangeText(segment);
  return true;
}

}  // namespace QV
