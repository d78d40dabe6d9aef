// The house-number choices among the alternatives of supplementary values.

#include "enrich/ValueSelection.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

// Each entry is a number, "@" and a code. The number is not a plain lower bound for the house
// number: 12 is above 5 and still takes AAA, while 4711 takes BBB. The text "-1" takes no code,
// although the list starts at 0.
TEST(ValueSelectionTest, GermanStreetCodeByNumber) {
  const char16_t* codes = u"0@AAA|5@BBB";
  EXPECT_EQ(SelectStreetCodeByNumber(codes, u"4711"), u"BBB");
  EXPECT_EQ(SelectStreetCodeByNumber(codes, u"12"), u"AAA");
  EXPECT_EQ(SelectStreetCodeByNumber(codes, u"-1"), u"");
  // Past every entry the last one's code; an empty last entry has none.
  EXPECT_EQ(SelectStreetCodeByNumber(codes, u"9000"), u"BBB");
  EXPECT_EQ(SelectStreetCodeByNumber(u"0@AAA|", u"9000"), u"");
}

// The character between the bounds picks the parity: "+" takes even numbers, "-" odd ones and "~"
// both. So 12 fits 2+20 and 1~19 but not 1-19. An upper bound of 0 leaves the range open: 14+0
// takes 14 and 1000 but not 12. Letters behind the number are ignored, so 12A counts as 12, and a
// text without digits such as ABC fits nothing.
TEST(ValueSelectionTest, NumberRanges) {
  struct Case {
    const char16_t* houseNumber;
    const char16_t* spec;
    bool match;
  };
  const Case cases[] = {
      {u"12", u"2+20", true},  {u"12", u"1-19", false}, {u"12", u"1~19", true},
      {u"12", u"12", true},    {u"13", u"12", false},   {u"14", u"14+0", true},
      {u"1000", u"14+0", true}, {u"12", u"14+0", false}, {u"15", u"11-0", true},
      {u"12A", u"2+20", true}, {u"ABC", u"1~99", false},
  };
  for (const Case& c : cases) {
    // The trace names the failing row, as the expectation prints just the two flags. Copying
    // char16_t units into chars is good for ASCII only, so the house numbers in the table must
    // stay ASCII.
    SCOPED_TRACE(std::string(c.houseNumber, c.houseNumber + std::char_traits<char16_t>::length(c.houseNumber)));
    EXPECT_EQ(MatchNumberRange(c.houseNumber, c.spec), c.match);
  }
}

TEST(ValueSelectionTest, SouthAfricanAndSerbianChoices) {
  const char16_t* za = u"1-9@ODD|2+10@EVEN|#@ANY";
  EXPECT_EQ(SelectByHouseNumberZA(za, u"7"), u"ODD");
  // "2+10" holds no "-" and is never tried: 8 falls to "#".
  EXPECT_EQ(SelectByHouseNumberZA(za, u"8"), u"ANY");
  // "-1" gets nothing even though the value holds a "#" entry that takes the numbers no range
  // caught.
  EXPECT_EQ(SelectByHouseNumberZA(za, u"-1"), u"");
  // The exact comparison ignores case and the blanks around the house number.
  EXPECT_EQ(SelectByHouseNumberZA(u"12 A@EXACT", u" 12 a "), u"EXACT");
  // Serbia: the first match in value order, data up to a further "@";
  // entries without a condition are skipped; "-1" reads as 1.
  const char16_t* rs = u"@SKIPPED|2+20@EVEN@NOTE|1~19@ALL";
  // 12 fits both 2+20 and 1~19, so the order of the entries decides. The output ends before
  // "@NOTE".
  EXPECT_EQ(SelectByHouseNumberRS(rs, u"12"), u"EVEN");
  // 13 is odd and fails 2+20, so the search goes on to 1~19.
  EXPECT_EQ(SelectByHouseNumberRS(rs, u"13"), u"ALL");
  EXPECT_EQ(SelectByHouseNumberRS(rs, u"-1"), u"ALL");
  EXPECT_EQ(SelectByHouseNumberRS(u"   ", u"12"), u"");
}

