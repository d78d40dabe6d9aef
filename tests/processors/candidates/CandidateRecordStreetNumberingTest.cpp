// How a candidate's street entry carries its house number.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordStreetNumberingTest = CandidateFixture;

TEST_F(CandidateRecordStreetNumberingTest, NoneOneOrSeveralNumbers) {
  struct Case {
    const char* what;
    const char* numberList;  // list 7, nullptr: empty
    int parts;
    std::uint32_t want;
  };
  const Case cases[] = {
      {"no number", nullptr, 0, 0},
      {"number list only", "12", 0, 1},
      {"one part", nullptr, 1, 1},
      {"one part beside the list", "12", 1, 1},
      {"two parts", nullptr, 2, 2},
      {"three parts", "12", 3, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.Clear();
    c.AddStreetEntry(1, 0, 0);
    c.SetStreetElementListText(0, 2, T("MAIN"));
    if (k.numberList != nullptr) c.SetStreetElementListText(0, 7, T(k.numberList));
    for (int n = 0; n < k.parts; ++n) c.AddStreetPart(0, 0, 0);
    EXPECT_EQ(c.ClassifyStreetNumbering(0), k.want);
    EXPECT_EQ(c.ClassifyStreetNumbering(1), 0u);  // past the count
  }
}

}  // namespace
}  // namespace QV
