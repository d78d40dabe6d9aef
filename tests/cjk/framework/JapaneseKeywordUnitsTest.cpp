// Tests of the Japanese grammars' keyword-constant units: what each
// registration enters, the texts that differ from their look-alikes, the
// same-named constants of different units and the street grammar's set of
// characters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"
#include "cjk/jpn/hints/JapaneseCompanyKeywords.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"
#include "cjk/jpn/hints/JapaneseLocalityKeywords.h"
#include "cjk/jpn/hints/JapaneseMuragoKeywords.h"
#include "cjk/jpn/hints/JapanesePostBoxKeywords.h"
#include "cjk/jpn/hints/JapaneseStreetHintKeywords.h"
#include "cjk/jpn/hints/JapaneseSubBuildingKeywords.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

using RegisterFn = void (KeywordRegistry::*)();

// Runs the registration functions of the Japanese keyword units on fresh KeywordRegistry objects
// over one fixture heap and compares the resulting entries with tables of expected names, texts
// and descriptions. Pointers to member functions let a single loop serve many units. The later
// tests skip the registry and read the constants themselves: first whether equal names and texts
// still belong to separate objects, then whether the street hint text is sorted and works as a
// character set inside a parse rule.
class JapaneseKeywordUnitsTest : public ::testing::Test {
 protected:
  ZBRL::HeapManager heap{1u << 20, "JPN keywords"};
};

// One row of a unit's registration, checked where the text or the
// description is easy to get wrong.
struct Row {
  // Called as (registry.*r.unit)(), so a row picks its unit as plain data.
  RegisterFn unit;
  // Position in a registry that holds this unit alone, so inserting a constant earlier in the unit
  // shifts the index of the rows after it.
  std::uint32_t index;
  const char16_t* name;
  const char16_t* value;
  // Null means that the description is not compared for this row; name and value are compared in
  // each row.
  const char16_t* description;
};

// Pins the size of each unit and, where given, its first and last names, so a reordering in the
// middle of a unit passes here and only shows in the rows of the next test.
TEST_F(JapaneseKeywordUnitsTest, UnitsRegisterTheirConstantsInOrder) {
  struct Unit {
    RegisterFn registration;
    // An exact count: adding or removing a constant in a unit means changing this number too.
    std::uint32_t count;
    // Null skips the check of that end. The building unit, for example, is checked for g_kusDAI at
    // index 0 but not for its last name.
    const char16_t* first;
    const char16_t* last;
  };
  const Unit units[] = {
      {&KeywordRegistry::RegisterJapanesePostBoxKeywords, 4, u"g_kusPSC", u"g_kusBOXFullWidth"},
      {&KeywordRegistry::RegisterJapaneseStreetHintKeywords, 3, u"g_kusStreetHintBS", u"g_kusKAN"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 58, u"g_kusBanKochi",
       u"g_kusTokyoBldg"},
      {&KeywordRegistry::RegisterJapaneseBuildingKeywords, 27, u"g_kusDAI", nullptr},
      {&KeywordRegistry::RegisterJapaneseCompanyKeywords, 10, nullptr, nullptr},
      {&KeywordRegistry::RegisterJapaneseLocalityKeywords, 15, nullptr, nullptr},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 35, u"g_kusFLOOR", u"g_kusFUROA"},
      {&KeywordRegistry::RegisterJapaneseMuragoKeywords, 3, u"g_kusMURAGO", u"g_kusKANA_SPACE"},
  };
  for (const Unit& u : units) {
    // A new registry for each unit keeps the indexes local. With a shared one the count after the
    // street hints would be 4 + 3 = 7, and entry 0 would still be g_kusPSC.
    KeywordRegistry registry(&heap);
    (registry.*u.registration)();
    const KeywordEntryArray& e = registry.GetEntries();
    // Stops the test on a wrong count, because the loop and the check of the last name index the
    // entries by the expected count.
    ASSERT_EQ(e.Count(), u.count);
    for (std::uint32_t i = 0; i < u.count; ++i) {
      // A null list marks a single constant; an entry for a word list carries a pointer to its
      // array instead.
      EXPECT_EQ(e[i].list, nullptr) << i;
      EXPECT_FALSE(e[i].value.IsEmpty()) << Testing::Narrow(e[i].name);
      EXPECT_EQ(S(e[i].name).substr(0, 5), u"g_kus") << i;
    }
    if (u.first != nullptr) {
      EXPECT_EQ(S(e[0].name), u.first);
    }
    if (u.last != nullptr) {
      EXPECT_EQ(S(e[u.count - 1].name), u.last);
    }
  }
}

