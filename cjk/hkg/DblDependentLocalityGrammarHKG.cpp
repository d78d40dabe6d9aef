// DblDependentLocalityGrammarHKG has no rules: its stack stays empty.

#include "cjk/hkg/DblDependentLocalityGrammarHKG.h"

namespace QV {

bool DblDependentLocalityGrammarHKG::BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }

void DblDependentLocalityGrammarHKG::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
