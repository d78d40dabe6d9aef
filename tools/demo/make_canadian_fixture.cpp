// Writes the Canadian processor's reference fixture
// (tests/support/refdb/CanadianReference.h) as CAN5BI.MD into a folder that
// the sample host opens with --database:
//
//   qv_canadian_fixture OUTPUT_DIR

#include <iostream>

#include "support/refdb/CanadianReference.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qv_canadian_fixture OUTPUT_DIR\n";
    return 2;
  }
  if (!QV::Testing::WriteCanadianReferenceFolder(argv[1])) {
    std::cerr << "cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
