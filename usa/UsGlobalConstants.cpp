// The storage of the program's constant objects of the US path (see
// UsGlobalConstants.h); the load-time initialiser in api/ builds them.
#include "usa/UsGlobalConstants.h"

namespace QV::GlobalConstants {

namespace {

// Zero-filled static storage: no constructor or destructor of its own runs.
constinit UsStringConstants ProgramUsStrings{};
constinit UsKeywordTable ProgramUsKeywords{};

}  // namespace

const UsStringConstants* const UsStringConstantsObject = &ProgramUsStrings;
const UsKeywordTable* const UsKeywordTableObject = &ProgramUsKeywords;

namespace Storage {
UsStringConstants& UsStrings() { return ProgramUsStrings; }
UsKeywordTable& UsKeywords() { return ProgramUsKeywords; }
}  // namespace Storage

}  // namespace QV::GlobalConstants
