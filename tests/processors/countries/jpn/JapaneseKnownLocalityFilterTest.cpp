// The Japanese candidate filter by known localities: the known chains of
// municipality, district and block area, the number-only district, the
// lone number street under a known block area, and its text tests.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

class JapaneseKnownLocalityFilterTest : public JapaneseRulesFixture {
 protected:
  CandidateRecord& Areas(RulesProbeJPN& p, const char* l1, const char* l2, const char* l3) {
    CandidateRecord& c = p.AddRunCandidate();
    if (l1 != nullptr) AddLocality(c, 1, l1);
    if (l2 != nullptr) AddLocality(c, 2, l2);
    if (l3 != nullptr) AddLocality(c, 3, l3);
    return c;
  }
  // Two street entries: a name with one part, then a lone number text.
  static void LoneNumberStreets(CandidateRecord& c, const char* second) {
    AddStreet(c, 0x1, nullptr, "3");
    AddStreet(c, 0x2, second);
  }
};

TEST_F(JapaneseKnownLocalityFilterTest, KnownChainsAreKeptAndTheOthersClosed) {
  Name(1, "SAPPORO", {5});
  Name(2, "CHUO", {5});
  Name(3, "HONGO", {5});
  Name(2, "KITA", {6});
  auto p = MakeWith();
  CandidateRecord& known = Areas(*p, "SAPPORO", "CHUO", "HONGO");
  CandidateRecord& otherCity = Areas(*p, "SAPPORO", "KITA", "HONGO");
  CandidateRecord& unknown = Areas(*p, "OTARU", "CHUO", "HONGO");
  p->FilterCandidates();
  EXPECT_TRUE(known.IsActive());
  EXPECT_FALSE(otherCity.IsActive());
  EXPECT_FALSE(unknown.IsActive());
  EXPECT_EQ(p->m_bCandidatesFiltered, 1);
}

TEST_F(JapaneseKnownLocalityFilterTest, MunicipalityAndItsAreaReadAsOneBlockAreaAreCut) {
  Name(1, "中野区", {5});
  Name(3, "中野", {5});
  Name(3, "新井", {5});
  Name(3, "本町", {5});
  Name(1, "目黒区", {6});
  Name(3, "東山", {6});
  struct Case {
    const char* block;
    const char* municipality;  // nullptr: the text is left as it is
    const char* area;
  };
  const Case cases[] = {
      {"中野区新井", "中野区", "新井"},  // not 中野, the area that bears the ward's name
      {"中野区中野", "中野区", "中野"},
      {"中野区本町", "中野区", "本町"},  // the first cut, at 区, not the one at 町
      {"中野区東山", nullptr, "中野区東山"},  // 東山 is an area of another ward
      {"中野区旧井", nullptr, "中野区旧井"},  // no such area
      {"新井", nullptr, "新井"},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = Areas(*p, nullptr, nullptr, k.block);
    p->FilterCandidates();
    const std::uint64_t l1 = JapaneseRules::Locality(c, 1);
    const std::uint64_t l3 = JapaneseRules::Locality(c, 3);
    ASSERT_TRUE(JapaneseRules::Exists(l3)) << k.block;
    EXPECT_EQ(LocalityList(c, l3), k.area) << k.block;
    if (k.municipality == nullptr) {
      EXPECT_FALSE(JapaneseRules::Exists(l1)) << k.block;
    } else {
      ASSERT_TRUE(JapaneseRules::Exists(l1)) << k.block;
      EXPECT_EQ(LocalityList(c, l1), k.municipality) << k.block;
    }
  }
  // A candidate that has its municipality keeps its block-area text.
  auto p = MakeWith();
  CandidateRecord& c = Areas(*p, "中野区", nullptr, "中野区新井");
  p->FilterCandidates();
  EXPECT_EQ(LocalityList(c, JapaneseRules::Locality(c, 3)), "中野区新井");
}

TEST_F(JapaneseKnownLocalityFilterTest, NumberOnlyDistrictGoesBesideSingleLocalityCandidates) {
  auto p = MakeWith();
  CandidateRecord& numbered = Areas(*p, "SAPPORO", "12", nullptr);
  CandidateRecord& kanji = Areas(*p, "SAPPORO", "十二", nullptr);
  CandidateRecord& named = Areas(*p, "SAPPORO", "CHUO", nullptr);
  CandidateRecord& single = Areas(*p, "SAPPORO", nullptr, nullptr);
  p->FilterCandidates();
  EXPECT_FALSE(numbered.IsActive());
  EXPECT_FALSE(kanji.IsActive());
  EXPECT_TRUE(named.IsActive());
  EXPECT_TRUE(single.IsActive());
  EXPECT_EQ(p->m_bCandidatesFiltered, 0);

  // Every candidate with two localities: nothing is closed.
  auto q = MakeWith();
  CandidateRecord& a = Areas(*q, "SAPPORO", "12", nullptr);
  Areas(*q, "SAPPORO", "CHUO", nullptr);
  q->FilterCandidates();
  EXPECT_TRUE(a.IsActive());
}

