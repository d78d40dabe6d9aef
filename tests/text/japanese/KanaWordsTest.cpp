// The kana word trie, its lookups on text and kana-code lists, and the
// romaji and katakana rewrites of a list.

#include "text/japanese/KanaWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "tests/text/UniStringTestSupport.h"
#include "text/japanese/FullWidthKatakana.h"
#include "text/japanese/JapaneseWordLexicon.h"
#include "text/passes/JapaneseNormalizerHelpers.h"
#include "text/passes/PrefectureNameTable.h"

namespace QV {
namespace {

using UniStringTesting::Make;

// Tests the path from kana text to a trie word and from a kana-code list to romaji or katakana.
// Codes turns katakana into the one-byte codes that trie labels hold. SmallTrie writes a trie by
// hand so that expected offsets are known, and WordOf turns an offset back into its word for
// checks on the built-in trie. EncodedRun puts a code list into a cursor buffer, where the run
// functions work in place and report through the buffer's position and mark A. The last tests
// cover the romaji records and the numbering of lexicon slots.
std::vector<std::uint8_t> Codes(const std::u16string& katakana) {
  std::vector<std::uint8_t> out;
  for (char16_t u : katakana) out.push_back(static_cast<std::uint8_t>(KanaCodeOf(u)));
  return out;
}

// A trie written node by node: AddNode returns the node's offset.
struct SmallTrie {
  // The three leading bytes are kept for the offset that Finish writes. They also keep any node
  // from starting at 0, which can then stand for no node or no parent.
  std::vector<std::uint8_t> bytes{0, 0, 0};
  // Indexed by kana code minus 1, because code 0 means no kana; an entry of 0 means no root.
  std::vector<std::uint32_t> roots = std::vector<std::uint32_t>(KanaWordTrie::kRootCount, 0);

