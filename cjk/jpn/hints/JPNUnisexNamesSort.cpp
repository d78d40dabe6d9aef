// The list s_akusJPNUnisexNamesSort of JapaneseGivenNames.h and its registration.

#include "cjk/jpn/hints/JapaneseGivenNames.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseGivenNames {

const UniString s_akusJPNUnisexNamesSort[s_kstJPNUnisexNamesSortCount + 1] = {
    Keyword(u"AKIHO"),
    Keyword(u"AKIMI"),
    Keyword(u"AKIRA"),
    Keyword(u"ANRI"),
    Keyword(u"AYUMU"),
    Keyword(u"CHIAKI"),
    Keyword(u"CHIHIRO"),
    Keyword(u"CHITOSE"),
    Keyword(u"HAJIME"),
    Keyword(u"HARU"),
    Keyword(u"HARUE"),
    Keyword(u"HARUKA"),
    Keyword(u"HARUMI"),
    Keyword(u"HATSU"),
    Keyword(u"HAYATE"),
    Keyword(u"HAZUKI"),
    Keyword(u"HIKARI"),
    Keyword(u"HIKARU"),
    Keyword(u"HINATA"),
    Keyword(u"HIROMI"),
    Keyword(u"HIROMU"),
    Keyword(u"HITOMI"),
    Keyword(u"HOTARU"),
    Keyword(u"IORI"),
    Keyword(u"ITSUKI"),
    Keyword(u"IZUMI"),
    Keyword(u"JUN"),
    Keyword(u"KAGAMI"),
    Keyword(u"KANAME"),
    Keyword(u"KAORU"),
    Keyword(u"KATSUMI"),
    Keyword(u"KAYO"),
    Keyword(u"KAZU"),
    Keyword(u"KAZUMI"),
    Keyword(u"KEI"),
    Keyword(u"KUNIE"),
    Keyword(u"KURUMI"),
    Keyword(u"KYO"),
    Keyword(u"MAKO"),
    Keyword(u"MAKOTO"),
    Keyword(u"MASAMI"),
    Keyword(u"MASUMI"),
    Keyword(u"MICHIRU"),
    Keyword(u"MICHIYO"),
    Keyword(u"MIDORI"),
    Keyword(u"MIKOTO"),
    Keyword(u"MINAMI"),
    Keyword(u"MIRAI"),
    Keyword(u"MISAO"),
    Keyword(u"MITSUE"),
    Keyword(u"MITSUKI"),
    Keyword(u"MITSURU"),
    Keyword(u"NAGISA"),
    Keyword(u"NAOMI"),
    Keyword(u"NATSUKI"),
    Keyword(u"REI"),
    Keyword(u"REN"),
    Keyword(u"RIKU"),
    Keyword(u"RIN"),
    Keyword(u"RISA"),
    Keyword(u"RYO"),
    Keyword(u"RYŌ"),
    Keyword(u"SAKAE"),
    Keyword(u"SATSUKI"),
    Keyword(u"SETSUNA"),
    Keyword(u"SHIGERI"),
    Keyword(u"SHINOBU"),
    Keyword(u"SHION"),
    Keyword(u"SHIZUKA"),
    Keyword(u"SORA"),
    Keyword(u"SUBARU"),
    Keyword(u"TAMAKI"),
    Keyword(u"TERU"),
    Keyword(u"TOMO"),
    Keyword(u"TOMOE"),
    Keyword(u"TOMOMI"),
    Keyword(u"TSUBASA"),
    Keyword(u"TSUKASA"),
    Keyword(u"YOSHIKA"),
    Keyword(u"YOSHIMI"),
    Keyword(u"YU"),
    Keyword(u"YUKI"),
    Keyword(u"YŪ"),
    UniString()};
static_assert(std::size(s_akusJPNUnisexNamesSort) == s_kstJPNUnisexNamesSortCount + 1);

}  // namespace JapaneseGivenNames

void KeywordRegistry::RegisterJPNUnisexNamesSort() {
  RegisterList(*this, JapaneseGivenNames::s_akusJPNUnisexNamesSort, "", "s_akusJPNUnisexNamesSort");
}

}  // namespace QV
