// The digit-group postal-code rules on real tokens (plain digit groups, a
// marker word, the own country code, country-specific scans), their builds,
// and the per-country trial orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Case {
  std::int32_t country;
  std::int32_t rule;  // above 100000: the second variant, run in pass 2
  std::u16string text;
  std::int32_t score;  // 0: refused; -1: accepted at any score
  bool dropFirst = false;  // the code follows another word of its input part
};

void Check(const Case& c) {
  ParserOnRegion p(c.country);
  p.SetList(PostalCodeGrammar, {c.rule});
  TextSegment s = p.AddText(c.text);
  if (c.dropFirst) {
    s = TextSegment::ConstructFromRange(TokenRange::ConstructSub(s, 1, s.GetCount() - 1));
  }
  const bool ok = s.MatchSubGrammar12(c.rule > 100000 ? 2 : 1, true);
  EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
  if (ok && c.score > 0) {
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetHintMask(), C_PC) << c.rule << " " << Narrow(c.text);
  }
}

TEST(PostalCodeRulesTest, ScoresByPassAndDigitCount) {
  const Case cases[] = {
      {Country::kDEU, 3, u"12345", 100},
      {Country::kDEU, 3, u"123 45", 90},       // 10 less for the separator
      {Country::kDEU, 3, u"1234", 0},          // pass 1 needs all five digits
      {Country::kDEU, 100003, u"1234", 80},    // pass 2: 20 less per missing digit
      {Country::kDEU, 100003, u"12 O 45", 70}, // a look-alike letter counted as a digit
      {Country::kDEU, 3, u"12 O 45", 0},
      {Country::kDEU, 3, u"1234567", 0},       // too long
      {Country::kDEU, 3, u"ABCDE", 0},
      {Country::kTHA, 3, u"123 45", 0},        // THA: no blank inside the code
      {Country::kTHA, 3, u"12345", 100},
      {Country::kAUT, 2, u"12 34", 90},
      {Country::kAUT, 2, u"12-34", 0},         // pass 1: blanks only
      {Country::kAUT, 100002, u"12-34", -1},  // pass 2 allows the hyphen
      {Country::kRUS, 4, u"123456", 100},
      {Country::kSGP, 4, u"1234", 100},        // SGP falls back to four digits
      {Country::kRUS, 4, u"1234", 0},
      {Country::kCHL, 5, u"1234567", 100},
      {Country::kUSA, 15, u"12345-6789", 90},
      {Country::kISL, 17, u"101", 100},
      {Country::kIRN, 60, u"1234567890", 100},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PostalCodeRulesTest, MarkerWordRules) {
  const Case cases[] = {
      {Country::kCUB, 6, u"10400", 100},
      {Country::kCUB, 6, u"CP 10400", 100},   // the marker is not counted
      {Country::kSEN, 6, u"CEP 10400", 100},
      {Country::kCUB, 6, u"XY 10400", 0},
      {Country::kCUB, 6, u"CP 1040", 0},
      {Country::kCUB, 100006, u"CP 1040", 80},
      {Country::kSLV, 7, u"CP 1101", 100},
      {Country::kSLV, 7, u"1101", 100},
      {Country::kSLV, 7, u"11011", 0},
      {Country::kBRA, 16, u"01310-100", 90},
      {Country::kBRA, 16, u"CEP 01310-100", 90},
      {Country::kLBN, 16, u"CEP 1234 5678", 0},  // the marker belongs to BRA only
      {Country::kLBN, 16, u"1234 5678", 90},
      {Country::kESP, 31, u"28001", 100},
      {Country::kESP, 31, u"CP 28001", 100},
      {Country::kESP, 31, u"280-01", 0},          // a hyphen after the third digit
      {Country::kESP, 31, u"E-28001", -1},       // one after a one-letter country code
      {Country::kESP, 100031, u"2801", 80},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PostalCodeRulesTest, OwnCountryCodeRules) {
  const Case cases[] = {
      {Country::kAND, 25, u"500", 0},  // the country code is required
      {Country::kAND, 25, u"AD500", -1},
      {Country::kAND, 25, u"AD 500", -1},
      {Country::kAND, 25, u"ESCALDES AD500", 0, true},  // pass 1: only at the start
      {Country::kAND, 100025, u"ESCALDES AD500", -1, true},
      {Country::kVCT, 26, u"VC0100", -1},
      {Country::kVCT, 26, u"KINGSTOWN VC0100", -1, true},  // anywhere
      {Country::kVCT, 26, u"0100", 0},
      {Country::kVGB, 100026, u"VG 1110", -1},
      {Country::kCYM, 27, u"KY1-1100", -1},
      {Country::kCYM, 27, u"1-1100", 0},
      {Country::kCYM, 27, u"KY1-110", 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PostalCodeRulesTest, FrenchAndBlankSeparatedRules) {
  const Case cases[] = {
      {Country::kFRA, 403, u"75001", 100},
      {Country::kFRA, 403, u"F 75001", -1},  // a single letter before a blank
      {Country::kFRA, 3, u"F 75001", 0},     // which the common scan refuses
      {Country::kFRA, 403, u"PARIS F-75001", -1, true},  // no origin test
      {Country::kFRA, 3, u"PARIS F-75001", 0, true},
      {Country::kFRA, 403, u"7500", 0},
      {Country::kFRA, 100403, u"7500", 80},
      {Country::kFRA, 100403, u"75.001", 0},  // pass 2 keeps blank and hyphen only
      {Country::kFRA, 100003, u"75.001", 90},
      {Country::kFRA, 100403, u"75-001", 90},
      {Country::kAUS, 602, u"2000", 100},
      {Country::kAUS, 602, u"20 00", 90},
      {Country::kAUS, 602, u"20-00", 0},
      {Country::kAUS, 100602, u"20-00", 90},
      {Country::kNZL, 702, u"6011", 100},
      {Country::kNZL, 702, u"601", 0},
      {Country::kNZL, 100702, u"601", 40},  // three digits or fewer
  };
  for (const Case& c : cases) Check(c);
}

TEST(PostalCodeRulesTest, FiveDigitRuleRefusesDependentLocalities) {
  // 47301 is a dependent-locality name of MYS in the shipped keyword list.
  const Case cases[] = {
      {Country::kMYS, 3, u"47301", 0},
      {Country::kMYS, 100003, u"47301", 0},
      {Country::kIDN, 3, u"47301", 100},
      {Country::kMYS, 3, u"47302", 100},
      {Country::kTHA, 100003, u"123 45", 0},  // THA: no blank inside, both passes
  };
  for (const Case& c : cases) Check(c);
}

TEST(PostalCodeRulesTest, Builds) {
  struct BuildCase {
    std::int32_t country, rule;
    std::u16string text, marker, countryCode, code;
    std::uint64_t residues;
  } cases[] = {
      {Country::kDEU, 3, u"10115", u"", u"", u"10115", 0},
      {Country::kDEU, 3, u"D-10115", u"", u"D", u"10115", 0},
      {Country::kRUS, 4, u"123456", u"", u"", u"123456", 0},
      {Country::kCUB, 6, u"CP 10400", u"CP", u"", u"10400", 0},
      {Country::kSLV, 7, u"CEP 1101", u"CEP", u"", u"1101", 0},
      {Country::kSLV, 7, u"1101", u"", u"", u"1101", 0},
      {Country::kESP, 31, u"CP 28001", u"", u"", u"28001", 1},  // marker kept aside
      {Country::kESP, 31, u"E-28001", u"", u"E", u"28001", 0},
      {Country::kAND, 25, u"AD500", u"", u"", u"AD500", 0},     // code kept whole
      {Country::kCYM, 27, u"KY1-1100", u"", u"", u"KY1-1100", 0},
      {Country::kFRA, 403, u"F-75001", u"", u"F", u"75001", 0},
      {Country::kAUS, 602, u"2000", u"", u"", u"2000", 0},
  };
  for (const BuildCase& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(PostalCodeGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    PostalCodeValue value(a, s);
    ASSERT_TRUE(StartSubGrammar12(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(C_PC), c.rule) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text1()), c.marker) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.countryCode) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text3()), c.code) << Narrow(c.text);
    EXPECT_EQ(value.Level, 1u) << Narrow(c.text);
    EXPECT_EQ(results.ResidueList.Count(), c.residues) << Narrow(c.text);
  }
}

std::vector<std::int32_t> StandardList(std::int32_t country) {
  RuleIdListSet set;
  CopyStandardRuleIdLists(country, set);
  std::vector<std::int32_t> out;
  const auto& list = set.lists[RuleIdBlockOf(PostalCodeGrammar)];
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

TEST(PostalCodeRulesTest, TrialOrders) {
  using V = std::vector<std::int32_t>;
  struct Row {
    std::int32_t country;
    V ids;
  } rows[] = {
      {Country::kNone, {}},
      {Country::kHKG, {}},
      {Country::kITA, {3, 100003}},
      {Country::kDEU, {3, 50, 100003}},
      {Country::kSGP, {4, 100002, 100004}},
      {Country::kATA, {8}},
      {Country::kGBR, {8, 100008}},
      {Country::kARM, {4, 2, 100002, 100004}},
      {Country::kBMU, {12, 100029, 100012}},
      {Country::kECU, {10, 20, 4, 100004, 100010, 100020}},
      {Country::kJPN, {17, 3, 5, 100003, 100005, 100017}},
      {Country::kSAU, {15, 3, 100015, 100003}},
      {Country::kYUG, {2, 3, 100004, 100003}},
      {Country::kVCT, {26, 13, 100013, 100026}},
      {Country::kNTZ, {4}},
  };
  for (const Row& r : rows) EXPECT_EQ(StandardList(r.country), r.ids) << r.country;

  // How many countries list each rule (and its second variant).
  struct Count {
    std::int32_t rule, lists;
  } counts[] = {{2, 55}, {100002, 54}, {3, 76}, {100003, 77}, {4, 27}, {100004, 24},
                {5, 7},  {100005, 6},  {15, 11}, {17, 9},     {8, 6},  {1, 0},
                {19, 0}, {24, 0}};
  std::int32_t empty = 0;
  for (const Count& c : counts) {
    std::int32_t n = 0;
    for (std::int32_t country = 1; country <= kMaxCountryIndex; ++country) {
      for (std::int32_t id : StandardList(country)) n += id == c.rule;
    }
    EXPECT_EQ(n, c.lists) << c.rule;
  }
  for (std::int32_t country = 1; country <= kMaxCountryIndex; ++country) {
    empty += StandardList(country).empty();
  }
  EXPECT_EQ(empty, 67);
  EXPECT_EQ(kMaxCountryIndex - empty, 183);
}

}  // namespace
}  // namespace QV
