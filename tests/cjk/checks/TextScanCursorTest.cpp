// Tests of the text scan cursor: which candidates each mode offers (numbers
// are never split when cutting from the back), the lookup texts by kind, and
// that a used-up region ends the scan without the positions wrapping.

#include "cjk/checks/TextScanCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// Drives a cursor the way the reference readers do, no lookup ever found.
std::vector<std::u16string> Candidates(TextScanCursor& cursor) {
  std::vector<std::u16string> out;
  // The loop below stops on a set m_bDone, so the flag is cleared first, and a true value
  // afterwards comes from the scan itself.
  cursor.m_bDone = false;
  cursor.Advance();
  // The step that ends the scan adds nothing, because the flag is tested before the candidate is
  // stored. The limit of 64 keeps a cursor that never finishes from hanging the test.
  while (cursor.CanAdvance() && !cursor.m_bDone && out.size() < 64) {
    out.push_back(S(cursor.m_usCandidate));
    cursor.Advance();
  }
  return out;
}

struct ScanCase {
  std::u16string text;
  std::int32_t mode;
  std::vector<std::u16string> expected;
};

TEST(TextScanCursorTest, CandidatesOfEachModeNeverSplitANumberFromTheBack) {
  // Mode 1 shortens from the back and mode 0 from the front. A run of digits goes in one cut,
  // full-width and kanji numerals included: "AB12" gives "AB" next, never "AB1". An empty text
  // offers no candidate.
  const std::vector<ScanCase> cases = {
      {u"中央区三十五", 1, {u"中央区三十五", u"中央区", u"中央", u"中"}},
      {u"AB12", 1, {u"AB12", u"AB", u"A"}},
      {u"ABC", 0, {u"ABC", u"BC", u"C"}},
      {u"A１２B", 1, {u"A１２B", u"A１２", u"A"}},
      {u"", 1, {}},
  };
  for (const ScanCase& c : cases) {
    const UniString text = U(c.text);
    TextScanCursor cursor(nullptr, 110, &text, 7, 0, text.GetCharLength(), c.mode);
    EXPECT_EQ(Candidates(cursor), c.expected) << Testing::Narrow(c.text) << " mode " << c.mode;
    EXPECT_TRUE(cursor.m_bDone);
    // The positions are unsigned, so a step below zero would show up here as a huge value beyond
    // the end.
    EXPECT_LE(cursor.m_u64Back, cursor.m_u64End);
  }
}

TEST(TextScanCursorTest, ASurrogatePairIsOneCharacterOfTheRegion) {
  const UniString text = U(u"A\U00020B9FB");
  // The region end 3 counts characters; the text takes four UTF-16 units, since its middle
  // character is a surrogate pair.
  TextScanCursor cursor(nullptr, 110, &text, 7, 0, 3, 1);
  EXPECT_EQ(Candidates(cursor), (std::vector<std::u16string>{u"A\U00020B9FB", u"A\U00020B9F", u"A"}));
}

TEST(TextScanCursorTest, AFrontCursorContinuesFromTheBackCursorsCut) {
  const UniString text = U(u"ABCD");
  TextScanCursor back(nullptr, 110, &text, 7, 0, 4, 1);
  back.m_bDone = false;
  back.Advance();  // ABCD
  back.Advance();  // ABC
  TextScanCursor front(nullptr, back, 0);
  EXPECT_TRUE(front.m_bDone);
  front.m_u64Front = 0;
  // The guard keeps an unsigned zero from wrapping. With the front at 0, the scan then starts at
  // "ABC", without the "D" that back had already cut.
  if (front.m_u64Back != 0) --front.m_u64Back;
  EXPECT_EQ(Candidates(front), (std::vector<std::u16string>{u"ABC", u"BC", u"C"}));
}

TEST(TextScanCursorTest, AdvanceOnAUsedUpRegionEndsWithoutWrapping) {
  const UniString text = U(u"AB");
  TextScanCursor cursor(nullptr, 110, &text, 7, 1, 2, 1);
  cursor.m_u64Back = 2;  // past the region's start
  cursor.m_bDone = false;
  cursor.Advance();
  EXPECT_TRUE(cursor.m_bDone);
  EXPECT_EQ(cursor.m_u64Back, 2u);
  EXPECT_TRUE(cursor.m_usCandidate.IsEmpty());
}

TEST(TextScanCursorTest, LookupTextsByKind) {
  struct Case {
    std::int32_t kind;
    std::u16string input;
    std::u16string candidate;  // after the number-suffix rewrite
    std::u16string lookup;
    bool done;
  };
  // Kinds 7 and 9 prefix the key, and the 26-letter input keeps only its first 19 letters there
  // while the candidate stays whole. Kind 8 drops the leading zero and is done after one step;
  // kind 4 keeps its zeros.
  const std::vector<Case> cases = {
      // The full-width digit of the rewrite stays a digit in the key.
      {10, u"3", u"３丁目", u"3CHOME", false},
      {10, u"三丁目", u"３丁目", u"3CHOME", false},
      {8, u"3", u"3", u"3", true},
      {7, u"KITA", u"KITA", u"1_KITA", false},
      {9, u"KITA", u"KITA", u"3_KITA", false},
      {7, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"1_ABCDEFGHIJKLMNOPQRS", false},
      {8, u"012", u"12", u"12", true},
      {4, u"0012", u"0012", u"0012", false},
  };
  for (const Case& c : cases) {
    const UniString text = U(c.input);
    TextScanCursor cursor(nullptr, 110, &text, c.kind, 0, text.GetCharLength(), 1);
    cursor.m_bDone = false;
    cursor.Advance();
    const std::string what = "kind " + std::to_string(c.kind) + " " + Testing::Narrow(c.input);
    EXPECT_EQ(S(cursor.m_usCandidate), c.candidate) << what;
    EXPECT_EQ(S(cursor.m_usLookupText), c.lookup) << what;
    EXPECT_EQ(cursor.m_bDone, c.done) << what;
  }
}

TEST(TextScanCursorTest, EqualsCodePointUtf16TakesOneCharacterOnly) {
  EXPECT_TRUE(EqualsCodePointUtf16(u"町", 1, 0x753A));
  EXPECT_FALSE(EqualsCodePointUtf16(u"町目", 2, 0x753A));
  EXPECT_TRUE(EqualsCodePointUtf16(u"\U00020B9F", 1, 0x20B9F));
  // Both characters share the high surrogate 0xD842, so only comparing the low one tells them
  // apart.
  EXPECT_FALSE(EqualsCodePointUtf16(u"\U00020BA0", 1, 0x20B9F));
}

}  // namespace
}  // namespace QV
