// Name tables of the XML interface: values of names, names of values, and
// the texts that must be refused.

#include "QV_XMLParser/NameTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QV_XMLParser/EngineSettings.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Hash.h"
#include "refdata/DatabaseInfo.h"

namespace QV {
namespace {

// Checks the tables that link names with numbers in both directions. Name takes a value counted
// from 0, while Lookup returns that value plus 1, so that 0 can mean the text is not a name. One
// test walks a list of tables and sends each name through both calls. Others pin chosen positions
// and counts, because stored records and written documents depend on them. The rest try texts that
// must be refused, and the separate charset lookup, which ignores case and returns a charset code
// instead of a table value.
std::uint32_t Find(const NameTable& t, const std::string& s) { return t.Lookup(s.data(), s.size()); }

// Only tables entered here by hand take part in the round trip below, so a new table has to be
// added to be covered.
const NameTable* const kAllTables[] = {
    &kCharsetNames, &kSetConfigElementNames, &kEngineInfoElementNames,
    &kEngineInfoAttributeNames1, &kEngineInfoAttributeNames2, &kWriteXmlBomNames,
    &kCacheSizeNames, &kMaxResultCountNames, &kPreloadingMethodNames, &kDatabaseTypeNames,
    &kDatabaseStatusNames, &kDatabaseEncodingNames, &kPreloadingTypeNames,
    &kEnrichmentKindNames, &kParametersElementNames, &kParametersAttributeNames1,
    &kParametersAttributeNames2, &kMatchingAlternativesNames, &kOffOnNames,
    &kMatchingScopeNames, &kOptimizationLevelNames, &kModeNames, &kGeoCodingTypeNames,
    &kFormatTypeNames, &kFormatDelimiterNames, &kFormatAddressCompleteNames,
    &kCountryTypeNames, &kPreferredScriptNames, &kPreferredLanguageNames,
    &kAddressElementsNames, &kGlobalCasingNames, &kGlobalPreferredDescriptorNames,
    &kAliasNames, &kDualAddressPriorityNames, &kRangesToExpandNames, &kCasingNames,
    &kMaxItemCount3Names, &kMaxItemCount6Names, &kMaxItemCount19Names,
    &kInputDataElementNames, &kInputDataAttributeNames, &kAddressCodeTypeNames, &kKeyTypeNames,
    &kInputCountryTypeNames, &kLocalityTypeNames, &kPostalCodeTypeNames, &kProvinceTypeNames,
    &kStreetTypeNames, &kNumberTypeNames, &kDeliveryServiceTypeNames, &kBuildingTypeNames,
    &kSubBuildingTypeNames,
    &kOrganizationTypeNames, &kContactTypeNames, &kResidueTypeNames,
};

// Every name goes through Name and back through Lookup, so a wrong slot or a misplaced entry in a
// listed table shows up here.
TEST(NameTableTest, EveryNameMapsToItsValue) {
  for (const NameTable* table : kAllTables) {
    for (std::uint32_t v = 0; v < table->count; ++v) {
      const std::string name = table->Name(v);
      // Adds the name to each failure message of this round, as the line number alone would not
      // tell which entry failed.
      SCOPED_TRACE(name);
      // Value 0 must come back as 1, value 1 as 2, and so on.
      EXPECT_EQ(Find(*table, name), v + 1);
      // One byte more or less is another text (which may be another name).
      EXPECT_EQ(Find(*table, name + "X"), 0u);
      const std::string shorter = name.substr(0, name.size() - 1);
      const std::uint32_t found = Find(*table, shorter);
      // A shortened name can be a name itself: "10" becomes "1", which the table of result counts
      // also holds. A hit is therefore allowed, but only if it leads to exactly that text.
      if (found != 0) {
        EXPECT_EQ(table->Name(found - 1), shorter);
      }
    }
    // One past the last value gives an empty string rather than a read beyond the table.
    EXPECT_STREQ(table->Name(table->count), "");
  }
}

// Pins values that the round trip cannot check, since it would still pass if two names swapped
// places.
TEST(NameTableTest, ValueOrderOfSomeTables) {
  struct Case {
    const NameTable& table;
    std::uint32_t value;
    const char* name;
  };
  // Values are positions from 0, so in the number tables the name is one higher than the value: 99
  // stands for "100" and 18 for "19".
  const Case cases[] = {
      {kCharsetNames, 15, "ISO-8859-1"},
      {kSetConfigElementNames, 2, "SetConfig"},
      {kDatabaseTypeNames, 8, "CERTIFIED"},
      {kDatabaseStatusNames, 0, "NOT_FOUND"},  // status 1
      {kParametersElementNames, 18, "Parameters"},
      {kParametersAttributeNames1, 55, "StandardizeInvalidAddresses"},
      {kInputDataElementNames, 21, "DeliveryService"},
      {kAddressCodeTypeNames, 1, "JPN_CHOUMEI_AZA_GAIKU_CODE"},
      {kMaxResultCountNames, 99, "100"},
      {kMaxItemCount19Names, 18, "19"},
      {kContactTypeNames, 8, "COMPLETE"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.table.Name(c.value), c.name);
  }
  // The counts catch a name appended at the end, which would not move any of the positions above.
  EXPECT_EQ(kCharsetNames.count, 39u);
  EXPECT_EQ(kParametersElementNames.count, 30u);
  EXPECT_EQ(kParametersAttributeNames1.count, 56u);
  EXPECT_EQ(kInputDataElementNames.count, 22u);
}

// The records store table values; their named constants must be the
// positions of the names the engine information document writes.
TEST(NameTableTest, RecordEnumerationsFollowTheTables) {
  // The value is signed here to take the named constants of the records, and is converted when
  // Name is called.
  struct Case {
    const NameTable& table;
    std::int32_t value;
    const char* name;
  };
  const Case cases[] = {
      {kDatabaseTypeNames, kDatabaseGeocodingArrivalPoint, "GEOCODING_ARRIVAL_POINT"},
      {kDatabaseTypeNames, kDatabaseAddressCodeLookup, "ADDRESS_CODE_LOOKUP"},
      {kDatabaseTypeNames, kDatabaseGeocoding, "GEOCODING"},
      {kDatabaseTypeNames, kDatabaseSupplementary, "SUPPLEMENTARY"},
      {kDatabaseTypeNames, kDatabaseGeocodingParcelCentroid, "GEOCODING_PARCEL_CENTROID"},
      {kDatabaseTypeNames, kDatabaseBatchInteractive, "BATCH_INTERACTIVE"},
      {kDatabaseTypeNames, kDatabaseCameo, "CAMEO"},
      {kDatabaseTypeNames, kDatabaseFastCompletion, "FASTCOMPLETION"},
      {kDatabaseTypeNames, kDatabaseCertified, "CERTIFIED"},
      {kDatabaseTypeNames, kDatabaseGeocodingRooftop, "GEOCODING_ROOFTOP"},
      // Statuses are numbered from 1: the name of status s is entry s - 1.
      {kDatabaseStatusNames, kDatabaseStatusNotFound - 1, "NOT_FOUND"},
      {kDatabaseStatusNames, kDatabaseStatusActive - 1, "ACTIVE"},
      {kDatabaseStatusNames, kDatabaseStatusNotSupported - 1, "NOT_SUPPORTED"},
      {kDatabaseStatusNames, kDatabaseStatusCorrupt - 1, "CORRUPT"},
      {kDatabaseStatusNames, kDatabaseStatusUnsupportedVersion - 1, "UNSUPPORTED_VERSION"},
      {kDatabaseEncodingNames, kDatabaseEncodingAscii, "ASCII"},
      {kDatabaseEncodingNames, kDatabaseEncodingLatin, "LATIN"},
      {kDatabaseEncodingNames, kDatabaseEncodingNative, "NATIVE"},
      {kPreloadingTypeNames, kPreloadingPartial, "PARTIAL"},
      {kPreloadingTypeNames, kPreloadingFull, "FULL"},
      {kPreloadingTypeNames, kPreloadingNone, "NONE"},
      {kCacheSizeNames, kCacheNone, "NONE"},
      {kCacheSizeNames, kCacheSmall, "SMALL"},
      {kCacheSizeNames, kCacheLarge, "LARGE"},
      {kPreloadingMethodNames, kPreloadLoad, "LOAD"},
      {kPreloadingMethodNames, kPreloadMap, "MAP"},
      {kCharsetNames, kCharsetNameLatin1, "ISO-8859-1"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.table.Name(static_cast<std::uint32_t>(c.value)), c.name);
  }
  // Ties the enumeration's count to the table, so a database type added on one side only is
  // noticed.
  EXPECT_EQ(kDatabaseTypeNames.count, static_cast<std::uint32_t>(kDatabaseTypeCount));
}

// A text must match a name byte for byte. Numbers are compared as text as well, so "007" does not
// find 7.
TEST(NameTableTest, LookupsAreCaseSensitiveAndExact) {
  EXPECT_EQ(Find(kSetConfigElementNames, "General"), 1u);
  EXPECT_EQ(Find(kSetConfigElementNames, "general"), 0u);
  EXPECT_EQ(Find(kCharsetNames, "utf-8"), 0u);
  EXPECT_EQ(Find(kMaxResultCountNames, "007"), 0u);
  // The table runs from "1" to "100", so "0" and "101" are the nearest texts outside it.
  EXPECT_EQ(Find(kMaxResultCountNames, "0"), 0u);
  EXPECT_EQ(Find(kMaxResultCountNames, "101"), 0u);
  // Null is refused even with a length of 4, so the text is not read in that case.
  EXPECT_EQ(kCacheSizeNames.Lookup(nullptr, 4), 0u);
  EXPECT_EQ(Find(kCacheSizeNames, ""), 0u);
}

// Tables with only two names get their own test with prefixes, extensions and a change in the last
// letter.
TEST(NameTableTest, TwoNameTablesCompareBytes) {
  EXPECT_EQ(Find(kOffOnNames, "ON"), 2u);
  EXPECT_EQ(Find(kOffOnNames, "OFF"), 1u);
  // "O" begins both names and must match neither.
  EXPECT_EQ(Find(kOffOnNames, "O"), 0u);
  EXPECT_EQ(Find(kOffOnNames, "ONX"), 0u);
  EXPECT_EQ(Find(kOffOnNames, "OF"), 0u);
  EXPECT_EQ(Find(kEnrichmentKindNames, "CERTIFIED"), 1u);
  // Differs from the name only in the case of the last byte, so a comparison that stopped early
  // would accept it.
  EXPECT_EQ(Find(kEnrichmentKindNames, "CERTIFIEd"), 0u);
}

TEST(NameTableTest, TextCollidingWithSlotAndCheckIsRefused) {
  // "BCKS" falls into the slot of "NONE" and has the same 16-bit check
  // (length ^ PearsonHash16); only the comparison with the stored name
  // tells them apart.
  const auto check = [](const char* s) {
    const auto* key = reinterpret_cast<const std::uint8_t*>(s);
    return static_cast<std::uint16_t>(std::strlen(s) ^ ZBRL::PearsonHash16(key, std::strlen(s)));
  };
  // If the hash ever changed, "BCKS" might no longer collide and its refusal would prove nothing.
  // The fatal assertion stops the test in that case.
  ASSERT_EQ(check("BCKS"), check("NONE"));
  EXPECT_EQ(Find(kCacheSizeNames, "NONE"), 1u);
  EXPECT_EQ(Find(kCacheSizeNames, "BCKS"), 0u);
}

// Unlike the tables above, this lookup accepts any mix of upper and lower case. Several names may
// share one code: "UCS-2" and "UCS-2LE" both give 8.
TEST(NameTableTest, CharsetNameLookup) {
  struct Case {
    const char* text;
    bool found;
    CharsetCode code;
  };
  // "ISO-8859-100" begins with a valid name and must still be refused, so a matching start is not
  // enough.
  const Case cases[] = {
      {"ISO-8859-1", true, 9}, {"iso-8859-1", true, 9}, {"utf-8", true, 4},
      {"UCS-2", true, 8},      {"UCS-2LE", true, 8},    {"UTF-16", true, 3},
      {"UTF-16LE", true, 3},   {"Dbcs_Jis-2004", true, 40}, {"latin-9", false, 0},
      {"UTF8", false, 0},      {"ISO-8859-100", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // 99 is none of the expected codes, so a lookup that reports success without setting the code
    // fails.
    CharsetCode code = 99;
    EXPECT_EQ(LookupCharsetName(c.text, &code), c.found);
    // The code is compared only after a hit, so its content after a miss is left open.
    if (c.found) {
      EXPECT_EQ(code, c.code);
    }
  }
  // 29 bytes or more are refused before any copy.
  const std::string longText(29, 'A');
  EXPECT_FALSE(LookupCharsetName(longText.data(), longText.size(), nullptr));
  // Goes from a table value to a code: 15 is the position of "ISO-8859-1", and 9 is the code the
  // text lookup gives for the same name.
  EXPECT_EQ(CharsetCodeOfName(15), 9u);
  // 38 is the last position in the table of 39 names.
  EXPECT_EQ(CharsetCodeOfName(38), 8u);
}

}  // namespace
}  // namespace QV
