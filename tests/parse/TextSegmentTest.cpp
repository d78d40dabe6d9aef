/*
 * Checks TextSegment, a token range that also counts in units, where tokens joined into one word
 * such as 12A make a single unit. Text goes into a tokenizer, a segment is built over the whole, a
 * part or a token span, and its ends are then moved by units while tokens and units are compared.
 * A segment whose ends fall on unit edges does not own maps from units to tokens; one that cuts
 * through a joined word does, and the pieces count as units of their own. Positions passed to
 * GetTokenAt are units relative to the segment's first one.
 */
#include "parse/TextSegment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

TEST(TextSegmentTest, CountsJoinedTokensAsOneUnit) {
  Tokenizer t(nullptr, 0);
  // Four tokens, 12, A, MAIN and ST, in three units. Dropping one unit from the front removes two
  // tokens, so the token start becomes 2 while the unit start becomes 1.
  Add(t, u"12A MAIN ST");
  TextSegment s = TextSegment::ConstructWhole(t);
  EXPECT_EQ(s.GetCount(), 4u);
  EXPECT_EQ(s.GetUnitCount(), 3u);
  EXPECT_EQ(U(s.GetFirstUnitToken().matchText), u"12A");
  EXPECT_TRUE(s.DropFrontUnits(1));
  EXPECT_EQ(s.GetStart(), 2u);
  EXPECT_EQ(s.GetUnitStart(), 1u);
  EXPECT_EQ(U(s.GetMatchText()), u"MAIN ST");
  // Two units are left, so dropping three is refused.
  EXPECT_FALSE(s.DropFrontUnits(3));

  // ConstructSub on a segment takes its offset and length in units: length 1 covers both tokens of
  // 12A.
  TextSegment one = TextSegment::ConstructSub(TextSegment::ConstructWhole(t), 0, 1);
  EXPECT_EQ(one.GetCount(), 2u);
  EXPECT_TRUE(one.DropBackUnits(1));
  EXPECT_EQ(one.GetCount(), 0u);
  EXPECT_EQ(one.GetUnitCount(), 0u);
  EXPECT_TRUE(one.HasNoUnits());
}

TEST(TextSegmentTest, WithoutJoinedUnitsUnitsAreTokens) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A B C");
  TextSegment s = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 2));
  EXPECT_EQ(s.GetUnitStart(), 1u);
  EXPECT_EQ(s.GetUnitCount(), 2u);
  EXPECT_EQ(s.GetTotalUnits(), 3u);
  EXPECT_FALSE(s.OwnsMaps());
  // The flag decides whether the lookup may leave the segment. From B, position -1 reaches A when
  // it is true and yields the shared empty entry when it is false; -2 lies before the text and is
  // empty even with the flag set.
  EXPECT_EQ(&s.GetTokenAt(-2, true), &EmptyTokenEntry());
  EXPECT_EQ(U(s.GetTokenAt(-1, true).text), u"A");
  EXPECT_EQ(&s.GetTokenAt(-1, false), &EmptyTokenEntry());
  EXPECT_EQ(U(s.GetLastUnitToken().text), u"C");
  // Asking for more units than remain gives an empty segment, not one cut to fit. It stands at the
  // end of its parent: start 1 plus 2 tokens is 3.
  TextSegment sub = TextSegment::ConstructSub(s, 1, 5);
  EXPECT_TRUE(sub.IsEmpty());
  EXPECT_EQ(sub.GetStart(), 3u);
}

TEST(TextSegmentTest, ExtendsWithinTheTokenBounds) {
  Tokenizer t(nullptr, 0);
  Add(t, u"MAIN ST 12A");
  TextSegment whole = TextSegment::ConstructWhole(t);
  TokenRange bounded = TokenRange::ConstructSub(TokenRange::ConstructWhole(t), 0, 3);
  bounded.PinBounds();  // tokens 0..2: the unit 12A (tokens 2..3) passes the upper bound
  // The drop shortens the range but leaves the pinned bound at token 2. The range now ends on a
  // unit edge, after ST, so no maps of its own are needed.
  bounded.DropBack(1);
  TextSegment s = TextSegment::ConstructFromRange(bounded);
  EXPECT_FALSE(s.OwnsMaps());
  EXPECT_EQ(s.GetUnitCount(), 2u);
  EXPECT_EQ(s.GetTotalUnits(), 3u);
  // Taking in 12A would need token 3, beyond the bound. The unit is not split to fit: the call
  // fails and the count stays at 2.
  EXPECT_FALSE(s.ExtendBackUnits(1));
  EXPECT_EQ(s.GetCount(), 2u);
  TextSegment first = TextSegment::ConstructSub(whole, 0, 2);
  first.PinBounds();
  EXPECT_FALSE(first.ExtendBackUnits(1));
  EXPECT_EQ(first.GetUnitCount(), 2u);
  // Starts as ST alone. Extending back adds both tokens of 12A, 1 + 2 = 3, and extending to the
  // front reaches MAIN at token 0. After that both ends stand at the ends of the text and further
  // calls fail.
  TextSegment middle = TextSegment::ConstructSub(whole, 1, 1);
  EXPECT_TRUE(middle.ExtendBackUnits(1));
  EXPECT_EQ(middle.GetCount(), 3u);
  EXPECT_TRUE(middle.ExtendFrontUnits(1));
  EXPECT_EQ(middle.GetStart(), 0u);
  EXPECT_FALSE(middle.ExtendFrontUnits(1));
  EXPECT_FALSE(middle.ExtendBackUnits(1));
}

