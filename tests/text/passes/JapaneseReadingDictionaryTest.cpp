// The Japanese reading dictionary: key checks, the longest-word lookup and
// the window it leaves.

#include "text/passes/JapaneseReadingDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/text/UniStringTestSupport.h"

extern "C" {
extern const unsigned char qv_japanese_reading_data[];
extern const unsigned char qv_japanese_reading_data_end[];
}

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

std::vector<std::uint8_t> Key(const std::u16string& word) {
  std::vector<std::uint8_t> key;
  for (char16_t u : word) {
    key.push_back(static_cast<std::uint8_t>(u & 0xFF));
    key.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  return key;
}

std::u16string Longest(const std::u16string& text, std::uint32_t start, std::uint32_t count,
                       std::uint32_t* found = nullptr) {
  UniString source = Make(text);
  ReadingWindow window{&source, source.GetCharLength(), start, count};
  UniString result(source.GetAllocator());
  LookupLongestReading(result, source, window);
  if (found != nullptr) *found = window.count;
  return Text(result);
}

TEST(JapaneseReadingDictionary, FindsWordsAndRefusesOthers) {
  const JapaneseReadingDictionary& d = JapaneseReadingDictionary::Builtin();
  ASSERT_GT(d.EntryCount(), 190000u);
  for (const std::u16string word : {u"東京都", u"北海道", u"札幌市中央区", u"一丁目"}) {
    const std::vector<std::uint8_t> key = Key(word);
    const std::uint32_t e = d.FindReadingEntry(key.data(), static_cast<std::uint32_t>(key.size()));
    EXPECT_GT(e, 0u);
    EXPECT_LE(e, d.EntryCount());
  }
  const std::vector<std::uint8_t> foreign = Key(u"東京都東京都東京都");
  EXPECT_EQ(d.FindReadingEntry(foreign.data(), static_cast<std::uint32_t>(foreign.size())), 0u);
  const std::vector<std::uint8_t> tooLong(55, 0x41);
  EXPECT_EQ(d.FindReadingEntry(tooLong.data(), 55), 0u);
  EXPECT_EQ(d.FindReadingEntry(tooLong.data(), 0), 0u);
  EXPECT_EQ(d.FindReadingEntry(tooLong.data(), 1), 0u);
}

TEST(JapaneseReadingDictionary, LongestWordSetsTheCount) {
  std::uint32_t count = 0;
  EXPECT_EQ(Longest(u"札幌市中央区", 0, 6, &count), u"サッポロシチュウオウク");
  EXPECT_EQ(count, 6u);
  EXPECT_EQ(Longest(u"東京都港区", 0, 5, &count), u"トウキョウト");
  EXPECT_EQ(count, 3u);
  const std::u16string block = Longest(u"一丁目", 0, 3, &count);
  EXPECT_EQ(block.substr(0, 2), u"01");
  EXPECT_EQ(count, 3u);
}

TEST(JapaneseReadingDictionary, SingleCharacterFallbacks) {
  std::uint32_t count = 0;
  EXPECT_EQ(Longest(u"\u9F98", 0, 1, &count), u"TOU");  // an ideograph that is no word
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Longest(u"Q", 0, 1, &count), u"");
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Longest(u"QQQ", 0, 3, &count), u"");
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Longest(u"QQQ", 3, 2, &count), u"");   // start at the end
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(Longest(u"QQQ", 0, 0, &count), u"");
  EXPECT_EQ(count, 0u);
}

TEST(JapaneseReadingDictionary, ThirtyCharacterWindowShrinksToOne) {
  std::uint32_t count = 0;
  EXPECT_EQ(Longest(std::u16string(30, u'\u9F98'), 0, 30, &count), u"TOU");
  EXPECT_EQ(count, 1u);
}

// In a text with surrogate pairs a character is one or two units: the
// window's characters must map to the right units wherever it starts, when
// it runs to the text's end, and when it is longer than any word.
TEST(JapaneseReadingDictionary, WindowsAfterSurrogatePairsReadTheirOwnCharacters) {
  const std::u16string pair = u"\U00020BB7";  // one ideograph outside the BMP
  struct Case {
    std::u16string text;
    std::uint32_t start, count;
    std::u16string reading;
    std::uint32_t found;
  };
  const Case cases[] = {
      {pair + u"札幌市中央区", 1, 6, u"サッポロシチュウオウク", 6},
      {pair + pair + u"東京都港区", 2, 5, u"トウキョウト", 3},
      {u"札幌市中央区" + pair, 0, 7, u"サッポロシチュウオウク", 6},
      {pair + u"東京都" + pair + u"東京都", 5, 3, u"トウキョウト", 3},
      {pair + std::u16string(40, u'\u9F98'), 1, 40, u"TOU", 1},
      {pair + u"\u9F98", 1, 5, u"TOU", 1},
      {std::u16string(1, char16_t{0xDC00}) + u"東京都", 0, 4, u"トウキョウト", 3},
  };
  for (const Case& c : cases) {
    std::uint32_t found = 0;
    EXPECT_EQ(Longest(c.text, c.start, c.count, &found), c.reading) << c.start;
    EXPECT_EQ(found, c.found) << c.start;
  }
}

