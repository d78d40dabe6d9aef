// The rule of RestGrammarTWN.

#include "cjk/twn/RestGrammarTWN.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Builds the single rule that takes what is left of a line: it refuses to start at a line break,
// drops one leading comma or semicolon, skips blanks and reads up to 150 characters until the next
// line break.
bool RestGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const auto word = [&](const char16_t* w) {
    return RuleExpr::Of(ExtractWord(rules, Keyword(w), true, true));
  };
  // "\r" with an optional "\n", or "\n"; built twice.
  const auto lineBreak = [&] { return word(u"\r") || word(u"\n"); };
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText("Rest_0a", kCharsetLatin1)).SetMatchingWeight(2);
  const RuleExpr rest =
      (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_REST, false)) || RuleExpr::Of(info)) >>
      ++~lineBreak() >> !Skip(word(u",") ^ word(u";")) >> RuleExpr::Of(SkipSpaces()) >>
      RuleExpr::Of(ExtractMaxWordUntil(rules, (~lineBreak()).Handle(), 150, true));
  stack.Push(rest.Handle());
  return true;
}

// Nothing to enter: the line breaks and separators are literals made inside BuildRules.
void RestGrammarTWN::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
