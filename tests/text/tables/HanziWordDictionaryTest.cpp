// The Chinese word dictionary: the trie layout, the longest-word search, the
// entry records of the shipped dictionary, and bad data.

#include "text/tables/HanziWordDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/UniStringTestSupport.h"
#include "tests/text/tables/HanziTrieFixture.h"

namespace QV {
namespace {

using UniStringTesting::Make;

// A trie of two words: 北 (class 0) and 北京市 (class 0x2, reading
// bei3jing1shi4); 北京 is a prefix without a word.
std::vector<unsigned char> TinyTrie(std::int64_t nodeCount = -1) {
  // The count is a 64-bit signed number so that -1, the default used for a trie that loads, stays
  // distinct from 0xFFFFFFFF, which the bad-data test passes as a count of 4,294,967,295.
  return HanziTrieFixture::Build({{u"北", 0, ""}, {u"北京市", 0x2, "bei3jing1shi4"}}, nodeCount);
}

// Returns the length found and, when asked, the entry number. Both outputs start at 99, so a
// search that left them unwritten would show up as 99 and could not pass for the 0 that means no
// word.
std::uint32_t Longest(const HanziWordDictionary& d, const std::u16string& s,
                      std::uint32_t* entry = nullptr) {
  std::uint32_t length = 99, e = 99;
  d.FindLongest(s.data(), s.size(), length, e);
  if (entry != nullptr) *entry = e;
  return length;
}

TEST(HanziWordDictionaryTest, LongestWordWithAnEntry) {
  const std::vector<unsigned char> bytes = TinyTrie();
  const HanziWordDictionary d(bytes.data(), bytes.size());
  ASSERT_FALSE(d.IsEmpty());
  std::uint32_t entry = 0;
  // The walk passes 北 (a word), 京 (no word) and 市 (a word), and 朝 has no node to follow. The last
  // word passed wins, so the length is 3 of the 5 characters.
  EXPECT_EQ(Longest(d, u"北京市朝阳", &entry), 3u);
  EXPECT_EQ(d.WordClass(entry), 0x2u);
  EXPECT_EQ(d.EntryFlag(entry), 1u);
  std::string reading;
  // A reading has no stored length here: it is read byte by byte from its offset up to a zero
  // byte. ReadingByte also gives 0 past the end of the pool, as checked below, so the loop stops
  // there too.
  for (std::uint32_t k = d.ReadingOffset(entry); d.ReadingByte(k) != 0; ++k) {
    reading += static_cast<char>(d.ReadingByte(k));
  }
  EXPECT_EQ(reading, "bei3jing1shi4");
  // 北京 carries no entry: the longest word is 北.
  EXPECT_EQ(Longest(d, u"北京", &entry), 1u);
  // Entries are counted from 1, which leaves 0 free to mean that no word was found.
  EXPECT_EQ(entry, 1u);
  EXPECT_EQ(d.WordClass(entry), 0u);
  EXPECT_EQ(Longest(d, u"上海", &entry), 0u);
  EXPECT_EQ(entry, 0u);
  EXPECT_EQ(Longest(d, u""), 0u);
  // Entry 0 and entries out of range have no fields; the pool ends.
  EXPECT_EQ(d.WordClass(0), 0u);
  // The trie has two words, so 3 is the first entry number past the last one.
  EXPECT_EQ(d.WordClass(3), 0u);
  EXPECT_EQ(d.ReadingByte(100000), 0u);
  HanziWordDictionary::Node node;
  // The three nodes are 北, 京 and 市 at indexes 0 to 2. Index 3 is one past the end and has to be
  // refused.
  EXPECT_TRUE(d.NodeAt(2, node));
  EXPECT_EQ(node.unit, u'市');
  EXPECT_FALSE(d.NodeAt(3, node));
}

TEST(HanziWordDictionaryTest, BadDataGivesAnEmptyDictionary) {
  std::vector<unsigned char> bytes = TinyTrie();
  // Two rows are cut short, by one byte and down to 16 bytes, and two claim more nodes than are
  // allowed. The cut rows are copied out of the good bytes here, so the change to the first byte
  // further down does not reach them.
  const std::vector<std::vector<unsigned char>> bad = {
      std::vector<unsigned char>(bytes.begin(), bytes.end() - 1),  // truncated
      std::vector<unsigned char>(bytes.begin(), bytes.begin() + 16),
      TinyTrie(HanziWordDictionary::kNodeBound + 1),
      TinyTrie(0xFFFFFFFFu),
  };
  for (const auto& b : bad) {
    const HanziWordDictionary d(b.data(), b.size());
    EXPECT_TRUE(d.IsEmpty());
    // Searching an empty dictionary still has to write its outputs: the length must come back as
    // 0, not as the 99 that Longest put there.
    EXPECT_EQ(Longest(d, u"北京市"), 0u);
  }
  bytes[0] = 'X';
  EXPECT_TRUE(HanziWordDictionary(bytes.data(), bytes.size()).IsEmpty());
  // A null pointer with a length other than zero must also give an empty dictionary.
  EXPECT_TRUE(HanziWordDictionary(nullptr, 100).IsEmpty());
}

TEST(HanziWordDictionaryTest, ShippedTrieIsWellFormed) {
  const HanziWordDictionary& d = HanziWordDictionary::Builtin();
  ASSERT_FALSE(d.IsEmpty());
  ASSERT_LT(d.NodeCount(), HanziWordDictionary::kNodeBound);
  HanziWordDictionary::Node node, child;
  for (std::uint32_t i = 0; i < d.NodeCount(); ++i) {
    ASSERT_TRUE(d.NodeAt(i, node));
    if (node.childCount == 0) continue;
    // Children come after their parent, so going down the trie moves to higher indexes and cannot
    // run in a circle.
    ASSERT_GT(node.firstChild, i);
    // The sum is made in 64 bits, because in 32 bits a large firstChild could wrap round to a
    // small number and pass.
    ASSERT_LE(std::uint64_t{node.firstChild} + node.childCount, d.NodeCount());
    char16_t last = 0;
    for (std::uint32_t c = 0; c < node.childCount; ++c) {
      ASSERT_TRUE(d.NodeAt(node.firstChild + c, child));
      // Siblings are in strictly rising order of their unit, which also rules out two children
      // with the same character. The first child is exempt, as it has no sibling before it.
      ASSERT_TRUE(c == 0 || child.unit > last) << i;
      last = child.unit;
    }
    ASSERT_TRUE(node.entry < d.EntryCount());
  }
}

TEST(HanziWordDictionaryTest, ShippedWordsAndClasses) {
  const HanziWordDictionary& d = HanziWordDictionary::Builtin();
  // Several readings settle a character with more than one pronunciation: 重 is chong2 in 重庆, not
  // zhong4, and 行 is hang2 in 银行, not xing2. An empty reading means that the word is in the
  // dictionary without one, and class 0 likewise still has an entry.
  const struct {
    std::u16string word;
    std::uint32_t wordClass;
    const char* reading;
  } rows[] = {
      {u"重庆", 0x2, "chong2qing4"},   {u"重庆市", 0x2, "chong2qing4shi4"},
      {u"成都", 0x10000, "cheng2du1"}, {u"蚌埠", 0x10000, "beng4bu4"},
      {u"台湾", 0x1, "tai2wan1"},      {u"银行", 0x100, "yin2hang2"},
      {u"分行", 0x100, "fen1hang2"},   {u"广州路", 0x40, "guang3zhou1lu4"},
      {u"河北省", 0x2, ""},            {u"河北", 0x2, ""},
      {u"石家庄市", 0x10000, ""},      {u"厦门", 0x10000, ""},
      {u"建国路", 0, ""},              {u"市辖区", 0, ""},
  };
  for (const auto& r : rows) {
    std::uint32_t entry = 0;
    // The whole word has to be found, not a shorter one inside it: 重庆市 must give 3, although 重庆 is
    // a word of its own with length 2.
    EXPECT_EQ(Longest(d, r.word, &entry), r.word.size()) << r.reading;
    EXPECT_EQ(d.WordClass(entry), r.wordClass) << r.reading;
    EXPECT_EQ(d.EntryFlag(entry), 1u);
    std::string reading;
    // An offset of 0 stands for no reading. The loop is then skipped and the empty string is
    // compared with the row.
    for (std::uint32_t k = d.ReadingOffset(entry); k != 0 && d.ReadingByte(k) != 0; ++k) {
      reading += static_cast<char>(d.ReadingByte(k));
    }
    EXPECT_EQ(reading, r.reading);
  }
}

TEST(HanziWordDictionaryTest, FindLongestHanziWordByCharacterPosition) {
  // The start counts characters, not UTF-16 units. U+20000 takes two units, yet 北 after it is at
  // position 1. The row with \xD840\xDC00 is the same character written as its two units. Starts
  // of -1 and 3, just outside a text of three characters, give length 0.
  const struct {
    std::u16string text;
    std::int32_t start;
    std::uint32_t length;
  } rows[] = {
      {u"北京市朝阳区", 0, 3},
      {u"北京市朝阳区", 3, 3},
      // A character above U+FFFF is one character and no word begins there.
      {u"\U00020000北京市", 1, 3},
      {u"\xD840\xDC00", 0, 0},
      {u"北京市", -1, 0},
      {u"北京市", 3, 0},
      {u"abc", 0, 0},
  };
  for (const auto& r : rows) {
    std::uint32_t length = 99, entry = 99;
    FindLongestHanziWord(Make(r.text), r.start, length, entry);
    EXPECT_EQ(length, r.length) << r.start;
    // Length and entry have to agree: 0 with 0, or a found length with an entry other than 0. The
    // 99 set above would fail the first case if the entry were left unwritten.
    if (r.length == 0) {
      EXPECT_EQ(entry, 0u);
    } else {
      EXPECT_NE(entry, 0u);
    }
  }
}

}  // namespace
}  // namespace QV
