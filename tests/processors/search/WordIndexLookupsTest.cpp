// The candidate-set store's lookups in the word index and the postal-code
// index, and the word pair matcher built on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "processors/search/WordPairMatcher.h"
#include "tests/support/refdb/AusNzlReferenceWriter.h"
#include "tests/support/refdb/CompletionReferenceWriter.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::Values;
using V = std::vector<std::uint32_t>;

V Ids(std::uint32_t n, std::uint32_t from = 1) {
  V ids;
  for (std::uint32_t i = 0; i < n; ++i) ids.push_back(from + i);
  return ids;
}

class WordIndexLookupsTest : public CandidateSetFixture {
 protected:
  // Word keys (index 0) and postal keys (index 1), each with `ids`.
  CandidateSetStore& Store(const std::vector<std::string>& words,
                           const std::vector<std::string>& postal = {}, const V& ids = {7}) {
    for (const std::string& w : words) writer.AddKey(0, w, ids, ids);
    for (const std::string& p : postal) writer.AddKey(1, p, ids, ids);
    if (words.empty()) writer.AddKey(0, "NONE", ids, ids);
    if (postal.empty()) writer.AddKey(1, "NONE", ids, ids);
    tables = Open(writer);
    store = std::make_unique<CandidateSetStore>(&allocator, tables);
    return *store;
  }
  Testing::ReferenceDataWriter writer;
  DatabaseTables tables{};
  std::unique_ptr<CandidateSetStore> store;
  ProcessorTokenList tokens{&allocator};
};

TEST_F(WordIndexLookupsTest, PostalCodeTokensAreShortenedFromTheEnd) {
  struct Case {
    const char* key;
    std::uint32_t drop;
    const char* found;  // "" none
    std::uint32_t dropCount;
  };
  const Case cases[] = {
      {"1234", 0, "1234", 1}, {"123", 0, "123", 2}, {"12", 0, "12", 3},
      {"123", 1, "123", 2},   {"1234", 1, "", 0},   {"1", 0, "", 0},
  };
  for (const Case& c : cases) {
    writer = Testing::ReferenceDataWriter();
    tokens.Clear();
    CandidateSetStore& s = Store({}, {c.key});
    Token(tokens, "1234");
    s.LookupPostalCodeTokens(tokens, 0, c.drop);
    EXPECT_EQ(s.m_ui32LookupCount, 1u) << c.key;
    if (*c.found == '\0') {
      EXPECT_TRUE(s.PostalCodeHits().IsEmpty()) << c.key << " " << c.drop;
      continue;
    }
    ASSERT_EQ(s.PostalCodeHits().Count(), 1u) << c.key << " " << c.drop;
    const WordHit& hit = s.PostalCodeHits()[0];
    EXPECT_EQ(Narrow(hit.info.keyText), c.found);
    EXPECT_EQ(hit.info.dropCount, c.dropCount);
    EXPECT_EQ(hit.info.marks[kMarkPostalIndex], 1);
    EXPECT_EQ(hit.info.slot, -1);
    EXPECT_EQ(Values(hit.ids), V({7}));
  }
}

TEST_F(WordIndexLookupsTest, LeadingZerosAreStrippedUntilSomethingIsFound) {
  CandidateSetStore& s = Store({}, {"123", "99999"});
  Token(tokens, "0123");
  Token(tokens, "00123");
  Token(tokens, "012");  // shorter than 5 - 1: no retry
  s.LookupPostalCodeTokens(tokens, 5, 0);
  EXPECT_EQ(Narrow(tokens[0]->m_usText), "123");
  EXPECT_EQ(Narrow(tokens[1]->m_usText), "123");
  EXPECT_EQ(Narrow(tokens[2]->m_usText), "012");
  EXPECT_EQ(s.PostalCodeHits().Count(), 2u);
  EXPECT_EQ(s.m_ui32LookupCount, 3u);  // retries are not counted
  // Once a token found something, later tokens are not retried.
  tokens.Clear();
  s.Reset();
  Token(tokens, "99999");
  Token(tokens, "0123");
  s.LookupPostalCodeTokens(tokens, 5, 0);
  EXPECT_EQ(Narrow(tokens[1]->m_usText), "0123");
  EXPECT_EQ(s.PostalCodeHits().Count(), 1u);
}