// Behind "@" comes a name, then ";" and the output, which ends at a further "@". The name must
// equal the third argument without regard to case: 5 with no name takes SECOND, while 5 with TOWER
// passes over SECOND, whose name is blank, and reaches THIRD. Neither "-1" nor 12 fits a condition
// here, so both give an empty text.
TEST(ValueSelectionTest, KoreanChoice) {
  // An escaped hyphen compares equal to the house number's.
  const char16_t* value = u"3\\-1@;FIRST|1~9@;SECOND|1~9@Tower;THIRD@X";
  EXPECT_EQ(SelectByHouseNumberKR(value, u"3-1", u""), u"FIRST");
  EXPECT_EQ(SelectByHouseNumberKR(value, u"5", u""), u"SECOND");
  EXPECT_EQ(SelectByHouseNumberKR(value, u"5", u"TOWER"), u"THIRD");
  EXPECT_EQ(SelectByHouseNumberKR(value, u"-1", u""), u"");
  EXPECT_EQ(SelectByHouseNumberKR(value, u"12", u""), u"");
  // Suffix ranges of the sub part.
  EXPECT_TRUE(MatchHouseNumberKR(u"5B", u"1~9;A~C"));
  // Both halves of the condition must hold: 5 lies in 1~9, but D is past C. In the next check the
  // suffix is missing, which also fails A~C.
  EXPECT_FALSE(MatchHouseNumberKR(u"5D", u"1~9;A~C"));
  EXPECT_FALSE(MatchHouseNumberKR(u"5", u"1~9;A~C"));
}

// Conditions are separated by ";" and one that fits is enough: 7 fails 1-5 but fits 6~8. For a
// single number the letters do not count on either side, so 12 fits 12A and 12B fits 12. In a
// range they end the test: with 1A~9;7 the entry 7 would fit but is not reached. An empty number
// does not fit even "#".
TEST(ValueSelectionTest, CameoConditions) {
  struct Case {
    const char16_t* d;
    const char16_t* conditions;
    bool match;
  };
  const Case cases[] = {
      {u"5", u"1~9", true},   {u"10", u"1~9", false},  {u"4", u"2+8", true},
      {u"4", u"1-9", false},  {u"12", u"12A", true},   {u"12B", u"12", true},
      {u"7", u"1-5;6~8", true}, {u"7", u"1A~9;7", false},  // letters and digits stop the test
      {u"", u"#", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchHouseNumberConditions(c.d, c.conditions), c.match);
  }
  // Here "#" also serves "-1", unlike in the South African choice. Without a "#" alternative, "-1"
  // ends with an empty text, as the last check shows.
  EXPECT_EQ(SelectCameoAlternative(u"#@1;2;3;4", u"-1"), u"1;2;3;4");
  // A house number that is itself a span is accepted: 5-7 fits 1~9, and the first alternative is
  // taken before "#" is considered.
  EXPECT_EQ(SelectCameoAlternative(u"1~9@A;B;C;D|#@E;F;G;H", u"5-7"), u"A;B;C;D");
  EXPECT_EQ(SelectCameoAlternative(u"1~9@A;B;C;D", u"-1"), u"");
}

// Letters before the number are dropped, a leading minus stays with the number, and the suffix is
// what follows, in upper case. The blank in "12 bis" is kept, so the suffix is " BIS" and a caller
// that compares suffixes must allow for it.
TEST(ValueSelectionTest, SplitHouseNumber) {
  struct Case {
    const char16_t* text;
    const char16_t* number;
    const char16_t* suffix;
  };
  const Case cases[] = {
      {u"a12b", u"12", u"B"}, {u"-5", u"-5", u""}, {u"12 bis", u"12", u" BIS"}, {u"", u"", u""},
  };
  for (const Case& c : cases) {
    Text16 number, suffix;
    SplitHouseNumber(c.text, number, suffix);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(suffix, c.suffix);
  }
}

