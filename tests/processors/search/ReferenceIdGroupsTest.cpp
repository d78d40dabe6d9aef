// Reference id groups: taken pairs, cached id records, post-box entries,
// the loading of a selected entry's lists, the entry lookups and the
// pruning of the entry lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "processors/search/ReferenceIdGroups.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::Values;
using V = std::vector<std::uint32_t>;

// The base with the derived classes' choices left out.
class PlainGroups : public ReferenceIdGroups {
 public:
  using ReferenceIdGroups::ReferenceIdGroups;
  // Always -1, so no entry is ever chosen through this class. Tests that need an entry marked as
  // used set its flag by hand.
  std::int64_t SelectEntry(std::uint32_t&, bool) override { return -1; }
  void ResetUsed() override { ClearUsedFlags(); }
  void ResetExcluded() override { ClearExcludedFlags(); }
  // Drops the list entries and the cached id records, while the pairs already taken stay taken.
  void ResetLookup() override { ClearEntries(); }
};

// The ids 1 to n in ascending order: Ids(3) is {1, 2, 3} and Ids(0) is empty.
V Ids(std::uint32_t n) {
  V ids;
  for (std::uint32_t i = 0; i < n; ++i) ids.push_back(i + 1);
  return ids;
}

// Builds one store per test from what the writer holds. Ids and id records that a test needs must
// be written before Groups() is called, because that call opens the tables. A test that calls
// Groups() again replaces the writer first, so that keys of the earlier round are not written
// twice.
class ReferenceIdGroupsTest : public CandidateSetFixture {
 protected:
  // Word keys with their id counts.
  PlainGroups& Groups(const std::vector<std::pair<std::string, std::uint32_t>>& keys = {},
                      std::int32_t country = Country::kDEU) {
    // The same list serves as ids and as sub-ids, so a key given with n holds the pairs (1, 1) to
    // (n, n) and its entry later reports an id count of n.
    for (const auto& [key, n] : keys) writer.AddKey(0, key, Ids(n), Ids(n));
    // Without keys from the test one key is still written, so the word index holds at least one
    // key.
    if (keys.empty()) writer.AddKey(0, "NONE", {1}, {1});
    tables = Open(writer);
    // Replaces the store of an earlier call. A reference returned by that call is dangling from
    // here on.
    groups = std::make_unique<PlainGroups>(&allocator, tables, country);
    return *groups;
  }
  // An entry of `list` with this token text, count, source and flags.
  static ReferenceWordEntry& Entry(ReferenceWordEntryList& list, const char* token,
                                   std::uint32_t count, std::int64_t source = 0,
                                   std::uint8_t firstFlag = 0, std::uint8_t secondFlag = 0,
                                   std::int32_t group = -1) {
    // Writes straight into the list, past the store's lookups, so the list sums do not change. A
    // test that checks the sums after pruning sets them itself.
    ReferenceWordEntry& e = list.AppendNew();
    e.tokenText = Text(token);
    e.keyText = Text(token);
    e.idCount = count;
    e.sourceIndex = source;
    e.firstFlag = firstFlag;
    e.secondFlag = secondFlag;
    e.groupValue = group;
    return e;
  }
  // The token texts in list order, so one comparison shows both which entries survive a pruning
  // and that their order is kept.
  static std::vector<std::string> Tokens(const ReferenceWordEntryList& list) {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(Narrow(list[i].tokenText));
    return out;
  }
  Testing::ReferenceDataWriter writer;
  DatabaseTables tables{};
  // Declared after the writer and the tables, and so destroyed before them.
  std::unique_ptr<PlainGroups> groups;
  ProcessorTokenList tokens{&allocator};
};

