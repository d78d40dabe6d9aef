// The text helpers beside the rules: the split of a trailing street word,
// the Colombian street-word rewrite, the placing of a left-over text, the
// locality word joined to the street, and the street-only line test.

#include <gtest/gtest.h>

#include "CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

class RuleTermHelpersTest : public CountryProcessorFixture {};

TEST_F(RuleTermHelpersTest, TrailingStreetWordIsSplitOff) {
  struct Case {
    const char* text;
    const char* name;  // nullptr: no split
    const char* type;
  };
  RuleProcessor p(Arguments(Country::kIND, kProcessBatch));
  for (const Case& c : {
           Case{"MAIN ST", "MAIN", "ST"},
           Case{"ROSE GARDENS", "ROSE", "GARDENS"},
           Case{"ROSE GARDEN", "ROSE", "GARDEN"},
           Case{"MG MARG", "MG", "MARG"},
           Case{"MAINSTREET", nullptr, nullptr},
           Case{"ST", nullptr, nullptr},
           Case{"MAIN AVENUE", nullptr, nullptr},
       }) {
    SCOPED_TRACE(c.text);
    UniString name = Text("unchanged");
    UniString type = Text("unchanged");
    const bool split = p.SplitTrailingStreetWord(name, type, Text(c.text));
    EXPECT_EQ(split, c.name != nullptr);
    EXPECT_EQ(Narrow(name), c.name != nullptr ? c.name : "unchanged");
    EXPECT_EQ(Narrow(type), c.type != nullptr ? c.type : "unchanged");
  }
}

TEST_F(RuleTermHelpersTest, ColombianStreetWordsAreJoined) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: unchanged, false
  };
  RuleProcessor p(Arguments(Country::kCOL, kProcessBatch));
  for (const Case& c : {
           Case{"CLL 45 SUR 12 A", "CL 45S 12A"},
           Case{"CL 10 BIS 20", "CL 10B 20"},
           Case{"CL 10 NORTE 20", "CL 10 NORTE 20"},  // not changed: false
           Case{"CL 45 # 12", "CL 45 12"},            // a lone # is dropped
           Case{"CL 45 12-30 7", "CL 45 7"},          // mixed number words are dropped
           Case{"CALLE 10 BIS A", nullptr},            // one word with digits
           Case{"CLL 45", nullptr},
       }) {
    SCOPED_TRACE(c.text);
    UniString text = Text(c.text);
    const bool joined = p.JoinColombianStreetWords(text);
    const bool changes = c.expected != nullptr && std::string(c.expected) != c.text;
    EXPECT_EQ(joined, changes);
    EXPECT_EQ(Narrow(text), changes ? c.expected : c.text);
  }
}

TEST_F(RuleTermHelpersTest, LeftoverTextFindsItsElement) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddLocality(c, 0x1, "DUBLIN");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text(""), 0, 5));
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("12A"), 0, 0));  // a unit number
  ASSERT_EQ(c.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(c.GetSubBuildingElementList(0, 1).JoinText()), "12A");
  EXPECT_TRUE(p.PlaceLeftoverText(c, Text("MAIN STREET"), 0, 0));
  ASSERT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(c, 0), "MAIN");
  EXPECT_EQ(Narrow(c.GetStreetElementList(0, 4).JoinText()), "STREET");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("SWORDS"), 0, 5));  // placement 5: a locality
  ASSERT_EQ(c.GetLocalityCount(), 2u);
  EXPECT_EQ(Narrow(c.GetLocalityElementList(1, 1).JoinText()), "SWORDS");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("LUSK"), 0, 5));  // two localities already
  UniString residue;
  c.GetResidueText(0, residue);
  EXPECT_EQ(Narrow(residue), "LUSK");
}

TEST_F(RuleTermHelpersTest, LocalityTypeWordWrittenAfterTheStreetJoinsIt) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddStreet(c, 0x1, "MAIN");
  AddLocality(c, 0x1, "STREET");
  AddLocality(c, 0x2, "SWORDS");
  EXPECT_FALSE(p.JoinLocalityIntoStreet(c, Text("12 MAIN LANE"), 0, 0, 1));
  EXPECT_EQ(p.CopyCount(), 0u);
  EXPECT_FALSE(p.JoinLocalityIntoStreet(c, Text("12 MAIN STREET"), 0, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 4).JoinText()), "STREET");
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "SWORDS");
  EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
  EXPECT_EQ(copy.m_aui64RuleSets[0], std::uint64_t{1} << 13);
}

TEST_F(RuleTermHelpersTest, LineWithOnlyStreetAndNumber) {
  for (const char* line : {"Main Street, 12", "MAIN STREET 12 D01 F5P2"}) {
    SCOPED_TRACE(line);
    RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
    AddFormattedLine(p.Input(), line);
    CandidateRecord& c = p.AddSearchCandidate();
    AddStreet(c, 0x1, std::string(line).find("Main") == 0 ? "Main Street" : "MAIN STREET");
    AddStreetNumber(c, 0, "12");
    UniString found;
    const bool only = p.IsLineOnlyStreetAndNumber(c, 0, found);
    EXPECT_EQ(only, std::string(line).find("D01") == std::string::npos);
    EXPECT_FALSE(found.IsEmpty());
  }
}

}  // namespace
}  // namespace QV
