// Matching a search term against one row of input terms, and the
// re-matching of weak terms on other rows and levels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "processors/matching/MatchDetailExchange.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::ScoringProbe;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class TermWordMatchingTest : public CountryProcessorFixture {};

// A reference scorer that scores each input word by its text and, as the
// processor's own scorer does, leaves a detail code of that word in the
// term's match detail.
class DetailScoringProbe : public TermProbe {
 public:
  struct WordScore {
    std::string text;
    std::int32_t score, code;
  };
  using TermProbe::TermProbe;
  std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input, std::int64_t,
                                         TermScoreRecord&) override {
    for (const WordScore& w : words) {
      if (Narrow(TermText(input)) != w.text) continue;
      term.m_mfMatch.m_ai32Counters[0] = w.code;
      return w.score;
    }
    return 0;
  }
  std::vector<WordScore> words;
};

TEST_F(TermWordMatchingTest, APerfectTermIsNotScoredAgain) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 1);
  p.AddInput(kTermStreet, "HAUPTSTR", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  p.LinkSearchTermToInputTerm(term, 1000000, kTermStreet, 1);
  p.MatchTermWords(term, kTermStreet, 0, true);
  EXPECT_EQ(term.m_i64InputTermColumn, 1);
  EXPECT_EQ(term.m_i32Score, 1000000);
}

TEST_F(TermWordMatchingTest, ExactOnItsOwnRowAndOnAnotherRowThatTheInputFills) {
  inputRecord.AddOrganizationEntry(0x1, 0);
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermOrganization, "ALTE POST", 1);
  SearchTerm& street = p.Term(kTermStreet, 0, "ALTE POST");
  p.MatchTermWords(street, kTermOrganization, 0, true);
  EXPECT_EQ(street.m_i32Score, 980000);  // the perfect score of another row
  EXPECT_EQ(street.m_i64InputTermRow, kTermOrganization);
  EXPECT_EQ(p.Match(kTermStreet, 0).m_bForced, 1);  // not the own row: forced

  TermProbe own(Arguments(Country::kDEU, kProcessBatch));
  own.AddInput(kTermStreet, "ALTE POST", 1);
  SearchTerm& term = own.Term(kTermStreet, 0, "ALTE POST");
  own.MatchTermWords(term, kTermStreet, 0, true);
  EXPECT_EQ(term.m_i32Score, 1000000);
  EXPECT_EQ(own.Match(kTermStreet, 0).m_bForced, 0);
}

TEST_F(TermWordMatchingTest, AnotherRowNeedsAtLeast880000) {
  inputRecord.AddOrganizationEntry(0x1, 0);
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermOrganization, "ALTE POSTE", 1);
  SearchTerm& street = p.Term(kTermStreet, 0, "ALTE POST");
  p.referenceScore = 880000;  // less the deduction of 20,000
  p.MatchTermWords(street, kTermOrganization, 0, true);
  EXPECT_FALSE(street.IsLinked());
  p.referenceScore = 900000;
  p.MatchTermWords(street, kTermOrganization, 0, true);
  EXPECT_EQ(street.m_i32Score, 880000);
}

TEST_F(TermWordMatchingTest, NumberedUnits) {
  struct Case {
    const char* key;
    const char* number;
    std::int32_t score;
  };
  const Case cases[] = {
      {"UNIT 12", "12", 1000000},
      {"UNIT 012", "12", 990000},
      {"UNIT 3-15", "12", 990000},
      {"UNIT 3-", "12", 990000},
      {"UNIT 3-15", "20", 970000},
      {"UNIT 13", "12", 970000},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm& input = p.AddInput(kTermSubBuilding, c.number, 1);
    PreDescriptor(input) = Text("UNIT");
    SearchTerm& term = p.Term(kTermSubBuilding, 0, "X");
    term.m_usKeyText = Text(c.key);
    p.MatchTermWords(term, kTermSubBuilding, 0, true);
    EXPECT_EQ(term.m_i32Score, c.score) << c.key << " / " << c.number;
    EXPECT_TRUE(term.IsLinked());
  }
}

