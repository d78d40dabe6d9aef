// Sub-buildings taken out of the street name, and contacts that repeat an
// unmatched organization, building or street.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks that a sub-building which the street name repeats is removed, and that a contact loses a
// leading organization or building name. After the removal, the street without the unit is
// compared with the input term, and agreement makes the street match perfect. PlainStreetMatch
// prepares that comparison. For contacts, it is the match of the organization or building found in
// front that rises. Further cases hold back one condition and expect everything to stay.
class StreetUnitCorrectionTest : public ResultCorrectionTest {
 protected:
  // Gives the level a good but not perfect match, so that a rise from 7 to 13 is visible, and
  // links it to the text that the input is said to have given for the street.
  void PlainStreetMatch(int level, const char* input) {
    SetMatch(level, kTermStreet, 4, 7);
    Match(level, kTermStreet).m_i64InputTermRow = 0;
    LinkTerm(Match(level, kTermStreet), input);
  }
};

TEST_F(StreetUnitCorrectionTest, BareNumberEndingTheStreetName) {
  // The descriptor may be null, which leaves the sub-building with a bare number. The last two
  // fields separate removing the unit from raising the street, since the first can happen without
  // the second.
  struct Case {
    const char* name;
    const char* descriptor;  // list 1 of the sub-building
    const char* input;
    bool removed;
    std::int32_t streetQuality;
  };
  // Cutting 12 from "Linden Avenue 12" leaves "Linden Avenue". The input "LINDEN AVENUE" equals it
  // apart from case, so the street reaches 13; the input "LINDEN" does not, so the unit goes but
  // the street stays at 7. A unit with the descriptor "FLAT" is not a bare number and is kept.
  const Case cases[] = {
      {"bare number, input completes the name", nullptr, "LINDEN AVENUE", true, 13},
      {"bare number, other input", nullptr, "LINDEN", true, 7},
      {"sub-building with a descriptor", "FLAT", "LINDEN AVENUE", false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(Country::kGBR);
    result.Clear();
    state.Reset();
    AddStreet(1, "Linden Avenue 12");
    AddUnit(1, 1, c.descriptor, "12");
    PlainStreetMatch(1, c.input);
    SetMatch(1, kTermSubBuilding, 1, 4);
    // Entry 5 holds the number result of the level-1 sub-building. It starts at 4 so that its
    // reset can be seen when the unit goes.
    state.m_aResults[5].m_i32Quality = 4;
    p->DropSubBuildingNumberInStreet(result, state);
    EXPECT_EQ(result.GetSubBuildingCount(), c.removed ? 0u : 1u);
    EXPECT_EQ(state.m_aResults[5].m_i32Quality, c.removed ? 0 : 4);
    EXPECT_EQ(Match(1, kTermSubBuilding).m_i32Quality, c.removed ? 0 : 4);
    EXPECT_EQ(Match(1, kTermStreet).m_i32Quality, c.streetQuality);
  }
}

TEST_F(StreetUnitCorrectionTest, NothingAtResultLevelTwoOrWithAnInputSubBuilding) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    // The input record stays changed for the rest of the test, so this variant has to be the last
    // one; in the earlier round the result level alone must stop the steps.
    if (variant == 1) inputRecord.AddSubBuildingEntry(1, 0, 0);
    auto p = Make(Country::kGBR);
    if (variant == 0) p->SetResultLevel(2);
    result.Clear();
    state.Reset();
    AddStreet(1, "LINDEN AVENUE FLAT 2");
    AddStreet(2, "FLAT 2 GARDENS");
    // The first street ends with this unit and the second starts with it, so the steps for either
    // position would find it if they were not held back.
    AddUnit(1, 1, "FLAT 2", nullptr);
    PlainStreetMatch(1, "LINDEN AVENUE");
    PlainStreetMatch(2, "GARDENS");
    SetMatch(1, kTermSubBuilding, 1, 4);
    state.m_aResults[5].m_i32Quality = 4;
    // The three steps run in a row on one record, and a single check at the end is enough:
    // whichever step removed the unit would bring the count to 0.
    p->DropSubBuildingNumberInStreet(result, state);
    p->DropSubBuildingInStreet(result, state);
    p->DropSubBuildingBeforeStreet(result, state);
    EXPECT_EQ(result.GetSubBuildingCount(), 1u);
  }
}

