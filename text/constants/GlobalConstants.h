// GlobalConstants: how code reaches the program-wide constant objects of
// text/: the constant UniStrings, the keyword texts and the names of the CJK
// strategy machine.
//
// They are built when the library is loaded, before any exported function
// can run, and destroyed when it is unloaded, by the one load-time
// initialiser of the library (api/GlobalConstantsInitializer.h), together
// with the constant objects of other folders and in one fixed order; in
// between they are constants that every thread reads without a lock:
//
//     const UniString& space = ConstString(ConstStringPos::usSPACE);
//     const ByteText& east = KeywordText(KeywordTextPos::usEAST_2);
//     const UniString& start = GlobalConstants::MachineNames()[0];   // "Start"
//
// The addresses below are constants from the start; the objects behind them
// may be read only once loading has finished, never from a static
// initialiser of another source file. Test and benchmark binaries, which
// link the folders' libraries instead of the shared library, get the same
// initialiser through tests/support/GlobalConstantsEnvironment.cpp.

#ifndef QV_TEXT_GLOBALCONSTANTS_H
#define QV_TEXT_GLOBALCONSTANTS_H

#include "text/constants/ConstKeywordTexts.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/StrategyMachineNames.h"

namespace QV {

namespace GlobalConstants {

// The addresses of the program's three objects of text/.
extern const QV_ConstRefUniStrings* const ConstRefUniStringsObject;
extern const ConstKeywordTexts* const ConstKeywordTextsObject;
extern const StrategyMachineNames* const StrategyMachineNamesObject;

inline const QV_ConstRefUniStrings& Strings() { return *ConstRefUniStringsObject; }
inline const ConstKeywordTexts& KeywordTexts() { return *ConstKeywordTextsObject; }
inline const StrategyMachineNames& MachineNames() { return *StrategyMachineNamesObject; }

// The program's storage of the three objects: zero-filled static storage
// that no constructor or destructor of its own touches. Only the load-time
// initialiser builds and destroys the objects in it.
namespace Storage {
QV_ConstRefUniStrings& ConstRefUniStrings();
ConstKeywordTexts& KeywordTexts();
StrategyMachineNames& MachineNames();
}  // namespace Storage

}  // namespace GlobalConstants

// A member of QV_ConstRefUniStrings by its position.
inline const UniString& ConstString(ConstStringPos::Position position) {
  return (*GlobalConstants::ConstRefUniStringsObject)[position];
}
// A member of ConstKeywordTexts by its index.
inline const ByteText& KeywordText(KeywordTextPos::Position index) {
  return (*GlobalConstants::ConstKeywordTextsObject)[index];
}

}  // namespace QV

#endif  // QV_TEXT_GLOBALCONSTANTS_H
