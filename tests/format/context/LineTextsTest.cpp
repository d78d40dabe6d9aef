// Address line texts and the complete address: folding past MaxItemCount,
// the delimiter and FormatMaxLines, the per-line budget, the locality line.
#include "ResultContextFixture.h"

#include <cstring>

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

namespace QV {
namespace {

// The SNA category compares the result's lines with the input's: unchanged
// lines of a "V4" result are original, changed ones restructured; the value
// is stored and read back from then on.
class SnaCategoryTest : public ContextTesting::ResultContextFixture {
 protected:
  void InputLine(const char16_t* text) {
    const std::uint64_t i = input.AddFormattedAddressLineEntry(0, 0);
    ElementItemList line(region.get(), b.Make(text), 0, 0, EmptyUniString);
    input.SetFormattedAddressLineElementList(i, 0, line);
  }
  std::u16string Category() { return Text(context.GetSnaCategory(0)); }
};

TEST_F(SnaCategoryTest, ComparesTheInputLines) {
  b.FormattedAddressLine(u"3 RUE X");
  b.FormattedAddressLine(u"75002 PARIS");
  std::memcpy(result.shortStatus, "V4", 3);
  const std::uint64_t sna = result.AddEnrichment(0x10);
  InputLine(u"3 RUE X");
  InputLine(u"75002 PARIS");
  Prepare(Country::kFRA);
  EXPECT_EQ(Category(), u"");  // the switch is off
  settings.Sna(true);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Category(), u"ORI");
  EXPECT_EQ(Text(result.GetEnrichmentValue(sna, 0).value), u"ORI");
  EXPECT_EQ(Text(context.GetSnaCategory(1)), u"ORI");  // stored: any parameter reads it
  result.GetEnrichmentValue(sna, 0).value.TruncateTo(0);
  input.GetFormattedAddressLineElementList(1, 0).Clear();
  EXPECT_EQ(Text(context.GetSnaCategory(1)), u"");
  EXPECT_EQ(Category(), u"RES");
}

}  // namespace
}  // namespace QV
