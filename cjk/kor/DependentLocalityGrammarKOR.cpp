// The rules of DependentLocalityGrammarKOR.

#include "cjk/kor/DependentLocalityGrammarKOR.h"

#include "cjk/framework/keywords/KoreanKeywords.h"
#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanDependentLocalitySuffixes.h"
#include "cjk/kor/keywords/KoreanLocality2List.h"
#include "cjk/kor/keywords/KoreanLocality2NonSuffixList.h"

namespace QV {

bool DependentLocalityGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using KoreanLocality2List::s_akusKORLocality2Sorted;
  using KoreanLocality2List::s_kstKORLocality2SortedCount;
  using KoreanLocality2NonSuffixList::s_akusKORLocality2NonSuffixSorted;
  using KoreanLocality2NonSuffixList::s_kstKORLocality2NonSuffixSortedCount;
  const UniString& MYEON = KoreanDependentLocalitySuffixes::g_kusMYEON;
  const UniString& EUB = KoreanDependentLocalitySuffixes::g_kusEUB;
  const UniString& GU = KoreanDependentLocalitySuffixes::g_kusGU;
  const UniString& RO = KoreanKeywords::g_kusRO;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule Locality2_List(
      rules, "Locality2_List",
      b.List(s_akusKORLocality2Sorted, s_kstKORLocality2SortedCount, 1));
  const KoreanNamedRule Locality2NonSuffix_List(
      rules, "Locality2NonSuffix_List",
      b.List(s_akusKORLocality2NonSuffixSorted, s_kstKORLocality2NonSuffixSortedCount, 1));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));

  // Head of `tokenClass`, then an optional line break, white space and
  // hyphen.
  const auto lead = [&](std::int32_t tokenClass, const char* name, std::int32_t weight) {
    return b.Head(tokenClass, 0, b.Info(name).SetMatchingWeight(weight).SetRightMatch(true)) >>
           !SkipNewLine.Ref() >> !b.Spaces() >> !Skip(b.Hyphen());
  };
  // Up to five characters before `word`, then `word`, two characters at least.
  const auto upTo = [&](const UniString& word) {
    return b.Until(SkipNewLine.Ref() ^ ~b.Word(word, 1, 1), 5, 1) >> b.Word(word, 1, 1) >>
           b.MinMax(2, kKoreanNoMaxLen);
  };
  const RuleExpr DepLocality1 = lead(TOKEN_CLASS_DDLO, "DepLocality1", 3) >> upTo(EUB);
  const RuleExpr DepLocality2 =
      lead(TOKEN_CLASS_DDLO, "DepLocality2", 3) >> !b.Word(MYEON, 1, 1) >> upTo(MYEON);
  const RuleExpr DepLocality3 =
      lead(TOKEN_CLASS_DLO, "DepLocality3", 3) >> !b.Word(GU, 1, 1) >> upTo(GU);
  const KoreanNamedRule DepLocality4(
      rules, "DepLocality4",
      lead(TOKEN_CLASS_DLO, "DepLocality4", 3) >> Locality2_List.Ref() >>
          !(DepLocality2 ^ DepLocality1));
  const KoreanNamedRule DepLocality5(
      rules, "DepLocality5",
      lead(TOKEN_CLASS_DLO, "DepLocality5", 1) >> Locality2NonSuffix_List.Ref() >>
          ++~(b.Word(MYEON, 1, 1) ^ b.Word(EUB, 1, 1) ^ b.Word(RO, 1, 1)) >>
          !(DepLocality2 ^ DepLocality1));

  DepLocality4.PushOnto(stack);
  DepLocality5.PushOnto(stack);
  PushKoreanStart(stack, DepLocality1);
  PushKoreanStart(stack, DepLocality2);
  PushKoreanStart(stack, DepLocality3);
  return true;
}

void DependentLocalityGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanDependentLocalitySuffixes();
  registry.RegisterKoreanLocality2List();
  registry.RegisterKoreanLocality2NonSuffixList();
}

}  // namespace QV
