// The default completion of a unique ZIP code's first candidate: add-on,
// ZIP code, and city, state and county from the candidates found, or from
// the general-delivery record of a nested search.

#include <gtest/gtest.h>

#include <string>

#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::S;

class UniqueZipDefaultTest : public Testing::UsReferenceFixture {
 protected:
  UniqueZipDefaultTest() {
    w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "GENERAL DELIVERY", "", "", "", 9998, 9998,
                     'G', "C099"}});
    Open(w);
    p->Parsed.Zip.AssignCString("62701");
    p->Standard.Zip.AssignCString("62701");
  }
  CassCandidate& C() { return *p->Candidates[0]; }

  Testing::UsReferenceWriter w;
};

TEST_F(UniqueZipDefaultTest, CityAndStateFromTheFirstCandidateNeedNoNestedSearch) {
  ASSERT_TRUE(matcher->AddCandidate());
  CassCandidate& f = matcher->LastCandidate();
  f.City.SetCString("SPRINGFIELD");
  f.State.SetCString("IL");
  f.SecondProvince.SetCString("SANGAMON");
  p->Standard.Zip4.AssignCString("1234");
  matcher->AssignUniqueZipDefault(*p);
  EXPECT_EQ(S(C().Zip), "62701");
  EXPECT_EQ(S(C().Zip4), "0001");  // the request's add-on is not listed
  EXPECT_EQ(S(C().City), "SPRINGFIELD");
  EXPECT_EQ(S(C().State), "IL");
  EXPECT_EQ(S(C().SecondProvince), "SANGAMON");
  EXPECT_EQ(p->StepCode, 0);
  EXPECT_EQ(p->Input.DeliveryExtra.GetLength(), 0u);
}

// The request names its city, but the first candidate has none: the
// nested search runs, and its general-delivery candidate (not the first
// one) supplies state and county; the request's own city is kept.
TEST_F(UniqueZipDefaultTest, NestedSearchLeavesTheDefaultAndTakesTheGeneralDeliveryRecord) {
  struct Case {
    const char* inputState;
    bool cityFromRecord;
    const char* state;
    const char* city;
  } cases[] = {
      {"", false, "IL", ""},
      {"il", false, "", ""},  // the same state once upper-cased
      {"MO", true, "IL", "SPRINGFIELD"},
  };
  for (const Case& k : cases) {
    matcher->Reset();
    for (LazyByteString* t : {&C().City, &C().State, &C().SecondProvince}) ClearLazy(*t);
    p->Parsed.City.AssignCString("SPRINGFELD");
    p->Parsed.State.AssignCString(k.inputState);
    p->RunFlags[73] = k.cityFromRecord ? 1 : 0;
    C().RecordType.SetCString("S");
    C().CarrierRoute.SetCString("C000");
    C().MatchFlags[8] = 1;
    ASSERT_TRUE(matcher->AddCandidate());
    matcher->LastCandidate().RecordType.SetCString("S");
    matcher->LastCandidate().State.SetCString("MO");
    ASSERT_TRUE(matcher->AddCandidate());
    CassCandidate& g = matcher->LastCandidate();
    g.RecordType.SetCString("G");
    g.City.SetCString("SPRINGFIELD");
    g.State.SetCString("IL");
    g.SecondProvince.SetCString("SANGAMON");
    g.Zip.SetCString("62701");
    g.Zip4.SetCString("9998");
    g.CarrierRoute.SetCString("C099");
    matcher->AssignUniqueZipDefault(*p);
    EXPECT_EQ(p->StepCode, 192);
    EXPECT_EQ(p->RunFlags[kRunHasGeneralDelivery], 0);
    EXPECT_EQ(p->Input.DeliveryExtra.GetLength(), 0u);
    EXPECT_EQ(S(C().Zip), "62701");
    EXPECT_EQ(S(C().Zip4), "0001");
    EXPECT_EQ(S(C().RecordType), "S");
    EXPECT_EQ(S(C().CarrierRoute), "C000");
    EXPECT_EQ(C().MatchFlags[8], 1);
    EXPECT_EQ(S(C().State), k.state) << k.inputState;
    EXPECT_EQ(S(C().City), k.city) << k.inputState;
    EXPECT_EQ(S(C().SecondProvince), "SANGAMON");
  }
}

}  // namespace
}  // namespace QV
