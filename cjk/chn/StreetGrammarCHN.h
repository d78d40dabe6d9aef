// StreetGrammarCHN: the street grammar of Chinese addresses: roads, streets, lanes and fixed street shapes, with a house number, town word or listed building in front split off.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_STREETGRAMMARCHN_H
#define QV_CJK_CHN_STREETGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class StreetGrammarCHN : public ElementGrammarOf<StreetGrammarCHN> {
 public:
  explicit StreetGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered.
  static const UniString m_usDUAN;
  static const UniString m_usLU;
  static const UniString m_usDAO;
  static const UniString m_usMATOU;
  static const UniString m_usLI;
  static const UniString m_usSHAN;
  static const UniString m_usJIE;
  static const UniString m_usCUO;
  static const UniString m_usDAOJIAOKOU;
  static const UniString m_usKOU;
  static const UniString m_usWANG;
  static const UniString m_usHU;
  static const UniString m_usTIAO;
  static const UniString m_usBEI;
  static const UniString m_usNAN;
  static const UniString m_usXI;
  static const UniString m_usCUN;
  static const UniString m_usFENGJING;
  static const UniString m_usDIANLU;
  static const UniString m_usYUAN;
  static const UniString m_usHAO;
  static const UniString m_usDAJIE;
  static const UniString m_usHUTONG;
  static const UniString m_usQU;
  static const UniString m_usXIANG;
  static const UniString m_usYU;
  static const UniString m_usZU;
  static const UniString m_usQIAO;
  static const UniString m_usZHANGGUO;
  static const UniString m_usXIANGZI;
  static const UniString m_usTUN;
  static const UniString m_usLAO;
  static const UniString m_usDI;
  static const UniString m_usJIXIAO;
  static const UniString m_usDISHUI_JU;
  static const UniString m_usJIASHU_LOU;
  static const UniString m_usXINHAO;
};

}  // namespace QV

#endif  // QV_CJK_CHN_STREETGRAMMARCHN_H
