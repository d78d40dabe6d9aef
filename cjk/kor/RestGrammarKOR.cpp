// The rules of RestGrammarKOR.

#include "cjk/kor/RestGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

bool RestGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const KoreanRuleBuilder b(rules);
  // One line break: "\r" with an optional "\n", or "\n".
  const auto lineBreak = [&] { return b.Word(u"\r", 1, 1) || b.Word(u"\n", 1, 1); };

  const KoreanNamedRule Rule1(
      rules, "Rule1",
      b.Head(TOKEN_CLASS_REST, 0, b.Info("Rest_1").SetMatchingWeight(2)) >>
          !Skip(lineBreak()) >> !Skip(b.Word(u",", 1, 1) ^ b.Word(u";", 1, 1)) >> b.Spaces() >>
          b.Until(~(lineBreak() ^ b.Eol(1)), 150, 1) >> (Skip(lineBreak()) ^ b.Eol(1)) >>
          !b.Until(Skip(lineBreak()) ^ ~b.Eol(1), 150, 1) >> b.Eol(1));

  Rule1.PushOnto(stack);
  return true;
}

void RestGrammarKOR::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
