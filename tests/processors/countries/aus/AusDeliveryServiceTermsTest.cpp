// Delivery-service terms of Australia and New Zealand: New Zealand rural
// delivery joined to its number, the delivery word corrected by
// similarity, the reference word scored by delivery type, the rural number
// as a term and field key, and the acceptance of a delivery match.

#include <gtest/gtest.h>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// The first tests give a candidate's delivery entry and its input term the same word and number,
// run AdjustDeliveryServiceTerm and check that both were rewritten together. The later ones fill
// input terms, search terms and match rows directly, to test scoring, rejection and regrading.
// State carries over between steps on one processor: the stored rural number feeds
// ScoreReferenceField, and SetDeliveryServiceSearchText leaves a word comparison code with which
// RejectDeliveryServiceMatch is then tested.
class AusDeliveryServiceTermsTest : public AusTest {
 protected:
  // A candidate whose delivery entry 0 holds `word` and number `number`.
  CandidateRecord& Delivery(AusProbe& p, const char* word, const char* number) {
    CandidateRecord& c = p.AddSearchCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T(word));
    // An empty number leaves the entry without any part, which is the input the tests of a bare or
    // partless RD need.
    if (number[0] != 0) {
      const std::uint64_t part = c.AddDeliveryServicePart(d);
      c.SetDeliveryServicePartElementListText(d, part, 0, T(number));
    }
    return c;
  }
  // The term the marking step builds from that entry.
  void Term(InputTerm& t, const char* word, const char* number) {
    // Text and key start out equal. The full text is left unset, so the tests can tell that the
    // adjustment wrote it.
    TermText(t) = T(word);
    NormalizedKey(t) = T(word);
    t.m_usNumberText = T(number);
    // Level 1 matters: the spelling correction leaves a level-2 term alone.
    t.m_i64Level = 1;
  }
  static std::string Residue(const CandidateRecord& c) {
    if (c.GetResidueCount() == 0) return "";
    // This has to be a non-fatal check, because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_EQ(c.GetResidueLevelFlags(0), 0x80000000u);
    return Narrow(c.GetResidueElementList(0, 1).JoinText());
  }
};

TEST_F(AusDeliveryServiceTermsTest, NewZealandRuralDeliveryTakesItsNumber) {
  struct Case {
    const char* word;
    const char* number;
    const char* text;
    const char* residue;
    const char* stored;
  };
  // Dots are dropped, so R.D. with 3 gives RD 3. With 3 KAIKOURA only the 3 joins the word and the
  // rest becomes residue. RD3 already holds its number, so the 12 is not joined and goes to the
  // residue as a whole.
  const Case cases[] = {
      {"R.D.", "3", "RD 3", "", "3"},
      {"RD", "3 KAIKOURA", "RD 3", "KAIKOURA", "KAIKOURA"},
      {"RD3", "12", "RD3", "12", "12"},
  };
  for (const Case& k : cases) {
    auto p = Make(Country::kNZL);
    CandidateRecord& c = Delivery(*p, k.word, k.number);
    InputTerm t(&allocator);
    Term(t, k.word, k.number);
    p->AdjustDeliveryServiceTerm(c, 0, t);
    EXPECT_EQ(S(TermText(t)), k.text) << k.word;
    EXPECT_EQ(S(FullText(t)), k.text) << k.word;
    // The number is now part of the text, so it must be gone from the term and from the entry's
    // parts; otherwise it would be present twice.
    EXPECT_TRUE(t.m_usNumberText.IsEmpty());
    EXPECT_EQ(c.GetDeliveryServicePartCount(0), 0u) << k.word;
    EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 1).JoinText()), k.text);
    EXPECT_EQ(Residue(c), k.residue) << k.word;
    EXPECT_EQ(S(p->RuralDeliveryNumber()), k.stored) << k.word;
  }
}

