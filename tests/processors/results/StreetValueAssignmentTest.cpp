// Street values written into a result record: the parts and joining bits,
// the level handling of existing entries, the primary-language lists, the
// corrections of the name, the US compass split, the extra text and the
// quality code of a checked street.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Checks how AssignStreetWords writes one packed street value into a result record. Street()
// passes it a value whose parts are separated by '_' and a code such as S101, whose first digit is
// the level. The parts go to the element lists of that level's entry, and displaced texts go to
// the residue. Repeated calls to Street() show how an existing entry is reused, while Make()
// starts again with a new probe, record and match state. The probe replaces two virtual methods
// with fixed behaviour, so the tests do not depend on the real decisions.
class StreetProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_eCountry;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_results;
  using CountryProcessor::m_usStreetUnitWord;
  // Accepts just NW, alone or as the last word, which is enough for the compass split: "ST NW"
  // passes and "AVE" does not.
  bool KeepsResultValue(const UniString& text) override {
    return text.EndsWithAscii(" NW") || text.EqualsAscii("NW");
  }
  void ReviewAlternativePostDirectional(CandidateRecord&, std::uint64_t, ElementMatch&,
                                        const UniString& part) override {
    reviewed = Narrow(part);
  }
  // The dash tells "not called" apart from a call with an empty part.
  std::string reviewed = "-";
};

class StreetValueAssignmentTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    Make(Country::kDEU, kProcessBatch);
  }
  // One match row is appended so that StreetMatch(0) is valid at once. The snapshot is not reset,
  // so a test that depends on its values sets them after each Make().
  void Make(std::int32_t country, std::int32_t mode) {
    probe = std::make_unique<StreetProbe>(Arguments(country, mode));
    probe->m_results.AppendNew();
    state.Reset();
    state.ClearRows();
    state.m_rows.AppendNew();
  }
  // Without a primary text the value itself serves as the primary-language text.
  void Street(const char* value, const char* code, const char* primary = nullptr, bool write = true) {
    probe->AssignStreetWords(state, snapshot, Text(primary != nullptr ? primary : value), Text(value),
                             Text(code), 0, write);
  }
  CandidateRecord& Result() { return probe->m_results[0]; }
  std::string List(std::uint64_t entry, int list) {
    return Narrow(Result().GetStreetElementList(entry, list).JoinText());
  }
  std::string Residue(std::uint64_t entry, int list) {
    return Narrow(Result().GetResidueElementList(entry, list).JoinText());
  }
  std::uint64_t AddStreet(std::uint32_t flags, const char* name) {
    const std::uint64_t s = Result().AddStreetEntry(flags, 0, 0);
    Result().SetStreetElementListText(s, 2, Text(name));
    return s;
  }
  ElementMatch& StreetMatch(std::uint64_t row) { return state.m_rows[row].m_aMatches[kTermStreet]; }
  // The row-0 street match linked to the first locality input term (the
  // input has a street term too).
  void LinkStreetToLocalityTerm() {
    probe->m_inputTermRows[kTermStreet].AppendNew();
    InputTerm& term = probe->m_inputTermRows[kTermLocality].AppendNew();
    term.m_i64Level = 1;
    // The match points at a term owned by the probe. Make() replaces the probe, so the link has to
    // be made again after it.
    ElementMatch& m = StreetMatch(0);
    m.m_pInputTerm = &term;
    // The row of the locality terms in a street match is what makes it "matched through another
    // row".
    m.m_i64InputTermRow = kTermLocality;
    m.m_i64InputTermColumn = 0;
    m.m_i32Score = 1000000;
  }

  std::unique_ptr<StreetProbe> probe;
  MatchState state{&allocator};
  CandidateAttributes snapshot{&allocator};
};

