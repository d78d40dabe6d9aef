// The rules of PostalCodeGrammarKOR.

#include "cjk/kor/PostalCodeGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

bool PostalCodeGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule NewLine(rules, "NewLine",
                                Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine", Skip(NewLine.Ref()));
  const KoreanNamedRule NumberHyphenNumber(
      rules, "NumberHyphenNumber", b.Number(3, 0, 0) >> b.Hyphen() >> b.Number(3, 0, 0));
  const KoreanNamedRule JustNumber(rules, "JustNumber", b.MaxNumber(20, 1, 0, 0));
  const KoreanNamedRule JustNumberAtEnd(rules, "JustNumberAtEnd",
                                        b.Number(6, 1, 0) ^ b.Number(5, 1, 0));

  const auto head = [&](const char* name) {
    return b.Head(TOKEN_CLASS_PC, 0,
                  b.Info(name).SetMatchingWeight(3).SetLeftMatch(true).SetRightMatch(true));
  };
  const RuleExpr code = NumberHyphenNumber.Ref() ^ JustNumberAtEnd.Ref();
  // A code that ends the text, or a line whose next line does not begin
  // with a short number.
  const RuleExpr endingCode =
      code >> !b.Spaces() >>
      (++(b.Eol(1) >> ++~NewLine.Ref()) ^ (NewLine.Ref() >> ++~b.MaxNumber(6, 1, 0, 0)));

  const RuleExpr PostalCode_0 = head("PostalCode_0") >> !SkipNewLine.Ref() >>
                                NumberHyphenNumber.Ref();
  const RuleExpr PostalCode_1 = head("PostalCode_1") >> !SkipNewLine.Ref() >> JustNumber.Ref();
  const RuleExpr PostalCode_2 = head("PostalCode_2") >> !SkipNewLine.Ref() >>
                                Skip(b.Until(~endingCode, 200, 1)) >> code;

  PushKoreanStart(stack, PostalCode_0);
  PushKoreanStart(stack, PostalCode_1);
  PushKoreanStart(stack, PostalCode_2);
  return true;
}

void PostalCodeGrammarKOR::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
