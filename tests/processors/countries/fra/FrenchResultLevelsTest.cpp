// French result levels and review: the address type letter, the entrance
// put first, the organisation moved down, remainders of the input words,
// the locality review and the CASS review mark.

#include <string>

#include "model/ResultStatusTexts.h"
#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Reaches the processor's own result list and result level.
class FrenchProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  // Tests keep the returned reference while they append further records, so the result list has to
  // leave earlier records in place when it grows.
  CandidateRecord& AddResult() { return m_results.AppendNew(); }
  // Lets a test choose the level directly, without running a match that would arrive at it.
  void SetLevel(std::int32_t level) { SetResultLevel(level); }
  // Raises the flag by hand, so that FinishCertified sees a run due for review without any input
  // that would cause one.
  void SetReview() { m_bReviewFlag = 1; }
};

// Tests use Probe when they need the result list, the result level or the review flag of the
// processor, and the fixture's Make when the public calls are enough. Each test fills a MatchState
// by hand and calls a single step of the result building, so the qualities and scores it sets
// stand in for a finished match.
class FrenchResultLevelsTest : public FrenchProcessorFixture {
 protected:
  std::unique_ptr<FrenchProbe> Probe(std::int32_t mode) {
    return std::make_unique<FrenchProbe>(Arguments(Country::kFRA, mode));
  }
};

TEST_F(FrenchResultLevelsTest, AddressTypeLetters) {
  struct Case {
    std::int32_t mode, level;
    std::int32_t streetQ, streetScore, orgQ, orgScore, buildingQ;
    const char* letter;
  };
  // The first four rows differ only in mode and level: levels 1 and 2 give S and U in batch mode,
  // as levels 6 and 7 do in fast completion. The next two rows fix the organisation limit: at
  // quality 7 a score of 700000 turns S into F, and 699999 leaves S. With no street quality the
  // letter comes from the organisation (L) or from the building (B).
  const Case cases[] = {
      {kProcessBatch, 1, 13, 1000000, 0, 0, 0, "S"},
      {kProcessBatch, 2, 13, 1000000, 0, 0, 0, "U"},
      {kProcessFastCompletion, 6, 13, 1000000, 0, 0, 0, "S"},
      {kProcessFastCompletion, 7, 13, 1000000, 0, 0, 0, "U"},
      {kProcessBatch, 1, 13, 1000000, 7, 700000, 0, "F"},
      {kProcessBatch, 1, 13, 1000000, 7, 699999, 0, "S"},
      {kProcessBatch, 1, 0, 0, 7, 800000, 0, "L"},
      {kProcessBatch, 1, 7, 749999, 0, 0, 0, "S"},  // no delivery service: the base rule
      {kProcessBatch, 1, 0, 0, 0, 0, 13, "B"},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    // The level has to be set before the letter is asked for, since the S and U rows of one mode
    // have no other difference.
    p->SetLevel(k.level);
    auto result = Candidate();
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermStreet)->m_i32Quality = k.streetQ;
    state.MatchAt(0, kTermStreet)->m_i32Score = k.streetScore;
    state.MatchAt(0, kTermOrganization)->m_i32Quality = k.orgQ;
    state.MatchAt(0, kTermOrganization)->m_i32Score = k.orgScore;
    state.MatchAt(0, kTermBuilding)->m_i32Quality = k.buildingQ;
    CandidateReference reference(&allocator);
    p->ResultCodeLetter(*result, state, reference);
    EXPECT_EQ(Narrow(result->resultTexts[kAddressType]), k.letter)
        << k.mode << " " << k.level << " " << k.orgScore;
  }
}

