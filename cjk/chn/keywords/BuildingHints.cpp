// The word list of BuildingHints and its registration.

#include "cjk/chn/keywords/BuildingHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace BuildingHints {

// The words, then the empty string that ends the list.
const UniString s_akusBuildingHintsSorted[] = {
    Keyword(u"33號碼頭"),
    Keyword(u"AERU"),
    Keyword(u"AMITIE NOGIZAKA"),
    Keyword(u"APATO"),
    Keyword(u"APT"),
    Keyword(u"BANGO"),
    Keyword(u"BANGOU"),
    Keyword(u"BANK"),
    Keyword(u"BAY AVENUE"),
    Keyword(u"BAYAVENUE"),
    Keyword(u"BLD"),
    Keyword(u"BLDG"),
    Keyword(u"BUILD"),
    Keyword(u"BUILDG"),
    Keyword(u"BUILDI"),
    Keyword(u"BUILDING"),
    Keyword(u"BULIDING"),
    Keyword(u"BUREAU"),
    Keyword(u"CASA"),
    Keyword(u"CENTER"),
    Keyword(u"CENTRAL"),
    Keyword(u"CNTR"),
    Keyword(u"COMFORT"),
    Keyword(u"COPO"),
    Keyword(u"COUR"),
    Keyword(u"COURT"),
    Keyword(u"CTR"),
    Keyword(u"ESTATE"),
    Keyword(u"FACTORY"),
    Keyword(u"FIELD"),
    Keyword(u"FOREST"),
    Keyword(u"FORESTHILLS"),
    Keyword(u"GARDEN"),
    Keyword(u"GRD"),
    Keyword(u"HANTEC"),
    Keyword(u"HEIGHT"),
    Keyword(u"HEIGHTS"),
    Keyword(u"HILL"),
    Keyword(u"HILLS"),
    Keyword(u"HOMETOWN"),
    Keyword(u"HOUSE"),
    Keyword(u"INTERCITY"),
    Keyword(u"LIFE"),
    Keyword(u"MANSION"),
    Keyword(u"MARINEFORT"),
    Keyword(u"MASION"),
    Keyword(u"OPERA"),
    Keyword(u"PL"),
    Keyword(u"PLACE"),
    Keyword(u"PLAZA"),
    Keyword(u"PLAZA ENT"),
    Keyword(u"POSTOFFICE"),
    Keyword(u"REFINARD"),
    Keyword(u"RM."),
    Keyword(u"SOPHIA"),
    Keyword(u"SQUARE"),
    Keyword(u"SUNSHINE"),
    Keyword(u"TERR"),
    Keyword(u"TERRACE"),
    Keyword(u"THEATER WEST"),
    Keyword(u"TOWER"),
    Keyword(u"TWR"),
    Keyword(u"URBAN CONFORT"),
    Keyword(u"VILLA"),
    Keyword(u"VLA"),
    Keyword(u"WORLDWING"),
    Keyword(u"三托兒所"),
    Keyword(u"中心"),
    Keyword(u"中段"),
    Keyword(u"事处"),
    Keyword(u"公司"),
    Keyword(u"医院"),
    Keyword(u"商場"),
    Keyword(u"大學"),
    Keyword(u"委会"),
    Keyword(u"察院"),
    Keyword(u"小区"),
    Keyword(u"居委会"),
    Keyword(u"左邻右里"),
    Keyword(u"市场"),
    Keyword(u"广场"),
    Keyword(u"有限"),
    Keyword(u"艺术馆"),
    Keyword(u"花園"),
    Keyword(u"豪庭"),
    UniString()};
// Ties the header's count to the array: 85 words plus the closing empty string make 86 elements.
// Adding or removing a word without changing the constant stops the build. The check does not
// cover order, so a new word must be placed by hand at its code-point position. For example, "BAY
// AVENUE" precedes "BAYAVENUE" because a space sorts before A, and "PLAZA" precedes the longer
// "PLAZA ENT". std::size works here because the initialiser fixes the bound; the header's
// declaration leaves it open, so other files need the count constant.
static_assert(std::size(s_akusBuildingHintsSorted) == s_kstBuildingHintsSortedCount + 1);

}  // namespace BuildingHints

// A member of KeywordRegistry defined beside the list it enters, so the words and their
// registration can be changed together.
void KeywordRegistry::RegisterBuildingHints() {
  // No count is passed, so keep the empty string as the last element and never put one among the
  // words. The final argument is the array's name as text and must follow a rename.
  RegisterList(*this, BuildingHints::s_akusBuildingHintsSorted, "Building hints in Latin", "s_akusBuildingHintsSorted");
}

}  // namespace QV
