// Comparison steps between two word standardisers: matching form pairs of
// two positions (number forms by table, Roman letters, texts, Canadian
// street-word groups), finding a form inside another, finding one spaced
// text in another and testing for a word break.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/MatchTestSupport.h"
#include "match/compare/MatchingExceptions.h"
#include "match/standardise/WordStandardizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::PatternSettings;
using MatchTesting::StandardizePattern;

// Members are destroyed in reverse order, so the standardisers in held_ go before the allocator
// they were built on. Keep allocator_ declared first.
class FormSetComparisonTest : public ::testing::Test {
 protected:
  // A standardiser read from `pattern`; `codes` the kind codes of its words.
  WordStandardizer& Read(const char* pattern, std::int32_t country, std::int32_t code = 0) {
    // Each standardiser has its own heap block. When held_ grows, only the pointers move, so
    // references returned by earlier calls stay valid, and tests can hold several at once.
    auto words = std::make_unique<WordStandardizer>(&allocator_);
    PatternSettings settings;
    settings.kindCodes[0] = code;
    EXPECT_EQ(StandardizePattern(*words, pattern, country, settings), 0) << pattern;
    held_.push_back(std::move(words));
    return *held_.back();
  }

  // Here first and second are the slots of the forms within their positions. A kind of 7 is
  // expected for number forms and Roman letters, 6 for ordinary texts.
  struct Outcome {
    bool matched;
    std::int32_t first, second, score, kind;
  };
  Outcome Compare(const WordStandardizer& a, const WordStandardizer& b, std::int32_t mode = 2,
                  bool onlyStandard = false) {
    // The value -9 is not an expected result, so an output that the call leaves unwritten shows up
    // in the checks.
    Outcome o{false, -9, -9, -9, -9};
    o.matched = a.CompareFormSets(0, b, 0, o.first, o.second, o.score, o.kind, flags_,
                                  onlyStandard, mode);
    return o;
  }

  CountingAllocator allocator_;
  std::vector<std::unique_ptr<WordStandardizer>> held_;
  TokenListComparerText flags_;
};

TEST_F(FormSetComparisonTest, NumberFormsScoreByTableVariant) {
  struct Case {
    const char* a;
    const char* b;
    std::int32_t country;  // of the first object
    std::int32_t mode;
    bool matched;
    std::int32_t score;
  };
  // The same pair scores differently by country: FIRST against 1 gives 950000 for Britain and
  // 990000 for Spain. For Canada the mode decides as well, since mode 0 ends without a match and
  // mode 2 gives 950000.
  const Case cases[] = {
      {"FIRST", "1ST", Country::kGBR, 2, true, 1000000},
      {"FIRST", "1", Country::kGBR, 2, true, 950000},
      {"FIRST", "I", Country::kGBR, 2, true, 930000},
      {"1", "I", Country::kGBR, 2, true, 980000},
      {"FIRST", "1", Country::kESP, 2, true, 990000},   // Romance variant
      {"1", "I", Country::kITA, 2, true, 1000000},      // Roman counts as cardinal there
      {"FIRST", "1", Country::kCAN, 0, false, -1},      // Canada variant: 0, then texts differ
      {"FIRST", "1", Country::kCAN, 2, true, 950000},   // other modes: general variant
      {"FIRST", "2ND", Country::kGBR, 2, false, -1},    // different values, different texts
  };
  for (const Case& c : cases) {
    WordStandardizer& a = Read(c.a, Country::kGBR);
    WordStandardizer& b = Read(c.b, Country::kGBR);
    // Both words are read as British and only the first object's country is changed afterwards.
    // The forms are therefore the same in each case, and only the choice of table differs.
    a.m_i32Country = c.country;
    const Outcome o = Compare(a, b, c.mode);
    EXPECT_EQ(o.matched, c.matched) << c.a << " " << c.b << " " << c.country;
    EXPECT_EQ(o.score, c.score) << c.a << " " << c.b << " " << c.country;
    if (c.matched) {
      EXPECT_EQ(o.kind, 7);
    }
  }
}

