// HouseNumberGrammarJPN: the object, its words and registration, and the
// rule stack: the RuleSet made block by block (HouseNumber*RulesJPN.cpp),
// then the start rules pushed in the order they are tried.

#include "cjk/jpn/HouseNumberGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/HouseNumberRuleSetJPN.h"

namespace QV {

// Sets up the house-number grammar: its word tables, its ordering texts and its rule stack.
// BuildRules fills a local RuleSet block by block, then PushStartRules hands the start rules to
// the stack in the order in which they are tried. The blocks refer to rules of earlier blocks, so
// the order of the Build calls must stay as it is. The direction hints end with an empty string,
// which has to remain last.
const UniString HouseNumberGrammarJPN::m_asHnoDirectionHints[4] = {
    Keyword(u"\u4E0A"),  // 上
    Keyword(u"\u4E0B"),  // 下
    Keyword(u"\u4E2D"),  // 中
    UniString()};

HouseNumberGrammarJPN::HouseNumberGrammarJPN(ZBRL::Allocator* allocator)
    : ElementGrammarOf(allocator) {
  SetOrderingTexts();
}

// Each text is emptied first because AppendUtf16N adds to what is there; without that, a second
// call would leave 94 kana in m_usIroha instead of 47.
void HouseNumberGrammarJPN::SetOrderingTexts() {
  constexpr std::int32_t kWhole = 0x7FFFFFFF;
  m_usIroha = UniString();
  m_usIroha.AppendUtf16N(awIroha, kWhole);
  m_usTenHeavenlySteam = UniString();
  m_usTenHeavenlySteam.AppendUtf16N(awTenHeavenlySteam, kWhole);
  m_usKatakanaMusicNotes = UniString();
  m_usKatakanaMusicNotes.AppendUtf16N(awKatakanaMusicNotes, kWhole);
}

// Registers the ordering texts from the static arrays, so it needs no grammar object.
void HouseNumberGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, Keyword(awIroha), "Hiragana ordering symbols 1 - ", "awIroha");
  RegisterConstant(registry, Keyword(awTenHeavenlySteam), "Kanji ordering symbols 1 - 10",
                   "awTenHeavenlySteam");
  RegisterConstant(registry, Keyword(awKatakanaMusicNotes),
                   "Katakana ordering (IROHA) like A B C D E F G", "awKatakanaMusicNotes");
  RegisterList(registry, m_asHnoDirectionHints, "HNO Direction hints", "m_asHnoDirectionHints");
  registry.RegisterJapaneseHouseNumberKeywords();
  registry.RegisterIrohaSortL();
  registry.RegisterMonthHint();
}

// The rules are created on the allocator passed in, while the RuleSet itself ends with this call.
bool HouseNumberGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  RuleSet set(rules);
  set.BuildMarkerRules();
  set.BuildSequenceRules();
  set.BuildFirstPartRules();
  set.BuildChainRules();
  set.BuildSpecialRules();
  set.PushStartRules(stack);
  return true;
}

// Moving a line changes which rule gets the first try. Rule13 is missing on purpose of structure:
// it is reached through RuleNr1 inside Rule1.
void HouseNumberGrammarJPN::RuleSet::PushStartRules(RuleStack& stack) const {
  Rule5->PushOnto(stack);
  Rule5L->PushOnto(stack);
  Rule6->PushOnto(stack);
  Rule6L->PushOnto(stack);
  Rule7L->PushOnto(stack);
  Rule7->PushOnto(stack);
  Rule8->PushOnto(stack);
  Rule8L->PushOnto(stack);
  Rule9->PushOnto(stack);
  Rule9L->PushOnto(stack);
  Rule3->PushOnto(stack);
  Rule3L->PushOnto(stack);
  Rule11->PushOnto(stack);
  Rule11L->PushOnto(stack);
  Rule12->PushOnto(stack);
  Rule12L->PushOnto(stack);
  Rule14->PushOnto(stack);
  Rule14L->PushOnto(stack);
  Rule15->PushOnto(stack);
  Rule15L->PushOnto(stack);
  Rule19->PushOnto(stack);
  Rule20->PushOnto(stack);
  Rule21->PushOnto(stack);
  Rule23->PushOnto(stack);
  Rule1->PushOnto(stack);
  Rule1L->PushOnto(stack);
  Rule10->PushOnto(stack);
  Rule10L->PushOnto(stack);
  Rule22->PushOnto(stack);
  Rule19L->PushOnto(stack);
  Rule20L->PushOnto(stack);
  Rule4->PushOnto(stack);
  Rule21L->PushOnto(stack);
  Rule4L->PushOnto(stack);
  Rule16->PushOnto(stack);
  Rule16L->PushOnto(stack);
  Rule18->PushOnto(stack);
  Rule25->PushOnto(stack);
  Rule2->PushOnto(stack);
  Rule2L->PushOnto(stack);
  Rule18L->PushOnto(stack);
  Rule17->PushOnto(stack);
  Rule17L->PushOnto(stack);
  Rule24->PushOnto(stack);
}

}  // namespace QV
