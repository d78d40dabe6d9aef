// HouseNumberGrammarTWN: the house-number grammar of Taiwanese addresses: pieces
// closed by "號", "之", "附" or "段", "号" numbers, lane words, direction
// pairs, Hanzi numbers and bare numbers (TOKEN_CLASS_HNO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_HOUSENUMBERGRAMMARTWN_H
#define QV_CJK_TWN_HOUSENUMBERGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class HouseNumberGrammarTWN : public ElementGrammarOf<HouseNumberGrammarTWN> {
 public:
  explicit HouseNumberGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's own words (ZU, CHUANG and DONG are read by no rule).
  static const UniString m_usHAO;
  static const UniString m_usNONG;
  static const UniString m_usQU;
  static const UniString m_usXIANG;
  static const UniString m_usYUAN;
  static const UniString m_usJIEFANG;
  static const UniString m_usFU;
  static const UniString m_usHAOLOU;
  static const UniString m_usZU;
  static const UniString m_usCHUANG;
  static const UniString m_usDONG;
};

}  // namespace QV

#endif  // QV_CJK_TWN_HOUSENUMBERGRAMMARTWN_H
