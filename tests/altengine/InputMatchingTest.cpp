// The input finders, the element matching pass and the cross-check of a
// candidate with the joined input text.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class InputMatchingTest : public EngineFixture {
 protected:
  void AddInput(FreeformElementBlock& block, const char* text) {
    block.AddAlternative(Text(text), 1, false, 1, false);
  }
  FreeformElementSet& Candidate() {
    if (Engine().Work().CandidateCount() == 0) Engine().Work().AppendCandidate();
    return Engine().Work().Candidate(0).m_Elements;
  }
  bool Find(const char* probe, std::int32_t code, FreeformMatch& m) {
    UniString last = Text("");
    return Engine().FindInputMatch(Text(probe), m, code, last);
  }
};

TEST_F(InputMatchingTest, PlainFinderOrderAndKinds) {
  FreeformElementSet& in = Input();
  AddInput(in.m_Locality, "BANDRA");
  AddInput(in.m_PostalCode, "400050");
  AddInput(in.m_Building, "RAJ TOWERS");
  AddInput(in.m_Building, "SEA VIEW");
  FreeformMatch m;
  // Localities come first, also for a building probe.
  EXPECT_TRUE(Find("BANDRA", 66, m));
  EXPECT_EQ(m.m_i32MatchedCode, 39);
  EXPECT_EQ(m.m_u32MatchedIndex, 1u);
  EXPECT_EQ(in.m_Locality.Match(1, 1).m_bExact, 1);  // claimed
  // A postal-code probe sees only the postal codes.
  EXPECT_FALSE(Find("BANDRA", 45, m));
  EXPECT_TRUE(Find("400050", 45, m));
  EXPECT_EQ(m.m_i32MatchedCode, 45);
  // A building probe of another alternative number is of another kind.
  EXPECT_TRUE(Find("RAJ TOWERS", 70, m));
  EXPECT_EQ(m.m_bOtherKind, 1);
  EXPECT_TRUE(Find("SEA VIEW", 67, m));
  EXPECT_EQ(m.m_bOtherKind, 0);
  EXPECT_EQ(m.m_u32MatchedIndex, 2u);
  // A claimed alternative is not offered again.
  EXPECT_FALSE(Find("SEA VIEW", 67, m));
  // An empty probe finds nothing.
  EXPECT_FALSE(Find("", 39, m));
}

// A province that repeats the first input locality is offered again to a
// street probe but never to a locality probe.
TEST_F(InputMatchingTest, ProvinceRepeatingTheLocality) {
  FreeformElementSet& in = Input();
  AddInput(in.m_Locality, "DELHI");
  AddInput(in.m_Province, "DELHI");
  in.m_Province.MutableMatch(1, 1).m_bExact = 1;
  in.m_Locality.MutableMatch(1, 1).m_bExact = 1;
  FreeformMatch m;
  EXPECT_TRUE(Find("DELHI", 54, m));
  EXPECT_EQ(m.m_i32MatchedCode, 48);
  EXPECT_FALSE(Find("DELHI", 40, m));
}

TEST_F(InputMatchingTest, MovedLocalityCostsAPoint) {
  FreeformElementSet& in = Input();
  AddInput(in.m_Locality, "ANDHERI");
  FreeformElementSet& c = Candidate();
  c.m_Locality.AddAlternative(Text("MUMBAI"), 1, false, 1, false);
  c.m_Locality.AddAlternative(Text("THANE"), 1, false, 1, false);
  c.m_Locality.AddAlternative(Text("ANDHERI"), 1, false, 1, false);
  Engine().MatchCandidateElements(0);
  EXPECT_EQ(Engine().Work().Candidate(0).m_i32Points, -1);
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(3), 7);
  EXPECT_EQ(c.m_Locality.Match(3, 1).m_bExact, 1);
  // With formatted lines in the input no move is noted.
  Engine().Work().m_StatusCodes.ResetDigits2();
  in.m_FormattedAddressLines.Append(Text("ANDHERI"), kLineFormattedAddress);
  Engine().ResetInputMatches();
  Engine().MatchCandidateElements(0);
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(3), 0);
}

