// The level clean-up: levels for unlevelled sub-buildings, the lowest
// street and locality promoted by the level modes, level-2 repeats into the
// residue, and the retirement of candidates without a given locality.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Drives the level steps of a country processor directly, without a whole run. A test builds the
// probe for one country, sets the modes or flags, fills a candidate from AddSearchCandidate, calls
// one step and reads levels, counts and residue back from that same candidate. Settings have to be
// in place before the step is called, because the step reads them from the processor's members.
// The using-declarations make the steps callable from a test, and the setters write the settings
// that the tests vary.
class CleanUpProbe : public RuleProcessor {
 public:
  using CountryProcessor::KeepCandidatesWithLocality;
  using CountryProcessor::MoveRepeatedLevel2ToResidue;
  using CountryProcessor::NormaliseCandidateLevels;
  using RuleProcessor::RuleProcessor;
  void SetModes(std::uint8_t street, std::uint8_t locality) {
    m_ui8StreetLevelMode = street;
    m_ui8LocalityLevelMode = locality;
  }
  void SetStreetWithNumber() { m_bStreetWithNumber = 1; }
  void SetSubBuildingTriples() { m_bSubBuildingTriples = 1; }
};

class CandidateLevelCleanUpTest : public CountryProcessorFixture {};

TEST_F(CandidateLevelCleanUpTest, UnlevelledSubBuildingsGetTheirPlaceAsLevel) {
  CleanUpProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  for (int i = 0; i < 7; ++i) AddSubBuilding(c, 0, "X");
  // Flag 0x4 is bit 2, so level 3; this entry shows that an existing level is left alone.
  c.SetSubBuildingLevelFlags(1, 0x4);  // already on level 3
  p.NormaliseCandidateLevels(c);
  // The level comes from the position in the list, not from the next free level: index 2 becomes 3
  // although index 1 already holds 3. Index 6 would need level 7, which does not exist, so it
  // reads 255, the value for no level.
  const std::uint32_t expected[] = {1, 3, 3, 4, 5, 6, 255};
  for (std::uint64_t i = 0; i < 7; ++i) EXPECT_EQ(c.GetSubBuildingLevel(i), expected[i]) << i;
}

// With these entries mode 1 alone changes something: it lifts the entry on level 2 to level 1 and
// leaves the one on level 3 where it is.
TEST_F(CandidateLevelCleanUpTest, LevelModesPromoteTheLowestEntry) {
  struct Case {
    std::uint8_t mode;
    std::uint32_t first;   // level of the first entry afterwards
    std::uint32_t second;  // of the second
  };
  // Entries on levels 3 and 2: the one on 2 is the lowest.
  const Case cases[] = {{0, 3, 2}, {1, 3, 1}, {2, 3, 2}, {3, 3, 2}};
  for (const Case& k : cases) {
    // A new processor for every mode, with the other element's mode at 0, keeps streets and
    // localities from influencing each other's result.
    CleanUpProbe streets(Arguments(Country::kDEU, kProcessBatch));
    streets.SetModes(k.mode, 0);
    CandidateRecord& s = streets.AddSearchCandidate();
    AddStreet(s, 0x4, "A");
    AddStreet(s, 0x2, "B");
    // An entry without a level must neither count as the lowest one nor receive a level; it still
    // reads 255 afterwards.
    AddStreet(s, 0, "NO LEVEL");
    streets.NormaliseCandidateLevels(s);
    EXPECT_EQ(s.GetStreetLevel(0), k.first) << int(k.mode);
    EXPECT_EQ(s.GetStreetLevel(1), k.second) << int(k.mode);
    EXPECT_EQ(s.GetStreetLevel(2), 255u) << int(k.mode);

    CleanUpProbe localities(Arguments(Country::kDEU, kProcessBatch));
    localities.SetModes(0, k.mode);
    CandidateRecord& l = localities.AddSearchCandidate();
    AddLocality(l, 0x4, "A");
    AddLocality(l, 0x2, "B");
    localities.NormaliseCandidateLevels(l);
    EXPECT_EQ(l.GetLocalityLevel(0), k.first) << int(k.mode);
    EXPECT_EQ(l.GetLocalityLevel(1), k.second) << int(k.mode);
  }
}

// The level-2 text is compared with the level-1 text after trimming and upper-casing, and it must
// match as a whole: HAUPTSTRASSEN is no repeat of HAUPTSTRASSE. The exception for Japan and Korea
// concerns numeric texts, so GINZA is still moved for Japan.
TEST_F(CandidateLevelCleanUpTest, RepeatedLevel2StreetGoesToTheResidue) {
  struct Case {
    std::int32_t country;
    const char* first;
    const char* second;
    bool moved;
  };
  const Case cases[] = {
      {Country::kDEU, "Hauptstrasse ", "HAUPTSTRASSE", true},  // trimmed, upper-cased
      {Country::kDEU, "HAUPTSTRASSE", "HAUPTSTRASSEN", false},
      {Country::kDEU, "12", "12", true},
      {Country::kJPN, "12", "12", false},  // numbered streets repeat there
      {Country::kKOR, "12", "12", false},
      {Country::kJPN, "GINZA", "GINZA", true},
  };
  for (const Case& k : cases) {
    CleanUpProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    AddStreet(c, 0x1, k.first);
    AddStreet(c, 0x2, k.second);
    p.MoveRepeatedLevel2ToResidue(c);
    EXPECT_EQ(c.streetEntries.Count(), k.moved ? 1u : 2u) << k.first << " " << k.country;
    EXPECT_EQ(ResidueTexts(c), k.moved ? std::string(k.second) : "") << k.first;
  }
}