// Look-alike characters are written as escapes in the rows, so that an editor or a reader cannot
// confuse them: the wave dash U+301C and the fullwidth tilde U+FF5E are different units, though
// many fonts draw them the same.
TEST_F(JapaneseKeywordUnitsTest, TextsAndDescriptionsAsWritten) {
  const Row rows[] = {
      {&KeywordRegistry::RegisterJapanesePostBoxKeywords, 0, u"g_kusPSC", u"PSC",
       u"\"PSC\", Postal Service Center"},
      {&KeywordRegistry::RegisterJapanesePostBoxKeywords, 1, u"g_kusPSCFullWidth",
       u"\uFF30\uFF33\uFF23", u"\"PSCFullWidth\" fullwidth"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 1, u"g_kusChome", u"丁目",
       u"\"Chome\" Kanji"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 10, u"g_kusPostalSign", u"\u3012",
       u"\"PostalSign\""},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 30, u"g_kusNaiKanji", u"内",
       u"\"NaiKanji\", \"in a\", \"within the\""},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 31, u"g_kusBiru", u"ビル",
       u"\"Biru\" Katakana, Building"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 32, u"g_kusBiru2", u"ヒ\uFF9Eル",
       u"\"Biru2\" Katakana, Building"},
      // Two blanks after the comma; a closing comma.
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 33, u"g_kusGouShitsu", u"号室",
       u"\"GouShitsu\" Kanji,  Room number"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 36, u"g_kusGO_KANA", u"ゴウ",
       u"\"GO_KANA\" Kana,"},
      {&KeywordRegistry::RegisterJapaneseHouseNumberKeywords, 49, u"g_kusKANA_SPACE", u"\u3000",
       u"\"KANA_SPACE\""},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 5, u"g_kusKanaF", u"\uFF26", nullptr},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 8, u"g_kusWaveDash", u"\u301C",
       nullptr},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 9, u"g_kusFullWidthTilde", u"\uFF5E",
       nullptr},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 15, u"g_kusNoFullWidth",
       u"\uFF2E\uFF2F", nullptr},
      {&KeywordRegistry::RegisterJapaneseSubBuildingKeywords, 21, u"g_kusGO_KANA", u"ゴウ",
       u"\"GO_KANA\" Kana, Number"},
      {&KeywordRegistry::RegisterJapaneseMuragoKeywords, 0, u"g_kusMURAGO", u"村郷",
       u"\"MURAGO\""},
      {&KeywordRegistry::RegisterJapaneseMuragoKeywords, 1, u"g_kusMURAGO_KANA", u"ムラゴウ",
       u"\"MURAGO_KANA\""},
  };
  for (const Row& r : rows) {
    // Registers the whole unit again for each row, which keeps r.index independent of the rows
    // before it.
    KeywordRegistry registry(&heap);
    (registry.*r.unit)();
    const KeywordEntryArray& e = registry.GetEntries();
    // Must stop the test when it fails, since the lines below read the entry at this index.
    ASSERT_LT(r.index, e.Count());
    EXPECT_EQ(S(e[r.index].name), r.name);
    EXPECT_EQ(S(e[r.index].value), r.value) << Testing::Narrow(e[r.index].name);
    // The rows for g_kusKanaF, g_kusWaveDash, g_kusFullWidthTilde and g_kusNoFullWidth leave the
    // description open.
    if (r.description != nullptr) {
      EXPECT_EQ(S(e[r.index].description), r.description) << Testing::Narrow(e[r.index].name);
    }
  }
  // "ヒﾞル" and "ビル" are different words.
  EXPECT_NE(S(JapaneseHouseNumberKeywords::g_kusBiru), S(JapaneseHouseNumberKeywords::g_kusBiru2));
  EXPECT_EQ(S(JapaneseCompanyKeywords::g_kusKABUSHIKIGAISHA), u"株式会社");
}

