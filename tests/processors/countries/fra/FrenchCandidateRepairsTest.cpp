// French candidate repairs: digit look-alikes, a second street that is a
// postal code, a building and a street on one line, a house number that
// repeats the postal code, and the French line layout.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Checks repairs that change a candidate in place, unlike rules that add copies. Most tests fill a
// candidate and pass it to RepairCandidateElements; the digit replacement and the line renumbering
// are also called directly. Renumbering depends on the process mode and on the address lines of
// the fixture's input record, which must be cleared before another set is added. It also leaves
// state in the processor, so a test that needs a clean start makes a new one.
class FrenchCandidateRepairsTest : public FrenchProcessorFixture {};

TEST_F(FrenchCandidateRepairsTest, DigitLookalikeReplacesOneLetter) {
  // Only the first look-alike in the range changes: "B2S4" becomes "82S4" and keeps its S.
  // Lower-case "o" is not one. Starting at 1, "OB" keeps its O and becomes "O8". A start of -3 or
  // an end of 9 beyond the text is accepted.
  struct Case {
    const char* in;
    std::int32_t from, to;
    const char* out;
  };
  for (const Case& k : {Case{"2B4", 0, 3, "284"}, Case{"B2S4", 0, 4, "82S4"},
                        Case{"o", 0, 1, "o"}, Case{"OB", 1, 9, "O8"}, Case{"SZ", -3, 1, "5Z"}}) {
    UniString t = Text(k.in);
    CountryProcessorFRA::RepairDigitLookalike(t, k.from, k.to);
    EXPECT_EQ(Narrow(t), k.out) << k.in;
  }
}

TEST_F(FrenchCandidateRepairsTest, HouseNumberWithALetterForADigit) {
  // "S2" and "B12" turn into plain numbers. "B2S4" stays whole, because one replacement would
  // still leave an S in it, and "1O", whose letter does not lead, stays too. Only the lone "O"
  // also asks for review.
  struct Case {
    const char* number;
    const char* after;
    bool corrected;
    bool review;
  };
  const Case cases[] = {
      {"O", "0", true, true},      {"S2", "52", true, false}, {"B12", "812", true, false},
      {"B2S4", "B2S4", false, false}, {"1O", "1O", false, false}, {"o", "o", false, false},
      {"12A", "12A", false, false},  {"5", "5", false, false},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    AddStreet(*c, "RUE X", k.number);
    p->RepairCandidateElements(*c);
    ASSERT_EQ(c->GetStreetPartCount(0), 1u);
    EXPECT_EQ(Joined(c->GetStreetPartElementList(0, 0, 0)), k.after) << k.number;
    EXPECT_EQ(p->HouseNumberCorrected(), k.corrected) << k.number;
    EXPECT_EQ(p->ReviewFlag(), k.review) << k.number;
    // Bit 0x100 of the first change-flag word must agree with the processor's corrected flag, also
    // when nothing changed.
    EXPECT_EQ((c->m_aui32ChangeFlags[0] & 0x100) != 0, k.corrected) << k.number;
  }
}

TEST_F(FrenchCandidateRepairsTest, SecondStreetThatIsAPostalCode) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  AddStreet(*c, "RUE DE LA PAIX", "10", 4, 1);
  AddStreet(*c, "PARIS", "75008", 4, 2);
  p->RepairCandidateElements(*c);
  ASSERT_EQ(c->GetPostalCodeCount(), 1u);
  UniString code(&allocator);
  c->GetPostalCodeText(0, code);
  EXPECT_EQ(Narrow(code), "75008");
  ASSERT_EQ(c->GetStreetCount(), 1u);
  ASSERT_EQ(c->GetResidueCount(), 1u);
  EXPECT_EQ(Joined(c->GetResidueElementList(0, 1)), "PARIS");
  EXPECT_EQ(c->GetResidueTokenInfo1(0), 2);
}

TEST_F(FrenchCandidateRepairsTest, BuildingAndStreetOnOneLine) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  AddStreet(*c, "LES PINS", nullptr, 1, 2);
  c->SetStreetTokenInfo2(0, 5);
  AddStreet(*c, "RUE X", "3", 1, 3);
  const std::uint64_t b = c->AddBuildingEntry(0x1, 0, 0);
  c->SetBuildingElementListText(b, 1, Text("RESIDENCE"));
  c->SetBuildingTokenInfo1(b, 2);
  c->SetBuildingTokenInfo2(b, 0);
  c->SetBuildingTokenInfo3(b, 1);
  p->RepairCandidateElements(*c);
  EXPECT_EQ(Joined(c->GetBuildingElementList(0, 1)), "RESIDENCE LES PINS");
  // Removing the first street moves "RUE X" to index 0, so the checks below read a different
  // street than index 0 held before.
  ASSERT_EQ(c->GetStreetCount(), 1u);
  EXPECT_EQ(Joined(c->GetStreetElementList(0, 2)), "RUE X");
  EXPECT_EQ(c->GetStreetLevel(0), 1u);
}

TEST_F(FrenchCandidateRepairsTest, HouseNumberRepeatingThePostalCode) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  // The house number equals the postal code added below. The street is dropped and leaves one
  // residue, while the postal code entry stays and is not doubled.
  AddStreet(*c, "RUE X", "75011", 4, 1);
  const std::uint64_t pc = AddPostalCode(*c, "75011");
  c->SetPostalCodeTokenInfo3(pc, 64);
  p->RepairCandidateElements(*c);
  EXPECT_EQ(c->GetStreetCount(), 0u);
  ASSERT_EQ(c->GetResidueCount(), 1u);
  EXPECT_EQ(c->GetPostalCodeCount(), 1u);
}

