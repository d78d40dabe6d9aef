// GlobalConstants: how code reaches the program-wide constant objects.
//
// The five objects are built when the library is loaded, before any exported
// function can run, and destroyed when it is unloaded
// (text/constants/GlobalConstantsInitializer.h); in between they are constants that
// every thread reads without a lock:
//
//     const UniString& space = ConstString(ConstStringPos::usSPACE);
//     const ByteText& east = KeywordText(KeywordTextPos::usEAST_2);
//     const UniString& start = GlobalConstants::MachineNames()[0];   // "Start"
//
// The addresses below are constants from the start; the objects behind them
// may be read only once loading has finished, never from a static
// initialiser of another source file.

#ifndef QV_TEXT_GLOBALCONSTANTS_H
#define QV_TEXT_GLOBALCONSTANTS_H

#include "text/constants/ConstKeywordTexts.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/StrategyMachineNames.h"

namespace QV {

class UsStringConstants;
class UsKeywordTable;

namespace GlobalConstants {

// The addresses of the program's five objects.
extern const QV_ConstRefUniStrings* const ConstRefUniStringsObject;
extern const ConstKeywordTexts* const ConstKeywordTextsObject;
extern const UsStringConstants* const UsStringConstantsObject;
extern const UsKeywordTable* const UsKeywordTableObject;
extern const StrategyMachineNames* const StrategyMachineNamesObject;

inline const QV_ConstRefUniStrings& Strings() { return *ConstRefUniStringsObject; }
inline const ConstKeywordTexts& KeywordTexts() { return *ConstKeywordTextsObject; }
inline const UsStringConstants& UsStrings() { return *UsStringConstantsObject; }
inline const UsKeywordTable& UsKeywords() { return *UsKeywordTableObject; }
inline const StrategyMachineNames& MachineNames() { return *StrategyMachineNamesObject; }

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
