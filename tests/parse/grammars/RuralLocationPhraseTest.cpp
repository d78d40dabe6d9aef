/*
 * Puts Canadian address phrases through IsRuralLocationPhrase, first as whole texts in a table and
 * then as two tokens cut out of a longer text. The second form is needed because the answer also
 * depends on the word standing before the segment.
 */
#include <gtest/gtest.h>

#include "parse/grammars/RuralLocationPhrase.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::CheckPredicate;
using keywordtest::TokenText;

// A phrase is made of designators with their numbers, spaced as in "RR 2" or as a code letter with
// digits as in "S5" and "R-12". The whole text has to be used up: "SITE 5 COMP 12" passes, but a
// stray word ("SITE 5 MAIN") or a designator without its number refuses everything. "BOX 12"
// passes alone and fails once "PO", "P O" or "POST" comes before BOX.
TEST(RuralLocationPhraseTest, DesignatorsNumbersAndPairs) {
  CheckPredicate(IsRuralLocationPhrase, {
                                            {Country::kCAN, u"SITE 5 COMP 12", true},
                                            {Country::kCAN, u"RR 2", true},
                                            {Country::kCAN, u"BOX 12", true},
                                            {Country::kCAN, u"RR 1O", true},  // O read as zero
                                            {Country::kCAN, u"S5", true},
                                            {Country::kCAN, u"R-12", true},
                                            {Country::kCAN, u"S5 COMP 3", true},
                                            {Country::kCAN, u"X5", false},   // no code letter
                                            {Country::kCAN, u"R-1A", false},
                                            {Country::kCAN, u"MAIN 12", false},
                                            {Country::kCAN, u"SITE 5 MAIN", false},
                                            {Country::kCAN, u"SITE 5 COMP", false},  // pair cut short
                                            {Country::kCAN, u"PO BOX 12", false},
                                            {Country::kCAN, u"P O BOX 12", false},
                                            {Country::kCAN, u"SITE 5 POST BOX 3", false},
                                            {Country::kDEU, u"SITE 5", false},  // CAN words
                                        });
}

// "BOX" right after a post word before the segment is no designator either.
TEST(RuralLocationPhraseTest, BoxAfterAPostWordBeforeTheSegment) {
  TokenText t(Country::kCAN);
  t.Add(u"PO BOX 12");
  // Tokens(1, 2) gives the segment "BOX 12" here and in the MAIN text below, so the differing
  // answers come from the word outside it. A segment rebuilt from its text alone would lose that
  // context.
  EXPECT_FALSE(IsRuralLocationPhrase(t.Tokens(1, 2), nullptr, nullptr));
  TokenText u(Country::kCAN);
  u.Add(u"MAIN BOX 12");
  EXPECT_TRUE(IsRuralLocationPhrase(u.Tokens(1, 2), nullptr, nullptr));
}

}  // namespace
}  // namespace QV
