// The level-conflict step: unique sub-building levels without gaps, one
// postal code per candidate, two localities or two streets of one level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

class LevelProbe : public RuleProcessor {
 public:
  using CountryProcessor::ResolveLevelConflicts;
  using RuleProcessor::RuleProcessor;
  std::uint64_t SearchCount() const { return m_candidates.Count(); }
  CandidateRecord& Search(std::uint64_t i) { return m_candidates[i]; }
  void SetLocalityLevelMode(std::uint8_t mode) { m_ui8LocalityLevelMode = mode; }
  bool EqualLevelLocalities() const { return m_bEqualLevelLocalities != 0; }
};

std::uint64_t AddPostalCode(AddressRecord& r, const char* code) {
  const std::uint64_t p = r.AddPostalCodeEntry(0x1);
  r.SetPostalCodeElementListText(p, 0, Text(code));
  return p;
}

std::uint64_t AddLocalityOfKind(AddressRecord& r, std::uint32_t level, const char* name,
                                std::uint32_t kind) {
  const std::uint64_t l = AddLocality(r, level, name);
  r.SetLocalityTokenInfo3(l, kind);
  return l;
}

std::string PostalCodes(const AddressRecord& r) {
  std::string out;
  UniString t(r.GetAllocator());
  for (std::uint64_t i = 0; i < r.postalCodeEntries.Count(); ++i) {
    r.GetPostalCodeText(i, t);
    out += (out.empty() ? "" : ",") + Narrow(t);
  }
  return out;
}

// Localities as "TEXT/level", in list order.
std::string Localities(const AddressRecord& r) {
  std::string out;
  UniString t(r.GetAllocator());
  for (std::uint64_t i = 0; i < r.localityEntries.Count(); ++i) {
    r.GetLocalityText(i, t, false);
    out += (out.empty() ? "" : ",") + Narrow(t) + "/" + std::to_string(r.GetLocalityLevel(i));
  }
  return out;
}

class LevelConflictResolutionTest : public CountryProcessorFixture {};

TEST_F(LevelConflictResolutionTest, SubBuildingLevelsBecomeUniqueWithoutGaps) {
  // 0 stands for an entry without a level; the texts show which entry ends
  // where, "" the empty entry that fills a gap.
  struct Case {
    std::vector<std::uint32_t> levels;
    std::string expected;  // "TEXT/level" in the sorted order
  };
  const Case cases[] = {
      {{1, 3}, "A/1,/2,B/3"},
      {{2, 2}, "A/1,B/2"},         // the first entry takes the free level 1
      {{0, 1}, "A/1,B/2"},         // an unlevelled entry's new level counts at once
      {{6}, "A/1"},
      {{2, 1, 2}, "B/1,A/2,C/3"},
  };
  for (const Case& k : cases) {
    LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    std::string name = "A";
    for (std::uint32_t level : k.levels) {
      AddSubBuilding(c, level == 0 ? 0 : 1u << (level - 1), name.c_str());
      ++name[0];
    }
    p.ResolveLevelConflicts(c);
    std::string got;
    for (std::uint64_t i = 0; i < c.subBuildingEntries.Count(); ++i) {
      got += (i == 0 ? "" : ",") + Narrow(c.GetSubBuildingElementList(i, 1).JoinText()) + "/" +
             std::to_string(c.GetSubBuildingLevel(i));
    }
    EXPECT_EQ(got, k.expected) << k.levels.size() << " entries, first level " << k.levels[0];
  }
}

