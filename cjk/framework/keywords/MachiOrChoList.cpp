// The word list of MachiOrChoList and its registration.

#include "cjk/framework/keywords/MachiOrChoList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MachiOrChoList {

// The entries, then the empty string that ends the list.
const UniString s_akusMachiOrChoSortL[] = {
    Keyword(u"CHO"),
    Keyword(u"CHOU"),
    Keyword(u"CHŌ"),
    Keyword(u"CYO"),
    Keyword(u"CYOU"),
    Keyword(u"MACHI"),
    Keyword(u"MATI"),
    UniString()};

}  // namespace MachiOrChoList

void KeywordRegistry::RegisterMachiOrChoList() {
  RegisterList(*this, MachiOrChoList::s_akusMachiOrChoSortL,
               "Machi or Cho variant", "s_akusMachiOrChoSortL");
}

}  // namespace QV
