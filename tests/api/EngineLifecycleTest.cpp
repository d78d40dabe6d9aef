// Initialisation, teardown, handles, status texts and extended messages
// through the C interface.
//
// ctest runs every test in a process of its own, so the first engine of a
// test is the first engine of its process.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Quorvat5.h"
#include "api/AddressObject.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"

namespace QV {
namespace {

using Testing::Extended;
using Testing::SetConfig;
using Testing::Utf16;

// These tests start and stop engines themselves instead of using a fixture, since starting,
// failing and stopping are what they check. With these configurations a plain successful start
// returns 900, not 0, and a failed one leaves no engine behind. Errors are kept in two places:
// handle 0 holds those of the engine and of failed starts, an object's handle holds its own.
// Address objects have to be released before QV_DeInitialize succeeds.
TEST(StatusTextTest, TextsOfTheCodes) {
  const struct {
    QV_STATUS code;
    const char* text;
  } cases[] = {
      {0, "OK"},
      {102, "Unknown status code"},
      {12345, "Unknown status code"},
      {400, "Both Address lines/Address Complete and Adress Elements were given as input; one "
            "part of the input was ignored"},
      {500, "The MaxResultCount in Parameters.xml was larger than the value in SetConfig.xml; for "
            "this reason it was reduced to the value in SetConfig.xml"},
      {1401, "Error: The passed AO handle is not valid"},
      {1701, "Error: The country is not supported for this this processing mode and type of input"},
      {-9901, "Critical error: A file operation failed"},
      {-10002, "Critical error: Some internal error has occured; this event should never occur"},
  };
  for (const auto& c : cases) EXPECT_STREQ(QV_GetErrorMsg(c.code), c.text) << c.code;
  EXPECT_STREQ(QV_GetVersion(), "5.13.0.45184");
  EXPECT_EQ(QV_SetInputAddressElementWDummy(), 0);
}

TEST(EngineLifecycleTest, HandleBasesOfSuccessiveEngines) {
  // Handle bases start at 4660 for the first engine of the process and move
  // on by 1067 with every engine; other tests of this binary may have made
  // engines before, so the bases are checked against that sequence.
  constexpr QV_HANDLE kFirstBase = 4660, kStep = 1067;
  const std::string config = SetConfig("MaxAddressObjectCount=\"2\"");
  // c starts at 1 so that the reset to 0 by the refused third request can be seen.
  QV_HANDLE a = 0, b = 0, c = 1;
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  EXPECT_EQ(QV_GetAddressObject(&a), 0);
  EXPECT_EQ(QV_GetAddressObject(&b), 0);
  ASSERT_GE(a, kFirstBase);
  // The check above keeps this subtraction from going below zero. A third engine, for example,
  // would start at 4660 + 2 * 1067 = 6794, again a remainder of 0.
  EXPECT_EQ((a - kFirstBase) % kStep, 0u);
  EXPECT_EQ(b, a + 1);
  // Both objects allowed by MaxAddressObjectCount are out, so the request fails and also zeroes
  // the caller's handle.
  EXPECT_EQ(QV_GetAddressObject(&c), 1400);
  EXPECT_EQ(c, 0u);
  EXPECT_EQ(QV_GetAddressObject(nullptr), 1000);
  // With no object to hold it, the null pointer error is recorded under handle 0.
  EXPECT_EQ(QV_GetLastError(0), 1000);
  // Zero and the direct neighbours of the live handles: for a first engine 4659 and 4662 around
  // 4660 and 4661.
  for (QV_HANDLE bad : {QV_HANDLE{0}, a - 1, b + 1}) {
    EXPECT_EQ(QV_ClearData(bad), 1401) << bad;
    EXPECT_EQ(QV_Process(bad), 1401) << bad;
  }
  EXPECT_EQ(QV_ReleaseAddressObject(a), 0);
  // A released handle is invalid at once, so a second release is refused as a bad handle.
  EXPECT_EQ(QV_ReleaseAddressObject(a), 1401);
  EXPECT_EQ(QV_Process(a), 1401);
  EXPECT_EQ(QV_GetAddressObject(&c), 0);
  EXPECT_EQ(c, a);  // the lowest free index first
  // Teardown is refused while objects are out and the engine stays up, so the release below still
  // works. Only then does teardown succeed, and a further one finds no engine.
  EXPECT_EQ(QV_DeInitialize(), 1302);
  EXPECT_EQ(QV_ReleaseAllAddressObjects(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
  EXPECT_EQ(QV_DeInitialize(), -1300);

  QV_HANDLE next = 0;
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  EXPECT_EQ(QV_GetAddressObject(&next), 0);
  // If a was 4660, this is 5727. The ranges of successive engines do not overlap, so the stale
  // handle below is rejected instead of reaching a new object.
  EXPECT_EQ(next, a + kStep);
  EXPECT_EQ(QV_ClearData(a), 1401);  // a handle of the engine before
  EXPECT_EQ(QV_ReleaseAllAddressObjects(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  EXPECT_EQ(QV_GetAddressObject(&next), 0);
  EXPECT_EQ(next, a + 2 * kStep);
  EXPECT_EQ(QV_ReleaseAllAddressObjects(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

TEST(EngineLifecycleTest, CallsBeforeInitialisation) {
  QV_HANDLE h = 0;
  char buffer[64];
  uint32_t count = 7;
  EXPECT_EQ(QV_GetAddressObject(&h), -1300);
  EXPECT_EQ(QV_Process(4660), -1300);
  EXPECT_EQ(QV_GetResultCount(4660, &count), -1300);
  EXPECT_EQ(QV_GetConfigSettingsXML(buffer, sizeof buffer), -1300);
  EXPECT_EQ(QV_DeInitialize(), -1300);
  EXPECT_EQ(QV_ReleaseAllAddressObjects(), -1300);
  // The -1300 answers above are returned but not recorded: handle 0 still reads as OK.
  EXPECT_EQ(QV_GetLastError(0), 0);
  EXPECT_EQ(Extended(0), "Status code: 0: OK");
}

TEST(EngineLifecycleTest, FailedInitialisationsLeaveNoEngineAndReportThemselves) {
  const std::string config = SetConfig();
  // The second row names a file that does not exist yet expects 1003, not the -9901 of a failed
  // open: giving text and file together is itself the error. The last row shows that bad
  // parameters fail the start even when the configuration is good.
  const struct {
    const char* setConfigXml;
    const char* setConfigFile;
    const char* parametersXml;
    QV_STATUS status;
  } cases[] = {
      {nullptr, nullptr, nullptr, 1300},
      {config.c_str(), "/nonexistent/SetConfig.xml", nullptr, 1003},
      {"<SetConfig><General Unknown=\"1\"/></SetConfig>", nullptr, nullptr, 1101},
      {"<Other/>", nullptr, nullptr, 1101},
      {config.c_str(), nullptr, "<Parameters><Result MaxResultCount=\"abc\"/></Parameters>", 1101},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QV_Initialize(c.setConfigXml, c.setConfigFile, c.parametersXml, nullptr), c.status);
    EXPECT_EQ(QV_GetLastError(0), c.status);
    QV_HANDLE h = 0;
    EXPECT_EQ(QV_GetAddressObject(&h), -1300) << "no engine after " << c.status;
  }
  EXPECT_EQ(QV_Initialize(nullptr, "/nonexistent/SetConfig.xml", nullptr, nullptr), -9901);
  EXPECT_EQ(QV_GetLastError(0), -9901);
  EXPECT_EQ(Extended(0),
            "Status code: -9901: Critical error: A file operation failed\n"
            "File name: /nonexistent/SetConfig.xml\nFile open error");
  // A later successful initialisation clears the kept failure.
  EXPECT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  // A second start is refused without disturbing the running engine, which the teardown below
  // still finds.
  EXPECT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 1301);
  EXPECT_EQ(QV_DeInitialize(), 0);
  EXPECT_EQ(QV_GetLastError(0), 0);
}

TEST(EngineLifecycleTest, Utf16InitialisationAndMisalignment) {
  const std::vector<QV_WCHAR> config = Utf16(
      u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><SetConfig><General/></SetConfig>");
  EXPECT_EQ(QV_InitializeW(config.data(), 0xFFFFFFFFu, nullptr, nullptr, 0, nullptr), 900);
  EXPECT_EQ(QV_DeInitialize(), 0);
  // Two spare bytes: one shifts the copy to an odd address, the other is left over. The text is
  // the same one accepted above, so only its alignment can cause the 1005.
  std::vector<unsigned char> raw(config.size() * 2 + 2);
  std::memcpy(raw.data() + 1, config.data(), config.size() * 2);
  const QV_WCHAR* odd = reinterpret_cast<const QV_WCHAR*>(raw.data() + 1);
  EXPECT_EQ(QV_InitializeW(odd, 0xFFFFFFFFu, nullptr, nullptr, 0, nullptr), 1005);
  const std::vector<QV_WCHAR> empty = Utf16(u"");
  // A non-null pointer with length 0 counts as an empty document and gives 1101, whereas passing
  // no configuration at all gives 1300.
  EXPECT_EQ(QV_InitializeW(empty.data(), 0, nullptr, nullptr, 0, nullptr), 1101);
  EXPECT_NE(Extended(0).find("Empty XML string"), std::string::npos);
}

TEST(EngineLifecycleTest, MaxResultCountAboveTheLimitIsReduced) {
  const std::string config = SetConfig();
  // The start still succeeds, with 500 in place of 900, and the settings report below shows the
  // reduced value.
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr,
                          "<Parameters><Result MaxResultCount=\"50\"/></Parameters>", nullptr),
            500);
  EXPECT_EQ(Extended(0),
            "Status code: 500: " + std::string(QV_GetErrorMsg(500)) +
                "\nRequested MaxResultCount (50) in Parameters.xml is larger than the max. "
                "MaxResultCount defined in SetConfig.xml (20), it has therefore been reduced "
                "to 20");
  char buffer[16384];
  ASSERT_EQ(QV_GetParametersSettingsXML(buffer, sizeof buffer), 0);
  EXPECT_NE(std::strstr(buffer, "MaxResultCount=\"20\""), nullptr);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

TEST(EngineLifecycleTest, ContextsMustFitTheMemoryBudget) {
  const std::string two = SetConfig("MaxThreadCount=\"2\" MaxAddressObjectCount=\"2\"");
  // Two contexts of 60 MiB need 120 MiB, already more than the budget of 100 before the address
  // objects are counted.
  EXPECT_EQ(QV_Initialize(two.c_str(), nullptr, nullptr, nullptr), -9900);
  EXPECT_NE(Extended(0).find("OutOfMemory"), std::string::npos) << Extended(0);
  // The status and its text stay; the detail says what the budget had to hold.
  EXPECT_EQ(QV_GetLastError(0), -9900);
  EXPECT_NE(Extended(0).find("Status code: -9900: Critical error: A memory allocation request failed\n"),
            std::string::npos)
      << Extended(0);
  EXPECT_NE(Extended(0).find("\nMaxMemoryUsageMB=\"100\" is too small: it must hold "
                             "MaxThreadCount=\"2\" processing contexts of 60 MiB and "
                             "MaxAddressObjectCount=\"2\" address objects of 5312 KiB and their "
                             "buffers before any database is opened"),
            std::string::npos)
      << Extended(0);
  // 120 MiB of contexts plus 2 * 5312 KiB of objects is a little over 130 MiB, which 200 can hold
  // along with the buffers.
  const std::string big =
      SetConfig("MaxThreadCount=\"2\" MaxAddressObjectCount=\"2\" MaxMemoryUsageMB=\"200\"");
  EXPECT_EQ(QV_Initialize(big.c_str(), nullptr, nullptr, nullptr), 900);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

// In KiB these are 752, 5312 and 24512: 752 for one result and 240 more for each further one, as
// in 752 + 19 * 240 = 5312. The middle value is the object size quoted in the memory budget
// message, so a change here changes that text too.
TEST(EngineLifecycleTest, RegionSizesFollowTheResultLimit) {
  EXPECT_EQ(AddressObjectRegionBytes(1), 770048u);
  EXPECT_EQ(AddressObjectRegionBytes(20), 5439488u);
  EXPECT_EQ(AddressObjectRegionBytes(100), 25100288u);
}

TEST(EngineLifecycleTest, ExtendedMessageNeedsRoomForTheTerminator) {
  const std::string config = SetConfig();
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  const std::string expected = "Status code: 900: " + std::string(QV_GetErrorMsg(900));
  // Filled with 'x' so that the terminator at the front is known to come from the failed call. The
  // first read offers room for the text alone, the second for one byte more, which is just enough.
  std::vector<char> buffer(expected.size() + 1, 'x');
  EXPECT_EQ(QV_GetExtendedErrorMsg(0, buffer.data(), static_cast<uint32_t>(expected.size())),
            1901);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(QV_GetExtendedErrorMsg(0, buffer.data(), static_cast<uint32_t>(buffer.size())), 0);
  EXPECT_EQ(std::string(buffer.data()), expected);
  EXPECT_EQ(QV_GetExtendedErrorMsg(0, buffer.data(), 0), 1901);
  EXPECT_EQ(QV_GetLastError(0), 900);  // unchanged by the reads

  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  char small[8];
  EXPECT_EQ(QV_GetExtendedErrorMsg(ao, small, sizeof small), 1901);
  // Unlike the reads on handle 0, a failed read on an object replaces that object's status, so the
  // next message describes the 1901 itself. Handle 0 is not touched by it; its 900 has given way
  // to 0 since the object was fetched.
  EXPECT_EQ(QV_GetLastError(ao), 1901);
  EXPECT_EQ(QV_GetLastError(0), 0);
  const std::string message = Extended(ao);
  EXPECT_EQ(message.rfind("Status code: 1901: ", 0), 0u) << message;
  EXPECT_NE(message.find("kulBufferSize"), std::string::npos) << message;
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

}  // namespace
}  // namespace QV
