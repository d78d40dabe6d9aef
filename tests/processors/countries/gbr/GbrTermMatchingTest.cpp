// British terms and term matching: postcode shape, unit numbers, street
// type words, names beginning with "THE " and the per-match code.

#include <gtest/gtest.h>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using GbrTermMatchingTest = GbrTest;

// The accepted shape is one or two letters, one or two digits, then a digit and two letters.
// Spaces and points do not count and case does not matter: D.N.5.5 1PT is read as DN55 and 1PT,
// and M11AE as M1 and 1AE. The refused rows break it by length, by a missing first letter, by a
// digit at the end or by having no text.
TEST_F(GbrTermMatchingTest, PostcodeShapes) {
  AddParseCandidates(1);
  auto p = Make(0);
  struct Case {
    const char* text;
    bool postcode;
  };
  for (const Case c : {Case{"M1 1AE", true}, Case{"M11AE", true}, Case{"M1.1AE", true},
                       Case{"B33 8TH", true}, Case{"CR2 6XH", true}, Case{"DN55 1PT", true},
                       Case{"DN551PT", true}, Case{"D.N.5.5 1PT", true}, Case{"m1 1ae", true},
                       // A letter in the third or fourth place is not read.
                       Case{"W1A 1HQ", false}, Case{"EC1A 1BB", false}, Case{"SW1A 1AA", false},
                       Case{"M11A", false}, Case{"DN55 1PTX", false}, Case{"11 1AE", false},
                       Case{"M1 1A3", false}, Case{"", false}, Case{"     ", false}}) {
    EXPECT_EQ(p->IsPostalCodeText(T(c.text)), c.postcode) << c.text;
    // The rules ask the same question through the base's slot.
    EXPECT_EQ(p->IsRuleSuppressed(T(c.text)), c.postcode) << c.text;
  }
}

TEST_F(GbrTermMatchingTest, StripLeadingZeros) {
  struct Case {
    const char* a;
    const char* b;
    bool answer;
    const char* after;
  };
  // The answer and the change to the text are separate results. FLAT 03 10 is refused against 3
  // and still becomes FLAT 3 10, while 03 is accepted against 30 and stays 03. Zeros go at the
  // start of a later word, as in FLAT 003; a zero that opens the whole text stays, and so does the
  // one that ends 10.
  for (const Case c : {Case{"FLAT 03", "FLAT 3", true, "FLAT 3"}, Case{"10", "1", false, "10"},
                       Case{"03", "30", true, "03"}, Case{"FLAT 3", "FLAT 3", true, "FLAT 3"},
                       Case{"0", "1", false, "0"}, Case{"FLAT 003", "3", true, "FLAT 3"},
                       Case{"FLAT 01 02", "1 2", true, "FLAT 1 2"},
                       Case{"FLAT 03 10", "3", false, "FLAT 3 10"}}) {
    // The first argument is rewritten in place, so each row works on its own string.
    UniString a = T(c.a);
    EXPECT_EQ(CountryProcessorGBR::StripLeadingZeros(a, T(c.b)), c.answer) << c.a << "/" << c.b;
    EXPECT_EQ(Narrow(a), c.after) << c.a << "/" << c.b;
  }
}

TEST_F(GbrTermMatchingTest, UnitNumberSlotStripsLeadingZeros) {
  AddParseCandidates(1);
  auto p = Make(0);
  // The word is a variable because the call changes it as well as answering.
  UniString word = T("FLAT 03");
  EXPECT_TRUE(p->IsUnitWordKept(word, T("FLAT 3")));
  EXPECT_EQ(Narrow(word), "FLAT 3");
  // Other countries keep the base's answer.
  CountryProcessor deu(Arguments(Country::kDEU, kProcessBatch));
  UniString other = T("FLAT 03");
  EXPECT_FALSE(deu.IsUnitWordKept(other, T("FLAT 3")));
  EXPECT_EQ(Narrow(other), "FLAT 03");
}

