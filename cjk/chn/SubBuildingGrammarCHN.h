// SubBuildingGrammarCHN: the sub-building grammar of Chinese addresses: floors, units, doors, rooms, blocks and building numbers with their numbers or letters.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H
#define QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class SubBuildingGrammarCHN : public ElementGrammarOf<SubBuildingGrammarCHN> {
 public:
  explicit SubBuildingGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered.
  static const UniString m_usDANYUAN;
  static const UniString m_usSHINEI;
  static const UniString m_usLOU;
  static const UniString m_usHAO;
  static const UniString m_usZUO;
  static const UniString m_usHU;
  static const UniString m_usMEN;
  static const UniString m_usZONG;
  static const UniString m_usCHUANG;
  static const UniString m_usQU;
  static const UniString m_usSHOU;
  static const UniString m_usCENG;
  static const UniString m_usBING;
  static const UniString m_usLIU;
  static const UniString m_usPAI;
  static const UniString m_usDONG;
  static const UniString m_usSHI;
  static const UniString m_usZONGXIANG;
  static const UniString m_usNONG;
  static const UniString m_usTI;
  static const UniString m_usZU;
  static const UniString m_usYI;
  static const UniString m_usFANG;
  static const UniString m_usXIANG;
  static const UniString m_usHAOYUAN;
  static const UniString m_usLI;
};

}  // namespace QV

#endif  // QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H
