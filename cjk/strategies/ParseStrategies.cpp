// The evaluation strategy and the element strategies.

#include "cjk/strategies/ParseStrategies.h"

#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

}  // namespace

bool BuildEvaluationStrategy(StrategyBuildContext& context) {
  StrategyMachine& m = context.Machine();
  StrategyState* start = m.AddState(Latin("Start"));
  StrategyState* get = m.AddState(Latin("Get Token Combination"));
  StrategyState* scan = m.AddState(Latin("Scan Tokens"));
  StrategyState* evaluate = m.AddState(Latin("Evaluate Tokens"));
  StrategyState* end = m.AddState(Latin("EndState"));
  StrategyState* init = m.AddState(Latin("Init States"));
  (void)start;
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

bool BuildTokenStrategy(StrategyBuildContext&) { return true; }

void JapaneseElementStrategy(TokenStrategyEngine& engine) {
  engine.SelectPatternList(0);
  for (int group = 0; group < 8; ++group) engine.BeginPatternGroup();
}

void JapaneseSupplementaryElementStrategy(TokenStrategyEngine& engine) {
  engine.SelectPatternList(1);
}

void HongKongElementStrategy(TokenStrategyEngine& engine) { engine.SelectPatternList(1); }

}  // namespace QV