TEST_F(WordIndexLookupsTest, PrefixSearchesAndTheirLimits) {
  // The name of 30 letters is keyed by its first 28, the key's length.
  Store({"ABCDEF", "XY", "QRSTU", "HARBOURMAINCHAPELSCOVELAKEVI"});
  struct Case {
    const char* text;
    bool shorter;
    std::uint32_t maxDrop;
    const char* key;  // "" not found
    std::uint32_t drop;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", true, 4, "ABCDEF", 5},  // 9, 8, 7, 6 characters
      {"QRSTUVWXYZ", true, 4, "", 5},        // 5 characters would be drop 6
      {"ABCDEFGHIJ", false, 4, "ABCDEF", 5},  // found by the look-up past maxDrop
      {"ABCDEFGHIJK", false, 4, "", 5},
      {"ABCDEFG", false, 4, "ABCDEF", 2},
      {"XYZ", false, 20, "XY", 2},
      {"XYZ", true, 20, "XY", 2},
      {"XQZ", true, 20, "", 2},              // the 2-byte look-up is the last
      {"A", false, 20, "", 99},              // too short: drop unchanged
      {"AB", true, 20, "", 99},
      // A word longer than a key was never looked up whole: its cut to the
      // key's length is the first shorter key; a word of the key's length
      // was, and the shorter keys start one character below it.
      {"HARBOURMAINCHAPELSCOVELAKEVIEW", true, 4, "HARBOURMAINCHAPELSCOVELAKEVI", 2},
      {"HARBOURMAINCHAPELSCOVELAKEVIEW", false, 4, "HARBOURMAINCHAPELSCOVELAKEVI", 1},
      {"HARBOURMAINCHAPELSCOVELAKEVI", true, 4, "", 5},
  };
  for (const Case& c : cases) {
    UniString key(&allocator);
    std::uint32_t drop = 99;
    const std::uint32_t r =
        c.shorter ? FindKeyByShorterPrefix(tables, kWordIndex, Text(c.text), key, drop, c.maxDrop)
                  : FindKeyByPrefix(tables, kWordIndex, Text(c.text), key, drop, c.maxDrop);
    EXPECT_EQ(r != 0, *c.key != '\0') << c.text;
    if (r != 0) {
      EXPECT_EQ(Narrow(key), c.key) << c.text;
    }
    EXPECT_EQ(drop, c.drop) << c.text;
  }
}

TEST_F(WordIndexLookupsTest, PostingsAboveFiveThousandIdsGiveNoHit) {
  writer.AddKey(0, "BIG", Ids(5001), Ids(5001));
  writer.AddKey(0, "FULL", Ids(5000), Ids(5000, 10));
  writer.AddKey(0, "EMPTY", {}, {});
  CandidateSetStore& s = Store({"OTHER"});
  const ProcessorToken& t = Token(tokens, "X", 2, 5);
  EXPECT_EQ(s.AddWordHit(s.FirstWordHits(), 1, 1, Text("BIG"), t), nullptr);
  EXPECT_TRUE(s.FirstWordHits().IsEmpty());
  WordHit* full = s.AddWordHit(s.FirstWordHits(), 2, 1, Text("FULL"), t);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->ids.Count(), 5000u);
  EXPECT_EQ(full->SubId(4999), 5009u);
  EXPECT_EQ(full->info.slot, 2);
  EXPECT_EQ(full->info.sourceIndex, 5);
  WordHit* empty = s.AddWordHit(s.FirstWordHits(), 3, 1, Text("EMPTY"), t);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->ids.Count() + empty->subIds.Count(), 0u);
  // A record past the entry table raises the view's assertion and adds
  // nothing.
  EXPECT_THROW(s.AddWordHit(s.FirstWordHits(), 40, 1, Text("X"), t),
               ZBRL::Exception::AssertException);
  EXPECT_EQ(s.FirstWordHits().Count(), 2u);
}

TEST_F(WordIndexLookupsTest, WordKeysTrySlotKeysFirst) {
  struct Case {
    std::vector<std::string> keys;
    std::uint64_t slot;
    bool foundBefore;
    std::vector<std::string> hits;
    std::uint32_t lookups;
  };
  const Case cases[] = {
      {{"2_MAIN", "MAIN"}, 2, false, {"2_MAIN"}, 2},
      {{"2_~MAIN", "MAIN"}, 2, false, {"2_~MAIN"}, 2},
      {{"MAIN", "~MAIN"}, 2, false, {"MAIN", "~MAIN"}, 4},
      {{"MAIN"}, 0, true, {}, 0},
      {{"MAIN"}, 0, false, {"MAIN"}, 2},
  };
  for (const Case& c : cases) {
    writer = Testing::ReferenceDataWriter();
    tokens.Clear();
    CandidateSetStore& s = Store(c.keys);
    s.m_bVariantKeys = 1;
    bool found = c.foundBefore;
    s.LookupWordKeys(Text("MAIN"), Token(tokens, "MAIN", c.slot), s.FirstWordHits(), found);
    std::vector<std::string> hits;
    for (std::uint64_t i = 0; i < s.FirstWordHits().Count(); ++i) {
      hits.push_back(Narrow(s.FirstWordHits()[i].info.keyText));
      EXPECT_EQ(s.FirstWordHits()[i].info.dropCount, 1u);
    }
    EXPECT_EQ(hits, c.hits) << c.keys[0];
    EXPECT_EQ(s.m_ui32LookupCount, c.lookups) << c.keys[0];
    EXPECT_EQ(found, c.foundBefore || !c.hits.empty());
  }
}

