// Search terms from the tagged word texts of a reference entry.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Builds search terms from two tagged texts, area and delivery, and checks the results kept in one
// shared workspace. A text lists words split by bars, then U+00A4, then one tag per word: the
// letter picks the kind (S 0, D 1, U 3, O 4, L 5, P 6) and the number less one is the second
// number, so U3 gives (3, 2). Build runs the step, and the other helpers read back the terms and
// the eight-slot number map. Each call starts its term list anew, so one test can build
// repeatedly.
class SearchTermsTest : public ::testing::Test {
 protected:
  UniString Tagged(const std::u16string& text) {
    return UniString::ConstructFromUnitsCountedWithAllocator(
        &allocator, text.data(), static_cast<std::uint32_t>(text.size()));
  }
  void Build(const std::u16string& area, const std::u16string& delivery, bool alt = false) {
    work.BuildSearchTerms(Tagged(area), Tagged(delivery), alt);
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> Terms() {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (std::uint64_t i = 0; i < work.m_searchTerms.Count(); ++i) {
      out.emplace_back(work.m_searchTerms[i].m_i64Kind, work.m_searchTerms[i].m_i64SubKind);
    }
    return out;
  }
  std::vector<std::int64_t> Map() {
    return std::vector<std::int64_t>(work.m_ai64NumberSlotMap, work.m_ai64NumberSlotMap + 8);
  }
  std::string EntryOf(std::int64_t kind, std::int64_t subKind) {
    const std::int64_t i = work.FindSearchTerm(kind, subKind);
    return i < 0 ? "<none>" : Narrow(work.m_searchTerms[i].m_usEntryText);
  }

  using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;
  using Slots = std::vector<std::int64_t>;
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kGBR};
};

TEST_F(SearchTermsTest, StreetsAndDeliveryServiceWithTheLevelSwap) {
  Build(u"", u"W1|W2|W3\u00A4S1|S2|D1");
  EXPECT_EQ(Terms(), (Pairs{{0, 0}, {0, 1}, {1, 0}}));
  // Indexed by word position: W1, tagged S1, gets 1 and W2, tagged S2, gets 0, so the two street
  // levels trade places; D1 keeps 2.
  EXPECT_EQ(Map(), (Slots{1, 0, 2, -1, -1, -1, -1, -1}));
  // The row count follows the highest second number plus one, not the number of terms: 1 + 1 here.
  EXPECT_EQ(work.m_matchState.m_rows.Count(), 2u);
  EXPECT_EQ(EntryOf(0, 1), "W 2");  // the trailing number set apart
  EXPECT_EQ(Narrow(work.m_searchTerms[2].m_usLeadingDescriptor), "W3^^");

  // The country is fixed when a workspace is constructed, so the unswapped order needs a second
  // one.
  TestAllocator local;
  TestWorkspace taiwan(&local, Country::kTWN);
  taiwan.BuildSearchTerms(Tagged(u""), Tagged(u"W1|W2|W3\u00A4S1|S2|D1"), false);
  EXPECT_EQ(std::vector<std::int64_t>(taiwan.m_ai64NumberSlotMap, taiwan.m_ai64NumberSlotMap + 8),
            (Slots{0, 1, 2, -1, -1, -1, -1, -1}));
}

TEST_F(SearchTermsTest, PositionsAndInvalidTags) {
  Build(u"", u"a|b\u00A4A1|S1");
  // The A1 word takes no position, so b is at 0.
  EXPECT_EQ(Map(), (Slots{0, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(EntryOf(0, 0), "B");
  Build(u"", u"a|x|b\u00A4S1|X1|B1");
  // An unknown tag does use up its position: X1 leaves -1 at 1 and B1 lands at 2.
  EXPECT_EQ(Map(), (Slots{0, -1, 4, -1, -1, -1, -1, -1}));
  Build(u"", u"a|b|c\u00A4S7|S0|U3");
  EXPECT_EQ(Terms(), (Pairs{{3, 2}}));
  EXPECT_EQ(Map(), (Slots{-1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(work.m_matchState.m_rows.Count(), 3u);
  Build(u"", u"1|2|3|4|5|6|7|8|9|10\u00A4U1|U1|U1|U1|U1|U1|U1|U1|U1|O1");
  EXPECT_EQ(Terms(), (Pairs{{3, 0}, {4, 0}}));
  // Nine U1 words meet only eight slots; the ninth still refills the one (3, 0) term.
  EXPECT_EQ(Map(), (Slots{5, 5, 5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(EntryOf(3, 0), "9");
}

TEST_F(SearchTermsTest, MalformedTextsStopEarly) {
  // Leaves a term and a mapped slot behind, so the empty build has something to clear.
  Build(u"", u"W1\u00A4S1");
  Build(u"", u"");
  EXPECT_TRUE(Terms().empty());
  EXPECT_EQ(Map(), (Slots{-1, -1, -1, -1, -1, -1, -1, -1}));
  Build(u"", u"W1\u00A4S1");
  Build(u"A|B", u"W1\u00A4S1");  // no mark: the counts differ
  // A faulty area text also keeps the well-formed delivery text from giving terms.
  EXPECT_TRUE(Terms().empty());
  EXPECT_EQ(Map(), (Slots{0, -1, -1, -1, -1, -1, -1, -1}));
  Build(u"", u"W1|W2\u00A4S1");
  EXPECT_TRUE(Terms().empty());
}

TEST_F(SearchTermsTest, AreaTermsAndTheirAlternatives) {
  Build(u"London|Leeds\u00A4L1|L1", u"");
  EXPECT_EQ(Terms(), (Pairs{{5, 0}}));
  EXPECT_EQ(EntryOf(5, 0), "LEEDS");
  Build(u"X|Y|Z\u00A4L1|A12|A13", u"", true);
  EXPECT_EQ(EntryOf(5, 0), "Z");
  Build(u"X|Y|Z\u00A4L1|A12|S1", u"", true);
  EXPECT_EQ(EntryOf(5, 0), "X");
  Build(u"KENT\u00A4P1", u"");
  EXPECT_EQ(work.m_i32WorkStatus, 206);
  // Reset by hand, so that the check after the next build sees only that build's status.
  work.m_i32WorkStatus = 0;
  Build(u"_KENT_\u00A4P1", u"");
  EXPECT_EQ(work.m_i32WorkStatus, 0);
  EXPECT_EQ(EntryOf(6, 0), "KENT");
}

TEST_F(SearchTermsTest, DeliveryAlternativesReplaceTheirWord) {
  Build(u"", u"HIGH ST|HIGH STREET\u00A4S1|A13", true);
  EXPECT_EQ(Terms(), (Pairs{{0, 0}}));
  EXPECT_EQ(EntryOf(0, 0), "HIGH STREET");
  // With alt set the map stays empty, though S1 fills slot 0 in a plain build.
  EXPECT_EQ(Map(), (Slots{-1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(SearchTermsTest, ADeliveryAlternativeWithoutATermOfItsOwnRefillsTheLastTerm) {
  // The last term of the call may be an area term.
  Build(u"Kent\u00A4L1", u"x|North\u00A4X1|A13", true);
  EXPECT_EQ(Terms(), (Pairs{{5, 0}}));
  EXPECT_EQ(EntryOf(5, 0), "NORTH");
  // With no term built before it, the alternative is dropped.
  Build(u"", u"x|North\u00A4X1|A13", true);
  EXPECT_TRUE(Terms().empty());
}

}  // namespace
}  // namespace QV
