// The firm-name secondary-unit stage: the whole firm name, the firm part of
// a composite firm line, the word pass, the choice among several suites and
// the unit written into the candidate.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/usa/FirmSuiteData.h"
#include "usa/CassCheckTables.h"
#include "usa/checks/FirmSuiteStage.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::kSuiteKey123;
using Testing::S;

class FirmSuiteStageTest : public Testing::UsReferenceFixture {
 protected:
  void OpenFiles(Testing::FirmSuiteData& data) {
    Testing::UsReferenceWriter main;
    Open(main);
    data.w.Write(temp, "USA5C118.MD");
    const UniString d = Testing::Wide(temp.Root() + "/");
    ASSERT_EQ(manager.OpenCassUsFile(d, 3, true, false, false), 0);
    lookup = std::make_unique<FirmSuiteLookup>(&working, &manager, nullptr, d, false, false);
  }
  // A candidate at 123, 12345-6789 with the firm line `firm`.
  std::unique_ptr<CassCandidate> Candidate(const char* firm) {
    auto c = std::make_unique<CassCandidate>(&working);
    c->Firm.SetCString(firm);
    c->Zip.SetCString("12345");
    c->Zip4.SetCString("6789");
    c->PrimaryNumber.SetCString("123");
    c->MatchFlags[27] = 1;
    return c;
  }
  bool Run(CassCandidate& c) { return RunFirmSuiteStage(*lookup, &working, nullptr, c); }
  std::string Unit(const CassCandidate& c) { return S(c.UnitDesignator1) + " " + S(c.UnitNumber1); }
  // The stage on a candidate of firm line `firm` writes `unit` (nullptr:
  // none).
  void ExpectUnit(const char* firm, const char* unit) {
    auto c = Candidate(firm);
    EXPECT_EQ(Run(*c), unit != nullptr) << firm;
    if (unit != nullptr) {
      EXPECT_EQ(Unit(*c), unit) << firm;
    }
  }

  std::unique_ptr<FirmSuiteLookup> lookup;
};

TEST_F(FirmSuiteStageTest, WholeNameWritesTheUnit) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME PLUMBING", {"STE|100|123"});
  OpenFiles(data);
  auto c = Candidate("Acme Plumbing, Inc.");
  ASSERT_TRUE(Run(*c));
  EXPECT_EQ(Unit(*c), "STE 100");
  EXPECT_EQ(c->UnitState, 3);
  EXPECT_EQ(c->MatchFlags[27], 0);
  EXPECT_EQ(S(c->SuiteLinkReturnCode), "A");

  // Another ZIP code: no record, nothing written.
  auto other = Candidate("ACME PLUMBING");
  other->Zip.SetCString("12346");
  EXPECT_FALSE(Run(*other));
  EXPECT_EQ(Unit(*other), " ");
  EXPECT_EQ(other->MatchFlags[27], 1);
  EXPECT_EQ(S(other->SuiteLinkReturnCode), "");
}

TEST_F(FirmSuiteStageTest, FirmPartOfACompositeLine) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME WIDGETS", {"STE|5|1"});
  data.List(kSuiteKey123, "ACME", {"STE|7|1"});
  OpenFiles(data);
  const struct {
    const char* firm;
    const char* unit;  // nullptr: none found
  } cases[] = {
      // A plain name part at least as long as a numeric unit part.
      {"ACME WIDGETS (SUITE 5)", "STE 5"},
      {"(SUITE 5) ACME WIDGETS", "STE 5"},
      // A shorter numeric part before a dash: the rest is kept.
      {"100 - ACME WIDGETS", "STE 5"},
      {"100 - ACME", "STE 7"},
      // A longer one: both parts joined again, and the word pass misses.
      {"1000000000000 - ACME", nullptr},
      // Two plain parts are joined again; two of their three words miss.
      {"ACME/WIDGET DIVISION", nullptr},
  };
  for (const auto& k : cases) ExpectUnit(k.firm, k.unit);
}

TEST_F(FirmSuiteStageTest, WordPassToleratesOneMissAmongThreeWords) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "BRAVO", {"STE|5|1"});
  data.List(kSuiteKey123, "CHARLIE", {"STE|5|1"});
  OpenFiles(data);
  const struct {
    const char* firm;
    bool written;
  } cases[] = {
      {"CHARLIE ALPHA BRAVO", true},  // ALPHA misses, BRAVO and CHARLIE hit
      {"ALPHA BRAVO", false},         // two words: no miss tolerated
      {"ALPHA BRAVO DELTA", false},   // a second miss ends the stage
      {"THE INC", false},             // nothing left to ask
  };
  for (const auto& k : cases) ExpectUnit(k.firm, k.written ? "STE 5" : nullptr);
}

TEST_F(FirmSuiteStageTest, SeveralSuitesChooseOnlyOnAgreement) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ALPHA", {"STE|5|1", "#|5|1"});
  data.List(kSuiteKey123, "BRAVO", {"#|5|1", "STE|5|1"});
  data.List(kSuiteKey123, "CHARLIE", {"STE|5|1", "RM|5|1"});
  data.List(kSuiteKey123, "DELTA", {"STE|5|1", "STE|6|1"});
  OpenFiles(data);
  const struct {
    const char* firm;
    const char* unit;
  } cases[] = {
      {"ALPHA", "STE 5"}, {"BRAVO", "STE 5"}, {"CHARLIE", nullptr}, {"DELTA", nullptr}};
  for (const auto& k : cases) ExpectUnit(k.firm, k.unit);
}

TEST_F(FirmSuiteStageTest, ReplacedUnitIsKeptAmongTheAlternativeLines) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME", {"STE|100|1"});
  OpenFiles(data);
  auto c = Candidate("ACME");
  c->UnitDesignator1.SetCString("APT");
  c->UnitNumber1.SetCString("2");
  c->AlternativeLines[0].SetCString("FIRST LINE");
  ASSERT_TRUE(Run(*c));
  EXPECT_EQ(Unit(*c), "STE 100");
  EXPECT_EQ(S(c->AlternativeLines[0]), "FIRST LINE");
  EXPECT_EQ(S(c->AlternativeLines[1]), "APT 2");

  // All six lines taken: the old unit goes after the sixth.
  auto full = Candidate("ACME");
  full->UnitDesignator1.SetCString("APT");
  full->UnitNumber1.SetCString("2");
  for (int i = 0; i < CassCandidate::kAlternativeLineCount; ++i) {
    full->AlternativeLines[i].SetCString(("L" + std::to_string(i + 1)).c_str());
  }
  ASSERT_TRUE(Run(*full));
  EXPECT_EQ(S(full->AlternativeLines[5]), "L6 APT 2");
  EXPECT_EQ(Unit(*full), "STE 100");
}

}  // namespace
}  // namespace QV
