// The text helpers beside the country rules: the split of a trailing street
// word and the Colombian street-word rewrite.

#include <gtest/gtest.h>

#include "CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

class RuleTermHelpersTest : public CountryProcessorFixture {};

TEST_F(RuleTermHelpersTest, TrailingStreetWordIsSplitOff) {
  struct Case {
    const char* text;
    const char* name;  // nullptr: no split
    const char* type;
  };
  RuleProcessor p(Arguments(Country::kIND, kProcessBatch));
  for (const Case& c : {
           Case{"MAIN ST", "MAIN", "ST"},
           Case{"ROSE GARDENS", "ROSE", "GARDENS"},
           Case{"ROSE GARDEN", "ROSE", "GARDEN"},
           Case{"MG MARG", "MG", "MARG"},
           Case{"MAINSTREET", nullptr, nullptr},
           Case{"ST", nullptr, nullptr},
           Case{"MAIN AVENUE", nullptr, nullptr},
       }) {
    SCOPED_TRACE(c.text);
    UniString name = Text("unchanged");
    UniString type = Text("unchanged");
    const bool split = p.SplitTrailingStreetWord(name, type, Text(c.text));
    EXPECT_EQ(split, c.name != nullptr);
    EXPECT_EQ(Narrow(name), c.name != nullptr ? c.name : "unchanged");
    EXPECT_EQ(Narrow(type), c.type != nullptr ? c.type : "unchanged");
  }
}

TEST_F(RuleTermHelpersTest, ColombianStreetWordsAreJoined) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: unchanged, false
  };
  RuleProcessor p(Arguments(Country::kCOL, kProcessBatch));
  for (const Case& c : {
           Case{"CLL 45 SUR 12 A", "CL 45S 12A"},
           Case{"CL 10 BIS 20", "CL 10B 20"},
           Case{"CL 10 NORTE 20", "CL 10 NORTE 20"},  // not changed: false
           Case{"CL 45 # 12", "CL 45 12"},            // a lone # is dropped
           Case{"CL 45 12-30 7", "CL 45 7"},          // mixed number words are dropped
           Case{"CALLE 10 BIS A", nullptr},            // one word with digits
           Case{"CLL 45", nullptr},
       }) {
    SCOPED_TRACE(c.text);
    UniString text = Text(c.text);
    const bool joined = p.JoinColombianStreetWords(text);
    const bool changes = c.expected != nullptr && std::string(c.expected) != c.text;
    EXPECT_EQ(joined, changes);
    EXPECT_EQ(Narrow(text), changes ? c.expected : c.text);
  }
}

}  // namespace
}  // namespace QV
