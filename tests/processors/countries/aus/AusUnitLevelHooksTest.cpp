// Australian unit and level designators: variant patterns, sub-building
// levels, two unit words, links by synonym group, unconfirmed results and
// level-2 unit parts.

#include <gtest/gtest.h>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Exercises how the processor handles unit and level words in sub-building parts, from the pattern
// for a single word through to the status bits and entries of a result. Candidate tests build
// their entries through WithSubBuildings and read back what the processor left in the candidate.
// Link tests compare a search term with one input term. The last two tests work on match rows,
// where row 0 stands for level 1 and row 1 for level 2. Each processor comes from Make, and the
// country passed there decides several outcomes.
class AusUnitLevelHooksTest : public AusTest {
 protected:
  // Entry n carries its own level bit, so four words get the flags 1, 2, 4 and 8. Each word is
  // stored as element list 1 of its entry, the list the tests read back with
  // GetSubBuildingElementList(i, 1).
  CandidateRecord& WithSubBuildings(AusProbe& p, std::initializer_list<const char*> words) {
    CandidateRecord& c = p.AddSearchCandidate();
    std::uint32_t level = 1;
    for (const char* w : words) {
      const std::uint64_t u = c.AddSubBuildingEntry(level, 0, 0);
      c.SetSubBuildingElementListText(u, 1, T(w));
      level <<= 1;
    }
    return c;
  }
};

TEST_F(AusUnitLevelHooksTest, VariantPatternsOfUnitAndLevelWords) {
  auto p = Make();
  struct Case {
    const char* word;
    const char* pattern;
  };
  // Each spelling of a group yields the pattern of the whole group: L, LEVEL and LVL share one
  // string, as do STE and SE. UNIT and FLOOR have no pattern, just like the empty word.
  const Case cases[] = {
      {"L", "LEVEL^LVL|L^"},        {"LEVEL", "LEVEL^LVL|L^"}, {"LVL", "LEVEL^LVL|L^"},
      {"STE", "SUITE^SE|STE^"},     {"SE", "SUITE^SE|STE^"},   {"SHP", "SHOP^SHP^"},
      {"UG", "UPPER GROUND FLOOR^U~G~$^"},                     {"UNIT", ""},
      {"FLOOR", ""},                {"", ""},
  };
  for (const Case& k : cases) {
    // The output starts with old text, so the cases expecting "" prove that a word without a
    // pattern clears the string instead of leaving it untouched.
    UniString pattern = T("stale");
    p->GetWordVariantPattern(pattern, T(k.word));
    EXPECT_EQ(S(pattern), k.pattern) << k.word;
  }
}

TEST_F(AusUnitLevelHooksTest, SubBuildingLevelsByWord) {
  auto p = Make();
  CandidateRecord& c = WithSubBuildings(*p, {"LEVEL", "SHOP", "CARPARK", " level "});
  AusProbe::SubBuildingLevelList levels;
  // The result goes into the slot with the same index as the entry. LEVEL gives 2, SHOP gives 1
  // and CARPARK, a word of neither kind, gives 6. The entry " level " also gives 2, so case and
  // surrounding blanks do not matter.
  for (std::uint64_t i = 0; i < 4; ++i) p->ClassifySubBuildingLevel(c, levels, i);
  EXPECT_EQ(levels.levels[0], 2u);
  EXPECT_EQ(levels.levels[1], 1u);
  EXPECT_EQ(levels.levels[2], 6u);
  EXPECT_EQ(levels.levels[3], 2u);
  // An entry the candidate lacks reads as empty.
  p->ClassifySubBuildingLevel(c, levels, 5);
  EXPECT_EQ(levels.levels[5], 6u);
}

