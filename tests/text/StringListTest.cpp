// Tests of StringList: splits with their empty pieces, joins with the
// trailing separator past the end, the cursor after every edit, ranges past
// the end, and that every node goes back to the list's allocator.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/StringList.h"
#include "text/passes/ConversionPasses.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

std::vector<std::u16string> Pieces(const StringList& list) {
  std::vector<std::u16string> out;
  for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next) {
    out.push_back(Text(n->text));
  }
  return out;
}

// Walks the links both ways and checks them against the count.
::testing::AssertionResult IsWellLinked(const StringList& list) {
  std::uint32_t forward = 0;
  const StringList::Node* last = nullptr;
  bool cursorFound = list.GetCursor() == nullptr;
  for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next) {
    if (n->previous != last) return ::testing::AssertionFailure() << "previous link at " << forward;
    if (n == list.GetCursor()) cursorFound = true;
    last = n;
    ++forward;
  }
  if (last != list.GetTail()) return ::testing::AssertionFailure() << "tail is not the last node";
  if (forward != list.GetCount()) {
    return ::testing::AssertionFailure() << "count " << list.GetCount() << ", nodes " << forward;
  }
  if (!cursorFound) return ::testing::AssertionFailure() << "cursor outside the list";
  return ::testing::AssertionSuccess();
}

class StringListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    list.Clear();
    EXPECT_EQ(heap.BlockCount(), 0u) << "a node or string was not given back";
  }

  // A, B, C with the cursor on C.
  void FillAbc() {
    ASSERT_EQ(list.Split(Make(u"A B C"), Make(u" ")), 3u);
  }

  TestAllocator heap;
  StringList list{&heap};
};

TEST_F(StringListTest, SplitKeepsEmptyPieces) {
  struct Case {
    std::u16string text;
    std::u16string separator;
    std::vector<std::u16string> pieces;
  };
  const Case cases[] = {
      {u"A  B", u" ", {u"A", u"", u"B"}},
      {u" A", u" ", {u"", u"A"}},
      {u"A ", u" ", {u"A", u""}},
      {u"", u" ", {}},
      {u"AB", u",", {u"AB"}},
      {u"AB", u"", {}},
      {u"1, 2,, 3", u", ", {u"1", u"2,", u"3"}},
      {u"x\U0001F600y\U0001F600", u"\U0001F600", {u"x", u"y", u""}},
      // A piece longer than the inline buffer.
      {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ;Q", u";", {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"Q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    list.InsertAfterCursor(Make(u"old"));  // every split clears the list first
    EXPECT_EQ(list.Split(Make(c.text), Make(c.separator)), c.pieces.size());
    EXPECT_EQ(Pieces(list), c.pieces);
    EXPECT_TRUE(IsWellLinked(list));
    for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next) {
      EXPECT_TRUE(UniStringTesting::IsConsistent(n->text));
    }
  }
}

