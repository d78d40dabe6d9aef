// Tests of the tagged reference records and of the lookup text matcher that
// reads them by id: which value a tag names, the third level's tolerances,
// and the matcher's walk over an id list read from in-memory tables.

#include "cjk/checks/TaggedRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "support/Utf16Text.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

ZBRL::HeapManager& Heap() {
  static ZBRL::HeapManager heap{1u << 22, "Tagged records"};
  return heap;
}

TEST(TaggedRecordTest, FieldsReadByTokenClass) {
  struct Case {
    std::u16string record;
    std::int32_t tokenClass;
    std::u16string expected;  // empty: false
  };
  const std::vector<Case> cases = {
      {u"TOKYO|SHINJUKU|NISHISHINJUKU¤L1|L2|L3", 7, u"TOKYO"},
      {u"TOKYO|SHINJUKU|NISHISHINJUKU¤L1|L2|L3", 8, u"SHINJUKU"},
      {u"TOKYO|SHINJUKU|NISHISHINJUKU¤L1|L2|L3", 9, u"NISHISHINJUKU"},
      {u"TOKYO|SHINJUKU|NISHISHINJUKU¤L1|L2|L3", 10, u""},
      // Empty items are dropped before values and tags are paired.
      {u"A||C¤L1|L2|L3", 8, u"C"},
      {u"A||C¤L1|L2|L3", 9, u""},
      {u"_KITA_¤L1", 7, u"KITA"},
      {u"TOKYO|SHINJUKU", 7, u""},
      {u"TOKYO¤|L2", 8, u"TOKYO"},  // the first non-empty tag names the first value
  };
  for (const Case& c : cases) {
    TaggedRecord record(&Heap());
    record.ParseAreaRecord(U(c.record));
    UniString out = U(u"unchanged");
    EXPECT_EQ(record.GetFieldForClass(out, c.tokenClass), !c.expected.empty())
        << Testing::Narrow(c.record) << " class " << c.tokenClass;
    if (!c.expected.empty()) {
      EXPECT_EQ(S(out), c.expected);
    }
  }
  TaggedRecord record(&Heap());
  record.ParseAreaRecord(U(u"A¤L1"));
  UniString out = U(u"unchanged");
  EXPECT_FALSE(record.GetFieldForClass(out, 12));
  EXPECT_EQ(S(out), u"unchanged");
}

TEST(TaggedRecordTest, AreaAndStreetHalvesAreParsedApart) {
  TaggedRecord record(&Heap());
  record.ParseAreaRecord(U(u"KITA¤L3"));
  record.ParseStreetRecord(U(u"HONDORI|ホンドオリ¤S1|A1"));
  UniString out(nullptr);
  EXPECT_TRUE(record.GetL3(out));
  EXPECT_EQ(S(out), u"KITA");
  EXPECT_TRUE(record.GetFieldForClass(out, 15));
  EXPECT_EQ(S(out), u"HONDORI");
  EXPECT_TRUE(record.StreetEquals(U(u"HONDORI")));
  // A kana text is tried against the alternative form; a Latin one never is.
  EXPECT_TRUE(record.StreetEquals(U(u"ホンドオリ")));
  record.ParseStreetRecord(U(u"X|HONDO¤S1|A1"));
  EXPECT_FALSE(record.StreetEquals(U(u"HONDO")));
}

TEST(TaggedRecordTest, ThirdLevelTolerances) {
  struct Case {
    std::u16string l3;
    std::u16string text;
    bool matches;
  };
  const std::vector<Case> cases = {
      {u"大字SHINJUKU", u"SHINJUKU", true},
      {u"大字SHINJUKUX", u"SHINJUKU", false},
      {u"ABCDE", u"ABC", true},
      {u"ABCDEF", u"ABC", false},
      {u"ABC", u"ABC", true},
      {u"カミ", u"カ", true},
      {u"カミシ", u"カ", false},
      {u"KAMI-SHIMO", u"KAMISHIMOX", false},
      {u"KAMI-SHIM", u"KAMISHIMO", false},
      {u"Kamishimo", u"KAMISHIMO", true},
  };
  for (const Case& c : cases) {
    TaggedRecord record(&Heap());
    record.ParseAreaRecord(UniString::ConstructConcat(U(c.l3), U(u"¤L3")));
    EXPECT_EQ(record.L3Matches(U(c.text)), c.matches)
        << Testing::Narrow(c.l3) << " / " << Testing::Narrow(c.text);
  }
}

