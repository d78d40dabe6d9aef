// The first-level area words: which coded words stay, the dependent-level
// status digit and the dependent-locality matches.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class FirstLevelAreaWordsTest : public ReferenceRecordFixture {
 protected:
  class Probe2 : public ProcessorTesting::RecordProbe {
   public:
    using RecordProbe::RecordProbe;
    using CountryProcessor::m_usCodedAreaText;
  };
};

TEST_F(FirstLevelAreaWordsTest, PostalAndLevelOneWordsStay) {
  struct Case {
    const char* text;
    const char* expected;
    bool dependent;
  };
  const Case cases[] = {
      {"A|B|C\xA4X1|L1|L2", "A|B\xA4X1|L1", true},
      {"A|B\xA4P3|L1", "A|B\xA4P3|L1", false},
      {"A|B\xA4L3|M2", "", true},
      {"A|B|C", "", false},                     // no codes
      {"A\xA4P1|L1|L4", "A|\xA4P1|L1", true},   // codes past the words: empty words
      {"|B\xA4L1|P", "|B\xA4L1|P", false},
      {"", "", false},
  };
  AddParseCandidates(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Probe2 p(Arguments(Country::kDEU, kProcessBatch));
    p.m_usCodedAreaText = Text(c.text);
    p.KeepFirstLevelAreaWords();
    EXPECT_EQ(Narrow(p.CodedAreaText()), c.expected);
    EXPECT_EQ(p.StatusCodes().GetDigit2(3), c.dependent ? 1 : 0);
  }
}

// A code whose first character lies above U+FFFF is neither postal nor a
// locality code, and its level digit is the character after it.
TEST_F(FirstLevelAreaWordsTest, ACharacterAboveTheBmpCountsAsOne) {
  AddParseCandidates(1);
  Probe2 p(Arguments(Country::kDEU, kProcessBatch));
  const char16_t text[] = u"A|B|C\u00A4\U0001D40F1|\U0001D40F2|L2";
  p.m_usCodedAreaText.AssignUnits(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
  p.KeepFirstLevelAreaWords();
  EXPECT_EQ(Narrow(p.CodedAreaText()), "A\xA4??1");
  EXPECT_EQ(p.StatusCodes().GetDigit2(3), 1);
}

TEST_F(FirstLevelAreaWordsTest, DependentLocalityMatchesAreReset) {
  for (std::uint64_t rows : {1u, 3u}) {
    SCOPED_TRACE(rows);
    auto p = Probe(Country::kDEU);
    for (std::uint64_t r = 0; r < rows; ++r) {
      p->m_matchState.m_rows.AppendNew();
      p->Match(r, kTermLocality).m_i32Score = 800000;
      p->Match(r, kTermProvince).m_i32Score = 800000;
      // Matched areas (a match without kind, code or text is dropped as
      // uncovered).
      p->Match(r, kTermLocality).m_i32Kind = 4;
      p->Match(r, kTermProvince).m_i32Kind = 4;
      // The input holds a locality and a province of the row's level.
      p->m_ui32AreaLevels |= (1u << (r + 1)) | (1u << (r + 7));
    }
    p->KeepFirstLevelAreaWords();
    EXPECT_EQ(p->Match(0, kTermLocality).m_i32Score, 800000);
    for (std::uint64_t r = 1; r < rows; ++r) {
      EXPECT_EQ(p->Match(r, kTermLocality).m_i32Score, 0);
      EXPECT_EQ(p->Match(r, kTermProvince).m_i32Score, 800000);
    }
  }
}

}  // namespace
}  // namespace QV
