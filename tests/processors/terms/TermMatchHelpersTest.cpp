// The helpers of the term and area matching: the area reset before a
// locality lookup, the conclusive level-1 locality, the street completeness
// test, the unit-term links, the Indian comparison weight, the shared
// candidates of equal input terms and the comparable variants of two keys.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class HelperProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bKeepAreaMatchKinds;
  using CountryProcessor::m_bUnitConfirmed;
  using CountryProcessor::m_i32UnitMode;
  using CountryProcessor::AddCityStateSearchTerms;
  using CountryProcessor::AddComparisonWeight;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::BlendTextSimilarity;
  using CountryProcessor::BuildComparableVariants;
  using CountryProcessor::IsLocalityMatchConclusive;
  using CountryProcessor::IsStreetMatchComplete;
  using CountryProcessor::MatchSuiteWords;
  using CountryProcessor::MatchTermWords;
  using CountryProcessor::MatchUnitTerm;
  using CountryProcessor::MergeEquivalentInputTermSets;
  using CountryProcessor::PruneInputTerms;
  using CountryProcessor::ResetAreaMatches;
  using CountryProcessor::SettleAreaMatchOrigins;
  using CountryProcessor::FoldRussianWordKind;
  using CountryProcessor::m_firstMeasureWords;
};

using TermMatchHelpersTest = CountryProcessorFixture;

TEST_F(TermMatchHelpersTest, AreaResetKeepsMatchKindsOnlyWhenAsked) {
  for (const bool keep : {true, false}) {
    HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bKeepAreaMatchKinds = keep ? 1 : 0;
    for (std::int64_t row = 0; row < 2; ++row) {
      for (const std::int64_t k : {kTermLocality, kTermProvince, kTermStreet}) {
        ElementMatch& m = p.Match(k, row);
        m.m_i32Kind = 4;
        m.m_i32Quality = 7;
        m.m_i32Score = 900000;
      }
    }
    p.ResetAreaMatches();
    for (std::int64_t row = 0; row < 2; ++row) {
      for (const std::int64_t k : {kTermLocality, kTermProvince}) {
        const ElementMatch& m = p.Match(k, row);
        EXPECT_EQ(m.m_i32Kind, keep ? 4 : 0) << keep << " row " << row << " kind " << k;
        EXPECT_EQ(m.m_i32Quality, 0);
        EXPECT_EQ(m.m_i32Score, 0);
      }
      // Other elements are no area matches.
      EXPECT_EQ(p.Match(kTermStreet, row).m_i32Score, 900000);
    }
  }
}

TEST_F(TermMatchHelpersTest, AreaOriginsStayOnlyWithTheirLookupFlagAndAMatch) {
  struct Case {
    const char* label;
    std::int32_t flags;
    std::int64_t kind;
    std::uint64_t row;
    std::int32_t quality;
    std::int32_t origin;  // after settling; each match starts with origin 4
  };
  const Case cases[] = {
      {"level-1 locality with its flag", 0x40, kTermLocality, 0, 8, 4},
      {"level-1 locality without its flag", 0x200, kTermLocality, 0, 8, 0},
      {"level-1 locality matched nothing", 0x40, kTermLocality, 0, 0, 0},
      {"level-2 locality with its flag", 0x200, kTermLocality, 1, 13, 4},
      {"level-3 locality reads the deeper flag", 0x400, kTermLocality, 2, 7, 4},
      {"level-3 locality without it", 0x240, kTermLocality, 2, 7, 0},
      {"province with its flag", 0x80, kTermProvince, 1, 7, 4},
      {"province without it", 0x640, kTermProvince, 0, 13, 0},
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
    ElementMatch& m = p.Match(c.kind, static_cast<std::int64_t>(c.row));
    m.m_i32Quality = c.quality;
    m.m_i32OriginCode = 4;
    p.m_matchState.m_i32OutcomeFlags = c.flags;
    p.SettleAreaMatchOrigins();
    EXPECT_EQ(m.m_i32OriginCode, c.origin) << c.label;
  }
}

