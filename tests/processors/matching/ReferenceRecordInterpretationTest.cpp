// The interpretation of street-level reference records: word-result slots,
// element flags, variant marks, delivery types, marked-only words, the
// country rules and the result when no word matched.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;

class ReferenceRecordInterpretationTest : public ReferenceRecordFixture {
 protected:
  static void ExpectSlots(const RecordProbe& p, std::initializer_list<std::int64_t> expected) {
    int i = 0;
    for (std::int64_t e : expected) {
      EXPECT_EQ(p.WordResult(i), e) << "slot " << i;
      ++i;
    }
    for (; i < 8; ++i) EXPECT_EQ(p.WordResult(i), -1) << "slot " << i;
  }
};

TEST_F(ReferenceRecordInterpretationTest, StreetLevelsAndBuildingFillTheirSlots) {
  auto p = Probe(Country::kDEU);
  p->AddInput(kTermStreet, "HAUPTSTRASSE");
  ASSERT_TRUE(p->Interpret("HAUPTSTRASSE|NEBENWEG|HAUS 5", "S10000|S20003|B1", 41));
  // Slots 0, 1, 4, then the two street slots swap for the level-2 street.
  ExpectSlots(*p, {1, 0, 4});
  EXPECT_EQ(p->Flags(), 0x4u | 0x2000u | 0x2u);
  const ElementMatch& street = p->Match(0, kTermStreet);
  EXPECT_EQ(street.m_i32Index, 41);
  EXPECT_EQ(street.m_i32Score, 1000000);
  // Linked to the input; the record's acceptance classifies the matches.
  EXPECT_NE(street.m_pInputTerm, nullptr);
  EXPECT_EQ(street.m_i64InputTermColumn, 0);
  EXPECT_EQ(p->Match(1, kTermStreet).m_i32Index, 41);
  EXPECT_EQ(p->Match(1, kTermStreet).m_pInputTerm, nullptr);
  EXPECT_EQ(p->Term(kTermStreet, 0)->m_bScoreBack, 1);
  EXPECT_EQ(p->Term(kTermBuilding, 0)->m_bScoreBack, 1);

  // Ireland and Taiwan keep the slots as they were taken.
  auto irl = Probe(Country::kIRL);
  ASSERT_TRUE(irl->Interpret("MAIN STREET|NEBENWEG|HAUS 5", "S10000|S20003|B1"));
  ExpectSlots(*irl, {0, 1, 4});
}

