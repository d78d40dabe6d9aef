// qv_demo_database COUNTRY INPUT... OUTPUT_DIR: writes the demonstration
// reference files of one country (DemoCountries.cpp lists them and their
// inputs) into OUTPUT_DIR, which must exist.
//
// Exit status: 0 when every file is written; 1 when an input cannot be read
// or holds a malformed row (stderr names the file and the line) or a file
// cannot be written, and then no new file is left in OUTPUT_DIR; 2 on a
// usage error.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"
#include "tools/demo/DemoOutput.h"

namespace {

int Usage(const char* program) {
  std::cerr << "usage: " << program << " COUNTRY INPUT... OUTPUT_DIR\n";
  for (const QV::Demo::DemoCountry& country : QV::Demo::DemoCountries()) {
    std::cerr << "  " << program << " " << country.iso3 << " " << country.inputs << " OUTPUT_DIR\n";
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage(argv[0]);
  const QV::Demo::DemoCountry* country = QV::Demo::FindDemoCountry(argv[1]);
  if (country == nullptr) {
    std::cerr << argv[0] << ": no demonstration files for country " << argv[1] << "\n";
    return Usage(argv[0]);
  }
  const std::vector<std::string> inputs(argv + 2, argv + argc - 1);
  const std::string directory = argv[argc - 1];
  if (inputs.size() != country->inputCount) return Usage(argv[0]);
  try {
    const std::vector<QV::Demo::DemoFile> files = country->build(inputs);
    QV::Demo::WriteDemoFiles(directory, files);
    for (const QV::Demo::DemoFile& file : files) {
      std::printf("%s/%s: %zu bytes\n", directory.c_str(), file.name.c_str(), file.bytes.size());
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << " " << country->iso3 << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