// The caret separates alternative forms of one position, so "1^MAIN" puts 1 in slot 0 and MAIN in
// slot 1 of position 0.
TEST_F(FormSetComparisonTest, NumberAgainstWordStopsTheSearch) {
  // "1" comes first and meets MAIN: the later pair MAIN/MAIN is not looked at.
  Outcome o = Compare(Read("1^MAIN", Country::kGBR), Read("MAIN", Country::kGBR));
  EXPECT_FALSE(o.matched);
  EXPECT_EQ(o.score, -1);
  // With the order turned round, MAIN meets MAIN before the number is reached, and the pair gets
  // the full score.
  o = Compare(Read("MAIN^1", Country::kGBR), Read("MAIN", Country::kGBR));
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(o.first, 0);
  EXPECT_EQ(o.score, 1000000);
  EXPECT_EQ(o.kind, 6);
  // The same pair read the other way round finds the text in slot 1.
  o = Compare(Read("OLD^MAIN", Country::kGBR), Read("HIGH^MAIN", Country::kGBR));
  // Two different texts do not end the search as a number against a word does. OLD finds no
  // partner, and the search goes on to MAIN in slot 1 on both sides.
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(o.first, 1);
  EXPECT_EQ(o.second, 1);
}

TEST_F(FormSetComparisonTest, SkippedFormsAndNonStandardTexts) {
  WordStandardizer& a = Read("MAIN^HIGH", Country::kGBR);
  WordStandardizer& b = Read("MAIN^HIGH", Country::kGBR);
  // The first object loses MAIN and the second loses HIGH, which leaves only HIGH against MAIN.
  // Without the skips, slot 0 would match slot 0 at once.
  a.m_aFormSets[0]->m_aForms[0].m_ui8Flags |= 0x10;  // placeholder
  b.m_aFormSets[0]->m_aForms[1].m_ui8Flags |= 0x02;  // repeats an earlier text
  Outcome o = Compare(a, b);
  EXPECT_FALSE(o.matched);
  // No pair matched, yet both slots are written as 0 and do not keep their start value of -9.
  EXPECT_EQ(o.first, 0);
  EXPECT_EQ(o.second, 0);

  WordStandardizer& c = Read("AVE", Country::kGBR);
  WordStandardizer& d = Read("AVE", Country::kGBR);
  // Clearing 0x04 makes the form non-standard. One such form is enough to rule the pair out when
  // only standard forms are wanted; otherwise the pair matches and is reported through the flags.
  c.m_aFormSets[0]->m_aForms[0].m_ui8Flags &= ~0x04;
  EXPECT_FALSE(Compare(c, d, 2, /*onlyStandard=*/true).matched);
  EXPECT_EQ(flags_.m_bUnflaggedPair, 0);
  o = Compare(c, d);
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(flags_.m_bUnflaggedPair, 1);
  EXPECT_EQ(flags_.m_bUnflaggedPairClass1, 1);
  EXPECT_EQ(flags_.m_bUnflaggedPairClass3, 0);
}

TEST_F(FormSetComparisonTest, RomanLettersMatchByText) {
  WordStandardizer& a = Read("V", Country::kFRA);
  WordStandardizer& b = Read("V", Country::kFRA);
  for (WordStandardizer* w : {&a, &b}) {
    auto& form = w->m_aFormSets[0]->m_aForms[0];
    // Without a number entry the number table has nothing to score. The bit 0x80 marks the form as
    // a Roman letter, so equal texts decide and the kind is still 7.
    form.m_DictEntry = kNumberFormNotFound;
    form.m_ui8Flags |= 0x80;
  }
  const Outcome o = Compare(a, b);
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(o.kind, 7);
  EXPECT_EQ(o.score, 1000000);
}

TEST_F(FormSetComparisonTest, CanadianStreetWordGroups) {
  // Equal groups match although the texts differ.
  Outcome o = Compare(Read("AVE", Country::kCAN, 1), Read("AVENUE", Country::kCAN, 1));
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(o.score, 1000000);
  EXPECT_EQ(o.kind, 6);
  // Equal groups are a full match and not a relation, so neither identity flag is set.
  EXPECT_EQ(flags_.m_bNearIdentity + flags_.m_bFarIdentity, 0);

  // Unrelated groups stop with score 0; related ones match and say how.
  WordStandardizer& ave = Read("AVE", Country::kCAN, 1);
  WordStandardizer& st = Read("ST", Country::kCAN, 1);
  o = Compare(ave, st);
  EXPECT_FALSE(o.matched);
  EXPECT_EQ(o.score, 0);
  const std::int32_t stGroup = st.m_aFormSets[0]->m_aForms[0].m_i32Group;
  // Slot 3 of the relation list makes the match a far one. Only AVE names the other group here, so
  // a link from one side is enough.
  ave.m_aFormSets[0]->m_aForms[0].m_aRelated[3].group = stGroup;
  o = Compare(ave, st);
  EXPECT_TRUE(o.matched);
  EXPECT_EQ(flags_.m_bFarIdentity, 1);
  EXPECT_EQ(flags_.m_bNearIdentity, 0);
  // The link now also runs from ST back to AVE, and through slot 1, which makes it a near one.
  st.m_aFormSets[0]->m_aForms[0].m_aRelated[1].group = ave.m_aFormSets[0]->m_aForms[0].m_i32Group;
  EXPECT_TRUE(Compare(ave, st).matched);
  EXPECT_EQ(flags_.m_bNearIdentity, 1);

  // Different word classes end the comparison at once.
  WordStandardizer& other = Read("AVE", Country::kCAN, 1);
  // The text is still AVE, so only the word class can prevent the match. The score is then -1, not
  // the 0 given for unrelated groups.
  other.m_aFormSets[0]->m_aForms[0].m_i32WordClass = 3;
  o = Compare(Read("AVENUE", Country::kCAN, 1), other);
  EXPECT_FALSE(o.matched);
  EXPECT_EQ(o.score, -1);
}

