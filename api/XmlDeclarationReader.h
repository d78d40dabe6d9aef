// ReadXmlDeclaration: turns a UTF-16 XML text of the interface (SetConfig,
// Parameters, InputData given to a W call) into UTF-8 bytes for the 8-bit
// XML reader.
//
// It finds the byte order (a byte-order mark, or the "<" of the first unit),
// removes the encoding attribute of the text's own XML declaration, declares
// UTF-8 instead and writes the whole text as UTF-8 into `out`:
//
//     <?xml version="1.0" encoding="UTF-16"?><Parameters/>
//  -> <?xml version="1.0" encoding='UTF-8' ?><Parameters/>
//
// A text without a declaration is converted unchanged. Every failure throws
// XMLException with the document name, line 1, column 1 and one of: "Empty
// XML string", "Illegal first character of XML string", "'=' missing after
// 'encoding'", "Value for encoding missing", "'\"' or \"'\" missing after
// 'encoding='", "'\"' or \"'\" missing after encoding value", "Missing '?>'
// at end of '<?xml' declaration". A length of 0 is an empty text.
//
// Thread-safety: works on its arguments only.

#ifndef QV_API_XMLDECLARATIONREADER_H
#define QV_API_XMLDECLARATIONREADER_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV {

// `length` counts 16-bit units (the caller has resolved 0xFFFFFFFF).
void ReadXmlDeclaration(ZBRL::Allocator* allocator, ZBRL::GrowableBuffer<std::uint8_t>& out,
                        const std::uint16_t* text, std::uint32_t length,
                        const char* documentName);

}  // namespace QV

#endif  // QV_API_XMLDECLARATIONREADER_H
