// US street splitting and compass words: bare streets split into
// directionals, types and name; compass patterns; the directional test.

#include <gtest/gtest.h>

#include "tests/processors/base/WideTextSupport.h"
#include "tests/processors/countries/usa/UsaProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Each row is a fresh candidate whose only street text sits in element 0. The split moves it into
// the elements numbered beside the fields, which are the indexes List reads below. At least one
// word stays as the name: NORTH WEST alone gives the name NORTH and the trailing WEST, although
// before 5TH AVE the pair is one leading directional.
TEST_F(UsaProcessorTest, BareStreetsSplitAroundTheName) {
  struct Case {
    const char* street;
    const char* leadDirectional;  // 5
    const char* leadType;         // 3
    const char* name;             // 2
    const char* trailType;        // 4
    const char* trailDirectional; // 6
  } cases[] = {
      {"N MAIN ST", "N", "", "MAIN", "ST", ""},
      {"MAIN ST NW", "", "", "MAIN", "ST", "NW"},
      {"MAIN ST NORTH WEST", "", "", "MAIN", "ST", "NORTH WEST"},
      {"OAK N W", "", "", "OAK N", "", "W"},  // "N W" is no compass word
      {"NORTH WEST 5TH AVE", "NORTH WEST", "", "5TH", "AVE", ""},
      {"AVENUE A", "", "AVENUE", "A", "", ""},
      {"MAIN N", "", "", "MAIN", "", "N"},
      {"BROADWAY", "", "", "BROADWAY", "", ""},
      {"n  main   st ", "N", "", "MAIN", "ST", ""},
      {"SOUTHEAST 12TH ST", "SOUTHEAST", "", "12TH", "ST", ""},
      {"NORTH WEST", "", "", "NORTH", "", "WEST"},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    auto c = Street(k.street);
    usa.SplitBareStreets(*c);
    EXPECT_EQ(List(*c, 0, 5), k.leadDirectional) << k.street;
    EXPECT_EQ(List(*c, 0, 3), k.leadType) << k.street;
    EXPECT_EQ(List(*c, 0, 2), k.name) << k.street;
    EXPECT_EQ(List(*c, 0, 4), k.trailType) << k.street;
    EXPECT_EQ(List(*c, 0, 6), k.trailDirectional) << k.street;
    // The split empties the bare text even where nothing is cut off, as for BROADWAY, so the
    // street is not held twice.
    EXPECT_EQ(List(*c, 0, 0), "") << k.street;
    // A name of two words, OAK N, is also stored as a single item, not one per word.
    EXPECT_EQ(c->GetStreetElementList(0, 2).Count(), 1u) << k.street;  // one item
  }
}

TEST_F(UsaProcessorTest, OnlyTheFirstBareLevelOneStreetSplits) {
  CountryProcessorUSA& usa = Usa();
  // A text above U+00FF goes whole into the name.
  auto wide = std::make_unique<CandidateRecord>(&allocator);
  wide->AddStreetEntry(0x1, 0, 0);
  const UniString text = Wide(u"N \u4E2D\u5C71 ST");
  wide->SetStreetElementListText(0, 0, text);
  usa.SplitBareStreets(*wide);
  // All 7 characters arrive in the name. The length is compared because the two wide characters
  // have no narrow form, and the empty element 5 shows that the leading N was not cut off.
  EXPECT_EQ(wide->GetStreetElementList(0, 2).JoinText().GetCharLength(), text.GetCharLength());
  EXPECT_TRUE(wide->GetStreetElementList(0, 5).IsEmpty());

  // A named entry, and a second street, stay as they are.
  auto named = Street("N MAIN ST");
  // Text in the name element is enough to make the entry count as already split, so element 0
  // keeps its text.
  named->SetStreetElementListText(0, 2, Text("MAIN"));
  usa.SplitBareStreets(*named);
  EXPECT_EQ(List(*named, 0, 0), "N MAIN ST");
  auto two = Street("N MAIN ST");
  // Flag 0x2 takes the first street out of level 1, so the split passes over it and works on entry
  // 1.
  two->SetStreetLevelFlags(0, 0x2);
  two->SetStreetElementListText(two->AddStreetEntry(0x1, 0, 0), 0, Text("S ELM AVE"));
  usa.SplitBareStreets(*two);
  EXPECT_EQ(List(*two, 0, 0), "N MAIN ST");
  EXPECT_EQ(List(*two, 1, 2), "ELM");
  EXPECT_EQ(List(*two, 1, 5), "S");

  // Route streets are normalised before the split.
  auto route = Street("RFD 3");
  usa.SplitBareStreets(*route);
  EXPECT_EQ(List(*route, 0, 2), "RR 3");
  // No level-1 street: nothing.
  auto none = Street("N MAIN ST");
  none->SetStreetLevelFlags(0, 0x2);
  usa.SplitBareStreets(*none);
  EXPECT_EQ(List(*none, 0, 0), "N MAIN ST");
}

