// The keys of a street's standardised name (consonant skeleton, first and
// last letters, marker skeleton) as the street-key index of a US reference
// file lists them beside the street's own spelling, built with the engine's
// built-in word tables.
//
//     for (const std::string& part : QV::Testing::StreetNameKeyParts("MAIN ST")) ...
//     // "MNST", "L_MAI", "R_AIN$", "N_MN$"
//
// Thread-safety: the tables are built once (a function-local static); each
// call works on a heap of its own.

#ifndef QV_TESTS_SUPPORT_USA_STREETNAMEKEYPARTS_H
#define QV_TESTS_SUPPORT_USA_STREETNAMEKEYPARTS_H

#include <stdexcept>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "usa/EmbeddedTables.h"
#include "usa/StreetNameKeys.h"

namespace QV::Testing {

inline std::vector<std::string> StreetNameKeyParts(const std::string& street) {
  static ZBRL::HeapManager tableHeap(std::uint64_t{1} << 30, "Street key tables");
  static const EmbeddedTables tables(&tableHeap);
  static const EmbeddedTables* const pointer = &tables;
  if (tables.status != 0) throw std::runtime_error("the built-in US tables did not unpack");
  ZBRL::HeapManager heap(std::uint64_t{1} << 26, "Street keys");
  char keys[128] = {};
  BuildStandardizedStreetKeys(&heap, keys, sizeof keys, street.c_str(), &pointer);
  std::vector<std::string> parts;
  const std::string list(keys);
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_STREETNAMEKEYPARTS_H
