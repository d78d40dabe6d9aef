// Writes the Australian and New Zealand processor's reference fixtures
// (AUS5BI.MD and NZL5BI.MD, tests/support/refdb/AustralianReference.h) into
// a folder that the sample host opens with --database:
//
//   qv_australian_fixture OUTPUT_DIR [TYPE1_FLAGS]
//
// TYPE1_FLAGS (decimal or 0x hexadecimal, default 0) are the reference
// flags of delivery type 1, the type of the fixture's delivery part.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/refdb/AustralianReference.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: qv_australian_fixture OUTPUT_DIR [TYPE1_FLAGS]\n";
    return 2;
  }
  const std::uint32_t flags =
      argc == 3 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 0)) : 0;
  if (!QV::Testing::WriteAustralianReferenceFolder(argv[1], flags)) {
    std::cerr << "cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
