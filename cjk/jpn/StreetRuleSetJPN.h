// StreetGrammarJPN::RuleSet: the named rules of the street grammar while
// its rule stack is built, made block by block in the order the grammar
// defines them (their ids follow that order):
//
//   BuildTokenRules  brackets, commas, spaces, the ban and banchi words, the
//                    Latin jou, doori and chome words, housing names, the
//                    number parts and the Latin street name; then the jou,
//                    doori and chiwari street rules
//   BuildKyotoRules  the Kyoto-style street and block rules, with the
//                    section, chome and compass street rules among them
//   BuildAzaRules    the aza and unnumbered-land rules, the crossing alone,
//                    and the number markers the later rules read
//   BuildFreeNameRules  the free street names before the number part
//   BuildDaiCityRules   the dai and city-land streets and the name helpers
//   BuildGenericRules   the generic street names left by the other rules
//   BuildSpecialRules   the special forms: city land, compass, doori, jou,
//                       chiwari, sou and aza
//
// then PushStartRules pushes the start rules in the order they are tried.
// A rule refers only to rules made before it. Destroying the set releases
// every rule it made; the stack keeps what it was given.
//
// Thread-safety: used only while the grammar class builds its rule stack.

#ifndef QV_CJK_JPN_STREETRULESETJPN_H
#define QV_CJK_JPN_STREETRULESETJPN_H

#include <cstdint>
#include <optional>
#include <string>

#include "base/Allocator.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/StreetGrammarJPN.h"
#include "text/UniString.h"

namespace QV {

struct StreetGrammarJPN::RuleSet {
  explicit RuleSet(ZBRL::Allocator* ruleAllocator) : rules(ruleAllocator), b(ruleAllocator) {}
  RuleSet(const RuleSet&) = delete;
  RuleSet& operator=(const RuleSet&) = delete;

  void BuildTokenRules();
  void BuildKyotoRules();
  void BuildAzaRules();
  void BuildFreeNameRules();
  void BuildDaiCityRules();
  void BuildGenericRules();
  void BuildSpecialRules();
  void PushStartRules(RuleStack& stack) const;

  static constexpr std::uint32_t kAny = JapaneseRuleBuilder::kNoUpperBound;

  // (AssignResult(class, 0) || RuleBaseInfo(name, weight, flags)); flags is
  // a text of L, M and R.
  RuleExpr head(std::int32_t tokenClass, const char* name, std::int32_t weight,
                const char* flags) const {
    const std::string f(flags);
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(weight)
                                  .SetLeftMatch(f.find('L') != std::string::npos)
                                  .SetMiddleMatch(f.find('M') != std::string::npos)
                                  .SetRightMatch(f.find('R') != std::string::npos));
  }
  RuleExpr street(const char* name, std::int32_t weight, const char* flags) const {
    return head(TOKEN_CLASS_STREET, name, weight, flags);
  }

  // ExtractWord(word, 1, 1) and ExtractWord(word, 1, 0).
  RuleExpr W(const UniString& word) const { return b.Word(word); }
  RuleExpr W(const char16_t* word) const { return b.Word(word); }
  RuleExpr At(const UniString& word) const { return b.Word(word, true, false); }
  RuleExpr At(const char16_t* word) const { return b.Word(word, true, false); }
  // ExtractMaxNumber(n, 1, 0, 0).
  RuleExpr N(std::int32_t maxDigits) const { return b.MaxNumber(maxDigits); }
  RuleExpr K() const { return b.KanjiNumber(); }
  RuleExpr Hy() const { return b.Hyphen(); }
  RuleExpr Geo() const { return b.GeoDirection(false); }
  RuleExpr Eol1() const { return b.Eol(true); }
  RuleExpr Eol0() const { return b.Eol(false); }
  RuleExpr WholeLatin() const { return b.Latin(); }
  RuleExpr UntilNumber() const { return RuleExpr::Of(ExtractWordUntilNumber(rules, UniString())); }
  RuleExpr NW(std::int32_t maxDigits, const char16_t* word) const {
    return RuleExpr::Of(
        ExtractMaxNumberIncludeWord(rules, maxDigits, JapaneseRuleBuilder::Text(word), false));
  }
  // ExtractMaxWordUntil(step, n, 1).
  RuleExpr Until(const RuleExpr& step, std::int32_t maxLen) const { return b.Until(step, maxLen); }
  // ExtractMaxWordWithPrefix(n, word, crossSpaces).
  RuleExpr WP(std::int32_t maxLen, const UniString& word, bool crossSpaces = true) const {
    return b.WithPrefix(maxLen, word, crossSpaces);
  }
  RuleExpr WP(std::int32_t maxLen, const char16_t* word, bool crossSpaces = true) const {
    return b.WithPrefix(maxLen, word, crossSpaces);
  }
  // ExtractMaxWordWithPrefix(n, list, 0, 0, 1): the list's words in order.
  RuleExpr WPList(std::int32_t maxLen, const UniString* list) const {
    return b.WithPrefix(maxLen, list, 0, false, true);
  }
  // ExtractWithoutWord(word, skipOverWord).
  RuleExpr WO(const UniString& word, bool skipOverWord) const {
    return RuleExpr::Of(ExtractWithoutWord(rules, word, skipOverWord));
  }
  RuleExpr WO(const char16_t* word, bool skipOverWord) const {
    return WO(JapaneseRuleBuilder::Text(word), skipOverWord);
  }
  RuleExpr NW(std::int32_t maxDigits, const UniString& word) const {
    return RuleExpr::Of(ExtractMaxNumberIncludeWord(rules, maxDigits, word, false));
  }
  RuleExpr MinLen(std::uint32_t minLen) const { return b.MinMax(minLen, kAny); }

