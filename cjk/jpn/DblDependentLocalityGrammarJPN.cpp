// The rules of DblDependentLocalityGrammarJPN: its RuleSet made block by
// block (DblDependentLocality*RulesJPN.cpp), then the 28 start rules pushed.

#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"

#include "cjk/jpn/DblDependentLocalityRuleSetJPN.h"

namespace QV {

// Fills a local RuleSet in four steps and then puts its start rules on the stack. The Build calls
// come first because PushStartRules reaches each rule through a member that they set up.
bool DblDependentLocalityGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  RuleSet set(rules);
  set.BuildKanjiRules();
  set.BuildLatinRules();
  set.BuildKyotoRules();
  set.BuildLateRules();
  set.PushStartRules(stack);
  return true;
}

// The sequence of pushes is the order of trial, so moving a line changes which rule gets the first
// chance at a text that several can read. A new start rule has to be pushed here as well as built.
void DblDependentLocalityGrammarJPN::RuleSet::PushStartRules(RuleStack& stack) const {
  KyotoStreet2->PushOnto(stack);
  KyotoStreet4->PushOnto(stack);
  KyotoStreet1->PushOnto(stack);
  KyotoStreet3->PushOnto(stack);
  KyotoStreet5->PushOnto(stack);
  Rule1->PushOnto(stack);
  Rule2->PushOnto(stack);
  Rule3->PushOnto(stack);
  Rule6->PushOnto(stack);
  Rule14->PushOnto(stack);
  Rule4->PushOnto(stack);
  Rule5->PushOnto(stack);
  Rule7->PushOnto(stack);
  Rule12->PushOnto(stack);
  Rule13->PushOnto(stack);
  Rule15->PushOnto(stack);
  Rule16->PushOnto(stack);
  Rule17->PushOnto(stack);
  Rule18->PushOnto(stack);
  Rule19->PushOnto(stack);
  Rule4L->PushOnto(stack);
  Rule2L->PushOnto(stack);
  Rule7L->PushOnto(stack);
  Rule3L->PushOnto(stack);
  Rule5L->PushOnto(stack);
  Rule6L->PushOnto(stack);
  Rule8L->PushOnto(stack);
  Rule1L->PushOnto(stack);
}

}  // namespace QV
