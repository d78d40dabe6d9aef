// French verification of the best match and the pieces of the result it
// reaches: the doubtful-match rules, the street and residence reviews, the
// unverified result slot, the reference's locality line and the
// special-entry address types.

#include <string>
#include <vector>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Test subclass that opens up the processor's result and candidate lists, input terms, flags and
// saved match states. A test fills in just the state that one rule reads and calls that rule
// directly, without running a whole verification.
class ReviewProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  CandidateRecord& AddResult() { return m_results.AppendNew(); }
  CandidateRecord& AddCandidate() { return m_candidates.AppendNew(); }
  std::uint64_t ResultCount() const { return m_results.Count(); }
  CandidateRecord& ResultAt(std::uint64_t i) { return m_results[i]; }
  void SetLevel(std::int32_t level) { SetResultLevel(level); }
  void SetReview() { m_bReviewFlag = 1; }
  // The term lands at the end of its row, so its column is the number of terms added to that row
  // before it. Tests that set m_i64InputTermColumn to 0 or 1 depend on this order of calls.
  InputTerm& AddInputTerm(std::int64_t row, const char* text) {
    InputTerm& term = m_inputTermRows[row].AppendNew();
    term.m_usEntryText = Text(m_pAllocator, text);
    return term;
  }
  std::uint32_t PositionMask() const { return m_ui32StatusPositionMask; }
  // The two flags are set separately because a number can be seen without being typed, and the
  // ROUTE NATIONALE tests expect a different result in that case.
  void SetStreetNumberFlags(bool seen, bool typed) {
    m_bStreetNumberSeen = seen ? 1 : 0;
    m_bStreetNumberTyped = typed ? 1 : 0;
  }
  bool StreetNumberSeen() const { return m_bStreetNumberSeen != 0; }
  // Takes the next saved state into use. The in-use count is raised first and its old value is the
  // index; the list grows only when it has no state at that index. With no states yet, i is 0 and
  // one state is appended. Reset then clears whatever an already existing state held.
  MatchState& AddRecord() {
    const std::uint64_t i = m_stSavedStatesInUse++;
    while (m_matchStates.Count() <= i) m_matchStates.AppendNew();
    m_matchStates[i].Reset();
    return m_matchStates[i];
  }
  MatchState& RecordAt(std::uint64_t i) { return m_matchStates[i]; }
};

class FrenchMatchReviewTest : public FrenchProcessorFixture {
 protected:
  // Tests build a new probe for each case, because the review flag, position mask and lists stay
  // on the processor and would carry over into the next case.
  std::unique_ptr<ReviewProbe> Probe(std::int32_t mode) {
    return std::make_unique<ReviewProbe>(Arguments(Country::kFRA, mode));
  }
};

// The street match uses column 0 of the street row, "DE LA PAIX". When no match points at column
// 1, the word RUE in "RUE DES LILAS" is unaccounted for: the review flag is raised and the street
// gets code 4. When another match points at column 1, neither happens.
TEST_F(FrenchMatchReviewTest, StreetWordRueLeftUnusedIsReviewed) {
  for (const bool unused : {true, false}) {
    auto p = Probe(kProcessBatch);
    CandidateRecord& first = p->AddCandidate();
    AddStreet(first, "DE LA PAIX", "12");
    AddStreet(first, "DES LILAS", nullptr);
    p->AddInputTerm(kTermStreet, "DE LA PAIX");
    InputTerm& rue = p->AddInputTerm(kTermStreet, "RUE DES LILAS");
    rue.m_usLeadingDescriptor = Text(&allocator, "RUE");
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& s = *state.MatchAt(0, kTermStreet);
    s.m_i32Quality = 7;
    s.m_i32Score = 990000;
    s.m_i64InputTermRow = kTermStreet;
    s.m_i64InputTermColumn = 0;
    // Locality and postal code stand at 13 in both passes, so the unused street input is the only
    // thing that can change the outcome.
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    state.m_emPostalCode.m_i32Quality = 13;
    if (!unused) {
      // The locality match took the second street input.
      state.MatchAt(0, kTermBuilding)->m_i64InputTermRow = kTermStreet;
      // Row kTermStreet with column 1 addresses the "RUE DES LILAS" term, so this building match
      // now accounts for it.
      state.MatchAt(0, kTermBuilding)->m_i64InputTermColumn = 1;
      state.MatchAt(0, kTermBuilding)->m_i32Kind = 2;
      state.MatchAt(0, kTermBuilding)->m_i32Quality = 13;
    }
    CandidateAttributes perMatch(&allocator);
    p->ReviewMatchQuality(state, perMatch);
    EXPECT_EQ(p->ReviewFlag(), unused);
    EXPECT_EQ(s.m_i32ResolutionCode, unused ? 4 : 0);
  }
}

