/*
 * Runs the tokenizer's text functions, which rewrite the given string in place, and checks which
 * separator characters each delimiter kind leaves in its two sets.
 */
#include <gtest/gtest.h>

#include <string>

#include "parse/Tokenizer.h"

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

TEST(TokenTextNormalizationTest, FoldsSeparators) {
  const struct {
    // Repeats are judged by the characters as written: (( shrinks to one, but [( turns into (( and
    // stays, since its two characters differed.
    std::u16string in, out;
  } cases[] = {
      {u"--", u"-"},           {u"[(", u"(("},      {u"((", u"("},
      {u"\u2013", u"-"},       {u"\u0096", u"-"},   {u"}]", u"))"},
      {u"....", u"."},         {u"", u""},          {u" -\u2014 ", u" -- "},
  };
  for (const auto& c : cases) {
    UniString s = Text(c.in);
    Tokenizer::FoldSeparators(s);
    EXPECT_EQ(U(s), c.out) << ::testing::PrintToString(c.in);
  }
}

TEST(TokenTextNormalizationTest, NormalizesTokenText) {
  const struct {
    // The sharp s and the u with umlaut become two letters, while the e with acute just loses its
    // accent.
    std::u16string in, out;
  } cases[] = {
      {u"  main  ", u"MAIN"},
      {u"Stra\u00DFe", u"STRASSE"},
      {u"m\u00FCller", u"MUELLER"},
      {u"Caf\u00E9", u"CAFE"},
      {u"12", u"12"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    UniString s = Text(c.in);
    Tokenizer::NormalizeTokenText(s);
    EXPECT_EQ(U(s), c.out) << ::testing::PrintToString(c.in);
  }
}

TEST(TokenTextNormalizationTest, UpperCaseAndTrimKeepsAccents) {
  UniString s = Text(u" caf\u00E9 ");
  Tokenizer::UpperCaseAndTrim(s);
  EXPECT_EQ(U(s), u"CAF\u00C9");
}

TEST(TokenTextNormalizationTest, NormalizeCompactRemovesSpaces) {
  UniString s = Text(u"rue de la paix");
  Tokenizer::NormalizeCompact(s);
  EXPECT_EQ(U(s), u"RUEDELAPAIX");
}

TEST(TokenTextNormalizationTest, DelimiterKindAddsTabOnce) {
  Tokenizer t(nullptr, 0);
  const std::uint32_t before = t.GetSeparatorSet().GetUnitLength();
  EXPECT_EQ(before, 22u);  // with the vertical bar
  EXPECT_EQ(t.GetPrefixStripSet().GetUnitLength(), 18u);
  t.ApplyDelimiterKind(0);
  // The second call must not add the tab again, so 22 and 18 grow by one only.
  t.ApplyDelimiterKind(1);
  EXPECT_EQ(t.GetSeparatorSet().GetUnitLength(), before + 1);
  EXPECT_EQ(t.GetPrefixStripSet().GetUnitLength(), 19u);
  // A new tokenizer is needed, since t has the tab already.
  Tokenizer tab(nullptr, 0);
  tab.ApplyDelimiterKind(4);
  EXPECT_EQ(tab.GetSeparatorSet().GetUnitLength(), before);
}

}  // namespace
}  // namespace QV
