// Brazilian match evaluation: designator equivalence, the term-link veto,
// the term score adjustment and the checks of the best match.

#include <string>

#include "processors/terms/InputTerm.h"
#include "processors/terms/MatchFlags.h"
#include "processors/terms/SearchTerm.h"
#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Text;

// Checks how designators and numbers decide whether a reference term and an input term belong
// together, and how that changes scores. Designator equivalence is tested first as a plain
// function of two texts. VetoTermLink can then refuse a pair outright, AdjustTermScore raises or
// drops the score of a pair, and AdjustBestMatchRating works on the processor's current match
// state. Scores are passed by reference and changed in place, so the tests set a known value
// before a call and compare it afterwards.
class BrazilianMatchEvaluationTest : public BrazilianProcessorFixture {
 protected:
  // Needs no processor, as the function is called on the class; the fixture's allocator supplies
  // both texts.
  bool Equivalent(const char* x, const char* y) {
    return CountryProcessorBRA::DesignatorsEquivalent(Text(&allocator, x), Text(&allocator, y));
  }
  bool EitherWay(const char* x, const char* y) {
    return CountryProcessorBRA::DesignatorsEquivalentEitherWay(Text(&allocator, x),
                                                               Text(&allocator, y));
  }
};

TEST_F(BrazilianMatchEvaluationTest, DesignatorEquivalence) {
  struct Case {
    const char* x;
    const char* y;
    bool equivalent, eitherWay;
  };
  // The plain test has a direction: the Roman numeral, the shorter text or the one with the blank
  // comes first, so XIV/14 holds and 14/XIV does not. The other function tries both orders and
  // also accepts equal texts, which is why B/B and two empty texts differ between the columns.
  // Roman numerals are covered up to XX; XXI is not matched with 21.
  const Case cases[] = {
      {"XIV", "14", true, true},   {"14", "XIV", false, true},  {"XX", "20", true, true},
      {"X", "20", false, false},   {"I", "1", true, true},      {"XIX", "19", true, true},
      {"XXI", "21", false, false}, {"A", "A NORTE", true, true}, {"AB", "A NORTE", false, false},
      {"1 A", "1A", true, true},   {"1A", "1 A", false, true},  {"B", "C", false, false},
      {"B", "B", false, true},     {"", "", false, true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Equivalent(k.x, k.y), k.equivalent) << k.x << " / " << k.y;
    EXPECT_EQ(EitherWay(k.x, k.y), k.eitherWay) << k.x << " / " << k.y;
  }
}

TEST_F(BrazilianMatchEvaluationTest, SecondDesignatorsThatDifferVetoTheLink) {
  struct Case {
    const char* reference;
    const char* input;
    bool veto;
  };
  // A NORTE and A are equivalent when tried in both orders, so the link stands. An empty reference
  // designator has nothing to contradict and does not veto C.
  for (const Case& k : {Case{"A NORTE", "A", false}, Case{"A NORTE", "B", true},
                        Case{"B", "C", true}, Case{"", "C", false}}) {
    auto p = Make();
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    s.m_usPattern2 = Text(&allocator, k.reference);
    i.m_usPattern2 = Text(&allocator, k.input);
    std::int32_t score = 900000;
    bool stop = false;
    EXPECT_EQ(p->VetoTermLink(score, s, i, stop), k.veto) << k.reference << " / " << k.input;
    // A veto has three effects that go together: the stop flag is set, the score drops to 0 and
    // digit 6 of the status code becomes 3. Without a veto all three keep their values.
    EXPECT_EQ(stop, k.veto);
    EXPECT_EQ(score, k.veto ? 0 : 900000);
    EXPECT_EQ(p->StatusCodes().GetDigit1(6), k.veto ? 3 : 0);
  }
}

TEST_F(BrazilianMatchEvaluationTest, AnInputEndingInANumberTheReferenceLacksIsVetoed) {
  struct Case {
    const char* reference;
    const char* input;
    const char* number;
    bool veto;
  };
  // The trailing 12 is a conflict only while nothing accounts for it. If the number text also
  // holds 12, it is a known house number, and if the reference ends in 12 too, the names agree.
  for (const Case& k : {Case{"RUA DAS FLORES", "RUA DAS FLORES 12", "", true},
                        Case{"RUA DAS FLORES", "RUA DAS FLORES 12", "12", false},
                        Case{"RUA 12", "RUA 12", "", false},
                        Case{"RUA DAS FLORES", "RUA DAS FLORES", "", false}}) {
    auto p = Make();
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    s.m_usCleanText = Text(&allocator, k.reference);
    i.m_usCleanText = Text(&allocator, k.input);
    i.m_usNumberText = Text(&allocator, k.number);
    std::int32_t score = 900000;
    bool stop = false;
    EXPECT_EQ(p->VetoTermLink(score, s, i, stop), k.veto) << k.input << " / " << k.number;
    // Digit 6 stays 0 even for the vetoed pair, which tells this veto from the one caused by
    // differing second designators.
    EXPECT_EQ(p->StatusCodes().GetDigit1(6), 0);
  }
}

