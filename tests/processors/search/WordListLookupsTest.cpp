// The word-list lookups of the candidate-set store: pair, X and plain keys,
// the German X-key rule, word skipping, the single-word form and the
// pruning of X-key hits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "tests/support/refdb/AusNzlReferenceWriter.h"
#include "tests/support/refdb/CompletionReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Keys;
using ProcessorTesting::Text;
using Strings = std::vector<std::string>;

class WordListLookupsTest : public CandidateSetFixture {
 protected:
  // Word keys with their id counts.
  CandidateSetStore& Store(const std::vector<std::pair<std::string, std::uint32_t>>& keys) {
    writer = Testing::ReferenceDataWriter();
    for (const auto& [key, n] : keys) {
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < n; ++i) ids.push_back(i + 1);
      writer.AddKey(0, key, ids, ids);
    }
    tables = Open(writer);
    store = std::make_unique<CandidateSetStore>(&allocator, tables);
    words.Clear();
    thirds.Clear();
    return *store;
  }
  Testing::ReferenceDataWriter writer;
  DatabaseTables tables{};
  std::unique_ptr<CandidateSetStore> store;
  ProcessorTokenList words{&allocator};
  ProcessorTokenList companions{&allocator};
  ProcessorTokenList thirds{&allocator};
};

TEST_F(WordListLookupsTest, PairXAndPlainKeysFromTheMostSpecific) {
  struct Case {
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    std::int32_t country;
    bool mode2;
    Strings hits;
  };
  const Case cases[] = {
      {{{"MAIN_PARK", 1}, {"MAIN_X", 1}, {"MAIN", 1}}, Country::kFRA, false, {"MAIN_PARK"}},
      {{{"MAIN_X", 100}, {"MAIN", 1}}, Country::kFRA, false, {"MAIN_X"}},
      {{{"MAIN_X", 99}, {"MAIN", 1}}, Country::kFRA, false, {"MAIN_X", "MAIN"}},
      // Germany: the plain hit removes the word's X key (not the last hit).
      {{{"MAIN_X", 99}, {"MAIN", 1}}, Country::kDEU, false, {"MAIN"}},
      {{{"MAIN~PARK", 1}, {"MAIN_PARK", 2}}, Country::kFRA, true, {"MAIN~PARK", "MAIN_PARK"}},
      {{{"MAIN~PARK", 1}, {"MAIN", 2}}, Country::kFRA, false, {"MAIN"}},
      {{{"MAIN~X", 1}, {"MAIN", 2}}, Country::kFRA, true, {"MAIN~X", "MAIN"}},
      {{{"MAIN~X", 1}, {"MAIN", 2}}, Country::kFRA, false, {"MAIN"}},
  };
  for (const Case& c : cases) {
    CandidateSetStore& s = Store(c.keys);
    Token(words, "MAIN");
    Token(thirds, "PARKSIDE");
    s.LookupWordList(words, companions, thirds, s.FirstWordHits(), c.country, c.mode2, false);
    EXPECT_EQ(Keys(s.FirstWordHits()), c.hits) << c.keys[0].first << " " << c.country;
  }
  // Without pairs (Russia, or when the data asks) the pair key is not tried.
  CandidateSetStore& s = Store({{"MAIN_PARK", 1}, {"MAIN", 1}});
  Token(words, "MAIN");
  Token(thirds, "PARK");
  s.LookupWordList(words, companions, thirds, s.FirstWordHits(), Country::kRUS, false, true);
  EXPECT_EQ(Keys(s.FirstWordHits()), Strings({"MAIN"}));
}

TEST_F(WordListLookupsTest, XKeysOfSlotOneSetTheFlag) {
  for (std::uint64_t slot : {1u, 2u}) {
    CandidateSetStore& s = Store({{std::to_string(slot) + "_MAIN_X", 3}});
    Token(words, "MAIN", slot);
    s.LookupWordList(words, companions, thirds, s.FirstWordHits(), Country::kFRA, false, false);
    EXPECT_EQ(Keys(s.FirstWordHits()), Strings({std::to_string(slot) + "_MAIN_X"}));
    EXPECT_EQ(s.m_bXKeyFound, slot == 1 ? 1 : 0);
  }
}

