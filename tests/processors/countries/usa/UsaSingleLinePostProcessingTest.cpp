// US single-line post-processing: one candidate left, as the processor's one
// result, through the closed-candidate step, the locality key index of
// "USA5FC.MD" and the ranking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/refdb/UsaReference.h"
#include "tests/processors/countries/usa/UsaProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// The US processor with its ranked states in reach.
class RankedStatesUsa : public CountryProcessorUSA {
 public:
  using CountryProcessorUSA::CountryProcessorUSA;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_stSavedStatesInUse;
};

class UsaSingleLineTest : public UsaProcessorTest {
 protected:
  // Parse candidates, one per locality ("" for none), each with the street
  // "STREET i".
  void Localities(const std::vector<const char*>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      AddressRecord& r = parseCandidates.AppendNew();
      r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2,
                                 Text(("STREET " + std::to_string(i)).c_str()));
      if (*names[i] != '\0') r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 0, Text(names[i]));
    }
  }
  // The street names of the processor's candidates, in order.
  std::vector<std::string> Streets(CountryProcessorUSA& usa) {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < usa.FirstCandidates().Count(); ++i) {
      out.push_back(List(usa.FirstCandidates()[i], 0, 2));
    }
    return out;
  }
  std::string ResultStreet() {
    return processor->Results().Count() == 1 ? List(processor->Results()[0], 0, 2) : "<none>";
  }
  std::string ResultLocality() {
    if (processor->Results().Count() != 1) return "<none>";
    UniString text(&allocator);
    processor->Results()[0].GetLocalityText(0, text, false);
    return Narrow(text);
  }
  void WithIndex() {
    Testing::ReferenceDataWriter w = Testing::UsaReference();
    UseDatabase(w, "USA5FC.MD");
  }
};

TEST_F(UsaSingleLineTest, WithoutAnOpenCandidateTheFirstParseStands) {
  CountryProcessorUSA& empty = Usa();
  empty.PostProcessCandidates();
  EXPECT_EQ(empty.Results().Count(), 0u);

  Localities({"SPRINGFIELD", "SPRINGFIELD"});
  CountryProcessorUSA& usa = Usa();
  for (std::uint64_t i = 0; i < 2; ++i) usa.FirstCandidates()[i].m_bActive = 0;
  usa.PostProcessCandidates();
  EXPECT_EQ(ResultStreet(), "STREET 0");
  EXPECT_EQ(usa.FirstCandidates().Count(), 2u);  // closed candidates are left alone
}

TEST_F(UsaSingleLineTest, ClosedCandidatesAfterTheFirstOpenOneGo) {
  Localities({"A", "B", "C", "D"});
  CountryProcessorUSA& usa = Usa();
  usa.FirstCandidates()[0].m_bActive = 0;
  usa.FirstCandidates()[2].m_bActive = 0;
  EXPECT_TRUE(usa.DropClosedCandidates());
  EXPECT_EQ(Streets(usa), (std::vector<std::string>{"STREET 0", "STREET 1", "STREET 3"}));
}

TEST_F(UsaSingleLineTest, OneCandidateLeftIsTheResult) {
  Localities({"SPRINGFIELD", "SPRINGFIELD"});
  AddressRecord& first = parseCandidates[0];
  const std::uint64_t p = first.AddPostalCodeEntry(0x1);
  first.SetPostalCodeElementListText(p, 0, Text("94105"));
  first.SetPostalCodeElementListText(p, 1, Text("1234"));
  CountryProcessorUSA& usa = Usa(kProcessBatch);
  usa.FirstCandidates()[1].m_bActive = 0;
  usa.PostProcessCandidates();
  ASSERT_EQ(usa.Results().Count(), 1u);
  EXPECT_EQ(ResultStreet(), "STREET 0");
  EXPECT_EQ(Narrow(usa.Results()[0].GetPostalCodeElementList(0, 0).JoinText()), "94105 1234");
  EXPECT_EQ(usa.GetProcessMode(), kProcessBatch);  // no ranking ran
}

