// British reference lookups: marker keys skipped after their text was
// looked up, the wildcard postcode fallback (over a recording key lookup),
// the result-set check and the area-input test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processors/search/ReferenceIdGroups.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Records the patterns the fallback looks up; finds what `found` names.
class RecordingGbr : public GbrProbe {
 public:
  using GbrProbe::GbrProbe;
  using CountryProcessor::m_pGroupStore;
  bool AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey, std::uint32_t,
                   std::uint32_t, std::int32_t listKind, bool, bool, bool) override {
    tried.push_back(Narrow(scopeKey) + "|" + Narrow(token.m_usText) + "|" +
                    std::to_string(listKind));
    return Narrow(token.m_usText) == found;
  }
  std::vector<std::string> tried;
  std::string found;
};

class GbrReferenceSearchTest : public GbrTest {
 protected:
  std::unique_ptr<RecordingGbr> MakeRecording(std::uint16_t level) {
    Make(level);
    return std::make_unique<RecordingGbr>(Arguments(Country::kGBR, kProcessBatch));
  }
  std::vector<std::string> Fallback(RecordingGbr& p, const char* text) {
    p.tried.clear();
    ProcessorToken token(&allocator);
    token.m_usText = T(text);
    p.SearchKeyFallback(token, T("#M1_"), 1, 2, false);
    return p.tried;
  }
};

TEST_F(GbrReferenceSearchTest, AMarkerKeyIsSkippedOnceItsTextWasLookedUp) {
  auto p = MakeRecording(5);
  ReferenceWordEntry& entry = p->m_pGroupStore->FirstList().AppendNew();
  entry.keyText = T("ABCX");
  EXPECT_TRUE(p->SkipsSearchKey(T("X$"), T("ABC")));
  EXPECT_FALSE(p->SkipsSearchKey(T("Y$"), T("ABC")));
  EXPECT_FALSE(p->SkipsSearchKey(T("X"), T("ABC")));
  EXPECT_FALSE(p->SkipsSearchKey(T(""), T("ABC")));
}

TEST_F(GbrReferenceSearchTest, APostcodeThatFoundNothingIsTriedOnItsSectorAndDistrict) {
  auto p = MakeRecording(5);
  EXPECT_EQ(Fallback(*p, "SW1A 1AA"),
            (std::vector<std::string>{"#M1_|SW1A 1_|1", "#M1_|SW1A _|1"}));
  EXPECT_EQ(Fallback(*p, "SW1A1AA"), (std::vector<std::string>{"#M1_|SW1A1_|1"}));
  EXPECT_EQ(Fallback(*p, "M1 1AE"), std::vector<std::string>{});
  p->found = "SW1A 1_";
  EXPECT_EQ(Fallback(*p, "SW1A 1AA"), (std::vector<std::string>{"#M1_|SW1A 1_|1"}));
}

TEST_F(GbrReferenceSearchTest, TheFallbackIsOffFromReferenceLevelSix) {
  auto p = MakeRecording(6);
  EXPECT_EQ(Fallback(*p, "SW1A 1AA"), std::vector<std::string>{});
}

TEST_F(GbrReferenceSearchTest, TheResultSetStandsOrIsWidenedOnce) {
  struct Case {
    std::int32_t numberKind, numberQuality, postal, streetKind, localityQuality;
    bool accepted, mergeKept;
  };
  const Case cases[] = {
      {2, 4, 13, 0, 0, true, false},  // a rule's house number stops the walk
      {0, 0, 7, 3, 0, true, true},    // a unit street: accepted
      {0, 0, 13, 0, 0, false, true},  // an exact postcode: widen
      {0, 0, 7, 0, 13, false, true},  // an exact locality: widen
      {0, 0, 7, 0, 7, true, true},    // nothing decides: accepted
  };
  for (const Case& k : cases) {
    auto p = MakeRecording(6);
    p->m_bGbrAreFlag = 1;
    MatchState& m = p->AddRecord();
    m.m_aResults[0].m_i32Kind = k.numberKind;
    m.m_aResults[0].m_i32Quality = k.numberQuality;
    m.m_emPostalCode.m_i32Quality = k.postal;
    m.MatchAt(0, kTermStreet)->m_i32Kind = k.streetKind;
    m.MatchAt(0, kTermLocality)->m_i32Quality = k.localityQuality;
    EXPECT_EQ(p->AcceptsResultSet(), k.accepted) << k.numberKind << " " << k.postal;
    EXPECT_EQ(p->m_bGbrAreFlag != 0, k.mergeKept) << k.numberKind << " " << k.postal;
  }
  auto empty = MakeRecording(6);
  EXPECT_TRUE(empty->AcceptsResultSet());
}