// Slots from id 1 and the character table, both in memory.
struct MemoryTables {
  struct Strings {
    std::vector<std::uint8_t> slots;
    std::vector<std::uint8_t> characters;
    void Add(std::uint32_t, const std::string& text) {
      for (std::uint32_t v : {static_cast<std::uint32_t>(characters.size()),
                              static_cast<std::uint32_t>(text.size())}) {
        for (int shift = 24; shift >= 0; shift -= 8) slots.push_back(static_cast<std::uint8_t>(v >> shift));
      }
      characters.insert(characters.end(), text.begin(), text.end());
    }
  } strings;
  LookupTextTables tables{};
  void Finish() {
    const auto* slots = reinterpret_cast<const LookupSlot*>(strings.slots.data());
    const std::uint64_t n = strings.slots.size() / sizeof(LookupSlot);
    tables.database = DatabaseTables{nullptr, nullptr, nullptr};
    tables.searchSlots = ArrayView<LookupSlot>(nullptr, 0, slots, 1, n);
    tables.kindSlots = tables.searchSlots;
    tables.characters = ByteView(nullptr, 0, strings.characters.data(), 0, strings.characters.size());
    tables.charset = kCharsetLatin1;
  }
};

// Id lists as the id set holds them (stored big-endian).
struct Ids {
  explicit Ids(const std::vector<std::uint32_t>& values) {
    for (std::uint32_t v : values) list.Append(StoredIdOf(v));
  }
  operator const RangeBuffer<StoredId>&() const { return list; }
  RangeBuffer<StoredId> list{&Heap(), 1};
};

std::string AssertText(const std::function<void()>& f) {
  try {
    f();
  } catch (const ZBRL::Exception::AssertException& e) {
    return e.GetFailedExpression();
  }
  return "";
}

