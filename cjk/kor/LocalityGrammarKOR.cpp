// The rules of LocalityGrammarKOR.

#include "cjk/kor/LocalityGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanLocality1List.h"
#include "cjk/kor/keywords/KoreanLocality1NonSuffixList.h"
#include "cjk/kor/keywords/KoreanLocalitySuffixes.h"

namespace QV {

bool LocalityGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using KoreanLocality1List::s_akusKORLocality1Sorted;
  using KoreanLocality1List::s_kstKORLocality1SortedCount;
  using KoreanLocality1NonSuffixList::s_akusKORLocality1NonSuffixSorted;
  using KoreanLocality1NonSuffixList::s_kstKORLocality1NonSuffixSortedCount;
  const UniString& GU = KoreanLocalitySuffixes::g_kusGU;
  const UniString& GUN = KoreanLocalitySuffixes::g_kusGUN;
  const UniString& SI = KoreanLocalitySuffixes::g_kusSI;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule Locality1_List(
      rules, "Locality1_List",
      b.List(s_akusKORLocality1Sorted, s_kstKORLocality1SortedCount, 1));
  const KoreanNamedRule Locality1NonSuffix_List(
      rules, "Locality1NonSuffix_List",
      b.List(s_akusKORLocality1NonSuffixSorted, s_kstKORLocality1NonSuffixSortedCount, 1));
  const KoreanNamedRule GuGunRule(
      rules, "GuGunRule",
      b.Until(SkipNewLine.Ref() ^ ~(b.Word(GU, 1, 1) ^ b.Word(GUN, 1, 1) ^ b.Word(SI, 1, 1)), 5,
              1) >>
          (b.Word(GU, 1, 1) ^ b.Word(GUN, 1, 1)));
  const KoreanNamedRule SiRule(
      rules, "SiRule",
      b.Until(SkipNewLine.Ref() ^ ~b.Word(SI, 1, 1), 5, 1) >> b.Word(SI, 1, 1));

  // Head, then an optional line break, white space and hyphen.
  const auto lead = [&](const char* name, std::int32_t weight) {
    return b.Head(TOKEN_CLASS_LO, 0, b.Info(name).SetMatchingWeight(weight).SetRightMatch(true)) >>
           !SkipNewLine.Ref() >> !b.Spaces() >> !Skip(b.Hyphen());
  };
  const KoreanNamedRule Locality1(
      rules, "Locality1",
      lead("Locality1", 3) >> !(b.Word(GU, 1, 1) ^ b.Word(GUN, 1, 1)) >> GuGunRule.Ref() >>
          ++~b.Word(SI, 1, 1) >> b.MinMax(2, kKoreanNoMaxLen));
  const KoreanNamedRule Locality2(
      rules, "Locality2",
      lead("Locality2", 3) >> !b.Word(SI, 1, 1) >> SiRule.Ref() >> b.MinMax(2, kKoreanNoMaxLen));
  const KoreanNamedRule Locality3(
      rules, "Locality3", lead("Locality3", 3) >> GuGunRule.Ref() >> b.MinMax(2, kKoreanNoMaxLen));
  const KoreanNamedRule Locality4(rules, "Locality4", lead("Locality4", 3) >> Locality1_List.Ref());
  const KoreanNamedRule Locality5(rules, "Locality5",
                                  lead("Locality5", 1) >> Locality1NonSuffix_List.Ref());

  Locality4.PushOnto(stack);
  Locality5.PushOnto(stack);
  Locality1.PushOnto(stack);
  Locality2.PushOnto(stack);
  Locality3.PushOnto(stack);
  return true;
}

void LocalityGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanLocalitySuffixes();
  registry.RegisterKoreanLocality1List();
  registry.RegisterKoreanLocality1NonSuffixList();
}

}  // namespace QV
