// Filter passes: whole-string rewrites of a UniString for a boundary or a
// comparison key, selected by number through FilterPassTable.
//
//   0  KeepAsciiAlphanumericFilter  keep space, 0-9, A-Z, a-z           (in place)
//   1  EncodeEntityNames            named / numeric character references
//   2  EscapeXmlText                XML escaping of " & ' < > and controls
//   3  EscapeXmlMarkup              XML escaping of & < and controls
//   4  EncodeNumericReferences      &#N; for every unit from U+0100 on
//   5  EncodeNumericReferences      &#N; for every unit from U+0080 on
//   6  DecodeCharacterReferences    references back to characters       (in place)
//   7  EncodePercent                %XY for all but ASCII letters and digits
//   8  DecodePercent                %XY and + back to characters         (in place)
//   9  ExpandLineFeeds              LF to CR LF
//  10  ContractLineBreaks           CR LF to LF
//  11  KeepUpperAlphanumericFilter  upper-case key, repeated letters collapsed
//
// The numbers are fixed: callers throughout the engine name filters by them
// and reach them through UniString::ApplyFilterPass, which skips empty strings
// and recomputes the class flags and the character length afterwards.
//
// Contract of every filter: it takes the string alone and leaves it
// complete: buffer, terminating 0 unit, unit length, capacity, and (since
// filter 6 is also called directly) the class flags and character length. A
// filter that changes nothing leaves the buffer as it is. A filter that
// needs a larger buffer builds the result in a new block from the string's own
// allocator and releases the old heap block; a refused allocation (or a result
// longer than a UniString may hold) throws OutOfMemoryException and leaves the
// string as it was. Filters work unit by unit: each unit of a surrogate pair
// is treated on its own. The return value (always 0) carries nothing.
//
// Thread-safety: the table is constant; a filter touches only the string it
// is given (which its owner uses from one thread at a time).

#ifndef QV_TEXT_FILTERPASSES_H
#define QV_TEXT_FILTERPASSES_H

#include <array>
#include <cstdint>

namespace QV {

class UniString;

// A filter pass: rewrites the string, returns 0.
using FilterPass = int (*)(UniString& text);

inline constexpr std::uint32_t kFilterPassCount = 12;

// Filters by number, 0 to 11.
extern const std::array<FilterPass, kFilterPassCount> FilterPassTable;

// Filter 0: drops every unit other than U+0020, 0-9, A-Z and a-z, in place.
int KeepAsciiAlphanumericFilter(UniString& text);

// Filter 1: ASCII letters, digits and U+0020 are kept; every other unit
// becomes '&', its entity name and ';', or "&#N;" when it has no name. The
// names are those of the ISO 8879 entity sets, with the table's own
// pairings kept: the apostrophe is written "&quot;", and a code with several
// names gets the one the code-sorted table yields (U+00A8 "&Dot;").
int EncodeEntityNames(UniString& text);

// Filter 2: the control units U+0001-U+0008, U+000B, U+000C, U+000E-U+001F
// and U+007F-U+009F become "&#N;"; '"' "&quot;", '&' "&amp;", '\'' "&apos;",
// '<' "&lt;" and '>' "&gt;". Tab, LF, CR and all else are kept.
int EscapeXmlText(UniString& text);

// Filter 3: as filter 2, but of the marks only '&' ("&amp;") and '<'
// ("&lt;") are escaped; '"', '\'' and '>' stay.
int EscapeXmlMarkup(UniString& text);

// Filters 4 (`first` = 0x100) and 5 (`first` = 0x80): every unit from
// `first` on becomes "&#N;" with N its decimal value.
int EncodeNumericReferences(UniString& text, char16_t first);

// Filter 6, in place: numeric and named character references become their
// characters. "&#" with decimal digits, or "&#x" / "&#X" with hexadecimal
// digits, ended by ';', becomes the character of that value (a surrogate
// pair above U+FFFF); "&" with a name of at most 8 characters ended by ';'
// becomes the character of that entity name. Anything else is copied as it
// stands: an unknown name, a name of 9 or more characters, a reference
// without digits ("&#;") or without its ';' ("&#38 Main St"), and a value
// that names no character (0, a surrogate, above U+10FFFF). The text never
// grows and never ends early.
int DecodeCharacterReferences(UniString& text);

// Filter 7: ASCII letters and digits are kept; every other unit up to U+00FF
// becomes '%' and two upper-case hexadecimal digits ("%20", "%E9", "%0A");
// units from U+0100 on are dropped.
int EncodePercent(UniString& text);

// Filter 8, in place: '+' becomes U+0020; '%' followed by two hexadecimal
// digits (either case) becomes the unit of that value; units from U+0100 on
// are dropped; the rest is kept. A '%' not followed by two hexadecimal digits
// (also near the end) is kept as it is, and "%00" is dropped, since a string
// holds no 0 unit inside its text.
int DecodePercent(UniString& text);

// Filter 9: every LF becomes CR LF (an LF already after a CR included).
int ExpandLineFeeds(UniString& text);

// Filter 10: every CR LF becomes LF.
int ContractLineBreaks(UniString& text);

// Filter 11, in place: a-z are upper-cased; A-Z and 0-9 are kept, every
// other unit dropped; a letter equal to the unit kept just before it is
// dropped too ("Mississippi" gives "MISISIPI"; digits always stay).
int KeepUpperAlphanumericFilter(UniString& text);

}  // namespace QV

#endif  // QV_TEXT_FILTERPASSES_H
