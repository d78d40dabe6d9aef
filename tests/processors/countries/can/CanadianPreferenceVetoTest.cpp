// The Canadian preference veto: which result A must not be preferred to
// result B, rule by rule on pairs that differ only where a rule looks.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// One result of the pair: every match, result and flag 0 until a test sets
// it.
struct Side {
  explicit Side(ZBRL::Allocator* a) : state(a), reference(a), summary(a) { state.Reset(); }
  ElementMatch& M(int kind) { return state.m_rows[0].m_aMatches[kind]; }
  ElementResult& R(int k) { return state.m_aResults[k]; }
  MatchState state;
  CandidateReference reference;
  CandidateAttributes summary;
};

class CanadianPreferenceVetoTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { p = Make(); }
  // The veto of A against B; `verdicts` fills A's comparison codes first.
  bool Veto(Side& a, Side& b, void (*verdicts)(CandidateComparison&) = nullptr) {
    CandidateComparison x(&allocator, &a.state, &a.reference, &a.summary, Country::kCAN, 1);
    CandidateComparison y(&allocator, &b.state, &b.reference, &b.summary, Country::kCAN, 1);
    if (verdicts != nullptr) verdicts(x);
    return p->VetoPreference(x, y);
  }
  static void SameLocality(CandidateComparison& x) { x.m_eLocalitySame = 1; }
  // B's street found in its kind-2 form in flagged reference data, A with
  // a house number of fewer than six characters.
  void FlaggedStreet(Side& winner, Side& loser, const char* postalCode) {
    winner.state.m_emPostalCode.m_i32Quality = 13;
    winner.reference.m_ausTexts[kReferencePostalCode] = Text(postalCode);
    winner.M(kTermStreet).m_i32Kind = 2;
    winner.summary.m_ui32ReferenceMatchFlags = 0x80000;
    loser.R(0).m_i32Kind = 3;
    number.m_usNumberText = Text("12");
    loser.M(kTermStreet).m_pInputTerm = &number;
  }
  InputTerm number{&allocator};
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianPreferenceVetoTest, NoRuleDecidesForAnEmptyPair) {
  Side a(&allocator);
  Side b(&allocator);
  EXPECT_FALSE(Veto(a, b));
  EXPECT_FALSE(Veto(a, b, SameLocality));
}

TEST_F(CanadianPreferenceVetoTest, FlaggedStreetFormWinsExceptForTheDataOwnCode) {
  for (const char* code : {"K1A0B1", "N0E1K0"}) {
    Side a(&allocator);
    Side b(&allocator);
    FlaggedStreet(b, a, code);
    EXPECT_EQ(Veto(a, b), std::string(code) != "N0E1K0") << code;
  }
  // The other way round the rule keeps A before a later veto: B exact in
  // locality and street against A in neither.
  for (const char* code : {"K1A0B1", "N0E1K0"}) {
    Side a(&allocator);
    Side b(&allocator);
    FlaggedStreet(a, b, code);
    b.M(kTermLocality).m_i32Quality = 13;
    b.M(kTermStreet).m_i32Quality = 13;
    EXPECT_EQ(Veto(a, b), std::string(code) == "N0E1K0") << code;
  }
}

TEST_F(CanadianPreferenceVetoTest, ExactPostalCodeAndStreetOfTheSameLocality) {
  Side a(&allocator);
  Side b(&allocator);
  b.state.m_emPostalCode.m_i32Quality = 13;
  b.M(kTermStreet).m_i32Quality = 13;
  a.M(kTermStreet).m_i32Quality = 7;
  EXPECT_TRUE(Veto(a, b, SameLocality));
  // Exchanged, A is kept before the compound-unit veto that follows.
  Side c(&allocator);
  Side d(&allocator);
  c.state.m_emPostalCode.m_i32Quality = 13;
  c.M(kTermStreet).m_i32Quality = 13;
  d.M(kTermStreet).m_i32Quality = 7;
  c.summary.m_bUnitCompound = 1;
  c.M(kTermBuilding).m_i32Quality = 8;
  EXPECT_FALSE(Veto(c, d, SameLocality));
  EXPECT_TRUE(Veto(c, d));
}

TEST_F(CanadianPreferenceVetoTest, RuralRouteOfBSparesAClearedDeliveryServiceOfA) {
  for (const char* service : {"RR", "GD"}) {
    Side a(&allocator);
    Side b(&allocator);
    for (Side* s : {&a, &b}) {
      s->state.m_emPostalCode.m_i32Quality = 13;
      s->M(kTermStreet).m_i32Quality = 13;
    }
    a.M(kTermDeliveryService).m_bUnmatched = 1;
    a.R(0).m_i32Quality = 13;
    b.M(kTermDeliveryService).m_usText = Text(service);
    b.M(kTermDeliveryService).m_i32Quality = 8;
    EXPECT_EQ(Veto(a, b, SameLocality), std::string(service) == "GD") << service;
  }
}

