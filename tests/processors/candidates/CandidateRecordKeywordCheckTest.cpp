// Whether a candidate is plain ASCII with an element keyword of a country's
// vocabulary at the end of one of its street or building texts.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordKeywordCheckTest = CandidateFixture;

bool IsKeyword(ZBRL::Allocator* allocator, const char* word, std::int16_t kind) {
  UniString w = ProcessorTesting::Text(allocator, word);
  return IsElementKeyword(w, Country::kGBR, kind, false);
}

TEST_F(CandidateRecordKeywordCheckTest, AStreetKeywordInAnAsciiCandidate) {
  ASSERT_TRUE(IsKeyword(&allocator, "ROAD", 1));
  EXPECT_FALSE(c.IsLatinWithElementKeyword(Country::kGBR));  // no texts at all
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("queen's road."));
  EXPECT_TRUE(c.IsLatinWithElementKeyword(Country::kGBR));
  // A text in other characters anywhere, also after the keyword, says no.
  c.AddLocalityEntry(1);
  c.SetLocalityElementListText(0, 1, U(u"\u4E5D\u9F8D"));
  EXPECT_FALSE(c.IsLatinWithElementKeyword(Country::kGBR));
}

TEST_F(CandidateRecordKeywordCheckTest, AsciiWithoutAKeywordSaysNo) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("QUEEN'S"));
  c.AddLocalityEntry(1);
  c.SetLocalityElementListText(0, 1, T("ROAD"));  // localities are not tested
  EXPECT_FALSE(c.IsLatinWithElementKeyword(Country::kGBR));
}

TEST_F(CandidateRecordKeywordCheckTest, LinesTestEveryKindButEntriesOnlyTheirOwn) {
  ASSERT_TRUE(IsKeyword(&allocator, "COTTAGES", 3));
  ASSERT_FALSE(IsKeyword(&allocator, "COTTAGES", 1));
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("ROSE COTTAGES"));
  EXPECT_FALSE(c.IsLatinWithElementKeyword(Country::kGBR));
  c.AddDeliveryAddressLineEntry(1, 0);
  c.GetDeliveryAddressLineElementList(0, 0).AppendValue(T("ROSE COTTAGES"), 0, 0);
  EXPECT_TRUE(c.IsLatinWithElementKeyword(Country::kGBR));
}

TEST_F(CandidateRecordKeywordCheckTest, PlainAsciiTexts) {
  const struct {
    std::u16string text;
    bool ascii;
  } cases[] = {
      {u"", true},           {u"12 HIGH ST", true}, {u"\u007F", true},
      {u"CAF\u00C9", false}, {u"\u4E5D", false},    {u"A\U0001D400", false},
  };
  for (const auto& k : cases) EXPECT_EQ(CandidateRecord::IsPlainAscii(U(k.text)), k.ascii);
}

TEST_F(CandidateRecordKeywordCheckTest, NormalizedLastWords) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"queen's road.", "ROAD"}, {"ROAD", "ROAD"}, {"HIGH  st", "ST"}, {"HIGH ", ""},
  };
  for (const auto& k : cases) {
    UniString out = T("stale");
    CandidateRecord::GetNormalizedLastWord(T(k.text), out);
    EXPECT_EQ(ProcessorTesting::Narrow(out), k.word) << k.text;
  }
}

}  // namespace
}  // namespace QV
