// The evaluation strategy and the element strategies.

#include "cjk/strategies/ParseStrategies.h"

#include <cstddef>

#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/PatternSetLoader.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Builds the two state graphs that drive parsing and fills the token strategy engine's pattern
// lists. The graph builders add named states to the machine of the build context, give them
// commands, and then join them with transitions keyed by event name, so each command's resulting
// event picks the next state. The element strategies select a list on the engine and append
// pattern groups to it. Selection and group are engine state, so the list must be selected before
// a group is begun, and a group begun before a set is loaded.
UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

// A new group holding one table per set, in order.
template <std::size_t N>
void LoadGroup(TokenStrategyEngine& engine, const pattern_rows::TokenPatternSet (&sets)[N],
               ZBRL::Allocator* allocator) {
  // Begun once for the whole array, so all sets of one call share the group. N is taken from the
  // array type, so adding a set to the array needs no change here.
  engine.BeginPatternGroup();
  for (const pattern_rows::TokenPatternSet& set : sets) {
    LoadPatternSet(engine.CurrentPatternGroup(), set, allocator);
  }
}

}  // namespace

// The graph is a loop: get a combination, scan for it, evaluate what was found. A scan that finds
// nothing and an evaluation that reports a token error both go back for the next combination; the
// next line passes through "Init States" again. The strategy ends from the get or the evaluate
// state.
bool BuildEvaluationStrategy(StrategyBuildContext& context) {
  StrategyMachine& m = context.Machine();
  StrategyState* get = m.AddState(Latin("Get Token Combination"));
  StrategyState* scan = m.AddState(Latin("Scan Tokens"));
  StrategyState* evaluate = m.AddState(Latin("Evaluate Tokens"));
  StrategyState* end = m.AddState(Latin("EndState"));
  StrategyState* init = m.AddState(Latin("Init States"));
  get->AddCommand(m.GetCommand(Latin("GET_TOKEN_COMB_CMD")));
  scan->AddCommand(m.GetCommand(Latin("SCAN_TOKEN_CMD")));
  evaluate->AddCommand(m.GetCommand(Latin("EVAL_SCAN_TOKEN_CMD")));
  init->AddCommand(m.GetCommand(Latin("INIT_STATES_CMD")));
  auto event = [&](const char* name) { return m.GetEventId(Latin(name)); };
  m.GetStartState().AddTransition(event("StartEvent"), init);
  init->AddTransition(event("SuccessEvent"), get);
  get->AddTransition(event("SuccessEvent"), scan);
  get->AddTransition(event("EndStrategyEvent"), end);
  scan->AddTransition(event("TokenFoundEvent"), evaluate);
  scan->AddTransition(event("TokenNotFoundEvent"), get);
  evaluate->AddTransition(event("TokenErrorEvent"), get);
  evaluate->AddTransition(event("NextLineEvent"), init);
  evaluate->AddTransition(event("EndStrategyEvent"), end);
  return true;
}

