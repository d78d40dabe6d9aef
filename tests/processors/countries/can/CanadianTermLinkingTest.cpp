// Canadian input-term linking: which input term a search term stands for,
// the lowered perfect links, the lone "SUITE", the similarity of rewritten
// unit candidates, refused pattern pairs and the short street's limit.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Opens CountryProcessor's GetScoreLimit and m_candidates to the tests and inherits the
// constructors, so that MakeProcessor<LinkingProbe>() can build it like the plain processor.
class LinkingProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessor::GetScoreLimit;
  using CountryProcessor::m_candidates;
};

// The texts of a term: text (also its normalised text and, for a search
// term, its key text), type word, qualifier, original text (also its
// normalised key; the text when null) and a number.
struct Texts {
  const char* text;
  const char* type = "";
  const char* qualifier = "";
  // Null and "" differ here: null makes Fill copy text, while "" would store an empty original
  // text and an empty key.
  const char* original = nullptr;
  const char* number = "";
};

class CanadianTermLinkingTest : public CanadianRuleFixture {
 protected:
  // The type word goes to QualifierText and the qualifier to m_usQualifierText2. Swapping the two
  // would turn a directional into a street type in the cases below.
  static void Fill(TermBase& t, const Texts& x) {
    TermText(t) = Text(x.text);
    NormalizedText(t) = Text(x.text);
    NormalizedKey(t) = Text(x.original != nullptr ? x.original : x.text);
    QualifierText(t) = Text(x.type);
    t.m_usQualifierText2 = Text(x.qualifier);
    FullText(t) = Text(x.original != nullptr ? x.original : x.text);
  }
  // The order of the calls for a row decides the column: the first term added gets column 0, the
  // next column 1. The tests pass these columns on by hand.
  static InputTerm& AddInput(OpenProcessorCAN& p, std::int64_t row, const Texts& x) {
    InputTerm& in = p.m_inputTermRows[row].AppendNew();
    Fill(in, x);
    in.m_usNumberText = Text(x.number);
    return in;
  }
  // The number of x is not read, so a search term's number has to stand in its text, as in "A 1".
  static void FillSearch(SearchTerm& s, const Texts& x) {
    Fill(s, x);
    s.m_usKeyText = Text(x.text);
  }
};

TEST_F(CanadianTermLinkingTest, InputTermThatTheSearchTermStandsFor) {
  struct Case {
    std::int64_t row;
    Texts input;
    Texts search;
    const char* postalCode;
    bool expected;
  };
  // Many rows come in pairs that differ in one thing. "MAINST" with N matches MAIN / ST / NORTH,
  // because name and type may be run together and N equals NORTH; with S the same row is refused.
  // "12 MAIN STREET" contains the search text "MAIN STREET" as written, "12 MAIN ST" does not. RR
  // against CP fails with M5V2T6 and passes with N0E1K0, whose second character 0 marks a rural
  // code.
  const Case cases[] = {
      // Streets: types and directionals in either language and form.
      {kTermStreet, {"MAIN", "ST", "NORTH", "MAIN ST NORTH"}, {"MAIN", "STREET", "N"}, "M5V2T6", true},
      {kTermStreet, {"MAIN", "ST", "", "MAIN ST"}, {"MAIN", "AVE"}, "M5V2T6", false},
      {kTermStreet, {"MAINST", "", "N", "MAINST N"}, {"MAIN", "ST", "NORTH"}, "M5V2T6", true},
      {kTermStreet, {"MAINST", "", "S", "MAINST S"}, {"MAIN", "ST", "NORTH"}, "M5V2T6", false},
      {kTermStreet, {"MAIN", "STREET", "", "12 MAIN STREET"}, {"MAIN STREET"}, "M5V2T6", true},
      {kTermStreet, {"MAIN", "ST", "", "12 MAIN ST"}, {"MAIN STREET"}, "M5V2T6", false},
      {kTermStreet, {"MAIN", "", "", "12 MAIN"}, {"MAIN", "", "N"}, "M5V2T6", false},
      // Delivery services: stations, types and rural postal codes.
      {kTermDeliveryService, {"STN A"}, {"SUCC A"}, "M5V2T6", true},
      {kTermDeliveryService, {"SUCC A"}, {"STN A"}, "M5V2T6", true},
      {kTermDeliveryService, {"A B", "", "", "BOX A B"}, {"A B"}, "M5V2T6", false},
      {kTermDeliveryService, {"RR", "", "RR", "RR 5"}, {"", "", "GD", "X"}, "M5V2T6", true},
      {kTermDeliveryService, {"RR", "", "RR", "RR 5"}, {"", "", "SS", "X"}, "M5V2T6", true},
      {kTermDeliveryService, {"RR", "", "RR", "RR 5"}, {"", "", "CP", "X"}, "M5V2T6", false},
      {kTermDeliveryService, {"RR", "", "RR", "RR 5"}, {"", "", "CP", "X"}, "N0E1K0", true},
      // Units: a designator given alone, a split number.
      {kTermSubBuilding, {"SUITE", "SUITE", "", "SUITE"}, {"UPPER"}, "M5V2T6", false},
      {kTermSubBuilding, {"REAR UPPER", "REAR UPPER", "", "REAR UPPER"}, {"UPPER"}, "M5V2T6", true},
      {kTermSubBuilding, {"A", "", "", "A", "1"}, {"A 1"}, "M5V2T6", true},
      {kTermSubBuilding, {"A", "", "", "A", "2"}, {"A 1"}, "M5V2T6", false},
  };
  for (const Case& k : cases) {
    // A new processor for each case keeps the case's input term alone in its row, at column 0.
    auto p = MakeProcessor();
    // The postal code must be set before the choice, since it alone decides between the two RR /
    // CP rows.
    p->m_usReferencePostalCode = Text(k.postalCode);
    AddInput(*p, k.row, k.input);
    SearchTerm s(&allocator, Country::kCAN, k.row, 0);
    FillSearch(s, k.search);
    const std::string name = std::string(k.input.text) + " / " + k.search.text;
    EXPECT_EQ(p->ChooseTermRow(s, k.row, 0), k.expected) << name;
    // The flag is looked at only for the split number: text "A" and number "1" together give "A 1"
    // and set it, while number "2" leaves it clear.
    if (std::string(k.search.text) == "A 1") {
      EXPECT_EQ(s.m_bExtraFlag != 0, k.expected) << name;
    }
  }
}