// Each unit has its own object under a shared name, with the same text.
TEST_F(JapaneseKeywordUnitsTest, SameNamedConstantsAreObjectsOfTheirUnits) {
  // Holds pointers rather than copies, because the test is about the identity of the objects and a
  // copy would have an address of its own.
  const UniString* spaces[] = {
      &JapaneseMuragoKeywords::g_kusKANA_SPACE, &JapaneseHouseNumberKeywords::g_kusKANA_SPACE,
      &JapaneseBuildingKeywords::g_kusKANA_SPACE, &JapaneseSubBuildingKeywords::g_kusKANA_SPACE};
  for (const UniString* s : spaces) {
    EXPECT_EQ(S(*s), u"\u3000");
    for (const UniString* t : spaces) {
      // Leaves out a constant paired with itself; the other 12 ordered pairs of the four are
      // compared.
      if (s != t) {
        // The texts are equal, so this compares the addresses of the buffers: no two units share
        // storage for the blank.
        EXPECT_NE(s->GetUnits(), t->GetUnits());
      }
    }
  }
  // g_kusTO and g_kusTOU of the sub-building unit: one text, two objects.
  EXPECT_EQ(S(JapaneseSubBuildingKeywords::g_kusTO), S(JapaneseSubBuildingKeywords::g_kusTOU));
  EXPECT_NE(&JapaneseSubBuildingKeywords::g_kusTO, &JapaneseSubBuildingKeywords::g_kusTOU);
  // Between different units only equal text is asked for here, so changing one of the two
  // constants alone breaks the test.
  EXPECT_EQ(S(JapaneseStreetHintKeywords::g_kusKISEN), S(JapaneseHouseNumberKeywords::g_kusKISEN));
  EXPECT_EQ(S(JapaneseBuildingKeywords::g_kusBANKAN_KANA),
            S(JapaneseSubBuildingKeywords::g_kusBANKAN_KANA));
}

// The street grammar reads g_kusStreetHintBS as a set of characters: one
// character at the position, found by a binary search over its units.
TEST_F(JapaneseKeywordUnitsTest, StreetHintSetTakesOneListedCharacter) {
  const std::u16string set = S(JapaneseStreetHintKeywords::g_kusStreetHintBS);
  ASSERT_EQ(set.size(), 109u);
  EXPECT_EQ(set.front(), u'上');
  EXPECT_EQ(set.back(), u'高');
  // The binary search needs ascending order by UTF-16 unit, not by reading or stroke count. The
  // strict comparison also rules out duplicates. A new character must therefore go in at its code
  // position, and the size above must grow with it.
  for (std::size_t i = 1; i < set.size(); ++i) EXPECT_LT(set[i - 1], set[i]) << i;

  const UniString list[] = {JapaneseStreetHintKeywords::g_kusStreetHintBS, UniString()};
  const ExtractWordFromList rule(&heap, list, 0, true);
  struct Case {
    std::u16string text;
    bool found;
    std::int32_t position;
  };
  // "上ル" matches its first character and stops at 1, leaving the rest unread. In " 高" the leading
  // blank is passed over, so the end is 2. "町村" yields 1, as one match takes a single character.
  // "北" is not in the set.
  const Case cases[] = {{u"上ル", true, 1}, {u" 高", true, 2}, {u"北", false, 0}, {u"町村", true, 1}};
  for (const Case& k : cases) {
    // Memo and context are made anew for each text, so no result or position carries over to the
    // next case.
    RuleMemo memo(&heap, 10);
    // A named object, because the context is given its address and uses it during the parse.
    const UniString input = U(k.text);
    MatchContext context(&heap, &input, &memo);
    EXPECT_EQ(rule.Parse(context), k.found) << Testing::Narrow(k.text);
    // The position counts only after a match; the 0 in the row of "北" is never compared.
    if (k.found) {
      EXPECT_EQ(context.GetPosition(), k.position) << Testing::Narrow(k.text);
    }
    memo.Clear();
  }
}

}  // namespace
}  // namespace QV
