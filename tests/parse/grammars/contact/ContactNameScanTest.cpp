// The contact rules of plain name lines (1, 501, 601) on real tokens: which
// lines the scan accepts and at which score, the split of two persons at a
// join, the name parts the build writes, and a hostile line of many joins
// that must finish at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/ParseWorkspace.h"
#include "parse/grammars/contact/ContactNameScan.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Case {
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // 0: refused
};

void Check(std::int32_t country, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ParserOnRegion p(country);
    p.SetList(ContactGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar2(2, true);
    EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
    if (!ok || c.score == 0) continue;
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetHintMask(), R_CNT) << c.rule << " " << Narrow(c.text);
  }
}

TEST(ContactNameScanTest, ScoresByTheMixOfWords) {
  // JOHN and MARY are given names of the dictionary; SMITH and the other
  // surnames are not in it. Every score is the second-pass one (60 - P).
  Check(Country::kGBR, {
      {1, u"JOHN SMITH", 45},      // base 5, one unknown word: P 15
      {1, u"JOHN", 55},            // P 5
      {1, u"J K", 0},              // initials only
      {1, u"SMITH JONES", 0},      // nothing known
      {1, u"JOHN SMITH GMBH", 0},  // a company word ends it
      {1, u"JOHN SMITH LTD", 0},
      {1, u"JOHN CO SMITH", 0},    // "CO" anywhere
      {1, u"JOHN SMITH GREEN", 0}, // ends in a street-type word (class 0x800)
      {1, u"C/O JOHN SMITH", 0},   // care-of lines belong to other rules
      {601, u"C/O JOHN SMITH", 0},
      {501, u"JOHN SMITH", 45},
      {701, u"JOHN SMITH", 45},
      {701, u"C/O JOHN SMITH", 0},
      {401, u"C/O JOHN SMITH", 15},  // no care-of prelude: the care-of word opens it, P 45
      {1, u"JOHN ZORB KLAMP FRUNT BLIX QUARM DRELL", 1},  // P 65 capped at 59
  });
}

TEST(ContactNameScanTest, SplitsTwoPersonsAtAJoin) {
  Check(Country::kGBR, {
      {1, u"JOHN SMITH AND MARY SMITH", 45},  // the halves' average
      {1, u"JOHN & MARY", 55},                // "&" after JOHN: JOHN stays left
      {1, u"JOHN AND SMITH", 35},             // SMITH alone fails: no split, two unknown
      {1, u"AND JOHN", 45},                   // nothing on the left
  });
}

TEST(ContactNameScanTest, HostileLineOfManyJoinsFinishesAtOnce) {
  // 21 names joined by 20 "AND": each half is scanned once per line.
  std::u16string line = u"X";
  for (int i = 0; i < 20; ++i) line += u" AND X";
  ParserOnRegion p(Country::kGBR);
  p.SetList(ContactGrammar, {1});
  TextSegment s = p.AddText(line);
  const auto start = std::chrono::steady_clock::now();
  s.MatchSubGrammar2(2, true);
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(spent).count(), 5);

  std::u16string named = u"JOHN";
  for (int i = 0; i < 20; ++i) named += u" AND JOHN";
  ParserOnRegion q(Country::kGBR);
  q.SetList(ContactGrammar, {1});
  TextSegment t = q.AddText(named);
  EXPECT_TRUE(t.MatchSubGrammar2(2, true));
  EXPECT_EQ(t.GetScore(), 55);
}

struct Parts {
  std::u16string salutation, title, first, middle, last;
  std::uint64_t persons = 0;
};