TEST_F(JapaneseKnownLocalityFilterTest, LoneNumberStreetNeedsAKnownBlockArea) {
  Name(3, "KAMIMACHI", {1});
  Name(3, "SHIMOCHO", {1});
  Name(3, "千歳", {1});
  struct Case {
    const char* block;
    const char* second;
    bool kept;
  };
  const Case cases[] = {
      {"KAMI", "7", true},       // tried as KAMIMACHI
      {"KAMMI", "7", true},      // a doubled letter collapsed first
      {"SHIMO", "B", true},      // tried as SHIMOCHO; a single letter
      {"干歳", "7番地", true},   // 干 read as 千
      {"NAKA", "7", false},
      {"KAMI", "本通", false},   // the second street is no number
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = Areas(*p, "SAPPORO", nullptr, k.block);
    LoneNumberStreets(c, k.second);
    // A candidate the second filter ignores: one street entry.
    CandidateRecord& ignored = Areas(*p, "SAPPORO", nullptr, "KAMI");
    AddStreet(ignored, 0x1, nullptr, "3");
    p->FilterCandidates();
    EXPECT_TRUE(c.IsActive() || !k.kept) << k.block;
    EXPECT_EQ(ignored.IsActive(), !k.kept) << k.block;
  }
}

TEST_F(JapaneseKnownLocalityFilterTest, PaddedBlockNumberIsWrittenBack) {
  Name(1, "SAPPORO", {5});
  Name(2, "CHUO", {5});
  Name(3, "01CHOME", {5});
  Name(2, "01CHOME", {5});
  auto p = MakeWith();
  CandidateRecord& c = Areas(*p, "SAPPORO", "CHUO", "1CHOME");
  EXPECT_TRUE(p->AreLocalitiesKnown(c));
  EXPECT_EQ(LocalityAt(c, 3), "01CHOME");
  EXPECT_EQ(c.m_ui32ElementPositionMarks & 8u, 8u);

  // The padded district of the municipality is written back even when the
  // candidate, without a block area, is not reported known.
  auto q = MakeWith();
  CandidateRecord& d = Areas(*q, "SAPPORO", "1CHOME", nullptr);
  EXPECT_FALSE(q->AreLocalitiesKnown(d));
  EXPECT_EQ(LocalityAt(d, 2), "01CHOME");
}

TEST_F(JapaneseKnownLocalityFilterTest, JoBlockAreaAndVariantKeys) {
  Name(1, "SAPPORO", {5});
  VariantName(1, "OTARU", {6});
  VariantName(3, "HONGO", {6});
  auto p = MakeWith();
  // A romanised jō block area is enough beside a known municipality.
  EXPECT_TRUE(p->AreLocalitiesKnown(Areas(*p, "SAPPORO", nullptr, "KITAJO")));
  EXPECT_FALSE(p->AreLocalitiesKnown(Areas(*p, "SAPPORO", nullptr, "3JO")));
  // Variant keys only with the setting.
  CandidateRecord& variant = Areas(*p, "OTARU", nullptr, "HONGO");
  EXPECT_FALSE(p->AreLocalitiesKnown(variant));
  p->UseVariantKeys(true);
  EXPECT_TRUE(p->AreLocalitiesKnown(variant));
  EXPECT_FALSE(p->AreLocalitiesKnown(Areas(*p, "OTARU", nullptr, "SHIMO")));
}

TEST_F(JapaneseKnownLocalityFilterTest, NumberLikeTextsAndPadding) {
  struct Case {
    const char* text;
    bool numberLike;
    const char* padded;  // nullptr: unchanged
  };
  const Case cases[] = {
      {"", false, nullptr},      {"12", true, "012"},      {"１２", true, nullptr},
      {"1-2", true, "01-2"},     {"十二", true, nullptr},  {"1A", false, "01A"},
      {"A0", false, nullptr},    {"CHUO", false, nullptr}, {"十A", false, nullptr},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(CountryProcessorJPN::IsNumberLikeText(U8(k.text)), k.numberLike) << k.text;
    UniString t = U8(k.text);
    EXPECT_EQ(CountryProcessorJPN::PadFirstNumber(t), k.padded != nullptr) << k.text;
    EXPECT_EQ(Utf8(t), k.padded != nullptr ? k.padded : k.text) << k.text;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
