// Term keys: composition from the parts, part codes, counts, secondary and
// alternate keys, pattern expansion and override keys.

#include <gtest/gtest.h>

#include <string>

#include "processors/terms/InputTerm.h"
#include "tests/processors/base/ProcessorTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks how an input term builds its search keys from its parts and how patterns in those parts
// are expanded and counted. ComposeKeys joins five parts with underscores: leading qualifier,
// leading descriptor, name, trailing descriptor and trailing qualifier. Its arguments are the
// element row and the country, and both change which keys are made. The tests share one term, so a
// second ComposeKeys call in a test also shows which results of the first are replaced.
class TermKeysTest : public ::testing::Test {
 protected:
  UniString T(const char* text) { return Text(&allocator, text); }
  // Writes one digit for each of the five parts, in key order. A 9 stands for a part that is empty
  // or left out of the key.
  std::string Codes() const {
    std::string codes;
    for (int i = 0; i < 5; ++i) codes += std::to_string(term.m_ai32PartKinds[i]);
    return codes;
  }
  std::string Expand(const char* pattern, bool firstOnly, bool skipMarked) {
    UniString out(&allocator);
    term.ExpandPattern(out, UniString(&allocator), T(pattern), UniString(&allocator), 0,
                       firstOnly, skipMarked);
    return Narrow(out);
  }

  TestAllocator allocator;
  InputTerm term{&allocator};
};

TEST_F(TermKeysTest, DeliveryServiceKeyWithDescriptorAndName) {
  term.m_usLeadingDescriptor = T("RUE");
  term.m_usNamePart = T("DU PORT");
  term.ComposeKeys(1, Country::kFRA);
  // An empty part keeps its separator, so a key has four underscores whatever is filled in, and a
  // part can be found by its position.
  EXPECT_EQ(Narrow(term.m_usKey), "_RUE_DU PORT__");
  EXPECT_EQ(Narrow(term.m_usVariantKey), "_RUE_DU PORT__");
  EXPECT_EQ(Codes(), "92099");
  EXPECT_TRUE(term.m_usSecondaryKey.IsEmpty());
}

TEST_F(TermKeysTest, TaiwanSwapsTheTrailingParts) {
  term.m_usNamePart = T("MINSHENG");
  term.m_usTrailingDescriptor = T("RD");
  term.m_usTrailingQualifier = T("SEC 2");
  term.ComposeKeys(0, Country::kTWN);
  // The trailing qualifier comes before the trailing descriptor here, the reverse of the usual
  // order.
  EXPECT_EQ(Narrow(term.m_usKey), "__MINSHENG_SEC 2_RD");
  EXPECT_EQ(Narrow(term.m_usVariantKey), "__MINSHENG_SEC 2_RD");
  EXPECT_EQ(Codes(), "99031");
  EXPECT_EQ(term.m_i32DigitCount, 1);
  // The letters of MINSHENG, SEC and RD. The 2 in "SEC 2" goes to the digit count instead.
  EXPECT_EQ(term.m_i32MaxLetterCount, 8 + 3 + 2);
}

TEST_F(TermKeysTest, ProvinceRowLeavesTheQualifiersOut) {
  term.m_usLeadingQualifier = T("X");
  term.m_usNamePart = T("NAME");
  term.m_usTrailingQualifier = T("Y");
  term.ComposeKeys(6, Country::kDEU);
  EXPECT_EQ(Narrow(term.m_usKey), "__NAME__");
  EXPECT_EQ(Codes(), "99099");
}

// With no parts the old key is cleared, but the digit count of 5 survives. Code that reuses a term
// must not take the counts as fresh.
TEST_F(TermKeysTest, EmptyPartsGiveEmptyKeysAndKeepTheCounts) {
  term.m_usKey = T("OLD");
  term.m_i32DigitCount = 5;
  term.ComposeKeys(0, Country::kDEU);
  EXPECT_TRUE(term.m_usKey.IsEmpty());
  EXPECT_EQ(Codes(), "99999");
  EXPECT_EQ(term.m_i32DigitCount, 5);
}

TEST_F(TermKeysTest, SecondaryKeyOfANameWithBlanks) {
  term.m_usNamePart = T("DE LA (PAIX^P)");
  term.ComposeKeys(0, Country::kFRA);
  // The blanks are removed and the first alternative is taken: DE, LA and PAIX become DELAPAIX,
  // followed by the mark ^^ and four separators.
  EXPECT_EQ(Narrow(term.m_usSecondaryKey), "DELAPAIX^^____");
  EXPECT_EQ(Codes(), "99099");

  term.m_usNamePart = T("AVENUE DES CHAMPS ELYSEES DU GENERAL (X|Y)");
  term.ComposeKeys(0, Country::kFRA);
  // The secondary key of the first name must be gone, not left over, when the new name yields
  // none.
  EXPECT_TRUE(term.m_usSecondaryKey.IsEmpty());

  term.m_usNamePart = T("RUE 2 MAI");
  term.ComposeKeys(0, Country::kFRA);
  EXPECT_TRUE(term.m_usSecondaryKey.IsEmpty());
  term.ComposeKeys(4, Country::kFRA);
  EXPECT_TRUE(term.m_usSecondaryKey.IsEmpty());
}

