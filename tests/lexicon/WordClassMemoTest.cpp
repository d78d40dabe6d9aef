// The memo of the word-class lookup: an answer is found only under
// the very word, country and normalise switch it was remembered for (or
// under either switch when the word normalises alike), a hit hands back the
// normalised form, and the memoised built-in lookup answers exactly as the
// plain lookup over the same tables.

#include "lexicon/WordClassMemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lexicon/CallMemos.h"
#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

UniString Latin1(const char* s) { return UniString::ConstructFromText(s, kCharsetLatin1); }

std::string Text(const UniString& s) {
  return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength());
}

// Asks the memo for `word`; a hit must hand back the remembered answer for
// "road" (form "ROAD", flags 0x800, entry 7), a miss must change nothing.
void ExpectRoadAnswer(const WordClassMemo& memo, const char* word, std::int32_t country,
                      bool normalise, bool hit) {
  UniString w = Latin1(word);
  std::uint32_t flags = 99, entry = 99;
  ASSERT_EQ(memo.Find(w, country, normalise, flags, entry), hit);
  EXPECT_EQ(Text(w), hit ? "ROAD" : word);  // the normalised form, as the lookup leaves it
  if (hit) { EXPECT_EQ(w.GetCharLength(), 4u); }
  EXPECT_EQ(flags, hit ? 0x800u : 99u);
  EXPECT_EQ(entry, hit ? 7u : 99u);
}

TEST(WordClassMemoTest, FindsOnlyTheWordCountryAndSwitchRemembered) {
  auto memo = std::make_unique<WordClassMemo>();
  const UniString word = Latin1("road");
  memo->Add(word.GetUnits(), word.GetUnitLength(), Country::kGBR, true, false, Latin1("ROAD"),
            0x800, 7);

  struct Case {
    const char* word;
    std::int32_t country;
    bool normalise;
    bool hit;
  };
  const Case cases[] = {
      {"road", Country::kGBR, true, true},   {"road", Country::kDEU, true, false},
      {"road", Country::kGBR, false, false}, {"roaD", Country::kGBR, true, false},
      {"roa", Country::kGBR, true, false},   {"roads", Country::kGBR, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.country) + " " +
                 std::to_string(c.normalise));
    ExpectRoadAnswer(*memo, c.word, c.country, c.normalise, c.hit);
  }
}

// An answer remembered as normalising alike serves the word under either
// switch, and still only for that word and country.
TEST(WordClassMemoTest, AnswerThatNormalisesAlikeServesBothSwitches) {
  struct Case {
    const char* word;
    std::int32_t country;
    bool normalise;
    bool hit;
  };
  const Case cases[] = {
      {"road", Country::kGBR, false, true},  {"road", Country::kGBR, true, true},
      {"road", Country::kDEU, false, false}, {"Road", Country::kGBR, false, false},
      {"roads", Country::kGBR, true, false},
  };
  for (const bool rememberedSwitch : {true, false}) {
    auto memo = std::make_unique<WordClassMemo>();
    const UniString word = Latin1("road");
    memo->Add(word.GetUnits(), word.GetUnitLength(), Country::kGBR, rememberedSwitch, true,
              Latin1("ROAD"), 0x800, 7);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.country) + " " +
                   std::to_string(c.normalise) + " remembered " +
                   std::to_string(rememberedSwitch));
      ExpectRoadAnswer(*memo, c.word, c.country, c.normalise, c.hit);
    }
  }
}

TEST(WordClassMemoTest, RemembersNoWordOrFormBeyondTheBound) {
  auto memo = std::make_unique<WordClassMemo>();
  const std::string atBound(kWordClassMemoUnits, 'A');
  const std::string beyond(kWordClassMemoUnits + 1, 'A');
  struct Case {
    std::string word, form;
    bool hit;
  };
  const Case cases[] = {{atBound, atBound, true}, {beyond, "A", false}, {"B", beyond, false}};
  for (const Case& c : cases) {
    const UniString w = Latin1(c.word.c_str());
    memo->Add(w.GetUnits(), w.GetUnitLength(), Country::kGBR, false, false,
              Latin1(c.form.c_str()), 1, 1);
    UniString probe = Latin1(c.word.c_str());
    std::uint32_t flags = 0, entry = 0;
    EXPECT_EQ(memo->Find(probe, Country::kGBR, false, flags, entry), c.hit) << c.word;
    if (c.hit) {
      EXPECT_EQ(Text(probe), c.form);
    }
  }
}

// Every case is looked up three times through the memoised built-in lookup
// of a call with memos (the later ones answered by the memo) and compared
// with the plain lookup.
TEST(WordClassMemoTest, MemoisedLookupAnswersAsThePlainLookup) {
  CallMemos memos;
  CallMemoScope call(memos);
  struct Case {
    const char* word;
    std::int32_t country;
    bool normalise;
  };
  const Case cases[] = {
      {"road", Country::kGBR, true},      {"Road", Country::kDEU, false},
      {"road", Country::kUSA, true},      {"stra\xDF" "e", Country::kDEU, true},
      {"stra\xDF" "e", Country::kGBR, false}, {"O'Brien", Country::kIRL, true},
      {"O'Brien", Country::kIRL, false},  {"St.", Country::kGBR, true},
      {"St.", Country::kGBR, false},      {"'''", Country::kGBR, true},
      {"rue", Country::kFRA, true},       {"rue", 0, true},
      {"Apartment Block", Country::kAUS, true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", Country::kGBR, true},   // 25 characters
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", Country::kGBR, true},  // 26: refused
      // The same words again under the other switch: the ones whose form
      // does not depend on it take the answer above.
      {"road", Country::kGBR, false},     {"Apartment Block", Country::kAUS, false},
      {"stra\xDF" "e", Country::kDEU, false}, {"St", Country::kGBR, false},
      {"St", Country::kGBR, true},        {"   ", Country::kGBR, false},
      {"   ", Country::kGBR, true},       {"'''", Country::kGBR, false},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.country) + " " +
                   std::to_string(c.normalise) + " round " + std::to_string(round));
      UniString plain = Latin1(c.word), memoised = Latin1(c.word);
      std::uint32_t plainEntry = 1, memoEntry = 2;
      const std::uint32_t plainFlags =
          LookupWordClass(BuiltInWordClassTables(), plain, c.country, c.normalise, plainEntry);
      EXPECT_EQ(LookupWordClass(memoised, c.country, c.normalise, memoEntry), plainFlags);
      EXPECT_EQ(memoEntry, plainEntry);
      EXPECT_EQ(Text(memoised), Text(plain));
      EXPECT_EQ(memoised.GetCharLength(), plain.GetCharLength());
    }
  }
}

}  // namespace
}  // namespace QV
