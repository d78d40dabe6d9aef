// Street-name word corrections: the German street-type ending of a name
// and its flags, the case of a replaced ending, the Taiwanese section
// text, and the Taiwanese and Thai name patterns replaced by the input's.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "processors/terms/InputTerm.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::ValueWriterFixture;
using ProcessorTesting::ValueWriterProbe;
using ProcessorTesting::Wide;

constexpr std::int32_t kShort = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "SHORT"));
constexpr std::int32_t kPreserve = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "PRESERVE_INPUT"));
constexpr std::int32_t kLong = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG"));
constexpr std::int32_t kDatabase = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "DATABASE"));

class StreetNameWordCorrectionsTest : public ValueWriterFixture {
 protected:
  std::string Apply(const char* name, std::uint32_t& flags) {
    UniString text(&allocator);
    probe->ApplyGermanStreetTypeForm(Text(name), text, Match(0, kTermStreet), flags);
    return Narrow(text);
  }
  InputTerm input{&allocator};
};

TEST_F(StreetNameWordCorrectionsTest, EndingLengths) {
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Text("HAUPTSTR")), 3u);
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Text("HAUPTSTR.")), 4u);
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Text("HAUPTSTRASSE")), 7u);
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Wide(u"HAUPTSTRA\u00DFE")), 6u);
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Wide(u"HAUPTSTRA\u1E9EE")), 6u);
  EXPECT_EQ(CountryProcessor::GetGermanStreetTypeLength(Text("HAUPTWEG")), 0u);
}

class SpellingProbe : public ProcessorTesting::ValueWriterProbe {
 public:
  using ValueWriterProbe::ValueWriterProbe;
  using CountryProcessor::m_bGermanSpeaking;
  using CountryProcessor::m_bStreetMarking;
  using CountryProcessor::MarkStreetTypeSpelling;
};

// The street-type spelling mark of the first result: its level-1 street's
// trailing type, upper-cased, ends in a written form of the German street
// type.
TEST_F(StreetNameWordCorrectionsTest, StreetTypeSpellingOfTheFirstResult) {
  struct Case {
    const char* type;
    bool marked;
  };
  for (const Case& c : {Case{"Str.", true}, Case{"strasse", true}, Case{"Str", true}, Case{"Stra", false},
                        Case{"Weg", false}}) {
    SpellingProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bStreetMarking = 1;
    p.m_bGermanSpeaking = 1;
    CandidateRecord& result = p.m_results.AppendNew();
    const std::uint64_t s = result.AddStreetEntry(0x1, 0, 0);
    result.SetStreetElementListText(s, 2, Text("Haupt"));
    result.SetStreetElementListText(s, 4, Text(c.type));
    p.MarkStreetTypeSpelling();
    EXPECT_EQ(result.GetStreetAttr3(s), c.marked ? 1048576u : 0u) << c.type;
  }
}

// The mark is made when the processor's name-only option is on: set up for
// every descriptor setting but DATABASE, and in a German-speaking country.
TEST_F(StreetNameWordCorrectionsTest, StreetTypeSpellingMarkBySettingAndCountry) {
  struct Case {
    std::int32_t country;
    std::int32_t preferred;
    bool marked;
  };
  const Case cases[] = {
      {Country::kDEU, kDatabase, false}, {Country::kDEU, kShort, true}, {Country::kDEU, kLong, true},
      {Country::kDEU, kPreserve, true},  {Country::kAUT, kPreserve, true}, {Country::kCAN, kShort, false},
      {Country::kFRA, kLong, false},
  };
  for (const Case& c : cases) {
    result.GlobalPreferredDescriptor = c.preferred;
    SpellingProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord& first = p.m_results.AppendNew();
    const std::uint64_t s = first.AddStreetEntry(0x1, 0, 0);
    first.SetStreetElementListText(s, 2, Text("Haupt"));
    first.SetStreetElementListText(s, 4, Text("Str."));
    p.MarkStreetTypeSpelling();
    EXPECT_EQ(first.GetStreetAttr3(s), c.marked ? 1048576u : 0u) << c.country << " " << c.preferred;
  }
}

TEST_F(StreetNameWordCorrectionsTest, FormFlagsBySetting) {
  struct Case {
    std::int32_t preferred;
    const char* name;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {kLong, "HAUPTSTR", 0x20100000u},   {kLong, "HAUPTSTRASSE", 0x100000u},
      {kShort, "HAUPTSTRASSE", 0x20100000u}, {kShort, "Hauptstr.", 0x100000u},
      {kDatabase, "HAUPTSTR", 0x100000u},  {kLong, "hauptweg", 0u},
  };
  for (const Case& c : cases) {
    result.GlobalPreferredDescriptor = c.preferred;
    std::uint32_t flags = 0;
    EXPECT_EQ(Apply(c.name, flags), c.name);
    EXPECT_EQ(flags, c.flags) << c.name;
  }
}