// The input term keeps the word FLAT and the number 3 apart, and the reference has them in one
// text. They link when the joined texts agree, either as they stand or once the zeros in front of
// the reference's number are gone.
TEST_F(GbrTermMatchingTest, UnitTermLinkedAtOnceOrAfterItsZeros) {
  AddParseCandidates(1);
  auto p = Make(0);
  InputTerm& flat = p->AddInputTerm(kTermSubBuilding);
  FullText(flat) = T("FLAT");
  flat.m_usNumberText = T("3");
  struct Case {
    const char* reference;
    bool linked;
  };
  // FLAT 30 shows that only zeros in front are dropped; the one at the end belongs to the number.
  for (const Case c : {Case{"FLAT 3", true}, Case{"FLAT 03", true}, Case{"FLAT 4", false},
                       Case{"FLAT 30", false}}) {
    // A link stays on the term, so each row needs a new one.
    SearchTerm term(&allocator, Country::kGBR, kTermSubBuilding, 0);
    FullText(term) = T(c.reference);
    EXPECT_EQ(p->MatchUnitTerm(term, kTermSubBuilding, 0, 1000), c.linked) << c.reference;
    EXPECT_EQ(term.IsLinked(), c.linked) << c.reference;
    if (c.linked) {
      // The last argument of the call is taken off the full score: 1,000,000 less 1,000 gives
      // 999,000.
      EXPECT_EQ(term.m_i32Score, 1000000 - 1000) << c.reference;
    }
  }
  // Another row, a missing column or no number: not this hook's.
  SearchTerm term(&allocator, Country::kGBR, kTermSubBuilding, 0);
  FullText(term) = T("FLAT 3");
  EXPECT_FALSE(p->MatchUnitTerm(term, kTermBuilding, 0, 0));
  // The row holds one input term, so column 5 does not exist and the call must answer false.
  EXPECT_FALSE(p->MatchUnitTerm(term, kTermSubBuilding, 5, 0));
  // The number is cleared last. Done earlier, it would by itself explain the two refusals above,
  // and they would no longer test the row and the column.
  flat.m_usNumberText = UniString(&allocator);
  EXPECT_FALSE(p->MatchUnitTerm(term, kTermSubBuilding, 0, 0));
}

// The loose match links on the number alone, with zeros in front ignored, and the designator only
// moves the score. Starting from 990,000, a matching designator keeps it all, a missing one leaves
// 940,000 and a different one 890,000.
TEST_F(GbrTermMatchingTest, LooseUnitTermScoresByItsDesignator) {
  AddParseCandidates(1);
  auto p = Make(0);
  InputTerm& unit = p->AddInputTerm(kTermSubBuilding);
  unit.m_usNumberText = T("3");
  SearchTerm term(&allocator, Country::kGBR, kTermSubBuilding, 0);
  FullText(term) = T("FLAT 03");
  // No designator: the penalty of 50,000.
  EXPECT_TRUE(p->MatchUnitTermLoose(term, kTermSubBuilding, 0, 0));
  EXPECT_EQ(term.m_i32Score, 990000 - 50000);
  // The designator the reference begins with: no penalty; another: 100,000.
  unit.m_usQualifierText = T("FLAT");
  SearchTerm again(&allocator, Country::kGBR, kTermSubBuilding, 0);
  FullText(again) = T("FLAT 3");
  EXPECT_TRUE(p->MatchUnitTermLoose(again, kTermSubBuilding, 0, 0));
  EXPECT_EQ(again.m_i32Score, 990000);
  unit.m_usQualifierText = T("UNIT");
  SearchTerm other(&allocator, Country::kGBR, kTermSubBuilding, 0);
  FullText(other) = T("FLAT 3");
  // UNIT against FLAT still links, because the numbers agree; the difference costs points and does
  // not refuse the pair.
  EXPECT_TRUE(p->MatchUnitTermLoose(other, kTermSubBuilding, 0, 0));
  EXPECT_EQ(other.m_i32Score, 890000);
  // A reference text without digits is not compared.
  SearchTerm letters(&allocator, Country::kGBR, kTermSubBuilding, 0);
  FullText(letters) = T("PENTHOUSE");
  EXPECT_FALSE(p->MatchUnitTermLoose(letters, kTermSubBuilding, 0, 0));
}

