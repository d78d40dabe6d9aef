// The street-line splitter.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsParserFixture.h"
#include "usa/UsStreetLineScans.h"

namespace QV {
namespace {

using L = UsLineParts;
using UsTableTesting::Text;

// Feeds whole street lines to SplitStreetLine and compares the parts it puts into the street and
// unit records, as well as the words it moves to the residue lines or the contact field. Split
// clears the records and the residue first, then returns the written parts as one string. The
// input fields of the processor are not cleared, so a last line set by a test holds for all its
// later splits.
class UsStreetLineSplitterTest : public UsTableTesting::UsParserFixture {
 protected:
  // "number|pre|name|suffix|post|unit" after the split.
  std::string Split(const char* text, bool puertoRico = false) {
    street_.ClearAll();
    // The splitter turns down a line while this mark is set, and one test sets it by hand before
    // calling Split.
    street_.m_bLineConsumed = 0;
    units_.Clear();
    for (int i = 0; i < UsResidueLines::kCount; ++i) p_->Parsed.Residue.Lines[i].Clear();
    line_.AssignCString(text);
    result_ = SplitStreetLine(&allocator_, line_, street_, units_, puertoRico, found_, Handle(),
                              *p_, false);
    // The blank is added even when both parts are empty, so a line without a unit ends in "| ".
    std::string unit = std::string(units_.Entry(0, UsUnitParts::kDesignator).GetText()) + " " +
                       units_.Entry(0, UsUnitParts::kNumber).GetText();
    return std::string(street_[L::kPrimaryNumber].GetText()) + "|" +
           street_[L::kPreDirectional].GetText() + "|" + street_[L::kStreetName].GetText() + "|" +
           street_[L::kSuffix].GetText() + "|" + street_[L::kPostDirectional].GetText() + "|" +
           unit;
  }
  UsLineParts street_{&allocator_};
  UsUnitParts units_{&allocator_};
  ParseString line_{&allocator_};
  std::uint8_t found_[2] = {0, 0};
  bool result_ = false;
};

TEST_F(UsStreetLineSplitterTest, StreetLines) {
  // Three letters after the digits form the name in "123ABC ST", but two stay with the number in
  // "12AB ST". "1 ST" is closed up to the ordinal 1ST, while "2 ST" keeps its blank because 2ST is
  // no ordinal.
  const struct {
    const char* line;
    const char* parts;
  } cases[] = {
      {"1600 PENNSYLVANIA AVE NW", "1600||PENNSYLVANIA|AVE|NW| "},
      {"123 N MAIN ST", "123|N|MAIN|ST|| "},
      {"123 N 456 W", "123|N|456||W| "},
      {"123ABC ST", "123||ABC|ST|| "},
      {"12AB ST", "12AB|||ST|| "},
      {"10 ELM ST ROUTE 9", "10||ELM|ST|| "},
      {"5 1 ST AVE", "5||1ST|AVE|| "},
      {"5 2 ST AVE", "5||2 ST|AVE|| "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Split(c.line), c.parts) << c.line;
  }
  Split("10 ELM ST ROUTE 9");
  // What follows the suffix is not dropped but kept as residue.
  EXPECT_EQ(Residue(p_->Parsed.Residue), "ROUTE 9");
  EXPECT_STREQ(street_[L::kStdSuffixLong].GetText(), "STREET");
  Split("1600 PENNSYLVANIA AVE NW");
  EXPECT_TRUE(result_);
  EXPECT_STREQ(street_[L::kStdSuffix].GetText(), "AVE");
  // The written slot holds NW as one text; the standard side spreads it over two slots.
  EXPECT_STREQ(street_[L::kStdPostDirectional].GetText(), "N");
  EXPECT_STREQ(street_[L::kStdPostDirectional2].GetText(), "W");
}

TEST_F(UsStreetLineSplitterTest, GuardAndGrid) {
  line_.AssignCString("");
  EXPECT_FALSE(SplitStreetLine(&allocator_, line_, street_, units_, false, found_, Handle(), *p_,
                               false));
  street_.m_bLineConsumed = 1;
  line_.AssignCString("123 MAIN ST");
  EXPECT_FALSE(SplitStreetLine(&allocator_, line_, street_, units_, false, found_, Handle(), *p_,
                               false));
  // A refused call must leave the line untouched for the caller.
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  Split("123 N 456 W");
  EXPECT_TRUE(result_);
  EXPECT_STREQ(street_[L::kStreetNameOrdinalWords].GetText(), "456");
}

TEST_F(UsStreetLineSplitterTest, TheLastLineRepeatedAtTheEnd) {
  // Words at the end that repeat this last line are taken off the street and go to the residue.
  p_->Input.LastLine.AssignCString("BOSTON");
  EXPECT_EQ(Split("12 MAIN ST BOSTON"), "12||MAIN|ST|| ");
  EXPECT_EQ(Residue(p_->Parsed.Residue), "BOSTON");
  // One word more than the last line: the words stay.
  EXPECT_EQ(Split("MAIN BOSTON").substr(0, 1), "|");
}

TEST_F(UsStreetLineSplitterTest, LeadingNameWordsGoToTheAttentionLine) {
  Split("ATTN JOHN SMITH 12 MAIN");
  // The words before the house number leave the street line as a contact, so 12 is still found as
  // the number.
  EXPECT_EQ(Text(p_->Input.Contact), "ATTN JOHN SMITH");
  EXPECT_STREQ(street_[L::kStreetName].GetText(), "MAIN");
  EXPECT_STREQ(street_[L::kPrimaryNumber].GetText(), "12");
}

}  // namespace
}  // namespace QV
