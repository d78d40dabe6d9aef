// The storage of the program's constant objects of text/ (see
// GlobalConstants.h); the load-time initialiser in api/ builds them.
#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

// Zero-filled static storage: no constructor or destructor of its own runs.
constinit QV_ConstRefUniStrings ProgramConstRefUniStrings{};
constinit ConstKeywordTexts ProgramKeywordTexts{};
constinit StrategyMachineNames ProgramMachineNames{};

}  // namespace

namespace GlobalConstants {

const QV_ConstRefUniStrings* const ConstRefUniStringsObject = &ProgramConstRefUniStrings;
const ConstKeywordTexts* const ConstKeywordTextsObject = &ProgramKeywordTexts;
const StrategyMachineNames* const StrategyMachineNamesObject = &ProgramMachineNames;

namespace Storage {
QV_ConstRefUniStrings& ConstRefUniStrings() { return ProgramConstRefUniStrings; }
ConstKeywordTexts& KeywordTexts() { return ProgramKeywordTexts; }
StrategyMachineNames& MachineNames() { return ProgramMachineNames; }
}  // namespace Storage

}  // namespace GlobalConstants

}  // namespace QV
