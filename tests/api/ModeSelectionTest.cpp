// The mode actually used for the installed data, and the two input tests of
// the driver.

#include "api/ModeSelection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/ProcessModes.h"
#include "base/HeapManager.h"
#include "refdata/DatabaseManager.h"
#include "support/ModelTestSupport.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::AddressFileWriter;
using Testing::Wide;

// Builds a small well-formed address file in memory: index 0 holds the single key MAIN and section
// 1012 three 32-bit numbers. It returns by value, so a test can damage its own instance without
// touching the others.
AddressFileWriter Sound() {
  AddressFileWriter w;
  w.SetIndex(0, Testing::BuildKeyIndex({"MAIN"}, 1));
  w.Section(1012) = Testing::U32s({1, 2, 3});
  return w;
}

class ModeSelectionTest : public ::testing::Test {
 protected:
  ModeSelectionTest() {
    manager.Construct(&objects, &preload, /*memoryMapped=*/false);
    // The empty probe file is written only to learn the temporary directory: cutting the five
    // letters of "probe" off its path leaves the directory with its trailing separator.
    dir = temp.Write("probe", Testing::ByteVector{});
    dir = dir.substr(0, dir.size() - 5);
    Sound().Write(temp, "DEU5BI.MD");
    Sound().Write(temp, "CAN5BI.MD");
    Sound().Write(temp, "NZL5BI.MD");
    Sound().Write(temp, "ITA5BI.MD");
    Sound().Write(temp, "ITA5FC.MD");
    // The image must be built before a byte of it can be flipped. One changed bit is enough for
    // the FRA case below to expect kOpenDamaged rather than kOpenNoObject.
    AddressFileWriter damaged = Sound();
    damaged.Build();
    damaged.Image()[12285] ^= 1;
    damaged.Write(temp, "FRA5BI.MD");
    const UniString d = Wide(dir);
    for (std::int32_t c : {Country::kDEU, Country::kCAN, Country::kNZL, Country::kITA,
                           Country::kFRA}) {
      // The results are not checked here, since FRA is meant to fail; the state of each entry
      // shows later through Select. This one entry per country serves both BATCH and INTERACTIVE.
      manager.OpenEntry(d, c, kDatabaseBatchInteractive, true, true, false);
    }
    // Only ITA gets fast completion data, which sets it apart from DEU in the tests below.
    manager.OpenEntry(d, Country::kITA, kDatabaseFastCompletion, true, true, false);
  }
  ~ModeSelectionTest() override { manager.Destroy(); }

  std::int32_t Select(std::int32_t country, std::int32_t mode, std::int32_t* state) {
    return SelectModeUsed(parameters, country, mode, &manager, state);
  }

  Testing::TempFiles temp;
  std::string dir;
  // Both heaps are declared before the manager that is given their addresses, so they are
  // destroyed after it.
  ZBRL::HeapManager objects{64 << 20, "Global"};
  ZBRL::HeapManager preload{64 << 20, "Preload"};
  DatabaseManager manager;
  Parameters parameters;
};

TEST_F(ModeSelectionTest, ModeUsedForTheInstalledData) {
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    std::int32_t used;
    std::int32_t state;
  };
  const Case cases[] = {
      // No certified product: continues as BATCH.
      {Country::kDEU, kModeCertified, kModeBatch, 0},
      // A certified product without its data: PARSE, even with batch data.
      {Country::kCAN, kModeCertified, kModeParse, kOpenNoObject},
      {Country::kDEU, kModeBatch, kModeBatch, 0},
      {Country::kDEU, kModeInteractive, kModeInteractive, 0},
      {Country::kAUT, kModeBatch, kModeParse, kOpenNoObject},
      {Country::kFRA, kModeBatch, kModeParse, kOpenDamaged},
      {Country::kDEU, kModeFastCompletion, kModeParse, kOpenNoObject},
      {Country::kITA, kModeFastCompletion, kModeFastCompletion, 0},
      {Country::kDEU, kModeParse, kModeParse, 0},
      {Country::kDEU, kModeCountryRecognition, kModeCountryRecognition, 0},
      {Country::kAUT, kModeAddressCodeLookup, kModeAddressCodeLookup, 0},
  };
  for (const Case& c : cases) {
    // Starting from -1, which no case expects, proves that the call writes the state even when it
    // is 0.
    std::int32_t state = -1;
    EXPECT_EQ(Select(c.country, c.mode, &state), c.used) << c.country << " " << c.mode;
    EXPECT_EQ(state, c.state) << c.country << " " << c.mode;
  }
}