TEST_F(ReferenceRecordInterpretationTest, VariantMarksFromCodeAndOptionBit) {
  struct Case {
    std::int32_t country;
    const char* code;
    std::uint8_t first, second;
    std::int64_t kind, row;
    std::uint8_t mark;
    std::int32_t rematched;
  };
  const Case cases[] = {
      // Buildings: variant at position 4, option bit 0x01 of the second byte.
      {Country::kDEU, "B1", 0, 0, kTermBuilding, 0, 0, 2},
      {Country::kSGP, "B1", 0, 0, kTermBuilding, 0, 0, 4},
      {Country::kHKG, "B1", 0, 0x01, kTermBuilding, 0, 1, 8},
      {Country::kDEU, "B1", 0, 0x01, kTermBuilding, 0, 1, 4},
      {Country::kDEU, "B1000", 0, 0x01, kTermBuilding, 0, 0, 2},
      {Country::kDEU, "B1003", 0, 0x01, kTermBuilding, 0, 1, 4},
      {Country::kDEU, "B1003", 0, 0, kTermBuilding, 0, 0, 2},
      {Country::kDEU, "B1007", 0, 0, kTermBuilding, 0, 1, 4},
      {Country::kDEU, "B2007", 0, 0, kTermBuilding, 1, 1, 2},
      {Country::kSGP, "B2", 0, 0, kTermBuilding, 1, 0, 1},
      // Streets: position 5; level 1 bit 0x40 of the first byte, levels
      // 2-3 bit 0x10 of the second.
      {Country::kDEU, "S10001", 0, 0, kTermStreet, 0, 1, 4},
      {Country::kDEU, "S1", 0x40, 0, kTermStreet, 0, 1, 4},
      {Country::kDEU, "S1", 0, 0x10, kTermStreet, 0, 0, 2},
      {Country::kDEU, "S20000", 0, 0x10, kTermStreet, 1, 0, 1},
      {Country::kDEU, "S20003", 0, 0x10, kTermStreet, 1, 1, 2},
      // Sub-buildings: position 5, bit 0x02; organisations: position 3,
      // bit 0x04; delivery services: position 4, bit 0x10 of the first.
      {Country::kDEU, "U1", 0, 0x02, kTermSubBuilding, 0, 1, 4},
      {Country::kDEU, "U20000", 0, 0x02, kTermSubBuilding, 1, 0, 1},
      {Country::kDEU, "O1", 0, 0x04, kTermOrganization, 0, 1, 4},
      {Country::kDEU, "O105", 0, 0, kTermOrganization, 0, 1, 4},
      {Country::kDEU, "D1010", 0x10, 0, kTermDeliveryService, 0, 0, 2},
      {Country::kDEU, "D101", 0x10, 0, kTermDeliveryService, 0, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.country);
    auto p = Probe(c.country);
    p->SetDeliveryTypes({0x100});
    p->m_abVariantOptions[0] = c.first;
    p->m_abVariantOptions[1] = c.second;
    p->Interpret("WORD", c.code);
    const ElementMatch& m = p->Match(static_cast<std::uint64_t>(c.row), c.kind);
    EXPECT_EQ(m.m_abTrail[0], c.mark);
    EXPECT_EQ(m.m_i32CountValue, c.rematched);
  }
}

TEST_F(ReferenceRecordInterpretationTest, DeliveryTypesOfTheTableAndTheRepeatedCode) {
  auto p = Probe(Country::kDEU);
  p->SetDeliveryTypes({0x00000040u | 0x1u, 0x80080000u});
  // Type 1 masked with the supported bits; slot 2; the pass byte.
  ASSERT_TRUE(p->Interpret("POSTFACH", "D101"));
  EXPECT_EQ(p->m_ui32LastDeliveryType, 0x40u);
  EXPECT_EQ(p->m_bPassByte, 1);
  ExpectSlots(*p, {2});
  EXPECT_EQ(p->Flags() & 0x10, 0u);
  // The same word with the same type as the record before: flag 0x10.
  p->Interpret("POSTFACH", "D101");
  EXPECT_EQ(p->Flags() & 0x10, 0x10u);
  // Another type is stored; a level-2 word takes slot 3.
  p->Interpret("POSTFACH", "D202");
  EXPECT_EQ(p->m_ui32LastDeliveryType, 0x80080000u);
  ExpectSlots(*p, {3});

  // A number the table lacks, or a code too short for one, leaves the word
  // unmatched: no slot, no pass byte, the last type cleared.
  for (const char* code : {"D103", "D100", "D1", "D10", "D1X1"}) {
    SCOPED_TRACE(code);
    auto q = Probe(Country::kDEU);
    q->SetDeliveryTypes({0x40, 0x40});
    q->m_ui32SettingsFlags = 0x1;
    EXPECT_FALSE(q->Interpret("POSTFACH", code));
    EXPECT_EQ(q->m_bPassByte, 0);
    EXPECT_EQ(q->m_ui32LastDeliveryType, 0u);
    ExpectSlots(*q, {-1});
  }
}