TEST_F(StringListTest, SplitIntoStringListReturnsTheCount) {
  EXPECT_EQ(SplitIntoStringList(Make(u"a/b/c"), Make(u"/"), list), 3u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

TEST_F(StringListTest, SplitTrimmedTrimsEachPieceAndKeepsEmptyOnes) {
  EXPECT_EQ(list.SplitTrimmed(Make(u" A , B,\u3000C\u3000,  "), Make(u",")), 4u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B", u"C", u""}));
  for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next) {
    EXPECT_TRUE(UniStringTesting::IsConsistent(n->text));
  }
}

TEST_F(StringListTest, JoinLeavesTheSeparatorAfterARangePastTheEnd) {
  FillAbc();
  struct Case {
    std::uint32_t first, last;
    std::u16string separator;
    std::u16string joined;
  };
  const Case cases[] = {
      {0, 2, u", ", u"A, B, C"}, {1, 1, u", ", u"B"},   {2, 1, u", ", u""},
      {0, 100, u" ", u"A B C "}, {2, 3, u"-", u"C-"},   {0, 2, u"", u"ABC"},
      {3, 5, u" ", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    const UniString joined = list.Join(c.first, c.last, Make(c.separator));
    EXPECT_EQ(Text(joined), c.joined);
    EXPECT_EQ(joined.GetAllocator(), &heap);
  }
  // The cursor stays on the last node joined.
  list.Join(0, 1, Make(u" "));
  ASSERT_NE(list.GetCurrent(), nullptr);
  EXPECT_EQ(Text(*list.GetCurrent()), u"B");
}

TEST_F(StringListTest, JoinSkipsEmptyStringsButNotTheirSeparators) {
  list.Split(Make(u"A,,B"), Make(u","));
  EXPECT_EQ(Text(list.Join(0, 2, Make(u"+"))), u"A++B");
}

TEST_F(StringListTest, JoinOfAnEmptyListIsEmptyOnTheDefaultAllocator) {
  const UniString joined = list.Join(0, 5, Make(u" "));
  EXPECT_TRUE(joined.IsEmpty());
  EXPECT_EQ(joined.GetAllocator(), ZBRL::GetDefaultAllocator());
}

TEST_F(StringListTest, RemoveRangeMovesTheCursorPastTheRange) {
  struct Case {
    std::uint32_t first, last;
    std::vector<std::u16string> left;
    const char16_t* cursor;  // null: no cursor
  };
  const Case cases[] = {
      {1, 1, {u"A", u"C"}, u"C"},
      {0, 5, {}, nullptr},
      {1, 3, {u"A"}, nullptr},
      {0, 0, {u"B", u"C"}, u"B"},
      // Nothing when last < first.
      {2, 1, {u"A", u"B", u"C"}, u"C"},
      // A range wholly past the end names no node: nothing is removed (the
      // walk to the first index must not wrap round to the head).
      {3, 3, {u"A", u"B", u"C"}, u"C"},
      {4, 9, {u"A", u"B", u"C"}, u"C"},
      {0xFFFFFFFFu, 0xFFFFFFFFu, {u"A", u"B", u"C"}, u"C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    FillAbc();
    list.RemoveRange(c.first, c.last);
    EXPECT_EQ(Pieces(list), c.left);
    EXPECT_TRUE(IsWellLinked(list));
    if (c.cursor == nullptr) {
      EXPECT_EQ(list.GetCurrent(), nullptr);
    } else {
      ASSERT_NE(list.GetCurrent(), nullptr);
      EXPECT_EQ(Text(*list.GetCurrent()), c.cursor);
    }
  }
}

TEST_F(StringListTest, RemoveCurrentOnTheTailLeavesNoCursor) {
  FillAbc();
  list.RemoveCurrent();
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_EQ(list.GetCurrent(), nullptr);
  EXPECT_TRUE(IsWellLinked(list));
  list.RemoveCurrent();  // no cursor: nothing
  EXPECT_EQ(list.GetCount(), 2u);

  list.SetAt(0, Make(u"A"));
  list.RemoveCurrent();
  ASSERT_NE(list.GetCurrent(), nullptr);
  EXPECT_EQ(Text(*list.GetCurrent()), u"B");
  list.RemoveCurrent();
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_TRUE(IsWellLinked(list));
}

TEST_F(StringListTest, InsertWithoutCursorGoesInFrontOfTheHead) {
  FillAbc();
  list.SeekRelative(1);  // past the tail: no cursor
  ASSERT_EQ(list.GetCurrent(), nullptr);
  list.InsertAfterCursor(Make(u"Z"));
  list.InsertUnitsAfterCursor(u"Y");
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"Z", u"Y", u"A", u"B", u"C"}));
  EXPECT_EQ(Text(*list.GetCurrent()), u"Y");
  EXPECT_TRUE(IsWellLinked(list));

  list.SetAt(4, Make(u"C"));
  list.InsertAfterCursor(Make(u"D"));  // after the tail: becomes the tail
  EXPECT_EQ(Text(list.GetTail()->text), u"D");
  EXPECT_TRUE(IsWellLinked(list));
}

TEST_F(StringListTest, NodesHoldCopiesOnTheListAllocator) {
  UniString source = Make(u"a string longer than the inline buffer");
  list.InsertAfterCursor(source);
  source.Truncate(1);
  EXPECT_EQ(Text(*list.GetCurrent()), u"a string longer than the inline buffer");
  EXPECT_EQ(list.GetCurrent()->GetAllocator(), &heap);
  EXPECT_NE(list.GetCurrent()->GetUnits(), source.GetUnits());
}

TEST_F(StringListTest, AppendKeepsTheCursorExceptOnAnEmptyList) {
  list.AppendUnits(u"A");
  ASSERT_NE(list.GetCurrent(), nullptr);
  EXPECT_EQ(Text(*list.GetCurrent()), u"A");
  list.AppendUnits(u"B");
  list.AppendUnique(Make(u"C"), false);
  EXPECT_EQ(Text(*list.GetCurrent()), u"A");
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B", u"C"}));
  EXPECT_TRUE(IsWellLinked(list));
}

TEST_F(StringListTest, AppendUniqueComparesUnitsExactly) {
  list.AppendUnique(Make(u"A"), true);
  list.AppendUnique(Make(u"A"), true);
  list.AppendUnique(Make(u"a"), true);
  list.AppendUnique(Make(u"AA"), true);
  list.AppendUnique(Make(u"A"), false);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"a", u"AA", u"A"}));
}