TEST_F(CanadianPreferenceVetoTest, HouseNumberAgainstTheSameNumberWithAUnit) {
  struct Case {
    std::int32_t mode;
    bool veto;
    std::int32_t code;
  };
  for (const Case& c : {Case{kProcessFastCompletion, true, 0}, Case{kProcessBatch, false, 1},
                        Case{kProcessCertified, false, 1}}) {
    parseCandidates.Clear();
    p = Make(c.mode);
    Side a(&allocator);
    Side b(&allocator);
    for (Side* s : {&a, &b}) {
      s->M(kTermStreet).m_usText = Text("MAIN ST");
      s->R(0).m_i32Quality = 13;
    }
    a.state.m_emPostalCode.m_i32Quality = 13;
    b.R(5).m_i32Quality = 13;
    EXPECT_EQ(Veto(a, b), c.veto) << c.mode;
    EXPECT_EQ(a.R(5).m_i32Code2, c.code) << c.mode;
  }
}

TEST_F(CanadianPreferenceVetoTest, StreetDigitsOfTheInput) {
  struct Case {
    const char* input;
    const char* a;
    const char* b;
    bool veto;
  };
  for (const Case& c : {Case{"12A", "21 A", "12 A", true}, Case{"12A", "12 A", "21 A", false},
                        Case{"12", "21 A", "12 A", true}, Case{"A", "21 A", "12 A", false},
                        Case{"12A", "21", "12 A", false}}) {
    p->m_inputTermRows[kTermStreet].Clear();
    NormalizedText(p->m_inputTermRows[kTermStreet].AppendNew()) = Text(c.input);
    Side a(&allocator);
    Side b(&allocator);
    b.state.m_emPostalCode.m_i32Quality = 13;
    b.M(kTermLocality).m_i32Quality = 13;
    a.M(kTermStreet).m_i32Quality = 7;
    b.M(kTermStreet).m_i32Quality = 7;
    a.M(kTermStreet).m_usText = Text(c.a);
    b.M(kTermStreet).m_usText = Text(c.b);
    EXPECT_EQ(Veto(a, b), c.veto) << c.input << " " << c.a << " " << c.b;
  }
}

TEST_F(CanadianPreferenceVetoTest, DeliveryServiceNamedByTheInput) {
  struct Case {
    const char* qualifier;
    const char* a;
    const char* b;
    std::int32_t bQuality;
    bool veto;
  };
  for (const Case& c : {Case{"RR", "GD", "RR", 13, true}, Case{"RR", "RR", "GD", 0, false},
                        Case{"CP", "RR", "CP", 0, true}, Case{"CP", "CP", "CP", 0, false},
                        // Without a qualifier: B's rural route of quality
                        // 13 against A without street.
                        Case{"", "GD", "RR", 13, true}}) {
    p->m_inputTermRows[kTermDeliveryService].Clear();
    InputTerm& term = p->m_inputTermRows[kTermDeliveryService].AppendNew();
    QualifierText(term) = Text(c.qualifier);
    TermText(term) = Text("BOX");
    Side a(&allocator);
    Side b(&allocator);
    a.M(kTermDeliveryService).m_usText = Text(c.a);
    b.M(kTermDeliveryService).m_usText = Text(c.b);
    b.R(2).m_i32Quality = c.bQuality;
    EXPECT_EQ(Veto(a, b), c.veto) << c.qualifier << " " << c.a << " " << c.b;
  }
}

TEST_F(CanadianPreferenceVetoTest, StreetWordsOfTheInputTerm) {
  struct Case {
    const char* what;
    const char* bStreet;
    std::int32_t partsA, partsB;
    const char* typeA;
    const char* typeB;
    bool veto;
    std::int32_t streetScoreA = 900000;
  };
  const Case cases[] = {
      // B's street text stands in the input: more agreeing parts win.
      {"more parts", "MAIN", 1, 2, "ST", "AVE", true},
      {"as many parts", "MAIN", 2, 2, "ST", "AVE", false},
      // A's street scored exact was never graded (count 0): B's graded
      // parts, one of them short of the input, do not outweigh it.
      {"A exact and ungraded", "MAIN", 0, 1, "AVE", "AVE", false, 1000000},
      {"A just below exact", "MAIN", 0, 1, "AVE", "AVE", true, 999998},
      // Otherwise the input naming B's type and not A's.
      {"B's type named", "", 0, 0, "ST", "AVE", true},
      {"both types named", "", 0, 0, "AVE", "AVE", false},
      {"B without type", "", 0, 0, "ST", "", false},
  };
  for (const Case& c : cases) {
    InputTerm input(&allocator);
    FullText(input) = Text("MAIN AVE W");
    TermText(input) = Text("MAIN AVE");
    Side a(&allocator);
    Side b(&allocator);
    b.M(kTermStreet).m_pInputTerm = &input;
    b.summary.m_ausTexts[0] = Text(c.bStreet);
    a.M(kTermStreet).m_i32Score = c.streetScoreA;
    a.summary.m_ai32Values[0] = c.partsA;
    b.summary.m_ai32Values[0] = c.partsB;
    a.summary.m_usStreetType = Text(c.typeA);
    b.summary.m_usStreetType = Text(c.typeB);
    EXPECT_EQ(Veto(a, b), c.veto) << c.what;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
