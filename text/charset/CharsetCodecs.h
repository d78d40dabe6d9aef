// The codec tables of the charset boundary: per charset code, the decoder of
// 8-bit input, of 16-bit units and of 32-bit units, and the encoder.
//
// UniString reaches every codec through these four 41-entry tables, indexed
// by the CharsetCode (text/charset/CharsetCodes.h); callers check the code (0-40)
// before they index. A slot without a codec of its kind holds
// UnsupportedCodec, which returns 102 and changes nothing.
//
// Decoder contract: called with the target string and the input. On entry the
// string's unit length holds the input length (bytes for 8-bit input, units
// for 16-bit input, twice the values for 32-bit input) and its buffer has room
// for that many units plus the terminator (two units per byte for code 40).
// The decoder writes the units, sets the unit length to the number written and
// returns a status (text/charset/CharsetCodes.h). The caller then terminates the text
// and recomputes the class flags and the character length.
//
// Encoder contract: called with the source string, the number of units to
// encode (encoding also stops at the string's terminating 0 unit, whichever
// comes first), the output buffer and an in/out byte count: on entry the room
// (the caller keeps the terminator's width apart), on return the bytes
// written. Status 0 complete; 153 the room ran out while text remained (also
// when it is filled exactly); 154 complete, some character written as '_'.
// 153 wins over 154. An encoder never writes past the room and never reads
// past the unit limit.
//
// Declared here are the codecs of UTF-8 (4), UTF-16 and UCS-2 in both byte
// orders (2, 3, 7, 8), UTF-32 (0, 1, 5, 6), ISO-8859-1 (9) and US-ASCII (38);
// the code pages (10-37, 39, 40) are in text/charset/CodePageCodec.h.
// The machine order of 16-bit and 32-bit input is little-endian: codes 1, 3,
// 6 and 8 read native units, codes 0, 2, 5 and 7 byte-swap them.
//
// Thread-safety: the codecs keep no state and the tables are constant; any
// number of threads may convert at once, each on its own strings and buffers.

#ifndef QV_TEXT_CHARSETCODECS_H
#define QV_TEXT_CHARSETCODECS_H

#include <cstdint>

#include "text/charset/CharsetCodes.h"

namespace QV {

class UniString;

using CharsetDecoder = int (*)(UniString& target, const char* input);
using CharsetUnitDecoder = int (*)(UniString& target, const char16_t* input);
using CharsetWideUnitDecoder = int (*)(UniString& target, const char32_t* input);
using CharsetEncoder = int (*)(const UniString& source, std::uint32_t unitLimit, char* output,
                               std::uint32_t& byteCount);

// Decoders of 8-bit input: 102 for codes 0-3 and 5-8, UTF-8 for code 4, the
// code pages for codes 9-40.
extern const CharsetDecoder CharsetByteDecoderTable[kCharsetCodeCount];
// Decoders of 16-bit units: codes 2, 3, 7 and 8; all others 102.
extern const CharsetUnitDecoder CharsetUnit16DecoderTable[kCharsetCodeCount];
// Decoders of 32-bit units: codes 0 and 5 byte-swapped UTF-32, 1 and 6
// native UTF-32; all others 102.
extern const CharsetWideUnitDecoder CharsetUnit32DecoderTable[kCharsetCodeCount];
// Encoders, one per code (5 and 6 share those of 0 and 1).
extern const CharsetEncoder CharsetEncoderTable[kCharsetCodeCount];

// The entry of a slot without a decoder of its kind: returns 102, changes
// nothing.
int UnsupportedCodec(UniString& target, const char* input);
int UnsupportedCodec(UniString& target, const char16_t* input);
int UnsupportedCodec(UniString& target, const char32_t* input);

// UTF-8 (code 4). The decoder skips a leading EF BB BF; an invalid lead byte
// or sequence (overlong forms, cut sequences, values above U+10FFFF) becomes
// one U+0020 for its lead byte, decoding going on at the next byte (101); an
// encoded surrogate becomes U+0020 (154). The status is 101 when any invalid
// input was met, else 154 when a surrogate was replaced, else 0. The encoder writes a pair as four bytes; a lone low surrogate ends
// it with 153, a high surrogate without its low surrogate is written as '_'
// (154).
int DecodeUtf8(UniString& target, const char* input);
int EncodeUtf8(const UniString& source, std::uint32_t unitLimit, char* output,
               std::uint32_t& byteCount);

// 16-bit input of code 3 in machine order: drops a leading U+FEFF; a leading
// U+FFFE, a high surrogate not followed by a low one or a lone low surrogate
// empties the string (unit length 0) and gives 101. Converts exactly the
// given number of units.
int NativeUtf16Decoder(UniString& target, const char16_t* input);
// Code 2: the same on byte-swapped units.
int SwappedUtf16Decoder(UniString& target, const char16_t* input);
// UCS-2 (8 native, 7 byte-swapped): the byte-order mark as above; units are
// copied without a surrogate check up to the first 0 unit.
int NativeUcs2Decoder(UniString& target, const char16_t* input);
int SwappedUcs2Decoder(UniString& target, const char16_t* input);
// Encoders of 16-bit units, big-endian (2, 7) and little-endian (3, 8):
// whole units only, copied unchanged.
int EncodeUtf16BigEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                         std::uint32_t& byteCount);
int EncodeUtf16LittleEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                            std::uint32_t& byteCount);

// 32-bit input up to the first 0 value, byte-swapped (0, 5) or native (1, 6):
// a byte-order mark of the own order is skipped, one of the other order
// empties the string with 101; U+D800-U+DFFF becomes U+FFFD (154); a value
// above U+FFFF becomes a surrogate pair (154); a value above U+10FFFF empties
// the string with 101.
int Utf32SwappedDecoder(UniString& target, const char32_t* input);
int Utf32NativeDecoder(UniString& target, const char32_t* input);
// Encoders of 32-bit values, big-endian (0, 5) and little-endian (1, 6): a
// surrogate pair as its code point, any other unit as its value.
int EncodeUtf32BigEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                         std::uint32_t& byteCount);
int EncodeUtf32LittleEndian(const UniString& source, std::uint32_t unitLimit, char* output,
                            std::uint32_t& byteCount);

// ISO-8859-1 (9): each byte widened; units up to U+00FF written as bytes,
// others as '_' (154), each unit of a pair on its own.
int DecodeLatin1(UniString& target, const char* input);
int EncodeLatin1(const UniString& source, std::uint32_t unitLimit, char* output,
                 std::uint32_t& byteCount);

// US-ASCII (38): bytes 0x80-0xFF decode to U+0020 and give 101; units from
// U+0080 up are written as '_' (154).
int DecodeUsAscii(UniString& target, const char* input);
int EncodeUsAscii(const UniString& source, std::uint32_t unitLimit, char* output,
                  std::uint32_t& byteCount);

}  // namespace QV

#endif  // QV_TEXT_CHARSETCODECS_H
