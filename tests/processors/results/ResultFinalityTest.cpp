// The merging's question whether the current result is final, through its
// slot: outside the first pass always; in it by the Spanish weak-street
// rule, the matched street against its kept reference text, the Chinese
// and Czech/Slovak rules, the general completeness test and the Taiwanese
// and Colombian tails.

#include <gtest/gtest.h>

#include <functional>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Lets a case write the processor's match state directly and replaces the general completeness
// test by a plain flag, so that each country rule can be tried without building a street match
// that is really complete.
class FinalProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bStateEspFlag;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_usStreetReferenceText;

  // False by default, so a true answer in the other cases has to come from the rule they set up.
  bool complete = false;
  bool IsStreetMatchComplete(const MatchState& /*state*/) override { return complete; }

  // `n` kept match states.
  void Keep(std::uint64_t n) {
    while (m_matchStates.Count() < n) m_matchStates.AppendNew();
    while (m_savedReferences.Count() < n) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() < n) m_savedAttributes.AppendNew();
    // The lists only grow, so the count in use is set on its own. A setup calling Keep(2) after
    // Prepare's Keep(1) adds one record to each list and moves the count to 2.
    m_stSavedStatesInUse = n;
  }
  // A single kept state and a working state of `rows` rows whose
  // organisation holds a row (so that it leaves something open).
  void Prepare(std::int64_t rows) {
    // One kept state is what lets the country rules decide; with two the answer is true before any
    // of them matters.
    Keep(1);
    // The call takes the highest row index, not a count: 3 rows ask for index 2, the third
    // locality of the Chinese cases.
    EnsureMatchRows(rows - 1);
    // Without this row number an otherwise empty state already counts as final, as the case with
    // -1 shows, and the cases expecting false would lose their meaning.
    Match(kTermOrganization, 0).m_i64InputTermRow = kTermOrganization;
  }
  // Returns the match so that a case can add a score. An index of -1 stands for a street without a
  // reference entry, which keeps the reference text out of the decision.
  ElementMatch& Street(const char* text, std::int32_t quality, std::int32_t index) {
    ElementMatch& s = Match(kTermStreet, 0);
    s.m_usText = Text(text);
    s.m_i32Quality = quality;
    s.m_i32Index = index;
    return s;
  }
};

using ResultFinalityTest = CountryProcessorFixture;

