// Range texts expanded into primary numbers, and matched name groups into
// the request's result candidates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

std::string S(const LazyByteString& s) {
  const ByteString& t = s.Get();
  return t.GetLength() == 0 ? std::string() : std::string(t.GetBuffer(), t.GetLength());
}

class RangeExpansionTest : public Testing::UsReferenceFixture {
 protected:
  ~RangeExpansionTest() override {
    if (q != nullptr) CassProcessor::Destruct({&working, q});
  }
  // One street record of 62701 (add-on 1234, route C001) and a request of
  // `slots` result candidates.
  void Prepare(std::uint64_t slots) {
    w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "1+9", 1234, 1234, 'S',
                     "C001"}});
    Open(w);
    void* storage = ZBRL::Allocate(&working, sizeof(CassProcessor));
    q = CassProcessor::Construct(storage, &working, slots);
    q->Standard.Zip.AssignCString("62701");
    ASSERT_TRUE(matcher->AddCandidate());
    Group().StreetRecordId = 1;
    Group().Zip.SetCString("62701");
  }
  CassCandidate& Group() { return matcher->Candidate(0); }
  // The primary numbers of the results in use.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < q->ResultCount; ++i) {
      out.push_back(S(q->Candidates[i]->PrimaryNumber));
    }
    return out;
  }
  bool Expand(const char* names, std::int32_t quota) {
    Group().NamesText.SetCString(names);
    return matcher->ExpandCandidateRanges(*q, Group(), quota);
  }

  Testing::UsReferenceWriter w;
  CassProcessor* q = nullptr;
};

TEST_F(RangeExpansionTest, RangeTexts) {
  Prepare(1);
  struct Case {
    bool all, flexible;
    std::int32_t quota;
    const char* text;
    bool skipFirst;
    const char* out;
    bool result;
  } cases[] = {
      {true, true, 3, "1+9", false, "1|2|3-9", true},  // the rest stays open
      {true, false, 3, "1+9", false, "1|2|3", true},
      {false, false, 0, "2=10", false, "2=10", true},  // no quota: the text itself
      {true, false, 0, "2=10", false, "2", true},      // ALL without flexible ranges: one number
      {false, false, 3, "10=2", false, "", false},     // low above high
      {false, false, 3, "2=4", false, "2|4", true},    // nothing beyond the high end
      {false, false, 3, "2~8", false, "2|4|6", true},
      {false, false, 5, "9+12", true, "10|11|12", false},
      {false, false, 5, "-5+-3", false, "-5|-4|-3", false},
      {false, false, 1, "7", false, "7", true},
      {false, false, 2, "7", false, "7", false},
      {false, false, -3, "1+9", false, "1+9", true},  // a negative quota counts as none
      {false, false, 3, "", false, "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    q->ExpandAllRanges = k.all ? 1 : 0;
    q->FlexibleRanges = k.flexible ? 1 : 0;
    ByteString out(&working, "old");
    EXPECT_EQ(matcher->ExpandRangeText(*q, ByteString(&working, k.text), k.quota, k.skipFirst, out),
              k.result);
    EXPECT_EQ(std::string(out.GetLength() == 0 ? "" : out.GetBuffer(), out.GetLength()), k.out);
  }
}

TEST_F(RangeExpansionTest, AHugeQuotaIsBounded) {
  Prepare(1);
  ByteString out(&working);
  EXPECT_TRUE(matcher->ExpandRangeText(*q, ByteString(&working, "1+999999999"), 2147483647, false,
                                       out));
  EXPECT_EQ(out.CountOccurrences(ByteString(&working, "|")), 99999u);  // 100,000 numbers
}

TEST_F(RangeExpansionTest, PiecesContinueWithoutRepeatingANumber) {
  Prepare(25);
  Expand("1+9|9+19", 20);
  std::vector<std::string> want;
  for (int n = 1; n <= 19; ++n) want.push_back(std::to_string(n));
  EXPECT_EQ(Numbers(), want);
  EXPECT_EQ(q->Candidates[0]->MatchFlags[34], 1);
  EXPECT_EQ(Group().MatchFlags[34], 1);
  EXPECT_EQ(q->CountOverflow, 0);
}

TEST_F(RangeExpansionTest, APieceBeginningWithThePreviousNumberSkipsIt) {
  Prepare(10);
  Expand("1+3|31+33|33|5", 5);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "32", "33", "5"}));
}

TEST_F(RangeExpansionTest, AnEmptyRangeLeavesNoEmptySlot) {
  Prepare(10);
  Expand("1+2|10=2|5+6", 3);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "5", "6"}));
}

TEST_F(RangeExpansionTest, ResultsFilledFromTheStreetRecord) {
  Prepare(5);
  Expand("1+9", 2);
  ASSERT_EQ(q->ResultCount, 2u);
  const CassCandidate& r = *q->Candidates[0];
  EXPECT_EQ(S(r.Zip), "62701");
  EXPECT_EQ(S(r.State), "IL");
  EXPECT_EQ(S(r.City), "SPRINGFIELD");
  EXPECT_EQ(S(r.Zip4), "1234");
  EXPECT_EQ(S(r.CarrierRoute), "C001");
  EXPECT_EQ(S(r.RecordType), "S");
  EXPECT_EQ(r.MatchFlags[13], 1);  // the input ZIP
  EXPECT_EQ(r.MatchFlags[19], 0);
  EXPECT_EQ(q->Candidates[1]->MatchFlags[19], 0);  // the last of the quota
}

TEST_F(RangeExpansionTest, TheExpansionMarkCoversTheOpenRest) {
  // Every number before the last of the quota is marked; the last one only
  // when it keeps the rest of the range open ("3-9").
  Prepare(5);
  q->ExpandAllRanges = 1;
  struct Case {
    bool flexible;
    std::vector<std::string> numbers;
    std::vector<std::uint8_t> marks;
  } cases[] = {
      {true, {"1", "2", "3-9"}, {0, 1, 1}},
      {false, {"1", "2", "3"}, {0, 1, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flexible);
    q->FlexibleRanges = k.flexible ? 1 : 0;
    q->ResultCount = 1;
    ClearLazy(q->Candidates[0]->PrimaryNumber);
    Expand("1+9", 3);
    ASSERT_EQ(Numbers(), k.numbers);
    for (std::uint64_t i = 0; i < k.marks.size(); ++i) {
      EXPECT_EQ(q->Candidates[i]->MatchFlags[19], k.marks[i]) << i;
    }
  }
}

TEST_F(RangeExpansionTest, TheResultSlotsBound) {
  Prepare(3);
  EXPECT_TRUE(Expand("1+9", 20) == false);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(q->CountOverflow, 1);
  // Full on entry: nothing more.
  q->CountOverflow = 0;
  EXPECT_FALSE(Expand("11+19", 20));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(q->CountOverflow, 1);
}

TEST_F(RangeExpansionTest, StreetLevelKeepsOneResultPerZip) {
  Prepare(10);
  q->StreetLevelScope = 1;
  Expand("1+9|11+19", 20);
  // At street level a result keeps the request's own primary number (none
  // here), not the expanded one.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{""}));
  EXPECT_EQ(q->Candidates[0]->MatchFlags[34], 0);
}

}  // namespace
}  // namespace QV