TEST_F(ModeSelectionTest, DisabledCertifiedModeContinuesAsBatch) {
  // The switch is indexed by country. With it set, CAN no longer ends in PARSE for want of
  // certified data but uses its batch file, hence state 0.
  parameters.Process.DisableCertifiedModeISO3[Country::kCAN] = 1;
  std::int32_t state = -1;
  EXPECT_EQ(Select(Country::kCAN, kModeCertified, &state), kModeBatch);
  EXPECT_EQ(state, 0);
}

TEST_F(ModeSelectionTest, SingleLineNeedsFastCompletionData) {
  parameters.Input.FormatAddressComplete = kFormatAddressCompleteSingleLine;
  std::int32_t state = -1;
  // DEU has batch data, yet a single line also needs fast completion data, so it drops to PARSE.
  // ITA has both files and stays in BATCH; the mode is not changed to fast completion.
  EXPECT_EQ(Select(Country::kDEU, kModeBatch, &state), kModeParse);
  EXPECT_EQ(state, kOpenNoObject);
  EXPECT_EQ(Select(Country::kITA, kModeBatch, &state), kModeBatch);
  EXPECT_EQ(state, 0);
  // CERTIFIED for DEU would continue as BATCH, but the single-line condition still applies and
  // gives PARSE.
  EXPECT_EQ(Select(Country::kDEU, kModeCertified, &state), kModeParse);
}

TEST_F(ModeSelectionTest, NoManagerMeansNoData) {
  std::int32_t state = -1;
  EXPECT_EQ(SelectModeUsed(parameters, Country::kDEU, kModeBatch, nullptr, &state), kModeParse);
  EXPECT_EQ(state, kOpenNoObject);
}

class InputTestsTest : public ::testing::Test {
 protected:
  // Kind "D" adds a delivery address line, any other kind a formatted one. The entry must be added
  // first, because the setter fills the last entry.
  void Line(const char* kind, const char* text) {
    UniString s;
    s.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
    const UniString none;
    const ElementItemList list(region.get(), s, 0, 0, none);
    if (std::strcmp(kind, "D") == 0) {
      input.AddDeliveryAddressLineEntry(0, 0);
      input.SetLastDeliveryAddressLineElementList(0, list);
    } else {
      input.AddFormattedAddressLineEntry(0, 0);
      input.SetLastFormattedAddressLineElementList(0, list);
    }
  }
  // The region must stay declared before the record, whose initializer uses it.
  ModelTesting::TestRegion region;
  AddressRecord input{region.get()};
  Parameters parameters;
};

TEST_F(InputTestsTest, GeneralParserByModeAndLines) {
  parameters.Input.FormatAddressComplete = kFormatAddressCompleteSingleLine;
  // With no lines entered yet, the mode alone decides: CERTIFIED takes the general parser, while
  // FastCompletion and BATCH do not.
  parameters.Result.ModeUsed = kModeCertified;
  EXPECT_TRUE(UseGeneralParser(parameters, input));
  parameters.Result.ModeUsed = kModeFastCompletion;
  EXPECT_FALSE(UseGeneralParser(parameters, input));
  parameters.Result.ModeUsed = kModeBatch;
  EXPECT_FALSE(UseGeneralParser(parameters, input));
  // A blank line and one written formatted line count as one line.
  Line("F", "   ");
  Line("F", "1 Main Street");
  EXPECT_FALSE(UseGeneralParser(parameters, input));
  // Lines accumulate in the same record, so this is the second written line, and it tips the
  // answer to true.
  Line("F", "Springfield");
  EXPECT_TRUE(UseGeneralParser(parameters, input));
  parameters.Input.FormatAddressComplete = kFormatAddressCompleteLines;
  // Outside the single-line format even a record without lines goes to the general parser.
  AddressRecord empty{region.get()};
  EXPECT_TRUE(UseGeneralParser(parameters, empty));
}

TEST_F(InputTestsTest, OneDeliveryLineSuffices) {
  parameters.Input.FormatAddressComplete = kFormatAddressCompleteSingleLine;
  parameters.Result.ModeUsed = kModeInteractive;
  // One delivery line is enough where one formatted line was not.
  Line("D", "1 Main Street");
  EXPECT_TRUE(UseGeneralParser(parameters, input));
}

TEST_F(InputTestsTest, CompleteAndOtherInput) {
  EXPECT_FALSE(HasCompleteAndOtherInput(input));
  Line("F", "1 Main Street");
  EXPECT_FALSE(HasCompleteAndOtherInput(input));
  // The entry alone counts as complete input, though no element list is set for it; together with
  // the formatted line it makes the answer true.
  input.AddAddressCompleteEntry(0, 0);
  EXPECT_TRUE(HasCompleteAndOtherInput(input));
}

}  // namespace
}  // namespace QV