// A strong postcode searches its scope again: the processor's first
// postal-code key, whole, under the id just matched, with the street tokens;
// a postcode of at most 900,000 searches nothing.
TEST_F(GbrReferenceSearchTest, AStrongPostcodeIsSearchedAgainUnderItsWholeKey) {
  for (const std::int32_t score : {950000, 900000}) {
    SCOPED_TRACE(score);
    auto p = MakeRecording(5);
    ProcessorToken key(&allocator);
    key.m_usText = T("M11AE");
    p->m_tlPostalKeys.PushCopy(key);
    ProcessorToken word(&allocator);
    word.m_usText = T("HIGHSTRET");
    p->m_tlSearchTokens.PushCopy(word);
    p->m_matchState.m_emPostalCode.m_i32Score = score;
    p->m_matchState.m_emPostalCode.m_i32Index = 3;
    const bool strong = score > 900000;
    EXPECT_EQ(p->ResearchPostalCode(2), strong);
    if (!strong) {
      EXPECT_TRUE(p->tried.empty());
      continue;
    }
    // The street token in its synonym form, then as written, under the
    // postcode's whole key.
    ASSERT_GE(p->tried.size(), 2u);
    EXPECT_EQ(p->tried[0], "#M11AE_|HIGHSTRET~S|1");
    EXPECT_EQ(p->tried[1], "#M11AE_|HIGHSTRET|1");
    for (const std::string& t : p->tried) EXPECT_EQ(t.rfind("#M11AE_|", 0), 0u) << t;
  }
}

TEST_F(GbrReferenceSearchTest, AreaInputNeedsALongerPostcodeThanLocality) {
  struct Case {
    std::int64_t row;
    const char* text;
    bool area;
  };
  for (const Case& k : {Case{kTermPostalCode, "AB1", false}, Case{kTermPostalCode, "AB12", true},
                        Case{kTermLocality, "ELY", true}, Case{kTermLocality, "EL", false}}) {
    auto p = Make(0);
    FullText(p->AddInputTerm(k.row)) = T(k.text);
    EXPECT_EQ(p->HasAreaInput(), k.area) << k.text;
    // The run stores the answer through the base's slot.
    CountryProcessor& base = *p;
    EXPECT_EQ(base.SummariseTerms(), k.area) << k.text;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

TEST_F(GbrReferenceSearchTest, AReleasedOrganisationRecordZeroesTheRecordsItStandsFor) {
  // Three records of the same street of reference 5; only the first has a
  // released organisation match: both later ones lose their score (the
  // second, not released, never starts a pair of its own).
  const auto fill = [&](RecordingGbr& p, bool released, std::int32_t firstScore) {
    for (int i = 0; i < 3; ++i) {
      MatchState& m = p.AddRecord();
      p.m_savedReferences[i].m_i32RecordIndex = 5;
      p.m_savedReferences[i].m_i32LookupId = 5;
      m.m_i32Score = i == 0 ? firstScore : 900000;
      ElementMatch& s = *m.MatchAt(0, kTermStreet);
      s.m_usText = T("HIGH STREET");
      s.m_i32Score = 900000;
      s.m_i32Quality = 13;
      s.m_i32Kind = 6;
    }
    p.m_matchStates[0].MatchAt(0, kTermOrganization)->m_bReleased = released ? 1 : 0;
  };
  auto p = MakeRecording(6);
  fill(*p, true, 900000);
  EXPECT_EQ(p->PruneEquivalentCandidates(), 2u);
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 900000);
  EXPECT_EQ(p->m_matchStates[1].m_i32Score, 0);
  EXPECT_EQ(p->m_matchStates[2].m_i32Score, 0);

  auto unreleased = MakeRecording(6);
  fill(*unreleased, false, 900000);
  EXPECT_EQ(unreleased->PruneEquivalentCandidates(), 0u);
  auto unscored = MakeRecording(6);
  fill(*unscored, true, 0);
  EXPECT_EQ(unscored->PruneEquivalentCandidates(), 0u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
