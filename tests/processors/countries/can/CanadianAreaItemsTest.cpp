// The Canadian area items of a result: the reference's own spelling of a
// level-1 locality under DATABASE forms in the certified mode, the general
// writer otherwise, damaged level digits, and the level-1 clean-up at the
// end of the walk.

#include <string>

#include "QV_XMLParser/Parameters.h"
#include "processors/matching/MatchState.h"
#include "processors/results/ResultSettingCodes.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Each test describes one typed locality in result 0 and in a match state, hands WriteAreaItems a
// single coded string, and reads back the element lists, the match values and the status. In the
// coded string the texts stand before the \xA4 byte and the codes after it, both divided by '|'
// and in the same order, so the second code describes the second text. Make has to come before
// Write: it resets the shared match state and sets the entry index that the checks use. Settings
// of the fixture are changed before Make, while marks of the processor itself are changed between
// Make and Write.
class CanadianAreaItemsTest : public CanadianRuleFixture {
 protected:
  // A processor in `mode` whose result 0 has a level-1 locality entry typed
  // `typed`, and whose match state has a row-1 locality of quality 13.
  std::unique_ptr<OpenProcessorCAN> Make(std::int32_t mode, const char* typed) {
    result.PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
    result.AliasLocality = ValueCode(NameValue(kAliasNamesList, "OFFICIAL"));
    auto p = MakeProcessor<OpenProcessorCAN>(mode);
    CandidateRecord& r = p->m_results.AppendNew();
    entry = r.AddLocalityEntry(0x1);
    // The typed text goes into list 1. The certified spelling is later read from list 2, so the
    // two can be told apart.
    r.SetLocalityElementListText(entry, 1, Text(typed));
    state.Reset();
    // Row 0 must exist before MatchAt(0, ...) is called; the province tests use the same row.
    state.m_rows.AppendNew();
    state.MatchAt(0, kTermLocality)->m_i32Quality = 13;
    return p;
  }
  // The candidate index matters only where the result takes over candidate localities; the other
  // tests leave it at 0. An empty coded string gives a reference without items.
  void Write(OpenProcessorCAN& p, const char* coded, std::uint64_t candidate = 0) {
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceValuesCodes] = Text(coded);
    p.WriteAreaItems(state, reference, 0, candidate);
  }
  MatchState state{&allocator};
  std::uint64_t entry = 0;
};

TEST_F(CanadianAreaItemsTest, DatabaseFormOfTheLevel1LocalityIsTheReferenceSpelling) {
  struct Case {
    const char* typed;
    const char* coded;
    const char* written;
    std::int32_t originCode;
  };
  // ST_JOHN__S is written as ST JOHN S: one underscore or two become one blank. That differs from
  // the typed ST JOHNS, so the origin code becomes 5. In the first two cases the spelling equals
  // the typed text once case and the trailing blank are ignored, and the code stays 0.
  const Case cases[] = {
      {"TORONTO", "TORONTO\xA4L11111", "TORONTO", 0},
      {"toronto ", "TORONTO\xA4L11111", "TORONTO", 0},  // typed text is compared upper-cased
      {"ST JOHNS", "ST_JOHN__S\xA4L11111", "ST JOHN S", 5},
  };
  for (const Case& k : cases) {
    SetUp();
    auto p = Make(kProcessCertified, k.typed);
    // The status is read first so that the later check proves Write left it alone, whatever value
    // the processor starts with.
    const std::int32_t status = p->GetStatus();
    Write(*p, k.coded);
    const CandidateRecord& r = p->m_results[0];
    EXPECT_EQ(Narrow(r.GetLocalityElementList(entry, 2).JoinText()), k.written) << k.coded;
    const ElementMatch& m = *state.MatchAt(0, kTermLocality);
    EXPECT_EQ(m.m_i32Score, 1000000) << k.coded;
    EXPECT_EQ(m.m_i32Kind, 6);
    EXPECT_EQ(m.m_i32Quality, 13);
    EXPECT_EQ(m.m_i32OriginCode, k.originCode) << k.coded;
    EXPECT_EQ(p->GetStatus(), status);
    EXPECT_EQ(p->m_bCorrectionApplied, 1);  // the item is written
  }
}

TEST_F(CanadianAreaItemsTest, OutsideTheCertifiedModeTheGeneralWriterRuns) {
  auto p = Make(kProcessBatch, "TORONTO");
  Write(*p, "_TORONTO__\xA4L11111");
  const CandidateRecord& r = p->m_results[0];
  // A score of 1000000 with kind 6 belongs to the certified path, so another score together with
  // kind 0 shows which writer ran.
  EXPECT_NE(state.MatchAt(0, kTermLocality)->m_i32Score, 1000000);
  EXPECT_EQ(state.MatchAt(0, kTermLocality)->m_i32Kind, 0);
  EXPECT_EQ(Narrow(r.GetLocalityElementList(entry, 1).JoinText()), "TORONTO");
}