Parts Build(std::int32_t country, std::int32_t rule, const std::u16string& text,
            std::uint64_t held = 0) {
  ParserOnRegion p(country);
  p.parser->GetWorkspace()->CountryIndex = country;
  p.SetList(ContactGrammar, {rule});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  for (std::uint64_t i = 0; i < held; ++i) {
    results.AddValue(results.ContactList, TokenRange::ConstructSub(s, 0, 1));
  }
  ContactValue value(a, s);
  Parts out;
  EXPECT_TRUE(StartSubGrammar2(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  out.salutation = Units(ContactSalutation(value));
  out.title = Units(ContactTitle(value));
  out.first = Units(ContactFirstName(value));
  out.middle = Units(ContactMiddleName(value));
  out.last = Units(ContactLastName(value));
  out.persons = results.ContactList.Count() - held;
  return out;
}

TEST(ContactNameScanTest, BuildsNameParts) {
  Parts p = Build(Country::kGBR, 1, u"JOHN SMITH");
  EXPECT_EQ(p.first, u"JOHN");
  EXPECT_EQ(p.last, u"SMITH");
  EXPECT_EQ(p.middle, u"");

  p = Build(Country::kGBR, 1, u"JOHN PAUL GEORGE SMITH");
  EXPECT_EQ(p.first, u"JOHN");
  EXPECT_EQ(p.middle, u"PAUL GEORGE");
  EXPECT_EQ(p.last, u"SMITH");

  p = Build(Country::kGBR, 1, u"JOHN");  // a single name is a last name
  EXPECT_EQ(p.first, u"");
  EXPECT_EQ(p.last, u"JOHN");

  p = Build(Country::kHUN, 1, u"SMITH JOHN");  // HUN writes the family name first
  EXPECT_EQ(p.first, u"JOHN");
  EXPECT_EQ(p.last, u"SMITH");
  p = Build(Country::kHUN, 501, u"SMITH JOHN");  // the one-unit form does not swap
  EXPECT_EQ(p.first, u"SMITH");
  EXPECT_EQ(p.last, u"JOHN");
}

TEST(ContactNameScanTest, SplitBuildHandsBothPersonsOn) {
  Parts p = Build(Country::kGBR, 1, u"JOHN SMITH AND MARY SMITH");
  EXPECT_EQ(p.persons, 2u);
  EXPECT_EQ(p.first, u"");
  EXPECT_EQ(p.last, u"");
  // Two values held: the left person fits, the right one stays with the value.
  p = Build(Country::kGBR, 1, u"JOHN SMITH AND MARY JONES", 2);
  EXPECT_EQ(p.persons, 1u);
  EXPECT_EQ(p.first, u"MARY");
  EXPECT_EQ(p.last, u"JONES");
  // Three held: neither fits, the value takes the whole line.
  p = Build(Country::kGBR, 1, u"JOHN SMITH AND MARY JONES", 3);
  EXPECT_EQ(p.persons, 0u);
  EXPECT_EQ(p.first, u"JOHN");
  EXPECT_EQ(p.middle, u"SMITH AND MARY");
  EXPECT_EQ(p.last, u"JONES");
}

// The marker rules: C / O written apart, and a care-of marker before a
// name that is no organisation (ACME LTD is one for the partner list).
TEST(ContactNameScanTest, CareOfMarkerRules) {
  const struct {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
    std::u16string salutation, name;
  } cases[] = {
      {2, u"C / O SMITH", true, u"C / O", u"SMITH"},
      {2, u"C / A SMITH", false, u"", u""},
      {606, u"C/O JOHN SMITH", true, u"C/O ", u"JOHN SMITH"},
      {606, u"C/O ACME LTD", false, u"", u""},
      {606, u"JOHN SMITH", false, u"", u""},
      {6, u"C/O JOHN SMITH", true, u"C/O", u"JOHN SMITH"},  // no separator after C/O
      {6, u"C/O", false, u"", u""},                         // nothing after the marker
      {40, u"C/-", true, u"C", u""},  // C/- is a contact word; its text drops the trailing "/-"
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kAUS);
    p.SetList(ContactGrammar, {c.rule});
    p.SetList(OrganizationGrammar, {1});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar2(2, true);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (!ok || !c.accepted) continue;
    EXPECT_EQ(s.GetScore(), 60) << Narrow(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    ContactValue value(a, s);
    ASSERT_TRUE(StartSubGrammar2(*p.parser, s, value, nullptr, &results));
    EXPECT_EQ(Units(ContactSalutation(value)), c.salutation) << Narrow(c.text);
    EXPECT_EQ(Units(ContactName(value)), c.name) << Narrow(c.text);
  }
}

// A whole Thai line of the first input piece is a contact in THA only.
TEST(ContactNameScanTest, ThaiWholeLine) {
  const std::u16string thai = u"\u0E2A\u0E21\u0E0A\u0E32\u0E22 \u0E43\u0E08\u0E14\u0E35";
  for (const auto& c : {std::pair<std::int32_t, bool>{Country::kTHA, true},
                        {Country::kGBR, false}}) {
    ParserOnRegion p(c.first);
    p.parser->GetWorkspace()->CountryIndex = c.first;
    p.SetList(ContactGrammar, {800});
    TextSegment s = p.AddText(thai);
    EXPECT_EQ(s.MatchSubGrammar2(2, true), c.second) << c.first;
  }
  ParserOnRegion p(Country::kTHA);
  p.parser->GetWorkspace()->CountryIndex = Country::kTHA;
  p.SetList(ContactGrammar, {800});
  TextSegment latin = p.AddText(u"SOMCHAI JAIDEE");
  EXPECT_FALSE(latin.MatchSubGrammar2(2, true));  // no Thai script
}

TEST(ContactNameScanTest, Records) {
  using R = rulelisttest::RuleRecord;
  const std::uint32_t kLetters = RULE_KIND_LETTERS;
  rulelisttest::ExpectRuleRecords(ContactGrammar, {R{1, 1, kAny, 1, kAny, 2, kLetters},
                                                   R{501, 1, kAny, 1, kAny, 2, kLetters},
                                                   R{601, 1, kAny, 1, kAny, 2, kLetters},
                                                   R{401, 1, kAny, 1, kAny, 2, kLetters},
                                                   R{701, 1, kAny, 1, kAny, 2, kLetters},
                                                   R{2, 1, kAny, 2, kAny, 2},
                                                   R{5, 2, kAny, 3, kAny, 2},
                                                   R{100, 2, kAny, 2, kAny, 1},
                                                   R{110, 2, kAny, 2, kAny, 2},
                                                   R{111, 2, kAny, 2, kAny, 1},
                                                   R{405, 2, kAny, 3, kAny, 2},
                                                   R{504, 2, kAny, 2, kAny, 2},
                                                   R{605, 2, kAny, 3, kAny, 2},
                                                   R{606, 2, kAny, 2, kAny, 2},
                                                   R{704, 2, kAny, 2, kAny, 2},
                                                   R{706, 2, kAny, 2, kAny, 2},
                                                   R{4, 2, kAny, 2, kAny, 2},
                                                   R{6, 2, kAny, 2, kAny, 2},
                                                   R{40, 1, kAny, 1, kAny, 2},
                                                   R{404, 2, kAny, 2, kAny, 2},
                                                   R{604, 2, kAny, 2, kAny, 2},
                                                   R{705, 2, kAny, 3, kAny, 2},
                                                   R{800, 4, kAny, 1, kAny, 2}});
}

TEST(ContactNameScanTest, TrialOrders) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(rulelisttest::ListOf(Country::kGBR, ContactGrammar), (V{100, 1, 6, 5, 4, 40, 2}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kCAN, ContactGrammar), (V{110, 1, 6, 5, 4, 40}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kTHA, ContactGrammar), (V{1, 6, 5, 4, 40, 800}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kFRA, ContactGrammar), (V{1, 6, 5, 4, 40}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kDEU, ContactGrammar), (V{111, 1, 6, 5, 4, 40}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kAUS, ContactGrammar), (V{601, 606, 604, 605}));
}

}  // namespace
}  // namespace QV
