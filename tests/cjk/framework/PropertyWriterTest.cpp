// Tests of PropertyWriter: entries and text of each value operation, child
// references, deep copies, and the grammar listing of the formatter.

#include "cjk/framework/PropertyWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// Checks how rules describe themselves: a writer collects named sections, each with entries and
// child writers, and a formatter turns that tree into a readable grammar. A section has to be open
// before a value is written, and values and children go to the section added last. The tests
// compare both the formatted listing and the raw entries, and the copying test also reads back a
// child through a second writer.
class PropertyWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  // A section named ExtractWord of `kind` with three members.
  void ExtractWordSection(PropertyWriter& writer, std::int32_t kind) {
    writer.AddSection(U(u"ExtractWord"), kind);
    writer.WriteString(U(u"BAR"), U(u"m_rsWantedWord"), false);
    writer.WriteBool(true, U(u"m_bMatchCurrentPosition"), false);
    writer.WriteBool(false, U(u"m_bSkipSpaces"), false);
  }
  std::u16string Format(const PropertyWriter& writer) {
    // The formatter adds the string lists it meets to this object; the helper drops them, since
    // its callers compare text alone.
    PropertyReferences references(&heap);
    return S(FormatPropertyWriter(writer, references, true));
  }
  ZBRL::HeapManager heap{1u << 20, "Writer"};
};

TEST_F(PropertyWriterTest, SectionKindsFormat) {
  PropertyWriter bracketed(&heap, false);
  // The section kind decides the frame: 0 puts the entries in brackets after the name, while 1
  // further down leaves the brackets out.
  ExtractWordSection(bracketed, 0);
  EXPECT_EQ(Format(bracketed),
            u"ExtractWord( m_rsWantedWord: \"BAR\", m_bMatchCurrentPosition: true, "
            u"m_bSkipSpaces: false )");
  PropertyWriter plain(&heap, false);
  ExtractWordSection(plain, 1);
  EXPECT_EQ(Format(plain),
            u"ExtractWord m_rsWantedWord: \"BAR\", m_bMatchCurrentPosition: true, "
            u"m_bSkipSpaces: false");
  EXPECT_EQ(S(plain.GetText()), u"truefalse");  // strings do not touch the text
}

TEST_F(PropertyWriterTest, RulesAndOperators) {
  PropertyWriter root(&heap, false);
  // Kind 4 prints as "Rule A = ( ... )", and kind 2 puts its name between its children, as ">>"
  // and "||" do here.
  root.AddSection(U(u"A"), 4);
  {
    PropertyWriter& op = root.BeginChild();
    op.AddSection(U(u">>"), 2);
    PropertyWriter& left = op.BeginChild();
    left.AddSection(U(u"||"), 2);
    left.BeginChild().AddSection(U(u"X"), 0);
    left.BeginChild().AddSection(U(u"Y"), 0);
    PropertyWriter& right = op.BeginChild();
    right.AddSection(U(u"Z"), 0);
  }
  // A second section becomes the current one, so the child begun next belongs to rule B and not to
  // A.
  root.AddSection(U(u"B"), 4);
  {
    PropertyWriter& nested = root.BeginChild();
    nested.AddSection(U(u"N"), 0);
    nested.AddSection(U(u"A"), 4);  // a nested rule shows by its name
  }
  // An empty entry list prints as "(  )"; an operator operand is bracketed
  // by the entry list and by the operator section alike.
  EXPECT_EQ(Format(root),
            u"Rule A = ( ( (  X(  ) || Y(  ) ) >> Z(  ) ) )\nRule B = ( N(  )\n A  )");
}

TEST_F(PropertyWriterTest, ValuesEntriesAndText) {
  PropertyWriter writer(&heap, true);
  // No section has been added yet, so there is nowhere to put the entry and the write is refused.
  EXPECT_THROW(writer.WriteInt(1, U(u"m_i32Len"), false), ZBRL::Exception::AssertException);
  writer.AddSection(U(u"S"), 0);
  writer.AddSection(U(u"T"), 1);  // the current one
  writer.WriteInt(-5, U(u"m_i32Len"), false);
  writer.WriteInt(-5, U(u"m_i32Len"), true);
  // The value is above 2147483647, the largest signed 32-bit number, so it would come out negative
  // if it were written as signed.
  writer.WriteUnsigned(4000000000u, U(u"m_ui32MaxLen"), true);
  writer.WriteMatchLevel(3, U(u"MatchingWeight"), true);
  writer.WriteMatchLevel(4, U(u"MatchingWeight"), true);  // nothing
  // The last argument decides whether ", " goes before the value in the text: the first -5 has
  // false and stands bare, the later values have true.
  EXPECT_EQ(S(writer.GetText()), u"-5, -5, 4000000000, MATCH_PERFECT");
  const PropertySection& current = writer.GetSections()[1];
  // Four entries for five writes, because the level 4 leaves neither an entry nor text.
  ASSERT_EQ(current.entries.Count(), 4u);
  EXPECT_EQ(S(current.entries[0].value), u"-5");
  EXPECT_EQ(S(current.entries[3].value), u"MATCH_PERFECT");
  EXPECT_EQ(writer.GetSections()[0].entries.Count(), 0u);

  // A child after two entries refers to index 2.
  PropertyWriter& child = writer.BeginChild();
  child.AddSection(U(u"C"), 0);
  // The values above take entries 0 to 3, so the child's reference lands in entry 4 and carries
  // that number.
  EXPECT_EQ(S(current.entries[4].value), u":ref4:");
  PropertyWriter copy(&heap, writer);  // deep
  EXPECT_TRUE(copy.GetFlag());
  EXPECT_EQ(copy.GetSections().Count(), 2u);
  EXPECT_EQ(copy.GetSections()[1].children.Count(), 1u);
  EXPECT_EQ(S(copy.GetSections()[1].children[0].GetSections()[0].name), u"C");
}

