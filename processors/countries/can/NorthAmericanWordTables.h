// The constant word tables that the Canadian and US country processors share:
// the Canadian provinces and territories, unit words, Canadian street types in
// English and French, compass words in both languages, the Canadian
// delivery-installation words and the station words. The words that every
// country processor shares (ordinal and number words, street, block, route and
// box words, word endings, the CJK keywords) come from
// processors/base/ProcessorWordConstants.h; this header names them by the
// names the North-American code reads them under.
//
// Tables are fixed-size arrays, row by row; code walks the rows by position
// and reads cells by column number, so the row order, the column order and
// the number of rows are part of the data. Cells are Latin-1 bytes, upper case
// as stored ("QU\xC9" "BEC" is QUÉBEC); an empty cell is "". Compare a string
// with a cell through UniString::EqualsAscii, which reads the bytes as Latin-1;
// build a string from one with AssignLatin1.
//
//     for (const auto& row : NorthAmericanWordTables::s_akusCompassWords)
//       if (word.EqualsAscii(row[kCompassAbbreviation])) ...
//
// Pattern columns hold every spelling of a row in one text for the word
// standardiser: "^" ends a section (full forms, then short forms, then an empty
// third section), "|" separates alternatives, "~" joins two words that are
// also written joined, hyphenated or as initials, a leading "?" marks a
// variant spelling, a word "$" counts a gap. The French-name column of the
// provinces holds comparison keys "__" NAME "^^__" (or empty).
//
// Thread-safety: constant data, one instance for every file that includes it.

#ifndef QV_PROCESSORS_COUNTRIES_CAN_NORTHAMERICANWORDTABLES_H
#define QV_PROCESSORS_COUNTRIES_CAN_NORTHAMERICANWORDTABLES_H

#include <cstddef>

#include "processors/base/ProcessorWordConstants.h"

