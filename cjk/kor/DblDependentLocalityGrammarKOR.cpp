// The rules of DblDependentLocalityGrammarKOR: none are started.

#include "cjk/kor/DblDependentLocalityGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

bool DblDependentLocalityGrammarKOR::BuildRules(RuleStack&, ZBRL::Allocator* rules) {
  const KoreanRuleBuilder b(rules);
  // Built as the other Korean grammars build it and pushed nowhere: the
  // grammar's stack stays empty.
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  return true;
}

void DblDependentLocalityGrammarKOR::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
