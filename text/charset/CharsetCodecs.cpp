// The codec tables of the charset boundary and the Unicode, Latin-1 and
// US-ASCII codecs (the code pages are in CodePageSingleByte.cpp and
// CodePageDoubleByte.cpp).

#include "text/charset/CharsetCodecs.h"

#include <bit>
#include <cstddef>

#include "text/charset/CodePageCodec.h"
#include "text/UniString.h"

namespace QV {

// The native decoders take units as they lie in memory and the swapped ones reverse them, so on a
// big-endian machine the two would trade meanings. The encoders build their bytes with shifts and
// do not depend on this.
static_assert(std::endian::native == std::endian::little,
              "codes 1, 3, 6 and 8 are read as machine-order units");

namespace {

// The operands are promoted to int, hence the cast back. A mark of 0xFEFF turns into 0xFFFE, which
// is how the wrong byte order is recognised below.
constexpr char16_t Swap16(char16_t u) {
  return static_cast<char16_t>(((u & 0xFFu) << 8) | (u >> 8));
}

// Reverses all four bytes: 0x0000FEFF becomes 0xFFFE0000, the value DecodeUnits32 tests for.
constexpr char32_t Swap32(char32_t v) {
  return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

// 16-bit input with a byte-order mark check; `Swap` tells whether the units
// come in the other byte order, `Utf16` whether surrogates are checked (and a
// 0 unit is data) or the units are UCS-2 copied up to the first 0 unit.
template <bool Swap, bool Utf16>
int DecodeUnits16(UniString& target, const char16_t* input) {
  // The opened target supplies the input length, the output room, the output pointer and the place
  // for the final length. The input length is trusted, and no terminator is looked for in the
  // UTF-16 case.
  DecodeTarget t = OpenDecodeTarget(target);
  std::uint32_t n = t.inputLength;
  const char16_t* in = input;
  // Captures the input pointer by reference, so index 0 means the first unit after the mark once
  // that has been skipped.
  auto unitAt = [&](std::uint32_t i) { return Swap ? Swap16(in[i]) : in[i]; };
  if (n > 0) {
    // A mark in the expected order is dropped from the text. A reversed one shows that the input
    // has the other byte order, so all of it is refused and the target length set to 0.
    if (unitAt(0) == 0xFEFF) {
      ++in;
      --n;
    } else if (unitAt(0) == 0xFFFE) {
      *t.length = 0;
      return kTextInvalidInput;
    }
  }
  // Output never needs more units than input, so limiting n once is enough and the loop can write
  // without checking the room.
  if (n > t.room) n = t.room;
  std::uint32_t written = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = unitAt(i);
    // UCS-2 ends at the first 0 unit and copies surrogate values unchecked. UTF-16 keeps the 0 as
    // data.
    if (!Utf16 && u == 0) break;
    if (Utf16) {
      if (IsHighSurrogate(u)) {
        // A high surrogate needs a low one directly after it, within the limited length. An
        // unpaired half refuses the whole input, not just that character.
        if (i + 1 >= n || !IsLowSurrogate(unitAt(i + 1))) {
          *t.length = 0;
          return kTextInvalidInput;
        }
        t.out[written++] = u;
        t.out[written++] = unitAt(i + 1);
        // Steps over the low half, which has just been written; the loop adds the other step.
        ++i;
        continue;
      }
      if (IsLowSurrogate(u)) {
        *t.length = 0;
        return kTextInvalidInput;
      }
    }
    t.out[written++] = u;
  }
  *t.length = written;
  return kTextComplete;
}

template <bool Swap>
int DecodeUnits32(UniString& target, const char32_t* input) {
  // Unlike the 16-bit decoder, this one runs to a 0 value and does not use the input length, so
  // the input must be terminated.
  DecodeTarget t = OpenDecodeTarget(target);
  const char32_t* in = input;
  auto valueAt = [&](std::size_t i) { return Swap ? Swap32(in[i]) : in[i]; };
  // Tested without swapping, because 0 is the same in both byte orders. An empty input skips the
  // mark check, so the pointer does not move past the terminator.
  if (in[0] != 0) {
    if (valueAt(0) == 0xFEFF) {
      ++in;
    } else if (valueAt(0) == 0xFFFE0000u) {
      *t.length = 0;
      return kTextInvalidInput;
    }
  }
  std::uint32_t written = 0;
  int status = kTextComplete;
  for (std::size_t i = 0; in[i] != 0; ++i) {
    std::uint32_t cp = valueAt(i);
    // Values beyond the Unicode range cannot be written as UTF-16, so they refuse the whole input
    // and leave the target with length 0.
    if (cp > 0x10FFFF) {
      *t.length = 0;
      return kTextInvalidInput;
    }
    const std::uint32_t need = cp > 0xFFFF ? 2 : 1;
    if (t.room - written < need) break;  // the caller sized for two units per value
    // A surrogate value is no character in UTF-32. It becomes U+FFFD, and unlike an out-of-range
    // value it does not stop the decoding; the status reports the replacement.
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
      status = kTextReplaced;
    }
    if (cp > 0xFFFF) {
      t.out[written++] = HighSurrogateOf(cp);
      t.out[written++] = LowSurrogateOf(cp);
      status = kTextReplaced;
    } else {
      t.out[written++] = static_cast<char16_t>(cp);
    }
  }
  *t.length = written;
  return status;
}

// Units written as Width-byte values in either byte order: whole 16-bit
// units (Width 2, copied unchanged), or code points (Width 4, a surrogate pair
// combined, any other unit as its value).
template <std::uint32_t Width, bool BigEndian>
int EncodeUnits(const UniString& source, std::uint32_t unitLimit, char* output,
                std::uint32_t& byteCount) {
  const char16_t* units = source.GetUnits();
  const std::uint32_t n = EncodableUnits(source, unitLimit);
  // byteCount works both ways: it holds the room in bytes on entry and the bytes written on
  // return, also when the buffer is too small. No byte-order mark is written.
  const std::uint32_t room = byteCount;
  std::uint32_t written = 0;
  for (std::uint32_t i = 0; i < n && units[i] != 0; ++i) {
    // A value is written whole or not at all, so the output on failure still ends on a value
    // boundary. written never exceeds room, so the subtraction cannot wrap.
    if (room - written < Width) {
      byteCount = written;
      return kTextBufferTooSmall;
    }
    std::uint32_t v = units[i];
    // Only the 4-byte form joins pairs. A pair cut by the unit limit fails the i + 1 < n test, and
    // its first half is written as a value of its own.
    if (Width == 4 && IsHighSurrogate(v) && i + 1 < n && IsLowSurrogate(units[i + 1])) {
      v = CombineSurrogates(v, units[i + 1]);
      ++i;
    }
    for (std::uint32_t k = 0; k < Width; ++k) {
      // For U+20AC in two bytes, big-endian order shifts by 8 and then 0, giving 0x20 0xAC;
      // little-endian order shifts by 0 and then 8, giving 0xAC 0x20.
      const std::uint32_t shift = BigEndian ? 8 * (Width - 1 - k) : 8 * k;
      output[written + k] = static_cast<char>((v >> shift) & 0xFF);
    }
    written += Width;
  }
  byteCount = written;
  return kTextComplete;
}

}  // namespace

