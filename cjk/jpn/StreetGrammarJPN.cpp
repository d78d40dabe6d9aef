// StreetGrammarJPN: its romaji number words, its registration and the rule
// stack: the RuleSet made block by block (Street*RulesJPN.cpp), then the
// start rules pushed in the order they are tried.

#include "cjk/jpn/StreetGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/StreetRuleSetJPN.h"

namespace QV {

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
  RuleSet set(rules);
  set.BuildTokenRules();
  set.PushStartRules(stack);
  return true;
}

// The start rules in the order they are tried; the street forms still to
// come take their places among them as they are made.
void StreetGrammarJPN::RuleSet::PushStartRules(RuleStack& stack) const {
  Rule0->PushOnto(stack);
  Rule1->PushOnto(stack);
  Rule9->PushOnto(stack);
  Rule9L->PushOnto(stack);
  Rule8->PushOnto(stack);
  Rule3->PushOnto(stack);
  Rule3L->PushOnto(stack);
  Rule5->PushOnto(stack);
}

}  // namespace QV
