// Strategy selection by country and strategy type.

#include "cjk/machine/StrategySelection.h"

#include "cjk/machine/LineStrategies.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ParseStrategies.h"
#include "cjk/strategies/SharedPatternLists.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// `machine` is dereferenced here and must not be null, while `engine` may be. The reset event's id
// is looked up by display name through the machine, so no id is fixed in this constructor.
StrategyBuildContext::StrategyBuildContext(ZBRL::Allocator* allocator, StrategyMachine* machine,
                                           TokenStrategyEngine* engine)
    : m_allocator(allocator), m_machine(machine), m_engine(engine) {
  m_machine->AddRestartEvent(
      m_machine->GetEventId(UniString::ConstructFromText("ResetEvent", kCharsetLatin1)));
}

std::int32_t SelectStrategy(StrategyBuildContext& context, std::int32_t country,
                            std::int32_t strategyType) {
  // The cast lets one comparison reject both ends: -1 becomes 4294967295, which is above 3.
  const auto type = static_cast<std::uint32_t>(strategyType);
  if (type > 3) return 0;
  TokenStrategyEngine* engine = context.Engine();
  switch (country) {
    case 110:
      if (type == 0) return BuildJapaneseLineStrategy(context) ? 1 : 0;
      if (type == 2) return BuildTokenStrategy(context) ? 1 : 0;
      if (type == 3) return BuildEvaluationStrategy(context) ? 1 : 0;
      // A true answer from UseSharedPatternLists means the engine needs no lists built, so the
      // loading below is skipped. Without an engine there is nothing to fill, and the answer is
      // still 1.
      if (engine != nullptr && !engine->UseSharedPatternLists(*SharedPatternLists(110))) {
        JapaneseElementStrategy(*engine, context.GetAllocator());
        engine->PreparePatternGroups();
        JapaneseSupplementaryElementStrategy(*engine, context.GetAllocator());
        engine->PreparePatternGroups();
      }
      return 1;
    case 93:
      if (type == 0) return BuildHongKongLineStrategy(context) ? 1 : 0;
      if (type == 2) return BuildTokenStrategy(context) ? 1 : 0;
      if (type == 3) return BuildEvaluationStrategy(context) ? 1 : 0;
      if (engine != nullptr && !engine->UseSharedPatternLists(*SharedPatternLists(93))) {
        HongKongElementStrategy(*engine, context.GetAllocator());
        engine->PreparePatternGroups();
      }
      return 1;
    case 42:
      // Types 1 to 3 answer 1 without building anything, so a 1 does not tell the caller that the
      // machine was filled; for type 0 it reports the builder's result.
      return type == 0 ? (BuildChineseLineStrategy(context) ? 1 : 0) : 1;
    case 218:
      return type == 0 ? (BuildTaiwaneseLineStrategy(context) ? 1 : 0) : 1;
    case 130:
      return type == 0 ? (BuildMacaneseLineStrategy(context) ? 1 : 0) : 1;
    case 117:
      return type == 0 ? (BuildKoreanLineStrategy(context) ? 1 : 0) : 1;
    default:
      return 0;
  }
}

}  // namespace QV
