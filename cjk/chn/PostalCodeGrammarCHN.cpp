// The rules of PostalCodeGrammarCHN.

#include "cjk/chn/PostalCodeGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/constants/ConstStringTable.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

// The number word 号, which marks a house number after digits.
const UniString& NumberWord() { return GlobalConstants::Strings()[ConstStringPos::usGO_KANJI]; }

}  // namespace

bool PostalCodeGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // Six digits in a row.
  const RuleExpr six = b.Head(TOKEN_CLASS_PC, "PostalCode_0", kMatchPerfect, "LR") >>
                       !skipNewLine >> b.Number(6) >> ++~b.Word(NumberWord());
  // Three digits, then a run of one to three more (blanks between allowed).
  const RuleExpr split = b.Head(TOKEN_CLASS_PC, "PostalCode_1", kMatchMaybe, "LR") >>
                         !skipNewLine >> (b.Number(3) >> b.MaxNumber(3)) >>
                         ++~b.Word(NumberWord());
  stack.Push(six.Handle());
  stack.Push(split.Handle());
  return true;
}

void PostalCodeGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, NumberWord(), "\"GOU\" Kanji, number",
                   "QV_ConstRefUniStrings.usGO_KANJI");
}

}  // namespace QV
