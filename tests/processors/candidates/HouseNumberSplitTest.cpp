// The house number cut off a street text, after or before the name.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// SplitHouseNumber cuts a number off a street string in place, and SplitStreetHouseNumber does the
// same for the name in a street entry, storing the number as a part. Both work on the side given
// by m_ucHouseNumberFirst, which Make sets. The later tests turn to the length of a number: a
// digit limit, set by hand or read from the reference header, decides what is overlong and what
// the largest house number is.
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class HouseNumberSplitTest : public CountryProcessorFixture {
 protected:
  // The order is written after construction, so it comes from the row and not from what the
  // constructor chose for the country.
  std::unique_ptr<CountryProcessor> Make(std::int32_t country, std::uint8_t numberFirst) {
    AddParseCandidates(1);
    auto p = std::make_unique<CountryProcessor>(Arguments(country, kProcessBatch));
    p->m_ucHouseNumberFirst = numberFirst;
    return p;
  }
};

TEST_F(HouseNumberSplitTest, SplitsWhereTheCountryWritesTheNumber) {
  struct Case {
    std::int32_t country;
    std::uint8_t numberFirst;
    const char* text;
    bool split;
    const char* street;
    const char* number;
  };
  // A number needs a street beside it, so "12" alone stays. After the name it may take a separate
  // letter ("12 A") or a range, but not two further words ("A 12 B C"). In front, an ordinal such
  // as "21ST" is no house number. A letter joined to a leading number goes with it in "12A MAIN
  // ST", yet stays with the street after the single digit of "1A" and in the French row.
  const Case cases[] = {
      {Country::kDEU, 0, "HAUPTSTRASSE 12", true, "HAUPTSTRASSE", "12"},
      {Country::kDEU, 0, "HAUPTSTRASSE 12A", true, "HAUPTSTRASSE", "12A"},
      {Country::kDEU, 0, "HAUPTSTRASSE  12 A", true, "HAUPTSTRASSE", "12 A"},
      {Country::kDEU, 0, "HAUPTSTRASSE 12-14", true, "HAUPTSTRASSE", "12-14"},
      {Country::kDEU, 0, "12", false, "12", ""},
      {Country::kDEU, 0, "123", false, "123", ""},
      {Country::kDEU, 0, "A 12 B C", false, "A 12 B C", ""},
      {Country::kDEU, 0, "HAUPTSTRASSE", false, "HAUPTSTRASSE", ""},
      {Country::kGBR, 1, "12 MAIN ST", true, "MAIN ST", "12"},
      {Country::kGBR, 1, "12A MAIN ST", true, "MAIN ST", "12A"},
      {Country::kGBR, 1, "1A MAIN ST", true, "A MAIN ST", "1"},
      {Country::kGBR, 1, "21ST STREET", false, "21ST STREET", ""},
      {Country::kGBR, 1, "MAIN ST", false, "MAIN ST", ""},
      {Country::kFRA, 1, "12A RUE X", true, "A RUE X", "12"},
      {Country::kFRA, 1, "12/14 RUE DE LA PAIX", true, "RUE DE LA PAIX", "12/14"},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country, c.numberFirst);
    UniString street = Text(c.text);
    UniString number(&allocator);
    EXPECT_EQ(p->SplitHouseNumber(street, number, false), c.split) << c.text;
    EXPECT_EQ(Narrow(street), c.street) << c.text;
    EXPECT_EQ(Narrow(number), c.number) << c.text;
  }
  // A filled number is never replaced; the other order looks on the other side.
  auto p = Make(Country::kDEU, 0);
  UniString street = Text("HAUPTSTRASSE 12");
  UniString number = Text("5");
  EXPECT_FALSE(p->SplitHouseNumber(street, number, false));
  EXPECT_EQ(Narrow(number), "5");
  street = Text("12 HAUPTSTRASSE");
  // The number has to be emptied first, since a filled one refuses the split. The last argument,
  // true, then reverses the processor's order, so the German setting looks in front of the name.
  number = UniString(&allocator);
  EXPECT_TRUE(p->SplitHouseNumber(street, number, true));
  EXPECT_EQ(Narrow(number), "12");
}

