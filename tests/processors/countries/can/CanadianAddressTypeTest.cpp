// The AddressType letter of a Canadian result.

#include <string>
#include <vector>

#include "processors/candidates/CandidateReference.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;

// Checks which letter ResultCodeLetter writes into the AddressType text of a Canadian result. A
// Case describes the evidence: process mode and result level, match qualities, outcome flags, and
// the reference's items. Letter turns it into a processor, a result, a match state and a
// reference, makes the call and returns the text. TypeProbe only opens the processor's twin flags,
// so that a case can set them apart from the flags in the match state.
class TypeProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_ui32OutcomeFlagsTwin;
};

// The defaults describe a batch run in which nothing matched, so a case sets only what its letter
// depends on.
struct Case {
  const char* name;
  std::int32_t mode = kProcessBatch;
  std::int32_t level = 0;
  const char* items = "";  // values and codes, "~" for the separator
  std::int32_t deliveryResult = 0;
  std::int32_t street = 0;
  std::int32_t streetScore = 0;
  std::int32_t organisation = 0;
  std::int32_t postal = 0;
  std::int32_t stateFlags = 0;
  std::uint32_t twin = 0;
  bool streetEntry = false;
  const char* letter = "";
};

class CanadianAddressTypeTest : public CanadianRuleFixture {
 protected:
  std::string Letter(const Case& k) {
    auto p = MakeProcessor<TypeProbe>(k.mode);
    p->SetResultLevel(k.level);
    p->m_ui32OutcomeFlagsTwin = k.twin;
    CandidateRecord result(&allocator);
    // The result always has one entry, a street or a delivery service. When no match decides, this
    // entry does: S for the street, P for the delivery service.
    if (k.streetEntry) Street(result, "MAIN");
    else result.AddDeliveryServiceEntry(0x1);
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[2].m_i32Quality = k.deliveryResult;
    state.MatchAt(0, kTermStreet)->m_i32Quality = k.street;
    state.MatchAt(0, kTermStreet)->m_i32Score = k.streetScore;
    state.MatchAt(0, kTermOrganization)->m_i32Quality = k.organisation;
    state.m_emPostalCode.m_i32Quality = k.postal;
    state.m_i32OutcomeFlags = k.stateFlags;
    CandidateReference reference(&allocator);
    std::string items = k.items;
    for (char& ch : items) {
      // The separator is put in at run time because "\xA4D1" in a literal would not work: a
      // hexadecimal escape takes all the hex digits that follow, so D1 would be swallowed.
      if (ch == '~') ch = '\xA4';
    }
    reference.m_ausTexts[kReferenceValuesCodes].AssignLatin1(
        items.data(), static_cast<std::uint32_t>(items.size()));
    p->ResultCodeLetter(result, state, reference);
    return Narrow(result.resultTexts[kAddressType]);
  }
};

TEST_F(CanadianAddressTypeTest, LetterByLevelMatchesAndReferenceItems) {
  std::vector<Case> cases;
  auto add = [&cases](Case k) { cases.push_back(k); };
  {
    Case k; k.name = "level 2, batch"; k.level = 2; k.letter = "U"; add(k);
  }
  {
    // Level 2 is no weak level in FASTCOMPLETION: the letters below decide.
    Case k; k.name = "level 2, completion"; k.mode = kProcessFastCompletion; k.level = 2;
    k.letter = "P"; add(k);
  }
  {
    Case k; k.name = "organisation"; k.organisation = 13; k.letter = "F"; add(k);
  }
  {
    Case k; k.name = "state flag"; k.stateFlags = 0x10; k.letter = "L"; add(k);
  }
  {
    // The delivery-service mark of a box or route whose number scored: the
    // matched delivery service decides.
    Case k; k.name = "box, marked"; k.items = "X_PO BOX_1~D1"; k.deliveryResult = 13;
    k.stateFlags = 0x10; k.letter = "P"; add(k);
  }
  {
    Case k; k.name = "rural route, marked"; k.items = "X_RR_3~D1"; k.deliveryResult = 13;
    // 0xf0 includes the 0x10 that gives L on its own, yet the matched delivery service comes
    // first. The middle piece of the first item, here RR, picks the letter.
    k.stateFlags = 0xf0; k.letter = "R"; add(k);
  }
  {
    // SS leads to R just as RR does, and a quality of 7 is enough for the delivery service to
    // count.
    Case k; k.name = "suburban service"; k.items = "S1_SS_4~D1"; k.deliveryResult = 7;
    k.letter = "R"; add(k);
  }
  {
    Case k; k.name = "general delivery"; k.items = "X_PR_1~D1"; k.deliveryResult = 7;
    k.letter = "G"; add(k);
  }
  {
    Case k; k.name = "box"; k.items = "X_CP_1~D1"; k.deliveryResult = 13; k.letter = "P"; add(k);
  }
  {
    // 750000 is the lowest score with which the matched street decides.
    Case k; k.name = "street"; k.items = "KING~S1"; k.street = 7; k.streetScore = 750000;
    k.streetEntry = true; k.letter = "S"; add(k);
  }
  {
    Case k; k.name = "street at the limit"; k.items = "X_GD_1~D1"; k.street = 7;
    // One below the limit the street no longer decides, even though it matched and the result has
    // a street entry. GD in the first item gives G, with no delivery service match needed.
    k.streetScore = 749999; k.streetEntry = true; k.letter = "G"; add(k);
  }
  {
    // This case and the next differ only in the processor's twin flag: with 0x10 a matched postal
    // code gives L, without it P.
    Case k; k.name = "postal code, twin flag"; k.postal = 13; k.twin = 0x10; k.letter = "L"; add(k);
  }
  {
    Case k; k.name = "postal code, no twin flag"; k.postal = 13; k.letter = "P"; add(k);
  }
  {
    Case k; k.name = "nothing, a street"; k.streetEntry = true; k.letter = "S"; add(k);
  }
  for (const Case& k : cases) EXPECT_EQ(Letter(k), k.letter) << k.name;
}

}  // namespace
}  // namespace QV
