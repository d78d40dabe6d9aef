// The option bytes of the CASS processor, from the Parameters.

#include <gtest/gtest.h>

#include <string>

#include "api/CassOptions.h"
#include "api/ProcessModes.h"
#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;

// The 21 option bytes in order, as a string of digits.
std::string Bytes(const CassProcessor& p) {
  // The order here fixes what each digit of the expected strings means. Counting from zero, 9 and
  // 10 are the locality alias bytes, 12 and 13 the two priorities, 14 to 16 the range choices and
  // 18 to 20 the descriptor forms. Moving an entry shifts every expected string and the substr
  // offsets in the last test.
  const std::uint8_t bytes[] = {
      p.CertifiedMode,       p.InteractiveMode,     p.NarrowOptimization,
      p.WideOptimization,    p.AbbreviateElements,  p.LocalityLevelScope,
      p.StreetLevelScope,    p.DeliveryPointLevelScope, p.PreserveStreetAlias,
      p.PreserveLocalityAlias, p.LocalityAliasOff,  p.StandardizeInvalid,
      p.StreetPriority,      p.DeliveryServicePriority, p.ExpandNoRanges,
      p.ExpandAllRanges,     p.ExpandValidRanges,   p.FlexibleRanges,
      p.LongDescriptors,     p.ShortDescriptors,    p.PreserveDescriptors};
  std::string out;
  // Adding to '0' gives a readable digit only for values 0 to 9. A byte of 2 would show as "2" and
  // fail the comparison instead of passing as merely non-zero.
  for (std::uint8_t b : bytes) out += static_cast<char>('0' + b);
  return out;
}

// Owns one processor built in region storage. The tests reach it through Apply, or set its bytes
// directly beforehand to see what Apply leaves alone.
class CassOptionsTest : public ::testing::Test {
 protected:
  CassOptionsTest() { Fresh(); }
  // The body runs before the members are destroyed, so the region still exists when the processor
  // is destructed.
  ~CassOptionsTest() override { CassProcessor::Destruct({m_region.get(), m_processor}); }
  // A newly constructed processor in place of the current one.
  void Fresh() {
    // Null only on the call from the constructor; later calls must end the old processor before
    // its pointer is overwritten.
    if (m_processor != nullptr) CassProcessor::Destruct({m_region.get(), m_processor});
    void* storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
    m_processor = CassProcessor::Construct(storage, m_region.get(), 1);
  }
  // Works on the current processor without resetting it, so bytes left by an earlier call or set
  // by hand can show in the result. Call Fresh first when a clean start matters.
  std::string Apply(const Parameters& parameters) {
    SetCassOptionBytes(*m_processor, parameters);
    return Bytes(*m_processor);
  }

  TestRegion m_region;
  // Must start as null, because Fresh tests it before the first processor exists.
  CassProcessor* m_processor = nullptr;
};

// The three ones stand at positions 14 (ExpandNoRanges), 17 (FlexibleRanges) and 19
// (ShortDescriptors).
TEST_F(CassOptionsTest, DefaultParameters) {
  // BATCH, STANDARD, ALL scope, OFFICIAL aliases, POSTAL_ADMIN, NONE ranges,
  // flexible ranges ON, DATABASE descriptors (the short form).
  EXPECT_EQ(Apply(Parameters()), "000000000000001001010");
}

