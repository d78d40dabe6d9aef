// BuildingGrammarJPN: the building grammar of Japanese addresses. Names
// that run up to a building word of the hint list (サンシャインマンション,
// SUNNY HEIGHTS B), with an optional building number and counter (号棟, 棟,
// 番館), 内, a hyphenated number with 棟, or "."; a building word at the
// start with a name part that stops before a room number or a similar
// marker (ハイツA before 101号室); housing estates through 団地; B with a
// number; 第 with a number and ＭＳ/MS/桜庄; a name, a number and 番館;
// ローレルコート; a number or letter with 棟; and in romanised text a name
// ending in a comma. Tokens TOKEN_CLASS_BLDG, right match.
//
// Start rules in the order tried: Rule0, Rule1, Rule2, Rule3, Rule4, Rule5,
// Rule6, Rule1L.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_BUILDINGGRAMMARJPN_H
#define QV_CJK_JPN_BUILDINGGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class BuildingGrammarJPN : public ElementGrammarOf<BuildingGrammarJPN> {
 public:
  explicit BuildingGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the grammar's own words, the building keywords and the building
  // hint list.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's own words, in registration order.
  static const UniString m_sNaiKanji;        // 内
  static const UniString m_sDanChi;          // 団地
  static const UniString m_usDAI;            // 第
  static const UniString m_usMS;             // ＭＳ
  static const UniString m_usBIRU;           // ビル
  static const UniString m_usBANKAN_KANA;    // バンカン
  static const UniString m_usBANKAN;         // 番館
  static const UniString m_usGOTO;           // 号棟
  static const UniString m_usGOTO_KANA;      // ゴウトウ
  static const UniString m_usTO;             // 棟
  static const UniString m_usTO_KANA;        // トウ
  static const UniString m_usGOSHITSU;       // 号室
  static const UniString m_usGOSHITSU_KANA;  // ゴウシツ
  static const UniString m_usRO;             // ロ
  static const UniString m_usRERUKO;         // レルコ
  static const UniString m_usTO2_KANA;       // ト
  static const UniString m_usKANA_SPACE;     // the ideographic space
  static const UniString m_usPostalSign;     // 〒
  static const UniString m_usHYPHEN_KANA;    // ー
};

}  // namespace QV

#endif  // QV_CJK_JPN_BUILDINGGRAMMARJPN_H
