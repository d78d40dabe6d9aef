// HouseNumberGrammarJPN: the house-number grammar of Japanese addresses
// (element 24). It cuts a Japanese house number into TOKEN_CLASS_NR1 (the
// chome or district part), TOKEN_CLASS_NR2 (the banchi or block part) and
// TOKEN_CLASS_NR3 (the go part), in Kanji, Kana and Latin script; two of its
// rules give the text in front of the chome number a TOKEN_CLASS_STREET
// token.
//
// Every object also carries the three ordering-symbol texts (iroha, the ten
// heavenly stems, the first seven iroha kana) on the default allocator; no
// rule reads them, the ordering-symbol leaf has copies of its own.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_HOUSENUMBERGRAMMARJPN_H
#define QV_CJK_JPN_HOUSENUMBERGRAMMARJPN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class HouseNumberGrammarJPN : public ElementGrammarOf<HouseNumberGrammarJPN> {
 public:
  // The ordering-symbol texts, registered under these names.
  static constexpr char16_t awIroha[] =
      u"\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8\u30C1\u30EA\u30CC\u30EB\u30F2\u30EF\u30AB"
      u"\u30E8\u30BF\u30EC\u30BD\u30C4\u30CD\u30CA\u30E9\u30E0\u30A6\u30F0\u30CE\u30AA\u30AF"
      u"\u30E4\u30DE\u30B1\u30D5\u30B3\u30A8\u30C6\u30A2\u30B5\u30AD\u30E6\u30E1\u30DF\u30B7"
      u"\u30F1\u30D2\u30E2\u30BB\u30B9";  // イロハ ... セス, 47 kana
  static constexpr char16_t awTenHeavenlySteam[] =
      u"\u7532\u4E59\u4E19\u4E01\u620A\u5DF1\u5E9A\u8F9B\u58EC\u7678";  // 甲乙丙丁戊己庚辛壬癸
  static constexpr char16_t awKatakanaMusicNotes[] =
      u"\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8";  // イロハニホヘト

  // 上, 下, 中, then the empty end; searched word by word in this order.
  static const UniString m_asHnoDirectionHints[4];

  explicit HouseNumberGrammarJPN(ZBRL::Allocator* allocator);
  ~HouseNumberGrammarJPN() override = default;

  // Assigns the three ordering-symbol texts again.
  void SetOrderingTexts();
  const UniString& Iroha() const { return m_usIroha; }
  const UniString& TenHeavenlyStems() const { return m_usTenHeavenlySteam; }
  const UniString& KatakanaMusicNotes() const { return m_usKatakanaMusicNotes; }

  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // The three texts, the direction hints, then the house-number keyword
  // unit, the Latin iroha syllables and the month abbreviations.
  static void RegisterWords(KeywordRegistry& registry);

 private:
  // The named rules while the stack is built (HouseNumberRuleSetJPN.h).
  struct RuleSet;

  UniString m_usIroha;
  UniString m_usTenHeavenlySteam;
  UniString m_usKatakanaMusicNotes;
};

}  // namespace QV

#endif  // QV_CJK_JPN_HOUSENUMBERGRAMMARJPN_H
