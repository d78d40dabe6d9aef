// StreetGrammarJPN: its romaji number words, its registration and the rule
// stack: the RuleSet made block by block (Street*RulesJPN.cpp), then the
// start rules pushed in the order they are tried.

#include "cjk/jpn/StreetGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/StreetRuleSetJPN.h"

namespace QV {

// Holds the number words and turns the grammar into a rule stack. BuildRules fills one RuleSet
// block by block, and PushStartRules then hands over the start rules, while helper rules are
// reached only through the expressions that refer to them. The table must stay in ascending order
// for the halving search: SHI stands before SHICHI, KU before KYU. A new word needs its sorted
// place and a higher kJpnLatinNumbersCount, with the empty end kept last.
const UniString StreetGrammarJPN::s_akusJpnLatinNumbersSorted[kJpnLatinNumbersCount + 1] = {
    Keyword(u"GO"),   Keyword(u"HACHI"), Keyword(u"ICHI"),   Keyword(u"JU"),  Keyword(u"KU"),
    Keyword(u"KYU"),  Keyword(u"NANA"),  Keyword(u"NI"),     Keyword(u"ROKU"), Keyword(u"SAN"),
    Keyword(u"SHI"),  Keyword(u"SHICHI"), Keyword(u"YON"),   UniString()};

void StreetGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterJapaneseKeywords();
  registry.RegisterGeoDirectionHints();
  registry.RegisterJapaneseStreetHintKeywords();
  registry.RegisterSOU_SUFFIXES();
  registry.RegisterOpenBrackets();
  registry.RegisterCloseBrackets();
  registry.RegisterDirectionHints();
  registry.RegisterDirectionHintsLatin();
}

bool StreetGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  // The set is a local and ends with this call, so whatever the stack goes on using has to live on
  // `rules`.
  RuleSet set(rules);
  // The blocks depend on each other in this order. BuildFreeNameRules reads KanjiHno from the aza
  // block, BuildDaiCityRules reads BLDG_MAYBE from the free names, and BuildGenericRules reads
  // NonStreetRule from the city block.
  set.BuildTokenRules();
  set.BuildKyotoRules();
  set.BuildAzaRules();
  set.BuildFreeNameRules();
  set.BuildDaiCityRules();
  set.BuildGenericRules();
  set.BuildSpecialRules();
  // Comes last because it dereferences start rules made by the various blocks.
  set.PushStartRules(stack);
  return true;
}

// The 70 start rules in the order they are tried.
void StreetGrammarJPN::RuleSet::PushStartRules(RuleStack& stack) const {
  // The sequence is a priority list and does not follow the rule numbers, so moving a line changes
  // which rule is tried first on the same text.
  Rule0->PushOnto(stack);
  Rule36->PushOnto(stack);
  Rule1->PushOnto(stack);
  Rule9->PushOnto(stack);
  Rule9L->PushOnto(stack);
  Rule8->PushOnto(stack);
  Rule3->PushOnto(stack);
  Rule3L->PushOnto(stack);
  Rule5->PushOnto(stack);
  Rule5L->PushOnto(stack);
  Rule12->PushOnto(stack);
  Rule12L->PushOnto(stack);
  Rule13->PushOnto(stack);
  Rule13L->PushOnto(stack);
  Rule14->PushOnto(stack);
  Rule14L->PushOnto(stack);
  Rule15->PushOnto(stack);
  Rule15L->PushOnto(stack);
  Rule16->PushOnto(stack);
  Rule16L->PushOnto(stack);
  Rule17->PushOnto(stack);
  Rule17L->PushOnto(stack);
  Rule18->PushOnto(stack);
  Rule18L->PushOnto(stack);
  Rule35L->PushOnto(stack);
  Rule7->PushOnto(stack);
  Rule7L->PushOnto(stack);
  Rule19->PushOnto(stack);
  Rule19L->PushOnto(stack);
  Rule20->PushOnto(stack);
  Rule20L->PushOnto(stack);
  Rule21->PushOnto(stack);
  // Stands between Rule21 and Rule21L, far ahead of its Kanji counterpart Rule39.
  Rule39L->PushOnto(stack);
  Rule21L->PushOnto(stack);
  Rule22->PushOnto(stack);
  Rule22L->PushOnto(stack);
  Rule4->PushOnto(stack);
  Rule4L->PushOnto(stack);
  Rule6->PushOnto(stack);
  Rule6L->PushOnto(stack);
  Rule2->PushOnto(stack);
  Rule2L->PushOnto(stack);
  Rule24->PushOnto(stack);
  Rule24L->PushOnto(stack);
  Rule25->PushOnto(stack);
  Rule10->PushOnto(stack);
  Rule10L->PushOnto(stack);
  Rule11->PushOnto(stack);
  Rule11L->PushOnto(stack);
  Rule26->PushOnto(stack);
  Rule26L->PushOnto(stack);
  Rule27->PushOnto(stack);
  Rule27L->PushOnto(stack);
  Rule32->PushOnto(stack);
  Rule33->PushOnto(stack);
  // The generic Kanji rule comes after the specific names of Rule10, Rule11, Rule26 and Rule27.
  Rule28->PushOnto(stack);
  Rule36L->PushOnto(stack);
  Rule34L->PushOnto(stack);
  Rule37L->PushOnto(stack);
  // Rule36L, Rule34L and Rule37L get their turn before this generic Latin rule.
  Rule28L->PushOnto(stack);
  Rule30L->PushOnto(stack);
  Rule31->PushOnto(stack);
  Rule29->PushOnto(stack);
  Rule29L->PushOnto(stack);
  Rule34->PushOnto(stack);
  Rule37->PushOnto(stack);
  Rule38->PushOnto(stack);
  Rule39->PushOnto(stack);
  Rule38L->PushOnto(stack);
  Rule31L->PushOnto(stack);
}

}  // namespace QV