TEST_F(FrenchResultLevelsTest, EntranceGivenAsSecondBuildingComesFirst) {
  // The entrance word has to stand apart from its number: "ENT 2" moves to the front, while
  // "ENTREE2", written as one word, stays second.
  for (const char* text : {"ENT 2", "ENTREE2"}) {
    auto p = Make(kProcessBatch);
    auto result = Candidate();
    const std::uint64_t a = result->AddBuildingEntry(0x1, 0, 0);
    result->SetBuildingElementListText(a, 1, Text("LES PINS"));
    const std::uint64_t b = result->AddBuildingEntry(0x2, 0, 0);
    result->SetBuildingElementListText(b, 1, Text(text));
    MatchState state(&allocator);
    state.Reset();
    // The second building needs a match row of its own, because the step exchanges the match rows
    // together with the entries.
    state.m_rows.AppendNew();
    state.MatchAt(1, kTermBuilding)->m_i32Kind = 2;
    // The 111 is a marker on the first building's match. After a move it is found in row 1, which
    // shows that the match followed its text; without a move row 1 still reads 0.
    state.MatchAt(0, kTermBuilding)->m_i32Score = 111;
    p->ApplyLaneAndAlleyWords(*result, state, 1);  // not the result-record call
    EXPECT_EQ(Joined(result->GetBuildingElementList(0, 1)), "LES PINS");
    p->ApplyLaneAndAlleyWords(*result, state, 0);
    const bool moved = std::string(text) == "ENT 2";
    EXPECT_EQ(Joined(result->GetBuildingElementList(0, 1)), moved ? "ENT 2" : "LES PINS") << text;
    EXPECT_EQ(state.MatchAt(1, kTermBuilding)->m_i32Score, moved ? 111 : 0) << text;
  }
}

TEST_F(FrenchResultLevelsTest, WeakOrganisationMovesToTheSecondLevel) {
  auto p = Make(kProcessBatch);
  auto result = Candidate();
  const std::uint64_t o = result->AddOrganizationEntry(9, 0);
  result->SetOrganizationElementListText(o, 1, Text("SOCIETE X"));
  MatchState state(&allocator);
  state.Reset();
  state.MatchAt(0, kTermOrganization)->m_i32Kind = 3;
  state.MatchAt(0, kTermOrganization)->m_i32Quality = 7;
  // The organisation is copied down, not taken away: level 1 keeps its entry, with its quality
  // going from 7 to 8, and a level-2 entry with the same text is added. The state gains a row to
  // match, of kind 2 and quality 4, so that entries and match rows stay in step.
  p->ReviseResultOrganization(*result, state);
  ASSERT_EQ(result->GetOrganizationCount(), 2u);
  EXPECT_EQ(result->GetOrganizationLevel(0), 1u);
  EXPECT_EQ(Joined(result->GetOrganizationElementList(1, 1)), "SOCIETE X");
  EXPECT_EQ(state.MatchAt(0, kTermOrganization)->m_i32Quality, 8);
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.MatchAt(1, kTermOrganization)->m_i32Kind, 2);
  EXPECT_EQ(state.MatchAt(1, kTermOrganization)->m_i32Quality, 4);
}

TEST_F(FrenchResultLevelsTest, LocalityReviewAtExactly850000) {
  struct Case {
    std::int32_t score;
    bool review;
  };
  // The limit itself still passes: 850000 needs no review, one point less does.
  for (const Case& k : {Case{850000, false}, Case{849999, true}}) {
    auto p = Make(kProcessBatch);
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermLocality)->m_i32Quality = 7;
    state.MatchAt(0, kTermLocality)->m_i32Score = k.score;
    // Street and postal code get quality 13 so that the locality score alone decides the outcome.
    state.MatchAt(0, kTermStreet)->m_i32Quality = 13;
    state.m_emPostalCode.m_i32Quality = 13;
    p->ReviewMatchQuality(state);
    EXPECT_EQ(p->ReviewFlag(), k.review) << k.score;
  }
}

TEST_F(FrenchResultLevelsTest, CassRunCarriesTheReviewMark) {
  for (const bool cass : {true, false}) {
    // The switch is set before the processor is built, and again in each round, because the
    // settings belong to the fixture and outlive the loop body.
    process.EnrichmentCASS = cass ? kSwitchOn : kSwitchOff;
    auto p = Probe(kProcessCertified);
    CandidateRecord& first = p->AddResult();
    p->SetReview();
    p->FinishCertified();
    // The review flag is raised in both rounds, so the CASS switch alone decides whether a record
    // of kind 16 appears.
    EXPECT_EQ(first.CountEnrichmentsOfKind(16), cass ? 1u : 0u);
    if (!cass) continue;
    // The record is looked up by kind instead of by a fixed position, since other kinds of
    // enrichment may stand beside it.
    const std::uint64_t r = first.FindEnrichmentOfKind(16);
    EXPECT_EQ(Narrow(first.GetEnrichmentValue(r, 0).value), "AVE");
    EXPECT_EQ(Narrow(first.GetEnrichmentValue(r, 0).before), "");
    EXPECT_EQ(Narrow(first.GetEnrichmentValue(r, 0).after), "");
    // A record of another kind added later does not take the mark.
    first.AddEnrichment(64);
    // Finishing a second time must not add a second mark: the count of kind 16 stays at one
    // although the flag is still raised.
    p->FinishCertified();
    EXPECT_EQ(first.CountEnrichmentsOfKind(16), 1u);
  }
}