TEST_F(WordListLookupsTest, AnsweredWordsSkipTheWordsTheyBeginWith) {
  struct Case {
    Strings list;
    std::int32_t country;
    Strings hits;
  };
  const Case cases[] = {
      {{"HAUPTSTRASSE", "HAUPT"}, Country::kFRA, {"HAUPTSTRASSE"}},
      {{"HAUPT", "HAUPTSTRASSE"}, Country::kFRA, {"HAUPT", "HAUPTSTRASSE"}},
      {{"HAUPTSTRASSE", "HAUPT"}, Country::kHKG, {"HAUPTSTRASSE", "HAUPT"}},
      {{"HAUPTSTRASSE", "HAUPT"}, Country::kSGP, {"HAUPTSTRASSE", "HAUPT"}},
  };
  for (const Case& c : cases) {
    CandidateSetStore& s = Store({{"HAUPTSTRASSE", 2}, {"HAUPT", 3}});
    for (const std::string& w : c.list) Token(words, w.c_str());
    s.LookupWordList(words, companions, thirds, s.FirstWordHits(), c.country, false, false);
    EXPECT_EQ(Keys(s.FirstWordHits()), c.hits) << c.list[0] << " " << c.country;
  }
}

TEST_F(WordListLookupsTest, PrefixesOfWordsNotFoundWhole) {
  CandidateSetStore& s = Store({{"BAHNHOF", 2}, {"BAHNHO", 3}});
  Token(words, "BAHNHOFS");
  s.LookupWordList(words, companions, thirds, s.FirstWordHits(), Country::kFRA, false, false);
  const WordHitList& hits = s.FirstWordHits();
  ASSERT_EQ(Keys(hits), Strings({"BAHNHOF", "BAHNHO"}));
  EXPECT_EQ(hits[0].info.dropCount, 2u);
  EXPECT_EQ(hits[1].info.dropCount, 3u);
  // Star companions only when no word was answered by its whole keys.
  Store({{"AB*", 1}, {"CD", 1}});
  Token(words, "CD");
  Token(companions, "AB*");
  store->LookupWordList(words, companions, thirds, store->FirstWordHits(), Country::kFRA, false, false);
  EXPECT_EQ(Keys(store->FirstWordHits()), Strings({"CD"}));
  Store({{"AB*", 1}, {"XYQ", 1}});
  Token(words, "CD");
  store->LookupWordList(words, companions, thirds, store->FirstWordHits(), Country::kFRA, false, false);
  EXPECT_EQ(Keys(store->FirstWordHits()), Strings({"AB*"}));
}

// Keys that lose leading characters are tried down to two characters: the
// length test follows each lookup, in the first search and in the
// repetitions after a hit.
TEST_F(WordListLookupsTest, FrontDroppedKeysReachTwoCharacters) {
  struct Case {
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    const char* word;
    Strings hits;
    std::vector<std::uint32_t> drops;
  };
  const Case cases[] = {
      // ABCD, ABC, AB miss (drop count 4); BCDE, CDE miss; DE is found.
      {{{"DE", 1}}, "ABCDE", {"DE"}, {4}},
      // The repetition after BCDEF goes on through CDEF and DEF to EF.
      {{{"BCDEF", 1}, {"EF", 1}}, "ABCDEF", {"BCDEF", "EF"}, {2, 5}},
  };
  for (const Case& c : cases) {
    CandidateSetStore& s = Store(c.keys);
    Token(words, c.word);
    s.LookupWordList(words, companions, thirds, s.FirstWordHits(), Country::kFRA, false, false);
    const WordHitList& hits = s.FirstWordHits();
    ASSERT_EQ(Keys(hits), c.hits) << c.word;
    for (std::uint64_t i = 0; i < hits.Count(); ++i) {
      EXPECT_EQ(hits[i].info.dropCount, c.drops[i]) << c.word << " " << i;
    }
  }
}

