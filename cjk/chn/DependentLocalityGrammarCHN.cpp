// The rule and constants of DependentLocalityGrammarCHN.

#include "cjk/chn/DependentLocalityGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Builds the single rule that cuts a dependent locality, such as a city, county or town, out of a
// Chinese address, and registers its words. The rule scans to a stop word and then needs a closing
// word at that place. Several stop tests look at the characters behind the word, because 山, 市 and
// 镇 also occur inside longer names and street names.
const UniString DependentLocalityGrammarCHN::m_usSHANSHI = Keyword(u"山市");
const UniString DependentLocalityGrammarCHN::m_usSHANQU = Keyword(u"山区");
const UniString DependentLocalityGrammarCHN::m_usSHAN = Keyword(u"山");
const UniString DependentLocalityGrammarCHN::m_usSHI = Keyword(u"市");
const UniString DependentLocalityGrammarCHN::m_usXIAN = Keyword(u"县");
const UniString DependentLocalityGrammarCHN::m_usZHEN = Keyword(u"镇");
const UniString DependentLocalityGrammarCHN::m_usXIAOQU = Keyword(u"小区");
const UniString DependentLocalityGrammarCHN::m_usLU = Keyword(u"路");
const UniString DependentLocalityGrammarCHN::m_usSHICHANG = Keyword(u"市场");
const UniString DependentLocalityGrammarCHN::m_usCHANG = Keyword(u"场");
const UniString DependentLocalityGrammarCHN::m_usXIANCHENGNEI = Keyword(u"县城内");

bool DependentLocalityGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace dl = ChineseDependentLocalityKeywords;
  namespace st = ChineseStreetKeywords;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // A space stops the scan, but no closing word accepts it, so a name interrupted by a space
  // before its ending is no match.
  const RuleExpr space = b.Named("SPACE", b.Word(u" ", false));
  // Accepted as an ending by itself and also directly after 市, where it joins the same token.
  const RuleExpr qu = b.Named("QU", b.Word(dl::g_kusQU) ^ b.Word(dl::g_kusQU2));

  // DlStop: where a name ends.
  const RuleExpr stop =
      (b.Word(m_usLU) >> space) ^ space ^ b.Word(m_usSHANSHI) ^ b.Word(m_usSHANQU) ^
      b.Word(m_usXIAOQU) ^ qu ^ (b.Word(m_usSHI) >> ++~b.Len(1, 1)) ^ b.Word(m_usXIAN) ^
      (b.Word(dl::g_kusQI) >> ~(b.Word(st::g_kusXIANG) ^ b.Word(st::g_kusLU))) ^
      (b.Word(m_usZHEN) >> ++~b.Prefix(2, m_usXIAN)) ^
      (b.Word(m_usSHAN) >> ++~b.Prefix(5, m_usXIAN) >>
       ++~(b.Prefix(3, dl::g_kusQU) ^ b.Prefix(3, dl::g_kusQU2) ^ b.Prefix(3, m_usSHI) ^
           b.Prefix(3, m_usLU)) >>
       b.MinLen(2)) ^
      (b.Word(m_usLU) >> ++b.MinLen(4));
  // DlSuffix: what closes a name.
  const RuleExpr suffix = b.Word(m_usSHANSHI) ^ b.Word(m_usSHANQU) ^ qu ^
                          (b.Word(m_usSHI) >> ++~b.Word(m_usCHANG) >> !qu) ^ b.Word(m_usXIAN) ^
                          b.Word(dl::g_kusQI) ^ b.Word(m_usZHEN) ^
                          (b.Word(m_usSHAN) >> !b.Word(m_usXIAN));
  // Post-office boxes are refused before the scan; a bare PO counts only with a space behind it.
  // 镇平县 shows the look-ahead in the stop tests: 县 ends within two characters of 镇, so the scan
  // goes on to 县 and takes the full name. In 中山东路, 山 is passed over because 路 follows within three
  // characters; 路 then stops the scan at four characters, and as it closes no name the rule fails.
  // 东门市场 fails too, since 市 may not be followed by 场.
  const RuleExpr rule = b.Head(TOKEN_CLASS_DLO, "DependentLocality_0", kMatchPerfect, "R") >>
                        !skipNewLine >>
                        ++~(b.Word(u"P.O.") ^ b.Word(u"PO.") ^ (b.Word(u"PO") >> space)) >>
                        b.Until(~stop, 20) >> suffix;
  stack.Push(rule.Handle());
  return true;
}

// Adding a constant takes a definition above and an entry here, whose last argument is the
// identifier as text.
void DependentLocalityGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseDependentLocalityKeywords();
  RegisterConstant(registry, m_usSHANSHI, "\"SHANSHI\" Hanzi, hill city", "m_usSHANSHI");
  RegisterConstant(registry, m_usSHANQU, "\"SHANQU\" Hanzi, mountain area", "m_usSHANQU");
  RegisterConstant(registry, m_usSHAN, "\"SHAN\" Hanzi, Hill", "m_usSHAN");
  RegisterConstant(registry, m_usSHI, "\"SHI\" Hanzi, city", "m_usSHI");
  RegisterConstant(registry, m_usXIAN, "\"XIAN\" Hanzi, county", "m_usXIAN");
  RegisterConstant(registry, m_usZHEN, "\"ZHEN\" Hanzi, town", "m_usZHEN");
  RegisterConstant(registry, m_usXIAOQU, "\"XIAOQU\" Hanzi, Small area", "m_usXIAOQU");
  RegisterConstant(registry, m_usLU, "\"LU\" Hanzi, Road", "m_usLU");
  RegisterConstant(registry, m_usSHICHANG, "\"SHICHANG\" Hanzi, Market", "m_usSHICHANG");
  RegisterConstant(registry, m_usCHANG, "\"CHANG\" Hanzi, Field", "m_usCHANG");
  RegisterConstant(registry, m_usXIANCHENGNEI, "\"XIANCHENGNEI\" Hanzi, Within County",
                   "m_usXIANCHENGNEI");
}

}  // namespace QV