// Most cases come in pairs that differ in one value, so a failing label points at one condition.
// Where false is expected, the open organisation from Prepare is what remains once no rule
// applies.
TEST_F(ResultFinalityTest, FinalByCountryRule) {
  struct Case {
    const char* label;
    Country::Index country;
    std::int64_t rows;
    std::function<void(FinalProbe&)> setup;
    bool final;
  };
  const Case cases[] = {
      {"two kept states", Country::kDEU, 1, [](FinalProbe& p) { p.Keep(2); }, true},
      {"one kept state, open organisation", Country::kDEU, 1, [](FinalProbe&) {}, false},
      {"no street text, organisation without row", Country::kDEU, 1,
       [](FinalProbe& p) { p.Match(kTermOrganization, 0).m_i64InputTermRow = -1; }, true},
      {"organisation of quality 10", Country::kDEU, 1,
       [](FinalProbe& p) {
         ElementMatch& o = p.Match(kTermOrganization, 0);
         // Row -1 alone would give true; the quality of 10 set next keeps the organisation open.
         o.m_i64InputTermRow = -1;
         o.m_i32Quality = 10;
       },
       false},
      {"organisation with a second link", Country::kDEU, 1,
       [](FinalProbe& p) {
         ElementMatch& o = p.Match(kTermOrganization, 0);
         o.m_i64InputTermRow = -1;
         o.m_bSecondLink = 1;
       },
       false},
      // The matched street against the kept reference text.
      {"numerals differ", Country::kDEU, 1,
       [](FinalProbe& p) {
         // II is 2 and III is 3, so the values differ and the result is final. Quality 7 and index
         // 4 are both needed, as the cases with index -1 and with quality 8 show.
         p.Street("II", 7, 4);
         p.m_usStreetReferenceText = Text("III");
       },
       true},
      {"numerals equal without stops", Country::kDEU, 1,
       [](FinalProbe& p) {
         p.Street("II", 7, 4);
         // Without its stops I.I. reads II, the same value as the matched text.
         p.m_usStreetReferenceText = Text("I.I.");
       },
       false},
      {"digits against digits", Country::kDEU, 1,
       [](FinalProbe& p) {
         // Equal digits still give true, unlike the equal numerals above.
         p.Street("12", 7, 4);
         p.m_usStreetReferenceText = Text("12");
       },
       true},
      {"only the matched text without value", Country::kDEU, 1,
       [](FinalProbe& p) {
         // The comparison is one-sided: a reference with a value against a matched text without
         // one is final, the reverse in the next case is not.
         p.Street("MAIN", 7, 4);
         p.m_usStreetReferenceText = Text("IV");
       },
       true},
      {"only the reference without value", Country::kDEU, 1,
       [](FinalProbe& p) {
         p.Street("IV", 7, 4);
         p.m_usStreetReferenceText = Text("MAIN");
       },
       false},
      {"no reference entry", Country::kDEU, 1,
       [](FinalProbe& p) {
         p.Street("II", 7, -1);
         p.m_usStreetReferenceText = Text("III");
       },
       false},
      {"quality 8", Country::kDEU, 1,
       [](FinalProbe& p) {
         p.Street("II", 8, 4);
         p.m_usStreetReferenceText = Text("III");
       },
       false},
      {"same names, organisation without row", Country::kDEU, 1,
       [](FinalProbe& p) {
         p.Street("HAUPTSTRASSE", 7, 4);
         p.m_usStreetReferenceText = Text("HAUPTSTRASSE");
         // Equal names decide nothing by themselves; closing the organisation is what makes this
         // case final.
         p.Match(kTermOrganization, 0).m_i64InputTermRow = -1;
       },
       true},
      {"SVN CESTA", Country::kSVN, 1,
       [](FinalProbe& p) {
         p.Street("CESTA NA BRDO", 7, 4);
         p.m_usStreetReferenceText = Text("CESTA NA BRDO");
       },
       true},
      {"CESTA elsewhere", Country::kDEU, 1,
       [](FinalProbe& p) {
         // Same texts as the Slovenian case, so only the country accounts for the other answer.
         p.Street("CESTA NA BRDO", 7, 4);
         p.m_usStreetReferenceText = Text("CESTA NA BRDO");
       },
       false},
      {"THA numbers differ", Country::kTHA, 1,
       [](FinalProbe& p) {
         p.Street("5/1", 7, 4);
         p.m_usStreetReferenceText = Text("5/2");
       },
       true},
      {"THA names are not compared", Country::kTHA, 1,
       [](FinalProbe& p) {
         // The texts differ as 5/1 and 5/2 do, but these are names with a number inside, and
         // Thailand compares pure numbers only.
         p.Street("SOI 5", 7, 4);
         p.m_usStreetReferenceText = Text("SOI 6");
       },
       false},
      {"TUR blanks do not count", Country::kTUR, 1,
       [](FinalProbe& p) {
         // With the blank removed ATA TURK equals ATATURK, so no difference is found.
         p.Street("ATA TURK", 7, 4);
         p.m_usStreetReferenceText = Text("ATATURK");
       },
       false},
      {"TUR names differ", Country::kTUR, 1,
       [](FinalProbe& p) {
         p.Street("ATATURK", 7, 4);
         p.m_usStreetReferenceText = Text("INONU");
       },
       true},
      // Spain: weak building and organisation.
      {"ESP weak street", Country::kESP, 1, [](FinalProbe& p) { p.Street("MAYOR", 6, 4); }, true},
      {"weak street elsewhere", Country::kDEU, 1, [](FinalProbe& p) { p.Street("MAYOR", 6, 4); },
       false},
      {"ESP street 819,999", Country::kESP, 1,
       [](FinalProbe& p) { p.Street("MAYOR", 7, -1).m_i32Score = 819999; }, true},
      {"ESP street 820,000", Country::kESP, 1,
       [](FinalProbe& p) { p.Street("MAYOR", 7, -1).m_i32Score = 820000; }, false},
      {"ESP state flag set", Country::kESP, 1,
       [](FinalProbe& p) {
         // Quality 6 is enough for a final Spanish result, so the flag set next is what blocks it.
         p.Street("MAYOR", 6, 4);
         p.m_bStateEspFlag = 1;
       },
       false},
      {"ESP locality result above 8", Country::kESP, 1,
       [](FinalProbe& p) {
         p.Street("MAYOR", 6, 4);
         // The limit is 8, so 9 is the lowest quality that blocks the weak-street rule.
         p.m_matchState.m_aResults[2].m_i32Quality = 9;
       },
       false},
      // China.
      {"CHN weak third locality", Country::kCHN, 3,
       [](FinalProbe& p) {
         p.m_matchState.m_emPostalCode.m_i32Quality = 13;
         ElementMatch& l3 = p.Match(kTermLocality, 2);
         l3.m_i32Quality = 7;
         // The limit itself still counts as weak: 350,000 is final, 350,001 in the next case is
         // not.
         l3.m_i32Score = 350000;
       },
       true},
      {"CHN third locality 350,001", Country::kCHN, 3,
       [](FinalProbe& p) {
         p.m_matchState.m_emPostalCode.m_i32Quality = 13;
         ElementMatch& l3 = p.Match(kTermLocality, 2);
         l3.m_i32Quality = 7;
         l3.m_i32Score = 350001;
       },
       false},
      {"CHN third locality with a second link", Country::kCHN, 3,
       [](FinalProbe& p) {
         p.m_matchState.m_emPostalCode.m_i32Quality = 13;
         p.Match(kTermLocality, 2).m_bSecondLink = 1;
       },
       false},
      {"CHN street of quality 7", Country::kCHN, 1, [](FinalProbe& p) { p.Street("X", 7, -1); },
       true},
      {"street of quality 7 elsewhere", Country::kDEU, 1,
       [](FinalProbe& p) { p.Street("X", 7, -1); }, false},
      {"CHN input street longer than the match", Country::kCHN, 1,
       [](FinalProbe& p) {
         // The matched text has 9 characters and the input "ZHONGSHAN 5" has 11, so part of the
         // input is left unmatched. With an input of 9 the next case is not final.
         p.Street("ZHONGSHAN", 9, -1);
         p.Match(kTermBuilding, 0).m_i32Kind = 1;
         p.AddInput(kTermStreet, "ZHONGSHAN 5");
       },
       true},
      {"CHN input street as long as the match", Country::kCHN, 1,
       [](FinalProbe& p) {
         p.Street("ZHONGSHAN", 9, -1);
         p.Match(kTermBuilding, 0).m_i32Kind = 1;
         p.AddInput(kTermStreet, "ZHONGSHAN");
       },
       false},
      // Czech and Slovak buildings.
      {"CZE street result of kind 3", Country::kCZE, 1,
       [](FinalProbe& p) { p.m_matchState.m_aResults[0].m_i32Kind = 3; }, true},
      {"SVK street result of quality 8", Country::kSVK, 1,
       [](FinalProbe& p) { p.m_matchState.m_aResults[0].m_i32Quality = 8; }, true},
      {"CZE exact building", Country::kCZE, 1,
       [](FinalProbe& p) {
         p.m_matchState.m_aResults[0].m_i32Kind = 3;
         // Kind 3 alone gives true for this country; a building match of quality 13 overrules it.
         p.Match(kTermBuilding, 0).m_i32Quality = 13;
       },
       false},
      // The general test and the tails.
      {"complete street match", Country::kDEU, 1, [](FinalProbe& p) { p.complete = true; }, true},
      {"TWN second street of kind 2", Country::kTWN, 2,
       [](FinalProbe& p) { p.Match(kTermStreet, 1).m_i32Kind = 2; }, true},
      {"TWN second street of kind 1", Country::kTWN, 2,
       [](FinalProbe& p) { p.Match(kTermStreet, 1).m_i32Kind = 1; }, false},
      {"COL street of quality 7", Country::kCOL, 1, [](FinalProbe& p) { p.Street("X", 7, -1); },
       true},
  };
  for (const Case& c : cases) {
    // A new probe for each case keeps matches, flags and reference text from leaking into the next
    // one.
    FinalProbe p(Arguments(c.country, kProcessBatch));
    p.Prepare(c.rows);
    // Runs after Prepare because several setups overwrite what it left, such as the organisation's
    // row or the number of kept states.
    c.setup(p);
    EXPECT_EQ(p.CompareMergedTexts(), c.final) << c.label;
  }
}

}  // namespace
}  // namespace QV
