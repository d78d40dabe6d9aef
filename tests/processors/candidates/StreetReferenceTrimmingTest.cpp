// The street of a candidate trimmed to the reference name it matched,
// through the result-building slot: the wide-script cut, the word-by-word
// shortening under its score, and the conditions that leave it alone.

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

class TrimProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bStreetReferenceByCharacters;
  using CountryProcessor::m_bStreetReferenceExtras;
  using CountryProcessor::m_usStreetReferenceText;
  using CountryProcessor::WriteResultStreetLine;

  // The matched street of quality 7 without an input-term row, on a
  // reference entry.
  ElementMatch& Street(const char* text) {
    ElementMatch& s = Match(kTermStreet, 0);
    s.m_usText = Text(text);
    s.m_i32Quality = 7;
    s.m_i64InputTermRow = -1;
    s.m_i32Index = 3;
    return s;
  }
};

using StreetReferenceTrimmingTest = CountryProcessorFixture;

// A candidate whose level-1 street reads `text` (list 0).
void AddStreet(CandidateRecord& candidate, const UniString& text) {
  const std::uint64_t s = candidate.AddStreetEntry(0x1, 0, 0);
  candidate.SetStreetElementListText(s, 0, text);
}

UniString Wide(const char16_t* units) {
  return UniString::ConstructFromUnitsCounted(units, static_cast<std::uint32_t>(
                                                         std::char_traits<char16_t>::length(units)));
}

std::string StreetText(const CandidateRecord& candidate) {
  UniString text;
  candidate.GetFullStreetText(0, text);
  return Narrow(text);
}

TEST_F(StreetReferenceTrimmingTest, WideScriptStreetIsCutToTheReference) {
  // The reference "Zhongshan Road" (three characters).
  const UniString road = Wide(u"\u4E2D\u5C71\u8DEF");
  const UniString longer = Wide(u"\u4E2D\u5C71\u8DEF\u4E00\u6BB5");
  const UniString front = Wide(u"\u4E1C\u4E2D\u5C71\u8DEF");
  const UniString city = Wide(u"\u5317\u4EAC\u4E2D\u5C71\u8DEF");
  struct Case {
    Country::Index country;
    const UniString* matched;
    bool cut;
  };
  const Case cases[] = {
      {Country::kCHN, &city, true},     // ends with it, two more characters
      {Country::kCHN, &longer, true},   // begins with it
      {Country::kCHN, &front, false},   // one character more at the front only
      {Country::kDEU, &longer, false},  // not a country of the cut (nor longer than the input)
  };
  for (const Case& c : cases) {
    TrimProbe p(Arguments(c.country, kProcessBatch));
    ElementMatch& s = p.Match(kTermStreet, 0);
    s.m_usText = *c.matched;
    s.m_i32Quality = 7;
    s.m_i64InputTermRow = -1;
    s.m_i32Index = 3;
    p.m_usStreetReferenceText = road;
    CandidateRecord candidate(&allocator);
    AddStreet(candidate, *c.matched);
    p.WriteResultStreetLine(candidate, p.m_matchState);
    UniString after;
    candidate.GetFullStreetText(0, after);
    EXPECT_EQ(SameUnits(after, road), c.cut) << Narrow(*c.matched);
  }
}

TEST_F(StreetReferenceTrimmingTest, LongerMatchedTextLosesItsTail) {
  TrimProbe p(Arguments(Country::kFRA, kProcessBatch));
  p.Street("RUE DE LA PAIX PARIS CEDEX");
  p.m_usStreetReferenceText = Text("RUE DE LA PAIX");
  CandidateRecord candidate(&allocator);
  AddStreet(candidate, Text("RUE PAIX"));
  p.WriteResultStreetLine(candidate, p.m_matchState);
  EXPECT_EQ(StreetText(candidate), "RUE DE LA PAIX");
}

TEST_F(StreetReferenceTrimmingTest, TrimmedOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* label;
    std::int32_t quality;
    std::int64_t row;
    std::int32_t index;
    std::uint8_t extras;
    const char* reference;
    const char* after;
  };
  const Case cases[] = {
      {"every condition holds", 7, -1, 3, 0, "RUE DE LA PAIX", "RUE DE LA PAIX"},
      {"quality 13", 13, -1, 3, 0, "RUE DE LA PAIX", "RUE PAIX"},
      {"linked to an input row", 7, 0, 3, 0, "RUE DE LA PAIX", "RUE PAIX"},
      {"no reference entry", 7, -1, -1, 0, "RUE DE LA PAIX", "RUE PAIX"},
      {"the entry has extra texts", 7, -1, 3, 1, "RUE DE LA PAIX", "RUE PAIX"},
      {"already the reference", 7, -1, 3, 0, "RUE DE LA PAIX PARIS CEDEX", "RUE PAIX"},
  };
  for (const Case& c : cases) {
    TrimProbe p(Arguments(Country::kFRA, kProcessBatch));
    ElementMatch& s = p.Street("RUE DE LA PAIX PARIS CEDEX");
    s.m_i32Quality = c.quality;
    s.m_i64InputTermRow = c.row;
    s.m_i32Index = c.index;
    p.m_bStreetReferenceExtras = c.extras;
    p.m_usStreetReferenceText = Text(c.reference);
    CandidateRecord candidate(&allocator);
    AddStreet(candidate, Text("RUE PAIX"));
    p.WriteResultStreetLine(candidate, p.m_matchState);
    EXPECT_EQ(StreetText(candidate), c.after) << c.label;
  }
}

}  // namespace
}  // namespace QV