TEST_F(StreetValueAssignmentTest, PartsGoToTheirListsWithTheirJoiningBits) {
  struct Case {
    const char* value;
    std::uint32_t joins;
    const char* lists;  // 3|5|2|6|4|9
  };
  // Five parts fill lists 3, 5, 2, 6 and 4 in that order, and a sixth goes to list 9. A missing
  // blank at a separator sets a joining bit: "RUE__VICTOR HUGO__" gives 0x1, "__MAIN__ST" gives
  // 0x2, and N and E written tight against MAIN give 0x4 and 0x8, together 0xC. The extra text in
  // list 9 sets none.
  const Case cases[] = {
      {"RUE__VICTOR HUGO__", 0x1, "RUE||VICTOR HUGO|||"},
      {"RUE __VICTOR HUGO__", 0x0, "RUE||VICTOR HUGO|||"},
      {"__MAIN__ST", 0x2, "||MAIN||ST|"},
      {"__MAIN__ ST", 0x0, "||MAIN||ST|"},
      {"_N_MAIN_E_", 0xC, "|N|MAIN|E||"},
      {"_N _ MAIN _ E_", 0x0, "|N|MAIN|E||"},
      {"__MAIN___WEST END", 0x0, "||MAIN|||WEST END"},
  };
  for (const Case& c : cases) {
    Make(Country::kDEU, kProcessBatch);
    Street(c.value, "S101");
    ASSERT_EQ(Result().GetStreetCount(), 1u) << c.value;
    const std::string lists = List(0, 3) + "|" + List(0, 5) + "|" + List(0, 2) + "|" + List(0, 6) + "|" +
                              List(0, 4) + "|" + List(0, 9);
    EXPECT_EQ(lists, c.lists) << c.value;
    EXPECT_EQ(Result().GetStreetAttr1(0), c.joins) << c.value;
    EXPECT_EQ(Result().GetStreetAttr3(0), 0x40000000u) << c.value;
    EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x1u) << c.value;
    EXPECT_EQ(probe->GetStatus(), 0) << c.value;
  }
}

TEST_F(StreetValueAssignmentTest, EmptyAndMalformedValues) {
  AddStreet(0x1, "OLD");
  StreetMatch(0).m_i32Quality = 9;
  // Four separators make five empty parts. At level 1 this clears the old name, resets the match
  // quality from 9 to 0 and leaves the entry without the 0x40000000 mark.
  Street("____", "S101");  // level 1: the entry is emptied
  EXPECT_EQ(List(0, 2), "");
  EXPECT_EQ(StreetMatch(0).m_i32Quality, 0);
  EXPECT_EQ(Result().GetStreetAttr3(0), 0u);

  Make(Country::kDEU, kProcessBatch);
  Street("____", "S201");  // level 2: five empty parts
  // The record had no street, so a level-1 entry is made ahead of the level-2 one. It carries 0x40
  // besides its level bit 0x1, while the written mark is on entry 1.
  ASSERT_EQ(Result().GetStreetCount(), 2u);
  EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(Result().GetStreetAttr3(1), 0x40000000u);
  EXPECT_EQ(probe->GetStatus(), 0);

  Make(Country::kDEU, kProcessBatch);
  Street("A_B_C_D", "S101");  // four parts
  // Fewer than five parts set status 206. The entry is still created and marked, but it gets no
  // name.
  EXPECT_EQ(probe->GetStatus(), 206);
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "");
  EXPECT_EQ(Result().GetStreetAttr3(0), 0x40000000u);

  Make(Country::kDEU, kProcessBatch);
  Street("__MAIN__", "S501");  // no street level 5
  EXPECT_EQ(Result().GetStreetCount(), 0u);
}

TEST_F(StreetValueAssignmentTest, SecondLevelMarksItsElementFlag) {
  // Level 2 adds 0x80 only if 0x40 is already set: 0x40 becomes 0xC0, and 0 stays 0. Level 1
  // leaves the flags alone.
  probe->m_ui32ElementFlags = 0x40;
  Street("__MAIN__", "S101");
  EXPECT_EQ(probe->m_ui32ElementFlags, 0x40u);
  Street("__SIDE__", "S201");
  EXPECT_EQ(probe->m_ui32ElementFlags, 0xC0u);
  probe->m_ui32ElementFlags = 0;
  Street("__SIDE__", "S201");
  EXPECT_EQ(probe->m_ui32ElementFlags, 0u);
}

TEST_F(StreetValueAssignmentTest, LaterEntriesOfTheLevelGoToTheResidueOneStepAtATime) {
  AddStreet(0x1, "A");
  AddStreet(0x1, "B");
  AddStreet(0x1, "C");
  AddStreet(0x2, "D");
  Street("__MAIN__", "S101");
  // B is released; the walk then steps over C, which took B's place.
  ASSERT_EQ(Result().GetStreetCount(), 3u);
  EXPECT_EQ(List(0, 2), "MAIN");
  EXPECT_EQ(List(1, 2), "C");
  EXPECT_EQ(List(2, 2), "D");
  // Only B is in the residue. A, the first entry of the level, is overwritten in place, and D
  // belongs to level 2.
  ASSERT_EQ(Result().GetResidueCount(), 1u);
}

