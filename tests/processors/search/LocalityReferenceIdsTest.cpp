// The reference-id passes over the candidate set of the matched locality:
// which matches count by their tail code, the walk over the set (repeats,
// the 100-id limit, the stop at an exact postal code), the postal-code
// probe, the membership test and the budget spread over search-key groups.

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

class IdProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::CountsLocalityIdMatch;
  using CountryProcessor::FindPostalMatchInLocalitySet;
  using CountryProcessor::IsReferenceInCandidateSet;
  using CountryProcessor::m_aui32AccumulatedTailBits;
  using CountryProcessor::m_currentElementMatch;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::MatchLocalityReferenceIds;
  using CountryProcessor::MatchReferenceIdsByGroup;
};

// Postal-code texts of the ids 1 to 4: id 1 is the input's 75001, id 4 has
// none (its match changes nothing).
const char* const kPostalTexts[] = {"75001\xA4" "001", "WX\xA4" "001", "YZ\xA4" "001", ""};
constexpr std::int32_t kLocality = 42;

class LocalityReferenceIdsTest : public CountryProcessorFixture {
 protected:
  // A file whose locality 42 has the set `set` ("42#" in the postal-code
  // index).
  void UseSet(const std::vector<std::uint32_t>& set) {
    Testing::ReferenceDataWriter writer;
    for (const char* t : kPostalTexts) writer.AddLookupString(2, t);
    if (!set.empty()) writer.AddKey(1, std::to_string(kLocality) + "#", set, {});
    // Id records of reference ids: one listing another locality, one ours.
    otherRecord = writer.AddIdRecord({7}, {}, {});
    ourRecord = writer.AddIdRecord({kLocality}, {}, {});
    UseDatabase(writer, "DEU5BI.MD");
  }
  // A postal-code hit of the store with these element and reference ids.
  static void AddHit(IdProbe& p, const std::vector<std::uint32_t>& ids,
                     const std::vector<std::uint32_t>& references) {
    WordHit& hit = p.m_candidateSets.PostalCodeHits().AppendNew();
    for (const std::uint32_t id : ids) hit.ids.Append(StoredIdOf(id));
    for (const std::uint32_t r : references) hit.subIds.Append(StoredIdOf(r));
  }
  std::uint32_t otherRecord = 0;
  std::uint32_t ourRecord = 0;
  std::unique_ptr<IdProbe> Probe(std::int32_t country = Country::kDEU) {
    auto p = std::make_unique<IdProbe>(Arguments(country, kProcessBatch));
    p->m_ui16OutcomeOptions = 0x4;
    p->AddInput(kLookupTermRow, "75001");
    p->Match(kTermLocality, 0).m_i32Index = kLocality;
    return p;
  }
  // The postal code of the id matched last.
  static std::string LastMatched(IdProbe& p) { return Narrow(p.PostalCodeMatch().m_usText); }
};

TEST_F(LocalityReferenceIdsTest, MatchesCountByTheirTailCode) {
  struct Case {
    std::uint32_t summary;
    std::int32_t tail;
    std::uint64_t ids;
    std::int32_t country;
    bool plain, extended;
  };
  const Case cases[] = {
      {0x0, 0, 50, Country::kDEU, true, true},
      {0x0, 32, 50, Country::kDEU, false, false},
      {0x1, 0x10, 50, Country::kDEU, true, true},
      {0x1, 0x2, 50, Country::kDEU, false, false},
      {0x4, 0x2, 50, Country::kDEU, true, true},
      {0x2, 0x4, 50, Country::kDEU, true, true},
      {0x100, 0x8, 50, Country::kDEU, true, true},
      {0x1, 0x2, 10, Country::kDEU, true, true},  // a small set always counts
      {0x2000, 0x2, 50, Country::kDEU, false, true},
      {0x2004, 0x2, 50, Country::kDEU, true, true},  // by the street bit
      {0x2000, 0x4, 50, Country::kDEU, false, false},
      {0x10, 0x20, 50, Country::kIRL, false, true},
      {0x10, 0x20, 50, Country::kDEU, false, false},
      {0x8, 0x1, 50, Country::kJPN, false, true},
      {0x8, 0x1, 50, Country::kDEU, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.summary << " " << c.tail << " " << std::dec
                                    << c.ids << " " << c.country);
    EXPECT_EQ(IdProbe::CountsLocalityIdMatch(c.summary, c.tail, c.ids, c.country, false), c.plain);
    EXPECT_EQ(IdProbe::CountsLocalityIdMatch(c.summary, c.tail, c.ids, c.country, true),
              c.extended);
  }
}

// The walk stops at an exact postal code once a match with tail bit 1 was
// made; without that bit it goes on to the last id.
TEST_F(LocalityReferenceIdsTest, TheWalkStopsAtAnExactPostalCode) {
  UseSet({2, 1, 3});
  for (const bool tailBit : {true, false}) {
    auto p = Probe();
    p->m_aui32AccumulatedTailBits[0] = tailBit ? 0x1 : 0;
    p->MatchLocalityReferenceIds();
    EXPECT_EQ(LastMatched(*p), tailBit ? "75001" : "YZ");
  }
  // Saudi Arabia goes on while its extra match is weak.
  auto p = Probe(Country::kSAU);
  p->m_aui32AccumulatedTailBits[0] = 0x1;
  p->m_matchState.m_emExtra.m_i32Kind = 1;
  p->m_matchState.m_emExtra.m_i32Quality = 11;
  p->MatchLocalityReferenceIds();
  EXPECT_EQ(LastMatched(*p), "YZ");
}

// Without a postal code in the input the walk ends after 100 ids, the
// repeats counted; with one it reaches the end.
TEST_F(LocalityReferenceIdsTest, AtMostAHundredIdsWithoutAPostalCode) {
  std::vector<std::uint32_t> set(100, 2);
  set.push_back(3);
  UseSet(set);
  for (const bool postal : {false, true}) {
    auto p = Probe();
    p->m_ui32TermSummary = postal ? 0x20 : 0;
    p->MatchLocalityReferenceIds();
    EXPECT_EQ(LastMatched(*p), postal ? "YZ" : "WX");
  }
}

TEST_F(LocalityReferenceIdsTest, SwitchedOffThePassesMatchNothing) {
  UseSet({1});
  auto p = Probe();
  p->m_ui16OutcomeOptions = 0;
  p->MatchLocalityReferenceIds();
  EXPECT_EQ(LastMatched(*p), "");
  p->m_ui32TermSummary = 0x20;
  EXPECT_TRUE(p->FindPostalMatchInLocalitySet());
  EXPECT_EQ(LastMatched(*p), "");
}

// The probe answers whether an id of the set matches the input's postal
// code; without a postal code in the input it does not look.
TEST_F(LocalityReferenceIdsTest, ThePostalProbeLooksForAMatchingId) {
  struct Case {
    std::vector<std::uint32_t> set;
    std::uint32_t summary;
    bool found;
    const char* last;
  };
  const Case cases[] = {
      {{4, 1, 3}, 0x20, true, "75001"},
      {{4, 4}, 0x20, false, ""},
      {{2, 3}, 0x0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    UseSet(c.set);
    auto p = Probe();
    p->m_ui32TermSummary = c.summary;
    EXPECT_EQ(p->FindPostalMatchInLocalitySet(), c.found);
    EXPECT_EQ(LastMatched(*p), c.last);
  }
}

// Without a keyed set the probe walks the store's hits: an element id
// counts when the id record of its reference id lists the locality; an id
// record that cannot be read ends the walk as corrupt data.
TEST_F(LocalityReferenceIdsTest, WithoutASetTheHitsAreWalked) {
  UseSet({});
  struct Case {
    std::vector<std::uint32_t> references;  // of the element ids 4 and 1
    bool found;
    const char* last;
    bool corrupt;
  };
  const Case cases[] = {
      {{0, 0}, false, "", false},
      {{1, 2}, true, "75001", false},  // id 1 under our locality
      {{2, 1}, false, "", false},      // only id 4, without a postal code
      {{2, 2}, true, "75001", false},  // both: the walk goes on past id 4
      {{1, 999}, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    auto p = Probe();
    p->m_ui32TermSummary = 0x20;
    std::vector<std::uint32_t> references;
    for (const std::uint32_t r : c.references) {
      references.push_back(r == 1 ? otherRecord : r == 2 ? ourRecord : r);
    }
    AddHit(*p, {4, 1}, references);
    EXPECT_EQ(p->FindPostalMatchInLocalitySet(), c.found);
    EXPECT_EQ(LastMatched(*p), c.last);
    EXPECT_EQ(p->GetStatus() == kProcessorLimitReached, c.corrupt);
    EXPECT_EQ(p->m_bErrorByte, c.corrupt ? 1 : 0);
  }
}

TEST_F(LocalityReferenceIdsTest, MembershipOfTheCurrentReference) {
  UseSet({2, 3});
  auto p = Probe();
  struct Case {
    std::uint32_t key;
    std::int32_t current;
    bool member;
  };
  const Case cases[] = {
      {kLocality, 3, true}, {kLocality, 1, false}, {kLocality, -1, false}, {7, 3, false}};
  for (const Case& c : cases) {
    p->m_currentElementMatch.m_i32Index = c.current;
    EXPECT_EQ(p->IsReferenceInCandidateSet(c.key), c.member) << c.key << " " << c.current;
  }
}

// Groups of 1, 1 and 1 ids (3, 2, 1): a budget of 2 reaches the first two
// groups only, a budget of 3 all three, a budget of 0 none.
TEST_F(LocalityReferenceIdsTest, TheBudgetDecidesWhichGroupsAreMatched) {
  UseSet({});
  struct Case {
    std::uint64_t budget;
    const char* last;
  };
  const Case cases[] = {{0, ""}, {2, "WX"}, {3, "75001"}};
  for (const Case& c : cases) {
    auto p = Probe();
    U32List keys(&allocator, 1);
    U32List ids(&allocator, 1);
    ZBRL::GrowableBuffer<std::uint64_t> ends(&allocator, 1);
    for (const std::uint32_t id : {3u, 2u, 1u}) {
      AppendU32(keys, 0);  // no locality text to match
      AppendU32(ids, id);
      const std::uint64_t end = ids.Count();
      ends.Append(&end);
    }
    p->MatchReferenceIdsByGroup(c.budget, keys, ends, ids);
    EXPECT_EQ(LastMatched(*p), c.last) << c.budget;
  }
}

}  // namespace
}  // namespace QV
