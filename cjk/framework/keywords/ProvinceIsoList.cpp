// The word list of ProvinceIsoList and its registration.

#include "cjk/framework/keywords/ProvinceIsoList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ProvinceIsoList {

// The entries, then the empty string that ends the list.
const UniString s_akusProvinceISO[] = {
    Keyword(u"HOKKAIDO"),
    Keyword(u"AOMORI"),
    Keyword(u"IWATE"),
    Keyword(u"MIYAGI"),
    Keyword(u"AKITA"),
    Keyword(u"YAMAGATA"),
    Keyword(u"FUKUSHIMA"),
    Keyword(u"IBARAKI"),
    Keyword(u"TOCHIGI"),
    Keyword(u"GUNMA"),
    Keyword(u"SAITAMA"),
    Keyword(u"CHIBA"),
    Keyword(u"TOKYO"),
    Keyword(u"KANAGAWA"),
    Keyword(u"NIIGATA"),
    Keyword(u"TOYAMA"),
    Keyword(u"ISHIKAWA"),
    Keyword(u"FUKUI"),
    Keyword(u"YAMANASHI"),
    Keyword(u"NAGANO"),
    Keyword(u"GIFU"),
    Keyword(u"SHIZUOKA"),
    Keyword(u"AICHI"),
    Keyword(u"MIE"),
    Keyword(u"SHIGA"),
    Keyword(u"KYOTO"),
    Keyword(u"OSAKA"),
    Keyword(u"HYOGO"),
    Keyword(u"NARA"),
    Keyword(u"WAKAYAMA"),
    Keyword(u"TOTTORI"),
    Keyword(u"SHIMANE"),
    Keyword(u"OKAYAMA"),
    Keyword(u"HIROSHIMA"),
    Keyword(u"YAMAGUCHI"),
    Keyword(u"TOKUSHIMA"),
    Keyword(u"KAGAWA"),
    Keyword(u"EHIME"),
    Keyword(u"KOCHI"),
    Keyword(u"FUKUOKA"),
    Keyword(u"SAGA"),
    Keyword(u"NAGASAKI"),
    Keyword(u"KUMAMOTO"),
    Keyword(u"OITA"),
    Keyword(u"MIYAZAKI"),
    Keyword(u"KAGOSHIMA"),
    Keyword(u"OKINAWA"),
    UniString()};

}  // namespace ProvinceIsoList

void KeywordRegistry::RegisterProvinceIsoList() {
  // Only the address of the list is handed over, not s_kstProvinceISOCount, so the closing empty
  // string is the one mark of its end. The array has 48 elements, 47 names and that string. Order
  // is part of the data: index 0 is HOKKAIDO for JP-01, index 12 is TOKYO for JP-13 and index 46
  // is OKINAWA for JP-47. Inserting or sorting entries would shift every later code, and the count
  // in the header has to be changed by hand with the list.
  RegisterList(*this, ProvinceIsoList::s_akusProvinceISO,
               "Provinces which is sorted by ISO 3166-2:JP", "s_akusProvinceISO");
}

}  // namespace QV
