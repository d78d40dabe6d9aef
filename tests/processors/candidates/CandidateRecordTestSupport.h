// A candidate on a counting allocator for the candidate record tests, with
// short ways to fill entries.

#ifndef QV_TESTS_PROCESSORS_CANDIDATERECORDTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_CANDIDATERECORDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "processors/candidates/CandidateRecord.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV::ProcessorTesting {

class CandidateFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    delete candidate;
    candidate = nullptr;
    EXPECT_EQ(allocator.liveBytes, 0);
  }

  UniString T(const char* text) { return Text(&allocator, text); }
  UniString U(std::u16string_view units) {
    return UniString::ConstructFromUnitsCountedWithAllocator(
        &allocator, units.data(), static_cast<std::uint32_t>(units.size()));
  }
  static std::string S(const ElementItemList& list) { return Narrow(list.JoinText()); }
  static std::u16string Units(const UniString& s) {
    return std::u16string(s.GetUnits(), s.GetUnitLength());
  }

  TestAllocator allocator;
  CandidateRecord* candidate = new CandidateRecord(&allocator);
  CandidateRecord& c = *candidate;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_CANDIDATERECORDTESTSUPPORT_H