// Both streets have the same name but the numbers 1 and 2. By default the numbers are ignored and
// the second street is moved; with the flag set they make the streets different and both stay. The
// residue receives the street name without the number.
TEST_F(CandidateLevelCleanUpTest, StreetNumbersCountOnlyWhenTheSettingsSaySo) {
  for (const bool withNumber : {false, true}) {
    CleanUpProbe p(Arguments(Country::kDEU, kProcessBatch));
    if (withNumber) p.SetStreetWithNumber();
    CandidateRecord& c = p.AddSearchCandidate();
    AddStreetNumber(c, AddStreet(c, 0x1, "HAUPTSTRASSE"), "1");
    AddStreetNumber(c, AddStreet(c, 0x2, "HAUPTSTRASSE"), "2");
    p.MoveRepeatedLevel2ToResidue(c);
    EXPECT_EQ(c.streetEntries.Count(), withNumber ? 2u : 1u);
    EXPECT_EQ(ResidueTexts(c), withNumber ? "" : "HAUPTSTRASSE");
  }
}

TEST_F(CandidateLevelCleanUpTest, OtherRepeatedElementsGoToTheResidue) {
  CleanUpProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddBuilding(c, 0x1, "HAUS A");
  // The case differs on purpose: the comparison ignores it, while the residue keeps the spelling
  // of the moved entry, Haus A.
  AddBuilding(c, 0x2, "Haus A");
  AddSubBuilding(c, 0x1, "");
  AddSubBuilding(c, 0x2, "");
  const std::uint64_t o1 = c.AddOrganizationEntry(0x1, 0);
  c.SetOrganizationElementListText(o1, 1, Text("ACME"));
  const std::uint64_t o2 = c.AddOrganizationEntry(0x2, 0);
  c.SetOrganizationElementListText(o2, 1, Text("ACME"));
  p.MoveRepeatedLevel2ToResidue(c);
  EXPECT_EQ(c.buildingEntries.Count(), 1u);
  EXPECT_EQ(c.subBuildingEntries.Count(), 1u);  // two empty ones: moved, no residue
  EXPECT_EQ(c.organizationEntries.Count(), 1u);
  EXPECT_EQ(ResidueTexts(c), "Haus A,ACME");

  // A building marked 0x200 and, with sub-building triples, two empty
  // sub-buildings stay.
  CleanUpProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.SetSubBuildingTriples();
  CandidateRecord& d = q.AddSearchCandidate();
  AddBuilding(d, 0x1, "HAUS A");
  // 0x202 is the level-2 bit 0x2 together with the mark 0x200. The mark protects the entry
  // although its text repeats level 1.
  AddBuilding(d, 0x202, "HAUS A");
  AddSubBuilding(d, 0x1, "");
  AddSubBuilding(d, 0x2, "");
  q.MoveRepeatedLevel2ToResidue(d);
  EXPECT_EQ(d.buildingEntries.Count(), 2u);
  EXPECT_EQ(d.subBuildingEntries.Count(), 2u);
  EXPECT_EQ(d.residueEntries.Count(), 0u);
}

TEST_F(CandidateLevelCleanUpTest, CandidatesWithoutTheLocalityAreRetired) {
  CleanUpProbe empty(Arguments(Country::kJPN, kProcessBatch));
  // Without any candidate there is nothing to keep, so the answer is false.
  EXPECT_FALSE(empty.KeepCandidatesWithLocality(Text("GINZA")));

  CleanUpProbe p(Arguments(Country::kJPN, kProcessBatch));
  CandidateRecord& a = p.AddSearchCandidate();
  AddLocality(a, 0x1, "CHUO");
  AddLocality(a, 0x2, "GINZA");
  CandidateRecord& b = p.AddSearchCandidate();
  AddLocality(b, 0x1, "GINZA 1");
  // The locality may sit on any level, here level 2 of the first candidate, but its text must
  // match completely: GINZA 1 does not pass for GINZA.
  EXPECT_TRUE(p.KeepCandidatesWithLocality(Text("GINZA")));
  EXPECT_TRUE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  // The second call works on what the first one left. It retires the last active candidate and
  // therefore returns false; retired candidates stay readable and merely stop being active.
  EXPECT_FALSE(p.KeepCandidatesWithLocality(Text("SHIBUYA")));
  EXPECT_FALSE(a.IsActive());
}

}  // namespace
}  // namespace QV
