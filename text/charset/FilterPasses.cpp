// The twelve filter passes and their table (see FilterPasses.h).
//
// The filters that lengthen text measure the result first, so a text that
// needs no change keeps its buffer and a refused block leaves the string as
// it was; the result is then written into a new string on the same allocator
// and moved in. The filters that only shorten text work in place.

#include "text/charset/FilterPasses.h"

#include <cstdint>
#include <utility>

#include "base/Exceptions.h"
#include "base/Search.h"
#include "text/CharClass.h"
#include "text/charset/CharsetEntities.h"
#include "text/CodePointPredicates.h"
#include "text/tables/EntityNameTable.h"
#include "text/constants/GlobalConstants.h"
#include "text/UniString.h"

namespace QV {

namespace {

using ZBRL::Exception::OutOfMemoryException;

// The longest output of one unit among the encoding filters: "&#65535;" or
// '&', a name of up to 7 characters and ';'.
constexpr std::uint32_t kMaxUnitsPerUnit = 9;

bool IsAsciiLetterOrDigit(char16_t u) { return IsAsciiLetter(u) || IsAsciiDigit(u); }

// Writes "&#N;" for the unit, N in decimal; returns the units written.
std::uint32_t WriteNumericReference(char16_t unit, char16_t* out) {
  char16_t digits[5];
  std::uint32_t n = 0;
  std::uint32_t value = unit;
  do {
    digits[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::uint32_t w = 0;
  out[w++] = u'&';
  out[w++] = u'#';
  while (n != 0) out[w++] = digits[--n];
  out[w++] = u';';
  return w;
}

// Writes '&' and the ASCII text; returns the units written. The row names of
// the entity table carry their ';'.
std::uint32_t WriteEntityRowName(const char* nameWithSemicolon, char16_t* out) {
  std::uint32_t w = 0;
  out[w++] = u'&';
  for (const char* p = nameWithSemicolon; *p != '\0'; ++p) out[w++] = static_cast<char16_t>(*p);
  return w;
}

// Writes '&', the ASCII name and ';'; returns the units written.
std::uint32_t WriteNamedReference(const char* name, char16_t* out) {
  std::uint32_t w = WriteEntityRowName(name, out);
  out[w++] = u';';
  return w;
}

// Rewrites the text unit by unit: `encode`(unit, out) writes the unit's
// output (at most kMaxUnitsPerUnit units) and returns how many it wrote,
// 0 dropping the unit. Nothing happens when every unit comes out as itself.
template <typename Encode>
void RewriteUnits(UniString& text, Encode encode) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  char16_t piece[kMaxUnitsPerUnit];
  std::uint64_t total = 0;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t w = encode(units[i], piece);
    if (w != 1 || piece[0] != units[i]) changed = true;
    total += w;
  }
  if (!changed) return;

  UniString::Allocator* allocator = text.GetAllocator();
  if (total > UniString::kMaxUnitLength) {
    throw OutOfMemoryException(allocator->GetName(), 2 * total + 2);
  }
  const auto count = static_cast<std::uint32_t>(total);
  UniString result(allocator);
  result.Reserve(2 * count + 2);
  std::uint32_t* lengthField = nullptr;
  char16_t* out = result.GetBufferAndLengthField(&lengthField);
  std::uint32_t at = 0;
  for (std::uint32_t i = 0; i < n; ++i) at += encode(units[i], out + at);
  *lengthField = at;
  result.RecomputeLengthsAndFlags();
  text = std::move(result);
}

// Rewrites the text in place: `scan`(units, n, at, out) reads the input from
// `at`, writes what it yields at `out` and returns {units read, units
// written}, never writing more than it read. Lengths and flags are
// recomputed when any unit changed.
struct Step {
  std::uint32_t read;
  std::uint32_t written;
};

template <typename Scan>
void ShortenInPlace(UniString& text, Scan scan) {
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  std::uint32_t r = 0;
  std::uint32_t w = 0;
  bool changed = false;
  while (r < n) {
    const char16_t before = units[r];
    const Step step = scan(units, n, r, units + w);
    if (!changed && (step.read != 1 || step.written != 1 || units[w] != before)) changed = true;
    r += step.read;
    w += step.written;
  }
  if (!changed) return;
  *lengthField = w;
  text.RecomputeLengthsAndFlags();
}

// --- Shared escapes -----------------------------------------------------------

// The control units that the XML escapes write as numeric references: all
// below U+0020 but tab, line feed and carriage return, and U+007F-U+009F.
bool IsEscapedControl(char16_t u) {
  if (u < 0x20) return u != u'\t' && u != u'\n' && u != u'\r';
  return u >= 0x7F && u <= 0x9F;
}

std::uint32_t CopyUnit(char16_t u, char16_t* out) {
  out[0] = u;
  return 1;
}

}  // namespace

// --- The filters ------------------------------------------------------------------

int KeepAsciiAlphanumericFilter(UniString& text) {
  ShortenInPlace(text, [](const char16_t* units, std::uint32_t, std::uint32_t at, char16_t* out) {
    const char16_t u = units[at];
    if (u != u' ' && !IsAsciiLetterOrDigit(u)) return Step{1, 0};
    *out = u;
    return Step{1, 1};
  });
  return 0;
}

int EncodeEntityNames(UniString& text) {
  RewriteUnits(text, [](char16_t u, char16_t* out) {
    if (u == u' ' || IsAsciiLetterOrDigit(u)) return CopyUnit(u, out);
    const char* name = FindEntityRowName(u);
    return name != nullptr ? WriteEntityRowName(name, out) : WriteNumericReference(u, out);
  });
  return 0;
}

int EscapeXmlText(UniString& text) {
  RewriteUnits(text, [](char16_t u, char16_t* out) {
    switch (u) {
      case u'"':
        return WriteNamedReference("quot", out);
      case u'&':
        return WriteNamedReference("amp", out);
      case u'\'':
        return WriteNamedReference("apos", out);
      case u'<':
        return WriteNamedReference("lt", out);
      case u'>':
        return WriteNamedReference("gt", out);
      default:
        return IsEscapedControl(u) ? WriteNumericReference(u, out) : CopyUnit(u, out);
    }
  });
  return 0;
}

int EscapeXmlMarkup(UniString& text) {
  RewriteUnits(text, [](char16_t u, char16_t* out) {
    if (u == u'&') return WriteNamedReference("amp", out);
    if (u == u'<') return WriteNamedReference("lt", out);
    return IsEscapedControl(u) ? WriteNumericReference(u, out) : CopyUnit(u, out);
  });
  return 0;
}

int EncodeNumericReferences(UniString& text, char16_t first) {
  RewriteUnits(text, [first](char16_t u, char16_t* out) {
    return u >= first ? WriteNumericReference(u, out) : CopyUnit(u, out);
  });
  return 0;
}

int DecodeCharacterReferences(UniString& text) {
  const std::uint32_t before = text.GetUnitLength();
  DecodeCharacterEntities(text);
  if (text.GetUnitLength() != before) text.RecomputeLengthsAndFlags();
  return 0;
}

int EncodePercent(UniString& text) {
  RewriteUnits(text, [](char16_t u, char16_t* out) -> std::uint32_t {
    if (IsAsciiLetterOrDigit(u)) return CopyUnit(u, out);
    if (u > 0xFF) return 0;
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    out[0] = u'%';
    out[1] = kHex[u >> 4];
    out[2] = kHex[u & 0xF];
    return 3;
  });
  return 0;
}

int DecodePercent(UniString& text) {
  ShortenInPlace(text, [](const char16_t* in, std::uint32_t count, std::uint32_t at,
                          char16_t* out) {
    const char16_t u = in[at];
    if (u == u'+') {
      *out = u' ';
      return Step{1, 1};
    }
    if (u == u'%' && at + 2 < count) {
      const int high = HexDigitValue(in[at + 1]);
      const int low = HexDigitValue(in[at + 2]);
      if (high >= 0 && low >= 0) {
        // A 0 unit would end the text inside it: "%00" is dropped.
        const int value = high * 16 + low;
        if (value == 0) return Step{3, 0};
        *out = static_cast<char16_t>(value);
        return Step{3, 1};
      }
    }
    if (u > 0xFF) return Step{1, 0};
    *out = u;
    return Step{1, 1};
  });
  return 0;
}

int ExpandLineFeeds(UniString& text) {
  text.ReplaceAllFast(ConstString(ConstStringPos::usLF), ConstString(ConstStringPos::usCRLF));
  return 0;
}

int ContractLineBreaks(UniString& text) {
  text.ReplaceAllFast(ConstString(ConstStringPos::usCRLF), ConstString(ConstStringPos::usLF));
  return 0;
}

int KeepUpperAlphanumericFilter(UniString& text) {
  char16_t previous = 0;
  ShortenInPlace(text, [&previous](const char16_t* in, std::uint32_t, std::uint32_t at,
                                   char16_t* out) {
    char16_t u = in[at];
    if (u >= u'a' && u <= u'z') u = static_cast<char16_t>(u - 0x20);
    const bool letter = u >= u'A' && u <= u'Z';
    const bool digit = u >= u'0' && u <= u'9';
    if (!(letter || digit) || (letter && u == previous)) return Step{1, 0};
    *out = u;
    previous = u;
    return Step{1, 1};
  });
  return 0;
}

const std::array<FilterPass, kFilterPassCount> FilterPassTable = {
    KeepAsciiAlphanumericFilter,                                            // 0
    EncodeEntityNames,                                                      // 1
    EscapeXmlText,                                                          // 2
    EscapeXmlMarkup,                                                        // 3
    [](UniString& text) { return EncodeNumericReferences(text, 0x100); },  // 4
    [](UniString& text) { return EncodeNumericReferences(text, 0x80); },   // 5
    DecodeCharacterReferences,                                              // 6
    EncodePercent,                                                          // 7
    DecodePercent,                                                          // 8
    ExpandLineFeeds,                                                        // 9
    ContractLineBreaks,                                                     // 10
    KeepUpperAlphanumericFilter,                                            // 11
};

}  // namespace QV