TEST_F(FrenchResultLevelsTest, StreetRemainderBecomesAResidue) {
  struct Case {
    const char* input;
    const char* residue;
  };
  // What is left after the matched "RUE DE LA GARE" counts only if it is a real word: "SUD"
  // becomes a residue, while the bare number "12" and the single letter "N" are dropped.
  for (const Case& k : {Case{"RUE DE LA GARE SUD", "SUD"}, Case{"RUE DE LA GARE 12", nullptr},
                        Case{"RUE DE LA GARE N", nullptr}}) {
    auto p = Make(kProcessBatch);
    auto result = Candidate();
    MatchState state(&allocator);
    state.Reset();
    InputTerm term(&allocator);
    term.m_usNormalizedText = Text(&allocator, k.input);
    ElementMatch* s = state.MatchAt(0, kTermStreet);
    s->m_usText = Text(&allocator, "RUE DE LA GARE");
    s->m_i32Quality = 7;
    s->m_i64InputTermRow = 0;
    // The match holds only a pointer to the term, so the term has to stay alive until the writer
    // has run.
    s->m_pInputTerm = &term;
    p->WriteResultStreetLine(*result, state);
    if (k.residue == nullptr) {
      EXPECT_EQ(result->GetResidueCount(), 0u) << k.input;
      continue;
    }
    ASSERT_EQ(result->GetResidueCount(), 1u) << k.input;
    EXPECT_EQ(Joined(result->GetResidueElementList(0, 0)), k.residue);
    EXPECT_EQ(result->GetResidueTokenInfo1(0), 3);
  }
}