// The parity signs hold here too, which is why 10B fails 10A-10C: 10 is even and "-" takes odd
// numbers. With letters on the bounds the number needs a letter between them, so 11B fits 11A-11C
// but 11D and 11 do not. "2+" has no upper end and takes 1000. A single number is compared by
// value, so 07 equals 7, but 7A does not.
TEST(ValueSelectionTest, HouseNumberRangesWithSuffixes) {
  struct Case {
    const char16_t* range;
    const char16_t* houseNumber;
    bool ruleA;
    bool ruleB;
  };
  const Case cases[] = {
      {u"1-99", u"12", false, false},    {u"1~99", u"12", true, true},
      {u"2+", u"1000", true, true},      {u"11A-11C", u"11B", true, true},
      {u"11A-11C", u"11D", false, false}, {u"11A-11C", u"11", false, false},
      {u"10A-10C", u"10B", false, false}, {u"10-20", u"15A", false, false},
      {u"10-20", u"15/1", true, false},  {u"7", u"07", true, true},
      {u"7", u"7A", false, false},
  };
  for (const Case& c : cases) {
    // Each row runs under both suffix rules. They part in one row: 15/1 fits 10-20 under kA and
    // fails under kB, while 15A fails under both.
    EXPECT_EQ(MatchHouseNumberRanges(c.houseNumber, c.range, RangeForm::kFirstRange, SuffixRule::kA),
              c.ruleA);
    EXPECT_EQ(MatchHouseNumberRanges(c.houseNumber, c.range, RangeForm::kFirstRange, SuffixRule::kB),
              c.ruleB);
  }
  // The range is passed as a variable because the call changes it: the suffixes are cut off and
  // 12-12 remains. Just the letters are judged, since B lies between A and C and the even 12 does
  // not make "-" fail.
  Text16 range = u"12A-12C";
  EXPECT_TRUE(MatchSuffixRange(range, u"B", SuffixRule::kB));
  EXPECT_EQ(range, u"12-12");
  // All ranges: the second entry may hold the number.
  EXPECT_TRUE(MatchHouseNumberRanges(u"4", u"1-9;2+10", RangeForm::kAllRanges, SuffixRule::kB));
  EXPECT_TRUE(MatchHouseNumberRanges(u"5", u"1-9;2+10", RangeForm::kAllRanges, SuffixRule::kB));
  EXPECT_FALSE(MatchHouseNumberRanges(u"12", u"1-9;2+10", RangeForm::kAllRanges, SuffixRule::kB));
}

