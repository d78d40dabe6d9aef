/*
 * Checks the searches that find a postal code, locality, province or country name in a list of
 * words. A prefix search starts at the first word and reports how many words it took, while a run
 * search may start further on and reports its first and last word. Except for country names, each
 * candidate is put to the parser's grammar, where synthetic rules accept fixed texts, so the rule
 * lists must be set before a search. The last test also puts words back in the order of a
 * reference text.
 */
#include "parse/grammars/WordListSplitSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::MakeText;
using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using parsetesting::Units;

// A list of the blank-separated words of `text`.
struct Words : StringList {
  explicit Words(const std::u16string& text) : StringList(nullptr) {
    Split(MakeText(text), MakeText(u" "));
  }
};

TEST(WordListSplitSearchTest, PostalCodePrefixAndRun) {
  SyntheticRules rules;
  rules.Add(PostalCodeGrammar, 1, SyntheticRules::AcceptText(u"75001", C_PC, 90));
  rules.Add(PostalCodeGrammar, 2, SyntheticRules::AcceptText(u"75001 CEDEX", C_PC, 90));
  ParserOnRegion p(rules, Country::kFRA);
  p.SetList(PostalCodeGrammar, {1, 2});
  // The 9s are replaced on success, so stale values cannot pass for results.
  std::uint64_t count = 9;
  std::int32_t score = 9;
  Words a(u"75001 PARIS");
  EXPECT_TRUE(FindPostalCodePrefix(a, *p.parser, count, score, 1));
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(score, 90);
  // A longer run with an equal score replaces the shorter one.
  Words b(u"75001 CEDEX 01");
  EXPECT_TRUE(FindPostalCodePrefix(b, *p.parser, count, score, 1));
  EXPECT_EQ(count, 2u);
  // A prefix search does not skip words: the valid code in second place is not found, and the
  // count is reset to 0.
  Words tooLong(u"1234567890123456789 75001");
  EXPECT_FALSE(FindPostalCodePrefix(tooLong, *p.parser, count, score, 1));
  EXPECT_EQ(count, 0u);

  std::uint64_t start = 0, end = 0;
  Words c(u"PARIS 75001");
  EXPECT_TRUE(FindPostalCodeRun(c, *p.parser, start, end, score, 1));
  // Word positions count from 1 and the end is inclusive, so a code that is the second word alone
  // gives 2 and 2.
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 2u);
  Words none(u"PARIS FRANCE");
  EXPECT_FALSE(FindPostalCodeRun(none, *p.parser, start, end, score, 1));
}

TEST(WordListSplitSearchTest, LocalityAndProvincePrefixes) {
  SyntheticRules rules;
  rules.Add(LocalityGrammar, 1, SyntheticRules::AcceptText(u"NEW YORK", C_LO6, 90));
  rules.Add(LocalityGrammar, 501, SyntheticRules::AcceptText(u"MONTREAL", C_LO6, 90));
  rules.Add(ProvinceGrammar, 4, SyntheticRules::AcceptText(u"QC", C_PV1, 90));
  rules.Add(ProvinceGrammar, 2, SyntheticRules::AcceptText(u"ONTARIO", C_PV1, 90)).passMode = 2;
  ParserOnRegion p(rules, Country::kCAN);
  p.SetList(LocalityGrammar, {1, 501});
  p.SetList(ProvinceGrammar, {4, 2});
  std::uint64_t count = 0;
  Words ny(u"NEW YORK NY");
  EXPECT_TRUE(FindLocalityPrefix(ny, *p.parser, count, 1));
  EXPECT_EQ(count, 2u);
  // The last argument is the pass: the words found in pass 1 are not found in pass 4.
  EXPECT_FALSE(FindLocalityPrefix(ny, *p.parser, count, 4));
  // Without the standard tables Canada's own block is asked.
  Words mtl(u"MONTREAL QC");
  EXPECT_TRUE(FindLocalityPrefix(mtl, *p.parser, count, 1, false));
  EXPECT_FALSE(FindLocalityPrefix(mtl, *p.parser, count, 1, true));

  // The brackets do not keep "QC" from matching the rule, and "(QC)" counts as one word.
  Words qc(u"(QC) H2X");
  EXPECT_TRUE(FindProvincePrefix(qc, *p.parser, count, 1, 1));
  EXPECT_EQ(count, 1u);
  // Type 2 asks rule 5 in pass 1, rule 2 in pass 2.
  Words on(u"ONTARIO K1A");
  EXPECT_FALSE(FindProvincePrefix(on, *p.parser, count, 2, 1));
  EXPECT_TRUE(FindProvincePrefix(on, *p.parser, count, 2, 2));
  std::uint64_t start = 0, end = 0;
  Words line(u"MONTREAL QC");
  EXPECT_TRUE(FindProvinceRun(line, *p.parser, start, end, 1));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 2u);
  EXPECT_FALSE(FindProvinceRun(line, *p.parser, start, end, 2));  // type 1 needs pass bit 1
}

TEST(WordListSplitSearchTest, CountryNameRunAndReorder) {
  std::uint64_t start = 0, end = 0;
  Words words(u"LONDON UNITED KINGDOM");
  EXPECT_TRUE(FindCountryNameRun(words, Country::kGBR, start, end));
  EXPECT_EQ(start, 2u);
  // The name covers two words, so the end is one above the start.
  EXPECT_EQ(end, 3u);

  Words around(u"PARIS CEDEX");
  UniString inner = MakeText(u"75001");
  // The second argument is both input and result: "75001" goes in and comes back with the list's
  // words placed around it as in the first text.
  ReorderWordsAroundText(MakeText(u"PARIS 75001 CEDEX"), inner, around);
  EXPECT_EQ(Units(inner), u"PARIS 75001 CEDEX");
  UniString empty;
  // With no inner text, the list's words come out in their own order, although the reference text
  // contains neither of them.
  ReorderWordsAroundText(MakeText(u"A B"), empty, around);
  EXPECT_EQ(Units(empty), u"PARIS CEDEX");
}

}  // namespace
}  // namespace QV