// Singapore: the sub-building word chooses the level (a level word 1, a
// unit or suite word 2, any other word 6, which then takes the lowest free
// level); elsewhere the entries keep their levels.
TEST_F(LevelConflictResolutionTest, SingaporeSubBuildingWordsChooseTheLevel) {
  struct Case {
    std::int32_t country;
    std::vector<const char*> words;  // the first at level 1, the next at 2
    std::string expected;
  };
  const Case cases[] = {
      {Country::kSGP, {"UNIT", "LVL"}, "LVL/1,UNIT/2"},
      {Country::kSGP, {"SUITE", "SHOP"}, "SHOP/1,SUITE/2"},
      {Country::kDEU, {"UNIT", "LVL"}, "UNIT/1,LVL/2"},
  };
  for (const Case& k : cases) {
    LevelProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    std::uint32_t level = 1;
    for (const char* word : k.words) {
      AddSubBuilding(c, level, word);
      level <<= 1;
    }
    p.ResolveLevelConflicts(c);
    std::string got;
    for (std::uint64_t i = 0; i < c.subBuildingEntries.Count(); ++i) {
      got += (i == 0 ? "" : ",") + Narrow(c.GetSubBuildingElementList(i, 1).JoinText()) + "/" +
             std::to_string(c.GetSubBuildingLevel(i));
    }
    EXPECT_EQ(got, k.expected) << k.words[0];
  }
}

TEST_F(LevelConflictResolutionTest, EachPostalCodeGetsACandidateOfItsOwn) {
  LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddPostalCode(c, "10115");
  AddPostalCode(c, "");
  AddPostalCode(c, "20095");
  AddPostalCode(c, "80331");
  p.ResolveLevelConflicts(c);
  EXPECT_EQ(PostalCodes(c), "10115");
  EXPECT_EQ(ResidueTexts(c), "20095,80331");
  ASSERT_EQ(p.SearchCount(), 3u);
  EXPECT_EQ(PostalCodes(p.Search(1)), "20095");
  EXPECT_EQ(ResidueTexts(p.Search(1)), "10115,80331");
  EXPECT_EQ(PostalCodes(p.Search(2)), "80331");
  EXPECT_EQ(ResidueTexts(p.Search(2)), "10115,20095");
  EXPECT_EQ(p.CopyCount(), 0u);
}

TEST_F(LevelConflictResolutionTest, PostalCodesUnknownWithTheLocalityGoToTheResidue) {
  // 75001 posts the ids 20, 30 and 40; RIVOLI is locality 30.
  Testing::ReferenceDataWriter writer;
  writer.AddIdRecord({20, 30}, {}, {});
  writer.AddIdRecord({40}, {}, {});
  writer.AddKey(1, "75001", {1, 2}, {1, 2});
  writer.AddKey(0, "RIVOLI", {30}, {1});
  UseDatabase(writer, "FRA5BI.MD");
  LevelProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddLocality(c, 0x1, "RIVOLI");
  AddPostalCode(c, "99999");
  AddPostalCode(c, "75001");
  p.ResolveLevelConflicts(c);
  EXPECT_EQ(PostalCodes(c), "75001");
  EXPECT_EQ(ResidueTexts(c), "99999");
  EXPECT_EQ(p.SearchCount(), 1u);
}

