// The house-number splitters and shape tests on real tokens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/grammars/housenumber/HouseNumberSplitters.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::Units;

// Checks the helpers that cut a house-number text into parts or recognise a fixed shape of tokens
// and separators. Each test is a table that pairs accepted texts with near misses, often one
// separator or letter apart. Splitters return their parts through output ranges, and some fill
// these even when they return false, so the tables state the outputs for refused texts as well.
// Helpers that need rules or keywords run with a parser, the others directly on a token range.
TEST(HouseNumberSplittersTest, HyphenChains) {
  // The pieces must be joined by hyphens throughout and the last must be a number: "A-12" passes,
  // "12-A" does not. A single letter may come earlier, but not the two letters of "AB-12". One
  // number alone already counts as a chain.
  const struct {
    std::u16string text;
    bool expected;
  } cases[] = {
      {u"12-14-16", true}, {u"A-12", true},   {u"12", true},      {u"12-A", false},
      {u"12 14", false},   {u"AB-12", false}, {u"12/14", false},  {u"12-14 16", false},
  };
  for (const auto& c : cases) {
    TokenText t(Country::kGBR);
    t.Add(c.text);
    TokenRange r = t.Range();
    EXPECT_EQ(IsHyphenChainEndingInNumber(r), c.expected) << Narrow(c.text);
  }
  // An empty range has no last token to look at and must give false.
  TokenRange empty;
  EXPECT_FALSE(IsHyphenChainEndingInNumber(empty));
}

TEST(HouseNumberSplittersTest, FourTokenNumbers) {
  // The separators must come in the order hyphen, slash, comma, and all four parts must be
  // numbers. Blanks round a separator are allowed, but a blank cannot replace one, so "1 2/3,4"
  // fails.
  const struct {
    std::u16string text;
    bool expected;
  } cases[] = {
      {u"1-2/3,4", true}, {u"1 - 2 / 3 , 4", true}, {u"1 2/3,4", false},  // blank only
      {u"1-2/3", false},  {u"1-2/3,A", false},      {u"1-2/3-4-5", false},
      {u"1-2.3,4", false},
  };
  for (const auto& c : cases) {
    TokenText t(Country::kGBR);
    t.Add(c.text);
    TokenRange o1, o2, o3, o4;
    EXPECT_EQ(SplitFourTokenHouseNumber(t.Range(), o1, o2, o3, o4), c.expected) << Narrow(c.text);
    // The outputs are compared for accepted texts only; nothing is promised here about them after
    // a refusal.
    if (!c.expected) continue;
    // Both accepted texts must give the same four parts, so blanks and separators may not end up
    // in them.
    EXPECT_EQ(Units(o1.GetMatchText()), u"1");
    EXPECT_EQ(Units(o2.GetMatchText()), u"2");
    EXPECT_EQ(Units(o3.GetMatchText()), u"3");
    EXPECT_EQ(Units(o4.GetMatchText()), u"4");
  }
}

TEST(HouseNumberSplittersTest, HouseWordPrefix) {
  // The outputs are filled in on refusals too: "HOUSE 12 14" returns false, yet the word is HOUSE
  // and the rest "12 14". Callers must go by the result and not by a non-empty word.
  const struct {
    std::u16string text;
    bool expected;
    std::u16string word, sign, rest;
  } cases[] = {
      {u"HOUSE 12", true, u"HOUSE", u"", u"12"},
      {u"H # 12", true, u"H", u"#", u"12"},
      {u"# 12", true, u"", u"#", u"12"},
      {u"BLDG A.12", true, u"BLDG", u"", u"A.12"},
      {u"BUILDING A 12", false, u"BUILDING", u"", u"A 12"},  // a blank after the letter
      {u"HOUSE 12 14", false, u"HOUSE", u"", u"12 14"},
      {u"12", false, u"", u"", u"12"},                       // neither word nor sign
      {u"HOUSE ROSE", false, u"HOUSE", u"", u"ROSE"},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(Country::kGBR);
    TextSegment s = p.AddText(c.text);
    // The outputs start as copies of the whole text, so an expected empty word or sign proves that
    // the splitter clears it.
    TextSegment word = s, sign = s, rest = s;
    EXPECT_EQ(SplitHouseWordPrefix(s, nullptr, *p.parser, word, sign, rest), c.expected)
        << Narrow(c.text);
    EXPECT_EQ(Units(word.GetMatchText()), c.word) << Narrow(c.text);
    EXPECT_EQ(Units(sign.GetMatchText()), c.sign) << Narrow(c.text);
    EXPECT_EQ(Units(rest.GetMatchText()), c.rest) << Narrow(c.text);
    EXPECT_EQ(Units(s.GetMatchText()), c.text) << "the caller's segment stays";
  }
}

