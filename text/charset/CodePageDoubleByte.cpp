// The codecs of the double-byte charsets: Big5, Shift_JIS, GBK and UHC
// through one pair table each, and Shift_JIS-2004 with its supplementary
// characters and combining pairs.

#include "base/Search.h"
#include "text/CharClass.h"
#include "text/charset/CodePageCodec.h"

namespace QV {

namespace {

bool IsLeadByte(const DoubleByteCodePage& page, unsigned b) {
  return (b >= page.leadFirst && b <= page.leadLast) ||
         (b >= page.leadFirst2 && b <= page.leadLast2);
}

// What a byte from 0x80 up that is not a lead byte decodes to; sets 154
// when the charset gives it no meaning.
char16_t DecodeSingleHighByte(const DoubleByteCodePage& page, unsigned b, int& status) {
  if (page.halfWidthKatakana && b >= 0xA1 && b <= 0xDF) {
    return static_cast<char16_t>(0xFF61 + (b - 0xA1));
  }
  if (b == 0x80 && page.byte80 != u'_') return page.byte80;
  status = kTextReplaced;
  return u'_';
}

// The decoding loop shared by the double-byte charsets. `decodeCode`
// (code, out, room) writes the units of a two-byte code at `out` and returns
// how many (1 or 2), 0 when the code is not in the table, or -1 when the
// units do not fit into `room`.
template <typename DecodeCode>
int DecodeDoubleByteLoop(const DoubleByteCodePage& page, UniString& target, const char* input,
                         DecodeCode decodeCode) {
  DecodeTarget t = OpenDecodeTarget(target);
  const auto* in = reinterpret_cast<const unsigned char*>(input);
  const std::uint32_t n = t.inputLength;
  std::uint32_t written = 0;
  int status = kTextComplete;
  std::uint32_t i = 0;
  while (i < n) {
    if (written == t.room) {
      status = kTextBufferTooSmall;
      break;
    }
    const unsigned b = in[i];
    if (b < 0x80) {
      t.out[written++] = static_cast<char16_t>(b);
      ++i;
      continue;
    }
    if (!IsLeadByte(page, b)) {
      t.out[written++] = DecodeSingleHighByte(page, b, status);
      ++i;
      continue;
    }
    if (n - i < 2) {  // a lead byte without its second byte
      status = kTextInvalidInput;
      break;
    }
    const auto code = static_cast<std::uint16_t>((b << 8) | in[i + 1]);
    const int units = decodeCode(code, t.out + written, t.room - written);
    if (units < 0) {
      status = kTextBufferTooSmall;
      break;
    }
    if (units == 0) {
      status = kTextInvalidInput;
      break;
    }
    written += static_cast<std::uint32_t>(units);
    i += 2;
  }
  *t.length = written;
  return status;
}

// The common loop of the double-byte encoders. `encode` (units, i, n, code,
// consumed) gives the code of the character at unit i (a value below 0x100
// is one byte) and how many units it takes, or false when it has none (the
// character is then written as one '_' for `consumed` units).
template <typename EncodeUnit>
int EncodeDoubleByteLoop(const UniString& source, std::uint32_t unitLimit, char* output,
                         std::uint32_t& byteCount, EncodeUnit encode) {
  const char16_t* units = source.GetUnits();
  const std::uint32_t n = EncodableUnits(source, unitLimit);
  const std::uint32_t room = byteCount;
  std::uint32_t written = 0;
  int status = kTextComplete;
  std::uint32_t i = 0;
  while (i < n && units[i] != 0) {
    if (written == room) {
      byteCount = written;
      return kTextBufferTooSmall;
    }
    std::uint16_t code = 0;
    std::uint32_t consumed = 1;
    if (!encode(units, i, n, code, consumed)) {
      output[written++] = kReplacementByte;
      status = kTextReplaced;
    } else if (code < 0x100) {
      output[written++] = static_cast<char>(code);
    } else {
      if (room - written < 2) {  // a two-byte code is never split
        byteCount = written;
        return kTextBufferTooSmall;
      }
      output[written++] = static_cast<char>(code >> 8);
      output[written++] = static_cast<char>(code & 0xFF);
    }
    i += consumed;
  }
  byteCount = written;
  return status;
}

// The code of a single unit: ASCII and the half-width katakana by rule, the
// rest through the pairs ordered by unit.
bool EncodeSingleUnit(const DoubleByteCodePage& page, char16_t u, std::uint16_t& code) {
  if (u < 0x80) {
    code = u;
    return true;
  }
  if (page.halfWidthKatakana && u >= 0xFF61 && u <= 0xFF9F) {
    code = static_cast<std::uint16_t>(0xA1 + (u - 0xFF61));
    return true;
  }
  const std::int32_t k = ZBRL::BinarySearchU16(u, page.units, page.unitCount);
  if (k < 0) return false;
  code = page.unitCodes[k];
  return true;
}

// Writes a code point above U+FFFF as its surrogate pair.
void WriteSurrogatePair(std::uint32_t cp, char16_t* out) {
  out[0] = HighSurrogateOf(cp);
  out[1] = LowSurrogateOf(cp);
}

}  // namespace

int DecodeDoubleByte(const DoubleByteCodePage& page, UniString& target, const char* input) {
  return DecodeDoubleByteLoop(page, target, input,
                              [&page](std::uint16_t code, char16_t* out, std::uint32_t) {
                                const std::int32_t k =
                                    ZBRL::BinarySearchU16(code, page.codes, page.codeCount);
                                if (k < 0) return 0;
                                *out = page.codeUnits[k];
                                return 1;
                              });
}

int EncodeDoubleByte(const DoubleByteCodePage& page, const UniString& source,
                         std::uint32_t unitLimit, char* output, std::uint32_t& byteCount) {
  return EncodeDoubleByteLoop(
      source, unitLimit, output, byteCount,
      [&page](const char16_t* units, std::uint32_t i, std::uint32_t, std::uint16_t& code,
              std::uint32_t&) { return EncodeSingleUnit(page, units[i], code); });
}

bool FindUnitPair(char16_t first, char16_t second, const std::uint32_t* keys,
                  std::uint32_t count, std::int32_t& index) {
  const std::uint32_t key = (static_cast<std::uint32_t>(first) << 16) | second;
  index = ZBRL::BinarySearchU32(key, keys, count);
  return index >= 0;
}

// --- Shift_JIS-2004 -----------------------------------------------------------------

int DecodeShiftJis2004(UniString& target, const char* input) {
  const ShiftJis2004Tables& sj = kCodePageShiftJis2004;
  return DecodeDoubleByteLoop(
      sj.singles, target, input, [](std::uint16_t code, char16_t* out, std::uint32_t room) {
        std::int32_t k = ZBRL::BinarySearchU16(code, sj.combiningCodes, sj.combiningCount);
        if (k >= 0) {
          if (room < 2) return -1;
          const std::uint32_t pair = sj.combiningUnitPairs[k];
          out[0] = static_cast<char16_t>(pair >> 16);
          out[1] = static_cast<char16_t>(pair & 0xFFFF);
          return 2;
        }
        k = ZBRL::BinarySearchU16(code, sj.supplementaryCodes, sj.supplementaryCount);
        if (k >= 0) {
          if (room < 2) return -1;
          WriteSurrogatePair(sj.supplementaryCodePoints[k], out);
          return 2;
        }
        k = ZBRL::BinarySearchU16(code, sj.singles.codes, sj.singles.codeCount);
        if (k < 0) return 0;
        *out = sj.singles.codeUnits[k];
        return 1;
      });
}

int EncodeShiftJis2004(const UniString& source, std::uint32_t unitLimit, char* output,
                       std::uint32_t& byteCount) {
  const ShiftJis2004Tables& sj = kCodePageShiftJis2004;
  return EncodeDoubleByteLoop(
      source, unitLimit, output, byteCount,
      [](const char16_t* units, std::uint32_t i, std::uint32_t n, std::uint16_t& code,
            std::uint32_t& consumed) {
        const char16_t u = units[i];
        // The second unit is read only within the limit; the terminator
        // never pairs, as no pair ends in U+0000.
        const bool hasNext = i + 1 < n;
        std::int32_t k = -1;
        if (hasNext &&
            FindUnitPair(u, units[i + 1], sj.combiningByUnitPair, sj.combiningCount, k)) {
          code = sj.combiningCodesByUnitPair[k];
          consumed = 2;
          return true;
        }
        if (hasNext && IsHighSurrogate(u) && IsLowSurrogate(units[i + 1])) {
          consumed = 2;
          const std::uint32_t cp = CombineSurrogates(u, units[i + 1]);
          k = ZBRL::BinarySearchU32(cp, sj.supplementaryByCodePoint, sj.supplementaryCount);
          if (k < 0) return false;
          code = sj.supplementaryCodesByCodePoint[k];
          return true;
        }
        return EncodeSingleUnit(sj.singles, u, code);
      });
}

}  // namespace QV
