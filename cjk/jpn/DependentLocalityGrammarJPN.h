// DependentLocalityGrammarJPN: the ward and town grammar of Japanese
// addresses (TOKEN_CLASS_DLO). In Japanese script: a ward, a name before 区;
// a town or village: district names ending in 通 that are no numbered or
// 条 streets, names with 市 or 村 before 町, names ending in 町 or 村 (the
// branches that end in 町 after 市 or 村, after a second 町, or alone set
// MachiFound). In Latin text: a name before a ward suffix (KU, WARD, KW, -K,
// ...) or a town word (MURA, MACHI, CHO); a name after a hyphen closing the
// line; OKA-TU; at guess level a name glued to KU with more text after it.
// No name ends with 大字, 丁目 or 街区.
//
// Start rules in the order tried: Rule0, Rule0L, the Kanji town and
// village alternation, Rule2L, Rule3L, Rule4L. Every token is
// right-matched.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_DEPENDENTLOCALITYGRAMMARJPN_H
#define QV_CJK_JPN_DEPENDENTLOCALITYGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class DependentLocalityGrammarJPN : public ElementGrammarOf<DependentLocalityGrammarJPN> {
 public:
  // The grammar's words, registered in this order. Built at load.
  static const UniString m_sMachi;         // 町
  static const UniString m_sGaiKu;         // 街区
  static const UniString m_sChoume;        // 丁目
  static const UniString m_sKu;            // 区
  static const UniString m_sShi;           // 市
  static const UniString m_sMura;          // 村
  static const UniString m_sDoori;         // 通
  static const UniString m_sBanChou;       // 番町
  static const UniString m_sOuAza;         // 大字
  static const UniString m_sJou;           // 条
  static const UniString m_sOuDoori;       // 大通
  static const UniString m_usMURAGO;       // 村郷
  static const UniString m_usMURAGO_KANA;  // ムラゴウ

  explicit DependentLocalityGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the thirteen words above.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_DEPENDENTLOCALITYGRAMMARJPN_H