namespace QV::NorthAmericanWordTables {

// The shared block, under its North-American names (the same arrays).
inline constexpr const auto& s_akusOrdinalWords = kOrdinalWords;        // 29 (word, "1ST")
inline constexpr const auto& s_akusNumberWords = kCardinalWords;        // 20 (word, "1")
inline constexpr const auto& s_akusStreetWords = kStreetWords;          // 36
inline constexpr const auto& s_akusBlockWords = kBlockWords;            // 8
inline constexpr const auto& s_akusBoxRouteDesignators = kRouteBoxPrefixes;  // RR HC PSC CMR UNIT
inline constexpr const auto& s_akusRuralRouteWords = kRuralRouteWords;  // RTE RT RFD RD RURAL
inline constexpr const auto& s_akusRuralRoutePhrases = kRoutePhrases;   // 4 phrases
inline constexpr const auto& s_akusBoxWords = kBoxWords;                // 10
inline constexpr const auto& s_akusWordEndings = kSyllables;            // 22

// Canadian provinces and territories, 13 rows of 7 columns.
enum ProvinceColumn : std::size_t {
  kProvinceEnglish = 0,     // English name
  kProvinceFrench = 1,      // French name where it differs, else the code
  kProvinceCode = 2,        // two-letter code
  kProvinceSecondForm = 3,  // older code or longer name, else the code
  kProvinceAbbreviation = 4,  // traditional abbreviation, else the code
  kProvincePattern = 5,     // variant pattern
  kProvinceFrenchKey = 6,   // French name as a comparison key, or empty
};
inline constexpr const char* s_akusCanadianProvinces[13][7] = {
    {"PRINCE EDWARD ISLAND", "ILE-DU-PRINCE-EDOUARD", "PE", "PE", "PEI",
     "PRINCE EDWARD ISLAND|^P~E~$|P~E~I^", "__ILE DU PRINCE EDOUARD^^__"},
    {"MANITOBA", "MB", "MB", "MB", "MAN", "MANITOBA^MB|MAN^", ""},
    {"NEWFOUNDLAND AND LABRADOR", "TERRE-NEUVE-ET-LABRADOR", "NL", "LAB", "NFLD",
     "NEWFOUNDLAND~$ AND LABRADOR|TERRE~NEUVE ET LABRADOR^|N~$~$~L^",
     "__NEWFOUNDLAND|LABRADOR^NFLD|LAB^__"},
    {"SASKATCHEWAN", "SK", "SK", "SK", "SASK", "SASKATCHEWAN^SK|SASK^", ""},
    {"ONTARIO", "ON", "ON", "ON", "ONT", "ONTARIO^ON|ONT^", ""},
    {"NORTHWEST TERRITORIES", "TERRITOIRES DU NORD-OUEST", "NT", "NT", "NWT",
     "NORTHWEST TERRITORIES^N~T|NW~T^", "__TERRITOIRES DU NORD OUEST^^__"},
    {"ALBERTA", "AB", "AB", "AB", "ALTA", "ALBERTA^AB|ALTA^", ""},
    {"QUEBEC", "QU\xC9" "BEC", "QC", "PQ", "QUE", "QUEBEC^QC|PQ|QUE^", ""},
    {"BRITISH COLUMBIA", "COLOMBIE-BRITANNIQUE", "BC", "BC", "BC", "BRITISH COLUMBIA^B~C^",
     "__COLOMBIE BRITANNIQUE^^__"},
    // The one pattern without a closing "^".
    {"NEW BRUNSWICK", "NOUVEAU-BRUNSWICK", "NB", "NB", "NB",
     "NEW BRUNSWICK|NOUVEAU BRUNSWICK^N~B", ""},
    {"NUNAVUT", "NU", "NU", "NU", "NU", "NUNAVUT^NU^", ""},
    {"YUKON", "TERRITOIRE DU YUKON", "YT", "YUKON TERRITORY", "YUT",
     "YUKON~TERRITORY|YUKON~$^Y~T|YU~T^", "__TERRITOIRE DU YUKON^^__"},
    {"NOVA SCOTIA", "NOUVELLE-ECOSSE", "NS", "NS", "NS", "NOVA SCOTIA^N~S^",
     "__NOUVELLE ECOSSE^^__"},
};

// Unit words, English and French.
inline constexpr const char* s_akusCanadianUnitWords[59] = {
    "SUITE",    "APT",        "APP",      "BUREAU",    "UNIT",      "UNIT\xC9",
    "UNITE",    "PH",         "PIECE",    "RM",        "SALLE",     "TH",
    "TOWNHOUSE", "PENTHOUSE", "APPARTEMENT", "APARTMENT", "ROOM",    "TWNHSE",
    "FLAT",     "PH TH",      "BACK",     "BASEMENT",  "BSMT",      "BUILDING",
    "BLDG",     "BG",         "CONDO",    "COMPLEX",   "DEPARTMENT", "DEPT",
    "DOOR",     "ETAGE",      "FACULTY",  "FLOOR",     "FLR",       "FL",
    "FRONT",    "FRNT",       "HANGAR",   "LOBBY",     "LBBY",      "LOCAL",
    "LOC",      "LOGEMENT",   "LOG",      "LOWER",     "PHASE",     "PLANT",
    "PORTE",    "REAR",       "SECTION",  "SIDE",      "SOUS",      "STATION",
    "STN",      "TOWER",      "TWR",      "UPPER",     "UPPR",
};

// Canadian street types, 56 rows of 4 columns.
enum StreetTypeColumn : std::size_t {
  kStreetTypeFull = 0,          // full form
  kStreetTypeAbbreviation = 1,  // abbreviation
  kStreetTypeSecondShort = 2,   // second short form (the French one where it differs)
  kStreetTypePattern = 3,       // variant pattern
};
inline constexpr const char* s_akusCanadianStreetTypes[56][4] = {
    {"AUTOROUTE", "AUT", "AUT", "AUTOROUTE^AUT^"},
    {"AVENUE", "AVE", "AV", "AVENUE|?AVNUE^AVE|AV^"},
    {"BOULEVARD", "BLVD", "BOUL", "BOULEVARD^BLVD|BOUL|?BD^"},
    {"CARRE", "CAR", "CAR", "CARRE^CAR^"},
    {"CARREFOUR", "CARREF", "CARREF", "CARREFOUR^CARREF^"},
    {"CENTRE", "CTR", "CTR", "CENTRE^CTR^"},
    {"CIRCUIT", "CIRCT", "CIRCT", "CIRCUIT^CIRCT^"},
    {"CIRCLE", "CIR", "CIR", "CIRCLE^CIR^"},
    {"CHEMIN", "CH", "CH", "CHEMIN^CH^"},
    {"CONCESSION", "CONC", "CONC", "CONCESSION^CONC^"},
    {"COURT", "CRT", "CRT", "COURT^CRT^"},
    {"CROISSANT", "CROIS", "CROIS", "CROISSANT^CROIS^"},
    {"CROSSING", "CROSS", "CROSS", "CROSSING^CROSS^"},
    {"CRESCENT", "CRES", "CRES", "CRESCENT^CRES^"},
    {"CUL-DE-SAC", "CDS", "CDS", "CUL DE SAC^C~D~S^"},
    {"DRIVE", "DR", "DR", "DRIVE^DR^"},
    {"ECHANGEUR", "ECH", "ECH", "ECHANGEUR^ECH^"},
    {"ESPLANADE", "ESP", "ESP", "ESPLANADE^ESP^"},
    {"EXPRESSWAY", "EXPY", "EXPY", "EXPRESSWAY^EXPY^"},
    {"EXTENSION", "EXTEN", "EXTEN", "EXTENSION^EXTEN^"},
    {"FREEWAY", "FWY", "FWY", "FREEWAY^FWY^"},
    {"GARDENS", "GDNS", "GDNS", "GARDENS^GDNS^"},
    {"GROUNDS", "GRNDS", "GRNDS", "GROUNDS^GRNDS^"},
    {"HARBOUR", "HARBR", "HARBR", "HARBOUR^HARBR^"},
    {"HEIGHTS", "HTS", "HTS", "HEIGHTS^HTS^"},
    {"HIGHLANDS", "HGHLDS", "HGHLDS", "HIGHLANDS^HGHLDS^"},
    {"HIGHWAY", "HWY", "HWY", "HIGHWAY^HWY^"},
    {"IMPASSE", "IMP", "IMP", "IMPASSE^IMP^"},
    {"LANDING", "LANDNG", "LANDNG", "LANDING^LANDNG^"},
    {"LIMITS", "LMTS", "LMTS", "LIMITS^LMTS^"},
    {"LOOKOUT", "LKOUT", "LKOUT", "LOOKOUT^LKOUT^"},
    {"MOUNTAIN", "MTN", "MTN", "MOUNTAIN^MTN^"},
    {"ORCHARD", "ORCH", "ORCH", "ORCHARD^ORCH^"},
    {"PARK", "PK", "PK", "PARK^PK^"},
    {"PARKWAY", "PKY", "PKY", "PARKWAY^PKY^"},
    {"PASSAGE", "PASS", "PASS", "PASSAGE^PASS^"},
    {"PATHWAY", "PTWAY", "PTWAY", "PATHWAY^PTWAY^"},
    {"PRIVATE", "PVT", "PVT", "PRIVATE^PVT^"},
    {"PLACE", "PL", "PL", "PLACE^PL^"},
    {"POINT", "PT", "PT", "POINT^PT^"},
    {"PROMENADE", "PROM", "PROM", "PROMENADE^PROM^"},
    {"RANGE", "RG", "RG", "RANGE^RG|RGE^"},
    {"ROND-POINT", "RDPT", "RDPT", "ROND~POINT^RD~PT^"},
    {"ROAD", "RD", "RD", "ROAD^RD^"},
    {"ROUTE", "RTE", "RTE", "ROUTE^RTE^"},
    {"RUELLE", "RLLE", "RLE", "RUELLE^RLE|?RLLE^"},
    {"SENTIER", "SENT", "SENT", "SENTIER^SENT^"},
    {"SQUARE", "SQ", "SQ", "SQUARE^SQ^"},
    {"STREET", "ST", "RUE", "STREET^ST|RUE^"},
    {"SUBDIVISION", "SUBDIV", "SUBDIV", "SUBDIVISION^SUBDIV^"},
    {"TERRASSE", "TSSE", "TSSE", "TERRASSE^TSSE^"},
    {"TERRACE", "TERR", "TERR", "TERRACE^TERR^"},
    {"THICKET", "THICK", "THICK", "THICKET^THICK^"},
    {"TOWNLINE", "TLINE", "TLINE", "TOWNLINE^TLINE^"},
    {"TURNABOUT", "TRNABT", "TRNABT", "TURNABOUT^TRNABT^"},
    {"VILLAGE", "VILLGE", "VILLGE", "VILLAGE^VILLGE^"},
};

// Further street types, without abbreviation.
inline constexpr const char* s_akusExtraStreetTypes[12] = {
    "ABBEY", "ACRES", "ALLEE", "ALLEY", "BAY",    "BEACH",
    "BEND",  "GREEN", "MANOR", "VALLEY", "VIEW",  "WAY",
};

// Compass words in English and French, 8 rows of 5 columns.
enum BilingualCompassColumn : std::size_t {
  kBilingualCompassEnglish = 0,
  kBilingualCompassFrench = 1,
  kBilingualCompassEnglishAbbreviation = 2,
  kBilingualCompassFrenchAbbreviation = 3,
  kBilingualCompassPattern = 4,
};
inline constexpr const char* s_akusBilingualCompassWords[8][5] = {
    {"NORTH", "NORD", "N", "N", "NORTH|NORD^N|?NTH|?NRTH^"},
    {"SOUTH", "SUD", "S", "S", "SOUTH|SUD^S|?STH^"},
    {"EAST", "EST", "E", "E", "EAST|EST^E^"},
    {"WEST", "OUEST", "W", "O", "WEST|OUEST|?WST^W|O^"},
    {"SOUTH EAST", "SUD-EST", "SE", "SE", "SOUTH EAST|SUD EST^S~E^"},
    {"NORTH EAST", "NORD-EST", "NE", "NE", "NORTH EAST|NORD EST^N~E^"},
    {"SOUTH WEST", "SUD-OUEST", "SW", "SO", "SOUTH WEST|SUD OUEST^S~W|S~O^"},
    {"NORTH WEST", "NORD-OUEST", "NW", "NO", "NORTH WEST|NORD OUEST^N~W|N~O^"},
};

// English compass words, 8 rows of 4 columns: the four cardinal directions,
// then the four intermediate ones (two words, joined form).
enum CompassColumn : std::size_t {
  kCompassWord = 0,          // the word (two words for the intermediate directions)
  kCompassJoined = 1,        // joined form (the word again for the cardinal ones)
  kCompassAbbreviation = 2,  // abbreviation
  kCompassPattern = 3,       // variant pattern
};
inline constexpr const char* s_akusCompassWords[8][4] = {
    {"NORTH", "NORTH", "N", "NORTH^N|?NTH|?NRTH^"},
    {"SOUTH", "SOUTH", "S", "SOUTH^S|?STH^"},
    {"EAST", "EAST", "E", "EAST^E^"},
    {"WEST", "WEST", "W", "WEST|?WST^W^"},
    {"SOUTH EAST", "SOUTHEAST", "SE", "SOUTH EAST|SOUTH~EAST^S~E^"},
    {"NORTH EAST", "NORTHEAST", "NE", "NORTH EAST|NORTH~EAST^N~E^"},
    {"SOUTH WEST", "SOUTHWEST", "SW", "SOUTH WEST|SOUTH~WEST^S~W^"},
    {"NORTH WEST", "NORTHWEST", "NW", "NORTH WEST|NORTH~WEST^N~W^"},
};

// Canadian delivery installations, 6 rows of 4 columns. The three
// general-delivery rows share one pattern.
enum DeliveryInstallationColumn : std::size_t {
  kDeliveryFirstForm = 0,   // French form (English in the general-delivery rows)
  kDeliverySecondForm = 1,  // English form (French in the general-delivery rows)
  kDeliveryShortForm = 2,
  kDeliveryPattern = 3,
};
inline constexpr const char* s_akusDeliveryInstallations[6][4] = {
    {"CASE POSTALE", "PO BOX", "CP", "CASE POSTALE|PO~BOX^C~P^"},
    {"ROUTE RURALE", "RURAL ROUTE", "RR", "ROUTE RURALE|RURAL ROUTE^R~R^"},
    {"SERVICE SUBURBAIN", "SUBURBAN SERVICE", "SS", "SERVICE SUBURBAIN|SUBURBAN SERVICE^S~S^"},
    {"GENERAL DELIVERY", "POSTE RESTANTE", "GD",
     "GENERAL DELIVERY|POSTE RESTANTE^G~D|P~R|M~R|I~M^"},
    {"GENERAL DELIVERY", "POSTE RESTANTE", "PR",
     "GENERAL DELIVERY|POSTE RESTANTE^G~D|P~R|M~R|I~M^"},
    {"MR", "IM", "GD", "GENERAL DELIVERY|POSTE RESTANTE^G~D|P~R|M~R|I~M^"},
};

// Station words: French short form, English short form, pattern.
inline constexpr const char* s_akusStationWords[1][3] = {
    {"SUCC", "STN", "STATION^STN|SUCC^"},
};

// Number of strings in the North-American block (the tables above this
// header's shared block).
inline constexpr std::size_t kNorthAmericanStringCount =
    sizeof s_akusCanadianProvinces / sizeof(const char*) +
    sizeof s_akusCanadianUnitWords / sizeof(const char*) +
    sizeof s_akusCanadianStreetTypes / sizeof(const char*) +
    sizeof s_akusExtraStreetTypes / sizeof(const char*) +
    sizeof s_akusBilingualCompassWords / sizeof(const char*) +
    sizeof s_akusCompassWords / sizeof(const char*) +
    sizeof s_akusDeliveryInstallations / sizeof(const char*) +
    sizeof s_akusStationWords / sizeof(const char*);
static_assert(kNorthAmericanStringCount == 485);

}  // namespace QV::NorthAmericanWordTables

#endif  // QV_PROCESSORS_COUNTRIES_CAN_NORTHAMERICANWORDTABLES_H
