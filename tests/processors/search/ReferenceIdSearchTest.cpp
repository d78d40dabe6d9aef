// The reference id search: the cheapest-first choice, the word lookups of
// the third list, marker pruning, id-list loading and the merges.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "processors/search/ReferenceIdSearch.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Pairs PairsOf(const ReferenceIdList& list) {
  Pairs out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.emplace_back(list.A(i), list.B(i));
  return out;
}

// The tests fill the word or id lists by hand, or look words up in a small reference file, then
// run one step of the search and check the lists it leaves behind.
class ReferenceIdSearchTest : public CandidateSetFixture {
 protected:
  // Each call rebuilds writer, tables and search and destroys the old search object, so a
  // reference from an earlier call must not be used afterwards. A key with n = 3 gets the ids 10,
  // 20, 30, passed to AddKey twice.
  ReferenceIdSearch& Search(const std::vector<std::pair<std::string, std::uint32_t>>& keys = {}) {
    writer = Testing::ReferenceDataWriter();
    for (const auto& [key, n] : keys) {
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < n; ++i) ids.push_back(10 * (i + 1));
      writer.AddKey(0, key, ids, ids);
    }
    if (keys.empty()) writer.AddKey(0, "NONE", {1}, {1});
    tables = Open(writer);
    search = std::make_unique<ReferenceIdSearch>(&allocator, tables, Country::kDEU);
    return *search;
  }
  // The wordId lands in groupValue, which is matched with the preferred group in the cost choice
  // and with an id list's wordId in the pruning.
  static ReferenceWordEntry& Entry(ReferenceWordEntryList& list, const char* text,
                                   std::uint32_t count, std::int32_t wordId = -1,
                                   std::int32_t size = 0) {
    ReferenceWordEntry& e = list.AppendNew();
    e.keyText = Text(text);
    e.tokenText = Text(text);
    e.idCount = count;
    e.groupValue = wordId;
    e.secondValue = size;
    e.sourceIndex = 0;
    return e;
  }
  static ReferenceIdList& List(ReferenceIdListArray& array, std::int64_t group, const Pairs& pairs) {
    ReferenceIdList& list = array.AppendNew();
    list.group = group;
    for (const auto& [a, b] : pairs) list.AppendPair(a, b);
    return list;
  }
  Testing::ReferenceDataWriter writer;
  DatabaseTables tables{};
  std::unique_ptr<ReferenceIdSearch> search;
};

TEST_F(ReferenceIdSearchTest, SecondListWeightsOfThePreferredWord) {
  struct Case {
    std::int32_t size;
    std::uint32_t cost;  // of 40 ids
  };
  // The 40 ids of B cost 40, 200 or 800, so the weights are 1, 5 and 20. The first list weighs 5:
  // A ties at 8, 40 and 160 ids, and one id more hands the choice to B.
  for (const Case c : {Case{10, 40}, Case{3, 200}, Case{60, 800}}) {
    for (std::uint32_t firstCount : {c.cost / 5, c.cost / 5 + 1}) {
      ReferenceIdSearch& s = Search();
      s.m_i32PreferredGroup = 7;
      Entry(s.FirstList(), "A", firstCount);
      Entry(s.SecondList(), "B", 40, 7, c.size);
      std::uint32_t list = 0;
      EXPECT_EQ(s.ChooseNextWord(list, false), 0);
      // Equal costs: the first scanned wins.
      EXPECT_EQ(list, firstCount * 5 <= c.cost ? 1u : 2u) << c.size << " " << firstCount;
    }
  }
  // Without the preferred word the group weight 10 applies.
  ReferenceIdSearch& s = Search();
  // Unused, A would cost 80 * 5 = 400, the same as B at 40 * 10, and would win the tie as first
  // scanned. The later choice of B shows that used words are skipped.
  Entry(s.FirstList(), "A", 80).used = 1;
  Entry(s.SecondList(), "B", 40, 3, 10);
  Entry(s.ThirdList(), "C", 79);
  std::uint32_t list = 0;
  EXPECT_EQ(s.ChooseNextWord(list, false), 0);
  EXPECT_EQ(list, 3u);
  s.ThirdList()[0].excluded = 1;
  EXPECT_EQ(s.ChooseNextWord(list, false), 0);
  EXPECT_EQ(list, 2u);
  // Now no word is left: the result is -1 and the list number goes back from 2 to 0.
  s.SecondList()[0].used = 1;
  EXPECT_EQ(s.ChooseNextWord(list, false), -1);
  EXPECT_EQ(list, 0u);
}