TEST_F(AusUnitLevelHooksTest, SecondOfTwoUnitWordsLeaves) {
  struct Case {
    const char* first;
    const char* second;
    const char* stays;
    const char* leaves;
  };
  // UNIT stays whichever position it holds: for SHOP, UNIT the first entry leaves, not the second.
  // Two equal words still lose one, because the rule concerns the number of unit words and not
  // their difference.
  const Case cases[] = {
      {"UNIT", "SHOP", "UNIT", "SHOP"},
      {"SHOP", "UNIT", "UNIT", "SHOP"},
      {"UNIT", "UNIT", "UNIT", "UNIT"},
  };
  for (const Case& k : cases) {
    auto p = Make();
    CandidateRecord& c = WithSubBuildings(*p, {k.first, k.second});
    p->PrepareCandidateForRules(c);
    ASSERT_EQ(c.GetSubBuildingCount(), 1u) << k.first << " " << k.second;
    EXPECT_EQ(S(c.GetSubBuildingElementList(0, 1).JoinText()), k.stays);
    // The dropped word is moved to the residue, not deleted, so no input text is lost.
    ASSERT_EQ(c.GetResidueCount(), 1u);
    EXPECT_EQ(S(c.GetResidueElementList(0, 1).JoinText()), k.leaves);
  }
  auto p = Make();
  // LEVEL is not a unit word, so this pair does not count as two units and both entries remain.
  CandidateRecord& notUnits = WithSubBuildings(*p, {"UNIT", "LEVEL"});
  p->PrepareCandidateForRules(notUnits);
  EXPECT_EQ(notUnits.GetSubBuildingCount(), 2u);
}

TEST_F(AusUnitLevelHooksTest, UnitWordsLinkedBySynonymGroup) {
  struct Case {
    std::int32_t country;
    const char* search;
    const char* input;
    bool linked;
    std::int32_t code;
    const char* key;
  };
  // Different spellings of one group link, and the key text is then replaced by the input's word:
  // STE against SUITE leaves "SUITE". Equal words link too but leave the key alone. FLAT and UNIT
  // do not link, and New Zealand does not link even STE with SUITE.
  const Case cases[] = {
      {Country::kAUS, "STE", "SUITE", true, 15, "SUITE"},
      {Country::kAUS, "STU", "STUDIO", true, 2, "STUDIO"},
      {Country::kAUS, "SUITE", "SUITE", true, 15, "kept"},
      {Country::kAUS, "L", "LEVEL", true, 15, "LEVEL"},
      {Country::kAUS, "UNIT", "LEVEL", false, 0, "kept"},
      {Country::kAUS, "FLAT", "UNIT", false, 0, "kept"},
      {Country::kNZL, "STE", "SUITE", false, 0, "kept"},
  };
  for (const Case& k : cases) {
    auto p = Make(k.country);
    InputTerm& input = p->AddInputTerm(kTermSubBuilding);
    FullText(input) = T(k.input);
    QualifierText(input) = T(k.input);
    NormalizedKey(input) = T(k.input);
    SearchTerm term(&allocator);
    NormalizedKey(term) = T(k.search);
    // A known key text shows whether the call replaced it, which a link between equal words and a
    // failed link must not do.
    term.m_usKeyText = T("kept");
    EXPECT_EQ(p->LinkUnitSearchTerm(term, kTermSubBuilding, 0, 3), k.linked) << k.search;
    EXPECT_EQ(term.m_i32UnitCode, k.code) << k.search;
    EXPECT_EQ(S(term.m_usKeyText), k.key) << k.search;
    // The last argument is subtracted from the full score, so 3 gives 999997.
    if (k.linked) { EXPECT_EQ(term.m_i32Score, 1000000 - 3) << k.search; }
  }
}

TEST_F(AusUnitLevelHooksTest, BareNumberLinksInBothCountries) {
  for (const std::int32_t country : {Country::kAUS, Country::kNZL}) {
    auto p = Make(country);
    InputTerm& input = p->AddInputTerm(kTermSubBuilding);
    // The input term holds a number and no unit word. It still links to UNIT with code 2, in New
    // Zealand as well, where the synonym groups do not apply.
    input.m_usNumberText = T("3");
    SearchTerm term(&allocator);
    NormalizedKey(term) = T("UNIT");
    EXPECT_TRUE(p->LinkUnitSearchTerm(term, kTermSubBuilding, 0, 0));
    EXPECT_EQ(term.m_i32UnitCode, 2);
    // Only one input term was added, so index 1 finds nothing to link.
    EXPECT_FALSE(p->LinkUnitSearchTerm(term, kTermSubBuilding, 1, 0));
  }
}

