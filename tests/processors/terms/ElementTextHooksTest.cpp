// Country changes of element texts: term prefixes, leading zeros, bare
// street addresses and house-number texts.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Runs the country-dependent text hooks of the processor on small inputs and compares the
// rewritten texts, flags and masks. The probe makes inherited members public so that a test can
// set the state a hook reads and look at what it leaves behind. Most tests are tables of cases,
// and each case builds a new probe for its country, because the remainder, the quality and the
// position mask live in the processor and would otherwise carry over.
class TextHookProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bHyphenEscape;
  using CountryProcessor::m_bUnitFlag;
  using CountryProcessor::m_i32ElementCount;
  using CountryProcessor::m_ui32StatusPositionMask;
  using CountryProcessor::m_usHouseNumberRemainder;
};

using ElementTextHooksTest = CountryProcessorFixture;

TEST_F(ElementTextHooksTest, HouseNumberTexts) {
  struct Case {
    Country::Index country;
    bool escape;
    const char16_t* number;
    const char16_t* result;
    const char16_t* remainder;
  };
  const Case cases[] = {
      {Country::kKOR, false, u"12\uBC88\uC9C03\uD638", u"12-3", u""},
      {Country::kKOR, false, u"\uBC88\uC9C03\uD638", u"\uBC88\uC9C03\uD638", u""},
      {Country::kTHA, false, u"123/45 MOO 6", u"123/45", u"MOO 6"},
      {Country::kTHA, false, u"12A", u"12A", u""},
      {Country::kMAC, false, u"", u"S/N", u""},
      {Country::kDEU, false, u" 12 a ", u"12 A", u""},
      {Country::kDEU, true, u"1-2-3-4", u"1\\-2-3\\-4", u""},
      {Country::kDEU, true, u"1-2-3", u"1\\-2-3", u""},
  };
  for (const Case& c : cases) {
    TextHookProbe p(Arguments(c.country, kProcessBatch));
    p.m_bHyphenEscape = c.escape ? 1 : 0;
    CandidateRecord record(&allocator);
    InputTerm& input = p.AddInput(kTermStreet, "MAIN");
    // The number replaces whatever AddInput prepared, so the hook sees the raw text of the case,
    // spaces and lower case included.
    input.m_usNumberText = Wide(c.number);
    p.NormalizeHouseNumberTerm(record, input);
    // The expected pointer is wrapped in a string so that characters are compared and not
    // addresses.
    EXPECT_EQ(UnitsOf(input.m_usNumberText), std::u16string(c.result)) << Narrow(Wide(c.number));
    EXPECT_EQ(UnitsOf(p.m_usHouseNumberRemainder), std::u16string(c.remainder));
  }
}

TEST_F(ElementTextHooksTest, BareStreetAddresses) {
  struct Case {
    Country::Index country;
    const char* street;
    bool bare;
  };
  // The whole street text has to be the bare word, in either case: Str passes, but STR. with its
  // full stop and HAUPTSTR do not. Austria refuses even STRASSE, so the rule is not shared by all
  // German-speaking countries.
  for (const Case& c : {Case{Country::kDEU, "STRASSE", true}, Case{Country::kDEU, "Str", true},
                        Case{Country::kDEU, "STR.", false}, Case{Country::kDEU, "HAUPTSTR", false},
                        Case{Country::kAUT, "STRASSE", false}}) {
    TextHookProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    record.AddStreetEntry(0x1, 0, 0);
    record.SetStreetElementListText(0, 2, Text(c.street));
    EXPECT_EQ(p.IsBareStreetAddress(record), c.bare) << c.street;
  }
  struct IrishCase {
    const char* building;
    bool bare;
  };
  // For Ireland the building text decides: a single letter, alone or after BLOCK, counts as bare,
  // and AB or ABC does not.
  for (const IrishCase& c : {IrishCase{"BLOCK A", true}, IrishCase{"BLOCK ABC", false},
                             IrishCase{"A", true}, IrishCase{"AB", false}}) {
    TextHookProbe p(Arguments(Country::kIRL, kProcessBatch));
    CandidateRecord record(&allocator);
    record.AddBuildingEntry(0x1, 0, 0);
    record.SetBuildingElementListText(0, 1, Text(c.building));
    EXPECT_EQ(p.IsBareStreetAddress(record), c.bare) << c.building;
    // A street entry without any text already ends the bare state, whatever the building says.
    record.AddStreetEntry(0x1, 0, 0);
    EXPECT_FALSE(p.IsBareStreetAddress(record));
  }
}

