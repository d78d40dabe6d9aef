#include "words/ProcessorTokenizer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class ProcessorTokenizerTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  TestRegion region_;
};

TEST_F(ProcessorTokenizerTest, FreshTokenRecord) {
  ProcessorToken token(region_.get());
  EXPECT_TRUE(token.m_usText.IsEmpty());
  EXPECT_EQ(token.m_ulSourceIndex, ~std::uint64_t{0});
  EXPECT_EQ(token.m_ulGroup, ~std::uint64_t{0});
  EXPECT_EQ(token.m_bWholeTextKey, 0);
  EXPECT_EQ(token.m_bMarked, 0);
  EXPECT_EQ(token.m_bsCandidates.WordCount(), 4u);
  EXPECT_TRUE(token.m_bsCandidates.IsEmpty());
}

TEST_F(ProcessorTokenizerTest, ListStopsAtOneHundredTokens) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList list(region_.get()), a(region_.get()), b(region_.get());
  for (int i = 0; i < 99; ++i) tokenizer.AddToken(U(u"K" + std::u16string(1, u'A' + i % 26) +
                                                     std::u16string(1, u'A' + i / 26)),
                                                   list, false);
  ASSERT_EQ(list.Count(), 99u);
  tokenizer.AddToken(U(u"LAST"), list, false);
  EXPECT_EQ(list.Count(), 100u);
  tokenizer.AddToken(U(u"MORE"), list, false);
  tokenizer.AddTokenToLists(U(u"MORE"), list, a, b, true);
  tokenizer.AddTokenUnlessListed(U(u"MORE"), list, a);
  EXPECT_EQ(list.Count(), 100u);
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(b.Count(), 0u);
  // A full list receiving the copy refuses as well; the main list stays short.
  tokenizer.AddTokenToLists(U(u"COPY"), a, b, list, true);
  tokenizer.AddTokenToLists(U(u"COPY"), a, list, b, false);
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(list.Count(), 100u);
  tokenizer.AddToken(U(u""), a, false);
  EXPECT_EQ(a.Count(), 0u);
}

struct DuplicateCase {
  std::int32_t mode;
  std::uint64_t heldGroup;
  std::uint64_t newGroup;
  bool added;
};

TEST_F(ProcessorTokenizerTest, DuplicateRuleByGroupAndMode) {
  const DuplicateCase cases[] = {
      {4, 3, 2, false}, {4, 3, 1, true}, {4, 3, 0, true}, {4, 1, 1, false}, {4, 0, 1, true},
      {4, 7, 7, false}, {1, 3, 0, false}, {1, 0, 1, false}, {0, 2, 5, false}, {2, 0, 2, true},
  };
  for (const DuplicateCase& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, c.mode, 1);
    ProcessorTokenList list(region_.get());
    tokenizer.SetGroup(c.heldGroup);
    tokenizer.AddToken(U(u"MAIN"), list, false);
    tokenizer.SetGroup(c.newGroup);
    tokenizer.AddToken(U(u"MAIN"), list, false);
    EXPECT_EQ(list.Count(), c.added ? 2u : 1u)
        << "mode " << c.mode << " groups " << c.heldGroup << "/" << c.newGroup;
  }
}

TEST_F(ProcessorTokenizerTest, ComparisonIsExact) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 1, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddToken(U(u"MAIN"), list, false);
  tokenizer.AddToken(U(u"main"), list, false);
  tokenizer.AddToken(U(u"MAIN "), list, false);
  tokenizer.AddToken(U(u"MAI"), list, false);
  EXPECT_EQ(Texts(list), (Keys{u"MAIN", u"main", u"MAIN ", u"MAI"}));
}

TEST_F(ProcessorTokenizerTest, TransliterationKeys) {
  struct Case {
    std::u16string text;
    std::u16string key;
  };
  const Case cases[] = {
      {u"%12|TWELVE", u"%12|TWELVE"},   // pattern key kept as it is
      {u"#%1^2", u"#%1^2"},
      {u"#high st", u"#HIGHST"},        // key of the rest with "#" restored
      {u"main street", u"MAINSTREET"},
      {u"abcdefghij klmnopqrst uvwxyz", u"ABCDEFGHIJKLMNOPQRST"},  // 21, then blanks go
      {u"%\u041C\u0418\u0420", u"MIR"},  // "%" with Cyrillic is transliterated
  };
  for (const Case& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kRUS, 4, 1);
    tokenizer.SetTransliterate(true);
    ProcessorTokenList list(region_.get());
    tokenizer.AddToken(U(c.text), list, true);
    ASSERT_EQ(list.Count(), 1u) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(Text(list[0]->m_usText), c.key);
  }
}

