// The shared layout of the XML writers.

#include "QV_XMLParser/XmlWriter.h"

#include <cinttypes>
#include <cstdio>

#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "text/UniString.h"

namespace QV {

namespace {

constexpr std::int32_t kAttributeEscaping = 2;  // filter pass: " & ' < > and controls
constexpr std::int32_t kTextEscaping = 3;       // filter pass: & < and controls
constexpr std::int32_t kReferencesAbove00FF = 4;
constexpr std::int32_t kReferencesAbove007F = 5;

void AppendAscii(UniString& out, const char* text) { out.AppendAsciiN(text, -1); }

void AppendEscaped(UniString& out, const UniString& text, std::int32_t pass) {
  if (text.IsEmpty()) return;
  UniString copy(text);
  copy.ApplyFilterPass(pass);
  out.Append(copy);
}

}  // namespace

void BeginXmlText(UniString& out, std::uint32_t encoding, std::uint32_t bomMode,
                  CharsetCode& charset, bool& bomFlag) {
  charset = CharsetCodeOfName(encoding);
  out.EnsureCapacity(kXmlWriterReserveBytes);
  bomFlag = false;
  if (CharsetUnitWidth(charset) == 1) {
    if (bomMode == kBomAlways) {
      AppendAscii(out, "   ");
      bomFlag = true;
    }
  } else if (bomMode != kBomNever) {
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
  AppendAttribute(out, name, UniString::ConstructFromText(value, kCharsetLatin1));
}

void AppendAttribute(UniString& out, const char* name, std::uint64_t number) {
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
    out.ApplyFilterPass(kReferencesAbove00FF);
  } else if (CharsetUnitWidth(charset) == 1 && charset != kCharsetUtf8) {
    out.ApplyFilterPass(kReferencesAbove007F);
  }
}

}  // namespace QV
