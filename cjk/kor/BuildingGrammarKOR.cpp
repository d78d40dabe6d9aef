// The rules of BuildingGrammarKOR.

#include "cjk/kor/BuildingGrammarKOR.h"

#include "cjk/framework/keywords/KoreanKeywords.h"
#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanBuildingHints.h"
#include "cjk/kor/keywords/KoreanBuildingWords.h"
#include "cjk/kor/keywords/KoreanFloorAndNumberWords.h"

namespace QV {

bool BuildingGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using KoreanBuildingHints::s_akusBuildingtSortedHints;
  using KoreanBuildingHints::s_kstBuildingtSortedHintsCount;
  const UniString& DONG = KoreanBuildingWords::g_kusDONG;
  const UniString& CHEUNG = KoreanFloorAndNumberWords::g_kusCHEUNG;
  const UniString& HO = KoreanFloorAndNumberWords::g_kusHO;
  const UniString& Dong = KoreanKeywords::g_kusDong;
  const UniString& Ga = KoreanKeywords::g_kusGa;
  const KoreanRuleBuilder b(rules);
  const auto num4 = [&] { return b.MaxNumber(4, 1, 0, 0); };

  const KoreanNamedRule NewLine(rules, "NewLine",
                                Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine", Skip(NewLine.Ref()));
  const KoreanNamedRule Comma(rules, "Comma", b.Word(u",", 1, 1) ^ b.Word(u";", 1, 1));
  const KoreanNamedRule SkipComma(rules, "SkipComma", Skip(Comma.Ref()));
  const KoreanNamedRule NUMBER_DONG(rules, "NUMBER_DONG", num4() >> b.Word(DONG, 1, 1));
  const KoreanNamedRule ALPHA_DONG(rules, "ALPHA_DONG", b.Alpha(1) >> b.Word(DONG, 0, 1));
  const KoreanNamedRule BLDG_SORTED(
      rules, "BLDG_SORTED", b.List(s_akusBuildingtSortedHints, s_kstBuildingtSortedHintsCount, 1));
  const KoreanNamedRule Building(
      rules, "Building",
      b.Until(~(Comma.Ref() ^ NewLine.Ref() ^ BLDG_SORTED.Ref()), 40, 1) >> BLDG_SORTED.Ref());
  const KoreanNamedRule SubBuilding(
      rules, "SubBuilding",
      num4() >> ++~b.Word(CHEUNG, 1, 1) >>
          !(b.Word(HO, 1, 1) ^ (b.Hyphen() >> num4() >> !b.Word(HO, 1, 1))));
  const KoreanNamedRule StreetGa(
      rules, "StreetGa",
      b.Until(~(Comma.Ref() ^ b.Word(Ga, 1, 1)), 5, 1) >> b.Word(Ga, 1, 1));
  const KoreanNamedRule StreetDong(
      rules, "StreetDong",
      b.Until(~(Comma.Ref() ^ num4() ^ ALPHA_DONG.Ref() ^ b.Word(Dong, 1, 1)), 5, 1) >>
          b.Word(Dong, 1, 1));

  const RuleExpr skipNewLine = SkipNewLine.Ref();
  const RuleExpr skipComma = SkipComma.Ref();
  const auto head = [&](std::int32_t tokenClass, bool force, const char* name) {
    return b.Head(tokenClass, force, b.Info(name).SetMatchingWeight(2).SetRightMatch(true));
  };

  const KoreanNamedRule Rule0(
      rules, "Rule0",
      head(TOKEN_CLASS_BLDG, 0, "Building0") >> !skipNewLine >> !skipComma >> Building.Ref());
  const KoreanNamedRule Rule1_2(
      rules, "Rule1_2",
      head(TOKEN_CLASS_BLDG2, 0, "Building0_2") >>
          (NUMBER_DONG.Ref() ^ ALPHA_DONG.Ref() ^
           (num4() >> b.Word(CHEUNG, 1, 1) >> ++(b.Eol(1) ^ NewLine.Ref()))));
  const KoreanNamedRule Rule1(
      rules, "Rule1",
      head(TOKEN_CLASS_BLDG, 0, "Building0") >> !skipNewLine >> !skipComma >>
          b.Until(~(skipNewLine ^ NUMBER_DONG.Ref()), 40, 1) >> Rule1_2.Ref());
  const KoreanNamedRule SBRule2_1(
      rules, "SBRule2_1",
      b.Head(TOKEN_CLASS_SBLDG, 1,
             b.Info("SBuilding2_1").SetMatchingWeight(2).SetRightMatch(true).SetLeftMatch(true)) >>
          SubBuilding.Ref());
  const KoreanNamedRule Rule2_2(
      rules, "Rule2_2",
      head(TOKEN_CLASS_BLDG3, 0, "Building2_2") >> (StreetGa.Ref() ^ StreetDong.Ref()));
  const KoreanNamedRule BLDSortRule2_3(
      rules, "BLDSortRule2_3",
      head(TOKEN_CLASS_BLDG, 0, "Building2_3") >> !skipComma >> Building.Ref());

  const RuleExpr block = Rule1_2.Ref();
  const RuleExpr unit = SBRule2_1.Ref();
  const RuleExpr district = Rule2_2.Ref();
  const RuleExpr name = BLDSortRule2_3.Ref();
  // The names of the complex: district and building name in either order,
  // a building name alone, a district alone.
  const RuleExpr names = (district >> !skipComma >> name) ^ (name >> !skipComma >> district) ^
                         (!district >> !skipComma >> name) ^ district;
  const RuleExpr open = !Skip(b.Word(u"(", 1, 1));
  const RuleExpr close = !Skip(b.Word(u")", 1, 1));

  const KoreanNamedRule Rule2(
      rules, "Rule2",
      !skipNewLine >> !skipComma >> b.Base(b.Info("Building2")) >>
          ((block >> unit) ^ unit ^ block) >> open >> names >> close);
  const KoreanNamedRule Rule3(
      rules, "Rule3",
      !skipNewLine >> !skipComma >> b.Base(b.Info("Building3")) >> open >> names >> close >>
          !skipComma >> ((++~ALPHA_DONG.Ref() >> block >> unit) ^ unit ^ block));
  const KoreanNamedRule Rule4(
      rules, "Rule4",
      head(TOKEN_CLASS_BLDG, 0, "Building4") >> !skipComma >>
          (NUMBER_DONG.Ref() ^ (num4() >> ++(b.Hyphen() >> num4()))));

  Rule2.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule0.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule4.PushOnto(stack);
  return true;
}

void BuildingGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanBuildingWords();
  registry.RegisterKoreanBuildingHints();
}

}  // namespace QV
