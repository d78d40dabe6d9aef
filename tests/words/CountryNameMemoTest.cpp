#include "words/CountryNameMemo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "lexicon/CallMemos.h"
#include "tests/support/ModelTestSupport.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

using namespace ModelTesting;

bool SameMatch(const CountryNameMatch& a, const CountryNameMatch& b) {
  return a.iCountry == b.iCountry && a.iRelatedCountry == b.iRelatedCountry &&
         a.ucKind == b.ucKind && a.ucScore == b.ucScore && a.ucAlternates == b.ucAlternates &&
         a.ucForm == b.ucForm && a.usWordsBefore == b.usWordsBefore &&
         a.usWordsAfter == b.usWordsAfter && a.usKeyLength == b.usKeyLength &&
         a.usAttempts == b.usAttempts && a.iEntry == b.iEntry;
}

class CountryNameMemoTest : public ::testing::Test {
 protected:
  TestRegion region_;
  ZBRL::Allocator* a() { return region_.get(); }
};

// Within a scope every look-up answers as it does without one, the first
// time and when asked again, whatever the shortening and second text.
TEST_F(CountryNameMemoTest, AnswersAsWithoutMemo) {
  const struct {
    std::u16string text;
    std::u16string second;  // empty: none
    bool shorten;
  } cases[] = {
      {u"Deutschland", u"", true},         {u"DEUTSCHLAND", u"", false},
      {u"UNITED KINGDOM", u"", true},      {u"UNITED KINGDOMX", u"", true},
      {u"UNITED KINGDOMX", u"", false},    {u"BERLIN", u"", true},
      {u"TRINIDAD & TOBAGO", u"", true},   {u"12 RUE DE FRANCE", u"", true},
      {u"de", u"", true},                  {u"USA", u"", false},
      {u"NEW ZEALAND TAKAPUNA", u"", true}, {u"NEW ZEALAND X", u"ZEALAND", true},
      {u"GERMANY", u"GERMANY", false},     {u"", u"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const UniString text = Make(c.text, a());
    const UniString second = Make(c.second, a());
    const UniString* s = c.second.empty() ? nullptr : &second;
    CountryNameMatch plain{};
    const int expected = CountryRecognitionResult(a()).LookupCountryName(text, s, plain, c.shorten);
    CallMemos memos;
    CallMemoScope call(memos);
    CountryNameMemoScope scope;
    for (int round = 0; round < 2; ++round) {
      CountryNameMatch m{};
      std::memset(&m, 0x5A, sizeof m);  // the answer overwrites every field
      EXPECT_EQ(CountryRecognitionResult(a()).LookupCountryName(text, s, m, c.shorten), expected);
      EXPECT_TRUE(SameMatch(m, plain)) << "round " << round;
    }
  }
}

// Answers are kept by their whole key, used only while a scope is alive
// (inner scopes share them) and kept for the owner's later scopes. Made-up
// answers are stored in memos of their own, which end with the test.
TEST_F(CountryNameMemoTest, KeyAndLifetime) {
  std::thread([this] {
    CallMemos memos;
    CallMemoScope call(memos);
    const UniString text = Make(u"FRANCE", a());
    const UniString other = Make(u"FRANCES", a());
    const CountryNameMemoKey key{&text, nullptr, true, -1};
    CountryNameMatch stored{};
    stored.iCountry = 77;
    int result = 0;
    CountryNameMatch m{};
    AddCountryNameMemo(key, 0, stored);  // no scope: not kept
    EXPECT_FALSE(FindCountryNameMemo(key, result, m));
    {
      CountryNameMemoScope outer;
      EXPECT_FALSE(FindCountryNameMemo(key, result, m));
      AddCountryNameMemo(key, 204, stored);
      {
        CountryNameMemoScope inner;
        ASSERT_TRUE(FindCountryNameMemo(key, result, m));
        EXPECT_EQ(result, 204);
        EXPECT_EQ(m.iCountry, 77);
      }
      EXPECT_TRUE(FindCountryNameMemo(key, result, m));
      EXPECT_FALSE(FindCountryNameMemo({&text, nullptr, false, -1}, result, m));
      EXPECT_FALSE(FindCountryNameMemo({&text, nullptr, true, 2}, result, m));
      EXPECT_FALSE(FindCountryNameMemo({&text, &text, true, -1}, result, m));
      EXPECT_FALSE(FindCountryNameMemo({&other, nullptr, true, -1}, result, m));
      // The same units cut differently between text and second text.
      const UniString fran = Make(u"FRAN", a());
      const UniString ce = Make(u"CE", a());
      AddCountryNameMemo({&text, &ce, true, -1}, 1, stored);
      EXPECT_FALSE(FindCountryNameMemo({&fran, &ce, true, -1}, result, m));
      EXPECT_TRUE(FindCountryNameMemo({&text, &ce, true, -1}, result, m));
    }
    EXPECT_FALSE(FindCountryNameMemo(key, result, m));  // no scope: not used
    CountryNameMemoScope later;
    ASSERT_TRUE(FindCountryNameMemo(key, result, m));
    EXPECT_EQ(result, 204);
  }).join();
}

// A call without memos keeps nothing, scope or not.
TEST_F(CountryNameMemoTest, NothingKeptWithoutTheCallsMemos) {
  const UniString text = Make(u"FRANCE", a());
  const CountryNameMemoKey key{&text, nullptr, true, -1};
  int result = 0;
  CountryNameMatch m{};
  CountryNameMemoScope scope;
  AddCountryNameMemo(key, 204, CountryNameMatch{});
  EXPECT_FALSE(FindCountryNameMemo(key, result, m));
}

// Many answers (the table grows) all come back in later scopes; past 4,096
// answers the memo starts again.
TEST_F(CountryNameMemoTest, ManyAnswersAndTheBound) {
  std::thread([this] {
    CallMemos memos;
    CallMemoScope call(memos);
    std::vector<UniString> texts;
    for (int i = 0; i <= 4096; ++i) {
      const std::string t = "TEXT" + std::to_string(i);
      texts.push_back(Make(std::u16string(t.begin(), t.end()), a()));
    }
    int result = 0;
    CountryNameMatch m{};
    {
      CountryNameMemoScope scope;
      for (int i = 0; i < 4096; ++i) {
        CountryNameMatch stored{};
        stored.iEntry = i;
        AddCountryNameMemo({&texts[i], nullptr, true, -1}, i % 2 == 0 ? 0 : 204, stored);
      }
    }
    CountryNameMemoScope scope;
    for (int i = 0; i < 4096; ++i) {
      ASSERT_TRUE(FindCountryNameMemo({&texts[i], nullptr, true, -1}, result, m)) << i;
      EXPECT_EQ(m.iEntry, i);
      EXPECT_EQ(result, i % 2 == 0 ? 0 : 204);
    }
    AddCountryNameMemo({&texts[4096], nullptr, true, -1}, 1, CountryNameMatch{});
    EXPECT_TRUE(FindCountryNameMemo({&texts[4096], nullptr, true, -1}, result, m));
    EXPECT_FALSE(FindCountryNameMemo({&texts[0], nullptr, true, -1}, result, m));
  }).join();
}

}  // namespace
}  // namespace QV
