// DblDependentLocalityGrammarJPN::RuleSet: the named rules of the
// sub-locality grammar while its rule stack is built, made block by block in
// the order the grammar defines them (their ids follow that order):
//
//   BuildKanjiRules   the small token rules, the Kanji rules 1 to 3, the
//                     number shapes, the town and village words, the Kanji
//                     rules 4 to 7
//   BuildLatinRules   the Latin-script words and the rules 1L to 3L
//   BuildKyotoRules   the Kyoto street rules and their suffix rules
//   BuildLateRules    the centre, direction and late Kanji rules, with the
//                     Latin-script rules 4L to 8L among them
//
// then PushStartRules pushes the 28 start rules in the order they are tried.
// A rule refers only to rules made before it. Destroying the set releases
// every rule it made; the stack keeps what it was given.
//
// Thread-safety: used only while the grammar class builds its rule stack.

#ifndef QV_CJK_JPN_DBLDEPENDENTLOCALITYRULESETJPN_H
#define QV_CJK_JPN_DBLDEPENDENTLOCALITYRULESETJPN_H

#include <cstdint>
#include <optional>

#include "base/Allocator.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "text/UniString.h"

namespace QV {

struct DblDependentLocalityGrammarJPN::RuleSet {
  explicit RuleSet(ZBRL::Allocator* ruleAllocator)
      : rules(ruleAllocator),
        b(ruleAllocator),
        asa(JapaneseRuleBuilder::Text(m_awAsa)),
        oAsa(JapaneseRuleBuilder::Text(m_awOAsa)) {}
  RuleSet(const RuleSet&) = delete;
  RuleSet& operator=(const RuleSet&) = delete;

  void BuildKanjiRules();
  void BuildLatinRules();
  void BuildKyotoRules();
  void BuildLateRules();
  void PushStartRules(RuleStack& stack) const;

  static constexpr std::uint32_t kAny = JapaneseRuleBuilder::kNoUpperBound;

  // (AssignResult(class) || RuleBaseInfo(name, weight, flags)).
  RuleExpr head(std::int32_t tokenClass, const char* name, std::int32_t weight, bool left,
                bool middle, bool right = true) const {
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(weight)
                                  .SetLeftMatch(left)
                                  .SetMiddleMatch(middle)
                                  .SetRightMatch(right));
  }
  RuleExpr ddlo(const char* name, std::int32_t weight, bool middle = false) const {
    return head(TOKEN_CLASS_DDLO, name, weight, false, middle);
  }
  RuleExpr street(const char* name) const {
    return head(TOKEN_CLASS_STREET, name, kJapaneseMatchPerfect, true, false);
  }
  RuleExpr W(const UniString& word) const { return b.Word(word); }
  RuleExpr L(const char16_t* word) const { return b.Word(word); }
  RuleExpr WP(std::int32_t maxLen, const UniString& word) const {
    return b.WithPrefix(maxLen, word);
  }
  RuleExpr num() const { return b.MaxNumber(5); }
  RuleExpr kanjiNum() const { return b.KanjiNumber(); }
  RuleExpr notLatin() const { return ++~b.Latin(); }
  // The longest building word at the position, or the text through the
  // first one within maxLen characters.
  RuleExpr buildingWord() const {
    return b.List(JapaneseBuildingHints::s_akusBuildingHintsSorted,
                  JapaneseBuildingHints::s_kstBuildingHintsSortedCount, true);
  }
  RuleExpr buildingWordWithin(std::int32_t maxLen) const {
    return b.WithPrefix(maxLen, JapaneseBuildingHints::s_akusBuildingHintsSorted,
                        JapaneseBuildingHints::s_kstBuildingHintsSortedCount, true);
  }
  // The longest romanised number word at the position (SHICHI, not SHI).
  RuleExpr numberWord() const {
    return b.List(JapaneseDirectionTitleHints::s_akusLatinNumberHints,
                  JapaneseDirectionTitleHints::s_kstLatinNumberHintsCount, true);
  }

