// The countries of the demonstration-file writer (qv_demo_database COUNTRY
// INPUT... OUTPUT_DIR). Each country has one file of its own,
// DemoCountryXXX.cpp, that reads its input lists and lays out its reference
// files, and one row in the table of DemoCountries.cpp. Adding a country
// touches nothing else of the writer (the build picks up every
// DemoCountry*.cpp; tools/demo/DemoDatabase.cmake names its inputs and
// outputs for the demo_database target).
//
// A country's build function reads its inputs in the order its `inputs`
// text names them, throws DemoInputError (DemoInput.h) on the first row it
// cannot use, and returns its files; it writes nothing itself.
//
// Thread-safety: the table is constant.

#ifndef QV_TOOLS_DEMO_DEMOCOUNTRY_H
#define QV_TOOLS_DEMO_DEMOCOUNTRY_H

#include <string>
#include <vector>

#include "tools/demo/DemoOutput.h"

namespace QV::Demo {

using DemoBuild = std::vector<DemoFile> (*)(const std::vector<std::string>& inputs);

struct DemoCountry {
  const char* iso3;    // "DEU"
  const char* inputs;  // the input files in their order, for the usage text
  std::size_t inputCount;
  DemoBuild build;
};

// Every country of the writer, in the table's order.
const std::vector<DemoCountry>& DemoCountries();

// The country of `iso3`, or nullptr.
const DemoCountry* FindDemoCountry(const std::string& iso3);

}  // namespace QV::Demo

#endif  // QV_TOOLS_DEMO_DEMOCOUNTRY_H
