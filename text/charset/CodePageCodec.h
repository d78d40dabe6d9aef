// The code-page codecs behind the charset codec tables (text/charset/CharsetCodecs.h):
// the 8-bit code pages (ISO 8859, IBM, Windows, EBCDIC) and the double-byte
// charsets (Big5, Shift_JIS, GBK, UHC, Shift_JIS-2004), with the layout of
// their mapping tables and the helpers that every codec shares.
//
// The mapping tables are generated at build time by tools/gen_code_pages.py
// from the code pages of Python's codecs module, with the corrections the
// engine needs (ISO 8859-7 in its 1987 edition, the user-defined and extra
// rows left out of Shift_JIS and Big5, three Shift_JIS-2004 characters). They
// are constant-initialised, read-only data.
//
// Encoders: every character is written as its byte or code; one without a
// mapping is written as '_' (0x6D in EBCDIC) and the status becomes 154;
// before each character, a full output stops the encoder with 153, and a
// two-byte code is never split (153). 153 wins over 154. Surrogates are
// handled unit by unit (each unit of a pair becomes one '_'), except by the
// Shift_JIS-2004 encoder, which maps characters above U+FFFF.
//
// Decoders: 8-bit decoders write '_' for a byte the code page leaves
// undefined and return 0. Double-byte decoders write '_' with 154 for a
// single byte without a meaning, and stop with 101 at a two-byte code that
// is not in the table or a lead byte without its second byte, keeping the
// units decoded so far.
//
// Thread-safety: no state; any number of threads may convert at once, each
// on its own strings and buffers.

#ifndef QV_TEXT_CODEPAGECODEC_H
#define QV_TEXT_CODEPAGECODEC_H

#include <cstdint>
#include <type_traits>

#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"

