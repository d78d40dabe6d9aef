/*
 * Checks how VariantPatternBuilder turns one word of an address into a pattern of its long and
 * short forms. The answer depends on the country, the kind of element, the word's position and,
 * for number words, a switch set on the builder. The tests run tables of words through new
 * builders and compare both the returned flag and the pattern. Two further functions work on whole
 * texts: one takes a Portuguese compound number off the front of a text, the other swaps French
 * short and long forms.
 */
#include <gtest/gtest.h>

#include "support/Utf16Text.h"

#include <string>

#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;


// One call of BuildWordPattern and its result. The same word can have a pattern under one kind or
// position and none under another, so a row means little without both values.
struct Case {
  Country::Index country;
  std::u16string word;
  std::uint32_t kind;
  std::uint32_t position;
  const char* expected;  // "" for no pattern
};

// Each case gets its own builder, so no row can depend on an earlier one. The pattern starts as
// STALE: a row that expects no pattern thus also proves that the call empties the string.
void ExpectPatterns(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    VariantPatternBuilder builder;
    builder.Construct(nullptr, c.country);
    UniString pattern = U(u"STALE");
    const bool built = builder.BuildWordPattern(pattern, U(c.word), c.kind, c.position);
    const std::string label = std::string(CountryAlpha3Code(c.country)) + " " + Narrow(U(c.word)) +
                              " kind " + std::to_string(c.kind) + " position " +
                              std::to_string(c.position);
    // The expected flag is derived from the expected text: an empty text means that the call must
    // return false.
    EXPECT_EQ(built, c.expected[0] != '\0') << label;
    EXPECT_EQ(Narrow(pattern), c.expected) << label;
  }
}

TEST(VariantPatternBuilderTest, SaintTitles) {
  ExpectPatterns({
      {Country::kDEU, u"ST.PETER", 0, kWordOnly, "(SANKT^ST.^) PETER"},
      {Country::kDEU, u"ST.", 5, kWordFirst, "(SANKT^ST.^)"},
      {Country::kDEU, u"SANKT", 0, kWordOnly, "(SANKT^ST^)"},
      {Country::kDEU, u"ST.", 0, kWordLast, ""},
      {Country::kDEU, u"SANKT", 0, kWordLast, ""},
      {Country::kIRL, u"SAINT", 5, kWordOnly, "(SAINT^ST.^) "},
      {Country::kIRL, u"ST.JOHN", 0, kWordFirst, "(SAINT^ST.^) JOHN"},
      {Country::kCAN, u"SAINT", 5, kWordFirst, "(SAINT^?ST.^)"},
      {Country::kCAN, u"SAINT", 5, kWordLast, ""},
      {Country::kGBR, u"SAINT", 5, kWordBetween, ""},
      {Country::kITA, u"SAINT", 5, kWordOnly, "(SAINT^ST.^)"},
  });
}

// The number without its zeros comes first and the written form stays as an alternative: 007 gives
// 7|007. Hong Kong puts the number word before both. Zeros alone, or zeros followed by a letter or
// a blank, give no pattern.
TEST(VariantPatternBuilderTest, LeadingZeros) {
  ExpectPatterns({
      {Country::kNLD, u"007", 0, kWordOnly, "7|007^^"},
      {Country::kHKG, u"07", 2, kWordOnly, "SEVEN|7|07^"},
      {Country::kHKG, u"SEVEN", 2, kWordBetween, "SEVEN|7^"},
      {Country::kNLD, u"00", 0, kWordOnly, ""},
      {Country::kNLD, u"0A", 0, kWordOnly, ""},
      {Country::kNLD, u"0 7", 0, kWordOnly, ""},
      {Country::kNLD, u"0", 0, kWordOnly, ""},
      {Country::kTHA, u"0LANE", 0, kWordOnly, ""},
  });
}

