// The rule of RestGrammarCHN.

#include "cjk/chn/RestGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"

namespace QV {

bool RestGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  const auto lineBreak = [&]() { return b.Word(u"\r") || b.Word(u"\n"); };
  // The rest of the line, one to 150 characters, after one comma or
  // semicolon; never at a line break.
  const RuleExpr rest = b.Head(TOKEN_CLASS_REST, "Rest_0a", kMatchMaybe, "") >> ++~lineBreak() >>
                        !Skip(b.Word(u",") ^ b.Word(u";")) >> b.Spaces() >>
                        b.Until(~lineBreak(), 150);
  stack.Push(rest.Handle());
  return true;
}

void RestGrammarCHN::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
