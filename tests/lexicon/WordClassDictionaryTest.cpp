// Word-class lookups over a tiny dictionary: own-country keys, the "$$$"
// fallback, the caller's key left alone, normalisation and bounds.

#include "lexicon/WordClassDictionary.h"

#include <gtest/gtest.h>

#include <utility>

#include "text/TinyDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using test::TinyDictionary;

class TinyWordClasses {
 public:
  explicit TinyWordClasses(const std::vector<std::pair<std::string, std::uint32_t>>& words)
      : dict_(PerfectHashForm::kTwoLevel, Keys(words), true, false, 3) {
    flags_.assign(words.size() + 1, 0);
    for (const auto& [k, f] : words) flags_[dict_.EntryOf(k)] = f;
    tables_ = WordClassTables{dict_.Dict(), flags_.data()};
  }
  const WordClassTables& Tables() const { return tables_; }
  std::uint32_t EntryOf(const std::string& k) const { return dict_.EntryOf(k); }
  TinyDictionary& Dict() { return dict_; }
  void Rebind() { tables_.dict = dict_.Dict(); }

 private:
  static std::vector<std::string> Keys(const std::vector<std::pair<std::string, std::uint32_t>>& w) {
    std::vector<std::string> keys;
    for (const auto& p : w) keys.push_back(p.first);
    return keys;
  }
  TinyDictionary dict_;
  std::vector<std::uint32_t> flags_;
  WordClassTables tables_{};
};

const TinyWordClasses& Words() {
  static const TinyWordClasses words({
      {"ROAD$$$", WORD_STREET_TYPE | WORD_STREET_SUFFIX},
      {"ROADDEU", WORD_LOCALITY_NAME},
      {"OBRIEN$$$", WORD_GIVEN_NAME},
      {"O'NEIL$$$", WORD_GIVEN_NAME},
      {"STRASSEDEU", WORD_STREET_TYPE},
      {"$$$", WORD_PLACEHOLDER},
  });
  return words;
}

const std::uint8_t* B(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

TEST(WordClassBytesTest, FallsBackToTheGeneralKeyFromAConstantKey) {
  static const char kKey[] = "ROADGBR";  // read-only storage: a write would fault
  std::uint32_t entry = 99;
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B(kKey), 7, entry, true),
            WORD_STREET_TYPE | WORD_STREET_SUFFIX);
  EXPECT_EQ(entry, Words().EntryOf("ROAD$$$"));
  EXPECT_STREQ(kKey, "ROADGBR");
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B(kKey), 7, entry, false), 0u);
  EXPECT_EQ(entry, 0u);
  EXPECT_TRUE(HasWordClassBytes(Words().Tables(), B(kKey), 7, WORD_STREET_SUFFIX));
  EXPECT_FALSE(HasWordClassBytes(Words().Tables(), B(kKey), 7, WORD_BUILDING));
}

TEST(WordClassBytesTest, OwnCountryKeyWinsAndBoundsHold) {
  std::uint32_t entry = 0;
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B("ROADDEU"), 7, entry, true), WORD_LOCALITY_NAME);
  EXPECT_EQ(entry, Words().EntryOf("ROADDEU"));
  // 3..25 bytes only.
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B("$$"), 2, entry, true), 0u);
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B("$$$"), 3, entry, true), WORD_PLACEHOLDER);
  const std::string k26 = std::string(23, 'X') + "$$$";
  EXPECT_EQ(LookupWordClassBytes(Words().Tables(), B(k26.c_str()), 26, entry, true), 0u);
  EXPECT_EQ(entry, 0u);
}

TEST(WordClassBytesTest, Check16FailureGivesNoEntry) {
  TinyWordClasses words({{"ROAD$$$", WORD_STREET_TYPE}, {"WEG$$$", WORD_STREET_SUFFIX}});
  words.Dict().Check16()[words.EntryOf("ROAD$$$")] ^= 1;
  std::uint32_t entry = 7;
  EXPECT_EQ(LookupWordClassBytes(words.Tables(), B("ROADAUS"), 7, entry, true), 0u);
  EXPECT_EQ(entry, 0u);
  WordClassHit hit{5, 5};
  EXPECT_EQ(LookupWordClassEntry(words.Tables(), B("ROAD$$$"), 7, hit), 0);
  EXPECT_EQ(hit.entry, 5u);
  // FindWordClassKey tests check32 only.
  EXPECT_EQ(FindWordClassKey(words.Tables(), B("ROAD$$$"), 7), words.EntryOf("ROAD$$$"));
}

TEST(WordClassEntryTest, FillsTheHitWithoutFallback) {
  WordClassHit hit{0, 0};
  EXPECT_EQ(LookupWordClassEntry(Words().Tables(), B("STRASSEDEU"), 10, hit), 1);
  EXPECT_EQ(hit.entry, Words().EntryOf("STRASSEDEU"));
  EXPECT_EQ(hit.flags, WORD_STREET_TYPE);
  EXPECT_EQ(LookupWordClassEntry(Words().Tables(), B("STRASSEAUT"), 10, hit), 0);
}

