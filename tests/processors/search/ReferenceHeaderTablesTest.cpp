// The reference tables and mode bytes a country processor takes from its
// reference header: type masks, the delivery-type table, delivery-service
// words, the data variant, the level modes, the outcome options and the
// postal key form, and the settings of the street-format and
// house-number-order bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;

class TablesProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::LookupDeliveryType;
  using CountryProcessor::m_bDataVariant;
  using CountryProcessor::m_bStreetWithNumber;
  using CountryProcessor::m_bStreetWordPosition;
  using CountryProcessor::m_lstDeliveryServiceWords;
  using CountryProcessor::m_typeMasks;
  using CountryProcessor::m_ui16CandidateRules;
  using CountryProcessor::m_ui16MatchOptionFlags;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui16PostalKeyForm;
  using CountryProcessor::m_ucHouseNumberFirst;
  using CountryProcessor::m_ui32DeliveryTypeCount;
  using CountryProcessor::m_ui8LocalityLevelMode;
  using CountryProcessor::m_ui8StreetLevelMode;
  using CountryProcessor::m_ui8StreetLocalityMode;

  std::vector<std::string> DeliveryWords() const {
    std::vector<std::string> out;
    for (const UniString& w : m_lstDeliveryServiceWords) out.push_back(Narrow(w));
    return out;
  }
};

class ReferenceHeaderTablesTest : public CountryProcessorFixture {};

// Every table keeps its own place in the run of masks: a mask written for
// one kind is read for that kind and type only.
TEST_F(ReferenceHeaderTablesTest, TypeMasksAndTheDeliveryTypeTable) {
  Testing::ReferenceDataWriter w;
  w.settings.provinceTypeMasks[4] = 0x80000040;
  w.settings.localityTypeMasks[0] = 0x00200080;
  w.settings.deliveryTypeMasks[2] = 0x00004000;
  w.settings.deliveryTypeMasks[19] = 0x80000100;
  w.settings.streetTypeMasks[14] = 0x003FFFC0;
  w.settings.buildingTypeMasks[8] = 0x40;
  w.settings.subBuildingTypeMasks[98] = 0x80;
  w.settings.deliveryTypesPresent = 1;
  UseDatabase(w, "DEU5BI.MD");
  TablesProbe p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    ReferenceTypeMasks::Table table;
    std::int64_t type;
    std::uint32_t mask;
  } cases[] = {
      {ReferenceTypeMasks::kProvince, 5, 0x80000040}, {ReferenceTypeMasks::kProvince, 1, 0},
      {ReferenceTypeMasks::kLocality, 1, 0x00200080}, {ReferenceTypeMasks::kLocality, 5, 0},
      {ReferenceTypeMasks::kDeliveryService, 3, 0x4000},
      {ReferenceTypeMasks::kDeliveryService, 20, 0x80000100},
      {ReferenceTypeMasks::kStreet, 15, 0x003FFFC0}, {ReferenceTypeMasks::kStreet, 1, 0},
      {ReferenceTypeMasks::kBuilding, 9, 0x40}, {ReferenceTypeMasks::kSubBuilding, 99, 0x80},
      {ReferenceTypeMasks::kSubBuilding, 1, 0},
  };
  for (const Case& c : cases) {
    std::uint32_t mask = 0xFFFFFFFF;
    ASSERT_TRUE(p.m_typeMasks.Find(c.table, c.type, mask));
    EXPECT_EQ(mask, c.mask) << c.table << " " << c.type;
  }
  // The delivery-type table is the delivery-service masks, by type number.
  EXPECT_EQ(p.m_ui32DeliveryTypeCount, 20u);
  std::uint32_t code = 0;
  ASSERT_TRUE(p.LookupDeliveryType(3, code));
  EXPECT_EQ(code, 0x4000u);
  EXPECT_FALSE(p.LookupDeliveryType(21, code));
}

TEST_F(ReferenceHeaderTablesTest, WithoutItsPresenceByteThereIsNoDeliveryTypeTable) {
  Testing::ReferenceDataWriter w;
  w.settings.deliveryTypeMasks[0] = 0x4000;
  UseDatabase(w, "DEU5BI.MD");
  TablesProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(p.m_ui32DeliveryTypeCount, 0u);
  std::uint32_t code = 0;
  EXPECT_FALSE(p.LookupDeliveryType(1, code));
  // The masks themselves are still read for the value writers.
  EXPECT_EQ(p.m_typeMasks.deliveryService[0], 0x4000u);
}

