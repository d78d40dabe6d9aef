// Greek romanisation, conversion passes 2 and 3.

#include "text/passes/GreekRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;

struct Case {
  std::u16string input;
  std::u16string expected;
};

TEST(RomanizationGreek, PhoneticPass) {
  const Case cases[] = {
      {u"ΘΕΣΣΑΛΟΝΙΚΗ", u"THESSALONIKI"},
      {u"Θεσσαλονίκη", u"Thessaloniki"},
      // KH keeps the case of the letter itself.
      {u"Χανιά", u"KHania"},
      {u"ΕΥΑΓΓΕΛΙΣΤΡΙΑΣ", u"EVANGELISTRIAS"},
      {u"ΜΠΟΥΜΠΟΥΛΙΝΑΣ", u"BUMBULINAS"},
      {u"ΝΤΟΡΑ", u"DORA"},
      {u"ΠΕΝΤΕΛΗ", u"PENDELI"},
      {u"ΓΚΑΖΙ", u"GAZI"},
      {u"ΑΓΚΥΡΑ", u"ANGIRA"},
      {u"ΓΕΩΡΓΙΟΥ", u"YEORYIU"},
      // An accented vowel takes no part in the two-letter rules.
      {u"Γεωργίου", u"Yeorgiu"},
      {u"ΠΕΙΡΑΙΑΣ", u"PIREAS"},
      // ΓΚ and ΜΠ after a unit that is neither Greek nor up to U+0040.
      {u"aΓΚΑ", u"aGKA"},
      {u"aΜΠΑ", u"aMPA"},
      {u"Δάφνη", u"Dhafni"},
      // ΝΤ before Ρ keeps its N even at the start.
      {u"ΝΤΡΑ", u"NDRA"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunPass(RomanizeGreekPhonetic, c.input).text, c.expected);
}

TEST(RomanizationGreek, LetterPass) {
  const Case cases[] = {
      {u"ΘΕΣΣΑΛΟΝΙΚΗ", u"THESSALONIK\u012A"},
      {u"Χανιά", u"Chani\u00E1"},
      {u"ΨΥΧΙΚΟ", u"PSYCHIKO"},
      {u"ΕΥΑΓΓΕΛΙΣΤΡΙΑΣ", u"EUAGGELISTRIAS"},
      // The U of a diphthong takes the case of the upsilon; ώ and ΰ.
      {u"Ευβοια ώ ΰ", u"Euvoia \u1E53 \u00FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunPass(RomanizeGreekLetters, c.input).text, c.expected);
}

TEST(RomanizationGreek, StatusFollowsTheUnitCount) {
  EXPECT_EQ(RunPass(RomanizeGreekPhonetic, u"ΕΥΑΓΓΕΛΙΣΤΡΙΑΣ").status, 0);
  EXPECT_EQ(RunPass(RomanizeGreekPhonetic, u"ΘΕΣΣΑΛΟΝΙΚΗ").status, 155);
  EXPECT_EQ(RunPass(RomanizeGreekLetters, u"ΑΛΦΑ").status, 0);
  EXPECT_EQ(RunPass(RomanizeGreekLetters, u"ΘΑ").status, 155);
  EXPECT_EQ(RunPass(RomanizeGreekPhonetic, u"").status, 0);
}

TEST(RomanizationGreek, OtherScriptsAndSurrogatesAreCopied) {
  // The surrogate pair stays and is still counted as one character.
  const std::u16string input = u"Οδός 12 \U0001F600 Αθήνα ъ";
  EXPECT_EQ(RunPass(RomanizeGreekPhonetic, input).text, u"Odhos 12 \U0001F600 Athina ъ");
  EXPECT_EQ(RunPass(RomanizeGreekLetters, input).text, u"Od\u00F3s 12 \U0001F600 Ath\u012Bna ъ");
  // Archaic letters without a rule are kept.
  EXPECT_EQ(RunPass(RomanizeGreekPhonetic, u"Ϡ\u03DB").text, u"Ϡ\u03DB");
}

TEST(RomanizationGreek, ThroughTheDispatch) {
  EXPECT_EQ(ApplyPass(2, u"Πάτρα 3"), u"Patra 3");
  EXPECT_EQ(ApplyPass(3, u"Πάτρα 3"), u"P\u00E1tra 3");
  // No Greek: the pass does not run.
  EXPECT_EQ(ApplyPass(2, u"Patra"), u"Patra");
}

}  // namespace
}  // namespace QV
