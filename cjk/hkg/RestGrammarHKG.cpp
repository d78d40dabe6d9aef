// The rule of RestGrammarHKG.

#include "cjk/hkg/RestGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"

namespace QV {

bool RestGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  // "\r" with an optional "\n", or "\n".
  const auto lineBreak = [&]() { return b.Word(u"\r") || b.Word(u"\n"); };
  // The rest of the line, then the text of the lines after it joined
  // without separators, 150 characters at most each.
  const RuleExpr rule0 = b.Named(
      "Rule0", b.Head(TOKEN_CLASS_REST, "Rest_0a", kMatchMaybe, "") >> !Skip(lineBreak()) >>
                   !Skip(b.Word(u",") ^ b.Word(u";")) >> b.Spaces() >>
                   b.Until(~(lineBreak() ^ b.Eol()), 150) >> (Skip(lineBreak()) ^ b.Eol()) >>
                   !b.Until(Skip(lineBreak()) ^ ~b.Eol(), 150) >> b.Eol());
  stack.Push(rule0.Handle());
  return true;
}

void RestGrammarHKG::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