TEST_F(FrenchResultLevelsTest, LocalityRemainderStopsAtCedex) {
  struct Case {
    const char* input;
    bool cedexFlag;
    const char* residue;
  };
  // The street-name pair score rises as each trailing word goes (917,000,
  // 950,000, 983,000, 1,000,000 for PARIS).
  for (const Case& k : {Case{"PARIS CEDEX 15", true, nullptr},
                        Case{"PARIS CEDEX 15 PLATEFORME", true, "PLATEFORME"},
                        Case{"PARIS CEDEX 15", false, "CEDEX 15"},
                        Case{"PARIS", false, nullptr}}) {
    auto p = Make(kProcessBatch);
    auto result = Candidate();
    MatchState state(&allocator);
    state.Reset();
    // Bit 0x40 of the reference kind is what makes the writer treat the CEDEX words as part of the
    // matched locality.
    state.m_ui32ReferenceKind = k.cedexFlag ? 0x40 : 0;
    InputTerm term(&allocator);
    term.m_usNormalizedText = Text(&allocator, k.input);
    ElementMatch* l = state.MatchAt(0, kTermLocality);
    l->m_usText = Text(&allocator, "PARIS");
    l->m_i32Quality = 7;
    l->m_i64InputTermRow = 5;
    l->m_pInputTerm = &term;
    p->WriteResultLocalities(*result, state);
    if (k.residue == nullptr) {
      EXPECT_EQ(result->GetResidueCount(), 0u) << k.input;
      continue;
    }
    ASSERT_EQ(result->GetResidueCount(), 1u) << k.input;
    // The locality remainder is read from element list 1 of the residue, whereas the street
    // remainder is read from list 0.
    EXPECT_EQ(Joined(result->GetResidueElementList(0, 1)), k.residue) << k.input;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// These tests go through WriteResultElements, which runs the element writers together, and follow
// what becomes of a level-2 locality. There are three outcomes: it stays and gets a match row, it
// is removed without trace, or it leaves the localities and becomes a residue.
class FrenchDependentLocalityTest : public ProcessorTesting::FrenchProcessorFixture {
 protected:
  // A parse candidate with two localities, so that the processor's first
  // candidate holds them; the result gets PARIS-like level-1 and the given
  // level-2 locality.
  void Run(const char* first, const char* second, std::int64_t line2, std::uint32_t flags2,
           MatchState& state, CandidateRecord& result) {
    // The candidate has to be in the list before Make is called; its two localities carry levels
    // only, as the texts are set on the result.
    AddressRecord& parsed = parseCandidates.AppendNew();
    parsed.AddLocalityEntry(0x1);
    parsed.AddLocalityEntry(0x2);
    auto p = Make(kProcessBatch);
    const std::uint64_t a1 = result.AddLocalityEntry(0x1);
    result.SetLocalityElementListText(a1, 1, ProcessorTesting::Text(first));
    result.SetLocalityTokenInfo1(a1, 6);
    const std::uint64_t a2 = result.AddLocalityEntry(0x2);
    result.SetLocalityElementListText(a2, 1, ProcessorTesting::Text(second));
    result.SetLocalityTokenInfo1(a2, line2);
    result.SetLocalityTokenInfo3(a2, flags2);
    // The callers hand in a state that was never reset, so this has to come before any match is
    // filled in.
    state.Reset();
    // Index 0 is the parse candidate appended above, which ties the state to a record with two
    // localities.
    state.m_stCurrentCandidate = 0;
    state.MatchAt(0, kTermLocality)->m_usText = ProcessorTesting::Text(&allocator, first);
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    p->WriteResultElements(result, state);
  }
};

TEST_F(FrenchDependentLocalityTest, LognesStaysUnderMarneLaVallee) {
  MatchState state(&allocator);
  CandidateRecord result(&allocator);
  // The dependent locality is kept: the state grows to two rows, and the new one carries kind 2,
  // quality 4 and status 9.
  Run("MARNE LA VALLEE", "LOGNES", 5, 4, state, result);
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.MatchAt(1, kTermLocality)->m_i32Kind, 2);
  EXPECT_EQ(state.MatchAt(1, kTermLocality)->m_i32Quality, 4);
  EXPECT_EQ(state.MatchAt(1, kTermLocality)->m_i32Status, 9);
  EXPECT_EQ(result.GetLocalityCount(), 2u);
  EXPECT_EQ(result.GetResidueCount(), 0u);
}

TEST_F(FrenchDependentLocalityTest, CedexIsRemovedWithoutResidue) {
  MatchState state(&allocator);
  CandidateRecord result(&allocator);
  // Line and flags are the same as for LOGNES, so it is the texts that lead to the removal here.
  Run("PARIS", "CEDEX", 5, 4, state, result);
  EXPECT_EQ(result.GetLocalityCount(), 1u);
  EXPECT_EQ(result.GetResidueCount(), 0u);
  // Row 1 can still be read, but its quality of 0 says that no second locality was matched.
  EXPECT_EQ(state.MatchAt(1, kTermLocality)->m_i32Quality, 0);
}

TEST_F(FrenchDependentLocalityTest, EarlyLineBecomesAResidue) {
  MatchState state(&allocator);
  CandidateRecord result(&allocator);
  Run("PARIS", "LES HALLES", 2, 1, state, result);
  EXPECT_EQ(result.GetLocalityCount(), 1u);
  ASSERT_EQ(result.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(result.GetResidueElementList(0, 0).JoinText()), "LES HALLES");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(FrenchResultLevelsTest, OrganisationRemainderBecomesASecondLevel) {
  auto p = Make(kProcessBatch);
  auto result = Candidate();
  const std::uint64_t o = result->AddOrganizationEntry(9, 0);
  result->SetOrganizationElementListText(o, 1, Text("SOCIETE DUPONT SERVICE PAIE"));
  // The 2 set here has to turn up again on the new level-2 entry, which takes over the token info
  // of the entry it was split from.
  result->SetOrganizationTokenInfo1(o, 2);
  MatchState state(&allocator);
  state.Reset();
  InputTerm term(&allocator);
  term.m_usNormalizedText = Text(&allocator, "SOCIETE DUPONT SERVICE PAIE");
  ElementMatch* m = state.MatchAt(0, kTermOrganization);
  m->m_usText = Text(&allocator, "SOCIETE DUPONT");
  m->m_i32Quality = 7;
  m->m_i64InputTermRow = 4;
  m->m_pInputTerm = &term;
  // The input has two words more than the matched "SOCIETE DUPONT". "SERVICE PAIE" is not lost and
  // does not become a residue: it forms a second organisation entry with a match row of kind 2 and
  // quality 4. The first match is then raised from quality 7 to 13 and gets kind 6.
  p->WriteResultOrganization(*result, state);
  EXPECT_EQ(m->m_i32Kind, 6);
  EXPECT_EQ(m->m_i32Quality, 13);
  ASSERT_EQ(result->GetOrganizationCount(), 2u);
  EXPECT_EQ(Narrow(result->GetOrganizationElementList(1, 1).JoinText()), "SERVICE PAIE");
  EXPECT_EQ(result->GetOrganizationTokenInfo1(1), 2);
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.MatchAt(1, kTermOrganization)->m_i32Kind, 2);
  EXPECT_EQ(state.MatchAt(1, kTermOrganization)->m_i32Quality, 4);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// A reduced input longer than the text it came from (each "\u0152" reads
// "OE") keeps more characters than the text holds: no residue.
TEST_F(FrenchResultLevelsTest, LocalityRemainderNeverReachesBeforeTheText) {
  auto p = Make(kProcessBatch);
  auto result = Candidate();
  MatchState state(&allocator);
  state.Reset();
  InputTerm term(&allocator);
  // Three words of four characters and two blanks make 3 * 4 + 2 = 14 characters. With two letters
  // for each character the reduced form has 3 * 8 + 2 = 26, so a length measured on it can exceed
  // the text, and a start counted back from the end would fall before the first character.
  for (int word = 0; word < 3; ++word) {
    if (word > 0) term.m_usNormalizedText.AppendAscii(" ");
    for (int k = 0; k < 4; ++k) term.m_usNormalizedText.AppendCodePoint(0x152);
  }
  ElementMatch* l = state.MatchAt(0, kTermLocality);
  l->m_usText = Text(&allocator, "PARIS");
  l->m_i32Quality = 7;
  l->m_i64InputTermRow = 5;
  l->m_pInputTerm = &term;
  p->WriteResultLocalities(*result, state);
  EXPECT_EQ(result->GetResidueCount(), 0u);
}

// The reference's delivery-service pairs reach the French writer from the
// word assignment, for the result being built; what it declines the base
// writer takes.
TEST_F(FrenchResultLevelsTest, ReferenceDeliveryServiceReachesTheFrenchWriter) {
  struct Case {
    const char* code;
    std::int32_t numberQuality, deliveryQuality;
    bool french;        // the French writer handled the pair
    std::uint64_t entries;  // delivery-service entries of the result then
  };
  // "D1" is taken by the French writer as soon as one of the two qualities is set, but an entry is
  // written only for the number quality. With the delivery quality alone the pair counts as
  // handled, so the base writer stays out and the result has no entry. "D1" without a quality, and
  // "D2" even with one, go to the base writer.
  const Case cases[] = {
      {"D1", 7, 0, true, 1},
      {"D1", 0, 13, true, 0},  // handled by writing nothing
      {"D1", 0, 0, false, 1},
      {"D2", 7, 0, false, 1},
  };
  for (const Case& k : cases) {
    auto p = Probe(kProcessBatch);
    // This record comes first in the list only to show that the index passed below is respected:
    // the words belong to record 1, and record 0 must stay empty.
    CandidateRecord& other = p->AddResult();
    CandidateRecord& result = p->AddResult();
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[2].m_i32Quality = k.numberQuality;
    state.MatchAt(0, kTermDeliveryService)->m_i32Quality = k.deliveryQuality;
    CandidateReference reference(&allocator);
    UniString coded = Text(&allocator, "CEDEX");
    // Character 0xA4 parts the text from its code within the reference value, here "CEDEX" from
    // "D1" or "D2".
    coded.AppendCodePoint(0xA4);
    coded.Append(Text(&allocator, k.code));
    reference.m_ausTexts[kReferenceValuesCodes] = coded;
    CandidateAttributes snapshot(&allocator);
    p->AssignResultWords(state, reference, snapshot, 1);
    EXPECT_EQ(other.GetDeliveryServiceCount(), 0u) << k.code;
    ASSERT_EQ(result.GetDeliveryServiceCount(), k.entries) << k.code << " " << k.numberQuality;
    if (k.entries == 0) continue;
    // A first token info of 5 tells an entry of the French writer from one of the base writer,
    // since both leave one entry behind.
    EXPECT_EQ(result.GetDeliveryServiceTokenInfo1(0) == 5, k.french) << k.code << " " << k.numberQuality;
    if (k.french) {
      EXPECT_EQ(Narrow(result.GetDeliveryServiceElementList(0, 1).JoinText()), "CEDEX");
    }
  }
}

TEST_F(FrenchResultLevelsTest, DeliveryServiceCodeTooShortIsLeftToTheBase) {
  auto p = Make(kProcessBatch);
  auto result = Candidate();
  MatchState state(&allocator);
  state.Reset();
  // A code of one character, or none, has no second character to compare and has to be declined
  // before that character is read. Declining returns false and leaves the result untouched.
  EXPECT_FALSE(p->WriteReferenceDeliveryService(state, Text("CEDEX"), Text("D"), *result));
  EXPECT_FALSE(p->WriteReferenceDeliveryService(state, Text("CEDEX"), Text(""), *result));
  EXPECT_FALSE(p->WriteReferenceDeliveryService(state, Text("CEDEX"), Text("D2"), *result));
  EXPECT_EQ(result->GetDeliveryServiceCount(), 0u);
  // Slot 2 is the number quality that lets a "D1" pair be written; until here it was 0.
  state.m_aResults[2].m_i32Quality = 7;
  EXPECT_TRUE(p->WriteReferenceDeliveryService(state, Text("CEDEX"), Text("D1"), *result));
  ASSERT_EQ(result->GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(Narrow(result->GetDeliveryServiceElementList(0, 1).JoinText()), "CEDEX");
  EXPECT_EQ(result->GetDeliveryServiceTokenInfo1(0), 5);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(FrenchResultLevelsTest, WeakStreetTakesTheFullestCandidateFirstOfEquals) {
  struct Case {
    bool secondHasType;
    std::uint64_t chosen;
  };
  for (const Case& k : {Case{false, 0}, Case{true, 1}}) {
    // The list belongs to the fixture and is filled anew in each round; without the clearing,
    // indexes 0 and 1 would still name the pair of the first round.
    parseCandidates.Clear();
    for (int i = 0; i < 2; ++i) {
      AddressRecord& r = parseCandidates.AppendNew();
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, 2, Text("DE LA PAIX"));
      // The extra street type gives the second candidate two filled elements against one, so index
      // 1 wins. Without it both are equally full and the first, index 0, is kept.
      if (i == 1 && k.secondHasType) r.SetStreetElementListText(s, 3, Text("RUE"));
    }
    auto p = Probe(kProcessBatch);
    p->SetLevel(1);
    MatchState state(&allocator);
    state.Reset();
    // The 7 lies outside the list of two candidates, so a choice of 0 or 1 can only come from the
    // call under test.
    state.m_stCurrentCandidate = 7;
    state.MatchAt(0, kTermStreet)->m_i32Quality = 6;
    p->OnMatchStateReset(state);
    EXPECT_EQ(state.m_stCurrentCandidate, k.chosen) << k.secondHasType;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(FrenchResultLevelsTest, UnmatchedStreetAndOrganisationAreReviewed) {
  // A building quality of 11 is enough to spare the address the review, 10 is not, although street
  // and organisation are equally weak in both rounds.
  for (const std::int32_t building : {10, 11}) {
    auto p = Make(kProcessBatch);
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermStreet)->m_i32Quality = 8;
    state.MatchAt(0, kTermOrganization)->m_i32Quality = 8;
    state.MatchAt(0, kTermBuilding)->m_i32Quality = building;
    // Locality and postal code are well matched, which keeps their own review rules out of the
    // result.
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    state.m_emPostalCode.m_i32Quality = 13;
    state.m_aResults[0].m_i32Quality = 8;
    p->ReviewMatchQuality(state);
    const bool reviewed = building == 10;
    EXPECT_EQ(p->ReviewFlag(), reviewed) << building;
    // A review leaves its reason, 7, on the street, on the organisation and on result slot 0;
    // without a review all three stay 0.
    EXPECT_EQ(state.MatchAt(0, kTermStreet)->m_i32ResolutionCode, reviewed ? 7 : 0);
    EXPECT_EQ(state.MatchAt(0, kTermOrganization)->m_i32ResolutionCode, reviewed ? 7 : 0);
    EXPECT_EQ(state.m_aResults[0].m_i32StatusDigit, reviewed ? 7 : 0);
  }
}

}  // namespace
}  // namespace QV
