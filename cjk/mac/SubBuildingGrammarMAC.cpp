// The rules of SubBuildingGrammarMAC.

#include "cjk/mac/SubBuildingGrammarMAC.h"

#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

bool SubBuildingGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace B = ChineseBuildingKeywords;
  namespace H = ChineseHouseNumberKeywords;
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  const auto text = [&](const char16_t* word) { return w(Keyword(word)); };
  // No white space is skipped before these.
  const auto bare = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, false));
  };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber(false)); };
  const auto letter = [] { return RuleExpr::Of(ExtractAlphaLetter(true)); };
  const auto hyphen = [] { return RuleExpr::Of(ExtractHyphen()); };
  const auto direction = [&] { return RuleExpr::Of(ExtractGeoDirection(rules, false)); };
  const auto eol = [&] { return RuleExpr::Of(EolMatch(rules, true)); };
  const auto named = [&](NamedRule& rule, const RuleExpr& definition) {
    rule.AssignHandle(definition.Handle());
    return RuleExpr::Of(rule);
  };

  NamedRule skipNewLineRule(rules, "SkipNewLine");
  const RuleExpr SkipNewLine = named(skipNewLineRule, Skip(text(u"\r\n") ^ text(u"\n")));
  NamedRule spaceRule(rules, "SPACE");
  const RuleExpr SPACE = named(spaceRule, bare(Keyword(u" ")) ^ bare(H::g_kusKANA_SPACE));
  NamedRule slashRule(rules, "SLASH");
  const RuleExpr SLASH = named(slashRule, bare(Keyword(u"/")) ^ w(B::g_kusFW_SLASH));
  NamedRule louRule(rules, "LOU");
  const RuleExpr LOU = named(louRule, w(B::g_kusLOU) ^ w(B::g_kusLOU2) ^ w(B::g_kusLOU3));
  NamedRule haoLouRule(rules, "HAOLOU");
  const RuleExpr HAOLOU = named(haoLouRule, w(B::g_kusHAOLOU) ^ w(B::g_kusHAOLOU2));
  NamedRule preRule(rules, "PreDescripton");
  const RuleExpr PreDescripton =
      named(preRule, w(B::g_kusZONG) ^ (w(B::g_kusSHOU) >> w(B::g_kusCENG)) ^ w(B::g_kusBING) ^
                         (w(B::g_kusYI) >> direction()) ^ direction() ^ w(B::g_kusDI) ^
                         (letter() >> ++~letter()));
  // 號 or 号 with an optional 地下 (the house-number unit's).
  const auto haoDixia = [&] {
    return (w(B::g_kusHAO2) >> !w(H::g_kusDIXIA)) ^ (w(B::g_kusHAO) >> !w(H::g_kusDIXIA));
  };
  NamedRule middle1Rule(rules, "MiddleDescripton1");
  const RuleExpr MiddleDescripton1 = named(
      middle1Rule,
      hyphen() ^ HAOLOU ^ w(B::g_kusZONGXIANG) ^ w(B::g_kusDANYUAN) ^ w(B::g_kusHAOYUAN) ^
          (w(B::g_kusCENG) >> w(B::g_kusLOU)) ^ (w(B::g_kusCENG2) >> w(B::g_kusLOU)) ^
          (w(B::g_kusCENG) >> ++number()) ^ (w(B::g_kusCENG2) >> ++number()) ^ w(B::g_kusDONG) ^
          haoDixia() ^ w(B::g_kusZILAU) ^ LOU ^ w(B::g_kusZUO) ^ w(B::g_kusCHUANG) ^
          w(B::g_kusQU) ^ w(B::g_kusNONG) ^ w(B::g_kusZU) ^ w(B::g_kusLI) ^ w(B::g_kusQI) ^
          w(B::g_kusXIANG) ^ SLASH ^ letter());
  NamedRule middle2Rule(rules, "MiddleDescripton2");
  const RuleExpr MiddleDescripton2 = named(
      middle2Rule,
      hyphen() ^ HAOLOU ^ w(B::g_kusDANYUAN) ^ haoDixia() ^ text(u"#") ^ w(B::g_kusDONG) ^
          w(B::g_kusZILAU) ^ LOU ^ w(B::g_kusPAI) ^ w(B::g_kusCHUANG) ^ w(B::g_kusZUO) ^
          w(B::g_kusCENG) ^ w(B::g_kusMEN) ^ w(B::g_kusTI) ^ w(B::g_kusSHI) ^ w(B::g_kusFANG) ^
          w(B::g_kusXIANG) ^ w(B::g_kusPU) ^ SLASH);
  NamedRule postRule(rules, "PostDescripton1");
  const RuleExpr PostDescripton1 = named(
      postRule, hyphen() ^ w(B::g_kusSHINEI) ^ w(B::g_kusDANYUAN) ^ haoDixia() ^ w(B::g_kusZUO) ^
                    w(B::g_kusMEN) ^ w(B::g_kusSHI) ^ w(B::g_kusCENG) ^ w(B::g_kusCENG2) ^
                    w(B::g_kusZILAU) ^ LOU ^ w(B::g_kusHU) ^ w(B::g_kusFANG) ^ w(B::g_kusPU) ^
                    SLASH ^ w(B::g_kusDIXIA));
  // One or two Latin letters, each step taking one letter.
  NamedRule alpha2Rule(rules, "ALPHA2_WORD");
  const RuleExpr ALPHA2_WORD = named(
      alpha2Rule,
      !SPACE >>
          RuleExpr::Of(ExtractMaxWordUntil(rules, (~(~letter() ^ SPACE ^ eol())).Handle(), 2,
                                           false)) >>
          ++~letter());
  const auto numberPart = [&] {
    return !w(B::g_kusDI) >> (number() ^ kanji() ^ ALPHA2_WORD) >> !PostDescripton1;
  };
  NamedRule part2Rule(rules, "NumberPart2");
  const RuleExpr NumberPart2 = named(part2Rule, numberPart());
  NamedRule part3Rule(rules, "NumberPart3");
  const RuleExpr NumberPart3 = named(part3Rule, numberPart());

  const auto head = [&](const char* name) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true)
        .SetLeftMatch(true);
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_SBLDG, false)) || RuleExpr::Of(info)) >>
           !SkipNewLine;
  };
  NamedRule rule0(rules, "Rule0");
  rule0.AssignHandle((head("SubBuilding_0") >> PreDescripton >> (number() ^ kanji() ^ letter()) >>
                      !MiddleDescripton2 >> !NumberPart2 >> !NumberPart3 >> !NumberPart3)
                         .Handle());
  NamedRule hallRule(rules, "HALL_INDUSTRY");
  const RuleExpr HALL_INDUSTRY = named(
      hallRule,
      w(B::g_kusTING) >>
          RuleExpr::Of(ExtractMaxWordUntil(rules, (~(number() ^ w(B::g_kusYE))).Handle(), 20,
                                           true)) >>
          w(B::g_kusYE) >> ++~number());
  NamedRule rule1(rules, "Rule1");
  rule1.AssignHandle(
      (head("SubBuilding_1") >> !Skip(hyphen()) >> (number() ^ kanji() ^ ALPHA2_WORD) >>
       MiddleDescripton1 >>
       !((number() ^ kanji() ^ (!SLASH >> letter() >> ++~letter())) >> !MiddleDescripton2) >>
       !NumberPart2 >> !NumberPart3 >> !NumberPart3 >> !HALL_INDUSTRY)
          .Handle());
  NamedRule poRule(rules, "PO");
  const RuleExpr PO = named(poRule, text(u"P.O.") ^ text(u"PO.") ^ text(u"PO"));
  NamedRule boxRule(rules, "BOX");
  const RuleExpr BOX = named(boxRule, text(u"BOX") >> !text(u"."));
  NamedRule rule2(rules, "Rule2");
  rule2.AssignHandle((head("SubBuilding_2") >> ++~(PO ^ BOX) >> NumberPart3).Handle());
  stack.Push(RuleExpr::Of(rule0).Handle());
  stack.Push(RuleExpr::Of(rule1).Handle());
  stack.Push(RuleExpr::Of(rule2).Handle());
  return true;
}

void SubBuildingGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseBuildingKeywords();
}

}  // namespace QV
