// Matching the entries of a candidate-set group: which groups take the
// first pass, when the second pass follows, and that it runs once per
// group.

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

class SetProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bJapanesePostal;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::MatchCandidateSet;
};

class CandidateSetMatchingTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer;
    writer.AddLookupString(2, "75001\xA4" "001");
    writer.AddLookupString(2, "10115\xA4" "001");
    UseDatabase(writer, "DEU5BI.MD");
    AddParseCandidates(1);
  }
  // A group whose element ids are 1 and 2 and whose distinct-id set holds
  // `distinct` ids.
  static void Fill(WordHit& group, std::uint32_t distinct) {
    for (const std::uint32_t id : {1u, 2u}) {
      group.ids.Append(StoredIdOf(id));
      group.subIds.Append(StoredIdOf(0));
    }
    for (std::uint32_t d = 0; d < distinct; ++d) AppendU32(group.collected, 50 + d);
  }
  // A saved state that convinces: score 800,000, an exact postal code.
  static void AddConvincingState(SetProbe& p, std::int32_t postalQuality) {
    p.m_matchStates.Clear();
    MatchState& s = p.m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = 800000;
    s.m_emPostalCode.m_i32Quality = postalQuality;
    s.m_emPostalCode.m_i32Score = 1000000;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 8;
    p.m_stSavedStatesInUse = 1;
  }
};

// Two distinct ids: only the second pass, and a second call does nothing.
TEST_F(CandidateSetMatchingTest, TheSecondPassRunsOncePerGroup) {
  SetProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "75001");
  WordHit group(&allocator);
  Fill(group, 2);
  p.MatchCandidateSet(group);
  EXPECT_EQ(group.secondPassDone, 1);
  EXPECT_EQ(Narrow(p.PostalCodeMatch().m_usText), "10115");
  p.m_matchState.m_emPostalCode.m_usText = Text("X");
  p.MatchCandidateSet(group);
  EXPECT_EQ(Narrow(p.PostalCodeMatch().m_usText), "X");
}

// One distinct id: the first pass, then the second one unless a convincing
// candidate stands (the Japanese guessed postal code convinces nobody).
TEST_F(CandidateSetMatchingTest, AConvincingCandidateSavesTheSecondPass) {
  struct Case {
    std::int32_t country;
    bool convincing;
    std::uint8_t japanesePostal;
    bool secondPass;
  };
  const Case cases[] = {
      {Country::kDEU, false, 0, true},
      {Country::kDEU, true, 0, false},
      {Country::kJPN, true, 0, false},
      {Country::kJPN, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.convincing << " "
                                    << int(c.japanesePostal));
    SetProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(kLookupTermRow, "75001");
    if (c.convincing) AddConvincingState(p, 8);
    p.m_bJapanesePostal = c.japanesePostal;
    WordHit group(&allocator);
    Fill(group, 1);
    p.MatchCandidateSet(group);
    EXPECT_EQ(group.secondPassDone, c.secondPass ? 1 : 0);
    EXPECT_EQ(Narrow(p.PostalCodeMatch().m_usText), "10115");
  }
}

}  // namespace
}  // namespace QV