TEST_F(TermMatchHelpersTest, RussianWordKindsFoldOnlyNewlyReadWords) {
  HelperProbe p(Arguments(Country::kRUS, kProcessBatch));
  InputTerm& lenina = p.AddInput(kTermStreet, "LENINA");
  InputTerm& gagarina = p.AddInput(kTermStreet, "GAGARINA");
  bool fresh = false;
  p.m_firstMeasureWords.FindOrAddEntry(Text("__LENINA^^__"), fresh).wordKind = 4;
  p.m_firstMeasureWords.FindOrAddEntry(Text("__GAGARINA^^__"), fresh).wordKind = 2;
  std::int32_t kind = 0;
  p.FoldRussianWordKind(kind, lenina, kTermStreet);
  EXPECT_EQ(kind, 4);
  ASSERT_FALSE(p.m_firstMeasureWords.FindOrAddEntry(Text("__LENINA^^__"), fresh).words.IsEmpty());
  // A word read before adds nothing.
  kind = 0;
  p.FoldRussianWordKind(kind, lenina, kTermStreet);
  EXPECT_EQ(kind, 0);
  kind = 4;
  p.FoldRussianWordKind(kind, gagarina, kTermStreet);
  EXPECT_EQ(kind, 3);  // kinds differ
  // A newly read word without a kind differs from a kind seen before.
  InputTerm& pushkina = p.AddInput(kTermStreet, "PUSHKINA");
  kind = 5;
  p.FoldRussianWordKind(kind, pushkina, kTermStreet);
  EXPECT_EQ(kind, 3);
}

TEST_F(TermMatchHelpersTest, ConclusiveLevelOneLocality) {
  struct Case {
    const char* label;
    std::int32_t quality;
    std::uint64_t deeperCandidate;  // 99: no deeper match
    std::uint64_t provinceCandidate;
    bool conclusive;
  };
  const Case cases[] = {
      {"exact alone", 13, 99, 99, true},
      {"not exact", 7, 99, 99, false},
      {"deeper level on a shared candidate", 13, 0, 99, true},
      {"deeper level on another candidate", 13, 5, 99, false},
      {"province on a shared candidate", 13, 99, 0, true},
      {"province on another candidate", 13, 99, 5, false},
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
    ElementMatch& l = p.Match(kTermLocality, 0);
    l.m_i32Kind = 6;
    l.m_i32Quality = c.quality;
    SetBit(l.m_bsCandidates, 0);
    SetBit(l.m_bsCandidates, 1);
    if (c.deeperCandidate != 99) {
      ElementMatch& d = p.Match(kTermLocality, 1);
      d.m_i32Kind = 4;
      SetBit(d.m_bsCandidates, c.deeperCandidate);
    }
    if (c.provinceCandidate != 99) {
      ElementMatch& pr = p.Match(kTermProvince, 0);
      pr.m_i32Kind = 4;
      SetBit(pr.m_bsCandidates, c.provinceCandidate);
    }
    EXPECT_EQ(p.IsLocalityMatchConclusive(), c.conclusive) << c.label;
  }
}

TEST_F(TermMatchHelpersTest, StreetMatchCompleteWithAFinalQuality) {
  HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_FALSE(p.IsStreetMatchComplete(p.m_matchState));  // no rows
  for (const auto& [quality, complete] :
       {std::pair{7, false}, std::pair{9, false}, std::pair{10, true}, std::pair{13, true}}) {
    p.Match(kTermStreet, 0).m_i32Quality = quality;
    EXPECT_EQ(p.IsStreetMatchComplete(p.m_matchState), complete) << quality;
  }
}

// A unit input term "UNIT" carrying "05-12" apart.
InputTerm& AddUnitInput(HelperProbe& p, const char* designator, const char* unit) {
  InputTerm& input = p.AddInput(kTermSubBuilding, designator);
  AttachedText(input) = Text(unit);
  return input;
}