TEST_F(CanadianAreaItemsTest, LevelDigitOutsideOneToSixIsInvalidReferenceDataAndEndsTheWalk) {
  // The second code is damaged in three ways: digit 7 lies above the range, a bare L has no digit,
  // and digit 0 lies below the range. The first code, L11111, is sound and is handled before the
  // walk stops.
  for (const char* coded : {"TORONTO|X\xA4L11111|L71111", "TORONTO|X\xA4L11111|L",
                            "TORONTO|X\xA4L11111|P0111"}) {
    SetUp();
    auto p = Make(kProcessCertified, "TORONTO");
    Write(*p, coded);
    EXPECT_EQ(p->GetStatus(), 206) << coded;
    EXPECT_EQ(Narrow(p->m_results[0].GetLocalityElementList(entry, 2).JoinText()), "TORONTO")
        << "what was written before the damaged code stays: " << coded;
  }
}

TEST_F(CanadianAreaItemsTest, OnlyLevel1AreasStayWhenTheResultLevelAsksForNoDeeperOnes) {
  struct Case {
    std::int32_t level;
    std::uint64_t provinces;
    std::uint64_t localities;
  };
  // Level 4 alone keeps all three provinces and both localities. Level 5 trims just like 0 and 1,
  // so the rule is no simple "this level or higher".
  for (const Case& k : {Case{0, 1, 1}, Case{1, 1, 1}, Case{5, 1, 1}, Case{4, 3, 2}}) {
    SetUp();
    auto p = Make(kProcessBatch, "TORONTO");
    CandidateRecord& r = p->m_results[0];
    // The entry flagged 0x1 is added between the other two, so a clean-up that merely kept the
    // first or the last entry would fail the level check below.
    for (std::uint32_t flags : {0x4u, 0x1u, 0x2u}) r.AddProvinceEntry(flags);
    r.AddLocalityEntry(0x2);
    p->SetResultLevel(k.level);
    // Without items in the reference, a change in the counts can come only from the clean-up at
    // the end.
    Write(*p, "");
    ASSERT_EQ(r.provinceEntries.Count(), k.provinces) << k.level;
    EXPECT_EQ(r.localityEntries.Count(), k.localities) << k.level;
    if (k.provinces == 1) {
      EXPECT_EQ(r.GetProvinceLevel(0), 1u);
    }
  }
}

TEST_F(CanadianAreaItemsTest, WithoutALocalityItemTheResultKeepsItsCandidateLocalities) {
  // At level 4 the candidate's OTTAWA and VANIER replace the result's own TORONTO. At level 1 they
  // are not taken over and TORONTO stays as the single entry.
  for (const std::int32_t level : {4, 1}) {
    SCOPED_TRACE(level);
    SetUp();
    auto p = Make(kProcessBatch, "TORONTO");
    CandidateRecord& candidate = p->AddSearchCandidate();
    candidate.SetLocalityElementListText(candidate.AddLocalityEntry(0x1), 1, Text("OTTAWA"));
    candidate.SetLocalityElementListText(candidate.AddLocalityEntry(0x2), 1, Text("VANIER"));
    p->SetResultLevel(level);
    // The literal is split after \xA4 because a hex escape swallows all hex digits behind it, and
    // A is one. Codes starting with L or P need no such split.
    Write(*p, "X\xA4" "A1111", p->m_candidates.Count() - 1);
    const CandidateRecord& r = p->m_results[0];
    ASSERT_EQ(r.localityEntries.Count(), level == 4 ? 2u : 1u);
    EXPECT_EQ(Narrow(r.GetLocalityElementList(0, 1).JoinText()), level == 4 ? "OTTAWA" : "TORONTO");
  }
}

TEST_F(CanadianAreaItemsTest, ProvinceAliasRightAfterTheProvinceGivesItsShortPart) {
  struct Case {
    const char* coded;
    const char* shortPart;
  };
  // The short part stands between the first two underscores: X_ONT_Y gives ONT. Z_ON_ would give
  // ON, but it follows another alias rather than the province, so ONT stays.
  const Case cases[] = {
      {"ONTARIO|X_ONT_Y\xA4P11111|" "A14111", "ONT"},
      {"ONTARIO|X_ONT_Y\xA4P11111|" "A18111", ""},             // third character 8
      {"ONTARIO|X_ONT_Y|Z_ON_\xA4P11111|" "A14111|A14111", "ONT"},  // the second is no follower
      {"ONTARIO|TORONTO|X_ONT_Y\xA4P11111|L11111|" "A14111", ""},  // a locality came between
      {"ONTARIO|XONT\xA4P11111|" "A14111", ""},                // no two separators
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.coded);
    SetUp();
    auto p = Make(kProcessCertified, "TORONTO");
    CandidateRecord& r = p->m_results[0];
    r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 3, Text("ON"));
    state.MatchAt(0, kTermProvince)->m_i32Quality = 13;
    state.MatchAt(0, kTermProvince)->m_usText = Text("ON");
    const std::int32_t status = p->GetStatus();
    Write(*p, k.coded);
    EXPECT_EQ(Narrow(r.GetProvinceElementList(0, 4).JoinText()), k.shortPart);
    // An alias that cannot be used is no error here: even XONT, which has no separators, leaves
    // the status as it was.
    EXPECT_EQ(p->GetStatus(), status);
  }
}


