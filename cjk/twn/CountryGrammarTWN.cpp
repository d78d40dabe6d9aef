// The rule of CountryGrammarTWN.

#include "cjk/twn/CountryGrammarTWN.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/twn/keywords/CountryHints.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

bool CountryGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using CountryHints::s_akusCountryHints;
  using CountryHints::s_kstCountryHintsCount;
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText("Country_0", kCharsetLatin1))
      .SetMatchingWeight(3)
      .SetRightMatch(true)
      .SetLeftMatch(true);
  // The longest name, "PROVINCE DE CHINE TAÏWAN", bounds the span.
  const RuleExpr country =
      (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_CNTR, false)) || RuleExpr::Of(info)) >>
      !RuleExpr::Of(SkipSpaces()) >>
      RuleExpr::Of(ExtractMaxWordWithPrefix(rules, 24, s_akusCountryHints, s_kstCountryHintsCount,
                                            true, true));
  stack.Push(country.Handle());
  return true;
}

void CountryGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterCountryHints();
}

}  // namespace QV
