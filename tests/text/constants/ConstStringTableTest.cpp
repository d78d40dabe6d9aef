/*
 * Checks the constant string table slot by slot: names and positions, values, lengths, the two
 * word lists and the way a slot is built. The tests read the table through At and treat slots 385
 * to 413 as lists, apart from the 581 single members, so a change of the list range touches
 * several tests at once. Expected values are written out here as literals. SourceTextsMatchValues
 * ties the stored forms together by decoding the 8-bit texts and comparing them with the UTF-16
 * values. The tests share no mutable state and need no particular order.
 */
#include "text/constants/ConstStringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace QV {
namespace {

using S = ConstStringSource;

// One unit gives four hex digits and a blank, so u"\r\n" becomes "000D 000A ". The five characters
// and the terminating zero fit the 8-byte buffer.
std::string Hex(std::u16string_view s) {
  std::string out;
  char buf[8];
  for (char16_t u : s) {
    std::snprintf(buf, sizeof buf, "%04X ", unsigned(u));
    out += buf;
  }
  return out;
}

// There is no range check: position must be below kConstStringCount, and a negative int would
// convert to a huge index.
const ConstStringEntry& At(std::size_t position) { return kConstStringTable[position]; }

// Slots 385 to 408 and 409 to 413 are the two lists, 24 + 5 = 29 of the 610 slots, which leaves
// 581 single members.
bool IsList(std::size_t p) { return p >= 385 && p <= 413; }

// Decodes well-formed UTF-8 of the Basic Multilingual Plane; any other byte
// sequence gives a 0xFFFF unit so that the comparison fails.
std::u16string DecodeUtf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // Gives the low six bits of the byte k places on, or 0x10000 when that byte is absent or not
    // of the form 10xxxxxx. The tests for < 0x40 below therefore catch both failures with one
    // comparison.
    auto cont = [&](std::size_t k) {
      return i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80
                 ? static_cast<unsigned>(static_cast<unsigned char>(text[i + k]) & 0x3F)
                 : 0x10000u;
    };
    // These defaults serve a byte that starts no accepted sequence: one 0xFFFF unit and a step of
    // one byte, so the loop still moves on. Four-byte sequences end here too, byte by byte.
    unsigned cp = 0xFFFF;
    std::size_t n = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0 && cont(1) < 0x40) {
      // C2 B4 gives (0x02 << 6) | 0x34 = 0xB4.
      cp = ((b & 0x1Fu) << 6) | cont(1);
      n = 2;
      // A two-byte form of a value below 0x80 is overlong: C1 81 would give 0x41, which has a
      // one-byte form.
      if (cp < 0x80) cp = 0xFFFF;
    } else if ((b & 0xF0) == 0xE0 && cont(1) < 0x40 && cont(2) < 0x40) {
      // E4 B8 81 gives 0x4000 | 0xE00 | 0x01 = 0x4E01.
      cp = ((b & 0x0Fu) << 12) | (cont(1) << 6) | cont(2);
      n = 3;
      // Overlong forms and encoded surrogates are refused. n stays 3, so the whole sequence yields
      // a single 0xFFFF.
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFF;
    }
    out.push_back(static_cast<char16_t>(cp));
    i += n;
  }
  return out;
}