TEST_F(ElementTextHooksTest, GermanLeadingZeros) {
  for (const char* text : {"0012", "01", "0"}) {
    TextHookProbe p(Arguments(Country::kDEU, kProcessBatch));
    // Starting from 13 makes a lowered quality visible. 0012 and 01 both drop it to 12, although
    // 01 keeps its text; a lone 0 changes neither text nor quality.
    p.m_matchState.m_aResults[0].m_i32Quality = 13;
    InputTerm& input = p.AddInput(kTermStreet, text);
    p.NormalizeInputTermText(input, p.m_matchState);
    const std::string expected = std::string(text) == "0012" ? "12" : text;
    EXPECT_EQ(Narrow(TermText(input)), expected);
    EXPECT_EQ(p.m_matchState.m_aResults[0].m_i32Quality, std::string(text) == "0" ? 13 : 12);
  }
}

TEST_F(ElementTextHooksTest, SearchTermPrefixes) {
  TextHookProbe tha(Arguments(Country::kTHA, kProcessBatch));
  UniString head;
  UniString text = Wide(u"\u0E2D\u0E33\u0E40\u0E20\u0E2D\u0E40\u0E21\u0E37\u0E2D\u0E07");
  // The five characters of the prefix are cut from the front and the five of the name remain.
  tha.SplitSearchTermPrefix(head, text, kTermLocality);
  EXPECT_EQ(UnitsOf(text), u"\u0E40\u0E21\u0E37\u0E2D\u0E07");
  UniString province = Wide(u"\u0E08.\u0E40\u0E0A\u0E35\u0E22\u0E07\u0E43\u0E2B\u0E21\u0E48");
  tha.SplitSearchTermPrefix(head, province, kTermLocality);  // a province prefix: kept
  EXPECT_EQ(province.GetCharLength(), 11u);
  // The same text of 11 characters now loses its two-character prefix, leaving 9. Which prefixes
  // are cut thus depends on the term kind passed.
  tha.SplitSearchTermPrefix(head, province, kTermProvince);
  EXPECT_EQ(province.GetCharLength(), 9u);
}

TEST_F(ElementTextHooksTest, StatusPositionsOfMissingElements) {
  struct Case {
    Country::Index country;
    const char* letters;
    std::int32_t elements;
    std::uint8_t unitFlag;
    std::uint32_t mask;
  };
  // A letter that is absent clears its group of bits. For B alone the four groups 0x3C0, 0xC00,
  // 0x4000 and 0x10000 go, leaving 0xB03F. With S present 0x3C0 stays, and the unit flag then also
  // saves 0x4000, leaving 0xF3FF; without S the flag saves nothing. An empty letter text clears
  // nothing at all.
  const Case cases[] = {
      {Country::kDEU, "SDBUO", 1, 0, 0x1FFFFu},
      {Country::kDEU, "B", 1, 0, 0x1FFFFu & ~0x3C0u & ~0xC00u & ~0x4000u & ~0x10000u},
      {Country::kDEU, "B", 2, 0, 0x1FFFFu},  // more elements: nothing cleared
      {Country::kDEU, "", 1, 0, 0x1FFFFu},
      {Country::kDEU, "SB", 1, 1, 0x1FFFFu & ~0xC00u & ~0x10000u},  // unit kept beside a street
      {Country::kDEU, "B", 1, 1, 0x1FFFFu & ~0x3C0u & ~0xC00u & ~0x4000u & ~0x10000u},
  };
  for (const Case& c : cases) {
    TextHookProbe p(Arguments(c.country, kProcessBatch));
    p.m_ui32StatusPositionMask = 0x1FFFF;
    p.m_i32ElementCount = c.elements;
    p.m_bUnitFlag = c.unitFlag;
    p.NarrowStatusPositionMask(Text(c.letters), p.m_matchState);
    EXPECT_EQ(p.m_ui32StatusPositionMask, c.mask) << c.letters;
  }
  // A US building match keeps the building position.
  TextHookProbe usa(Arguments(Country::kUSA, kProcessBatch));
  usa.m_ui32StatusPositionMask = 0x1FFFF;
  usa.EnsureMatchRows(0)->m_aMatches[kTermBuilding].m_i32Kind = 2;
  usa.NarrowStatusPositionMask(Text("SDUO"), usa.m_matchState);
  EXPECT_EQ(usa.m_ui32StatusPositionMask, 0x1FFFFu);
  // A Japanese second street level of kind 2.
  TextHookProbe jpn(Arguments(Country::kJPN, kProcessBatch));
  jpn.m_ui32StatusPositionMask = 0x1FFFF;
  // Five elements would stop the clearing seen in the German cases, yet 0x200 and 0x80 still go
  // because of the match in the second row. The result is 0x1FD7F.
  jpn.m_i32ElementCount = 5;
  jpn.EnsureMatchRows(1)->m_aMatches[kTermStreet].m_i32Kind = 2;
  jpn.NarrowStatusPositionMask(Text("S"), jpn.m_matchState);
  EXPECT_EQ(jpn.m_ui32StatusPositionMask, 0x1FFFFu & ~0x280u);
}

}  // namespace
}  // namespace QV