// Each case changes one setting from the defaults, so its string differs from the default one only
// in that setting's bytes. Where a default byte is already set, the one moves: ranges ALL clears
// position 14 and sets 15.
TEST_F(CassOptionsTest, EachSettingSetsItsBytes) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*set)(Parameters&);
    const char* bytes;
  };
  const Case cases[] = {
      {"CERTIFIED", [](Parameters& p) { p.Result.ModeUsed = kModeCertified; },
       "100000000000001001010"},
      {"INTERACTIVE", [](Parameters& p) { p.Result.ModeUsed = kModeInteractive; },
       "010000000000001001010"},
      {"NARROW",
       [](Parameters& p) { p.Process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW")); },
       "001000000000001001010"},
      {"WIDE", [](Parameters& p) { p.Process.OptimizationLevel = kOptimizationWide; },
       "000100000000001001010"},
      {"abbreviation", [](Parameters& p) { p.Result.ElementAbbreviation = kSwitchOn; },
       "000010000000001001010"},
      {"LOCALITY_LEVEL",
       [](Parameters& p) { p.Process.MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL")); },
       "000001000000001001010"},
      {"STREET_LEVEL",
       [](Parameters& p) { p.Process.MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "STREET_LEVEL")); },
       "000000100000001001010"},
      {"DELIVERYPOINT_LEVEL",
       [](Parameters& p) {
         p.Process.MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "DELIVERYPOINT_LEVEL"));
       },
       "000000010000001001010"},
      {"street alias PRESERVE",
       [](Parameters& p) { p.Result.AliasStreet = ValueCode(NameValue(kAliasNamesList, "PRESERVE")); },
       "000000001000001001010"},
      {"locality alias PRESERVE",
       [](Parameters& p) { p.Result.AliasLocality = ValueCode(NameValue(kAliasNamesList, "PRESERVE")); },
       "000000000100001001010"},
      {"locality alias OFF",
       [](Parameters& p) { p.Result.AliasLocality = ValueCode(NameValue(kAliasNamesList, "OFF")); },
       "000000000010001001010"},
      {"standardize invalid",
       [](Parameters& p) { p.Result.StandardizeInvalidAddresses = kSwitchOn; },
       "000000000001001001010"},
      {"STREET priority",
       [](Parameters& p) {
         p.Result.DualAddressPriority = ValueCode(NameValue(kDualAddressPriorityNamesList, "STREET"));
       },
       "000000000000101001010"},
      {"DELIVERY_SERVICE priority",
       [](Parameters& p) {
         p.Result.DualAddressPriority = ValueCode(NameValue(kDualAddressPriorityNamesList, "DELIVERY_SERVICE"));
       },
       "000000000000011001010"},
      {"ranges ALL",
       [](Parameters& p) { p.Result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ALL")); },
       "000000000000000101010"},
      {"ranges ONLY_WITH_VALID_ITEMS",
       [](Parameters& p) {
         p.Result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ONLY_WITH_VALID_ITEMS"));
       },
       "000000000000000011010"},
      {"flexible OFF", [](Parameters& p) { p.Result.FlexibleRangeExpansion = kSwitchOff; },
       "000000000000001000010"},
      {"LONG",
       [](Parameters& p) {
         // The one moves from position 19 to 18.
         p.Result.GlobalPreferredDescriptor = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG"));
       },
       "000000000000001001100"},
      {"PRESERVE_INPUT",
       [](Parameters& p) {
         p.Result.GlobalPreferredDescriptor =
             ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "PRESERVE_INPUT"));
       },
       "000000000000001001001"},
      {"SHORT",
       [](Parameters& p) {
         // Gives the same string as the defaults, since the DATABASE form also sets
         // ShortDescriptors.
         p.Result.GlobalPreferredDescriptor = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "SHORT"));
       },
       "000000000000001001010"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that settings do not pile up from case to case.
    Parameters parameters;
    c.set(parameters);
    // Needed because some settings leave bytes as they find them: without it, the
    // DeliveryServicePriority set by one case would still be 1 in the ranges cases, which expect 0
    // at position 13.
    Fresh();
    EXPECT_EQ(Apply(parameters), c.bytes) << c.name;
  }
}

// OFFICIAL aliases and POSTAL_ADMIN priority write nothing to their bytes, rather than clearing
// them. Zeros in the default string could not show this, so the bytes are set to 1 first.
TEST_F(CassOptionsTest, OfficialAliasAndPostalAdminPriorityKeepTheBytes) {
  m_processor->PreserveLocalityAlias = 1;
  m_processor->StreetPriority = 1;
  m_processor->DeliveryServicePriority = 1;
  const std::string bytes = Apply(Parameters());
  // Position 9 keeps its preset 1, while LocalityAliasOff at 10, not preset, stays 0.
  EXPECT_EQ(bytes.substr(9, 2), "10");
  EXPECT_EQ(bytes.substr(12, 2), "11");
}

}  // namespace
}  // namespace QV