TEST(ConstStringTableTest, SlotsAndNames) {
  EXPECT_EQ(std::size(kConstStringTable), 610u);
  EXPECT_EQ(ConstStringPos::usGO_KANJI, 348);
  EXPECT_EQ(At(348).name, "usGO_KANJI");
  EXPECT_EQ(At(348).value, u"\u53F7");
  EXPECT_EQ(ConstStringPos::ausCHOME_WORDS, 385);
  EXPECT_EQ(ConstStringPos::ausBANCHI_WORDS, 409);
  // The lists are adjacent, so the distance 409 - 385 = 24 is the slot count of the first one, its
  // empty end slot included.
  EXPECT_EQ(ConstStringPos::ausBANCHI_WORDS - ConstStringPos::ausCHOME_WORDS,
            static_cast<int>(kChomeWordsCount));

  // Collects the single members' names; list slots leave the loop body early because they share
  // one name per list.
  std::set<std::string_view> names;
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    const ConstStringEntry& e = At(p);
    if (p >= 385 && p <= 408) {
      EXPECT_EQ(e.name, "ausCHOME_WORDS") << p;
      // Elements count from 0 within their list, so slot 408 is element 23.
      EXPECT_EQ(e.element, static_cast<int>(p - 385)) << p;
      continue;
    }
    if (p >= 409 && p <= 413) {
      EXPECT_EQ(e.name, "ausBANCHI_WORDS") << p;
      EXPECT_EQ(e.element, static_cast<int>(p - 409)) << p;
      continue;
    }
    // An element of -1 marks a slot that belongs to no list.
    EXPECT_EQ(e.element, -1) << p;
    // "us" and upper-case words joined by single underscores.
    const std::string_view n = e.name;
    // Must stop the test on failure, since n[2] is read below.
    ASSERT_GT(n.size(), 2u) << p;
    EXPECT_EQ(n.substr(0, 2), "us") << p;
    EXPECT_NE(n[2], '_') << n;
    EXPECT_NE(n.back(), '_') << n;
    EXPECT_EQ(n.find("__"), std::string_view::npos) << n;
    for (char c : n.substr(2)) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << n;
    }
    EXPECT_TRUE(names.insert(n).second) << "duplicate name " << n;
  }
  // 610 slots less the 29 list slots.
  EXPECT_EQ(names.size(), 581u);
}

TEST(ConstStringTableTest, NamesFindTheirPositions) {
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    // A list name leads to the first slot of its list: slot 390 carries "ausCHOME_WORDS", but the
    // search for that name gives 385.
    const std::int32_t expected = p >= 385 && p <= 408   ? 385
                                  : p >= 409 && p <= 413 ? 409
                                                         : static_cast<std::int32_t>(p);
    EXPECT_EQ(FindConstStringPosition(At(p).name), expected) << At(p).name;
  }
  EXPECT_EQ(FindConstStringPosition("usGO_KANJI"), 348);
  EXPECT_EQ(FindConstStringPosition(""), -1);
  // The search compares names exactly: other case, an added element index or a trailing blank
  // gives -1.
  EXPECT_EQ(FindConstStringPosition("usgo_kanji"), -1);
  EXPECT_EQ(FindConstStringPosition("ausCHOME_WORDS[1]"), -1);
  EXPECT_EQ(FindConstStringPosition("usGO_KANJI "), -1);
}

struct PinnedValue {
  int position;
  std::u16string_view value;
};

