// The name keys under which a US reference file lists its streets and its
// cities beside their own spellings, built with the engine's built-in word
// tables: the keys of a street's standardised name (consonant skeleton,
// first and last letters, marker skeleton) in the street-key index, and the
// name keys of a city (its forms without blanks, their skeletons, first and
// last letters, initials) as the city seeding looks them up, of which the
// city index lists some.
//
//     for (const std::string& part : QV::Testing::StreetNameKeyParts("MAIN ST")) ...
//     // "MNST", "L_MAI", "R_AIN$", "N_MN$"
//     for (const std::string& part : QV::Testing::CityNameKeyParts("NEW YORK")) ...
//     // "NEWYORK", "NWRK", "L_NEW", "L_YOR", "R_ORK", "B_NY"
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

// The handle of the built-in US tables the key builders read.
inline const EmbeddedTables* const* NameKeyTables() {
  static ZBRL::HeapManager tableHeap(std::uint64_t{1} << 30, "Street key tables");
  static const EmbeddedTables tables(&tableHeap);
  static const EmbeddedTables* const pointer = &tables;
  if (tables.status != 0) throw std::runtime_error("the built-in US tables did not unpack");
  return &pointer;
}

// The non-empty parts of a "|"-separated key list.
inline std::vector<std::string> KeyListParts(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

inline std::vector<std::string> StreetNameKeyParts(const std::string& street) {
  const EmbeddedTables* const* tables = NameKeyTables();
  ZBRL::HeapManager heap(std::uint64_t{1} << 26, "Street keys");
  char keys[128] = {};
  BuildStandardizedStreetKeys(&heap, keys, sizeof keys, street.c_str(), tables);
  return KeyListParts(keys);
}

// The parts as the city seeding looks them up: at most 511 characters of
// keys, each cut to 25 characters (the state follows in the index key).
inline std::vector<std::string> CityNameKeyParts(const std::string& city) {
  const EmbeddedTables* const* tables = NameKeyTables();
  ZBRL::HeapManager heap(std::uint64_t{1} << 26, "City keys");
  char keys[512] = {};
  BuildStreetNameKeys(&heap, keys, sizeof keys, city.c_str(), tables);
  std::vector<std::string> parts;
  for (const std::string& part : KeyListParts(keys)) parts.push_back(part.substr(0, 25));
  return parts;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_STREETNAMEKEYPARTS_H
