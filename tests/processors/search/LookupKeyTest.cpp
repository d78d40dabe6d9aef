// The keyed lookup of a completed search text.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ProbeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_lookupResult;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::TryLookupKey;

  // One saved state with an exact postal code and a house number of
  // `numberQuality`.
  void SaveExactState(std::int32_t numberQuality) {
    m_matchStates.Clear();
    MatchState& s = m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = 900000;
    s.m_emPostalCode.m_i32Quality = 13;
    s.m_aResults[0].m_i32Quality = numberQuality;
    m_savedReferences.AppendNew();
    m_savedAttributes.AppendNew();
    m_stSavedStatesInUse = 1;
  }
};

// The entries of the keys name reference records 1 to 9, which the lookup
// result's matching reads.
class LookupKeyTest : public CountryProcessorFixture {
 protected:
  LookupKeyTest() {
    for (int i = 0; i < 9; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
  }
  Testing::ReferenceDataWriter writer;
};

TEST_F(LookupKeyTest, KeysAreCutTo28CharactersAndReadTheirEntry) {
  const std::string key28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";
  writer.AddKey(0, "MAIN ST N", {1, 2}, {3, 4}, 77);
  writer.AddKey(0, key28, {}, {}, 5);
  writer.AddKey(0, "_", {9}, {9}, 6);
  UseDatabase(writer, "DEU5BI.MD");
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  UniString text = Text("MAIN ST N");
  EXPECT_TRUE(p.TryLookupKey(text));
  EXPECT_EQ(p.m_lookupResult.position, 1u);
  EXPECT_EQ(p.m_lookupResult.values[0], 77u);
  EXPECT_EQ(p.m_lookupResult.values[1], 2u);
  EXPECT_EQ(Narrow(p.m_lookupResult.text), "MAIN ST N");
  // A key that is not there changes nothing.
  UniString absent = Text("MAIN ST S");
  EXPECT_FALSE(p.TryLookupKey(absent));
  EXPECT_EQ(p.m_lookupResult.position, 1u);
  EXPECT_EQ(Narrow(p.m_lookupResult.text), "MAIN ST N");
  UniString longer = Text((key28 + "34").c_str());
  EXPECT_TRUE(p.TryLookupKey(longer));
  EXPECT_EQ(Narrow(longer), key28);
  EXPECT_EQ(p.m_lookupResult.values[0], 5u);
  EXPECT_EQ(p.m_lookupResult.values[2], 0u);  // no id list: 0xFFFFFFFC read as 0
  EXPECT_EQ(p.m_lookupResult.values[3], 0u);
  UniString wide;
  wide.AppendCodePoint(0x4E01);
  EXPECT_TRUE(p.TryLookupKey(wide));
  EXPECT_EQ(p.m_lookupResult.values[0], 6u);
  UniString empty;
  EXPECT_FALSE(p.TryLookupKey(empty));
}

// A found key ends the variants unless an exact result still lacks its
// house number (street and number in the input).
TEST_F(LookupKeyTest, AFoundKeyEndsTheVariantsUnlessTheExactResultLacksItsNumber) {
  struct Case {
    std::uint32_t summary;
    std::int32_t numberQuality;
    bool found;
  };
  const Case cases[] = {{0xC, 7, false}, {0xC, 13, true}, {0xC, 9, true}, {0x4, 7, true}};
  writer.AddKey(0, "MAIN ST N", {1, 2}, {3, 4}, 77);
  UseDatabase(writer, "DEU5BI.MD");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.summary << " " << c.numberQuality);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.m_ui32TermSummary = c.summary;
    p.SaveExactState(c.numberQuality);
    UniString text = Text("MAIN ST N");
    EXPECT_EQ(p.TryLookupKey(text), c.found);
  }
}

}  // namespace
}  // namespace QV
