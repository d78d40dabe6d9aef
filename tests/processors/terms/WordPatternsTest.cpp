// The word-pattern slots: descriptor and directional words, code keys, the
// term pattern with a short form, name patterns, number texts and the
// element status-code checks.

#include <gtest/gtest.h>

#include <string>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// A pattern is written as slots closed by "^": the full forms, then the short forms, then a
// comparison form, as in "HALLE^^HALE". "|" separates alternatives within a slot, and "~" marks a
// word boundary inside a form that has no blank there. The two helpers build a new processor for
// each call, so no row of a table depends on the row before it.
class WordPatternsTest : public CountryProcessorFixture {
 protected:
  // The pattern and key of a descriptor word; the key starts as "OLD".
  std::pair<std::string, std::string> Descriptor(std::int32_t country, const char* word,
                                                 std::int64_t kind, bool noInitial = false,
                                                 bool keywordsOnly = false) {
    CountryProcessor p(Arguments(country, kProcessBatch));
    // With "OLD" in the key, a row that expects "OLD" proves that the call left the key alone, and
    // a row that expects "" proves that it was cleared.
    UniString pattern, key = Text("OLD"), w = Text(word);
    p.StreetDescriptorWords(pattern, key, w, kind, false, noInitial, keywordsOnly);
    return {Narrow(pattern), Narrow(key)};
  }
  // Returns the first pattern, and the second through `variant` when the caller asks for it. The
  // second pattern starts empty here, which matters because BuildNamePatterns appends to it.
  std::string Names(std::int32_t country, const char* text, std::int64_t kind, bool reference,
                    std::string* variant = nullptr) {
    CountryProcessor p(Arguments(country, kProcessBatch));
    UniString pattern, alt, key, variantPattern;
    p.BuildNamePatterns(pattern, alt, key, variantPattern, Text(text), kind, false, reference);
    if (variant != nullptr) *variant = Narrow(variantPattern);
    return Narrow(pattern);
  }
};

TEST_F(WordPatternsTest, DescriptorWords) {
  struct Case {
    std::int32_t country;
    const char* word;
    std::int64_t kind;
    bool noInitial;
    std::string pattern, key;
  };
  // The same call gives different slots by country and kind. "SDL" is itself the short form, so it
  // stands only in the second slot, while "SDLG" joins the full forms and keeps "SDL" as its short
  // form. A word without a table entry, such as "MAIN", gets its initial "M?." as short form,
  // unless noInitial is set or the word is a single letter. A word of dots alone empties both
  // pattern and key.
  const Case cases[] = {
      {Country::kDEU, "LANDSTR", 0, false, "LANDSTRASSE^LANDSTR^", "LANDSTRASSE^LANDSTR^"},
      {Country::kDEU, "SDL", 0, false, "SIEDLUNG^SDL^", "SIEDLUNG^SDL^"},
      {Country::kDEU, "SDLG", 0, false, "SIEDLUNG|SDLG^SDL^", "SIEDLUNG|SDLG^SDL^"},
      {Country::kFRA, "QUAI", 0, false, "QUARTIER|QUAI^QU^", "OLD"},  // the key stays
      {Country::kFRA, "GRANDE ROUTE", 0, false, "GRANDE ROUTE^GRANDE RTE^", "OLD"},
      {Country::kFRA, "ZI", 2, false, "ZONE INDUSTRIELLE^Z~I^", "OLD"},
      {Country::kAUT, "ST", 3, false, "?STIEGE|?STOCK^ST^", "OLD"},
      {Country::kMEX, "COLONIA", 5, false, "COLONIA^COL^", "OLD"},
      {Country::kHKG, "ROOM", 3, false, "FLAT|ROOM^RM^", "OLD"},
      {Country::kESP, "CL", 0, false, "CALLE^CL|C^", "OLD"},
      {Country::kBHR, "BLDG", 2, false, "BUILDING^BLDG|BD|BL|B^", "OLD"},
      {Country::kNLD, "MAIN", 0, false, "MAIN^M?.^", "MAIN^M?.^"},
      {Country::kNLD, "MAIN", 0, true, "MAIN^^", "MAIN^^"},
      {Country::kNLD, "X", 0, false, "X^^", "X^^"},
      {Country::kNLD, "...", 0, false, "", ""},
  };
  for (const Case& c : cases) {
    const auto [pattern, key] = Descriptor(c.country, c.word, c.kind, c.noInitial);
    EXPECT_EQ(pattern, c.pattern) << c.word;
    // Checked apart from the pattern, because several rows fill the pattern and leave the key as
    // it was.
    EXPECT_EQ(key, c.key) << c.word;
  }
  // AUT ST only for sub-buildings; QUAI. keeps its dot and misses the table.
  EXPECT_NE(Descriptor(Country::kAUT, "ST", 0).first, "?STIEGE|?STOCK^ST^");
  EXPECT_NE(Descriptor(Country::kFRA, "QUAI.", 0).first, "QUARTIER|QUAI^QU^");
  // An empty word changes nothing.
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  // An empty word differs from "...": the dots clear the pattern, the empty word leaves it as it
  // stood.
  UniString pattern = Text("KEEP"), key = Text("KEEP"), empty;
  p.StreetDescriptorWords(pattern, key, empty, 0, false, false, false);
  EXPECT_EQ(Narrow(pattern), "KEEP");
}

