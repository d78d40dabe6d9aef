// Parameters record: defaults, copying, and the entry table.

#include "QV_XMLParser/Parameters.h"

#include <gtest/gtest.h>

#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::Text;

// Checks a freshly constructed Parameters record, the table that names its address element
// entries, and CopyParameters. Most coded fields are compared through their name tables, so an
// expectation fails if either the default code or the table behind it changes. The last test makes
// sure that a copy holds the same values in string storage of its own.
TEST(ParametersTest, Defaults) {
  const Parameters p;
  EXPECT_STREQ(kWriteXmlBomNames.Name(p.WriteXMLBOM), "IF_NECESSARY");
  EXPECT_STREQ(kCharsetNames.Name(p.WriteXMLEncoding), "ISO-8859-1");
  EXPECT_STREQ(kMatchingAlternativesNames.Name(p.Process.MatchingAlternatives), "ALL");
  EXPECT_STREQ(kModeNames.Name(p.Process.Mode), "BATCH");
  EXPECT_STREQ(kGeoCodingTypeNames.Name(p.Process.EnrichmentGeoCodingType), "ARRIVAL_POINT");
  // A country flag of 0 means that certified mode is not disabled for it, so the default
  // corresponds to an empty country list.
  for (std::uint8_t flag : p.Process.DisableCertifiedModeISO3) EXPECT_EQ(flag, 0);
  EXPECT_STREQ(kFormatTypeNames.Name(p.Input.FormatType), "ALL");
  EXPECT_STREQ(kFormatDelimiterNames.Name(p.Input.FormatDelimiter), "CRLF");
  EXPECT_STREQ(kFormatAddressCompleteNames.Name(p.Input.FormatAddressComplete),
               "FORMATTED_ADDRESS_LINE");
  EXPECT_EQ(p.Result.MaxResultCount, 20);
  EXPECT_EQ(p.Result.FormatMaxLines, 19);
  EXPECT_STREQ(kCountryTypeNames.Name(p.Result.CountryType), "NAME_EN");
  EXPECT_STREQ(kPreferredScriptNames.Name(p.Result.PreferredScript), "DATABASE");
  EXPECT_STREQ(kPreferredLanguageNames.Name(p.Result.PreferredLanguage), "DATABASE");
  EXPECT_STREQ(kGlobalCasingNames.Name(p.Result.GlobalCasing), "NATIVE");
  EXPECT_STREQ(kDualAddressPriorityNames.Name(p.Result.DualAddressPriority), "POSTAL_ADMIN");
  EXPECT_STREQ(kRangesToExpandNames.Name(p.Result.RangesToExpand), "NONE");
  EXPECT_EQ(p.Result.GlobalMaxLength, 1024);
  EXPECT_EQ(p.Result.Reserved, 1);
  EXPECT_STREQ(kModeNames.Name(p.Result.ModeUsed), "BATCH");
  EXPECT_TRUE(p.Input.DefaultCountryISO3.IsEmpty());
  EXPECT_TRUE(p.Result.CountryOfOriginISO3.IsEmpty());

  // One sampled row: the position in the entry table, its name, the default casing name and the
  // default item count.
  struct Entry {
    int index;
    const char* name;
    const char* casing;
    std::int32_t items;
  };
  // The samples cover both default casings and the three item counts used here: 3, 6 and 19.
  const Entry entries[] = {
      {0, "RecipientLine", "NOCHANGE", 6},  {3, "FormattedAddressLine", "NOCHANGE", 19},
      {4, "AddressComplete", "GLOBAL", 19}, {6, "Locality", "GLOBAL", 6},
      {7, "PostalCode", "GLOBAL", 3},       {24, "Residue", "GLOBAL", 6},
  };
  for (const Entry& e : entries) {
    // The static table and the record's Elements array share one index, so a name that moved in
    // the table would describe the wrong settings.
    EXPECT_STREQ(kStandardizeEntries[e.index].name, e.name);
    EXPECT_STREQ(kCasingNames.Name(p.Elements[e.index].Casing), e.casing);
    EXPECT_EQ(p.Elements[e.index].MaxLength, 0);
    EXPECT_EQ(p.Elements[e.index].MaxItemCount, e.items);
  }
}

TEST(ParametersTest, CasingTablesDiffer) {
  // The same code means different things in the two tables: 1 is GLOBAL for an element but UPPER
  // for the global setting. A code must not be carried from one field to the other without
  // translation.
  EXPECT_STREQ(kCasingNames.Name(1), "GLOBAL");
  EXPECT_STREQ(kGlobalCasingNames.Name(1), "UPPER");
}

TEST(ParametersTest, CopyAssignsTheStrings) {
  Parameters source;
  source.Process.Mode = kModeCertified;
  source.Process.DisableCertifiedModeISO3[73] = 1;
  source.Input.DefaultCountryISO3 = UniString::ConstructFromText("FRA", kCharsetLatin1);
  source.Elements[9].MaxLength = 40;
  Parameters copy;
  CopyParameters(copy, source);
  EXPECT_EQ(copy.Process.Mode, kModeCertified);
  EXPECT_EQ(copy.Process.DisableCertifiedModeISO3[73], 1);
  EXPECT_EQ(copy.Elements[9].MaxLength, 40);
  EXPECT_EQ(Text(copy.Input.DefaultCountryISO3), u"FRA");
  // Equal text at different addresses shows that the copy has its own buffer.
  EXPECT_NE(copy.Input.DefaultCountryISO3.GetUnits(), source.Input.DefaultCountryISO3.GetUnits());
  // Copying a record onto itself must leave its strings intact; a document whose target is also
  // its reference depends on this.
  CopyParameters(copy, copy);
  EXPECT_EQ(Text(copy.Input.DefaultCountryISO3), u"FRA");
}

}  // namespace
}  // namespace QV