TEST_F(TermMatchHelpersTest, SingaporeUnitTermTakesTheInputsUnitNumber) {
  struct Case {
    const char* designator;
    std::int32_t inputCode;
    const char* trailing;
    bool linked;
    std::int32_t unitCode;
  };
  const Case cases[] = {
      {"UNIT", 2, "", true, 15},      // suite word, the input's code agrees
      {"LVL", 2, "", true, 2},        // level word, another code
      {"UNIT", 2, "#05", false, 0},   // the entry has a further '#' word
      {"UNIT", 2, "B", true, 15},     // a further word without '#'
      {"BLOCK", 2, "", false, 0},     // no unit word: not resolved
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(Country::kSGP, kProcessBatch));
    InputTerm& input = AddUnitInput(p, c.designator, "05-12");
    input.m_i32UnitCode = c.inputCode;
    SearchTerm& term = p.Term(kTermSubBuilding, 0, "05-12");
    term.m_usTrailingText = Text(c.trailing);
    EXPECT_EQ(p.MatchSuiteWords(term, kTermSubBuilding, 0, 30), c.linked) << c.designator;
    EXPECT_EQ(term.m_i32UnitCode, c.unitCode) << c.designator << " " << c.trailing;
    if (c.linked) {
      EXPECT_EQ(term.m_i32Score, 1000000 - 30);
      EXPECT_EQ(term.m_i64InputTermRow, kTermSubBuilding);
      EXPECT_EQ(term.m_i64InputTermColumn, 0);
    }
  }
}

TEST_F(TermMatchHelpersTest, UnitModeTwoLinksEqualUnitTexts) {
  struct Case {
    Country::Index country;
    std::int32_t mode;
    std::uint8_t flag;
    const char* term;
    bool linked;
  };
  const Case cases[] = {
      {Country::kJPN, 2, 1, "1203", true},
      {Country::kJPN, 1, 1, "1203", false},  // another unit mode
      {Country::kJPN, 2, 0, "1203", false},  // the input carries no unit flag
      {Country::kJPN, 2, 1, "1204", false},  // another unit text
      {Country::kDEU, 2, 1, "1203", false},  // not a country of these links
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(c.country, kProcessBatch));
    p.m_i32UnitMode = c.mode;
    InputTerm& input = AddUnitInput(p, "ROOM", "1203");
    input.m_bUnitFlag = c.flag;
    SearchTerm& term = p.Term(kTermSubBuilding, 1, c.term);
    EXPECT_EQ(p.MatchUnitTerm(term, kTermSubBuilding, 0, 0), c.linked) << c.term;
    EXPECT_EQ(term.m_i32Score, c.linked ? 1000000 : 0) << c.term;
  }
  // A second unit term holding the same text confirms the unit.
  HelperProbe p(Arguments(Country::kJPN, kProcessBatch));
  p.m_i32UnitMode = 2;
  AddUnitInput(p, "ROOM", "1203").m_bUnitFlag = 1;
  p.Term(kTermSubBuilding, 0, "1203");
  SearchTerm& second = p.Term(kTermSubBuilding, 1, "1203");
  EXPECT_TRUE(p.MatchUnitTerm(second, kTermSubBuilding, 0, 0));
  EXPECT_EQ(p.m_bUnitConfirmed, 1);
}

// The term matching stops at a unit link the country made itself.
TEST_F(TermMatchHelpersTest, TermMatchingTakesTheCountrysUnitLink) {
  HelperProbe p(Arguments(Country::kSGP, kProcessBatch));
  InputTerm& input = AddUnitInput(p, "UNIT", "05-12");
  input.m_i32UnitCode = 2;
  SearchTerm& term = p.Term(kTermSubBuilding, 0, "05-12");
  p.MatchTermWords(term, kTermSubBuilding, 0, true);
  EXPECT_EQ(term.m_i32UnitCode, 15);
  EXPECT_EQ(term.m_i64InputTermRow, kTermSubBuilding);
  EXPECT_GT(term.m_i32Score, 0);
}

