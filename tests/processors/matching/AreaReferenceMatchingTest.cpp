// The localities and provinces a reference entry names, matched against the
// input over a written reference fixture; their alternative names; province
// terms from composed values and the level of a named locality.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class AreaReferenceMatchingTest : public CountryProcessorFixture {
 protected:
  // A DEU file with Latin-1 texts whose locality lookup table holds `texts`.
  void UseLocalities(const std::vector<std::string>& texts) {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    for (const std::string& t : texts) writer.AddLookupString(0, t);
    UseDatabase(writer, "DEU5BI.MD");
  }
  // Input BERLIN in the province `province`, over one entry of Berlin in
  // Brandenburg (BB).
  static void AddBerlinInput(TermProbe& p, const char* province) {
    p.AddInput(kTermLocality, "BERLIN", 1, {0, 1});
    p.AddInput(kTermProvince, province, 1, {0});
  }
  void UseBerlinEntry() { UseLocalities({"_BERLIN_|_BRANDENBURG__BB\xA4" "L10111|P1011"}); }
};

TEST_F(AreaReferenceMatchingTest, LocalityAndProvinceOfAnEntry) {
  UseBerlinEntry();
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  AddBerlinInput(p, "BB");
  EXPECT_TRUE(p.MatchSearchTerms(1, false));
  const ElementMatch& locality = p.Match(kTermLocality, 0);
  EXPECT_EQ(locality.m_i32Score, 1000000);
  EXPECT_EQ(locality.m_i32Kind, 6);
  EXPECT_EQ(locality.m_i32Quality, 13);
  EXPECT_EQ(locality.m_i32Index, 1);
  EXPECT_EQ(locality.m_bReferenceValue, 1);
  EXPECT_EQ(locality.m_i32OriginCode, 4);
  EXPECT_EQ(locality.m_i64Value, 1);  // the code value digit
  EXPECT_TRUE(TestBit(locality.m_bsCandidates, 1));
  const ElementMatch& province = p.Match(kTermProvince, 0);
  EXPECT_EQ(province.m_i32Score, 1000000);  // the tail "BB" is the variant text
  EXPECT_EQ(Narrow(province.m_usText), "BB");
  EXPECT_EQ(province.m_i32Quality, 13);
  EXPECT_EQ(province.m_bReferenceValue, 1);
  EXPECT_EQ(province.m_i32OriginCode, 2);
  EXPECT_EQ(p.CurrentMatchState().m_i32OutcomeFlags & 0xC0, 0xC0);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u);
  EXPECT_NE(p.GetStatus(), kProcessorLimitReached);

  // The same entry again: answered at once.
  EXPECT_TRUE(p.MatchSearchTerms(1, false));
  EXPECT_EQ(p.m_ui32SearchEffort, 4u);
}

TEST_F(AreaReferenceMatchingTest, TypedProvinceTheFirstEntryContradicts) {
  // The input names a province the first entry read does not lie in: the
  // province match counts as given (a correction of the typed value), never
  // as filled in where nothing was typed, and the exact locality stays so.
  UseBerlinEntry();
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  AddBerlinInput(p, "HH");
  EXPECT_TRUE(p.MatchSearchTerms(1, false));
  const ElementMatch& province = p.Match(kTermProvince, 0);
  EXPECT_NE(province.m_i32Kind, 0);
  EXPECT_NE(province.m_i32Quality, 13);
  EXPECT_EQ(Narrow(province.m_usText), "BB");
  EXPECT_EQ(p.Match(kTermLocality, 0).m_i32Quality, 13);
}

