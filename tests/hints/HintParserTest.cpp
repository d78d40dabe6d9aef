// The hint parser's driver: the gates, the two inputs answered directly,
// the order and filter of the combinations and which of them are emitted.

#include "hints/HintParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using hinttesting::Text;
using Testing::Narrow;

using Combos = std::vector<std::pair<std::vector<ElementHintMask>, std::int32_t>>;

TEST_F(HintParserTest, NumberAndWordGiveThreeFixedCombinationsInOrder) {
  Run("12 Main");
  EXPECT_EQ(Combinations(), (Combos{{{D_NR, D_ST}, 100}, {{D_ST}, 98}, {{C_PC, C_LO1}, 96}}));
  AddressRecordList out(&heap);
  ASSERT_EQ(hints->EmitResults(out), 3u);
  ASSERT_EQ(out.Count(), 3u);
  // House number and street.
  EXPECT_EQ(Narrow(out[0].addressCode), "100");
  ASSERT_EQ(out[0].GetStreetCount(), 1u);
  EXPECT_EQ(Text(out[0].GetStreetElementList(0, 2)), "Main");
  ASSERT_EQ(out[0].GetStreetPartCount(0), 1u);
  EXPECT_EQ(Text(out[0].GetStreetPartElementList(0, 0, 0)), "12");
  EXPECT_EQ(out[0].GetStreetAttr2(0), 1u);
  EXPECT_EQ(out[0].GetPostalCodeCount(), 0u);
  // One street of both words.
  EXPECT_EQ(Narrow(out[1].addressCode), "98");
  ASSERT_EQ(out[1].GetStreetCount(), 1u);
  EXPECT_EQ(Text(out[1].GetStreetElementList(0, 2)), "12 Main");
  EXPECT_EQ(out[1].GetStreetPartCount(0), 0u);
  // Postal code and locality.
  EXPECT_EQ(Narrow(out[2].addressCode), "96");
  EXPECT_EQ(out[2].GetStreetCount(), 0u);
  ASSERT_EQ(out[2].GetPostalCodeCount(), 1u);
  EXPECT_EQ(Text(out[2].GetPostalCodeElementList(0, 3)), "12");
  ASSERT_EQ(out[2].GetLocalityCount(), 1u);
  EXPECT_EQ(Text(out[2].GetLocalityElementList(0, 1)), "Main");
  EXPECT_EQ(out[2].GetLocalityLevelFlags(0), 1u);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(out[i].processingFlag1, 1) << i;  // valid
    EXPECT_EQ(out[i].processingFlag2, 1) << i;  // pattern matched
  }
}

// Only a digit token followed by a letter token is answered directly; the
// postal-code answer comes first.
TEST_F(HintParserTest, InputsThatAreNotAnsweredDirectly) {
  const Combos fixed{{{D_NR, D_ST}, 100}, {{D_ST}, 98}, {{C_PC, C_LO1}, 96}};
  for (const char* text : {"Main 12", "12 Main 5", "12 34"}) {
    Run(text);
    EXPECT_NE(Combinations(), fixed) << text;
  }
  for (const char* text : {"", "   "}) {
    Run(text);
    EXPECT_EQ(hints->GetCombinations().GetCount(), 0u) << text;
  }
}

// A known postal code of at most 11 non-blank characters is the one
// answer; blanks count only against the length.
TEST_F(HintParserTest, KnownPostalCodeAloneIsTheOnlyCombination) {
  struct Case {
    const char* text;
    bool answered;
  } cases[] = {
      {"10115", true},
      {"10 115", true},         // the look-up drops the blank too
      {"12345678901", true},    // 11 characters
      {"1 2 3 4 5 6 7 8 9 0 1", true},
      {"10117", false},         // not in the data
      {"1", false},             // a single character is never looked up
  };
  for (const Case& c : cases) {
    Run(c.text);
    if (c.answered) {
      ASSERT_EQ(Combinations(), (Combos{{{C_PC}, 100}})) << c.text;
      const HintCombination& only = hints->GetCombinations().GetAt(0);
      EXPECT_EQ(only.GetState(), 1);
      EXPECT_TRUE(only.IsPatternMatched());
      EXPECT_EQ(only.GetGroup(0).GetCount(), hints->GetTokenCount()) << c.text;
      AddressRecordList out(&heap);
      ASSERT_EQ(hints->EmitResults(out), 1u);
      EXPECT_EQ(Text(out[0].GetPostalCodeElementList(0, 3)), c.text);
    } else {
      // Left to the corrector: whatever it finds, not the direct answer.
      EXPECT_NE(Combinations(), (Combos{{{C_PC}, 100}})) << c.text;
    }
  }
}

