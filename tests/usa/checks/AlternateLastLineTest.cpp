// The alternate last-line retry: the street records of US data file 0 under
// the request's ZIP code and street, the house-number test that picks one,
// the rebuilt last line and the guards that allow one retry per request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/checks/CassRetries.h"
#include "usa/checks/UsDataFileRoles.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

class AlternateLastLineTest : public Testing::UsReferenceFixture {
 protected:
  // US data file 0 lists under 62701 MAIN ST the street records `records`
  // ("ZIP|type|route|||||city|pre|name|suffix|post|low|high").
  void Write(const std::vector<std::string>& records) {
    Testing::UsReferenceWriter data;
    data.Words({0});  // no list at offset 0
    std::vector<std::uint32_t> ids;
    for (const std::string& r : records) {
      ids.push_back(data.AddText(UsDataFileRoles::kSlotTable1, r));
    }
    data.AddZip("62701MAINST",
                {static_cast<std::uint32_t>(ids.size()), data.Words(ids), data.Words({0}), 0});
    data.Write(temp, "USA5C102.MD");
    w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "1~9", 1, 1, 'S', "C001"}});
    Open(w);
    ASSERT_EQ(manager.OpenCassUsFile(Testing::Wide(temp.Root() + "/"), 0, true, false, false), 0);
    matcher = std::make_unique<CassMatcher>(&working, &region, &manager, nullptr, nullptr);
    p->Parsed.Zip.AssignCString("62701");
    p->Parsed.City.AssignCString("SPRINGFELD");
    p->Parsed.State.AssignCString("IL");
    p->Parsed.Parts.StreetName.SetCString("MAIN");
    p->Parsed.Parts.StreetSuffix.SetCString("ST");
    Seed();
  }
  // The ZIP code's work item, as the search leaves it.
  void Seed() {
    p->Standard.Zip.AssignCString("62701");
    p->RunFlags[7] = 1;
    matcher->Reset();
    ASSERT_TRUE(matcher->SeedFromZip(*p));
    ASSERT_GT(matcher->m_workItems.Count(), 0u);
  }
  std::string LastLine() const {
    return std::string(p->Input.LastLine.GetBuffer(), p->Input.LastLine.GetLength());
  }

  Testing::UsReferenceWriter w;
};

TEST_F(AlternateLastLineTest, TheFirstRecordWhoseRangeAdmitsTheNumberGivesTheLastLine) {
  struct Case {
    const char* number;
    const char* expected;  // "" when no retry
  } cases[] = {
      {"15", "CAPITOL IL 62702"},  // odd like 11 in 11-20
      {"14", "NORTH IL 62703"},    // even like both ends of 10-20
      {"33", ""},                  // above every range
      {"", ""},                    // 0: no range starts at 0
  };
  Write({"62703|S|C002|||||NORTH|||||10|20", "62702|S|C003|||||CAPITOL|||||11|20",
         "62704|S|C004|||||LATER|||||17|31"});
  for (const Case& k : cases) {
    p->CheckRetryCount = 0;
    p->RunDepth = 0;
    p->Input.LastLine.AssignCString("SPRINGFELD IL 62701");
    p->Parsed.PrimaryNumber.AssignCString(k.number);
    p->Parsed.Zip.AssignCString("62701");
    p->Parsed.State.AssignCString("IL");
    p->Parsed.Parts.StreetName.SetCString("MAIN");
    p->Parsed.Parts.StreetSuffix.SetCString("ST");
    Seed();
    const bool retried = TryAlternateLastLine(*matcher, *p);
    EXPECT_EQ(retried, k.expected[0] != '\0') << k.number;
    if (retried) {
      EXPECT_EQ(LastLine(), k.expected) << k.number;
      EXPECT_EQ(p->CheckRetryCount, 1u);
      EXPECT_EQ(p->ZipRetryCount, 0u);
    } else {
      EXPECT_EQ(LastLine(), "SPRINGFELD IL 62701") << k.number;
    }
  }
}

TEST_F(AlternateLastLineTest, ARecordWithoutCityGivesTheZipCodeAlone) {
  Write({"62702|S|C003||||||||||1|99"});
  p->Parsed.PrimaryNumber.AssignCString("5");
  ASSERT_TRUE(TryAlternateLastLine(*matcher, *p));
  EXPECT_EQ(LastLine(), "62702");
}

// The run's retry on the ZIP code alone has a counter of its own: a run
// put back after it may still move to another ZIP code.
TEST_F(AlternateLastLineTest, AZipRetryDoesNotStopTheMove) {
  Write({"62702|S|C003|||||CAPITOL|||||1|99"});
  p->Parsed.PrimaryNumber.AssignCString("5");
  p->ZipRetryCount = 1;
  ASSERT_TRUE(TryAlternateLastLine(*matcher, *p));
  EXPECT_EQ(LastLine(), "CAPITOL IL 62702");
  EXPECT_EQ(p->CheckRetryCount, 1u);
}

TEST_F(AlternateLastLineTest, Guards) {
  struct Case {
    const char* what;
    void (*change)(CassProcessor&, CassMatcher&);
  } cases[] = {
      {"already moved", [](CassProcessor& q, CassMatcher&) { q.CheckRetryCount = 1; }},
      {"a nested run", [](CassProcessor& q, CassMatcher&) { q.RunDepth = 2; }},
      {"a box address", [](CassProcessor& q, CassMatcher&) { q.RunFlags[kRunHasPoBox] = 1; }},
      {"general delivery", [](CassProcessor& q, CassMatcher&) { q.RunFlags[kRunHasGeneralDelivery] = 1; }},
      {"no ZIP code", [](CassProcessor& q, CassMatcher&) { q.Parsed.Zip.Clear(); }},
      {"another street", [](CassProcessor& q, CassMatcher&) { q.Parsed.Parts.StreetName.SetCString("OAK"); }},
      {"a first candidate with the base bonus", [](CassProcessor&, CassMatcher& m) {
         ASSERT_TRUE(m.AddCandidate());
         m.LastCandidate().MatchFlags[21] = 1;
       }},
  };
  Write({"62702|S|C003|||||CAPITOL|||||1|99"});
  p->Parsed.PrimaryNumber.AssignCString("5");
  for (const Case& k : cases) {
    p->Input.LastLine.AssignCString("SPRINGFELD IL 62701");
    k.change(*p, *matcher);
    EXPECT_FALSE(TryAlternateLastLine(*matcher, *p)) << k.what;
    EXPECT_EQ(LastLine(), "SPRINGFELD IL 62701") << k.what;
    p->CheckRetryCount = 0;
    p->RunDepth = 0;
    p->RunFlags[kRunHasPoBox] = p->RunFlags[kRunHasGeneralDelivery] = 0;
    p->Parsed.Zip.AssignCString("62701");
    p->Parsed.Parts.StreetName.SetCString("MAIN");
    Seed();
  }
}

}  // namespace
}  // namespace QV