// AddIfAbsent returns 1 for a pair that was not yet taken and 0 for one that was. A grouped pair
// goes to the last group only if its id is not below that group's last id, which keeps the ids of
// a group ascending.
TEST_F(ReferenceIdGroupsTest, TakenPairsInGroupsAndFlatArrays) {
  PlainGroups& g = Groups();
  // Without a group, grouped pairs go to the flat arrays.
  EXPECT_EQ(g.AddIfAbsent(9, 1, true), 1u);
  EXPECT_EQ(g.AddIfAbsent(9, 1, true), 0u);
  EXPECT_EQ(g.TakenIds().Count(), 1u);
  g.OpenGroupForLongList();
  // The ids ascend with repeats, 5 three times and 7 twice, so a search that hits one element of a
  // run must also look at its neighbours to find the right sub-id.
  for (const auto& [id, sub] : {std::pair{5u, 1u}, {5u, 2u}, {5u, 3u}, {7u, 1u}, {7u, 4u}}) {
    ASSERT_EQ(g.AddIfAbsent(id, sub, true), 1u);
  }
  EXPECT_EQ(Values(g.Groups()[0].ids), V({5, 5, 5, 7, 7}));
  // Any element of a run of equal ids is found, whichever the bisection
  // probes first; the run that ends at the last element too.
  for (const auto& [id, sub] : {std::pair{5u, 1u}, {5u, 2u}, {5u, 3u}, {7u, 1u}, {7u, 4u}}) {
    EXPECT_EQ(g.AddIfAbsent(id, sub, true), 0u) << id << "/" << sub;
  }
  // Below the last group's last id: the flat arrays.
  EXPECT_EQ(g.AddIfAbsent(6, 1, true), 1u);
  // The group still ends at 7 with five ids. The 9 in the flat arrays dates from before the group
  // was opened, and the 6 joined it because 6 is below 7.
  EXPECT_EQ(g.Groups()[0].ids.Count(), 5u);
  EXPECT_EQ(Values(g.TakenIds()), V({9, 6}));
  // An ungrouped call finds the pair that a grouped call put into the flat arrays.
  EXPECT_EQ(g.AddIfAbsent(6, 1, false), 0u);
}

// Two limits: at most 50 groups, and at most 10000 pairs in the flat arrays. Neither one raises an
// error when it is reached.
TEST_F(ReferenceIdGroupsTest, FiftyGroupsAndFullFlatArrays) {
  PlainGroups& g = Groups();
  for (int i = 0; i < 60; ++i) {
    g.OpenGroupForLongList();
    g.AddIfAbsent(1000 + i, 0, true);
  }
  EXPECT_EQ(g.Groups().Count(), 50u);
  // The 49 groups before the last took their pair; with 50 groups grouped
  // pairs go to the flat arrays.
  EXPECT_EQ(g.Groups()[48].ids.Count(), 1u);
  EXPECT_EQ(g.Groups()[49].ids.Count(), 0u);
  // Rounds 0 to 48 fill one group each. Round 49 opens the fiftieth, and from then on pairs go
  // flat, so rounds 49 to 59 leave 11 pairs: 49 + 11 = 60.
  EXPECT_EQ(g.TakenIds().Count(), 11u);
  PlainGroups full(&allocator, tables, Country::kDEU);
  for (std::uint32_t i = 0; i < 10000; ++i) ASSERT_EQ(full.AddIfAbsent(i, 0, false), 1u);
  // With the arrays full, a new pair is still reported as not taken but cannot be remembered, so
  // the same pair is reported as new again. Pairs recorded earlier, such as (9999, 0), are still
  // recognised.
  EXPECT_EQ(full.AddIfAbsent(20000, 1, false), 1u);
  EXPECT_EQ(full.AddIfAbsent(20000, 1, false), 1u);  // not recorded
  EXPECT_EQ(full.AddIfAbsent(9999, 0, false), 0u);
  EXPECT_EQ(full.TakenIds().Count(), 10000u);
  EXPECT_EQ(full.TakenIds().Capacity(), 10000u);
}

TEST_F(ReferenceIdGroupsTest, LoadingSelectedListsOpensGroupsForLongLists) {
  // Written first, so the single id 70 lies at offset 0, where the one-pair load below reads it.
  writer.AddIds({70});
  const std::uint32_t ids = writer.AddIds(Ids(12));
  const std::uint32_t subIds = writer.AddIds(Ids(12));
  PlainGroups& g = Groups();
  SelectedEntryIds selected(&allocator);
  // Loading with no ids selected still sets the loaded flag and leaves the id list empty.
  selected.Load(g);
  EXPECT_EQ(selected.loaded, 1);
  EXPECT_EQ(selected.ids.Count(), 0u);
  selected.idCount = 1;
  selected.idOffset = 0;
  selected.subIdOffset = subIds;
  selected.Load(g);
  EXPECT_EQ(Values(selected.ids), V({70}));
  EXPECT_EQ(selected.ids.Data(), selected.ids.GetInternalBuffer());  // the inline slot
  EXPECT_EQ(g.Groups().Count(), 0u);
  struct Step {
    std::uint32_t count;
    std::uint64_t groups;
  };
  // 11 pairs open a group, 10 do not; an empty last group is reused.
  for (const Step s : {Step{10, 0}, Step{11, 1}, Step{12, 1}}) {
    selected.idCount = s.count;
    selected.idOffset = ids;
    selected.Load(g);
    EXPECT_EQ(g.Groups().Count(), s.groups) << s.count;
  }
  EXPECT_EQ(Values(selected.ids), Ids(12));
  // Puts a pair into the open group. As the last group is no longer empty, the next load of 12
  // pairs must open a second one.
  g.AddIfAbsent(1, 1, true);
  selected.Load(g);
  EXPECT_EQ(g.Groups().Count(), 2u);
  // An offset far past the few ids written makes the load throw.
  selected.idOffset = 4 * 1000;
  EXPECT_THROW(selected.Load(g), ZBRL::Exception::AssertException);
}

