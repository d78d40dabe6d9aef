// The French processor's surroundings for the tests: the base fixture, a
// processor of a chosen mode and candidates built entry by entry.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/countries/fra/CountryProcessorFRA.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class FrenchProcessorFixture : public CountryProcessorFixture {
 protected:
  std::unique_ptr<CountryProcessorFRA> Make(std::int32_t mode) {
    return std::make_unique<CountryProcessorFRA>(Arguments(Country::kFRA, mode));
  }
  std::unique_ptr<CandidateRecord> Candidate() {
    return std::make_unique<CandidateRecord>(&allocator);
  }
  // A street entry of level 1 with its name and, when given, one
  // house-number part; origin flags and line as given.
  static std::uint64_t AddStreet(CandidateRecord& c, const char* name, const char* number,
                                 std::uint32_t originFlags = 0, std::int64_t line = 0) {
    const std::uint64_t s = c.AddStreetEntry(c.GetStreetCount() == 0 ? 0x1 : 0x2, 0, 0);
    if (*name != 0) c.SetStreetElementListText(s, 2, Text(name));
    if (number != nullptr) {
      const std::uint64_t p = c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, p, 0, Text(number));
    }
    c.SetStreetTokenInfo3(s, originFlags);
    c.SetStreetTokenInfo1(s, line);
    return s;
  }
  static std::uint64_t AddPostalCode(CandidateRecord& c, const char* code) {
    const std::uint64_t p = c.AddPostalCodeEntry(0x1);
    c.SetPostalCodeElementListText(p, 3, Text(code));
    return p;
  }
  static std::string Joined(const ElementItemList& list) { return Narrow(list.JoinText()); }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHPROCESSORFIXTURE_H
