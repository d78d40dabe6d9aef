// HouseNumberGrammarCHN: the house-number grammar of Chinese addresses: a number with its number, lane or street word, a bare number or range, or a direction word with a number.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_HOUSENUMBERGRAMMARCHN_H
#define QV_CJK_CHN_HOUSENUMBERGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class HouseNumberGrammarCHN : public ElementGrammarOf<HouseNumberGrammarCHN> {
 public:
  explicit HouseNumberGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered.
  static const UniString m_usHAO;
  static const UniString m_usNONG;
  static const UniString m_usQU;
  static const UniString m_usXIANG;
  static const UniString m_usYUAN;
  static const UniString m_usJIEFANG;
  static const UniString m_usFU;
  static const UniString m_usZU;
  static const UniString m_usCHUANG;
  static const UniString m_usDONG;
};

}  // namespace QV

#endif  // QV_CJK_CHN_HOUSENUMBERGRAMMARCHN_H
