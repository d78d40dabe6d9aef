// The token hint check: the neighbour rules over the per-token masks, and
// the Canadian, French and New Zealand pre-steps.

#include "hints/TokenHintCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "parse/ParseTestText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Add;

class TokenHintCheckTest : public ::testing::Test {
 protected:
  TokenHintCheckTest() : heap(1 << 24, "check"), table(&heap) {}

  void Load(const std::u16string& text, std::int32_t country) {
    tokenizer = std::make_unique<Tokenizer>(nullptr, country);
    Add(*tokenizer, text);
    // Assignment keeps a range's tokenizer: a new text needs a new range.
    range = std::make_unique<TokenRange>(TokenRange::ConstructWhole(*tokenizer));
    table.Resize(range->GetCount());
  }
  ElementHintMask& K(std::int32_t source, std::uint64_t t) { return *table.GetRow(source).At(t); }
  void Check(std::int32_t country) { TokenHintCheck::RunFor(country, *range, table); }
  std::uint64_t Count() const { return range->GetCount(); }

  ZBRL::HeapManager heap;
  std::unique_ptr<Tokenizer> tokenizer;
  std::unique_ptr<TokenRange> range;
  HintMaskTable table;
};

// 12 carries only D_NR, Main nothing of a street or number, Street D_ST.
TEST_F(TokenHintCheckTest, HouseNumberThenStreet) {
  Load(u"12 Main Street", Country::kDEU);
  K(HS_KEYWORD, 0) = D_NR;
  K(HS_KEYWORD, 1) = C_LO1;
  K(HS_REFERENCE, 1) = C_LO1;
  K(HS_KEYWORD, 2) = D_ST;
  Check(Country::kDEU);
  // The span 12 .. Street is marked; the pure number clears the street
  // words' own hints; phase 3 takes D_NR back off the number.
  EXPECT_EQ(K(HS_CORRECTION, 0), 0u);
  EXPECT_EQ(K(HS_KEYWORD, 0), D_NR);
  for (std::uint64_t t : {1u, 2u}) {
    EXPECT_EQ(K(HS_CORRECTION, t), D_ST) << t;
    EXPECT_EQ(K(HS_KEYWORD, t), 0u) << t;
    EXPECT_EQ(K(HS_REFERENCE, t), 0u) << t;
  }
}

TEST_F(TokenHintCheckTest, TokensLeftWithoutHintsBecomeStreetWords) {
  Load(u"A B C", Country::kDEU);
  K(HS_KEYWORD, 1) = C_PC;
  K(HS_LINEBREAK, 2) = X_LINEBREAK;  // a mark is no hint
  Check(Country::kDEU);
  EXPECT_EQ(K(HS_CORRECTION, 0), D_ST);
  EXPECT_EQ(K(HS_CORRECTION, 1), 0u);  // C_PC: phase 3
  EXPECT_EQ(K(HS_CORRECTION, 2), D_ST);
}

TEST_F(TokenHintCheckTest, SubBuildingTakesItsNumberGroup) {
  Load(u"APT 4B, X", Country::kDEU);  // APT, 4, B (4B written together), X
  ASSERT_EQ(Count(), 4u);
  K(HS_KEYWORD, 0) = D_SBLDG;
  K(HS_KEYWORD, 1) = D_NR;
  Check(Country::kDEU);
  EXPECT_EQ(K(HS_CORRECTION, 0), D_SBLDG);
  EXPECT_EQ(K(HS_CORRECTION, 1), D_SBLDG);  // kept through phase 3
  EXPECT_EQ(K(HS_CORRECTION, 2), D_SBLDG);  // written against the number
  EXPECT_EQ(K(HS_CORRECTION, 3), D_ST);
}

// GBR and USA: a word of four or more characters with a keyword hint loses
// its reference hint unless that is a postal code; IRL keeps it.
TEST_F(TokenHintCheckTest, LongWordsLoseReferenceHintsInGbrAndUsa) {
  for (const auto& [country, kept] :
       {std::pair{Country::kGBR, false}, {Country::kUSA, false}, {Country::kIRL, true}}) {
    Load(u"HIGH", country);
    K(HS_KEYWORD, 0) = C_LO1;
    K(HS_REFERENCE, 0) = D_ST;
    Check(country);
    EXPECT_EQ(K(HS_REFERENCE, 0), kept ? D_ST : 0u) << country;
  }
}

