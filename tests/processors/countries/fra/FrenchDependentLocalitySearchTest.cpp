// The French search for a better dependent locality: the other localities
// of the matched postal code matched again, the reading adopted (its two
// localities and its locality line), the working state left as it was, the
// 500-id bound; and where the verification check and the locality line run
// it.

#include <string>
#include <vector>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"
#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/support/refdb/FrenchReference.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class SearchProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  using CountryProcessorFRA::m_candidateSets;
  using CountryProcessorFRA::m_i32CurrentReferenceId;
  using CountryProcessorFRA::m_matchState;
  using CountryProcessorFRA::m_ui16SettingFlags;
  using CountryProcessorFRA::m_usLocalityLookupText;
  using CountryProcessorFRA::MatchSearchTerms;

  InputTerm& AddInput(std::int64_t row, const char* text, std::int64_t slot) {
    InputTerm& t = m_inputTermRows[row].AppendNew();
    TermProbe::SetTexts(t, text);
    t.m_i64Level = slot;
    t.m_i64RepresentativeIndex = static_cast<std::int64_t>(m_inputTermRows[row].Count() - 1);
    SetBit(t.m_bsCandidates, 0);
    return t;
  }
  CandidateRecord& AddCandidate() { return m_candidates.AppendNew(); }
  CandidateRecord& AddResult() { return m_results.AppendNew(); }
  // A postal-code group: postal id `postal` linked to id record `record`.
  WordHit& AddGroup(std::uint32_t postal, std::uint32_t record) {
    WordHit& hit = m_candidateSets.PostalCodeHits().AppendNew();
    hit.ids.Append(StoredIdOf(postal));
    hit.subIds.Append(StoredIdOf(record));
    return hit;
  }
};

// Locality ids of the file.
constexpr std::uint32_t kOwn = 1;        // MARNE LA VALLEE alone
constexpr std::uint32_t kOtherTop = 2;   // CHAMPS over LOGNES
constexpr std::uint32_t kNoisiel = 3;    // MARNE LA VALLEE over NOISIEL
constexpr std::uint32_t kLognes = 4;     // MARNE LA VALLEE over LOGNES
constexpr std::uint32_t kLognes2 = 5;    // the same once more
constexpr std::uint32_t kPlaces = 6;     // first of the one-level places
constexpr std::uint32_t kPlaceCount = 600;

const char* const kLognesLine = "_MARNE LA VALLEE__|_LOGNES__\xA4L11111|L21111";

class FrenchDependentLocalitySearchTest : public FrenchProcessorFixture {
 protected:
  // The localities above, `kPlaceCount` one-level places, postal code
  // 77185 (postal id 1) and one id record per list of linked ids asked for.
  void UseFile(const std::vector<std::vector<std::uint32_t>>& linked) {
    Testing::ReferenceDataWriter w;
    Testing::SetFrenchSettings(w);
    w.AddLookupString(0, "_MARNE LA VALLEE__\xA4L11111");
    w.AddLookupString(0, "_CHAMPS__|_LOGNES__\xA4L11111|L21111");
    w.AddLookupString(0, "_MARNE LA VALLEE__|_NOISIEL__\xA4L11111|L21111");
    w.AddLookupString(0, kLognesLine);
    w.AddLookupString(0, kLognesLine);
    for (std::uint32_t i = 0; i < kPlaceCount; ++i) {
      w.AddLookupString(0, "_PLACE " + std::to_string(i) + "__\xA4L11111");
    }
    w.AddLookupString(2, "77185\xA4" "001");
    for (const auto& ids : linked) records.push_back(w.AddIdRecord(ids, {}, {}));
    UseDatabase(w, "FRA5BI.MD");
  }
  // A processor with the input "MARNE LA VALLEE" (level 1) and `second`
  // (level 2), whose working state holds the reading of the own id; `m`
  // becomes a copy of it with postal code id 1.
  std::unique_ptr<SearchProbe> Probe(const char* first, const char* second, MatchState& m,
                                     std::uint8_t secondFlag = 0) {
    auto p = std::make_unique<SearchProbe>(Arguments(Country::kFRA, kProcessBatch));
    // A setting flag keeps a partial level-1 locality score.
    p->m_ui16SettingFlags = 0x1;
    p->AddInput(kTermLocality, first, 1);
    p->AddInput(kTermLocality, second, 2).m_abFlags[0] = secondFlag;
    p->m_matchState.Reset();
    EXPECT_TRUE(p->MatchSearchTerms(kOwn, false));
    p->m_matchState.m_emPostalCode.m_i32Index = 1;
    m.Assign(p->m_matchState);
    return p;
  }
  std::vector<std::uint32_t> records;
};

