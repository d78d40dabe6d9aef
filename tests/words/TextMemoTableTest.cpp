#include "words/TextMemoTable.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

using Memo = TextMemoTable<int>;

const Memo::Entry* Find(const Memo& m, const std::u16string& key, std::uint64_t tag) {
  return m.Find(key.data(), static_cast<std::uint32_t>(key.size()), tag);
}

void Add(Memo& m, const std::u16string& key, std::uint64_t tag, int value,
         const std::u16string& payload = u"") {
  m.Add(key.data(), static_cast<std::uint32_t>(key.size()), tag, value, payload.data(),
        static_cast<std::uint32_t>(payload.size()));
}

std::u16string KeyOf(int i) { return std::u16string(1, static_cast<char16_t>(0x100 + i)); }

// A key is found only with its own units and tag; a prefix, an extension or
// another tag is another key; the payload comes back as given.
TEST(TextMemoTableTest, KeysAreUnitsAndTag) {
  Memo m(100, 1000, 16);
  Add(m, u"BERLIN", 1, 10, u"BERLIN NORD");
  Add(m, u"BERLIN", 2, 20);
  Add(m, u"", 1, 30);
  Add(m, u"BERLIN", 1, 99);  // already there: the first answer stays
  const struct {
    std::u16string key;
    std::uint64_t tag;
    int value;  // 0: not found
  } cases[] = {
      {u"BERLIN", 1, 10}, {u"BERLIN", 2, 20}, {u"", 1, 30},      {u"BERLIN", 3, 0},
      {u"BERLI", 1, 0},   {u"BERLINN", 1, 0}, {u"berlin", 1, 0}, {u"", 2, 0},
  };
  for (const auto& c : cases) {
    const Memo::Entry* e = Find(m, c.key, c.tag);
    if (c.value == 0) {
      EXPECT_EQ(e, nullptr) << c.key.size() << " " << c.tag;
    } else {
      ASSERT_NE(e, nullptr) << c.key.size() << " " << c.tag;
      EXPECT_EQ(e->value, c.value);
    }
  }
  const Memo::Entry* e = Find(m, u"BERLIN", 1);
  EXPECT_EQ(std::u16string(m.Payload(*e), e->payloadLength), u"BERLIN NORD");
  EXPECT_EQ(m.GetCount(), 3u);
}

// Too long a key or payload is not taken. The table keeps every answer as
// it grows up to its bound; the answer after that starts it again, and so
// does one that would pass the unit bound.
TEST(TextMemoTableTest, BoundedStartsAgainWhenFull) {
  Memo m(600, 700, 8);
  Add(m, u"123456789", 0, 1);
  Add(m, u"1", 0, 1, u"123456789");
  EXPECT_EQ(Find(m, u"123456789", 0), nullptr);
  EXPECT_EQ(Find(m, u"1", 0), nullptr);
  for (int i = 0; i < 600; ++i) Add(m, KeyOf(i), 7, i);
  EXPECT_EQ(m.GetCount(), 600u);
  for (int i = 0; i < 600; ++i) {
    const Memo::Entry* e = Find(m, KeyOf(i), 7);
    ASSERT_NE(e, nullptr) << i;
    EXPECT_EQ(e->value, i);
  }
  Add(m, KeyOf(600), 7, 600);
  EXPECT_EQ(m.GetCount(), 1u);
  EXPECT_EQ(Find(m, KeyOf(0), 7), nullptr);
  ASSERT_NE(Find(m, KeyOf(600), 7), nullptr);
  Memo units(600, 50, 16);  // at most 50 stored units
  for (const char16_t* key : {u"AAAAAAAA", u"BBBBBBBB", u"CCCCCCCC"}) {
    Add(units, key, 9, 1, u"PAYLOAD!");  // 16 units each
  }
  EXPECT_EQ(units.GetCount(), 3u);
  Add(units, u"DDDDDDDD", 9, 4, u"PAYLOAD!");  // 64 units: starts again
  EXPECT_EQ(units.GetCount(), 1u);
  EXPECT_EQ(Find(units, u"AAAAAAAA", 9), nullptr);
  ASSERT_NE(Find(units, u"DDDDDDDD", 9), nullptr);
  EXPECT_EQ(Find(units, u"DDDDDDDD", 9)->value, 4);
  m.Clear();
  EXPECT_EQ(m.GetCount(), 0u);
  EXPECT_EQ(Find(m, KeyOf(600), 7), nullptr);
}

}  // namespace
}  // namespace QV
