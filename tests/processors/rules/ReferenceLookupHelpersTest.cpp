// The country rules' look-ups in the reference data: the values of a
// lookup id's coded text, and a postal code cut off a place name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class LookupProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::FindTextInLookupValues;
  using CountryProcessor::m_bResultSettled;
  using CountryProcessor::SplitPostalCodeFromName;
};

// What SplitPostalCodeFromName leaves of `text`.
struct SplitOutcome {
  bool result;
  std::string postalCode;
  std::string rest;
  std::string name;
};
SplitOutcome Split(LookupProbe& p, const char* text) {
  UniString rest = Text(text);
  UniString postalCode = Text("OLD");
  UniString name = Text("OLD");
  const bool result = p.SplitPostalCodeFromName(rest, postalCode, name);
  return {result, Narrow(postalCode), Narrow(rest), Narrow(name)};
}

class ReferenceLookupHelpersTest : public CountryProcessorFixture {
 protected:
  // Lookup ids 1, 2, ... are the texts in order.
  void UseLookupTexts(const std::vector<std::string>& texts) {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    for (const std::string& t : texts) writer.AddLookupString(0, t);
    UseDatabase(writer, "CAN5BI.MD");
  }
};

TEST_F(ReferenceLookupHelpersTest, ValuesOfALookupId) {
  UseLookupTexts({
      "_NORTH BAY__|NORTH BAY WEST\xA4L11111|A1",             // 1
      "A_X_|B_Y_\xA4L1111|L11111",                             // 2: short L code first
      "P_X_\xA4P111",                                          // 3: short P code
      "_SEVEN_|_LETTER_|_OK_\xA4L71111|LA1111|L21111",         // 4: codes passed over
      "_A_|_B_\xA4L11111",                                     // 5: lists of unequal length
      "_BAVARIA__BY|_BAYERN_\xA4P1011|A1",                     // 6: a province
      "",                                                      // 7: empty
      "_" + std::string(300, 'A') + "_|_LONG_\xA4L11111|L21111",  // 8: over 256 bytes
  });
  const struct {
    std::uint32_t id;
    const char* text;
    bool found;
    std::uint64_t level;
    std::uint64_t kind;
    bool invalid;  // status 206
    bool settled;
  } cases[] = {
      {1, "North Bay", true, 0, 5, false, false},
      {1, "north bay west", true, 0, 5, false, false},  // the added form
      {1, "North", false, 0, 0, false, false},
      {2, "Y", false, 0, 0, true, true},  // the walk ends at the short code
      {3, "X", false, 0, 0, true, true},
      {4, "SEVEN", false, 0, 0, false, false},
      {4, "LETTER", false, 0, 0, false, false},
      {4, "OK", true, 1, 5, false, false},
      {5, "A", false, 0, 0, true, false},
      {6, "bavaria", true, 0, 5, false, false},  // a province value reports 5
      {6, "BAYERN", true, 0, 6, false, false},   // its added form the term's kind
      {7, "A", false, 0, 0, false, false},
      {8, "LONG", true, 1, 5, false, false},  // read whole
      {0, "A", false, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    LookupProbe p(Arguments(Country::kCAN, kProcessBatch));
    std::uint64_t level = 99;
    std::uint64_t kind = 99;
    EXPECT_EQ(p.FindTextInLookupValues(Text(c.text), c.id, level, kind), c.found) << c.text;
    EXPECT_EQ(level, c.found ? c.level : 99u) << c.text;
    EXPECT_EQ(kind, c.found ? c.kind : 99u) << c.text;
    EXPECT_EQ(p.GetStatus() == 206, c.invalid) << c.text;
    EXPECT_EQ(p.m_bResultSettled, c.settled ? 1 : 0) << c.text;
  }
}

TEST_F(ReferenceLookupHelpersTest, TheTermsKeepTheValuesTheyTook) {
  UseLookupTexts({"_NORTH BAY__|NORTH BAY WEST\xA4L11111|A1"});
  LookupProbe p(Arguments(Country::kCAN, kProcessBatch));
  std::uint64_t level = 0;
  std::uint64_t kind = 0;
  ASSERT_TRUE(p.FindTextInLookupValues(Text("NORTH BAY"), 1, level, kind));
  const SearchTerm& term = p.m_searchTerms[0];
  EXPECT_EQ(term.m_i64Kind, kTermLocality);
  EXPECT_EQ(term.m_i64SubKind, 0);
  EXPECT_EQ(Narrow(term.m_usWorkingText), "_NORTH BAY__");
  EXPECT_EQ(Narrow(term.m_usEntryText), "NORTH BAY");
  // The locality term already holds the value: not reported again.
  EXPECT_FALSE(p.FindTextInLookupValues(Text("NORTH BAY"), 1, level, kind));
}

TEST_F(ReferenceLookupHelpersTest, AnAddedFormWithoutAnyTermIsPassedOver) {
  UseLookupTexts({"_WEST_\xA4" "A1"});
  LookupProbe p(Arguments(Country::kCAN, kProcessBatch));
  std::uint64_t level = 0;
  std::uint64_t kind = 0;
  EXPECT_FALSE(p.FindTextInLookupValues(Text("WEST"), 1, level, kind));
  EXPECT_EQ(p.m_searchTerms.Count(), 0u);
}

class PostalCodeSplitTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    // Postal code 2196 links id 7, which SANDTON posts; ROSEBANK is a
    // locality key of another id; 219 is a postal code of three
    // characters.
    Testing::ReferenceDataWriter writer;
    writer.AddIdRecord({7}, {}, {});
    writer.AddKey(1, "2196", {1}, {1});
    writer.AddKey(1, "219", {1}, {1});
    writer.AddKey(0, "SANDTON", {7}, {1});
    writer.AddKey(0, "ROSEBANK", {9}, {1});
    UseDatabase(writer, "ZAF5BI.MD");
  }
};