UniString Latin1(const char* s) { return UniString::ConstructFromText(s, kCharsetLatin1); }

TEST(WordClassStringTest, NormalisesInPlaceAndFallsBack) {
  struct Case {
    const char* word;
    std::int32_t country;
    bool normalise;
    std::uint32_t flags;
    const char* key;    // the entry expected, "" for none
    const char* after;  // the caller's string afterwards
  };
  const Case cases[] = {
      {"road", Country::kGBR, true, WORD_STREET_TYPE | WORD_STREET_SUFFIX, "ROAD$$$", "ROAD"},
      {"Road", Country::kDEU, false, WORD_LOCALITY_NAME, "ROADDEU", "ROAD"},
      {"Road", 0, true, WORD_STREET_TYPE | WORD_STREET_SUFFIX, "ROAD$$$", "ROAD"},
      {"Ro ad", 999, true, WORD_STREET_TYPE | WORD_STREET_SUFFIX, "ROAD$$$", "ROAD"},
      {"stra\xDF" "e", Country::kDEU, true, WORD_STREET_TYPE, "STRASSEDEU", "STRASSE"},
      {"O'Brien", Country::kIRL, true, WORD_GIVEN_NAME, "OBRIEN$$$", "OBRIEN"},
      {"O'Neil", Country::kIRL, false, WORD_GIVEN_NAME, "O'NEIL$$$", "O'NEIL"},
      {"O'Neil", Country::kIRL, true, 0, "", "ONEIL"},
      {"lane", Country::kGBR, true, 0, "", "LANE"},
      {"'''", Country::kGBR, true, WORD_PLACEHOLDER, "$$$", ""},   // filter leaves nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    UniString w = Latin1(c.word);
    std::uint32_t entry = 77;
    EXPECT_EQ(LookupWordClass(Words().Tables(), w, c.country, c.normalise, entry), c.flags);
    EXPECT_EQ(entry, Words().EntryOf(c.key));
    EXPECT_TRUE(w.EqualsAscii(c.after));
  }
}

TEST(WordClassStringTest, LengthBoundComesBeforeNormalisation) {
  UniString w26 = Latin1("road road road road road r");  // 26 characters
  std::uint32_t entry = 1;
  EXPECT_EQ(LookupWordClass(Words().Tables(), w26, Country::kGBR, true, entry), 0u);
  EXPECT_EQ(entry, 0u);
  EXPECT_TRUE(w26.EqualsAscii("road road road road road r"));
  UniString empty = Latin1("");
  EXPECT_EQ(LookupWordClass(Words().Tables(), empty, Country::kGBR, true, entry), 0u);
  // 25 characters that grow through transliteration are keyed by their first 25.
  UniString grown = Latin1("\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6"
                           "\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6");
  EXPECT_EQ(LookupWordClass(Words().Tables(), grown, Country::kGBR, true, entry), 0u);
  EXPECT_EQ(grown.GetCharLength(), 50u);
}

TEST(WordClassStringTest, ExactVariantReportsTheFallback) {
  std::uint32_t entry = 0;
  bool own = false;
  UniString a = Latin1("Road");
  EXPECT_EQ(LookupWordClassExact(Words().Tables(), a, Country::kDEU, true, entry, own, false),
            WORD_LOCALITY_NAME);
  EXPECT_TRUE(own);
  UniString b = Latin1("Road");
  EXPECT_EQ(LookupWordClassExact(Words().Tables(), b, Country::kGBR, true, entry, own, false), 0u);
  EXPECT_TRUE(own);
  EXPECT_EQ(entry, 0u);
  UniString c = Latin1("Road");
  EXPECT_EQ(LookupWordClassExact(Words().Tables(), c, Country::kGBR, true, entry, own, true),
            WORD_STREET_TYPE | WORD_STREET_SUFFIX);
  EXPECT_FALSE(own);
  UniString d = Latin1("   ");
  EXPECT_EQ(LookupWordClassExact(Words().Tables(), d, Country::kGBR, true, entry, own, true), 0u);
  EXPECT_TRUE(own);
  UniString e = Latin1("road");
  EXPECT_TRUE(HasWordClass(Words().Tables(), e, Country::kFRA, WORD_STREET_SUFFIX, true));
}

TEST(WordClassNumberTest, SingleBitsOnly) {
  const std::pair<std::uint32_t, int> cases[] = {
      {0x1, 1}, {0x2, 2}, {0x800, 12}, {0x80000, 20}, {0x1000000, 25},
      {0x3, 0}, {0, 0}, {0x2000000, 0}, {0x80000000, 0}};
  for (const auto& [flags, number] : cases) EXPECT_EQ(WordClassNumber(flags), number) << flags;
}

}  // namespace
}  // namespace QV