TEST_F(ReferenceIdGroupsTest, IdRecordsPostBoxEntriesAndFlags) {
  writer.AddIdRecord({1, 2, 3}, {}, {});
  PlainGroups& g = Groups();
  g.FindOrAddIdRecord(1, 7);
  // The record is already cached, so the first value, 7, stays and 8 is dropped.
  g.FindOrAddIdRecord(1, 8);
  // Record 0 is cached like any other but has a count of 0.
  g.FindOrAddIdRecord(0, 9);
  ASSERT_EQ(g.IdRecords().Count(), 2u);
  EXPECT_EQ(g.IdRecords()[0].value, 7u);
  EXPECT_EQ(g.IdRecords()[0].record.count, 3u);
  EXPECT_EQ(g.IdRecords()[1].record.count, 0u);
  EXPECT_EQ(g.IndexOfIdRecord(0), 1);
  EXPECT_EQ(g.IndexOfIdRecord(5), -1);
  // A record number that was not written throws, and the cache keeps its two records.
  EXPECT_THROW(g.FindOrAddIdRecord(9, 0), ZBRL::Exception::AssertException);
  EXPECT_EQ(g.IdRecords().Count(), 2u);

  // Starts at 9 to show that a search without a result sets the list number to 0.
  std::uint32_t list = 9;
  EXPECT_EQ(g.FindPostBoxEntry(list), -1);
  EXPECT_EQ(list, 0u);
  Entry(g.FirstList(), "POBOX", 0);          // no ids
  Entry(g.FirstList(), "MAINPOBOX", 3).used = 1;
  Entry(g.SecondList(), "X", 3);
  Entry(g.SecondList(), "GPOBOX", 3).excluded = 1;
  Entry(g.SecondList(), "POBOX", 2);
  // POBOX without ids, the used MAINPOBOX, X and the excluded GPOBOX are all passed over, which
  // leaves index 2 of the second list.
  EXPECT_EQ(g.FindPostBoxEntry(list), 2);
  EXPECT_EQ(list, 2u);
  g.ResetUsed();
  // With the used flags cleared MAINPOBOX counts again, and the first list is searched before the
  // second.
  EXPECT_EQ(g.FindPostBoxEntry(list), 1);
  EXPECT_EQ(list, 1u);
  EXPECT_TRUE(g.HasFirstListGroup(-1));
  EXPECT_FALSE(g.HasFirstListGroup(3));
  g.AddIfAbsent(4, 4, false);
  g.ResetLookup();
  EXPECT_EQ(g.FirstList().Count() + g.SecondList().Count() + g.IdRecords().Count(), 0u);
  EXPECT_EQ(g.AddIfAbsent(4, 4, false), 0u);
}