TEST(LookupTextMatcherTest, WalksTheListUntilTheFirstMatchingRecord) {
  MemoryTables m;
  m.strings.Add(0, "HOKKAIDO|SAPPORO|KITA\xA4L1|L2|L3");
  m.strings.Add(0, "HOKKAIDO|OTARU|MINAMI\xA4L1|L2|L3");
  m.strings.Add(0, "HOKKAIDO|" + std::string(236, 'Y') + "|Z\xA4L1|L2|L3");  // 256 bytes
  m.strings.Add(0, "HOKKAIDO|" + std::string(237, 'Y') + "|Z\xA4L1|L2|L3");  // 257 bytes
  m.Finish();
  LookupTextMatcher matcher(&Heap(), nullptr, &m.tables);
  EXPECT_TRUE(matcher.MatchListL2(U(u"OTARU"), Ids({1, 2})));
  EXPECT_TRUE(matcher.MatchListL3(U(u"KITA"), Ids({2, 1})));
  EXPECT_FALSE(matcher.MatchListL3(U(u"KITA"), Ids({})));
  EXPECT_FALSE(matcher.MatchListL2(U(u"KITA"), Ids({0, 1, 2})));
  // The walk stops at the match: the id past the slots after it is not read.
  EXPECT_TRUE(matcher.MatchListL2(U(u"SAPPORO"), Ids({1, 99})));
  EXPECT_EQ(AssertText([&] { matcher.MatchListL2(U(u"OTARU"), Ids({1, 99})); }),
            "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  // Texts on both sides of the stack buffer's size read alike.
  const UniString stack = matcher.ReadText(m.tables.kindSlots, 3);
  const UniString heap = matcher.ReadText(m.tables.kindSlots, 4);
  EXPECT_EQ(stack.GetUnitLength(), 256u);
  EXPECT_EQ(heap.GetUnitLength(), 257u);
  EXPECT_TRUE(matcher.MatchListL2(U(std::u16string(236, u'Y')), Ids({3})));
  EXPECT_TRUE(matcher.MatchListL2(U(std::u16string(237, u'Y')), Ids({4})));
}

TEST(LookupTextMatcherTest, ATextOutsideTheCharacterTableRaises) {
  MemoryTables m;
  m.strings.Add(0, "SAPPORO\xA4L2");
  m.Finish();
  m.tables.characters = ByteView(nullptr, 0, m.strings.characters.data(), 0, 4);
  LookupTextMatcher matcher(&Heap(), nullptr, &m.tables);
  EXPECT_NE(AssertText([&] { matcher.MatchListL2(U(u"SAPPORO"), Ids({1})); }), "");
}

TEST(LookupTextMatcherTest, AnUnknownCharsetRaisesInsteadOfReadingEmptyTexts) {
  MemoryTables m;
  m.strings.Add(0, "SAPPORO\xA4L2");
  m.Finish();
  m.tables.charset = kCharsetCodeCount;
  LookupTextMatcher matcher(&Heap(), nullptr, &m.tables);
  EXPECT_EQ(AssertText([&] { matcher.MatchListL2(U(u"SAPPORO"), Ids({1})); }),
            "charset < kCharsetCodeCount");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// Kind lists filled in memory: the narrowings intersect what the set holds.
struct KindLists {
  MemoryTables m;
  IdSet set{&Heap(), DatabaseTables{&Heap(), nullptr, nullptr}, 110};
  KindLists() {
    m.strings.Add(0, "HOKKAIDO|SAPPORO|KITA\xA4L1|L2|L3");
    m.strings.Add(0, "HOKKAIDO|OTARU|MINAMI\xA4L1|L2|L3");
    m.strings.Add(0, "HOKKAIDO|SAPPORO|HIGASHI\xA4L1|L2|L3");
    m.Finish();
  }
  void Fill(int kind, const std::vector<std::uint32_t>& values) {
    set.Kind(kind).ids.Clear();
    for (std::uint32_t v : values) set.Kind(kind).ids.Append(StoredIdOf(v));
  }
};

TEST(LookupTextMatcherTest, KindTwoNarrowsAgainUntilKindOneAgreesThenKeepsTheResult) {
  KindLists k;
  LookupTextMatcher matcher(&Heap(), &k.set, &k.m.tables);
  k.Fill(1, {3});
  k.Fill(2, {2});
  // No agreement: the whole kind 2 list is matched.
  EXPECT_TRUE(matcher.MatchKind2(U(u"OTARU")));
  EXPECT_FALSE(matcher.m_bCommon12);
  k.Fill(1, {1});
  k.Fill(2, {1, 2});
  // Narrowed now to id 1 only: OTARU (id 2) is outside the result.
  EXPECT_FALSE(matcher.MatchKind2(U(u"OTARU")));
  EXPECT_TRUE(matcher.m_bCommon12);
  EXPECT_TRUE(matcher.MatchKind2(U(u"SAPPORO")));
  // Once found, the result is reused without narrowing again.
  k.Fill(1, {2});
  EXPECT_FALSE(matcher.MatchKind2(U(u"OTARU")));
}

TEST(LookupTextMatcherTest, KindThreeFallsBackToItsWholeListWhenNothingNarrows) {
  KindLists k;
  LookupTextMatcher matcher(&Heap(), &k.set, &k.m.tables);
  k.Fill(1, {});
  k.Fill(2, {});
  k.Fill(3, {1, 2});
  EXPECT_TRUE(matcher.MatchKind3(U(u"MINAMI")));
  EXPECT_FALSE(matcher.m_bCommon13);
  EXPECT_FALSE(matcher.m_bKind3Reloaded);
  // Kind 1 agreeing with kind 3 on id 1 narrows the list to it.
  k.Fill(1, {1});
  EXPECT_FALSE(matcher.MatchKind3(U(u"MINAMI")));
  EXPECT_TRUE(matcher.m_bCommon13);
  EXPECT_TRUE(matcher.MatchKind3(U(u"KITA")));
  matcher.ResetCommon13();
  k.Fill(1, {});
  EXPECT_TRUE(matcher.MatchKind3(U(u"MINAMI")));
}

}  // namespace
}  // namespace QV