TEST_F(FrenchMatchReviewTest, HouseNumberRunIntoTheStreetInputIsReviewed) {
  struct Case {
    const char* input;
    const char* street;
    std::int32_t score;
    bool review;
  };
  // "12B" stands in the input but not in the matched street, so the first case is reviewed. "A12
  // ROUTE" and "ROUTE A12" hold the same words in another order, so nothing is left over, and the
  // outcome is the same at 990,000 and at 919,999.
  for (const Case& k : {Case{"12B RUE DE LA PAIX", "RUE DE LA PAIX", 990000, true},
                        Case{"RUE DE LA PAIX", "RUE DE LA PAIX", 990000, false},
                        Case{"A12 ROUTE", "ROUTE A12", 990000, false},
                        Case{"A12 ROUTE", "ROUTE A12", 919999, false}}) {
    auto p = Probe(kProcessBatch);
    p->AddInputTerm(kTermStreet, k.input);
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& s = *state.MatchAt(0, kTermStreet);
    s.m_usText = Text(&allocator, k.street);
    s.m_i32Quality = 7;
    s.m_i32Score = k.score;
    s.m_i64InputTermRow = kTermStreet;
    s.m_i64InputTermColumn = 0;
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    state.m_emPostalCode.m_i32Quality = 13;
    CandidateAttributes perMatch(&allocator);
    p->ReviewMatchQuality(state, perMatch);
    EXPECT_EQ(p->ReviewFlag(), k.review) << k.input << " " << k.score;
    // The street carries code 3 here, unlike the code 4 of an unused RUE input, so the code tells
    // which rule raised the review.
    EXPECT_EQ(s.m_i32ResolutionCode, k.review ? 3 : 0) << k.input;
  }
}

TEST_F(FrenchMatchReviewTest, PartialStreetReadFromAResidenceIsReviewed) {
  // The scores sit on either side of the limit: 869,999 is reviewed and 870,000 is not, even
  // though the street's quality is 13 in both passes.
  for (const std::int32_t score : {869999, 870000}) {
    auto p = Probe(kProcessBatch);
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& s = *state.MatchAt(0, kTermStreet);
    s.m_i32Quality = 13;
    s.m_i32Score = score;
    // The counters and the RESIDENCE text below are the same in both passes, which leaves the
    // score alone to decide.
    s.m_mfMatch.m_ai32Counters[4] = 15;
    s.m_mfMatch.m_ai32Counters[5] = 2;
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    CandidateAttributes perMatch(&allocator);
    perMatch.m_ausTexts[0] = Text(&allocator, "RESIDENCE");
    p->ReviewMatchQuality(state, perMatch);
    EXPECT_EQ(p->ReviewFlag(), score == 869999) << score;
  }
}

// A best match that passes every rule (exact street, locality, postal code
// and house number) with its processor, reference and per-match record.
struct DoubtCase {
  // Reset comes first because it would wipe the values set after it. Tests then weaken single
  // fields of this baseline.
  DoubtCase(ZBRL::Allocator* allocator, std::unique_ptr<ReviewProbe> processor)
      : p(std::move(processor)), m(allocator), reference(allocator), perMatch(allocator) {
    m.Reset();
    m.MatchAt(0, kTermStreet)->m_i32Quality = 13;
    m.MatchAt(0, kTermStreet)->m_i32Score = 1000000;
    m.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    m.MatchAt(0, kTermLocality)->m_i32Score = 1000000;
    m.m_emPostalCode.m_i32Quality = 13;
    m.m_emPostalCode.m_i32Kind = 6;
    m.m_emPostalCode.m_i32Score = 1000000;
    m.m_aResults[0].m_i32Quality = 13;
    m.m_aResults[0].m_i32Kind = 6;
  }
  // Asked as the quality-code confirmation asks it: through its slot.
  bool Doubtful() {
    // Calling through a base reference makes name lookup and access checks use CountryProcessor's
    // declaration rather than the one in the French class. A true return means the match is
    // doubtful.
    CountryProcessor& slots = *p;
    return slots.CompleteResultUnits(m, reference, perMatch);
  }
  std::unique_ptr<ReviewProbe> p;
  MatchState m;
  CandidateReference reference;
  CandidateAttributes perMatch;
};