TEST_F(FrenchCandidateRepairsTest, LinesAreRenumberedInCertifiedOnly) {
  // Contact, street, building, locality on lines 1 to 4: the locality line
  // becomes 6, the street line 4, the building line before the locality
  // counts down to 5, line 1 keeps its number.
  for (const std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    for (const char* line : {"M DUPONT", "10 RUE DE LA PAIX", "BATIMENT A", "75002 PARIS"}) {
      const std::uint64_t k = inputRecord.AddFormattedAddressLineEntry(0, 0);
      inputRecord.SetFormattedAddressLineElementList(
          k, 0, ElementItemList(&allocator, Text(line), 0, 0, UniString()));
    }
    // Both modes get the same lines and candidate, so any difference in the results comes from the
    // mode.
    auto p = Make(mode);
    auto c = Candidate();
    AddStreet(*c, "RUE DE LA PAIX", "10", 1, 2);
    const std::uint64_t l = c->AddLocalityEntry(0x1);
    c->SetLocalityElementListText(l, 1, Text("PARIS"));
    c->SetLocalityTokenInfo1(l, 4);
    c->SetLocalityTokenInfo3(l, 1);
    const std::uint64_t contact = c->AddContactEntry(0x1, 0);
    c->SetContactTokenInfo1(contact, 1);
    const std::uint64_t b = c->AddBuildingEntry(0x1, 0, 0);
    c->SetBuildingElementListText(b, 1, Text("BATIMENT A"));
    c->SetBuildingTokenInfo1(b, 3);
    p->RepairCandidateElements(*c);
    const bool certified = mode == kProcessCertified;
    EXPECT_EQ(c->GetStreetTokenInfo1(0), certified ? 4 : 2);
    EXPECT_EQ(c->GetLocalityTokenInfo1(0), certified ? 6 : 4);
    EXPECT_EQ(c->GetBuildingTokenInfo1(0), certified ? 5 : 3);
    EXPECT_EQ(c->GetContactTokenInfo1(0), 1);
    EXPECT_EQ(p->LineLayoutSlot(0), certified ? 1u : 0u);
    EXPECT_EQ(p->LineLayoutSlot(3), certified ? 2u : 0u);
    EXPECT_EQ(p->LineLayoutSlot(5), certified ? 4u : 0u);
    // Without this the second mode would see eight input lines instead of four.
    inputRecord.ClearFormattedAddressLines();
  }
}

TEST_F(FrenchCandidateRepairsTest, NineLinesOrATrailingLineLeaveTheLinesAlone) {
  // A line after the locality line is a trailing line: no renumbering, and
  // none for a later candidate of the same call either.
  for (const char* line : {"10 RUE DE LA PAIX", "75002 PARIS", "ZI"}) {
    const std::uint64_t k = inputRecord.AddFormattedAddressLineEntry(0, 0);
    inputRecord.SetFormattedAddressLineElementList(
        k, 0, ElementItemList(&allocator, Text(line), 0, 0, UniString()));
  }
  auto p = Make(kProcessCertified);
  // The second round uses a new candidate on the same processor, which must still act on the
  // trailing line found in the first.
  for (int round = 0; round < 2; ++round) {
    auto c = Candidate();
    AddStreet(*c, "RUE DE LA PAIX", "10", 1, 1);
    const std::uint64_t l = c->AddLocalityEntry(0x1);
    c->SetLocalityTokenInfo1(l, 2);
    c->SetLocalityTokenInfo3(l, 1);
    p->RenumberFrenchLines(*c, inputRecord);
    EXPECT_EQ(c->GetStreetTokenInfo1(0), 1);
    EXPECT_EQ(c->GetLocalityTokenInfo1(0), 2);
    // Slot 6 holds 3, the input line of the trailing "ZI".
    EXPECT_EQ(p->LineLayoutSlot(6), 3u);
  }
  // The three lines have to go first, or the loop below would make twelve instead of nine.
  inputRecord.ClearFormattedAddressLines();
  for (int k = 0; k < 9; ++k) {
    const std::uint64_t e = inputRecord.AddFormattedAddressLineEntry(0, 0);
    inputRecord.SetFormattedAddressLineElementList(
        e, 0, ElementItemList(&allocator, Text("X"), 0, 0, UniString()));
  }
  // A new processor is needed because the earlier one already stopped renumbering over the
  // trailing line.
  auto q = Make(kProcessCertified);
  auto c = Candidate();
  AddStreet(*c, "RUE X", "1", 1, 1);
  const std::uint64_t l = c->AddLocalityEntry(0x1);
  c->SetLocalityTokenInfo1(l, 2);
  c->SetLocalityTokenInfo3(l, 1);
  q->RenumberFrenchLines(*c, inputRecord);
  EXPECT_EQ(c->GetStreetTokenInfo1(0), 1);
  // In the four-line test slot 5 receives the locality line; here it stays 0 because no layout was
  // recorded.
  EXPECT_EQ(q->LineLayoutSlot(5), 0u);
}

}  // namespace
}  // namespace QV