TEST_F(UsaSingleLineTest, LongestIndexedLocalityStays) {
  WithIndex();
  struct Case {
    std::vector<const char*> localities;
    std::vector<std::string> kept;
  } cases[] = {
      // Both indexed: only the 12-character key survives.
      {{"SAN FRAN", "SAN FRANCISCO", "", "SAN FRANCISCO"}, {"STREET 1", "STREET 3"}},
      // Found only in its collapsed form.
      {{"MISSISSIPPI CITY", "OXFORD"}, {"STREET 0"}},
      // A 5-character key never decides; nothing found: none removed.
      {{"SAN F", "OXFORD"}, {"STREET 0", "STREET 1"}},
      {{"OXFORD", "BILOXI", ""}, {"STREET 0", "STREET 1", "STREET 2"}},
  };
  for (const Case& k : cases) {
    parseCandidates.Clear();
    Localities(k.localities);
    CountryProcessorUSA& usa = Usa();
    usa.FilterByLocalityKeys();
    EXPECT_EQ(Streets(usa), k.kept) << k.localities[0];
  }
  // MISSISSIPPI CITY: the whole key first, then the collapsed one.
  parseCandidates.Clear();
  Localities({"MISSISSIPPI CITY"});
  CountryProcessorUSA& usa = Usa();
  UniString key(&allocator), collapsed(&allocator), whole(&allocator);
  usa.LocalityKeys(usa.FirstCandidates()[0], key, collapsed, whole);
  EXPECT_EQ(Narrow(key), "MISSISSIPPICITY");
  EXPECT_EQ(Narrow(collapsed), "MISISIPICITY");
  EXPECT_EQ(Narrow(whole), "");
  usa.FilterByLocalityKeys();
  // Two look-ups to find the best length, two to keep the candidate.
  EXPECT_EQ(usa.LocalityKeyLookups(), 4u);
}

// A city keyed under SAINT or FORT is found in the short form its
// addresses carry, and outlasts the readings that cut the short form off
// (PAUL, another state's place).
TEST_F(UsaSingleLineTest, ShortFormOfTheFirstWordFindsTheWholeName) {
  Testing::ReferenceDataWriter w = Testing::UsaReference(
      {{"SAINTPAUL", "SAINT PAUL", ""}, {"PAUL", "PAUL", ""}, {"FORTWORTH", "FORT WORTH", ""}});
  UseDatabase(w, "USA5FC.MD");
  struct Case {
    std::vector<const char*> localities;
    std::vector<std::string> kept;
  } cases[] = {
      {{"ST PAUL", "PAUL", "PAUL"}, {"STREET 0"}},
      {{"PAUL", "St. Paul"}, {"STREET 1"}},
      {{"FT WORTH", "WORTH"}, {"STREET 0"}},
      {{"SAINT PAUL", "ST PAUL"}, {"STREET 0", "STREET 1"}},
      {{"ST WORTH", "OXFORD"}, {"STREET 0", "STREET 1"}},  // no such place: none removed
  };
  for (const Case& k : cases) {
    parseCandidates.Clear();
    Localities(k.localities);
    CountryProcessorUSA& usa = Usa();
    usa.FilterByLocalityKeys();
    EXPECT_EQ(Streets(usa), k.kept) << k.localities[0] << " " << k.localities[1];
  }
}

TEST_F(UsaSingleLineTest, LongLocalitiesCompareOnTwentyOneCharacters) {
  Testing::ReferenceDataWriter w =
      Testing::UsaReference({{"LLANFAIRPWLLGWYNGYLLG", "LLANFAIR", ""}});
  UseDatabase(w, "USA5FC.MD");
  Localities({"LLANFAIR PWLLGWYNGYLLGOGERY", "LLANFAIR PWLLGWYNGYLLGOGERYCHWYRN", "OXFORD"});
  CountryProcessorUSA& usa = Usa();
  UniString key(&allocator), collapsed(&allocator), whole(&allocator);
  usa.LocalityKeys(usa.FirstCandidates()[1], key, collapsed, whole);
  EXPECT_EQ(key.GetCharLength(), 21u);
  usa.FilterByLocalityKeys();
  EXPECT_EQ(Streets(usa), (std::vector<std::string>{"STREET 0", "STREET 1"}));
}

