// GlobalConstantsInitializer: builds the six program-wide constant objects
// in one fixed order when the library is loaded and destroys them in the
// reverse order when it is unloaded or the process exits.
//
// The objects, in construction order:
//   1. QV_ConstRefUniStrings   610 constant UniStrings          (text/)
//   2. ConstKeywordTexts       672 constant 8-bit ByteTexts     (text/)
//   3. UsStringConstants       the ByteString constants of the US path (usa/)
//   4. UsKeywordTable          737 keyword ParseStrings of the US path (usa/)
//   5. StrategyMachineNames    the 77 names of the CJK strategy state machine (text/)
//   6. JapanNameLists          the two lists of names of Japan and its cities (lexicon/)
//
// Each folder keeps its objects' storage (zero-filled static storage that no
// constructor or destructor of its own touches) and their construct and
// destroy steps; this initialiser, which sits where the library is
// assembled, above every folder whose objects it builds, only fixes the
// order and runs the steps. Nothing therefore depends on the static
// initialisation order of two source files: the only things read while
// building are constant-initialised tables and the default allocator, which
// initialises itself on first use. The initialiser is the last static object
// of its file, so its destructor runs first among the file's.
//
// A throw while building (only a refused allocation can throw) destroys the
// objects already built, in reverse order, and goes on; at load nothing
// catches it, so a library that cannot build its constants does not load.
//
// Binaries that link the folders' static libraries rather than the shared
// library (tests, benchmarks) get this initialiser by linking
// tests/support/GlobalConstantsEnvironment.cpp, which references it.
//
// A further set of the six objects may be built in other storage with
// Construct and Destroy below (tests do):
//
//     auto set = std::make_unique<GlobalConstantObjects>();   // zero-filled
//     GlobalConstantsInitializer::Construct(*set, &allocator);
//     ... set->constRefUniStrings[ConstStringPos::usSPACE] ...
//     GlobalConstantsInitializer::Destroy(*set);
//
// Thread-safety: building and destroying run on one thread, while no reader
// can run (at load and unload); in between the objects are read-only.

#ifndef QV_API_GLOBALCONSTANTSINITIALIZER_H
#define QV_API_GLOBALCONSTANTSINITIALIZER_H

#include <array>
#include <cstddef>

#include "base/Allocator.h"
#include "lexicon/JapanNameLists.h"
#include "text/constants/ConstKeywordTexts.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/StrategyMachineNames.h"
#include "usa/UsKeywordTable.h"
#include "usa/UsStringConstants.h"

namespace QV {

// Where the six objects of one set live.
struct GlobalConstantSet {
  QV_ConstRefUniStrings* constRefUniStrings;
  ConstKeywordTexts* constKeywordTexts;
  UsStringConstants* usStringConstants;
  UsKeywordTable* usKeywordTable;
  StrategyMachineNames* strategyMachineNames;
  JapanNameLists* japanNameLists;
};

// Storage of a further set of the six objects. Value-initialised, it is
// zero-filled and unbuilt.
struct GlobalConstantObjects {
  QV_ConstRefUniStrings constRefUniStrings;
  ConstKeywordTexts constKeywordTexts;
  UsStringConstants usStringConstants;
  UsKeywordTable usKeywordTable;
  StrategyMachineNames strategyMachineNames;
  JapanNameLists japanNameLists;

  GlobalConstantSet Set() {
    return {&constRefUniStrings, &constKeywordTexts, &usStringConstants, &usKeywordTable,
            &strategyMachineNames, &japanNameLists};
  }
};

// One step of the construction: the object's name, and the operations that
// build it in a set (on the allocator; the default allocator when null) and
// destroy it.
struct GlobalConstantStep {
  const char* name;
  void (*construct)(const GlobalConstantSet& set, ZBRL::Allocator* allocator);
  void (*destroy)(const GlobalConstantSet& set) noexcept;
};

inline constexpr std::size_t kGlobalConstantStepCount = 6;

// The steps in construction order.
extern const std::array<GlobalConstantStep, kGlobalConstantStepCount> GlobalConstantSteps;

class GlobalConstantsInitializer {
 public:
  // Builds the six objects of a set in the order of GlobalConstantSteps.
  // When a step throws, the objects already built are destroyed in reverse
  // order (the object under construction has cleaned up after itself) and
  // the exception goes on; the set is then unbuilt.
  static void Construct(const GlobalConstantSet& set, ZBRL::Allocator* allocator = nullptr);
  static void Construct(GlobalConstantObjects& objects, ZBRL::Allocator* allocator = nullptr) {
    Construct(objects.Set(), allocator);
  }
  // Destroys the six objects in the reverse order, JapanNameLists first and
  // QV_ConstRefUniStrings last.
  static void Destroy(const GlobalConstantSet& set) noexcept;
  static void Destroy(GlobalConstantObjects& objects) noexcept { Destroy(objects.Set()); }

  // The same for any list of steps: builds steps[0..count) in order and
  // unwinds on a throw as above; destroys them from the last to the first.
  static void ConstructSteps(const GlobalConstantStep* steps, std::size_t count,
                             const GlobalConstantSet& set, ZBRL::Allocator* allocator);
  static void DestroySteps(const GlobalConstantStep* steps, std::size_t count,
                           const GlobalConstantSet& set) noexcept;

  // The set of the program's own objects, in their folders' storage.
  static GlobalConstantSet ProgramSet();

  GlobalConstantsInitializer(const GlobalConstantsInitializer&) = delete;
  GlobalConstantsInitializer& operator=(const GlobalConstantsInitializer&) = delete;

 private:
  // The program's one instance (GlobalConstantsInitializer.cpp) builds the
  // program's objects on the default allocator and destroys them.
  GlobalConstantsInitializer();
  ~GlobalConstantsInitializer();

  static GlobalConstantsInitializer s_instance;
};

// Referenced by binaries that link the folders' static libraries, so that
// the linker keeps the initialiser's object file (and with it the instance).
extern const bool kGlobalConstantsInitializerLinked;

}  // namespace QV

#endif  // QV_API_GLOBALCONSTANTSINITIALIZER_H