// A CEP typed alone in its written form "NNNNN-NNN" is the postal code the
// file keys without the hyphen.
TEST_F(HintParserTest, HyphenatedPostalCodeAloneIsTheOnlyCombination) {
  Testing::HintReference r;
  r.postalCodes = {"69953000"};
  r.shortestPostalCode = 8;
  r.longestPostalCode = 8;
  Open(r);
  Run("69953-000", Country::kBRA);
  ASSERT_EQ(Combinations(), (Combos{{{C_PC}, 100}}));
  AddressRecordList out(&heap);
  ASSERT_EQ(hints->EmitResults(out), 1u);
  EXPECT_EQ(Text(out[0].GetPostalCodeElementList(0, 3)), "69953-000");
  Run("69953-001", Country::kBRA);
  EXPECT_NE(Combinations(), (Combos{{{C_PC}, 100}}));
}

// A last comma part naming the parser's country is the country the address
// was recognised from, no element: without it the rest is a postal code
// alone. Another country's name stays in the text.
TEST_F(HintParserTest, LastCommaPartNamingTheCountryIsNoElement) {
  for (const char* text : {"10115, DEUTSCHLAND", "10115, Germany"}) {
    Run(text);
    ASSERT_EQ(Combinations(), (Combos{{{C_PC}, 100}})) << text;
    AddressRecordList out(&heap);
    ASSERT_EQ(hints->EmitResults(out), 1u);
    EXPECT_EQ(Text(out[0].GetPostalCodeElementList(0, 3)), "10115") << text;
  }
  Run("10115, FRANCE");
  EXPECT_NE(Combinations(), (Combos{{{C_PC}, 100}}));
}

// The postal-code answer wins over the number-and-word answer.
TEST_F(HintParserTest, PostalCodeAnswerComesBeforeNumberAndWord) {
  // "12" is a known code, "12 A" is not: the two-token answer applies.
  Run("12 A");
  EXPECT_EQ(hints->GetCombinations().GetCount(), 3u);
  Run("12");
  EXPECT_EQ(Combinations(), (Combos{{{C_PC}, 100}}));
}

// Texts the corrector reads: its best combination comes first, accepted,
// in order and matched by a pattern of the country.
TEST_F(HintParserTest, CorrectorCombinationComesFirst) {
  const struct {
    const char* text;
    std::vector<std::pair<ElementHintMask, std::uint64_t>> groups;
  } cases[] = {
      {"Hauptstrasse 5, 10115 Berlin", {{D_ST, 1}, {D_NR, 1}, {C_PC, 1}, {C_LO1, 1}}},
      {"Main Street 12", {{D_ST, 2}, {D_NR, 1}}},
      // A street of two words: the locality after the postal code is still
      // placed, though the groups no longer count the tokens.
      {"Hohe Strasse 10, 10115 Berlin", {{D_ST, 2}, {D_NR, 1}, {C_PC, 1}, {C_LO1, 1}}},
  };
  for (const auto& c : cases) {
    Run(c.text);
    ASSERT_GE(hints->GetCombinations().GetCount(), 1u) << c.text;
    const HintCombination& first = hints->GetCombinations().GetAt(0);
    std::vector<std::pair<ElementHintMask, std::uint64_t>> groups;
    for (std::uint64_t g = 0; g < first.GetGroupCount(); ++g) {
      groups.emplace_back(first.GetGroup(g).GetHintMask(), first.GetGroup(g).GetCount());
    }
    EXPECT_EQ(groups, c.groups) << c.text;
    EXPECT_EQ(first.GetState(), 1) << c.text;
    EXPECT_TRUE(first.IsPatternMatched()) << c.text;
    EXPECT_FALSE(first.IsOrderBroken()) << c.text;
    AddressRecordList out(&heap);
    EXPECT_GE(hints->EmitResults(out), 1u) << c.text;
  }
}