TEST_F(LevelConflictResolutionTest, LocalitiesOfOneLevelAreSeparated) {
  struct Case {
    std::int32_t country;
    const char* a;
    std::uint32_t kindA;
    const char* b;
    std::uint32_t kindB;
    bool withStreet;
    std::string localities;  // of the candidate afterwards
    std::string streets;     // street names of the candidate
    std::string copies;      // the copies' localities, "|" between copies
  };
  const Case cases[] = {
      // A repeat goes to the residue.
      {Country::kDEU, "MITTE", 0, "MITTE", 0, false, "MITTE/1", "", ""},
      // A street-type word makes a street.
      {Country::kGBR, "HIGH STREET", 0, "LEEDS", 0, false, "LEEDS/1", "HIGH STREET", ""},
      // The lexicon's word beside the reference's: the reference one moves.
      {Country::kDEU, "MITTE", 8, "WEDDING", 4, false, "MITTE/1", "WEDDING", ""},
      // Brazil: the hyphen names the state, the city takes a free level.
      {Country::kBRA, "SAO PAULO-SP", 0, "CENTRO", 0, true, "CENTRO/1,SAO PAULO/2", "RUA A", ""},
      // Nothing decides: two alternatives, each with one of them.
      {Country::kDEU, "MITTE", 0, "WEDDING", 0, true, "MITTE/1", "RUA A", "WEDDING/1"},
      {Country::kFRA, "RIVOLI", 0, "HALLES", 0, true, "RIVOLI/1,HALLES/2", "RUA A",
       "HALLES/1,RIVOLI/2"},
  };
  for (const Case& k : cases) {
    LevelProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    if (k.withStreet) AddStreet(c, 0x1, "RUA A");
    AddLocalityOfKind(c, 0x1, k.a, k.kindA);
    AddLocalityOfKind(c, 0x1, k.b, k.kindB);
    p.ResolveLevelConflicts(c);
    const std::string label = std::string(k.a) + " + " + k.b;
    EXPECT_EQ(Localities(c), k.localities) << label;
    std::string streets;
    for (std::uint64_t s = 0; s < c.streetEntries.Count(); ++s) {
      streets += (s == 0 ? "" : ",") + StreetName(c, s);
    }
    EXPECT_EQ(streets, k.streets) << label;
    std::string copies;
    for (std::uint64_t i = 1; i < p.SearchCount(); ++i) {
      copies += (i == 1 ? "" : "|") + Localities(p.Search(i));
    }
    EXPECT_EQ(copies, k.copies) << label;
    EXPECT_TRUE(p.EqualLevelLocalities()) << label;
  }
}

TEST_F(LevelConflictResolutionTest, TwoStreetTypeLocalitiesMakeTwoStreetReadings) {
  LevelProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddLocality(c, 0x1, "HIGH STREET");
  AddLocality(c, 0x1, "LONDON ROAD");
  p.ResolveLevelConflicts(c);
  ASSERT_EQ(c.streetEntries.Count(), 1u);
  EXPECT_EQ(StreetName(c, 0), "HIGH STREET");
  EXPECT_EQ(Localities(c), "LONDON ROAD/1");
  ASSERT_EQ(p.SearchCount(), 2u);
  CandidateRecord& copy = p.Search(1);
  ASSERT_EQ(copy.streetEntries.Count(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "LONDON ROAD");
  EXPECT_EQ(Localities(copy), "HIGH STREET/1");
}

TEST_F(LevelConflictResolutionTest, CompassWordIsNoBuildingWord) {
  // NORTH counts as a building word of the lexicon's loose test, but a
  // locality ending in it stays a locality: the two become alternatives.
  UniString north = Text("NORTH");
  ASSERT_TRUE(IsElementKeyword(north, Country::kGBR, 3, false));
  LevelProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddLocality(c, 0x1, "LEEDS NORTH");
  AddLocality(c, 0x1, "LEEDS");
  p.ResolveLevelConflicts(c);
  EXPECT_EQ(c.buildingEntries.Count(), 0u);
  EXPECT_EQ(Localities(c), "LEEDS NORTH/1");
  ASSERT_EQ(p.SearchCount(), 2u);
  EXPECT_EQ(Localities(p.Search(1)), "LEEDS/1");
  EXPECT_EQ(p.Search(1).buildingEntries.Count(), 0u);
}

TEST_F(LevelConflictResolutionTest, TrailingNumberOfALocalityMakesAStreet) {
  LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.SetLocalityLevelMode(2);
  CandidateRecord& c = p.AddSearchCandidate();
  AddLocality(c, 0x1, "MITTE");
  AddLocality(c, 0x1, "INVALIDENSTRASSE 12");
  p.ResolveLevelConflicts(c);
  ASSERT_EQ(c.streetEntries.Count(), 1u);
  EXPECT_EQ(StreetName(c, 0), "INVALIDENSTRASSE");
  EXPECT_EQ(StreetNumber(c, 0), "12");
  EXPECT_EQ(Localities(c), "MITTE/1");
  EXPECT_EQ(p.SearchCount(), 1u);
}

TEST_F(LevelConflictResolutionTest, PostalCodeKnownWithOneLocalityKeepsItOnTheLevel) {
  Testing::ReferenceDataWriter writer;
  writer.AddIdRecord({20, 30}, {}, {});
  writer.AddIdRecord({40}, {}, {});
  writer.AddKey(1, "75001", {1, 2}, {1, 2});
  writer.AddKey(0, "RIVOLI", {30}, {1});
  writer.AddKey(0, "HALLES", {50}, {1});
  UseDatabase(writer, "FRA5BI.MD");
  LevelProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddStreet(c, 0x1, "RUE DE RIVOLI");
  AddPostalCode(c, "75001");
  AddLocality(c, 0x1, "RIVOLI");
  AddLocality(c, 0x1, "HALLES");
  p.ResolveLevelConflicts(c);
  EXPECT_EQ(Localities(c), "RIVOLI/1,HALLES/2");
  EXPECT_EQ(p.SearchCount(), 1u);  // decided: no alternative
}

TEST_F(LevelConflictResolutionTest, StreetsOfOneLevel) {
  LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddStreet(c, 0x1, "INVALIDENSTRASSE");
  AddStreet(c, 0x1, "  ");
  AddStreet(c, 0x1, "CHAUSSEESTRASSE");
  p.ResolveLevelConflicts(c);
  // The empty one is erased; the other moves to level 2, a rule copy keeps
  // it on level 1 and moves the first instead.
  ASSERT_EQ(c.streetEntries.Count(), 2u);
  EXPECT_EQ(c.GetStreetLevel(0), 1u);
  EXPECT_EQ(c.GetStreetLevel(1), 2u);
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetName(copy, 0), "INVALIDENSTRASSE");
  EXPECT_EQ(copy.GetStreetLevel(0), 2u);
  EXPECT_EQ(copy.GetStreetLevel(1), 1u);
  EXPECT_EQ(copy.m_stListIndex, 1u);
  EXPECT_EQ(p.SearchCount(), 1u);
}

