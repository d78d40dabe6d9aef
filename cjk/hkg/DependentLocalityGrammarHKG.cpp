// The rules of DependentLocalityGrammarHKG.

#include "cjk/hkg/DependentLocalityGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/hkg/keywords/HongKongLocality2List.h"
#include "cjk/hkg/keywords/HongKongStreetExceptions.h"

namespace QV {

bool DependentLocalityGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using HongKongLocality2List::s_akusHKGLocality2;
  using HongKongLocality2List::s_kstHKGLocality2Count;
  using HongKongStreetExceptions::s_akusStreetExceptList;
  using HongKongStreetExceptions::s_kstStreetExceptListCount;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr exceptList = b.Named(
      "StreetExceptList", b.List(s_akusStreetExceptList, s_kstStreetExceptListCount, true));
  const RuleExpr locality2List =
      b.Named("Locality2List", b.List(s_akusHKGLocality2, s_kstHKGLocality2Count, true));
  // No dependent locality begins at a name of the except list.
  const RuleExpr rule0 = b.Named(
      "Rule0", b.Head(TOKEN_CLASS_DLO, "DependentLocality_0", kMatchPerfect, "R") >>
                   !skipNewLine >> ++~exceptList >> locality2List);
  const RuleExpr rule1 = b.Named(
      "Rule1", b.Head(TOKEN_CLASS_DLO, "DependentLocality_1", kMatchPerfect, "R") >>
                   !skipNewLine >> ++~exceptList >>
                   b.Until(~((locality2List ^ b.MaxNumber(4)) ^ b.Eol()), 15) >> locality2List);
  stack.Push(rule0.Handle());
  stack.Push(rule1.Handle());
  return true;
}

void DependentLocalityGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterHongKongLocality2List();
}

}  // namespace QV
