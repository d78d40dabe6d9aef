// The rules and words of DependentLocalityGrammarTWN.

#include "cjk/twn/DependentLocalityGrammarTWN.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/TownshipKeywords.h"
#include "cjk/twn/keywords/TownshipNames.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

const UniString DependentLocalityGrammarTWN::m_usSHANSHI = Keyword(u"山市");
const UniString DependentLocalityGrammarTWN::m_usSHANQU = Keyword(u"山区");
const UniString DependentLocalityGrammarTWN::m_usSHAN = Keyword(u"山");
const UniString DependentLocalityGrammarTWN::m_usQU = Keyword(u"区");
const UniString DependentLocalityGrammarTWN::m_usSHI = Keyword(u"市");
const UniString DependentLocalityGrammarTWN::m_usXIAN = Keyword(u"县");
const UniString DependentLocalityGrammarTWN::m_usZHEN = Keyword(u"镇");
const UniString DependentLocalityGrammarTWN::m_usXIAOQU = Keyword(u"小区");
const UniString DependentLocalityGrammarTWN::m_usLU = Keyword(u"路");
const UniString DependentLocalityGrammarTWN::m_usSHICHANG = Keyword(u"市场");
const UniString DependentLocalityGrammarTWN::m_usCHANG = Keyword(u"场");
const UniString DependentLocalityGrammarTWN::m_usXIANCHENGNEI = Keyword(u"县城内");
const UniString DependentLocalityGrammarTWN::m_usQU2 = Keyword(u"區");

bool DependentLocalityGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace TownshipKeywords;
  using TownshipNames::s_akusTownshipNamesHints;
  using TownshipNames::s_kstTownshipNamesHintsCount;
  const UniString& gou = ConstString(ConstStringPos::usGO_KANJI);
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  // (AssignResult(class, forced) || RuleBaseInfo(name, weight, flags)).
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight,
                        bool leftMatch) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1)).SetMatchingWeight(weight);
    if (leftMatch) info.SetLeftMatch(true);
    info.SetRightMatch(true);
    return RuleExpr::Of(AssignResult(rules, tokenClass, true)) || RuleExpr::Of(info);
  };

  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))).Handle());
  const auto SkipNewLine = [&] { return RuleExpr::Of(skipNewLine); };
  const auto digits = [](std::int32_t n) { return RuleExpr::Of(ExtractNumber(n, false, false)); };
  const auto noSign = [&] { return ++~w(gou); };
  // The labels, composed afresh at every use.
  const auto LeadingPostalCode = [&] {
    const RuleExpr alt0 = head(TOKEN_CLASS_PC, "PostalCode_0", 3, true) >> !SkipNewLine() >>
                          (digits(6) ^ digits(5) ^ digits(3)) >> noSign();
    const RuleExpr alt1 = head(TOKEN_CLASS_PC, "PostalCode_1", 2, true) >> !SkipNewLine() >>
                          (digits(3) >> RuleExpr::Of(ExtractMaxNumber(3, true, false, false))) >>
                          noSign();
    return !(alt0 ^ alt1);
  };
  const auto TownshipSuffix = [&] {
    return w(g_kusXiangTrad) ^ w(g_kusQUTrad) ^ w(g_kusSHI) ^ w(g_kusZhenTrad) ^
           w(g_kusPINGZHENSHI);
  };
  const auto CompoundSuffix = [&] {
    return w(g_kusXiangTrad) ^ w(g_kusQUTrad) ^ (w(g_kusSHI) >> !w(g_kusQUTrad)) ^
           (w(g_kusZhenTrad) >> !(w(g_kusQUTrad) ^ w(g_kusSHI))) ^ w(g_kusPINGZHENSHI);
  };
  const auto CityTownDistrict = [&] {
    return (w(g_kusSHI) >> w(g_kusQUTrad)) ^ (w(g_kusZhenTrad) >> w(g_kusQUTrad)) ^
           (w(g_kusZhenTrad) >> w(g_kusSHI));
  };
  const auto upTo = [&](const RuleExpr& stop) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, (~stop).Handle(), 5, true));
  };

  NamedRule rule2(rules, "Rule2");
  rule2.AssignHandle(
      (head(TOKEN_CLASS_DLO, "Rule2", 2, false) >> !SkipNewLine() >> LeadingPostalCode() >>
       RuleExpr::Of(ExtractWordFromList(rules, s_akusTownshipNamesHints,
                                        s_kstTownshipNamesHintsCount, true)) >>
       !TownshipSuffix())
          .Handle());
  const RuleExpr Rule0 = head(TOKEN_CLASS_DLO, "Rule0", 1, false) >>
                         (!SkipNewLine() >> LeadingPostalCode() >> upTo(CityTownDistrict()) >>
                          (w(g_kusSHI) ^ w(g_kusZhenTrad)));
  const RuleExpr Rule1 = (LeadingPostalCode() >> head(TOKEN_CLASS_DLO, "Rule1", 3, false)) >>
                         (!SkipNewLine() >> upTo(TownshipSuffix()) >> CompoundSuffix());
  stack.Push(Rule0.Handle());
  stack.Push(Rule1.Handle());
  const RuleExpr Rule2 = RuleExpr::Of(rule2);
  stack.Push(Rule2.Handle());
  return true;
}

void DependentLocalityGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usSHANSHI,
                   "\"SHANSHI\" Hanzi, hill city", "m_usSHANSHI");
  RegisterConstant(registry, m_usSHANQU,
                   "\"SHANQU\" Hanzi, mountain area", "m_usSHANQU");
  RegisterConstant(registry, m_usSHAN,
                   "\"SHAN\" Hanzi, Hill", "m_usSHAN");
  RegisterConstant(registry, m_usQU,
                   "\"QU\" Hanzi, district", "m_usQU");
  RegisterConstant(registry, m_usSHI,
                   "\"SHI\" Hanzi, city", "m_usSHI");
  RegisterConstant(registry, m_usXIAN,
                   "\"XIAN\" Hanzi, county", "m_usXIAN");
  RegisterConstant(registry, m_usZHEN,
                   "\"ZHEN\" Hanzi, town", "m_usZHEN");
  RegisterConstant(registry, m_usXIAOQU,
                   "\"XIAOQU\" Hanzi, Small area", "m_usXIAOQU");
  RegisterConstant(registry, m_usLU,
                   "\"LU\" Hanzi, Road", "m_usLU");
  RegisterConstant(registry, m_usSHICHANG,
                   "\"SHICHANG\" Hanzi, Market", "m_usSHICHANG");
  RegisterConstant(registry, m_usCHANG,
                   "\"CHANG\" Hanzi, Field", "m_usCHANG");
  RegisterConstant(registry, m_usXIANCHENGNEI,
                   "\"XIANCHENGNEI\" Hanzi, Within County", "m_usXIANCHENGNEI");
  RegisterConstant(registry, m_usQU2,
                   "\"QU2\" Hanzi, district", "m_usQU2");
  registry.RegisterTownshipNames();
}

}  // namespace QV
