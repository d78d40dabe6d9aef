// The word list of Locality1LatinList and its registration.

#include "cjk/twn/keywords/Locality1LatinList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace Locality1LatinList {

// The entries, then the empty string that ends the list.
const UniString s_akusLocality1LatinList[] = {
    Keyword(u"CHANGHUA"),
    Keyword(u"CHIAYI"),
    Keyword(u"CHIAYI"),
    Keyword(u"HSINCHU"),
    Keyword(u"HSINCHU"),
    Keyword(u"HUALIEN"),
    Keyword(u"KAOHSIUNG"),
    Keyword(u"KEELUNG"),
    Keyword(u"KINMEN"),
    Keyword(u"LIENCHIANG"),
    Keyword(u"MIAOLI"),
    Keyword(u"NANHAI"),
    Keyword(u"NANTOU"),
    Keyword(u"NEW TAIPEI"),
    Keyword(u"NEWTAIPEI"),
    Keyword(u"PENGHU"),
    Keyword(u"PINGTUNG"),
    Keyword(u"TAICHUNG"),
    Keyword(u"TAINAN"),
    Keyword(u"TAIPEI"),
    Keyword(u"TAITUNG"),
    Keyword(u"TAOYUAN"),
    Keyword(u"YILAN"),
    Keyword(u"YUNLIN"),
    UniString()};
// Ties the array to the header's count: 24 entries, with CHIAYI and HSINCHU counted twice each,
// plus the end marker make 25. It checks the length only, not the order. A new name must be put in
// its sorted place by hand: "NEW TAIPEI" precedes "NEWTAIPEI" because a space sorts below T.
static_assert(sizeof(s_akusLocality1LatinList) / sizeof(s_akusLocality1LatinList[0]) ==
              s_kstLocality1LatinListCount + 1);

}  // namespace Locality1LatinList

// A member of KeywordRegistry defined beside its list.
void KeywordRegistry::RegisterLocality1LatinList() {
  // The call passes no count of its own.
  RegisterList(*this, Locality1LatinList::s_akusLocality1LatinList, "Sorted locality1 list",
               "s_akusLocality1LatinList");
}

}  // namespace QV