TEST_F(WordPatternsTest, NonLatinWordsKeepTheirKey) {
  CountryProcessor p(Arguments(Country::kRUS, kProcessBatch));
  UniString pattern, key, word;
  // "ПР": the street word "УЛ" is completed by the Russian hook instead.
  const char16_t cyrillic[] = {0x041F, 0x0420};
  word.AssignUnits(cyrillic, 2);
  p.StreetDescriptorWords(pattern, key, word, 0, false, false, false);
  // Two letters and "^^" make four units, so the key has neither a short form nor a comparison
  // form.
  ASSERT_EQ(key.GetUnitLength(), 4u);
  EXPECT_EQ(key.GetUnits()[0], 0x041F);
  // Skips the two Cyrillic letters and checks that only the empty slots follow them.
  EXPECT_EQ(Narrow(key).substr(2), "^^");
}

// Both forms are rewritten in place until they have the same number of words. When that fails, the
// long form becomes the fallback text and the short form is emptied.
TEST_F(WordPatternsTest, AlignVariantWordCounts) {
  struct Case {
    std::int32_t country;
    const char *longForm, *shortForm;
    bool pad;
    std::string longOut, shortOut;
  };
  // The side with fewer words receives the "~" marks. "ABCD" against "A B C" gives its first two
  // letters to the first two words and the rest to the last: "A~B~CD". In "AVENUE" with "AV E" the
  // long form is split instead, before the ending that matches the last short word. With padding,
  // "AB" gains one "$" for each missing word, "AB~$~$", which makes three. "WEG" and "W XG" also
  // share their last letter, yet they end in the fallback.
  const Case cases[] = {
      {Country::kDEU, "ZONE INDUSTRIELLE", "ZI", false, "ZONE INDUSTRIELLE", "Z~I"},
      {Country::kDEU, "A B C", "ABCD", false, "A B C", "A~B~CD"},
      {Country::kDEU, "HAUPTSTRASSE", "HAUPT STRASSE", false, "HAUPT~STRASSE", "HAUPT STRASSE"},
      {Country::kDEU, "AVENUE", "AV E", false, "AVENU~E", "AV E"},
      {Country::kDEU, "A B C", "AB", false, "FALLBACK", ""},
      {Country::kDEU, "A B C", "AB", true, "A B C", "AB~$~$"},
      {Country::kDEU, "ROAD", "RD", false, "ROAD", "RD"},
      // Italian short forms with a blank after their initial close up.
      {Country::kITA, "VIALE", "V LE", false, "VIALE", "VLE"},
      {Country::kDEU, "VIALE", "V LE", false, "VIA~LE", "V LE"},
      // Same last character only: the boundary goes before it.
      {Country::kDEU, "STRASSE", "ST XE", false, "STRASS~E", "ST XE"},
      {Country::kDEU, "WEG", "W XG", false, "FALLBACK", ""},
  };
  for (const Case& c : cases) {
    // Made for each row because "VIALE" with "V LE" appears twice and only the country decides
    // whether the blank closes up or the long form is split.
    CountryProcessor q(Arguments(c.country, kProcessBatch));
    UniString l = Text(c.longForm), s = Text(c.shortForm);
    q.AlignVariantWordCounts(l, s, Text("FALLBACK"), c.pad);
    EXPECT_EQ(Narrow(l), c.longOut) << c.longForm;
    EXPECT_EQ(Narrow(s), c.shortOut) << c.longForm;
  }
}