TEST_F(ReferenceIdGroupsTest, TokenKeysWithSeparatorAndMarkerRule) {
  PlainGroups& g = Groups({{"CD", 3}, {"AB~CD", 4}, {"A$CD", 5}, {"$AB", 6}, {"ABC", 7},
                           {"X\xA7YZ", 8}, {"A$B\xA7" "C", 9}, {std::string(28, 'P'), 10}});
  struct Case {
    const char* prefix;
    const char* token;
    bool separator;
    bool marker;
    const char* key;  // "" not found
  };
  // With the marker rule the joined text loses the character before the marker: AB and $CD give
  // AB$CD, then A$CD. If the marker comes first or is absent, the last character goes instead, so
  // $ABC becomes $AB and ABCD becomes ABC. A separator is not doubled when the prefix already ends
  // in one, and the long run of P is cut to the 28 characters of its key.
  const Case cases[] = {
      {"", "CD", true, false, "CD"},
      {"AB", "CD", true, false, "AB~CD"},
      {"AB~", "CD", true, false, "AB~CD"},
      {"AB", "CD", false, false, ""},         // ABCD
      {"AB", "$CD", false, true, "A$CD"},
      {"", "$ABC", false, true, "$AB"},
      {"", "ABCD", false, true, "ABC"},
      {"XX", "\xA7YZ", false, true, "X\xA7YZ"},
      {"A", "X$B\xA7" "C", false, true, "A$B\xA7" "C"},  // the '$' decides
      {"PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP", "Q", false, false, "PPPPPPPPPPPPPPPPPPPPPPPPPPPP"},
  };
  std::uint32_t lookups = 0;
  for (const Case& c : cases) {
    tokens.Clear();
    // Each case starts with empty lists, so its entry is the first one.
    g.ClearEntries();
    g.m_bSeparator = c.separator ? 1 : 0;
    const ProcessorToken& t = Token(tokens, c.token, 3, 2);
    const bool found = g.LookupTokenEntry(t, Text(c.prefix), 4, 5, true, false, c.marker);
    // A lookup counts whether or not it finds a key.
    EXPECT_EQ(g.m_ui32LookupCount, ++lookups);
    EXPECT_EQ(found, *c.key != '\0') << c.prefix << "+" << c.token;
    if (!found) continue;
    const ReferenceWordEntry& e = g.FirstList()[0];
    EXPECT_EQ(Narrow(e.keyText), c.key);
    EXPECT_EQ(Narrow(e.tokenText), c.token);
    EXPECT_EQ(e.groupValue, 4);
    EXPECT_EQ(e.secondValue, 5);
    EXPECT_EQ(e.sourceIndex, 2);
    EXPECT_EQ(e.tokenValue, -1);  // only the concatenated lookup copies it
  }
  tokens.Clear();
  // An empty token is refused before any lookup is counted, although the prefix CD alone is a key.
  EXPECT_FALSE(g.LookupTokenEntry(Token(tokens, ""), Text("CD"), 0, 0, true, false, false));
  EXPECT_EQ(g.m_ui32LookupCount, lookups);
}

TEST_F(ReferenceIdGroupsTest, EntriesAreRecordedOncePerListAndSummed) {
  PlainGroups& g = Groups({{"MAIN", 3}, {"ABMAIN", 4}});
  const ProcessorToken& t = Token(tokens, "MAIN", 6);
  EXPECT_TRUE(g.LookupTokenEntry(t, Text(""), 0, 0, true, false, false));
  // Returns true again, but the list already has the entry, so neither its length nor its sum
  // grows. The second list keeps its own entry and its own sum.
  EXPECT_TRUE(g.LookupTokenEntry(t, Text(""), 0, 0, true, false, false));
  EXPECT_TRUE(g.LookupTokenEntry(t, Text(""), 0, 0, false, false, false));
  EXPECT_EQ(g.FirstList().Count(), 1u);
  EXPECT_EQ(g.SecondList().Count(), 1u);
  EXPECT_EQ(g.m_ui32FirstListSum, 3u);
  EXPECT_EQ(g.m_ui32SecondListSum, 3u);
  g.m_bSeparator = 1;  // ignored by the concatenated lookup
  // The key is ABMAIN, without a separator, and the first list's sum grows from 3 to 3 + 4 = 7.
  EXPECT_TRUE(g.LookupConcatenatedEntry(t, Text("AB"), 1, 2, true, false));
  EXPECT_EQ(Narrow(g.FirstList()[1].keyText), "ABMAIN");
  EXPECT_EQ(g.FirstList()[1].tokenValue, 6);
  EXPECT_EQ(g.m_ui32FirstListSum, 7u);
}

