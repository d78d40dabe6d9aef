// Linked into every test and benchmark binary. The library builds its
// program-wide constant objects from one load-time initialiser in api/; a
// binary that links the folders' static libraries instead of the shared
// library keeps that initialiser only when something references its object
// file. This reference does, so the objects are built at load and destroyed
// at exit exactly as in the library.
#include "api/GlobalConstantsInitializer.h"

namespace QV::Testing {

extern const bool* const kGlobalConstantsEnvironment;
const bool* const kGlobalConstantsEnvironment =
    &kGlobalConstantsInitializerLinked;

}  // namespace QV::Testing