TEST_F(WordPatternsTest, DirectionalWordsAndCodeKeys) {
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  // The "|" and "^" in the word must go, since they would otherwise read as pattern separators.
  UniString pattern, key, word = Text("NORD|^");
  p.StreetDirectionalWords(pattern, key, word, 5, false);
  EXPECT_EQ(Narrow(pattern), "NORD^^");  // other kinds: no normaliser
  EXPECT_EQ(Narrow(key), "NORD^^");
  // Nothing remains of this word, yet the result is "^^" and not an empty text, unlike a
  // descriptor word of dots. Pattern and key still hold "NORD^^" from the call before, so the
  // checks also show that both are replaced.
  word = Text("|^_");
  p.StreetDirectionalWords(pattern, key, word, 5, false);
  EXPECT_EQ(Narrow(pattern), "^^");
  EXPECT_EQ(Narrow(key), "^^");
  // The key is trimmed, loses its dot and is put in capitals. The "?" in front marks a word for
  // which no code was found, as the Canadian calls below show by contrast.
  word = Text(" st. ");
  p.DescriptorCodeKey(key, word, 0);
  EXPECT_EQ(Narrow(key), "?ST^^");
  word = Text("ave");
  p.DirectionalCodeKey(key, word, 2);
  EXPECT_EQ(Narrow(key), "?AVE^^");
  CountryProcessorCAN can(Arguments(Country::kCAN, kProcessBatch));
  word = Text("AVENUE");
  can.DescriptorCodeKey(key, word, 0);
  // Only the leading "@" of a coded key is checked, so the code itself may change without breaking
  // this test.
  EXPECT_EQ(Narrow(key).substr(0, 1), "@");
  word = Text("AVENUE");
  can.DirectionalCodeKey(key, word, 0);  // a street type is no directional
  EXPECT_EQ(Narrow(key), "?AVENUE^^");
}

TEST_F(WordPatternsTest, TermPatternWithShortForm) {
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  TermBase term(&allocator);
  // Puts "OLD" back into the term before each call, so a pattern left from an earlier run cannot
  // pass for a new one. The pattern is read from the term; the return value is false in every run
  // here, whether or not a pattern was made.
  auto run = [&](const char* text, const char* shortForm, bool pad) {
    term.m_usEntryText = Text(text);
    term.m_usNameVariant = Text("OLD");
    UniString s = Text(shortForm);
    EXPECT_FALSE(p.ProvinceWordPattern(term, s, pad));
    return Narrow(term.m_usNameVariant);
  };
  EXPECT_EQ(run("BAYERN", "BY", false), "BAYERN^BY^");
  // The two letters are divided over the two words, which gives "N~W".
  EXPECT_EQ(run("NORDRHEIN WESTFALEN", "NW", false), "NORDRHEIN WESTFALEN^N~W^");
  EXPECT_EQ(run("NEW SOUTH WALES", "N S", false), "NEW SOUTH WALES^^");  // cannot align
  // Padding keeps the blank of "N S" and adds "~$" for the third word, so the short form survives
  // where the line above drops it.
  EXPECT_EQ(run("NEW SOUTH WALES", "N S", true), "NEW SOUTH WALES^N S~$^");
  // The two texts without letters differ: underscores give an empty pattern and ignore the short
  // form, while dots let the short form take the place of the full text.
  EXPECT_EQ(run("___", "BY", false), "");
  EXPECT_EQ(run("...", "BY", false), "BY^^");
  EXPECT_EQ(run("BAYERN", "", false), "BAYERN^^");
}