TEST(TextSegmentTest, SegmentsCuttingAUnitOwnTheirMaps) {
  Tokenizer t(nullptr, 0);
  Add(t, u"O'NEIL-SMITH ROAD");
  ASSERT_EQ(t.GetWordUnitCount(), 2u);
  // The span starts inside O'NEIL-SMITH, so that unit falls into O and NEIL-SMITH. With ROAD the
  // total is 3, where the tokenizer itself counts 2.
  TextSegment tail = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 2));
  EXPECT_TRUE(tail.OwnsMaps());
  EXPECT_EQ(tail.GetUnitCount(), 1u);
  EXPECT_EQ(tail.GetTotalUnits(), 3u);
  EXPECT_EQ(U(tail.GetFirstUnitToken().text), u"NEIL-SMITH");
  EXPECT_EQ(U(tail.GetTokenAt(-1, true).text), u"O");

  // Cut on both sides, the word falls into O, NEIL and SMITH, and with ROAD the total is 4.
  TextSegment neil = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 1));
  EXPECT_TRUE(neil.OwnsMaps());
  EXPECT_EQ(neil.GetUnitCount(), 1u);
  EXPECT_EQ(neil.GetTotalUnits(), 4u);
  EXPECT_EQ(U(neil.GetFirstUnitToken().text), u"NEIL");
  EXPECT_EQ(U(neil.GetTokenAt(1, true).text), u"SMITH");

  // A copy owns its own maps and outlives the source.
  TextSegment target = TextSegment::ConstructWhole(t);
  {
    // The inner scope destroys the source before the target is read. Maps merely borrowed from the
    // source would be gone by then.
    auto source = std::make_unique<TextSegment>(neil);
    target = *source;
  }
  EXPECT_TRUE(target.OwnsMaps());
  EXPECT_EQ(U(target.GetTokenAt(-1, true).text), u"O");
  EXPECT_EQ(U(target.GetTokenAt(2, true).text), u"ROAD");

  // An empty segment past the last token stands at the unit count.
  TextSegment past = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 9, 0));
  EXPECT_EQ(past.GetUnitStart(), 2u);
}

// The count read without building a segment: as the segment would have it,
// over whole units, units cut at either end, and spans reaching past the text.
TEST(TextSegmentTest, UnitCountOfARangeIsTheSegmentsCount) {
  struct Case {
    const char16_t* text;
    // Start and count are in tokens, `units` is the expected answer. For 12A MAIN ST, start 1 and
    // count 3 cover A, MAIN and ST, and the cut-off A counts as a unit: 3.
    std::uint64_t start, count, units;
  };
  const Case cases[] = {
      {u"O'NEIL-SMITH ROAD", 0, 6, 2},  // every unit
      {u"O'NEIL-SMITH ROAD", 1, 2, 1},  // cuts the first unit at its start
      {u"O'NEIL-SMITH ROAD", 1, 1, 1},  // cuts it at both ends
      {u"O'NEIL-SMITH ROAD", 0, 2, 1},  // cuts it at its end
      {u"O'NEIL-SMITH ROAD", 2, 2, 2},  // from inside a unit into the next
      {u"O'NEIL-SMITH ROAD", 3, 9, 1},  // past the text
      {u"O'NEIL-SMITH ROAD", 9, 0, 0},  // empty, past the text
      {u"O'NEIL-SMITH ROAD", 2, 0, 0},  // empty inside
      {u"12A MAIN ST", 0, 4, 3},
      {u"12A MAIN ST", 1, 3, 3},
      {u"A B C", 1, 2, 2},              // no joined units: tokens
      {u"A B C", 2, 5, 5},              // which count past the text as they are
  };
  for (const Case& c : cases) {
    Tokenizer t(nullptr, 0);
    Add(t, c.text);
    const TokenRange range = TokenRange::ConstructSpan(t, c.start, c.count);
    SCOPED_TRACE(testing::Message() << "start " << c.start << " count " << c.count);
    EXPECT_EQ(TextSegment::UnitCountOf(range), c.units);
    // The line above fixes the number itself; this one ties the shortcut to the count of a segment
    // really built over the same range, so the two cannot drift apart.
    EXPECT_EQ(TextSegment::UnitCountOf(range), TextSegment::ConstructFromRange(range).GetUnitCount());
  }
  EXPECT_EQ(TextSegment::UnitCountOf(TokenRange()), 0u);
}