// Rows come in pairs where kind or position decides: ERSTE has a pattern for kind 0 but not for
// kind 5, KRA in first position but not in last. For Korea the kind picks the suffix to add: JUNG
// with kind 5 becomes JUNGGU, GANGNAM with kind 6 becomes GANGNAMSI. JUNGGU, which has its suffix
// already, gives nothing.
TEST(VariantPatternBuilderTest, CountryTables) {
  ExpectPatterns({
      {Country::kDEU, u"ERSTE", 0, kWordBetween, "ERSTE^1.^"},
      {Country::kAUT, u"KLG", 0, kWordOnly, "KLEINGARTENVEREIN^KLG^"},
      {Country::kDEU, u"ERSTE", 5, kWordBetween, ""},
      {Country::kAUS, u"MT", 0, kWordOnly, "MOUNT?^?MT^"},
      {Country::kCAN, u"SD", 0, kWordOnly, "SIDE^SD^"},
      {Country::kCAN, u"FIRST", 0, kWordOnly, "FIRST^1ST^"},
      {Country::kCAN, u"TWENTY FIRST", 0, kWordOnly, ""},  // only the first 20 rows
      {Country::kCAN, u"STE", 0, kWordFirst, "SAINTE^STE^"},
      {Country::kCAN, u"SAINT", 0, kWordOnly, "SAINT^ST^"},
      {Country::kCAN, u"ST", 0, kWordBetween, "SAINT^ST^"},
      {Country::kCAN, u"STE", 5, kWordOnly, ""},  // a municipality's saint has its own rule
      {Country::kCHN, u"NE", 0, kWordOnly, "NORTHEAST^NE^"},
      {Country::kCOL, u"KRA", 0, kWordFirst, "CARRERA^CR|?KRA^"},
      {Country::kCOL, u"KRA", 0, kWordLast, ""},
      {Country::kESP, u"C", 0, kWordBetween, "CALLE^CL|C^"},
      {Country::kITA, u"G", 0, kWordFirst, "GENERAL?^G^"},
      {Country::kITA, u"GENERAL", 0, kWordLast, ""},
      {Country::kITA, u"TRV", 0, kWordLast, "TRAVERSA?^TRV^"},
      {Country::kMEX, u"SMZA", 5, kWordOnly, "SUPERMANZANA^SMZA|SMZ^"},
      {Country::kSVK, u"SNP", 0, kWordOnly, "SLOVENSKEHO NARODNEHO POVSTANIA^S~N~P^"},
      {Country::kSVK, u"GEN", 0, kWordOnly, "GENERALA|GENERAL^GEN^"},
      {Country::kTHA, u"YAEK", 0, kWordOnly, "LANE|YAEK^^"},
      {Country::kTUR, u"MH", 5, kWordOnly, "MAHALLE|MAHALLESI^MAH|MH^"},
      {Country::kTUR, u"MH", 0, kWordOnly, ""},
      {Country::kKOR, u"JUNGGU", 5, kWordOnly, ""},
      {Country::kKOR, u"JUNG", 5, kWordOnly, "JUNGGU^JUNG^"},
      {Country::kKOR, u"GANGNAM", 6, kWordLast, "GANGNAMSI^GANGNAM^"},
      {Country::kKOR, u"JUNG", 5, kWordBetween, ""},
      {Country::kNLD, u"STRAAT", 0, kWordOnly, ""},
  });
}

TEST(VariantPatternBuilderTest, SingaporeRules) {
  UniString drv = U(u"DRV");
  // The expected pattern for DRIVE depends on the keyword table: a short form that is no keyword
  // gets a question mark. Asking IsElementKeyword keeps this test right when DRV enters or leaves
  // that table.
  const bool drvIsKeyword = IsElementKeyword(drv, Country::kSGP, 1, false);
  // Words without a listed short form lose their vowels: ORCHARD becomes RCHRD, with the question
  // mark, and only when it stands alone. A word with a digit in it gets no such form.
  ExpectPatterns({
      {Country::kSGP, u"DR", 0, kWordLast, "DRIVE^DR^"},
      {Country::kSGP, u"DR", 0, kWordBetween, ""},
      {Country::kSGP, u"ROAD", 0, kWordBetween, "ROAD^RD^"},
      {Country::kSGP, u"ORCHARD", 0, kWordOnly, "ORCHARD^?RCHRD^"},
      {Country::kSGP, u"ORCHARD", 0, kWordBetween, ""},
      {Country::kSGP, u"BOON", 0, kWordOnly, ""},
      {Country::kSGP, u"AUDIO", 0, kWordOnly, ""},   // short form D: too short
      {Country::kSGP, u"RHYTHM", 0, kWordOnly, ""},  // no vowel dropped
      {Country::kSGP, u"ORCH4RD", 0, kWordOnly, ""},
      {Country::kSGP, u"DRIVE", 0, kWordLast, drvIsKeyword ? "DRIVE^DRV^" : "DRIVE^?DRV^"},
  });
}

