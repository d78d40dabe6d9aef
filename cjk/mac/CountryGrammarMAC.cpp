// The rules of CountryGrammarMAC.

#include "cjk/mac/CountryGrammarMAC.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/mac/keywords/MacauCountryHints.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

bool CountryGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using MacauCountryHints::s_akusCountryHintsSorted;
  using MacauCountryHints::s_kstCountryHintsSortedCount;
  // A country token of `weight`, then a name of the list within twelve
  // characters; each rule holds its own list leaf.
  const auto country = [&](const char* name, std::int32_t weight) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(weight)
        .SetLeftMatch(true)
        .SetRightMatch(true);
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_CNTR, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(SkipSpaces()) >>
           RuleExpr::Of(ExtractMaxWordWithPrefix(rules, 12, s_akusCountryHintsSorted,
                                                 s_kstCountryHintsSortedCount, true, true));
  };
  const RuleExpr rule0 = country("Country_0", 2);
  // The same name, followed by "MACAU", which stays in the text.
  const RuleExpr rule1 =
      country("Country_1", 3) >> ++RuleExpr::Of(ExtractWord(rules, Keyword(u"MACAU"), true, true));
  stack.Push(rule1.Handle());
  stack.Push(rule0.Handle());
  return true;
}

void CountryGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterMacauCountryHints();
}

}  // namespace QV
