// The result-record hooks: block levels, the department of an
// organisation, full-width texts and the result-candidate adjustment.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include "QV_XMLParser/Parameters.h"
#include "processors/countries/jpn/JapaneseRuleTable.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV::ProcessorTesting {
namespace {

constexpr std::int32_t kDatabase = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));

class JapaneseResultRecordsTest : public JapaneseProcessorFixture {};

TEST_F(JapaneseResultRecordsTest, BanchiAndNumberLevels) {
  auto p = Make();
  {
    // 5番地 and 10: the number becomes the part of an empty level 1.
    auto rec = Candidate();
    AddStreet(*rec, 0x1, "5番地");
    AddStreet(*rec, 0x2, "10");
    rec->SetSeparatorCode(9, 0);
    MatchState state(&allocator);
    EnsureRows(state, 2);
    p->PrepareResultRecord(*rec, state);
    ASSERT_EQ(rec->GetStreetCount(), 2u);
    EXPECT_EQ(rec->GetStreetLevel(0), 1u);
    EXPECT_EQ(StreetList(*rec, 0, 2), "");
    EXPECT_EQ(StreetPart(*rec, 0), "10");
    EXPECT_EQ(rec->GetStreetLevel(1), 2u);
    EXPECT_EQ(StreetList(*rec, 1, 2), "5番地");
    EXPECT_EQ(rec->GetSeparatorCode(4), 9u);
  }
  {
    auto rec = Candidate();
    AddStreet(*rec, 0x1, "12号");
    MatchState state(&allocator);
    EnsureRows(state, 2);
    p->PrepareResultRecord(*rec, state);
    ASSERT_EQ(rec->GetStreetCount(), 1u);
    EXPECT_EQ(StreetList(*rec, 0, 2), "");
    EXPECT_EQ(StreetPart(*rec, 0), "12号");
  }
  {
    auto rec = Candidate();
    AddStreet(*rec, 0x1, "3番地");
    MatchState state(&allocator);
    EnsureRows(state, 2);
    p->PrepareResultRecord(*rec, state);
    ASSERT_EQ(rec->GetStreetCount(), 2u);
    EXPECT_EQ(StreetList(*rec, 0, 2), "");
    EXPECT_EQ(rec->GetStreetLevel(1), 2u);
    EXPECT_EQ(StreetList(*rec, 1, 2), "3番地");
  }
  {
    // A matched street keeps its text: nothing moves.
    auto rec = Candidate();
    AddStreet(*rec, 0x1, "3番地");
    MatchState state(&allocator);
    EnsureRows(state, 2);
    state.m_rows[0].m_aMatches[kTermStreet].m_usText = U8("3番地");
    p->PrepareResultRecord(*rec, state);
    EXPECT_EQ(rec->GetStreetCount(), 1u);
    EXPECT_EQ(StreetList(*rec, 0, 2), "3番地");
  }
}

// The tail of a typed area cut off as the start of a house number: when
// the file matched the area to another one and the tail holds no numeral,
// it is a piece of the area's name and goes to the residue; a number, a
// street typed as one and a matched street stay streets.
TEST_F(JapaneseResultRecordsTest, UnmatchedAreaTailIsNoStreet) {
  struct Case {
    const char* street;
    bool fromAreaTail;
    bool matched;
    bool kept;
  };
  const std::uint64_t tail = JapaneseRules::Value(JapaneseRules::kLocalityTailToNumber);
  for (const Case c : {Case{"西", true, false, false}, Case{"栄町", true, false, false},
                       Case{"3", true, false, true}, Case{"三", true, false, true},
                       Case{"西", false, false, true}, Case{"西", true, true, true}}) {
    auto p = Make();
    CandidateRecord& candidate = p->m_candidates.AppendNew();
    candidate.m_aui64RuleSets[JapaneseRules::kRuleSet] = c.fromAreaTail ? tail : 0;
    auto rec = Candidate();
    AddStreet(*rec, 0x1, c.street);
    MatchState state(&allocator);
    EnsureRows(state, 1);  // one row: the block levels stay where they are
    if (c.matched) state.m_rows[0].m_aMatches[kTermStreet].m_usText = U8(c.street);
    p->PrepareResultRecord(*rec, state);
    if (c.kept) {
      ASSERT_EQ(rec->GetStreetCount(), 1u) << c.street;
      EXPECT_EQ(StreetList(*rec, 0, 2), c.street);
      EXPECT_EQ(rec->GetResidueCount(), 0u) << c.street;
      continue;
    }
    EXPECT_EQ(rec->GetStreetCount(), 0u) << c.street;
    ASSERT_EQ(rec->GetResidueCount(), 1u) << c.street;
    const UniString first = rec->GetResidueElementList(0, 1).JoinText();
    EXPECT_EQ(Utf8(first.IsEmpty() ? rec->GetResidueElementList(0, 2).JoinText() : first),
              c.street);
  }
}

