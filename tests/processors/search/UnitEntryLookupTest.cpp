// The unit-entry test of the follow-up walks over a small reference file:
// the lookup text of an id, its codes and the street's parts in its address
// part.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/search/UnitEntryLookup.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/support/refdb/CanadianReference.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {
namespace {

class TablesProbe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::m_referenceFile;
  using CountryProcessorCAN::m_referenceTables;
};

class UnitEntryLookupTest : public CountryProcessorFixture {};

TEST_F(UnitEntryLookupTest, UnitOrBuildingEntryHoldingTheStreetParts) {
  Testing::ReferenceDataWriter w;
  Testing::SetCanadianSettings(w, 0);
  struct Case {
    const char* lookup;
    const char* type;
    bool unit;
  };
  const Case cases[] = {
      {"KING ST W 12\xA4U1", "ST", true},
      {"KING ST W TOWER\xA4" "B1", "ST", true},
      {"KING ST W\xA4S1", "ST", false},      // a street entry
      {"KING AVE 12\xA4U1", "ST", false},    // another street type
      {"KING ST W 12\xA4U1", "", true},      // an empty part asks nothing
      {"KING ST W 12 U1", "ST", false},      // no codes
  };
  std::uint32_t ids[std::size(cases)];
  for (std::size_t i = 0; i < std::size(cases); ++i) ids[i] = w.AddLookupString(0, cases[i].lookup);
  UseDatabase(w, "CAN5BI.MD");
  AddParseCandidates(1);
  TablesProbe p(Arguments(Country::kCAN, kProcessBatch));
  ASSERT_NE(p.m_referenceFile, nullptr);
  UniString name = Text("KING"), direction = Text("W");
  UniString text(&allocator);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    UniString type = Text(cases[i].type);
    const UniString* parts[3] = {&name, &type, &direction};
    EXPECT_EQ(IsUnitEntryOfStreet(p.m_referenceTables, p.m_referenceFile, ids[i], text, parts),
              cases[i].unit)
        << cases[i].lookup;
    EXPECT_FALSE(text.IsEmpty()) << cases[i].lookup;
  }
  // Id 0 reads nothing.
  UniString none(&allocator);
  const UniString* parts[3] = {&name, &none, &none};
  EXPECT_FALSE(IsUnitEntryOfStreet(p.m_referenceTables, p.m_referenceFile, 0, text, parts));
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
}  // namespace QV::ProcessorTesting
