// Country recognition over a tiny dictionary: the normalisation in place,
// the parent country, and the 28-character bound after the spaces go.

#include "lexicon/CountryRecognitionDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/TinyDictionary.h"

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

// The key filter only ever refuses: with the slot of every key set the keys
// are found, and a key whose slot is clear is refused before its hash.
TEST(CountryRecognitionTest, KeyFilterRefusesOnlyKeysWhoseSlotIsClear) {
  constexpr std::uint32_t kBits = 12;
  std::vector<std::uint64_t> filter(std::size_t{1} << (kBits - 6), 0);
  auto set = [&](const std::string& k) {
    const std::uint32_t slot =
        KeyFilterSlot(reinterpret_cast<const std::uint8_t*>(k.data()),
                      static_cast<std::uint32_t>(k.size()), kBits);
    filter[slot >> 6] |= std::uint64_t{1} << (slot & 63);
  };
  CountryRecognitionTables filtered = Countries().Tables();
  filtered.keyFilter = filter.data();
  filtered.keyFilterBits = kBits;
  auto find = [&](const std::string& k) {
    return FindCountryRecognitionKey(filtered, reinterpret_cast<const std::uint8_t*>(k.data()),
                                     static_cast<std::uint32_t>(k.size()));
  };
  EXPECT_EQ(find("DEUTSCHLAND"), 0u);  // its slot is still clear
  for (const std::string& k : {std::string("DEUTSCHLAND"), std::string("PRI"),
                               std::string("USA"), k28}) {
    set(k);
  }
  for (const std::string& k : {std::string("DEUTSCHLAND"), std::string("PRI"),
                               std::string("USA"), k28}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(find(k), Countries().EntryOf(k));
  }
  EXPECT_EQ(find("DEUTSCHLANDS"), 0u);
}

// The built-in filter is written by the table generator with its own copy of
// the slot function: the words of every length that name countries are
// still found through it.
TEST(CountryRecognitionTest, BuiltInKeyFilterAdmitsTheCountryWords) {
  ASSERT_NE(BuiltInCountryRecognitionTables().keyFilter, nullptr);
  for (const char* word : {"DEUTSCHLAND", "GERMANY", "FRANCE", "ENGLAND", "GREATBRITAIN",
                           "NEDERLAND", "SCHWEIZ", "ESPANA", "ITALIA", "CANADA",
                           "AUSTRALIA", "NEWZEALAND", "UNITEDSTATESOFAMERICA", "UK"}) {
    SCOPED_TRACE(word);
    UniString w = Latin1(word);
    EXPECT_NE(FindCountryRecognitionEntry(w, true), 0u);
  }
}

}  // namespace
}  // namespace QV
