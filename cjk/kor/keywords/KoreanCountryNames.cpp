// The objects of KoreanCountryNames and their registration.

#include "cjk/kor/keywords/KoreanCountryNames.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanCountryNames {

// The entries, then the empty string that ends the list.
const UniString s_akusCountryListSort[] = {
    Keyword(u"COREA DEL SUR"),
    Keyword(u"COREIA. R"),
    Keyword(u"ETEL\u00C4\u00ADKOREA"),
    Keyword(u"KOR"),
    Keyword(u"KOREA"),
    Keyword(u"KOREA (R)"),
    Keyword(u"KOREA (REPUBLIK)"),
    Keyword(u"KOREA PO\u0141UDNIOWA"),
    Keyword(u"KOREAI K\u00D6ZT\u00C1RSAS\u00C1G"),
    Keyword(u"KR"),
    Keyword(u"REPUBBLICA DI COREA"),
    Keyword(u"REPUBLIC OF KOREA"),
    Keyword(u"REPUBLIK KOREA"),
    Keyword(u"R\u00C9PUBLIQUE DE COR\u00C9E"),
    Keyword(u"SYDKOREA"),
    Keyword(u"Δ. ΤΗΣ ΚΟΡΈΑΣ"),
    Keyword(u"ЮЖНАЯ КОРЕЯ"),
    Keyword(u"كوريا الجنوبية"),
    Keyword(u"かんこく"),
    Keyword(u"韩国"),
    Keyword(u"남한"),
    UniString()};
// The array holds 22 elements, 21 names and the empty end marker, so a new name also means raising
// the count constant. The order is not checked here: "KOREA (R)" must stay ahead of the Polish
// name because "(" (U+0028) sorts below "P" (U+0050).
static_assert(sizeof(s_akusCountryListSort) / sizeof(s_akusCountryListSort[0]) ==
              s_kstCountryListSortCount + 1);

}  // namespace KoreanCountryNames

// Passes the whole array without its count; the count constant serves the lookups.
void KeywordRegistry::RegisterKoreanCountryNames() {
  RegisterList(*this, KoreanCountryNames::s_akusCountryListSort,
               "", "s_akusCountryListSort");
}

}  // namespace QV
