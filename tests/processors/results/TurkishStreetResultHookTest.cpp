// The last country repairs of a result record: Turkish street levels (with
// the street texts kept while candidates are evaluated) and Spanish
// sub-buildings.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Exercises two CountryProcessor steps that share the kept street-type streets.
// KeepTurkishStreetTypeStreets stores a kind and a text for each of two street-type words while
// match states are evaluated, and FinishCountryResult later uses them to rewrite a result record.
// The probe makes these protected members public, so a test can set the kept state by hand or let
// the first step fill it. The fixture supplies a two-street record, its match rows and the
// 20-character status strings. In those, positions 6 and 7 belong to street levels 1 and 2, 8 and
// 9 to their house numbers, and 14 and 15 to the first two sub-buildings.
class ResultHookProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::FinishCountryResult;
  using CountryProcessor::KeepTurkishStreetTypeStreets;
  using CountryProcessor::m_bBothStreetTypeWords;
  using CountryProcessor::m_bsStreetTypeTermsA;
  using CountryProcessor::m_bsStreetTypeTermsB;
  using CountryProcessor::m_bSubBuildingTriples;
  using CountryProcessor::m_i32StreetTypeStatusA;
  using CountryProcessor::m_i32StreetTypeStatusB;
  using CountryProcessor::m_usStreetTypeStreetA;
  using CountryProcessor::m_usStreetTypeStreetB;
};

class TurkishStreetResultHookTest : public CountryProcessorFixture {
 protected:
  // Both literals must have exactly 20 characters: 21 bytes are copied, so the terminator goes
  // along, and the tests rely on it when they build a std::string from the field.
  static void SetStatus(CandidateRecord& r, const char* input, const char* result) {
    std::memcpy(r.elementInputStatus, input, 21);
    std::memcpy(r.elementResultStatus, result, 21);
  }
  // Two street levels: level 1 "ATATURK CADDE"/"...SOKAK", level 2 with a
  // house number.
  void TwoStreets(CandidateRecord& r, MatchState& s, const char* matched) {
    // The one-letter texts are placeholders. They differ from the matched text, so a test can tell
    // whether the hook has replaced an entry's own name.
    r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, Text(&allocator, "A"));
    const std::uint64_t b = r.AddStreetEntry(0x2, 0, 0);
    r.SetStreetElementListText(b, 2, Text(&allocator, "B"));
    // Only the level-2 street gets a part. The part stays with its entry, so it identifies this
    // street after the entries have been reordered.
    r.AddStreetPart(b, 0, 0);
    // One row per street level, row 0 for level 1. Both must exist before the matches are filled
    // in, here and in FinishSokakResult, which writes to row 1.
    s.m_rows.AppendNew();
    s.m_rows.AppendNew();
    ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    street.m_i32Quality = 13;
    street.m_usText = Text(&allocator, matched);
  }
  // The SOKAK result: level 1 "GUL SOKAK" matched, a level-2 street of
  // kind 1, finished by the hook.
  void FinishSokakResult(ResultHookProbe& p, CandidateRecord& r) {
    MatchState s(&allocator);
    TwoStreets(r, s, "GUL SOKAK");
    // Only this case gives the level-2 match a kind; in the CADDE tests it keeps its initial
    // value.
    s.m_rows[1].m_aMatches[kTermStreet].m_i32Kind = 1;
    SetStatus(r, "00000034120000000000", "00000078500000000000");
    p.FinishCountryResult(r, s);
  }
};

TEST_F(TurkishStreetResultHookTest, CaddeHandsItsNumberStatusToTheSecondStreet) {
  ResultHookProbe p(Arguments(Country::kTUR, kProcessBatch));
  CandidateRecord r(&allocator);
  MatchState s(&allocator);
  TwoStreets(r, s, "ATATURK CADDE");
  // The house-number positions 8 and 9 trade places in both strings: input '1','2' becomes '2','1'
  // and result '7','0' becomes '0','7'. The number was matched at level 1, but the part hangs on
  // the level-2 street.
  SetStatus(r, "00000000120000000000", "00000000700000000000");
  p.FinishCountryResult(r, s);
  EXPECT_EQ(std::string(r.elementResultStatus), "00000000070000000000");
  EXPECT_EQ(std::string(r.elementInputStatus), "00000000210000000000");

  // Three streets: nothing changes.
  CandidateRecord three(&allocator);
  MatchState t(&allocator);
  TwoStreets(three, t, "ATATURK CADDE");
  three.AddStreetEntry(0x4, 0, 0);
  // The same strings as in the two-street case, so the third entry is the only difference that can
  // hold the hook back.
  SetStatus(three, "00000000120000000000", "00000000700000000000");
  p.FinishCountryResult(three, t);
  EXPECT_EQ(std::string(three.elementResultStatus), "00000000700000000000");
}