// The first and last slot of every group, and the slots whose values are
// easy to get subtly wrong.
TEST(ConstStringTableTest, PinnedValues) {
  const PinnedValue rows[] = {
      {0, u"\r"},
      {1, u"\n"},
      {2, u"\r\n"},
      {3, u"\u00FB\u00FD\u00FE\u00FF"},
      {4, u" "},
      {5, u"\u00A0"},
      {8, u"\\"},
      {9, u""},
      {23, u"\""},
      {24, u"`"},
      {25, u"\u00B4"},
      {28, u"\u00BA"},
      {29, u"\u00AA"},
      {31, u"\t"},
      {39, u"|"},
      {40, u"  "},
      {43, u"\r\n\r\n"},
      {48, u"\\\\"},
      {62, u"\u00B4\u00B4"},
      {69, u" - "},
      {70, u", "},
      {71, u"^^"},
      {72, u"   "},
      {73, u" \r "},
      {75, u" \r\n "},
      {98, u" \t "},
      {100, u" > "},
      {101, u"\r \n"},
      {102, u" \r"},
      {104, u" \r\n"},
      {130, u"` "},
      {142, u" :"},
      {143, u"A"},
      {168, u"Z"},
      {169, u"0"},
      {176, u"00000000"},
      {177, u"SE"},
      {181, u"\u00DF"},
      {194, u"Private Bag"},
      {195, u"PO Box "},
      {206, u"\u00D1"},
      {219, u"_M"},
      {220, u"\u3000"},
      {221, u"&#12288;"},
      {229, u"&#65293; "},
      {230, u" &#65293;"},
      {234, u"\uFF61"},
      {243, u"&hyphen;"},
      {246, u" \u3012"},
      {247, u"\u3012 "},
      {249, u"\u3012"},
      {250, u"-SHI "},
      {253, u"\u65E5\u672C"},
      {269, u"&#12381;&#12398;&#20182;"},
      {272, u"&#22320;&#38542;&#12539;&#38542;&#23652;&#19981;&#26126;"},
      {273, u"\u5730\u968E\u30FB\u968E\u5C64\u4E0D\u660E"},
      {274, u"\u30C1\u30AB\u30A4\uFF65\u30AB\u30A4\u30BD\u30A6\u30D5\u30E1\u30A4"},
      {276, u"&#12398;&#12499;&#12523;"},
      {278, u"\u30CE\u30D2\uFF9E\u30EB"},
      {279, u"\u30C4\u30AE\u30CE\u30D3\u30EB\u30F2\u30CE\u30BE\u30AF"},
      {297, u"CHOME"},
      {320, u"G\u014C"},
      {334, u"CH ME"},
      {335, u" CH\u014CME"},
      {336, u"-CH\u014CME"},
      {341, u"\u4E01\u76EE"},
      {344, u"\u756A\u5730"},
      {347, u"\u30D0\u30F3"},
      {348, u"\u53F7"},
      {370, u"\u756A\u30CE\u5185"},
      {372, u"RO"},
      {373, u"\u00AD"},
      {374, u"\u2010"},
      {381, u"\u2043"},
      {383, u"\uFF70"},
      {384, u"\u30FC"},
      {385, u"-CHOME"},
      {393, u"CHOME"},
      {394, u" CHROME"},
      {395, u" CHONG"},
      {396, u"-\u4E01\u76EE"},
      {399, u"-\u3061\u3087\u3046\u3081\u3044"},
      {404, u"\u4E01\u76EE"},
      {407, u"\u3061\u3087\u3046\u3081\u3044"},
      {408, u""},
      {409, u"\u756A\u5730"},
      {412, u"\u30D0\u30F3"},
      {413, u""},
      {414, u"\u7701"},
      {416, u"TH"},
      {451, u"I N D"},
      {499, u"(E)"},
      {521, u" RESTANTE"},
      {524, u"PO BOX"},
      {525, u"CITY"},
      {591, u"WESTEND"},
      {592, u"QUORVAT"},
      {593, u"Quorvat"},
      {594, u"\u0E08\u0E31\u0E07\u0E2B\u0E27\u0E31\u0E14"},
      {604, u"\u0E2B\u0E21\u0E39\u0E48\u0E1A\u0E49\u0E32\u0E19"},
      {609, u"\u0E0B."},
  };
  for (const PinnedValue& r : rows) {
    // The message shows code units in hex because many of these values are blanks, control
    // characters or look-alikes that print the same.
    EXPECT_EQ(At(r.position).value, r.value)
        << r.position << ": " << Hex(At(r.position).value) << "vs " << Hex(r.value);
  }
}

TEST(ConstStringTableTest, RepeatedValuesAreSeparateSlots) {
  // Runs parallel to values below: the slots of groups[g] must all hold values[g], so both need
  // the same order and length.
  const std::vector<std::vector<int>> groups = {
      {22, 37},   {34, 210},  {39, 215},       {69, 78},        {70, 123},  {209, 214},
      {235, 240}, {237, 238, 382}, {245, 249, 365}, {287, 339}, {354, 371}, {414, 415},
  };
  const std::u16string_view values[] = {
      u"'",      u"_",      u"|",      u" - ",    u", ",     u"\u00A4",
      u"\uFF5E", u"\uFF0D", u"\u3012", u"-CHOME ", u"\u753A", u"\u7701",
  };
  // One set serves all groups, so the 26 slots must have names that differ across groups as well
  // as within one.
  std::set<std::string_view> groupNames;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (int p : groups[g]) {
      EXPECT_EQ(At(p).value, values[g]) << p;
      EXPECT_TRUE(groupNames.insert(At(p).name).second) << p;
    }
  }
  // Equal values elsewhere in the single members: none beyond these groups.
  std::vector<std::u16string_view> singles;
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    if (!IsList(p)) singles.push_back(At(p).value);
  }
  // std::unique drops equal neighbours only, so equal values have to be brought together first.
  std::sort(singles.begin(), singles.end());
  // This must come to 567. One more pair of equal values among the single members would lower it.
  const auto distinct = std::unique(singles.begin(), singles.end()) - singles.begin();
  // 581 members, 12 groups holding 26 slots for 12 values.
  EXPECT_EQ(distinct, 581 - 26 + 12);

  // The lists repeat single members.
  EXPECT_EQ(At(393).value, At(297).value);
  // Here only the values agree: slot 404 is built from its own UTF-8 text and slot 341 from UTF-16
  // units. The four slots checked next are true copies of another slot.
  EXPECT_EQ(At(404).value, At(341).value);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(At(409 + i).source, S::kSlotCopy);
    // Slots 409 to 412 copy slots 344 to 347 in order; slot 413, the list end, has no counterpart.
    EXPECT_EQ(At(409 + i).copyOf, 344 + i);
    EXPECT_EQ(At(409 + i).value, At(344 + i).value);
  }
}

