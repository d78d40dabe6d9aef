// The key builder: fields, alternatives, word orders, empty keys, keys
// outside the format and the street-key tokens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "processors/terms/KeyBuilder.h"
#include "tests/processors/base/ProcessorTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Records the combined texts instead of tokenizing them.
class RecordingKeyBuilder : public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  // Keeps the combinations in the order they are produced, duplicates included, so the tests check
  // the order as well as the content.
  std::vector<std::string> texts;

 protected:
  // Nothing is added to the token list, so the list passed to TokenizeKey stays empty and the
  // result is read from texts.
  void TokenizeCombination(UniString& text, ProcessorTokenList&) override {
    texts.push_back(Narrow(text));
  }
};

// The texts are returned as a copy of standard strings, which stay valid after the builder and its
// allocator are gone.
std::vector<std::string> Combinations(const char* key, std::int32_t country = Country::kDEU) {
  TestAllocator allocator;
  ProcessorTokenizer tokenizer(&allocator, country, 4, 1);
  RecordingKeyBuilder builder(&allocator, &tokenizer, country);
  ProcessorTokenList out(&allocator);
  builder.TokenizeKey(out, Text(&allocator, key));
  return builder.texts;
}

using Texts = std::vector<std::string>;

TEST(KeyBuilderTest, FiveFieldKeysGiveTheirWordOrders) {
  // An underscore ends a field. The key gives three orders: as written, with the first two fields
  // swapped, and with the last two swapped. Canada adds a fourth with both swaps.
  EXPECT_EQ(Combinations("A_B_C_D_E_"), (Texts{"A B C D E", "B A C D E", "A B C E D"}));
  EXPECT_EQ(Combinations("A_B_C_D_E_", Country::kCAN),
            (Texts{"A B C D E", "B A C D E", "A B C E D", "B A C E D"}));
  EXPECT_EQ(Combinations("_X|Y_Z__"), (Texts{"X Z", "Y Z"}));
  // The last field is empty, so swapping the last two changes nothing and the third text repeats
  // the first. Repeats are kept.
  EXPECT_EQ(Combinations("A_B_C_D__"), (Texts{"A B C D", "B A C D", "A B C D"}));
  EXPECT_EQ(Combinations("A|B|"), (Texts{"A", "B"}));
  // Both | and ^^ separate alternatives, so field 0 offers A, B and C. Each gives its three
  // orders, nine texts in all. For B the first swap exchanges two equal words, which explains the
  // repeated text.
  EXPECT_EQ(Combinations("A|B^^C_B_C_D_E_"),
            (Texts{"A B C D E", "B A C D E", "A B C E D", "B B C D E", "B B C D E", "B B C E D",
                   "C B C D E", "B C C D E", "C B C E D"}));
  // Field 0 alone and field 3 without field 0.
  EXPECT_EQ(Combinations("A____"), (Texts{"A", "A"}));
  EXPECT_EQ(Combinations("__N_T_"), (Texts{"N T", "T N"}));
  EXPECT_EQ(Combinations("__N_T_E"), (Texts{"N T E", "N E T", "T N E"}));
}

TEST(KeyBuilderTest, EmptyKeysGiveNothing) {
  // Separators alone, including an empty alternative between underscores, must not produce an
  // empty combination.
  EXPECT_TRUE(Combinations("__^^__").empty());
  EXPECT_TRUE(Combinations("____").empty());
  EXPECT_TRUE(Combinations("").empty());
}

TEST(KeyBuilderTest, KeysOutsideTheFormatEnd) {
  // The last alternative lacks its separator: it ends at the key's end.
  EXPECT_EQ(Combinations("A_B_C_D_E"), (Texts{"A B C D E", "B A C D E", "A B C E D"}));
  EXPECT_EQ(Combinations("A|B"), (Texts{"A", "B"}));
  // One to three underscores: fields up to the last one, field 4 after it.
  EXPECT_EQ(Combinations("A_B"), (Texts{"A B", "A B", "B A"}));
  EXPECT_EQ(Combinations("A_B_C_"), (Texts{"A B C", "B A C", "C A B"}));
}

