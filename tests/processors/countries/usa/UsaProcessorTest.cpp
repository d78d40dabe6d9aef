// The US processor's run outside FASTCOMPLETION: the shortened sequence that
// leaves one record for the CASS path.

#include <gtest/gtest.h>

#include "QV_XMLParser/Parameters.h"
#include "tests/processors/countries/usa/UsaProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Runs the whole processor and checks that one record is left in resultCopies, whichever way the
// input arrives. Input given as elements, or a single line broken by a line feed, makes
// SingleLineOnly false; an unbroken line makes it true. The tests fill the input and parse
// candidates first, then build the processor and call Run, which returns 0 in each case.
constexpr std::int32_t kSingleLineFormat =
    ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"));

class UsaRunTest : public UsaProcessorTest {
 protected:
  // The input as one complete address, and its parse candidate.
  void CompleteAddress(const char* text) {
    inputRecord.SetAddressCompleteElementList(inputRecord.AddAddressCompleteEntry(0, 0), 0,
                                              ElementItemList(&allocator, Text(text), 0, 0,
                                                              UniString()));
    // The parse candidate is fixed and not derived from `text`, so a new input needs the same
    // street and locality to stay consistent with it.
    AddressRecord& parse = parseCandidates.AppendNew();
    parse.SetStreetElementListText(parse.AddStreetEntry(0x1, 0, 0), 0, Text("123 MAIN ST"));
    parse.SetLocalityElementListText(parse.AddLocalityEntry(0x1), 0, Text("SPRINGFIELD"));
  }
};

TEST_F(UsaRunTest, ElementsGiveTheUnverifiedRecord) {
  // Two parse candidates go in, yet a single record must come out.
  AddParseCandidates(2);
  CountryProcessorUSA& usa = Usa(kProcessBatch);
  EXPECT_FALSE(usa.SingleLineOnly());
  EXPECT_EQ(usa.Run(), 0);
  ASSERT_EQ(resultCopies.Count(), 1u);
  EXPECT_EQ(Narrow(resultCopies[0].GetStreetElementList(0, 2).JoinText()), "STREET 0");
  EXPECT_EQ(usa.AreaLevels(), 0u);  // no candidate step ran
}

TEST_F(UsaRunTest, LineFeedAfterTheFirstCharacterGivesTheUnverifiedRecord) {
  input.FormatAddressComplete = kSingleLineFormat;
  // The line feed is the second character, which is enough to make SingleLineOnly false although
  // the format is still SINGLE_LINE.
  CompleteAddress("1\n23 MAIN ST SPRINGFIELD IL 62701");
  CountryProcessorUSA& usa = Usa(kProcessInteractive);
  EXPECT_FALSE(usa.SingleLineOnly());
  EXPECT_EQ(usa.Run(), 0);
  ASSERT_EQ(resultCopies.Count(), 1u);
  // The run must leave the mode as it was given.
  EXPECT_EQ(usa.GetProcessMode(), kProcessInteractive);
}

TEST_F(UsaRunTest, SingleLineInputLeavesOneRecord) {
  input.FormatAddressComplete = kSingleLineFormat;
  CompleteAddress("123 MAIN ST SPRINGFIELD IL 62701");
  CountryProcessorUSA& usa = Usa(kProcessBatch);
  EXPECT_TRUE(usa.SingleLineOnly());
  EXPECT_EQ(usa.Run(), 0);
  ASSERT_EQ(resultCopies.Count(), 1u);
  EXPECT_EQ(Narrow(resultCopies[0].GetLocalityElementList(0, 0).JoinText()), "SPRINGFIELD");
}

}  // namespace
}  // namespace QV::ProcessorTesting
