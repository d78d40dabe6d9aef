// French street-line splitters, the CIDEX word, house-number pairs and the
// number tidying of delivery-service texts.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Checks the helpers that cut French address lines into pieces, called directly on short texts
// without running the country rules. The splitters take the line by reference, move the recognised
// pieces into output strings and leave the remainder in the line. Besides the pieces, the tests
// look at the processor's correction and review flags. The table tests build a new processor for
// each case, so that a flag raised by one line cannot show up in the next.
class FrenchStreetLinesTest : public FrenchProcessorFixture {};

// What stands before the number stays in the line: 'BATIMENT A 12 RUE DE LA PAIX' gives 12, RUE
// and DE LA PAIX and leaves 'BATIMENT A'. A line that does not split, such as '12 RUE' with no
// name, comes back whole.
TEST_F(FrenchStreetLinesTest, SplitStreetLine) {
  struct Case {
    const char* line;
    // Permits reading a letter as a digit, so 'I2' becomes 12 and is marked as corrected. It is no
    // guarantee: '1O RUE X' still fails with it on.
    bool repair;
    bool ok;
    const char* number;
    const char* type;
    const char* name;
    const char* rest;
    bool corrected;
  };
  const Case cases[] = {
      {"12BD VOLTAIRE", false, true, "12", "BD", "VOLTAIRE", "", false},
      {"BATIMENT A 12 RUE DE LA PAIX", false, true, "12", "RUE", "DE LA PAIX", "BATIMENT A", false},
      {"12 RUE", false, false, "", "", "", "12 RUE", false},
      {"I2 RUE X", true, true, "12", "RUE", "X", "", true},
      {"1O RUE X", true, false, "", "", "", "1O RUE X", false},
      {"12 RUE 14", false, false, "", "", "", "12 RUE 14", false},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    UniString text = Text(&allocator, k.line);
    UniString number(&allocator), type(&allocator), name(&allocator);
    EXPECT_EQ(p->SplitStreetLine(*c, text, number, type, name, k.repair), k.ok) << k.line;
    EXPECT_EQ(Narrow(number), k.number) << k.line;
    EXPECT_EQ(Narrow(type), k.type) << k.line;
    // After a failed split only number and type are expected to be empty; the content of name is
    // not part of the contract checked here.
    if (k.ok) {
      EXPECT_EQ(Narrow(name), k.name) << k.line;
    }
    EXPECT_EQ(Narrow(text), k.rest) << k.line;
    EXPECT_EQ(p->HouseNumberCorrected(), k.corrected) << k.line;
    EXPECT_FALSE(p->ReviewFlag()) << k.line;
    // The correction has to show in two places, the processor's flag and bit 0x100 of the
    // candidate's change flags, and both must agree.
    EXPECT_EQ((c->m_aui32ChangeFlags[0] & 0x100) != 0, k.corrected) << k.line;
  }
}

// A lone 'S' read as 5 is a weaker guess than 'I2' read as 12: the first raises the review flag,
// the second does not.
TEST_F(FrenchStreetLinesTest, OneLetterNumberRepairSetsTheReviewFlag) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  UniString text = Text(&allocator, "S RUE X");
  UniString number(&allocator), type(&allocator), name(&allocator);
  EXPECT_TRUE(p->SplitStreetLine(*c, text, number, type, name, true));
  EXPECT_EQ(Narrow(number), "5");
  EXPECT_TRUE(p->ReviewFlag());
}

// With no street-type word the number alone separates the two names, and type comes back empty.
// The last argument set to true makes the same line fail.
TEST_F(FrenchStreetLinesTest, LocalityLineWithoutStreetType) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  UniString text = Text(&allocator, "LE BOURG 12 LES CHENES VERTS");
  UniString number(&allocator), type(&allocator), name(&allocator);
  EXPECT_TRUE(p->SplitLocalityStreetLine(*c, text, number, type, name, false, false));
  EXPECT_EQ(Narrow(number), "12");
  EXPECT_EQ(Narrow(type), "");
  EXPECT_EQ(Narrow(name), "LES CHENES VERTS");
  EXPECT_EQ(Narrow(text), "LE BOURG");
  // The first call cut the text down to 'LE BOURG', so the line has to be set again.
  text = Text(&allocator, "LE BOURG 12 LES CHENES VERTS");
  EXPECT_FALSE(p->SplitLocalityStreetLine(*c, text, number, type, name, false, true));
}