TEST_F(FrenchMatchReviewTest, DoubtfulMatches) {
  // Builds a fresh baseline for each block. The check below shows that the baseline alone is not
  // doubtful, so any doubt found later comes from the fields that the block changed.
  auto exact = [&] { return std::make_unique<DoubtCase>(&allocator, Probe(kProcessBatch)); };
  EXPECT_FALSE(exact()->Doubtful());
  {
    // A weak locality beside an exact postal code: postal code and locality
    // carry code 6.
    auto k = exact();
    k->m.MatchAt(0, kTermStreet)->m_i32Quality = 0;
    // The locality keeps its quality of 13 and only its score drops, from 1,000,000 to 609,999. An
    // exact quality therefore does not protect it from the score rule.
    k->m.MatchAt(0, kTermLocality)->m_i32Score = 609999;
    EXPECT_TRUE(k->Doubtful());
    EXPECT_EQ(k->m.m_emPostalCode.m_i32ResolutionCode, 6);
    EXPECT_EQ(k->m.MatchAt(0, kTermLocality)->m_i32ResolutionCode, 6);
  }
  {
    // A partial postal code of 849,999 under a partial locality: code 7.
    auto k = exact();
    k->m.MatchAt(0, kTermStreet)->m_i32Quality = 0;
    k->m.m_emPostalCode.m_i32Quality = 7;
    k->m.m_emPostalCode.m_i32Score = 849999;
    EXPECT_TRUE(k->Doubtful());
    EXPECT_EQ(k->m.m_emPostalCode.m_i32ResolutionCode, 7);
    EXPECT_EQ(k->m.MatchAt(0, kTermLocality)->m_i32ResolutionCode, 7);
  }
  {
    // A house number given as a range the reference lists: code 3.
    auto k = exact();
    k->m.m_aResults[0].m_i32Kind = 3;
    k->m.MatchAt(0, kTermOrganization)->m_i32Score = 900000;
    EXPECT_TRUE(k->Doubtful());
    // House-number and delivery-service outcomes are ElementResult entries and report their code
    // in m_i32StatusDigit, whereas the ElementMatch entries above use m_i32ResolutionCode.
    EXPECT_EQ(k->m.m_aResults[0].m_i32StatusDigit, 3);
  }
  {
    // Unconfirmed organisation and house number: the review flag.
    auto k = exact();
    // Both elements drop to quality 8 together. The outcome is checked on the processor's review
    // flag as well as on the return value.
    k->m.MatchAt(0, kTermOrganization)->m_i32Quality = 8;
    k->m.m_aResults[0].m_i32Quality = 8;
    EXPECT_TRUE(k->Doubtful());
    EXPECT_TRUE(k->p->ReviewFlag());
  }
  for (const char* values : {"12", "2;14"}) {
    // A one-record outcome whose delivery-service number is one plain
    // reference value: taken as the value, not doubtful on its account; a
    // list of values leaves it doubtful with code 3.
    auto k = exact();
    k->m.MatchAt(0, kTermOrganization)->m_i32Score = 900000;
    ElementResult& n = k->m.m_aResults[2];
    n.m_i32Kind = 3;
    n.m_i64Value = 0;
    // The count is the length of the values text: 2 for "12" and 4 for "2;14".
    n.m_i64Count = static_cast<std::int64_t>(std::string(values).size());
    k->reference.m_ausTexts[kReferenceElementValues] = Text(&allocator, values);
    const bool plain = std::string(values) == "12";
    // Doubtful() must run before the checks below, since it writes the fields they read. For "12"
    // it sets quality 7 and score 600,000 and leaves the digit at 0; for "2;14" quality and score
    // stay 0 and the digit becomes 3.
    EXPECT_EQ(k->Doubtful(), !plain) << values;
    EXPECT_EQ(n.m_i32Quality, plain ? 7 : 0) << values;
    EXPECT_EQ(n.m_i32Score, plain ? 600000 : 0) << values;
    EXPECT_EQ(n.m_i32StatusDigit, plain ? 0 : 3) << values;
  }
}

