// The shared layout of the XML writers.

#include "QV_XMLParser/XmlWriter.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Builds XML output by appending pieces to one string: BeginXmlText writes the head, the tag and
// attribute functions write the body, and ApplyCharsetFilter finally replaces what the target
// charset cannot carry with numeric references. Values and texts are escaped as they are appended,
// whereas element and attribute names go in as given. The charset filter has to come after the
// escaping, or the '&' of its references would be escaped as well.
constexpr std::int32_t kAttributeEscaping = 2;  // filter pass: " & ' < > and controls
constexpr std::int32_t kTextEscaping = 3;       // filter pass: & < and controls
constexpr std::int32_t kReferencesAbove00FF = 4;
constexpr std::int32_t kReferencesAbove007F = 5;

void AppendAscii(UniString& out, const char* text) { out.AppendAsciiN(text, -1); }

void AppendEscaped(UniString& out, const UniString& text, std::int32_t pass) {
  if (text.IsEmpty()) return;
  // The filter pass works on a whole string, so it runs on a copy: the caller's text stays
  // unchanged and markup already in the output is not escaped.
  UniString copy(text);
  copy.ApplyFilterPass(pass);
  out.Append(copy);
}

// Writes every well-formed surrogate pair as one decimal reference of its
// code point. The reference filters work unit by unit and would write the
// two halves as two references, which name no character and which XML
// parsers refuse. Lone surrogates are left to the filters.
void ReferenceSurrogatePairs(UniString& out) {
  if ((out.GetClassFlags() & CC_SURROGATE) == 0) return;
  const char16_t* units = out.GetUnits();
  const std::uint32_t n = out.GetUnitLength();
  UniString result(out.GetAllocator());
  std::uint32_t run = 0;  // start of the units not yet copied
  for (std::uint32_t i = 0; i + 1 < n;) {
    if (!IsHighSurrogate(units[i]) || !IsLowSurrogate(units[i + 1])) {
      ++i;
      continue;
    }
    if (i > run) {
      result.Append(UniString::ConstructFromUnitsCountedWithAllocator(out.GetAllocator(),
                                                                      units + run, i - run));
    }
    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as "&#128512;".
    // The longest reference, "&#1114111;", takes 11 bytes with its terminator.
    const std::uint32_t cp =
        0x10000u + ((static_cast<std::uint32_t>(units[i]) - 0xD800u) << 10) +
        (static_cast<std::uint32_t>(units[i + 1]) - 0xDC00u);
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#%" PRIu32 ";", cp);
    AppendAscii(result, reference);
    i += 2;
    run = i;
  }
  // After any pair run is at least 2, so 0 means that none was found.
  if (run == 0) return;  // no pair: nothing changes
  if (run < n) {
    result.Append(UniString::ConstructFromUnitsCountedWithAllocator(out.GetAllocator(),
                                                                    units + run, n - run));
  }
  // units points into the old content of out, so it may be replaced only after the last copy.
  out = std::move(result);
}

}  // namespace

void BeginXmlText(UniString& out, std::uint32_t encoding, std::uint32_t bomMode,
                  CharsetCode& charset, bool& bomFlag) {
  charset = CharsetCodeOfName(encoding);
  out.EnsureCapacity(kXmlWriterReserveBytes);
  bomFlag = false;
  if (CharsetUnitWidth(charset) == 1) {
    if (bomMode == kBomAlways) {
      // One-byte charsets get three blanks, as many as a UTF-8 byte-order mark has bytes, and
      // bomFlag tells the caller that they are there.
      AppendAscii(out, "   ");
      bomFlag = true;
    }
  } else if (bomMode != kBomNever) {
    // Wider charsets get the mark as a character, in every mode except kBomNever.
    out.AppendCodePoint(0xFEFF);
  }
  AppendAscii(out, "<?xml version=\"1.0\" encoding=\"");
  AppendAscii(out, kCharsetNames.Name(encoding));
  AppendAscii(out, "\"?>\n\n<!-- EngineVersion=\"");
  AppendAscii(out, kEngineVersionText);
  AppendAscii(out, "\" -->\n\n");
}

void AppendStartTag(UniString& out, const char* name) {
  AppendOpenTag(out, name);
  AppendAscii(out, ">");
}

void AppendEndTag(UniString& out, const char* name) {
  AppendAscii(out, "</");
  AppendAscii(out, name);
  AppendAscii(out, ">");
}

// Leaves the tag open so that attributes can follow; the caller must append the closing '>'
// itself.
void AppendOpenTag(UniString& out, const char* name) {
  AppendAscii(out, "<");
  AppendAscii(out, name);
}

void AppendAttribute(UniString& out, const char* name, const UniString& value) {
  AppendAscii(out, " ");
  AppendAscii(out, name);
  AppendAscii(out, "=\"");
  AppendEscaped(out, value, kAttributeEscaping);
  AppendAscii(out, "\"");
}

void AppendAttribute(UniString& out, const char* name, const char* value) {
  // Goes through the UniString overload, so plain texts are escaped too.
  AppendAttribute(out, name, UniString::ConstructFromText(value, kCharsetLatin1));
}

void AppendAttribute(UniString& out, const char* name, std::uint64_t number) {
  // The largest 64-bit number has 20 digits, which fits with the terminator; digits need no
  // escaping.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%" PRIu64, number);
  AppendAscii(out, " ");
  AppendAscii(out, name);
  AppendAscii(out, "=\"");
  AppendAscii(out, digits);
  AppendAscii(out, "\"");
}

void AppendEscapedText(UniString& out, const UniString& text) {
  AppendEscaped(out, text, kTextEscaping);
}

void ApplyCharsetFilter(UniString& out, CharsetCode charset) {
  if (charset == kCharsetLatin1) {
    // Pairs must be replaced first, while both halves are still in the text.
    ReferenceSurrogatePairs(out);
    out.ApplyFilterPass(kReferencesAbove00FF);
  } else if (CharsetUnitWidth(charset) == 1 && charset != kCharsetUtf8) {
    ReferenceSurrogatePairs(out);
    out.ApplyFilterPass(kReferencesAbove007F);
  }
}

}  // namespace QV