TEST_F(LevelConflictResolutionTest, InactiveCandidateHasOnlyItsLevelsAndPostalCodesTidied) {
  LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  c.m_bActive = 0;
  AddSubBuilding(c, 0x2, "A");
  AddPostalCode(c, "10115");
  AddPostalCode(c, "20095");
  AddLocality(c, 0x1, "MITTE");
  AddLocality(c, 0x1, "MITTE");
  AddStreet(c, 0x1, "A");
  AddStreet(c, 0x1, "B");
  p.ResolveLevelConflicts(c);
  EXPECT_EQ(c.GetSubBuildingLevel(0), 1u);
  EXPECT_EQ(PostalCodes(c), "10115");
  EXPECT_EQ(p.SearchCount(), 2u);
  EXPECT_EQ(Localities(c), "MITTE/1,MITTE/1");
  EXPECT_EQ(c.GetStreetLevel(1), 1u);
  EXPECT_EQ(p.CopyCount(), 0u);
  EXPECT_FALSE(p.EqualLevelLocalities());
}

TEST_F(LevelConflictResolutionTest, CopiesStopAtTheLimit) {
  LevelProbe p(Arguments(Country::kDEU, kProcessBatch));
  for (int i = 0; i < 19; ++i) p.AddSearchCandidate();
  CandidateRecord& c = p.AddSearchCandidate();
  AddPostalCode(c, "10115");
  AddPostalCode(c, "20095");
  AddLocality(c, 0x1, "MITTE");
  AddLocality(c, 0x1, "WEDDING");
  p.ResolveLevelConflicts(c);
  // Twenty search candidates: neither the postal code nor the locality pair
  // gets a copy, and the pair stays as it was.
  EXPECT_EQ(p.SearchCount(), 20u);
  EXPECT_EQ(PostalCodes(c), "10115");
  EXPECT_EQ(Localities(c), "MITTE/1,WEDDING/1");
}

}  // namespace
}  // namespace QV