// A delivery word the input holds links its term to the input's delivery
// service and fills the row's match with the record's id; another word
// fills the match without a link.
TEST_F(ReferenceRecordInterpretationTest, DeliveryWordIsScoredAndFillsItsRow) {
  struct Case {
    const char* word;
    bool linked;
  };
  for (const Case c : {Case{"POSTFACH", true}, Case{"LAGERND", false}}) {
    SCOPED_TRACE(c.word);
    auto p = Probe(Country::kDEU);
    p->SetDeliveryTypes({0x40});
    p->AddInput(kTermDeliveryService, "POSTFACH");
    p->Interpret(c.word, "D101", 9);
    const SearchTerm* term = p->Term(kTermDeliveryService, 0);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->m_i64InputTermRow, c.linked ? kTermDeliveryService : -1);
    const ElementMatch& match = p->Match(0, kTermDeliveryService);
    EXPECT_EQ(match.m_i32Index, 9);
    EXPECT_EQ(match.m_i32Score >= 1000000, c.linked) << match.m_i32Score;
  }
}

// An Indian street whose name ends in a street word gives the word to the
// descriptor and takes code 13; elsewhere, or with another last word, the
// name stays whole.
TEST_F(ReferenceRecordInterpretationTest, IndianStreetWordIsSplitOffTheName) {
  struct Case {
    std::int32_t country;
    const char* word;
    const char* name;
    const char* descriptor;
    std::int32_t code;
  };
  const Case cases[] = {
      {Country::kIND, "GANDHI MARG", "GANDHI", "MARG", 13},
      {Country::kIND, "NEHRU ZQX", "NEHRU ZQX", "", 0},
      {Country::kIND, "MARG", "MARG", "", 0},
      {Country::kDEU, "GANDHI MARG", "GANDHI MARG", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto p = Probe(c.country);
    p->Interpret(c.word, "S1");
    const SearchTerm* term = p->Term(kTermStreet, 0);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(Narrow(TermText(*term)), c.name);
    EXPECT_EQ(Narrow(PostDescriptor(*term)), c.descriptor);
    EXPECT_EQ(term->m_i32CodeValue, c.code);
    EXPECT_EQ(term->m_i32CodeCounter, c.code == 13 ? 1 : 0);
  }
}

// Without word preparation a sub-building or organisation word is taken as
// its first field and then split into name patterns like any search term.
TEST_F(ReferenceRecordInterpretationTest, SubBuildingAndOrganisationWordsAreSplit) {
  struct Case {
    const char* word;
    const char* code;
    std::int64_t kind;
    const char* pattern;
  };
  const Case cases[] = {
      {"WHG_WOHNUNG 5", "U1", kTermSubBuilding, "WOHNUNG 5^^"},
      {"_MUSTER GMBH", "O1", kTermOrganization, "MUSTER GMBH^^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto p = Probe(Country::kDEU);
    p->Interpret(c.word, c.code);
    const SearchTerm* term = p->Term(c.kind, 0);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(Narrow(term->m_usNamePart), c.pattern);
  }
}

TEST_F(ReferenceRecordInterpretationTest, NewZealandRuralDeliveryIsRefilled) {
  // With the previous record's type, an equal word is only refilled (flag
  // 0x10); a New Zealand "RD" loses its raw text first and is filled anew.
  for (std::int32_t country : {Country::kDEU, Country::kNZL}) {
    SCOPED_TRACE(country);
    auto p = Probe(country);
    p->SetDeliveryTypes({0x40});
    p->Interpret("RD", "D101");
    p->m_matchState.m_i32OutcomeFlags = 0;
    p->Interpret("RD", "D101");
    EXPECT_EQ(p->Flags() & 0x10, country == Country::kNZL ? 0u : 0x10u);
  }
}

TEST_F(ReferenceRecordInterpretationTest, MarkedOnlyWordsInTheOtherModes) {
  struct Case {
    std::int32_t mode;
    const char* code;
    std::int64_t kind;
  };
  const Case cases[] = {{1, "B1", kTermBuilding},
                        {2, "U1", kTermSubBuilding},
                        {3, "O1", kTermOrganization},
                        {3, "D101", kTermDeliveryService}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto p = Probe(Country::kDEU);
    p->SetDeliveryTypes({0x40});
    p->m_i32InterpretationMode = c.mode;
    p->m_ui32SettingsFlags = 0x1;
    // Only marked: no word matched, so the record fails on settings 0x1.
    EXPECT_FALSE(p->Interpret("NAME", c.code));
    const ElementMatch& m = p->Match(0, c.kind);
    EXPECT_EQ(m.m_i32Quality, 4);
    EXPECT_EQ(m.m_bStrong, 1);
    EXPECT_EQ(p->m_bMarkedElement, 1);
    EXPECT_EQ(p->Flags(), 0u);
    EXPECT_EQ(p->Term(c.kind, 0), nullptr);
    ExpectSlots(*p, {-1});
  }
  // Mode 1 marks a level-1 delivery word no more: it is matched.
  auto p = Probe(Country::kDEU);
  p->SetDeliveryTypes({0x40});
  p->m_i32InterpretationMode = 1;
  EXPECT_TRUE(p->Interpret("POSTFACH", "D101"));
  ExpectSlots(*p, {2});
}

TEST_F(ReferenceRecordInterpretationTest, ResultWhenNoWordMatched) {
  struct Case {
    std::int32_t country;
    std::uint32_t settings;
    std::int32_t tail;
    bool expected;
  };
  const Case cases[] = {
      {Country::kDEU, 0x0, 0, true},      // none of the bits 0x611f
      {Country::kDEU, 0x1, 0, false},
      {Country::kDEU, 0x4000, 0, false},
      {Country::kDEU, 0x11, 0, true},     // bit 0x10
      {Country::kDEU, 0x1, 0x10, true},   // tail code bit 0x10
      {Country::kCAN, 0x1, 0, true},
      {Country::kDEU, 0x20, 0, true},     // a bit outside 0x611f
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    auto p = Probe(c.country);
    p->m_ui32SettingsFlags = c.settings;
    p->m_matchState.m_i32RuleState = c.tail;
    // Only alternative names and unknown letters or levels: nothing taken.
    EXPECT_EQ(p->Interpret("ALT|OTHER|X|Y", "A31|A21|X1|S4"), c.expected);
    ExpectSlots(*p, {-1});
  }
  // A delivery word of a type with bit 0x80000 lets the record through
  // though it found no input words; a word only marked (mode 3) does not.
  auto p = Probe(Country::kDEU);
  p->SetDeliveryTypes({0x80000, 0x40});
  p->m_ui32SettingsFlags = 0x1;
  EXPECT_TRUE(p->Interpret("POSTFACH", "D201"));
  EXPECT_FALSE(p->Interpret("POSTFACH", "D202"));
  p->m_i32InterpretationMode = 3;
  EXPECT_FALSE(p->Interpret("POSTFACH", "D101"));
  EXPECT_EQ(p->m_ui32LastDeliveryType, 0u);
}

TEST_F(ReferenceRecordInterpretationTest, CountryRulesThatRefuseTheRecord) {
  // Japan: an organisation word without an organisation or postal match.
  auto jpn = Probe(Country::kJPN);
  EXPECT_FALSE(jpn->Interpret("KAISHA", "O1"));
  EXPECT_EQ(jpn->Term(kTermOrganization, 0), nullptr);
  jpn->m_matchState.m_emPostalCode.m_i32Kind = 6;
  EXPECT_TRUE(jpn->Interpret("KAISHA", "O1"));

  // A street name starting with "#" needs the hash-marker setting.
  auto p = Probe(Country::kDEU);
  EXPECT_FALSE(p->Interpret("#12", "S1"));
  p->m_bHashMarker = 1;
  EXPECT_TRUE(p->Interpret("#12", "S1"));

  // The street-and-building requirement (not in the Emirates).
  for (std::int32_t country : {Country::kDEU, Country::kARE}) {
    SCOPED_TRACE(country);
    auto q = Probe(country);
    q->m_bStreetAndBuildingRequired = 1;
    EXPECT_EQ(q->Interpret("MAIN ROAD", "S1"), country == Country::kARE);
    EXPECT_TRUE(q->Interpret("MAIN ROAD|TOWER", "S1|B1"));
  }

  // South Africa with its delivery switch: the word must be an input
  // delivery term's name or descriptor.
  auto zaf = Probe(Country::kZAF);
  zaf->SetDeliveryTypes({0x40});
  zaf->m_bSouthAfricanDelivery = 1;
  EXPECT_FALSE(zaf->Interpret("PRIVATE BAG", "D101"));
  zaf->AddInput(kTermDeliveryService, "PRIVATE BAG");
  EXPECT_TRUE(zaf->Interpret("PRIVATE BAG", "D101"));
}

TEST_F(ReferenceRecordInterpretationTest, LevelFixOfStreetAndDeliveryWords) {
  // Level mode 0 with settings bit 0x4: a delivery word needs a level-1
  // street when the street is required; the street match gets level mark 10.
  auto p = Probe(Country::kDEU);
  p->SetDeliveryTypes({0x40});
  p->m_ui32SettingsFlags = 0x4;
  p->m_bStreetRequired = 1;
  p->AddInput(kTermStreet, "MAIN ROAD");
  EXPECT_FALSE(p->Interpret("POSTFACH", "D101"));
  EXPECT_TRUE(p->Interpret("MAIN ROAD|POSTFACH", "S1|D101"));
  EXPECT_EQ(p->m_ui32LevelFixBits, 2u);
  EXPECT_EQ(p->Match(0, kTermStreet).m_i32ExtendedCode, 10);

  // Level mode 2 with bit 0x10: the delivery match gets the mark.
  auto q = Probe(Country::kDEU);
  q->m_ui32SettingsFlags = 0x10;
  q->m_i32LevelMode = 2;
  EXPECT_TRUE(q->Interpret("MAIN ROAD", "S1"));
  EXPECT_EQ(q->m_ui32LevelFixBits, 1u);
  EXPECT_EQ(q->Match(0, kTermDeliveryService).m_i32ExtendedCode, 10);
}

TEST_F(ReferenceRecordInterpretationTest, ExactStreetTakesTheLanguageOfTheInputsAlternative) {
  // With level value 3, an exact street looks at its direct alternatives
  // (class 3): the one the input also holds gives its language digit.
  for (std::int32_t levelValue : {3, 0}) {
    SCOPED_TRACE(levelValue);
    auto p = Probe(Country::kBEL);
    p->AddInput(kTermStreet, "RUE NEUVE");
    p->AddInput(kTermStreet, "NIEUWSTRAAT");
    p->m_i32LevelSettingValue = levelValue;
    ASSERT_TRUE(p->Interpret("RUE NEUVE|NIEUWSTRAAT|NIEUWE STRAAT", "S10002|A132|A131"));
    EXPECT_EQ(p->Match(0, kTermStreet).m_i64Value, levelValue == 3 ? 2 : 0);
    EXPECT_EQ(p->Term(kTermStreet, 0)->m_u64LanguageDigit, levelValue == 3 ? 2u : 0u);
  }
}

TEST_F(ReferenceRecordInterpretationTest, UnequalListsAreWalkedOnlyAsFarAsBoth) {
  auto p = Probe(Country::kDEU);
  p->AddInput(kTermStreet, "HAUPTSTRASSE");
  EXPECT_TRUE(p->Interpret("HAUPTSTRASSE", "S1|B1|U1"));
  ExpectSlots(*p, {0});
  EXPECT_EQ(p->m_matchState.m_rows.Count(), 1u);
  EXPECT_TRUE(p->Interpret("HAUPTSTRASSE|B|C", "S1"));
  ExpectSlots(*p, {0});
}

}  // namespace
}  // namespace QV
