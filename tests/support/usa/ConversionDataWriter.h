// The address-conversion data of a CASS fixture for one converted address:
// the conversion bit table ("USA5C104.MD") holding the key of the old
// address, and record file 0 ("USA5C103.MD") with the ZIP+4 detail records
// of the new one and, in its value table, the bytes that the key's two
// digests choose, spelling the new address's 11-digit conversion code.
//
//     QV::Testing::WriteConversionData(temp, "62702RR 2 BOX 5", "62701123406",
//                                      {{"627011234", {"N_MAIN_ST_|100_198_E|||S|C005"}}});
//
// The value table spans its six 32 MiB sections; the file is written with
// a hole there, so it takes a few blocks of disk.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_CONVERSIONDATAWRITER_H
#define QV_TESTS_SUPPORT_USA_CONVERSIONDATAWRITER_H

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "support/usa/CassFileSetWriter.h"
#include "support/usa/Zip4RecordFileWriter.h"
#include "usa/CassTables.h"

namespace QV::Testing {

// The first 20 bytes of the SHA-256 digest of `n` bytes.
inline Digest20 ConversionDigest(const std::uint8_t* bytes, std::uint32_t n) {
  Digest20 d;
  DigestSha256Prefix(&d, bytes, n);
  return d;
}

// A conversion bit table of `size` bytes (a power of two) holding `keys`,
// each padded with blanks to its 55 bytes.
inline ByteVector ConversionBitTable(const std::vector<std::string>& keys,
                                     std::uint32_t size = 1024) {
  ByteVector bits(size, 0);
  for (std::string key : keys) {
    key.resize(55, ' ');
    const Digest20 d = ConversionDigest(reinterpret_cast<const std::uint8_t*>(key.data()), 55);
    for (int k = 0; k <= 16; k += 2) {
      const std::uint32_t w = (std::uint32_t{d.bytes[k]} << 24) | (d.bytes[k + 1] << 16) |
                              (d.bytes[k + 2] << 8) | d.bytes[k + 3];
      bits[w & (size - 1)] |= static_cast<std::uint8_t>(0x80u >> (d.bytes[k] >> 5));
    }
  }
  return bits;
}

// Writes the bit table of `key` and record file 0 with `records` and the
// value bytes of `code` (11 digits) for `key`.
inline void WriteConversionData(TempFiles& temp, const std::string& key, const std::string& code,
                                const Zip4Records& records) {
  temp.Write("USA5C104.MD", ConversionBitTable({key}));
  const std::string path = WriteZip4RecordFile(temp, records);
  ByteVector image;
  {
    std::ifstream in(path, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  auto get32 = [&image](std::size_t at) {
    return (std::uint32_t{image[at]} << 24) | (std::uint32_t{image[at + 1]} << 16) |
           (std::uint32_t{image[at + 2]} << 8) | image[at + 3];
  };
  // The value table (the section at 1016, empty as written) grows to six
  // sections: every section behind it moves on by as much.
  constexpr std::uint32_t kSectionBytes = 1u << 25;
  constexpr std::uint32_t kGrowth = 6 * kSectionBytes;
  const std::uint32_t table = get32(1016);
  for (int field = 1020; field <= 1052; field += 4) {
    const std::uint32_t offset = get32(field);
    if (offset >= table && offset != 0) Put32(image, field, offset + kGrowth);
  }
  Put32(image, 1152, static_cast<std::uint32_t>(image.size()) + kGrowth);
  Put32(image, 12284, ZBRL::PearsonHash16(image.data(), 12272));

  // The value: base 254, least significant first, each byte its digit plus
  // one; the sixth byte stays 0 and ends it.
  std::uint64_t value = std::stoull(code);
  std::uint8_t bytes[5];
  for (std::uint8_t& b : bytes) {
    b = static_cast<std::uint8_t>(value % 254 + 1);
    value /= 254;
  }
  // The windows over both digests: byte i at the window four bytes on from
  // the one of byte i - 1, in section i.
  std::string padded = key;
  padded.resize(55, ' ');
  const Digest20 first = ConversionDigest(reinterpret_cast<const std::uint8_t*>(padded.data()), 55);
  const Digest20 second = ConversionDigest(first.bytes, 20);
  std::uint8_t windows[40];
  std::memcpy(windows, first.bytes, 20);
  std::memcpy(windows + 20, second.bytes, 20);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()), table);
  out.seekp(static_cast<std::streamoff>(table) + kGrowth);
  out.write(reinterpret_cast<const char*>(image.data()) + table,
            static_cast<std::streamsize>(image.size() - table));
  for (int i = 0; i < 5; ++i) {
    const std::uint8_t* w = windows + 4 * i + 1;
    const std::uint32_t word =
        ((std::uint32_t{w[0]} << 24) | (w[1] << 16) | (w[2] << 8) | w[3]) & (kSectionBytes - 1);
    out.seekp(static_cast<std::streamoff>(table) + word + std::streamoff{i} * kSectionBytes);
    out.put(static_cast<char>(bytes[i]));
  }
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_CONVERSIONDATAWRITER_H
