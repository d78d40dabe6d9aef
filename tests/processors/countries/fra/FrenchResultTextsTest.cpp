// French result texts and house numbers: post-box words, building words,
// organisation names, repetition suffixes, plain range values and the
// empty parts held back while the parts are written.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// The tests hand a text or a set of house-number parts to one rule of the processor and check the
// text, which is changed in place, together with the trace the change leaves. That trace is a
// return value, a flag of the processor or a new quality in the MatchState. Part k of a house
// number and entry k of m_aResults belong together, so the arrays are filled by the same index.
// HoldBackEmptyParts and RestoreHeldParts form a pair around the writing of the parts, and the
// processor remembers in between what was held.
class FrenchResultTextsTest : public FrenchProcessorFixture {};

TEST_F(FrenchResultTextsTest, PostBoxWords) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
  };
  // Points and a trailing comma are dropped, and the phrase "BOITE POSTALE" is shortened, but only
  // in capitals. The return value says whether the text was changed, so a plain "BP" gives false.
  for (const Case& k : {Case{"B.P.", "BP", true}, Case{"BOITE POSTALE", "BP", true},
                        Case{"boite postale", "boite postale", false}, Case{"BP", "BP", false},
                        Case{"CIDEX,", "CIDEX", true}}) {
    auto p = Make(kProcessBatch);
    UniString t = Text(&allocator, k.in);
    EXPECT_EQ(p->NormalizePostBoxWord(t), k.changed) << k.in;
    EXPECT_EQ(Narrow(t), k.out) << k.in;
  }
}

TEST_F(FrenchResultTextsTest, EntranceWordMovesToTheFrontOfABuildingName) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
  };
  // The entrance or building word takes what follows it to the front: "LES PINS BATIMENT C" is cut
  // before "BATIMENT" and its halves change places. A word that already leads is left alone and
  // reported as unchanged, and its point, as in "BLOC.", stays.
  for (const Case& k : {Case{"A ENTREE 3", "ENTREE 3 A", true}, Case{"ENTREE 3", "ENTREE 3", false},
                        Case{"BLOC.", "BLOC.", false}, Case{"LES PINS BATIMENT C", "BATIMENT C LES PINS", true}}) {
    auto p = Make(kProcessBatch);
    UniString t = Text(&allocator, k.in);
    EXPECT_EQ(p->ExpandElementWords(t, 2, UniString(), false), k.changed) << k.in;
    EXPECT_EQ(Narrow(t), k.out) << k.in;
  }
  // A pre-descriptor before the name keeps the order.
  auto p = Make(kProcessBatch);
  UniString t = Text(&allocator, "A ENTREE 3");
  p->ExpandElementWords(t, 2, Text("BAT"), false);
  EXPECT_EQ(Narrow(t), "A ENTREE 3");
}

TEST_F(FrenchResultTextsTest, OrganisationAmpersand) {
  // The organisation's match kind decides how "&" is read: as "ET" for kind 2, dropped for kind 3.
  for (const std::int32_t kind : {2, 3}) {
    auto p = Make(kProcessBatch);
    auto result = Candidate();
    const std::uint64_t o = result->AddOrganizationEntry(9, 0);
    result->SetOrganizationElementListText(o, 1, Text("DUPONT & FILS"));
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermOrganization)->m_i32Kind = kind;
    p->NormalizeResultTexts(*result, state);
    EXPECT_EQ(Joined(result->GetOrganizationElementList(o, 1)),
              kind == 2 ? "DUPONT ET FILS" : "DUPONT FILS");
  }
}

TEST_F(FrenchResultTextsTest, ChangedEntryAboveLevelOneMarksItsLevel) {
  auto p = Make(kProcessBatch);
  auto result = Candidate();
  AddStreet(*result, "RUE DE L'EGLISE", nullptr);
  // Level 3 belongs to match row 2, so the normalising has to extend the state to three rows
  // before it can mark the change.
  result->SetStreetLevel(0, 3);
  MatchState state(&allocator);
  state.Reset();
  p->NormalizeResultTexts(*result, state);
  EXPECT_EQ(Joined(result->GetStreetElementList(0, 2)), "RUE DE L EGLISE");
  ASSERT_EQ(state.m_rows.Count(), 3u);
  // A level-1 entry is never marked; quality 4 would become 2.
  state.MatchAt(2, kTermStreet)->m_i32Quality = 4;
  // The text was already put in order by the first call, so this one finds nothing to change and
  // must leave the quality alone.
  p->NormalizeResultTexts(*result, state);
  EXPECT_EQ(state.MatchAt(2, kTermStreet)->m_i32Quality, 4);  // nothing changed this time
  // The comma gives the rule something to change again, and only then does quality 4 fall to 2.
  result->SetStreetElementListText(0, 2, Text("RUE, X"));
  p->NormalizeResultTexts(*result, state);
  EXPECT_EQ(state.MatchAt(2, kTermStreet)->m_i32Quality, 2);
}