// One overload for each input width, so that every decoder table can hold a callable entry for
// codes it does not serve. Neither the target nor the input is touched.
int UnsupportedCodec(UniString&, const char*) { return kTextNotDecodable; }
int UnsupportedCodec(UniString&, const char16_t*) { return kTextNotDecodable; }
int UnsupportedCodec(UniString&, const char32_t*) { return kTextNotDecodable; }

// --- UTF-8 --------------------------------------------------------------------

int DecodeUtf8(UniString& target, const char* input) {
  DecodeTarget t = OpenDecodeTarget(target);
  const auto* in = reinterpret_cast<const unsigned char*>(input);
  const std::uint32_t n = t.inputLength;
  std::uint32_t i = 0;
  // A leading byte-order mark is skipped and does not reach the text. The length is tested first,
  // so short inputs are not read past their end.
  if (n >= 3 && in[0] == 0xEF && in[1] == 0xBB && in[2] == 0xBF) i = 3;
  std::uint32_t written = 0;
  int status = kTextComplete;
  while (i < n && written < t.room) {
    // Runs of ASCII, most address text, are copied in a tight loop.
    const std::uint32_t run = n - i < t.room - written ? n - i : t.room - written;
    std::uint32_t k = 0;
    while (k < run && in[i + k] < 0x80) {
      t.out[written + k] = static_cast<char16_t>(in[i + k]);
      ++k;
    }
    i += k;
    written += k;
    // Either side may have run out during the copy. Past this point in[i] exists, is 0x80 or
    // above, and there is room for at least one unit.
    if (i == n || written == t.room) break;
    const unsigned lead = in[i];
    std::uint32_t len = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
      len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      len = 3;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
      len = 4;
    }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would exceed
    // U+10FFFF. A stray continuation byte has len 0. The last test refuses a sequence cut off by
    // the end of the input before its bytes are read.
    bool valid = len != 0 && lead >= 0xC2 && lead <= 0xF4 && n - i >= len;
    if (valid) {
      for (std::uint32_t k = 1; k < len; ++k) {
        // Every byte after the lead must have the form 10xxxxxx.
        if ((in[i + k] & 0xC0) != 0x80) valid = false;
      }
    }
    if (valid) {
      const unsigned second = in[i + 1];
      // These leads restrict the second byte further. After 0xE0 or 0xF0 a lower one would be an
      // overlong form, and after 0xF4 a higher one would pass U+10FFFF.
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90) ||
          (lead == 0xF4 && second > 0x8F)) {
        valid = false;
      }
    }
    // A bad sequence costs one space and one byte, and decoding resumes at the very next byte.
    // 0xE2 0x82 0x41 therefore gives two spaces and 'A', so no valid character after the damage is
    // swallowed.
    if (!valid) {
      t.out[written++] = u' ';
      status = kTextInvalidInput;
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead, then appends six bits for each further byte. 0xE2 0x82
    // 0xAC gives 0x2, then 0x82, then 0x20AC.
    std::uint32_t cp = lead & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
    for (std::uint32_t k = 1; k < len; ++k) cp = (cp << 6) | (in[i + k] & 0x3Fu);
    // An encoded surrogate is well formed as a byte pattern, so the tests above let it through. It
    // yields a single space for the whole sequence, where an invalid sequence gives one for each
    // byte skipped.
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      t.out[written++] = u' ';
      // Invalid input, once met, is what the caller must learn: 101 is not
      // covered up by a later replacement.
      if (status != kTextInvalidInput) status = kTextReplaced;
    } else if (cp > 0xFFFF) {
      // With room for one unit only, decoding stops rather than write half a pair. The last unit
      // of the room then stays unused.
      if (t.room - written < 2) break;
      t.out[written++] = HighSurrogateOf(cp);
      t.out[written++] = LowSurrogateOf(cp);
    } else {
      t.out[written++] = static_cast<char16_t>(cp);
    }
    i += len;
  }
  *t.length = written;
  return status;
}