TEST_F(FrenchDependentLocalitySearchTest, AdoptsTheBestReadingUnderTheSameLocality) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> linked;
    bool adopted;
    std::uint64_t matched;  // ids matched (the own id passed over)
  };
  const Case cases[] = {
      // Another locality above LOGNES is no reading of ours; NOISIEL does
      // not score; LOGNES is exact and ends the walk before the second copy.
      {"exact ends the walk", {kOwn, kOtherTop, kNoisiel, kLognes, kLognes2}, true, 3},
      {"nothing better", {kOwn, kOtherTop, kNoisiel}, false, 2},
      {"only the own id", {kOwn}, false, 0},
  };
  for (const Case& c : cases) {
    for (const bool working : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (working ? ", on the working state" : ""));
      records.clear();
      UseFile({c.linked});
      MatchState separate(&allocator);
      auto p = Probe("MARNE LA VALLEE", "LOGNES", separate);
      const WordHit& group = p->AddGroup(1, records[0]);
      MatchState& m = working ? p->m_matchState : separate;
      const std::string lookupBefore = Narrow(p->m_usLocalityLookupText);
      CandidateReference reference(&allocator);
      reference.m_ausTexts[kReferenceValuesCodes] = Text("_MARNE LA VALLEE__\xA4L11111");

      EXPECT_EQ(p->SearchBetterDependentLocality(group, m, reference), c.matched);

      const std::string line = Narrow(reference.m_ausTexts[kReferenceValuesCodes]);
      if (c.adopted) {
        ASSERT_EQ(m.m_rows.Count(), 2u);
        const ElementMatch& l2 = m.m_rows[1].m_aMatches[kTermLocality];
        EXPECT_EQ(l2.m_i32Index, static_cast<std::int32_t>(kLognes));
        EXPECT_EQ(l2.m_i32Quality, 13);
        EXPECT_EQ(m.m_rows[0].m_aMatches[kTermLocality].m_i32Index,
                  static_cast<std::int32_t>(kLognes));
        EXPECT_EQ(line, kLognesLine);
      } else {
        // Also on the working state: the last reading (NOISIEL) is not left
        // behind in it.
        EXPECT_EQ(m.m_rows[0].m_aMatches[kTermLocality].m_i32Index,
                  static_cast<std::int32_t>(kOwn));
        if (m.m_rows.Count() > 1) {
          EXPECT_EQ(m.m_rows[1].m_aMatches[kTermLocality].m_i32Index, -1);
        }
        EXPECT_EQ(line, "_MARNE LA VALLEE__\xA4L11111");
      }
      if (!working) {
        // The working state and the lookup text are the own id's again.
        EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index,
                  static_cast<std::int32_t>(kOwn));
        EXPECT_EQ(Narrow(p->m_usLocalityLookupText), lookupBefore);
      }
    }
  }
}

// A level-2 input the search itself linked (flag 1) outscoring a misspelt
// level-1 locality: the level-1 locality counts as unmatched (kind 0,
// quality 8) and the level-2 one carries second status code 7.
TEST_F(FrenchDependentLocalitySearchTest, MisspeltTopLocalityGivesWayToTheLinkedSecond) {
  for (const std::uint8_t flag : {1, 0}) {
    SCOPED_TRACE(flag);
    records.clear();
    UseFile({{kOwn, kLognes}});
    MatchState m(&allocator);
    auto p = Probe("MARNE LA VALEE", "LOGNES", m, flag);
    // A match of one level: its second locality is no match at all.
    while (m.m_rows.Count() > 1) m.m_rows.RemoveLast();
    const ElementMatch& before = m.m_rows[0].m_aMatches[kTermLocality];
    ASSERT_GT(before.m_i32Score, 0);
    ASSERT_LT(before.m_i32Score, 1000000);
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceValuesCodes] = Text("_MARNE LA VALLEE__\xA4L11111");
    p->SearchBetterDependentLocality(p->AddGroup(1, records[0]), m, reference);
    ASSERT_EQ(m.m_rows.Count(), 2u);
    const ElementMatch& l = m.m_rows[0].m_aMatches[kTermLocality];
    const ElementMatch& l2 = m.m_rows[1].m_aMatches[kTermLocality];
    EXPECT_EQ(l2.m_i32Quality, 13);
    if (flag == 1) {
      EXPECT_EQ(l.m_i32Kind, 0);
      EXPECT_EQ(l.m_i32Quality, 8);
      EXPECT_EQ(l2.m_i32Status, 7);
    } else {
      EXPECT_EQ(l2.m_i32Status, 0);
    }
  }
}

