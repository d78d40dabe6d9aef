// The rule and constants of CompanyGrammarCHN.

#include "cjk/chn/CompanyGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

const UniString CompanyGrammarCHN::m_usYOUXIAN = Keyword(u"有限");
const UniString CompanyGrammarCHN::m_usGONGSI = Keyword(u"公司");
const UniString CompanyGrammarCHN::m_usTOUZI = Keyword(u"投资");

bool CompanyGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // A name of one to thirty characters up to 有限公司, 公司 or 投资; only the
  // two company words may close it.
  const RuleExpr company =
      b.Head(TOKEN_CLASS_CMP, "Company_0", kMatchPerfect, "R") >> !skipNewLine >> !b.Spaces() >>
      b.Until(~((b.Word(m_usYOUXIAN) >> b.Word(m_usGONGSI)) ^ b.Word(m_usGONGSI) ^
                b.Word(m_usTOUZI)),
              30) >>
      ((b.Word(m_usYOUXIAN) >> b.Word(m_usGONGSI)) ^ b.Word(m_usGONGSI));
  stack.Push(company.Handle());
  return true;
}

void CompanyGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usYOUXIAN, "\"YOUXIAN\" Hanzi, Limited", "m_usYOUXIAN");
  RegisterConstant(registry, m_usGONGSI, "\"GONGSI\" Hanzi, Company", "m_usGONGSI");
  RegisterConstant(registry, m_usTOUZI, "\"TOUZI\" Hanzi, Investment", "m_usTOUZI");
}

}  // namespace QV