// The longest-word lookup hashes every shorter window from what it shares
// with the longest: over the built-in table (whose candidates fall inside
// its entries for nearly every key) each prefix of a text gets the plain
// lookup's candidate and entry, up to the longest key and past it.
TEST(JapaneseReadingDictionary, PrefixLookupsAgreeWithThePlainOnes) {
  const JapaneseReadingDictionary& d = JapaneseReadingDictionary::Builtin();
  ASSERT_EQ(d.KeyTable().form, PerfectHashForm::kBlock);
  std::u16string noise;
  for (int i = 0; i < 40; ++i) noise.push_back(static_cast<char16_t>(0x4E00 + (i * 977) % 20000));
  std::uint32_t hits = 0;
  for (const std::u16string& text :
       {u"札幌市中央区北一条西二丁目" + noise, u"東京都港区" + noise, noise,
        std::u16string(u"\U00020BB7") + u"東京都", std::u16string(1, char16_t{0xDC00})}) {
    // The engine's longest window (27 units), a text whose tail bytes
    // pass the last hashed byte, and one past the shared state's reach.
    for (std::size_t units : {std::size_t{27}, std::size_t{31}, text.size()}) {
      const std::vector<std::uint8_t> key = Key(text.substr(0, units));
      const auto n = static_cast<std::uint32_t>(key.size());
      const PerfectHashPrefixes prefixes(d.KeyTable(), key.data(), n);
      for (std::uint32_t l = 0; l <= n; ++l) {
        ASSERT_EQ(prefixes.Candidate(l), PerfectHashCandidate(d.KeyTable(), key.data(), l)) << l;
        ASSERT_EQ(prefixes.Find(l), d.FindReadingEntry(key.data(), l)) << l;
        if (prefixes.Find(l) != 0) ++hits;
      }
    }
  }
  EXPECT_GE(hits, 6u);  // 札幌, 札幌市, 東京, 東京都 ... are words
}

// The key filter behind the hash: words pass it, most other keys do not,
// a blob without one (filter bits 0) finds the same words, and one whose
// filter size is out of range or past the blob's end is refused whole.
TEST(JapaneseReadingDictionary, KeyFilterAdmitsWordsAndRefusesMostOthers) {
  const JapaneseReadingDictionary& d = JapaneseReadingDictionary::Builtin();
  std::uint32_t refused = 0, tried = 0;
  for (std::uint32_t i = 0; i < 2000; ++i) {
    std::u16string noise;
    for (std::uint32_t k = 0; k <= i % 12; ++k) {
      noise.push_back(static_cast<char16_t>(0x4E00 + (i * 7919 + k * 104729) % 20000));
    }
    const std::vector<std::uint8_t> key = Key(noise);
    const auto n = static_cast<std::uint32_t>(key.size());
    if (d.FindReadingEntry(key.data(), n) != 0) continue;  // a word after all
    ++tried;
    if (!d.MayHoldKey(key.data(), n)) ++refused;
  }
  EXPECT_GT(refused, tried * 8 / 10) << refused << " of " << tried;

  const std::size_t size =
      static_cast<std::size_t>(qv_japanese_reading_data_end - qv_japanese_reading_data);
  std::vector<std::uint64_t> words((size + 7) / 8);
  std::memcpy(words.data(), qv_japanese_reading_data, size);
  auto* bytes = reinterpret_cast<unsigned char*>(words.data());
  // The header's last word: the filter's size in bits.
  auto filterBits = [&] {
    std::uint32_t b = 0;
    std::memcpy(&b, bytes + 28, 4);
    return b;
  };
  auto setFilterBits = [&](std::uint32_t b) { std::memcpy(bytes + 28, &b, 4); };
  const std::vector<std::uint8_t> word = Key(u"札幌市中央区");
  const std::uint32_t entry = d.FindReadingEntry(word.data(), 12);
  ASSERT_NE(entry, 0u);
  ASSERT_EQ(filterBits(), 21u);
  setFilterBits(0);
  const JapaneseReadingDictionary unfiltered(bytes, size);
  EXPECT_EQ(unfiltered.FindReadingEntry(word.data(), 12), entry);
  EXPECT_TRUE(unfiltered.MayHoldKey(word.data(), 1));
  for (std::uint32_t bits : {5u, 32u, 40u}) {
    setFilterBits(bits);
    EXPECT_EQ(JapaneseReadingDictionary(bytes, size).EntryCount(), 0u) << bits;
  }
  setFilterBits(21);
  EXPECT_EQ(JapaneseReadingDictionary(bytes, size - 8).EntryCount(), 0u);  // filter cut short
  EXPECT_EQ(JapaneseReadingDictionary(bytes, size).FindReadingEntry(word.data(), 12), entry);
  // A blob at an address that puts the filter off its 8-byte alignment is
  // read without the filter, with the same entries.
  std::vector<std::uint32_t> shifted(size / 4 + 2);
  std::memcpy(shifted.data() + 1, bytes, size);
  const auto* at4 = reinterpret_cast<const unsigned char*>(shifted.data() + 1);
  if (reinterpret_cast<std::uintptr_t>(at4) % 8 != 0) {
    const JapaneseReadingDictionary unaligned(at4, size);
    EXPECT_EQ(unaligned.FindReadingEntry(word.data(), 12), entry);
    EXPECT_TRUE(unaligned.MayHoldKey(word.data(), 1));
  }
}

TEST(JapaneseReadingDictionary, MalformedBlobGivesAnEmptyDictionary) {
  const unsigned char header[32] = {'Q', 'V', 'J', 'R', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  const JapaneseReadingDictionary d(header, sizeof header);
  EXPECT_EQ(d.EntryCount(), 0u);
  const std::uint8_t key[] = {0x71, 0x67};
  EXPECT_EQ(d.FindReadingEntry(key, 2), 0u);
  const JapaneseReadingDictionary none(nullptr, 0);
  EXPECT_EQ(none.EntryCount(), 0u);
}

}  // namespace
}  // namespace QV
