// The rules and words of CompanyGrammarMAC.

#include "cjk/mac/CompanyGrammarMAC.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const UniString CompanyGrammarMAC::m_usYOUXIAN = Keyword(u"有限");
const UniString CompanyGrammarMAC::m_usGONGSI = Keyword(u"公司");
const UniString CompanyGrammarMAC::m_usTOUZI = Keyword(u"投资");

bool CompanyGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(
      Skip(word(Keyword(u"\r\n")) ^ word(Keyword(u"\n"))).Handle());
  // "有限公司" or "公司"; built twice, once inside the stop expression.
  const auto suffix = [&] {
    return (word(m_usYOUXIAN) >> word(m_usGONGSI)) ^ word(m_usGONGSI);
  };
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText("Company_0", kCharsetLatin1))
      .SetMatchingWeight(3)
      .SetRightMatch(true);
  const RuleExpr name = RuleExpr::Of(
      ExtractMaxWordUntil(rules, (~(suffix() ^ word(m_usTOUZI))).Handle(), 30, true));
  const RuleExpr company =
      (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_CMP, false)) || RuleExpr::Of(info)) >>
      !RuleExpr::Of(skipNewLine) >> !RuleExpr::Of(SkipSpaces()) >> name >> suffix();
  stack.Push(company.Handle());
  return true;
}

void CompanyGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usYOUXIAN, "\"YOUXIAN\" Hanzi, Limited", "m_usYOUXIAN");
  RegisterConstant(registry, m_usGONGSI, "\"GONGSI\" Hanzi, Company", "m_usGONGSI");
  RegisterConstant(registry, m_usTOUZI, "\"TOUZI\" Hanzi, Investment", "m_usTOUZI");
}

}  // namespace QV
