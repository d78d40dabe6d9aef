// Keys of Japanese names in a reference file against the keys the Japanese
// reference checker looks up: a name's key is its romaji reading, so names
// of one length but different readings never share a key, a level key is cut
// with its prefix where the look-up cuts it, and names read alike (安部, 阿部)
// share one key whose ids the records then tell apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cjk/checks/JpnReferenceCheckerFixture.h"

namespace QV {
namespace {

using Ids = std::vector<std::uint32_t>;

class JapaneseNameKeyTest : public Testing::JpnReferenceCheckerFixture {
 protected:
  static std::u16string WriterKey(const std::string& utf8, bool compact) {
    return Units(Testing::JapaneseReferenceWriter::JapaneseNameKey(utf8, compact));
  }
};

TEST_F(JapaneseNameKeyTest, WriterKeysAreTheReadingsTheCheckerLooksUp) {
  struct Case {
    std::string name;
    std::u16string key;
  };
  const Case cases[] = {
      {"東京", u"TOKYO"},
      {"丸の内", u"MARUNOCHI"},
      {"千代田区", u"CHIYODAKU"},
      {"梅田", u"UMEDA"},
      {"銀座", u"GINZA"},
      {"銀座３丁目", u"GINZA3CHOME"},
      {"北海道", u"HOKKAIDO"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriterKey(c.name, false), c.key) << c.name;
    // The checker's area key is the compact form of the same reading.
    EXPECT_EQ(Units(AreaKey(Units(Utf8(c.name)))), WriterKey(c.name, true)) << c.name;
  }
}

// The forms a user writes for one name (の/ノ, ヶ/ケ/が, kana for kanji)
// have the key of the form the list writes.
TEST_F(JapaneseNameKeyTest, WrittenFormsShareTheListsKey) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"丸ノ内", "丸の内"},   {"まるのうち", "丸の内"}, {"マルノウチ", "丸の内"},
      {"霞ヶ関", "霞が関"},   {"霞ケ関", "霞が関"},     {"茅ケ崎", "茅ヶ崎"},
      {"ぎんざ", "銀座"},      {"宮﨑", "宮崎"},         {"髙崎", "高崎"},
  };
  for (const auto& [written, listed] : pairs) {
    EXPECT_EQ(WriterKey(written, true), WriterKey(listed, true)) << written << " " << listed;
  }
}

TEST_F(JapaneseNameKeyTest, NamesOfOneLengthFindOnlyThemselves) {
  const std::vector<std::string> names = {"梅田", "銀座", "上京区", "下京区", "中京区"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    writer.AddName(3, Testing::JapaneseReferenceWriter::JapaneseNameKey(names[i], true),
                   {static_cast<std::uint32_t>(i + 1)});
  }
  Make();
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(LoadKind(Units(Utf8(names[i])), 3)) << names[i];
    EXPECT_EQ(Values(checker->GetIdSet().Kind(3).ids), Ids{static_cast<std::uint32_t>(i + 1)})
        << names[i];
  }
}

TEST_F(JapaneseNameKeyTest, LongNamesAreCutWithTheirLevelPrefix) {
  // Readings of 19 to 30 characters: the look-up cuts "3_" + reading at 21.
  const std::vector<std::string> names = {"丸の内パシフィックセンチュリープレイス丸の内",
                                          "日本橋室町三井タワー", "学校町通一番町"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    writer.AddName(3, Testing::JapaneseReferenceWriter::JapaneseNameKey(names[i], true),
                   {static_cast<std::uint32_t>(10 + i)});
  }
  Make();
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(LoadKind(Units(Utf8(names[i])), 3)) << names[i];
    EXPECT_EQ(Values(checker->GetIdSet().Kind(3).ids), Ids{static_cast<std::uint32_t>(10 + i)})
        << names[i];
  }
}

TEST_F(JapaneseNameKeyTest, NamesReadAlikeShareTheirKey) {
  writer.AddName(3, Testing::JapaneseReferenceWriter::JapaneseNameKey("安部", true), {1});
  writer.AddName(3, Testing::JapaneseReferenceWriter::JapaneseNameKey("阿部", true), {2});
  Make();
  ASSERT_TRUE(LoadKind(u"阿部", 3));
  EXPECT_EQ(Values(checker->GetIdSet().Kind(3).ids), (Ids{1, 2}));
}

}  // namespace
}  // namespace QV
