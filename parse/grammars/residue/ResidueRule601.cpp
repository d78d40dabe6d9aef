// Residue rule 601: a word that the lexicon marks as residue.
#include "parse/grammars/residue/ResidueRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(ResidueGrammar, 601) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeResidueWord, &BuildResidueText};

}  // namespace QV