// The chome typed as its number in a result of the input as read: the
// file's form when the file matched that very term exactly.
TEST_F(JapaneseResultRecordsTest, ChomeNumberMatchedExactlyTakesTheFilesForm) {
  struct Case {
    const char* street;  // the record's level-1 street name
    const char* term;    // the text of the term the street match is linked to
    const char* match;   // the file's text of the street match
    std::int32_t quality;
    const char* written;
  };
  for (const Case c : {Case{"２", "２", "二丁目", 13, "二丁目"},
                       Case{"２", "２", "二丁目", 7, "２"},        // not exact
                       Case{"２", "５", "二丁目", 13, "２"},        // another term
                       Case{"１", "１", "山下町", 13, "１"},        // no chome
                       Case{"二丁目", "二丁目", "二丁目", 13, "二丁目"}}) {
    auto rec = Candidate();
    AddStreet(*rec, 0x1, c.street, "1");
    rec->SetSeparatorCode(6, 0);
    InputTerm term(&allocator);
    term.m_usEntryText = U8(c.term);
    MatchState state(&allocator);
    EnsureRows(state, 1);
    ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
    street.m_usText = U8(c.match);
    street.m_i32Quality = c.quality;
    street.m_i64InputTermRow = kTermStreet;
    street.m_pInputTerm = &term;
    CountryProcessorJPN::WriteMatchedChome(*rec, state);
    EXPECT_EQ(StreetList(*rec, 0, 2), c.written) << c.street << " " << c.term << " " << c.quality;
    EXPECT_EQ(StreetPart(*rec, 0), "1");
    const bool rewritten = std::string(c.written) != c.street;
    EXPECT_EQ(rec->GetSeparatorCode(0), rewritten ? 0u : 6u) << c.street;
  }
}

// The block area of a result of the input as read in the search's kana:
// the file's form when the file matched that very term exactly.
TEST_F(JapaneseResultRecordsTest, BlockAreaMatchedExactlyTakesTheFilesForm) {
  struct Case {
    const char* area;   // the record's level-3 locality
    const char* term;   // the text of the term the level-3 match is linked to
    std::int32_t quality;
    const char* written;
  };
  for (const Case c : {Case{"自由ガ丘", "自由ガ丘", 13, "自由が丘"},
                       Case{"自由ガ丘", "自由ガ丘", 7, "自由ガ丘"},  // not exact
                       Case{"自由ガ丘", "目黒区", 13, "自由ガ丘"}}) {  // another term
    auto rec = Candidate();
    rec->SetLocalityElementListText(rec->AddLocalityEntry(0x1), 1, U8("目黒区"));
    const std::uint64_t l3 = rec->AddLocalityEntry(0x4);
    rec->SetLocalityElementListText(l3, 1, U8(c.area));
    InputTerm term(&allocator);
    term.m_usEntryText = U8(c.term);
    MatchState state(&allocator);
    EnsureRows(state, 3);
    ElementMatch& area = state.m_rows[2].m_aMatches[kTermLocality];
    area.m_usText = U8("自由が丘");
    area.m_i32Quality = c.quality;
    area.m_i64InputTermRow = kTermLocality;
    area.m_pInputTerm = &term;
    CountryProcessorJPN::WriteMatchedBlockArea(*rec, state);
    EXPECT_EQ(LocalityList(*rec, l3), c.written) << c.term << " " << c.quality;
    EXPECT_EQ(LocalityList(*rec, 0), "目黒区");
  }
}

TEST_F(JapaneseResultRecordsTest, DepartmentAfterLegalForm) {
  struct Case {
    const char* input;
    bool added;
  };
  for (const Case c : {Case{"山田商事営業部", true}, Case{"山田商事営", false}}) {
    auto p = Make();
    auto rec = Candidate();
    rec->SetOrganizationElementListText(rec->AddOrganizationEntry(0x1, 0), 1, U8("山田商事"));
    rec->SetOrganizationTokenInfo1(0, 42);
    InputTerm term(&allocator);
    TermText(term) = U8(c.input);
    MatchState state(&allocator);
    EnsureRows(state, 1);
    ElementMatch& org = state.m_rows[0].m_aMatches[kTermOrganization];
    org.m_usText = U8("(株)山田商事");
    org.m_i32Quality = 7;
    org.m_i64InputTermRow = kTermOrganization;
    org.m_pInputTerm = &term;
    p->WriteResultElement(*rec, state);
    if (!c.added) {
      EXPECT_EQ(rec->GetOrganizationCount(), 1u) << c.input;
      EXPECT_EQ(state.m_rows.Count(), 1u);
      continue;
    }
    ASSERT_EQ(rec->GetOrganizationCount(), 2u);
    EXPECT_EQ(rec->GetOrganizationLevelFlags(1), 10u);
    EXPECT_EQ(Utf8(rec->GetOrganizationElementList(1, 1).JoinText()), "営業部");
    EXPECT_EQ(rec->GetOrganizationTokenInfo1(1), 42);
    ASSERT_EQ(state.m_rows.Count(), 2u);
    EXPECT_EQ(state.m_rows[1].m_aMatches[kTermOrganization].m_i32Kind, 2);
    EXPECT_EQ(state.m_rows[1].m_aMatches[kTermOrganization].m_i32Quality, 4);
  }
}

