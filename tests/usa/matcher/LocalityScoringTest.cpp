// The locality score of a candidate: name comparison, alternate names,
// Puerto Rico urbanizations, the second chance of a candidate whose ZIP
// code and street fit, the last-line marks and the alias settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

namespace R = UsTableRoles;

std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

void SetIds(UsWordList& list, const std::vector<std::uint32_t>& ids) {
  list.Words.Clear();
  for (std::uint32_t id : ids) {
    const StoredId stored = StoredIdOf(id);
    list.Words.Append(&stored);
  }
  list.WordCount = ids.size();
  list.First = ids.empty() ? nullptr : list.Words.Items();
}

class LocalityScoringTest : public Testing::UsReferenceFixture {
 protected:
  // Locality texts by name; pair keys of 62701 (SPRINGFIELD preferred,
  // CAPITOL known only) and of 10001 (MANHATTAN known only).
  void Write(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) w.AddText(R::kLocalityTexts, t);
    w.AddZip("_62701SPRINGFIELD", {0x000308, 0, 0, 0});
    w.AddZip("_62701CAPITOL", {0x000309, 0, 0, 0});
    w.AddZip("_10001MANHATTAN", {0x000309, 0, 0, 0});
    Open(w);
    NewCandidate();
    matcher->m_ulCityAlternative = 1;
  }
  // A fresh candidate becomes the one scored.
  void NewCandidate() { ASSERT_TRUE(matcher->AddCandidate()); }
  CassCandidate& C() { return matcher->LastCandidate(); }
  CassCandidate& First() { return *p->Candidates[0]; }
  // The accepted city is the parsed one unless given.
  void Request(const char* city, const char* acceptedCity = nullptr, const char* zip = "") {
    p->Parsed.City.AssignCString(city);
    p->Standard.City.AssignCString(acceptedCity != nullptr ? acceptedCity : city);
    p->Parsed.Zip.AssignCString(zip);
    p->Standard.Zip.AssignCString(zip);
  }
  std::uint32_t Score(std::uint32_t id) { return matcher->ScoreCandidateLocality(*p, C(), id); }

  Testing::UsReferenceWriter w;
};

TEST_F(LocalityScoringTest, IdZeroChangesNothing) {
  Write({"SPRINGFIELD_ILYA"});
  Request("CAPITOL", "", "62701");
  C().Zip.SetCString("62701");
  p->PreserveLocalityAlias = 1;
  EXPECT_EQ(Score(0), 0u);
  EXPECT_FALSE(C().City.IsSet());
  EXPECT_EQ(C().MatchFlags[32], 0);
  EXPECT_EQ(p->RunFlags[73], 0);
}

TEST_F(LocalityScoringTest, NameComparison) {
  struct Case {
    const char* text;
    const char* parsed;
    const char* accepted;
    std::uint32_t score;
  } cases[] = {
      {"SPRINGFIELD_ILYA", "springfield", "X", 10000},    // exact, parsed city upper-cased
      {"SPRINGFIELD_ILYA", "X", "SPRINGFIELD", 10000},    // exact with the accepted city
      {"SPRING FIELD_ILYA", "SPRINGFIELD", "X", 10000},   // one blank
      {"SPRING FIELD_ILYA", "X", "SPRINGFIELD", 9900},    // one blank, the accepted city
      {"SPRANGFIELD_ILYA", "SPRINGFIELD", "X", 9800},     // vowels differ
      {"MARYVILE_ILYA", "MARYVILLE", "X", 9700},          // a doubled letter
      {"SPRINGFI_ILYA", "SPRINGFIELD", "SPRINGFIELD", 0},  // three letters fewer: no fit
      {"DECATUR?SPRINGFIELD_ILYA", "SPRINGFIELD", "X", 10020},  // the variant name
      {"DECATUR_ILYA", "X", "", 10000},  // an empty accepted city equals the empty variant
  };
  std::vector<std::string> texts;
  for (const Case& k : cases) texts.push_back(k.text);
  Write(texts);
  std::uint32_t id = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    NewCandidate();
    Request(k.parsed, k.accepted);
    EXPECT_EQ(Score(++id), k.score);
    EXPECT_EQ(C().MatchFlags[32], k.score != 0 ? 1 : 0);
    EXPECT_EQ(S(C().State.Get()), "IL");
  }
}

TEST_F(LocalityScoringTest, VariantNameBecomesTheLocality) {
  Write({"DECATUR?SPRINGFIELD_ILYA"});
  Request("SPRINGFIELD");
  EXPECT_EQ(Score(1), 10020u);
  EXPECT_EQ(S(C().City.Get()), "SPRINGFIELD");
  EXPECT_EQ(C().UrbanizationState, 10000);
}