TEST_F(AusDeliveryServiceTermsTest, RuralDeliveryWithoutNumberOrInAustraliaStays) {
  auto nzl = Make(Country::kNZL);
  CandidateRecord& bare = Delivery(*nzl, "RD", "");
  InputTerm t(&allocator);
  Term(t, "RD", "");
  // Without a number there is nothing to join: the text stays RD and no rural number is stored.
  nzl->AdjustDeliveryServiceTerm(bare, 0, t);
  EXPECT_EQ(S(TermText(t)), "RD");
  EXPECT_TRUE(nzl->RuralDeliveryNumber().IsEmpty());

  // A term whose number came from elsewhere (the entry has no part): the
  // text is rewritten but nothing is removed from the entry.
  CandidateRecord& partless = Delivery(*nzl, "RD", "");
  InputTerm u(&allocator);
  Term(u, "RD", "5");
  nzl->AdjustDeliveryServiceTerm(partless, 0, u);
  EXPECT_EQ(S(TermText(u)), "RD 5");
  EXPECT_EQ(partless.GetDeliveryServicePartCount(0), 0u);

  auto aus = Make(Country::kAUS);
  CandidateRecord& c = Delivery(*aus, "RD", "3");
  InputTerm v(&allocator);
  Term(v, "RD", "3");
  // The same word and number that New Zealand joins to RD 3 keep their text and their part in
  // Australia, and nothing is stored.
  aus->AdjustDeliveryServiceTerm(c, 0, v);
  EXPECT_EQ(S(TermText(v)), "RD");
  EXPECT_EQ(c.GetDeliveryServicePartCount(0), 1u);
  EXPECT_TRUE(aus->RuralDeliveryNumber().IsEmpty());
}

TEST_F(AusDeliveryServiceTermsTest, MisspeltDeliveryWordIsCorrected) {
  auto p = Make(Country::kAUS);
  CandidateRecord& c = Delivery(*p, "PO BXO", "12");
  InputTerm t(&allocator);
  Term(t, "PO BXO", "12");
  p->AdjustDeliveryServiceTerm(c, 0, t);
  EXPECT_EQ(S(TermText(t)), "PO BOX");
  // The correction is recorded twice, on the term itself and on the processor.
  EXPECT_EQ(t.m_bCorrected, 1);
  EXPECT_EQ(p->m_bSpellingCorrected, 1);

  // A table word, and a term of a level-2 entry, stay as they are.
  InputTerm known(&allocator);
  // The processor's flag is still 1 from the first term, so the remaining cases can only be judged
  // by their text.
  Term(known, "GPO BOX", "1");
  p->AdjustDeliveryServiceTerm(c, 0, known);
  EXPECT_EQ(S(TermText(known)), "GPO BOX");
  InputTerm second(&allocator);
  Term(second, "PO BXO", "1");
  second.m_i64Level = 2;
  p->AdjustDeliveryServiceTerm(c, 0, second);
  EXPECT_EQ(S(TermText(second)), "PO BXO");
  // No short cell is ever chosen.
  InputTerm shortWord(&allocator);
  Term(shortWord, "RX", "1");
  p->AdjustDeliveryServiceTerm(c, 0, shortWord);
  EXPECT_EQ(S(TermText(shortWord)), "RX");
}

TEST_F(AusDeliveryServiceTermsTest, ReferenceFieldScoredAgainstTheRuralNumber) {
  auto p = Make(Country::kNZL);
  std::int32_t score = -1;
  const char three[] = "3";
  const char four[] = "4";
  // No rural number has been stored yet, so there is nothing to compare with and the call
  // declines. The pointers give the start and the position after the last character, which leaves
  // out the terminating zero.
  EXPECT_FALSE(p->ScoreReferenceField(three, three + 1, 2, score));
  p->m_usRuralDeliveryNumber = T("3");
  // Field 0 is declined even with a number stored, and the score must stay untouched; the starting
  // value of -1 makes a stray write visible.
  EXPECT_FALSE(p->ScoreReferenceField(three, three + 1, 0, score));
  EXPECT_EQ(score, -1);
  ASSERT_TRUE(p->ScoreReferenceField(three, three + 1, 2, score));
  EXPECT_EQ(score, 1000000);
  // A different number is still scored, at a quarter of the full 1000000, so the return value says
  // that the field was handled and not that it matched.
  ASSERT_TRUE(p->ScoreReferenceField(four, four + 1, 2, score));
  EXPECT_EQ(score, 250000);
}

