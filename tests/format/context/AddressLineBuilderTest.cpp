// The address-line builder: the step loop and its guard, the delivery line
// store and the step codes.
#include "ResultContextFixture.h"
#include "format/builders/BuilderConventions.h"
#include "lexicon/CountryNameTables.h"

namespace QV {
namespace {

using ModelTesting::Text;
using Lines = std::vector<std::u16string>;

// The tests fill a result record, call Prepare for a country and then either build all address
// lines or run single steps by code, reading the stored lines back from the result. A step returns
// how many lines it added itself, not how many are stored. Stored lines are kept between steps, so
// LastLine shows the effect of the newest one. Where a test changes a setting after Prepare, it
// calls ApplyParameters again before the next step.
class AddressLineBuilderTest : public ContextTesting::ResultContextFixture {
 protected:
  // A German address: Hauptstr. 12, 10115 Berlin.
  void GermanAddress() {
    const std::uint64_t s = b.Street(1, {{2, u"HAUPTSTR."}});
    b.StreetPart(s, {{0, u"12"}});
    b.PostalCode(1, {{1, u"10115"}});
    b.Locality(1, {{1, u"BERLIN"}});
    CountryEntry(Country::kDEU);
  }
  // The marker text tells "no line stored" from "a line stored with empty text", which some steps
  // produce. The zero check also keeps the unsigned n - 1 from wrapping around.
  std::u16string LastLine() {
    const std::uint64_t n = result.GetFormattedAddressLineCount();
    return n == 0 ? u"<none>"
                  : Text(result.GetFormattedAddressLineElementList(n - 1, 0).JoinText());
  }
};

TEST_F(AddressLineBuilderTest, GermanLines) {
  GermanAddress();
  b.Contact(1, {{2, u"HANS"}, {1, u"MEIER"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(FormattedLines(), (Lines{u"HANS MEIER", u"HAUPTSTR. 12", u"10115 BERLIN"}));
  EXPECT_EQ(result.GetFormattedAddressLineLevelFlags(0), 0x80000000u);
  // Built once: a second call counts the stored lines.
  EXPECT_EQ(context.BuildAddressLines(), 3u);
  EXPECT_EQ(result.GetFormattedAddressLineCount(), 3u);
}

TEST_F(AddressLineBuilderTest, StoredLinesAreNotBuiltAgain) {
  GermanAddress();
  // One line already in the store is enough to skip the build. The street, postal code and
  // locality of the record are then not turned into lines.
  b.FormattedAddressLine(u"AS STORED");
  Prepare(Country::kDEU);
  EXPECT_EQ(FormattedLines(), (Lines{u"AS STORED"}));
}

TEST_F(AddressLineBuilderTest, UsDomainBuildsNothingOutsideFastCompletion) {
  GermanAddress();
  settings.Mode(1);
  Prepare(Country::kUSA);
  EXPECT_EQ(context.BuildAddressLines(), 0u);
  EXPECT_EQ(context.EnsureDeliveryAddressLines(), 0u);
  settings.Mode(2);
  // The country is still the USA here. The mode alone changes the result from no lines to some,
  // and the context is given the new mode through this call.
  context.ApplyParameters(parameters, 0);
  EXPECT_GT(context.BuildAddressLines(), 0u);
}

TEST_F(AddressLineBuilderTest, DeliveryLineIndexPastTheCountReadsLineZero) {
  GermanAddress();
  Prepare(Country::kDEU);
  // The steps below rely on exactly one delivery line being stored. A step that asks for a later
  // one falls back to index 0 and so still writes the street line.
  ASSERT_EQ(context.EnsureDeliveryAddressLines(), 1u);
  EXPECT_EQ(context.RunLineStep(5), 1u);
  EXPECT_EQ(LastLine(), u"HAUPTSTR. 12");
  EXPECT_EQ(context.RunLineStep(2), 1u);
  EXPECT_EQ(context.RunLineStep(3), 1u);  // the line holds a street item
  EXPECT_EQ(context.RunLineStep(4), 0u);  // but no delivery service
}

TEST_F(AddressLineBuilderTest, GroupedLinesAreAlwaysFive) {
  Prepare(Country::kFRA);
  // The test adds no entry to the record, yet the step stores five lines. The line count of this
  // step therefore says nothing about how much text there is.
  EXPECT_EQ(context.RunLineStep(11), 5u);
  EXPECT_EQ(result.GetFormattedAddressLineCount(), 5u);
}

TEST_F(AddressLineBuilderTest, CountryLineUnlessTheOriginIsTheCountry) {
  GermanAddress();
  // The origin equals the country of the address, so the country line is left out although the
  // country is switched on.
  settings.WithCountry(true).CountryType(18).Origin("DEU");
  Prepare(Country::kDEU);
  EXPECT_EQ(context.RunLineStep(28), 0u);
  settings.Origin("");
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(context.RunLineStep(28), 1u);
  EXPECT_EQ(LastLine(), u"DEU");
  EXPECT_EQ(result.GetFormattedAddressLineElementList(0, 0).Item(0).kind, kItemCountry);
  settings.WithCountry(false);
  context.ApplyParameters(parameters, 0);
  // The DEU line from the earlier step is still in the store. The zero shows that the step reports
  // only what it adds.
  EXPECT_EQ(context.RunLineStep(28), 0u);
}

TEST_F(AddressLineBuilderTest, PostalCodeLineNeedsAUsableCode) {
  const std::uint64_t code = b.PostalCode(1, {});
  ElementItemList blanks(region.get());
  // The entry and its item exist, but the value is blanks only. The step has to look at the text,
  // because a check for an entry or for an item count would accept this code.
  blanks.AppendValue(b.Make(u"   "), kItemPostalCode, 0);
  result.SetPostalCodeElementList(code, 1, blanks);
  Prepare(Country::kDEU);
  EXPECT_EQ(context.RunLineStep(30), 0u);
  result.SetPostalCodeElementListText(code, 1, b.Make(u"10115"));
  EXPECT_EQ(context.RunLineStep(30), 1u);
  EXPECT_EQ(LastLine(), u"10115");
}

TEST_F(AddressLineBuilderTest, LocalityPairs) {
  b.Locality(1, {{1, u"CITY"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(context.RunLineStep(18), 1u);
  EXPECT_EQ(LastLine(), u"CITY");
  EXPECT_EQ(context.RunLineStep(20), 0u);  // no level-2 or level-3 locality
  b.Locality(2, {{1, u"QUARTER"}});
  // The level-2 locality comes before the level-1 locality, with a comma and a blank between them.
  // It was added after Prepare and is still found, so the step reads the record when it runs.
  context.RunLineStep(19);
  EXPECT_EQ(LastLine(), u"QUARTER, CITY");
  b.Province(2, {{3, u"STATE"}});
  // This step pairs the level-2 locality with the province, so STATE takes the place where CITY
  // stood.
  context.RunLineStep(40);
  EXPECT_EQ(LastLine(), u"QUARTER, STATE");
}

TEST_F(AddressLineBuilderTest, ProvinceAndCountryEntryLinesStandEvenWhenEmpty) {
  b.Province(1, {});
  // The entry has no country index, so the name can come only from the text put into list 0.
  const std::uint64_t c = CountryEntry(0, 8);
  result.SetCountryElementListText(c, 0, b.Make(u"SCOTLAND"));
  Prepare(Country::kGBR);
  // The province entry has no items, but the step still stores a line and returns 1. A return
  // value of 1 therefore does not promise any text.
  EXPECT_EQ(context.RunLineStep(31), 1u);
  EXPECT_EQ(LastLine(), u"");
  EXPECT_EQ(context.RunLineStep(32), 0u);
  EXPECT_EQ(context.RunLineStep(45), 1u);
  EXPECT_EQ(LastLine(), u"SCOTLAND");
}

TEST_F(AddressLineBuilderTest, AreaLinesPutTheCountryNameOnTheFirstLineOnly) {
  CountryEntry(Country::kCHN);
  settings.WithCountry(true);
  Prepare(Country::kCHN);
  // The record holds nothing but the country entry, so the single item on the line has to be the
  // country name.
  EXPECT_EQ(context.RunLineStep(50), 1u);
  const ElementItemList& line = result.GetFormattedAddressLineElementList(0, 0);
  ASSERT_EQ(line.Count(), 1u);
  EXPECT_EQ(Text(line.Item(0).value), Text(GetCountryName(region.get(), Country::kCHN, 0)));
}

TEST_F(AddressLineBuilderTest, RecipientLinesFilteredByFormatType) {
  b.Contact(1, {{2, u"HANS"}, {1, u"MEIER"}});
  b.Organization(1, {{1, u"ACME"}});
  settings.FormatType(1);  // ADDRESS_ONLY
  Prepare(Country::kDEU);
  EXPECT_EQ(context.AddRecipientFormattedLines(), 0u);
  settings.FormatType(2);  // WITH_ORGANIZATION
  context.ApplyParameters(parameters, 0);
  const std::uint64_t added = context.AddRecipientFormattedLines();
  ASSERT_EQ(added, 1u);
  // The contact is still in the record, but this format type lets only the organization through.
  EXPECT_EQ(LastLine(), u"ACME");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// Reads give their memory back: after the stores are built, reading every
// line, the complete address and every element leaves the region as it was.
TEST_F(AddressLineBuilderTest, ReadsReturnTheRegionToItsBaseline) {
  // The first pass builds the stores, which stay allocated, so the baseline is taken only after
  // it. The second pass finds them ready, and any growth would come from temporaries that were not
  // given back. The output string is declared outside the lambda, so it is alive at every
  // measurement and does not disturb the comparison.
  GermanAddress();
  b.Contact(1, {{2, u"HANS"}, {1, u"MEIER"}});
  settings.WithCountry(true);
  Prepare(Country::kDEU);
  UniString out(region.get());
  auto readAll = [&] {
    const std::uint64_t lines = context.BuildAddressLines();
    for (std::uint64_t k = 0; k < lines; ++k) context.FormattedLineText(out, k);
    context.AddressCompleteText(out);
    for (std::uint32_t type = 0; type < 8; ++type) {
      out.Assign(context.GetStreetElement(0, type));
      out.Assign(context.GetContactElement(0, type));
      out.Assign(context.GetLocalityElement(0, type));
      out.Assign(context.GetPostalCodeElement(0, type));
    }
    out.Assign(context.GetLocalityLineText());
    out.Assign(context.GetCountryValueAsSet(0));
  };
  readAll();
  const std::uint64_t baseline = region.LiveBytes();
  readAll();
  EXPECT_EQ(region.LiveBytes(), baseline);
  // A rebuild after the lines were cleared holds the same memory each time.
  result.ClearFormattedAddressLines();
  readAll();
  // The new reference value is taken after one clear and rebuild, so each round of the loop is
  // compared with a state reached in the same way. Three rounds would also show a small amount
  // left behind per rebuild.
  const std::uint64_t rebuilt = region.LiveBytes();
  for (int k = 0; k < 3; ++k) {
    result.ClearFormattedAddressLines();
    readAll();
    EXPECT_EQ(region.LiveBytes(), rebuilt);
  }
}

}  // namespace
}  // namespace QV
