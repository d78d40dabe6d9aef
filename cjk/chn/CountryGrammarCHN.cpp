// The rules of CountryGrammarCHN.

#include "cjk/chn/CountryGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseCountryHints.h"
#include "cjk/framework/TokenClass.h"

namespace QV {

bool CountryGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using ChineseCountryHints::s_akusCountryHints;
  using ChineseCountryHints::s_kstCountryHintsCount;
  GrammarBuilder b(allocator);
  // Optional spaces, then a name of China with whatever stands before it,
  // twelve characters at most from after the spaces to the name's end.
  const RuleExpr country = b.Head(TOKEN_CLASS_CNTR, "Country_0", kMatchPerfect, "LR") >>
                           !b.Spaces() >>
                           b.PrefixList(12, s_akusCountryHints, s_kstCountryHintsCount);
  stack.Push(country.Handle());
  return true;
}

void CountryGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseCountryHints();
}

}  // namespace QV
