// The rules and Hanzi words of CompanyGrammarKOR.

#include "cjk/kor/CompanyGrammarKOR.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

const UniString CompanyGrammarKOR::m_usYOUXIAN = Keyword(u"有限");
const UniString CompanyGrammarKOR::m_usGONGSI = Keyword(u"公司");
const UniString CompanyGrammarKOR::m_usTOUZI = Keyword(u"投资");

bool CompanyGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const RuleExpr limitedCompany = b.Word(m_usYOUXIAN, 1, 1) >> b.Word(m_usGONGSI, 1, 1);
  const RuleExpr Company_0 =
      b.Head(TOKEN_CLASS_CMP, 0, b.Info("Company_0").SetMatchingWeight(3).SetRightMatch(true)) >>
      !SkipNewLine.Ref() >> !b.Spaces() >>
      b.Until(~(SkipNewLine.Ref() ^ limitedCompany ^ b.Word(m_usGONGSI, 1, 1) ^
                b.Word(m_usTOUZI, 1, 1)),
              30, 1) >>
      (limitedCompany ^ b.Word(m_usGONGSI, 1, 1));

  PushKoreanStart(stack, Company_0);
  return true;
}

void CompanyGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usYOUXIAN,
                   "\"YOUXIAN\" Hanzi, Limited", "m_usYOUXIAN");
  RegisterConstant(registry, m_usGONGSI,
                   "\"GONGSI\" Hanzi, Company", "m_usGONGSI");
  RegisterConstant(registry, m_usTOUZI,
                   "\"TOUZI\" Hanzi, Investment", "m_usTOUZI");
}

}  // namespace QV
