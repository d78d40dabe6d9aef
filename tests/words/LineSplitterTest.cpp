#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class LineSplitterTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  TestRegion region_;
};

struct SplitCase {
  std::int16_t kind;
  std::u16string line;
  std::u16string key;     // the first list's token
  std::u16string prefix;  // the second list's token
};

TEST_F(LineSplitterTest, KeysAndPrefixes) {
  const SplitCase cases[] = {
      // A trailing compass code gives two markers, moved to the end as one.
      {1, u"HIGH STREET NE", u"HGH$\u00A7", u"HG"},
      {1, u"ABBEY ROAD", u"AB$", u"AB"},
      // 12A is the words 12 and A; a short street type reads as its long form.
      {1, u"12A HIGH ST", u"12AHGH$", u"12"},
      {1, u"A12 HIGH ST", u"A12HGH$", u"A1"},
      {1, u"007 HIGH ST", u"7HGH$", u"7H"},
      {1, u"GEN DEL", u"GNDL", u"GN"},
      // Compass words inside words are split off and marked at the ends.
      {1, u"EASTFIELD ROAD", u"FLD$\u00A7", u"FL"},
      {1, u"NE HIGH ST", u"HGH$\u00A7", u"HG"},
      // Only compass words: the line itself, compacted.
      {1, u"NORTH EAST", u"NORTHEAST", u"NO"},
      // A compass code inside the text becomes its two letters.
      {1, u"HIGH NW ROAD", u"HGHNW$", u"HG"},
      {1, u"TWENTY ONE HIGH ST", u"21HGH$", u"21"},
      {1, u"SAINT MARYS WAY", u"SNTMRS$", u"SN"},
      {4, u"FLAT 3 APT", u"FLT3$", u"FL"},
      {1, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ 123", u"ABCDFGHJKLMNPQRSTVW", u"AB"},
  };
  for (const SplitCase& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, c.kind);
    ProcessorTokenList first(region_.get()), second(region_.get()), third(region_.get());
    tokenizer.SplitLine(U(c.line), first, second, third, true);
    EXPECT_EQ(Texts(first), Keys{c.key}) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(Texts(second), Keys{c.prefix}) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(third.Count(), 0u);
  }
}

TEST_F(LineSplitterTest, ReplaceEmptiesEveryList) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList first(region_.get()), second(region_.get()), third(region_.get());
  tokenizer.SplitLine(U(u"HIGH STREET"), first, second, third, true);
  tokenizer.SplitLine(U(u"HIGH STREET"), first, second, third, true);
  EXPECT_EQ(Texts(first), (Keys{u"HGH$"}));
  EXPECT_EQ(Texts(second), (Keys{u"HG"}));
  tokenizer.AddToken(U(u"OLD"), third, false);
  // A line that empties in preparation leaves no earlier key behind.
  tokenizer.SplitLine(U(u" -- () "), first, second, third, true);
  EXPECT_EQ(first.Count() + second.Count() + third.Count(), 0u);
  tokenizer.SplitLine(U(u"HIGH STREET"), first, second, third, true);
  tokenizer.SplitLine(U(u""), first, second, third, true);
  EXPECT_EQ(first.Count() + second.Count(), 0u);
}

TEST_F(LineSplitterTest, WithoutReplaceKeysGoToAllLists) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList first(region_.get()), second(region_.get()), third(region_.get());
  tokenizer.SplitLine(U(u"12 HIGH STREET NE"), first, second, third, false);
  EXPECT_EQ(Texts(first), (Keys{u"12HGH$\u00A7\u00A7", u"12HGH$\u00A7", u"%12",
                                u"12HIGHSTRETNE", u"12HGHSTRTN"}));
  EXPECT_EQ(Texts(second), (Keys{u"12HGH$\u00A7\u00A7"}));
  EXPECT_EQ(Texts(third), (Keys{u"12HGH$\u00A7", u"12"}));
}

}  // namespace
}  // namespace QV
