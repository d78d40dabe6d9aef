/*
 * Checks the single parse values: their defaults, which fields survive Assign and copying, and how
 * rule ids and texts are read back. A value combines a token range with a rule id, an owner mask,
 * hints and its own text fields. Assign and the copying constructor treat these fields
 * differently, and most tests plant distinct numbers to show which ones come across. The later
 * tests cover the splitting of glued German street types and the component ranges of a locality
 * line.
 */
#include "parse/ParseValue.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

// The text gives four tokens, so start 3 with count 1 in the tests below means BERLIN.
class ParseValueTest : public ::testing::Test {
 protected:
  ParseValueTest() : tokenizer(nullptr, 57) {
    Add(tokenizer, u"12 MAIN STREET BERLIN");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
};

// A rule id above 100000 is reduced by that amount, so 100007 reads as 7, while 100000 itself and
// small ids such as 42 stay as they are. Asking with a kind that is not the owner, or with 0,
// gives 0 in both forms.
TEST_F(ParseValueTest, RuleIdsAnswerOnlyUnderTheOwnerMask) {
  const struct {
    std::int32_t ruleId;
    ElementHintMask asked;
    std::int32_t raw;
    std::int32_t reduced;
  } cases[] = {
      {100007, KIND_POSTAL_CODE, 100007, 7},
      {100000, KIND_POSTAL_CODE, 100000, 100000},
      {100001, KIND_POSTAL_CODE, 100001, 1},
      {42, KIND_POSTAL_CODE, 42, 42},
      {100007, KIND_LOCALITY, 0, 0},
      {42, 0, 0, 0},
  };
  for (const auto& c : cases) {
    PostalCodeToken value(allocator, whole);
    value.SetRule(c.ruleId, KIND_POSTAL_CODE, C_PC);
    EXPECT_EQ(value.GetRawRuleId(c.asked), c.raw) << c.ruleId;
    EXPECT_EQ(value.GetRuleId(c.asked), c.reduced) << c.ruleId;
  }
}

TEST_F(ParseValueTest, AssignKeepsTheRuleIdOnlyForTheKindsOwnDriver) {
  PostalCodeValue source(allocator, whole);
  // The owner is the postal code kind although the hints also name a locality. The second half
  // depends on this: the locality shares a hint with the source but is not its owner.
  source.SetRule(31, KIND_POSTAL_CODE, C_PC | C_LO1);
  source.range = TokenRange::ConstructSub(whole, 3, 1);
  source.Level = 4;
  source.Attribute = 9;
  source.ExtraAttribute = 77;

  PostalCodeValue postal(allocator, whole);
  postal.ExtraAttribute = 5;
  postal.Assign(source);
  EXPECT_EQ(postal.RuleId, 31);
  EXPECT_EQ(postal.OwnerMask, KIND_POSTAL_CODE);
  // The target keeps its own 5 and does not take the source's 77, so the extra attribute is not
  // part of an assignment.
  EXPECT_EQ(postal.ExtraAttribute, 5);

  // The same light fields assigned to a locality: no rule id, all the rest.
  LocalityToken light(allocator, whole);
  // The call goes through the common base because source and target are of different kinds. Level
  // and Attribute are then set separately on the next line.
  static_cast<ParseToken&>(light).Assign(source);
  light.Level = source.Level, light.Attribute = source.Attribute;
  LocalityValue locality(allocator, whole);
  locality.Assign(light);
  // Rule 31 belongs to the postal code kind, so it would be misleading on a locality and is
  // dropped, while hints, range and level still come across.
  EXPECT_EQ(locality.RuleId, 0);
  EXPECT_EQ(locality.HintMask, C_PC | C_LO1);
  EXPECT_EQ(locality.range.GetStart(), 3u);
  EXPECT_EQ(locality.range.GetCount(), 1u);
  EXPECT_EQ(locality.Level, 4u);
  EXPECT_EQ(locality.Attribute, 9);
  EXPECT_EQ(locality.ExtraAttribute, 0);
}

TEST_F(ParseValueTest, AssigningAStreetNeverTouchesLinkOrExtraAttribute) {
  StreetToken source(allocator, whole);
  source.SetRule(100003, KIND_STREET, D_ST);
  source.Link = 4;
  source.Level = 2;
  source.ExtraAttribute = 8;
  StreetValue street(allocator, whole);
  street.Link = 7;
  street.Assign(source);
  // The link ties a street to its house number, so the target keeps 7 and the source's 4 is
  // ignored.
  EXPECT_EQ(street.Link, 7);
  EXPECT_EQ(street.Level, 2u);
  EXPECT_EQ(street.ExtraAttribute, 0);
  EXPECT_EQ(street.GetRuleId(KIND_STREET), 3);
}

TEST_F(ParseValueTest, ConstructionDefaults) {
  StreetValue street(allocator, whole);
  HouseNumberValue number(allocator, whole);
  // Links start at -1, and streets and house numbers start at level 1, unlike the country's 0.
  EXPECT_EQ(street.Link, -1);
  EXPECT_EQ(street.Level, 1u);
  EXPECT_EQ(number.Link, -1);
  EXPECT_EQ(number.Level, 1u);
  CountryValue country(allocator, whole);
  EXPECT_EQ(country.Level, 0u);
  EXPECT_EQ(country.RuleId, 0);
  EXPECT_TRUE(country.IsEmpty());
  // The value's range is a copy of the base with fresh attributes.
  TokenRange marked = whole;
  // Rule and hint are planted on the base range to show that a new value takes over its tokens but
  // not its attributes.
  marked.SetRuleId(5);
  marked.AddHint(D_ST, 3);
  ResidueValue residue(allocator, marked);
  EXPECT_EQ(residue.range.GetCount(), whole.GetCount());
  EXPECT_EQ(residue.range.GetRuleId(), 0);
  EXPECT_EQ(residue.range.GetHintMask(), 0u);
}

TEST_F(ParseValueTest, CopiesCarryEverythingButTheExtraAttribute) {
  ContactValue contact(allocator, whole);
  contact.SetRule(12, KIND_CONTACT, R_CNT);
  contact.Level = 3;
  contact.Attribute = 6;
  contact.ExtraAttribute = 99;
  // The left Text is the value's field accessor, the right one the test helper that builds a
  // string.
  contact.Text(11) = Text(u"MR");
  ContactValue copy(allocator, whole, contact);
  EXPECT_EQ(copy.RuleId, 12);
  EXPECT_EQ(copy.OwnerMask, KIND_CONTACT);
  EXPECT_EQ(copy.Level, 3u);
  EXPECT_EQ(copy.Attribute, 6);
  EXPECT_EQ(copy.ExtraAttribute, 0);
  EXPECT_EQ(U(copy.Text(11)), u"MR");
  EXPECT_FALSE(copy.IsEmpty());

  HouseNumberValue number(allocator, whole);
  number.Link = 2;
  number.ExtraAttribute = 1;
  HouseNumberValue numberCopy(allocator, whole, number);
  // Unlike Assign, which leaves the target's link alone, a copy takes the link over. The extra
  // attribute is left out in both cases.
  EXPECT_EQ(numberCopy.Link, 2);
  EXPECT_EQ(numberCopy.ExtraAttribute, 0);
}

TEST_F(ParseValueTest, ADepartmentIsEmptyExactlyWhenItsTextIs) {
  DepartmentValue department(allocator, whole);
  // The range covers four tokens, yet the department counts as empty; later the range is emptied
  // and it still counts as filled. Only the text decides.
  EXPECT_FALSE(department.range.IsEmpty());
  EXPECT_TRUE(department.IsEmpty());
  department.Text1() = Text(u"SALES");
  EXPECT_FALSE(department.IsEmpty());
  department.range = TokenRange::ConstructSub(whole, 0, 0);
  EXPECT_FALSE(department.IsEmpty());
}

// A split needs one of the three countries, empty second and third texts, and a single word with
// something in front of the street type. HAUPTSTR becomes HAUPT and STR, whereas "STR" alone would
// leave no name and stays whole.
TEST_F(ParseValueTest, AssignFieldsSplitsAGluedStreetTypeInGermanSpeakingCountries) {
  const struct {
    std::int32_t country;
    std::u16string text1, text2, text3;
    std::u16string name, type;
  } cases[] = {
      {kCountryDEU, u"HAUPTSTR", u"", u"", u"HAUPT", u"STR"},
      {kCountryAUT, u"RINGSTRASSE", u"", u"", u"RING", u"STRASSE"},
      {kCountryCHE, u"BAHNHOFSTR", u"", u"", u"BAHNHOF", u"STR"},
      // Any street word of the country's dictionary, not only STRASSE.
      {kCountryDEU, u"MUEHLENDAMM", u"", u"", u"MUEHLEN", u"DAMM"},
      {kCountryDEU, u"SCHILLERUFER", u"", u"", u"SCHILLER", u"UFER"},
      {kCountryDEU, u"HAUPT STR", u"", u"", u"HAUPT STR", u""},
      {kCountryDEU, u"STR", u"", u"", u"STR", u""},
      {73, u"HAUPTSTR", u"", u"", u"HAUPTSTR", u""},
      {kCountryDEU, u"HAUPTSTR", u"AM", u"", u"HAUPTSTR", u""},
      {kCountryDEU, u"HAUPTSTR", u"", u"WEG", u"HAUPTSTR", u"WEG"},
  };
  for (const auto& c : cases) {
    StreetValue street(allocator, whole);
    street.Text6() = Text(u"KEEP");
    street.JoinFlags() = 0x80;
    // The arguments do not follow the field numbers: they fill Text4, Text2, Text1, Text3 and
    // Text5 in that order. Swapping two of them still compiles, as all are strings.
    street.AssignFields(Text(u"T4"), Text(c.text2), Text(c.text1), Text(c.text3), Text(u"T5"),
                        allocator, c.country);
    // A split replaces the join flags by 2 (type glued to the name).
    const bool split = c.name != c.text1;
    // The old flags are replaced, not extended: after a split 0x80 is gone and the value is 2, not
    // 0x82.
    EXPECT_EQ(street.JoinFlags(), split ? 2 : 0x80) << c.country << " " << c.text1.size();
    EXPECT_EQ(U(street.Text1()), c.name) << c.country << " " << c.text1.size();
    EXPECT_EQ(U(street.Text3()), c.type) << c.country << " " << c.text1.size();
    EXPECT_EQ(U(street.Text2()), c.text2);
    EXPECT_EQ(U(street.Text4()), u"T4");
    EXPECT_EQ(U(street.Text5()), u"T5");
    // Text6 is not among the arguments, so what it held before must survive.
    EXPECT_EQ(U(street.Text6()), u"KEEP");
  }
}

TEST_F(ParseValueTest, AssignFieldsFromItsOwnText) {
  StreetValue street(allocator, whole);
  street.Text1() = Text(u"HAUPTSTR");
  // The name passed in is the very field being written. The full word has to be read before Text1
  // is shortened, or the type STR would be lost.
  street.AssignFields(UniString(), UniString(), street.Text1(), UniString(), UniString(),
                      allocator, kCountryDEU);
  EXPECT_EQ(U(street.Text1()), u"HAUPT");
  EXPECT_EQ(U(street.Text3()), u"STR");
}

TEST_F(ParseValueTest, LocalityLineComponentsFollowTheBaseRange) {
  const TokenRange tail = TokenRange::ConstructSub(whole, 3, 1);
  LocalityLineValue line(allocator, whole);
  for (const TokenRange& c : line.Components) {
    EXPECT_EQ(c.GetCount(), whole.GetCount());
    EXPECT_EQ(c.GetScore(), 100);
  }
  EXPECT_FALSE(line.IsEmpty());
  line.Words[7] = 3;
  line.Trailing[11] = 12;
  LocalityValue locality(allocator, whole);
  locality.SetRule(8, KIND_LOCALITY, C_LO1);
  locality.Level = 2;
  locality.Attribute = 5;
  // The second pair is read back under index 1, since pairs are counted from 0. The rule id is not
  // taken over, but the hints are.
  line.AssignWithPair2(locality);
  EXPECT_EQ(line.RuleId, 0);
  EXPECT_EQ(line.HintMask, C_LO1);
  EXPECT_EQ(line.PairLevel(1), 2u);
  EXPECT_EQ(line.PairAttribute(1), 5u);

  // The copy is built on the one-token tail. Words and trailing numbers come from the source, but
  // the components are set anew from the given base, so they start at 3 instead of covering the
  // whole text.
  LocalityLineValue copy(allocator, tail, line);
  EXPECT_EQ(copy.Words[7], 3u);
  EXPECT_EQ(copy.Trailing[11], 12u);
  for (const TokenRange& c : copy.Components) {
    EXPECT_EQ(c.GetStart(), 3u);
    EXPECT_EQ(c.GetCount(), 1u);
  }
  const TokenRange none = TokenRange::ConstructSub(whole, 0, 0);
  // Here the range matters: without tokens a new line is empty, while the first one, also without
  // texts but with tokens, is not. A department decides this by its text instead.
  LocalityLineValue empty(allocator, none);
  EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
}  // namespace QV