// byteCount is the room on entry and the bytes written on return, whatever the status. Encoding
// ends at the unit limit or at the first 0 unit.
int EncodeUtf8(const UniString& source, std::uint32_t unitLimit, char* output,
               std::uint32_t& byteCount) {
  const char16_t* units = source.GetUnits();
  const std::uint32_t n = EncodableUnits(source, unitLimit);
  const std::uint32_t room = byteCount;
  std::uint32_t written = 0;
  for (std::uint32_t i = 0; i < n && units[i] != 0; ++i) {
    std::uint32_t cp = units[i];
    std::uint32_t consumed = 1;
    // A high surrogate pairs only with a low one inside the limit; any other
    // surrogate has no UTF-8 form and ends the encoding like a full buffer.
    if (IsHighSurrogate(cp) && i + 1 < n && IsLowSurrogate(units[i + 1])) {
      cp = CombineSurrogates(cp, units[i + 1]);
      consumed = 2;
    } else if (IsLowSurrogate(cp) || IsHighSurrogate(cp)) {
      byteCount = written;
      return kTextBufferTooSmall;
    }
    const std::uint32_t need = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    // The full length is checked before the first byte goes out, so a character is not split at
    // the end of the buffer.
    if (room - written < need) {
      byteCount = written;
      return kTextBufferTooSmall;
    }
    auto put = [&](std::uint32_t b) { output[written++] = static_cast<char>(b); };
    if (need == 1) {
      put(cp);
    } else if (need == 2) {
      // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
      put(0xC0 | (cp >> 6));
      put(0x80 | (cp & 0x3F));
    } else if (need == 3) {
      put(0xE0 | (cp >> 12));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    } else {
      // Four bytes carry 3, 6, 6 and 6 bits: U+1F600 becomes 0xF0 0x9F 0x98 0x80.
      put(0xF0 | (cp >> 18));
      put(0x80 | ((cp >> 12) & 0x3F));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    }
    // The loop itself steps over one unit, so only the second half of a pair is added here.
    i += consumed - 1;
  }
  byteCount = written;
  return kTextComplete;
}