TEST_F(JapaneseResultRecordsTest, OrganisationTextOnlyMovesToLevel2) {
  auto p = Make();
  auto rec = Candidate();
  rec->SetOrganizationElementListText(rec->AddOrganizationEntry(0x1, 0), 1, U8("山田"));
  MatchState state(&allocator);
  EnsureRows(state, 1);  // row 1 is missing: it is made before it is written
  ElementMatch& org = state.m_rows[0].m_aMatches[kTermOrganization];
  org.m_i32Kind = 3;
  org.m_usText = U8("山田");
  p->PrepareResultRecord(*rec, state);
  ASSERT_EQ(rec->GetOrganizationCount(), 2u);
  EXPECT_EQ(rec->GetOrganizationLevel(0), 1u);
  EXPECT_EQ(Utf8(rec->GetOrganizationElementList(1, 1).JoinText()), "山田");
  EXPECT_EQ(rec->GetOrganizationLevel(1), 2u);
  EXPECT_EQ(org.m_i32Quality, 8);
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermOrganization].m_i32Quality, 4);
}

TEST_F(JapaneseResultRecordsTest, DatabaseScriptFullWidthTexts) {
  for (const bool database : {true, false}) {
    if (database) result.PreferredScript = kDatabase;
    else result.PreferredScript = 0;
    auto p = Make();
    auto rec = Candidate();
    rec->SetBuildingElementListText(rec->AddBuildingEntry(0x1, 0, 0), 1, U8("A棟"));
    rec->SetContactElementListText(rec->AddContactEntry(0x1, 0), 1, Text("Tanaka"));
    MatchState state(&allocator);
    p->PrepareResultRecord(*rec, state);
    EXPECT_EQ(Utf8(rec->GetBuildingElementList(0, 1).JoinText()), database ? "Ａ棟" : "A棟");
    EXPECT_EQ(Utf8(rec->GetContactElementList(0, 1).JoinText()),
              database ? "Ｔａｎａｋａ" : "Tanaka");
  }
}

TEST_F(JapaneseResultRecordsTest, NumberOnlyStreetMovesToLevel2) {
  auto p = Make();
  auto rec = Candidate();
  AddStreet(*rec, 0x1, "7");
  MatchState state(&allocator);
  EnsureRows(state, 1);
  state.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = 1;
  state.m_rows[0].m_aMatches[kTermStreet].m_usText = Text("7");
  p->AdjustResultCandidate(*rec, state);
  ASSERT_EQ(rec->GetStreetCount(), 2u);
  EXPECT_EQ(rec->GetStreetLevel(0), 1u);
  EXPECT_EQ(StreetList(*rec, 0, 2), "");
  EXPECT_EQ(rec->GetStreetLevel(1), 2u);
  EXPECT_EQ(StreetList(*rec, 1, 2), "7");
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Kind, 2);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Quality, 4);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermStreet].m_i32Kind, 0);
  EXPECT_TRUE(state.m_rows[0].m_aMatches[kTermStreet].m_usText.IsEmpty());
}

TEST_F(JapaneseResultRecordsTest, BareStreetNumberTakesTheMatchAlong) {
  auto p = Make();
  auto rec = Candidate();
  AddStreet(*rec, 0x1, nullptr, "5");
  MatchState state(&allocator);
  EnsureRows(state, 1);
  state.m_rows[0].m_aMatches[kTermStreet].m_i32Score = 700000;
  state.m_aResults[0].m_i32Kind = 2;
  p->AdjustResultCandidate(*rec, state);
  ASSERT_EQ(rec->GetStreetCount(), 2u);
  EXPECT_EQ(StreetPart(*rec, 0), "<none>");
  EXPECT_EQ(StreetList(*rec, 1, 2), "5");
  ASSERT_EQ(state.m_rows.Count(), 2u);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Score, 700000);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermStreet].m_i32Score, 0);
  EXPECT_EQ(state.m_aResults[0].m_i32Kind, 0);
}

}  // namespace
}  // namespace QV::ProcessorTesting
