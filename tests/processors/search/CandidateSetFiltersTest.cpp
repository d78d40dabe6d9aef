// The filters that narrow a side set's scopes to its well-matched entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;

class FilterSetProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::FilterSetByMatches;
};

std::vector<std::uint32_t> Values(const ZBRL::GrowableBuffer<std::uint32_t>& list) {
  return std::vector<std::uint32_t>(list.Items(), list.Items() + list.Count());
}

class CandidateSetFiltersTest : public CountryProcessorFixture {
 protected:
  // Entry 1 names BERLIN in the province BB, entry 2 BERLIN without a
  // province, entry 3 another town.
  void SetUp() override {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    writer.AddLookupString(0, "_BERLIN_|_BRANDENBURG__BB\xA4" "L10111|P1011");
    writer.AddLookupString(0, "_BERLIN_\xA4" "L10111");
    writer.AddLookupString(0, "_POTSDAM_\xA4" "L10111");
    UseDatabase(writer, "DEU5BI.MD");
  }
  // A side set of (entry, scope) pairs with its scopes as collected.
  WordHit& Set(WordHit& set, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
    for (const auto& [entry, scope] : pairs) {
      set.ids.Append(StoredIdOf(entry));
      set.subIds.Append(StoredIdOf(scope));
      set.collected.Append(&scope);
    }
    return set;
  }
};

// The strong filter keeps the scope of the entry with an exact province;
// the good filter also that of the entry without one; an entry that does not
// match keeps no scope, and a set without any kept entry stays as it was.
TEST_F(CandidateSetFiltersTest, ScopesOfTheWellMatchedEntriesStay) {
  struct Case {
    bool strong;
    std::vector<std::uint32_t> scopes;
  };
  for (const Case& c : {Case{true, {100}}, Case{false, {100, 200}}}) {
    FilterSetProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermLocality, "BERLIN", 1, {0});
    p.AddInput(kTermProvince, "BB", 1, {0});
    WordHit set(&allocator);
    p.FilterSetByMatches(Set(set, {{1, 100}, {2, 200}, {3, 300}}), c.strong);
    EXPECT_EQ(Values(set.collected), c.scopes) << c.strong;
    EXPECT_EQ(set.info.marks[kMarkFiltered], 1) << c.strong;
    EXPECT_EQ(p.m_searchTerms.Count(), 0u);
  }
  FilterSetProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermLocality, "BERLIN", 1, {0});
  WordHit unmatched(&allocator);
  p.FilterSetByMatches(Set(unmatched, {{3, 300}, {3, 400}}), true);
  EXPECT_EQ(Values(unmatched.collected), (std::vector<std::uint32_t>{300, 400}));
  EXPECT_EQ(unmatched.info.marks[kMarkFiltered], 0);
}

}  // namespace
}  // namespace QV