TEST_F(TermKeysTest, VariantKeysAndAlternateKey) {
  term.m_usLeadingDescriptor = T("UL");
  term.m_usNamePart = T("LENINA");
  term.m_usNameVariant = T("LENIN");
  term.m_usNameVariant2 = T("V2");
  term.m_usTrailingDescriptor = T("D");
  term.m_usNamePartAlt = UniString::ConstructFromUnitsCountedWithAllocator(
      &allocator, u"\u041B\u0415\u041D\u0418\u041D\u0410", 6);
  term.ComposeKeys(0, Country::kRUS);
  EXPECT_EQ(Narrow(term.m_usKey), "_UL_LENINA_D_");
  EXPECT_EQ(Narrow(term.m_usVariantKey), "_UL_LENIN_D_");
  EXPECT_EQ(Narrow(term.m_usVariantKey2), "_UL_V2_D_");
  // Narrow shows each of the six Cyrillic units as a question mark. The alternate name takes the
  // place of the name, and the descriptors stay.
  EXPECT_EQ(Narrow(term.m_usAltKey), "_UL_??????_D_");
  // Composing again for another country has to clear the alternate key made for Russia.
  term.ComposeKeys(0, Country::kDEU);
  EXPECT_TRUE(term.m_usAltKey.IsEmpty());
}

TEST_F(TermKeysTest, PatternExpansion) {
  EXPECT_EQ(Expand("(QUAI^QU^)", false, true), "QUAI");
  // Results are joined by the character 0xAC. The literals are split after it because a hex escape
  // would swallow following letters such as A to F as further digits.
  EXPECT_EQ(Expand("(QUAI^QU^)", false, false), "QUAI\xAC" "QU");
  EXPECT_EQ(Expand("(A^^B)", false, true), "A");
  EXPECT_EQ(Expand("(A^^B)", false, false), "A\xAC" "B");
  EXPECT_EQ(Expand("(|ST)", false, false), "ST");
  EXPECT_EQ(Expand("ROAD(|S)", false, false), "ROADS");
  // With firstOnly the result gets the mark ^^ and then a form with the doubled letter reduced,
  // HOLLOW to HOLOW. "XX" below gets no such form.
  EXPECT_EQ(Expand("HOLLOW", true, false), "HOLLOW^^HOLOW");
  EXPECT_EQ(Expand("HOLLOW", true, true), "HOLLOW^^");
  EXPECT_EQ(Expand("XX", true, false), "XX^^");
  // The last group varies fastest, so the order of the results is fixed.
  EXPECT_EQ(Expand("(A|B) (C|D)", false, false), "A C\xAC" "A D\xAC" "B C\xAC" "B D");
  // A group that is never closed gives an empty result, not a partial one.
  EXPECT_EQ(Expand("(A|B", false, false), "");
  EXPECT_EQ(Expand("A?B", false, false), "AB?");
  // From the fourth group on only the first alternative is followed.
  EXPECT_EQ(Expand("(A|B)(C|D)(E|F)(G|H)", false, false),
            "ACEG\xAC" "ACFG\xAC" "ADEG\xAC" "ADFG\xAC" "BCEG\xAC" "BCFG\xAC" "BDEG\xAC" "BDFG");

  UniString out(&allocator);
  // The whole key is repeated for each alternative, separators included, so each result is a
  // complete key.
  term.ExpandKeyPattern(out, T("_B_(X|Y)_D_E"));
  EXPECT_EQ(Narrow(out), "_B_X_D_E\xAC_B_Y_D_E");
  // A key of separators alone gives nothing, and the result of the call before is cleared from the
  // same string.
  term.ExpandKeyPattern(out, T("____"));
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(TermKeysTest, PartCounts) {
  term.AddPartCounts(T("RUE (ST|SAINT) 2"));
  EXPECT_EQ(term.m_i32DigitCount, 1);
  // The letter counts span the alternatives: RUE with ST gives 5, RUE with SAINT gives 8.
  EXPECT_EQ(term.m_i32MinLetterCount, 5);
  EXPECT_EQ(term.m_i32MaxLetterCount, 8);
  // AddPartCounts adds to the present counts, so they are zeroed before the next pattern.
  term.m_i32DigitCount = term.m_i32MinLetterCount = term.m_i32MaxLetterCount = 0;
  term.AddPartCounts(T("(ROAD^RD)"));
  EXPECT_EQ(term.m_i32DigitCount, 0);
  EXPECT_EQ(term.m_i32MinLetterCount, 2);
  EXPECT_EQ(term.m_i32MaxLetterCount, 4);
  // This replaces the counts instead of adding to them. "12B" gives two digits and one letter,
  // "ABCD7" four letters, and the digit 7 is not added.
  term.SetCountsFromTexts(T("12B"), T("ABCD7"));
  EXPECT_EQ(term.m_i32DigitCount, 2);
  EXPECT_EQ(term.m_i32MinLetterCount, 1);
  EXPECT_EQ(term.m_i32MaxLetterCount, 4);
}

TEST_F(TermKeysTest, OverrideKey) {
  term.m_usLeadingDescriptor = T("RUE");
  term.m_usNamePart = T("X");
  term.ComposeKeys(0, Country::kFRA);
  term.BuildOverrideKey();
  // Without an override the composed key stays as it was. Once one is set, it fills the last part,
  // after the fourth separator.
  EXPECT_EQ(Narrow(term.m_usKey), "_RUE_X__");
  term.m_usTrailingQualifierOverride = T("@BIS");
  term.BuildOverrideKey();
  EXPECT_EQ(Narrow(term.m_usKey), "_RUE_X__@BIS");
}

}  // namespace
}  // namespace QV