TEST_F(ReferenceIdGroupsTest, JapaneseShortTokensWithCommonEntriesAreRefused) {
  PlainGroups& g = Groups({{"AB", 51}, {"12", 51}, {"ABC", 51}, {"CD", 50}}, Country::kJPN);
  struct Case {
    const char* token;
    bool firstList;
    bool accepted;
  };
  // Only the first case is refused: a two-letter token for the second list whose key has 51 ids.
  // Each other case changes one condition: digits, a third letter, 50 ids, or the first list.
  const Case cases[] = {{"AB", false, false}, {"12", false, true}, {"ABC", false, true},
                        {"CD", false, true},  {"AB", true, true}};
  for (const Case& c : cases) {
    tokens.Clear();
    g.ClearEntries();
    // Read anew in each round, because accepted cases may have raised the sum.
    const std::uint32_t sum = g.m_ui32SecondListSum;
    EXPECT_EQ(g.LookupTokenEntry(Token(tokens, c.token), Text(""), 0, 0, c.firstList, true, false),
              c.accepted)
        << c.token;
    EXPECT_EQ(g.FirstList().Count() + g.SecondList().Count(), c.accepted ? 1u : 0u) << c.token;
    if (!c.accepted) {
      EXPECT_EQ(g.m_ui32SecondListSum, sum);
    }
  }
}

// An entry whose key ends in a suffix is looked up once more without it. The new entry keeps the
// token text and group value of the old one, and true means that there is an entry left to try.
TEST_F(ReferenceIdGroupsTest, RetryWithoutSuffix) {
  PlainGroups& g = Groups({{"MAIN~S", 3}, {"MAIN", 4}, {"ELM~S", 2}, {"ELM", 5}});
  EXPECT_FALSE(g.RetryWithoutSuffix());
  const ProcessorToken& main = Token(tokens, "MAIN~S", 0, 1);
  ASSERT_TRUE(g.LookupTokenEntry(main, Text(""), 8, 9, true, false, false));
  const std::uint32_t lookups = g.m_ui32LookupCount;
  EXPECT_TRUE(g.RetryWithoutSuffix());
  ASSERT_EQ(g.FirstList().Count(), 2u);
  const ReferenceWordEntry& added = g.FirstList()[1];
  EXPECT_EQ(Narrow(added.keyText), "MAIN");
  EXPECT_EQ(Narrow(added.tokenText), "MAIN~S");
  EXPECT_EQ(added.groupValue, 8);
  EXPECT_EQ(added.idCount, 4u);
  EXPECT_EQ(g.m_ui32FirstListSum, 7u);
  EXPECT_EQ(g.m_ui32LookupCount, lookups + 1);
  // An unused entry of the record: true at once, nothing added.
  EXPECT_TRUE(g.RetryWithoutSuffix());
  EXPECT_EQ(g.FirstList().Count(), 2u);
  // A used one: the next entry is visited (ELM~S in the second list).
  g.FirstList()[1].used = 1;
  ASSERT_TRUE(g.LookupTokenEntry(Token(tokens, "ELM~S"), Text(""), 0, 0, false, false, false));
  // MAIN is used up, so the search moves on to ELM~S and adds ELM to the second list, whose sum
  // becomes 2 + 5 = 7.
  EXPECT_TRUE(g.RetryWithoutSuffix());
  EXPECT_EQ(Narrow(g.SecondList()[1].keyText), "ELM");
  EXPECT_EQ(g.m_ui32SecondListSum, 7u);
  // Now both shortened entries are used and no other is left to add, so the result is false.
  g.SecondList()[1].used = 1;
  EXPECT_FALSE(g.RetryWithoutSuffix());
}

// The closed %A% allows 40 ids: 41 goes, 40 stays. The limit holds for the first list too, where
// FIRST50 goes and KEPT99 stays only through its flag.
TEST_F(ReferenceIdGroupsTest, ClosedPercentEntriesSetTheYardstick) {
  PlainGroups& g = Groups();
  Entry(g.SecondList(), "%A%", 40);               // closed, first source
  Entry(g.SecondList(), "PLAIN41", 41);
  Entry(g.SecondList(), "PLAIN40", 40);
  Entry(g.SecondList(), "%OPEN", 2, 1);           // open: always goes
  Entry(g.FirstList(), "KEPT99", 99, 0, 1);       // first flag: stays
  Entry(g.FirstList(), "FIRST50", 50);
  // Starting values from which the pruning subtracts the id counts of the entries it removes: 41
  // and 2 here, 50 in the first list.
  g.m_ui32SecondListSum = 200;
  g.m_ui32FirstListSum = 149;
  EXPECT_TRUE(g.PrunePercentEntries());
  EXPECT_EQ(Tokens(g.SecondList()), (std::vector<std::string>{"%A%", "PLAIN40"}));
  EXPECT_EQ(Tokens(g.FirstList()), (std::vector<std::string>{"KEPT99"}));
  EXPECT_EQ(g.m_ui32SecondListSum, 200u - 41 - 2);
  EXPECT_EQ(g.m_ui32FirstListSum, 99u);
}

