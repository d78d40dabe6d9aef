// Kept matches of scope sets become candidate states: the direct read of a
// set matches each entry once and records it, and a kept match of a scope
// pass without search kinds goes through the conflict step.

#include <gtest/gtest.h>

#include "ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;

class CompletionProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::CompleteScopeMatch;
  using CountryProcessor::m_bScopeReadDone;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::ReadScopeIdSetDirect;
};

class ScopeMatchCompletionTest : public ReferenceSearchFixture {
 protected:
  CompletionProbe& Completion() {
    UseDatabase(writer, "DEU5BI.MD");
    completion = std::make_unique<CompletionProbe>(Arguments(Country::kDEU, kProcessBatch));
    return *completion;
  }
  std::unique_ptr<CompletionProbe> completion;
};

// Entries 1, 1, 2, 3: three reads (4 each), and the matches are recorded
// as candidate states; a second read of the same set reads nothing new.
TEST_F(ScopeMatchCompletionTest, DirectReadRecordsEachEntryOnce) {
  CompletionProbe& p = Completion();
  ScopeIdSet set(&allocator);
  for (std::uint32_t id : {1u, 1u, 2u, 3u}) set.AppendEntry(id, 9);
  p.ReadScopeIdSetDirect(set, 0);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  EXPECT_GE(p.m_stSavedStatesInUse, 1u);
  p.ReadScopeIdSetDirect(set, 0);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
}

// Without search kinds a kept match is ranked through the conflict step;
// once the scope reads are done nothing is recorded.
TEST_F(ScopeMatchCompletionTest, KeptMatchWithoutSearchKindsIsRanked) {
  for (const bool done : {true, false}) {
    SCOPED_TRACE(done);
    CompletionProbe& p = Completion();
    ScopeIdSet set(&allocator);
    set.AppendEntry(1, 9);
    p.m_bScopeReadDone = done ? 1 : 0;
    p.CompleteScopeMatch(set, 1);
    EXPECT_EQ(p.m_stSavedStatesInUse, done ? 0u : 1u);
  }
}

}  // namespace
}  // namespace QV