// LIMITED needs kind 2 here and gives nothing for kind 0. A floor text gives two groups, number
// first, whichever way round it was written: LEVEL 7 has the same order as FIRST FLOOR. It must
// consist of the number and the floor word alone, so a third word or a missing number yields
// nothing.
TEST(VariantPatternBuilderTest, BritishRules) {
  ExpectPatterns({
      {Country::kGBR, u"LIMITED", 2, kWordLast, "LIMITED?^LTD^"},
      {Country::kGBR, u"EST", 4, kWordOnly, "ESTATE?^EST^"},
      {Country::kGBR, u"LIMITED", 0, kWordLast, ""},
      {Country::kGBR, u"PARK HOMES", 0, kWordOnly, "(PARK HOMES|?MOBILE HOMESITE^^)"},
      {Country::kGBR, u"FIRST FLOOR", 0, kWordOnly, "(1ST|FIRST|1|ONE^^)(FLOOR|LEVEL|LV|L|FL^^)"},
      {Country::kGBR, u"SECOND FLOOR", 0, kWordLast, "(2ND|SECOND|2|TWO^^)(FLOOR|LEVEL|LV|L|FL^^)"},
      // The substring 1 comes first: the pattern of 1.
      {Country::kGBR, u"12TH FLOOR", 0, kWordOnly, "(1ST|FIRST|1|ONE^^)(FLOOR|LEVEL|LV|L|FL^^)"},
      {Country::kGBR, u"LEVEL 7", 0, kWordOnly, "(7TH|SEVENTH|7|SEVEN^^)(FLOOR|LEVEL|LV|L|FL^^)"},
      {Country::kGBR, u"TOP FLOOR", 0, kWordOnly, ""},
      {Country::kGBR, u"FIRST FLOOR FRONT", 0, kWordOnly, ""},
      {Country::kGBR, u"FIRST FLOOR", 0, kWordBetween, ""},
  });
}