namespace QV {

// ---------------------------------------------------------------------------
// Helpers shared by all codecs
// ---------------------------------------------------------------------------

// The target of a decoder: its buffer, its unit-length field, the input
// length found there on entry, and the units the buffer can take before the
// terminator (a bound the decoders keep even if a caller sized it wrong).
struct DecodeTarget {
  char16_t* out;
  std::uint32_t* length;
  std::uint32_t inputLength;
  std::uint32_t room;
};

inline DecodeTarget OpenDecodeTarget(UniString& target) {
  DecodeTarget t{};
  t.out = target.GetBufferAndLengthField(&t.length);
  t.inputLength = *t.length;
  const std::uint32_t capacityUnits = target.GetCapacity() / 2;
  t.room = capacityUnits > 0 ? capacityUnits - 1 : 0;
  return t;
}

// The units an encoder may read: up to the limit, the unit length and the
// first 0 unit, whichever comes first (the last is found while encoding).
inline std::uint32_t EncodableUnits(const UniString& source, std::uint32_t unitLimit) {
  const std::uint32_t n = source.GetUnitLength();
  return unitLimit < n ? unitLimit : n;
}

inline constexpr char kReplacementByte = '_';
inline constexpr char kEbcdicReplacementByte = 0x6D;

// The common loop of the 8-bit encoders: each unit is written as the byte
// that `map` gives; a negative answer writes `replacement` and sets 154.
// The decoder of a one-byte charset: each input byte, as many as the input
// holds and the buffer has room for, becomes the unit map(byte); a byte the
// map answers -1 for has no character and becomes U+0020, the status then
// 101 (kTextInvalidInput), else 0.
template <typename MapByte>
int DecodeByteWise(UniString& target, const char* input, MapByte map) {
  DecodeTarget t = OpenDecodeTarget(target);
  const auto* in = reinterpret_cast<const unsigned char*>(input);
  const std::uint32_t n = t.inputLength < t.room ? t.inputLength : t.room;
  int status = kTextComplete;
  for (std::uint32_t i = 0; i < n; ++i) {
    const int u = map(in[i]);
    if (u < 0) {
      t.out[i] = u' ';
      status = kTextInvalidInput;
    } else {
      t.out[i] = static_cast<char16_t>(u);
    }
  }
  *t.length = n;
  return status;
}

template <typename MapUnit>
int EncodeByteWise(const UniString& source, std::uint32_t unitLimit, char* output,
                   std::uint32_t& byteCount, MapUnit map, char replacement = kReplacementByte) {
  const char16_t* units = source.GetUnits();
  const std::uint32_t n = EncodableUnits(source, unitLimit);
  const std::uint32_t room = byteCount;
  std::uint32_t written = 0;
  int status = kTextComplete;
  for (std::uint32_t i = 0; i < n && units[i] != 0; ++i) {
    if (written == room) {
      byteCount = written;
      return kTextBufferTooSmall;
    }
    const int b = map(units[i]);
    if (b < 0) {
      output[written++] = replacement;
      status = kTextReplaced;
    } else {
      output[written++] = static_cast<char>(b);
    }
  }
  byteCount = written;
  return status;
}

// ---------------------------------------------------------------------------
// 8-bit code pages
// ---------------------------------------------------------------------------

// One 8-bit code page. Bytes below `firstMapped` decode to themselves and
// units below it encode to themselves; `decode` holds the unit of every byte
// from `firstMapped` to 0xFF ('_' where the code page defines none). The
// encoder maps a unit of the direct block (units directFirst to
// directFirst + directCount - 1) through `direct` (0: no byte), any other
// unit through the ascending `encodeUnits` with their `encodeBytes`.
struct SingleByteCodePage {
  std::uint16_t firstMapped;
  const char16_t* decode;
  const std::uint16_t* encodeUnits;
  const std::uint8_t* encodeBytes;
  std::uint32_t encodeCount;
  std::uint16_t directFirst;
  std::uint16_t directCount;
  const std::uint8_t* direct;
};

// The generated 8-bit code pages. ISO 8859-9, ISO 8859-15 and Windows-1252
// have no encoder table: they are encoded by rule.
extern const SingleByteCodePage kCodePageIso8859_2, kCodePageIso8859_3, kCodePageIso8859_4,
    kCodePageIso8859_5, kCodePageIso8859_6, kCodePageIso8859_7, kCodePageIso8859_8,
    kCodePageIso8859_9, kCodePageIso8859_10, kCodePageIso8859_15, kCodePageIbm437,
    kCodePageIbm850, kCodePageIbm852, kCodePageIbm855, kCodePageIbm857, kCodePageIbm862,
    kCodePageWindows1250, kCodePageWindows1251, kCodePageWindows1252, kCodePageWindows1253,
    kCodePageWindows1254, kCodePageWindows1255, kCodePageWindows1256, kCodePageWindows1257;

// IBM code page 037 (EBCDIC) and its inverse: byte to Latin-1 unit and
// Latin-1 unit to byte (a one-to-one mapping of the 256 values).
extern const std::uint8_t kEbcdic037ToLatin1[256];
extern const std::uint8_t kLatin1ToEbcdic037[256];

int DecodeSingleBytePage(const SingleByteCodePage& page, UniString& target, const char* input);
int EncodeSingleBytePage(const SingleByteCodePage& page, const UniString& source,
                         std::uint32_t unitLimit, char* output, std::uint32_t& byteCount);

// Encoders by rule: Latin-1 maps to itself except the positions the code
// page redefines (written as '_'); the redefined characters have their own
// cases (ISO 8859-9: the six Turkish letters; ISO 8859-15: Š š Ž ž Œ œ Ÿ €;
// Windows-1252: the 27 characters of 0x80-0x9F).
int EncodeIso8859_9(const UniString& source, std::uint32_t unitLimit, char* output,
                    std::uint32_t& byteCount);
int EncodeIso8859_15(const UniString& source, std::uint32_t unitLimit, char* output,
                     std::uint32_t& byteCount);
int EncodeWindows1252(const UniString& source, std::uint32_t unitLimit, char* output,
                      std::uint32_t& byteCount);

// EBCDIC (IBM 037): every byte decodes to a unit up to U+00FF (status 0);
// units above U+00FF are written as 0x6D, the EBCDIC underscore (154).
int DecodeEbcdic(UniString& target, const char* input);
int EncodeEbcdic(const UniString& source, std::uint32_t unitLimit, char* output,
                 std::uint32_t& byteCount);

// ---------------------------------------------------------------------------
// Double-byte charsets
// ---------------------------------------------------------------------------

// One double-byte charset: one set of (code, unit) pairs in two sort orders.
// `codes`/`codeUnits` ascend by code (every code of the charset, for the
// decoder); `units`/`unitCodes` ascend by unit, one code per unit (where a
// unit has several codes, the one the encoder writes). A code is a 16-bit
// value, lead byte in the high half; codes below 0x100 are single bytes.
// Lead bytes are leadFirst-leadLast and leadFirst2-leadLast2. With
// `halfWidthKatakana` the bytes 0xA1-0xDF are U+FF61-U+FF9F. `byte80` is what
// a single byte 0x80 decodes to ('_': replaced, status 154).
struct DoubleByteCodePage {
  const std::uint16_t* codes;
  const std::uint16_t* codeUnits;
  std::uint32_t codeCount;
  const std::uint16_t* units;
  const std::uint16_t* unitCodes;
  std::uint32_t unitCount;
  std::uint8_t leadFirst;
  std::uint8_t leadLast;
  std::uint8_t leadFirst2;
  std::uint8_t leadLast2;
  bool halfWidthKatakana;
  char16_t byte80;
};

// Big5 (Windows 950 without the rows C6A1-C6FE, C740-C77E, C7A1-C7FC),
// Shift_JIS (Windows 932 without the user-defined area F040-F9FC), GBK
// (Windows 936) and Unified Hangul Code (Windows 949).
extern const DoubleByteCodePage kCodePageBig5, kCodePageShiftJis, kCodePageGbk, kCodePageUhc;

// Shift_JIS-2004 (JIS X 0213:2004): `singles` holds the codes of single
// units, the single bytes 0x00-0x7F and 0xA1-0xDF included; the supplementary
// codes map to code points above U+FFFF; the combining codes map to a base
// character and a combining mark (first unit in the high 16 bits). Each set
// is held in both sort orders.
struct ShiftJis2004Tables {
  DoubleByteCodePage singles;
  const std::uint16_t* supplementaryCodes;
  const std::uint32_t* supplementaryCodePoints;
  const std::uint32_t* supplementaryByCodePoint;
  const std::uint16_t* supplementaryCodesByCodePoint;
  std::uint32_t supplementaryCount;
  const std::uint16_t* combiningCodes;
  const std::uint32_t* combiningUnitPairs;
  const std::uint32_t* combiningByUnitPair;
  const std::uint16_t* combiningCodesByUnitPair;
  std::uint32_t combiningCount;
};
extern const ShiftJis2004Tables kCodePageShiftJis2004;

int DecodeDoubleByte(const DoubleByteCodePage& page, UniString& target, const char* input);
int EncodeDoubleByte(const DoubleByteCodePage& page, const UniString& source,
                         std::uint32_t unitLimit, char* output, std::uint32_t& byteCount);

// The codec-table entries of a table-driven code page (8-bit or double-byte):
// plain functions bound to one page.
template <const auto& Page>
int DecodeWithPage(UniString& target, const char* input) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Page)>, SingleByteCodePage>) {
    return DecodeSingleBytePage(Page, target, input);
  } else {
    return DecodeDoubleByte(Page, target, input);
  }
}
template <const auto& Page>
int EncodeWithPage(const UniString& source, std::uint32_t unitLimit, char* output,
                   std::uint32_t& byteCount) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Page)>, SingleByteCodePage>) {
    return EncodeSingleBytePage(Page, source, unitLimit, output, byteCount);
  } else {
    return EncodeDoubleByte(Page, source, unitLimit, output, byteCount);
  }
}

// Shift_JIS-2004 (code 40). The decoder tries a two-byte code as a combining
// pair (two units), a supplementary character (a surrogate pair), then a
// single unit; it writes up to two units per input byte. The encoder tries,
// at each position, the unit and the next one as a combining pair, a
// surrogate pair as one supplementary character (unmapped: one '_'), then the
// unit alone.
int DecodeShiftJis2004(UniString& target, const char* input);
int EncodeShiftJis2004(const UniString& source, std::uint32_t unitLimit, char* output,
                       std::uint32_t& byteCount);

// Looks the units `first` and `second` up as one key (first in the high 16
// bits) among `count` ascending 32-bit keys; sets `index` to its position, or
// -1, and returns whether it was found.
bool FindUnitPair(char16_t first, char16_t second, const std::uint32_t* keys,
                  std::uint32_t count, std::int32_t& index);

}  // namespace QV

#endif  // QV_TEXT_CODEPAGECODEC_H
