// LocalityWords: the locality grammar's own word lists and the tests built
// on them: Korean city and town endings, Chinese district words, the French
// arrondissement words, and the shortest building prefix of a range.
//
//     IsChineseDistrictWord(text("NEW DISTRICT"))   // true: blanks ignored
//
// Thread-safety: constant lists; the range tests read the caller's range.
#ifndef QV_PARSE_GRAMMARS_LOCALITY_LOCALITYWORDS_H
#define QV_PARSE_GRAMMARS_LOCALITY_LOCALITYWORDS_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

class GeneralParser;
struct GrammarRunState;

inline constexpr std::u16string_view kKoreanCityWords[] = {u"GU", u"KU", u"GUN", u"SI"};
inline constexpr std::u16string_view kKoreanTownWords[] = {u"MYEON", u"EUP", u"EUPG", u"MYEO",
                                                           u"GA"};
inline constexpr std::u16string_view kChineseDistrictWords[] = {
    u"DIST",         u"DISTR",
    u"DISTRI",       u"DISTRIC",
    u"DISTRICT",     u"NEWDIST",
    u"NEWDISTR",     u"NEWDISTRI",
    u"NEWDISTRIC",   u"NEWDISTRICT",
    u"TECHNOLOGICALDEVELOPMENTZONE", u"DEVELOPMENTZONE",
    u"ZONE",         u"AREA",
    u"CITY",         u"TOWN",
    u"NEWTOWN",      u"NEIGHBORHOOD",
    u"INDUSTRIALPARK"};
// Longest first: the first one found at the end of a text decides.
inline constexpr std::u16string_view kArrondissementWords[] = {
    u"ARRONDISSEMENTS", u"ARRONDISSEMENT", u"ARRONDISSEMEN", u"ARRONDISSEME", u"ARRONDISSEM",
    u"ARRONDISSE",      u"ARRONDISS",      u"ARRONDIS",      u"ARRONDI",      u"ARROND",
    u"ARRON",           u"ARRO",           u"ARR.",          u"ARR"};

// The range's last token is a Korean city (town) word.
bool LastTokenIsKoreanCityWord(const TokenRange& range);
bool LastTokenIsKoreanTownWord(const TokenRange& range);
// Two tokens or more, none with a digit, the last a city (town) word.
bool IsKoreanCityName(const TokenRange& range);
bool IsKoreanTownName(const TokenRange& range);

// The text without its blanks is one of the Chinese district words.
bool IsChineseDistrictWord(const UniString& text);

// The first 1 .. n - 1 tokens that the building grammar accepts (both
// passes): `out` receives them and they leave the range; false, nothing
// changed, when no such prefix exists. The whole range is never tried.
bool TakeShortestBuildingPrefix(TextSegment& range, TextSegment& out);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITY_LOCALITYWORDS_H
