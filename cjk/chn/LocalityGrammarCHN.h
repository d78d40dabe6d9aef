// LocalityGrammarCHN: the locality grammar of Chinese addresses: a name closed by a city, county, region, prefecture or league word.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_LOCALITYGRAMMARCHN_H
#define QV_CJK_CHN_LOCALITYGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class LocalityGrammarCHN : public ElementGrammarOf<LocalityGrammarCHN> {
 public:
  explicit LocalityGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered.
  static const UniString m_usShi;
  static const UniString m_usDiqu;
  static const UniString m_usXian;
  static const UniString m_usZIZHIZHOU;
};

}  // namespace QV

#endif  // QV_CJK_CHN_LOCALITYGRAMMARCHN_H
