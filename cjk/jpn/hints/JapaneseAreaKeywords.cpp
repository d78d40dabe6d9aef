// Registration of the Japanese keyword constants (text/japanese/
// JapaneseKeywordConstants.h): each under its name, with its description.

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/japanese/JapaneseKeywordConstants.h"

namespace QV {

void KeywordRegistry::RegisterJapaneseAreaKeywords() {
  using namespace JapaneseKeywordConstants;
  RegisterConstant(*this, g_kusDANCHI, "\"DANCHI\" Kanji, Housing Complex", "g_kusDANCHI");
  RegisterConstant(*this, g_kusOOAZA, "\"OOAZA\"", "g_kusOOAZA");
  RegisterConstant(*this, g_kusOUAZA, "\"OUAZA\"", "g_kusOUAZA");
  RegisterConstant(*this, g_kusOAZA, "\"OAZA\"", "g_kusOAZA");
  RegisterConstant(*this, g_kusAZA, "\"AZA\"", "g_kusAZA");
  RegisterConstant(*this, g_kusSPACE_BOX_SPACE, "\"SPACE_BOX_SPACE\"", "g_kusSPACE_BOX_SPACE");
  RegisterConstant(*this, g_kusMINAMIL, "\"MINAMIL\"", "g_kusMINAMIL");
  RegisterConstant(*this, g_kusHIGASHIL, "\"HIGASHIL\"", "g_kusHIGASHIL");
  RegisterConstant(*this, g_kusKITAL, "\"KITAL\"", "g_kusKITAL");
  RegisterConstant(*this, g_kusCHOMEMINAMIL, "\"CHOMEMINAMIL\"", "g_kusCHOMEMINAMIL");
  RegisterConstant(*this, g_kusCHOMEKITAL, "\"CHOMEKITAL\"", "g_kusCHOMEKITAL");
  RegisterConstant(*this, g_kusCHOMEHIGASHIL, "\"CHOMEHIGASHIL\"", "g_kusCHOMEHIGASHIL");
  RegisterConstant(*this, g_kusTOYKO, "\"TOYKO\", Wrong written", "g_kusTOYKO");
  RegisterConstant(*this, g_kusTU, "\"TU\", Wromg written -KU", "g_kusTU");
  RegisterConstant(*this, g_kusHORISHIMA, "\"HORISHIMA\", Wrong written", "g_kusHORISHIMA");
  RegisterConstant(*this, g_kusCHO, "\"CHO\" Kanji", "g_kusCHO");
  RegisterConstant(*this, g_kusKU, "\"KU\"", "g_kusKU");
  RegisterConstant(*this, g_kus_KU, "\"_KU\"", "g_kus_KU");
  RegisterConstant(*this, g_kusKYOTOL, "\"KYOTOL\" Latin", "g_kusKYOTOL");
  RegisterConstant(*this, g_kusOITA, "\"OITA\" Latin", "g_kusOITA");
  RegisterConstant(*this, g_kusTYOME, "\"TYOME\" Latin, wrong written CHOME", "g_kusTYOME");
  RegisterConstant(*this, g_kusDoriL, "\"DoriL\" Latin", "g_kusDoriL");
  RegisterConstant(*this, g_kus_TOL, "\"_TOL\" Latin", "g_kus_TOL");
  RegisterConstant(*this, g_kusTOL, "\"TOL\" Latin", "g_kusTOL");
  RegisterConstant(*this, g_kusKENL, "\"KENL\" Latin", "g_kusKENL");
  RegisterConstant(*this, g_kusGUNL, "\"GUNL\" Latin", "g_kusGUNL");
  RegisterConstant(*this, g_kusNIIGATAL, "\"NIIGATAL\" Latin", "g_kusNIIGATAL");
  RegisterConstant(*this, g_kusNISHIL, "\"NISHIL\" Latin", "g_kusNISHIL");
  RegisterConstant(*this, g_kusWARDL, "\"WARDL\" Latin", "g_kusWARDL");
  RegisterConstant(*this, g_kusHYPHEN_KWL, "\"HYPHEN_KWL\" Latin, Wrong spelled -KU", "g_kusHYPHEN_KWL");
  RegisterConstant(*this, g_kusKWL, "\"KWL\"Latin, Wrong spelled KU", "g_kusKWL");
  RegisterConstant(*this, g_kusSAPPOLOL, "\"SAPPOLOL\" Latin, Wrong written", "g_kusSAPPOLOL");
  RegisterConstant(*this, g_kusJO, "\"JO\" Kanji, Number", "g_kusJO");
  RegisterConstant(*this, g_kusSHINKOTONIL, "\"SHINKOTONIL\"", "g_kusSHINKOTONIL");
  RegisterConstant(*this, g_kusSHINKOMAIL, "\"SHINKOMAIL\"", "g_kusSHINKOMAIL");
  RegisterConstant(*this, g_kusSAPOLOL, "\"SAPOLOL\", Wrong written", "g_kusSAPOLOL");
  RegisterConstant(*this, g_kusTO_HWK, "\"TO_HWK\"  Half Widh Kana", "g_kusTO_HWK");
  RegisterConstant(*this, g_kusKU_HWK, "\"KU_HWK\" Half Widh Kana", "g_kusKU_HWK");
  RegisterConstant(*this, g_kusMURA_HWK, "\"MURA_HWK\"  Half Widh  Kana", "g_kusMURA_HWK");
  RegisterConstant(*this, g_kusCHOU_HWK, "\"CHOU_HWK\"  Half Widh  Kana", "g_kusCHOU_HWK");
  RegisterConstant(*this, g_kusKEN_HWK, "\"KEN_HWK\"  Half Widh  Kana", "g_kusKEN_HWK");
  RegisterConstant(*this, g_kusSHI_HWK, "\"SHI_HWK\"  Half Widh  Kana", "g_kusSHI_HWK");
  RegisterConstant(*this, g_kusMACHI_HWK, "\"MACHI_HWK\" Half Widh Kana", "g_kusMACHI_HWK");
  RegisterConstant(*this, g_kusGUN_HWK, "\"GUN_HWK\" Half Widh Kana", "g_kusGUN_HWK");
  RegisterConstant(*this, g_kusOSAKAFU_HWK, "\"OSAKAFU_HWK\"  Half Widh Kana", "g_kusOSAKAFU_HWK");
  RegisterConstant(*this, g_kusKYOTOFU_HWK, "\"KYOTOFU_HWK\"  Half Widh Kana", "g_kusKYOTOFU_HWK");
  RegisterConstant(*this, g_kusTOKYOTO_HWK, "\"TOKYOTO_HWK\" Half Widh Kana", "g_kusTOKYOTO_HWK");
  RegisterConstant(*this, g_kusHYPHEN_TO_HWK, "\"HYPHEN_TO_HWK\"  Half Widh Kana", "g_kusHYPHEN_TO_HWK");
  RegisterConstant(*this, g_kusHYPHEN_KU_HWK, "\"HYPHEN_KU_HWK\" Half Widh Kana", "g_kusHYPHEN_KU_HWK");
  RegisterConstant(*this, g_kusHYPHEN_MURA_HWK, "\"HYPHEN_MURA_HWK\"  Half Widh  Kana", "g_kusHYPHEN_MURA_HWK");
  RegisterConstant(*this, g_kusHYPHEN_CHOU_HWK, "\"HYPHEN_CHOU_HWK\"  Half Widh  Kana", "g_kusHYPHEN_CHOU_HWK");
  RegisterConstant(*this, g_kusHYPHEN_KEN_HWK, "\"HYPHEN_KEN_HWK\"  Half Widh  Kana", "g_kusHYPHEN_KEN_HWK");
  RegisterConstant(*this, g_kusHYPHEN_SHI_HWK, "\"HYPHEN_SHI_HWK\"  Half Widh  Kana", "g_kusHYPHEN_SHI_HWK");
  RegisterConstant(*this, g_kusHYPHEN_MACHI_HWK, "\"HYPHEN_MACHI_HWK\" Half Widh Kana", "g_kusHYPHEN_MACHI_HWK");
  RegisterConstant(*this, g_kusHYPHEN_GUN_HWK, "\"HYPHEN_GUN_HWK\" Half Widh Kana", "g_kusHYPHEN_GUN_HWK");
  RegisterConstant(*this, g_kusHYPHEN_OSAKAFU_HWK, "\"HYPHEN_OSAKAFU_HWK\"  Half Widh Kana", "g_kusHYPHEN_OSAKAFU_HWK");
  RegisterConstant(*this, g_kusHYPHEN_KYOTOFU_HWK, "\"HYPHEN_KYOTOFU_HWK\"  Half Widh Kana", "g_kusHYPHEN_KYOTOFU_HWK");
  RegisterConstant(*this, g_kusHYPHEN_TOKYOTO_HWK, "\"HYPHEN_TOKYOTO_HWK\" Half Widh Kana", "g_kusHYPHEN_TOKYOTO_HWK");
  RegisterConstant(*this, g_kusKA_KANA, "\"KA_KANA\" Half Widh Kana", "g_kusKA_KANA");
  RegisterConstant(*this, g_kusKABU_KANA, "\"KABU_KANA\"  Half Widh Kana", "g_kusKABU_KANA");
  RegisterConstant(*this, g_kusOAZA_KANA, "\"OAZA_KANA\" Half Widh Kana", "g_kusOAZA_KANA");
  RegisterConstant(*this, g_kusAZA_KANA, "\"AZA_KANA\" Half Widh Kana", "g_kusAZA_KANA");
  RegisterConstant(*this, g_kusOAZA_KANJI, "\"OAZA_KANJI\" Kanji", "g_kusOAZA_KANJI");
  RegisterConstant(*this, g_kusAZA_KANJI, "\"AZA_KANJI\" Kanji", "g_kusAZA_KANJI");
  RegisterConstant(*this, g_kusKOAZA_KANJI, "\"KOAZA_KANJI\" Kanji", "g_kusKOAZA_KANJI");
  RegisterConstant(*this, g_kusKOAZA_KANA, "\"KOAZA_KANA\" Half Widh Kana", "g_kusKOAZA_KANA");
  RegisterConstant(*this, g_kusGA_KANA, "\"GA_KANA\" Kana", "g_kusGA_KANA");
  RegisterConstant(*this, g_kusSEN, "\"SEN\" Kanji, Thousand", "g_kusSEN");
  RegisterConstant(*this, g_kusHI, "\"HI\" Kanji, Dry", "g_kusHI");
  RegisterConstant(*this, g_kusRAI, "\"RAI\" Kanji, RAI", "g_kusRAI");
  RegisterConstant(*this, g_kusRAI_2, "\"RAI_2\" Kanji, RAI alternative ", "g_kusRAI_2");
  RegisterConstant(*this, g_kusRAI_3, "\"RAI_3\" Kanji, RAI alternative ", "g_kusRAI_3");
  RegisterConstant(*this, g_kusHORAICHO, "\"HORAICHO\" Kanji", "g_kusHORAICHO");
  RegisterConstant(*this, g_kusKYOTOSHI_KANJI, "\"KYOTOSHI_KANJI\" Kanji", "g_kusKYOTOSHI_KANJI");
  RegisterConstant(*this, g_kusKYOTO_KANJI, "\"KYOTO_KANJI\" Kanji", "g_kusKYOTO_KANJI");
  RegisterConstant(*this, g_kusDori, "\"Dori\" Trough ( on xxxx street )", "g_kusDori");
  RegisterConstant(*this, g_kusMichi, "\"Michi\" Kanji, Road", "g_kusMichi");
  RegisterConstant(*this, g_kusSuji, "\"Suji\" Kanji, Street old form", "g_kusSuji");
  RegisterConstant(*this, g_kusMICHIL, "\"MICHIL\" Latin, Road", "g_kusMICHIL");
  RegisterConstant(*this, g_kusDOORIL, "\"DOORIL\" Latin, Street", "g_kusDOORIL");
  RegisterConstant(*this, g_kusMichi2, "\"Michi2\" Kanji, Road", "g_kusMichi2");
}

}  // namespace QV