// A word found again by a token of other readings (TORONTO as a word of
// ST TORONTO, then as the whole name) gives no second hit, and the hit
// holds the readings of both tokens: a scope search over the hit's readings
// must see the words of every reading that names the place.
TEST_F(WordIndexLookupsTest, AWordFoundAgainAddsTheReadingsOfItsToken) {
  CandidateSetStore& s = Store({"TORONTO"});
  ProcessorToken& part = Token(tokens, "TORONTO");
  part.m_bsCandidates.Words()[0] = 0x2;
  ProcessorToken& whole = Token(tokens, "TORONTO");
  whole.m_bsCandidates.Words()[0] = 0x5;
  bool partFound = false, wholeFound = false;
  s.LookupWordKeys(Text("TORONTO"), part, s.FirstWordHits(), partFound);
  s.LookupWordKeys(Text("TORONTO"), whole, s.FirstWordHits(), wholeFound);
  EXPECT_TRUE(wholeFound);
  ASSERT_EQ(s.FirstWordHits().Count(), 1u);
  EXPECT_EQ(s.FirstWordHits()[0].info.candidates.Words()[0], 0x7u);
  EXPECT_EQ(part.m_bsCandidates.Words()[0], 0x2u);
}

TEST_F(WordIndexLookupsTest, NumberKeysCollectUpToTheLimit) {
  const std::uint32_t a = writer.AddLookupString(0, "HAUPT_1\xA4P05");
  const std::uint32_t b = writer.AddLookupString(0, "HAUPT_2\xA4P32");
  const std::uint32_t c = writer.AddLookupString(0, "HAUPT_3\xA4P1");  // short code
  const std::uint32_t d = writer.AddLookupString(0, "HAUPT_4");
  const std::uint32_t e = writer.AddLookupString(0, "HAUPT_5\xA4P12");
  // A number key lists postal-code entries: the filter reads their texts
  // from the postal-code table (where 4 has a code and 5 none), the codes of
  // a postal-code key come from the area table.
  for (const auto& [id, text] : std::vector<std::pair<std::uint32_t, std::string>>{
           {a, "10115\xA4P05"}, {b, "10117\xA4P32"}, {c, "10119\xA4P1"}, {d, "10178\xA4P07"},
           {e, "10179"}}) {
    ASSERT_EQ(writer.AddLookupString(2, text), id);
  }
  writer.AddKey(1, "12#", {a, b, c, d, e}, {0, 0, 0, 0, 0});
  writer.AddKey(1, "3#", {a, b, c}, {0, 0, 0});
  writer.AddKey(1, "#~7", {e}, {0});
  writer.AddKey(1, "9#", {}, {});
  CandidateSetStore& s = Store({"X"}, {"NONE"});
  U32List out(&allocator, 1);
  std::uint8_t truncated = 0;
  EXPECT_EQ(s.CollectNumberIds(out, 12, false, truncated, 3), 3u);
  EXPECT_EQ(Values(out), V({a, b, c}));
  EXPECT_EQ(truncated, 1);
  out.Clear();
  truncated = 0;
  EXPECT_EQ(s.CollectNumberIds(out, 3, false, truncated, 3), 3u);
  EXPECT_EQ(truncated, 0);
  out.Clear();
  // Filtered: a code after "¤P" other than 32; the one-digit code does not
  // count.
  EXPECT_EQ(s.CollectNumberIds(out, 12, true, truncated, 10), 2u);
  EXPECT_EQ(Values(out), V({a, d}));
  EXPECT_EQ(s.CollectNumberIds(out, 9, false, truncated, 10), 0u);
  EXPECT_EQ(out.Count(), 0u);
  EXPECT_EQ(s.OrNumberCodes(Text("12#")), 5u | 32u | 12u);
  EXPECT_EQ(s.OrNumberCodes(Text("13#")), 0u);
  RangeBuffer<StoredId> range(&allocator, 1);
  EXPECT_FALSE(s.LookupNumberRange(range, 7));
  s.m_bVariantKeys = 1;
  EXPECT_TRUE(s.LookupNumberRange(range, 7));
  EXPECT_EQ(Values(range), V({e}));
  EXPECT_FALSE(s.LookupNumberRange(range, 9));
  EXPECT_EQ(s.m_ui32LookupCount, 0u);
}