// An empty word differs from a word without a pattern: the call returns false but leaves the
// string as it was, where the other case empties it.
TEST(VariantPatternBuilderTest, EmptyWordLeavesThePattern) {
  VariantPatternBuilder builder;
  builder.Construct(nullptr, Country::kDEU);
  // Number variants are off after Construct, so a caller who wants them has to turn them on.
  EXPECT_FALSE(builder.GetNumberVariants());
  UniString pattern = U(u"KEPT");
  EXPECT_FALSE(builder.BuildWordPattern(pattern, UniString(), 0, kWordOnly));
  EXPECT_EQ(Narrow(pattern), "KEPT");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

using Testing::Narrow;
using Testing::U;

// Like Case, but with the number switch in place of the position, which is kWordBetween for every
// row.
struct FlagCase {
  Country::Index country;
  std::u16string word;
  std::uint32_t kind;
  bool numberVariants;
  const char* expected;
};

// Number words need the switch: DEUX and DOIS give nothing without it, and 2 or 2|II with it. Kind
// still matters: BAT has a pattern for kind 0 but not for 4 or 5. In an expected text the escape
// \xAA must be followed by a character that is no hex digit, here a bar, or the escape would run
// on.
TEST(FrenchBrazilianVariantsTest, WordRules) {
  const FlagCase cases[] = {
      {Country::kFRA, u"PTE", 0, false, "PETITE^PTE^"},
      {Country::kFRA, u"CHAMBRE", 0, false, "CHAMBRE^CHAM^"},
      {Country::kFRA, u"QU", 5, false, "QUARTIER^QU^"},
      {Country::kFRA, u"LOT", 0, false, "LOTTISSEMENT^LOT^"},
      {Country::kFRA, u"ZI", 0, false, "ZONE INDUSTRIELLE^Z~I^"},
      {Country::kBEL, u"ROND POINT", 5, false, "ROND POINT^R~PT^"},
      {Country::kFRA, u"ACH", 2, false, ""},
      {Country::kFRA, u"DEUX", 0, false, ""},
      {Country::kFRA, u"DEUX", 0, true, "DEUX^2^"},
      {Country::kFRA, u"1ER", 5, true, "PREMIER^1ER^"},
      {Country::kFRA, u"PREMIERE", 0, true, "PREMIERE^1ERE^"},  // the abbreviation row first
      {Country::kFRA, u"RES", 2, false, "RESIDENCE^RES^"},
      {Country::kFRA, u"BAT", 0, false, "BATIMENT^BAT^"},
      {Country::kFRA, u"BAT", 5, false, ""},
      {Country::kFRA, u"BAT", 4, false, ""},
      {Country::kBRA, u"QD.", 0, false, "QUADRA^QD|QU|Q^"},
      {Country::kBRA, u"AA", 0, false, "AREA ADE^^"},
      {Country::kBRA, u"AE", 0, false, "AREA ESPECIAL^A~E^"},
      {Country::kBRA, u"DOIS", 0, false, ""},
      {Country::kBRA, u"DOIS", 5, true, "DOIS^2|II^"},
      {Country::kBRA, u"SEGUND", 0, true, "SEGUND^2\xAA|II.^"},
      {Country::kBRA, u"UM", 0, true, "UM^1|I^"},
      {Country::kBRA, u"QUADRA", 5, true, ""},
      {Country::kBRA, u"QUADRA", 2, false, ""},
  };
  for (const FlagCase& c : cases) {
    VariantPatternBuilder builder;
    builder.Construct(nullptr, c.country);
    builder.SetNumberVariants(c.numberVariants);
    UniString pattern;
    const bool built = builder.BuildWordPattern(pattern, U(c.word), c.kind, kWordBetween);
    std::string latin1;
    // Each unit becomes one byte, so U+00AA in the pattern compares equal to the byte 0xAA in the
    // expected text of SEGUND.
    for (std::uint32_t i = 0; i < pattern.GetUnitLength(); ++i)
      latin1 += static_cast<char>(pattern.GetUnits()[i]);
    EXPECT_EQ(built, c.expected[0] != '\0') << Narrow(U(c.word));
    EXPECT_EQ(latin1, c.expected) << Narrow(U(c.word)) << " kind " << c.kind;
  }
}

// The number must stand at the start and end at a word boundary: 22 A matches, but 211 LOTE and
// VINTE E UMA CASA do not. On a match it is cut from the text together with the blanks around the
// rest, so XXIX with QUADRA leaves QUADRA. VINTE E UM alone matches and leaves an empty text.
TEST(FrenchBrazilianVariantsTest, PortugueseCompoundNumbers) {
  const struct {
    std::u16string text;
    const char* pattern;  // "" for no match
    std::u16string rest;
  } cases[] = {
      {u"VINTE E UM LOTE 5", "VINTE E UM^21|XXI^", u"LOTE 5"},
      {u"XXIX  QUADRA ", "VINTE E NOVE^29|XXIX^", u"QUADRA"},
      {u"22 A", "VINTE E DOIS^22|XXII^", u"A"},
      {u"VINTE E UM", "VINTE E UM^21|XXI^", u""},
      {u"211 LOTE", "", u"211 LOTE"},
      {u"21", "", u"21"},  // a single word
      {u"VINTE E UMA CASA", "", u"VINTE E UMA CASA"},
  };
  for (const auto& c : cases) {
    // The text is both input and output, hence a new copy for each row. Without a match neither
    // string may change, which KEPT shows for the pattern.
    UniString pattern = U(u"KEPT");
    UniString text = U(c.text);
    const bool matched = BuildPortugueseCompoundNumberPattern(pattern, text);
    EXPECT_EQ(matched, c.pattern[0] != '\0') << Narrow(U(c.text));
    EXPECT_EQ(Narrow(pattern), matched ? c.pattern : "KEPT") << Narrow(U(c.text));
    EXPECT_EQ(Narrow(text), Narrow(U(c.rest))) << Narrow(U(c.text));
  }
}

// The swap works in both directions, and several words can change at once: SAINT ST becomes ST
// SAINT. In the rows where a saint form is swapped the numbers stay, as the 2 in SAINT JEAN 2;
// without one they change, so 1ER MAI 2 becomes PREMIER MAI DEUX. When nothing is swapped the
// output still receives the text, with double blanks reduced to one.
TEST(FrenchBrazilianVariantsTest, SwapFrenchShortForms) {
  const struct {
    std::u16string text;
    bool swapped;
    const char* expected;
  } cases[] = {
      {u"ST JEAN", true, "SAINT JEAN"},
      {u"RUE DU HUIT MAI", true, "RUE DU 8 MAI"},
      {u"SAINT JEAN 2", true, "ST JEAN 2"},
      {u"ST DEUX", true, "SAINT DEUX"},
      {u"SAINT ST", true, "ST SAINT"},
      {u"1ER MAI 2", true, "PREMIER MAI DEUX"},
      {u"STE. ANNE", true, "SAINTE ANNE"},
      {u"RUE  DE LA PAIX", false, "RUE DE LA PAIX"},
      {u"", false, ""},
  };
  // One builder serves all rows, so a call must leave nothing behind that changes the next. The
  // number switch is never set, yet numbers are swapped.
  VariantPatternBuilder builder;
  builder.Construct(nullptr, Country::kFRA);
  for (const auto& c : cases) {
    UniString output;
    EXPECT_EQ(builder.SwapFrenchShortForms(output, U(c.text)), c.swapped) << Narrow(U(c.text));
    EXPECT_EQ(Narrow(output), c.expected) << Narrow(U(c.text));
  }
}

}  // namespace
}  // namespace QV
