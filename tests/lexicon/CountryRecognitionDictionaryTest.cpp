// Country recognition over a tiny dictionary: the normalisation in place,
// the parent country, and the 28-character bound after the spaces go.

#include "lexicon/CountryRecognitionDictionary.h"

#include <gtest/gtest.h>

#include "TinyDictionary.h"

namespace QV {
namespace {

using test::TinyDictionary;

const std::string k28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZAB";

class TinyCountries {
 public:
  TinyCountries() : dict_(PerfectHashForm::kTwoLevel, {"DEUTSCHLAND", "PRI", "USA", k28}, false, false, 2) {
    records_.assign((4 + 1) * 16, 0);
    Put("DEUTSCHLAND", 57000);
    Put("PRI", 173224);
    Put("USA", 224224);
    Put(k28, 57000);
    tables_ = CountryRecognitionTables{dict_.Dict(), records_.data()};
  }
  const CountryRecognitionTables& Tables() const { return tables_; }
  std::uint32_t EntryOf(const std::string& k) const { return dict_.EntryOf(k); }

 private:
  void Put(const std::string& key, std::uint32_t v) {
    std::uint8_t* r = &records_[(dict_.EntryOf(key) - 1) * 16];
    r[0] = 5;
    r[1] = static_cast<std::uint8_t>(v >> 16);
    r[2] = static_cast<std::uint8_t>(v >> 8);
    r[3] = static_cast<std::uint8_t>(v);
  }
  TinyDictionary dict_;
  std::vector<std::uint8_t> records_;
  CountryRecognitionTables tables_{};
};

const TinyCountries& Countries() {
  static const TinyCountries c;
  return c;
}

UniString Latin1(const std::string& s) { return UniString::ConstructFromText(s.c_str(), kCharsetLatin1); }

TEST(CountryRecognitionTest, FindsCountryAndParentAndLeavesTheNormalisedWord) {
  struct Case {
    std::string word;
    std::int32_t country;
    std::int32_t parent;
    std::string after;
  };
  const Case cases[] = {
      {"deutsch land", 57, 57, "DEUTSCHLAND"},
      {"  Deutsch-land!", 57, 57, "DEUTSCHLAND"},
      {"PRI", 173, 224, "PRI"},
      {"pri", 173, 224, "PRI"},
      {"usa", 224, 224, "USA"},
      {"ALL", 0, 0, "ALL"},
      {"   ", 0, 0, ""},
      {"---", 0, 0, ""},
      {k28 + "C", 0, 0, k28 + "C"},               // 29 characters
      {"ABCDEFGHIJKLMN OPQRSTUVWXYZA B", 57, 57, k28},  // 30 with two blanks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    UniString a = Latin1(c.word);
    EXPECT_EQ(FindDictionaryEntry(Countries().Tables(), a), c.country);
    EXPECT_TRUE(a.EqualsAscii(c.after.c_str()));
    UniString b = Latin1(c.word);
    EXPECT_EQ(FindDictionaryEntryParent(Countries().Tables(), b), c.parent);
  }
}

TEST(CountryRecognitionTest, EntryLookupNormalisesOnlyOnRequest) {
  UniString a = Latin1("deutschland");
  EXPECT_EQ(FindCountryRecognitionEntry(Countries().Tables(), a, false), 0u);
  EXPECT_TRUE(a.EqualsAscii("deutschland"));
  EXPECT_EQ(FindCountryRecognitionEntry(Countries().Tables(), a, true),
            Countries().EntryOf("DEUTSCHLAND"));
  UniString spaced = Latin1("P RI");
  EXPECT_EQ(FindCountryRecognitionEntry(Countries().Tables(), spaced, false), 0u);
  EXPECT_EQ(CountryRecognitionValue(Countries().Tables(), 0), 0u);
  EXPECT_EQ(CountryRecognitionValue(Countries().Tables(), 5), 0u);
}

}  // namespace
}  // namespace QV