TEST(ConstStringTableTest, NearValuesAreDistinct) {
  EXPECT_EQ(At(334).value[2], u' ');
  EXPECT_EQ(At(335).value[3], u'\u014C');
  EXPECT_EQ(At(336).value[3], u'\u014C');
  // Three similar horizontal strokes, U+FF0D, U+FF70 and U+30FC, are compared pair by pair.
  EXPECT_NE(At(382).value, At(383).value);
  EXPECT_NE(At(383).value, At(384).value);
  EXPECT_NE(At(382).value, At(384).value);
  EXPECT_NE(At(239).value, At(240).value);
  EXPECT_NE(At(189).value, At(190).value);
  EXPECT_EQ(At(189).value.size(), 4u);
  EXPECT_EQ(At(190).value.size(), 5u);
  EXPECT_NE(At(182).value, At(183).value);
  EXPECT_NE(At(592).value, At(593).value);
  // No-break space against plain space.
  EXPECT_NE(At(5).value, At(4).value);
}

TEST(ConstStringTableTest, LengthsFitTheInlineBufferButThree) {
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    const std::u16string_view v = At(p).value;
    // A five-digit numeric character reference takes 8 units, so three of them make 24, one more
    // than fits inline, and the seven in slot 272 make 56.
    if (p == 269 || p == 276) {
      EXPECT_EQ(v.size(), 24u) << p;
    } else if (p == 272) {
      EXPECT_EQ(v.size(), 56u) << p;
    } else {
      EXPECT_LE(v.size(), 23u) << p;
    }
    // One unit per character: no surrogate, and no zero unit inside.
    for (char16_t u : v) {
      EXPECT_FALSE(u >= 0xD800 && u <= 0xDFFF) << p;
      EXPECT_NE(u, 0) << p;
    }
  }
  EXPECT_EQ(At(221).value.size(), 8u);
}

TEST(ConstStringTableTest, ListsEndWithAnEmptyEntry) {
  const struct {
    int first;
    std::size_t slots;
    int words;
  } lists[] = {{385, kChomeWordsCount, 23}, {409, kBanchiWordsCount, 4}};
  for (const auto& l : lists) {
    // Walks to the first empty value: 385 + 23 = 408 and 409 + 4 = 413. The end slot counts
    // towards the list's slots but not its words, and an empty word in the middle would cut the
    // walk short.
    int walked = 0;
    while (!At(l.first + walked).value.empty()) ++walked;
    EXPECT_EQ(walked, l.words);
    EXPECT_EQ(static_cast<std::size_t>(walked) + 1, l.slots);
    EXPECT_EQ(At(l.first + walked).source, S::kListEnd);
  }
  // Slot 9 is empty as well but is a single member, so an empty value alone does not mark a list
  // end; the source kListEnd does.
  EXPECT_TRUE(At(9).value.empty());
}

