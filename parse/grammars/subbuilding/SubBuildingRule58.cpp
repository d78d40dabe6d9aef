// Sub-building rule 58 (ROU): the whole segment is a sub-building word of
// the lexicon whose value marks it as a designation of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "lexicon/DictionaryEntryStore.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment when the lexicon knows it as a sub-building word and its entry value has the
// bit for a designation of its own. The recognizer does the lookups in two steps, class first and
// value second, and the builder stores the whole text as the descriptor.
constexpr std::uint32_t kSubBuildingWordClass = 0x4000;
constexpr std::uint32_t kOwnDesignationValue = 0x10;

bool RecognizeSubBuilding58(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  // The lookup spans all tokens from the first, so a designation of several words must be known as
  // one entry.
  const WordInfo& info = segment.GetWordInfoAt(0, segment.GetCount());
  // A negative entry number has no entry behind it, so it is refused before it can be used for the
  // value lookup.
  if ((info.classBits & kSubBuildingWordClass) == 0 || info.entryNumber < 0) return false;
  if ((GetDictionaryEntryValue(info.entryNumber, kSubBuildingWordClass) & kOwnDesignationValue) ==
      0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding58(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text3() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 58) = {
    2, 32, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding58, &BuildSubBuilding58};

}  // namespace QV