TEST_F(AusDeliveryServiceTermsTest, RuralTermsMatchByTheirNumber) {
  auto p = Make(Country::kNZL);
  InputTerm& input = p->AddInputTerm(kTermDeliveryService);
  NormalizedKey(input) = T("RD 3");
  SearchTerm term(&allocator);
  term.SetKind(kTermDeliveryService, 0);
  NormalizedKey(term) = T("RD");
  // A bare RD is accepted for the input RD 3, since it has no number that could contradict it.
  EXPECT_TRUE(p->IsInputTermOfSearchTerm(term, kTermDeliveryService, 0));
  // The number decides and not the spelling: R D 3 matches RD 3, while RD 4 below does not.
  NormalizedKey(term) = T("R D 3");
  EXPECT_TRUE(p->IsInputTermOfSearchTerm(term, kTermDeliveryService, 0));
  NormalizedKey(term) = T("RD 4");
  EXPECT_FALSE(p->IsInputTermOfSearchTerm(term, kTermDeliveryService, 0));
  EXPECT_FALSE(p->IsInputTermOfSearchTerm(term, kTermDeliveryService, 5));
  NormalizedKey(term) = T("RD");
  // The text RD passed above as a delivery term, so here the kind alone makes the call fail.
  EXPECT_FALSE(p->IsInputTermOfSearchTerm(term, kTermStreet, 0));
  auto aus = Make(Country::kAUS);
  NormalizedKey(aus->AddInputTerm(kTermDeliveryService)) = T("RD 3");
  // The search term still holds RD, which was accepted for RD 3 in New Zealand; under Australia
  // the same pair is refused.
  EXPECT_FALSE(aus->IsInputTermOfSearchTerm(term, kTermDeliveryService, 0));
}

TEST_F(AusDeliveryServiceTermsTest, ReferenceWordScoredByDeliveryType) {
  struct Case {
    const char* input;
    const char* reference;
    std::int32_t compare;
    std::int32_t score;
  };
  // The score follows the type of delivery and not the letters. GENERAL DELIVERY and POSTE
  // RESTANTE have no word in common yet score 800000, while PO BOX against LOCKED BAG scores 0.
  const Case cases[] = {
      {"PO BOX", "GPO BOX", 2, 1000000},
      {"PO BOX", "LOCKED BAG", 4, 0},
      {"GENERAL DELIVERY", "POSTE RESTANTE", 3, 800000},
  };
  for (const Case& k : cases) {
    auto p = Make(Country::kAUS);
    InputTerm& input = p->AddInputTerm(kTermDeliveryService);
    TermText(input) = T(k.input);
    FullText(input) = T(k.input);
    NormalizedKey(input) = T(k.input);
    p->Match(0, kTermDeliveryService).m_i32Kind = 4;
    SearchTerm& term = p->AddSearchTerm(kTermDeliveryService, 0);
    // The last argument is a record index, found again as m_i32Index of the match below.
    p->SetDeliveryServiceSearchText(term, T(k.reference), 7);
    EXPECT_EQ(p->m_i32DeliveryWordCompare, k.compare) << k.reference;
    EXPECT_EQ(term.m_i32Score, k.score) << k.reference;
    EXPECT_EQ(p->m_bSkipResultMerging, 1);
    EXPECT_EQ(p->Match(0, kTermDeliveryService).m_i32Index, 7);
    // A different delivery type rejects the record and marks position 10.
    p->Match(0, kTermDeliveryService).m_i32Kind = 4;
    // Kind, quality and score are set to the same values for the three word pairs, so the verdict
    // depends on what the search text step left behind, above all the comparison code.
    p->Match(0, kTermDeliveryService).m_i32Quality = 7;
    p->Match(0, kTermDeliveryService).m_i32Score = 500000;
    const bool rejected = p->RejectDeliveryServiceMatch();
    EXPECT_EQ(rejected, k.compare == 4) << k.reference;
    if (k.compare == 4) {
      EXPECT_EQ(p->Match(0, kTermDeliveryService).m_i32ResolutionCode, 8);
      // Positions count from 0, so ten zeros come before the 8. Comparing the whole string also
      // shows that no other position was changed.
      EXPECT_STREQ(p->m_elementStatusCodes.GetText1(), "00000000008000000000");
    }
  }
}

