// Locality rule 29: a Chinese dependent locality ending in a district word
// ("HAIDIAN DIST"), with no street, building or sub-building word in it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kAddressWordClasses = 0x6800;
constexpr const char* kDistrictWords[] = {"DIST", "DISTR", "DISTRI", "DISTRIC", "DISTRICT"};

bool RecognizeLocality29(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.IsEmpty()) return false;
  if (segment.FindLexiconClass(kAddressWordClasses, 0, false, TokenRange::kWholeRange,
                               TokenRange::kWholeRange)) {
    return false;
  }
  const UniString& last = segment.GetLastToken().matchText;
  for (const char* word : kDistrictWords) {
    if (last.EqualsAscii(word)) {
      AddLocalityHint(segment, C_LO2, 1, passValue);
      return true;
    }
  }
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 29) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 1, &RecognizeLocality29,
    &BuildNameAtLevel<0x2>};

}  // namespace QV