TEST_F(UsaSingleLineTest, RankedCandidateStaysAlone) {
  struct Case {
    std::uint64_t best;
    const char* kept;
  } cases[] = {{1, "STREET 1"}, {0, "STREET 0"}, {2, "STREET 2"}, {7, "STREET 2"}};
  Localities({"", "", ""});
  for (const Case& k : cases) {
    CountryProcessorUSA& usa = Usa();
    usa.KeepRankedCandidate(k.best);
    EXPECT_EQ(Streets(usa), std::vector<std::string>{k.kept}) << k.best;
  }
}

// The single-line search ranked states by the candidates' places then; the
// post-processing removes candidates before it ranks, so each state follows
// its own candidate, and a state whose candidate went no longer competes.
TEST_F(UsaSingleLineTest, RankedStatesFollowTheirCandidates) {
  Localities({"A", "B", "C", "D"});
  RankedStatesUsa usa(Arguments(Country::kUSA, kProcessBatch));
  for (std::uint64_t i = 0; i < 4; ++i) usa.FirstCandidates()[i].m_stListIndex = i;
  usa.FirstCandidates()[1].m_bActive = 0;
  ASSERT_TRUE(usa.DropClosedCandidates());
  ASSERT_EQ(Streets(usa), (std::vector<std::string>{"STREET 0", "STREET 2", "STREET 3"}));
  // The states name D, B and C as the search numbered them.
  const std::uint64_t named[] = {3, 1, 2};
  while (usa.m_matchStates.Count() < 3) usa.m_matchStates.AppendNew();
  for (std::uint64_t k = 0; k < 3; ++k) {
    MatchState& s = usa.m_matchStates[k];
    s.m_i32Score = 900000;
    s.m_stCurrentCandidate = named[k];
  }
  usa.m_stSavedStatesInUse = 3;
  usa.RenumberRankedStates();
  EXPECT_EQ(usa.m_matchStates[0].m_stCurrentCandidate, 2u);  // D
  EXPECT_EQ(usa.m_matchStates[0].m_i32Score, 900000);
  EXPECT_EQ(usa.m_matchStates[1].m_i32Score, 0);  // B is gone
  EXPECT_EQ(usa.m_matchStates[2].m_stCurrentCandidate, 1u);  // C
  usa.KeepRankedCandidate(usa.m_matchStates[0].m_stCurrentCandidate);
  EXPECT_EQ(Streets(usa), std::vector<std::string>{"STREET 3"});
}

TEST_F(UsaSingleLineTest, FilterAndRankingLeaveOneResult) {
  WithIndex();
  // The locality filter decides: SAN FRANCISCO over SAN FRAN.
  Localities({"SAN FRAN", "SAN FRANCISCO"});
  CountryProcessorUSA& usa = Usa();
  usa.PostProcessCandidates();
  EXPECT_EQ(ResultLocality(), "SAN FRANCISCO");

  // A postal code on the first candidate skips the filter: the ranking of
  // two unmatched candidates keeps the first, and the run is a
  // fast-completion one from there on.
  parseCandidates.Clear();
  Localities({"SAN FRAN", "SAN FRANCISCO"});
  parseCandidates[0].SetPostalCodeElementListText(parseCandidates[0].AddPostalCodeEntry(0x1), 0,
                                                  Text("94105"));
  CountryProcessorUSA& ranked = Usa();
  ranked.PostProcessCandidates();
  EXPECT_EQ(ResultLocality(), "SAN FRAN");
  EXPECT_EQ(ranked.GetProcessMode(), kProcessFastCompletion);
  EXPECT_EQ(ranked.FirstCandidates().Count(), 1u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