TEST_F(StreetValueAssignmentTest, EntryMatchedThroughAnotherRowIsReplaced) {
  AddStreet(0x1, "OLD");
  LinkStreetToLocalityTerm();
  Street("__MAIN__", "S101");
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "MAIN");
  // OLD has left the record as the sole entry, and MAIN stands in a new one at the same index.
  ASSERT_EQ(Result().GetResidueCount(), 1u);

  // An accepted number part keeps the entry; Brazil saves its old text.
  for (std::int32_t country : {Country::kDEU, Country::kBRA}) {
    Make(country, kProcessBatch);
    AddStreet(0x1, "OLD");
    Result().AddStreetEntry(0x2, 0, 0);
    LinkStreetToLocalityTerm();
    // The score is lowered below 1000000 so that the accepted number part, quality 4 in result 1,
    // is what keeps the entry, not a full score.
    StreetMatch(0).m_i32Score = 900000;
    state.m_aResults[1].m_i32Quality = 4;
    Street("__MAIN__", "S101");
    ASSERT_EQ(Result().GetStreetCount(), 2u) << country;
    EXPECT_EQ(List(0, 2), "MAIN") << country;
    if (country == Country::kBRA) {
      ASSERT_EQ(Result().GetResidueCount(), 1u);
      // Brazil writes the old name to list 1 of a new residue entry with flag 0x80000000 before
      // the name is overwritten.
      EXPECT_EQ(Result().GetResidueLevelFlags(0), 0x80000000u);
      EXPECT_EQ(Residue(0, 1), "OLD");
    } else {
      EXPECT_EQ(Result().GetResidueCount(), 0u);
    }
  }

  // With two entries, a locked or perfect match keeps the entry.
  Make(Country::kDEU, kProcessBatch);
  AddStreet(0x1, "OLD");
  // This second entry is what differs from the first block: there the same full score did not stop
  // the replacement of a sole entry.
  Result().AddStreetEntry(0x2, 0, 0);
  LinkStreetToLocalityTerm();
  Street("__MAIN__", "S101");
  EXPECT_EQ(Result().GetResidueCount(), 0u);
  EXPECT_EQ(List(0, 2), "MAIN");
}

TEST_F(StreetValueAssignmentTest, PrimaryLanguagePartsAreKeptForTheFirstLevel) {
  // The value fills the usual lists, and the primary text is split the same way into lists 14, 16,
  // 13, 17, 15 and 18. Its parts are trimmed, so " WEG" is stored as "WEG" and a part holding one
  // blank ends up empty.
  Street("RUE__DU PONT__", "S101", "STR. _ _BRUECKEN_ _ WEG_ NORD");
  EXPECT_EQ(List(0, 2), "DU PONT");
  EXPECT_EQ(List(0, 14), "STR.");
  EXPECT_EQ(List(0, 16), "");
  EXPECT_EQ(List(0, 13), "BRUECKEN");
  EXPECT_EQ(List(0, 17), "");
  EXPECT_EQ(List(0, 15), "WEG");
  EXPECT_EQ(List(0, 18), "NORD");
  EXPECT_EQ(probe->reviewed, "-");  // not under PRESERVE_INPUT

  result.GlobalPreferredDescriptor = kPreferredDescriptorPreserve;
  // The reviewed part is the O of the value, not the W of the primary text.
  Street("RUE__DU PONT_O_", "S101", "__BRUECKE_W_");
  EXPECT_EQ(probe->reviewed, "O");
}

TEST_F(StreetValueAssignmentTest, NameCorrections) {
  Street("__RUTA 5 KM__", "S101");
  EXPECT_EQ(List(0, 2), "RUTA 5 KM");
  // With the unit word set, a name ending in it loses that word, so the same value now gives "RUTA
  // 5".
  probe->m_usStreetUnitWord = Text("KM");
  Street("__RUTA 5 KM__", "S101");
  EXPECT_EQ(List(0, 2), "RUTA 5");

  Make(Country::kTWN, kProcessBatch);
  // The text before the comma moves to list 9 and the rest remains the name.
  Street("__SEC 2,ZHONGSHAN RD__", "S101");
  EXPECT_EQ(List(0, 2), "ZHONGSHAN RD");
  EXPECT_EQ(List(0, 9), "SEC 2");

  Make(Country::kKOR, kProcessBatch);
  // The leading '#' is taken off the name and recorded as origin code 15 in the match of level 2,
  // which is row 1.
  Street("__#JONGNO__", "S201");
  ASSERT_EQ(state.m_rows.Count(), 2u);  // the marker makes the rows
  EXPECT_EQ(List(1, 2), "JONGNO");
  EXPECT_EQ(StreetMatch(1).m_i32OriginCode, 15);
}

