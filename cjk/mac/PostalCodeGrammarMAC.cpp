// The rules of PostalCodeGrammarMAC.

#include "cjk/mac/PostalCodeGrammarMAC.h"

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

// Builds two rules for a postal code, one strict and one lenient, each yielding one postal-code
// token. Both pass over an optional line break, read digits and then refuse the match if the
// number sign follows, since the digits are then a numbered item and not a code. The rule weight
// tells the two apart: the strict form gets the higher one.
RuleExpr Word(ZBRL::Allocator* rules, const char16_t* word) {
  return RuleExpr::Of(ExtractWord(rules, Keyword(word), true, true));
}

// (AssignResult(PC) || RuleBaseInfo(name, weight, LeftMatch, RightMatch)).
RuleExpr Head(ZBRL::Allocator* rules, const char* name, std::int32_t weight) {
  RuleBaseInfo info(rules);
  info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
      .SetMatchingWeight(weight)
      .SetLeftMatch(true)
      .SetRightMatch(true);
  return RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_PC, false)) || RuleExpr::Of(info);
}

}  // namespace

bool PostalCodeGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  // The same constant is entered by RegisterWords; change both together.
  const UniString& gou = ConstString(ConstStringPos::usGO_KANJI);
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(Word(rules, u"\r\n") ^ Word(rules, u"\n")).Handle());
  // Not followed, after blanks, by the number sign.
  const auto noSign = [&] {
    return ++~RuleExpr::Of(ExtractWord(rules, gou, true, true));
  };
  // Exactly n digits, unlike ExtractMaxNumber, which takes up to its limit.
  const auto digits = [](std::int32_t n) { return RuleExpr::Of(ExtractNumber(n, false, false)); };

  // Six digits in one run, such as "123456", get weight 3.
  const RuleExpr PostalCode_0 =
      Head(rules, "PostalCode_0", 3) >> !RuleExpr::Of(skipNewLine) >> digits(6) >> noSign();
  // Three digits and then one to three more, so "123 456" and the short "1234" both match, with
  // weight 2. "1234号" is refused by the sign check.
  const RuleExpr PostalCode_1 =
      Head(rules, "PostalCode_1", 2) >> !RuleExpr::Of(skipNewLine) >>
      (digits(3) >> RuleExpr::Of(ExtractMaxNumber(3, true, false, false))) >> noSign();
  // The strict form goes first, as the lenient one also fits six digits in a row.
  stack.Push(PostalCode_0.Handle());
  stack.Push(PostalCode_1.Handle());
  return true;
}

void PostalCodeGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, ConstString(ConstStringPos::usGO_KANJI), "\"GOU\" Kanji, number",
                   "QV_ConstRefUniStrings.usGO_KANJI");
}

}  // namespace QV