TEST_F(PostalCodeSplitTest, PostalCodeAtEitherEndAndTheName) {
  const struct {
    const char* text;
    const char* postalCode;
    const char* rest;
    const char* name;
    bool result;
  } cases[] = {
      {"Sandton 2196", "2196", "Sandton", "Sandton", true},
      {"2196 Sandton", "2196", "Sandton", "Sandton", true},
      {"Rosebank 2196", "2196", "Rosebank", "Rosebank", false},  // not of that code
      {"Sandton 219", "", "Sandton 219", "", false},  // not the postal-code length
      {"Sandton", "", "Sandton", "Sandton", false},
      {"Nowhere", "", "Nowhere", "", false},
      {"2196", "2196", "", "", false},
      {"", "", "", "", false},
  };
  for (const auto& c : cases) {
    LookupProbe p(Arguments(Country::kZAF, kProcessBatch));
    p.m_bPostalCodeLength = 4;
    const SplitOutcome split = Split(p, c.text);
    EXPECT_EQ(split.result, c.result) << c.text;
    EXPECT_EQ(split.postalCode, c.postalCode) << c.text;
    EXPECT_EQ(split.rest, c.rest) << c.text;
    EXPECT_EQ(split.name, c.name) << c.text;
  }
}

TEST_F(PostalCodeSplitTest, AWordThatIsNoKeyIsNoPostalCodeWithoutALength) {
  // With no postal-code length known, an unknown word must not pass for a
  // postal code of length 0.
  LookupProbe p(Arguments(Country::kZAF, kProcessBatch));
  p.m_bPostalCodeLength = 0;
  const SplitOutcome split = Split(p, "Sandton Central");
  EXPECT_FALSE(split.result);
  EXPECT_EQ(split.postalCode, "");
  EXPECT_EQ(split.rest, "Sandton Central");
}

TEST_F(ReferenceLookupHelpersTest, WithoutReferenceDataNothingIsFound) {
  LookupProbe p(Arguments(Country::kZAF, kProcessBatch));
  p.m_bPostalCodeLength = 4;
  const SplitOutcome split = Split(p, "Sandton 2196");
  EXPECT_FALSE(split.result);
  EXPECT_EQ(split.postalCode, "");
  EXPECT_EQ(split.rest, "Sandton 2196");
  EXPECT_EQ(split.name, "");
  std::uint64_t level = 0;
  std::uint64_t kind = 0;
  EXPECT_FALSE(p.FindTextInLookupValues(Text("SANDTON"), 1, level, kind));
}

}  // namespace
}  // namespace QV