TEST_F(CanadianTermLinkingTest, PerfectLinksLoweredInStepsOfFifty) {
  struct Case {
    std::int64_t row;
    Texts input;
    Texts search;
    std::int32_t expected;
  };
  // Equal texts are not enough for the full score. The originals "ST. JOHN'S" and "ST JOHN'S" both
  // differ from the key "ST JOHNS" and cost one step of 50. ST against AVE costs two steps,
  // 1000000 - 100 = 999900, but ST against STREET costs nothing because both name the same type.
  // RR against GD costs one step.
  const Case cases[] = {
      {kTermLocality, {"ST JOHNS", "", "", "ST. JOHN'S"}, {"ST JOHNS"}, 999950},
      {kTermLocality, {"ST JOHNS", "", "", "ST JOHN'S"}, {"ST JOHNS"}, 999950},
      {kTermLocality, {"ST JOHNS"}, {"ST JOHNS"}, 1000000},
      {kTermStreet, {"MAIN", "ST", "", "MAIN ST"}, {"MAIN", "AVE"}, 999900},
      {kTermStreet, {"MAIN", "ST", "", "MAIN ST"}, {"MAIN", "STREET"}, 1000000},
      {kTermDeliveryService, {"RR", "", "RR"}, {"", "", "GD", "X"}, 999950},
      {kTermDeliveryService, {"GD", "", "GD"}, {"", "", "GD", "X"}, 1000000},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    p->m_usReferencePostalCode = Text("M5V2T6");
    AddInput(*p, k.row, k.input);
    SearchTerm s(&allocator, Country::kCAN, k.row, 0);
    FillSearch(s, k.search);
    // OnUnitWord changes the score in place, so each case starts again from the perfect 1000000.
    std::int32_t score = 1000000;
    p->OnUnitWord(s, k.row, 0, score);
    EXPECT_EQ(score, k.expected) << k.input.text << " / " << k.search.text;
  }
}

TEST_F(CanadianTermLinkingTest, LoneSuiteTakesABareUnitNumber) {
  auto p = MakeProcessor();
  // Only the number is filled; with no original given, the full text and the key are empty too.
  AddInput(*p, kTermSubBuilding, {"", "", "", "", "5"});
  SearchTerm suite(&allocator, Country::kCAN, kTermSubBuilding, 0);
    FillSearch(suite, {"SUITE"});
  // The last argument is what the link costs: 1000000 - 30 = 999970.
  EXPECT_TRUE(p->LinkUnitSearchTerm(suite, kTermSubBuilding, 0, 30));
  EXPECT_EQ(suite.m_i32Score, 999970);
  EXPECT_EQ(suite.m_i64InputTermColumn, 0);
  // A designator in the input, or another search word: the common match.
  AddInput(*p, kTermSubBuilding, {"APT", "", "", nullptr, "5"});
  // A new search term is used because the first one already holds a link and a score.
  SearchTerm again(&allocator, Country::kCAN, kTermSubBuilding, 0);
    FillSearch(again, {"SUITE"});
  // Column 1 is the APT term added second; its own designator is what rules out the lone "SUITE"
  // here.
  EXPECT_FALSE(p->LinkUnitSearchTerm(again, kTermSubBuilding, 1, 30));
  SearchTerm apt(&allocator, Country::kCAN, kTermSubBuilding, 0);
    FillSearch(apt, {"APT"});
  // Column 0 still holds the bare number 5, so this refusal comes from the search word alone.
  EXPECT_FALSE(p->LinkUnitSearchTerm(apt, kTermSubBuilding, 0, 30));
}