TEST_F(AusDeliveryServiceTermsTest, RejectionOfWeakDeliveryMatches) {
  auto p = Make(Country::kAUS);
  // No delivery match: nothing to reject.
  EXPECT_FALSE(p->RejectDeliveryServiceMatch());
  // The steps below keep changing the same two rows, so each verdict depends on the values set
  // before it and the order must be kept.
  ElementMatch& first = p->Match(0, kTermDeliveryService);
  first.m_i32Kind = 1;
  // With quality 13 the match is kept although the comparison code is 4, the code that led to a
  // rejection in the test above.
  first.m_i32Quality = 13;
  p->m_i32DeliveryWordCompare = 4;
  EXPECT_FALSE(p->RejectDeliveryServiceMatch());  // exact in Australia
  first.m_i32Quality = 6;
  p->m_i32DeliveryWordCompare = 1;
  EXPECT_FALSE(p->RejectDeliveryServiceMatch());  // one row only
  // A second row makes the weak first row rejectable. With 6 in row 0, a 9 in row 1 rejects and a
  // 10 does not, so the limit lies between those two.
  p->Match(1, kTermDeliveryService).m_i32Quality = 9;
  EXPECT_TRUE(p->RejectDeliveryServiceMatch());
  p->Match(1, kTermDeliveryService).m_i32Quality = 10;
  EXPECT_FALSE(p->RejectDeliveryServiceMatch());
  p->Match(1, kTermDeliveryService).m_i32Quality = 9;
  // Row 1 is back at 9, which led to a rejection before; the score of 1 in row 0 is what now keeps
  // the match.
  first.m_i32Score = 1;
  EXPECT_FALSE(p->RejectDeliveryServiceMatch());
}

TEST_F(AusDeliveryServiceTermsTest, RuleAcceptanceSparesGoodRuralDelivery) {
  auto p = Make(Country::kNZL);
  MatchState& s = p->m_matchState;
  ElementMatch& first = p->Match(0, kTermDeliveryService);
  first.m_usText = T("RD 3");
  // Quality 7 is the lowest value here that spares the rural match. With 6 the rule steps in and
  // gives the delivery result a score of 600000 and quality 4.
  first.m_i32Quality = 7;
  p->AcceptDeliveryServiceByRule(s);
  EXPECT_EQ(s.m_aResults[2].m_i32Score, 0);
  first.m_i32Quality = 6;
  p->AcceptDeliveryServiceByRule(s);
  EXPECT_EQ(s.m_aResults[2].m_i32Score, 600000);
  EXPECT_EQ(s.m_aResults[2].m_i32Quality, 4);
  // A result that matched stays.
  s.m_aResults[2].m_i32Quality = 8;
  s.m_aResults[2].m_i32Kind = 0;
  s.m_aResults[2].m_i32Score = 1;
  p->AcceptDeliveryServiceByRule(s);
  EXPECT_EQ(s.m_aResults[2].m_i32Score, 1);
}

TEST_F(AusDeliveryServiceTermsTest, KeptStateRegradedAndStatusDigitWritten) {
  auto p = Make(Country::kAUS);
  FullText(p->AddInputTerm(kTermDeliveryService)) = T("PO BOX");
  MatchState& s = p->m_matchState;
  CandidateAttributes summary(&allocator);
  summary.m_ai32Values[2] = 1;
  // A state without rows reads as no match.
  MatchState empty(&allocator);
  // The row count is checked afterwards because reading a state without rows must not create one.
  p->AdjustKeptMatchState(empty, summary);
  EXPECT_EQ(empty.m_rows.Count(), 0u);
  ElementMatch& m = p->Match(0, kTermDeliveryService);
  // The kept match enters with quality 7 and no text. It is regraded to kind 2 and quality 4, and
  // takes its text from the full text of the input term.
  m.m_i32Quality = 7;
  m.m_i32ResolutionCode = 11;
  // The digit starts as 8 so that the change is visible. Resolution code 11 needs a single
  // character and is written as the hexadecimal digit B.
  p->m_elementStatusCodes.SetDigit1(10, 8);
  p->AdjustKeptMatchState(s, summary);
  EXPECT_EQ(m.m_i32Kind, 2);
  EXPECT_EQ(m.m_i32Quality, 4);
  EXPECT_EQ(S(m.m_usText), "PO BOX");
  EXPECT_EQ(m.m_bStrong, 1);
  EXPECT_EQ(p->m_elementStatusCodes.GetText1()[10], 'B');
}

}  // namespace
}  // namespace QV::ProcessorTesting
