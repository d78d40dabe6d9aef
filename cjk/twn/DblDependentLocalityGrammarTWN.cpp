// The rules and words of DblDependentLocalityGrammarTWN.

#include "cjk/twn/DblDependentLocalityGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/TaiwanVillageKeywords.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const UniString DblDependentLocalityGrammarTWN::m_usZHEN = Keyword(u"镇");
const UniString DblDependentLocalityGrammarTWN::m_usDE = Keyword(u"地");
const UniString DblDependentLocalityGrammarTWN::m_usXIANG = Keyword(u"乡");
const UniString DblDependentLocalityGrammarTWN::m_usQU = Keyword(u"区");
const UniString DblDependentLocalityGrammarTWN::m_usNEI = Keyword(u"内");
const UniString DblDependentLocalityGrammarTWN::m_usCHANG = Keyword(u"场");
const UniString DblDependentLocalityGrammarTWN::m_usCHENG = Keyword(u"城");
const UniString DblDependentLocalityGrammarTWN::m_usPU = Keyword(u"铺");
const UniString DblDependentLocalityGrammarTWN::m_usGANG = Keyword(u"岗");
const UniString DblDependentLocalityGrammarTWN::m_usGONGYE = Keyword(u"工业");
const UniString DblDependentLocalityGrammarTWN::m_usYUANQU = Keyword(u"园区");
const UniString DblDependentLocalityGrammarTWN::m_usSHICHANG = Keyword(u"市场");
const UniString DblDependentLocalityGrammarTWN::m_usXIAOQU = Keyword(u"小区");
const UniString DblDependentLocalityGrammarTWN::m_usZHIDI = Keyword(u"置地");
const UniString DblDependentLocalityGrammarTWN::m_usDONG = Keyword(u"东");
const UniString DblDependentLocalityGrammarTWN::m_usHUANLU = Keyword(u"环路");
const UniString DblDependentLocalityGrammarTWN::m_usYUANNEI = Keyword(u"园内");
const UniString DblDependentLocalityGrammarTWN::m_usXI = Keyword(u"西");
const UniString DblDependentLocalityGrammarTWN::m_usBEI = Keyword(u"北");
const UniString DblDependentLocalityGrammarTWN::m_usNAN = Keyword(u"南");
const UniString DblDependentLocalityGrammarTWN::m_usDUAN = Keyword(u"段");
const UniString DblDependentLocalityGrammarTWN::m_usQUYU = Keyword(u"区域");
const UniString DblDependentLocalityGrammarTWN::m_usDAOJIAOKOU = Keyword(u"道交口");
const UniString DblDependentLocalityGrammarTWN::m_usLU = Keyword(u"路");

bool DblDependentLocalityGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace TaiwanVillageKeywords;
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber()); };
  const auto prefix = [&](std::int32_t maxLen, const UniString& word) {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(rules, maxLen, word, true));
  };
  const auto until = [&](const RuleExpr& stop, std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, (~stop).Handle(), maxLen, true));
  };
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(weight)
        .SetRightMatch(true);
    return RuleExpr::Of(AssignResult(rules, tokenClass, false)) || RuleExpr::Of(info);
  };
  const auto named = [&](NamedRule& rule, const RuleExpr& expression) {
    rule.AssignHandle(expression.Handle());
    return RuleExpr::Of(rule);
  };

  NamedRule skipNewLineRule(rules, "SkipNewLine");
  const RuleExpr SkipNewLine =
      named(skipNewLineRule, Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))));
  // A street word after "里" or "村" keeps them inside the name.
  const auto streetWord = [&] { return w(g_kusLU) ^ w(g_kusJIETrad) ^ w(g_kusXIANGTrad); };
  NamedRule liRule(rules, "LI_RULE");
  const RuleExpr LI_RULE = named(
      liRule,
      until(w(g_kusLiTrad) >>
                ~(!(RuleExpr::Of(ExtractNumber(5, true, false)) ^ kanji()) >> streetWord()),
            7) >>
          w(g_kusLiTrad));
  NamedRule cunRule(rules, "CUN_RULE");
  const RuleExpr CUN_RULE =
      named(cunRule, until(w(g_kusCUNTrad) >> ~streetWord(), 7) >> w(g_kusCUNTrad));
  const auto digit = [] { return RuleExpr::Of(ExtractMaxNumber(1, true, false, false)); };
  NamedRule linRule(rules, "LIN_RULE");
  const RuleExpr LIN_RULE =
      named(linRule, head(TOKEN_CLASS_DDLO_DESC, "DblDependentLocality_5", 3) >>
                         until(digit() >> w(g_kusLinTrad), 7) >> digit() >> w(g_kusLinTrad));
  NamedRule rule5(rules, "Rule5");
  const RuleExpr Rule5 =
      named(rule5, head(TOKEN_CLASS_DDLO, "DblDependentLocality_5", 3) >> (LI_RULE ^ CUN_RULE) >>
                       !LIN_RULE);

  const RuleExpr SubLocalityStopWord =
      w(m_usDAOJIAOKOU) ^ w(m_usSHICHANG) ^ w(m_usXIAOQU) ^ w(m_usZHIDI) ^ w(m_usZHEN) ^
      w(m_usDE) ^ w(m_usXIANG) ^ w(m_usQU) ^ w(m_usCHANG) ^ (w(m_usPU) >> ++~w(m_usZHEN)) ^
      (w(m_usGANG) >> ++~w(m_usXIANG)) ^ w(m_usLU) ^ number();
  const RuleExpr SubLocalitySuffix = w(m_usZHEN) ^ (w(m_usXIANG) >> !w(m_usXIANG)) ^
                                     w(m_usQU) ^ w(m_usCHANG) ^ w(m_usPU) ^
                                     (w(m_usGANG) >> ++w(m_usLU));
  const RuleExpr ringRoad = head(TOKEN_CLASS_DDLO, "DblDependentLocality_1", 3) >>
                            !SkipNewLine >> !(w(m_usBEI) ^ w(m_usNAN) ^ w(m_usDONG) ^ w(m_usXI)) >>
                            (number() ^ kanji()) >> w(m_usHUANLU) >> (number() ^ kanji()) >>
                            w(m_usDUAN) >> prefix(10, m_usGONGYE) >> w(m_usYUANNEI);
  const RuleExpr zone = head(TOKEN_CLASS_DDLO, "DblDependentLocality_2", 3) >> !SkipNewLine >>
                        prefix(15, m_usQUYU) >> prefix(10, m_usYUANQU);
  const RuleExpr industrialTown = head(TOKEN_CLASS_DDLO, "DblDependentLocality_3", 3) >>
                                  !SkipNewLine >> (kanji() >> !kanji() >> !kanji()) >>
                                  prefix(5, m_usGONGYE) >> w(m_usCHENG);
  const RuleExpr subLocality = head(TOKEN_CLASS_DDLO, "DblDependentLocality_0", 3) >>
                               !SkipNewLine >> until(SubLocalityStopWord, 7) >> SubLocalitySuffix;
  const RuleExpr insideTown = head(TOKEN_CLASS_DDLO, "DblDependentLocality_4", 2) >>
                              !SkipNewLine >> w(m_usCHENG) >> w(m_usNEI);
  stack.Push(ringRoad.Handle());
  stack.Push(zone.Handle());
  stack.Push(industrialTown.Handle());
  stack.Push(subLocality.Handle());
  stack.Push(insideTown.Handle());
  stack.Push(Rule5.Handle());
  return true;
}

void DblDependentLocalityGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usZHEN,
                   "\"ZHEN\" Hanzi, town", "m_usZHEN");
  RegisterConstant(registry, m_usDE,
                   "\"DE\" Hanzi, ground or place", "m_usDE");
  RegisterConstant(registry, m_usXIANG,
                   "\"XIANG\" Hanzi, village", "m_usXIANG");
  RegisterConstant(registry, m_usQU,
                   "\"QU\", district or area", "m_usQU");
  RegisterConstant(registry, m_usNEI,
                   "\"NEI\" Hanzi, inside", "m_usNEI");
  RegisterConstant(registry, m_usCHANG,
                   "\"CHANG\" Hanzi, field", "m_usCHANG");
  RegisterConstant(registry, m_usCHENG,
                   "\"CHENG\" Hanzi, town", "m_usCHENG");
  RegisterConstant(registry, m_usPU,
                   "\"PU\" Hanzi, Shop or maybe town", "m_usPU");
  RegisterConstant(registry, m_usGANG,
                   "\"GANG\" Hanzi, hillock", "m_usGANG");
  RegisterConstant(registry, m_usGONGYE,
                   "\"GONGYE\" Hanzi, industrial", "m_usGONGYE");
  RegisterConstant(registry, m_usYUANQU,
                   "\"YUANQU\" Hanzi, park", "m_usYUANQU");
  RegisterConstant(registry, m_usSHICHANG,
                   "\"SHICHANG\" Hanzi, market", "m_usSHICHANG");
  RegisterConstant(registry, m_usXIAOQU,
                   "\"XIAOQU\" Hanzi, Small area", "m_usXIAOQU");
  RegisterConstant(registry, m_usZHIDI,
                   "\"ZHIDI\" Hanzi, Landmark", "m_usZHIDI");
  RegisterConstant(registry, m_usDONG,
                   "\"DONG\" Hanzi, East", "m_usDONG");
  RegisterConstant(registry, m_usHUANLU,
                   "\"HUANLU\" Hanzi, Ring Road", "m_usHUANLU");
  RegisterConstant(registry, m_usYUANNEI,
                   "\"YUANNEI\" Hanzi, Park", "m_usYUANNEI");
  RegisterConstant(registry, m_usXI,
                   "\"XI\" Hanzi, West", "m_usXI");
  RegisterConstant(registry, m_usBEI,
                   "\"BEI\" Hanzi, North", "m_usBEI");
  RegisterConstant(registry, m_usNAN,
                   "\"NAN\" Hanzi, South", "m_usNAN");
  RegisterConstant(registry, m_usDUAN,
                   "\"DUAN\" Hanzi, Section", "m_usDUAN");
  RegisterConstant(registry, m_usQUYU,
                   "\"QUYU\" Hanzi,  Zone", "m_usQUYU");
  RegisterConstant(registry, m_usDAOJIAOKOU,
                   "\"DAOJIAOKOU\" Hanzi,Road junction", "m_usDAOJIAOKOU");
  RegisterConstant(registry, m_usLU,
                   "\"LU\" Hanzi, Road", "m_usLU");
}

}  // namespace QV
