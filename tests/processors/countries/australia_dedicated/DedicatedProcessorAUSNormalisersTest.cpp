// The word and number normalisers of the dedicated Australian processor's
// parse pass.

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using NormalisersTest = AusDedicatedTest;

// The parts are first number, its suffix, second number and its suffix. A hyphen or blank only
// separates, while a slash or point ends the reading, so 12/3 yields just 12. Letters before the
// first digit count as the first suffix, which pushes the number of A12 into the third part.
TEST_F(NormalisersTest, SplitHouseNumber) {
  struct Case {
    const char* text;
    const char* parts[4];
  };
  const Case cases[] = {
      {"12A-14B", {"12", "A", "14", "B"}},
      {"12 - 14", {"12", "", "14", ""}},
      {"5", {"5", "", "", ""}},
      {"12/3", {"12", "", "", ""}},
      {" 7 b", {"7", "b", "", ""}},
      {"12.5", {"12", "", "", ""}},
      {"A12", {"", "A", "12", ""}},
  };
  for (const Case& c : cases) {
    // The parts start as "x" so that one left unwritten shows up; the function must clear those it
    // finds no text for.
    UniString p[4] = {T("x"), T("x"), T("x"), T("x")};
    processor.SplitHouseNumber(T(c.text), p[0], p[1], p[2], p[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Narrow(p[i]), c.parts[i]) << c.text << " part " << i;
  }
}

// The text is both input and output: it goes in whole and comes back as the bare number, with the
// letters moved to prefix and suffix. Letters without digits are all prefix, and a slash ends the
// number.
TEST_F(NormalisersTest, SplitDeliveryNumber) {
  struct Case {
    const char* text;
    const char* prefix;
    const char* number;
    const char* suffix;
  };
  const Case cases[] = {
      {"A 123 B", "A", "123", "B"}, {"123", "", "123", ""}, {"AB", "AB", "", ""},
      {"12/4", "", "12", ""},       {"", "", "", ""},
  };
  for (const Case& c : cases) {
    UniString text = T(c.text);
    UniString prefix(&allocator);
    UniString suffix(&allocator);
    processor.SplitDeliveryNumber(text, prefix, suffix);
    EXPECT_EQ(Narrow(prefix), c.prefix) << c.text;
    EXPECT_EQ(Narrow(text), c.number) << c.text;
    EXPECT_EQ(Narrow(suffix), c.suffix) << c.text;
  }
}

// An empty result means that nothing was stripped, either because the last word is too long, as
// PLEASANT is, or because there is only one word. The caller must then keep its own text, since
// the result does not repeat it.
TEST_F(NormalisersTest, StripShortLastWord) {
  const char* cases[][2] = {
      {"SMITH ST", "SMITH"}, {"SMITH", ""},   {"MOUNT PLEASANT", ""},
      {"MAIN", ""},          {"A B C", "A B"}, {"KING EDWARD", ""}, {"KING EDWARD ST", "KING EDWARD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Narrow(processor.StripShortLastWord(T(c[0]))), c[1]) << c[0];
  }
}

// The ending goes only when digits stand before it, so EAST keeps its ST, and the blank in "12 TH"
// goes with it. NormaliseBlanks trims the ends, reduces runs to one blank and closes up the blanks
// around a hyphen.
TEST_F(NormalisersTest, StripOrdinalSuffixAndBlanks) {
  const char* ordinals[][2] = {
      {"21ST", "21"}, {"2ND", "2"}, {"ST", "ST"}, {"EAST", "EAST"}, {"12 TH", "12"}, {"21", "21"},
  };
  for (const auto& c : ordinals) {
    UniString text = T(c[0]);
    processor.StripOrdinalSuffix(text);
    EXPECT_EQ(Narrow(text), c[1]) << c[0];
  }
  const char* blanks[][2] = {
      {"A - B", "A-B"}, {"  MAIN   ST ", "MAIN ST"}, {"A -", "A-"}, {"", ""}, {"A- B", "A-B"},
  };
  for (const auto& c : blanks) {
    UniString text = T(c[0]);
    processor.NormaliseBlanks(text);
    EXPECT_EQ(Narrow(text), c[1]) << "[" << c[0] << "]";
  }
}

// ReplaceOrdinalAbbreviation and ReplaceDeliveryLongForm match the start of the text but replace
// all of it, so the AVENUE of "2ND AVENUE" and the 12 of "POST OFFICE BOX 12" are lost.
// ReplaceOrdinalWord needs the whole text to match, so FIRSTS stays. 21ST stays too, because its
// 1ST is not at the start.
TEST_F(NormalisersTest, PairRewrites) {
  struct Case {
    bool (DedicatedProcessorAUS::*rewrite)(UniString&) const;
    const char* text;
    const char* result;
    bool replaced;
  };
  const Case cases[] = {
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "1ST", "FIRST", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "4TH", "FOURTH", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "2ND AVENUE", "SECOND", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "1STS", "FIRST", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "5TH", "5TH", false},
      {&DedicatedProcessorAUS::ReplaceOrdinalAbbreviation, "21ST", "21ST", false},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "NINETH", "9", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "TENTH", "10", true},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "NINTH", "NINTH", false},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "ELEVENTH", "ELEVENTH", false},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "FIRSTS", "FIRSTS", false},
      {&DedicatedProcessorAUS::ReplaceOrdinalWord, "FIRST FLOOR", "FIRST FLOOR", false},
      {&DedicatedProcessorAUS::ReplaceDeliveryLongForm, "POST OFFICE BOX 12", "PO BOX", true},
      {&DedicatedProcessorAUS::ReplaceDeliveryLongForm, "CARE OF POST OFFICE", "CARE PO", true},
      {&DedicatedProcessorAUS::ReplaceDeliveryLongForm, "POSTE RESTANTE", "POSTE RESTANTE", false},
      {&DedicatedProcessorAUS::ReplaceDeliveryLongForm, "", "", false},
  };
  for (const Case& c : cases) {
    UniString text = T(c.text);
    // The outer parentheses are needed, as a call binds tighter than the member pointer operator.
    EXPECT_EQ((processor.*c.rewrite)(text), c.replaced) << c.text;
    EXPECT_EQ(Narrow(text), c.result) << c.text;
  }
}

