// HouseNumberGrammarJPN::RuleSet: the named rules of the house-number
// grammar while its rule stack is built, made block by block in the order
// the grammar defines them (their ids follow that order):
//
//   BuildMarkerRules    blanks, separators, the go, ban and banchi markers,
//                       the number parts, the housing names, the street
//                       part, and the chome-banchi-go and gaiku rules
//   BuildSequenceRules  the chome, banchi and go sequences, and the bangai,
//                       bu, bankochi and ne forms
//   BuildFirstPartRules the first number and its block word, the name and
//                       dai first parts, the banchi and go parts
//   BuildChainRules     the whole chome-ban-go sequences
//   BuildSpecialRules   the ban-go markers and number suffixes, the general
//                       block-number sequences, and the ordering-symbol,
//                       parcel, line and other special forms
//
// then PushStartRules pushes the start rules in the order they are tried.
// A rule refers only to rules made before it. Destroying the set releases
// every rule it made; the stack keeps what it was given.
//
// Thread-safety: used only while the grammar class builds its rule stack.

#ifndef QV_CJK_JPN_HOUSENUMBERRULESETJPN_H
#define QV_CJK_JPN_HOUSENUMBERRULESETJPN_H

#include <cstdint>
#include <optional>
#include <string>

#include "base/Allocator.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/HouseNumberGrammarJPN.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "text/UniString.h"

namespace QV {

struct HouseNumberGrammarJPN::RuleSet {
  explicit RuleSet(ZBRL::Allocator* ruleAllocator) : rules(ruleAllocator), b(ruleAllocator) {}
  RuleSet(const RuleSet&) = delete;
  RuleSet& operator=(const RuleSet&) = delete;

  void BuildMarkerRules();
  void BuildSequenceRules();
  void BuildFirstPartRules();
  void BuildChainRules();
  void BuildSpecialRules();
  void PushStartRules(RuleStack& stack) const;

  // RuleBaseInfo(name, weight, flags); flags is a text of L, M and R.
  RuleBaseInfo info(const char* name, std::int32_t weight, const char* flags) const {
    const std::string f(flags);
    RuleBaseInfo i = b.Info(name);
    i.SetMatchingWeight(weight)
        .SetLeftMatch(f.find('L') != std::string::npos)
        .SetMiddleMatch(f.find('M') != std::string::npos)
        .SetRightMatch(f.find('R') != std::string::npos);
    return i;
  }
  // The same with SetMatchInfo(MATCH_MAYBE, 4, MATCH_PERFECT) for the weight.
  RuleBaseInfo raised(const char* name, const char* flags) const {
    RuleBaseInfo i = info(name, kJapaneseMatchMaybe, flags);
    i.SetMatchInfo(kJapaneseMatchMaybe, 4, kJapaneseMatchPerfect);
    return i;
  }
  // (AssignResult(class, 0) || RuleBaseInfo(...)).
  RuleExpr head(std::int32_t tokenClass, const RuleBaseInfo& i) const {
    return b.Assign(tokenClass) || b.Base(i);
  }
  // AssignResult(class, 0) >> RuleBaseInfo(...).
  RuleExpr headAnd(std::int32_t tokenClass, const RuleBaseInfo& i) const {
    return b.Assign(tokenClass) >> b.Base(i);
  }

  // ExtractWord(word, 1, 1) and ExtractWord(word, 1, 0).
  RuleExpr W(const UniString& word) const { return b.Word(word); }
  RuleExpr W(const char16_t* word) const { return b.Word(word); }
  RuleExpr At(const UniString& word) const { return b.Word(word, true, false); }
  RuleExpr At(const char16_t* word) const { return b.Word(word, true, false); }
  // ExtractMaxNumber(n, 1, 0, 0).
  RuleExpr N(std::int32_t maxDigits) const { return b.MaxNumber(maxDigits); }
  RuleExpr K() const { return b.KanjiNumber(); }
  // ExtractMaxNumberIncludeWord(n, word, 0).
  RuleExpr NW(std::int32_t maxDigits, const UniString& word) const {
    return RuleExpr::Of(ExtractMaxNumberIncludeWord(rules, maxDigits, word, false));
  }
  RuleExpr NW(std::int32_t maxDigits, const char16_t* word) const {
    return NW(maxDigits, JapaneseRuleBuilder::Text(word));
  }
  // ExtractWordUntilNumber("").
  RuleExpr UntilNumber() const { return RuleExpr::Of(ExtractWordUntilNumber(rules, UniString())); }
  RuleExpr Floor() const { return RuleExpr::Of(ExtractFloorDescr(rules)); }
  RuleExpr KanaSymbol() const { return RuleExpr::Of(ExtractKanaSymbol()); }
  RuleExpr Hy() const { return b.Hyphen(); }
  RuleExpr Geo() const { return b.GeoDirection(false); }
  RuleExpr Eol1() const { return b.Eol(true); }
  RuleExpr Eol0() const { return b.Eol(false); }
  // IsLatin() over the whole text, IsLatin(1, 1) over one character.
  RuleExpr WholeLatin() const { return b.Latin(); }
  RuleExpr OneLatin() const { return RuleExpr::Of(IsLatin(1, true)); }
  // ExtractMaxWordUntil(step, n, 1).
  RuleExpr Until(const RuleExpr& step, std::int32_t maxLen) const { return b.Until(step, maxLen); }
  // ExtractMaxWordWithPrefix(n, word, 1).
  RuleExpr WP(std::int32_t maxLen, const UniString& word) const { return b.WithPrefix(maxLen, word); }
  RuleExpr WP(std::int32_t maxLen, const char16_t* word) const { return b.WithPrefix(maxLen, word); }
  // ExtractWordFromList(m_asHnoDirectionHints, 0, 0).
  RuleExpr DirectionHint() const { return b.List(m_asHnoDirectionHints, 0, false); }

