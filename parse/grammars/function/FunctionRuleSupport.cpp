#include "parse/grammars/function/FunctionRuleSupport.h"

#include "parse/ElementHints.h"
#include "parse/ParseValue.h"

namespace QV {

namespace {

// Function words of the dictionary.
constexpr std::uint32_t kFunctionWordClass = 0x40;

}  // namespace

bool RecogniseFunctionWord(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                           GrammarRunState&, std::uint32_t) {
  if (segment.HasNoUnits() || segment.GetMatchText().IsEmpty()) return false;
  if ((segment.GetWordInfoAt(0, segment.GetUnitCount()).classBits & kFunctionWordClass) == 0) {
    return false;
  }
  segment.AddHint(R_FCT, 1 - segment.GetWeight());
  return true;
}

bool BuildFunctionText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<FunctionValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace QV