// The return value says that the text was replaced, while the changed flag reports more: QLD asked
// for its short form stays as it is and returns false, yet sets the flag to 1. A caller must not
// take one for the other. Without shortForm the long form is written, QLD becoming QUEENSLAND.
TEST_F(NormalisersTest, StandardiseWordThroughTheLexicon) {
  struct Case {
    const char* text;
    std::uint32_t mask;
    bool shortForm;
    const char* result;
    bool replaced;
    std::uint8_t changed;
  };
  const Case cases[] = {
      {"STREET", 0x800, true, "ST", true, 1},
      {"Street", 0x800, true, "ST", true, 1},
      {"ST", 0x800, true, "ST", false, 0},
      // Found with a class outside the mask: nothing.
      {"STREET", 0x400, true, "STREET", false, 0},
      // An entry that reports a change even when the text is its short form.
      {"QLD", 0x8000, true, "QLD", false, 1},
      {"QUEENSLAND", 0x8000, true, "QLD", true, 1},
      {"QLD", 0x8000, false, "QUEENSLAND", true, 1},
      // Australian delivery forms: the written short form is reported.
      {"PO BOX", 0x400, true, "PO BOX", false, 1},
      {"Locked Bag", 0x400, true, "LOCKED BAG", true, 1},
      {"GPO BOX", 0x400, false, "GENERAL POST OFFICE BOX", true, 1},
      // The care-of rewrite finds no word: the text stays as written.
      {"C/-", 0x400, true, "C/-", false, 0},
      {"", 0x800, true, "", false, 0},
  };
  for (const Case& c : cases) {
    UniString text = T(c.text);
    // The 7 is a value the function does not write, so the check below also proves that the flag
    // is set to 0 when nothing is found.
    std::uint8_t changed = 7;
    EXPECT_EQ(processor.StandardiseWord(text, c.mask, changed, c.shortForm), c.replaced) << c.text;
    EXPECT_EQ(Narrow(text), c.result) << c.text;
    EXPECT_EQ(changed, c.changed) << c.text;
  }
}

// The second text holds a character beyond the 8-bit range, which shows that upper-casing is not
// limited to Latin letters of one byte: 0x0101 becomes 0x0100, and the plain x after it is raised
// as well.
TEST(AusUpperCase, OnlyLowerCaseTextsChange) {
  UniString latin = Text("George st");
  UpperCaseIfNeeded(latin);
  EXPECT_EQ(Narrow(latin), "GEORGE ST");
  UniString wide(nullptr);
  wide.AppendCodePoint(0x0101);  // a with macron
  wide.AppendAscii("x");
  UpperCaseIfNeeded(wide);
  EXPECT_EQ(wide.CodePointAt(0), 0x0100u);
  EXPECT_EQ(wide.CodePointAt(1), static_cast<std::uint32_t>('X'));
}

}  // namespace
}  // namespace QV::ProcessorTesting