TEST_F(TermWordMatchingTest, EqualBestScoresShareTheTermInKoreaOnly) {
  for (const std::int32_t country : {Country::kKOR, Country::kFRA}) {
    TermProbe p(Arguments(country, kProcessBatch));
    p.AddInput(kTermStreet, "JONGNO", 1);
    p.AddInput(kTermStreet, "JONGNO", 1);
    SearchTerm& term = p.Term(kTermStreet, 0, "JONGNO");
    p.MatchTermWords(term, kTermStreet, 0, true);
    EXPECT_EQ(term.m_i64InputTermColumn, 0);
    EXPECT_EQ(TestBit(term.m_bsColumns, 1), country == Country::kKOR);
  }
}

TEST_F(TermWordMatchingTest, LocalityNumbersRaiseTheScore) {
  struct Case {
    std::int32_t scored, expected;
  };
  for (const Case c : {Case{480000, 750000}, Case{800000, 900000}}) {
    ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_ui16SettingFlags = 0x4;  // no length penalty
    p.referenceScore = c.scored;
    p.AddInput(kTermLocality, "SPRINGFELD 2", 1);
    SearchTerm& term = p.Term(kTermLocality, 0, "SPRINGFIELD 2");
    p.MatchTermWords(term, kTermLocality, 0, true);
    EXPECT_EQ(term.m_i32Score, c.expected);
  }
}

// The word scorer gives a reference the score the word comparison gives it;
// the text scorer stays the processor's own.
class ReferenceScoreProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  std::int32_t ScoreTermAgainstReference(SearchTerm&, InputTerm&, std::int64_t,
                                         TermScoreRecord&) override {
    return referenceScore;
  }
  std::int32_t referenceScore = 0;
};

TEST_F(TermWordMatchingTest, AGermanTownsLastLetterStandsForAWordOfItsName) {
  struct Case {
    std::int32_t country;
    const char* input;
    const char* reference;
    std::int32_t scored;
    bool raised;
  };
  // The scores of the word comparison: FRANKFURT M is nearer FRANKFURT ODER,
  // whose words hold no M, than FRANKFURT AM MAIN.
  const Case cases[] = {
      {Country::kDEU, "FRANKFURT/M", "FRANKFURT AM MAIN", 894000, true},
      {Country::kDEU, "FRANKFURT M", "FRANKFURT AM MAIN", 894000, true},
      {Country::kDEU, "FRANKFURT/M", "FRANKFURT (ODER)", 944000, false},
      {Country::kDEU, "FRANKFURT/O", "FRANKFURT (ODER)", 968000, true},
      {Country::kDEU, "FRANKFURT/X", "FRANKFURT AM MAIN", 894000, false},
      {Country::kDEU, "M", "MAIN", 600000, false},  // no name before the letter
      {Country::kFRA, "FRANKFURT/M", "FRANKFURT AM MAIN", 894000, false},
  };
  for (const Case& c : cases) {
    ReferenceScoreProbe p(Arguments(c.country, kProcessBatch));
    p.m_ui16SettingFlags = 0x4;  // no length penalty
    p.referenceScore = c.scored;
    p.AddInput(kTermLocality, c.input, 1);
    SearchTerm& term = p.Term(kTermLocality, 0, c.reference);
    p.MatchTermWords(term, kTermLocality, 0, true);
    if (c.raised) {
      // Above the other town's 944,000, but a letter is not the whole word.
      EXPECT_GT(term.m_i32Score, 944000) << c.input << " / " << c.reference;
      EXPECT_LT(term.m_i32Score, 1000000) << c.input << " / " << c.reference;
    } else {
      EXPECT_EQ(term.m_i32Score, c.scored) << c.input << " / " << c.reference;
    }
  }
}

TEST_F(TermWordMatchingTest, LongerLocalityInputLosesPerExtraCharacter) {
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.referenceScore = 900000;
  p.AddInput(kTermLocality, "XBERLIN TEMPELHOF", 1);
  SearchTerm& term = p.Term(kTermLocality, 0, "BERLIN");
  p.MatchTermWords(term, kTermLocality, 0, true);
  EXPECT_EQ(term.m_i32Score, 900000 - 11 * 5000);
}

