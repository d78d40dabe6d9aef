// The rules and words of ContactGrammarMAC.

#include "cjk/mac/ContactGrammarMAC.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/mac/keywords/MacauTitleKeywords.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const UniString ContactGrammarMAC::m_usHUIYUAN = Keyword(u"会员");
const UniString ContactGrammarMAC::m_usWANG = Keyword(u"王");
const UniString ContactGrammarMAC::m_usCHANG = Keyword(u"昌");

bool ContactGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace T = MacauTitleKeywords;
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto until = [&](const RuleExpr& step, std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, step.Handle(), maxLen, true));
  };
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(
      Skip(word(Keyword(u"\r\n")) ^ word(Keyword(u"\n"))).Handle());
  const auto head = [&](const char* name) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true);
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_CONTACT, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine) >> !RuleExpr::Of(SkipSpaces());
  };
  // A stretch up to "会员", the word and an optional number.
  const RuleExpr member =
      head("Contact_0") >> until(~word(m_usHUIYUAN), 30) >>
      (word(m_usHUIYUAN) >> !RuleExpr::Of(ExtractMaxNumber(10, true, false, false)));
  // An optional "王", a short name and "昌".
  const RuleExpr name = head("Contact_1") >> !word(m_usWANG) >> until(~word(m_usCHANG), 5) >>
                        word(m_usCHANG);
  // A short name and a title; built twice, once inside the stop expression.
  const auto title = [&] {
    return word(T::g_kusNUSHI) ^ word(T::g_kusFUREN) ^ word(T::g_kusXIANSHENG);
  };
  NamedRule rule2(rules, "Rule2");
  rule2.AssignHandle((head("Contact_2") >> until(~title(), 5) >> title()).Handle());
  stack.Push(RuleExpr::Of(rule2).Handle());
  stack.Push(member.Handle());
  stack.Push(name.Handle());
  return true;
}

void ContactGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usHUIYUAN, "\"HUIYUAN\" Hanzi, Member", "m_usHUIYUAN");
  RegisterConstant(registry, m_usWANG, "\"WANG\"", "m_usWANG");
  RegisterConstant(registry, m_usCHANG, "\"CHANG\"", "m_usCHANG");
  registry.RegisterMacauTitleKeywords();
}

}  // namespace QV
