// The Japanese keyword constants (see JapaneseKeywordConstants.h), in the
// order they are built.

#include "text/japanese/JapaneseKeywordConstants.h"

#include <cstdint>

namespace QV::JapaneseKeywordConstants {

namespace {

UniString Constant(const char16_t* text) {
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(text, n);
}

}  // namespace

const UniString g_kusDANCHI = Constant(u"\u56E3\u5730");
const UniString g_kusOOAZA = Constant(u"OOAZA");
const UniString g_kusOUAZA = Constant(u"OUAZA");
const UniString g_kusOAZA = Constant(u"OAZA");
const UniString g_kusAZA = Constant(u"AZA");
const UniString g_kusSPACE_BOX_SPACE = Constant(u" BOX ");
const UniString g_kusMINAMIL = Constant(u"MINAMI");
const UniString g_kusHIGASHIL = Constant(u"HIGASHI");
const UniString g_kusKITAL = Constant(u"KITA");
const UniString g_kusCHOMEMINAMIL = Constant(u"CHOMEMINAMI");
const UniString g_kusCHOMEKITAL = Constant(u"CHOMEKITA");
const UniString g_kusCHOMEHIGASHIL = Constant(u"CHOMEHIGASHI");
const UniString g_kusTOYKO = Constant(u"TOYKO");
const UniString g_kusTU = Constant(u"-TU");
const UniString g_kusHORISHIMA = Constant(u"HORISHIMA");
const UniString g_kusCHO = Constant(u"\u4E01");
const UniString g_kusKU = Constant(u"KU");
const UniString g_kus_KU = Constant(u"-KU");
const UniString g_kusKYOTOL = Constant(u"KYOTO");
const UniString g_kusOITA = Constant(u"OITA");
const UniString g_kusTYOME = Constant(u"TYOME");
const UniString g_kusDoriL = Constant(u"DORI");
const UniString g_kus_TOL = Constant(u"-TO");
const UniString g_kusTOL = Constant(u"TO");
const UniString g_kusKENL = Constant(u"KEN");
const UniString g_kusGUNL = Constant(u"GUN");
const UniString g_kusNIIGATAL = Constant(u"NIIGATA");
const UniString g_kusNISHIL = Constant(u"NISHI");
const UniString g_kusWARDL = Constant(u"WARD");
const UniString g_kusHYPHEN_KWL = Constant(u"-KW");
const UniString g_kusKWL = Constant(u"KW");
const UniString g_kusSAPPOLOL = Constant(u"SAPPOLO");
const UniString g_kusJO = Constant(u"\u6761");
const UniString g_kusSHINKOTONIL = Constant(u"SHINKOTONI");
const UniString g_kusSHINKOMAIL = Constant(u"SHINKOMAI");
const UniString g_kusSAPOLOL = Constant(u"SAPOLO");
const UniString g_kusTO_HWK = Constant(u"\uFF84_");
const UniString g_kusKU_HWK = Constant(u"\uFF78_");
const UniString g_kusMURA_HWK = Constant(u"\uFF91\uFF97_");
const UniString g_kusCHOU_HWK = Constant(u"\uFF81\uFF6E\uFF73_");
const UniString g_kusKEN_HWK = Constant(u"\uFF79\uFF9D_");
const UniString g_kusSHI_HWK = Constant(u"\uFF7C_");
const UniString g_kusMACHI_HWK = Constant(u"\uFF8F\uFF81_");
const UniString g_kusGUN_HWK = Constant(u"\uFF78\uFF9E\uFF9D_");
const UniString g_kusOSAKAFU_HWK = Constant(u"\uFF75\uFF75\uFF7B\uFF76\uFF8C_");
const UniString g_kusKYOTOFU_HWK = Constant(u"\uFF77\uFF6E\uFF73\uFF84\uFF8C_");
const UniString g_kusTOKYOTO_HWK = Constant(u"\uFF84\uFF73\uFF77\uFF6E\uFF73\uFF84_");
const UniString g_kusHYPHEN_TO_HWK = Constant(u"-\uFF84_");
const UniString g_kusHYPHEN_KU_HWK = Constant(u"-\uFF78_");
const UniString g_kusHYPHEN_MURA_HWK = Constant(u"-\uFF91\uFF97_");
const UniString g_kusHYPHEN_CHOU_HWK = Constant(u"-\uFF81\uFF6E\uFF73_");
const UniString g_kusHYPHEN_KEN_HWK = Constant(u"-\uFF79\uFF9D_");
const UniString g_kusHYPHEN_SHI_HWK = Constant(u"-\uFF7C_");
const UniString g_kusHYPHEN_MACHI_HWK = Constant(u"-\uFF8F\uFF81_");
const UniString g_kusHYPHEN_GUN_HWK = Constant(u"-\uFF78\uFF9E\uFF9D_");
const UniString g_kusHYPHEN_OSAKAFU_HWK = Constant(u"\uFF75\uFF75\uFF7B\uFF76-\uFF8C_");
const UniString g_kusHYPHEN_KYOTOFU_HWK = Constant(u"\uFF77\uFF6E\uFF73\uFF84-\uFF8C_");
const UniString g_kusHYPHEN_TOKYOTO_HWK = Constant(u"\uFF84\uFF73\uFF77\uFF6E\uFF73-\uFF84_");
const UniString g_kusKA_KANA = Constant(u"(\uFF76)");
const UniString g_kusKABU_KANA = Constant(u"(\uFF76\uFF8C\uFF9E)");
const UniString g_kusOAZA_KANA = Constant(u"\uFF75\uFF75\uFF71\uFF7B\uFF9E");
const UniString g_kusAZA_KANA = Constant(u"\uFF71\uFF7B\uFF9E");
const UniString g_kusOAZA_KANJI = Constant(u"\u5927\u5B57");
const UniString g_kusAZA_KANJI = Constant(u"\u5B57");
const UniString g_kusKOAZA_KANJI = Constant(u"\u5C0F\u5B57");
const UniString g_kusKOAZA_KANA = Constant(u"\uFF7A\uFF71\uFF7B\uFF9E");
const UniString g_kusGA_KANA = Constant(u"\u30AC");
const UniString g_kusSEN = Constant(u"\u5343");
const UniString g_kusHI = Constant(u"\u5E72");
const UniString g_kusRAI = Constant(u"\u840A");
const UniString g_kusRAI_2 = Constant(u"\u4F86");
const UniString g_kusRAI_3 = Constant(u"\u83B1");
const UniString g_kusHORAICHO = Constant(u"\u84EC\u840A\u753A");
const UniString g_kusKYOTOSHI_KANJI = Constant(u"\u4EAC\u90FD\u5E02");
const UniString g_kusKYOTO_KANJI = Constant(u"\u4EAC\u90FD");
const UniString g_kusDori = Constant(u"\u901A");
const UniString g_kusMichi = Constant(u"\u9053");
const UniString g_kusSuji = Constant(u"\u7B4B");
const UniString g_kusMICHIL = Constant(u"MICHI");
const UniString g_kusDOORIL = Constant(u"DOORI");
const UniString g_kusMichi2 = Constant(u"\u8DEF");

}  // namespace QV::JapaneseKeywordConstants