// --- UTF-16, UCS-2, UTF-32 --------------------------------------------------------

int NativeUtf16Decoder(UniString& target, const char16_t* input) {
  return DecodeUnits16<false, true>(target, input);
}
int SwappedUtf16Decoder(UniString& target, const char16_t* input) {
  return DecodeUnits16<true, true>(target, input);
}
// The UCS-2 decoders differ from the UTF-16 ones in that they stop at a 0 unit and do not check
// surrogates. The byte-order mark is treated alike.
int NativeUcs2Decoder(UniString& target, const char16_t* input) {
  return DecodeUnits16<false, false>(target, input);
}
int SwappedUcs2Decoder(UniString& target, const char16_t* input) {
  return DecodeUnits16<true, false>(target, input);
}
// Also serves the UCS-2 code of the same byte order in the encoder table, since 16-bit units are
// written unchanged and surrogates are not checked.
int EncodeUtf16BigEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                         std::uint32_t& byteCount) {
  return EncodeUnits<2, true>(source, unitLimit, output, byteCount);
}
int EncodeUtf16LittleEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                            std::uint32_t& byteCount) {
  return EncodeUnits<2, false>(source, unitLimit, output, byteCount);
}

int Utf32SwappedDecoder(UniString& target, const char32_t* input) {
  return DecodeUnits32<true>(target, input);
}
int Utf32NativeDecoder(UniString& target, const char32_t* input) {
  return DecodeUnits32<false>(target, input);
}
int EncodeUtf32BigEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                         std::uint32_t& byteCount) {
  return EncodeUnits<4, true>(source, unitLimit, output, byteCount);
}
int EncodeUtf32LittleEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                            std::uint32_t& byteCount) {
  return EncodeUnits<4, false>(source, unitLimit, output, byteCount);
}

// --- ISO-8859-1 and US-ASCII ------------------------------------------------------

int DecodeLatin1(UniString& target, const char* input) {
  // Each byte value is its own code point, so the mapping has no failing case.
  return DecodeByteWise(target, input, [](unsigned b) -> int { return b; });
}

int EncodeLatin1(const UniString& source, std::uint32_t unitLimit, char* output,
                 std::uint32_t& byteCount) {
  // -1 marks a unit that has no byte in this charset. Both halves of a surrogate pair lie above
  // 0xFF, so each of them gets it.
  return EncodeByteWise(source, unitLimit, output, byteCount,
                        [](char16_t u) { return u <= 0xFF ? static_cast<int>(u) : -1; });
}

int DecodeUsAscii(UniString& target, const char* input) {
  // The conditional has an unsigned type because b is unsigned; the conversion to the int return
  // type brings the -1 back.
  return DecodeByteWise(target, input, [](unsigned b) -> int { return b < 0x80 ? b : -1; });
}

