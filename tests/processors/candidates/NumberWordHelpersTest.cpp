// Number-word helpers, postal-code cleaning and street-type words.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// These tests call small text helpers of the processor one by one and compare what they return
// with what they write into their arguments. The two are separate: several helpers fill their
// outputs even when they return false, so the tables state both. The last test runs the
// street-type split on a CandidateRecord, where the type word moves from the name in list 2 to the
// descriptor in list 4.
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class NumberWordHelpersTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<CountryProcessor> Make(std::int32_t country = Country::kDEU) {
    AddParseCandidates(1);
    return std::make_unique<CountryProcessor>(Arguments(country, kProcessBatch));
  }
};

TEST_F(NumberWordHelpersTest, SplitNumberWords) {
  auto p = Make();
  struct Case {
    bool leading;
    const char* text;
    bool allowSingle;
    bool result;
    const char* rest;
    const char* word;
  };
  // A "-" in the expected columns means the output was not touched. "HIGH STREET NORTH" returns
  // false but still writes both pieces, so a caller must go by the result. A lone "5" needs
  // allowSingle, and a leading number needs more than one word after it: "12 HIGH" is refused.
  const Case cases[] = {
      {false, "HIGH STREET 12A", false, true, "HIGH STREET", "12A"},
      {false, "HIGH STREET NORTH", false, false, "HIGH STREET", "NORTH"},
      {false, "12", false, false, "-", "-"},
      {false, "5", false, false, "-", "-"},
      {false, "5", true, true, "", "5"},
      {true, "12 HIGH STREET", false, true, "HIGH STREET", "12"},
      {true, "12 HIGH", false, false, "-", "-"},
  };
  for (const Case& c : cases) {
    UniString rest = Text("-"), word = Text("-");
    const bool r = c.leading ? p->SplitLeadingNumberWord(Text(c.text), rest, word, c.allowSingle)
                             : p->SplitTrailingNumberWord(Text(c.text), rest, word, c.allowSingle);
    EXPECT_EQ(r, c.result) << c.text;
    EXPECT_EQ(Narrow(rest), c.rest) << c.text;
    EXPECT_EQ(Narrow(word), c.word) << c.text;
  }
}

TEST_F(NumberWordHelpersTest, KilometreValues) {
  auto p = Make();
  struct Case {
    const char* text;
    std::uint32_t metres;
  };
  // The result is in metres: "12.5" is 12 * 1000 + 500, and a blank can stand for the point, as in
  // "12 500". Decimals past the third are dropped, so "12.1234" gives 12123. A text that does not
  // fit the form, or an empty one, gives 0, and a value too large stops at the 32-bit maximum.
  const Case cases[] = {{"12.5", 12500},  {"12.50", 12500}, {"12 500", 12500}, {"7", 7000},
                        {"12 KM", 0},     {"1 2 3", 0},     {"12.1234", 12123}, {"", 0},
                        {"99999999999", 4294967295u}};
  for (const Case& c : cases) EXPECT_EQ(p->ParseKilometreValue(Text(c.text)), c.metres) << c.text;
}

TEST_F(NumberWordHelpersTest, SecondNumberWord) {
  auto p = Make();
  UniString prefix(&allocator), number(&allocator), word(&allocator);
  UniString rest = Text("UNIT 5 12 SMITH ST");
  EXPECT_TRUE(p->FindSecondNumberWord(prefix, number, word, rest));
  EXPECT_EQ(Narrow(prefix), "UNIT");
  EXPECT_EQ(Narrow(number), "5");
  EXPECT_EQ(Narrow(word), "12");
  EXPECT_EQ(Narrow(rest), "SMITH ST");
  prefix = UniString(&allocator);
  number = UniString(&allocator);
  // With only one number the call returns false, yet it has already stored "5" and taken the next
  // word, "SMITH", as the prefix.
  rest = Text("5 SMITH ST");
  EXPECT_FALSE(p->FindSecondNumberWord(prefix, number, word, rest));
  EXPECT_EQ(Narrow(number), "5");
  EXPECT_EQ(Narrow(prefix), "SMITH");
}

TEST_F(NumberWordHelpersTest, PostalCodeCleaning) {
  struct Case {
    const char* text;
    bool dropHyphens;
    const char* clean;
    bool reformatted;
  };
  // Blanks, dots and "#" go in any case, hyphens only on request. The mark tells whether the text
  // changed, so "12345" leaves it 0 and ".." sets it although nothing remains.
  const Case cases[] = {{"sw1a 1aa", false, "SW1A1AA", true},
                        {"12-345", true, "12345", true},
                        {"12-345", false, "12-345", false},
                        {"12345", false, "12345", false},
                        {"#12.34", false, "1234", true},
                        {"..", false, "", true}};
  for (const Case& c : cases) {
    // A new processor for each row keeps the mark of one row from showing in the next.
    auto p = Make();
    UniString text = Text(c.text);
    p->CleanPostalCodeText(text, c.dropHyphens);
    EXPECT_EQ(Narrow(text), c.clean) << c.text;
    EXPECT_EQ(p->m_bTextReformatted != 0, c.reformatted) << c.text;
  }
}

TEST_F(NumberWordHelpersTest, CompoundStreetSuffixes) {
  auto p = Make(Country::kDEU);
  EXPECT_TRUE(p->IsCompoundStreetSuffix(Text("STRASSEN")));
  // The whole word has to match; beginning with a street type is not enough.
  EXPECT_FALSE(p->IsCompoundStreetSuffix(Text("STRASSENBAHN")));
  EXPECT_TRUE(p->IsCompoundStreetSuffix(Text("SDL.")));
  EXPECT_TRUE(p->IsCompoundStreetSuffix(Text("SIEDLUNG")));
  EXPECT_FALSE(p->IsCompoundStreetSuffix(Text("BERLIN")));
}

TEST_F(NumberWordHelpersTest, TrailingStreetTypeMovesToTheDescriptor) {
  auto p = Make(Country::kGBR);
  CandidateRecord c(&allocator);
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(s, 2, Text("ACACIA AVENUE"));
  p->SplitTrailingStreetType(c, s);
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 2).JoinText()), "ACACIA");
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 4).JoinText()), "AVENUE");
  // A filled trailing directional stops it.
  c.SetStreetElementListText(s, 2, Text("ACACIA AVENUE"));
  // List 4 is emptied again, so that only the directional in list 6 can stop the split.
  c.SetStreetElementListText(s, 4, UniString(&allocator));
  c.SetStreetElementListText(s, 6, Text("NORTH"));
  p->SplitTrailingStreetType(c, s);
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 2).JoinText()), "ACACIA AVENUE");
  // A name that is only the type word.
  c.SetStreetElementListText(s, 6, UniString(&allocator));
  c.SetStreetElementListText(s, 2, Text("AVENUE"));
  p->SplitTrailingStreetType(c, s);
  // The type word moves even when it is the whole name, which leaves list 2 empty.
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 2).JoinText()), "");
  EXPECT_EQ(Narrow(c.GetStreetElementList(s, 4).JoinText()), "AVENUE");
}

}  // namespace
}  // namespace QV
