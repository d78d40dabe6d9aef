// The element strategies' pattern lists, built once.

#include "cjk/strategies/SharedPatternLists.h"

#include <new>

#include "base/Allocator.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ParseStrategies.h"

namespace QV {
namespace {

// An engine that holds the lists only: no evaluation machine, no context.
// It is never destroyed.
const TokenStrategyEngine* Build(std::int32_t country) {
  // The same default allocator serves as both allocators of the engine and holds the engine
  // itself.
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  void* storage = ZBRL::Allocate(allocator, sizeof(TokenStrategyEngine));
  TokenStrategyEngine* engine;
  try {
    engine = new (storage) TokenStrategyEngine(allocator, allocator, nullptr, nullptr, country);
  } catch (...) {
    allocator->Free(storage, sizeof(TokenStrategyEngine));
    throw;
  }
  try {
    // Each strategy's groups are prepared right after they are loaded; for 110 this happens before
    // the supplementary strategy adds its own. Pinning comes last, when all groups are in place.
    if (country == 110) {
      JapaneseElementStrategy(*engine, allocator);
      engine->PreparePatternGroups();
      JapaneseSupplementaryElementStrategy(*engine, allocator);
      engine->PreparePatternGroups();
    } else {
      HongKongElementStrategy(*engine, allocator);
      engine->PreparePatternGroups();
    }
    engine->PinPatternTrees();
  } catch (...) {
    // The engine is fully constructed by now, so its destructor has to run before the storage is
    // freed.
    engine->~TokenStrategyEngine();
    allocator->Free(storage, sizeof(TokenStrategyEngine));
    throw;
  }
  return engine;
}

}  // namespace

// Each country has its own static, so asking for one does not build the other. If Build throws,
// the static stays uninitialised and the next call runs Build again.
const TokenStrategyEngine* SharedPatternLists(std::int32_t country) {
  if (country == 110) {
    static const TokenStrategyEngine* const japan = Build(110);
    return japan;
  }
  if (country == 93) {
    static const TokenStrategyEngine* const hongKong = Build(93);
    return hongKong;
  }
  return nullptr;
}

}  // namespace QV