TEST_F(TermMatchHelpersTest, IndianWeightCountsRowsWithoutLocalityEntries) {
  // A state with `plain` rows whose locality match is empty and `localities`
  // rows with a locality match.
  auto fill = [](MatchState& state, int localities, int plain) {
    for (int r = 0; r < localities + plain; ++r) {
      CandidateMatch& row = state.m_rows.AppendNew();
      if (r < localities) row.m_aMatches[kTermLocality].m_i32Kind = 4;
    }
  };
  struct Case {
    int aLocalities, aPlain, bLocalities, bPlain;
    std::int32_t weight;
  };
  const Case cases[] = {
      {1, 2, 1, 4, 2},  // b: 4 plain rows, a: 2
      {1, 2, 0, 5, 4},  // b: 5 plain rows
      {0, 4, 1, 4, 0},  // a has more than 3 as well
      {0, 4, 0, 5, 2},  // only the second step
      {1, 2, 5, 0, 0},  // b's rows all hold localities
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(Country::kIND, kProcessBatch));
    MatchState a(&allocator);
    MatchState b(&allocator);
    fill(a, c.aLocalities, c.aPlain);
    fill(b, c.bLocalities, c.bPlain);
    std::int32_t weight = 0;
    p.AddComparisonWeight(a, b, weight);
    EXPECT_EQ(weight, c.weight) << c.aPlain << " / " << c.bPlain;
  }
}

// Equal input terms of one level share their candidates, and a match
// linked to one of them takes the shared set; other levels, texts or
// numbers stay apart (a street read with its house number and the same
// street read without it are two readings: "100 BRIGGATE" as one
// complete text).
TEST_F(TermMatchHelpersTest, EqualInputTermsShareTheirCandidates) {
  HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& a = p.AddInput(kTermStreet, "HAUPTSTR", 1, {0});
  a.m_usNumberText = Text("10");
  InputTerm& b = p.AddInput(kTermStreet, "HAUPTSTR", 1, {2});
  b.m_usNumberText = Text("10");
  InputTerm& otherLevel = p.AddInput(kTermStreet, "HAUPTSTR", 2, {3});
  InputTerm& otherText = p.AddInput(kTermStreet, "BAHNHOFSTR", 1, {4});
  InputTerm& withoutNumber = p.AddInput(kTermStreet, "HAUPTSTR", 1, {5});
  InputTerm& otherNumber = p.AddInput(kTermStreet, "HAUPTSTR", 1, {6});
  otherNumber.m_usNumberText = Text("12");
  ElementMatch& street = p.Match(kTermStreet, 0);
  street.m_pInputTerm = &a;
  SetBit(street.m_bsCandidates, 0);
  p.MergeEquivalentInputTermSets();
  for (const InputTerm* t : {&a, &b}) {
    EXPECT_TRUE(TestBit(t->m_bsCandidates, 0));
    EXPECT_TRUE(TestBit(t->m_bsCandidates, 2));
    EXPECT_FALSE(TestBit(t->m_bsCandidates, 3));
    EXPECT_FALSE(TestBit(t->m_bsCandidates, 4));
  }
  EXPECT_TRUE(TestBit(street.m_bsCandidates, 2));
  EXPECT_FALSE(TestBit(otherLevel.m_bsCandidates, 0));
  EXPECT_FALSE(TestBit(otherText.m_bsCandidates, 0));
  for (const std::uint64_t apart : {5, 6}) {
    EXPECT_FALSE(TestBit(a.m_bsCandidates, apart)) << apart;
    EXPECT_FALSE(TestBit(street.m_bsCandidates, apart)) << apart;
  }
  EXPECT_FALSE(TestBit(withoutNumber.m_bsCandidates, 0));
  EXPECT_FALSE(TestBit(otherNumber.m_bsCandidates, 0));
}

