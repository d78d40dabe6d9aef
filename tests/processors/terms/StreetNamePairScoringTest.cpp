// Street-name pair scores, their kind-aware form and the abbreviated key of
// the key-text measure.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class PairProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_matchingLibrary;
};

class StreetNamePairScoringTest : public CountryProcessorFixture {};

UniString CodePoints(std::initializer_list<std::uint32_t> cps) {
  UniString s;
  for (const std::uint32_t c : cps) s.AppendCodePoint(c);
  return s;
}

TEST_F(StreetNamePairScoringTest, EqualNamesAndSpellingsOfOneStreet) {
  PairProbe p(Arguments(Country::kDEU, kProcessBatch));
  // Equal units, empty ones too, need no terms at all.
  EXPECT_EQ(p.ScoreStreetNamePair(Text(""), Text("")), 1000000);
  EXPECT_EQ(p.ScoreStreetNamePair(Text("LINDENSTR"), Text("LINDENSTR")), 1000000);
  // Case and a trailing dot do not count; a written-apart compound nearly so.
  EXPECT_EQ(p.ScoreStreetNamePair(Text("Main St."), Text("MAIN ST")), 1000000);
  EXPECT_GE(p.ScoreStreetNamePair(Text("LINDENALLEE"), Text("LINDEN ALLEE")), 950000);
  // Another name scores low; one side empty scores nothing.
  EXPECT_LT(p.ScoreStreetNamePair(Text("GOETHESTR"), Text("SCHILLERSTR")), 500000);
  EXPECT_EQ(p.ScoreStreetNamePair(Text("GOETHESTR"), Text("")), 0);
}

TEST_F(StreetNamePairScoringTest, ChineseNameBeginningOrEndingAnother) {
  PairProbe p(Arguments(Country::kCHN, kProcessBatch));
  const UniString two = CodePoints({0x4E2D, 0x5C71});
  const UniString three = CodePoints({0x4E2D, 0x5C71, 0x8DEF});
  const UniString ending = CodePoints({0x5317, 0x4E2D, 0x5C71});
  EXPECT_EQ(p.ScoreStreetNamePair(two, three), 950000);
  EXPECT_EQ(p.ScoreStreetNamePair(two, ending), 950000);
  // A one-character first name never takes the rule.
  EXPECT_NE(p.ScoreStreetNamePair(CodePoints({0x4E2D}), three), 950000);
  // Elsewhere the rule does not exist.
  PairProbe other(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_NE(other.ScoreStreetNamePair(two, three), 950000);
}

TEST_F(StreetNamePairScoringTest, KindAwareFormRefusesAVeryLongFirstText) {
  PairProbe p(Arguments(Country::kDEU, kProcessBatch));
  const std::string words = "ALPHA BETA GAMMA DELTA EPSILON ZETA ETA THETA IOTA KAPPA LAMBDA MU NU "
                            "XI OMICRON PI RHO SIGMA TAU UPSILON";
  const std::string first = words.substr(0, 100);
  ASSERT_EQ(first.size(), 100u);
  EXPECT_EQ(p.ScoreTextPair(2, 2, Text(first.c_str()), Text(first.substr(0, 40).c_str()), false), 0);
  EXPECT_GT(p.ScoreTextPair(2, 2, Text(first.c_str()), Text(first.substr(0, 41).c_str()), false), 0);
  // Street kind: the pair score, whatever the lengths.
  EXPECT_EQ(p.ScoreTextPair(0, 0, Text(first.c_str()), Text(first.c_str()), false), 1000000);
}

TEST_F(StreetNamePairScoringTest, FastCompletionBlendsWithTheStringSimilarity) {
  PairProbe batch(Arguments(Country::kDEU, kProcessBatch));
  PairProbe fast(Arguments(Country::kDEU, kProcessFastCompletion));
  const UniString a = Text("GOETHESTR");
  const UniString b = Text("GOETHEPLATZ");
  const std::int64_t s = batch.ScoreTextPair(a, b);
  ASSERT_EQ(fast.ScoreTextPair(0, 0, a, b, true), s);
  ASSERT_LT(s, 1000000);
  const std::int64_t t = fast.m_matchingLibrary.CompareStrings(kMatcher16, a, b, 2);
  const std::int64_t high = s > t ? s : t;
  const std::int64_t low = s > t ? t : s;
  EXPECT_EQ(fast.ScoreTextPair(a, b), (9 * high + low) / 10);
  // A full score is not blended.
  EXPECT_EQ(fast.ScoreTextPair(Text("Main St."), Text("MAIN ST")), 1000000);
}

TEST_F(StreetNamePairScoringTest, AbbreviationReplacedByTheReferenceDescriptor) {
  PairProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm input(&allocator);
  input.m_usNamePart = Text("CENTRAL AVENUE");
  UniString out;
  // The descriptor's last word ends the name: it gives way to the whole
  // descriptor.
  ASSERT_TRUE(p.BuildAbbreviatedKey(out, input, Text("PARK AVENUE")));
  EXPECT_EQ(Narrow(out), "__CENTRAL __PARK AVENUE_");
  // With a dot after the word, and with alternatives in the name.
  input.m_usNamePart = Text("CENTRAL AV.|MAIN AV.^^");
  ASSERT_TRUE(p.BuildAbbreviatedKey(out, input, Text("PARK AV")));
  EXPECT_EQ(Narrow(out), "__CENTRAL |MAIN ^^__PARK AV_");
  // The descriptor's first word is never tried.
  input.m_usNamePart = Text("CENTRAL AVENUE");
  EXPECT_FALSE(p.BuildAbbreviatedKey(out, input, Text("AVENUE")));
  EXPECT_FALSE(p.BuildAbbreviatedKey(out, input, Text("AVENUE PARK")));
}

}  // namespace
}  // namespace QV