TEST_F(ReferenceIdGroupsTest, OpenPercentPruning) {
  struct Case {
    std::int32_t country;
    std::int64_t source;
    std::uint32_t count;
    const char* token;
    bool secondStays;
    bool firstStays;
  };
  // The limit depends on source and country. For DEU a token of source 1 stays with 8 ids and goes
  // with 12, unless it is ICHOME, while one of source 0 goes with 8 already. For JPN a source 0
  // token with 9 ids stays in the second list but not in the first.
  const Case cases[] = {
      {Country::kDEU, 1, 8, "MAIN", true, true},
      {Country::kDEU, 1, 12, "MAIN", false, false},
      {Country::kDEU, 1, 12, "ICHOME", true, true},
      {Country::kDEU, 0, 8, "MAIN", false, false},
      {Country::kJPN, 0, 9, "MAIN", true, false},
      {Country::kJPN, 0, 11, "MAIN", false, false},
  };
  for (const Case& c : cases) {
    writer = Testing::ReferenceDataWriter();
    PlainGroups& g = Groups({}, c.country);
    Entry(g.SecondList(), "%PATTERN", 5);
    Entry(g.SecondList(), "%BIGGER", 7, 3);  // not first source: no maximum
    Entry(g.SecondList(), c.token, c.count, c.source);
    Entry(g.FirstList(), c.token, c.count, c.source);
    EXPECT_FALSE(g.PrunePercentEntries());
    // The selection text is the pattern without its percent sign, taken from the entry of the
    // first source and not from the bigger one of source 3.
    EXPECT_EQ(Narrow(g.m_usSelectionText), "PATTERN");
    // Three entries are left only when the token stays beside both percent entries.
    EXPECT_EQ(g.SecondList().Count() == 3, c.secondStays) << c.country << " " << c.count;
    EXPECT_EQ(g.FirstList().Count() == 1, c.firstStays) << c.country << " " << c.count;
  }
  // Without a first-source percent entry nothing changes.
  writer = Testing::ReferenceDataWriter();
  PlainGroups& g = Groups();
  // A percent entry of source 2 sets no limit, so even MAIN with 100 ids stays.
  Entry(g.SecondList(), "%A%", 1, 2);
  Entry(g.SecondList(), "MAIN", 100);
  EXPECT_FALSE(g.PrunePercentEntries());
  EXPECT_EQ(g.SecondList().Count(), 2u);
}

// Neighbouring entries with the same group value form a run. FLAGGED with 30 ids goes because the
// unflagged OTHER in its run has only 12; if both are flagged, both stay.
TEST_F(ReferenceIdGroupsTest, SecondListRunsLoseFlaggedEntriesAboveTheRunMinimum) {
  struct Case {
    bool otherFlagged;
    std::vector<std::string> left;
  };
  const Case cases[] = {{false, {"OTHER", "NEXT"}}, {true, {"FLAGGED", "OTHER", "NEXT"}}};
  for (const Case& c : cases) {
    writer = Testing::ReferenceDataWriter();
    PlainGroups& g = Groups();
    Entry(g.SecondList(), "FLAGGED", 30, 0, 0, 1, 7);
    Entry(g.SecondList(), "OTHER", 12, 0, 0, c.otherFlagged ? 1 : 0, 7);
    Entry(g.SecondList(), "NEXT", 99, 0, 0, 1, 9);  // the last run is not pruned
    g.PruneSecondListRuns();
    EXPECT_EQ(Tokens(g.SecondList()), c.left);
  }
  writer = Testing::ReferenceDataWriter();
  // Both entries belong to one run, which is also the last, so the flagged A stays despite its 30
  // ids against 1.
  PlainGroups& g = Groups();
  Entry(g.SecondList(), "A", 30, 0, 0, 1, 4);
  Entry(g.SecondList(), "B", 1, 0, 0, 0, 4);
  g.PruneSecondListRuns();
  EXPECT_EQ(g.SecondList().Count(), 2u);
}

}  // namespace
}  // namespace QV