TEST_F(StringListTest, SetAtAssignsAndMovesTheCursor) {
  FillAbc();
  list.SetAt(1, Make(u"BEE"));
  EXPECT_EQ(Text(*list.GetCurrent()), u"BEE");
  list.SetAt(0, Make(u""));
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"", u"BEE", u"C"}));
  list.SetAt(3, Make(u"X"));  // past the end: nothing, cursor stays
  EXPECT_EQ(list.GetCursor(), list.GetHead());
  list.SetAt(2, list.GetTail()->text);  // its own string
  EXPECT_EQ(Text(list.GetTail()->text), u"C");
}

TEST_F(StringListTest, SeekRelativeStopsAtTheEnd) {
  FillAbc();
  list.SetAt(0, Make(u"A"));
  ASSERT_NE(list.SeekRelative(2), nullptr);
  EXPECT_EQ(Text(*list.GetCurrent()), u"C");
  EXPECT_EQ(list.SeekRelative(0), list.GetCurrent());
  EXPECT_EQ(list.SeekRelative(5), nullptr);
  EXPECT_EQ(list.SeekRelative(1), nullptr);
}

TEST_F(StringListTest, JoinStringsAppendsTheSeparatorBetweenElements) {
  const UniString a = Make(u"A");
  const UniString empty;
  const UniString c = Make(u"C");
  ZBRL::PointerList<const UniString*> strings(&heap, 1);
  const UniString* elements[] = {&a, &empty, &c};
  for (const UniString* e : elements) strings.Append(&e);
  EXPECT_EQ(Text(JoinStrings(&heap, strings, Make(u"|"))), u"A||C");
  EXPECT_EQ(Text(JoinStrings(&heap, strings, UniString())), u"AC");
  ZBRL::PointerList<const UniString*> none(&heap, 1);
  EXPECT_TRUE(JoinStrings(&heap, none, Make(u"|")).IsEmpty());
}

// The options of the processor tokenizer: no duplicates, separators
// collapsed, pieces trimmed, mixed words split.
std::uint32_t TokenizerSplit(StringList& list, UniString& text) {
  return list.SplitEx(text, Make(u" "), false, false, true, false, true, true, false, 0);
}

TEST_F(StringListTest, SplitExDropsDuplicatesAndCollapsesSeparators) {
  UniString text = Make(u"A  B A");
  EXPECT_EQ(TokenizerSplit(list, text), 2u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_EQ(Text(text), u"A B A");  // the caller's text is collapsed in place
  EXPECT_TRUE(IsWellLinked(list));

  UniString again = Make(u"A   B A");
  EXPECT_EQ(list.SplitEx(again, Make(u" "), false, true, true, false, true, false, false, 0), 3u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B", u"A"}));
  EXPECT_EQ(Text(again), u"A B A");

  // Without collapsing, the empty pieces of a doubled separator stay once.
  UniString spaced = Make(u"A  B  C");
  EXPECT_EQ(list.SplitEx(spaced, Make(u" "), false, false, false, false, false, false, false, 0),
            4u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"", u"B", u"C"}));
}

TEST_F(StringListTest, SplitExCutsMixedWordsIntoDigitGroups) {
  UniString text = Make(u"STR12 AB12CD 4WD 12AB34 MAIN");
  EXPECT_EQ(TokenizerSplit(list, text), 8u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"STR", u"12", u"AB", u"12", u"CD", u"4WD",
                                                       u"12AB34", u"MAIN"}));
  EXPECT_EQ(Text(*list.GetCurrent()), u"MAIN");
  EXPECT_TRUE(IsWellLinked(list));
  // The duplicate test looks at the whole piece as it was recorded: a
  // second "STR12" is dropped, a bare "12" is not (its record is "STR12").
  UniString repeated = Make(u"STR12 STR12 12");
  EXPECT_EQ(TokenizerSplit(list, repeated), 3u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"STR", u"12", u"12"}));
}

// With conversion every piece that is not cut gets pass 0 with the
// argument. The record of pieces holds them as converted while the
// duplicate test frames the piece as cut, so a repeated word that the
// conversion changes is kept, and a repeated unchanged one is dropped.
TEST_F(StringListTest, SplitExConvertsPieces) {
  const std::u16string word = u"Stra\u00DFe";
  UniString converted = Make(word);
  converted.ApplyConversionPass(kTransliterateToLatinPass, 0);
  ASSERT_NE(Text(converted), word);

  UniString text = Make(word + u" " + word + u" AB12CD AB12CD");
  EXPECT_EQ(list.SplitEx(text, Make(u" "), false, false, true, false, true, true, true, 0), 5u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{Text(converted), Text(converted), u"AB",
                                                       u"12", u"CD"}));
  EXPECT_TRUE(IsWellLinked(list));
}

