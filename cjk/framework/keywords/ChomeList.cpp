// The word list of ChomeList and its registration.

#include "cjk/framework/keywords/ChomeList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChomeList {

// The entries, then the empty string that ends the list.
const UniString s_akusChomeListL[] = {
    Keyword(u"CHO-ME"),
    Keyword(u"CHOUME"),
    Keyword(u"CHROME"),
    Keyword(u"CHOME"),
    Keyword(u"CHONG"),
    UniString()};

}  // namespace ChomeList

void KeywordRegistry::RegisterChomeList() {
  RegisterList(*this, ChomeList::s_akusChomeListL,
               "", "s_akusChomeListL");
}

}  // namespace QV
