// The US processor's surroundings for the tests: a processor of the mode
// asked and candidates built from street and delivery-service texts.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_USA_USAPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_USA_USAPROCESSORFIXTURE_H

#include <memory>
#include <string>

#include "processors/countries/usa/CountryProcessorUSA.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class UsaProcessorTest : public CountryProcessorFixture {
 protected:
  CountryProcessorUSA& Usa(std::int32_t mode = kProcessBatch) {
    processor = std::make_unique<CountryProcessorUSA>(Arguments(Country::kUSA, mode));
    return *processor;
  }
  // A candidate with one level-1 street whose whole text is `street` (list
  // 0), and a first part numbered `number` when one is given.
  std::unique_ptr<CandidateRecord> Street(const char* street, const char* number = nullptr) {
    auto c = std::make_unique<CandidateRecord>(&allocator);
    const std::uint64_t s = c->AddStreetEntry(0x1, 0, 0);
    c->SetStreetElementListText(s, 0, Text(street));
    if (number != nullptr) {
      const std::uint64_t p = c->AddStreetPart(s, 0, 0);
      c->SetStreetPartElementListText(s, p, 0, Text(number));
    }
    return c;
  }
  // A candidate with one level-1 delivery service reading `text` (list 0).
  std::unique_ptr<CandidateRecord> Delivery(const char* text) {
    auto c = std::make_unique<CandidateRecord>(&allocator);
    const std::uint64_t d = c->AddDeliveryServiceEntry(0x1);
    c->SetDeliveryServiceElementListText(d, 0, Text(text));
    return c;
  }
  static std::string List(const CandidateRecord& c, std::uint64_t street, int list) {
    return Narrow(c.GetStreetElementList(street, list).JoinText());
  }
  static std::string PartList(const CandidateRecord& c, std::uint64_t street, int list) {
    if (c.GetStreetPartCount(street) == 0) return "<no part>";
    return Narrow(c.GetStreetPartElementList(street, 0, list).JoinText());
  }

  std::unique_ptr<CountryProcessorUSA> processor;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_USA_USAPROCESSORFIXTURE_H
