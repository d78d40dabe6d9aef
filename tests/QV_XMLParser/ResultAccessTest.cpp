// The result getters: name resolution, fixed limits, deferred range errors
// and the enrichment and parameter vocabularies.

#include "QV_XMLParser/ResultAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "base/Allocator.h"
#include "support/ResultSourceFake.h"

namespace QV {
namespace {

using Testing::ResultSourceFake;
using Testing::Text;
using ZBRL::Exception::InvalidOperationException;
using ZBRL::Exception::InvalidParameterException;
using ZBRL::Exception::ParameterOutOfRangeException;

// Exercises ResultAccess, which looks up values of a result by textual names, against a fake
// source that the fixture fills with a few items and lines. Each call resolves its names first,
// and a wrong one throws at once, naming the parameter at fault. A number beyond what the result
// holds goes into a DeferredException that the caller can inspect, clear or throw later. The
// remaining tests cover enrichments, the result-level parameters and the name tables behind the
// lookups.
constexpr std::uint32_t kStreet = ResultElementOf("Street");
constexpr std::uint32_t kBuilding = ResultElementOf("Building");
constexpr std::uint32_t kSubBuilding = ResultElementOf("SubBuilding");
constexpr std::uint32_t kPostalCode = ResultElementOf("PostalCode");

std::uint32_t TypeOf(const NameTable& table, const char* name) {
  // Lookup returns a position counted from 1, with 0 for an unknown name, so subtracting 1 gives
  // the index used in the fake's keys. An unknown name would wrap around to the largest unsigned
  // value and match nothing.
  return table.Lookup(name, std::char_traits<char>::length(name)) - 1;
}

// Holds one result record with one street, one sub-building and 19 formatted lines. It has no
// building, postal code, locality or enrichment, and several tests depend on those gaps.
class ResultAccessTest : public ::testing::Test {
 protected:
  ResultAccessTest()
      : allocator(ZBRL::GetDefaultAllocator()),
        results(std::make_unique<AddressRecordList>(allocator)),
        input(allocator) {
    results->AppendNew();
    // The fake finds its data by the address of the record, so tests must use this same record to
    // add or change values.
    ResultSourceFake::Result& r = source.results[&(*results)[0]];
    r.itemCounts[kStreet] = 1;
    // The key is element, item index from 0 and type index. The getters count items from 1, so
    // item 1 is stored under 0.
    r.items[{kStreet, 0, TypeOf(kResultStreetTypeNames, "COMPLETE")}] = u"Main Street 12";
    r.itemCounts[kSubBuilding] = 1;
    // Stored under Building, although only SubBuilding has a count. This is the combination that
    // BuildingFromSubBuildingSkipsTheCountCheck needs.
    r.items[{kBuilding, 0, TypeOf(kResultBuildingTypeNames, "COMPLETE_WITH_SUBBUILDING")}] =
        u"Flat 3";
    r.lineCounts[ResultElementOf("FormattedAddressLine")] = 19;
    r.lines[{ResultElementOf("FormattedAddressLine"), 18}] = u"line 19";
    r.data[VarAttrOf("ElementRelevance")] = u"1.00";
  }

  // The parameter name and value of the InvalidParameterException `f` throws.
  template <class F>
  std::string InvalidParameter(F&& f) {
    // Folds parameter name and value into one string, so a single comparison checks both.
    // Exceptions of other types pass through and fail the test.
    try {
      f();
    } catch (const InvalidParameterException& e) {
      return std::string(e.GetParameterName()) + "=" + e.GetValueText();
    }
    return "no exception";
  }