TEST_F(BrazilianMatchEvaluationTest, EqualNumberedSecondWordsRaiseTheScore) {
  struct Case {
    std::int32_t before, after;
    std::int32_t kept;
  };
  // The raise is 120000 with a ceiling of 850000: 700000 becomes 820000, while 800000 stops at
  // 850000 instead of reaching 920000. A score of 600000 is too weak to be raised, and with one
  // kept word instead of two nothing changes.
  for (const Case& k : {Case{700000, 820000, 2}, Case{800000, 850000, 2}, Case{850000, 850000, 2},
                        Case{600000, 600000, 2}, Case{700000, 700000, 1}}) {
    auto p = Make();
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    // The second word, 15, is the same in both names and is a number. The words after it may
    // differ, as DE does here.
    s.m_usNormalizedText = Text(&allocator, "RUA 15 DE NOVEMBRO");
    i.m_usNormalizedText = Text(&allocator, "RUA 15 NOVEMBRO");
    MatchFlags details;
    details.m_i32Kept = k.kept;
    std::int32_t score = k.before;
    p->AdjustTermScore(s, i, details, score);
    EXPECT_EQ(score, k.after) << k.before << " kept " << k.kept;
  }
}

TEST_F(BrazilianMatchEvaluationTest, WeakScoresOfLongNamesAndNumberOnlyReferencesFall) {
  auto p = Make();
  {
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    // Two of three words agree, but the second is no number and the names end differently. The
    // score of 700000, which the test above raises, falls to 0 here.
    s.m_usNormalizedText = Text(&allocator, "AVENIDA PRESIDENTE VARGAS");
    i.m_usNormalizedText = Text(&allocator, "AVENIDA PRESIDENTE KENNEDY");
    MatchFlags details;
    details.m_i32Kept = 2;
    std::int32_t score = 700000;
    p->AdjustTermScore(s, i, details, score);
    EXPECT_EQ(score, 0);
  }
  {
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    // The reference consists of nothing but 15, so it matches the input's last word and says
    // nothing about AVENIDA BRASIL.
    s.m_usEntryText = Text(&allocator, "15");
    i.m_usEntryText = Text(&allocator, "AVENIDA BRASIL 15");
    MatchFlags details;
    std::int32_t score = 900000;
    p->AdjustTermScore(s, i, details, score);
    EXPECT_EQ(score, 0);
    i.m_usNumberText = Text(&allocator, "15");
    // The first call has set the score to 0, so it must be restored before the second. Now 15 is
    // known as the input's number and the score is left alone.
    score = 900000;
    p->AdjustTermScore(s, i, details, score);
    EXPECT_EQ(score, 900000);
  }
}

// The best match's rating: an exact postal code and a held locality lift a
// weak street to 650,000 and status level 2 when the street input carries a
// designator or the reference look-up gave one record; a better rating is
// never lowered.
TEST_F(BrazilianMatchEvaluationTest, BestMatchRatingOfAWeakStreetWithADesignator) {
  struct Case {
    const char* name;
    std::int32_t postalQuality, localityQuality, streetScore;
    const char* designator;
    bool unique, withInput;
    std::int32_t score, mark;
    std::int32_t wantScore, wantMark;
  };
  // The limits can be read from neighbouring rows. A street score of 650000 is still weak and
  // 650001 is not; qualities 10 and 8 are enough for postal code and locality, while 7 is too low
  // for either. The row without street input has a unique record and still gets no lift, so an
  // input term is required as well.
  const Case cases[] = {
      {"designator", 13, 13, 600000, "XIV", false, true, 500000, 3, 650000, 2},
      {"unique record", 10, 8, 650000, "", true, true, 400000, 3, 650000, 2},
      {"already better", 13, 13, 600000, "XIV", false, true, 700000, 1, 700000, 1},
      {"street strong enough", 13, 13, 650001, "XIV", false, true, 500000, 3, 500000, 3},
      {"postal code only good", 7, 13, 600000, "XIV", false, true, 500000, 3, 500000, 3},
      {"locality good, not exact", 13, 7, 600000, "XIV", false, true, 500000, 3, 500000, 3},
      {"no designator, several records", 13, 13, 600000, "", false, true, 500000, 3, 500000, 3},
      {"no street input", 13, 13, 600000, "XIV", true, false, 500000, 3, 500000, 3},
  };
  for (const Case& k : cases) {
    auto p = Make();
    MatchState& m = p->CurrentState();
    // The reset comes before the fields are filled, since it would otherwise wipe the values of
    // the case.
    m.Reset();
    m.m_emPostalCode.m_i32Quality = k.postalQuality;
    m.MatchAt(0, kTermLocality)->m_i32Quality = k.localityQuality;
    m.MatchAt(0, kTermStreet)->m_i32Score = k.streetScore;
    m.m_bUniqueSinglePair = k.unique ? 1 : 0;
    m.m_i32Score = k.score;
    m.m_i32Mark = k.mark;
    // The designator reaches the processor through this term alone, so the XIV of the row without
    // input plays no part.
    if (k.withInput) {
      InputTerm& t = p->InputTerms(kTermStreet).AppendNew();
      t.m_usPattern1 = Text(&allocator, k.designator);
    }
    p->AdjustBestMatchRating();
    EXPECT_EQ(m.m_i32Score, k.wantScore) << k.name;
    EXPECT_EQ(m.m_i32Mark, k.wantMark) << k.name;
  }
}

TEST_F(BrazilianMatchEvaluationTest, MoreThanOneRankedRecordAsksForMoreSearch) {
  auto p = Make();
  EXPECT_TRUE(p->NeedsFurtherSearch());
}

}  // namespace
}  // namespace QV