// In mode 2 a variant prefix found two or more characters short ends the
// word with the word itself less its first characters, one more at a time,
// until one of them is found.
TEST_F(WordListLookupsTest, ModeTwoVariantEndsAtTheFirstShortenedWordFound) {
  struct Case {
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    Strings hits;
  };
  const Case cases[] = {
      {{{"ABCDE", 1}, {"~ABCDE", 1}, {"BCDEFG", 1}, {"CDEFG", 1}},
       {"ABCDE", "~ABCDE", "BCDEFG"}},
      {{{"ABCDE", 1}, {"~ABCDE", 1}, {"CDEFG", 1}}, {"ABCDE", "~ABCDE", "CDEFG"}},
  };
  for (const Case& c : cases) {
    CandidateSetStore& s = Store(c.keys);
    s.m_bVariantKeys = 1;
    Token(words, "ABCDEFG");
    s.LookupWordList(words, companions, thirds, s.FirstWordHits(), Country::kFRA, true, false);
    EXPECT_EQ(Keys(s.FirstWordHits()), c.hits) << c.keys.size();
  }
}

TEST_F(WordListLookupsTest, SimpleAndModeTwoForms) {
  CandidateSetStore& s = Store({{"MAIN", 1}, {"ELM", 1}, {"OAK_PARK", 1}, {"ELM~PARK", 1}});
  Token(words, "MAIN");
  Token(words, "ELM");
  s.LookupWordListSimple(words, companions, thirds, s.FirstWordHits(), Country::kFRA, false);
  EXPECT_EQ(Keys(s.FirstWordHits()), Strings({"MAIN"}));
  s.LookupWordListSimple(words, companions, thirds, s.SecondWordHits(), Country::kFRA, true);
  EXPECT_EQ(Keys(s.SecondWordHits()), Strings({"MAIN", "ELM"}));
  s.Reset();
  Token(words, "OAK");
  Token(thirds, "PARKSIDE");
  s.LookupWordListSimple(words, companions, thirds, s.FirstWordHits(), Country::kFRA, true);
  EXPECT_EQ(Keys(s.FirstWordHits()), Strings({"MAIN", "ELM", "OAK_PARK"}));
  s.Reset();
  s.LookupWordListMode2(words, thirds, s.FirstWordHits(), Country::kFRA, true);
  EXPECT_EQ(Keys(s.FirstWordHits()), Strings({"MAIN", "ELM~PARK"}));
}

TEST_F(WordListLookupsTest, RefiningXKeyHits) {
  CandidateSetStore& s = Store({{"NONE", 1}});
  Hit(s.FirstWordHits(), {1}, {}, "1_XY_X");
  Hit(s.FirstWordHits(), {2}, {}, "1_Y_X");
  Hit(s.FirstWordHits(), {3}, {}, "1_Z_X");
  s.RefineXKeyHits();
  EXPECT_EQ(Keys(s.FirstWordHits()), Strings({"1_XY_X", "1_Z_X"}));
  s.Reset();
  struct Case {
    bool pairKey;
    Strings left;
  };
  for (const Case& c : {Case{true, {"MAIN_PARK", "1_SMALL"}}, Case{false, {"1_MAIN", "1_SMALL"}}}) {
    s.Reset();
    if (c.pairKey) Hit(s.FirstWordHits(), {1}, {}, "MAIN_PARK");
    WordHit& big = Hit(s.FirstWordHits(), {2}, {}, "1_MAIN");
    WordHit& small = Hit(s.FirstWordHits(), {3}, {}, "1_SMALL");
    for (std::uint32_t i = 0; i < 40; ++i) AppendU32(big.collected, i);
    for (std::uint32_t i = 0; i < 30; ++i) AppendU32(small.collected, i);
    s.RefineXKeyHits();
    EXPECT_EQ(Keys(s.FirstWordHits()), c.left);
  }
}