// Here the number stands only in the term texts, 5 against UNIT 5, and the number field is empty.
// That empty field is a condition: once it is filled, the choice is no longer forced.
TEST_F(GbrTermMatchingTest, TermChoiceOfUnitsWithoutANumber) {
  AddParseCandidates(1);
  auto p = Make(0);
  InputTerm& unit = p->AddInputTerm(kTermBuilding);
  TermText(unit) = T("5");
  SearchTerm term(&allocator, Country::kGBR, kTermBuilding, 0);
  TermText(term) = T("UNIT 5");
  EXPECT_TRUE(p->ForcesTermChoice(term, kTermBuilding, 0));
  EXPECT_TRUE(p->ChooseTermRow(term, kTermBuilding, 0));
  unit.m_usNumberText = T("5");
  EXPECT_FALSE(p->ForcesTermChoice(term, kTermBuilding, 0));
  // Emptied again so that the next refusal can only be due to UNIT 6 not agreeing with 5.
  unit.m_usNumberText = UniString(&allocator);
  TermText(term) = T("UNIT 6");
  EXPECT_FALSE(p->ForcesTermChoice(term, kTermBuilding, 0));
  EXPECT_FALSE(p->ForcesTermChoice(term, kTermStreet, 0));
}

TEST_F(GbrTermMatchingTest, NamesBeginningWithTheAreDecidedByTheirRests) {
  AddParseCandidates(1);
  auto p = Make(0);
  struct Case {
    const char* a;
    const char* b;
    bool decided;
  };
  // A pair is decided only when both names begin with THE and their rests are different street
  // type words. Equal rests, a rest such as OAK, or a THE on one side only leave the pair open.
  for (const Case c : {Case{"THE AVENUE", "THE CRESCENT", true}, Case{"THE MALL", "THE MALL", false},
                       Case{"THE AVENUE", "THE OAK", false}, Case{"AVENUE", "THE CRESCENT", false}}) {
    SearchTerm a(&allocator, Country::kGBR, kTermStreet, 0);
    a.m_usNamePart = T(c.a);
    InputTerm b(&allocator);
    b.m_usNamePart = T(c.b);
    std::int32_t score = 800000;
    // Starts as true so that the open pairs prove the call sets it to false.
    bool decided = true;
    EXPECT_EQ(p->VetoTermLink(score, a, b, decided), c.decided) << c.a << "/" << c.b;
    EXPECT_EQ(decided, c.decided);
    // A decided pair loses its whole score, and an open one keeps the 800,000 it came with.
    EXPECT_EQ(score, c.decided ? 0 : 800000);
  }
}

TEST_F(GbrTermMatchingTest, TheStreetLinkingAsksTheVetoOutsideFastCompletion) {
  // The linking step's number-comparison slot carries the veto: a decided
  // pair scores 0 and ends the input term (flag 1); fast completion links
  // without it, and a pair the veto lets through keeps its score.
  AddParseCandidates(1);
  struct Case {
    std::int32_t mode;
    const char* b;
    bool settled;
  };
  for (const Case c : {Case{kProcessBatch, "THE CRESCENT", true},
                       Case{kProcessInteractive, "THE CRESCENT", true},
                       Case{kProcessFastCompletion, "THE CRESCENT", false},
                       Case{kProcessBatch, "THE AVENUE", false}}) {
    auto p = Make(0, c.mode);
    SearchTerm a(&allocator, Country::kGBR, kTermStreet, 0);
    a.m_usNamePart = T("THE AVENUE");
    InputTerm b(&allocator);
    b.m_usNamePart = T(c.b);
    std::int32_t score = 800000;
    // Starts at 7, which is neither expected result, so the check shows that the call writes the
    // flag in every case, also under fast completion.
    std::int32_t flag = 7;
    // Calling through the base class shows that the veto is reached by way of the base's slot, not
    // just as a method of the probe.
    CountryProcessor& base = *p;
    EXPECT_EQ(base.ScorePostBox(score, a, b, flag), c.settled) << c.mode << " " << c.b;
    EXPECT_EQ(score, c.settled ? 0 : 800000) << c.mode << " " << c.b;
    EXPECT_EQ(flag, c.settled ? 1 : 0) << c.mode << " " << c.b;
  }
}