TEST_F(TurkishStreetResultHookTest, SokakStreetComesFirst) {
  ResultHookProbe p(Arguments(Country::kTUR, kProcessBatch));
  // The kept state is set by hand here, without KeepTurkishStreetTypeStreets. The 5 is the digit
  // expected at input position 6 afterwards.
  p.m_i32StreetTypeStatusA = 5;
  p.m_usStreetTypeStreetA = Text(&allocator, "ATATURK CADDE");
  p.m_usStreetTypeStreetB = Text(&allocator, "GUL SOKAK");
  CandidateRecord r(&allocator);
  FinishSokakResult(p, r);
  // Position 6 takes the status digit and '9', the old 6 moves to 7, the
  // house numbers exchange their characters.
  EXPECT_EQ(std::string(r.elementInputStatus), "00000053210000000000");
  // Traced from "78" and "50" at positions 6 to 9: '9' enters at 6, the old '7' moves to 7 and the
  // old '8' is dropped, then '5','0' turns into '0','5'.
  EXPECT_EQ(std::string(r.elementResultStatus), "00000097050000000000");
  ASSERT_EQ(r.streetEntries.Count(), 2u);
  EXPECT_EQ(r.GetStreetLevel(0), 1u);  // sorted: the numbered street first
  EXPECT_EQ(r.GetStreetPartCount(0), 1u);
  // Entry 0 is the former level-2 street, known by its part; its text "B" has given way to the
  // kept CADDE text.
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 2).JoinText()), "ATATURK CADDE");
}

TEST_F(TurkishStreetResultHookTest, EachStreetTypeWordKeepsItsStrongestStreet) {
  ResultHookProbe p(Arguments(Country::kTUR, kProcessBatch));
  p.m_bBothStreetTypeWords = 1;
  // The bit number is the input term's column, so a match in column 0 counts for the first word,
  // one in column 1 for the second, and column 2 for neither.
  SetBit(p.m_bsStreetTypeTermsA, 0);  // the CADDE term
  SetBit(p.m_bsStreetTypeTermsB, 1);  // the SOKAK term
  struct Step {
    const char* name;
    std::int64_t column;
    std::int32_t kind;
    std::int32_t score;
    std::int32_t postalQuality;
    std::int32_t localityScore;
    const char* text;
    std::int32_t kindA;  // kept afterwards
    const char* textA;
    std::int32_t kindB;
    const char* textB;
  };
  // The steps build on each other: one processor runs through them all, and each row lists what
  // must be kept after it. Kind ranks before score, as kind 4 with 990000 does not displace kind 5
  // with 900000. A match also needs support from the postal code or the locality: with postal
  // quality 7, a locality score of 879999 is refused and 880000 is enough.
  const Step steps[] = {
      {"first CADDE match", 0, 5, 900000, 13, 0, "ATATURK CADDE", 5, "ATATURK CADDE", 0, ""},
      {"weaker kind", 0, 4, 990000, 13, 0, "INONU CADDE", 5, "ATATURK CADDE", 0, ""},
      {"street score too low", 0, 6, 879999, 13, 0, "INONU CADDE", 5, "ATATURK CADDE", 0, ""},
      {"neither postal code nor locality", 1, 6, 950000, 7, 879999, "GUL SOKAK", 5,
       "ATATURK CADDE", 0, ""},
      {"strong locality", 1, 6, 950000, 7, 880000, "GUL SOKAK", 5, "ATATURK CADDE", 6,
       "GUL SOKAK"},
      {"term of no street-type word", 2, 6, 990000, 13, 0, "LALE SOKAK", 5, "ATATURK CADDE", 6,
       "GUL SOKAK"},
      {"no term", -1, 6, 990000, 13, 0, "LALE SOKAK", 5, "ATATURK CADDE", 6, "GUL SOKAK"},
  };
  for (const Step& k : steps) {
    SCOPED_TRACE(k.name);
    // A fresh match state for each step, so that only the processor carries anything over from one
    // step to the next.
    MatchState s(&allocator);
    ElementMatch& street = s.m_rows.AppendNew().m_aMatches[kTermStreet];
    street.m_i64InputTermColumn = k.column;
    street.m_i32Kind = k.kind;
    street.m_i32Score = k.score;
    street.m_usText = Text(&allocator, k.text);
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Score = k.localityScore;
    s.m_emPostalCode.m_i32Quality = k.postalQuality;
    p.KeepTurkishStreetTypeStreets(s);
    EXPECT_EQ(p.m_i32StreetTypeStatusA, k.kindA);
    EXPECT_EQ(Narrow(p.m_usStreetTypeStreetA), k.textA);
    EXPECT_EQ(p.m_i32StreetTypeStatusB, k.kindB);
    EXPECT_EQ(Narrow(p.m_usStreetTypeStreetB), k.textB);
  }

  // The kept streets reorder a SOKAK result: its level-2 street takes the
  // CADDE text and the SOKAK street comes first.
  CandidateRecord r(&allocator);
  FinishSokakResult(p, r);
  EXPECT_EQ(std::string(r.elementInputStatus), "00000053210000000000");
  ASSERT_EQ(r.streetEntries.Count(), 2u);
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 2).JoinText()), "ATATURK CADDE");
}