// Outside the German form, a name's number pattern gives way to the input's
// pattern when the linked term was matched that way.
TEST_F(StreetValueAssignmentTest, NamePatternGivesWayToTheInputs) {
  Make(Country::kTWN, kProcessBatch);
  // The match holds only a pointer, so the term has to outlive both calls to Street().
  InputTerm term(&allocator);
  term.m_usPattern1 = Text("25-1");
  ElementMatch& m = StreetMatch(0);
  m.m_pInputTerm = &term;
  // With counter 4 at 2, the number 25 in the name is replaced by the term's pattern: "LANE 25"
  // becomes "LANE 25-1".
  m.m_mfMatch.m_ai32Counters[4] = 2;
  Street("__ZHONGSHAN LANE 25__", "S101");
  EXPECT_EQ(List(0, 2), "ZHONGSHAN LANE 25-1");
  m.m_mfMatch.m_ai32Counters[4] = 3;  // matched another way: the name stays
  Street("__ZHONGSHAN LANE 25__", "S101");
  EXPECT_EQ(List(0, 2), "ZHONGSHAN LANE 25");
}

TEST_F(StreetValueAssignmentTest, NumberedGermanStreetsAreMarked) {
  Street("__B 27__", "S101");
  EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x1001u);
  // The first value gave 0x1001, the level bit and 0x1000 for a numbered street. The same entry is
  // written again here, so 0x1000 has to be removed once a post type is present.
  Street("__B 27__ST", "S101");
  EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x1u);
}

TEST_F(StreetValueAssignmentTest, UsCompassWordEndingThePostTypeIsTheDirectional) {
  Make(Country::kUSA, kProcessBatch);
  // NW leaves the post type for list 6, and ST stays in list 4. The joining bit 0x2 comes from the
  // missing blank before ST.
  Street("__MAIN__ST NW", "S101");
  EXPECT_EQ(List(0, 6), "NW");
  EXPECT_EQ(List(0, 4), "ST");
  EXPECT_EQ(Result().GetStreetAttr1(0), 0x2u);
  // This writes the same entry again, so it also shows that the earlier NW is cleared from list 6.
  Street("__MAIN__AVE", "S101");
  EXPECT_EQ(List(0, 6), "");
  EXPECT_EQ(List(0, 4), "AVE");
  // The probe would accept "ST NW" here too, so the country alone keeps the post type whole.
  Make(Country::kCAN, kProcessBatch);
  Street("__MAIN__ST NW", "S101");
  EXPECT_EQ(List(0, 4), "ST NW");
}

TEST_F(StreetValueAssignmentTest, ExtraTextOfBrazilianStreetsDependsOnTheTermQuality) {
  struct Case {
    std::int32_t mode;
    std::int32_t quality;
    const char* list9;
    std::int32_t qualityAfter;
  };
  // In batch mode quality 0 keeps the extra text and 4 drops it. Fast completion also keeps it at
  // 4 but raises the quality to 7, and at 5 it drops the text. The interactive row keeps both text
  // and quality.
  const Case cases[] = {
      {kProcessBatch, 0, "LOTE 3", 0},        {kProcessBatch, 4, "", 4},
      {kProcessInteractive, 7, "LOTE 3", 7},  {kProcessFastCompletion, 4, "LOTE 3", 7},
      {kProcessFastCompletion, 5, "", 5},
  };
  for (const Case& c : cases) {
    Make(Country::kBRA, c.mode);
    // The snapshot value is input and output at once: it decides about the extra text and may come
    // back changed.
    snapshot.m_ai32Values[0] = c.quality;
    Street("RUA__A__ _LOTE 3", "S101");
    EXPECT_EQ(List(0, 9), c.list9) << c.mode << " " << c.quality;
    EXPECT_EQ(snapshot.m_ai32Values[0], c.qualityAfter) << c.mode << " " << c.quality;
  }
}

TEST_F(StreetValueAssignmentTest, CheckedStreetBecomesPerfectWhenNoFormDiffers) {
  probe->m_bValueSpellingCheck = 1;
  StreetMatch(0).m_i32Quality = 12;
  Street("__MAIN__", "S101");
  EXPECT_EQ(StreetMatch(0).m_i32Quality, 13);
  result.GlobalPreferredDescriptor = kPreferredDescriptorPreserve;
  // The first call raised the quality to 13, so it goes back to 12 to show that the preserve
  // setting stops the step.
  StreetMatch(0).m_i32Quality = 12;
  Street("__MAIN__", "S101");
  EXPECT_EQ(StreetMatch(0).m_i32Quality, 12);
  probe->m_bValueSpellingCheck = 0;
  // The descriptor leaves preserve again, so only the switched-off spelling check can hold the
  // quality at 12.
  result.GlobalPreferredDescriptor = kPreferredDescriptorDatabase;
  Street("__MAIN__", "S101");
  EXPECT_EQ(StreetMatch(0).m_i32Quality, 12);
}

}  // namespace
}  // namespace QV
