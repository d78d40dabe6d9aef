// DblDependentLocalityGrammarJPN: the grammar of the lowest area level of
// Japanese addresses (TOKEN_CLASS_DDLO): chome, jo and banchi blocks, oaza
// and aza areas, towns and villages built with 町, 村, 市, 大字 and 字,
// estates and centres, and the street-and-direction form of Kyoto addresses,
// which gives a TOKEN_CLASS_STREET token (the street, its crossing street and
// the direction words) before the DDLO token of the town.
//
// Start rules in the order tried: the five Kyoto street rules (KyotoStreet2,
// KyotoStreet4, KyotoStreet1, KyotoStreet3, KyotoStreet5), then the Japanese
// script rules Rule1, Rule2, Rule3, Rule6, Rule14, Rule4, Rule5, Rule7,
// Rule12, Rule13, Rule15 to Rule19, then the Latin-script rules. Rules for
// Japanese script need a text that is not Latin-only, the Latin-script ones
// a Latin-only text, so only one family can match a given text.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H
#define QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class DblDependentLocalityGrammarJPN : public ElementGrammarOf<DblDependentLocalityGrammarJPN> {
 public:
  // Registered only: "工業団地内", "工業団地", "市街地", then the empty end.
  static constexpr std::uint64_t kDependentHintCount = 3;
  static const UniString m_asDependentHints[kDependentHintCount + 1];

  // 字, 大字 and 小字 as 0-ended UTF-16 arrays; the rules read the first two.
  static constexpr char16_t m_awAsa[] = u"\u5B57";
  static constexpr char16_t m_awOAsa[] = u"\u5927\u5B57";
  static constexpr char16_t m_awKoAsa[] = u"\u5C0F\u5B57";

  // The grammar's words, registered in this order. Built at load.
  static const UniString m_sShiChoSon;  // 市町村
  static const UniString m_sDai;  // 第
  static const UniString m_sSen;  // 線
  static const UniString m_sChoume;  // 丁目
  static const UniString m_sChoume2;  // 町目
  static const UniString m_sShi;  // 市
  static const UniString m_sMura;  // 村
  static const UniString m_sMachi;  // 町
  static const UniString m_sBanChou;  // 番町
  static const UniString m_usSHIOKOSHI;  // 塩越
  static const UniString m_usSHIRI;  // 尻
  static const UniString m_usYOKOCHO;  // 横町
  static const UniString m_usDAI2;  // 台
  static const UniString m_usSHITA;  // 下
  static const UniString m_usJO2;  // 上
  static const UniString m_usOU;  // 大
  static const UniString m_usAGARU;  // 上ル
  static const UniString m_usSAGARU;  // 下ル
  static const UniString m_usIRI;  // 入
  static const UniString m_usSOBA;  // 側
  static const UniString m_usURA;  // 裏
  static const UniString m_usSUJIME;  // 筋目
  static const UniString m_usKADO;  // 門
  static const UniString m_usDORI;  // 通
  static const UniString m_usMICHI;  // 道
  static const UniString m_usJO;  // 条
  static const UniString m_usRU;  // ル
  static const UniString m_usKO;  // 甲
  static const UniString m_usHYPHEN_KANA;  // ー
  static const UniString m_usSHURI_KANJI;  // 首里
  static const UniString m_usSHURI_KANA;  // シュリ
  static const UniString m_usMICHI2;  // 路
  static const UniString m_usOJI;  // 大路
  static const UniString m_usNO1;  // ノ
  static const UniString m_usNO;  // の
  static const UniString m_usBANCHI;  // 番地
  static const UniString m_usBAN;  // 番
  static const UniString m_usSENTA;  // センター
  static const UniString m_usSHIMOJO;  // 下条
  static const UniString m_usMITODA;  // 水戸田
  static const UniString m_usAOIDANI;  // 青井谷
  static const UniString m_usSHI2;  // 石
  static const UniString m_usUEASHIO;  // 上足尾
  static const UniString m_usMUBANCHI;  // 無番地
  static const UniString m_usKANA_SPACE;  // U+3000

  explicit DblDependentLocalityGrammarJPN(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the hint array, the three arrays, the 45 words, then the Kyoto
  // street, building, block keyword, estate, town word, number word, centre
  // and 荘 units.
  static void RegisterWords(KeywordRegistry& registry);

 private:
  // The named rules while the stack is built (DblDependentLocalityRuleSetJPN.h).
  struct RuleSet;
};

}  // namespace QV

#endif  // QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H
