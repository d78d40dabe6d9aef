// The finishing steps of a US candidate: line assembly with its markup, the
// last line, the input route of the dispatcher, the result writer's markup
// items and percentage, and the parse-only element input status.

#include <gtest/gtest.h>

#include <string>

#include "model/ElementItemList.h"
#include "usa/CassResultWriter.h"
#include "usa/CassSteps.h"
#include "usa/UsLineParser.h"
#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"

namespace QV {
namespace {

using UsTableTesting::Text;
namespace F = UsParserFlag;

// Checks the steps that turn parsed, standard or matched components into the finished lines of a
// candidate. Each line is kept twice, as plain text and as markup in which a "|" and a code
// character stand before each component. MarkupToElementList turns the markup back into items, and
// Items prints those for comparison. The builders work in place on the candidate, and the unit and
// box builders can extend the line a street builder left, so the order of calls matters. The last
// test goes on to the result record and reads its texts.
class CassStepsTest : public UsTableTesting::UsParserFixture {
 protected:
  CassCandidate& C() { return *p_->Candidates[0]; }
  std::string T(const LazyByteString& f) { return Text(f.Get()); }
  // "value/kind" items joined by "|".
  std::string Items(const char* markup) {
    ElementItemList list(&allocator_);
    UniString m(&allocator_);
    m.AssignLatin1(markup, static_cast<std::uint32_t>(std::strlen(markup)));
    MarkupToElementList(&allocator_, m, list);
    std::string out;
    for (std::uint64_t k = 0; k < list.Count(); ++k) {
      const UniString& v = list.Item(k).value;
      std::string text;
      // Keeps the low byte of each unit, which is enough because the markup came in as Latin-1.
      for (std::uint32_t i = 0; i < v.GetUnitLength(); ++i) text.push_back(static_cast<char>(v.GetUnits()[i]));
      // Text that holds a "|" makes this output ambiguous to read, but the expected strings are
      // put together in the same way, so the comparison still works.
      if (!out.empty()) out += "|";
      out += text + "/" + std::to_string(list.Item(k).kind);
    }
    return out;
  }
};

TEST_F(CassStepsTest, StreetLineAndMarkup) {
  p_->Parsed.PrimaryNumber.AssignCString("123");
  p_->Parsed.Parts.PreDirectional.SetCString("N");
  p_->Parsed.Parts.StreetName.SetCString("MAIN");
  p_->Parsed.Parts.StreetSuffix.SetCString("ST");
  p_->RunFlags[F::kHasStreet] = 1;
  // Writes the line, its markup and two extra copies of the line. In the markup "#" stands before
  // the number, "~" before the directional, and "[" before both name and suffix.
  BuildStreetLineParsed(*p_, 0);
  EXPECT_EQ(T(C().DeliveryLine), "123 N MAIN ST");
  EXPECT_EQ(T(C().DeliveryLineMarkup), "|#123|~N|[MAIN|[ST");
  EXPECT_EQ(T(C().Parts.ExtraTexts[5]), "123 N MAIN ST");
  EXPECT_EQ(T(C().Parts.ExtraTexts[11]), "123 N MAIN ST");
  p_->Standard.UnitType1.AssignCString("APT");
  p_->Standard.UnitNumber1.AssignCString("4");
  // Appends to the line already there, so the street line must have been built before.
  BuildUnitLineStandard(*p_, 0);
  EXPECT_EQ(T(C().DeliveryLine), "123 N MAIN ST APT 4");
  EXPECT_EQ(T(C().DeliveryLineMarkup), "|#123|~N|[MAIN|[ST|*APT|#4");
  // A candidate designator BOX becomes a literal "#".
  C().UnitDesignator1.SetCString("BOX");
  // Builds the street line anew, which drops the unit appended above; without this the unit would
  // stand there twice.
  BuildStreetLineParsed(*p_, 0);
  // The sign replaces the designator alone. The number 4 still comes from the standard fields, so
  // "APT 4" turns into "# 4".
  BuildUnitLineStandard(*p_, 0);
  EXPECT_EQ(T(C().DeliveryLine), "123 N MAIN ST # 4");
}

TEST_F(CassStepsTest, LastLines) {
  p_->Parsed.City.AssignCString("ANYTOWN");
  p_->Parsed.State.AssignCString("NY");
  p_->Parsed.Zip.AssignCString("12345");
  p_->Parsed.Zip4.AssignCString("6789");
  BuildLastLineParsed(*p_, 0);
  EXPECT_EQ(T(C().LastLine), "ANYTOWN NY 12345-6789");
  EXPECT_EQ(T(C().LastLineMarkup), "|=ANYTOWN|]NY|}12345-6789");
  // With city and ZIP gone, the add-on follows the state with no blank or hyphen, while the markup
  // still holds an empty city item.
  p_->Parsed.City.Clear();
  p_->Parsed.Zip.Clear();
  BuildLastLineParsed(*p_, 0);
  EXPECT_EQ(T(C().LastLine), "NY6789");
  EXPECT_EQ(T(C().LastLineMarkup), "|=|]NY|}6789");
  // An add-on that ends in ND is left out of the line, and no hyphen is written for it.
  p_->Parsed.Zip4.AssignCString("12ND");
  p_->Parsed.Zip.AssignCString("12345");
  BuildLastLineParsed(*p_, 0);
  EXPECT_EQ(T(C().LastLine), "NY 12345");
  // The input line verbatim, commas and double blanks cleaned.
  p_->Input.LastLine.AssignCString("ANYTOWN, NY  12345");
  // A filled input line wins over the parsed fields. It becomes one markup item, no longer split
  // into city, state and ZIP.
  BuildLastLineParsed(*p_, 0);
  EXPECT_EQ(T(C().LastLine), "ANYTOWN NY 12345");
  EXPECT_EQ(T(C().LastLineMarkup), "|=ANYTOWN NY 12345");
}

TEST_F(CassStepsTest, ACandidateAddonReplacesWholeWordsOnly) {
  // The add-on 2345 occurs three times: behind the hyphen, as a word of its own, and as the tail
  // of 12345. The first two become 6789. The tail stays, because a digit stands before it and it
  // is no whole word.
  p_->Input.LastLine.AssignCString("ANYTOWN NY 12345-2345 2345");
  p_->Parsed.Zip4.AssignCString("2345");
  p_->Standard.Zip4.AssignCString("2345");
  C().Zip4.SetCString("6789");
  p_->StepCode = 192;
  BuildLastLineParsed(*p_, 0);
  EXPECT_EQ(T(C().LastLine), "ANYTOWN NY 12345-6789 6789");
}

TEST_F(CassStepsTest, InputRouteOfThePlainPath) {
  p_->Input.LineDelimiter.AssignCString("\r\n");
  p_->Input.Lines.Lines[1].AssignCString("1600 Pennsylvania Ave NW");
  p_->Input.Lines.Lines[2].AssignCString("Washington DC 20500");
  // Parsing must come first: the dispatcher fills the candidate from what the parser found, here
  // already in capitals.
  ParseUsAddressLines(context_, *p_);
  DispatchCassStep(Handle(), *p_, 0, 0);
  EXPECT_EQ(p_->StepCode, 0);
  EXPECT_EQ(p_->StepsApplied, 1);
  EXPECT_EQ(T(C().DeliveryLine), "1600 PENNSYLVANIA AVE NW");
  // The whole line is one item under the code "_", unlike the lines put together from components.
  EXPECT_EQ(T(C().DeliveryLineMarkup), "|_1600 PENNSYLVANIA AVE NW");
  EXPECT_EQ(T(C().LastLine), "WASHINGTON DC 20500");
  EXPECT_EQ(T(C().PrimaryNumber), "1600");
  EXPECT_EQ(T(C().Parts.StreetName), "PENNSYLVANIA");
  EXPECT_EQ(T(C().City), "WASHINGTON");
  EXPECT_EQ(T(C().DpvFootnote1), "A1");
  // Zero-filled with one byte to spare, so the 20 digits end in a terminator.
  char digits[21] = {};
  WriteElementInputStatus(&allocator_, *p_, 0, false, digits);
  EXPECT_STREQ(digits, "30303030300000000000");
}

TEST_F(CassStepsTest, NoDataAddonIsCleared) {
  C().Zip4.SetCString("12ND");
  C().RecordType.SetCString("S");
  // "12ND" takes the record type with it and leaves digit 9.
  ClearNoDataZip4(*p_, 0);
  EXPECT_TRUE(C().Zip4.Get().IsEmpty());
  EXPECT_TRUE(C().RecordType.Get().IsEmpty());
  EXPECT_EQ(p_->ElementStatus.GetDigit2(0), 9);
  // ND at the front does not count as the marker, so this add-on is kept.
  C().Zip4.SetCString("ND12");
  C().RecordType.SetCString("S");
  ClearNoDataZip4(*p_, 0);
  EXPECT_EQ(T(C().Zip4), "ND12");
}

TEST_F(CassStepsTest, MatchedLines) {
  CassCandidate& c = C();
  c.Parts.StreetName.SetCString("PSC 1234");
  c.PrimaryNumber.SetCString("56");
  // The name already holds "PSC 1234"; the builder adds the word BOX and puts the box number
  // behind it.
  BuildMilitaryLineMatched(*p_, 0);
  EXPECT_EQ(T(c.DeliveryLine), "PSC 1234 BOX 56");
  EXPECT_EQ(T(c.DeliveryLineMarkup), "|[PSC 1234|[BOX|#56");
  // A dual address matched to a PO-box record: street on line 2, box on 1.
  p_->RunFlags[F::kHasStreet] = 1;
  p_->RunFlags[F::kHasBox] = 1;
  c.RecordType.SetCString("P");
  c.Parts.StreetName.SetCString("MAIN");
  c.Parts.StreetSuffix.SetCString("ST");
  c.PrimaryNumber.SetCString("12");
  c.DualBoxNumber.SetCString("45");
  // Must run before the box builder. On a P record it puts the street on the second line, which
  // leaves the delivery line to the box.
  BuildStreetLineMatched(*p_, 0);
  BuildPoBoxLineMatched(*p_, 0);
  EXPECT_EQ(T(c.SecondLine), "12 MAIN ST");
  EXPECT_EQ(T(c.DeliveryLine), "PO BOX 45");
  EXPECT_EQ(T(c.DeliveryLineMarkup), "|%PO BOX|#45");
  EXPECT_EQ(T(c.DualBoxDesignator), "PO BOX");
  // Matched to a street record, a parsed "BOX" becomes a "#" unit.
  c.RecordType.SetCString("S");
  p_->Parsed.DualBoxDesignator.AssignCString("BOX");
  p_->Parsed.DualBoxNumber.AssignCString("45");
  BuildStreetLineMatched(*p_, 0);
  BuildPoBoxLineMatched(*p_, 0);
  EXPECT_EQ(T(c.DeliveryLine), "12 MAIN ST # 45");
  EXPECT_EQ(T(c.UnitDesignator1), "#");
  EXPECT_EQ(T(c.UnitNumber1), "45");
  EXPECT_TRUE(c.DualBoxNumber.Get().IsEmpty());
}

TEST_F(CassStepsTest, MarkupItems) {
  // Between two components stands an item of its own, a blank of kind 0. "#" gives kind 18 and "["
  // kind 5.
  EXPECT_EQ(Items("|#123|~N|[MAIN|[ST"), "123/18| /0|N/0| /0|MAIN/5| /0|ST/5");
  // The first separator may be missing, and a trailing one, as in the next case, adds no item.
  EXPECT_EQ(Items("#12|[ELM"), "12/18| /0|ELM/5");
  EXPECT_EQ(Items("|[PO BOX|#45|"), "PO BOX/5| /0|45/18");
  EXPECT_EQ(Items(""), "");
}

// Text that holds the separator, the escape byte or a code character is
// text: the items give it back as written, on delivery and last lines.
TEST_F(CassStepsTest, MarkupKeepsComponentTextAsWritten) {
  // The separator, the escape byte and the code characters, each tried inside, before and behind
  // the name, and doubled.
  for (const char c : {'|', '\x1B', '#', '[', '~', '%', '*', '_', '=', ']', '}', '+', '{', '-'}) {
    const std::string one(1, c);
    for (const std::string& text : {"MA" + one + "IN", one + "MAIN", "MAIN" + one, one + one}) {
      p_->Parsed.PrimaryNumber.AssignCString("123");
      p_->Parsed.Parts.StreetName.SetCString(text.c_str());
      p_->Parsed.Parts.StreetSuffix.SetCString("ST");
      p_->RunFlags[F::kHasStreet] = 1;
      BuildStreetLineParsed(*p_, 0);
      // The plain line must show the text unchanged. Any escaping belongs in the markup, and the
      // item list takes it out again.
      EXPECT_EQ(T(C().DeliveryLine), "123 " + text + " ST") << text;
      EXPECT_EQ(Items(T(C().DeliveryLineMarkup).c_str()),
                "123/18| /0|" + text + "/5| /0|ST/5")
          << text;

      p_->Parsed.City.AssignCString(text.c_str());
      p_->Parsed.State.AssignCString("IL");
      p_->Parsed.Zip.AssignCString("60613");
      BuildLastLineParsed(*p_, 0);
      EXPECT_EQ(T(C().LastLine), text + " IL 60613") << text;
      // On last lines the kinds are 11 for the city, 9 for the state and 10 for the ZIP.
      EXPECT_EQ(Items(T(C().LastLineMarkup).c_str()), text + "/11| /0|IL/9| /0|60613/10") << text;
    }
  }
}

TEST_F(CassStepsTest, ResultPercentages) {
  // Scores are hundredths of a percent, cut to tenths and printed with two decimals: 9555 gives
  // "95.50" and 1 gives "0.00".
  const struct {
    std::int32_t score;
    const char* text;
  } cases[] = {{9550, "95.50"}, {9555, "95.50"}, {10000, "100.00"}, {1, "0.00"}, {0, "0.00"}};
  for (const auto& c : cases) {
    C().MatchScore = c.score;
    // New records for each row, since the writer adds a country entry to the result and the count
    // is expected to be 1.
    AddressRecord input(&allocator_), result(&allocator_);
    WriteCassResult(&allocator_, *p_, 0, input, result, UsResultSettings{});
    const UniString& text = result.resultTexts[kResultPercentage];
    std::string s;
    for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) s.push_back(static_cast<char>(text.GetUnits()[i]));
    EXPECT_EQ(s, c.text) << c.score;
    EXPECT_TRUE(result.resultTexts[kAddressType].EqualsAscii("U"));
    EXPECT_TRUE(result.resultTexts[kCassStatus].EqualsAscii("ECA0"));
    EXPECT_EQ(result.GetCountryCount(), 1u);
  }
}

}  // namespace
}  // namespace QV