TEST_F(WordIndexLookupsTest, NumberGroupsHoldTheIdsOfEachLinkedRecord) {
  // A locality's set: postal codes 3 and 5 linked to id record 40 (3 twice),
  // 6 to record 41; a position without a record belongs to no group.
  writer.AddKey(1, "12#", {3, 3, 5, 6, 8}, {40, 40, 40, 41, 0});
  writer.AddKey(1, "#~7", {9}, {42});
  CandidateSetStore& s = Store({"X"}, {"NONE"});
  WordHitList groups(&allocator, 1);
  ASSERT_TRUE(s.LookupNumberGroups(groups, 12));
  ASSERT_EQ(groups.Count(), 2u);
  EXPECT_EQ(Values(groups[0].ids), V({3, 3, 5}));
  EXPECT_EQ(Values(groups[0].subIds), V({40, 40, 40}));
  EXPECT_EQ(Values(groups[0].collected), V({40}));
  EXPECT_EQ(Values(groups[1].ids), V({6}));
  EXPECT_EQ(Values(groups[1].collected), V({41}));
  // Without the variant keys "#~7" is not read; a missing set gives none.
  EXPECT_FALSE(s.LookupNumberGroups(groups, 7));
  EXPECT_FALSE(s.LookupNumberGroups(groups, 13));
  s.m_bVariantKeys = 1;
  ASSERT_TRUE(s.LookupNumberGroups(groups, 7));
  ASSERT_EQ(groups.Count(), 3u);
  EXPECT_EQ(Values(groups[2].ids), V({9}));
}

class WordPairMatcherTest : public WordIndexLookupsTest {};

TEST_F(WordPairMatcherTest, LinkedIdsOfThePostalCodeThatTheWordPosts) {
  // Postal code 75001: postings to id records 1 and 2 (linking 20, 30, 40).
  writer.AddIdRecord({20, 30}, {}, {});
  writer.AddIdRecord({40}, {}, {});
  writer.AddKey(1, "75001", {1, 2}, {1, 2});
  writer.AddKey(1, "75002", Ids(5001), Ids(5001));
  V changing, links;
  for (std::uint32_t i = 0; i < 502; ++i) {
    changing.push_back(i + 1);
    links.push_back(1);
  }
  writer.AddKey(1, "75003", changing, links);
  writer.AddKey(0, "RIVOLI", {30, 40, 50}, {1, 1, 1});
  writer.AddKey(0, "BIG", Ids(6000, 1), Ids(6000, 1));
  writer.AddKey(0, "ELM", {99}, {1});
  tables = Open(writer);
  WordPairMatcher m(&allocator, tables);
  m.SetFirstWord(Text("75001"));
  EXPECT_EQ(Values(m.FirstHit().collected), V({20, 30, 40}));
  EXPECT_TRUE(m.Intersect(Text("RIVOLI")));
  EXPECT_EQ(Values(m.Result().ids), V({30, 40}));
  EXPECT_FALSE(m.Intersect(Text("ABSENT")));  // the previous word's result goes
  EXPECT_EQ(m.SecondHit().info.recordNumber, 0u);
  EXPECT_FALSE(m.Intersect(Text("BIG")));
  EXPECT_NE(m.SecondHit().info.recordNumber, 0u);
  EXPECT_FALSE(m.Intersect(Text("ELM")));
  for (const char* postal : {"75002", "75003", "00000"}) {
    WordPairMatcher other(&allocator, tables);
    other.SetFirstWord(Text(postal));
    EXPECT_EQ(other.FirstHit().collected.Count(), 0u) << postal;
    EXPECT_FALSE(other.Intersect(Text("RIVOLI"))) << postal;
  }
}