TEST_F(TokenHintCheckTest, CanadianPostalCodeInTwoParts) {
  Load(u"K1A 0B1", Country::kCAN);
  const std::uint64_t n = Count();
  for (std::uint64_t t = 0; t < n; ++t) K(HS_REFERENCE, t) = C_PC;
  Check(Country::kCAN);
  for (std::uint64_t t = 0; t < n; ++t) {
    EXPECT_EQ(K(HS_REFERENCE, t), C_PC) << t;
    EXPECT_EQ(K(HS_KEYWORD, t), C_PC) << t;
    EXPECT_EQ(K(HS_JOINED, t), t + 1 < n ? X_JOINED : 0u) << t;
  }
}

TEST_F(TokenHintCheckTest, NewZealandRuralDelivery) {
  Load(u"RD 5", Country::kNZL);
  K(HS_REFERENCE, 0) = C_LO1;
  Check(Country::kNZL);
  EXPECT_EQ(K(HS_JOINED, 0), X_JOINED);
  EXPECT_EQ(K(HS_KEYWORD, 0), D_DS);
  EXPECT_EQ(K(HS_KEYWORD, 1), D_DS);
  EXPECT_EQ(K(HS_REFERENCE, 0), 0u);
  EXPECT_EQ(K(HS_LINEBREAK, 1), X_LINEBREAK);
  EXPECT_EQ(K(HS_LINEBREAK, 0), 0u);
  // R D 5 from the third token: marks before R and after 5.
  Load(u"A B R D 5", Country::kNZL);
  Check(Country::kNZL);
  EXPECT_EQ(K(HS_JOINED, 2), X_JOINED);
  EXPECT_EQ(K(HS_JOINED, 3), X_JOINED);
  EXPECT_EQ(K(HS_LINEBREAK, 1), X_LINEBREAK);
  EXPECT_EQ(K(HS_LINEBREAK, 4), X_LINEBREAK);
  // A letter where the number should be: nothing of the form.
  Load(u"R D X", Country::kNZL);
  Check(Country::kNZL);
  EXPECT_EQ(K(HS_JOINED, 0), 0u);
  EXPECT_EQ(K(HS_KEYWORD, 0), 0u);
}

// A French postal code the reference knows, opening its line before the
// commune, loses its house-number reading: read as the number it made a
// street without its number one with a number typed. Inside the street's
// line, before no commune, or in another country the reading stays.
TEST_F(TokenHintCheckTest, FrenchPostalCodeOpeningItsLineIsNoHouseNumber) {
  const struct {
    std::int32_t country;
    bool delimiter;  // a line break before the code
    bool commune;    // a locality hint after it
    bool number;     // the code keeps its house-number reading
  } cases[] = {{Country::kFRA, true, true, false},
               {Country::kFRA, false, true, true},
               {Country::kFRA, true, false, true},
               {Country::kDEU, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.delimiter << " " << c.commune);
    Load(u"RUE DE RIVOLI 75001 PARIS", c.country);
    K(HS_KEYWORD, 0) = D_ST;
    if (c.delimiter) K(HS_LINEBREAK, 2) = X_LINEBREAK;
    K(HS_REFERENCE, 3) = C_PC;
    K(HS_KEYWORD, 3) = D_NR;
    if (c.commune) K(HS_REFERENCE, 4) = C_LO1;
    Check(c.country);
    EXPECT_EQ((K(HS_KEYWORD, 3) & D_NR) != 0, c.number);
    EXPECT_EQ(K(HS_REFERENCE, 3), C_PC);
  }
}

TEST_F(TokenHintCheckTest, EmptyInputChangesNothing) {
  Load(u"", Country::kDEU);
  Check(Country::kDEU);
  EXPECT_EQ(table.GetCount(), 0u);
}

}  // namespace
}  // namespace QV
