// The rules of CountryGrammarKOR.

#include "cjk/kor/CountryGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanCountryNames.h"

namespace QV {

bool CountryGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using KoreanCountryNames::s_akusCountryListSort;
  using KoreanCountryNames::s_kstCountryListSortCount;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule NewLine(rules, "NewLine",
                                Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine", Skip(NewLine.Ref()));
  const KoreanNamedRule CountryList(
      rules, "CountryList", b.List(s_akusCountryListSort, s_kstCountryListSortCount, 1));
  const KoreanNamedRule Rule0(
      rules, "Rule0",
      b.Head(TOKEN_CLASS_CNTR, 0,
             b.Info("Country_0").SetMatchingWeight(3).SetRightMatch(true).SetLeftMatch(true)) >>
          !b.Spaces() >> CountryList.Ref());
  // A name that ends its line.
  const RuleExpr endingName =
      CountryList.Ref() >> !b.Spaces() >> (++b.Eol(1) ^ NewLine.Ref());
  const KoreanNamedRule Rule1(
      rules, "Rule1",
      b.Head(TOKEN_CLASS_CNTR, 0,
             b.Info("Country_1").SetMatchingWeight(2).SetLeftMatch(true).SetRightMatch(true)) >>
          !SkipNewLine.Ref() >> Skip(b.Until(~endingName, 200, 1)) >> CountryList.Ref());

  Rule0.PushOnto(stack);
  Rule1.PushOnto(stack);
  return true;
}

void CountryGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanCountryNames();
}

}  // namespace QV