TEST_F(WordPatternsTest, NamePatterns) {
  std::string variant;
  // Only the word with alternatives is put in parentheses, and a pattern holding such a group has
  // no closing "^^". The German row below gets no number for its "XIV".
  EXPECT_EQ(Names(Country::kFRA, "RUE LOUIS XIV", 0, false), "RUE LOUIS (XIV|14)");
  EXPECT_EQ(Names(Country::kDEU, "LOUIS XIV", 0, false), "LOUIS XIV^^");
  EXPECT_EQ(Names(Country::kFRA, "RUE M", 0, false), "RUE M^^");  // M is above 49
  // The third slot holds the comparison form, here with the double letter reduced to one: "HALLE"
  // gives "HALE".
  EXPECT_EQ(Names(Country::kFRA, "HALLE", 0, false), "HALLE^^HALE");
  // The hyphen splits the name into words, and each word with further forms becomes its own group.
  // "PAUL" has none and stays plain.
  EXPECT_EQ(Names(Country::kDEU, "JEAN-PAUL STRASSE", 0, true),
            "(JEAN^?J.^) PAUL (STRASSE^^STRASE)");
  // A three-letter first word with a comparison form takes its initial too.
  EXPECT_EQ(Names(Country::kDEU, "ALL-ABC STRASSE", 0, true),
            "(ALL^?A.^AL) ABC (STRASSE^^STRASE)");
  // A name of one word needs no parentheses, because its slots already cover the whole text.
  EXPECT_EQ(Names(Country::kDEU, "HAUPTSTRASSE", 0, false), "HAUPTSTRASSE^^HAUPTSTRASE");
  // Four groups stay; a fifth gives the normalised text.
  EXPECT_EQ(Names(Country::kDEU, "HALLE HALLE HALLE HALLE", 0, false),
            "(HALLE^^HALE) (HALLE^^HALE) (HALLE^^HALE) (HALLE^^HALE)");
  // Past the limit all groups are given up, not just the fifth, so the comparison forms are lost
  // for the whole name.
  EXPECT_EQ(Names(Country::kDEU, "HALLE HALLE HALLE HALLE HALLE", 0, false),
            "HALLE HALLE HALLE HALLE HALLE^^");
  EXPECT_EQ(Names(Country::kDEU, "HAUPTWEG", 0, false, &variant), "HAUPTWEG^^");
  EXPECT_EQ(variant, "HAUPTWEG^^");
  std::string words;
  // Builds "W0 W1 ... W30 ", which is 31 words, one more than a name may have; the result is then
  // an empty pattern.
  for (int i = 0; i < 31; ++i) words += "W" + std::to_string(i) + " ";
  EXPECT_EQ(Names(Country::kDEU, words.c_str(), 0, false), "");
  // The text ends in "W29 W30 ", so dropping five characters removes " W30 " with the blank before
  // it and leaves "W29" last.
  words = words.substr(0, words.size() - 5);  // 30 words
  EXPECT_NE(Names(Country::kDEU, words.c_str(), 0, false), "");
  EXPECT_EQ(Names(Country::kDEU, "   ", 0, false), "");
  // Korean names are closed up: the blanks around the number disappear, and the whole name counts
  // as one word.
  EXPECT_EQ(Names(Country::kKOR, "SEJONG 12 RO", 0, false), "SEJONG12RO^^");
  // The second pattern keeps what it held.
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  UniString pattern, alt, key, second = Text("FIRST");
  // The new pattern is appended after a blank, so a caller that reuses the variable must clear it
  // first to get this name alone.
  p.BuildNamePatterns(pattern, alt, key, second, Text("MAIN"), 0, false, false);
  EXPECT_EQ(Narrow(second), "FIRST MAIN^^");
}

TEST_F(WordPatternsTest, RussianNamesKeepTheirScriptInTheKey) {
  CountryProcessor p(Arguments(Country::kRUS, kProcessBatch));
  UniString pattern, alt, key, variant, text;
  const char16_t lenina[] = {0x041B, 0x0415, 0x041D, 0x0418, 0x041D, 0x0410};  // ЛЕНИНА
  text.AssignUnits(lenina, 6);
  p.BuildNamePatterns(pattern, alt, key, variant, text, 0, 0, false);
  // Six letters and "^^" make eight units.
  ASSERT_EQ(key.GetUnitLength(), 8u);
  EXPECT_EQ(key.GetUnits()[0], 0x041B);
  EXPECT_EQ(Narrow(key).substr(6), "^^");
  EXPECT_FALSE(pattern.IsEmpty());
  EXPECT_FALSE(variant.HasCharAbove(0xFF));  // the second pattern in Latin script
}

