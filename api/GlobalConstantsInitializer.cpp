// The one load-time initialiser of the program's constant objects (see
// GlobalConstantsInitializer.h).
#include "api/GlobalConstantsInitializer.h"

#include "text/constants/GlobalConstants.h"
#include "usa/UsGlobalConstants.h"

namespace QV {

// Builds and destroys a set of constant objects from one table, in which each row pairs a name
// with two captureless lambdas acting on the set passed in. Construct and Destroy hand the table
// to ConstructSteps and DestroySteps, which walk it forwards and backwards, so a row's position
// alone fixes its order. The static instance applies both to ProgramSet during static
// initialisation and destruction.
constexpr std::array<GlobalConstantStep, kGlobalConstantStepCount> GlobalConstantSteps = {{
    {"QV_ConstRefUniStrings",
     [](const GlobalConstantSet& s, ZBRL::Allocator* a) { s.constRefUniStrings->Construct(a); },
     [](const GlobalConstantSet& s) noexcept { s.constRefUniStrings->Destroy(); }},
    // The keyword texts are always built on the default allocator; they
    // allocate nothing.
    {"ConstKeywordTexts",
     [](const GlobalConstantSet& s, ZBRL::Allocator*) { s.constKeywordTexts->Construct(); },
     [](const GlobalConstantSet& s) noexcept { s.constKeywordTexts->Destroy(); }},
    {"UsStringConstants",
     [](const GlobalConstantSet& s, ZBRL::Allocator* a) { s.usStringConstants->Construct(a); },
     [](const GlobalConstantSet& s) noexcept { s.usStringConstants->Destroy(); }},
    {"UsKeywordTable",
     [](const GlobalConstantSet& s, ZBRL::Allocator* a) { s.usKeywordTable->Construct(a); },
     [](const GlobalConstantSet& s) noexcept { s.usKeywordTable->Destroy(); }},
    {"StrategyMachineNames",
     [](const GlobalConstantSet& s, ZBRL::Allocator* a) { s.strategyMachineNames->Construct(a); },
     [](const GlobalConstantSet& s) noexcept { s.strategyMachineNames->Destroy(); }},
    {"JapanNameLists",
     [](const GlobalConstantSet& s, ZBRL::Allocator* a) { s.japanNameLists->Construct(a); },
     [](const GlobalConstantSet& s) noexcept { s.japanNameLists->Destroy(); }},
}};

void GlobalConstantsInitializer::ConstructSteps(const GlobalConstantStep* steps,
                                                std::size_t count, const GlobalConstantSet& set,
                                                ZBRL::Allocator* allocator) {
  // Declared outside the try block because the handler needs it: it counts the steps that have
  // finished.
  std::size_t built = 0;
  try {
    // The increment comes after the call, so a throw from steps[3] leaves built at 3 and the
    // handler destroys steps 2, 1 and 0, not the failed one.
    for (; built < count; ++built) steps[built].construct(set, allocator);
  } catch (...) {
    DestroySteps(steps, built, set);
    throw;
  }
}

// The decrement precedes the access, so a count of 0 touches nothing. Being noexcept, it ends the
// process if a destroy step throws.
void GlobalConstantsInitializer::DestroySteps(const GlobalConstantStep* steps, std::size_t count,
                                              const GlobalConstantSet& set) noexcept {
  while (count > 0) steps[--count].destroy(set);
}

void GlobalConstantsInitializer::Construct(const GlobalConstantSet& set,
                                           ZBRL::Allocator* allocator) {
  // size() is the declared count, not the number of rows written. Raising the count without adding
  // a row would leave a null construct pointer to be called here.
  ConstructSteps(GlobalConstantSteps.data(), GlobalConstantSteps.size(), set, allocator);
}

void GlobalConstantsInitializer::Destroy(const GlobalConstantSet& set) noexcept {
  DestroySteps(GlobalConstantSteps.data(), GlobalConstantSteps.size(), set);
}

// Collects addresses only, since it is called before the objects are built. The initialisers are
// positional and must follow the member order of GlobalConstantSet.
GlobalConstantSet GlobalConstantsInitializer::ProgramSet() {
  namespace S = GlobalConstants::Storage;
  return {&S::ConstRefUniStrings(), &S::KeywordTexts(), &S::UsStrings(), &S::UsKeywords(),
          &S::MachineNames(), &ProgramJapanNameLists()};
}

GlobalConstantsInitializer::GlobalConstantsInitializer() { Construct(ProgramSet()); }

GlobalConstantsInitializer::~GlobalConstantsInitializer() { Destroy(ProgramSet()); }

// A const at namespace scope would have internal linkage; the extern declaration in the header is
// what makes it visible to other binaries' references.
const bool kGlobalConstantsInitializerLinked = true;

// The last static object of this file: built after everything above, so its
// destructor is registered last and runs first.
GlobalConstantsInitializer GlobalConstantsInitializer::s_instance;

}  // namespace QV