// With kind 0 a compass word is expanded into its long and short forms and the key is not written.
// With kind 1, SE is treated like an ordinary word and fills both outputs. Full stops and hyphens
// drop out or become blanks, while the apostrophe stays.
TEST_F(UsaProcessorTest, WordPatterns) {
  struct Case {
    const char* word;
    std::int64_t kind;
    const char* pattern;
    const char* key;  // "<kept>": untouched
  } cases[] = {
      {"SE", 0, "SOUTH EAST|SOUTH~EAST^S~E^", "<kept>"},
      {"N", 0, "NORTH^N|?NTH|?NRTH^", "<kept>"},
      {"NORTHWEST", 0, "NORTH WEST|NORTH~WEST^N~W^", "<kept>"},
      {"SE", 1, "?SE^^", "?SE^^"},
      {"ST. MARY", 0, "?ST MARY^^", "?ST MARY^^"},
      {"O'HARA-DR", 1, "?O'HARA DR^^", "?O'HARA DR^^"},
      {"--", 0, "", ""},
      {"", 0, "", ""},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    // Both outputs start filled, so a row with an empty result proves that the old text was
    // cleared, and "<kept>" proves that the key was not touched.
    UniString pattern = Text("old");
    UniString key = Text("<kept>");
    usa.BuildWordPatterns(pattern, key, Text(k.word), k.kind);
    EXPECT_EQ(Narrow(pattern), k.pattern) << k.word;
    EXPECT_EQ(Narrow(key), k.key) << k.word;
  }
  // A word above U+00FF: blanks in the pattern, kept in the key.
  UniString pattern(&allocator);
  UniString key(&allocator);
  usa.BuildWordPatterns(pattern, key, Wide(u"A\u4E2D"), 1);
  // The blank left by the wide character is gone from the end of the pattern. In the key, the
  // question mark after A is that character as Narrow shows it.
  EXPECT_EQ(Narrow(pattern), "?A^^");
  EXPECT_EQ(Narrow(key), "A?^^");
}

// Only the end of the text counts, so SE 5TH AVE fails. N W passes on its last word alone, and E.
// fails because the full stop is not stripped.
TEST_F(UsaProcessorTest, DirectionalEndings) {
  struct Case {
    const char* text;
    bool directional;
  } cases[] = {
      {"5TH AVE SE", true},  {"SE 5TH AVE", false}, {"NORTHWEST", true},
      {"MAIN ST NORTH", true}, {"N W", true},       {"", false},
      {"MAIN ST E.", false},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    EXPECT_EQ(usa.EndsWithDirectional(Text(k.text)), k.directional) << k.text;
    EXPECT_EQ(usa.KeepsResultValue(Text(k.text)), k.directional) << k.text;
  }
  // The whole text must be a compass word in capitals: two full words may be separated by a blank,
  // two single letters may not.
  EXPECT_TRUE(CountryProcessorUSA::IsCompassWord(Text("NORTH WEST")));
  EXPECT_TRUE(CountryProcessorUSA::IsCompassWord(Text("SOUTHEAST")));
  EXPECT_FALSE(CountryProcessorUSA::IsCompassWord(Text("N W")));
  EXPECT_FALSE(CountryProcessorUSA::IsCompassWord(Text("north")));
}

}  // namespace
}  // namespace QV::ProcessorTesting