TEST_F(LocalityScoringTest, AlternateNames) {
  struct Case {
    const char* parsed;
    const char* accepted;
    std::uint32_t retries;
    std::uint32_t score;
    const char* locality;
  } cases[] = {
      {"SPRINGFIELD HEIGHTS", "X", 0, 10020, "SPRINGFIELD HEIGHTS"},
      {"X", "SPRINGFIELD HEIGHTS", 0, 10010, "SPRINGFIELD HEIGHTS"},
      {"HEIGHTS", "X", 0, 9950, "SPRINGFIELD HEIGHTS"},  // contained in the alternate
      {"HEIGHTS", "X", 1, 9950, "SPRINGFIELD"},          // a retry keeps the name
      {"SPRINGFIELD", "X", 0, 9950, "SPRINGFIELD HEIGHTS"},
      {"X", "SPRINGFIELD", 0, 9950, "SPRINGFIELD HEIGHTS"},
      {"SPRINGFIELDHEIGHTS", "X", 0, 9960, "SPRINGFIELD HEIGHTS"},  // blank-insensitive
      {"X", "SPRINGFIELD HEIGHT5", 0, 9940, "SPRINGFIELD HEIGHTS"},  // similar to the accepted
  };
  Write({"SPRINGFIELD!SPRINGFIELD HEIGHTS_ILYA"});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.parsed);
    NewCandidate();
    Request(k.parsed, k.accepted);
    p->StreetRetryCount = k.retries;
    p->RunFlags[74] = 0;
    EXPECT_EQ(Score(1), k.score);
    EXPECT_EQ(S(C().City.Get()), k.locality);
    EXPECT_EQ(p->RunFlags[74], k.retries == 0 ? 1 : 0);
  }
}

TEST_F(LocalityScoringTest, MarkedNameWithoutCityKeyIsReset) {
  Write({"SPRINGFIELD_ILNA"});
  matcher->m_ulCityAlternative = 0;
  Request("SPRINGFIELD");
  EXPECT_EQ(Score(1), 0u);  // provisional 100, reset
  EXPECT_EQ(C().MatchFlags[7], 1);
  EXPECT_EQ(C().MatchFlags[32], 0);
}

TEST_F(LocalityScoringTest, EmptyTextGetsOnlyThePairScore) {
  Write({""});
  Request("CAPITOL");
  C().Zip.SetCString("62701");
  EXPECT_EQ(Score(1), 7500u);  // known, not preferred
  EXPECT_FALSE(C().City.IsSet());
  NewCandidate();
  C().Zip.SetCString("62701");
  Request("SPRINGFIELD");
  EXPECT_EQ(Score(1), 0u);  // the preferred name gets no pair score
}

TEST_F(LocalityScoringTest, StateMismatchMarksInCertifiedMode) {
  Write({"SPRINGFIELD_ILYA"});
  Request("SPRINGFIELD");
  p->Parsed.State.AssignCString("MO");
  p->Standard.State.AssignCString("MO");
  p->CertifiedMode = 1;
  EXPECT_EQ(Score(1), 10000u);
  EXPECT_EQ(C().MatchFlags[35], 1);
  EXPECT_EQ(p->ElementStatus.GetDigit1(0), 8);
  EXPECT_EQ(p->ElementStatus.GetDigit1(2), 8);
  // The first candidate's ZIP-city agreement excuses the state.
  C().MatchFlags[35] = 0;
  p->ElementStatus.ResetDigits1();
  First().MatchFlags[9] = 1;
  EXPECT_EQ(Score(1), 10000u);
  EXPECT_EQ(C().MatchFlags[35], 0);
  EXPECT_EQ(p->ElementStatus.GetDigit1(0), 0);
}

TEST_F(LocalityScoringTest, StreetScoreOfLooseRouteDropsAnAcceptedOnlyEquality) {
  Write({"SPRINGFIELD_ILYA"});
  Request("SPRINGFELD", "SPRINGFIELD");
  C().Parts.Codes[0] = 7023;
  EXPECT_EQ(Score(1), 0u);
  EXPECT_EQ(C().MatchFlags[35], 1);
  C().Parts.Codes[0] = 10000;
  C().MatchFlags[35] = 0;
  EXPECT_EQ(Score(1), 10000u);
  EXPECT_EQ(C().MatchFlags[35], 0);
}

TEST_F(LocalityScoringTest, AliasSettings) {
  // PRESERVE: the known, non-preferred input city stays, with its digit.
  Write({"SPRINGFIELD_ILYA", "SPRINGFIELD!SPRINGFIELD HEIGHTS_ILYA"});
  Request("CAPITOL");
  C().Zip.SetCString("62701");
  p->PreserveLocalityAlias = 1;
  EXPECT_EQ(Score(1), 7500u);
  EXPECT_EQ(S(C().City.Get()), "CAPITOL");
  EXPECT_EQ(p->ElementStatus.GetDigit2(2), 5);
  EXPECT_EQ(p->CertifiedMode, 0);
  // OFF: the last-line name replaces the locality (a retry kept the name).
  p->PreserveLocalityAlias = 0;
  p->LocalityAliasOff = 1;
  p->StreetRetryCount = 1;
  NewCandidate();
  Request("HEIGHTS");
  EXPECT_EQ(Score(2), 9950u);
  EXPECT_EQ(S(C().City.Get()), "SPRINGFIELD HEIGHTS");
  EXPECT_EQ(p->RunFlags[74], 1);
}

