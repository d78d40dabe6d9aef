// GlobalConstantsInitializer: builds the five program-wide constant objects
// in one fixed order when the library is loaded and destroys them in the
// reverse order when it is unloaded or the process exits.
//
// The objects, in construction order:
//   1. QV_ConstRefUniStrings   610 constant UniStrings
//   2. ConstKeywordTexts       672 constant 8-bit ByteTexts
//   3. UsStringConstants       the ByteString constants of the US path
//   4. UsKeywordTable          737 keyword ParseStrings of the US path
//   5. StrategyMachineNames    the 77 names of the CJK strategy state machine
//
// None of them constructs or destroys itself as an ordinary static object
// would: their storage is zero-filled static storage, and one initializer
// object (in GlobalConstants.cpp) builds them all from its constructor and
// destroys them all from its destructor. Nothing therefore depends on the
// static initialisation order of two source files: the only things read
// while building are constant-initialised tables and the default allocator,
// which initialises itself on first use. The initializer is the last static
// object of its file, so its destructor runs first among the file's.
//
// A throw while building (only a refused allocation can throw) destroys the
// objects already built, in reverse order, and goes on; at load nothing
// catches it, so a library that cannot build its constants does not load.
//
// Other code never builds or destroys the program's objects; it reads them
// through text/constants/GlobalConstants.h. A further set may be built in other storage
// with Construct and Destroy below (tests do):
//
//     auto set = std::make_unique<GlobalConstantObjects>();   // zero-filled
//     GlobalConstantsInitializer::Construct(*set, &allocator);
//     ... set->constRefUniStrings[ConstStringPos::usSPACE] ...
//     GlobalConstantsInitializer::Destroy(*set);
//
// Thread-safety: building and destroying run on one thread, while no reader
// can run (at load and unload); in between the objects are read-only.

#ifndef QV_TEXT_GLOBALCONSTANTSINITIALIZER_H
#define QV_TEXT_GLOBALCONSTANTSINITIALIZER_H

#include <array>
#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/ConstKeywordTexts.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/StrategyMachineNames.h"
#include "usa/UsKeywordTable.h"
#include "usa/UsStringConstants.h"

namespace QV {

// Storage of the five objects. Value-initialised or static, it is zero-filled
// and unbuilt.
struct GlobalConstantObjects {
  QV_ConstRefUniStrings constRefUniStrings;
  ConstKeywordTexts constKeywordTexts;
  UsStringConstants usStringConstants;
  UsKeywordTable usKeywordTable;
  StrategyMachineNames strategyMachineNames;
};

// One step of the construction: the object's name, and the operations that
// build it in a set (on the allocator; the default allocator when null) and
// destroy it.
struct GlobalConstantStep {
  const char* name;
  void (*construct)(GlobalConstantObjects& objects, ZBRL::Allocator* allocator);
  void (*destroy)(GlobalConstantObjects& objects) noexcept;
};

inline constexpr std::size_t kGlobalConstantStepCount = 5;

// The steps in construction order.
extern const std::array<GlobalConstantStep, kGlobalConstantStepCount> GlobalConstantSteps;

class GlobalConstantsInitializer {
 public:
  // Builds the five objects of `objects` in the order of GlobalConstantSteps.
  // When a step throws, the objects already built are destroyed in reverse
  // order (the object under construction has cleaned up after itself) and
  // the exception goes on; `objects` is then unbuilt.
  static void Construct(GlobalConstantObjects& objects, ZBRL::Allocator* allocator = nullptr);
  // Destroys the five objects in the reverse order, StrategyMachineNames
  // first and QV_ConstRefUniStrings last.
  static void Destroy(GlobalConstantObjects& objects) noexcept;

  // The same for any list of steps: builds steps[0..count) in order and
  // unwinds on a throw as above; destroys them from the last to the first.
  static void ConstructSteps(const GlobalConstantStep* steps, std::size_t count,
                             GlobalConstantObjects& objects, ZBRL::Allocator* allocator);
  static void DestroySteps(const GlobalConstantStep* steps, std::size_t count,
                           GlobalConstantObjects& objects) noexcept;

  GlobalConstantsInitializer(const GlobalConstantsInitializer&) = delete;
  GlobalConstantsInitializer& operator=(const GlobalConstantsInitializer&) = delete;

 private:
  // The program's one instance (GlobalConstants.cpp) builds the program's
  // objects on the default allocator and destroys them.
  GlobalConstantsInitializer();
  ~GlobalConstantsInitializer();

  static GlobalConstantsInitializer s_instance;
};

}  // namespace QV

#endif  // QV_TEXT_GLOBALCONSTANTSINITIALIZER_H
