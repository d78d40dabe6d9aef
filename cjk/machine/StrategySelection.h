// Strategy selection: which builder fills a CJK machine, by the country of
// its processor and the strategy type its owner asks for (0 line, 1
// element, 2 token, 3 evaluation).
//
//   JPN  0 Japanese line strategy  1 Japanese element strategies (lists A
//        and B, each prepared)     2 token strategy  3 evaluation strategy
//   HKG  0 Hong Kong line strategy 1 Hong Kong element strategy (list B)
//        2 token strategy          3 evaluation strategy
// The element strategies give an engine without lists the process's shared
// lists (SharedPatternLists.h); an engine that has lists gets them loaded.
//   CHN, TWN, MAC, KOR  0 their line strategy; 1-3 nothing (answer 1)
//   type 4 and above (negative types too), any other country: 0
//
// A StrategyBuildContext makes RESET a restart event of its machine.
//
//     StrategyBuildContext context(allocator, &machine, &engine);
//     SelectStrategy(context, 110, 0);    // the Japanese line strategy
//
// Thread-safety: runs while the machine's owner is built; owners may be
// built on several threads at once.

#ifndef QV_CJK_MACHINE_STRATEGYSELECTION_H
#define QV_CJK_MACHINE_STRATEGYSELECTION_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/StrategyMachine.h"

namespace QV {

class TokenStrategyEngine;

class StrategyBuildContext {
 public:
  StrategyBuildContext(ZBRL::Allocator* allocator, StrategyMachine* machine,
                       TokenStrategyEngine* engine);
  StrategyBuildContext(const StrategyBuildContext&) = delete;
  StrategyBuildContext& operator=(const StrategyBuildContext&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  StrategyMachine& Machine() const { return *m_machine; }
  // Null when the machine's owner has no engine to fill.
  TokenStrategyEngine* Engine() const { return m_engine; }

 private:
  ZBRL::Allocator* m_allocator;
  StrategyMachine* m_machine;
  TokenStrategyEngine* m_engine;
};

std::int32_t SelectStrategy(StrategyBuildContext& context, std::int32_t country,
                            std::int32_t strategyType);

}  // namespace QV

#endif  // QV_CJK_MACHINE_STRATEGYSELECTION_H
