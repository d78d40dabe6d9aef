// Helpers of the charset tests: running a decoder or an encoder of the
// charset tables under its contract and reading back what it wrote.

#ifndef QV_TESTS_TEXT_CHARSETTESTSUPPORT_H
#define QV_TESTS_TEXT_CHARSETTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/charset/CharsetCodecs.h"
#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"

namespace QV::CharsetTesting {

// Runs a decoder under its contract: the target's unit length holds the input
// length and its buffer has room for `room` units and the terminator.
template <typename Decoder, typename Input>
int Decode(Decoder decoder, const Input* input, std::uint32_t inputLength, std::uint32_t room,
           std::u16string& out) {
  UniString target;
  target.Reserve(2 * room + 2);
  std::uint32_t* length = nullptr;
  target.GetBufferAndLengthField(&length);
  *length = inputLength;
  const int status = decoder(target, input);
  target.RecomputeLengthsAndFlags();
  out = UniStringTesting::Text(target);
  return status;
}

// Decodes bytes through the table with room for `unitsPerByte` units a byte
// (code 40 needs two).
inline int DecodeBytes(CharsetCode code, const std::string& bytes, std::u16string& out,
                       std::uint32_t unitsPerByte = 1) {
  const auto n = static_cast<std::uint32_t>(bytes.size());
  return Decode(CharsetByteDecoderTable[code], bytes.data(), n, unitsPerByte * n, out);
}

inline int DecodeUnits(CharsetCode code, const std::u16string& units, std::u16string& out) {
  const auto n = static_cast<std::uint32_t>(units.size());
  return Decode(CharsetUnit16DecoderTable[code], units.c_str(), n, n, out);
}

inline int DecodeWide(CharsetCode code, const std::u32string& values, std::u16string& out) {
  const auto n = static_cast<std::uint32_t>(values.size());
  return Decode(CharsetUnit32DecoderTable[code], values.c_str(), 2 * n, 2 * n, out);
}

// Encodes through the table with `room` bytes; `out` receives the bytes
// written. Bytes past them are checked to stay untouched.
inline int Encode(CharsetCode code, const UniString& s, std::uint32_t room, std::string& out,
                  std::uint32_t unitLimit = UINT32_MAX) {
  std::string buffer(room + 8, '\x7E');
  std::uint32_t count = room;
  const int status = CharsetEncoderTable[code](s, unitLimit, buffer.data(), count);
  EXPECT_LE(count, room);
  for (std::size_t i = count; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '\x7E') << i;
  out = buffer.substr(0, count);
  return status;
}

inline int Encode(CharsetCode code, const std::u16string& units, std::uint32_t room,
                  std::string& out, std::uint32_t unitLimit = UINT32_MAX) {
  return Encode(code, UniStringTesting::Make(units), room, out, unitLimit);
}

}  // namespace QV::CharsetTesting

#endif  // QV_TESTS_TEXT_CHARSETTESTSUPPORT_H