TEST_F(ReferenceIdSearchTest, WordsOfTheThirdList) {
  const std::string long28(28, 'W');
  ReferenceIdSearch& s =
      Search({{"MAIN", 2}, {long28, 1}, {"HAUPT", 3}, {"HAUP", 4}, {"%PARK", 5}});
  // One W more than the stored key, the bare first letter of MAIN and an empty text: none gives an
  // entry, and two of the three count as lookups.
  s.AddWord(Text((long28 + "W").c_str()));
  s.AddWord(Text("M"));
  s.AddWord(Text(""));
  EXPECT_EQ(s.m_ui32LookupCount, 2u);
  EXPECT_EQ(s.ThirdList().Count(), 0u);
  s.AddWord(Text(long28.c_str()));
  s.AddWord(Text("MAIN"));
  ASSERT_EQ(s.ThirdList().Count(), 2u);
  EXPECT_EQ(s.ThirdList()[1].idCount, 2u);
  EXPECT_EQ(s.ThirdList()[1].sourceIndex, -1);
  // The marker text is the word: a "%" word stays a pattern word.
  s.AddWord(Text("%PARK"));
  ASSERT_EQ(s.ThirdList().Count(), 3u);
  EXPECT_EQ(Narrow(s.ThirdList()[2].tokenText), "%PARK");
  EXPECT_EQ(s.ThirdList()[2].secondValue, 0);
  s.ThirdList().PopLast();
  // Keys shortened down to minimum + 1 bytes, every hit an entry.
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  bits.Words()[0] = 1;
  s.ResetLookup();
  // HAUPTS itself is no key, so both hits come from shortening, the longer key first. The 4 passed
  // here comes back as sourceIndex, where AddWord leaves -1.
  s.LookUpWordKeys(Text("HAUPTS"), 2, 4, 5, bits, false);
  std::vector<std::string> keys;
  for (std::uint64_t i = 0; i < s.ThirdList().Count(); ++i) keys.push_back(Narrow(s.ThirdList()[i].keyText));
  EXPECT_EQ(keys, (std::vector<std::string>{"HAUPT", "HAUP"}));
  EXPECT_EQ(s.ThirdList()[0].sourceIndex, 4);
  // A known record with the same first value adds nothing.
  s.AddWordEntryUnlessKnown(s.ThirdList()[0].recordNumber, Text("X"), 4, 0, bits);
  EXPECT_EQ(s.ThirdList().Count(), 2u);
  // Record and text are unchanged; a first value of 6 instead of 4 is enough for a new entry.
  s.AddWordEntryUnlessKnown(s.ThirdList()[0].recordNumber, Text("X"), 6, 0, bits);
  EXPECT_EQ(s.ThirdList().Count(), 3u);
}

TEST_F(ReferenceIdSearchTest, AClosedMarkerPrunesEveryList) {
  ReferenceIdSearch& s = Search();
  // The 40 ids of the closed marker set the limit: BIG (41) and HUGE (400) go, EQUAL (40) stays.
  // %OPEN goes despite its 3 ids, and KEPT stays despite 99 because of its firstFlag.
  Entry(s.SecondList(), "%A%", 40);
  Entry(s.SecondList(), "BIG", 41, 2);
  Entry(s.FirstList(), "%OPEN", 3);
  Entry(s.FirstList(), "KEPT", 99).firstFlag = 1;
  Entry(s.ThirdList(), "EQUAL", 40);
  Entry(s.ThirdList(), "HUGE", 400);
  List(s.SecondLists(), 1, {{1, 1}}).wordId = 2;  // BIG's list: 41 ids below
  // With the pair above this makes 41. Pruning BIG also drops this list, whose wordId equals BIG's
  // groupValue, and lowers the sum to 81 - 41 = 40.
  for (std::uint32_t i = 1; i < 41; ++i) s.SecondLists()[0].AppendPair(i + 1, 1);
  s.m_ui32SecondListSum = 81;
  EXPECT_TRUE(s.PruneByMarkers());
  EXPECT_EQ(s.SecondList().Count(), 1u);
  EXPECT_EQ(s.FirstList().Count(), 1u);
  EXPECT_EQ(s.ThirdList().Count(), 1u);
  EXPECT_EQ(Narrow(s.FirstList()[0].tokenText), "KEPT");
  EXPECT_EQ(s.SecondLists().Count(), 0u);
  EXPECT_EQ(s.m_ui32SecondListSum, 40u);
  // Open markers only: the largest open count is the yardstick.
  ReferenceIdSearch& t = Search();
  // The 10 ids of %PARK limit the second list to 10 and the third to twice that: OVER (11) and
  // MORE (21) go, TWICE (20) stays.
  Entry(t.SecondList(), "%PARK", 10);
  Entry(t.SecondList(), "OVER", 11);
  Entry(t.ThirdList(), "TWICE", 20);
  Entry(t.ThirdList(), "MORE", 21);
  EXPECT_FALSE(t.PruneByMarkers());
  EXPECT_EQ(Narrow(t.m_usSelectionText), "PARK");
  EXPECT_EQ(t.SecondList().Count(), 1u);
  EXPECT_EQ(t.ThirdList().Count(), 1u);
  EXPECT_EQ(Narrow(t.ThirdList()[0].tokenText), "TWICE");
}