TEST_F(TurkishStreetResultHookTest, OnlyTurkeyWithBothStreetTypeWordsKeepsStreets) {
  // Each pass breaks one condition only: first Turkey without the flag, then Azerbaijan with it.
  // The match itself would otherwise qualify, with kind 6, full score, a marked column and postal
  // quality 13.
  for (const bool both : {false, true}) {
    ResultHookProbe p(Arguments(both ? Country::kAZE : Country::kTUR, kProcessBatch));
    p.m_bBothStreetTypeWords = both ? 1 : 0;
    SetBit(p.m_bsStreetTypeTermsA, 0);
    MatchState s(&allocator);
    ElementMatch& street = s.m_rows.AppendNew().m_aMatches[kTermStreet];
    street.m_i64InputTermColumn = 0;
    street.m_i32Kind = 6;
    street.m_i32Score = 1000000;
    street.m_usText = Text(&allocator, "ATATURK CADDE");
    s.m_emPostalCode.m_i32Quality = 13;
    p.KeepTurkishStreetTypeStreets(s);
    EXPECT_EQ(p.m_i32StreetTypeStatusA, 0);
    EXPECT_TRUE(p.m_usStreetTypeStreetA.IsEmpty());
  }
}

TEST_F(TurkishStreetResultHookTest, SpanishSubBuildingsGetTheirTypeWords) {
  ResultHookProbe p(Arguments(Country::kESP, kProcessBatch));
  p.m_bSubBuildingTriples = 1;
  CandidateRecord r(&allocator);
  MatchState s(&allocator);
  s.m_rows.AppendNew();
  s.m_rows.AppendNew();
  // Level 1: only a number part. Level 2: type word DPTO, number part 3,
  // not matched at all.
  const std::uint64_t a = r.AddSubBuildingEntry(0x1, 0, 0);
  r.AddSubBuildingPart(a);
  r.SetSubBuildingPartElementListText(a, 0, 0, Text(&allocator, "1"));
  const std::uint64_t b = r.AddSubBuildingEntry(0x2, 0, 0);
  r.SetSubBuildingElementListText(b, 2, Text(&allocator, "dpto"));
  r.AddSubBuildingPart(b);
  r.SetSubBuildingPartElementListText(b, 0, 0, Text(&allocator, "3"));
  // Slots 5 and 6 hold the number results of sub-building levels 1 and 2. Quality 8 leaves level 1
  // in place, while 0 marks level 2 as unmatched, which sends its own type word to the residue.
  s.m_aResults[5].m_i32Quality = 8;
  s.m_aResults[6].m_i32Quality = 0;
  SetStatus(r, "00000000000000F20000", "00000000000000F40000");
  p.FinishCountryResult(r, s);
  // Level 1 had no type word and receives one; at level 2 the new word replaces "dpto", which must
  // turn up in the residue rather than be lost.
  EXPECT_EQ(Narrow(r.GetSubBuildingElementList(a, 2).JoinText()), "ESCALERA");
  EXPECT_EQ(Narrow(r.GetSubBuildingElementList(b, 2).JoinText()), "PLANTA");
  ASSERT_EQ(r.residueEntries.Count(), 1u);
  EXPECT_EQ(Narrow(r.GetResidueElementList(0, 1).JoinText()), "dpto");
  // Level 1 (position 14) as matched: 'F' becomes 'E' over '5'; level 2
  // (position 15) moved to the residue: '3' and '3'.
  EXPECT_EQ(std::string(r.elementInputStatus), "0000000000000053" "0000");
  EXPECT_EQ(std::string(r.elementResultStatus), "00000000000000E3" "0000");
}

}  // namespace
}  // namespace QV