TEST_F(LocalityScoringTest, PreferredInputCityUnscoredRaisesFlag73) {
  Write({"DECATUR_ILYA"});
  Request("SPRINGFIELD", nullptr, "62701");
  EXPECT_EQ(Score(1), 0u);
  EXPECT_EQ(p->RunFlags[73], 1);
}

TEST_F(LocalityScoringTest, PuertoRicoUrbanization) {
  struct Case {
    const char* text;
    const char* parsedUrbanization;
    std::int32_t urbanizationScore;
    const char* urbanization;
  } cases[] = {
      {"SAN JUAN_PRYA", "", 10000, ""},
      {"SAN JUAN!VILLA NEVAREZ_PRYA", "", 6000, "VILLA NEVAREZ"},
      {"SAN JUAN!VILLA NEVAREZ_PRYA", "villa nevarez", 10000, "VILLA NEVAREZ"},
      {"SAN JUAN!VILLA NEVAREZ_PRYA", "OTRA", 6000, "VILLA NEVAREZ"},
  };
  std::vector<std::string> texts;
  for (const Case& k : cases) texts.push_back(k.text);
  Write(texts);
  std::uint32_t id = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.parsedUrbanization);
    NewCandidate();
    Request("SAN JUAN");
    p->Parsed.Urbanization.AssignCString(k.parsedUrbanization);
    EXPECT_EQ(Score(++id), 10000u);
    EXPECT_EQ(C().UrbanizationState, k.urbanizationScore);
    EXPECT_EQ(S(C().Urbanization.Get()), k.urbanization);
    EXPECT_EQ(S(C().City.Get()), "SAN JUAN");  // no alternate-name rule in Puerto Rico
  }
}

class LocalitySecondChanceTest : public LocalityScoringTest {
 protected:
  // A request of ZIP code and street that fit, whose city MANHATTAN is a
  // known, non-preferred name of the candidate's ZIP 10001.
  void Prepare(const char* acceptedZip) {
    Write({"NEW YORK_NY+17YA"});
    Request("MANHATTAN");
    p->Standard.Zip.AssignCString(acceptedZip);
    p->RunFlags[7] = 1;
    p->RunDepth = 1;
    First().MatchFlags[9] = 1;
    First().MatchFlags[8] = 1;
    First().MatchFlags[31] = 1;
    matcher->m_bZipFound = 1;
    CassWorkItem* item = matcher->m_workItems.Push();
    SetIds(item->ZipIds, {5, 17});
    C().Zip.SetCString("10001");
    C().Parts.Codes[0] = 10000;
  }
};

TEST_F(LocalitySecondChanceTest, ZipWithinTen) {
  Prepare("10011");
  EXPECT_EQ(Score(1), 8000u);
  EXPECT_EQ(C().MatchFlags[2], 1);
  EXPECT_EQ(S(C().City.Get()), "MANHATTAN");
}

TEST_F(LocalitySecondChanceTest, ZipFurtherAwayIsReset) {
  Prepare("10012");
  EXPECT_EQ(Score(1), 0u);  // 800, then reset
  EXPECT_EQ(C().MatchFlags[2], 0);
  EXPECT_EQ(C().MatchFlags[10], 1);
}

TEST_F(LocalitySecondChanceTest, OtherZipAreaIsMarked) {
  Prepare("10101");
  C().Zip.SetCString("10001");
  EXPECT_EQ(Score(1), 0u);
  EXPECT_EQ(C().MatchFlags[35], 1);
  EXPECT_EQ(S(C().City.Get()), "NEW YORK");
}

TEST_F(LocalitySecondChanceTest, NeedsTheLocalityCodeAmongTheZipIds) {
  Prepare("10011");
  SetIds(matcher->m_workItems[0]->ZipIds, {5});
  EXPECT_EQ(Score(1), 0u);
  EXPECT_EQ(S(C().City.Get()), "NEW YORK");
}

TEST_F(LocalityScoringTest, WorkItemsDisagree) {
  Write({"X_ILYA"});
  EXPECT_FALSE(matcher->WorkItemsDisagree());
  CassWorkItem* a = matcher->m_workItems.Push();
  EXPECT_FALSE(matcher->WorkItemsDisagree());  // one item, no id
  std::uint32_t id = 4;
  a->CandidateIds.Append(&id);
  EXPECT_FALSE(matcher->WorkItemsDisagree());  // one item, one id
  id = 6;
  a->CandidateIds.Append(&id);
  EXPECT_TRUE(matcher->WorkItemsDisagree());  // one item, two ids
  CassWorkItem* b = matcher->m_workItems.Push();
  id = 4;
  b->CandidateIds.Append(&id);
  EXPECT_FALSE(matcher->WorkItemsDisagree());  // same first ids
  id = 5;
  CassWorkItem* c = matcher->m_workItems.Push();
  c->CandidateIds.Append(&id);
  EXPECT_TRUE(matcher->WorkItemsDisagree());
}

}  // namespace
}  // namespace QV