TEST_F(FrenchMatchReviewTest, UnverifiedResultFromTheFirstCandidateAfterAReviewedReading) {
  struct Case {
    bool review, rule;
    const char* number;
    std::uint64_t candidate;
  };
  // The switch to candidate 0 needs the review flag, the rule bit and the number "7" together. The
  // other cases each change one of these, with "17" in place of "7", no review or no rule, and
  // stay on candidate 1.
  for (const Case& k : {Case{true, true, "7", 0}, Case{true, true, "17", 1}, Case{false, true, "7", 1},
                        Case{true, false, "7", 1}}) {
    auto p = Probe(kProcessBatch);
    // Candidate 0 is left empty on purpose. The reading with the street must be added second,
    // because the state below names it by index 1.
    p->AddCandidate();
    CandidateRecord& reading = p->AddCandidate();
    AddStreet(reading, "DE LA PAIX", k.number);
    // The rule constant is a bit index into word 2 of the rule sets. The shift starts from 1ull so
    // that it is done in 64 bits.
    if (k.rule) reading.m_aui64RuleSets[2] |= 1ull << FrenchRule::kResidueToStreet;
    if (k.review) p->SetReview();
    MatchState state(&allocator);
    state.Reset();
    state.m_stCurrentCandidate = 1;
    p->PrepareUnverifiedResult(state);
    EXPECT_EQ(state.m_stCurrentCandidate, k.candidate) << k.number << " " << k.review << k.rule;
    ASSERT_GE(p->ResultCount(), 1u);
    // The street count shows which candidate filled the result: one street comes from the reading,
    // none from the empty candidate 0.
    EXPECT_EQ(p->ResultAt(0).GetStreetCount(), k.candidate == 1 ? 1u : 0u) << k.number;
  }
}

TEST_F(FrenchMatchReviewTest, LocalityLineCodesAndExtras) {
  auto p = Probe(kProcessBatch);
  CandidateRecord& result = p->AddResult();
  const std::uint64_t a1 = result.AddLocalityEntry(0x1);
  CandidateReference reference(&allocator);
  // A six-character code of level 2 marks status position 3; after the
  // province, A14 is written into list 4 of the level-1 locality, A18 not.
  reference.m_ausTexts[kReferenceValuesCodes] =
      Text(&allocator, "X_Y_Z|ILE DE FRANCE|V_NORD_W|V_SUD_W\xC2\xA4Q|P|A14|A18");
  MatchState state(&allocator);
  state.Reset();
  // The UTF-8 bytes C2 A4 split the text into two halves whose fields pair up by position. The
  // third field V_NORD_W goes with A14 and the fourth, V_SUD_W, with A18. Only the A14 field is
  // written, and only its part between the underscores, NORD.
  p->WriteReferenceLocalityLine(state, reference, 0, 0);
  // 0x8 is bit 3, the mask bit for status position 3.
  EXPECT_EQ(p->PositionMask() & 0x8u, 0u);
  EXPECT_EQ(Joined(result.GetLocalityElementList(a1, 4)), "NORD");
  // Each further text gets its own processor, because the position mask and the results of the
  // earlier call would otherwise blur the check.
  auto q = Probe(kProcessBatch);
  CandidateRecord& other = q->AddResult();
  other.AddLocalityEntry(0x1);
  // Here A18 is the only extra code, paired with V_SUD_W, so list 4 stays empty.
  reference.m_ausTexts[kReferenceValuesCodes] = Text(&allocator, "X|V_SUD_W\xC2\xA4P|A18");
  q->WriteReferenceLocalityLine(state, reference, 0, 0);
  EXPECT_EQ(Joined(other.GetLocalityElementList(0, 4)), "");
  auto r = Probe(kProcessBatch);
  r->AddResult();
  reference.m_ausTexts[kReferenceValuesCodes] = Text(&allocator, "A___\xC2\xA4L20000");
  r->WriteReferenceLocalityLine(state, reference, 0, 0);
  EXPECT_EQ(r->PositionMask() & 0x8u, 0x8u);
  auto t = Probe(kProcessBatch);
  t->AddResult();
  // "L2000" is one character shorter than "L20000" above and leaves bit 3 clear, so the length of
  // the code matters and not just its start.
  reference.m_ausTexts[kReferenceValuesCodes] = Text(&allocator, "A___\xC2\xA4L2000");
  t->WriteReferenceLocalityLine(state, reference, 0, 0);
  EXPECT_EQ(t->PositionMask() & 0x8u, 0u);
}