  // Declared first because members are initialised in declaration order and the next two are built
  // with it.
  ZBRL::Allocator* allocator;
  std::unique_ptr<AddressRecordList> results;
  AddressRecord input;
  Parameters parameters;
  // The access object reads this during its calls, so tests may still add counts and values after
  // creating it.
  ResultSourceFake source;
  UniString out;
  CharsetCode charset = 0;
};

TEST_F(ResultAccessTest, ItemNumbersOutsideTheLimitsAreDeferred) {
  ResultAccess access(*results, input, parameters, source);
  const struct {
    const char* element;
    std::uint32_t item;
    const char* maximum;
  } cases[] = {
      {"Street", 0, "6"},       // item 0 is out of range, not an error of its own
      {"PostalCode", 4, "3"},   // beyond the fixed limit
      {"Street", 2, "1"},       // beyond the result's one street
      {"Locality", 1, "0"},     // an element the result does not have
  };
  for (const auto& c : cases) {
    // A new object for each row, so an error cannot carry over from the row before.
    DeferredException deferred(allocator);
    access.GetElementItem(out, 0, c.element, c.item, nullptr, charset, deferred);
    ASSERT_TRUE(deferred.IsSet()) << c.element << " " << c.item;
    // Inspected before ThrowIfSet, which empties the object.
    const auto* e = dynamic_cast<const ParameterOutOfRangeException*>(deferred.Get());
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->GetParameterName(), "ulItem");
    EXPECT_STREQ(e->GetMaximumText(), c.maximum) << c.element;
    EXPECT_TRUE(out.IsEmpty());
    // Throws the stored exception with its original type and leaves the object empty for the next
    // use.
    EXPECT_THROW(deferred.ThrowIfSet(), ParameterOutOfRangeException);
    EXPECT_FALSE(deferred.IsSet());
  }
}

TEST_F(ResultAccessTest, ItemTypesDefaultAndRefuseForeignNames) {
  ResultAccess access(*results, input, parameters, source);
  DeferredException deferred(allocator);
  // A null and an empty type both stand for COMPLETE. The cast is required because a bare nullptr
  // and the string literals would not deduce to one list type.
  for (const char* type : {static_cast<const char*>(nullptr), "", "COMPLETE"}) {
    access.GetElementItem(out, 0, "Street", 1, type, charset, deferred);
    EXPECT_EQ(Text(out), u"Main Street 12");
  }
  EXPECT_EQ(charset, 9u);  // ISO-8859-1, the Result Encoding default
}

TEST_F(ResultAccessTest, NameErrorsNameTheParameter) {
  ResultAccess access(*results, input, parameters, source);
  DeferredException deferred(allocator);
  // Gives the result a postal code, so that item 1 is valid and the type name is the only thing
  // wrong. NAME is a type of Locality but not of PostalCode.
  source.results[&(*results)[0]].itemCounts[kPostalCode] = 1;
  EXPECT_EQ(InvalidParameter([&] {
              access.GetElementItem(out, 0, "PostalCode", 1, "NAME", charset, deferred);
            }),
            "psType=NAME");
  // The element name exists but denotes an address line, which has its own getter.
  EXPECT_EQ(InvalidParameter([&] {
              access.GetElementItem(out, 0, "FormattedAddressLine", 5, nullptr, charset,
                                    deferred);
            }),
            "psAddressElementName=FormattedAddressLine");
  // A null name is reported with the text NULL, so the exception always has a value to show.
  EXPECT_EQ(InvalidParameter([&] {
              access.GetElementItem(out, 0, nullptr, 1, nullptr, charset, deferred);
            }),
            "psAddressElementName=NULL");
  EXPECT_EQ(InvalidParameter([&] { access.GetElementItem(out, 0, "street", 1, nullptr, charset, deferred); }),
            "psAddressElementName=street");
  EXPECT_EQ(InvalidParameter([&] {
              access.GetAddressLine(out, 0, "Street", 1, charset, deferred);
            }),
            "psAddressLine=Street");
  // These names are refused under a different parameter name than Street above: psAddressLineName
  // instead of psAddressLine. The reported spellings are part of what callers see, so they are
  // pinned exactly.
  for (const char* name : {"AddressLines", "Result"}) {
    EXPECT_EQ(InvalidParameter([&] { access.GetAddressLine(out, 0, name, 1, charset, deferred); }),
              std::string("psAddressLineName=") + name);
  }
  EXPECT_EQ(InvalidParameter([&] { access.ElementItemCount(0, "RecipientLine"); }),
            "psAddressElementName=RecipientLine");
  EXPECT_EQ(InvalidParameter([&] { access.AddressLineCount(0, "Street"); }),
            "psAddressLine=Street");
  EXPECT_EQ(InvalidParameter([&] {
              access.GetResultParameter(out, "Item", "N1", "0", "NO", charset);
            }),
            "eStatAttr=Item");
  // ResultNumber is a valid name for a single result, but not at the level of the whole result
  // set.
  EXPECT_EQ(InvalidParameter([&] {
              access.GetResultParameter(out, "ResultNumber", "N1", "0", "NO", charset);
            }),
            "eVarAttr=ResultNumber");
  EXPECT_EQ(InvalidParameter([&] {
              access.GetResultDataParameter(out, 0, "GeoCodingStatus", charset);
            }),
            "eVarAttr=GeoCodingStatus");
  EXPECT_EQ(InvalidParameter([&] {
              access.GetEnrichmentDataParameter(out, 0, "ResultPercentage", charset);
            }),
            "eVarAttr=ResultPercentage");
  // A name found in no table is reported under the method's own parameter name, while a known name
  // in the wrong place is reported as eVarAttr.
  EXPECT_EQ(InvalidParameter([&] {
              access.GetEnrichmentDataParameter(out, 0, "Nothing", charset);
            }),
            "psEnrichmentDataParameterName=Nothing");
}

TEST_F(ResultAccessTest, BuildingFromSubBuildingSkipsTheCountCheck) {
  ResultAccess access(*results, input, parameters, source);
  DeferredException deferred(allocator);
  // The result has no building, yet this type is answered from the source without looking at the
  // count. The same item with type COMPLETE, below, is still out of range.
  access.GetElementItem(out, 0, "Building", 1, "COMPLETE_WITH_SUBBUILDING", charset, deferred);
  EXPECT_FALSE(deferred.IsSet());
  EXPECT_EQ(Text(out), u"Flat 3");
  access.GetElementItem(out, 0, "Building", 1, "COMPLETE", charset, deferred);
  EXPECT_TRUE(deferred.IsSet());
}

TEST_F(ResultAccessTest, LinesAndTheirLimits) {
  ResultAccess access(*results, input, parameters, source);
  DeferredException deferred(allocator);
  EXPECT_EQ(access.AddressLineCount(0, "CountrySpecificLocalityLine"), 1u);
  access.GetAddressLine(out, 0, "CountrySpecificLocalityLine", 2, charset, deferred);
  ASSERT_TRUE(deferred.IsSet());
  deferred.Clear();
  // All 19 formatted lines of a result can be read; line 20 cannot.
  EXPECT_EQ(access.AddressLineCount(0, "FormattedAddressLine"), 19u);
  access.GetAddressLine(out, 0, "FormattedAddressLine", 19, charset, deferred);
  EXPECT_FALSE(deferred.IsSet());
  EXPECT_EQ(Text(out), u"line 19");
  // Lines differ from items here: a number outside the fixed limits, 20 or 0, throws immediately,
  // and only a number within them that the result lacks is deferred.
  EXPECT_THROW(access.GetAddressLine(out, 0, "FormattedAddressLine", 20, charset, deferred),
               ParameterOutOfRangeException);
  EXPECT_THROW(access.GetAddressLine(out, 0, "RecipientLine", 0, charset, deferred),
               ParameterOutOfRangeException);
  access.GetAddressLine(out, 0, "RecipientLine", 1, charset, deferred);
  EXPECT_TRUE(deferred.IsSet());  // beyond the result's lines
}

TEST_F(ResultAccessTest, EnrichmentsNeedTheirRecord) {
  ResultAccess access(*results, input, parameters, source);
  // The existence query does not throw: a missing record, an element that is no enrichment, an
  // unknown name and a null all give false.
  EXPECT_FALSE(access.EnrichmentElementExists(0, "SupplementaryES"));
  EXPECT_FALSE(access.EnrichmentElementExists(0, "Street"));
  EXPECT_FALSE(access.EnrichmentElementExists(0, "Unknown"));
  EXPECT_FALSE(access.EnrichmentElementExists(0, nullptr));
  try {
    // The getter is stricter than the query and throws when the enrichment record is missing, even
    // though the name itself is valid.
    access.GetEnrichmentElement(out, 0, "SupplementaryES", nullptr, charset);
    FAIL() << "no exception";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.GetErrorMessage(), "No ES result available");
  }
  // Adding the enrichment to the record is what makes the element exist; the value stored in the
  // fake only supplies its text.
  const std::uint32_t es = ResultElementOf("SupplementaryES");
  (*results)[0].AddEnrichment(1u << 22);
  source.results[&(*results)[0]].enrichmentValues[{es, TypeOf(kSupplementaryESTypeNames,
                                                             "INE_PROVINCE_CODE")}] = u"28";
  EXPECT_TRUE(access.EnrichmentElementExists(0, "SupplementaryES"));
  access.GetEnrichmentElement(out, 0, "SupplementaryES", "INE_PROVINCE_CODE", charset);
  EXPECT_EQ(Text(out), u"28");
  // Each enrichment has its own type names, and NAME is not among those of SupplementaryES.
  EXPECT_EQ(InvalidParameter([&] {
              access.GetEnrichmentElement(out, 0, "SupplementaryES", "NAME", charset);
            }),
            "psType=NAME");
}

