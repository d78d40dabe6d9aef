// Candidates built straight from the sets for an input of areas only: the
// place-only gate, the answer to the search, the read of each entry and the
// end of the sorting at the 100th exact entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;

class LocalityProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::BuildLocalityCandidates;
  using CountryProcessor::m_bResultsCut;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_fixedScopeSetA;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_usReferenceText;
  using CountryProcessor::m_ui32LookupId;
  using CountryProcessor::m_savedReferences;
};

std::string Narrow(const UniString& s) {
  return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength());
}

// A side set of the level-1 locality keys with entries `ids`, made by the
// candidates `bits`.
WordHit& SideSet(LocalityProbe& p, const std::vector<std::uint32_t>& ids, bool bits = true) {
  WordHit& set = p.m_candidateSets.FirstWordHits().AppendNew();
  if (bits) SetBit(set.info.candidates, 0);
  for (const std::uint32_t id : ids) {
    set.ids.Append(StoredIdOf(id));
    set.subIds.Append(StoredIdOf(9));
  }
  return set;
}

// Entry 3 names another town; the others name BERLIN exactly.
class LocalityCandidatesTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    // Each place lists one postal-code entry under its number key.
    for (std::uint32_t id = 1; id <= 150; ++id) {
      writer.AddLookupString(0, id == 3 ? "_POTSDAM_\xA4" "L10111" : "_BERLIN_\xA4" "L10111");
      const std::uint32_t code = writer.AddLookupString(2, std::to_string(10000 + id) + "\xA4" "001");
      writer.AddKey(1, std::to_string(id) + "#", {code}, {0});
    }
    UseDatabase(writer, "DEU5BI.MD");
  }
  LocalityProbe& Probe(std::uint32_t summary = 0x40) {
    probe = std::make_unique<LocalityProbe>(Arguments(Country::kDEU, kProcessBatch));
    probe->AddInput(kTermLocality, "BERLIN", 1, {0});
    probe->m_ui32TermSummary = summary;
    return *probe;
  }
  std::unique_ptr<LocalityProbe> probe;
};

// Only a set made by candidates of an input without street-side terms gives
// candidates; the others are not even read. Beside a reading of the input
// with a street-side term (an organization, candidate `org`), a set made by
// the place-only reading still gives the place typed whole. The answer
// tells whether the search needs nothing more.
TEST_F(LocalityCandidatesTest, OnlyPlaceOnlyInputsBuildFromTheSets) {
  struct Case {
    std::uint32_t summary;
    bool bits;
    std::uint64_t org;
    bool reads;
    bool done;
  };
  constexpr std::uint64_t kNone = 99;
  for (const Case& c : {Case{0x40, true, kNone, true, true}, Case{0x40, false, kNone, false, true},
                        Case{0x41, true, 0, false, false}, Case{0x41, true, 1, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.summary << " " << c.bits << " " << c.org);
    LocalityProbe& p = Probe(c.summary);
    if (c.org != kNone) p.AddInput(kTermOrganization, "ACME", 1, {c.org});
    SideSet(p, {1, 2}, c.bits);
    EXPECT_EQ(p.BuildLocalityCandidates(), c.done);
    EXPECT_EQ(p.m_ui32SearchEffort != 0, c.reads);
    EXPECT_EQ(p.m_stSavedStatesInUse != 0, c.reads);
  }
}

// Without a set for the input's locality level the answer is whether some
// set holds entries directly.
TEST_F(LocalityCandidatesTest, WithoutASetOfTheLevelTheDirectSetsDecide) {
  for (const bool direct : {false, true}) {
    LocalityProbe& p = Probe(0x200);
    if (direct) p.m_fixedScopeSetA.AppendEntry(1, 9);
    EXPECT_EQ(p.BuildLocalityCandidates(), direct);
    EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  }
}

// Entries 3, 2, 1: each is matched once to be sorted, and the two exact
// ones once more to become candidates; nothing is cut.
TEST_F(LocalityCandidatesTest, ExactEntriesBecomeCandidates) {
  LocalityProbe& p = Probe();
  SideSet(p, {3, 2, 1});
  p.BuildLocalityCandidates();
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * (3 + 2));
  EXPECT_GE(p.m_stSavedStatesInUse, 1u);
  EXPECT_EQ(p.m_bResultsCut, 0);
}

// A place's candidate has the place as its reference, whatever record a read
// before left current (here the POTSDAM entry, as the direct read of another
// postal code's areas leaves its last area): the result must not take the
// other place's name and codes. The record is dropped again afterwards.
TEST_F(LocalityCandidatesTest, APlaceIsItsOwnReferenceWhateverWasReadBefore) {
  for (const auto mode : {kProcessBatch, kProcessFastCompletion}) {
    SCOPED_TRACE(mode);
    probe = std::make_unique<LocalityProbe>(Arguments(Country::kDEU, mode));
    LocalityProbe& p = *probe;
    p.AddInput(kTermLocality, "BERLIN", 1, {0});
    p.m_ui32TermSummary = 0x40;
    p.m_usReferenceText = ProcessorTesting::Text("_POTSDAM_\xA4" "L10111");
    p.m_ui32LookupId = 3;
    SideSet(p, {1, 2});
    p.BuildLocalityCandidates();
    ASSERT_GE(p.m_stSavedStatesInUse, 1u);
    for (std::uint64_t i = 0; i < p.m_stSavedStatesInUse; ++i) {
      const CandidateReference& r = p.m_savedReferences[i];
      EXPECT_EQ(Narrow(r.m_ausTexts[kReferenceValuesCodes]).find("POTSDAM"), std::string::npos) << i;
      EXPECT_NE(r.m_i32LookupId, 3) << i;
    }
    EXPECT_TRUE(p.m_usReferenceText.IsEmpty());
  }
}

// The 100th exact entry ends the sorting: of 150 entries (one of them not
// exact) 101 are read, the 100 exact ones built, and the results marked
// cut.
TEST_F(LocalityCandidatesTest, TheHundredthExactEntryEndsTheSorting) {
  LocalityProbe& p = Probe();
  std::vector<std::uint32_t> ids;
  for (std::uint32_t id = 1; id <= 150; ++id) ids.push_back(id);
  SideSet(p, ids);
  p.BuildLocalityCandidates();
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * (101 + 100));
  EXPECT_EQ(p.m_bResultsCut, 1);
  EXPECT_EQ(p.StatusCodes().GetDigit1(2), 12);
}

}  // namespace
}  // namespace QV