TEST_F(StreetNameWordCorrectionsTest, PreserveInputTakesTheInputEndingInTheReferenceCase) {
  result.GlobalPreferredDescriptor = kPreserve;
  Match(0, kTermStreet).m_pInputTerm = &input;
  input.m_usTrailingDescriptor = Text("STRASSE");
  std::uint32_t flags = 0;
  EXPECT_EQ(Apply("Hauptstr.", flags), "Hauptstrasse");
  EXPECT_EQ(probe->m_bCorrectionApplied, 1);
  EXPECT_EQ(Apply("HAUPTSTR.", flags), "HAUPTSTRASSE");

  // An input ending of the same length leaves the name alone; without a
  // descriptor word the input's own name gives the ending.
  input.m_usTrailingDescriptor = Text("STR.");
  EXPECT_EQ(Apply("Hauptstr.", flags), "Hauptstr.");
  input.m_usTrailingDescriptor = Text("");
  input.m_usEntryText = Text("HAUPTSTR");
  EXPECT_EQ(Apply("Hauptstrasse", flags), "Hauptstr");
}

TEST_F(StreetNameWordCorrectionsTest, WordCaseModes) {
  struct Case {
    const char16_t* text;
    std::uint32_t mode;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"äPFEL", 3, u"äpfel"}, {u"STRASSE", 3, u"Strasse"}, {u"Strasse", 1, u"STRASSE"},
      {u"Strasse", 2, u"strasse"}, {u"StRaSSe", 0, u"StRaSSe"},
  };
  for (const Case& c : cases) {
    UniString text = Wide(c.text);
    CountryProcessor::ApplyWordCase(text, c.mode);
    EXPECT_EQ(UnitsOf(text), std::u16string(c.expected)) << c.mode;
  }
}

TEST_F(StreetNameWordCorrectionsTest, SectionTextBeforeTheFirstComma) {
  struct Case {
    const char* name;
    const char* section;
    const char* rest;
  };
  const Case cases[] = {
      {"ZHONGSHAN RD SEC 2, DA-AN", "ZHONGSHAN RD SEC 2", "DA-AN"},
      {"ZHONGSHAN RD, SEC 2", "", "ZHONGSHAN RD, SEC 2"},
      {", SEC 2", "", ", SEC 2"},
      {"ZHONGSHAN RD SEC 2", "", "ZHONGSHAN RD SEC 2"},
  };
  for (const Case& c : cases) {
    UniString section = Text("");
    UniString name = Text(c.name);
    CountryProcessor::SplitOffSectionWord(section, name);
    EXPECT_EQ(Narrow(section), c.section) << c.name;
    EXPECT_EQ(Narrow(name), c.rest) << c.name;
  }
}

// The number pattern of a Taiwanese or Thai name is replaced by the
// pattern of the linked input term (the first pattern for Taiwan, the
// second for Thailand, whose later occurrence wins); an exact match of code
// 2 is lowered to kind 5, quality 9.
TEST_F(StreetNameWordCorrectionsTest, NamePatternReplacedByTheInputs) {
  struct Case {
    std::int32_t country;
    std::int32_t code;
    std::int32_t quality;
    const char* pattern;  // the input term's pattern of the country
    const char* name;
    bool changed;
    const char* stored;
    std::int32_t kind;
    std::int32_t wantQuality;
  };
  const Case cases[] = {
      {Country::kTWN, 2, 13, "25-1", "ZHONGSHAN LANE 25", true, "ZHONGSHAN LANE 25-1", 5, 9},
      {Country::kTWN, 15, 12, "25-1", "ZHONGSHAN LANE 25", true, "ZHONGSHAN LANE 25-1", 6, 12},
      {Country::kTHA, 2, 7, "12/1", "SOI 12 SUKHUMVIT 12", true, "SOI 12 SUKHUMVIT 12/1", 6, 7},
      {Country::kTWN, 3, 13, "25-1", "ZHONGSHAN LANE 25", false, "ZHONGSHAN LANE 25", 6, 13},
      {Country::kTWN, 2, 13, "", "ZHONGSHAN LANE 25", false, "ZHONGSHAN LANE 25", 6, 13},
      {Country::kTHA, 2, 13, "12/1", "SUKHUMVIT", false, "SUKHUMVIT", 6, 13},
      {Country::kDEU, 2, 13, "25-1", "HAUPTSTRASSE 25", false, "HAUPTSTRASSE 25", 6, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.country) + " " + c.name);
    auto p = std::make_unique<ValueWriterProbe>(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    (c.country == Country::kTHA ? term.m_usPattern2 : term.m_usPattern1) = Text(c.pattern);
    ElementMatch match(&allocator);
    match.m_pInputTerm = &term;
    match.m_mfMatch.m_ai32Counters[4] = c.code;
    match.m_i32Kind = 6;
    match.m_i32Quality = c.quality;
    UniString name = Text(c.name);
    EXPECT_EQ(p->ReplaceStreetPatternWithInput(match, name), c.changed);
    EXPECT_EQ(Narrow(name), c.stored);
    EXPECT_EQ(match.m_i32Kind, c.kind);
    EXPECT_EQ(match.m_i32Quality, c.wantQuality);
  }
  // Without an input term nothing is replaced.
  auto p = std::make_unique<ValueWriterProbe>(Arguments(Country::kTWN, kProcessBatch));
  ElementMatch bare(&allocator);
  bare.m_mfMatch.m_ai32Counters[4] = 2;
  UniString name = Text("ZHONGSHAN LANE 25");
  EXPECT_FALSE(p->ReplaceStreetPatternWithInput(bare, name));
}

}  // namespace
}  // namespace QV