TEST_F(HouseNumberSplitTest, StreetEntryGetsANumberPart) {
  auto p = Make(Country::kDEU, 0);
  CandidateRecord c(&allocator);
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(s, 2, Text("HAUPTSTRASSE 12"));
  p->SplitStreetHouseNumber(c, s);
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 2).JoinText()), "HAUPTSTRASSE");
  ASSERT_EQ(c.GetStreetPartCount(s), 1u);
  EXPECT_EQ(Narrow(c.GetStreetPartElementList(s, 0, 0).JoinText()), "12");
  // An entry with a number part, or a filled trailing descriptor, stays.
  c.SetStreetElementListText(s, 2, Text("NEBENSTRASSE 3"));
  // The part made by the first call is what blocks this one; the name alone would split.
  p->SplitStreetHouseNumber(c, s);
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 2).JoinText()), "NEBENSTRASSE 3");
  // A fresh record has no part, which leaves the descriptor in list 4 as the only reason to
  // refuse.
  CandidateRecord d(&allocator);
  const std::uint64_t t = d.AddStreetEntry(0x1, 0, 0);
  d.SetStreetElementListText(t, 2, Text("HAUPT 12"));
  d.SetStreetElementListText(t, 4, Text("STRASSE"));
  p->SplitStreetHouseNumber(d, t);
  EXPECT_EQ(d.GetStreetPartCount(t), 0u);
}

TEST_F(HouseNumberSplitTest, OverlongHouseNumbers) {
  struct Probe : CountryProcessor {
    using CountryProcessor::CountryProcessor;
    using CountryProcessor::m_bMaxHouseNumberDigits;
  };
  AddParseCandidates(1);
  Probe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_bMaxHouseNumberDigits = 4;
  struct Case {
    const char* text;
    bool overlong;
    const char* trimmed;
  };
  // The limit of 4 applies to each run of digits, not to their sum: "12-345" has five digits in
  // runs of 2 and 3 and passes, while "1/23456" fails on its run of 5. Letters do not count, so
  // "1234A" passes. The call also trims outer blanks off its argument.
  const Case cases[] = {{"12-345", false, "12-345"}, {"12345", true, "12345"}, {"1234A", false, "1234A"},
                        {"ABCD", false, "ABCD"},     {"-12345", true, "-12345"}, {" 12345 ", true, "12345"},
                        {"1/23456", true, "1/23456"}};
  for (const Case& c : cases) {
    UniString text = Text(c.text);
    EXPECT_EQ(p.IsOverlongHouseNumber(text), c.overlong) << c.text;
    EXPECT_EQ(Narrow(text), c.trimmed) << c.text;
  }
  // The largest house numbers of the digit count.
  EXPECT_EQ(p.GetMaxHouseNumber(true), 9999u);
  // Four digits give 10000 - 1 = 9999, and false gives one less.
  EXPECT_EQ(p.GetMaxHouseNumber(false), 9998u);
  // A limit of 0 is taken as six digits here, hence 999999 and 999998.
  p.m_bMaxHouseNumberDigits = 0;
  EXPECT_EQ(p.GetMaxHouseNumber(true), 999999u);
  EXPECT_EQ(p.GetMaxHouseNumber(false), 999998u);
}

// The digit count comes from setting byte 1 of the country's reference
// header; Great Britain counts 4 digits when the header gives none.
TEST_F(HouseNumberSplitTest, DigitCountOfTheReferenceHeader) {
  struct Case {
    std::int32_t country;
    const char* file;
    std::uint8_t optionByte1;
    const char* text;
    bool overlong;
  };
  // With 3 in the header "123" passes and "1234" is overlong. The last row shows that a given
  // count beats the British default: with 2, even "123" is too long.
  const Case cases[] = {
      {Country::kDEU, "DEU5BI.MD", 3, "123", false}, {Country::kDEU, "DEU5BI.MD", 3, "1234", true},
      {Country::kDEU, "DEU5BI.MD", 5, "12345", false},
      {Country::kGBR, "GBR5BI.MD", 0, "1234", false}, {Country::kGBR, "GBR5BI.MD", 0, "12345", true},
      {Country::kGBR, "GBR5BI.MD", 2, "123", true},
  };
  AddParseCandidates(1);
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter writer;
    writer.settings.optionByte1 = c.optionByte1;
    writer.AddKey(0, "BERLIN", {1}, {1});
    UseDatabase(writer, c.file);
    // The digit count is not set by hand here, so the database must be in place before the
    // processor is built.
    CountryProcessor p(Arguments(c.country, kProcessBatch));
    UniString text = Text(c.text);
    EXPECT_EQ(p.IsOverlongHouseNumber(text), c.overlong) << c.file << " " << c.text;
  }
}

}  // namespace
}  // namespace QV