TEST_F(AusUnitLevelHooksTest, UnconfirmedSubBuildingsDropped) {
  auto p = Make();
  MatchState s(&allocator);
  // Without rows, and with nothing of quality 8: nothing happens.
  EXPECT_FALSE(p->DropUnconfirmedElements(s));
  // Quality 8 in result slot 5 is what starts the step for level 1. The call sets it back to 0,
  // and it must not create a match row where none existed.
  s.m_aResults[5].m_i32Quality = 8;
  EXPECT_TRUE(p->DropUnconfirmedElements(s));
  EXPECT_EQ(s.m_rows.Count(), 0u);
  EXPECT_EQ(s.m_aResults[5].m_i32Quality, 0);

  ElementMatch& weak = p->Match(0, kTermSubBuilding, &s);
  weak.m_i32Quality = 7;
  weak.m_usText = T("3");
  // The trigger has to be raised again before each call, since the previous call reset it.
  s.m_aResults[5].m_i32Quality = 8;
  EXPECT_TRUE(p->DropUnconfirmedElements(s));
  EXPECT_EQ(weak.m_i32Quality, 0);
  EXPECT_TRUE(weak.m_usText.IsEmpty());
  EXPECT_EQ(weak.m_bStrong, 1);
  EXPECT_EQ(weak.m_i32ExtendedCode, 1);

  // A row of quality 13 survives with its strong flag unchanged, while the row of quality 7 above
  // was cleared and marked strong. The extended code becomes 1 in both cases.
  weak.m_i32Quality = 13;
  weak.m_bStrong = 0;
  weak.m_i32ExtendedCode = 0;
  s.m_aResults[5].m_i32Quality = 8;
  EXPECT_TRUE(p->DropUnconfirmedElements(s));
  EXPECT_EQ(weak.m_i32Quality, 13);
  EXPECT_EQ(weak.m_bStrong, 0);
  EXPECT_EQ(weak.m_i32ExtendedCode, 1);

  // Level 2: the second row only when the state has it.
  s.m_aResults[6].m_i32Quality = 8;
  EXPECT_TRUE(p->DropUnconfirmedElements(s));
  EXPECT_EQ(s.m_rows.Count(), 1u);
}

TEST_F(AusUnitLevelHooksTest, LevelTwoUnitParts) {
  // Already matched on level 2 by another word of its table: not written,
  // but the result gets its empty level-1 entry and both position bits.
  auto p = Make(Country::kAUS);
  // The result must exist before the write, because the level-1 entry is added to m_results[0].
  p->AddResult();
  ElementMatch& second = p->Match(1, kTermSubBuilding);
  second.m_i32Quality = 13;
  second.m_i32UnitCode = 2;
  p->WriteSubBuildingPart(p->m_matchState, T("5"), T("U201"), 0);
  // 0xC000 is 0x8000 and 0x4000 together, one bit for each of the two positions.
  EXPECT_EQ(p->m_ui32StatusCodeMask & 0xC000u, 0xC000u);
  ASSERT_EQ(p->m_results[0].GetSubBuildingCount(), 1u);
  EXPECT_EQ(p->m_results[0].GetSubBuildingLevelFlags(0), 1u);
  EXPECT_TRUE(p->m_results[0].GetSubBuildingElementList(0, 1).JoinText().IsEmpty());

  auto nzl = Make(Country::kNZL);
  nzl->AddResult();
  // The same row and the same call as for Australia, so the country alone makes the difference:
  // only bit 0x4000 is set and no level-1 entry is added.
  nzl->Match(1, kTermSubBuilding).m_i32Quality = 13;
  nzl->Match(1, kTermSubBuilding).m_i32UnitCode = 2;
  nzl->WriteSubBuildingPart(nzl->m_matchState, T("5"), T("U201"), 0);
  EXPECT_EQ(nzl->m_ui32StatusCodeMask & 0xC000u, 0x4000u);
  EXPECT_EQ(nzl->m_results[0].GetSubBuildingCount(), 0u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
