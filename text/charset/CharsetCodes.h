// Charset codes and the status values of the text boundary.
//
// A CharsetCode (0-40) names the encoding of every text that crosses the
// library boundary: API arguments, configuration and result documents,
// reference data and built-in literals. Code 9 (ISO-8859-1) is the common
// 8-bit charset of literals and keyword texts; code 4 is UTF-8.
//
//   code  width  name(s)                        code  width  name(s)
//    0      4    (UTF-32 big-endian)             4      1    "UTF-8"
//    1      4    (UTF-32 little-endian)          5, 6   4    (as 0 and 1)
//    2      2    "UTF-16BE"                      7      2    "UCS-2BE"
//    3      2    "UTF-16", "UTF-16LE"            8      2    "UCS-2LE", "UCS-2"
//    9-19   1    "ISO-8859-1" .. "-10", "-15"    20-25  1    "IBM437" .. "IBM862"
//    26-33  1    "WINDOWS-1250" .. "-1257"       34-37  1    "DBCS_BIG5", "DBCS_JIS",
//    38     1    "US-ASCII"                                  "DBCS_GBK", "DBCS_UHC"
//    39     1    "EBCDIC"                        40     1    "DBCS_JIS-2004"
//
// The width is the size of one code unit and of the terminator written after
// exported text. Everything here is constant data: safe from any thread.

#ifndef QV_TEXT_CHARSETCODES_H
#define QV_TEXT_CHARSETCODES_H

#include <cstdint>

namespace QV {

using CharsetCode = std::uint32_t;

// Number of charset codes; valid codes are 0 to kCharsetCodeCount - 1.
inline constexpr CharsetCode kCharsetCodeCount = 41;

// The common 8-bit charset (ISO-8859-1) and UTF-8.
inline constexpr CharsetCode kCharsetLatin1 = 9;
inline constexpr CharsetCode kCharsetUtf8 = 4;

// ---- UTF-16 code (StringList.cpp, ConstRefUniStrings.cpp, CallTraceBuffer.cpp) ----
// UTF-16 in little-endian order: the units are taken as they are.
inline constexpr CharsetCode kCharsetUtf16 = 3;
// ---- end of UTF-16 code ----

// Status values shared by the charset boundary, the codecs and the API layer
// (which turns 153 into its warning 200 and 154 into its warning 201).
enum TextStatus : int {
  kTextComplete = 0,           // complete
  kTextInvalidInput = 101,     // an invalid input sequence was met
  kTextNotDecodable = 102,     // the charset has no decoder for this input
  kTextBufferTooSmall = 153,   // output cut (and terminated)
  kTextReplaced = 154,         // complete, some character written as '_'
  kTextConverted = 155,        // a further success value of the conversions
  kTextIllegalCharset = 201,   // charset code above 40
};

// True for the statuses the decoding callers count as success:
// 0, 153, 154 and 155.
constexpr bool IsTextSuccess(int status) {
  return status == kTextComplete || status == kTextBufferTooSmall ||
         status == kTextReplaced || status == kTextConverted;
}

// Width in bytes of one code unit of `code` (4, 2 or 1); 0 for a code above
// 40, which callers treat as an illegal charset.
constexpr std::uint32_t CharsetUnitWidth(CharsetCode code) {
  if (code >= kCharsetCodeCount) return 0;
  if (code == 0 || code == 1 || code == 5 || code == 6) return 4;
  if (code == 2 || code == 3 || code == 7 || code == 8) return 2;
  return 1;
}

// The configuration names of charsets in the order the settings and result
// documents number them (39 entries), and the charset code of each entry.
inline constexpr int kCharsetNameCount = 39;
extern const char* const CharsetNameList[kCharsetNameCount];
extern const CharsetCode CharsetNameCodes[kCharsetNameCount];

}  // namespace QV

#endif  // QV_TEXT_CHARSETCODES_H
