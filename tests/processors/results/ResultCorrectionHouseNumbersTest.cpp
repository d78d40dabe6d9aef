// House-number corrections of a result: the trailing letter that starts the
// street name, the Brazilian form, the repeated prefix, the check against
// the source candidate, and the numbers repeated in a building or locality.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks when a house number is shortened, removed or kept, given the street name, the source
// candidate, a building or a locality that repeats it. Most of the work goes through
// CorrectHouseNumber, which is driven by tables that vary the country, the street's match quality
// and the source. StreetNumber reads the outcome and answers "-" once the number is gone, and the
// number's entry in the state has to be reset together with it.
class HouseNumberCorrectionTest : public ResultCorrectionTest {
 protected:
  // Returns the composed text of the first street as a plain string, so a test can derive an input
  // term from the record instead of repeating how the lists are joined.
  std::string StreetText(const CandidateRecord& r) {
    UniString out(&allocator);
    r.GetStreetText(0, out, false, true);
    return Narrow(out);
  }
};

TEST_F(HouseNumberCorrectionTest, TrailingLetterStartingTheStreetName) {
  auto p = Make(Country::kGBR);
  // The letter "B" ends the number "12 B" and also starts list 3, "B AVENUE", set next. The step
  // should treat it as part of the street name and leave "12".
  const std::uint64_t b = AddStreet(1, "PARK", "12 B");
  result.SetStreetElementListText(b, 3, Text("B AVENUE"));
  SetMatch(1, kTermStreet, 4, 7);
  // An input term that is the street text without its first word.
  const std::string whole = StreetText(result);
  InputTerm& term = p->m_inputTermRows[0].AppendNew();
  // Two characters are dropped, the "B" and its blank, so the composed text has to begin with list
  // 3. The input term then equals the street without the letter that the number had taken, which
  // is what lifts the match to 13.
  term.m_usWorkingText = Text(whole.substr(2).c_str());
  // Without a source candidate the comparison with the source has nothing to work on, so the
  // outcome rests on the input term.
  p->CorrectHouseNumber(result, nullptr, state);
  EXPECT_EQ(StreetNumber(b), "12");
  EXPECT_EQ(Match(1, kTermStreet).m_i32Quality, 13);
  EXPECT_EQ(Match(1, kTermStreet).m_i32Score, 1000000);
}

