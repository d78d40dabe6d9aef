// Writes the seed corpus of fuzz/DatabaseFileFuzz.cpp from the test
// fixture writer: one small sound file of each class, prefixed by the byte
// that picks the class. Built and run by hand (fuzz/README.md):
//
//   g++ -std=c++20 -I. -Itests tools/refdb_fuzz_seeds.cpp \
//       build/release/libqv_refdata.a build/release/libqv_model.a \
//       build/release/libqv_text.a build/release/libqv_refdata.a \
//       build/release/libqv_usa.a build/release/libqv_base.a -o /tmp/seeds
//   /tmp/seeds fuzz/corpus/DatabaseFileFuzz

#include <fstream>
#include <string>

#include "support/refdb/RefDbWriter.h"

using namespace QV::Testing;

// The saved file is one byte longer than the built image, because the kind is inserted in front of
// it; image offsets therefore count from the file's second byte. The vector comes by value, so the
// insertion works on this function's own copy. The directory must exist beforehand, as an ofstream
// creates a file but no folder.
static void Save(const std::string& dir, const std::string& name, int kind, ByteVector bytes) {
  bytes.insert(bytes.begin(), static_cast<std::uint8_t>(kind));
  std::ofstream(dir + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  {
    AddressFileWriter w;
    w.SetIndex(0, BuildKeyIndex({"MAIN", "HIGH"}, 5));
    w.SetIndex(1, BuildKeyIndex({"10115"}, 3));
    w.SetIndex(2, BuildKeyIndex({"BROADW"}, 1));
    w.Section(1008) = TextBytes("MAINHIGH");
    w.Section(1012) = U32s({1, 2, 3, 4});
    w.Section(1016) = TextBytes("REF");
    w.Section(1020) = U32s({0, 4});
    w.Section(1032) = U32s({2, 0, 8, 0xFFFFFFFC});
    w.Section(1036) = U32s({1, 2, 0, 4, 0});
    w.Section(1040) = U32s({0, 2, 0, 4, 0, 1, 8, 0});
    w.Section(1044) = U32s({0, 1, 0, 4});
    w.Section(1048) = U32s({0, 1, 4, 8});
    Save(dir, "address", 0, w.Build());
  }
  {
    UsFileWriter w;
    w.indexes[0] = BuildKeyIndex({"MAIN"}, 3);
    w.byteTable = TextBytes("BYTES");
    w.Section(170) = ByteVector(16, 1);
    // The second word packs two 16-bit halves: 13141 is 0x3355, so with 5 in the low half it
    // becomes 0x33550005.
    w.Section(230) = U32s({1, (13141u << 16) | 5, 3, 4, 5, 6, 7, 8});
    Save(dir, "us", 1, w.Build());
  }
  {
    GeoFileWriter w;
    w.indexes[0] = BuildKeyIndex({"A"}, 1);
    w.Section(1008) = TextBytes("CHARS");
    w.Section(1020) = ByteVector(32, 1);
    Save(dir, "geo", 2, w.Build());
  }
  {
    GeoFileWriter w(3, 1040);
    w.layout = 1;
    w.headerBytes[11] = TextBytes("1;DEU|2;ENG");
    w.headerBytes[70] = ByteVector{4};
    w.indexes[0] = BuildKeyIndex({"1_0815"}, 5);
    w.Section(1012) = U32s({1, 1, 1});
    w.Section(1016) = TextBytes("12");
    w.Section(1032) = U32s({1, 0, 4, 8, 0, 2});
    // The lookup texts need the offset of section 1008, which is known only once the file has been
    // laid out. The first pass builds with base 0 to get that layout, and the second refills the
    // same sections with the real offset. Both passes must add the same texts, or the sections
    // would change size and the offset would no longer fit.
    for (int pass = 0; pass < 2; ++pass) {
      const std::uint32_t base = pass == 0 ? 0 : w.OffsetOf(1008);
      // Fresh vectors in each pass, so the second one replaces the bytes of the first instead of
      // adding to them.
      ByteVector chars, area, postal, delivery;
      // A hex escape runs on as long as hex digits follow. Here L, P and S end \xA4, but a digit
      // or a letter from A to F straight after it would be swallowed into the escape.
      AddLookupText(area, chars, base, "Berlin\xA4L1xxx1");
      AddLookupText(postal, chars, base, "10115\xA4P1");
      AddLookupText(delivery, chars, base, "Hauptstr\xA4S1xxx1");
      w.Section(1008) = chars;
      w.Section(1020) = area;
      w.Section(1024) = postal;
      w.Section(1028) = delivery;
      w.counts[1056] = w.counts[1060] = w.counts[1064] = 1;
      w.Build();
    }
    Save(dir, "addresscode", 3, w.Image());
  }
  return 0;
}