TEST_F(WordPatternsTest, PatternHelpers) {
  // Twelve alternatives stand before the "^" and eleven remain, "L" being dropped; the slot after
  // it keeps only its first, "X Y".
  UniString p = Text("A|B|C|D|E|F|G|H|I|J|K|L^X Y|Z");
  CountryProcessor::LimitPatternAlternatives(p);
  EXPECT_EQ(Narrow(p), "A|B|C|D|E|F|G|H|I|J|K^X Y");
  p = Text("ROAD");
  CountryProcessor::AppendPatternGroup(p, Text("ST^SAINT^"));
  EXPECT_EQ(Narrow(p), "ROAD (ST^SAINT^)");
  p = Text("RUE LOUIS XIV");
  // Repeats the whole text with the numeral replaced, where BuildNamePatterns would put just the
  // word in a group, "(XIV|14)".
  CountryProcessor::AddRomanNumeralAlternative(p);
  EXPECT_EQ(Narrow(p), "RUE LOUIS XIV|RUE LOUIS 14");
  // Leading zeros go from each number in the text, so "0012" becomes "12" and "05" becomes "5".
  p = Text("0012-05");
  CountryProcessor::AddZeroStrippedAlternative(p);
  EXPECT_EQ(Narrow(p), "0012-05|12-5");
  // The zero here is not a leading one; nothing would change, so no second alternative is added.
  p = Text("120");
  CountryProcessor::AddZeroStrippedAlternative(p);
  EXPECT_EQ(Narrow(p), "120");
  // Words are counted across "|" and "^" alike, and "~" separates words as a blank does: "A B",
  // "C~D" and "E F" have two each. The empty slot after the last "^" does not count.
  EXPECT_TRUE(HasEqualAlternativeWordCounts(Text("A B|C~D^E F^")));
  EXPECT_FALSE(HasEqualAlternativeWordCounts(Text("A B|C^")));
  // A blank alternative has no word, which makes the counts unequal, while a wholly empty text
  // passes.
  EXPECT_FALSE(HasEqualAlternativeWordCounts(Text("A| |B")));
  EXPECT_TRUE(HasEqualAlternativeWordCounts(Text("")));
}

TEST_F(WordPatternsTest, NumberTexts) {
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    const char* text;
    bool strip;
    std::string out;
  };
  // Stripping works on each number of a range, "012-014" to "12-14", but leaves a lone "0"
  // standing. Blanks around a hyphen go, and so does a blank between digit groups, "1 234" to
  // "1234". The blank before a fraction or a letter stays, since "1 2/3" closed up would be
  // another number.
  const Case cases[] = {
      {"0", true, "0"},           {"007", true, "7"},         {"007", false, "007"},
      {"12 - 14", false, "12-14"}, {"012-014", true, "12-14"}, {"1 2/3 - 4", false, "1 2/3-4"},
      {"1 234", false, "1234"},   {"12  A", false, "12 A"},   {"1-2 - 3", false, "1-2-3"},
  };
  for (const Case& c : cases) {
    UniString t = Text(c.text);
    p.FormatElementText(t, c.strip);
    EXPECT_EQ(Narrow(t), c.out) << c.text;
  }
}

TEST_F(WordPatternsTest, StatusCodeChecks) {
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  MatchState state(&allocator);
  const std::string zeros(18, '0');
  EXPECT_TRUE(p.ClassifyStatusCode(state, Text(zeros.c_str())));
  EXPECT_TRUE(CountryProcessor::AreTrailingStatusCodesZero(Text(zeros.c_str())));
  // Returns the all-zero code with one character replaced, counting positions from 0, so each
  // check below depends on a single position.
  auto with = [&zeros](std::size_t at, char c) {
    std::string s = zeros;
    s[at] = c;
    return s;
  };
  // The same "9" is accepted at position 10 and refused at positions 8 and 9, so the outcome
  // depends on the position as well as on the character.
  EXPECT_TRUE(p.ClassifyStatusCode(state, Text(with(10, '9').c_str())));
  EXPECT_FALSE(p.ClassifyStatusCode(state, Text(with(8, '9').c_str())));
  EXPECT_FALSE(p.ClassifyStatusCode(state, Text(with(9, '9').c_str())));
  EXPECT_FALSE(p.ClassifyStatusCode(state, Text(with(6, '7').c_str())));
  EXPECT_FALSE(p.ClassifyStatusCode(state, Text(with(17, 'C').c_str())));
  EXPECT_TRUE(p.ClassifyStatusCode(state, Text(with(0, 'F').c_str())));
  // A "1" at position 17 is noticed and one at position 5 is not, so the trailing part starts
  // somewhere after position 5.
  EXPECT_FALSE(CountryProcessor::AreTrailingStatusCodesZero(Text(with(17, '1').c_str())));
  EXPECT_TRUE(CountryProcessor::AreTrailingStatusCodesZero(Text(with(5, '1').c_str())));
}