TEST(ValueSelectionTest, CountryChoices) {
  const char16_t* value = u"#@111|1+99@222";
  // Belgium takes the first alternative that fits, so "#" wins over 1+99 although 4 fits both. The
  // French choice below gets the same value and gives 222.
  EXPECT_EQ(SelectBEValue(value, u"4"), u"111");
  EXPECT_EQ(SelectBEValue(value, u"-1"), u"");
  // France: the last fitting alternative wins.
  EXPECT_EQ(SelectFRValue(value, u"4"), u"222");
  // 5 is odd and fails 1+99, so the earlier "#" alternative stays the last one that fits.
  EXPECT_EQ(SelectFRValue(value, u"5"), u"111");
  // Russia: an empty pair needs neither building nor sub-building.
  EXPECT_EQ(SelectRUValue(u"1-99;@X@Y", u"5", u"", u""), u"X");
  // The pair behind ";" is a building and a sub-building joined by "~". An empty pair refuses a
  // result that has a building, and A~2 below needs both parts to be equal.
  EXPECT_EQ(SelectRUValue(u"1-99;@X", u"5", u"A", u""), u"");
  EXPECT_EQ(SelectRUValue(u"1-99;A~2@X", u"5", u"A", u"2"), u"X");
  // Czechia: house number and building compared whole.
  EXPECT_EQ(SelectCZValue(u"12;A@X", u"12", u"A"), u"X");
  EXPECT_EQ(SelectCZValue(u"12;A@X", u"12", u"B"), u"");
  // "-1" fits an empty house-number field, so an entry can be reached without any house number.
  EXPECT_EQ(SelectCZValue(u";@Y", u"-1", u""), u"Y");
  // Austria: the level-1 sub-building must be the condition's.
  const char16_t* at = u"1~9;TOP 1@CODE1;PAC1|1~9;@CODE2;PAC2";
  EXPECT_EQ(SelectATValue(at, u"5", u"TOP 1", u""), u"CODE1;PAC1");
  // The entry with the blank field is meant for a result without a sub-building, not as a
  // fallback: TOP 2 below fits neither entry and gets an empty text.
  EXPECT_EQ(SelectATValue(at, u"5", u"", u""), u"CODE2;PAC2");
  EXPECT_EQ(SelectATValue(at, u"5", u"TOP 2", u""), u"");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The digits and the full number are passed separately, because ranges with letters need both: 12B
// fits 10A~12C, while 12D is past the C of the upper bound. A lower bound without a letter sets no
// limit for the suffix, so 12B also fits 10~12C. An empty list accepts 5, and "-1" passes the list
// 1-9.
TEST(ValueSelectionTest, BritishHouseNumbers) {
  struct Case {
    const char16_t* list;
    const char16_t* digits;
    const char16_t* number;
    bool match;
  };
  const Case cases[] = {
      {u"1-9", u"7", u"7", true},      {u"2+8", u"7", u"7", false},
      {u"1~9", u"7", u"7", true},      {u"1-9", u"8", u"8", false},
      {u"10A~12C", u"12", u"12B", true}, {u"10A~12C", u"12", u"12D", false},
      {u"10~12C", u"12", u"12B", true}, {u"3;5A", u"5", u"5A", true},
      {u"", u"5", u"5", true},         {u"1-9", u"-1", u"-1", true},
  };
  for (const Case& c : cases) {
    // The house-number list is the fifth field and the output the sixth. The four fields in front
    // are filled to show that they do not affect this test.
    Text16 entry = u"B|S|O|D|";
    entry += c.list;
    entry += u"|OUT";
    Text16 out;
    EXPECT_EQ(MatchEGBHouseNumber(entry, c.digits, c.number, out), c.match);
    // The output is checked on a match alone; what it holds after a failed match is left open.
    if (c.match) {
      EXPECT_EQ(out, u"OUT");
    }
  }
}

TEST(ValueSelectionTest, BritishEntryChoice) {
  GbResultTexts r;
  r.status = u"00000000000000000000";
  r.digits = u"-1";
  r.number = u"-1";
  // One entry without conditions stores its output whatever the number.
  EXPECT_EQ(SelectEGBEntry(u"#|||||X", r), u"X");
  // A building read with a status above 4 removes the entries without it.
  r.building = u"ROSE HOUSE";
  // The status has 20 digits, and the 6 stands at index 12. It is this digit above 4 that makes
  // the building count: the same single entry that gave X before now gives nothing.
  r.status = u"00000000000060000000";
  EXPECT_EQ(SelectEGBEntry(u"#|||||X", r), u"");
  // The names need not be equal: ROSE HOUSE is accepted for THE ROSE HOUSE.
  EXPECT_EQ(SelectEGBEntry(u"#|||||X#THE ROSE HOUSE|||||Y", r), u"Y");
  // Two entries that both fit with blank fields: nothing.
  r.building = u"";
  EXPECT_EQ(SelectEGBEntry(u"#|||||X#|||||Y", r), u"");
  // 8 is even, so it fits 2+8 and not 1-9. One entry is left, and the choice is no longer
  // ambiguous as it was with two blank entries.
  EXPECT_EQ(SelectEGBEntry(u"#A||||1-9|X#B||||2+8|Y", GbResultTexts{u"", u"", u"", u"",
                                                                   u"", u"8", u"8"}),
            u"Y");
}

// Letters on the bounds limit the suffix: 12B fits 10A~20C and 12D does not. Bounds without
// letters refuse a number that has one, so 12B fails 10~20. In a single pattern the letter may be
// missing from the subject, as 15 fits 15A. With digits behind the letter, as in 12A3, the last
// number is ranged too: 3 lies in 1 to 5 but not in 4 to 5. "#" needs a subject that is not blank.
TEST(ValueSelectionTest, UsPatterns) {
  struct Case {
    const char16_t* subject;
    const char16_t* pattern;
    bool match;
  };
  const Case cases[] = {
      {u"15", u"1-99", true},        {u"16", u"1-99", false},     {u"16", u"2+98", true},
      {u"16", u"1~99", true},        {u"15", u"15", true},        {u"15", u"15A", true},
      {u"12B", u"10A~20C", true},    {u"12D", u"10A~20C", false}, {u"12B", u"10~20", false},
      {u"12B", u"10A~", true},       {u"A12", u"A10~A20", true},  {u"12A3", u"12A1~12A5", true},
      {u"12A3", u"12A4~12A5", false}, {u"7", u"#", true},         {u"  ", u"#", false},
      {u"N5", u"N5", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchUSPattern(c.subject, c.pattern), c.match);
  Text16 text = u"12BC", out;
  // The letters arrive last one first, so BC comes out as CB, and they are removed from the text
  // that was passed in.
  EXPECT_TRUE(TakeEdgeLetters(text, out));
  EXPECT_EQ(out, u"CB");
  EXPECT_EQ(text, u"12");
}

}  // namespace
}  // namespace QV
