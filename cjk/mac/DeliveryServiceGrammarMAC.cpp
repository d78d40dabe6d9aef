// The rules of DeliveryServiceGrammarMAC.

#include "cjk/mac/DeliveryServiceGrammarMAC.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/mac/keywords/MacauPostBoxKeyword.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// (AssignResult(tokenClass) || RuleBaseInfo(name, MATCH_PERFECT, LeftMatch, RightMatch)).
RuleExpr Open(ZBRL::Allocator* rules, std::int32_t tokenClass, const char* name) {
  // The weight 3 and both side flags are the same for each token this grammar opens; just the
  // token class and the rule name vary with the call.
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
      .SetMatchingWeight(3)
      .SetLeftMatch(true)
      .SetRightMatch(true);
  // The two parts are joined with "||", so the token class and its rule information are taken at
  // the same spot, before any text is read. What the caller chains after this goes into the token
  // opened here, until the next Open in the chain.
  return RuleExpr::Of(AssignResult(rules, tokenClass, false)) || RuleExpr::Of(info);
}

}  // namespace

// Both rules open a delivery-service token, pass over one optional line break, read their
// post-office-box word and finish with the same box-number part. They differ in that word: Rule0
// reads the Latin spellings, Rule1 the Chinese one.
bool DeliveryServiceGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  const auto number = [](std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxNumber(maxLen, true, false, false));
  };
  NamedRule po(rules, "PO");
  // The spelling with the dot stands before the bare one. With "PO" tried first, "PO. BOX 12"
  // would leave a dot in front of BOX, which the next step doesn't accept.
  po.AssignHandle((text(u"P.O.") ^ text(u"PO.") ^ text(u"PO")).Handle());
  NamedRule box(rules, "BOX");
  box.AssignHandle((text(u"BOX") >> !text(u".")).Handle());
  NamedRule poboxNat(rules, "POBOX_NAT");
  poboxNat.AssignHandle(word(MacauPostBoxKeyword::g_kusYOUZHENXINXIANG).Handle());
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  // The box number: up to six digits, then optionally a hyphen and up to four.
  const auto boxNumber = [&] {
    // Built anew for each rule that uses it, but under one name, so a number found by Rule1
    // carries "DeliveryService_0.3" too. The second group needs the hyphen: "1234-56" is taken
    // whole, while "1234 56" ends after 1234.
    return Open(rules, TOKEN_CLASS_POBOX_NO, "DeliveryService_0.3") >> number(6) >>
           !(RuleExpr::Of(ExtractHyphen()) >> number(4));
  };
  NamedRule rule0(rules, "Rule0");
  // The optional number before BOX belongs to the first token, as the next one is opened after it.
  // "P.O. 123 BOX 4567-12" gives "P.O. 123", "BOX" and "4567-12".
  rule0.AssignHandle((Open(rules, TOKEN_CLASS_DEL_SERVICE, "DeliveryService_0.1") >>
                      !RuleExpr::Of(skipNewLine) >> RuleExpr::Of(po) >> !number(5) >>
                      Open(rules, TOKEN_CLASS_POBOX_DESC, "DeliveryService_0.2") >>
                      RuleExpr::Of(box) >> boxNumber())
                         .Handle());
  NamedRule rule1(rules, "Rule1");
  // There is no description token here: the Chinese word stands in the delivery-service token and
  // the number follows directly.
  rule1.AssignHandle((Open(rules, TOKEN_CLASS_DEL_SERVICE, "DeliveryService_1.1") >>
                      !RuleExpr::Of(skipNewLine) >> RuleExpr::Of(poboxNat) >> boxNumber())
                         .Handle());
  stack.Push(RuleExpr::Of(rule0).Handle());
  stack.Push(RuleExpr::Of(rule1).Handle());
  return true;
}

// The Latin words are not entered here; BuildRules makes them from literals.
void DeliveryServiceGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterMacauPostBoxKeyword();
}

}  // namespace QV
