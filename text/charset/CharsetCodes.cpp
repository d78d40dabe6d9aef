// Configuration names of the charsets and their codes.

#include "text/charset/CharsetCodes.h"

namespace QV {

// Pairs each configuration name with its charset code through two parallel arrays: position i here
// belongs to position i in CharsetNameCodes, so both must be reordered or extended together.
const char* const CharsetNameList[kCharsetNameCount] = {
    "ISO-8859-8",   "DBCS_BIG5",    "IBM852",       "DBCS_JIS",     "IBM862",
    "EBCDIC",       "UTF-8",        "DBCS_GBK",     "WINDOWS-1257", "UTF-16BE",
    "ISO-8859-5",   "UTF-16",       "WINDOWS-1253", "ISO-8859-9",   "US-ASCII",
    "ISO-8859-1",   "IBM437",       "ISO-8859-15",  "WINDOWS-1252", "WINDOWS-1251",
    "ISO-8859-7",   "ISO-8859-4",   "IBM850",       "IBM855",       "ISO-8859-2",
    "WINDOWS-1254", "ISO-8859-10",  "DBCS_JIS-2004", "WINDOWS-1255", "UTF-16LE",
    "DBCS_UHC",     "WINDOWS-1250", "ISO-8859-3",   "IBM857",       "UCS-2LE",
    "UCS-2BE",      "WINDOWS-1256", "ISO-8859-6",   "UCS-2",
};

// Not one-to-one: entries 11 ("UTF-16") and 29 ("UTF-16LE") both give 3, entries 34 and 38 both
// give 8, and the UTF-32 codes 0, 1, 5 and 6 have no name.
const CharsetCode CharsetNameCodes[kCharsetNameCount] = {
    16, 34, 22, 35, 25,  //
    39, 4,  36, 33, 2,   //
    13, 3,  29, 17, 38,  //
    9,  20, 19, 28, 27,  //
    15, 12, 21, 23, 10,  //
    30, 18, 40, 31, 3,   //
    37, 26, 11, 24, 8,   //
    7,  32, 14, 8,
};

}  // namespace QV