// Which way each slot is built.
TEST(ConstStringTableTest, BuildSources) {
  // Appends a to b, both included.
  auto range = [](std::vector<int>& v, int a, int b) {
    for (int p = a; p <= b; ++p) v.push_back(p);
  };
  std::vector<int> oneUnit, utf8, units;
  // The first element names std::pair so that the list's type can be deduced; the bare pairs after
  // it are converted to that type.
  for (auto [a, b] : {std::pair{0, 1}, {4, 4}, {6, 8}, {10, 26}, {30, 39}, {143, 169},
                      {231, 232}, {234, 237}, {249, 249}, {371, 371}, {373, 384}}) {
    range(oneUnit, a, b);
  }
  for (auto [a, b] :
       {std::pair{5, 5}, {27, 29}, {62, 62}, {64, 64}, {94, 94}, {96, 96}, {131, 132}, {135, 136},
        {181, 181}, {208, 209}, {211, 211}, {214, 214}, {254, 254}, {267, 268}, {270, 271},
        {273, 274}, {277, 281}, {333, 333}, {344, 364}, {366, 370}, {414, 415}, {594, 609}}) {
    range(utf8, a, b);
  }
  // The source does not follow from the value: slots 237 and 238 both hold U+FF0D, yet 237 is a
  // one-unit slot and 238 is built from UTF-16 units.
  for (auto [a, b] : {std::pair{220, 220}, {233, 233}, {238, 240}, {245, 247}, {253, 253},
                      {320, 320}, {334, 336}, {341, 341}, {365, 365}}) {
    range(units, a, b);
  }
  ASSERT_EQ(oneUnit.size(), 80u);
  ASSERT_EQ(utf8.size(), 74u);
  ASSERT_EQ(units.size(), 15u);

  int latin1 = 0;
  for (int p = 0; p < static_cast<int>(kConstStringCount); ++p) {
    if (IsList(p)) continue;
    const ConstStringEntry& e = At(p);
    // Latin-1 is the default for positions found in none of the three vectors.
    S expected = S::kLatin1Text;
    if (std::count(oneUnit.begin(), oneUnit.end(), p)) expected = S::kOneUnit;
    if (std::count(utf8.begin(), utf8.end(), p)) expected = S::kUtf8Text;
    if (std::count(units.begin(), units.end(), p)) expected = S::kUtf16Units;
    EXPECT_EQ(e.source, expected) << p;
    EXPECT_EQ(e.copyOf, -1) << p;
    if (expected == S::kLatin1Text) ++latin1;
  }
  // 581 - 80 - 74 - 15 = 412. A position entered in two vectors would be counted twice in those
  // sizes and push this number up.
  EXPECT_EQ(latin1, 412);

  for (int i = 0; i < 24; ++i) {
    // Slots 385 to 395 are Latin-1, 396 to 407 UTF-8, and 408 is the end.
    const S expected = i <= 10 ? S::kLatin1Text : i <= 22 ? S::kUtf8Text : S::kListEnd;
    EXPECT_EQ(At(385 + i).source, expected) << 385 + i;
  }
  EXPECT_EQ(At(413).source, S::kListEnd);
}

// The 8-bit texts decode to the values, the one-unit slots hold one unit.
TEST(ConstStringTableTest, SourceTextsMatchValues) {
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    const ConstStringEntry& e = At(p);
    switch (e.source) {
      case S::kOneUnit:
        EXPECT_EQ(e.value.size(), 1u) << p;
        EXPECT_TRUE(e.text8.empty()) << p;
        break;
      case S::kLatin1Text: {
        // One byte stands for one unit, so the sizes must match before the loop indexes both with
        // the same i.
        ASSERT_EQ(e.text8.size(), e.value.size()) << p;
        for (std::size_t i = 0; i < e.value.size(); ++i) {
          // Without the cast a byte from 0x80 up could be negative where char is signed and would
          // not equal its unit.
          EXPECT_EQ(static_cast<unsigned char>(e.text8[i]), e.value[i]) << p;
        }
        break;
      }
      case S::kUtf8Text:
        EXPECT_EQ(DecodeUtf8(e.text8), e.value) << p;
        EXPECT_FALSE(e.text8.starts_with("\xEF\xBB\xBF")) << p;
        break;
      case S::kUtf16Units:
      case S::kSlotCopy:
      case S::kListEnd:
        // These sources carry no 8-bit text.
        EXPECT_TRUE(e.text8.empty()) << p;
        break;
    }
  }
}

}  // namespace
}  // namespace QV
