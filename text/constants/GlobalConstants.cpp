// The program's constant objects and the initializer that builds them at
// load (see GlobalConstantsInitializer.h and GlobalConstants.h).
#include "text/constants/GlobalConstants.h"

#include "text/constants/GlobalConstantsInitializer.h"

namespace QV {

namespace {

// Zero-filled static storage: no constructor or destructor of its own runs.
constinit GlobalConstantObjects ProgramObjects{};

}  // namespace

namespace GlobalConstants {

const QV_ConstRefUniStrings* const ConstRefUniStringsObject = &ProgramObjects.constRefUniStrings;
const ConstKeywordTexts* const ConstKeywordTextsObject = &ProgramObjects.constKeywordTexts;
const UsStringConstants* const UsStringConstantsObject = &ProgramObjects.usStringConstants;
const UsKeywordTable* const UsKeywordTableObject = &ProgramObjects.usKeywordTable;
const StrategyMachineNames* const StrategyMachineNamesObject =
    &ProgramObjects.strategyMachineNames;

}  // namespace GlobalConstants

constexpr std::array<GlobalConstantStep, kGlobalConstantStepCount> GlobalConstantSteps = {{
    {"QV_ConstRefUniStrings",
     [](GlobalConstantObjects& o, ZBRL::Allocator* a) { o.constRefUniStrings.Construct(a); },
     [](GlobalConstantObjects& o) noexcept { o.constRefUniStrings.Destroy(); }},
    // The keyword texts are always built on the default allocator; they
    // allocate nothing.
    {"ConstKeywordTexts",
     [](GlobalConstantObjects& o, ZBRL::Allocator*) { o.constKeywordTexts.Construct(); },
     [](GlobalConstantObjects& o) noexcept { o.constKeywordTexts.Destroy(); }},
    {"UsStringConstants",
     [](GlobalConstantObjects& o, ZBRL::Allocator* a) { o.usStringConstants.Construct(a); },
     [](GlobalConstantObjects& o) noexcept { o.usStringConstants.Destroy(); }},
    {"UsKeywordTable",
     [](GlobalConstantObjects& o, ZBRL::Allocator* a) { o.usKeywordTable.Construct(a); },
     [](GlobalConstantObjects& o) noexcept { o.usKeywordTable.Destroy(); }},
    {"StrategyMachineNames",
     [](GlobalConstantObjects& o, ZBRL::Allocator* a) { o.strategyMachineNames.Construct(a); },
     [](GlobalConstantObjects& o) noexcept { o.strategyMachineNames.Destroy(); }},
}};

void GlobalConstantsInitializer::ConstructSteps(const GlobalConstantStep* steps,
                                                std::size_t count,
                                                GlobalConstantObjects& objects,
                                                ZBRL::Allocator* allocator) {
  std::size_t built = 0;
  try {
    for (; built < count; ++built) steps[built].construct(objects, allocator);
  } catch (...) {
    DestroySteps(steps, built, objects);
    throw;
  }
}

void GlobalConstantsInitializer::DestroySteps(const GlobalConstantStep* steps, std::size_t count,
                                              GlobalConstantObjects& objects) noexcept {
  while (count > 0) steps[--count].destroy(objects);
}

void GlobalConstantsInitializer::Construct(GlobalConstantObjects& objects,
                                           ZBRL::Allocator* allocator) {
  ConstructSteps(GlobalConstantSteps.data(), GlobalConstantSteps.size(), objects, allocator);
}

void GlobalConstantsInitializer::Destroy(GlobalConstantObjects& objects) noexcept {
  DestroySteps(GlobalConstantSteps.data(), GlobalConstantSteps.size(), objects);
}

GlobalConstantsInitializer::GlobalConstantsInitializer() { Construct(ProgramObjects); }

GlobalConstantsInitializer::~GlobalConstantsInitializer() { Destroy(ProgramObjects); }

// The last static object of this file: built after everything above, so its
// destructor is registered last and runs first.
GlobalConstantsInitializer GlobalConstantsInitializer::s_instance;

}  // namespace QV