TEST_F(FormSetComparisonTest, PositionsOutsideRaise) {
  WordStandardizer& a = Read("MAIN ST", Country::kGBR);
  std::int32_t f, s, score, kind;
  // MAIN ST has positions 0 and 1, so -1 and 2 are the nearest values outside. Each is tried on
  // both sides, and both sides must raise status 3.
  for (std::int64_t p : {std::int64_t{-1}, std::int64_t{2}}) {
    try {
      a.CompareFormSets(p, a, 0, f, s, score, kind, flags_, false, 2);
      // This line is reached only if the call did not throw.
      ADD_FAILURE() << p;
    } catch (const QV_TokenListException& e) {
      EXPECT_EQ(e.GetStatus(), 3);
    }
    try {
      a.CompareFormSets(0, a, p, f, s, score, kind, flags_, false, 2);
      ADD_FAILURE() << p;
    } catch (const QV_TokenListException& e) {
      EXPECT_EQ(e.GetStatus(), 3);
    }
  }
}

TEST_F(FormSetComparisonTest, FindInForm) {
  WordStandardizer& hay = Read("STREET^MAIN", Country::kGBR);
  const char* texts[] = {"TREE", "T", "STREETS", "E"};
  // The lambda returns a copy of the form. Its text belongs to a standardiser that held_ keeps
  // until the end of the test, so the copy stays usable.
  auto Needle = [&](int k) { return Read(texts[k], Country::kGBR).m_aFormSets[0]->m_aForms[0]; };
  // STREET has T at 1, R at 2 and E at 3 and 4, so TREE is found at offset 1.
  EXPECT_EQ(hay.FindInForm(Needle(0), 0, 0), 1);
  EXPECT_EQ(hay.FindInForm(Needle(1), 0, 0), 1);   // one unit: first occurrence
  EXPECT_EQ(hay.FindInForm(Needle(3), 0, 0), 3);
  EXPECT_EQ(hay.FindInForm(Needle(2), 0, 0), -1);  // longer than the form
  EXPECT_EQ(hay.FindInForm(Needle(0), 0, 1), -1);  // not in MAIN
  EXPECT_EQ(hay.FindInForm(Needle(0), 0, 2), -1);  // slot outside
  EXPECT_EQ(hay.FindInForm(Needle(0), 1, 0), -1);  // position outside
  EXPECT_EQ(hay.FindInForm(Needle(0), -1, 0), -1);
  WordForm empty = Needle(0);
  // An empty text is reported as not found, and not as a match at offset 0.
  empty.m_i32Length = 0;
  EXPECT_EQ(hay.FindInForm(empty, 0, 0), -1);
}

