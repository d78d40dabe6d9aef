// The keyed lookup of a completed search text.

#include <gtest/gtest.h>

#include <string>

#include "CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Checks how TryLookupKey finds a text among the keys of a small reference file and fills
// m_lookupResult from the entry. One processor serves all the lookups, so the result of one hit is
// still there when the next call misses.
class ProbeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_lookupResult;
  using CountryProcessor::TryLookupKey;
};

class LookupKeyTest : public CountryProcessorFixture {};

TEST_F(LookupKeyTest, KeysAreCutTo28CharactersAndReadTheirEntry) {
  Testing::ReferenceDataWriter writer;
  // 26 letters and two digits make exactly 28 characters, the longest key that is looked up whole.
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
  // The cut is made in the caller's own text: 30 characters went in and 28 are left, without the
  // added 34.
  EXPECT_EQ(Narrow(longer), key28);
  EXPECT_EQ(p.m_lookupResult.values[0], 5u);
  EXPECT_EQ(p.m_lookupResult.values[2], 0u);  // no id list: 0xFFFFFFFC read as 0
  EXPECT_EQ(p.m_lookupResult.values[3], 0u);
  UniString wide;
  wide.AppendCodePoint(0x4E01);
  // The one character 0x4E01 finds the entry stored under the underscore, whose value is 6.
  EXPECT_TRUE(p.TryLookupKey(wide));
  EXPECT_EQ(p.m_lookupResult.values[0], 6u);
  UniString empty;
  EXPECT_FALSE(p.TryLookupKey(empty));
}

}  // namespace
}  // namespace QV