// A completion file lists each place's postal codes under the place's
// number key, as the batch file does: the codes of its streets, each linked
// to the id record of its streets there, and a code it has without a
// street, linked to none. A place of no postal code has no key.
TEST_F(WordIndexLookupsTest, CompletionFileListsEachPlacesPostalCodesUnderItsNumberKey) {
  Testing::CompletionReferenceWriter w(true);
  // Lookup ids of table 13 in the order written: Berlin 1, the streets 2 to
  // 4, Hamburg 5, Hagen 6; postal codes of table 15: 10117 1, 10115 2,
  // 20095 3.
  w.AddStreet("Invalidenstra\xDF" "e", "10117");
  w.AddStreet("Chausseestra\xDF" "e", "10115");
  w.AddStreet("Chariteplatz", "10115");
  w.AddLocalityPostalCode(w.AddLocality("Hamburg"), "20095");
  w.AddLocality("Hagen");
  w.Build();
  tables = Open(w.data);
  store = std::make_unique<CandidateSetStore>(&allocator, tables);
  struct Case {
    std::uint32_t place;
    V codes;           // CollectNumberIds, unfiltered
    V streetsPerCode;  // the streets of each group LookupNumberGroups gives
  };
  for (const Case& c : {Case{1, {1, 2}, {1, 2}}, Case{5, {3}, {}}, Case{6, {}, {}}}) {
    U32List out(&allocator, 1);
    std::uint8_t truncated = 0;
    EXPECT_EQ(store->CollectNumberIds(out, c.place, false, truncated, 100), c.codes.size()) << c.place;
    EXPECT_EQ(Values(out), c.codes) << c.place;
    EXPECT_EQ(truncated, 0) << c.place;
    WordHitList groups(&allocator, 1);
    EXPECT_EQ(store->LookupNumberGroups(groups, c.place), !c.codes.empty()) << c.place;
    V streets;
    for (std::uint64_t g = 0; g < groups.Count(); ++g) {
      U32List partners(&allocator, 1), entries(&allocator, 1);
      store->CollectLinkedPairs(groups[g], partners, entries, groups[g].Id(0), false);
      streets.push_back(static_cast<std::uint32_t>(entries.Count()));
    }
    EXPECT_EQ(streets, c.streetsPerCode) << c.place;
  }
}

// The Australian completion file lists every postcode of every locality
// under its number key, one without a street of it linked to no id record,
// so that a place completed alone has its entries; the batch file lists
// the postcodes of a locality's streets, and every postcode of a locality
// without streets (its one code completes an address without).
TEST_F(WordIndexLookupsTest, AustralianCompletionFileListsEveryPostcodeOfAPlaceUnderItsNumberKey) {
  for (const bool completion : {true, false}) {
    Testing::AusNzlReferenceWriter w(false, completion);
    // Lookup ids of table 13: SYDNEY 1, DARWIN 2, then the street; postcodes
    // of table 15: 2000 1, 2001 2, 0800 3.
    const std::size_t sydney = w.AddLocality("SYDNEY", "NSW", "2000");
    w.AddLocality("SYDNEY", "NSW", "2001");
    w.AddLocality("DARWIN", "NT", "0800");
    w.AddStreet(sydney, "GEORGE ST", "2000", "1-600");
    w.Build();
    tables = Open(w.data);
    store = std::make_unique<CandidateSetStore>(&allocator, tables);
    struct Case {
      std::uint32_t place;
      V codes;           // CollectNumberIds, unfiltered
      V streetsPerCode;  // the streets of each group LookupNumberGroups gives
    };
    const std::vector<Case> cases =
        completion ? std::vector<Case>{{1, {1, 2}, {1}}, {2, {3}, {}}}
                   : std::vector<Case>{{1, {1}, {1}}, {2, {3}, {}}};
    for (const Case& c : cases) {
      const std::string where = std::to_string(c.place) + (completion ? " completion" : " batch");
      U32List out(&allocator, 1);
      std::uint8_t truncated = 0;
      EXPECT_EQ(store->CollectNumberIds(out, c.place, false, truncated, 100), c.codes.size()) << where;
      EXPECT_EQ(Values(out), c.codes) << where;
      WordHitList groups(&allocator, 1);
      EXPECT_EQ(store->LookupNumberGroups(groups, c.place), !c.codes.empty()) << where;
      V streets;
      for (std::uint64_t g = 0; g < groups.Count(); ++g) {
        U32List partners(&allocator, 1), entries(&allocator, 1);
        store->CollectLinkedPairs(groups[g], partners, entries, groups[g].Id(0), false);
        streets.push_back(static_cast<std::uint32_t>(entries.Count()));
      }
      EXPECT_EQ(streets, c.streetsPerCode) << where;
    }
  }
}

}  // namespace
}  // namespace QV