  ZBRL::Allocator* rules;
  JapaneseRuleBuilder b;

  // The named rules, in the order they are made.
  std::optional<JapaneseNamedRule> OpenBracket;
  std::optional<JapaneseNamedRule> CloseBracket;
  std::optional<JapaneseNamedRule> BAN_CJK;
  std::optional<JapaneseNamedRule> BANCHI_CJK;
  std::optional<JapaneseNamedRule> COMMA;
  std::optional<JapaneseNamedRule> SKIPHYPHEN;
  std::optional<JapaneseNamedRule> SKIPCOMMA;
  std::optional<JapaneseNamedRule> LATIN_JPN_NUMBER;
  std::optional<JapaneseNamedRule> JOU_OR_JO_L;
  std::optional<JapaneseNamedRule> DORI_OR_DOORI_L;
  std::optional<JapaneseNamedRule> CHOMEL;
  std::optional<JapaneseNamedRule> DAI_CHIWARI;
  std::optional<JapaneseNamedRule> SPACE;
  std::optional<JapaneseNamedRule> HyphenNotKanaHyphen;
  std::optional<JapaneseNamedRule> PerfecturalHousing;
  std::optional<JapaneseNamedRule> Housing;
  std::optional<JapaneseNamedRule> HYPHEN_NUMBER5;
  std::optional<JapaneseNamedRule> NUMBER_SUFFIX;
  std::optional<JapaneseNamedRule> NUMBER_PART1;
  std::optional<JapaneseNamedRule> NUMBER_PART2;
  std::optional<JapaneseNamedRule> DLO_BEGIN;
  std::optional<JapaneseNamedRule> WORD_SPACE;
  std::optional<JapaneseNamedRule> WORD_SPACE_KU;
  std::optional<JapaneseNamedRule> WORD_KU;
  std::optional<JapaneseNamedRule> KuEnding;
  std::optional<JapaneseNamedRule> NumberDescr;
  std::optional<JapaneseNamedRule> DigitOrderDescr;
  std::optional<JapaneseNamedRule> GEODIR_CHOMEL;
  std::optional<JapaneseNamedRule> StreetExceptionL;
  std::optional<JapaneseNamedRule> WordDirection;
  std::optional<JapaneseNamedRule> StreetDirection;
  std::optional<JapaneseNamedRule> WordNotNumber;
  std::optional<JapaneseNamedRule> Rule0;
  std::optional<JapaneseNamedRule> Rule1;
  std::optional<JapaneseNamedRule> Rule9;
  std::optional<JapaneseNamedRule> Rule9L;
  std::optional<JapaneseNamedRule> Rule8;
  std::optional<JapaneseNamedRule> Rule3;
  std::optional<JapaneseNamedRule> Rule3L;
  std::optional<JapaneseNamedRule> Rule5;
  std::optional<JapaneseNamedRule> Rule5L;
  std::optional<JapaneseNamedRule> AGARU_SAGARU;
  std::optional<JapaneseNamedRule> GEODIR_IRI;
  std::optional<JapaneseNamedRule> MACHI_GEODIR;
  std::optional<JapaneseNamedRule> SUJIME_SUFFIX;
  std::optional<JapaneseNamedRule> WORD_SUIJI;
  std::optional<JapaneseNamedRule> SUJIME_PART;
  std::optional<JapaneseNamedRule> CHOME_CHO;
  std::optional<JapaneseNamedRule> Rule12;
  std::optional<JapaneseNamedRule> Rule12L;
  std::optional<JapaneseNamedRule> Rule13;
  std::optional<JapaneseNamedRule> Rule13L;
  std::optional<JapaneseNamedRule> Rule14;
  std::optional<JapaneseNamedRule> Rule14L;
  std::optional<JapaneseNamedRule> Rule15;
  std::optional<JapaneseNamedRule> Rule15L;
  std::optional<JapaneseNamedRule> Rule16;
  std::optional<JapaneseNamedRule> Rule16L;
  std::optional<JapaneseNamedRule> Rule17;
  std::optional<JapaneseNamedRule> Rule17L;
  std::optional<JapaneseNamedRule> Rule18;
  std::optional<JapaneseNamedRule> Rule18L;
  std::optional<JapaneseNamedRule> Rule7;
  std::optional<JapaneseNamedRule> Rule7L;
  std::optional<JapaneseNamedRule> WORD_IRI;
  std::optional<JapaneseNamedRule> CHOME_IRI_RU;
  std::optional<JapaneseNamedRule> Rule19;
  std::optional<JapaneseNamedRule> Rule19L;
  std::optional<JapaneseNamedRule> Rule20;
  std::optional<JapaneseNamedRule> Rule20L;
  std::optional<JapaneseNamedRule> Rule21;
  std::optional<JapaneseNamedRule> Rule21L;
  std::optional<JapaneseNamedRule> Rule22;
  std::optional<JapaneseNamedRule> Rule22L;
  std::optional<JapaneseNamedRule> Rule4;
  std::optional<JapaneseNamedRule> Rule4L;
  std::optional<JapaneseNamedRule> Rule6;
  std::optional<JapaneseNamedRule> Rule6L;
  std::optional<JapaneseNamedRule> SPACE_NUMBER;
  std::optional<JapaneseNamedRule> Rule2;
  std::optional<JapaneseNamedRule> Rule2L;
  std::optional<JapaneseNamedRule> Rule24;
  std::optional<JapaneseNamedRule> Rule24L;
  std::optional<JapaneseNamedRule> Rule25;
  std::optional<JapaneseNamedRule> NO_Kana;
  std::optional<JapaneseNamedRule> ORDER_SYMBOL_HYPHEN;
  std::optional<JapaneseNamedRule> KanjiHno;
  std::optional<JapaneseNamedRule> BANCHI_NUMBER;
  std::optional<JapaneseNamedRule> NO_OFFICAL_ADDRESS;
  std::optional<JapaneseNamedRule> Rule10;
  std::optional<JapaneseNamedRule> JO_SUFFIX;
  std::optional<JapaneseNamedRule> Rule10L;
  std::optional<JapaneseNamedRule> ALPHA_HYPHE_NUM;
  std::optional<JapaneseNamedRule> ALPHA_NUM;
  std::optional<JapaneseNamedRule> BLDG_MAYBE;
  std::optional<JapaneseNamedRule> Rule11;
  std::optional<JapaneseNamedRule> BLDG_PART;
  std::optional<JapaneseNamedRule> Rule11L;
  std::optional<JapaneseNamedRule> Rule26;
  std::optional<JapaneseNamedRule> Rule26L;
  std::optional<JapaneseNamedRule> Rule27;
  std::optional<JapaneseNamedRule> Rule27L;
  std::optional<JapaneseNamedRule> KanaOrderingSymbol;
  std::optional<JapaneseNamedRule> NO_NUMBER_CHOME;
  std::optional<JapaneseNamedRule> WORD_RESIDENCE;
  std::optional<JapaneseNamedRule> GEODIR_KANJINUM;
  std::optional<JapaneseNamedRule> NonStreetRule;
  std::optional<JapaneseNamedRule> KanjiNumberRule;
  std::optional<JapaneseNamedRule> MinKanjiNumberRule;
  std::optional<JapaneseNamedRule> Rule28_OPT2;
  std::optional<JapaneseNamedRule> Rule28_OPT4;
  std::optional<JapaneseNamedRule> BLDG_LIST;
  std::optional<JapaneseNamedRule> GEODIR_DORI;
  std::optional<JapaneseNamedRule> Rule28;
  std::optional<JapaneseNamedRule> Rule28L;
  std::optional<JapaneseNamedRule> Rule29;
  std::optional<JapaneseNamedRule> Rule29L;
  std::optional<JapaneseNamedRule> Rule30L;
  std::optional<JapaneseNamedRule> Rule31;
  std::optional<JapaneseNamedRule> Rule31L;
  std::optional<JapaneseNamedRule> Rule32;
  std::optional<JapaneseNamedRule> Rule33;
  std::optional<JapaneseNamedRule> DORI_EXCEPTION;
  std::optional<JapaneseNamedRule> DORI_EXCEPTIONL;
  std::optional<JapaneseNamedRule> Rule34;
  std::optional<JapaneseNamedRule> Rule34L;
  std::optional<JapaneseNamedRule> Rule35L;
  std::optional<JapaneseNamedRule> Rule36;
  std::optional<JapaneseNamedRule> SO_SUFFIX;
  std::optional<JapaneseNamedRule> Rule37;
  std::optional<JapaneseNamedRule> Rule36L;
  std::optional<JapaneseNamedRule> Rule37L;
  std::optional<JapaneseNamedRule> Rule38;
  std::optional<JapaneseNamedRule> Rule38L;
  std::optional<JapaneseNamedRule> Rule39;
  std::optional<JapaneseNamedRule> Rule39L;
};

}  // namespace QV

#endif  // QV_CJK_JPN_STREETRULESETJPN_H
