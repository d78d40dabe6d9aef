// Writes a German address-code file ("DEU5AC.MD" and the like): kind 1
// keys "1_0815" (two entries: postal code 10115, locality Berlin, street
// Hauptstr with house number 12; and postal code 10117 alone) and "1_4711"
// (no entries), kind 2 key "1_9999", kind 3 key "3_77"; Latin-1 texts.
//
//     Testing::CodeFile().Write(temp, "DEU5AC.MD");

#ifndef QV_TESTS_SUPPORT_REFDB_ADDRESSCODEFILEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_ADDRESSCODEFILEWRITER_H

#include <string>

#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

// Latin-1 text with "$" standing for the separator U+00A4.
inline std::string AddressCodeTextLatin1(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '$') c = static_cast<char>(0xA4);
  }
  return out;
}

// An address-code file: kind 1 keys "1_0815" (two entries) and "1_4711"
// (no entries), kind 2 key "1_9999", kind 3 key "3_77".
inline GeoFileWriter CodeFile() {
  GeoFileWriter w(3, 1040);
  w.layout = 1;
  w.headerBytes[11] = TextBytes("1;DEU|2;ENG");
  w.headerBytes[70] = ByteVector{4};
  w.headerBytes[374] = ByteVector{1};  // Latin-1 texts
  w.indexes[0] = BuildKeyIndex({"1_0815", "1_4711"}, 5);
  w.indexes[1] = BuildKeyIndex({"1_9999"}, 3);
  w.indexes[2] = BuildKeyIndex({"3_77"}, 1);
  // Ids: A at byte 0, C at 8, B at 16.
  w.Section(1012) = U32s({1, 0, 1, 2, 1, 0});
  w.Section(1016) = TextBytes("12|14");
  auto record = [](std::uint32_t n, std::uint32_t a, std::uint32_t c, std::uint32_t b,
                   std::uint32_t textLength) {
    return U32s({n, a, c, b, 0, textLength});
  };
  ByteVector kind1 = record(2, 0, 8, 16, 5);
  Append(kind1, record(0, 0, 0, 0, 0));
  w.Section(1032) = kind1;
  w.Section(1036) = record(1, 0, 12, 20, 0);
  w.Section(1040) = record(1, 4, 8, 20, 0);
  for (int pass = 0; pass < 2; ++pass) {
    const std::uint32_t base = pass == 0 ? 0 : w.OffsetOf(1008);
    ByteVector chars, area, postal, delivery;
    AddLookupText(area, chars, base, AddressCodeTextLatin1("Berlin$L1xxx1"));
    AddLookupText(postal, chars, base, AddressCodeTextLatin1("10115$P1"));
    AddLookupText(postal, chars, base, AddressCodeTextLatin1("10117$P1"));
    AddLookupText(delivery, chars, base, AddressCodeTextLatin1("Hauptstr$S1xxx1"));
    w.Section(1008) = chars;
    w.Section(1020) = area;
    w.Section(1024) = postal;
    w.Section(1028) = delivery;
    w.counts[1056] = 1;
    w.counts[1060] = 2;
    w.counts[1064] = 1;
    w.Build();
  }
  return w;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_ADDRESSCODEFILEWRITER_H