  // A node is a three-byte parent offset, high byte first, then the shared count, the label length
  // and the label codes. The first node starts at 3, so アイオイシ takes 5 + 5 bytes and its first
  // child starts at 13. `shared` is how many codes of the parent's word the child keeps.
  std::uint32_t AddNode(std::uint32_t parent, std::uint8_t shared, const std::u16string& label) {
    const std::uint32_t at = static_cast<std::uint32_t>(bytes.size());
    bytes.push_back(static_cast<std::uint8_t>(parent >> 16));
    bytes.push_back(static_cast<std::uint8_t>(parent >> 8));
    bytes.push_back(static_cast<std::uint8_t>(parent));
    const std::vector<std::uint8_t> codes = Codes(label);
    bytes.push_back(shared);
    bytes.push_back(static_cast<std::uint8_t>(codes.size()));
    bytes.insert(bytes.end(), codes.begin(), codes.end());
    return at;
  }
  // Closes the trie with an empty node and stores that node's offset in the first three bytes. It
  // has to come after the last real node, since the header must name the final one; in ExampleTrie
  // that offset is 39.
  void Finish() {
    const std::uint32_t last = AddNode(0, 0, u"");
    bytes[0] = static_cast<std::uint8_t>(last >> 16);
    bytes[1] = static_cast<std::uint8_t>(last >> 8);
    bytes[2] = static_cast<std::uint8_t>(last);
  }
  // The trie gets raw pointers into both vectors, so the struct has to outlive it, and no node may
  // be added while it is in use.
  KanaWordTrie Trie() const { return KanaWordTrie(bytes.data(), bytes.size(), roots.data(), nullptr); }
};

// アイオイシ with the children アイオイチョウシャ (t 4, its own child
// アイオイチョウ, t 7) and アイオイ (t 4, no label); カ alone under its root.
struct ExampleTrie : SmallTrie {
  std::uint32_t root, chousha, chou, aioi, ka;
  ExampleTrie() {
    root = AddNode(0, 0, u"アイオイシ");
    // Keeps four codes of アイオイシ and adds five, which gives the nine codes of アイオイチョウシャ.
    chousha = AddNode(root, 4, u"チョウシャ");
    chou = AddNode(chousha, 7, u"");
    aioi = AddNode(root, 4, u"");
    ka = AddNode(0, 0, u"カ");
    // Set before any lookup: a word can only be reached through the root of its first kana.
    roots[KanaCodeOf(u'ア') - 1] = root;
    roots[KanaCodeOf(u'カ') - 1] = ka;
    Finish();
  }
};

// The word of a node, rebuilt from its parents.
std::vector<std::uint8_t> WordOf(const KanaWordTrie& trie, std::uint32_t offset) {
  KanaWordTrie::Node node;
  // Offset 0 gives an empty word, so a failed lookup can be compared with Codes of an empty text.
  if (offset == 0 || !trie.ReadNode(offset, node)) return {};
  std::vector<std::uint8_t> word;
  if (node.parent != 0) {
    word = WordOf(trie, node.parent);
    // Cuts the parent's word to the shared codes before the label is added. For アイオイ the parent
    // アイオイシ is cut to four codes and the empty label adds nothing.
    word.resize(node.shared);
  }
  word.insert(word.end(), node.label, node.label + node.labelLength);
  return word;
}

TEST(FindKanaWord, WalksPartialMatchesDownToTheWord) {
  const ExampleTrie t;
  const KanaWordTrie trie = t.Trie();
  struct Case {
    std::u16string text;
    // A member pointer, because the table is written in terms of nodes while their offsets belong
    // to the ExampleTrie object.
    std::uint32_t ExampleTrie::*node;  // null: nothing found
    std::uint16_t length;
  };
  const Case cases[] = {
      {u"アイオイ", &ExampleTrie::aioi, 4},
      {u"アイオイチョウ", &ExampleTrie::chou, 7},
      {u"アイオイチョウシャマエ", &ExampleTrie::chousha, 9},
      {u"アイオイシ", &ExampleTrie::root, 5},
      {u"あいおいちょう", &ExampleTrie::chou, 7},   // hiragana reads as katakana
      {u"ｱｲｵｲ", &ExampleTrie::aioi, 4},          // so do half-width forms
      {u"アイオ", nullptr, 0},                    // no word of three codes
      {u"アイオイチョ", nullptr, 0},               // stops below チョウシャ
      {u"東アイオイ", nullptr, 0},                 // no kana first
      {u"イ", nullptr, 0},                       // a code without a root
      {u"", nullptr, 0},
  };
  for (const Case& c : cases) {
    std::uint16_t length = 99;
    const std::uint32_t found = JapaneseNormalizer::FindKanaWord(c.text.c_str(), length, trie);
    EXPECT_EQ(found, c.node == nullptr ? 0u : t.*c.node) << UniStringTesting::Narrow(c.text);
    EXPECT_EQ(length, c.length) << UniStringTesting::Narrow(c.text);
  }
}

TEST(FindKanaWord, SoundMarksComposeIntoTheirKana) {
  const ExampleTrie t;
  const KanaWordTrie trie = t.Trie();
  std::uint16_t consumed = 0;
  const std::vector<std::uint8_t> ga = Codes(u"ガ");
  // カ with a separate voiced mark is ガ, and the mark counts with it.
  EXPECT_EQ(JapaneseNormalizer::FirstKanaCode(u"\u30AB\u309B"), ga[0]);
  // The result counts matched label codes and `consumed` counts text units, so one code can use up
  // two units.
  EXPECT_EQ(JapaneseNormalizer::MatchKanaLabel(u"\u30AB\u309B", ga.data(), 1, consumed), 1u);
  EXPECT_EQ(consumed, 2u);
  EXPECT_EQ(JapaneseNormalizer::FirstKanaCode(u"\u30CF\u309C"), KanaCodeOf(u'パ'));
  EXPECT_EQ(JapaneseNormalizer::FirstKanaCode(u"A"), 0u);
  std::uint16_t length = 0;
  EXPECT_EQ(JapaneseNormalizer::FindKanaWord(u"カ", length, trie), t.ka);
  EXPECT_EQ(JapaneseNormalizer::FindKanaWord(u"\u30AB\u309B", length, trie), 0u);  // ガ has no root
}

TEST(FindKanaWord, TheBuiltInTrieHoldsTheReadingsOfPlaceNames) {
  const KanaWordTrie& trie = KanaWordTrie::Builtin();
  ASSERT_GT(trie.Size(), 100000u);
  for (const std::u16string word : {u"アイオイ", u"アイオイドオリ", u"サッポロ", u"オオサカ"}) {
    std::uint16_t length = 0;
    const std::uint32_t node = JapaneseNormalizer::FindKanaWord(word.c_str(), length, trie);
    ASSERT_NE(node, 0u) << UniStringTesting::Narrow(word);
    EXPECT_EQ(length, word.size());
    // Equal lengths alone would not show that the right node was found, so its word is rebuilt and
    // compared code by code.
    EXPECT_EQ(WordOf(trie, node), Codes(word)) << UniStringTesting::Narrow(word);
  }
}

// A kana-code list written from a start mark after two units of other text.
struct EncodedRun {
  // Declared before the stream that uses it, so it is built first and destroyed last.
  ZBRL::HeapManager heap{1u << 16, "Kana run"};
  TextCursorBuffer stream{&heap};
  explicit EncodedRun(const std::u16string& text) {
    // Room is made before the two units are written. With the start mark at 2 instead of 0, code
    // that counted from the beginning of the buffer would give wrong marks or overwrite X and Y.
    stream.EnsureRoomAt(0, 2);
    stream.Begin()[0] = u'X';
    stream.Begin()[1] = u'Y';
    stream.SetPosition(2);
    JapaneseNormalizer::EncodeKanaRun(Make(text), 0, stream);
  }
  std::u16string Text() const {
    std::u16string out;
    // Reads from the current position up to the 0 unit, so callers must first move the position to
    // where the text starts.
    for (const char16_t* p = const_cast<TextCursorBuffer&>(stream).Begin() + stream.Position(); *p != 0;
         ++p)
      out += *p;
    return out;
  }
  // Entries are three units wide and begin at unit 2, with the code in the first unit; entry 7 is
  // at unit 23.
  char16_t CodeAt(std::uint64_t entry) { return stream.Begin()[2 + 3 * entry]; }
};

TEST(FindKanaWordInRun, CutsTheListAfterTheWord) {
  const ExampleTrie t;
  const KanaWordTrie trie = t.Trie();
  struct Case {
    std::u16string text;
    std::uint32_t ExampleTrie::*node;
    std::uint16_t length;
    std::uint64_t cursorEntry;
  };
  // `length` counts text units and `cursorEntry` counts list entries. They differ for カ with a
  // separate voiced mark: two units, but one composed entry.
  const Case cases[] = {
      {u"アイオイチョウです", &ExampleTrie::chou, 7, 7},
      {u"あいおい", &ExampleTrie::aioi, 4, 4},
      {u"ア\u30A4\u30AA\u30A4\u30C1\u30E7\u30A6\u30B7\u30E3", &ExampleTrie::chousha, 9, 9},
      {u"アイオ", nullptr, 1, 1},      // nothing: the first kana alone
      {u"カ\u309Bキ", nullptr, 2, 1},  // ガ: no root; its entry ends at 2
      {u"", nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    EncodedRun run(c.text);
    std::uint16_t length = 99;
    const std::uint32_t found = JapaneseNormalizer::FindKanaWordInRun(run.stream, length, trie);
    EXPECT_EQ(found, c.node == nullptr ? 0u : t.*c.node) << UniStringTesting::Narrow(c.text);
    EXPECT_EQ(length, c.length) << UniStringTesting::Narrow(c.text);
    // For アイオイチョウ the cursor rests at 2 + 3 * 7 = 23, the entry just after the word.
    EXPECT_EQ(run.stream.MarkA(), 2 + 3 * c.cursorEntry) << UniStringTesting::Narrow(c.text);
    // The cut is checked only after a hit, where a 0 code must replace whatever followed the word.
    if (found != 0) {
      EXPECT_EQ(run.CodeAt(c.cursorEntry), 0) << "the list ends after the word";
    }
  }
}

TEST(FindKanaWordInRun, StartsAtThePairRootsOfTheBuiltInTrie) {
  struct Case {
    std::u16string text;
    std::u16string word;  // empty: nothing found
    std::uint16_t length;
  };
  const Case cases[] = {
      {u"さっぽろ市", u"サッポロ", 4},
      {u"さっぽろいかだいがくまえ", u"サッポロイカダイガク", 10},
      // No way back: エキ parts from エンターフライズ below the first
      // partial match, and the walk does not return to サッポロ.
      {u"さっぽろえき", u"", 1},
  };
  for (const Case& c : cases) {
    EncodedRun run(c.text);
    std::uint16_t length = 0;
    // With no trie argument the built-in one is searched.
    const std::uint32_t node = JapaneseNormalizer::FindKanaWordInRun(run.stream, length);
    EXPECT_EQ(WordOf(KanaWordTrie::Builtin(), node), Codes(c.word)) << UniStringTesting::Narrow(c.text);
    EXPECT_EQ(length, c.length) << UniStringTesting::Narrow(c.text);
  }
}

TEST(RomanizeKanaRun, WritesHepburnWithLongVowels) {
  struct Case {
    std::u16string kana;
    std::u16string romaji;
  };
  // ン takes an apostrophe before a vowel, as in SHIN'ŌSAKA, but not before ニャ. ッ doubles the next
  // consonant, except that it writes T before CH.
  const Case cases[] = {
      {u"トウキョウ", u"T\u014CKY\u014C"},
      {u"ガッコウ", u"GAKK\u014C"},
      {u"シンオオサカ", u"SHIN'\u014CSAKA"},
      {u"ラーメン", u"R\u0100MEN"},
      {u"ほっかいどう", u"HOKKAID\u014C"},
      {u"ッキョウ", u"KKY\u014C"},           // a two-follower form, then the long vowel
      {u"キュウシュウ", u"KY\u016ASH\u016A"},
      {u"チッチ", u"CHITCHI"},
      {u"コンニャク", u"KONNYAKU"},
      {u"カッ", u"KA"},                     // ッ at the end writes nothing
      {u"ーカ", u"KA"},                     // ー first lengthens nothing
      {u"ジヂズヅ", u"JIJIZUZU"},
      {u"キー", u"KI"},                     // only A, O and U lengthen
      {u"", u""},
  };
  for (const Case& c : cases) {
    EncodedRun run(c.kana);
    // Encoding leaves mark A on the end entry. It is saved and then cleared, so the later check
    // passes only if the romaji pass sets the mark itself.
    const std::uint64_t end = run.stream.MarkA();
    run.stream.SetMarkA(0);
    JapaneseNormalizer::RomanizeKanaRun(run.stream);
    const std::uint64_t w = run.stream.Position();
    // The pass has moved the position to the end of its output, so it goes back to 2 before the
    // text is read. For トウキョウ the five letters leave it at 7.
    run.stream.SetPosition(2);
    EXPECT_EQ(run.Text(), c.romaji) << UniStringTesting::Narrow(c.kana);
    EXPECT_EQ(w, 2 + c.romaji.size()) << "the start mark rests on the 0 unit";
    EXPECT_EQ(run.stream.MarkA(), end) << "the cursor rests on the end entry";
    EXPECT_EQ(run.stream.Begin()[0], u'X');
  }
}

TEST(KanaRunToKatakana, OneUnitPerEntry) {
  // Eight units go in and seven entries come out, since ｶ and its mark join into ガ.
  EncodedRun run(u"とうきょうーｶﾞ");
  JapaneseNormalizer::KanaRunToKatakana(run.stream);
  run.stream.SetPosition(2);
  EXPECT_EQ(run.Text(), u"トウキョウーガ");
}

TEST(KanaRomajiTable, HoldsEveryCodeAndNoMore) {
  // Default romaji of a few codes, read from the records' ends.
  auto defaultOf = [](std::uint32_t code) {
    // A record opens with two counts. The r[1] longer forms come first, each with two units before
    // its length, then the r[0] shorter ones with one unit before theirs. Skipping both groups
    // leads to the default, a length followed by its letters.
    const std::uint16_t* r = JapaneseNormalizer::KanaRomajiRecords(code);
    const std::uint16_t* p = r + 2;
    for (std::uint16_t i = 0; i < r[1]; ++i) p += 3 + p[2];
    for (std::uint16_t i = 0; i < r[0]; ++i) p += 2 + p[1];
    return std::u16string(p + 1, p + 1 + p[0]);
  };
  EXPECT_EQ(defaultOf(KanaCodeOf(u'シ')), u"SHI");
  EXPECT_EQ(defaultOf(KanaCodeOf(u'ヅ')), u"ZU");
  EXPECT_EQ(defaultOf(kKanaCodeDoubleHyphen), u"0");
  EXPECT_EQ(defaultOf(kKanaCodeDigitZero + 7), u"7");
  EXPECT_EQ(defaultOf(KanaCodeOf(u'ッ')), u"");
  // Codes outside the table give null, so a caller must check before reading the counts.
  EXPECT_EQ(JapaneseNormalizer::KanaRomajiRecords(0), nullptr);
  EXPECT_EQ(JapaneseNormalizer::KanaRomajiRecords(103), nullptr);
  // The whole table: 1,456 units.
  const std::uint16_t* first = JapaneseNormalizer::KanaRomajiRecords(1);
  const std::uint16_t* last = JapaneseNormalizer::KanaRomajiRecords(kKanaRomajiCodes);
  // The sum works only because the last record has no follower forms: its default length is then
  // at index 2.
  EXPECT_EQ(last - first + 3 + last[2], 1456);  // counts, length, letters
}

TEST(LexiconSlots, NameTheHashSlotWithoutComparingTheText) {
  const UniString text = Make(u"東京都港区");
  const JapaneseWordLexicon& lexicon = JapaneseWordLexicon::Builtin();
  // Slots are numbered from 1 so that 0 can mean none. The upper bound is therefore inclusive, and
  // a table is indexed with slot - 1.
  const std::uint32_t slot = JapaneseNormalizer::WordLexiconSlot(text, 0, 2);
  ASSERT_NE(slot, 0u);
  JapaneseWordLexicon::Node node{};
  ASSERT_TRUE(lexicon.FindNode(text, 0, 2, node));
  EXPECT_EQ(node.key[0], u'東');
  EXPECT_LE(slot, lexicon.NodeCount());
  EXPECT_EQ(JapaneseNormalizer::WordLexiconSlot(text, 0, 0), 0u);
  const std::uint32_t small = SmallLexiconSlot(text, 0, 2);
  ASSERT_NE(small, 0u);
  EXPECT_EQ(PrefectureNameTable[small - 1].key[0], u'東');
  EXPECT_EQ(PrefectureNameTable[small - 1].key[1], u'京');
}

}  // namespace
}  // namespace QV