TEST_F(CanadianTermLinkingTest, SimilarityOfUnitRuleCandidatesLowered) {
  struct Case {
    std::int32_t score;
    std::int32_t detail;
    std::int32_t expected;
  };
  // The reduction is 40000 and applies below 800000: 799999 becomes 759999, but 800000 is kept. A
  // detail value of 15 instead of 2 also keeps the score. 30000 - 40000 would be negative, so the
  // result stops at 0.
  const Case cases[] = {
      {700000, 2, 660000},  // two covering candidates made by the unit rule
      {799999, 2, 759999},
      {800000, 2, 800000},
      {700000, 15, 700000},
      {30000, 2, 0},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor<LinkingProbe>();
    for (int i = 0; i < 3; ++i) p->AddSearchCandidate();
    // The copy has to exist before Copy(0) is given its rule bit below.
    p->FillSecondList(1);
    namespace R = CanadianRules;
    p->m_candidates[0].m_aui64RuleSets[2] = std::uint64_t{1} << R::kSplitUnitAndCivicNumber;
    // Candidate 2 carries the rule bit but is not set in the term's candidate bits, so it must not
    // count as covering.
    p->m_candidates[2].m_aui64RuleSets[2] = std::uint64_t{1} << R::kSplitUnitAndCivicNumber;
    p->Copy(0).m_aui64RuleSets[2] = std::uint64_t{1} << R::kSplitUnitAndCivicNumber;
    InputTerm& in = AddInput(*p, kTermStreet, {"MAIN"});
    SetBit(in.m_bsCandidates, 0);
    SetBit(in.m_bsCandidates, 1);  // no rule bit
    // Copies are numbered on after the candidates: with three candidates, Copy(0) is bit 3. Adding
    // a candidate above would shift this number.
    SetBit(in.m_bsCandidates, 3);  // the rule copy
    SearchTerm s(&allocator, Country::kCAN, kTermStreet, 0);
    FillSearch(s, {"MAIN"});
    MatchFlags detail;
    detail.m_ai32Counters[2] = k.detail;
    std::int32_t score = k.score;
    p->ScoreStreetNames(s, in, detail, score);
    EXPECT_EQ(score, k.expected) << k.score << " " << k.detail;
  }
}

TEST_F(CanadianTermLinkingTest, DifferingVariantPatternsRefuseThePair) {
  struct Case {
    const char* a;
    const char* b;
    bool refused;
  };
  // A pair is refused only when both patterns are filled and differ; an empty pattern on one side
  // lets it pass.
  const Case cases[] = {{"1ST^^", "2ND^^", true}, {"1ST^^", "1ST^^", false}, {"", "2ND^^", false}};
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    SearchTerm s(&allocator, Country::kCAN, kTermStreet, 0);
    FillSearch(s, {"1ST"});
    s.m_usPattern1 = Text(k.a);
    InputTerm in(&allocator);
    in.m_usPattern1 = Text(k.b);
    std::int32_t score = 900000;
    // 7 is a value the call does not produce, so reading 0 afterwards proves that refuse is also
    // written when the pair passes.
    std::int32_t refuse = 7;
    EXPECT_EQ(p->ScorePostBox(score, s, in, refuse), k.refused) << k.a << " " << k.b;
    EXPECT_EQ(refuse, k.refused ? 1 : 0);
    EXPECT_EQ(score, k.refused ? 0 : 900000);
    // A refusal leaves a trace besides the zero score: digit 6 of the status codes becomes 3.
    EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(6), k.refused ? 3 : 0);
  }
}

TEST_F(CanadianTermLinkingTest, ShortFirstStreetLowersTheStreetLimit) {
  // Each call builds its own processor, so the given street is the first in its row; null leaves
  // the row empty and gives the limit to compare with.
  auto limitFor = [this](const char* street) {
    auto p = MakeProcessor<LinkingProbe>();
    if (street != nullptr) AddInput(*p, kTermStreet, {street});
    return p->GetScoreLimit(kTermStreet, 0);
  };
  const std::int32_t none = limitFor(nullptr);
  EXPECT_EQ(limitFor("MAPLE"), none);
  // Four letters lower the limit by 50000, while the five of "MAPLE" leave it as it is without a
  // street.
  EXPECT_EQ(limitFor("MAIN"), none - 50000);
}

}  // namespace
}  // namespace QV::ProcessorTesting