TEST_F(StringListTest, SplitExCanSeparatePunctuationAndInsertSeparators) {
  UniString text = Make(u"a,,b");
  EXPECT_EQ(list.SplitEx(text, Make(u" "), false, true, false, true, false, false, false, 0), 3u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"a", u",", u"b"}));
  EXPECT_EQ(Text(text), u"a , b");

  UniString words = Make(u"A B");
  EXPECT_EQ(list.SplitEx(words, Make(u" "), true, true, false, false, false, false, false, 0), 3u);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u" ", u"B"}));
}

TEST_F(StringListTest, SplitExOfNothingGivesNoPiece) {
  list.InsertAfterCursor(Make(u"old"));
  UniString empty;
  EXPECT_EQ(TokenizerSplit(list, empty), 0u);
  EXPECT_EQ(list.GetCount(), 0u);
  UniString text = Make(u"A B");
  EXPECT_EQ(list.SplitEx(text, UniString(), false, false, true, false, true, true, false, 0), 0u);
  EXPECT_EQ(list.GetCount(), 0u);
}

// A list split again reuses the nodes of its last split (long pieces'
// buffers too): only pieces beyond the most it held take new blocks, and a
// reused node holds nothing of its old text.
TEST_F(StringListTest, SplitAgainReusesTheNodesOfTheLastSplit) {
  ASSERT_EQ(list.Split(Make(u"A-LONG-PIECE-OF-MORE-THAN-TWENTY-FOUR-UNITS B C"), Make(u" ")), 3u);
  const int afterFirst = heap.Allocations();
  EXPECT_EQ(list.Split(Make(u"X  LONGER-THAN-TWENTY-FOUR-UNITS-AGAIN"), Make(u" ")), 3u);
  EXPECT_EQ(heap.Allocations(), afterFirst);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"X", u"", u"LONGER-THAN-TWENTY-FOUR-UNITS-AGAIN"}));
  EXPECT_TRUE(list.GetHead()->next->text.IsEmpty());
  EXPECT_EQ(list.Split(Make(u"P Q R S"), Make(u" ")), 4u);
  EXPECT_EQ(heap.Allocations(), afterFirst + 1);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"P", u"Q", u"R", u"S"}));
  EXPECT_TRUE(IsWellLinked(list));
  // Clear gives every node back, the kept ones included (TearDown checks it
  // for the last split too).
  list.Clear();
  EXPECT_EQ(heap.BlockCount(), 0u);
}

// A lease on the default allocator gets a thread's kept list, empty, and a
// lease taken inside it another one; a lease on another allocator builds its
// list there and gives everything back when it ends.
TEST(StringListLeaseTest, LeasesAreEmptyDistinctAndOnTheirAllocator) {
  {
    StringListLease outer(nullptr);
    outer->Split(Make(u"A B"), Make(u" "));
    StringListLease inner(ZBRL::GetDefaultAllocator());
    EXPECT_NE(&*inner, &*outer);
    EXPECT_EQ(inner->GetCount(), 0u);
    inner->Split(Make(u"C"), Make(u" "));
    EXPECT_EQ(Pieces(*outer), (std::vector<std::u16string>{u"A", u"B"}));
  }
  {
    StringListLease again(nullptr);
    EXPECT_EQ(again->GetCount(), 0u);
    EXPECT_EQ(again->GetHead(), nullptr);
  }
  TestAllocator heap;
  {
    StringListLease own(&heap);
    EXPECT_EQ(own->GetAllocator(), &heap);
    own->Split(Make(u"D E"), Make(u" "));
    EXPECT_EQ(Pieces(*own), (std::vector<std::u16string>{u"D", u"E"}));
  }
  EXPECT_EQ(heap.BlockCount(), 0u);
}

// The index of a list's strings holds every node in order, for a list
// within its stack room and for one past it.
TEST_F(StringListTest, WordsIndexEveryNodeInOrder) {
  for (const std::u16string& text : {std::u16string(u"A B C"),
                                     std::u16string(u"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20")}) {
    list.Split(Make(text), Make(u" "));
    const StringListWords w(list);
    ASSERT_EQ(w.size(), list.GetCount());
    std::size_t i = 0;
    for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next, ++i) {
      EXPECT_EQ(w[i], &n->text) << i;
    }
  }
  list.Clear();
  EXPECT_TRUE(StringListWords(list).empty());
}

// A refused node allocation throws and leaves the list as it was.
TEST(StringListAllocationTest, RefusedNodeLeavesTheListIntact) {
  TestAllocator heap;
  StringList list(&heap);
  list.Split(Make(u"A B"), Make(u" "));
  heap.SetLimit(0);
  EXPECT_THROW(list.InsertAfterCursor(Make(u"C")), ZBRL::Exception::OutOfMemoryException);
  heap.SetLimit(UINT64_MAX);
  EXPECT_EQ(Pieces(list), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_TRUE(IsWellLinked(list));
}

}  // namespace
}  // namespace QV