TEST_F(TermMatchHelpersTest, ComparableVariantsWithoutTheSharedWords) {
  struct Case {
    const char* a;
    const char* b;
    const char* key1;  // null: no variants
    const char* key2;
  };
  const Case cases[] = {
      {"ANNA KARL", "KARL ANNE", "ANNA", "ANNE"},
      {"SANKT PETER WEG", "PETER PAUL", "SANKT WEG", "PAUL"},
      {"KARL KARL ANNA", "KARL ANNE", "KARL ANNA", "ANNE"},  // each shared word once
      {"ANNA", "ANNE", nullptr, nullptr},                     // nothing shared
      {"ANNA KARL", "KARL ANNA", nullptr, nullptr},           // nothing left
      {"", "KARL", nullptr, nullptr},
  };
  HelperProbe p(Arguments(Country::kDEU, kProcessFastCompletion));
  for (const Case& c : cases) {
    UniString key1, key2;
    const bool made = p.BuildComparableVariants(Text(c.a), Text(c.b), key1, key2);
    ASSERT_EQ(made, c.key1 != nullptr) << c.a << " / " << c.b;
    if (!made) continue;
    EXPECT_EQ(ProcessorTesting::Narrow(key1), c.key1) << c.a;
    EXPECT_EQ(ProcessorTesting::Narrow(key2), c.key2) << c.a;
  }
}

// In FASTCOMPLETION's blend, terms with equal descriptors are compared
// on their variants too ("ANN" against "ANNE"): the better similarity
// counts.
TEST_F(TermMatchHelpersTest, BlendComparesTheVariantsOfEqualDescriptors) {
  auto blended = [&](const char* descriptor) {
    HelperProbe p(Arguments(Country::kDEU, kProcessFastCompletion));
    InputTerm& input = p.AddInput(kTermStreet, "KARL ANN");
    SearchTerm& term = p.Term(kTermStreet, 0, "ANNE KARL");
    PreDescriptor(input) = Text("AM");
    PreDescriptor(term) = Text(descriptor);
    std::int32_t score = 600000;
    p.BlendTextSimilarity(score, term, input);
    return score;
  };
  EXPECT_GT(blended("AM"), blended("AN"));
}

// Before the term coverage, the element rows keep only the terms of the
// accepted candidates; the postal-code lookup row is left alone.
TEST_F(TermMatchHelpersTest, TermsOfRejectedCandidatesArePruned) {
  HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 1, {0, 1});
  p.AddInput(kTermStreet, "BAHNHOFSTR", 1, {1});
  p.AddInput(kTermLocality, "BERLIN", 1, {1});
  p.AddInput(kLookupTermRow, "10115", 1, {1});
  ZBRL::BitSet& selected = p.SelectedCandidates();
  selected.Assign(ZBRL::BitSet(&allocator, 128, 128, 1));
  SetBit(selected, 0);
  p.PruneInputTerms();
  ASSERT_EQ(p.m_inputTermRows[kTermStreet].Count(), 1u);
  EXPECT_EQ(ProcessorTesting::Narrow(TermText(p.m_inputTermRows[kTermStreet][0])), "HAUPTSTR");
  EXPECT_FALSE(TestBit(p.m_inputTermRows[kTermStreet][0].m_bsCandidates, 1));
  EXPECT_EQ(p.m_inputTermRows[kTermLocality].Count(), 0u);
  EXPECT_EQ(p.m_inputTermRows[kLookupTermRow].Count(), 1u);
}

// Every country searches its input-term rows as default tokens, but not in
// FASTCOMPLETION.
TEST_F(TermMatchHelpersTest, DefaultSearchTermsTokeniseTheInputTerms) {
  struct Case {
    Country::Index country;
    std::int32_t mode;
    bool tokens;
  };
  const Case cases[] = {
      {Country::kSGP, kProcessBatch, true},
      {Country::kHKG, kProcessBatch, true},
      {Country::kMAC, kProcessBatch, true},
      {Country::kSGP, kProcessFastCompletion, false},
      {Country::kDEU, kProcessBatch, true},
      {Country::kDEU, kProcessFastCompletion, false},
  };
  for (const Case& c : cases) {
    HelperProbe p(Arguments(c.country, c.mode));
    p.AddInput(kTermStreet, "ORCHARD ROAD");
    p.AddInput(kTermBuilding, "PLAZA");
    p.AddCityStateSearchTerms();
    EXPECT_EQ(p.m_tlSearchTokens.Count() != 0, c.tokens) << c.country << " " << c.mode;
  }
}

}  // namespace
}  // namespace QV