// A last piece naming the parse country (a name, a code, a short word such
// as DE or D) is the address's own country, not an element: it leaves the
// text before the tokens are cut, so the text reads as it does without it.
// Any other last piece (another country's short word too), and a country
// word without a delimiter before it or not last, stays in the tokens.
TEST_F(HintParserTest, TrailingNameOfTheOwnCountryIsLeftOut) {
  const struct {
    const char* text;
    const char* without;  // the text less the country word
    bool left;
    std::int32_t country = Country::kDEU;
  } cases[] = {
      {"Hauptstrasse 5, 10115 Berlin, Deutschland", "Hauptstrasse 5, 10115 Berlin", true},
      {"Hauptstrasse 5, 10115 Berlin,  germany ", "Hauptstrasse 5, 10115 Berlin", true},
      {"Hauptstrasse 5, 10115 Berlin, DEU", "Hauptstrasse 5, 10115 Berlin", true},
      {"Hauptstrasse 5, 10115 Berlin, DE", "Hauptstrasse 5, 10115 Berlin", true},
      {"Hauptstrasse 5, 10115 Berlin, d", "Hauptstrasse 5, 10115 Berlin", true},
      {"Hauptstrasse 5, 10115 Berlin, F", "Hauptstrasse 5, 10115 Berlin", false},
      {"Hauptstrasse 5, 10115 Berlin, CA", "Hauptstrasse 5, 10115 Berlin", false},
      {"Hauptstrasse 5, 10115 Berlin, Frankreich", "Hauptstrasse 5, 10115 Berlin", false},
      {"Hauptstrasse 5, 10115 Berlin Deutschland", "Hauptstrasse 5, 10115 Berlin", false},
      {"Hauptstrasse 5, Deutschland, 10115 Berlin", "Hauptstrasse 5, 10115 Berlin", false},
      {"Deutschland", "", false},
      {", Deutschland", "", false},
      // In France a dash between blanks ends the line as a comma does; a
      // dash joining words does not, and elsewhere it ends no line.
      {"5 RUE DES LILAS, 92160 ANTONY - FRANCE", "5 RUE DES LILAS, 92160 ANTONY", true,
       Country::kFRA},
      {"5 RUE DES LILAS - 92160 ANTONY - FRANCE", "5 RUE DES LILAS - 92160 ANTONY", true,
       Country::kFRA},
      {"5 RUE DES LILAS, 92160 ANTONY-FRANCE", "5 RUE DES LILAS, 92160 ANTONY", false,
       Country::kFRA},
      {"Hauptstrasse 5, 10115 Berlin - Deutschland", "Hauptstrasse 5, 10115 Berlin", false},
  };
  for (const auto& c : cases) ExpectReadAs(c.text, c.without, c.country, c.left);
  Run("Hauptstrasse 5, 10115 Berlin, Deutschland");
  ASSERT_GE(hints->GetCombinations().GetCount(), 1u);
  const HintCombination& first = hints->GetCombinations().GetAt(0);
  ASSERT_EQ(first.GetGroupCount(), 4u);
  EXPECT_EQ(first.GetGroup(3).GetHintMask(), C_LO1);
  EXPECT_EQ(first.GetGroup(3).GetCount(), 1u);
}

// A Brazilian "no number" written with its number sign (and a period after
// it) is read as the S/N it is; a sign inside a longer word, or another
// country's text, is read as typed.
TEST_F(HintParserTest, BrazilianNoNumberSignIsLeftOut) {
  const struct {
    const char* text;
    const char* without;  // the text as read without the sign
    std::int32_t country;
    bool left;
  } cases[] = {
      {"Rua Chile, S/N\xB0., Salvador - BA", "Rua Chile, S/N, Salvador - BA", Country::kBRA, true},
      {"Rua Chile S/N\xBA, Salvador - BA", "Rua Chile S/N, Salvador - BA", Country::kBRA, true},
      {"Rua Chile s/n\xBA. Salvador - BA", "Rua Chile s/n Salvador - BA", Country::kBRA, true},
      {"Rua Chile S/N\xB0X, Salvador - BA", "Rua Chile S/N, Salvador - BA", Country::kBRA, false},
      {"Hauptstrasse S/N\xB0., 10115 Berlin", "Hauptstrasse S/N, 10115 Berlin", Country::kDEU, false},
  };
  for (const auto& c : cases) ExpectReadAs(c.text, c.without, c.country, c.left);
}