TEST_F(AreaReferenceMatchingTest, LevelsOfTheCodesAndSkippedCodes) {
  UseLocalities({"_MITTE_|_X_|_Y_\xA4" "L31111|L71111|A11"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_TRUE(p.MatchSearchTerms(1, true));
  EXPECT_EQ(p.CurrentMatchState().m_rows.Count(), 3u);
  EXPECT_EQ(p.Match(kTermLocality, 2).m_i32Index, 1);
  EXPECT_EQ(p.Match(kTermLocality, 2).m_i32OriginCode, 2);
  EXPECT_EQ(p.CurrentMatchState().m_i32OutcomeFlags & 0x400, 0x400);
  EXPECT_EQ(p.m_searchTerms.Count(), 1u);  // L7 and A1 made no term
}

TEST_F(AreaReferenceMatchingTest, ReferenceTypesOfProvinceCodes) {
  struct Case {
    const char* code;
    std::int32_t country;
    std::uint8_t flag;
    std::int32_t origin;
  };
  const Case cases[] = {
      {"P1000", Country::kDEU, 0, 2},  // type "0" at level 1
      {"P2000", Country::kDEU, 0, 1},  // ... below level 1
      {"P2000", Country::kIRL, 0, 0},
      {"P1003", Country::kDEU, 0, 2},  // "3" without the option bit
      {"P1001", Country::kDEU, 1, 2},
  };
  for (const Case& c : cases) {
    UseLocalities({std::string("_BAYERN__BY\xA4") + c.code});
    TermProbe p(Arguments(c.country, kProcessBatch));
    EXPECT_TRUE(p.MatchSearchTerms(1, true));
    const std::int64_t level = c.code[1] - '1';
    const ElementMatch& province = p.Match(kTermProvince, level);
    EXPECT_EQ(province.m_bReferenceValue, c.flag) << c.code;
    EXPECT_EQ(province.m_i32OriginCode, c.origin) << c.code;
  }
}

TEST_F(AreaReferenceMatchingTest, CorruptTextsAndEntriesWithoutText) {
  UseLocalities({"_A_|_B_\xA4" "L11111", "_A_\xA4" "L1", "_A_\xA4" "P1XX", ""});
  for (const std::uint32_t id : {1u, 2u, 3u}) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_FALSE(p.MatchSearchTerms(id, false)) << id;
    EXPECT_EQ(p.GetStatus(), 206) << id;
    EXPECT_EQ(p.m_bErrorByte, id == 1u ? 0 : 1) << id;
  }
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_usLocalityLookupText = Text("OLD");
  EXPECT_FALSE(p.MatchSearchTerms(0, false));
  EXPECT_TRUE(p.m_usLocalityLookupText.IsEmpty());
  EXPECT_FALSE(p.MatchSearchTerms(4, false));
  EXPECT_NE(p.GetStatus(), kProcessorLimitReached);
}

TEST_F(AreaReferenceMatchingTest, ArchiveMarkOfALocalityEntry) {
  UseLocalities({"_#ALTSTADT_\xA4" "L11111"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_candidateSets.m_bExtendedArchive = 1;
  p.MatchSearchTerms(1, true);
  EXPECT_EQ(p.Match(kTermLocality, 0).m_i32ArchiveCode, 15);
  EXPECT_EQ(Narrow(FullText(p.m_searchTerms[0])), "_ALTSTADT_");
}

TEST_F(AreaReferenceMatchingTest, AlternativeNamesByTheMatchingAlternativesSetting) {
  // The main name does not match; its synonym (type 1, the code's third
  // character) and archived name (type 2) do, each only when the setting
  // takes its type.
  struct Case {
    std::int32_t setting;  // 0 NONE, 1 ALL, 2 ARCHIVES_ONLY, 3 SYNONYMS_ONLY
    const char* input;
    bool decided;
  };
  const Case cases[] = {
      {1, "KOELN", true},  {3, "KOELN", true},  {2, "KOELN", false},
      {1, "COLONIA", true}, {2, "COLONIA", true}, {3, "COLONIA", false},
      {0, "KOELN", false},
  };
  for (const Case& c : cases) {
    process.MatchingAlternatives = c.setting;
    UseLocalities({"_KOLN_|_KOELN_|_COLONIA_\xA4" "L11111|A11|A12"});
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermLocality, c.input, 1);
    p.MatchSearchTerms(1, true);
    const ElementMatch& locality = p.Match(kTermLocality, 0);
    EXPECT_EQ(locality.m_i32Score == 999999, c.decided) << c.setting << " " << c.input;
    if (c.decided) {
      EXPECT_EQ(locality.m_i32Kind, 5);
      // The third code character: 1 gives quality 11, 2 gives 10.
      EXPECT_EQ(locality.m_i32Quality, std::string(c.input) == "KOELN" ? 11 : 10);
      EXPECT_EQ(locality.m_pInputTerm, &p.m_inputTermRows[kTermLocality][0]);
    }
  }
}

TEST_F(AreaReferenceMatchingTest, ProvinceTermFromAComposedValue) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kTermProvince, 0)];
  p.SetTermFromReferenceValue(term, Text("_ontario_ _ on "));
  EXPECT_EQ(Narrow(TermText(term)), "ontario");
  EXPECT_EQ(Narrow(FullText(term)), "_ONTARIO_ _ ON ");
  EXPECT_EQ(Narrow(TailText(term)), "ON");
  EXPECT_EQ(Narrow(VariantText(term)), "ON");
  // The name and its short form make the term's variant pattern.
  EXPECT_EQ(Narrow(term.m_usNameVariant), "ONTARIO^ON^");
  // The keys carry that pattern in their name part, so that the scorer
  // has the name and its code to compare.
  EXPECT_EQ(Narrow(term.m_usKey), "__ONTARIO^ON^__");
  EXPECT_TRUE(PreDescriptor(term).IsEmpty());
  EXPECT_NE(p.GetStatus(), kProcessorLimitReached);

  p.SetTermFromReferenceValue(term, Text("PROVINCE_ALBERTA__"));
  EXPECT_EQ(Narrow(PreDescriptor(term)), "PROVINCE");
  EXPECT_TRUE(VariantText(term).IsEmpty());
  EXPECT_EQ(Narrow(term.m_usNameVariant), "ALBERTA^^");
  EXPECT_NE(Narrow(term.m_usKey).find("ALBERTA^^"), std::string::npos) << Narrow(term.m_usKey);

  p.SetTermFromReferenceValue(term, Text("A_B_C"));
  EXPECT_EQ(p.GetStatus(), 206);
  EXPECT_TRUE(TermText(term).IsEmpty());
  EXPECT_EQ(Narrow(FullText(term)), "A_B_C");
}

