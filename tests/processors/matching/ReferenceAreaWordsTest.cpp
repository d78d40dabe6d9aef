// The area words of a reference record written into a result: its
// locality and province values, each at the level of its code.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

class ReferenceAreaWordsTest : public ValueWriterFixture {
 protected:
  void Assign(const char* coded) {
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceValuesCodes] = Text(coded);
    probe->AssignReferenceAreaWords(state, reference, 0, 0);
  }
};

TEST_F(ReferenceAreaWordsTest, LocalityAndProvinceValuesReachTheirLevels) {
  Assign("__CHAUSSEESTRASSE__|_BERLIN__|_MITTE__|_BERLIN__BE\xA4S101|L11111|L21111|P11111");
  EXPECT_EQ(probe->GetStatus(), 0);
  CandidateRecord& r = Result();
  EXPECT_EQ(r.GetStreetCount(), 0u) << "street values are not area words";
  ASSERT_EQ(r.localityEntries.Count(), 2u);
  const std::uint64_t first = r.FindLocalityEntryByLevel(1, false);
  const std::uint64_t second = r.FindLocalityEntryByLevel(2, false);
  ASSERT_LT(first, 2u);
  ASSERT_LT(second, 2u);
  EXPECT_EQ(Narrow(r.GetLocalityElementList(first, 1).JoinText()), "BERLIN");
  EXPECT_EQ(Narrow(r.GetLocalityElementList(second, 1).JoinText()), "MITTE");
  EXPECT_EQ(r.GetProvinceCount(), 1u);
}

TEST_F(ReferenceAreaWordsTest, DamagedAreaCodesAreInvalidReferenceData) {
  for (const char* coded : {"_BERLIN__\xA4L10111",   // locality type 0: types count from 1
                            "_BERLIN_\xA4L11111"}) {  // three parts: a locality value has four
    SetUp();
    Assign(coded);
    EXPECT_EQ(probe->GetStatus(), 206) << coded;
  }
  SetUp();
  Assign("_BERLIN__");  // no codes: nothing to write
  EXPECT_EQ(probe->GetStatus(), 0);
  EXPECT_EQ(Result().localityEntries.Count(), 0u);
}

}  // namespace
}  // namespace QV
