// The French processor: construction margins, the delivery words and the
// input checks before matching.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// The tests of the input checks build a processor for one process mode, fill a candidate with
// parsed entries and ask IsInputUnmatchable for a verdict. That call does more than answer: it can
// raise the review flag, write status codes and move a postal code into the residue of the same
// candidate, so the tests look at these effects as well. The loops make a new processor and
// candidate for every case, because a flag or code left by one case would otherwise show up in the
// next.
class FrenchProcessorTest : public FrenchProcessorFixture {};

TEST_F(FrenchProcessorTest, MarginsByProcessMode) {
  struct Case {
    std::int32_t mode;
    std::int32_t strong;
    std::int32_t weak;
  };
  for (const Case& c : {Case{kProcessCertified, 37000, 70000}, Case{kProcessBatch, 32000, 70000},
                        Case{kProcessInteractive, 32000, 70000},
                        Case{kProcessFastCompletion, 2000, 20000}}) {
    auto p = Make(c.mode);
    EXPECT_EQ(p->ScoreMarginA(), c.strong) << c.mode;
    EXPECT_EQ(p->ScoreMarginB(), c.weak) << c.mode;
    EXPECT_TRUE(p->SplitsSearchTermWords());
    EXPECT_FALSE(p->ReviewFlag());
    EXPECT_FALSE(p->DeliveryWordFlag());
    for (int k = 0; k < 8; ++k) EXPECT_EQ(p->LineLayoutSlot(k), 0u);
  }
}

TEST_F(FrenchProcessorTest, TheHouseNumberIsAcceptedByDefault) {
  auto p = Make(kProcessBatch);
  // Bit 0 is still clear after construction; a caller that relies on it has to run
  // SetDefaultReferenceKinds first.
  EXPECT_FALSE(TestBit(p->AcceptedParts(), 0));
  p->SetDefaultReferenceKinds();
  EXPECT_TRUE(TestBit(p->AcceptedParts(), 0));
}

TEST_F(FrenchProcessorTest, DeliveryWordsAreExactTexts) {
  for (const char* word : {"CIDEX", "CP", "CASE POSTALE", "BOITE"}) {
    EXPECT_TRUE(IsFrenchDeliveryWordText(Text(word))) << word;
  }
  // "BOITE" passes alone but not as the start of a longer phrase, and a single trailing blank is
  // enough to fail.
  for (const char* word : {"cidex", "CIDEX ", "CP ", "", "BOITE POSTALE"}) {
    EXPECT_FALSE(IsFrenchDeliveryWordText(Text(word))) << word;
  }
}

TEST_F(FrenchProcessorTest, TwoDifferentPostalCodesOfOneLength) {
  for (const std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    auto p = Make(mode);
    auto c = Candidate();
    AddPostalCode(*c, "75008");
    AddPostalCode(*c, "75009");
    // Both codes have five characters but differ. Certified mode refuses the input while batch
    // mode goes on, yet the review flag and the status code are the same in both, and neither code
    // is taken off the candidate.
    EXPECT_EQ(p->IsInputUnmatchable(*c), mode == kProcessCertified);
    EXPECT_TRUE(p->ReviewFlag());
    EXPECT_EQ(std::string(p->StatusCodes().GetText1()), "40000000000000000000");
    EXPECT_EQ(c->GetPostalCodeCount(), 2u);
  }
}

TEST_F(FrenchProcessorTest, SecondPostalCodeBecomesTheResidueWhateverItsShape) {
  struct Case {
    const char* a;
    const char* b;
    const char* residue;
  };
  // Order decides which code stays, not shape: "7500" is kept although the "75008" behind it has
  // the full five digits.
  for (const Case& k : {Case{"7500", "75008", "75008"}, Case{"75008", "CEDEX 8", "CEDEX 8"}}) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    AddPostalCode(*c, k.a);
    AddPostalCode(*c, k.b);
    EXPECT_FALSE(p->IsInputUnmatchable(*c));
    EXPECT_FALSE(p->ReviewFlag());
    ASSERT_EQ(c->GetPostalCodeCount(), 1u);
    UniString left(&allocator);
    c->GetPostalCodeText(0, left);
    EXPECT_EQ(Narrow(left), k.a);
    ASSERT_EQ(c->GetResidueCount(), 1u);
    EXPECT_EQ(Joined(c->GetResidueElementList(0, 0)), k.residue);
  }
}

TEST_F(FrenchProcessorTest, ArticleOnlyStreetNameOutsideCertified) {
  {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    // Surrounding blanks and lower case do not hide the article.
    AddStreet(*c, " de ", "5");
    EXPECT_TRUE(p->IsInputUnmatchable(*c));
  }
  {
    auto p = Make(kProcessCertified);
    auto c = Candidate();
    AddStreet(*c, "DU", "5");
    EXPECT_FALSE(p->IsInputUnmatchable(*c));
  }
  {
    // A building type given anywhere turns the check off.
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    AddStreet(*c, "DE", "5");
    const std::uint64_t b = c->AddBuildingEntry(0x1, 0, 0);
    c->SetBuildingElementListText(b, 2, Text("BAT"));
    EXPECT_FALSE(p->IsInputUnmatchable(*c));
  }
}

TEST_F(FrenchProcessorTest, PostalCodeShapeInTheStreetName) {
  struct Case {
    const char* name;
    bool flagged;
  };
  // The five digits count only behind other words. As the whole name or at its start they pass,
  // and so do four digits at the end.
  for (const Case& k : {Case{"RUE DE LA PAIX 75002", true}, Case{"75002", false},
                        Case{"75002 RUE DE LA PAIX", false}, Case{"RUE 7500", false}}) {
    auto p = Make(kProcessCertified);
    auto c = Candidate();
    AddStreet(*c, k.name, nullptr);
    AddPostalCode(*c, "75002");
    EXPECT_EQ(p->IsInputUnmatchable(*c), k.flagged) << k.name;
    EXPECT_EQ(p->ReviewFlag(), k.flagged) << k.name;
  }
}

TEST_F(FrenchProcessorTest, CommaInTheHouseNumber) {
  struct Case {
    const char* number;
    const char* codes;
  };
  // A comma alone sets no code. Of the three numbers only "12,BIS3" puts a 5 at the ninth place,
  // and even then the input stays matchable.
  for (const Case& k : {Case{"12,BIS3", "00000000500000000000"},
                        Case{"1,2", "00000000000000000000"},
                        Case{",1234", "00000000000000000000"}}) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    AddStreet(*c, "RUE X", k.number);
    EXPECT_FALSE(p->IsInputUnmatchable(*c));
    EXPECT_EQ(std::string(p->StatusCodes().GetText1()), k.codes) << k.number;
  }
}

}  // namespace
}  // namespace QV
