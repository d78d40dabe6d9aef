// The sub-building and floor type table of the dedicated Australian
// processor: one base-36 code per flat, unit, floor and level designator, so
// that different words for one kind of sub-building compare as one type.
// Flat and unit words share "0", floor and level words "1"; the first row
// never matches (no reader looks up an empty word) and the row with an empty
// code ends the table.
//
// Thread-safety: constant data, read by every thread without locking.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSUBBUILDINGTYPETABLE_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSUBBUILDINGTYPETABLE_H

#include "processors/countries/australia_dedicated/AusDeliveryTables.h"

namespace QV {

// {code, word, abbreviation}.
inline constexpr AusCodedForms s_akusSubBuildingTypeCodes[] = {
    {"0", "", ""},
    {"0", "APARTMENT", "APT"},
    {"0", "FLAT", "F"},
    {"0", "UNIT", "U"},
    {"1", "FLOOR", "FL"},
    {"1", "LEVEL", "L"},
    {"2", "COTTAGE", "CTGE"},
    {"3", "DUPLEX", "DUP"},
    {"4", "FACTORY", "FY"},
    {"5", "HOUSE", "HSE"},
    {"6", "KIOSK", "KSK"},
    {"7", "MAISONETTE", "MSNT"},
    {"8", "MARINE BERTH", "MB"},
    {"9", "OFFICE", "OFF"},
    {"A", "PENTHOUSE", "PTHS"},
    {"B", "ROOM", "RM"},
    {"C", "SHED", "SHED"},
    {"D", "SHOP", "SHOP"},
    {"E", "SITE", "SITE"},
    {"F", "STALL", "SL"},
    {"G", "STUDIO", "STU"},
    {"H", "SUITE", "SE"},
    {"I", "TOWNHOUSE", "TNHS"},
    {"J", "VILLA", "VLLA"},
    {"K", "WARD", "WARD"},
    {"L", "WAREHOUSE", "WE"},
    {"M", "BASEMENT", "B"},
    {"N", "GROUND FLOOR", "G"},
    {"O", "LOWER GROUND FLOOR", "LG"},
    {"P", "MEZZANINE", "M"},
    {"Q", "UPPER GROUND FLOOR", "UG"},
    {"", "", ""},
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSUBBUILDINGTYPETABLE_H
