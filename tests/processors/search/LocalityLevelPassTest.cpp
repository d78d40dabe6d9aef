// The locality-level pass: which of the fixed scope set, the three scope
// lists and the side lists it reads, and where it ends.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;

class LevelPassProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bLevelPassDone;
  using CountryProcessor::m_fixedScopeSetA;
  using CountryProcessor::m_scopeSets;
  using CountryProcessor::m_secondScopeSets;
  using CountryProcessor::m_thirdScopeSets;
  using CountryProcessor::RunLocalityLevelPass;
};

class LocalityLevelPassTest : public ReferenceSearchFixture {
 protected:
  LevelPassProbe& Pass(std::int32_t country = Country::kDEU) {
    UseDatabase(writer, "DEU5BI.MD");
    pass = std::make_unique<LevelPassProbe>(Arguments(country, kProcessBatch));
    return *pass;
  }
  // True when the pass read entry `id` (it is no longer new to the search).
  bool Read(std::uint32_t id) { return pass->m_candidateSets.MarkSeenInSet1(id) == 0; }
  std::unique_ptr<LevelPassProbe> pass;
};

// The fixed set (entry 1) is always read; a reference word without bit 0
// ends the pass after it, unless a Chinese pass is restricted to listed ids;
// the same word ends it before the scope list (entry 2) is read while that
// list holds entries, unless ids are listed; bit 0 ends it before the side
// sets once some set holds entries. Entry 3 lies in the second scope list,
// entry 4 in the third, entry 5 in a side set.
TEST_F(LocalityLevelPassTest, WhereThePassEnds) {
  struct Case {
    std::int32_t country;
    bool fixed;
    std::uint32_t word;
    bool listed;
    bool reads[5];
  };
  const Case cases[] = {
      {Country::kDEU, true, 0x2, false, {true, false, false, false, false}},
      {Country::kDEU, true, 0x1, false, {true, true, true, true, false}},
      {Country::kDEU, true, 0x0, false, {true, true, true, true, true}},
      {Country::kCHN, true, 0x2, true, {true, true, true, true, true}},
      {Country::kCHN, true, 0x2, false, {true, false, false, false, false}},
      {Country::kDEU, false, 0x2, false, {false, false, false, false, false}},
      {Country::kDEU, false, 0x2, true, {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.fixed << " " << c.word << " " << c.listed);
    LevelPassProbe& p = Pass(c.country);
    if (c.fixed) p.m_fixedScopeSetA.AppendEntry(1, 9);
    p.m_scopeSets.AppendNew().AppendEntry(2, 9);
    p.m_secondScopeSets.AppendNew().AppendEntry(3, 9);
    p.m_thirdScopeSets.AppendNew().AppendEntry(4, 9);
    WordHit& side = p.m_candidateSets.FirstWordHits().AppendNew();
    side.ids.Append(StoredIdOf(5));
    side.subIds.Append(StoredIdOf(9));
    p.m_ui32ReferenceFlagWord = c.word;
    if (c.listed) p.m_candidateSets.FilterIds().Append(&c.word);
    p.RunLocalityLevelPass(true);
    EXPECT_EQ(p.m_bLevelPassDone, 1);
    for (std::uint32_t id = 1; id <= 5; ++id) EXPECT_EQ(Read(id), c.reads[id - 1]) << id;
  }
}

// Japan reads a lower-level scope set of 301 entries only when its kind is
// not 2 and the fixed set is empty; smaller sets always.
TEST_F(LocalityLevelPassTest, JapanSkipsLargeLowerLevelSets) {
  process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  for (std::uint32_t i = kStreets; i < 302; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
  struct Case {
    std::uint32_t entries;
    std::int32_t kind;
    bool fixed;
    bool read;
  };
  for (const Case& c : {Case{301, 2, false, false}, Case{301, 1, false, true},
                        Case{301, 1, true, false}, Case{300, 2, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.entries << " " << c.kind << " " << c.fixed);
    LevelPassProbe& p = Pass(Country::kJPN);
    if (c.fixed) p.m_fixedScopeSetA.AppendEntry(302, 9);
    ScopeIdSet& set = p.m_secondScopeSets.AppendNew();
    set.kind = c.kind;
    for (std::uint32_t i = 0; i < c.entries; ++i) set.AppendEntry(1 + i, 9);
    p.RunLocalityLevelPass(false);
    EXPECT_EQ(Read(1), c.read);
  }
}

}  // namespace
}  // namespace QV
