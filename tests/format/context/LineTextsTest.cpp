// Address line texts and the complete address: folding past MaxItemCount,
// the delimiter and FormatMaxLines, the per-line budget, the locality line.
#include "ResultContextFixture.h"

namespace QV {
namespace {

using ModelTesting::Text;

class LineTextsTest : public ContextTesting::ResultContextFixture {
 protected:
  void FiveLines() {
    for (const char16_t* line : {u"L1", u"L2", u"L3", u"L4", u"L5"}) b.FormattedAddressLine(line);
  }
};

TEST_F(LineTextsTest, LinesPastMaxItemCountFoldIntoTheLastAllowedLine) {
  FiveLines();
  settings.MaxItems(kSettingFormattedAddressLine, 2);
  Prepare(Country::kDEU);
  EXPECT_EQ(FormattedLine(0), u"L1");
  EXPECT_EQ(FormattedLine(1), u"L2, L3, L4, L5");
  for (std::uint64_t i = 2; i < 6; ++i) EXPECT_EQ(FormattedLine(i), u"") << i;
  settings.MaxItems(kSettingFormattedAddressLine, 0);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(FormattedLine(4), u"L5");
  EXPECT_EQ(FormattedLine(5), u"");
}

TEST_F(LineTextsTest, CompleteAddressSwitchesToBlanksAfterFormatMaxLines) {
  FiveLines();
  settings.Delimiter(3).MaxLines(3);  // PIPE
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetCompleteAddress()), u"L1|L2|L3 L4 L5");
  settings.MaxLines(0).Delimiter(7);  // CRLF, never switching
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetCompleteAddress()), u"L1\r\nL2\r\nL3\r\nL4\r\nL5");
}

TEST_F(LineTextsTest, CompleteAddressIsEmptyWithoutABudget) {
  FiveLines();
  settings.Delimiter(0).MaxLength(kSettingAddressComplete, 4);  // ",": 4 - 4 < 5 lines
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetCompleteAddress()), u"");
}

TEST_F(LineTextsTest, LocalityLine) {
  Prepare(Country::kDEU);
  EXPECT_EQ(context.GetLocalityLineCount(), 0u);
  b.PostalCode(1, {{1, u"10115"}});
  b.Locality(1, {{1, u"BERLIN"}});
  EXPECT_EQ(Text(context.GetLocalityLineText()), u"10115 BERLIN");
  EXPECT_EQ(context.GetLocalityLineCount(), 1u);
}

TEST_F(LineTextsTest, UsLocalityLineIsTheStoredOne) {
  const std::uint64_t e = result.AddCountrySpecificLocalityLineEntry(0, 0);
  ElementItemList line(region.get(), b.Make(u"NEW YORK NY 10001"), 0, 0, EmptyUniString);
  result.SetCountrySpecificLocalityLineElementList(e, 0, line);
  b.Locality(1, {{1, u"ELSEWHERE"}});
  settings.Mode(1);
  Prepare(Country::kUSA);
  EXPECT_EQ(Text(context.GetLocalityLineText()), u"NEW YORK NY 10001");
}

TEST_F(LineTextsTest, StoredLineKindsReadThroughTheirSettings) {
  b.Contact(1, {{2, u"HANS"}, {1, u"MEIER"}});
  b.Contact(2, {{2, u"EVA"}, {1, u"SCHULZ"}});
  settings.MaxItems(kSettingRecipientLine, 1);
  Prepare(Country::kDEU);
  const std::uint64_t n = context.EnsureRecipientLines();
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(Text(context.GetRecipientLineText(0)), u"HANS MEIER, EVA SCHULZ");
  EXPECT_EQ(Text(context.GetRecipientLineText(1)), u"");
}

}  // namespace
}  // namespace QV