int EncodeUsAscii(const UniString& source, std::uint32_t unitLimit, char* output,
                  std::uint32_t& byteCount) {
  return EncodeByteWise(source, unitLimit, output, byteCount,
                        [](char16_t u) { return u < 0x80 ? static_cast<int>(u) : -1; });
}

// --- The tables ---------------------------------------------------------------------

namespace {
// The pointer type of each constant selects the matching UnsupportedCodec overload, which the bare
// name alone could not do.
constexpr CharsetDecoder kRefuseBytes = &UnsupportedCodec;
constexpr CharsetUnitDecoder kRefuseUnits = &UnsupportedCodec;
constexpr CharsetWideUnitDecoder kRefuseWide = &UnsupportedCodec;
}  // namespace

// The charset code is the index, so the order of entries is part of the interface and a new code
// needs a slot in all four tables. A forgotten entry at the end would compile as a null pointer.
// Each code has a real decoder in exactly one of the three decoder tables, and the refusing
// entries fill the rest.
const CharsetDecoder CharsetByteDecoderTable[kCharsetCodeCount] = {
    kRefuseBytes, kRefuseBytes, kRefuseBytes, kRefuseBytes,  // 0-3
    &DecodeUtf8,                                             // 4
    kRefuseBytes, kRefuseBytes, kRefuseBytes, kRefuseBytes,  // 5-8
    &DecodeLatin1,                                           // 9
    &DecodeWithPage<kCodePageIso8859_2>,                     // 10
    &DecodeWithPage<kCodePageIso8859_3>,                     // 11
    &DecodeWithPage<kCodePageIso8859_4>,                     // 12
    &DecodeWithPage<kCodePageIso8859_5>,                     // 13
    &DecodeWithPage<kCodePageIso8859_6>,                     // 14
    &DecodeWithPage<kCodePageIso8859_7>,                     // 15
    &DecodeWithPage<kCodePageIso8859_8>,                     // 16
    &DecodeWithPage<kCodePageIso8859_9>,                     // 17
    &DecodeWithPage<kCodePageIso8859_10>,                    // 18
    &DecodeWithPage<kCodePageIso8859_15>,                    // 19
    &DecodeWithPage<kCodePageIbm437>,                        // 20
    &DecodeWithPage<kCodePageIbm850>,                        // 21
    &DecodeWithPage<kCodePageIbm852>,                        // 22
    &DecodeWithPage<kCodePageIbm855>,                        // 23
    &DecodeWithPage<kCodePageIbm857>,                        // 24
    &DecodeWithPage<kCodePageIbm862>,                        // 25
    &DecodeWithPage<kCodePageWindows1250>,                   // 26
    &DecodeWithPage<kCodePageWindows1251>,                   // 27
    &DecodeWithPage<kCodePageWindows1252>,                   // 28
    &DecodeWithPage<kCodePageWindows1253>,                   // 29
    &DecodeWithPage<kCodePageWindows1254>,                   // 30
    &DecodeWithPage<kCodePageWindows1255>,                   // 31
    &DecodeWithPage<kCodePageWindows1256>,                   // 32
    &DecodeWithPage<kCodePageWindows1257>,                   // 33
    &DecodeWithPage<kCodePageBig5>,                          // 34
    &DecodeWithPage<kCodePageShiftJis>,                      // 35
    &DecodeWithPage<kCodePageGbk>,                           // 36
    &DecodeWithPage<kCodePageUhc>,                           // 37
    &DecodeUsAscii,                                          // 38
    &DecodeEbcdic,                                           // 39
    &DecodeShiftJis2004,                                     // 40
};

// Serves codes 2, 3, 7 and 8 only. In each pair the lower code is the swapped, big-endian form, as
// the encoder table shows for the same codes.
const CharsetUnitDecoder CharsetUnit16DecoderTable[kCharsetCodeCount] = {
    kRefuseUnits,        kRefuseUnits,       &SwappedUtf16Decoder, &NativeUtf16Decoder,  // 0-3
    kRefuseUnits,        kRefuseUnits,       kRefuseUnits,                               // 4-6
    &SwappedUcs2Decoder, &NativeUcs2Decoder,                                             // 7-8
    kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits,  // 9-14
    kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits,  // 15-20
    kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits,  // 21-26
    kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits,  // 27-32
    kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits, kRefuseUnits,  // 33-38
    kRefuseUnits, kRefuseUnits,                                                          // 39-40
};

