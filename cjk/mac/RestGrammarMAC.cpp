// The rule of RestGrammarMAC.

#include "cjk/mac/RestGrammarMAC.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

bool RestGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const auto word = [&](const char16_t* w) {
    return RuleExpr::Of(ExtractWord(rules, Keyword(w), true, true));
  };
  // "\r" with an optional "\n", or "\n"; built twice.
  const auto lineBreak = [&] { return word(u"\r") || word(u"\n"); };
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText("Rest_0a", kCharsetLatin1)).SetMatchingWeight(2);
  // One leading line break and one separator are passed over, then the rest
  // of the line up to 150 characters.
  const RuleExpr rest =
      (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_REST, false)) || RuleExpr::Of(info)) >>
      !Skip(lineBreak()) >> !Skip(word(u",") ^ word(u";")) >> RuleExpr::Of(SkipSpaces()) >>
      RuleExpr::Of(ExtractMaxWordUntil(rules, (~lineBreak()).Handle(), 150, true));
  stack.Push(rest.Handle());
  return true;
}

void RestGrammarMAC::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
