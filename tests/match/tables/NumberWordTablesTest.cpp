/*
 * Checks the table of number words for 1 to 31, both through GetNumberWordPairs, which picks the
 * languages of a country, and through NumberWordPairOf, which reads one language directly. A pair
 * holds a cardinal and an ordinal form, each with its dictionary record already filled in, plus a
 * threshold. The count returned by GetNumberWordPairs tells how many of its two output pairs hold
 * a result.
 */
#include "match/tables/NumberWordTables.h"

#include <gtest/gtest.h>

#include <string>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

std::string Text(const WordForm& f) {
  return f.m_psText == nullptr ? "" : std::string(reinterpret_cast<const char*>(f.m_psText),
                                                  static_cast<std::size_t>(f.m_i32Length));
}

TEST(NumberWordTables, PairsByCountry) {
  NumberWordPair a{}, b{};
  a.m_ui8Threshold = 77;
  EXPECT_EQ(GetNumberWordPairs(0, kUSA, a, b), 0);
  EXPECT_EQ(GetNumberWordPairs(32, kUSA, a, b), 0);
  // Having a dictionary does not imply having word pairs: kTTO reads the English dictionary in
  // lookups but gets no pair here.
  for (std::int32_t c : {kTTO, kDEU, kCHE, kJPN}) EXPECT_EQ(GetNumberWordPairs(5, c, a, b), 0);
  EXPECT_EQ(a.m_ui8Threshold, 77);  // untouched
  ASSERT_EQ(GetNumberWordPairs(31, kUSA, a, b), 1);
  EXPECT_EQ(Text(a.m_Cardinal), "THIRTYONE");
  EXPECT_EQ(Text(a.m_Ordinal), "THIRTYFIRST");
  // Canada is the case that fills both outputs, English in the first and French in the second, so
  // a caller must look at the count before reading b.
  ASSERT_EQ(GetNumberWordPairs(21, kCAN, a, b), 2);
  EXPECT_EQ(Text(a.m_Cardinal), "TWENTYONE");
  EXPECT_EQ(Text(b.m_Cardinal), "VINGT ET UN");
  EXPECT_EQ(Text(b.m_Ordinal), "VINGT ET UNIEME");
  EXPECT_EQ(b.m_ui8Threshold, 10);
  for (std::int32_t c : {kGUY, kHTI}) {
    ASSERT_EQ(GetNumberWordPairs(21, c, a, b), 1);
    EXPECT_EQ(Text(a.m_Ordinal), "VIGESIMO PRIMERO");
  }
  // Brazil and Portugal have separate tables because spellings differ, and the threshold differs
  // with them: 4 for QUATORZE, 3 for CATORZE.
  ASSERT_EQ(GetNumberWordPairs(14, kBRA, a, b), 1);
  EXPECT_EQ(Text(a.m_Cardinal), "QUATORZE");
  EXPECT_EQ(a.m_ui8Threshold, 4);
  ASSERT_EQ(GetNumberWordPairs(14, kPRT, a, b), 1);
  EXPECT_EQ(Text(a.m_Cardinal), "CATORZE");
  EXPECT_EQ(a.m_ui8Threshold, 3);
}

TEST(NumberWordTables, ThresholdsAndRecords) {
  struct Case {
    NumberWordLanguage language;
    int n;
    int threshold;
  };
  const Case cases[] = {{kNumberWordsEnglish, 1, 0},  {kNumberWordsEnglish, 4, 3},
                        {kNumberWordsEnglish, 27, 10}, {kNumberWordsFrench, 21, 10},
                        {kNumberWordsItalian, 24, 11}, {kNumberWordsFrench, 6, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberWordPairOf(c.language, c.n).m_ui8Threshold, c.threshold) << c.n;
  }
  const NumberWordPair six = NumberWordPairOf(kNumberWordsFrench, 6);
  EXPECT_EQ(Text(six.m_Cardinal), "SIX");
  EXPECT_EQ(Text(six.m_Ordinal), "SIXIEME");
  // The stored record has to agree with what a dictionary lookup of the same text gives; "SIX" has
  // these same five values in the Canadian dictionary.
  EXPECT_EQ(six.m_Cardinal.m_DictEntry, (NumberFormInfo{6, 1, 2, 0, 0}));
  EXPECT_EQ(six.m_Ordinal.m_DictEntry, (NumberFormInfo{6, 2, 2, 0, 0}));
  EXPECT_EQ(six.m_Cardinal.m_ui8Flags, 4);
  EXPECT_EQ(six.m_Cardinal.m_i32Group, -1);

  struct Flags {
    NumberWordLanguage language;
    int n;
    bool ordinal;
    int tens;
    int compound;
  };
  // The two marks exclude each other in these rows. They belong to the form, not to the number:
  // Spanish 21 has no mark as a cardinal, but its ordinal "VIGESIMO PRIMERO" is a compound. The
  // English and Italian rows have neither mark.
  const Flags flags[] = {
      {kNumberWordsFrench, 10, false, 1, 0},  {kNumberWordsFrench, 17, true, 0, 1},
      {kNumberWordsFrench, 20, false, 1, 0},  {kNumberWordsFrench, 22, false, 0, 1},
      {kNumberWordsSpanish, 30, false, 1, 0}, {kNumberWordsSpanish, 31, false, 0, 1},
      {kNumberWordsSpanish, 21, false, 0, 0}, {kNumberWordsSpanish, 21, true, 0, 1},
      {kNumberWordsSpanish, 20, true, 1, 0},  {kNumberWordsBrazil, 10, true, 1, 0},
      {kNumberWordsBrazil, 11, true, 0, 1},   {kNumberWordsBrazil, 11, false, 0, 0},
      {kNumberWordsPortugal, 21, false, 0, 1}, {kNumberWordsEnglish, 21, false, 0, 0},
      {kNumberWordsItalian, 20, false, 0, 0},
  };
  for (const Flags& f : flags) {
    const NumberWordPair p = NumberWordPairOf(f.language, f.n);
    const WordForm& w = f.ordinal ? p.m_Ordinal : p.m_Cardinal;
    EXPECT_EQ(w.m_DictEntry.m_ui8TensWord, f.tens) << Text(w);
    EXPECT_EQ(w.m_DictEntry.m_ui8Compound, f.compound) << Text(w);
  }
  // Entry 0 can be read directly and is an empty pair, whereas GetNumberWordPairs answers 0 for
  // the same number.
  const NumberWordPair zero = NumberWordPairOf(kNumberWordsEnglish, 0);
  EXPECT_EQ(zero.m_Cardinal.m_i32Length, 0);
  EXPECT_EQ(zero.m_Cardinal.m_DictEntry, kNumberFormNotFound);
  EXPECT_EQ(zero.m_ui8Threshold, 0);
}

}  // namespace
}  // namespace QV