// Serves codes 0, 1, 5 and 6. The second pair uses the same functions as the first.
const CharsetWideUnitDecoder CharsetUnit32DecoderTable[kCharsetCodeCount] = {
    &Utf32SwappedDecoder, &Utf32NativeDecoder,                                           // 0-1
    kRefuseWide,          kRefuseWide,         kRefuseWide,                              // 2-4
    &Utf32SwappedDecoder, &Utf32NativeDecoder,                                           // 5-6
    kRefuseWide, kRefuseWide,                                                            // 7-8
    kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide,        // 9-14
    kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide,        // 15-20
    kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide,        // 21-26
    kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide,        // 27-32
    kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide, kRefuseWide,        // 33-38
    kRefuseWide, kRefuseWide,                                                            // 39-40
};

// Has a real encoder for every code, as all output is bytes whatever the unit width. Codes 17, 19
// and 28 use encoders of their own although their decoders are the generic page ones, so a change
// to those pages has to consider both sides.
const CharsetEncoder CharsetEncoderTable[kCharsetCodeCount] = {
    &EncodeUtf32BigEndian, &EncodeUtf32LittleEndian,                 // 0-1
    &EncodeUtf16BigEndian, &EncodeUtf16LittleEndian,                 // 2-3
    &EncodeUtf8,                                                     // 4
    &EncodeUtf32BigEndian, &EncodeUtf32LittleEndian,                 // 5-6
    &EncodeUtf16BigEndian, &EncodeUtf16LittleEndian,                 // 7-8
    &EncodeLatin1,                                                   // 9
    &EncodeWithPage<kCodePageIso8859_2>,                             // 10
    &EncodeWithPage<kCodePageIso8859_3>,                             // 11
    &EncodeWithPage<kCodePageIso8859_4>,                             // 12
    &EncodeWithPage<kCodePageIso8859_5>,                             // 13
    &EncodeWithPage<kCodePageIso8859_6>,                             // 14
    &EncodeWithPage<kCodePageIso8859_7>,                             // 15
    &EncodeWithPage<kCodePageIso8859_8>,                             // 16
    &EncodeIso8859_9,                                                // 17
    &EncodeWithPage<kCodePageIso8859_10>,                            // 18
    &EncodeIso8859_15,                                               // 19
    &EncodeWithPage<kCodePageIbm437>,                                // 20
    &EncodeWithPage<kCodePageIbm850>,                                // 21
    &EncodeWithPage<kCodePageIbm852>,                                // 22
    &EncodeWithPage<kCodePageIbm855>,                                // 23
    &EncodeWithPage<kCodePageIbm857>,                                // 24
    &EncodeWithPage<kCodePageIbm862>,                                // 25
    &EncodeWithPage<kCodePageWindows1250>,                           // 26
    &EncodeWithPage<kCodePageWindows1251>,                           // 27
    &EncodeWindows1252,                                              // 28
    &EncodeWithPage<kCodePageWindows1253>,                           // 29
    &EncodeWithPage<kCodePageWindows1254>,                           // 30
    &EncodeWithPage<kCodePageWindows1255>,                           // 31
    &EncodeWithPage<kCodePageWindows1256>,                           // 32
    &EncodeWithPage<kCodePageWindows1257>,                           // 33
    &EncodeWithPage<kCodePageBig5>,                                  // 34
    &EncodeWithPage<kCodePageShiftJis>,                              // 35
    &EncodeWithPage<kCodePageGbk>,                                   // 36
    &EncodeWithPage<kCodePageUhc>,                                   // 37
    &EncodeUsAscii,                                                  // 38
    &EncodeEbcdic,                                                   // 39
    &EncodeShiftJis2004,                                             // 40
};

}  // namespace QV
