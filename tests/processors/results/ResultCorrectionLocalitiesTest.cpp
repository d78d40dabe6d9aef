// Locality corrections of a result: the two-level locality found in an
// input line, and the leading words of a one-line locality cut off into the
// residue.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Covers two ways in which the raw input decides about a locality. ConfirmLocalityPairInLines
// searches the input lines for both locality levels side by side and makes both matches perfect
// when it finds them. SplitLocalityResidue compares the matched locality with the end of its input
// term and moves the words before it into a residue entry. The negative cases check that the
// matches keep the values they were given.
class LocalityCorrectionTest : public ResultCorrectionTest {
 protected:
  // Adds "Spring" at level 1 and "Field" at level 2. One match is good and the other unmatched, so
  // a test can see both being raised from different starting points.
  void AddLocalities() {
    const std::uint64_t a = result.AddLocalityEntry(1);
    result.SetLocalityElementListText(a, 1, Text("Spring"));
    const std::uint64_t b = result.AddLocalityEntry(2);
    result.SetLocalityElementListText(b, 1, Text("Field"));
    SetMatch(1, kTermLocality, 4, 7);
    SetMatch(2, kTermLocality, 0, 8);
  }
};

TEST_F(LocalityCorrectionTest, PairFoundInAFormattedLine) {
  const std::uint64_t line = inputRecord.AddFormattedAddressLineEntry(0, 0);
  // The line ends with "Spring Field", the two localities in level order with a blank between
  // them; the street in front does not prevent the find.
  inputRecord.SetFormattedAddressLineElementList(line, 0, ElementItemList(&allocator, Text("10 Main St Spring Field"), 0, 0, EmptyUniString));
  auto p = Make(Country::kUSA);
  AddLocalities();
  p->ConfirmLocalityPairInLines(result, state);
  // Both levels must become perfect, including level 2, which started as unmatched with quality 8.
  for (int level : {1, 2}) {
    EXPECT_EQ(Match(level, kTermLocality).m_i32Kind, 6);
    EXPECT_EQ(Match(level, kTermLocality).m_i32Quality, 13);
    EXPECT_EQ(Match(level, kTermLocality).m_i32Score, 1000000);
  }
}

TEST_F(LocalityCorrectionTest, LocalityLinesHideTheFormattedLines) {
  const std::uint64_t line = inputRecord.AddFormattedAddressLineEntry(0, 0);
  inputRecord.SetFormattedAddressLineElementList(line, 0, ElementItemList(&allocator, Text("SPRING FIELD"), 0, 0, EmptyUniString));
  const std::uint64_t local = inputRecord.AddCountrySpecificLocalityLineEntry(0, 0);
  // The formatted line holds the pair, but this locality line does not. As soon as a locality line
  // exists it is the one searched, so the pair counts as not found.
  inputRecord.SetCountrySpecificLocalityLineElementList(local, 0, ElementItemList(&allocator, Text("ELSEWHERE"), 0, 0, EmptyUniString));
  auto p = Make(Country::kUSA);
  AddLocalities();
  p->ConfirmLocalityPairInLines(result, state);
  // 7 and 8 are the qualities that AddLocalities set, so neither match was touched.
  EXPECT_EQ(Match(1, kTermLocality).m_i32Quality, 7);
  EXPECT_EQ(Match(2, kTermLocality).m_i32Quality, 8);
}

TEST_F(LocalityCorrectionTest, LeadingWordsGoToTheResidue) {
  auto p = Make(Country::kUSA);
  const std::uint64_t l = result.AddLocalityEntry(1);
  result.SetLocalityElementListText(l, 1, Text("SPRINGFIELD"));
  // The token info is an arbitrary value that must travel from the locality to the residue cut
  // from it.
  result.SetLocalityTokenInfo1(l, 42);
  ElementMatch& m = Match(1, kTermLocality);
  m.m_i32Kind = 4;
  m.m_i32Quality = 7;
  m.m_usText = Text("Springfield");
  // LinkTerm returns the input term, whose normalized text is then set in lower case. Its tail
  // still matches "Springfield", and the words before it, "acme corp", arrive in the residue in
  // upper case.
  LinkTerm(m, "").m_usNormalizedText = Text("acme corp springfield");
  p->SplitLocalityResidue(result, nullptr, state);
  ASSERT_EQ(result.GetResidueCount(), 1u);
  EXPECT_EQ(ListOf(result.GetResidueElementList(0, 0)), "ACME CORP");
  EXPECT_EQ(result.GetResidueTokenInfo1(0), 42);
  // The residue is marked by the top bit alone, not by the level flag 1 of the locality it came
  // from.
  EXPECT_EQ(result.GetResidueLevelFlags(0), 0x80000000u);
  // The tail is the reference itself and the input gave no locality.
  EXPECT_EQ(m.m_i32Kind, 6);
  EXPECT_EQ(m.m_i32Quality, 13);
}

TEST_F(LocalityCorrectionTest, OneWordOrShorterInputStays) {
  // "NEWSPRINGFIELD" ends with the reference but has no blank before it, so nothing can be split
  // off as a word. "SPRING" is shorter than the reference and cannot end with it.
  for (const char* input : {"NEWSPRINGFIELD", "SPRING"}) {
    SCOPED_TRACE(input);
    auto p = Make(Country::kUSA);
    result.Clear();
    state.Reset();
    ElementMatch& m = Match(1, kTermLocality);
    m.m_i32Quality = 7;
    m.m_usText = Text("SPRINGFIELD");
    LinkTerm(m, "").m_usNormalizedText = Text(input);
    p->SplitLocalityResidue(result, nullptr, state);
    EXPECT_EQ(result.GetResidueCount(), 0u);
    EXPECT_EQ(m.m_i32Quality, 7);
  }
}

}  // namespace
}  // namespace QV
