// The codecs of the 8-bit code pages: table-driven ISO 8859, IBM and Windows
// code pages, the rule-encoded ISO 8859-9, ISO 8859-15 and Windows-1252, and
// EBCDIC (IBM 037).

#include "base/Search.h"
#include "text/charset/CodePageCodec.h"

namespace QV {

// The input length is read from the target's unit-length field, so the caller sets it before the
// call. Undefined bytes come from the table as an ordinary '_', so the map never answers -1 and
// the status stays 0.
int DecodeSingleBytePage(const SingleByteCodePage& page, UniString& target, const char* input) {
  return DecodeByteWise(target, input, [&page](unsigned b) -> int {
    // The table starts at firstMapped, not at byte 0: with firstMapped 0x80, byte 0x85 reads
    // decode[5].
    return b < page.firstMapped ? b : page.decode[b - page.firstMapped];
  });
}

// Needs a page with encoder tables; the three pages without them go through the rule encoders
// below. A -1 from the map makes EncodeByteWise write '_' and report 154.
int EncodeSingleBytePage(const SingleByteCodePage& page, const UniString& source,
                         std::uint32_t unitLimit, char* output, std::uint32_t& byteCount) {
  return EncodeByteWise(source, unitLimit, output, byteCount, [&page](char16_t u) -> int {
    if (u < page.firstMapped) return u;
    // For a unit below directFirst the unsigned subtraction wraps to a huge value, so the offset
    // is used only after the range test. With directFirst 0x400, unit 0x410 gives offset 0x10.
    const unsigned offset = static_cast<unsigned>(u) - page.directFirst;
    if (u >= page.directFirst && offset < page.directCount) {
      // The direct block has the last word on its units: a 0 here means unmapped, and encodeUnits
      // is not searched for them.
      const std::uint8_t b = page.direct[offset];
      return b != 0 ? b : -1;
    }
    // The binary search relies on encodeUnits ascending, and its index also selects the byte, so
    // both arrays must keep the same order.
    const std::int32_t k = ZBRL::BinarySearchU16(u, page.encodeUnits, page.encodeCount);
    return k >= 0 ? page.encodeBytes[k] : -1;
  });
}

// --- Encoders by rule ---------------------------------------------------------

int EncodeIso8859_9(const UniString& source, std::uint32_t unitLimit, char* output,
                    std::uint32_t& byteCount) {
  return EncodeByteWise(source, unitLimit, output, byteCount, [](char16_t u) -> int {
    switch (u) {
      case 0x011E: return 0xD0;  // Ğ
      case 0x0130: return 0xDD;  // İ
      case 0x015E: return 0xDE;  // Ş
      case 0x011F: return 0xF0;  // ğ
      case 0x0131: return 0xFD;  // ı
      case 0x015F: return 0xFE;  // ş
      // Without these cases U+00D0 (Ð) would go out as byte 0xD0 and read back as Ğ; it becomes
      // '_' instead.
      case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE:
        return -1;  // positions the Turkish letters take
      default:
        return u <= 0xFF ? u : -1;
    }
  });
}

int EncodeIso8859_15(const UniString& source, std::uint32_t unitLimit, char* output,
                     std::uint32_t& byteCount) {
  return EncodeByteWise(source, unitLimit, output, byteCount, [](char16_t u) -> int {
    switch (u) {
      case 0x20AC: return 0xA4;  // €
      case 0x0160: return 0xA6;  // Š
      case 0x0161: return 0xA8;  // š
      case 0x017D: return 0xB4;  // Ž
      case 0x017E: return 0xB8;  // ž
      case 0x0152: return 0xBC;  // Œ
      case 0x0153: return 0xBD;  // œ
      case 0x0178: return 0xBE;  // Ÿ
      // For example, U+00A4 (¤) becomes '_', because byte 0xA4 now stands for €.
      case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
        return -1;  // positions the eight characters above take
      default:
        return u <= 0xFF ? u : -1;
    }
  });
}

int EncodeWindows1252(const UniString& source, std::uint32_t unitLimit, char* output,
                      std::uint32_t& byteCount) {
  return EncodeByteWise(source, unitLimit, output, byteCount, [](char16_t u) -> int {
    switch (u) {
      case 0x20AC: return 0x80;
      case 0x201A: return 0x82;
      case 0x0192: return 0x83;
      case 0x201E: return 0x84;
      case 0x2026: return 0x85;
      case 0x2020: return 0x86;
      case 0x2021: return 0x87;
      case 0x02C6: return 0x88;
      case 0x2030: return 0x89;
      case 0x0160: return 0x8A;
      case 0x2039: return 0x8B;
      case 0x0152: return 0x8C;
      case 0x017D: return 0x8E;
      case 0x2018: return 0x91;
      case 0x2019: return 0x92;
      case 0x201C: return 0x93;
      case 0x201D: return 0x94;
      case 0x2022: return 0x95;
      case 0x2013: return 0x96;
      case 0x2014: return 0x97;
      case 0x02DC: return 0x98;
      case 0x2122: return 0x99;
      case 0x0161: return 0x9A;
      case 0x203A: return 0x9B;
      case 0x0153: return 0x9C;
      case 0x017E: return 0x9E;
      case 0x0178: return 0x9F;
      // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are therefore never produced.
      default:
        // The C1 controls: the code page puts the characters above in
        // their place and leaves the other five bytes undefined.
        if (u >= 0x80 && u <= 0x9F) return -1;
        // U+00E9 passes as 0xE9, while U+0411, which has no case above, becomes '_'.
        return u <= 0xFF ? u : -1;
    }
  });
}

// --- EBCDIC -----------------------------------------------------------------------

int DecodeEbcdic(UniString& target, const char* input) {
  // The table has an entry for each of the 256 byte values, so no range check is needed.
  return DecodeByteWise(target, input, [](unsigned b) -> int { return kEbcdic037ToLatin1[b]; });
}

int EncodeEbcdic(const UniString& source, std::uint32_t unitLimit, char* output,
                 std::uint32_t& byteCount) {
  // The range test must come before the lookup, as the table has only 256 entries. The replacement
  // bypasses the map, so it has to be an EBCDIC byte already; ASCII '_' (0x5F) would read back as
  // another character.
  return EncodeByteWise(
      source, unitLimit, output, byteCount,
      [](char16_t u) -> int { return u <= 0xFF ? kLatin1ToEbcdic037[u] : -1; },
      kEbcdicReplacementByte);
}

}  // namespace QV