TEST_F(WordPatternsTest, BeforeFallbackResultClearsTheMask) {
  AddParseCandidates(1);
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.BeforeFallbackResult();
  EXPECT_EQ(p.StatusCodeMask(), 0u);
}

}  // namespace
// Chinese and Macanese keys: the township stem of a locality, the variant
// characters of Macao; a Chinese place word's reading with its meaning.
TEST_F(WordPatternsTest, ChineseAndMacaneseKeys) {
  using ProcessorTesting::UnitsOf;
  using ProcessorTesting::Wide;
  struct Case {
    std::int32_t country;
    const char16_t* text;
    std::int64_t kind;
    const char16_t* key;
  };
  // The Chinese key keeps the full name and adds the name without its last character as an
  // alternative. The Macanese key holds only the converted characters; the typed ones are not kept
  // beside them.
  const Case cases[] = {
      {Country::kCHN, u"\u6D77\u6DC0\u9547", 5, u"\u6D77\u6DC0\u9547|\u6D77\u6DC0^^"},  // 海淀镇
      {Country::kMAC, u"\u5E7F\u573A", 0, u"\u5EE3\u5834^^"},                              // 广场 to 廣場
  };
  for (const Case& k : cases) {
    CountryProcessor p(Arguments(k.country, kProcessBatch));
    UniString pattern, alt, key, variant;
    p.BuildNamePatterns(pattern, alt, key, variant, Wide(k.text), k.kind, false, true);
    EXPECT_EQ(UnitsOf(key), std::u16string(k.key)) << k.country;
  }
}

// A Brazilian street that opens with a compound number keeps the number
// phrase as one group: plain in the pattern, with its digits and Roman
// form in the second pattern.
TEST_F(WordPatternsTest, BrazilianLeadingNumberPhrase) {
  std::string variant;
  const std::string pattern = Names(Country::kBRA, "VINTE E UM DE ABRIL", kTermStreet, false, &variant);
  // rfind with start position 0 can match only at the beginning, so this tests the prefix and
  // leaves the pattern of "DE ABRIL" open.
  EXPECT_EQ(pattern.rfind("(VINTE E UM^^) ", 0), 0u) << pattern;
  EXPECT_EQ(variant.rfind("(VINTE E UM^21|XXI^) ", 0), 0u) << variant;
  // The same text under Portugal must not contain the phrase as a unit, which ties the grouping to
  // the country and not to the words.
  EXPECT_EQ(Names(Country::kPRT, "VINTE E UM DE ABRIL", kTermStreet, false).find("VINTE E UM^^"),
            std::string::npos);
}

// A Chinese street ending in a place word pairs the word's reading with its
// meaning; the romanised words keep their blanks.
TEST_F(WordPatternsTest, ChinesePlaceWordPattern) {
  CountryProcessor p(Arguments(Country::kCHN, kProcessBatch));
  UniString pattern, alt, key, variant;
  p.BuildNamePatterns(pattern, alt, key, variant, ProcessorTesting::Wide(u"\u6D77\u6DC0\u8DEF"),
                      kTermStreet, false, true);  // 海淀路
  // The first two characters are read as one word, "HAIDIAN"; only the last one, the place word,
  // gets a group with reading and meaning.
  EXPECT_EQ(Narrow(pattern), "HAIDIAN (LU|ROAD)^^");
}

}  // namespace QV