TEST_F(ProcessorTokenizerTest, WholeTextFlagAndProvenance) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.Candidates().Words()[0] = 1u << 3;
  tokenizer.Candidates().Words()[2] = 1u << 6;  // bit 70
  tokenizer.SetGroup(5);
  tokenizer.AddToken(U(u"KINGSTON"), list, true);
  tokenizer.AddToken(U(u"KINGSTO"), list, true);
  tokenizer.AddToken(U(u"KINGST"), list, true);
  tokenizer.SetSourceIndex(1);
  tokenizer.AddToken(U(u"SOURCE1"), list, true);
  tokenizer.Candidates().Words()[0] = 0;
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list[0]->m_bWholeTextKey, 1);
  EXPECT_EQ(list[1]->m_bWholeTextKey, 1);
  EXPECT_EQ(list[2]->m_bWholeTextKey, 0);  // 6 characters
  EXPECT_EQ(list[3]->m_bWholeTextKey, 0);  // source index 1
  EXPECT_EQ(list[3]->m_ulSourceIndex, 1u);
  EXPECT_EQ(list[0]->m_ulGroup, 5u);
  const std::uint32_t* bits = list[0]->m_bsCandidates.Words();
  EXPECT_EQ(bits[0], 1u << 3);
  EXPECT_EQ(bits[1], 0u);
  EXPECT_EQ(bits[2], 1u << 6);
  EXPECT_EQ(bits[3], 0u);
}

TEST_F(ProcessorTokenizerTest, AddTokenToListsSearchesAllThree) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList main(region_.get()), a(region_.get()), b(region_.get());
  tokenizer.AddTokenToLists(U(u"ONE"), main, a, b, true);
  tokenizer.AddTokenToLists(U(u"TWO"), main, a, b, false);
  tokenizer.AddToken(U(u"THREE"), b, false);
  tokenizer.AddTokenToLists(U(u"THREE"), main, a, b, false);
  EXPECT_EQ(Texts(main), (Keys{u"ONE", u"TWO"}));
  EXPECT_EQ(Texts(a), (Keys{u"TWO"}));
  EXPECT_EQ(Texts(b), (Keys{u"ONE", u"THREE"}));
}

TEST_F(ProcessorTokenizerTest, ListOperationsFreeEverything) {
  {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
    ProcessorTokenList list(region_.get()), other(region_.get());
    for (const char16_t* t : {u"A1", u"B2", u"C3", u"a text longer than the inline buffer"}) {
      tokenizer.AddToken(U(t), list, false);
    }
    list[1]->m_bMarked = 1;
    EXPECT_EQ(other.PushCopy(*list[1]), 0u);
    EXPECT_EQ(other[0]->m_bMarked, 1);
    list.RemoveAt(1);
    list.RemoveAt(7);  // past the end: nothing
    EXPECT_EQ(Texts(list), (Keys{u"A1", u"C3", u"a text longer than the inline buffer"}));
    EXPECT_EQ(Texts(other), (Keys{u"B2"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_GT(list.Capacity(), 0u);
    list.Destroy();
    EXPECT_EQ(list.Capacity(), 0u);
  }
  EXPECT_FALSE(region_.IsInUse());
}

TEST_F(ProcessorTokenizerTest, MarkerVariantsForTwoLists) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  struct Case {
    std::u16string text, prefix;
    Keys a, b;
  };
  const Case cases[] = {
      {u"ABRD", u"AB", {u"ABRD"}, {u"AB", u"ABRD$", u"ABRD$\u00A7", u"ABRD\u00A7"}},
      {u"$", u"", {u"$"}, {u"$\u00A7", u"\u00A7"}},
      {u"ABRD$", u"AB", {u"ABRD$"}, {u"AB", u"ABRD", u"ABRD$\u00A7", u"ABRD\u00A7"}},
  };
  for (const Case& c : cases) {
    ProcessorTokenList a(region_.get()), b(region_.get());
    tokenizer.AddMarkerVariants(U(c.text), U(c.prefix), a, b);
    EXPECT_EQ(Texts(a), c.a);
    EXPECT_EQ(Texts(b), c.b);
  }
  // A variant already in list A is not entered in list B.
  ProcessorTokenList a(region_.get()), b(region_.get());
  tokenizer.AddToken(U(u"ABRD$"), a, false);
  tokenizer.AddMarkerVariants(U(u"ABRD"), U(u"AB"), a, b);
  EXPECT_EQ(Texts(b), (Keys{u"AB", u"ABRD$\u00A7", u"ABRD\u00A7"}));
}

TEST_F(ProcessorTokenizerTest, MarkerVariantsForOneList) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddMarkerVariantsToList(U(u"MN\u00A7"), list);
  EXPECT_EQ(Texts(list), (Keys{u"MN\u00A7", u"MN", u"MN$", u"MN$\u00A7"}));
}

}  // namespace
}  // namespace QV