TEST(HouseNumberSplittersTest, NumberAndLocality) {
  // A synthetic locality grammar: BAD, EMS and BAD EMS are localities; the
  // house numbers are the built-in plain-number rule.
  parsetesting::SyntheticRules rules;
  const std::vector<std::u16string> localities = {u"BAD", u"EMS", u"BAD EMS", u"ULM"};
  // The names are captured by value, so the rule keeps its own copy of the list.
  rules.Add(LocalityGrammar, 1, [localities](TextSegment& s, GeneralParser&, GrammarRunState&,
                                              std::uint32_t) {
    for (const std::u16string& name : localities) {
      // The whole segment must equal a name: "BAD EMS" is a locality, "ULM EMS" is not, though
      // both of its words are.
      if (Units(s.GetMatchText()) == name) {
        s.AddHint(C_LO1, 1);
        return true;
      }
    }
    return false;
  });
  rules.Add(HouseNumberGrammar, 7, [](TextSegment& s, GeneralParser&, GrammarRunState&,
                                       std::uint32_t) {
    // Takes exactly one token of digits, so the number cannot stretch into the locality.
    if (s.GetCount() != 1 || s.GetFirstToken().digitsOnly == 0) return false;
    s.AddHint(D_NR, 1);
    return true;
  });
  // "12 BAD EMS" keeps the two-word name together, while "12 ULM EMS" ends with EMS. A false
  // result can still leave parts behind, as "12 ULM ROAD" does with 12 and ULM.
  const struct {
    std::u16string text;
    bool expected;
    std::u16string number, locality;
  } cases[] = {
      {u"12 ULM", true, u"12", u"ULM"},
      {u"12 BAD EMS", true, u"12", u"BAD EMS"},
      {u"12 ULM EMS", true, u"12", u"EMS"},       // the rest is a locality of its own
      {u"12 ULM ROAD", false, u"12", u"ULM"},
      // Nothing left after the number: the caller's locality stays and counts.
      {u"12", true, u"12", u"CALLER"},
      {u"ROAD", false, u"", u""},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(rules, Country::kDEU);
    p.SetList(LocalityGrammar, {1});
    p.SetList(HouseNumberGrammar, {7});
    TextSegment caller = p.AddText(u"CALLER");
    TextSegment s = p.AddText(c.text);
    // The locality comes in already set to CALLER, which makes three outcomes visible: kept when
    // the text ends after the number, replaced by a name that is found, and emptied for "ROAD".
    TokenRange number, locality(caller);
    EXPECT_EQ(SplitHouseNumberAndLocality(s, number, locality, nullptr, *p.parser), c.expected)
        << Narrow(c.text);
    EXPECT_EQ(Units(number.GetMatchText()), c.number) << Narrow(c.text);
    EXPECT_EQ(Units(locality.GetMatchText()), c.locality) << Narrow(c.text);
  }
}

TEST(HouseNumberSplittersTest, DashSlashShapes) {
  using Three = bool (*)(const TokenEntry&, const TokenEntry&, const TokenEntry&);
  using Four = bool (*)(const TokenEntry&, const TokenEntry&, const TokenEntry&,
                        const TokenEntry&);
  // Each row sets one of the two function pointers and leaves the other null; the loop uses this
  // to choose between three and four tokens.
  const struct {
    Three three;
    Four four;
    std::u16string text;
    bool expected;
  } cases[] = {
      {MatchDashSlashShape1, nullptr, u"12 A-5/", true},
      {MatchDashSlashShape1, nullptr, u"12A-5/", true},
      {MatchDashSlashShape1, nullptr, u"12 ABCD-5/", false},  // a word of four letters
      {MatchDashSlashShape1, nullptr, u"12 A-5", false},      // no slash at the end
      {MatchDashSlashShape1, nullptr, u"12 A-/5/", false},    // "-" with "/" is no dash
      {MatchDashSlashShape1, nullptr, u"12-A-5/", false},     // a dash after the number
      {MatchDashSlashShape2, nullptr, u"A 12-5/", true},
      {MatchDashSlashShape2, nullptr, u"AB 12-5/", false},
      {MatchDashSlashShape3, nullptr, u"12-5 A/", true},
      {MatchDashSlashShape3, nullptr, u"12-5 A", false},
      {MatchDashSlashShape6, nullptr, u"12-A 5/", true},
      {MatchDashSlashShape6, nullptr, u"12-AB 5/", false},
      {nullptr, MatchDashSlashShape4, u"12 A-5 B/", true},
      {nullptr, MatchDashSlashShape4, u"12 A-5 B", false},
      {nullptr, MatchDashSlashShape5, u"A 12-5 B/", true},
      {nullptr, MatchDashSlashShape5, u"A 12/5 B/", false},
      {nullptr, MatchDashSlashShape7, u"12 AB-C 5/", true},
      {nullptr, MatchDashSlashShape7, u"12 AB-CD 5/", false},
      {nullptr, MatchDashSlashShape8, u"A 12-B 5/", true},
      {nullptr, MatchDashSlashShape8, u"A 12-B 5-", false},
  };
  for (const auto& c : cases) {
    // A last token of a text has no separator after it: a token follows.
    TokenText t(Country::kGBR);
    // The added 9 is never passed to a shape function; it only gives the last tested token a
    // separator.
    t.Add(c.text + u" 9");
    TokenRange r = t.Range();
    if (c.three != nullptr) {
      // Three tokens and the added one. The count also proves that "12A-5/" splits into 12, A and
      // 5, without which the indexes below would point at the wrong tokens.
      ASSERT_EQ(r.GetCount(), 4u) << Narrow(c.text);
      EXPECT_EQ(c.three(r.GetToken(0), r.GetToken(1), r.GetToken(2)), c.expected)
          << Narrow(c.text);
    } else {
      // Four tokens and the added one; fatal, since the call below reads indexes up to 3.
      ASSERT_EQ(r.GetCount(), 5u) << Narrow(c.text);
      EXPECT_EQ(c.four(r.GetToken(0), r.GetToken(1), r.GetToken(2), r.GetToken(3)), c.expected)
          << Narrow(c.text);
    }
  }
}

}  // namespace
}  // namespace QV