  ZBRL::Allocator* rules;
  JapaneseRuleBuilder b;

  // The named rules, in the order they are made.
  std::optional<JapaneseNamedRule> SPACE;
  std::optional<JapaneseNamedRule> NumberSeparator;
  std::optional<JapaneseNamedRule> GO_CJK;
  std::optional<JapaneseNamedRule> GOTO_CJK;
  std::optional<JapaneseNamedRule> BAN_CJK;
  std::optional<JapaneseNamedRule> BANCHI_CJK;
  std::optional<JapaneseNamedRule> GOSHITSU_CJK;
  std::optional<JapaneseNamedRule> FLOOR_DESCR;
  std::optional<JapaneseNamedRule> JOU_OR_JO_L;
  std::optional<JapaneseNamedRule> BldgListSorted;
  std::optional<JapaneseNamedRule> NumberSuffix;
  std::optional<JapaneseNamedRule> NoSuffix;
  std::optional<JapaneseNamedRule> NO_LATIN;
  std::optional<JapaneseNamedRule> CHOMEL;
  std::optional<JapaneseNamedRule> NUMBER_CHOME;
  std::optional<JapaneseNamedRule> KANJI_NUM_BANCHI;
  std::optional<JapaneseNamedRule> oNumberPart;
  std::optional<JapaneseNamedRule> oNumberPartL;
  std::optional<JapaneseNamedRule> ORDER_SYMBOL_HYPHEN;
  std::optional<JapaneseNamedRule> SkipComma;
  std::optional<JapaneseNamedRule> SkipHyphen;
  std::optional<JapaneseNamedRule> PerfecturalHousing;
  std::optional<JapaneseNamedRule> Housing;
  std::optional<JapaneseNamedRule> oStreetRule;
  std::optional<JapaneseNamedRule> oStreetRuleL;
  std::optional<JapaneseNamedRule> Rule5;
  std::optional<JapaneseNamedRule> Rule5L;
  std::optional<JapaneseNamedRule> DAI_GAIKU1;
  std::optional<JapaneseNamedRule> DAI_GAIKU2;
  std::optional<JapaneseNamedRule> Rule6;
  std::optional<JapaneseNamedRule> Rule6L;
  std::optional<JapaneseNamedRule> Rule7;
  std::optional<JapaneseNamedRule> Rule7L;
  std::optional<JapaneseNamedRule> Rule8;
  std::optional<JapaneseNamedRule> Rule8L;
  std::optional<JapaneseNamedRule> Rule9;
  std::optional<JapaneseNamedRule> RULE9L_NR3;
  std::optional<JapaneseNamedRule> Rule9L;
  std::optional<JapaneseNamedRule> Rule3;
  std::optional<JapaneseNamedRule> Rule3L;
  std::optional<JapaneseNamedRule> Rule11;
  std::optional<JapaneseNamedRule> Rule11L;
  std::optional<JapaneseNamedRule> Rule12;
  std::optional<JapaneseNamedRule> Rule12L;
  std::optional<JapaneseNamedRule> Rule14;
  std::optional<JapaneseNamedRule> Rule14L;
  std::optional<JapaneseNamedRule> WORD_NE;
  std::optional<JapaneseNamedRule> Rule15;
  std::optional<JapaneseNamedRule> WORD_NE_L;
  std::optional<JapaneseNamedRule> Rule15L;
  std::optional<JapaneseNamedRule> oWithoutBanExpr;
  std::optional<JapaneseNamedRule> oBanWariExpr;
  std::optional<JapaneseNamedRule> oWithoutBanExprL;
  std::optional<JapaneseNamedRule> oBanWariExprL;
  std::optional<JapaneseNamedRule> RULE13_SUFFIX1;
  std::optional<JapaneseNamedRule> RULE13_SUFFIX2_1;
  std::optional<JapaneseNamedRule> RULE13_SUFFIX2_2;
  std::optional<JapaneseNamedRule> ARABIC_NUM;
  std::optional<JapaneseNamedRule> KANJI_SUFFIX;
  std::optional<JapaneseNamedRule> KANJI_NUM;
  std::optional<JapaneseNamedRule> Rule13;
  std::optional<JapaneseNamedRule> WORD_RESIDENCE;
  std::optional<JapaneseNamedRule> NO_OFFICAL_ADDRESS;
  std::optional<JapaneseNamedRule> DSTRule1_1;
  std::optional<JapaneseNamedRule> DSTRule1_2Part1;
  std::optional<JapaneseNamedRule> DSTRule1_2Part2;
  std::optional<JapaneseNamedRule> KANASYMBOL_NOSUFFIX;
  std::optional<JapaneseNamedRule> DSTRule1_2Part3;
  std::optional<JapaneseNamedRule> DSTRule1_2;
  std::optional<JapaneseNamedRule> DSTRule1_3;
  std::optional<JapaneseNamedRule> DSTRule1_4;
  std::optional<JapaneseNamedRule> NOT_GOTO;
  std::optional<JapaneseNamedRule> NOT_FLOOR_DESCR;
  std::optional<JapaneseNamedRule> ORDER_SYM_SPACE;
  std::optional<JapaneseNamedRule> SPACE_ORDER_SYM;
  std::optional<JapaneseNamedRule> Rule1_BAN;
  std::optional<JapaneseNamedRule> Rule1_1;
  std::optional<JapaneseNamedRule> Rule1_2;
  std::optional<JapaneseNamedRule> HIDARI;
  std::optional<JapaneseNamedRule> Rule1_3;
  std::optional<JapaneseNamedRule> ALPHA_HYPHEN_NUM;
  std::optional<JapaneseNamedRule> ALPHA_NUM;
  std::optional<JapaneseNamedRule> BLDG_MAYBE;
  std::optional<JapaneseNamedRule> RuleNr1;
  std::optional<JapaneseNamedRule> RuleNr2Nr3;
  std::optional<JapaneseNamedRule> Rule1;
  std::optional<JapaneseNamedRule> Rule1L;
  std::optional<JapaneseNamedRule> Rule10;
  std::optional<JapaneseNamedRule> Rule10L;
  std::optional<JapaneseNamedRule> NumSuffix;
  std::optional<JapaneseNamedRule> KanjiNumSuffix;
  std::optional<JapaneseNamedRule> HYPHEN_SEPARATE;
  std::optional<JapaneseNamedRule> JO_CHOME;
  std::optional<JapaneseNamedRule> Rule4;
  std::optional<JapaneseNamedRule> Rule2L;
  std::optional<JapaneseNamedRule> NUM_PREFIX;
  std::optional<JapaneseNamedRule> IrohaL;
  std::optional<JapaneseNamedRule> Rule4_Part1_1;
  std::optional<JapaneseNamedRule> Rule4_Part1_2;
  std::optional<JapaneseNamedRule> Rule4_Part1_3;
  std::optional<JapaneseNamedRule> Rule4_Nr2;
  std::optional<JapaneseNamedRule> Rule4_Nr3;
  std::optional<JapaneseNamedRule> Rule4L;
  std::optional<JapaneseNamedRule> Rule16;
  std::optional<JapaneseNamedRule> Rule16L;
  std::optional<JapaneseNamedRule> Rule18;
  std::optional<JapaneseNamedRule> Rule18L;
  std::optional<JapaneseNamedRule> Rule2;
  std::optional<JapaneseNamedRule> SuffixRule17;
  std::optional<JapaneseNamedRule> Rule17;
  std::optional<JapaneseNamedRule> Rule17L;
  std::optional<JapaneseNamedRule> Rule19;
  std::optional<JapaneseNamedRule> Rule20;
  std::optional<JapaneseNamedRule> Rule21;
  std::optional<JapaneseNamedRule> Rule22;
  std::optional<JapaneseNamedRule> SuffixRule23;
  std::optional<JapaneseNamedRule> Rule23;
  std::optional<JapaneseNamedRule> Rule24;
  std::optional<JapaneseNamedRule> Rule19L;
  std::optional<JapaneseNamedRule> MONTH_LATIN;
  std::optional<JapaneseNamedRule> Rule20L;
  std::optional<JapaneseNamedRule> Rule25;
  std::optional<JapaneseNamedRule> Rule21L;
};

}  // namespace QV

#endif  // QV_CJK_JPN_HOUSENUMBERRULESETJPN_H