TEST_F(HouseNumberCorrectionTest, CasesOfTheNumber) {
  // The street quality decides how far the step goes: rows with 13 keep their number where a lower
  // quality could lose it. A wanted number of "-" means that the part itself is gone, and the
  // wanted prefix is then not read.
  struct Case {
    const char* name;
    std::int32_t country;
    const char* street;
    const char* number;
    const char* prefix;
    std::int32_t streetQuality;
    const char* sourceStreet;  // the source candidate's street name
    const char* wantNumber;
    const char* wantPrefix;
  };
  // Rows are best read in pairs. "A 12" becomes "A12" in Brazil, is found in "RUA XA12", is
  // missing from the source "RUA", and goes; the same texts for Britain leave "A 12" alone. "ELM
  // ROAD 5" with number 5 keeps it if the source says "ELM ROAD 5" and loses it if the source says
  // "ELM ROAD", unless the quality is 13. The prefix "street" is dropped whatever its case, also
  // when a number follows the word.
  const Case cases[] = {
      {"exact street keeps the letter", Country::kGBR, "B AVENUE", "12 B", "", 13, "B AVENUE", "12 B", ""},
      {"second character no blank", Country::kGBR, "BROADWAY", "12 B", "", 7, "BROADWAY", "12 B", ""},
      {"Brazilian number from the street end", Country::kBRA, "RUA X 12 A", "A12", "", 7, "RUA X 12 A", "-", ""},
      // The blanks the Brazilian form takes out of the number stay out for the source check.
      {"Brazilian number without blanks", Country::kBRA, "RUA XA12", "A 12", "", 7, "RUA", "-", ""},
      {"other countries keep the blank", Country::kGBR, "RUA XA12", "A 12", "", 7, "RUA", "A 12", ""},
      {"prefix repeats the last word", Country::kGBR, "MAIN STREET", "5", "street", 7, "MAIN STREET", "5", ""},
      {"prefix before a numbered end", Country::kGBR, "MAIN STREET 9", "5", "STREET", 7, "MAIN STREET 9", "5", ""},
      {"source carries the number", Country::kGBR, "ELM ROAD 5", "5", "", 7, "ELM ROAD 5", "5", ""},
      {"source lacks the number", Country::kGBR, "ELM ROAD 5", "5", "", 7, "ELM ROAD", "-", ""},
      {"exact match skips the source check", Country::kGBR, "ELM ROAD 5", "5", "", 13, "ELM ROAD", "5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(c.country);
    result.Clear();
    state.Reset();
    const std::uint64_t b = AddStreet(1, c.street, c.number);
    // List 2 of the street part holds the prefix. It can be set because the number given to
    // AddStreet has already created part 0.
    if (*c.prefix != 0) result.SetStreetPartElementListText(b, 0, 2, Text(c.prefix));
    SetMatch(1, kTermStreet, 4, c.streetQuality);
    // The number's result starts at a quality other than 0, so that a reset can be told from a
    // value that was never set.
    state.m_aResults[0].m_i32Quality = 4;
    CandidateRecord source(&allocator);
    source.AddStreetEntry(1, 0, 0);
    source.SetStreetElementListText(0, 2, Text(c.sourceStreet));
    p->CorrectHouseNumber(result, &source, state);
    EXPECT_EQ(StreetNumber(b), c.wantNumber);
    // A removed number takes its part along, so there is no prefix list left to read; the reset of
    // the result is checked instead.
    if (result.GetStreetPartCount(b) != 0) {
      EXPECT_EQ(ListOf(result.GetStreetPartElementList(b, 0, 2)), c.wantPrefix);
    } else {
      EXPECT_EQ(state.m_aResults[0].m_i32Quality, 0);  // reset with the number
    }
  }
}

// A source street that carries several numbers of its own is left to them:
// the number the source text lacks stays.
TEST_F(HouseNumberCorrectionTest, SourceWithSeveralNumbersKeepsTheNumber) {
  // The source name lacks the 5 in both rounds. With one number of its own the source check
  // removes the 5, and with two, 7 and 9, the 5 stays.
  for (const int sourceNumbers : {1, 2}) {
    SCOPED_TRACE(sourceNumbers);
    auto p = Make(Country::kGBR);
    result.Clear();
    state.Reset();
    const std::uint64_t b = AddStreet(1, "ELM ROAD 5", "5");
    SetMatch(1, kTermStreet, 4, 7);
    CandidateRecord source(&allocator);
    source.AddStreetEntry(1, 0, 0);
    source.SetStreetElementListText(0, 2, Text("ELM ROAD"));
    for (int n = 0; n < sourceNumbers; ++n) {
      const std::uint64_t part = source.AddStreetPart(0, 0, 0);
      // List 0 of a street part holds the number itself, and each number gets a part of its own.
      source.SetStreetPartElementListText(0, part, 0, Text(n == 0 ? "7" : "9"));
    }
    p->CorrectHouseNumber(result, &source, state);
    EXPECT_EQ(StreetNumber(b), sourceNumbers == 2 ? "5" : "-");
  }
}

TEST_F(HouseNumberCorrectionTest, NumberRepeatedInTheBuilding) {
  auto p = Make(Country::kGBR);
  AddStreet(1, "HIGH STREET", "12");
  AddBuilding(1, "TOWER 12");
  SetMatch(1, kTermBuilding, 0, 8);
  state.m_aResults[0].m_i32Quality = 4;
  // A result for the building's own number blocks the step, so the first call must leave the 12 in
  // place although "TOWER 12" repeats it.
  state.m_aResults[4].m_i32Quality = 4;  // a building number result: nothing
  p->DropHouseNumberInBuilding(result, state);
  EXPECT_EQ(StreetNumber(0), "12");
  // With that result back at 0, the same record loses the street number, and the building rises
  // from kind 0 and quality 8 to 4 and 7.
  state.m_aResults[4].m_i32Quality = 0;
  p->DropHouseNumberInBuilding(result, state);
  EXPECT_EQ(StreetNumber(0), "-");
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 0);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Kind, 4);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 7);
}

TEST_F(HouseNumberCorrectionTest, CzechNumberHeldByTheLocality) {
  for (std::int32_t mode : {kProcessBatch, kProcessFastCompletion}) {
    SCOPED_TRACE(mode);
    auto p = Make(Country::kCZE, mode);
    result.Clear();
    state.Reset();
    const std::uint64_t l = result.AddLocalityEntry(1);
    result.SetLocalityElementListText(l, 1, Text("PRAHA"));
    // List 6 of the locality holds the same 12 as the street, which makes the street's number a
    // repetition.
    result.SetLocalityElementListText(l, 6, Text("12"));
    AddStreet(1, "VODICKOVA", "12");
    state.m_aResults[0].m_i32Quality = 4;
    SetMatch(1, kTermLocality, 4, 7);
    // The linked input term says "PRAHA" without the 12, so the input did not give the number with
    // the locality.
    LinkTerm(Match(1, kTermLocality), "PRAHA");
    p->DropHouseNumberFromLocality(result, state);
    // The mode is all that differs between the two rounds: batch processing drops the number, and
    // fast completion keeps it.
    EXPECT_EQ(StreetNumber(0), mode == kProcessBatch ? "-" : "12");
  }
}

}  // namespace
}  // namespace QV