TEST_F(TermWordMatchingTest, LooserPassAndTheEmiratesVillaRule) {
  for (const std::int32_t country : {Country::kDEU, Country::kARE, Country::kCAN}) {
    ScoringProbe p(Arguments(country, kProcessBatch));
    p.elementScore = 900000;
    InputTerm& input = p.AddInput(kTermBuilding, "VILLA 12", 1);
    NormalizedText(input) = Text("VILLA12");
    SearchTerm& term = p.Term(kTermBuilding, 0, "CLUSTER 5");
    p.MatchTermWords(term, kTermBuilding, 700000, true);
    EXPECT_EQ(term.IsLinked(), country == Country::kDEU) << country;
    EXPECT_EQ(term.m_i32Score, country == Country::kDEU ? 900000 : 0);
  }
}

TEST_F(TermWordMatchingTest, BritishSlashNumbersNeedTheSameNumberBeforeTheSlash) {
  struct Case {
    const char* key;
    const char* input;
    bool linked;
  };
  const Case cases[] = {
      {"12/3", "12/4", true},
      {"12/3", "13/4", false},       // another number before the slash
      {"FLAT 12/3", "12/4", false},  // the key does not begin with a digit
      {"12/3", "12", true},          // no slash in the input: scored as usual
  };
  for (const Case& c : cases) {
    ScoringProbe p(Arguments(Country::kGBR, kProcessBatch));
    p.referenceScore = 900000;
    p.AddInput(kTermBuilding, c.input, 1);
    SearchTerm& term = p.Term(kTermBuilding, 0, c.key);
    p.MatchTermWords(term, kTermBuilding, 700000, true);
    EXPECT_EQ(term.IsLinked(), c.linked) << c.key << " / " << c.input;
  }
}

TEST_F(TermWordMatchingTest, RestrictionToTheCurrentCandidate) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 1, {1});
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  p.m_bRestrictToCurrent = 1;
  p.MatchTermWords(term, kTermStreet, 0, true);
  EXPECT_FALSE(term.IsLinked());
  p.m_matchState.m_stCurrentCandidate = 1;
  p.MatchTermWords(term, kTermStreet, 0, true);
  EXPECT_TRUE(term.IsLinked());
}

TEST_F(TermWordMatchingTest, ProvinceMatcherExactFormsAndScorer) {
  inputRecord.AddLocalityEntry(0x1);
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermLocality, "ON", 1);
  p.AddInput(kTermProvince, "ON", 1);
  SearchTerm& term = p.Term(kTermProvince, 0, "ONTARIO");
  VariantText(term) = Text("ON");
  p.MatchTermAgainstRow(term, kTermLocality, 0, true);
  EXPECT_EQ(term.m_i32Score, 980000);
  EXPECT_EQ(p.CurrentMatchState().m_rows[0].m_bProvinceFromLocality, 1);
  p.MatchTermAgainstRow(term, kTermProvince, 0, true);
  EXPECT_EQ(term.m_i32Score, 1000000);
  EXPECT_EQ(term.m_i64InputTermRow, kTermProvince);

  // The scorer: below 800,000 the score rises without a link.
  ScoringProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermProvince, "BAYRN", 1);
  SearchTerm& bayern = q.Term(kTermProvince, 0, "BAYERN");
  q.LinkSearchTermToInputTerm(bayern, 600000, -1, 0);
  q.referenceScore = 750000;
  q.MatchTermAgainstRow(bayern, kTermProvince, 0, true);
  EXPECT_EQ(bayern.m_i32Score, 750000);
  EXPECT_FALSE(bayern.IsLinked());
  q.referenceScore = 850000;
  q.MatchTermAgainstRow(bayern, kTermProvince, 0, true);
  EXPECT_TRUE(bayern.IsLinked());

  // Canada without the restriction: the scorer, not the exact forms.
  ScoringProbe canada(Arguments(Country::kCAN, kProcessBatch));
  canada.AddInput(kTermProvince, "ON", 1);
  SearchTerm& on = canada.Term(kTermProvince, 0, "ON");
  canada.referenceScore = 820000;
  canada.MatchTermAgainstRow(on, kTermProvince, 0, true);
  EXPECT_EQ(on.m_i32Score, 820000);
}

