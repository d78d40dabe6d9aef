// The street rules of Asian and Turkish line forms. The house-number
// grammar is a stand-in accepting fixed texts; the rule under test is the
// only street rule of its list.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "parse/ElementHints.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::SyntheticRules;
using streettest::AcceptTexts;
using streettest::Hex;
using streettest::Narrow;
using streettest::StreetLine;

// Stand-ins: house number 1 (both passes, D_NR): 12, 45, B 12 and 45 SUWON
// (a number with the place after it, as the Korean house-number rule reads
// it); 2 (pass 2):
// 12 BIS; 3 (pass 1): BIS. Building 1 (D_BLDG): TORRE A. Sub-building 1
// (D_SBLDG): DEPTO 5, DEPTO 12. Locality 1 (C_LO3): MODA MAH, ISTANBUL.
class AsianGrammars {
 public:
  AsianGrammars() {
    for (std::int32_t rule : {170, 220, 221, 300}) {
      m_rules.Add(StreetGrammar, rule, AcceptTexts({}, 0)) =
          *BuiltInGrammarRuleTables().Find(StreetGrammar, rule);
    }
    m_rules.Add(HouseNumberGrammar, 1, AcceptTexts({u"12", u"45", u"B 12", u"45 SUWON"}, D_NR)).passMode = 3;
    m_rules.Add(HouseNumberGrammar, 2, AcceptTexts({u"12 BIS"}, D_NR)).passMode = 2;
    m_rules.Add(HouseNumberGrammar, 3, AcceptTexts({u"BIS"}, D_NR)).passMode = 1;
    m_rules.Add(BuildingGrammar, 1, AcceptTexts({u"TORRE A"}, D_BLDG));
    m_rules.Add(SubBuildingGrammar, 1, AcceptTexts({u"DEPTO 5", u"DEPTO 12"}, D_SBLDG));
    m_rules.Add(LocalityGrammar, 1, AcceptTexts({u"MODA MAH", u"ISTANBUL"}, C_LO3));
  }

  std::unique_ptr<StreetLine> Line(std::int32_t country, std::int32_t rule) {
    auto line = std::make_unique<StreetLine>(country, m_rules.Tables());
    line->SetList(StreetGrammar, {rule});
    line->SetList(HouseNumberGrammar, {1, 2, 3});
    line->SetList(BuildingGrammar, {1});
    line->SetList(SubBuildingGrammar, {1});
    line->SetList(LocalityGrammar, {1});
    return line;
  }

 private:
  SyntheticRules m_rules;
};

constexpr std::int32_t kRefused = -1;

struct Case {
  std::int32_t country;
  std::u16string text;
  std::uint32_t pass;
  std::int32_t score;  // kRefused: refused
  ElementHintMask hints;
  // The street after the build: pre-descriptor "|" name "|" post-descriptor
  // "|" join flags (hex), starting from "|OLD|TYPE|2".
  const char* own;
  // The values it appends: StreetLine::Pushed, then buildings ("BL:" text /
  // level) and localities ("LO:" text / level / hint mask).
  const char* pushed;
  bool numbersOff = false;
};

std::string Pushed(const GrammarResultSet& r) {
  std::string out = StreetLine::Pushed(r);
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    out += (out.empty() ? "" : " ") + std::string("BL:") +
           Narrow(r.BuildingList[i].range.GetText(0)) + "/" + Hex(r.BuildingList[i].Level);
  }
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    const auto& v = r.LocalityList[i];
    out += (out.empty() ? "" : " ") + std::string("LO:") + Narrow(v.range.GetText(0)) + "/" +
           Hex(v.Level) + "/" + Hex(v.HintMask);
  }
  return out;
}