TEST_F(StreetUnitCorrectionTest, SubBuildingAtEitherStreetLevel) {
  auto p = Make(Country::kGBR);
  AddStreet(1, "LINDEN AVENUE FLAT 2");
  AddUnit(1, 1, "FLAT 2", nullptr);
  // The input term equals the street name without the unit, so removing "FLAT 2" also makes the
  // street perfect.
  PlainStreetMatch(1, "LINDEN AVENUE");
  SetMatch(1, kTermSubBuilding, 1, 4);
  p->DropSubBuildingInStreet(result, state);
  EXPECT_EQ(result.GetSubBuildingCount(), 0u);
  EXPECT_EQ(Match(1, kTermStreet).m_i32Quality, 13);

  result.Clear();
  state.Reset();
  AddStreet(1, "HIGH STREET");
  // At the second level the unit stands in front of the name, not behind it. "GARDENS" is what
  // remains, and it equals the input term linked to level 2.
  AddStreet(2, "FLAT 2 GARDENS");
  AddUnit(1, 1, "FLAT 2", nullptr);
  PlainStreetMatch(2, "GARDENS");
  SetMatch(1, kTermSubBuilding, 1, 4);
  p->DropSubBuildingBeforeStreet(result, state);
  EXPECT_EQ(result.GetSubBuildingCount(), 0u);
  EXPECT_EQ(Match(2, kTermStreet).m_i32Quality, 13);
}

TEST_F(StreetUnitCorrectionTest, ContactPrefixes) {
  // The organization kind tells an unmatched organization, 0, from a matched one, 4. The wanted
  // contact text is read just when a contact is expected to remain.
  struct Case {
    const char* name;
    const char* contact;
    const char* organization;
    std::int32_t organizationKind;
    std::uint64_t wantContacts;
    const char* wantContact;
    std::int32_t wantQuality;
  };
  // The prefix is cut by length, not by word: eight characters of "ACME LTD" leave " JOHN SMITH"
  // with its leading blank, and four of "ACME" leave "X JOHN". A contact equal to the organization
  // has nothing left and is removed. A matched organization leaves contact and quality as they
  // were.
  const Case cases[] = {
      {"organization repeated", "ACME LTD JOHN SMITH", "ACME LTD", 0, 1, " JOHN SMITH", 13},
      {"contact is the organization", "ACME LTD", "ACME LTD", 0, 0, "", 13},
      {"prefix on characters", "ACMEX JOHN", "ACME", 0, 1, "X JOHN", 13},
      {"matched organization", "ACME LTD JOHN SMITH", "ACME LTD", 4, 1, "ACME LTD JOHN SMITH", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(Country::kGBR);
    result.Clear();
    state.Reset();
    const std::uint64_t k = result.AddContactEntry(1, 0);
    result.SetContactElementListText(k, 1, Text(c.contact));
    const std::uint64_t o = result.AddOrganizationEntry(1, 0);
    result.SetOrganizationElementListText(o, 1, Text(c.organization));
    SetMatch(1, kTermOrganization, c.organizationKind, 7);
    p->StripOrganizationFromContact(result, state);
    ASSERT_EQ(result.GetContactCount(), c.wantContacts);
    // When the contact has been removed there is no entry 0 to read.
    if (c.wantContacts != 0) {
      EXPECT_EQ(ListOf(result.GetContactElementList(0, 1)), c.wantContact);
    }
    EXPECT_EQ(Match(1, kTermOrganization).m_i32Quality, c.wantQuality);
  }
}

TEST_F(StreetUnitCorrectionTest, ContactBuiltFromItsNameParts) {
  auto p = Make(Country::kGBR);
  const std::uint64_t k = result.AddContactEntry(1, 0);
  // List 1 is left empty, so the contact text has to be put together from lists 2, 3 and 7, which
  // gives "ROSE COURT MR". The building "Rose" matches its start in spite of the case.
  result.SetContactElementListText(k, 2, Text("rose"));
  result.SetContactElementListText(k, 3, Text("court"));
  result.SetContactElementListText(k, 7, Text("mr"));
  AddBuilding(1, "Rose");
  SetMatch(1, kTermBuilding, 0, 0);
  p->StripBuildingFromContact(result, state);
  ASSERT_EQ(result.GetContactCount(), 1u);
  // The rest is written to list 1 in upper case and keeps the blank that followed the removed
  // word.
  EXPECT_EQ(ListOf(result.GetContactElementList(0, 1)), " COURT MR");
  // List 2 held the removed word and is emptied, while list 7 keeps its own text in its own case.
  // Code that reads the lists after the step finds "MR" in list 1 and "mr" in list 7.
  EXPECT_EQ(ListOf(result.GetContactElementList(0, 2)), "");
  EXPECT_EQ(ListOf(result.GetContactElementList(0, 7)), "mr");
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 13);
}

}  // namespace
}  // namespace QV
