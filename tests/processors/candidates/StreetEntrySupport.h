// A street entry of level 1 with its name and, when given, its house
// number, for the tests that build candidates by hand.

#ifndef QV_TESTS_PROCESSORS_STREETENTRYSUPPORT_H
#define QV_TESTS_PROCESSORS_STREETENTRYSUPPORT_H

#include <cstdint>

#include "tests/processors/base/CountryProcessorFixture.h"

namespace QV::ProcessorTesting {

// Adds the street `name` to `record`, with the house number `number`
// unless it is null; returns the entry's index.
inline std::uint64_t AddStreet(CandidateRecord& record, const char* name, const char* number) {
  const std::uint64_t s = record.AddStreetEntry(0x1, 0, 0);
  record.SetStreetElementListText(s, 2, Text(name));
  if (number != nullptr) {
    record.AddStreetPart(s, 0, 0);
    record.SetStreetPartElementListText(s, 0, 0, Text(number));
  }
  return s;
}

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_STREETENTRYSUPPORT_H