TEST_F(AreaReferenceMatchingTest, ProvinceSearchTermFromATaggedWord) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kTermProvince, 0)];
  p.PrepareProvinceSearchTermWords(term, Text("_bayern__ by "));
  EXPECT_EQ(Narrow(TermText(term)), "BAYERN");
  EXPECT_EQ(Narrow(FullText(term)), "_BAYERN__ BY ");
  // The fourth field is the province's code: the short form of the
  // pattern, not a tail text.
  EXPECT_EQ(Narrow(term.m_usNameVariant), "BAYERN^BY^");
  EXPECT_TRUE(TailText(term).IsEmpty());
  EXPECT_NE(p.GetStatus(), 206);

  p.PrepareProvinceSearchTermWords(term, Text("_saarland_"));
  EXPECT_EQ(Narrow(TermText(term)), "SAARLAND");
  EXPECT_EQ(Narrow(term.m_usNameVariant), "SAARLAND^^");

  p.PrepareProvinceSearchTermWords(term, Text("nrw_x"));
  EXPECT_EQ(p.GetStatus(), 206);
  EXPECT_TRUE(TermText(term).IsEmpty());
  EXPECT_EQ(Narrow(FullText(term)), "NRW_X");
}

TEST_F(AreaReferenceMatchingTest, RematchOfOneLevelAgainstTheKeptLookupText) {
  // The level-1 locality matched again from the kept lookup text: a match
  // whose input term covers the current candidate is classified, one that
  // does not keeps quality 8, and without a full text it is reset.
  struct Case {
    std::uint64_t candidate;  // the input term's candidate; candidate 0 is current
    bool fullText;
    std::int32_t score, quality, index;
  };
  const Case cases[] = {
      {0, true, 1000000, 13, 1},
      {3, true, 1000000, 8, 1},
      {3, false, 0, 0, -1},
  };
  for (const Case& c : cases) {
    UseLocalities({"_BERLIN_\xA4" "L11111"});
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermLocality, "BERLIN", 1, {c.candidate});
    ASSERT_TRUE(p.MatchSearchTerms(1, false));
    ElementMatch& locality = p.Match(kTermLocality, 0);
    locality.m_i32Quality = 2;  // changed by a correction step
    SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kTermLocality, 0)];
    if (!c.fullText) EmptyText(FullText(term));
    p.RematchAreaTerm(kTermLocality, 0);
    EXPECT_EQ(locality.m_i32Score, c.score) << c.candidate << " " << c.fullText;
    EXPECT_EQ(locality.m_i32Quality, c.quality) << c.candidate << " " << c.fullText;
    EXPECT_EQ(locality.m_i32Index, c.index) << c.candidate << " " << c.fullText;
  }
}

TEST_F(AreaReferenceMatchingTest, LevelOfTheLastSimilarLocality) {
  UseLocalities({"_BERLIN_|_BERLIN MITTE_|_BAYERN_\xA4" "L10000|L20000|P1000",
                 "_BERLIN_|_MITTE_\xA4" "L10000|L2", "_A_|_B_\xA4" "L10000"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  std::int64_t level = -1;
  UniString text = Text("berlin");
  EXPECT_EQ(p.FindLocalityLevelInReference(text, level, 1), 0);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Narrow(text), "BERLIN");
  EXPECT_FALSE(p.m_usLocalityLookupText.IsEmpty());

  p.FindLocalityLevelInReference(text, level, 2);  // the short code stops the walk
  EXPECT_EQ(level, 0);
  EXPECT_EQ(p.m_bErrorByte, 1);
  EXPECT_EQ(p.GetStatus(), 206);

  TermProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.FindLocalityLevelInReference(text, level, 3);
  EXPECT_EQ(q.GetStatus(), 206);
  q.FindLocalityLevelInReference(text, level, 0);
  EXPECT_TRUE(q.m_usLocalityLookupText.IsEmpty());
}

}  // namespace
}  // namespace QV