TEST_F(FrenchStreetLinesTest, SplitCidex) {
  auto p = Make(kProcessBatch);
  UniString text = Text(&allocator, "LIEU DIT CIDEX 12");
  UniString word(&allocator), number(&allocator);
  EXPECT_TRUE(p->SplitCidex(text, word, number));
  EXPECT_EQ(Narrow(word), "CIDEX");
  EXPECT_EQ(Narrow(number), "12");
  EXPECT_EQ(Narrow(text), "LIEU DIT");
  // The output strings are reused on purpose: the empty number expected next shows that the
  // earlier '12' is cleared.
  text = Text(&allocator, "LES PINS CIDEX");
  EXPECT_TRUE(p->SplitCidex(text, word, number));
  EXPECT_EQ(Narrow(word), "CIDEX");
  EXPECT_EQ(Narrow(number), "");
  EXPECT_EQ(Narrow(text), "LES PINS");
  text = Text(&allocator, "LES PINS 12");
  EXPECT_FALSE(p->SplitCidex(text, word, number));
  EXPECT_EQ(Narrow(text), "LES PINS 12");
}

// The separator decides how the second number is read. '12-14' gives 12 and 12 unless both is set,
// then 12 and 14; '12 14' gives 12 and 14 anyway but asks for review. A lone number answers false
// with both values zero.
TEST_F(FrenchStreetLinesTest, ParseHouseNumberPair) {
  struct Case {
    const char* text;
    bool both;
    bool answer;
    std::uint32_t first;
    std::uint32_t second;
    char16_t letter;
    bool review;
  };
  const Case cases[] = {
      {"12-14", false, true, 12, 12, 0, false},
      {"12-14", true, true, 12, 14, 0, false},
      {"12 14", false, true, 12, 14, 0, true},
      {"12B", false, false, 12, 0, u'B', false},
      {"12A", false, false, 12, 0, 0, false},
      {"12BC 3", false, true, 12, 3, 0, false},
      {"12 A 14", false, true, 12, 12, 0, false},
      {"12", false, false, 0, 0, 0, false},
      {"12 0", false, false, 12, 0, 0, true},
      // Digits saturate instead of wrapping.
      {"99999999999 5", false, true, 4294967295u, 5, 0, true},
      {"1 99999999999", false, true, 1, 4294967295u, 0, true},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    // 7 is not an expected value in any case, so a result that was never written would be noticed.
    std::uint32_t first = 7, second = 7;
    char16_t letter = 0;
    EXPECT_EQ(p->ParseHouseNumberPair(Text(k.text), first, second, letter, k.both), k.answer)
        << k.text;
    EXPECT_EQ(first, k.first) << k.text;
    EXPECT_EQ(second, k.second) << k.text;
    EXPECT_EQ(letter, k.letter) << k.text;
    EXPECT_EQ(p->ReviewFlag(), k.review) << k.text;
  }
}

// Only the last number is cut when a letter stands before it: 'BP 12 B 7' loses the 7 but keeps
// the blank in front of it. A join before a letter is dropped and the letter kept, so '12/A'
// becomes '12A', while '12/3' loses the join and the 3.
TEST_F(FrenchStreetLinesTest, DeliveryServiceNumberTidying) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& k : {Case{"BP 12 B 7", "BP 12 B "}, Case{"12/A", "12A"}, Case{"12/3", "12"},
                        Case{"12-", "12"}, Case{"BP", "BP"}, Case{"", ""}}) {
    auto p = Make(kProcessBatch);
    UniString text = Text(&allocator, k.in);
    p->CleanDeliveryServiceText(text);
    EXPECT_EQ(Narrow(text), k.out) << k.in;
  }
  // The helper on its own leaves '12/3' alone because a digit follows the '/'; the shortening to
  // '12' above comes from another step.
  UniString kept = Text(&allocator, "12/3");
  CountryProcessorFRA::RemoveJoinBeforeNonDigit(kept, u'/');
  EXPECT_EQ(Narrow(kept), "12/3");
  // Index 8 is the '7', the first digit of the last number, and not the 12 at index 3.
  EXPECT_EQ(CountryProcessorFRA::FindNumberEnd(Text("BP 12 B 7")), 8);
  EXPECT_EQ(CountryProcessorFRA::FindNumberEnd(Text("12 ")), 0);
}

}  // namespace
}  // namespace QV