// Without a matched input street the candidate's house numbers go.
TEST_F(InputMatchingTest, HouseNumbersGoWithoutAMatchedStreet) {
  AddInput(Input().m_Street, "LINK ROAD");
  FreeformElementSet& c = Candidate();
  c.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  c.m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  Engine().MatchCandidateElements(0);
  EXPECT_EQ(c.m_HouseNumber.Count(), 0u);
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(8), 1);
}

// A candidate house number without partner takes the input's, normalised,
// and counts as unmatched.
TEST_F(InputMatchingTest, UnpairedHouseNumberTakesTheInputs) {
  AddInput(Input().m_HouseNumber, "12A");
  FreeformElementSet& c = Candidate();
  c.m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  Engine().MatchCandidateElements(0);
  EXPECT_EQ(Narrow(c.m_HouseNumber.Text(1, 1)), "12 A");
  EXPECT_EQ(c.m_HouseNumber.Match(1, 1).m_bElementEmpty, 1);
  EXPECT_EQ(c.m_HouseNumber.Match(1, 1).m_bVetoed, 1);
  EXPECT_EQ(Engine().Work().Candidate(0).m_ui32Unmatched, 1u);
}

TEST_F(InputMatchingTest, CompletionAndInputText) {
  FreeformElementSet& c = Candidate();
  c.m_Building.StoreSlot(1, Text("SUNRISE"), 1, 2, false);
  c.m_Building.StoreSlot(1, Text("TOWER A"), 1, 3, false);
  c.m_Building.StoreSlot(2, Text("SEA VIEW"), 1, 2, false);
  c.m_PostalCode.StoreSlot(1, Text("400050"), 1, 2, false);
  Engine().CompleteMainTexts(0);
  EXPECT_EQ(Narrow(c.m_Building.Text(1, 1)), "TOWER A SUNRISE");
  EXPECT_EQ(Narrow(c.m_Building.Text(2, 1)), "SEA VIEW");
  EXPECT_EQ(Narrow(c.m_PostalCode.Text(1, 1)), "400050");

  Engine().Work().AppendToInputText(Text("12AB SECTOR 12AC NOIDA"));
  const struct {
    const char* text;
    std::int32_t found;
  } cases[] = {{"12A", 3}, {"12", 1}, {"SECTOR 12", 3}, {"NOIDA", 1}, {"DELHI", 0}, {"12AB", 1}};
  for (const auto& k : cases) EXPECT_EQ(Engine().FindInInputText(Text(k.text)), k.found) << k.text;
}

TEST_F(InputMatchingTest, CrossCheckCountsAndConfirms) {
  AddInput(Input().m_Province, "MAHARASHTRA");
  Engine().Work().AppendToInputText(Text("MG ROAD Bandra"));
  FreeformElementSet& c = Candidate();
  c.m_Province.AddAlternative(Text("GUJARAT"), 1, false, 1, false);
  c.m_PostalCode.AddAlternative(Text("400050"), 1, false, 1, false);
  c.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  c.m_Street.MutableMatch(1, 1) = FreeformMatch{};
  c.m_Street.MutableMatch(1, 1).m_bSimilar = 1;
  c.m_Street.MutableMatch(1, 1).m_i32Score = 9500;
  c.m_Locality.AddAlternative(Text("BOMBAY"), 1, false, 1, false);
  c.m_Locality.MutableMatch(1, 1).m_bExact = 1;
  Engine().CrossCheckWithInput(0);
  const FreeformCandidate& k = Engine().Work().Candidate(0);
  // The province without partner is similar at 2000 and not counted; the
  // postal code without an input one is counted.
  EXPECT_EQ(c.m_Province.Match(1, 1).m_bSimilar, 1);
  EXPECT_EQ(c.m_Province.Match(1, 1).m_i32Score, 2000);
  EXPECT_EQ(c.m_PostalCode.Match(1, 1).m_bElementEmpty, 1);
  EXPECT_EQ(k.m_ui32Unmatched, 1u);
  // A strong street found in the input text becomes exact; an exact
  // locality that the input text does not hold gets equivalent as well.
  EXPECT_EQ(c.m_Street.Match(1, 1).m_bExact, 1);
  EXPECT_EQ(c.m_Street.Match(1, 1).m_bEquivalent, 0);
  EXPECT_EQ(c.m_Locality.Match(1, 1).m_bEquivalent, 1);
  EXPECT_EQ(c.m_Locality.Match(1, 1).m_i32Score, 10000);
}

}  // namespace
}  // namespace QV