// A complete text that opens with a recipient line (a first piece without
// digits whose first word is a salutation and whose other words, two or
// more, are names, two pieces or more after it) is read as the text after
// it, and every result carries the recipient as its contact. A first piece
// without a salutation, with a digit, with a street word (KING is also a
// salutation), or with only one piece after it stays in the tokens; a US
// one without a salutation is left out when it opens with a given name and
// the street line with its number follows it.
TEST_F(HintParserTest, LeadingRecipientLineIsReadAsTheContact) {
  const struct {
    std::int32_t country;
    const char* text;
    const char* without;  // the text after the recipient line
    const char* recipient;  // "": none left out
  } cases[] = {
      {Country::kDEU, "Herrn Max Mustermann, Hohe Strasse 10, 50667 Koeln", "Hohe Strasse 10, 50667 Koeln",
       "Herrn Max Mustermann"},
      {Country::kDEU, "Frau Erika Musterfrau, Hauptstrasse 5, 10115 Berlin", "Hauptstrasse 5, 10115 Berlin",
       "Frau Erika Musterfrau"},
      {Country::kGBR, "MR JOHN SMITH, 10 DOWNING STREET, LONDON SW1A 2AA", "10 DOWNING STREET, LONDON SW1A 2AA",
       "MR JOHN SMITH"},
      {Country::kFRA, "M. JEAN DUPONT, 5 RUE DES LILAS, 92160 ANTONY", "5 RUE DES LILAS, 92160 ANTONY",
       "M. JEAN DUPONT"},
      {Country::kDEU, "Max Mustermann, Hohe Strasse 10, 50667 Koeln", "Hohe Strasse 10, 50667 Koeln", ""},
      {Country::kDEU, "Herrn Max Mustermann 2, Hohe Strasse 10, 50667 Koeln", "Hohe Strasse 10, 50667 Koeln", ""},
      {Country::kDEU, "Herrn Max Mustermann, 50667 Koeln", "50667 Koeln", ""},
      {Country::kCAN, "KING ST W, TORONTO, ON", "TORONTO, ON", ""},
      {Country::kUSA, "JOHN SMITH, 412 ALLEN ST, TOMBSTONE AZ 85638", "412 ALLEN ST, TOMBSTONE AZ 85638",
       "JOHN SMITH"},
      {Country::kUSA, "MARY ANN JONES, 621 SW BROADWAY, PORTLAND OR", "621 SW BROADWAY, PORTLAND OR",
       "MARY ANN JONES"},
      {Country::kUSA, "JOHN SMITH, TOMBSTONE, AZ 85638", "TOMBSTONE, AZ 85638", ""},
      {Country::kUSA, "SMITH JOHN, 412 ALLEN ST, TOMBSTONE AZ 85638", "412 ALLEN ST, TOMBSTONE AZ 85638", ""},
      {Country::kUSA, "JOHN, 412 ALLEN ST, TOMBSTONE AZ 85638", "412 ALLEN ST, TOMBSTONE AZ 85638", ""},
      {Country::kGBR, "JOHN SMITH, 10 DOWNING STREET, LONDON SW1A 2AA", "10 DOWNING STREET, LONDON SW1A 2AA",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Run(c.without, c.country);
    const std::uint64_t tokens = hints->GetTokenCount();
    const Combos combinations = Combinations();
    Run(c.text, c.country);
    if (*c.recipient == '\0') {
      EXPECT_GT(hints->GetTokenCount(), tokens);
      continue;
    }
    EXPECT_EQ(hints->GetTokenCount(), tokens);
    EXPECT_EQ(Combinations(), combinations);
    AddressRecordList out(&heap);
    ASSERT_GE(hints->EmitResults(out), 1u);
    for (std::uint64_t i = 0; i < out.Count(); ++i) {
      ASSERT_EQ(out[i].GetContactCount(), 1u) << i;
      EXPECT_EQ(Text(out[i].GetContactElementList(0, 1)), c.recipient) << i;
    }
  }
}

// A locality that ends the text takes the words after it that carry no
// hint ("am Mainn", "(Main)"), up to four words in all; words another
// element may take (a postal code) stay out of it.
TEST_F(HintParserTest, LocalityEndingTheTextTakesTheWordsNoHintReaches) {
  const struct {
    const char* text;
    std::uint64_t localityWords;  // of the last group of the first combination; 0: none ends the text
  } cases[] = {
      {"Hauptstrasse 5, 10115 Frankfurt am Mainn", 3},
      {"Hauptstrasse 5, 10115 Frankfurt (Mainn)", 2},
      {"Hauptstrasse 5, 10115 Frankfurt am Mainn Oberrad", 4},
      {"Hauptstrasse 5, 10115 Frankfurt am Mainn Oberrad Nord", 0},
      {"Hauptstrasse 5, Frankfurt am 10115", 0},
  };
  for (const auto& c : cases) {
    Run(c.text);
    std::uint64_t words = 0;
    const CombinationList& list = hints->GetCombinations();
    for (std::uint64_t i = 0; i < list.GetCount() && words == 0; ++i) {
      const HintCombination& k = list.GetAt(i);
      if (k.GetState() != 1 || k.GetGroupCount() == 0) continue;
      const TokenRange& last = k.GetGroup(k.GetGroupCount() - 1);
      const bool endsText = last.GetStart() + last.GetCount() == hints->GetTokenCount();
      if (endsText && last.GetHintMask() == C_LO1 && last.GetCount() >= 2) words = last.GetCount();
    }
    EXPECT_EQ(words, c.localityWords) << c.text;
  }
}

// The groups of every accepted combination, each as mask and text.
std::vector<std::vector<std::pair<ElementHintMask, std::string>>> AcceptedGroups(
    const HintParser& hints) {
  std::vector<std::vector<std::pair<ElementHintMask, std::string>>> out;
  const CombinationList& list = hints.GetCombinations();
  for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
    const HintCombination& k = list.GetAt(i);
    if (k.GetState() != 1) continue;
    out.emplace_back();
    for (std::uint64_t g = 0; g < k.GetGroupCount(); ++g) {
      out.back().emplace_back(k.GetGroup(g).GetHintMask(), Narrow(k.GetGroup(g).GetText(0)));
    }
  }
  return out;
}

