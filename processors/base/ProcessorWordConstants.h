// The constant words that the country processors share: street-type words
// (English and Indian), block words, US delivery and rural-route words,
// post-box words, short syllables and sixteen Chinese and Korean keywords.
// The ordinal and cardinal number words are refdata/NumberWordTables.h's
// (kOrdinalWords, kCardinalWords, and their strings OrdinalWordStrings(),
// CardinalWordStrings()); they are not repeated here.
//
//     for (const char* word : kStreetWords) if (text.EqualsAscii(word)) ...
//     if (text == std::u16string_view(kKeywordHAO)) ...
//
// Every list keeps its own entries ("RD" is both a street-type abbreviation
// and a rural-route word).
//
// Thread-safety: constant data.

#ifndef QV_PROCESSORS_PROCESSORWORDCONSTANTS_H
#define QV_PROCESSORS_PROCESSORWORDCONSTANTS_H

#include "refdata/NumberWordTables.h"

namespace QV {

// Street types and their abbreviations: sixteen words alternating a word and
// its abbreviation, four words without abbreviation, then sixteen Indian
// street words.
inline constexpr const char* kStreetWords[] = {
    "STREET",   "ST",       "LANE",     "LN",     "ROAD",      "RD",       "BOULEVARD",
    "BLVD",     "COURT",    "CRT",      "EXPRESSWAY", "EXPY",  "GARDEN",   "GDN",
    "GARDENS",  "GDNS",     "CROSSING", "CIRCLE", "CRESCENT",  "WAY",      "MARGAM",
    "GALI",     "CHOURAHA", "VEETHI",   "VEEDI",  "VAZHI",     "SADAK",    "RASTA",
    "SARANI",   "SANDHU",   "SALAI",    "UPPAR",  "BAGH",      "UDYAN",    "MARG",
    "MRG",
};

// Block words: the manzana forms and block.
inline constexpr const char* kBlockWords[] = {
    "MZ", "MZA", "MANZANA", "SM", "SUPMZA", "SUPERMANZANA", "BLK", "BLOCK",
};

// US delivery prefixes.
inline constexpr const char* kRouteBoxPrefixes[] = {"RR", "HC", "PSC", "CMR", "UNIT"};

// Rural-route abbreviations.
inline constexpr const char* kRuralRouteWords[] = {"RTE", "RT", "RFD", "RD", "RURAL"};

// Route phrases.
inline constexpr const char* kRoutePhrases[] = {
    "RURAL ROUTE", "RURAL RTE", "HIGHWAY CONTRACT", "STAR ROUTE",
};

// Post-box words.
inline constexpr const char* kBoxWords[] = {
    "CALLER", "BIN", "LOCKBOX", "DRAWER", "APARTADO", "APTDO", "BUZON", "BOX",
    "FIRM CALLER", "GPO BOX",
};

// Short syllables.
inline constexpr const char* kSyllables[] = {
    "YAMI", "YAKH", "AMI", "AH", "AM", "EM", "EY", "EJ", "OB", "OM", "OJ",
    "OY",   "UY",   "UJ",  "YA", "YU", "A",  "E",  "I",  "O",  "U",  "Y",
};

// Chinese and Korean keywords (UTF-16, zero-terminated).
inline constexpr char16_t kKeywordXIANG[] = u"\u5DF7";
inline constexpr char16_t kKeywordNONG[] = u"\u5F04";
inline constexpr char16_t kKeywordDUAN[] = u"\u6BB5";
inline constexpr char16_t kKeywordHAO[] = u"\u53F7";
inline constexpr char16_t kKeywordHAO2[] = u"\u865F";
inline constexpr char16_t kKeywordDAN[] = u"\u55AE";
inline constexpr char16_t kKeywordSHUANG[] = u"\u96D9";
inline constexpr char16_t kKeywordZHI[] = u"\u81F3";
inline constexpr char16_t kKeywordQUAN[] = u"\u5168";
inline constexpr char16_t kKeywordYI[] = u"\u4EE5";
inline constexpr char16_t kKeywordSHANG[] = u"\u4E0A";
inline constexpr char16_t kKeywordXIA[] = u"\u4E0B";
inline constexpr char16_t kKeywordZHI2[] = u"\u4E4B";
inline constexpr char16_t kKeywordBEONJI[] = u"\uBC88\uC9C0";
inline constexpr char16_t kKeywordHO[] = u"\uD638";
inline constexpr char16_t kKeywordCHEUNG[] = u"\uCE35";

// The digits of a cardinal word of kCardinalWords ("ONE" to "TWENTY"),
// compared unit for unit; null when the word is none of them.
const char* CardinalDigits(const UniString& word);

}  // namespace QV

#endif  // QV_PROCESSORS_PROCESSORWORDCONSTANTS_H