// Two loops share one sort state. The first tries combinations through get, scan2 and evaluate2;
// when get reports TokenNotFoundEvent, the second takes over with generate, scan and evaluate.
// Either evaluation leads to sort on TokenOkEvent.
bool BuildTokenStrategy(StrategyBuildContext& context) {
  StrategyMachine& m = context.Machine();
  m.AddState(Latin("Start"));
  StrategyState* end = m.AddState(Latin("EndState"));
  StrategyState* init = m.AddState(Latin("Init States"));
  StrategyState* generate = m.AddState(Latin("Generate Permutation"));
  StrategyState* scan = m.AddState(Latin("Scan Tokens"));
  StrategyState* evaluate = m.AddState(Latin("Evaluate Tokens"));
  StrategyState* sort = m.AddState(Latin("Sort Tokens"));
  StrategyState* store = m.AddState(Latin("Store Tokens"));
  StrategyState* get = m.AddState(Latin("Get Token Combination"));
  StrategyState* scan2 = m.AddState(Latin("Scan Tokens2"));
  StrategyState* evaluate2 = m.AddState(Latin("Evaluate Tokens2"));
  init->AddCommand(m.GetCommand(Latin("INIT_STATES_CMD")));
  generate->AddCommand(m.GetCommand(Latin("GENERATE_PERMUTATION_CMD")));
  scan->AddCommand(m.GetCommand(Latin("SCAN_TOKEN_CMD")));
  evaluate->AddCommand(m.GetCommand(Latin("EVAL_SCAN_TOKEN_CMD")));
  sort->AddCommand(m.GetCommand(Latin("SORT_TOKEN_CMD")));
  store->AddCommand(m.GetCommand(Latin("STORE_TOKEN_CMD")));
  get->AddCommand(m.GetCommand(Latin("GET_TOKEN_COMB_CMD")));
  // Runs the same command as "Scan Tokens", but needs its own state because a miss here must
  // return to get, while a miss there must return to generate.
  scan2->AddCommand(m.GetCommand(Latin("SCAN_TOKEN_CMD")));
  evaluate2->AddCommand(m.GetCommand(Latin("EVAL_SCAN_TOKEN_CMD")));
  auto event = [&](const char* name) { return m.GetEventId(Latin(name)); };
  m.GetStartState().AddTransition(event("StartEvent"), init);
  init->AddTransition(event("SuccessEvent"), get);
  get->AddTransition(event("TokenNotFoundEvent"), generate);
  get->AddTransition(event("SuccessEvent"), scan2);
  generate->AddTransition(event("SuccessEvent"), scan);
  // A skipped arrangement re-enters the same state, which runs its command again for the next one.
  generate->AddTransition(event("SkipEvent"), generate);
  generate->AddTransition(event("EndStrategyEvent"), end);
  scan2->AddTransition(event("TokenFoundEvent"), evaluate2);
  scan2->AddTransition(event("TokenNotFoundEvent"), get);
  scan->AddTransition(event("TokenFoundEvent"), evaluate);
  scan->AddTransition(event("TokenNotFoundEvent"), generate);
  evaluate2->AddTransition(event("TokenOkEvent"), sort);
  evaluate2->AddTransition(event("TokenErrorEvent"), get);
  evaluate->AddTransition(event("TokenOkEvent"), sort);
  evaluate->AddTransition(event("TokenErrorEvent"), generate);
  sort->AddTransition(event("NextLineEvent"), store);
  // After sorting, the permutation loop goes on even when the combination came from the first
  // loop; only NextLineEvent leads to store.
  sort->AddTransition(event("SuccessEvent"), generate);
  store->AddTransition(event("EndStrategyEvent"), end);
  // Back through init, so the next round begins again with get and not with generate.
  store->AddTransition(event("SuccessEvent"), init);
  return true;
}

// Each call below makes a separate group, and the order of the calls is the order of the groups in
// list 0.
void JapaneseElementStrategy(TokenStrategyEngine& engine, ZBRL::Allocator* allocator) {
  using namespace pattern_rows;
  engine.SelectPatternList(0);
  LoadGroup(engine, kJapaneseGroup1Sets, allocator);
  LoadGroup(engine, kJapaneseGroup2Sets, allocator);
  LoadGroup(engine, kJapaneseGroup3Sets, allocator);
  LoadGroup(engine, kJapaneseGroup4Sets, allocator);
  LoadGroup(engine, kJapaneseGroup5Sets, allocator);
  LoadGroup(engine, kJapaneseGroup6Sets, allocator);
  LoadGroup(engine, kJapaneseGroup7Sets, allocator);
  LoadGroup(engine, kJapaneseGroup8Sets, allocator);
}

void JapaneseSupplementaryElementStrategy(TokenStrategyEngine& engine,
                                          ZBRL::Allocator* allocator) {
  using namespace pattern_rows;
  engine.SelectPatternList(1);
  // The array is split by hand, since LoadGroup would put all three sets into one group: set 0
  // stands alone, sets 1 and 2 share the second group.
  engine.BeginPatternGroup();
  LoadPatternSet(engine.CurrentPatternGroup(), kSupplementarySets[0], allocator);
  engine.BeginPatternGroup();
  LoadPatternSet(engine.CurrentPatternGroup(), kSupplementarySets[1], allocator);
  LoadPatternSet(engine.CurrentPatternGroup(), kSupplementarySets[2], allocator);
}

// Uses the same list index as the Japanese supplementary sets, with all sets in one group.
void HongKongElementStrategy(TokenStrategyEngine& engine, ZBRL::Allocator* allocator) {
  engine.SelectPatternList(1);
  LoadGroup(engine, pattern_rows::kHongKongSets, allocator);
}

}  // namespace QV
