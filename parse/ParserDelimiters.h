// ParserDelimiters: the input and result delimiters of the general parser,
// chosen from the request's FormatDelimiter settings, and the element
// parse-status code of a built result.
//
//     SelectInputDelimiter(ws, 7);          // lines split at CR LF
//     char code[21];
//     BuildElementParseStatus(ws, code, sizeof code, 0);   // "00000033..."
//
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_PARSERDELIMITERS_H
#define QV_PARSE_PARSERDELIMITERS_H

#include <cstddef>
#include <cstdint>

#include "parse/ParseWorkspace.h"
#include "text/UniString.h"

namespace QV {

// The delimiter text of a FormatDelimiter value: 0 ",", 1 LF, 2 CR, 3 "|",
// 4 TAB, 5 ";", 6 " ", 7 and any other value CR LF.
UniString DelimiterText(std::int32_t setting);

// The input result's delimiter (where input lines are split).
void SelectInputDelimiter(ParseWorkspace& workspace, std::int32_t setting);
// The result delimiter copied into every built result.
void SelectResultDelimiter(ParseWorkspace& workspace, std::int32_t setting);

// Length of the element parse-status code, without its terminating 0.
constexpr std::size_t kElementParseStatusLength = 20;

// Writes the 0-terminated 20-character code of saved result `index` ('3'
// where the result holds an element of the position's kind, else '0') into
// `buffer` of `capacity` bytes. Writes nothing and returns false when the
// index names no result or the buffer has no room for 21 bytes.
bool BuildElementParseStatus(const ParseWorkspace& workspace, char* buffer,
                             std::size_t capacity, std::uint64_t index);

}  // namespace QV

#endif  // QV_PARSE_PARSERDELIMITERS_H