TEST_F(FrenchMatchReviewTest, WeakDependentLocalityKeptAsAnUnmatchedCopy) {
  for (const std::int32_t score : {799999, 800000}) {
    auto p = Probe(kProcessBatch);
    p->AddResult();
    MatchState state(&allocator);
    state.Reset();
    // The dependent locality is read from row 1, so a second row has to exist before MatchAt(1,
    // ...) is called.
    state.m_rows.AppendNew();
    ElementMatch& l2 = *state.MatchAt(1, kTermLocality);
    l2.m_usText = Text(&allocator, "LOGNES");
    l2.m_i32Kind = 3;
    l2.m_i32Quality = 7;
    l2.m_i32Score = score;
    CandidateReference reference(&allocator);
    // The text is only the separator, so both halves are empty and no code can affect the outcome.
    reference.m_ausTexts[kReferenceValuesCodes] = Text(&allocator, "\xC2\xA4");
    p->WriteReferenceLocalityLine(state, reference, 0, 0);
    // The match is looked up again after the call, so the checks do not rely on the earlier
    // reference still naming the current entry.
    const ElementMatch& after = *state.MatchAt(1, kTermLocality);
    // Below 800,000 the match is turned into an unmatched one, with kind 0 and quality 8, but
    // keeps its text and score. At exactly 800,000 it is left as it was.
    EXPECT_EQ(after.m_i32Kind, score == 799999 ? 0 : 3) << score;
    EXPECT_EQ(after.m_i32Quality, score == 799999 ? 8 : 7) << score;
    EXPECT_EQ(Narrow(after.m_usText), "LOGNES");
    EXPECT_EQ(after.m_i32Score, score);
  }
}

TEST_F(FrenchMatchReviewTest, HouseNumberPartsWrittenWithoutEmptyEntries) {
  auto p = Probe(kProcessBatch);
  CandidateRecord& result = p->AddResult();
  AddStreet(result, "DE LA PAIX", "12BIS");
  MatchState state(&allocator);
  state.Reset();
  // This runs over all slots, so slot 0 has to be given its real values afterwards.
  for (ElementResult& part : state.m_aResults) part.m_i32Quality = 8;  // unconfirmed, no text
  ElementResult& h = state.m_aResults[0];
  h.m_usText1 = Text(&allocator, "12BIS");  // the part's own text
  h.m_bRuleFlag = 0;
  // Five is the length of "12BIS".
  h.m_i64Count = 5;
  h.m_i32Kind = 6;
  h.m_i32Quality = 13;
  p->CompleteResultElements(result, state);
  EXPECT_EQ(result.GetStreetCount(), 1u);
  // The unconfirmed slots have no text. They must not create building, delivery-service or
  // sub-building entries, which would put blank elements into the result.
  EXPECT_EQ(result.GetBuildingCount(), 0u);
  EXPECT_EQ(result.GetDeliveryServiceCount(), 0u);
  EXPECT_EQ(result.GetSubBuildingCount(), 0u);
  // The street's existing part is rewritten from "12BIS" to "12 B", and the processor records the
  // change in its reformatted flag.
  EXPECT_EQ(Joined(result.GetStreetPartElementList(0, 0, 0)), "12 B");
  EXPECT_TRUE(p->HouseNumberReformatted());
  for (int k = 1; k < kNumberSlots; ++k) EXPECT_EQ(state.m_aResults[k].m_i32Quality, 8) << k;
}

