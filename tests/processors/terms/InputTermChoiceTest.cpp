// The input term chosen for a search term: the key tests, the scores with
// and without the other-row penalty, the slot and candidate conditions and
// terms held by other element matches.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "processors/terms/TermKeyRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Tests which input term a search term is linked to and the score it receives. Each test makes a
// delivery-service search term, puts input terms into rows of the probe and calls
// ChooseInputTermForSearchTerm, which returns whether a term was found and leaves the score and
// the link in the search term. The probe owns both sides, so terms taken from it are valid only
// until SetUp replaces it.
class InputTermChoiceTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    probe = std::make_unique<TermProbe>(Arguments(Country::kDEU, kProcessBatch));
  }
  SearchTerm& Term(const char* text) { return probe->Term(kTermDeliveryService, 0, text); }
  std::unique_ptr<TermProbe> probe;
};

TEST_F(InputTermChoiceTest, ScoresByRowAndAlternativeKey) {
  struct Case {
    std::int64_t row;
    bool allowMatched;
    bool altKey;
    std::int32_t score;
  };
  // The scores are 1000000 less fixed amounts: 20000 for a row other than the term's own, unless
  // matched terms are allowed, and 50 for a match through the alternative key. Both together give
  // 979950.
  const Case cases[] = {
      {kTermDeliveryService, false, false, 1000000}, {kTermBuilding, false, false, 980000},
      {kTermBuilding, true, false, 1000000},         {kTermDeliveryService, false, true, 999950},
      {kTermBuilding, false, true, 979950},
  };
  for (const Case& c : cases) {
    // A new probe for each case keeps the input terms of earlier cases out of the rows, so index 0
    // below is the term just added.
    SetUp();
    SearchTerm& term = Term("PO BOX");
    InputTerm& input = probe->AddInput(c.row, c.altKey ? "POSTFACH" : "PO BOX", 1);
    if (c.altKey) {
      input.m_usAltKey = Text("PO BOX");
      term.m_usNormalizedText = Text("PO BOX");
    }
    EXPECT_TRUE(probe->ChooseInputTermForSearchTerm(term, c.row, true, c.allowMatched)) << c.row;
    EXPECT_EQ(term.m_i32Score, c.score) << c.row << " " << c.altKey;
    EXPECT_EQ(term.m_pInputTerm, &probe->m_inputTermRows[c.row][0]);
  }
}

TEST_F(InputTermChoiceTest, SlotAndCandidateConditions) {
  SearchTerm& term = Term("PO BOX");
  probe->AddInput(kTermDeliveryService, "PO BOX", 2);
  // The input was added with 2 as its last argument; it is refused while the third argument is
  // true and accepted once that is false. The refusal leaves the search term usable for the second
  // call.
  EXPECT_FALSE(probe->ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false));
  EXPECT_TRUE(probe->ChooseInputTermForSearchTerm(term, kTermDeliveryService, false, false));

  SetUp();
  // A second reference is needed because SetUp has destroyed the probe that owned the first term.
  SearchTerm& again = Term("PO BOX");
  probe->AddInput(kTermDeliveryService, "PO BOX", 1, {3});
  // The input's candidate list holds only 3, which rules it out during a rematch; with the flag
  // off the same input is accepted.
  probe->m_bInRematch = 1;
  EXPECT_FALSE(probe->ChooseInputTermForSearchTerm(again, kTermDeliveryService, true, false));
  probe->m_bInRematch = 0;
  EXPECT_TRUE(probe->ChooseInputTermForSearchTerm(again, kTermDeliveryService, true, false));
}

TEST_F(InputTermChoiceTest, DescriptorKeyBlocksTheNameTests) {
  SearchTerm& term = Term("HAUPT");
  // The normalised text and the key are made different from the input, so only the name HAUPT
  // still agrees with it. With the descriptor STR set, that agreement is not enough.
  term.m_usNormalizedText = Text("HAUPT X");
  term.m_usKeyText = Text("OTHER");
  term.m_usTrailingDescriptor = Text("STR");
  probe->AddInput(kTermDeliveryService, "HAUPT", 1);
  EXPECT_FALSE(probe->ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false));
}

TEST_F(InputTermChoiceTest, PostOfficeBoxSpellingsMatchEachOther) {
  SearchTerm& term = Term("P.O. BOX");
  // A key that cannot match leaves the two box spellings as the reason for the link.
  term.m_usKeyText = Text("OTHER");
  InputTerm& input = probe->AddInput(kTermDeliveryService, "PO BOX", 1);
  (void)input;
  EXPECT_TRUE(probe->ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false));
  EXPECT_FALSE(probe->ChooseInputTermForSearchTerm(term, kTermLocality, true, false));  // empty row
}

}  // namespace
}  // namespace QV