TEST_F(ResultAccessTest, ResultLevelAndDataParameters) {
  // ModeUsed is answered from the parameter record, so it is given a value other than the default
  // BATCH.
  parameters.Result.ModeUsed = 6;  // PARSE
  ResultAccess access(*results, input, parameters, source);
  const struct {
    const char* name;
    const char16_t* value;
  } cases[] = {
      {"Count", u"3"},          {"CountOverflow", u"NO"},      {"ProcessStatus", u"S4"},
      {"ModeUsed", u"PARSE"},   {"PreferredScript", u"DATABASE"},
      {"PreferredLanguage", u"DATABASE"}, {"CountryISO3", u"DEU"},
  };
  for (const auto& c : cases) {
    // The process status, the count and the overflow flag are handed in by the caller and come
    // back as the same text under their names. The other names are answered from elsewhere.
    access.GetResultParameter(out, c.name, "S4", "3", "NO", charset);
    EXPECT_EQ(Text(out), c.value) << c.name;
  }
  // The result index counts from 0 but the reported number from 1, so result 0 is number 1.
  access.GetResultDataParameter(out, 0, "ResultNumber", charset);
  EXPECT_EQ(Text(out), u"1");
  access.GetResultDataParameter(out, 0, "ElementRelevance", charset);
  EXPECT_EQ(Text(out), u"1.00");
  // A status can be read even though the record has no such enrichment, unlike an enrichment
  // element, which would throw.
  access.GetEnrichmentDataParameter(out, 0, "SupplementaryZAStatus", charset);
  EXPECT_EQ(Text(out), u"EZA0");
}

