// The word list of JoList and its registration.

#include "cjk/framework/keywords/JoList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JoList {

// The entries, then the empty string that ends the list.
const UniString s_akusJoSortL[] = {
    Keyword(u"JYOU"),
    Keyword(u"JOU"),
    Keyword(u"JYO"),
    Keyword(u"JO"),
    UniString()};

}  // namespace JoList

void KeywordRegistry::RegisterJoList() {
  RegisterList(*this, JoList::s_akusJoSortL,
               "JO variants sorted", "s_akusJoSortL");
}

}  // namespace QV