// The input has its type word in a field of its own, while the reference has it inside the name.
// The pair matches when taking AVENUE from either end of the reference's name leaves ACACIA.
TEST_F(GbrTermMatchingTest, StreetTypeWordAtEitherEnd) {
  AddParseCandidates(1);
  auto p = Make(0);
  InputTerm input(&allocator);
  input.m_usNamePart = T("ACACIA");
  input.m_usTrailingDescriptor = T("AVENUE");
  SearchTerm r(&allocator, Country::kGBR, kTermStreet, 0);
  FullText(r) = T("ACACIA AVENUE");
  r.m_usNamePart = T("ACACIA AVENUE");
  EXPECT_TRUE(p->MatchTermTypeWord(r, input));
  r.m_usNamePart = T("AVENUE ACACIA");
  EXPECT_TRUE(p->MatchTermTypeWord(r, input));
  // The full text still reads ACACIA AVENUE, so this refusal shows that the name part is what gets
  // compared.
  r.m_usNamePart = T("ACACIA ROAD");
  EXPECT_FALSE(p->MatchTermTypeWord(r, input));
  // A reference with its own type word is not paired here.
  r.m_usNamePart = T("ACACIA AVENUE");
  r.m_usTrailingDescriptor = T("AVENUE");
  EXPECT_FALSE(p->MatchTermTypeWord(r, input));
}

TEST_F(GbrTermMatchingTest, ShortTermTextTwelveSetsTheMatchCode) {
  AddParseCandidates(1);
  struct Case {
    const char* text;
    std::uint64_t code;
  };
  // Code 4 needs the digits 12 behind a first letter, as in B12 or M12 5AB. A bare 12 is not
  // enough, and neither are B1 or the reversed B21.
  for (const Case c : {Case{"B12", 4}, Case{"M12 5AB", 4}, Case{"12", 0}, Case{"B1", 0},
                       Case{"", 0}, Case{"B21", 0}}) {
    // The code is held by the probe, so each text gets a new one and cannot show a 4 left by the
    // text before it.
    auto p = Make(0);
    p->NoteTermCode(T(c.text));
    EXPECT_EQ(p->MatchCode(), c.code) << c.text;
  }
}

// Bit 0x40 of the reference options decides whether the input terms are cut into search tokens;
// the street itself is the same in both calls.
TEST_F(GbrTermMatchingTest, RowsTokenisedAsTheReferenceKeyWordAsks) {
  AddParseCandidates(1);
  auto p = Make(0);
  InputTerm& street = p->AddInputTerm(kTermStreet);
  FullText(street) = T("HIGH STREET");
  street.m_usNamePart = T("HIGH");
  // The run without the bit comes first, because the tokens gather on the probe and the list has
  // to be seen empty before anything is added.
  p->m_ui16ReferenceOptions = 0;
  p->TokenizeInputTerms();
  EXPECT_EQ(p->m_tlSearchTokens.Count(), 0u);
  p->m_ui16ReferenceOptions = 0x40;
  p->TokenizeInputTerms();
  EXPECT_GT(p->m_tlSearchTokens.Count(), 0u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