TEST(ResultNameTablesTest, LookupsAreExact) {
  // Positions count from 1, so 33 stands for index 32. Case and a trailing blank both matter, and
  // 0 means not found.
  EXPECT_EQ(kResultElementNames.Lookup("Street", 6), 33u);
  EXPECT_EQ(kResultElementNames.Lookup("street", 6), 0u);
  EXPECT_EQ(kResultElementNames.Lookup("Street ", 7), 0u);
  EXPECT_EQ(kResultPostalCodeTypeNames.Lookup("NAME", 4), 0u);
  EXPECT_NE(kResultLocalityTypeNames.Lookup("NAME", 4), 0u);
  // The table sizes are pinned because a name's position serves as its code, so an added or
  // dropped name could shift the ones after it.
  EXPECT_EQ(kStatAttrNames.count, 8u);
  EXPECT_EQ(kVarAttrNames.count, 36u);
  EXPECT_EQ(kResultElementNames.count, 47u);
  EXPECT_EQ(kFirstNonAddressElement, 40u);
  // Tables of one or two names compare bytes.
  EXPECT_EQ(kSnaTypeNames.Lookup("CATEGORY", 8), 1u);
  EXPECT_EQ(kResultKeyTypeNames.Lookup("RECORD_ID", 9), 2u);
  // The given length takes part in the comparison, so a mere prefix of a name does not match.
  EXPECT_EQ(kResultKeyTypeNames.Lookup("RECORD_I", 8), 0u);
}

}  // namespace
}  // namespace QV