TEST_F(FrenchMatchReviewTest, SpecialEntryAddressTypes) {
  struct Case {
    std::int32_t orgQ, orgScore;
    std::uint8_t special;
    const char* letter;
  };
  // The organisation match and the special-entry flag choose the letter together: L or F with an
  // exact organisation, G or S without one, the first of each pair being for a special entry. The
  // street match is the same throughout.
  for (const Case& k : {Case{13, 1000000, 1, "L"}, Case{13, 1000000, 0, "F"}, Case{0, 0, 1, "G"},
                        Case{0, 0, 0, "S"}}) {
    auto p = Probe(kProcessBatch);
    // The level belongs to the processor and not to the result record, so it is set before the
    // letter is asked for.
    p->SetLevel(1);
    auto result = Candidate();
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermStreet)->m_i32Quality = 7;
    state.MatchAt(0, kTermStreet)->m_i32Score = 700000;
    state.MatchAt(0, kTermOrganization)->m_i32Quality = k.orgQ;
    state.MatchAt(0, kTermOrganization)->m_i32Score = k.orgScore;
    CandidateReference reference(&allocator);
    reference.m_bSpecialEntry = k.special;
    p->ResultCodeLetter(*result, state, reference);
    EXPECT_EQ(Narrow(result->resultTexts[kAddressType]), k.letter) << k.orgQ << " " << int(k.special);
  }
}

TEST_F(FrenchMatchReviewTest, RouteNationaleNumberIsNoHouseNumber) {
  struct Case {
    std::int32_t mode;
    const char* type;
    const char* name;
    const char* post;
    std::int32_t houseQuality;
    bool typed;
    bool cleared;
  };
  // The first two rows are cleared, one with ROUTE in batch mode and one with RTE in certified
  // mode. Each later row differs from the first in one respect (mode, house-number quality, typed
  // flag, trailing word, street type or name), and that alone keeps the number.
  const Case cases[] = {
      {kProcessBatch, "ROUTE", "NATIONALE", "", 4, true, true},
      {kProcessCertified, "RTE", "NATIONALE", "", 4, true, true},
      {kProcessFastCompletion, "ROUTE", "NATIONALE", "", 4, true, false},
      {kProcessBatch, "ROUTE", "NATIONALE", "", 13, true, false},
      {kProcessBatch, "ROUTE", "NATIONALE", "", 4, false, false},
      {kProcessBatch, "ROUTE", "NATIONALE", "NORD", 4, true, false},
      {kProcessBatch, "RUE", "NATIONALE", "", 4, true, false},
      {kProcessBatch, "ROUTE", "NATIONALE 7", "", 4, true, false},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    CandidateRecord& result = p->AddResult();
    const std::uint64_t s = AddStreet(result, k.name, "7");
    result.SetStreetElementListText(s, 3, Text(k.type));
    // List 4 is filled only when there is a trailing word, so the other cases do not hold an empty
    // item there.
    if (*k.post != 0) result.SetStreetElementListText(s, 4, Text(k.post));
    p->SetStreetNumberFlags(true, k.typed);
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[0].m_i32Quality = k.houseQuality;
    state.m_aResults[0].m_usText1 = Text(&allocator, "7");
    state.MatchAt(0, kTermStreet)->m_i32Quality = 13;
    p->ReviseResultLocalities(result, state);
    const std::string label = std::string(k.type) + " " + k.name + " " + k.post;
    // Clearing has to be complete: the street part goes, the seen flag drops, and the house-number
    // result loses its quality and text. The street match also falls from 13 to 7, so it no longer
    // counts as exact.
    EXPECT_EQ(result.GetStreetPartCount(s), k.cleared ? 0u : 1u) << label;
    EXPECT_EQ(p->StreetNumberSeen(), !k.cleared) << label;
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, k.cleared ? 0 : k.houseQuality) << label;
    EXPECT_EQ(state.m_aResults[0].m_usText1.IsEmpty(), k.cleared) << label;
    EXPECT_EQ(state.MatchAt(0, kTermStreet)->m_i32Quality, k.cleared ? 7 : 13) << label;
  }
}

