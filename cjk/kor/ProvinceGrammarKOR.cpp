// The rules of ProvinceGrammarKOR.

#include "cjk/kor/ProvinceGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanLocalitySuffixes.h"
#include "cjk/kor/keywords/KoreanMetropolitanNames.h"
#include "cjk/kor/keywords/KoreanProvinceNames.h"
#include "cjk/kor/keywords/KoreanProvinceSuffixes.h"

namespace QV {

bool ProvinceGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using KoreanProvinceNames::s_akusProvinceName;
  using KoreanProvinceNames::s_kstProvinceNameCount;
  using KoreanMetropolitanNames::s_akusMetroPolitanNames;
  using KoreanMetropolitanNames::s_kstMetroPolitanNamesCount;
  const UniString& DO = KoreanProvinceSuffixes::g_kusDO;
  const UniString& SI = KoreanProvinceSuffixes::g_kusSI;
  const UniString& GUN = KoreanLocalitySuffixes::g_kusGUN;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SPACE(rules, "SPACE", b.Word(u" ", 1, 0));

  // The text holds a CJK character and no short number or hyphen stands at
  // the position: shared by the two listed forms.
  const RuleExpr listedLead =
      !SkipNewLine.Ref() >> b.Spaces() >> !Skip(b.Hyphen()) >> ++~b.Latin() >>
      ++~((b.MaxNumber(5, 1, 0, 0) || b.Hyphen()) || b.MaxNumber(5, 1, 0, 0));
  // Up to ten characters before "도", then "도".
  const RuleExpr untilDo =
      b.Until(SkipNewLine.Ref() ^ ~b.Word(DO, 1, 1), 10, 1) >> b.Word(DO, 1, 1);

  const KoreanNamedRule Province0(
      rules, "Province0",
      b.Head(TOKEN_CLASS_PV, 0,
             b.Info("Province0").SetMatchingWeight(3).SetRightMatch(true)) >>
          listedLead >> b.List(s_akusProvinceName, s_kstProvinceNameCount, 1) >>
          !b.Word(DO, 1, 1));
  const KoreanNamedRule Metropolitan(
      rules, "Metropolitan",
      b.Head(TOKEN_CLASS_PV, 0,
             b.Info("Metropolitan").SetMatchingWeight(3).SetRightMatch(true)) >>
          listedLead >> b.List(s_akusMetroPolitanNames, s_kstMetroPolitanNamesCount, 1) >>
          !b.Word(DO, 1, 1) >> !b.Word(SI, 1, 1));
  const KoreanNamedRule Province1(
      rules, "Province1",
      b.Head(TOKEN_CLASS_PV, 0,
             b.Info("Province1").SetMatchingWeight(3).SetRightMatch(true)) >>
          !SkipNewLine.Ref() >> !Skip(b.Hyphen()) >> untilDo);
  // A city or county name and one space are passed over; the province
  // after them is the token.
  const RuleExpr cityOrCounty =
      b.Until(~(b.Word(DO, 1, 1) ^ (b.Word(GUN, 1, 1) >> ++SPACE.Ref()) ^ b.Word(SI, 1, 1)), 15,
              1) >>
      (b.Word(GUN, 1, 1) ^ b.Word(SI, 1, 1)) >> b.MinMax(2, kKoreanNoMaxLen) >> SPACE.Ref();
  const KoreanNamedRule Province2(
      rules, "Province2",
      b.Head(TOKEN_CLASS_PV, 0,
             b.Info("Province2").SetMatchingWeight(2).SetRightMatch(true)) >>
          !SkipNewLine.Ref() >> !Skip(b.Hyphen()) >> Skip(cityOrCounty) >> untilDo);

  Province0.PushOnto(stack);
  Metropolitan.PushOnto(stack);
  Province2.PushOnto(stack);
  Province1.PushOnto(stack);
  return true;
}

void ProvinceGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanProvinceNames();
  registry.RegisterKoreanProvinceSuffixes();
  registry.RegisterKoreanMetropolitanNames();
}

}  // namespace QV
