// From the parsed address to candidates: the ZIP and city pass, the main
// search over the street-key items and the number try with the last-line
// and range-entry fill.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/LocalityText.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

std::string S(const LazyByteString& f) {
  const ByteString& s = f.Get();
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class MainSearchTest : public Testing::UsReferenceFixture {
 protected:

  // 123 MAIN ST, SPRINGFIELD IL 62701, as the line parser leaves it.
  void Parse(const char* number, const char* name, const char* suffix) {
    p->RunFlags[7] = 1;
    p->RunFlags[kRunHasStreet] = 1;
    std::string line = std::string(number) + " " + name + " " + suffix;
    p->Input.DeliveryLine.AssignCString(line.c_str());
    p->Input.Zip.AssignCString("62701");
    for (UsAddressParts* parts : {&p->Parsed.Parts, &p->Standard.Parts}) {
      parts->StreetName.SetCString(name);
      parts->StreetSuffix.SetCString(suffix);
      parts->JoinStreet();
    }
    p->Parsed.PrimaryNumber.AssignCString(number);
    p->Standard.PrimaryNumber.AssignCString(number);
    for (ByteString* city : {&p->Parsed.City, &p->Standard.City}) city->AssignCString("SPRINGFIELD");
    for (ByteString* state : {&p->Parsed.State, &p->Standard.State}) state->AssignCString("IL");
    for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("62701");
  }
  // Runs the pass and the main search over every street-key item.
  bool Search() {
    if (!matcher->SearchByZipAndCity(*p, 1)) return false;
    bool found = false;
    for (std::uint64_t i = matcher->m_stMark; i < matcher->m_workItems.Count(); ++i) {
      const CassWorkItem& item = *matcher->m_workItems[i];
      if ((item.KindFlags & (kWorkItemStreetKey | kWorkItemPoBoxKey | kWorkItemGeneralDeliveryKey)) == 0) {
        continue;
      }
      found = matcher->SearchWorkItem(*p, item, false) || found;
    }
    return found;
  }

  UsReferenceWriter w;
};

TEST_F(MainSearchTest, TheStreetRangeGivesTheAddOnRouteAndType) {
  w.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "200=298", 2200, 2299, 'S', "C002"},
      {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
  });
  Open(w);
  Parse("123", "MAIN", "ST");
  ASSERT_TRUE(Search());
  ASSERT_GE(matcher->CandidateCount(), 1u);
  const CassCandidate* hit = nullptr;
  for (std::uint64_t i = 0; i < matcher->CandidateCount(); ++i) {
    if (S(matcher->Candidate(i).Zip4) == "1234") hit = &matcher->Candidate(i);
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(S(hit->Zip), "62701");
  EXPECT_EQ(S(hit->State), "IL");
  EXPECT_EQ(S(hit->City), "SPRINGFIELD");
  EXPECT_EQ(S(hit->CarrierRoute), "C001");
  EXPECT_EQ(S(hit->RecordType), "S");
  EXPECT_EQ(S(hit->BaseAlternateCode), "B");
  EXPECT_EQ(S(hit->PrimaryNumber), "123");
  EXPECT_EQ(S(hit->Parts.WholeStreet), "MAIN ST");
  EXPECT_EQ(hit->MatchKind, 13u);  // in the range
  EXPECT_EQ(hit->ZipScore, 10000u);
  EXPECT_EQ(hit->StateScore, 10000u);
  EXPECT_EQ(hit->MatchFlags[33], 1);
  // The even range of the same street did not take the odd number, and the
  // other street was not made a candidate.
  for (std::uint64_t i = 0; i < matcher->CandidateCount(); ++i) {
    EXPECT_NE(S(matcher->Candidate(i).Zip4), "2200");
    EXPECT_NE(S(matcher->Candidate(i).Parts.StreetName), "OAK");
  }
}

TEST_F(MainSearchTest, ANumberOutsideEveryRangeFindsNothing) {
  w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                   'S', "C001"}});
  Open(w);
  Parse("501", "MAIN", "ST");
  EXPECT_FALSE(Search());
  ASSERT_EQ(matcher->CandidateCount(), 1u);  // the street, without a number
  EXPECT_EQ(matcher->Candidate(0).Zip4.Get().GetLength(), 0u);
  EXPECT_EQ(matcher->Candidate(0).MatchFlags[15], 1);
}

TEST_F(MainSearchTest, AnIdReachedTwiceIsEvaluatedOnce) {
  w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                   'S', "C001"}});
  Open(w);
  Parse("123", "MAIN", "ST");
  ASSERT_TRUE(Search());
  const std::uint64_t n = matcher->CandidateCount();
  const CassWorkItem& item = *matcher->m_workItems[matcher->m_workItems.Count() - 1];
  EXPECT_FALSE(matcher->SearchWorkItem(*p, item, false));
  EXPECT_EQ(matcher->CandidateCount(), n);
}

TEST(LocalityTextTest, Fields) {
  struct Case {
    const char* text;
    const char *city, *state, *alternate, *lastLine, *code, *usage, *kind;
  } cases[] = {
      {"", "", "", "", "", "", "", ""},
      {"X", "", "", "", "", "", "", "X"},
      {"SPRINGFIELDNA", "SPRINGFIELD", "", "", "SPRINGFIELD", "", "N", "A"},
      {"SPRINGFIELD_IL+17YB", "SPRINGFIELD", "IL", "", "SPRINGFIELD", "17", "Y", "B"},
      {"BAYAMON_PR!URB SIERRA NA", "BAYAMON", "PR", "URB SIERRA ", "BAYAMON", "", "N", "A"},
      {"ELMWOOD!ELM PARK_MANA", "ELMWOOD", "MA", "ELM PARK", "ELM PARK", "", "N", "A"},
      {"+TOWNNA", "+TOWN", "", "", "+TOWN", "", "N", "A"},
      {"A_B_CNA", "A", "B", "", "A", "", "N", "A"},  // the leftmost "_" decides
  };
  UniStringTesting::TestAllocator allocator;
  for (const Case& c : cases) {
    CassCandidate candidate(&allocator);
    SplitLocalityText(&allocator, ByteString(&allocator, c.text), candidate);
    EXPECT_EQ(S(candidate.City), c.city) << c.text;
    EXPECT_EQ(S(candidate.State), c.state) << c.text;
    EXPECT_EQ(S(candidate.CityAlternative), c.alternate) << c.text;
    EXPECT_EQ(S(candidate.LocalityLastLine), c.lastLine) << c.text;
    EXPECT_EQ(S(candidate.LocalityCode), c.code) << c.text;
    EXPECT_EQ(S(candidate.NameUsage), c.usage) << c.text;
    EXPECT_EQ(S(candidate.NameKind), c.kind) << c.text;
  }
}

}  // namespace
}  // namespace QV