  ZBRL::Allocator* rules;
  JapaneseRuleBuilder b;
  const UniString asa;   // 字
  const UniString oAsa;  // 大字

  // The named rules, in the order they are made.
  std::optional<JapaneseNamedRule> SPACE;
  std::optional<JapaneseNamedRule> COMMA;
  std::optional<JapaneseNamedRule> COLON;
  std::optional<JapaneseNamedRule> EOL_OR_SPACE;
  std::optional<JapaneseNamedRule> JO_L;
  std::optional<JapaneseNamedRule> ARABIC_KANJI_NUM;
  std::optional<JapaneseNamedRule> DORI_OR_DOORI_L;
  std::optional<JapaneseNamedRule> GEO_DIRECTIONL;
  std::optional<JapaneseNamedRule> Rule1;
  std::optional<JapaneseNamedRule> Rule2;
  std::optional<JapaneseNamedRule> Rule3;
  std::optional<JapaneseNamedRule> IRI_SUFFIX;
  std::optional<JapaneseNamedRule> ArabicNumber;
  std::optional<JapaneseNamedRule> JO_NUMBER_CHOME;
  std::optional<JapaneseNamedRule> KanjiHno;
  std::optional<JapaneseNamedRule> KanjiHnoBanchi;
  std::optional<JapaneseNamedRule> NO_KANA;
  std::optional<JapaneseNamedRule> MACHI_NOSUFFIX;
  std::optional<JapaneseNamedRule> MACHI_SUFFIX;
  std::optional<JapaneseNamedRule> SHI_MACHI_MURA;
  std::optional<JapaneseNamedRule> SHI_MURA;
  std::optional<JapaneseNamedRule> MACHI_MURA;
  std::optional<JapaneseNamedRule> MACHI_MURA2;
  std::optional<JapaneseNamedRule> OUAZA_MURA;
  std::optional<JapaneseNamedRule> MACHI_MACHI;
  std::optional<JapaneseNamedRule> MURA_MACHI;
  std::optional<JapaneseNamedRule> SHI_LETTER_MURA;
  std::optional<JapaneseNamedRule> AZA_MURA;
  std::optional<JapaneseNamedRule> WORD_MACHI;
  std::optional<JapaneseNamedRule> MACHI_WORD;
  std::optional<JapaneseNamedRule> SO_SUFFIX;
  std::optional<JapaneseNamedRule> NUMBER_NODORI;
  std::optional<JapaneseNamedRule> Rule4;
  std::optional<JapaneseNamedRule> SO_SUFFIX_STREET;
  std::optional<JapaneseNamedRule> LO3_DANCHI;
  std::optional<JapaneseNamedRule> BLDG_PART;
  std::optional<JapaneseNamedRule> NUMBER_BLDG;
  std::optional<JapaneseNamedRule> NumberPart5;
  std::optional<JapaneseNamedRule> Rule5;
  std::optional<JapaneseNamedRule> Rule6;
  std::optional<JapaneseNamedRule> Rule7;
  std::optional<JapaneseNamedRule> ExtractMachiOrCho;
  std::optional<JapaneseNamedRule> NumberPart;
  std::optional<JapaneseNamedRule> NOT_LO_DLO;
  std::optional<JapaneseNamedRule> WordChoL;
  std::optional<JapaneseNamedRule> WordMuraL;
  std::optional<JapaneseNamedRule> WORD_MACHIL;
  std::optional<JapaneseNamedRule> MACHI_NOT_CHOME;
  std::optional<JapaneseNamedRule> DDLO_BLDG;
  std::optional<JapaneseNamedRule> WORD_KU;
  std::optional<JapaneseNamedRule> CompSuffixL;
  std::optional<JapaneseNamedRule> DDLoExceptionL;
  std::optional<JapaneseNamedRule> DDLODiffExceptionL;
  std::optional<JapaneseNamedRule> DDLOUntilNumberL;
  std::optional<JapaneseNamedRule> DDLODiffRule1bL;
  std::optional<JapaneseNamedRule> WORD_NotGEODir;
  std::optional<JapaneseNamedRule> DDLO1bL;
  std::optional<JapaneseNamedRule> Rule1L;
  std::optional<JapaneseNamedRule> Rule2L;
  std::optional<JapaneseNamedRule> CHOMEL;
  std::optional<JapaneseNamedRule> Rule3L;
  std::optional<JapaneseNamedRule> KyotoStreet1;
  std::optional<JapaneseNamedRule> JO_DORI;
  std::optional<JapaneseNamedRule> KyotoStreetPart1;
  std::optional<JapaneseNamedRule> KyotoStreetPart2;
  std::optional<JapaneseNamedRule> KyotoStreetPart3;
  std::optional<JapaneseNamedRule> IRI_RU;
  std::optional<JapaneseNamedRule> JO_DORI_PART2;
  std::optional<JapaneseNamedRule> JO_DORI_PART1;
  std::optional<JapaneseNamedRule> JO_DORI_PART;
  std::optional<JapaneseNamedRule> SHITA_DORI;
  std::optional<JapaneseNamedRule> SUJIME_SUFFIX;
  std::optional<JapaneseNamedRule> KyotoStreetPart4;
  std::optional<JapaneseNamedRule> KyotoStreetPart5;
  std::optional<JapaneseNamedRule> KyotoStreetPart6;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART1;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART2;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART3;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART4;
  std::optional<JapaneseNamedRule> SAGARU_CHOME;
  std::optional<JapaneseNamedRule> SUJIME_PART;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART5;
  std::optional<JapaneseNamedRule> SHITA_DORI_PART;
  std::optional<JapaneseNamedRule> KyotoStreet2;
  std::optional<JapaneseNamedRule> SHITA_RU;
  std::optional<JapaneseNamedRule> RU_SUFFIX;
  std::optional<JapaneseNamedRule> SHITARU_SUFFIX;
  std::optional<JapaneseNamedRule> URA_SUFFIX;
  std::optional<JapaneseNamedRule> CHOME_SUFFIX;
  std::optional<JapaneseNamedRule> STREET_SUFFIX;
  std::optional<JapaneseNamedRule> WORD_ST_SUFFIX;
  std::optional<JapaneseNamedRule> CHOME_PART;
  std::optional<JapaneseNamedRule> MACHI_NODORI;
  std::optional<JapaneseNamedRule> MACHI_NODORI2;
  std::optional<JapaneseNamedRule> KyotoStreet3;
  std::optional<JapaneseNamedRule> KyotoStreet4;
  std::optional<JapaneseNamedRule> AGARU_SAGARU_CHOME;
  std::optional<JapaneseNamedRule> KyotoStreet5;
  std::optional<JapaneseNamedRule> CENTER_SUFFIX_RULE;
  std::optional<JapaneseNamedRule> CENTER_RULE;
  std::optional<JapaneseNamedRule> Rule12;
  std::optional<JapaneseNamedRule> Rule13;
  std::optional<JapaneseNamedRule> Rule14;
  std::optional<JapaneseNamedRule> GEODIR_NUMBER;
  std::optional<JapaneseNamedRule> Rule15;
  std::optional<JapaneseNamedRule> Rule16;
  std::optional<JapaneseNamedRule> Rule4L;
  std::optional<JapaneseNamedRule> Toya_Uchiya_Shiki;
  std::optional<JapaneseNamedRule> Rule17;
  std::optional<JapaneseNamedRule> Rule5L;
  std::optional<JapaneseNamedRule> Rule6L;
  std::optional<JapaneseNamedRule> JOU_OR_JO_L;
  std::optional<JapaneseNamedRule> Rule7L;
  std::optional<JapaneseNamedRule> Rule18;
  std::optional<JapaneseNamedRule> Rule19;
  std::optional<JapaneseNamedRule> Rule8L;
};

}  // namespace QV

#endif  // QV_CJK_JPN_DBLDEPENDENTLOCALITYRULESETJPN_H