TEST_F(FrenchMatchReviewTest, RouteNationaleNumberJoinsTheName) {
  for (const bool typed : {true, false}) {
    auto p = Probe(kProcessBatch);
    auto c = Candidate();
    const std::uint64_t s = AddStreet(*c, "NATIONALE", "7");
    // The street's 0x40 attribute and the processor's typed flag are set together, so the test
    // covers the two in agreement only.
    c->SetStreetAttr1(s, typed ? 0x40 : 0);
    p->SetStreetNumberFlags(true, typed);
    InputTerm term(&allocator);
    term.m_usLeadingDescriptor = Text(&allocator, "ROUTE");
    term.m_usCleanText = Text(&allocator, "NATIONALE");
    term.m_usWorkingText = Text(&allocator, "ROUTE NATIONALE");
    term.m_usNumberText = Text(&allocator, "7");
    CountryProcessor& slots = *p;
    slots.GetRouteWords(*c, term);  // as the street marking asks it
    // For a typed number the 7 moves from the number text into the name, both in the input term
    // and in the candidate's list 2, and the house-number part reads empty. An untyped number
    // leaves term, candidate and seen flag unchanged.
    EXPECT_EQ(Narrow(term.m_usCleanText), typed ? "NATIONALE 7" : "NATIONALE");
    EXPECT_EQ(Narrow(term.m_usNumberText), typed ? "" : "7");
    EXPECT_EQ(Joined(c->GetStreetElementList(s, 2)), typed ? "NATIONALE 7" : "NATIONALE");
    EXPECT_EQ(Joined(c->GetStreetPartElementList(s, 0, 0)), typed ? "" : "7");
    EXPECT_EQ(p->StreetNumberSeen(), !typed);
  }
}

// A weak best match among several records goes to the country check of the
// confirmation: a street marked unconfirmed, or, once the records differ in
// locality or postal code, a partial street beside a weak locality or code.
TEST_F(FrenchMatchReviewTest, WeakBestAmongSeveralRecordsGoesToTheCountryCheck) {
  // The records below are filled by position, so the order of these fields, including the five
  // integers, must match the initialisers.
  struct Record {
    const char* locality;
    const char* postalCode;
    std::int32_t streetKind, streetQuality, streetScore, localityQuality, postalQuality;
  };
  struct Case {
    const char* name;
    std::int32_t bestScore;
    std::vector<Record> records;
    bool ambiguous;
  };
  // The other records are variations on this one. partialSame shares its place, partialElsewhere
  // and partialOtherCode differ in locality or postal code, and closeElsewhere differs too but
  // scores 880,000 rather than 870,000 on the street.
  const Record strong{"PARIS", "75002", 1, 13, 990000, 13, 13};
  const Record partialSame{"PARIS", "75002", 1, 7, 870000, 7, 7};
  const Record partialElsewhere{"ANTONY", "92160", 1, 7, 870000, 9, 13};
  const Record partialOtherCode{"PARIS", "75008", 1, 7, 870000, 13, 9};
  const Record closeElsewhere{"ANTONY", "92160", 1, 7, 880000, 9, 9};
  const Record unconfirmed{"PARIS", "75002", 1, 4, 500000, 13, 13};
  // "strong best" and "unconfirmed street" use the same two records. Only the best score differs:
  // 800,000 rules out the country check, while 700,000 allows it. A single record never qualifies
  // here, even with an unconfirmed street.
  const Case cases[] = {
      {"one record", 700000, {unconfirmed}, false},
      {"strong best", 800000, {strong, unconfirmed}, false},
      {"unconfirmed street", 700000, {strong, unconfirmed}, true},
      {"same place", 700000, {strong, partialSame}, false},
      {"other locality", 700000, {strong, partialElsewhere}, true},
      {"other code", 700000, {strong, partialOtherCode}, true},
      {"street close enough", 700000, {strong, closeElsewhere}, false},
  };
  for (const Case& k : cases) {
    auto p = Probe(kProcessBatch);
    for (const Record& r : k.records) {
      MatchState& m = p->AddRecord();
      m.m_emPostalCode.m_usText = Text(&allocator, r.postalCode);
      m.m_emPostalCode.m_i32Quality = r.postalQuality;
      ElementMatch* s = m.MatchAt(0, kTermStreet);
      s->m_i32Kind = r.streetKind;
      s->m_i32Quality = r.streetQuality;
      s->m_i32Score = r.streetScore;
      ElementMatch* l = m.MatchAt(0, kTermLocality);
      l->m_usText = Text(&allocator, r.locality);
      l->m_i32Quality = r.localityQuality;
    }
    // The best score goes on record 0, the first one listed, and is set once all records are in
    // place.
    p->RecordAt(0).m_i32Score = k.bestScore;
    CountryProcessor& base = *p;
    EXPECT_EQ(base.KeepsUnmatchedResult(), k.ambiguous) << k.name;
  }
}

}  // namespace
}  // namespace QV