TEST_F(ReferenceHeaderTablesTest, DeliveryServiceWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  } cases[] = {
      {"PO BOX|GPO BOX|LOCKED BAG", {"PO BOX", "GPO BOX", "LOCKED BAG"}},
      {"POSTFACH", {"POSTFACH"}},
      {"|CP||BP|", {"CP", "BP"}},
      {"", {}},
      // A text that fills its field ends at the field's end.
      {std::string(130, 'W'), {std::string(128, 'W')}},
  };
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter w;
    w.settings.deliveryServiceWords = c.text;
    UseDatabase(w, "AUS5BI.MD");
    TablesProbe p(Arguments(Country::kAUS, kProcessBatch));
    EXPECT_EQ(p.DeliveryWords(), c.words) << c.text;
  }
}

TEST_F(ReferenceHeaderTablesTest, ModeBytesAndTheStreetAndNumberSettings) {
  struct Case {
    std::int32_t country;
    std::uint8_t extraByte1, optionByte5;
    std::uint8_t wordPosition, streetLocality, numberFirst;
  } cases[] = {
      {Country::kESP, 4, 1, 4, 4, 1},
      {Country::kDEU, 0, 0, 0, 0, 0},
      // Great Britain, Ireland and the USA read a street format of 0 as 2.
      {Country::kGBR, 0, 1, 2, 2, 1},
      {Country::kUSA, 0, 1, 2, 2, 1},
      {Country::kFRA, 1, 1, 1, 1, 1},
      // Japan's house-number order is 0 whatever the header holds.
      {Country::kJPN, 8, 1, 8, 8, 0},
  };
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter w;
    w.settings.extraBytes[0] = c.extraByte1;
    w.settings.optionByte5 = c.optionByte5;
    w.settings.dataVariant = 1;
    w.settings.streetLevelMode = 2;
    w.settings.localityLevelMode = 3;
    UseDatabase(w, "REF5BI.MD");
    TablesProbe p(Arguments(c.country, kProcessBatch));
    EXPECT_EQ(p.m_bStreetWordPosition, c.wordPosition) << c.country;
    EXPECT_EQ(p.m_ui8StreetLocalityMode, c.streetLocality) << c.country;
    EXPECT_EQ(p.m_ucHouseNumberFirst, c.numberFirst) << c.country;
    EXPECT_EQ(p.m_bStreetWithNumber, c.numberFirst) << c.country;
    EXPECT_EQ(p.m_bDataVariant, 1) << c.country;
    EXPECT_EQ(p.m_ui8StreetLevelMode, 2) << c.country;
    EXPECT_EQ(p.m_ui8LocalityLevelMode, 3) << c.country;
  }
}

// The two words after the match-option flags and the candidate rules: the
// outcome options and the postal key form, each read whole and into its
// own field (a file without them gives 0 to both).
TEST_F(ReferenceHeaderTablesTest, OutcomeOptionsAndPostalKeyForm) {
  struct Case {
    std::int32_t country;
    std::uint16_t outcomeOptions, postalKeyForm;
  } cases[] = {
      {Country::kDEU, 0x0004, 0},
      {Country::kGBR, 0, 7},
      {Country::kJPN, 0x8411, 0x0106},
      {Country::kFRA, 0, 0},
  };
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter w;
    w.settings.matchOptionFlags = 0x0757;
    w.settings.candidateRules = 0x0102;
    w.settings.outcomeOptions = c.outcomeOptions;
    w.settings.postalKeyForm = c.postalKeyForm;
    w.settings.minKeyLength = 0xEE;
    UseDatabase(w, "REF5BI.MD");
    TablesProbe p(Arguments(c.country, kProcessBatch));
    EXPECT_EQ(p.m_ui16OutcomeOptions, c.outcomeOptions) << c.country;
    EXPECT_EQ(p.m_ui16PostalKeyForm, c.postalKeyForm) << c.country;
    EXPECT_EQ(p.m_ui16CandidateRules, 0x0102) << c.country;
    EXPECT_EQ(p.m_ui16MatchOptionFlags & 0x0757, 0x0757) << c.country;
  }
}

}  // namespace
}  // namespace QV