TEST_F(TermWordMatchingTest, JoinedNamesInKorea) {
  TermProbe p(Arguments(Country::kKOR, kProcessBatch));
  p.AddInput(kTermProvince, "SEOULTEUKBYEOL-SI", 1);
  SearchTerm& term = p.Term(kTermProvince, 0, "SEOUL TEUKBYEOLSI");
  p.MatchTermAgainstRow(term, kTermProvince, 0, true);
  EXPECT_EQ(term.m_i32Score, 1000000);
  TermProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermProvince, "SEOULTEUKBYEOL-SI", 1);
  SearchTerm& other = q.Term(kTermProvince, 0, "SEOUL TEUKBYEOLSI");
  q.MatchTermAgainstRow(other, kTermProvince, 0, true);
  EXPECT_EQ(other.m_i32Score, 0);
}

TEST_F(TermWordMatchingTest, RematchOnOtherLevelsThenOtherRows) {
  // A weak building term: its own row at other levels, then the table's
  // rows with the raised minimum.
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermSubBuilding, "HINTERHOF", 1);
  SearchTerm& term = p.Term(kTermBuilding, 0, "HINTERHAUS");
  p.referenceScore = 940000;
  p.RematchTermWithLimit(term);
  // Limit 750,000; minimum 900,000 against another row (deduction 0 without
  // sub-building input in the record).
  EXPECT_EQ(term.m_i32Score, 940000);
  EXPECT_EQ(term.m_i64InputTermRow, kTermSubBuilding);

  // In FASTCOMPLETION under STANDARD only the own row is tried.
  ScoringProbe fast(Arguments(Country::kDEU, kProcessFastCompletion));
  fast.AddInput(kTermSubBuilding, "HINTERHOF", 1);
  SearchTerm& weak = fast.Term(kTermBuilding, 0, "HINTERHAUS");
  fast.referenceScore = 940000;
  fast.RematchTermWithLimit(weak);
  EXPECT_FALSE(weak.IsLinked());

  // A short term gets no second phase; a Japanese level-2 street none at all.
  ScoringProbe shortTerm(Arguments(Country::kDEU, kProcessBatch));
  shortTerm.AddInput(kTermSubBuilding, "HO", 1);
  SearchTerm& hh = shortTerm.Term(kTermBuilding, 0, "HH");
  shortTerm.referenceScore = 940000;
  shortTerm.RematchTermWithLimit(hh);
  EXPECT_FALSE(hh.IsLinked());
  ScoringProbe japan(Arguments(Country::kJPN, kProcessBatch));
  japan.AddInput(kTermStreet, "CHUO", 1);
  SearchTerm& street = japan.Term(kTermStreet, 1, "CHUO");
  japan.referenceScore = 940000;
  japan.RematchTermWithLimit(street);
  EXPECT_FALSE(street.IsLinked());
}

TEST_F(TermWordMatchingTest, ALinkKeepsTheDetailOfTheWordItLinks) {
  // Both matchers score two words; the term is linked to the better first
  // one and keeps its detail, not that of the weaker word scored after it,
  // nor an empty one.
  for (const bool provinceMatcher : {false, true}) {
    const std::int64_t kind = provinceMatcher ? kTermProvince : kTermLocality;
    DetailScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kind, "MUENCHN", 1);
    p.AddInput(kind, "MUNCHEN", 1);
    p.words = {{"MUENCHN", 900000, 11}, {"MUNCHEN", 850000, 22}};
    SearchTerm& term = p.Term(kind, 0, "MUENCHEN");
    term.m_mfMatch.m_ai32Counters[0] = 5;
    if (provinceMatcher) {
      p.MatchTermAgainstRow(term, kind, 0, true);
    } else {
      p.MatchTermWords(term, kind, 600000, true);
    }
    EXPECT_EQ(term.m_i32Score, 900000) << provinceMatcher;
    EXPECT_EQ(term.m_i64InputTermColumn, 0) << provinceMatcher;
    EXPECT_EQ(term.m_mfMatch.m_ai32Counters[0], 11) << provinceMatcher;
  }
  // A word that raises the score without a link leaves the term's detail.
  DetailScoringProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermProvince, "BAYRN", 1);
  q.words = {{"BAYRN", 750000, 33}};
  SearchTerm& bayern = q.Term(kTermProvince, 0, "BAYERN");
  bayern.m_mfMatch.m_ai32Counters[0] = 5;
  q.MatchTermAgainstRow(bayern, kTermProvince, 0, true);
  EXPECT_EQ(bayern.m_i32Score, 750000);
  EXPECT_FALSE(bayern.IsLinked());
  EXPECT_EQ(bayern.m_mfMatch.m_ai32Counters[0], 5);
}

