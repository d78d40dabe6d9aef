/*
 * Checks the key that BuildStreetWordKey makes of one word and, when that word is a number, of a
 * neighbouring word in the list too. The call does more than fill the key: it shortens the
 * neighbour inside the list and can move the list's cursor. Each case therefore states the key,
 * the neighbour's text and the cursor position after the call.
 */
#include "words/StreetWordKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

struct KeyCase {
  std::vector<std::u16string> words;
  std::uint32_t at;  // the word keyed (cursor position)
  std::int32_t country;
  bool strip;
  std::u16string key;
  std::u16string neighbourAfter;  // the neighbour's text afterwards ("" when none is used)
  std::uint32_t cursorAfter;
};

// A number takes the word before it, or the word after it when it stands first: 12 after
// HAUPTSTRASSE gives HAUPT12, 12 before KIRCHWEG gives 12KIRCH. An empty neighbour adds nothing.
// Without strip the German street ending stays, and the last row cuts 26 letters to 20.
TEST(StreetWordKeyTest, KeysAndNeighbours) {
  const KeyCase cases[] = {
      {{u"HAUPTSTRASSE", u"12"}, 1, Country::kDEU, true, u"HAUPT12", u"HAUPT", 1},
      {{u"12", u"KIRCHWEG"}, 0, Country::kDEU, true, u"12KIRCH", u"KIRCH", 1},
      {{u"ABC", u"12"}, 1, Country::kDEU, true, u"ABC12", u"ABC", 1},
      {{u"12"}, 0, Country::kDEU, true, u"12", u"", 0},
      {{u"12", u""}, 0, Country::kDEU, true, u"12", u"", 0},
      {{u"MAIN", u"\uFF11\uFF12"}, 1, Country::kUSA, false, u"M\uFF11\uFF12", u"M", 1},
      {{u"HAUPTSTRASSE"}, 0, Country::kDEU, true, u"HAUPT", u"", 0},
      {{u"HAUPTSTRASSE"}, 0, Country::kDEU, false, u"HAUPTSTRASSE", u"", 0},
      {{u"Kirchweg"}, 0, Country::kDEU, false, u"KIRCHWEG", u"", 0},
      {{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, 0, Country::kGBR, true, u"ABCDEFGHIJKLMNOPQRST", u"", 0},
  };
  TestRegion region;
  for (const KeyCase& c : cases) {
    StringList words(region.get());
    for (const auto& w : c.words) words.AppendUnits(std::u16string(w + u'\0').c_str());
    StringList::Node* at = words.GetHead();
    for (std::uint32_t i = 0; i < c.at; ++i) at = at->next;
    words.SetAt(c.at, at->text);  // its own string: only the cursor moves
    UniString word(region.get(), *words.GetCurrent());
    UniString key(region.get());
    BuildStreetWordKey(region.get(), key, word, words, c.country, c.strip, 0);
    EXPECT_EQ(Text(key), c.key) << std::string(c.key.begin(), c.key.end());
    // An empty neighbourAfter skips this check, so the row with an empty second word tests only
    // its key and cursor.
    if (!c.neighbourAfter.empty()) {
      const StringList::Node* n = words.GetHead();
      // Same choice as in the rows: position 1 looks at node 0, and position 0 at node 1.
      const std::uint32_t neighbour = c.at == 0 ? 1 : c.at - 1;
      for (std::uint32_t i = 0; i < neighbour; ++i) n = n->next;
      EXPECT_EQ(Text(n->text), c.neighbourAfter);
    }
    const StringList::Node* cur = words.GetHead();
    for (std::uint32_t i = 0; i < c.cursorAfter; ++i) cur = cur->next;
    // Compares nodes, not texts. For 12 before KIRCHWEG the cursor must have moved from node 0 to
    // node 1, the neighbour used; with an empty neighbour it must stay on node 0.
    EXPECT_EQ(words.GetCursor(), cur);
  }
}

// With the cursor before the list, the next word is the head.
TEST(StreetWordKeyTest, CursorBeforeTheList) {
  TestRegion region;
  StringList words(region.get());
  words.AppendUnits(u"KIRCHWEG");
  words.SeekRelative(1);  // past the tail: no cursor
  ASSERT_EQ(words.GetCursor(), nullptr);
  UniString key(region.get());
  BuildStreetWordKey(region.get(), key, Make(u"7", region.get()), words, Country::kCHE, true, 0);
  EXPECT_EQ(Text(key), u"7KIRCH");
  EXPECT_EQ(words.GetCursor(), words.GetHead());
}

}  // namespace
}  // namespace QV
