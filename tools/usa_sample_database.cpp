// Writes the US sample database folder: the CASS fixture "USA5BI.MD" and the
// US processor's fast-completion file "USA5FC.MD" (the files of the tests'
// WriteUsaSampleDatabase), for scripts/sample.sh --database DIR.
//
//     qv_usa_sample_database DIR
//
// Exit status 0 when both files were written, 1 otherwise.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/usa/UsaSampleDatabase.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 1;
  }
  try {
    QV::Testing::TempFiles temp;
    const std::string written = QV::Testing::WriteUsaSampleDatabase(temp);
    std::filesystem::create_directories(argv[1]);
    for (const char* name : {"USA5BI.MD", "USA5FC.MD"}) {
      std::filesystem::copy_file(written + name, std::filesystem::path(argv[1]) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
