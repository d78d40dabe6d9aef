// The house-number grammar's start, default build and rule-to-rule build.
#include "parse/GrammarDrivers.h"
#include "parse/ParseValue.h"

namespace QV {

namespace {

constexpr std::int32_t kSubBuildingRule16 = 16;

// Acts only when the value carries rule 16. It looks for that id in the parser's sub-building list
// and, when found, notes it in the run state, which links the house-number start to the
// sub-building grammar.
void RecordSubBuildingRule16(GeneralParser& parser, const ParseToken& value) {
  if (value.GetRuleId(D_NR) != kSubBuildingRule16) return;
  // The list ends at its first zero or after kRuleIdListPlaces entries, so both limits are tested.
  const std::int32_t* list = parser.GetRuleIdList(SubBuildingGrammar);
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) {
    if (list[i] == kSubBuildingRule16) {
      // The recorded list runs parallel to the parser's list: the id must go to the same index i
      // at which it was found.
      parser.GetGrammarRunState().recordedRuleIds.lists[RuleIdBlockOf(SubBuildingGrammar)][i] =
          kSubBuildingRule16;
      return;
    }
  }
}

}  // namespace

bool RunSubGrammar10Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& number = static_cast<HouseNumberValue&>(value);
  number.Text1() = segment.GetText(0);
  number.Attribute |= 1;
  return true;
}

bool StartSubGrammar10(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                       GrammarBuildContext* context, GrammarResultSet* results) {
  return StartSubGrammar(HouseNumberGrammar, parser, range, value, context, results,
                         &RunSubGrammar10Build, &RecordSubBuildingRule16);
}

// Lets one house-number rule hand its range to the build of another. The value's own rule, not
// ruleId, is marked busy while the other build runs. The result is false when the rule has no
// build or the mark is refused.
bool RunSubGrammar10RuleBuild(std::int32_t ruleId, const TokenRange& range, ParseToken& value,
                              GrammarBuildContext* context, GrammarResultSet* results,
                              ParseWorkspace* workspace, GeneralParser& parser,
                              GrammarRunState& state) {
  const GrammarRule* rule = parser.GetRuleTables().Find(HouseNumberGrammar, ruleId);
  if (rule == nullptr || rule->build == nullptr) return false;
  const std::int32_t own = value.GetRuleId(D_NR);
  // The level is saved before the increment, because ClearBusy needs the same level that MarkBusy
  // was given.
  const std::uint64_t level = state.busyLevel;
  // Chained builds stop when no busy level is left.
  if (!state.MarkBusy(HouseNumberGrammar, own, level)) return false;
  ++state.busyLevel;
  // The destructor undoes the mark and the level on every way out of the build, an exception
  // included. The object is made only after MarkBusy succeeded, so a refused mark is not cleared.
  struct Unmark {
    GrammarRunState& state;
    std::int32_t own;
    std::uint64_t level;
    ~Unmark() {
      --state.busyLevel;
      state.ClearBusy(HouseNumberGrammar, own, level);
    }
  } unmark{state, own, level};
  TextSegment segment = TextSegment::ConstructFromRange(range);
  return rule->build(segment, value, context, results, workspace, parser, state);
}

}  // namespace QV