TEST_F(CanadianAreaItemsTest, LocalityAbbreviationRightAfterTheLocalityIsWrittenWhenAsked) {
  struct Case {
    const char* name;
    const char* coded;
    bool abbreviations;
    const char* list1;
    std::int32_t originCode;
    std::int32_t status;
  };
  // TO_ RON_TO has the parts "TO", " RON" and "TO", which are joined without a separator; the
  // blank in TO RONTO comes from the second part. The fifth code character tells the main locality
  // (A15111) from another one (A15101). With only two parts the text stays TORONTO and the status
  // becomes 206, yet the origin code is already 5.
  const Case cases[] = {
      {"main-locality abbreviation", "_TORONTO__|TO_ RON_TO\xA4L11111|A15111", true, "TO RONTO", 5, 0},
      {"not the main locality", "_TORONTO__|TO_ RON_TO\xA4L11111|A15101", true, "TO RONTO", 7, 0},
      {"abbreviations off", "_TORONTO__|TO_ RON_TO\xA4L11111|A15111", false, "TORONTO", 7, 0},
      {"after a province", "_ONTARIO_ON_|TO_ RON_TO\xA4P11111|A15111", true, "TORONTO", 7, 0},
      {"fewer than three parts", "_TORONTO__|TO_RONTO\xA4L11111|A15111", true, "TORONTO", 5, 206},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    result.ElementAbbreviation = k.abbreviations ? kSwitchOn : kSwitchOff;
    auto p = Make(kProcessBatch, "TORONTO");
    // Only the main-locality abbreviation overwrites a result code already set.
    state.MatchAt(0, kTermLocality)->m_i32OriginCode = 7;
    const std::int32_t status = p->GetStatus();
    Write(*p, k.coded);
    EXPECT_EQ(Narrow(p->m_results[0].GetLocalityElementList(entry, 1).JoinText()), k.list1);
    EXPECT_EQ(state.MatchAt(0, kTermLocality)->m_i32OriginCode, k.originCode);
    // A status of 0 in the table means "unchanged", not a literal status of 0.
    EXPECT_EQ(p->GetStatus(), k.status == 0 ? status : k.status);
  }
}

TEST_F(CanadianAreaItemsTest, DirectFormsMarkAnAlternativeLanguageItem) {
  struct Case {
    const char* name;
    const char* typed;
    std::uint64_t languages;
    const char* coded;
    std::int64_t kind;
    std::int32_t originCode;
  };
  // Origin code 5 needs two things at once: a following item whose third code character is 3, and
  // a language count of 2. A13220 with one language leaves 0, and so does A14220 with two.
  const Case cases[] = {
      {"locality as typed, two languages", "TORONTO", 2, "TORONTO|TORONTE\xA4L11111|A13220",
       kTermLocality, 5},
      {"locality as typed, one language", "TORONTO", 1, "TORONTO|TORONTE\xA4L11111|A13220",
       kTermLocality, 0},
      {"locality as typed, no alternative", "TORONTO", 2, "TORONTO|TOR\xA4L11111|A14220",
       kTermLocality, 0},
      {"province, two languages", "TORONTO", 2, "_ONTARIO_ON_|_ONTARIE_ON_\xA4P11111|A13220",
       kTermProvince, 5},
      {"province, one language", "TORONTO", 1, "_ONTARIO_ON_|_ONTARIE_ON_\xA4P11111|A13220",
       kTermProvince, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    auto p = Make(kProcessCertified, k.typed);
    p->m_stLanguageAlternativeCount = k.languages;
    CandidateRecord& r = p->m_results[0];
    r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 3, Text("ON"));
    state.MatchAt(0, kTermProvince)->m_i32Quality = 13;
    state.MatchAt(0, kTermProvince)->m_usText = Text("ON");
    Write(*p, k.coded);
    EXPECT_EQ(state.MatchAt(0, k.kind)->m_i32OriginCode, k.originCode);
  }
}

}  // namespace
}  // namespace QV