// A completion file keys each locality by its first letters too, so the
// prefix lookup of a partly typed locality finds it: the typed letters
// themselves, or the longest of their prefixes the file holds.
TEST_F(WordListLookupsTest, PartlyTypedLocalityFindsItsPlaceInTheCompletionFile) {
  Testing::CompletionReferenceWriter w(true);
  w.AddLocality("Hamburg");
  w.AddLocality("Hannover");
  w.Build();
  tables = Open(w.data);
  store = std::make_unique<CandidateSetStore>(&allocator, tables);
  struct Case {
    const char* typed;
    Strings keys;
    std::uint64_t places;
  };
  for (const Case& c : {Case{"BERL", {"BERL"}, 1}, Case{"HAMB", {"HAMB"}, 1},
                        Case{"HA", {"HA"}, 2}, Case{"HANX", {"HAN"}, 1},
                        Case{"BERLIN", {"BERLIN"}, 1}}) {
    store->Reset();
    words.Clear();
    thirds.Clear();
    Token(words, c.typed);
    store->LookupWordListMode2(words, thirds, store->FirstWordHits(), Country::kDEU, true);
    EXPECT_EQ(Keys(store->FirstWordHits()), c.keys) << c.typed;
    if (store->FirstWordHits().Count() == 1) {
      EXPECT_EQ(store->FirstWordHits()[0].info.idCount, c.places) << c.typed;
    }
  }
}

// The Australian and New Zealand completion files key each locality by its
// first letters too (the batch file by its whole name only): a prefix lists
// every place it begins, and a whole name that begins other names lists
// them with it.
TEST_F(WordListLookupsTest, AustralianCompletionFileKeysEachLocalityByItsFirstLetters) {
  for (const bool completion : {true, false}) {
    Testing::AusNzlReferenceWriter w(false, completion);
    w.AddLocality("SYDNEY", "NSW", "2000");
    w.AddLocality("DARWIN", "NT", "0800");
    w.AddLocality("DARWIN CITY", "NT", "0800");
    w.AddLocality("DARWIN RIVER", "NT", "0841");
    w.AddLocality("BRIGHT", "VIC", "3741");
    w.AddLocality("BRIGHTON", "VIC", "3186");
    w.AddLocality("BRIGHTON", "SA", "5048");  // one key for both states
    w.Build();
    tables = Open(w.data);
    store = std::make_unique<CandidateSetStore>(&allocator, tables);
    struct Case {
      const char* typed;
      const char* key;           // the key the completion file gives
      std::uint64_t places;      // the places it lists
      const char* batchKey;      // the key the batch file gives ("": none)
    };
    for (const Case& c : {Case{"DARWI", "DARWI", 3, ""}, Case{"DA", "DA", 3, ""},
                          Case{"DARWIN", "DARWIN", 3, "DARWIN"}, Case{"DARWINR", "DARWINR", 1, "DARWIN"},
                          Case{"BRIGHT", "BRIGHT", 3, "BRIGHT"}, Case{"BRIGHTO", "BRIGHTO", 2, "BRIGHT"},
                          Case{"SYDNE", "SYDNE", 1, ""}, Case{"SYDNEY", "SYDNEY", 1, "SYDNEY"}}) {
      store->Reset();
      words.Clear();
      thirds.Clear();
      Token(words, c.typed);
      store->LookupWordListMode2(words, thirds, store->FirstWordHits(), Country::kAUS, true);
      const std::string where = std::string(c.typed) + (completion ? " completion" : " batch");
      const std::string key = completion ? c.key : c.batchKey;
      if (key.empty()) {
        EXPECT_EQ(store->FirstWordHits().Count(), 0u) << where;
        continue;
      }
      ASSERT_EQ(Keys(store->FirstWordHits()), Strings{key}) << where;
      EXPECT_EQ(store->FirstWordHits()[0].info.idCount, completion ? c.places : 1u) << where;
    }
  }
}

}  // namespace
}  // namespace QV
