/*
 * Checks which words mark a house number and how a marker with its number is cut from either end
 * of a street text. The splitters return the part they cut and leave the rest in the argument;
 * when nothing fits they return an empty string and leave the text alone. The marker is optional
 * for them, but the number must be digits only.
 */
#include "parse/grammars/HouseNumberMarkerWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

// The whole text has to be the marker: "NR 12" fails because of the number behind it and NRX
// because of the extra letter. A point after NR and the accent in NUMERO make no difference.
TEST(HouseNumberMarkerWordsTest, MarkerWords) {
  struct Case {
    std::u16string text;
    bool marker;
  } cases[] = {{u"N", true},      {u"NR", true},   {u"NR.", true},  {u"#", true},
               {u"NUMERO", true}, {u"N\u00DAMERO", true}, {u"NR 12", false},
               {u"NO 5", false},  {u"", false},    {u"NRX", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsHouseNumberMarker(U16(c.text)), c.marker) << Narrow(c.text);
  }
  // The country lists are separate from the general markers: NR passes above, yet Germany's list
  // does not match it.
  EXPECT_FALSE(MatchesCountryMarkerList(U16(u"NR"), Country::kDEU));
  // An entry with no blanks around it also matches at the end of a longer word, as AB does in XAB.
  // An entry meant for whole words must bring its own blanks.
  static constexpr std::u16string_view kBare[] = {u"AB"};
  EXPECT_TRUE(MatchesPadded(kBare, U16(u"XAB")));
  EXPECT_TRUE(HasLexiconClass2000(U16(u"TOWER"), Country::kGBR));
  EXPECT_FALSE(HasLexiconClass2000(U16(u"STREET"), Country::kGBR));
}

// The blank between part and rest belongs to neither. 12A is not split off at either end, and "NR
// 12 B" gives nothing because the number is not last. "12 HAUPTSTRASSE" appears twice to show that
// each splitter looks only at its own end.
TEST(HouseNumberMarkerWordsTest, Splitters) {
  struct Case {
    std::u16string text;
    bool leading;
    std::u16string part;
    std::u16string rest;
  } cases[] = {
      {u"NR 12 HAUPTSTRASSE", true, u"NR 12", u"HAUPTSTRASSE"},
      {u"NR 12A", true, u"", u"NR 12A"},
      {u"HAUPTSTRASSE 12", true, u"", u"HAUPTSTRASSE 12"},
      {u"12 HAUPTSTRASSE", true, u"12", u"HAUPTSTRASSE"},  // no marker: the number alone
      {u"HAUPTSTRASSE NR 12", false, u"NR 12", u"HAUPTSTRASSE"},
      {u"HAUPTSTRASSE 12", false, u"12", u"HAUPTSTRASSE"},
      {u"HAUPTSTRASSE 12A", false, u"", u"HAUPTSTRASSE 12A"},
      {u"HAUPTSTRASSE NR 12 B", false, u"", u"HAUPTSTRASSE NR 12 B"},
      {u"12 HAUPTSTRASSE", false, u"", u"12 HAUPTSTRASSE"},
      {u"HAUPTSTRASSE", false, u"", u"HAUPTSTRASSE"},
  };
  for (const Case& c : cases) {
    // The splitter shortens this copy, so the row's own text stays whole for the failure messages.
    UniString text = U16(c.text);
    const UniString part = c.leading ? SplitLeadingMarkerNumber(text) : SplitTrailingMarkerNumber(text);
    EXPECT_EQ(Units(part), c.part) << Narrow(c.text);
    EXPECT_EQ(Units(text), c.rest) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