// Recognise and build of each case; the build starts from a street value
// whose other texts and join flags are already set, to show which it writes.
// With `buildRefusesToo` the build of a refused case must return false.
void ExpectRule(std::int32_t rule, std::int32_t weight, bool buildRefusesToo,
                std::initializer_list<Case> cases) {
  AsianGrammars grammars;
  for (const Case& c : cases) {
    auto line = grammars.Line(c.country, rule);
    line->state().SetRefused(kHouseNumbersOffByte, c.numbersOff);
    const TextSegment s = line->Add(c.text);
    const std::string label = std::to_string(rule) + " " + keywordtest::Narrow(c.text) +
                              " pass " + std::to_string(c.pass);
    const StreetLine::Outcome o = line->Recognise(rule, s, c.pass);
    ASSERT_EQ(o.accepted, c.score != kRefused) << label;
    if (o.accepted) {
      EXPECT_EQ(o.score, c.score) << label;
      EXPECT_EQ(Hex(o.hints), Hex(c.hints)) << label;
      EXPECT_EQ(o.weight, weight) << label;
    } else if (!buildRefusesToo) {
      continue;
    }
    TextSegment whole(s);
    StreetValue street(line->parser().GetAllocator(), whole);
    street.Link = 7;
    street.Text1().AssignLatin1("OLD", 3);
    street.Text3().AssignLatin1("TYPE", 4);
    street.JoinFlags() = 0x2;
    GrammarResultSet results(line->parser().GetAllocator(), whole);
    const bool built = line->Rule(rule).build(whole, street, nullptr, &results,
                                              line->parser().GetWorkspace(), line->parser(),
                                              line->state());
    EXPECT_EQ(built, c.score != kRefused) << label;
    if (!built) continue;
    EXPECT_EQ(Narrow(street.Text2()) + "|" + Narrow(street.Text1()) + "|" +
                  Narrow(street.Text3()) + "|" + Hex(static_cast<std::uint32_t>(street.JoinFlags())),
              c.own)
        << label;
    EXPECT_EQ(Pushed(results), c.pushed) << label;
  }
}

TEST(AsianStreetRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar,
                                  {{170, 4, kAny, 2, kAny, 2},
                                   {220, 6, kAny, 3, kAny, 2},
                                   {221, 4, kAny, 4, kAny, 2},
                                   {300, 1, kAny, 1, kAny, 1}});
}

// A road name ends in one of the road words, or in one followed by an
// all-digit token; a house number is looked for only at its start, and one
// that begins with letters is dropped from the name without becoming a value.
TEST(AsianStreetRulesTest, KoreanRoadName300) {
  ExpectRule(300, 1, true,
             {
                 {Country::kKOR, u"GANGNAM DAERO", 1, 100, D_ST | D_NR, "|GANGNAM DAERO|TYPE|2", ""},
                 {Country::kKOR, u"GANGNAM GIL", 2, 60, D_ST | D_NR, "|GANGNAM GIL|TYPE|2", ""},
                 {Country::kKOR, u"SINSA DONG", 1, 100, D_ST | D_NR, "|SINSA DONG|TYPE|2", ""},
                 {Country::kKOR, u"12 SEJONG RO", 1, 100, D_ST | D_NR, "|SEJONG RO|TYPE|2",
                  "NR:12@7/80000000"},
                 {Country::kKOR, u"SEJONG RO 45", 1, 100, D_ST | D_NR, "|SEJONG RO 45|TYPE|2", ""},
                 {Country::kKOR, u"B 12 SEJONG RO", 1, 100, D_ST, "|SEJONG RO|TYPE|2", ""},
                 {Country::kKOR, u"12 RO", 1, 100, D_ST | D_NR, "|RO|TYPE|2", "NR:12@7/80000000"},
                 // A house number that would take the road's name with it
                 // leaves it: the number is the first token alone.
                 {Country::kKOR, u"45 SUWON RO", 1, 100, D_ST | D_NR, "|SUWON RO|TYPE|2",
                  "NR:45@7/80000000"},
                 {Country::kKOR, u"45 SUWON RO 3", 1, 100, D_ST | D_NR, "|SUWON RO 3|TYPE|2",
                  "NR:45@7/80000000"},
                 // Not a road word, or not exactly one.
                 {Country::kKOR, u"SEJONG ROAD", 1, kRefused, 0, "", ""},
                 {Country::kKOR, u"SEJONG RO 45 B", 1, kRefused, 0, "", ""},
                 {Country::kKOR, u"SEJONG RO B", 1, kRefused, 0, "", ""},
                 // A road word alone is too short; with a number after it,
                 // it is a name.
                 {Country::kKOR, u"DAERO", 1, kRefused, 0, "", ""},
                 {Country::kKOR, u"RO 45", 1, 100, D_ST | D_NR, "|RO 45|TYPE|2", ""},
             });
}