TEST(KeyBuilderTest, StreetKeysGiveNameWordAndJoinedTokens) {
  TestAllocator allocator;
  ProcessorTokenizer tokenizer(&allocator, Country::kGBR, 4, 1);
  KeyBuilder builder(&allocator, &tokenizer, Country::kGBR);
  ProcessorTokenList main(&allocator), partial(&allocator), first(&allocator),
      second(&allocator);
  builder.TokenizeStreetKey(Text(&allocator, "_MAIN__"), main, partial, first, second);
  // A key with a single name word gives just that word in the main list and nothing in the partial
  // list.
  ASSERT_EQ(main.Count(), 1u);
  EXPECT_EQ(Narrow(main[0]->m_usText), "MAIN");
  EXPECT_EQ(partial.Count(), 0u);

  ProcessorTokenList main2(&allocator), partial2(&allocator), first2(&allocator),
      second2(&allocator);
  builder.TokenizeStreetKey(Text(&allocator, "_OLD_LINCOLNST_"), main2, partial2, first2, second2);
  std::vector<std::string> mainTexts, partialTexts;
  for (std::uint64_t i = 0; i < main2.Count(); ++i) mainTexts.push_back(Narrow(main2[i]->m_usText));
  for (std::uint64_t i = 0; i < partial2.Count(); ++i) {
    partialTexts.push_back(Narrow(partial2[i]->m_usText));
  }
  // The partial token keeps the first three and the last three letters of LINCOLNST around an
  // asterisk.
  EXPECT_EQ(partialTexts, (Texts{"LIN*NST"}));
  // The main list holds the name word first, then the same word joined to the OLD in front of it.
  EXPECT_EQ(mainTexts, (Texts{"LINCOLNST", "OLD LINCOLNST"}));
}


// Schemes 42 to 100 go through the scheme tokenizing, which sets the
// tokenizer's duplicate mode to 2; other schemes leave the mode alone.
TEST(KeyBuilderTest, OnlySchemesFrom42To100UseTheSchemeTokenizing) {
  struct Case {
    std::uint16_t scheme;
    std::int32_t mode;
  };
  // The values sit on both sides of each limit. The tokenizer is created with mode 4, so reading 4
  // afterwards means that the builder did not touch it.
  const Case cases[] = {{0, 4}, {41, 4}, {42, 2}, {100, 2}, {101, 4}};
  for (const Case& c : cases) {
    TestAllocator allocator;
    ProcessorTokenizer tokenizer(&allocator, Country::kDEU, 4, 1);
    KeyBuilder builder(&allocator, &tokenizer, Country::kDEU);
    builder.SetScheme(c.scheme);
    ProcessorTokenList out(&allocator);
    builder.TokenizeKey(out, Text(&allocator, "A_B_C_D_E_"));
    EXPECT_EQ(tokenizer.GetMode(), c.mode) << c.scheme;
  }
}

std::vector<std::string> SchemeStreetTokens(std::int32_t country, const char* key) {
  TestAllocator allocator;
  ProcessorTokenizer tokenizer(&allocator, country, 4, 1);
  KeyBuilder builder(&allocator, &tokenizer, country);
  // Scheme 50 lies within 42 to 100, so the street key takes the scheme form.
  builder.SetScheme(50);
  ProcessorTokenList main(&allocator), partial(&allocator), first(&allocator),
      second(&allocator);
  builder.TokenizeStreetKey(Text(&allocator, key), main, partial, first, second);
  std::vector<std::string> texts;
  // The four lists are joined into one, so the callers learn whether a token exists but not which
  // list it came from.
  for (ProcessorTokenList* list : {&main, &partial, &first, &second}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) texts.push_back(Narrow((*list)[i]->m_usText));
  }
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const char* text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// In the scheme form a Japanese name 3-12 is also offered as 03-12; a name
// whose first digit is 0 is not padded, nor are names of other countries.
TEST(KeyBuilderTest, JapaneseSchemeNamesAlsoGiveTheZeroPaddedForm) {
  // Tokens lose the hyphen, so 3-12 appears as 312 and its padded form as 0312.
  EXPECT_TRUE(Holds(SchemeStreetTokens(Country::kJPN, "_X_3-12_Y_"), "0312"));
  EXPECT_TRUE(Holds(SchemeStreetTokens(Country::kJPN, "_X_3-12_Y_"), "312"));
  EXPECT_FALSE(Holds(SchemeStreetTokens(Country::kDEU, "_X_3-12_Y_"), "0312"));
  // For 0-12 the padded form would be 0012, and its absence shows that no second zero is added.
  EXPECT_FALSE(Holds(SchemeStreetTokens(Country::kJPN, "_X_0-12_Y_"), "0012"));
}

}  // namespace
}  // namespace QV