TEST_F(FormSetComparisonTest, FindResultTextIn) {
  WordStandardizer& longer = Read("OLD MAIN ST", Country::kGBR);
  struct Case {
    const char* needle;
    std::int32_t offset;
    bool atWordStart;
  };
  // Offsets count units of the spaced text, so MAIN ST starts at 4 in OLD MAIN ST. AIN ST is found
  // at 5, inside a word, and the flag is false. The start of the text counts as a word start. A
  // text equal to the whole is not found, because the one sought must be shorter.
  for (const Case& c : {Case{"MAIN ST", 4, true}, Case{"AIN ST", 5, false},
                        Case{"OLD", 0, true}, Case{"HIGH ST", -1, false},
                        Case{"OLD MAIN ST", -1, false}}) {
    // Both outputs start with values that a failed search must replace, so HIGH ST has to write -1
    // and false.
    std::int32_t offset = 7;
    bool start = true;
    EXPECT_EQ(longer.FindResultTextIn(Read(c.needle, Country::kGBR), offset, start, false), 0);
    EXPECT_EQ(offset, c.offset) << c.needle;
    EXPECT_EQ(start, c.atWordStart) << c.needle;
  }
  WordStandardizer empty(&allocator_);
  std::int32_t offset = 0;
  bool start = true;
  // A standardiser that has read nothing gives status 8 when it is the text sought, but 0 when it
  // is the text searched, as the last check shows.
  EXPECT_EQ(longer.FindResultTextIn(empty, offset, start, false), 8);
  EXPECT_EQ(offset, -1);
  EXPECT_EQ(empty.FindResultTextIn(longer, offset, start, false), 0);
}

TEST_F(FormSetComparisonTest, IsBlankAfterWord) {
  struct Case {
    const char* text;
    std::int32_t offset;
    bool flag;
  };
  // The expected values fit an offset that counts word units without the blanks. In A B C, 1 is
  // the end of A, 2 the end of B and 3 the end of C, where no further word follows. In MAIN ST, 4
  // is the end of MAIN and 3 lies inside it.
  for (const Case& c : {Case{"MAIN ST", 4, true}, Case{"MAIN ST", 3, false},
                        Case{"A B C", 1, true}, Case{"A B C", 2, true}, Case{"A B C", 3, false},
                        Case{"MAIN", 4, false}}) {
    // The flag starts with the opposite of the expected value, so a call that does not write it
    // fails.
    bool flag = !c.flag;
    EXPECT_EQ(Read(c.text, Country::kGBR).IsBlankAfterWord(c.offset, flag, false), 0);
    EXPECT_EQ(flag, c.flag) << c.text << " " << c.offset;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(WordListAccessTest, BoundsTestedReadsAndTeardown) {
  // The allocator lives outside the inner block, so its counters can be read after the list has
  // been destroyed.
  MatchTesting::CountingAllocator allocator;
  {
    WordStandardizer words(&allocator);
    ASSERT_EQ(MatchTesting::StandardizePattern(words, "MAIN ST", Country::kGBR), 0);
    const std::int32_t count = words.AlternativeCount(1);
    ASSERT_GE(count, 1);
    EXPECT_EQ(words.LengthAt(0, 0), 4u);
    EXPECT_EQ(words.TokenAt(1, 0).m_i32Length, 2);
    EXPECT_EQ(words.WordClassAt(1, 0), words.TokenAt(1, 0).m_i32WordClass);
    struct Case {
      std::int64_t position, slot;
      int status;
    };
    // TokenAt takes unsigned arguments, so 0xFFFFFFFF stands where a signed caller would pass -1.
    // A bad position raises status 3 and a bad slot status 4. The slot equal to count is the first
    // one outside.
    for (const Case& c : {Case{0xFFFFFFFF, 0, 3}, Case{2, 0, 3}, Case{1, count, 4}}) {
      try {
        words.TokenAt(static_cast<std::uint32_t>(c.position), static_cast<std::uint32_t>(c.slot));
        ADD_FAILURE() << c.position << " " << c.slot;
      } catch (const QV_TokenListException& e) {
        EXPECT_EQ(e.GetStatus(), c.status);
      }
    }
    // WordClassAt takes signed arguments, so negative values are tried directly and must give the
    // same two statuses.
    for (const Case& c : {Case{-1, 0, 3}, Case{0, -1, 4}, Case{2, 0, 3}}) {
      try {
        words.WordClassAt(static_cast<std::int32_t>(c.position), static_cast<std::int32_t>(c.slot));
        ADD_FAILURE() << c.position << " " << c.slot;
      } catch (const QV_TokenListException& e) {
        EXPECT_EQ(e.GetStatus(), c.status);
      }
    }
    EXPECT_THROW(words.AlternativeCount(2), QV_TokenListException);
    // Without positions only the text blocks stay until the list goes.
    words.Reset(true);
    EXPECT_EQ(words.PositionCount(), 0u);
  }
  // The list is gone here, so every byte must be returned and each allocation matched by a free.
  EXPECT_EQ(allocator.liveBytes, 0);
  EXPECT_EQ(allocator.allocations, allocator.frees);
}

}  // namespace
}  // namespace QV