TEST_F(FrenchDependentLocalitySearchTest, MatchesAtMost500Ids) {
  std::vector<std::uint32_t> linked{kOwn};
  for (std::uint32_t i = 0; i < kPlaceCount; ++i) linked.push_back(kPlaces + i);
  UseFile({linked});
  MatchState m(&allocator);
  auto p = Probe("MARNE LA VALLEE", "LOGNES", m);
  CandidateReference reference(&allocator);
  reference.m_ausTexts[kReferenceValuesCodes] = Text("_MARNE LA VALLEE__\xA4L11111");
  EXPECT_EQ(p->SearchBetterDependentLocality(p->AddGroup(1, records[0]), m, reference), 500u);
  EXPECT_EQ(m.m_rows[0].m_aMatches[kTermLocality].m_i32Index, static_cast<std::int32_t>(kOwn));
}

// The locality line runs the search for a match without a second locality
// whose candidate holds two, and writes the adopted line; with an exact
// second locality already matched it does not search.
TEST_F(FrenchDependentLocalitySearchTest, LocalityLineWritesTheAdoptedReading) {
  for (const bool secondMatched : {false, true}) {
    SCOPED_TRACE(secondMatched);
    records.clear();
    UseFile({{kOwn, kLognes}});
    MatchState m(&allocator);
    auto p = Probe("MARNE LA VALLEE", "LOGNES", m);
    if (secondMatched) {
      ElementMatch& l2 = m.m_rows.Count() > 1 ? m.m_rows[1].m_aMatches[kTermLocality]
                                              : m.m_rows.AppendNew().m_aMatches[kTermLocality];
      l2.m_i32Kind = 6;
      l2.m_i32Quality = 13;
      l2.m_usText = Text("LOGNES");
    }
    p->AddGroup(1, records[0]);
    CandidateRecord& candidate = p->AddCandidate();
    candidate.AddLocalityEntry(0x1);
    candidate.AddLocalityEntry(0x2);
    p->AddResult();
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceValuesCodes] = Text("_MARNE LA VALLEE__\xA4L11111");
    p->WriteReferenceLocalityLine(m, reference, 0, 0);
    EXPECT_EQ(Narrow(reference.m_ausTexts[kReferenceValuesCodes]),
              secondMatched ? "_MARNE LA VALLEE__\xA4L11111" : kLognesLine);
    EXPECT_EQ(m.m_rows.Count(), 2u);
  }
}

// Step 9 of the verification check: a partial postal code beside a good
// locality is doubtful (postal code and locality status 6) when a postal
// code of the input pairs the current reference record, else it goes on.
TEST_F(FrenchDependentLocalitySearchTest, PartialPostalCodeUnderALinkedRecord) {
  struct Case {
    std::int32_t current;
    bool doubtful;
  };
  for (const Case c : {Case{7, true}, Case{8, false}, Case{0, false}}) {
    SCOPED_TRACE(c.current);
    auto p = std::make_unique<SearchProbe>(Arguments(Country::kFRA, kProcessBatch));
    p->AddCandidate();
    p->AddGroup(1, 7);
    p->m_i32CurrentReferenceId = c.current;
    MatchState m(&allocator);
    m.Reset();
    ElementMatch& l = *m.MatchAt(0, kTermLocality);
    l.m_i32Kind = 6;
    l.m_i32Quality = 13;
    l.m_i32Score = 1000000;
    // A street of quality 6 takes the walk through the locality steps.
    ElementMatch& s = *m.MatchAt(0, kTermStreet);
    s.m_i32Kind = 4;
    s.m_i32Quality = 6;
    s.m_i32Score = 1000000;
    m.m_emPostalCode.m_i32Kind = 4;
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_i32Score = 900000;
    m.m_aResults[0].m_i32Quality = 13;
    CandidateReference reference(&allocator);
    CandidateAttributes perMatch(&allocator);
    EXPECT_EQ(p->IsMatchDoubtful(m, reference, perMatch), c.doubtful);
    EXPECT_EQ(m.m_emPostalCode.m_i32ResolutionCode, c.doubtful ? 6 : 0);
    EXPECT_EQ(l.m_i32ResolutionCode, c.doubtful ? 6 : 0);
  }
}

}  // namespace
}  // namespace QV