// A street keyword, a building and a house number: the street keeps only
// the keyword. With house numbers switched off the number stays in the
// building.
TEST(AsianStreetRulesTest, TurkishKeywordBuildingNumber220) {
  constexpr ElementHintMask kHints = D_NR | D_ST | D_BLDG;
  ExpectRule(220, 2, false,
             {
                 {Country::kTUR, u"SOKAK GUL APT 12", 1, 90, kHints, "SOKAK|||42",
                  "NR:12@7/80000000 BL:GUL APT/80000000"},
                 {Country::kTUR, u"SOKAK GUL APT 12", 2, 50, kHints, "SOKAK|||42",
                  "NR:12@7/80000000 BL:GUL APT/80000000"},
                 {Country::kTUR, u"SOKAK GUL APT 12", 1, 90, kHints, "SOKAK|||2",
                  "BL:GUL APT 12/80000000", true},
                 // No keyword first, nothing between keyword and number, or no number.
                 {Country::kTUR, u"GUL APT 12", 1, kRefused, 0, "", ""},
                 {Country::kTUR, u"SOKAK 12", 1, kRefused, 0, "", ""},
                 {Country::kTUR, u"SOKAK GUL APT", 1, kRefused, 0, "", ""},
             });
}

// A street, a house number and a building at the end, scoring only in
// pass 2. The pass-2 house number wins when it takes more words.
TEST(AsianStreetRulesTest, MexicanStreetNumberBuilding170) {
  constexpr ElementHintMask kHints = D_NR | D_ST;
  ExpectRule(170, 1, false,
             {
                 {Country::kMEX, u"REFORMA 12 TORRE A", 2, 20, kHints, "|REFORMA||42",
                  "NR:12@7/80000000 BL:TORRE A/80000000"},
                 {Country::kMEX, u"REFORMA 12 TORRE A", 1, 0, kHints, "|REFORMA||42",
                  "NR:12@7/80000000 BL:TORRE A/80000000"},
                 {Country::kMEX, u"REFORMA 12 BIS TORRE A", 2, 20, kHints, "|REFORMA||42",
                  "NR:12 BIS@7/80000000 BL:TORRE A/80000000"},
                 // No building, no number, a sub-building first, a number alone
                 // before the house number.
                 {Country::kMEX, u"REFORMA 12", 2, kRefused, 0, "", ""},
                 {Country::kMEX, u"REFORMA TORRE A", 2, kRefused, 0, "", ""},
                 {Country::kMEX, u"DEPTO 5 REFORMA 12 TORRE A", 2, kRefused, 0, "", ""},
                 {Country::kMEX, u"5 12 TORRE A", 2, kRefused, 0, "", ""},
             });
}

// A neighbourhood, a street name and a house number, scoring only in pass
// 2. The build links the last house number and drops one more before it;
// with house numbers switched off it drops the last one only.
TEST(AsianStreetRulesTest, TurkishNeighbourhoodStreetNumber221) {
  constexpr ElementHintMask kHints = D_NR | D_ST | C_LO3;
  ExpectRule(221, 1, false,
             {
                 {Country::kTUR, u"MODA MAH GUL SOKAK 12", 2, 80, kHints, "|GUL SOKAK||42",
                  "NR:12@7/80000000 LO:MODA MAH/4/20"},
                 {Country::kTUR, u"MODA MAH GUL SOKAK 12", 1, 0, kHints, "|GUL SOKAK||42",
                  "NR:12@7/80000000 LO:MODA MAH/4/20"},
                 {Country::kTUR, u"MODA MAH GUL SOKAK 45 12", 2, 80, kHints, "|GUL SOKAK||42",
                  "NR:12@7/80000000 LO:MODA MAH/4/20"},
                 {Country::kTUR, u"MODA MAH GUL SOKAK 45 12", 2, 80, kHints,
                  "|GUL SOKAK 45||2", "LO:MODA MAH/4/20", true},
                 // Not a neighbourhood, a unit at the end, only a number
                 // after the neighbourhood, no number.
                 {Country::kTUR, u"ISTANBUL GUL SOKAK 12", 2, kRefused, 0, "", ""},
                 {Country::kTUR, u"MODA MAH GUL SOKAK DEPTO 12", 2, kRefused, 0, "", ""},
                 {Country::kTUR, u"MODA MAH 45 12", 2, kRefused, 0, "", ""},
                 {Country::kTUR, u"MODA MAH GUL SOKAK", 2, kRefused, 0, "", ""},
             });
}

}  // namespace
}  // namespace QV