// A Canadian postal code is six tokens; a piece of it is no code of its own
// that leaves a digit over as a house number ("S0K4T" and the number 0).
TEST_F(HintParserTest, CanadianPostalCodeLendsNoDigitToAHouseNumber) {
  const struct {
    const char* text;
    const char* code;
    const char* number;  // the one number group every reading has, or ""
  } cases[] = {
      {"PONOKA AB S4H 1A1", "S4H 1A1", ""},
      {"WATROUS SK S0K 4T0", "S0K 4T0", ""},
      {"100 KING ST W, TORONTO ON M5V 2T6", "M5V 2T6", "100"},
  };
  for (const auto& c : cases) {
    Run(c.text, Country::kCAN);
    const auto accepted = AcceptedGroups(*hints);
    ASSERT_FALSE(accepted.empty()) << c.text;
    for (const auto& groups : accepted) {
      std::string code, number;
      for (const auto& [mask, text] : groups) {
        if (mask == C_PC) code = text;
        if (mask == D_NR) number += text;
      }
      EXPECT_EQ(code, c.code) << c.text;
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
}

// A lone Canadian town word that only the reference's municipalities name is
// no street of a reading without a town: the street search under the postal
// code would find a street nobody typed. With a town beside it, a word of
// the reference's municipalities may still be read as a street.
TEST_F(HintParserTest, CanadianTownAloneIsNoStreetOfAReadingWithoutATown) {
  Testing::HintReference r = Reference();
  r.localityWords = {{"TORONTO", "TORONTO\xA4L1"}, {"KING", "KING\xA4L1"}};
  Open(r);
  // Each accepted reading's street and town, "STREET|TOWN".
  const auto readings = [this](const char* text) {
    Run(text, Country::kCAN);
    std::vector<std::string> out;
    for (const auto& groups : AcceptedGroups(*hints)) {
      std::string street, town;
      for (const auto& [mask, t] : groups) {
        if (mask == C_LO1) town = t;
        if (mask == D_ST) street = t;
      }
      out.push_back(street + "|" + town);
    }
    return out;
  };
  for (const std::string& r : readings("TORONTO ON M5V 2T6")) EXPECT_EQ(r, "|TORONTO");
  const auto beside = readings("KING, TORONTO ON M5V 2T6");
  EXPECT_NE(std::find(beside.begin(), beside.end(), "KING|TORONTO"), beside.end());
}

TEST_F(HintParserTest, TextLongerThanTheCountryLimitIsNotParsed) {
  EXPECT_EQ(MaxHintTextLength(Country::kUSA), 85u);
  const std::string longWord(82, 'M');
  Run("12 " + longWord, Country::kUSA);  // 85 characters
  EXPECT_EQ(hints->GetCombinations().GetCount(), 3u);
  Run("12 " + longWord + "M", Country::kUSA);  // 86
  EXPECT_EQ(hints->GetCombinations().GetCount(), 0u);
}

TEST(MaxHintTextLengthTest, ValuesByCountry) {
  const std::pair<std::int32_t, std::uint64_t> cases[] = {
      {0, 100},
      {Country::kABW, 46},
      {Country::kAUS, 119},
      {Country::kBRA, 193},
      {Country::kDEU, 129},
      {Country::kIND, 147},
      {Country::kIRL, 167},
      {Country::kUSA, 85},
      {Country::kYEM, 61},
      {Country::kSCG, 100},
      {Country::kZWE, 55},
      {Country::kALA, 100},
      {Country::kSRB, 85},
      {Country::kYUG, 100},
      {-1, 0},
      {251, 0},
  };
  for (const auto& [country, value] : cases) EXPECT_EQ(MaxHintTextLength(country), value) << country;
}

// ---- Order, filter and emission on combinations made by hand ----

struct Made {
  std::int32_t state;
  bool patternMatched;
  bool orderBroken;
  std::int32_t confirmedTokens;
  std::int32_t unconfirmedReference;
  std::int32_t grammarConfirmed;
  std::int32_t score;
  std::uint64_t groups;
};

class CombinationOrderTest : public HintParserTest {
 protected:
  void SetUp() override {
    HintParserTest::SetUp();
    Run("A B C");  // three tokens: nothing is answered directly
    hints->GetCombinations().Clear();
  }
  void Add(const Made& m) {
    HintCombination c(&heap, hints->GetRange());
    for (std::uint64_t g = 0; g < m.groups; ++g) {
      TokenRange group = TokenRange::ConstructSub(hints->GetRange(), g, 1);
      group.SetHintMask(D_ST);
      c.AddGroup(group);
    }
    c.SetState(m.state);
    c.SetPatternMatched(m.patternMatched ? 1 : 0);
    c.SetOrderBroken(m.orderBroken ? 1 : 0);
    c.SetRatingCounters(m.unconfirmedReference, m.grammarConfirmed, m.confirmedTokens);
    c.SetScore(m.score);
    hints->GetCombinations().AddCopy(c);
  }
  std::vector<std::int32_t> Scores() const {
    std::vector<std::int32_t> out;
    for (std::uint64_t i = 0; i < hints->GetCombinations().GetCount(); ++i) {
      out.push_back(hints->GetCombinations().GetAt(i).GetScore());
    }
    return out;
  }
};

TEST_F(CombinationOrderTest, CompareDecidesAtTheFirstDifferingTest) {
  const Made base{1, true, false, 2, 0, 0, 50, 2};
  struct Case {
    const char* what;
    Made first;   // must come first
    Made second;
  } cases[] = {
      {"pattern matched", {1, true, false, 0, 0, 0, 1, 2}, {1, false, false, 9, 9, 9, 99, 2}},
      {"accepted before rejected", {1, true, true, 0, 0, 0, 1, 2}, {2, true, false, 9, 9, 9, 99, 2}},
      {"order kept", {1, true, false, 0, 0, 0, 1, 2}, {1, true, true, 9, 9, 9, 99, 2}},
      {"fully confirmed", {1, true, false, 2, 0, 0, 1, 2}, {1, true, false, 1, 9, 9, 99, 3}},
      {"more confirmed tokens", {1, true, false, 5, 0, 0, 1, 2}, {1, true, false, 4, 9, 9, 99, 2}},
      {"more unconfirmed reference groups", {1, true, false, 2, 3, 0, 1, 2},
       {1, true, false, 2, 2, 9, 99, 2}},
      {"more grammar-confirmed groups", {1, true, false, 2, 0, 3, 1, 2},
       {1, true, false, 2, 0, 2, 99, 2}},
      {"higher score", {1, true, false, 2, 0, 0, 60, 2}, {1, true, false, 2, 0, 0, 59, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hints->GetCombinations().Clear();
    Add(c.first);
    Add(c.second);
    const HintCombination& a = hints->GetCombinations().GetAt(0);
    const HintCombination& b = hints->GetCombinations().GetAt(1);
    EXPECT_LT(CompareCombinations(a, b), 0);
    EXPECT_GT(CompareCombinations(b, a), 0);
  }
  hints->GetCombinations().Clear();
  Add(base);
  Add(base);
  EXPECT_EQ(CompareCombinations(hints->GetCombinations().GetAt(0), hints->GetCombinations().GetAt(1)),
            0);
  // A state that is neither accepted nor rejected passes the state test.
  Made unrated = base;
  unrated.state = 0;
  unrated.score = 10;
  hints->GetCombinations().Clear();
  Add(base);
  Add(unrated);
  EXPECT_LT(CompareCombinations(hints->GetCombinations().GetAt(0), hints->GetCombinations().GetAt(1)),
            0);
}

TEST_F(CombinationOrderTest, FilterKeepsOnlyAcceptedInOrderWhenTwoAreAccepted) {
  Add({1, true, false, 0, 0, 0, 10, 1});
  Add({2, true, false, 0, 0, 0, 20, 1});
  Add({1, true, true, 0, 0, 0, 30, 1});
  Add({1, true, false, 0, 0, 0, 40, 0});  // no group
  Add({1, true, false, 0, 0, 0, 50, 2});
  hints->FilterCombinations();
  EXPECT_EQ(Scores(), (std::vector<std::int32_t>{10, 50}));
}

TEST_F(CombinationOrderTest, WithOneAcceptedTheRejectedStayButAreNotEmitted) {
  Add({1, true, false, 0, 0, 0, 10, 1});
  Add({2, true, false, 0, 0, 0, 20, 1});
  Add({0, true, false, 0, 0, 0, 30, 1});
  hints->FilterCombinations();
  EXPECT_EQ(Scores(), (std::vector<std::int32_t>{10, 20, 30}));
  AddressRecordList out(&heap);
  ASSERT_EQ(hints->EmitResults(out), 1u);
  EXPECT_EQ(Narrow(out[0].addressCode), "10");
}

TEST_F(CombinationOrderTest, FilterKeepsTheFirst99) {
  for (std::int32_t i = 0; i < 120; ++i) Add({1, true, false, 0, 0, 0, i, 1});
  hints->FilterCombinations();
  ASSERT_EQ(hints->GetCombinations().GetCount(), 99u);
  EXPECT_EQ(hints->GetCombinations().GetAt(98).GetScore(), 98);
}

TEST_F(CombinationOrderTest, EmissionStopsAtTheFirstOrderBrokenAfterAGoodFirst) {
  Add({1, true, false, 0, 0, 0, 10, 1});
  Add({2, true, true, 0, 0, 0, 20, 1});   // rejected: skipped, no stop
  Add({1, true, false, 0, 0, 0, 30, 1});
  Add({1, true, true, 0, 0, 0, 40, 1});   // stop here
  Add({1, true, false, 0, 0, 0, 50, 1});
  AddressRecordList out(&heap);
  ASSERT_EQ(hints->EmitResults(out), 2u);
  EXPECT_EQ(Narrow(out[1].addressCode), "30");
  // A broken first combination emits every accepted one.
  hints->GetCombinations().Clear();
  Add({1, true, true, 0, 0, 0, 10, 1});
  Add({1, true, true, 0, 0, 0, 20, 1});
  Add({1, true, false, 0, 0, 0, 30, 1});
  AddressRecordList all(&heap);
  EXPECT_EQ(hints->EmitResults(all), 3u);
}

}  // namespace
}  // namespace QV