TEST_F(FrenchResultTextsTest, RepetitionSuffixesInTheirShortForm) {
  struct Case {
    const char* in;
    std::int32_t quality;
    const char* out;
    bool reformatted;
  };
  // The suffix becomes one letter: B for BIS, T for TER, Q for QUATER and C for QUINQUES. Where
  // two follow the number, the last one counts: "12 A BIS" gives "12 B". The reformatted flag is
  // about the missing blank, not the shortening: "12BIS" sets it and "12 BIS" does not, and at
  // quality 7 it stays off even for "12BIS".
  const Case cases[] = {
      {"12BIS", 0, "12 B", true},     {"12BIS", 7, "12 B", false},  {"12 BIS", 0, "12 B", false},
      {"12 QUATER", 0, "12 Q", false}, {"3TER", 0, "3 T", true},     {"5 QUINQUES", 0, "5 C", false},
      {"12A", 0, "12 A", true},       {"12 A BIS", 0, "12 B", false}, {"10B", 13, "10 B", true},
      {"10", 13, "10", false},        {"5", 0, "5", false},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[0].m_i32Quality = k.quality;
    UniString parts[kNumberSlots] = {Text(&allocator, k.in), UniString(&allocator), UniString(&allocator),
                                     UniString(&allocator), UniString(&allocator), UniString(&allocator),
                                     UniString(&allocator), UniString(&allocator)};
    p->FormatHouseNumberParts(parts, state);
    EXPECT_EQ(Narrow(parts[0]), k.out) << k.in;
    EXPECT_EQ(p->HouseNumberReformatted(), k.reformatted) << k.in;
  }
  // A lower-case part is upper-cased and its result marked changed.
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  state.m_aResults[3].m_i32Quality = 4;
  state.m_aResults[4].m_i32Quality = 13;
  UniString parts[kNumberSlots] = {UniString(&allocator), UniString(&allocator), UniString(&allocator),
                                   Text(&allocator, "b"), Text(&allocator, "c"), UniString(&allocator),
                                   UniString(&allocator), UniString(&allocator)};
  // Both letters are upper-cased, but the trace depends on the quality before: 4 becomes 2, while
  // 13 becomes 12 and also gets kind 5.
  p->FormatHouseNumberParts(parts, state);
  EXPECT_EQ(Narrow(parts[3]), "B");
  EXPECT_EQ(state.m_aResults[3].m_i32Quality, 2);
  EXPECT_EQ(state.m_aResults[4].m_i32Kind, 5);
  EXPECT_EQ(state.m_aResults[4].m_i32Quality, 12);
}

TEST_F(FrenchResultTextsTest, FastCompletionKeepsAnUnflaggedRange) {
  auto p = Make(kProcessFastCompletion);
  MatchState state(&allocator);
  state.Reset();
  // The span covers all five characters of "10-12".
  state.m_aResults[0].m_i64Count = 5;
  state.m_aResults[0].m_bRuleFlag = 0;  // the range the reference did not state as its section
  UniString parts[kNumberSlots] = {Text(&allocator, "10-12"), UniString(&allocator), UniString(&allocator),
                                   UniString(&allocator), UniString(&allocator), UniString(&allocator),
                                   UniString(&allocator), UniString(&allocator)};
  p->FormatHouseNumberParts(parts, state);
  EXPECT_EQ(Narrow(parts[0]), "10-12");
}

