// The rules and constants of ContactGrammarCHN.

#include "cjk/chn/ContactGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

const UniString ContactGrammarCHN::m_usHUIYUAN = Keyword(u"会员");
const UniString ContactGrammarCHN::m_usWANG = Keyword(u"王");
const UniString ContactGrammarCHN::m_usCHANG = Keyword(u"昌");

bool ContactGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // A member: up to thirty characters, 会员 and an optional member number.
  const RuleExpr member = b.Head(TOKEN_CLASS_CONTACT, "Contact_0", kMatchPerfect, "R") >>
                          !skipNewLine >> !b.Spaces() >> b.Until(~b.Word(m_usHUIYUAN), 30) >>
                          b.Word(m_usHUIYUAN) >> !b.MaxNumber(10);
  // A name ending in 昌, an optional 王 before it.
  const RuleExpr chang = b.Head(TOKEN_CLASS_CONTACT, "Contact_1", kMatchPerfect, "R") >>
                         !skipNewLine >> !b.Spaces() >> !b.Word(m_usWANG) >>
                         b.Until(~b.Word(m_usCHANG), 5) >> b.Word(m_usCHANG);
  stack.Push(member.Handle());
  stack.Push(chang.Handle());
  return true;
}

void ContactGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usHUIYUAN, "\"HUIYUAN\" Hanzi, Member", "m_usHUIYUAN");
  RegisterConstant(registry, m_usWANG, "\"WANG\"", "m_usWANG");
  RegisterConstant(registry, m_usCHANG, "\"CHANG\"", "m_usCHANG");
}

}  // namespace QV
