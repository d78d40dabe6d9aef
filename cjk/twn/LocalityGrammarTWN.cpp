// The rules and words of LocalityGrammarTWN.

#include "cjk/twn/LocalityGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/Locality1LatinList.h"
#include "cjk/twn/keywords/LocalitySuffixLatinList.h"
#include "cjk/twn/keywords/TaiwanLocalityKeywords.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Builds and registers the rules that read a locality: a Hanzi name closed by a locality word, or
// a romanised name from a list with an optional Hanzi locality behind it. BuildRules first makes
// small helpers and named pieces, then joins them into two start rules and pushes both on the
// stack. The Latin rule holds the whole Hanzi rule as its optional tail, so a change to the Hanzi
// rule changes both. The words defined here serve the rules and RegisterWords alike.
const UniString LocalityGrammarTWN::m_usShi = Keyword(u"市");
const UniString LocalityGrammarTWN::m_usDiqu = Keyword(u"地区");
const UniString LocalityGrammarTWN::m_usXian = Keyword(u"县");
const UniString LocalityGrammarTWN::m_usQU = Keyword(u"区");
const UniString LocalityGrammarTWN::m_usZIZHIZHOU = Keyword(u"自治州");

bool LocalityGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace TaiwanLocalityKeywords;
  using Locality1LatinList::s_akusLocality1LatinList;
  using LocalitySuffixLatinList::s_akusLocalitySuffixLatinList;
  const auto word = [&](const UniString& w, bool skipSpaces) {
    return RuleExpr::Of(ExtractWord(rules, w, true, skipSpaces));
  };
  const auto w = [&](const UniString& text) { return word(text, true); };
  // The result refers to `rule`, so the NamedRule objects are locals of BuildRules itself and live
  // until both start rules are pushed.
  const auto named = [&](NamedRule& rule, const RuleExpr& expression) {
    rule.AssignHandle(expression.Handle());
    return RuleExpr::Of(rule);
  };
  const auto head = [&](const char* name, bool force) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true);
    return RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_LO, force)) || RuleExpr::Of(info);
  };

  NamedRule skipNewLineRule(rules, "SkipNewLine");
  const RuleExpr SkipNewLine =
      named(skipNewLineRule, Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))));
  NamedRule spaceRule(rules, "SPACE");
  // Blanks are matched with space skipping off; otherwise the blank would be skipped before it
  // could be compared.
  const RuleExpr SPACE =
      named(spaceRule, word(Keyword(u" "), false) ^ word(g_kusKANA_SPACE, false));
  NamedRule latinRule(rules, "Locality1LatinList");
  const RuleExpr Locality1LatinListRule = named(
      latinRule, RuleExpr::Of(ExtractWordFromList(rules, s_akusLocality1LatinList,
                                                  Locality1LatinList::s_kstLocality1LatinListCount,
                                                  true)));
  NamedRule suffixRule(rules, "LocalitySuffixLatinList");
  const RuleExpr LocalitySuffixLatinListRule = named(
      suffixRule,
      RuleExpr::Of(ExtractWordFromList(rules, s_akusLocalitySuffixLatinList,
                                       LocalitySuffixLatinList::s_kstLocalitySuffixLatinListCount,
                                       true)));

  // The locality words, a copy at each use.
  const auto K = [&] {
    // The longer 自治州 and 地区 stand before the plain 区, and a direction before 区 belongs to the
    // locality word, not to the name.
    return w(m_usZIZHIZHOU) ^ w(m_usDiqu) ^
           (RuleExpr::Of(ExtractGeoDirection(rules, false)) >> w(m_usQU)) ^ w(m_usShi) ^
           w(m_usXian) ^ w(g_kusXIANTrad) ^ w(g_kusDAO);
  };
  // The run of up to five characters stops where a locality word begins and leaves that word for
  // the second K(). For 板桥市 the run takes 板桥 and K() takes 市; a name with no such word after it
  // fails.
  const RuleExpr hanzi =
      head("Locality_0", true) >> !SkipNewLine >> !Skip(RuleExpr::Of(ExtractHyphen())) >>
      (RuleExpr::Of(ExtractMaxWordUntil(rules, (SkipNewLine ^ ~K()).Handle(), 5, true)) >> K());
  // The Hanzi rule's own nodes form the tail of the Latin rule.
  const RuleExpr latin = head("Locality_1", false) >> Locality1LatinListRule >>
                         !(!SPACE >> LocalitySuffixLatinListRule) >> !hanzi;
  // Both handles are pushed, so a Hanzi locality also matches without a romanised name before it.
  stack.Push(hanzi.Handle());
  stack.Push(latin.Handle());
  return true;
}

void LocalityGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usShi, "\"SHI\" Hanzi, City ", "m_usShi");
  RegisterConstant(registry, m_usDiqu, "\"DIQU\" Hanzi, region or area", "m_usDiqu");
  RegisterConstant(registry, m_usXian, "\"XIAN\" Hanzi, County", "m_usXian");
  RegisterConstant(registry, m_usQU, "\"QU\" Hanzi, district", "m_usQU");
  RegisterConstant(registry, m_usZIZHIZHOU, "\"ZIZHIZHOU\" Hanzi, Autonomous prefecture",
                   "m_usZIZHIZHOU");
  registry.RegisterTaiwanLocalityKeywords();
  registry.RegisterLocality1LatinList();
  registry.RegisterLocalitySuffixLatinList();
}

}  // namespace QV
