// The XML declaration reader of the UTF-16 calls.

#include "api/XmlDeclarationReader.h"

#include <cstring>
#include <utility>

#include "base/Exceptions.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// The reader takes the byte order from the first unit, decodes the text into a string, replaces
// the encoding attribute there and encodes the string as UTF-8 into the caller's buffer. Problems
// found on the way leave through Fail, before `out` is touched.
constexpr CharsetCode kUtf16Be = 2;
constexpr CharsetCode kUtf16Le = 3;

[[noreturn]] void Fail(const char* documentName, const char* message) {
  throw ZBRL::Exception::XMLException(documentName, "", 1, 1, message);
}

}  // namespace

void ReadXmlDeclaration(ZBRL::Allocator* allocator, ZBRL::GrowableBuffer<std::uint8_t>& out,
                        const std::uint16_t* text, std::uint32_t length,
                        const char* documentName) {
  if (length == 0 || text[0] == 0) Fail(documentName, "Empty XML string");
  // The bytes are examined as they lie in memory, so the test gives the same answer whatever the
  // byte order of the host.
  unsigned char first[2];
  std::memcpy(first, text, 2);
  CharsetCode code = 0;
  if (first[0] == 0xFF && first[1] == 0xFE) {
    code = kUtf16Le;
    ++text;
    --length;
  } else if (first[0] == 0xFE && first[1] == 0xFF) {
    code = kUtf16Be;
    ++text;
    --length;
  } else if (first[0] == '<' && first[1] == 0) {
    code = kUtf16Le;
  } else if (first[0] == 0 && first[1] == '<') {
    code = kUtf16Be;
  } else {
    Fail(documentName, "Illegal first character of XML string");
  }

  // A text of just a byte-order mark has length 0 by now and becomes an empty string.
  UniString s = length == 0
                    ? UniString(allocator)
                    : UniString::ConstructFromUnitsWithAllocator(
                          allocator, reinterpret_cast<const char16_t*>(text), code,
                          static_cast<std::int32_t>(length));
  if (s.StartsWithAscii("<?xml")) {
    const std::int32_t e = s.FindAscii("encoding", 0);
    const std::int32_t g = s.FindChar('>', 0);
    const std::int32_t n = static_cast<std::int32_t>(s.GetCharLength());
    // An "encoding" after the first '>' belongs to the document's content and is left alone.
    if (e >= 0 && g >= 0 && e < g) {
      // 8 is the length of "encoding".
      std::int32_t i = e + 8;
      while (i < n && s.CodePointAt(i) <= 0x20) ++i;
      if (i >= n) Fail(documentName, "Value for encoding missing");
      if (s.CodePointAt(i) != '=') Fail(documentName, "'=' missing after 'encoding'");
      ++i;
      if (i >= n) Fail(documentName, "Value for encoding missing");
      while (i < n && s.CodePointAt(i) <= 0x20) ++i;
      if (i >= n) Fail(documentName, "Value for encoding missing");
      const std::uint32_t quote = s.CodePointAt(i);
      // A quote as the last character has no room for a closing one, so it fails here too.
      if ((quote != '"' && quote != '\'') || i == n - 1) {
        Fail(documentName, "'\"' or \"'\" missing after 'encoding='");
      }
      const std::int32_t close = s.FindChar(quote, i + 1);
      if (close < 0) Fail(documentName, "'\"' or \"'\" missing after encoding value");
      // Cuts from the "e" of encoding through the closing quote. The blank before the attribute
      // stays, so `version="1.0" encoding="UTF-16"?>` becomes `version="1.0" ?>` and the new
      // attribute goes in before "?>".
      UniString cut = UniString::ConstructLeft(s, e);
      cut.Append(UniString::ConstructSubstring(s, close + 1, n - close - 1));
      s = std::move(cut);
    }
    const std::int32_t end = s.FindAscii("?>", 0);
    if (end < 0) Fail(documentName, "Missing '?>' at end of '<?xml' declaration");
    static constexpr char kUtf8Attribute[] = "encoding='UTF-8' ";
    s.InsertAsciiN(kUtf8Attribute, end, static_cast<std::int32_t>(sizeof kUtf8Attribute - 1));
  }

  // A character takes at most 4 bytes in UTF-8, plus one byte more: 40 characters give 161. The
  // count of `out` stays at this bound and is not cut to the encoded length.
  const std::uint64_t bytes = 4 * static_cast<std::uint64_t>(s.GetCharLength()) + 1;
  out.Clear();
  out.Reserve(bytes);
  out.SetCount(bytes);
  std::uint32_t size = static_cast<std::uint32_t>(bytes);
  s.EncodeToBuffer(reinterpret_cast<char*>(out.Items()), size, kCharsetUtf8);
}

}  // namespace QV