TEST_F(ReferenceIdSearchTest, GroupListsMergeIntoPairsSharedByTwoOrMore) {
  ReferenceIdSearch& s = Search();
  ReferenceIdListArray& source = s.StepLists(0);
  // In group 1, whose lists need not be adjacent, (2, 20) is in all three lists and (3, 30) in
  // two. (3, 31) does not count for (3, 30), since both halves must agree. Pairs in two lists come
  // out before pairs in three.
  List(source, 1, {{1, 10}, {2, 20}, {3, 30}});
  List(source, 1, {{2, 20}, {3, 31}, {4, 40}});
  List(source, 2, {{9, 9}});
  List(source, 1, {{2, 20}, {3, 30}, {200000000, 7}});
  List(source, 3, {{200000000, 7}});
  List(source, 3, {{200000000, 7}});
  ReferenceIdListArray& output = s.StepLists(1);
  s.MergeListsByGroup(source, output);
  ASSERT_EQ(output.Count(), 3u);  // group 1: two lists, group 3: one
  EXPECT_EQ(PairsOf(output[0]), (Pairs{{3, 30}}));
  EXPECT_EQ(PairsOf(output[1]), (Pairs{{2, 20}}));
  EXPECT_EQ(output[2].group, 3);
  // Ids above 100,000,000 take part like any other.
  EXPECT_EQ(PairsOf(output[2]), (Pairs{{200000000, 7}}));
}

TEST_F(ReferenceIdSearchTest, AllGroupsOfTheThirdListMerge) {
  ReferenceIdSearch& s = Search();
  // Here the groups holding a pair count: (7, 3) is in two, (5, 1) in all three, while (6, 1) and
  // (6, 2) differ in their second half.
  List(s.ThirdLists(), 0, {{5, 1}, {6, 1}});
  List(s.ThirdLists(), 1, {{5, 1}, {6, 2}, {7, 3}});
  List(s.ThirdLists(), 2, {{5, 1}, {7, 3}});
  s.MergeAllGroups();
  ASSERT_EQ(s.MergeResult().Count(), 2u);
  EXPECT_EQ(PairsOf(s.MergeResult()[0]), (Pairs{{7, 3}}));
  EXPECT_EQ(PairsOf(s.MergeResult()[1]), (Pairs{{5, 1}}));
  ReferenceIdSearch& t = Search();
  // Repeating a pair within a single group is not enough to merge it.
  List(t.ThirdLists(), 2, {{5, 1}});
  List(t.ThirdLists(), 2, {{5, 1}});
  t.MergeAllGroups();
  EXPECT_EQ(t.MergeResult().Count(), 0u);
}

TEST_F(ReferenceIdSearchTest, LoadingTheThirdListGivesMarkerListsTheOtherGroup) {
  ReferenceIdSearch& s = Search({{"A", 2}, {"%M", 3}, {"C", 50}});
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  s.AddWordEntry(1, Text("A"), 1, 0, bits);
  s.AddWordEntry(2, Text("%M"), 0, 0, bits);
  s.AddWordEntry(3, Text("C"), 1, 0, bits);  // 50 ids: above the limit
  // The limit of 20 admits A and %M, 2 + 3 = 5 ids. C is skipped but not marked excluded, so the
  // later call with 250 can still take it and ends with three lists, not five.
  s.LoadIdLists(20, 0, false, false);
  ReferenceIdListArray& lists = s.ThirdLists();
  ASSERT_EQ(lists.Count(), 2u);
  EXPECT_EQ(lists[0].group, 1);
  EXPECT_EQ(lists[1].group, 0);  // every other list is in group 1
  EXPECT_EQ(lists[1].Count(), 3u);
  EXPECT_EQ(lists[1].A(2), 30u);
  EXPECT_EQ(s.m_aui64Totals[2], 5u);
  EXPECT_EQ(s.ThirdList()[2].excluded, 0);
  s.LoadIdLists(250, 0, false, false);
  EXPECT_EQ(lists.Count(), 3u);
  EXPECT_EQ(lists[2].group, 1);
}

}  // namespace
}  // namespace QV
