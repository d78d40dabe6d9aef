// The rules of HouseNumberGrammarKOR.

#include "cjk/kor/HouseNumberGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanHouseNumberWords.h"

namespace QV {

bool HouseNumberGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const UniString& Beonji = KoreanHouseNumberWords::g_kusBeonji;
  const UniString& Arc = KoreanHouseNumberWords::g_kusArc;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule SPACE(rules, "SPACE", b.Word(u" ", 1, 0));
  const KoreanNamedRule COMMASEMIDOT(
      rules, "COMMASEMIDOT", b.Word(u",", 1, 0) ^ b.Word(u";", 1, 0) ^ b.Word(u".", 1, 0));
  const RuleExpr space = SPACE.Ref();
  // Nothing but the end of the line, a space or a punctuation mark follows.
  const RuleExpr ends = ++(b.Eol(1) ^ space ^ COMMASEMIDOT.Ref());
  const RuleExpr first = !space >> b.MaxNumber(5, 1, 0, 0);
  const RuleExpr second = b.MaxNumber(5, 0, 0, 0);

  const RuleExpr A = first >> !b.Word(Beonji, 1, 1) >> !b.Hyphen() >> second >>
                     !b.Word(Arc, 1, 1);
  const RuleExpr B = first >> !b.Word(Beonji, 1, 1) >> space >> second >> !b.Word(Arc, 1, 1) >>
                     ends;
  const RuleExpr C = first >> (b.Word(Beonji, 1, 1) ^ b.Word(Arc, 1, 1));
  const RuleExpr D = first >> ends;
  const KoreanNamedRule RuleHno(
      rules, "RuleHno",
      b.Head(TOKEN_CLASS_HNO, 0, b.Info("RuleHno").SetMatchingWeight(3).SetRightMatch(true)) >>
          !b.Spaces() >> (A ^ B ^ C ^ D));
  const KoreanNamedRule Rule1(
      rules, "Rule1",
      b.Head(TOKEN_CLASS_HNO, 0, b.Info("Rule_1").SetMatchingWeight(3).SetRightMatch(true)) >>
          b.MaxNumber(4, 1, 0, 0) >> ++~b.Hyphen());

  RuleHno.PushOnto(stack);
  Rule1.PushOnto(stack);
  return true;
}

void HouseNumberGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanHouseNumberWords();
}

}  // namespace QV