TEST(TextSegmentTest, SubtractsUnitsWithTokens) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12A MAIN ST");
  TextSegment s = TextSegment::ConstructWhole(t);
  // Subtracting an empty segment changes nothing, even though its position lies inside `s`.
  s.Subtract(TextSegment::ConstructSub(s, 1, 0));
  EXPECT_EQ(s.GetCount(), 4u);
  s.Subtract(TextSegment::ConstructSub(s, 0, 1));
  EXPECT_EQ(s.GetStart(), 2u);
  EXPECT_EQ(s.GetUnitStart(), 1u);
  EXPECT_EQ(s.GetUnitCount(), 2u);
  // Positions follow the segment as it now is. After 12A has gone, unit 1 is ST, and removing it
  // from the back leaves MAIN.
  s.Subtract(TextSegment::ConstructSub(s, 1, 1));
  EXPECT_EQ(s.GetCount(), 1u);
  EXPECT_EQ(s.GetUnitCount(), 1u);
  TextSegment head = TextSegment::ConstructSub(TextSegment::ConstructWhole(t), 0, 1);
  // Token 2 directly follows the tokens 0 and 1 of 12A, so it can be appended, and the unit count
  // grows along with the tokens.
  EXPECT_TRUE(head.AppendAdjacent(TokenRange::ConstructSpan(t, 2, 1)));
  EXPECT_EQ(head.GetUnitCount(), 2u);
  EXPECT_EQ(U(head.GetMatchText()), u"12A MAIN");
}

TEST(TextSegmentTest, OriginEnds) {
  Tokenizer t(nullptr, 0);
  // The last argument tags the tokens with their origin: A, B and C share one, D has another. The
  // end of an origin is therefore after C, although the text goes on.
  Add(t, u"A B C", 1);
  Add(t, u"D", 2);
  TextSegment bc = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 2));
  EXPECT_TRUE(bc.EndsAtOriginEnd());
  EXPECT_FALSE(bc.StartsAtOriginStart());
  EXPECT_TRUE(bc.IsSameOriginAt(-1));
  // Counted from B, position 2 is D, which belongs to the other origin.
  EXPECT_FALSE(bc.IsSameOriginAt(2));
  TextSegment ab = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 0, 2));
  EXPECT_TRUE(ab.StartsAtOriginStart());
  EXPECT_FALSE(ab.EndsAtOriginEnd());
}

TEST(TextSegmentTest, TextsOfUnits) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12a Main St.");
  TextSegment s = TextSegment::ConstructWhole(t);
  EXPECT_EQ(U(s.GetUnitMatchText(0)), u"12");
  EXPECT_EQ(U(s.CopyUnitLookupText(1)), u"MAIN");
  // Comparing addresses shows that a position past the last unit yields the shared empty string
  // itself and not a new empty one.
  EXPECT_EQ(&s.GetUnitMatchText(3), &EmptyUniString);
  // The tail is added when it really follows in the text: the full stop after St is there and is
  // kept, while the comma is not there and is left out.
  EXPECT_EQ(U(s.CopyMatchTextWithTail(Text(u"."))), u"12A MAIN ST.");
  EXPECT_EQ(U(s.CopyMatchTextWithTail(Text(u","))), u"12A MAIN ST");
  EXPECT_EQ(&s.GetWordInfoAt(0, 0), &EmptyWordInfo());
  EXPECT_EQ(&s.GetWordInfoAt(2, 2), &EmptyWordInfo());
  EXPECT_EQ(s.GetWordInfoAt(0, 1).entryNumber, WordInfo::kNotInDictionary);
  EXPECT_EQ(t.GetSpanComputedBits(0, 1), SPAN_DICTIONARY_WORD);  // the unit 12A: tokens 0..1
}

// Segments of the same cuts answer alike (they share one pair of maps), and
// maps built before more tokens were loaded are not handed out again.
TEST(TextSegmentTest, SegmentsOfTheSameCutsAnswerAlike) {
  Tokenizer t(nullptr, 0);
  Add(t, u"O'NEIL-SMITH ROAD");
  const TextSegment a = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 1));
  const TextSegment b = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 1));
  const TextSegment other = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 2));
  for (const TextSegment* s : {&a, &b}) {
    EXPECT_EQ(s->GetTotalUnits(), 4u);
    // The piece O in front of the cut counts as a unit, so NEIL stands at unit 1.
    EXPECT_EQ(s->GetUnitStart(), 1u);
    EXPECT_EQ(U(s->GetTokenAt(1, true).text), u"SMITH");
  }
  EXPECT_EQ(other.GetTotalUnits(), 3u);
  EXPECT_EQ(U(other.GetTokenAt(1, true).text), u"ROAD");

  Add(t, u"O'HARA");
  const TextSegment later = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 1));
  // The same span as `a`, but with the new word the units are O, NEIL, SMITH, ROAD and O'HARA.
  // Counted from NEIL, O'HARA is at position 3, which maps built before the second Add could not
  // hold.
  EXPECT_EQ(later.GetTotalUnits(), 5u);
  EXPECT_EQ(U(later.GetTokenAt(3, true).text), u"O'HARA");
}

}  // namespace
}  // namespace QV