TEST_F(FrenchResultTextsTest, RangeValueTakenAsOnePlainNumber) {
  struct Case {
    const char* range;
    bool plain;
  };
  for (const Case& k : {Case{"6", true}, Case{"2;4", false}, Case{"2-8", false}}) {
    auto p = Make(kProcessBatch);
    MatchState state(&allocator);
    state.Reset();
    state.m_ui32ReferenceKind = 0x40;
    state.m_i32Score = 900000;
    ElementResult& part = state.m_aResults[0];
    part.m_i64Value = 0;
    // The span is made as long as the range text, so that the rule sees all of it: one character
    // for "6", three for "2;4" and "2-8".
    part.m_i64Count = static_cast<std::int64_t>(std::string(k.range).size());
    part.m_bRuleFlag = 1;
    part.m_i32Quality = 4;
    part.m_i32Code2 = 1;
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceElementValues] = Text(&allocator, k.range);
    CountryProcessor& slots = *p;
    // As the result building asks it before its own fill of the slot text.
    EXPECT_FALSE(slots.SkipsResultRecord(state, reference, 0));
    // Reading the range as one number costs 20000 points, from 900000 to 880000, and rewrites the
    // part: rule flag and code 2 are cleared, quality becomes 7 and kind 3. A ";" or "-" in the
    // text leaves score and part as they were.
    EXPECT_EQ(state.m_i32Score, k.plain ? 880000 : 900000) << k.range;
    EXPECT_EQ(part.m_bRuleFlag, k.plain ? 0 : 1) << k.range;
    EXPECT_EQ(part.m_i32Quality, k.plain ? 7 : 4) << k.range;
    EXPECT_EQ(part.m_i32Kind, k.plain ? 3 : 0) << k.range;
    EXPECT_EQ(part.m_i32Code2, k.plain ? 0 : 1) << k.range;
  }
  // A span past the range text reads nothing.
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  state.m_ui32ReferenceKind = 0x40;
  ElementResult& part = state.m_aResults[0];
  // Start 3 and length 40 both lie beyond the one character of "6". The span has to be checked
  // against the text first; the part still ends at quality 7.
  part.m_i64Value = 3;
  part.m_i64Count = 40;
  part.m_bRuleFlag = 1;
  part.m_i32Quality = 4;
  part.m_i32Code2 = 1;
  CandidateReference reference(&allocator);
  reference.m_ausTexts[kReferenceElementValues] = Text(&allocator, "6");
  p->PrepareHouseNumberPart(state, reference, 0);
  EXPECT_EQ(part.m_i32Quality, 7);
}

// While the house-number parts are written, a part with a quality but no
// text is held back at quality 0; it gets its own quality back afterwards,
// once. A part with a text, or without a quality, is left to the writer.
TEST_F(FrenchResultTextsTest, EmptyPartsAreHeldBackWhileThePartsAreWritten) {
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  // Slots 1 and 3 have a quality but no text and are the two that get held. Slots 0 and 7 have a
  // text, and the others have no quality to hold.
  const std::int32_t before[kNumberSlots] = {4, 7, 0, 13, 0, 0, 0, 9};
  for (int k = 0; k < kNumberSlots; ++k) state.m_aResults[k].m_i32Quality = before[k];
  UniString parts[kNumberSlots] = {Text(&allocator, "12"), UniString(&allocator), UniString(&allocator),
                                   UniString(&allocator), UniString(&allocator), UniString(&allocator),
                                   UniString(&allocator), Text(&allocator, "A")};
  p->HoldBackEmptyParts(parts, state);
  const std::int32_t held[kNumberSlots] = {4, 0, 0, 0, 0, 0, 0, 9};
  for (int k = 0; k < kNumberSlots; ++k) EXPECT_EQ(state.m_aResults[k].m_i32Quality, held[k]) << k;
  // The writer sets qualities of its own; only the held parts are restored.
  state.m_aResults[0].m_i32Quality = 5;
  state.m_aResults[2].m_i32Quality = 6;
  state.m_aResults[3].m_i32Quality = 2;
  // Slot 3 returns to 13 over the 2 written in the meantime, while slot 2 keeps its new 6 because
  // it was never held.
  p->RestoreHeldParts(state);
  const std::int32_t restored[kNumberSlots] = {5, 7, 6, 13, 0, 0, 0, 9};
  for (int k = 0; k < kNumberSlots; ++k) EXPECT_EQ(state.m_aResults[k].m_i32Quality, restored[k]) << k;
  // Nothing is held any more: a second restore changes nothing.
  state.m_aResults[1].m_i32Quality = 3;
  state.m_aResults[3].m_i32Quality = 1;
  // The first restore also has to forget what it held; otherwise the old 7 and 13 would overwrite
  // the 3 and 1 set here.
  p->RestoreHeldParts(state);
  EXPECT_EQ(state.m_aResults[1].m_i32Quality, 3);
  EXPECT_EQ(state.m_aResults[3].m_i32Quality, 1);
}

}  // namespace
}  // namespace QV