TEST_F(PropertyWriterTest, StringListsAreNumberedAndCollected) {
  // Static storage keeps the arrays alive for as long as the writers refer to them; an entry keeps
  // the pointer to the list, as the comparison with list1 below shows.
  static const UniString list1[] = {U(u"丁目"), UniString()};
  static const UniString list2[] = {U(u"番地"), UniString()};
  // The call itself uses up a number, so the next list written gets the one after it. Reading the
  // counter first keeps the test independent of lists numbered earlier in the same process.
  const std::int32_t first = NextStringListReference() + 1;
  PropertyWriter a(&heap, false), b(&heap, false);
  a.AddSection(U(u"ExtractWordFromList"), 0);
  b.AddSection(U(u"ExtractWordFromList"), 0);
  a.WriteStringList(list1, U(u"m_psWordList"), false);
  b.WriteStringList(list2, U(u"m_psOther"), false);
  auto reference = [](std::int32_t n) {
    const std::string text = ":STR_REF_" + std::to_string(n) + ":";
    return std::u16string(text.begin(), text.end());
  };
  // The entry's description holds a numbered marker at first; the member name goes into the
  // listing when the formatter resolves it.
  EXPECT_EQ(S(a.GetSections()[0].entries[0].description), reference(first));
  EXPECT_EQ(S(b.GetSections()[0].entries[0].description), reference(first + 1));
  EXPECT_EQ(a.GetSections()[0].entries[0].list, list1);
  EXPECT_TRUE(a.GetSections()[0].entries[0].value.IsEmpty());
  PropertyWriter root(&heap, false);
  root.AddSection(U(u"R"), 1);
  root.AddChild(a);
  root.AddChild(b);
  PropertyReferences references(&heap);
  EXPECT_EQ(S(FormatPropertyWriter(root, references, true)),
            u"R ExtractWordFromList( m_psWordList ), ExtractWordFromList( m_psOther )");
  // Names and lists are collected in the order of the children, so index 0 belongs to a and index
  // 1 to b.
  ASSERT_EQ(references.names.Count(), 2u);
  EXPECT_EQ(S(references.names[1]), u"m_psOther");
  EXPECT_EQ(references.lists[0], list1);
  EXPECT_EQ(references.lists[1], list2);
}

TEST_F(PropertyWriterTest, RulesWriteTheirMembers) {
  struct Case {
    const Rule* rule;
    std::u16string expected;
  };
  const ExtractWord word(&heap, U(u"BAR"), true, false);
  const AssignResult assign(&heap, TOKEN_CLASS_LINE, true);
  RuleBaseInfo info(&heap);
  info.SetRuleName(U(u"Line_0")).SetMatchingWeight(3).SetRightMatch(true);
  // This rule and the option below wrap word, yet their expected texts show none of its members: a
  // rule writes just its own.
  const ExtractMaxWordUntil run(&heap, word, 100, true);
  const OptMatch option(&heap, word);
  const Case cases[] = {
      {&word, u"S( m_rsWantedWord: \"BAR\", m_bMatchCurrentPosition: true, m_bSkipSpaces: false )"},
      {&assign, u"S( m_eAssignTokenType: \"TOKEN_CLASS_LINE\", m_bForceStoreToken: true )"},
      {&info,
       u"S( m_sRuleName: \"Line_0\", MatchingWeight: MATCH_PERFECT, LeftMatch: false, "
       u"MiddleMatch: false, RightMatch: true, CityFound: false, RuralAreaFound: false, "
       u"MachiFound: false )"},
      {&run, u"S( m_i32MaxLen: 100 )"},
      {&option, u"S(  )"},  // combinators without members write nothing
  };
  for (const Case& c : cases) {
    PropertyWriter writer(&heap, false);
    // WriteProperties adds entries but opens no section, so the caller supplies one, here S for
    // each case.
    writer.AddSection(U(u"S"), 0);
    c.rule->WriteProperties(writer);
    EXPECT_EQ(Format(writer), c.expected);
  }
}

}  // namespace
}  // namespace QV