TEST(MatchDetailExchangeTest, ExchangesEveryFieldAndTheUsedListEntries) {
  MatchFlags a;
  MatchFlags b;
  a.m_bCount = 1;
  a.m_ai32Counters[5] = 7;
  a.m_i32Kept = 3;
  a.m_ai32Tail[2] = 9;
  a.m_awmWordMatches[0].m_u64Count = 2;
  a.m_awmWordMatches[0].m_aEntries[1][3] = 42;
  b.m_bExcluded = 1;
  b.m_awmWordMatches[1].m_u64Count = 1;
  b.m_awmWordMatches[1].m_aEntries[0][0] = 5;
  ExchangeMatchDetails(a, b);
  EXPECT_EQ(b.m_bCount, 1);
  EXPECT_EQ(b.m_ai32Counters[5], 7);
  EXPECT_EQ(b.m_i32Kept, 3);
  EXPECT_EQ(b.m_ai32Tail[2], 9);
  EXPECT_EQ(b.m_awmWordMatches[0].m_u64Count, 2u);
  EXPECT_EQ(b.m_awmWordMatches[0].m_aEntries[1][3], 42u);
  EXPECT_EQ(b.m_awmWordMatches[1].m_u64Count, 0u);
  EXPECT_EQ(a.m_bCount, 0);
  EXPECT_EQ(a.m_bExcluded, 1);
  EXPECT_EQ(a.m_awmWordMatches[0].m_u64Count, 0u);
  EXPECT_EQ(a.m_awmWordMatches[1].m_u64Count, 1u);
  EXPECT_EQ(a.m_awmWordMatches[1].m_aEntries[0][0], 5u);
}

TEST_F(TermWordMatchingTest, NumberedStreetKeepsOrganizationsOffTheFirstStreetWords) {
  // With a house number in the street (summary bit 0x8) an organization
  // term is not looked for in the level-1 street words; other levels stay.
  struct Case {
    std::uint32_t summary;
    std::int64_t slot;
    bool sameLevel, linked;
  };
  const Case cases[] = {
      {0, 1, true, true},
      {0x8, 1, true, false},
      {0x8, 2, false, true},
  };
  for (const Case& c : cases) {
    ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermStreet, "SIEMENS", c.slot);
    SearchTerm& term = p.Term(kTermOrganization, 0, "SIEMENZ");
    p.m_ui32TermSummary = c.summary;
    p.referenceScore = 950000;
    p.MatchTermWords(term, kTermStreet, 600000, c.sameLevel);
    EXPECT_EQ(term.IsLinked(), c.linked) << c.summary << " slot " << c.slot;
  }
}

TEST_F(TermWordMatchingTest, DescriptorWordsOfTheInputRaiseTheMinimumOfOtherRows) {
  // A building term against the sub-building row: the minimum is the limit
  // 750,000 + 150,000, or + 250,000 (capped at 950,000) when building input
  // words carry descriptors; Great Britain keeps + 150,000.
  struct Case {
    std::int32_t country;
    std::uint32_t descriptors;
    bool linked;
  };
  const Case cases[] = {
      {Country::kDEU, 0, true},
      {Country::kDEU, 0x2, false},
      {Country::kDEU, 0x4, true},  // the street's bit
      {Country::kGBR, 0x2, true},
  };
  for (const Case& c : cases) {
    ScoringProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(kTermSubBuilding, "HINTERHOF", 1);
    SearchTerm& term = p.Term(kTermBuilding, 0, "HINTERHAUS");
    p.m_ui32TermDescriptorSummary = c.descriptors;
    p.referenceScore = 920000;
    p.RematchTermWithLimit(term);
    EXPECT_EQ(term.IsLinked(), c.linked) << c.country << " " << c.descriptors;
  }
}

}  // namespace
}  // namespace QV
