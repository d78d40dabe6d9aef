// The layout that every XML writer of the interface shares: the
// byte-order-mark rule, the declaration naming the encoding, the comment
// carrying the engine version, tags and attributes with the two escapings,
// and the final character filter of the one-byte charsets. Writers append
// to one UniString and hand back a charset code; the caller encodes.
//
//     UniString out;
//     CharsetCode charset = 0;
//     bool bom = false;
//     BeginXmlText(out, encoding, bomMode, charset, bom);
//     AppendStartTag(out, "InputData"); ...
//     ApplyCharsetFilter(out, charset);
//
// Thread-safety: functions of their arguments only.

#ifndef QV_XMLPARSER_XMLWRITER_H
#define QV_XMLPARSER_XMLWRITER_H

#include <cstdint>

#include "text/charset/CharsetCodes.h"

namespace QV {

class UniString;

// The engine version that the comment after the declaration carries.
inline constexpr const char* kEngineVersionText = "5.13.0.45184";

// Values of WriteXMLBOM.
enum XmlBomMode : std::uint32_t {
  kBomIfNecessary = 0,
  kBomNever = 1,
  kBomAlways = 2,
};

// Bytes the writers reserve in their output at once.
inline constexpr std::uint32_t kXmlWriterReserveBytes = 8192;

// Starts a text in the encoding `encoding` (a value of the encoding names):
// `charset` becomes its charset code and `bomFlag` false; 8,192 bytes are
// reserved; then the byte-order-mark rule: for one-byte charsets with
// kBomAlways three blanks that the caller overwrites with EF BB BF after
// encoding (bomFlag set, whatever the charset); for wider charsets U+FEFF
// unless the mode is kBomNever. Then the declaration, two line breaks, the
// version comment and two line breaks.
void BeginXmlText(UniString& out, std::uint32_t encoding, std::uint32_t bomMode,
                  CharsetCode& charset, bool& bomFlag);

// "<name>", "</name>".
void AppendStartTag(UniString& out, const char* name);
void AppendEndTag(UniString& out, const char* name);
// "<name" without the closing ">" (attributes follow).
void AppendOpenTag(UniString& out, const char* name);
// ' name="value"' with the value attribute-escaped.
void AppendAttribute(UniString& out, const char* name, const UniString& value);
void AppendAttribute(UniString& out, const char* name, const char* value);
void AppendAttribute(UniString& out, const char* name, std::uint64_t number);
// The text with "&" and "<" and the control characters escaped.
void AppendEscapedText(UniString& out, const UniString& text);

// The final filter: decimal character references above U+00FF for
// ISO-8859-1, above U+007F for the other one-byte charsets but UTF-8;
// nothing for UTF-8 and the wider charsets. A character above U+FFFF (a
// surrogate pair) becomes one reference of its code point.
void ApplyCharsetFilter(UniString& out, CharsetCode charset);

}  // namespace QV

#endif  // QV_XMLPARSER_XMLWRITER_H
