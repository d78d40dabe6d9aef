// FASTCOMPLETION through the C interface over a small British completion
// file: MANCHESTER with a street in its postcode, and AMBLESIDE and KESWICK,
// post towns of no street and no postcode. A town of no postcode completes
// from its first letters and typed whole, as a town of streets does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/BritishReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

Testing::ByteVector BritishCompletionFile() {
  Testing::BritishReferenceWriter w(6, 7);
  w.WriteCompletionKeys(true);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1, "GREATER MANCHESTER", SIZE_MAX);
  w.AddLocality("AMBLESIDE", 1, "CUMBRIA", SIZE_MAX);
  w.AddLocality("KESWICK", 1, "", SIZE_MAX);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1-20");
  return Testing::ByteVector(w.Build());
}

class GbrFastCompletionApiTest : public Testing::EngineFixture {
 protected:
  virtual Testing::ByteVector CompletionFile() { return BritishCompletionFile(); }
  void SetUp() override {
    const std::string path = temp.Write("GBR5FC.MD", CompletionFile());
    const std::string dir = path.substr(0, path.size() - std::string("GBR5FC.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"GBR\" "
                               "Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const char* locality) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"GBR\"/><Result Encoding=\"UTF-8\" MaxResultCount=\"5\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, locality), 0) << locality;
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::vector<std::string> Localities() {
    std::uint32_t n = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &n), 0);
    std::vector<std::string> names;
    for (std::uint32_t i = 1; i <= n; ++i) {
      char buffer[256] = {};
      QV_GetResultAddressElement(ao, i, "Locality", 1, nullptr, buffer, sizeof buffer);
      names.push_back(buffer);
    }
    return names;
  }

  Testing::TempFiles temp;
};

TEST_F(GbrFastCompletionApiTest, TownOfNoPostcodeCompletes) {
  const struct {
    const char* typed;
    const char* town;
  } cases[] = {
      {"Amble", "AMBLESIDE"},     {"AMBLESIDE", "AMBLESIDE"}, {"ambles", "AMBLESIDE"},
      {"Kes", "KESWICK"},         {"Keswick", "KESWICK"},     {"Manch", "MANCHESTER"},
      {"MANCHESTER", "MANCHESTER"},
  };
  for (const auto& c : cases) {
    Process(c.typed);
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << c.typed;
    const std::vector<std::string> towns = Localities();
    ASSERT_FALSE(towns.empty()) << c.typed;
    EXPECT_EQ(towns[0], c.town) << c.typed;
  }
}

// A prefix no town begins completes to nothing.
TEST_F(GbrFastCompletionApiTest, PrefixOfNoTownCompletesToNothing) {
  Process("Zyx");
  EXPECT_EQ(Result("ProcessStatus"), "Q0");
}

// Towns one prefix begins, all without a postcode: AMBLE, which other towns
// begin with, and the towns of "ABERD".
class GbrTownsOfOnePrefixTest : public GbrFastCompletionApiTest {
 protected:
  Testing::ByteVector CompletionFile() override {
    Testing::BritishReferenceWriter w(6, 7);
    w.WriteCompletionKeys(true);
    for (const char* town : {"ABERDEEN", "AMBLESTON", "ABERDARE", "AMBLESIDE", "AMBLE", "ABERDOUR"})
      w.AddLocality(town, 1, "", SIZE_MAX);
    return Testing::ByteVector(w.Build());
  }
};

// The towns the letters begin are all listed, best first: a town typed
// whole, or its letters typed in part, put it first before the longer
// names; towns of equal completion come in the order of the alphabet,
// whatever the order of the file.
TEST_F(GbrTownsOfOnePrefixTest, TownsOfThePrefixInTheirOrder) {
  const struct {
    const char* typed;
    std::vector<std::string> towns;
  } cases[] = {
      {"Amble", {"AMBLE", "AMBLESIDE", "AMBLESTON"}},
      {"Ambl", {"AMBLE", "AMBLESIDE", "AMBLESTON"}},
      {"Aberd", {"ABERDARE", "ABERDEEN", "ABERDOUR"}},
  };
  for (const auto& c : cases) {
    Process(c.typed);
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << c.typed;
    EXPECT_EQ(Localities(), c.towns) << c.typed;
  }
}

}  // namespace
}  // namespace QV
