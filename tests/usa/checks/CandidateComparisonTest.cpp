// The result order of CASS candidates, the equality of two candidates and
// of two streets, and the carrier route that two otherwise equal
// candidates share.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/MemoryRegion.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/checks/CandidateComparison.h"

namespace QV {
namespace {

using Testing::S;

// Pins down three decisions about CASS candidates: which one sorts first in a result, when two
// count as equal, and when a pair yields one shared carrier route. The order and equality tests
// need only a memory region, so they build bare candidates on it and call the free functions
// directly. The route tests use a second fixture: a matcher opened on reference data without
// records, whose candidate list is filled by hand before it is asked for the route.
class CandidateComparisonTest : public ::testing::Test {
 protected:
  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "Context");
};

// A later key counts only when the earlier ones tie: higher match score, higher rank score, then
// city, ZIP code, street and number ascending. In the first row the cities B and A alone would
// give 1, yet 9000 against 8000 gives -1. In the last row -5 read as unsigned would be 4294967291
// and sort first, so the expected 1 needs a signed comparison.
TEST_F(CandidateComparisonTest, ResultOrder) {
  struct Side {
    std::int32_t score;
    std::uint32_t rank;
    const char *city, *zip, *street, *number;
  };
  struct Case {
    Side a, b;
    int expected;
  } cases[] = {
      {{9000, 5, "B", "", "", ""}, {8000, 9, "A", "", "", ""}, -1},  // match score first
      {{9000, 5, "A", "", "", ""}, {9000, 6, "A", "", "", ""}, 1},   // then rank score
      {{9000, 5, "", "", "", ""}, {9000, 5, "A", "", "", ""}, -1},   // an empty city first
      {{9000, 5, "A", "62702", "", ""}, {9000, 5, "A", "62701", "", ""}, 1},
      {{9000, 5, "A", "62701", "MAIN ST", ""}, {9000, 5, "A", "62701", "OAK AVE", ""}, -1},
      {{9000, 5, "A", "62701", "MAIN ST", "12"}, {9000, 5, "A", "62701", "MAIN ST", "11"}, 1},
      {{9000, 5, "A", "62701", "MAIN ST", "12"}, {9000, 5, "A", "62701", "MAIN ST", "12"}, 0},
      {{-5, 5, "", "", "", ""}, {0, 5, "", "", "", ""}, 1},  // the match score is signed
  };
  for (const Case& k : cases) {
    CassCandidate a(&working), b(&working);
    for (auto [c, s] : {std::pair<CassCandidate*, const Side*>{&a, &k.a}, {&b, &k.b}}) {
      c->MatchScore = s->score;
      c->RankScore = s->rank;
      c->City.SetCString(s->city);
      c->Zip.SetCString(s->zip);
      c->Parts.WholeStreet.SetCString(s->street);
      c->PrimaryNumber.SetCString(s->number);
    }
    // The comparison takes the addresses of candidate pointers, as a sort over an array of
    // pointers would pass them, so both candidates need a named pointer.
    CassCandidate* pa = &a;
    CassCandidate* pb = &b;
    EXPECT_EQ(CompareCandidatesForResult(&pa, &pb), k.expected) << k.a.city << "/" << k.b.city;
    // Swapping the sides must negate the result and a candidate must tie with itself, or a sort
    // could not rely on the order. The exact values -1, 0 and 1 are compared, not just the sign.
    EXPECT_EQ(CompareCandidatesForResult(&pb, &pa), -k.expected);
    EXPECT_EQ(CompareCandidatesForResult(&pa, &pa), 0);
  }
}

// Slots of one array can fall on either side of the rule: ExtraTexts[6] is ignored while
// ExtraTexts[12] counts. The tri-state row sets 0 and expects a difference, so a fresh candidate
// must hold something other than 0 there.
TEST_F(CandidateComparisonTest, EqualityIgnoresOnlyMarkupCarriedLinesAndOrigin) {
  using Change = std::function<void(CassCandidate&)>;
  struct Case {
    const char* what;
    Change change;
    bool equal;
  } cases[] = {
      {"markup of the delivery line", [](CassCandidate& c) { c.DeliveryLineMarkup.SetCString("X"); }, true},
      {"markup of the last line", [](CassCandidate& c) { c.LastLineMarkup.SetCString("X"); }, true},
      {"a line carried from the input", [](CassCandidate& c) { c.AlternativeLines[0].SetCString("X"); }, true},
      {"the street record", [](CassCandidate& c) { c.StreetRecordId = 7; }, true},
      {"a saved street text", [](CassCandidate& c) { c.Parts.ExtraTexts[6].SetCString("X"); }, true},
      {"the street marks", [](CassCandidate& c) { c.Parts.Marks[5] = 1; }, true},
      {"rank score", [](CassCandidate& c) { c.RankScore = 1; }, false},
      {"add-on", [](CassCandidate& c) { c.Zip4.SetCString("1234"); }, false},
      {"finance number", [](CassCandidate& c) { c.FinanceNumber.SetCString("1"); }, false},
      {"second delivery line", [](CassCandidate& c) { c.SecondLine.SetCString("X"); }, false},
      {"street text 18", [](CassCandidate& c) { c.Parts.ExtraTexts[12].SetCString("X"); }, false},
      {"street word class", [](CassCandidate& c) { c.Parts.Codes[1] = 3; }, false},
      {"unit number", [](CassCandidate& c) { c.UnitNumber3.SetCString("5"); }, false},
      {"footnote", [](CassCandidate& c) { c.DpvFootnote2.SetCString("BB"); }, false},
      {"match flag", [](CassCandidate& c) { c.MatchFlags[39] = 1; }, false},
      {"record byte", [](CassCandidate& c) { c.RecordFlags[4] = 1; }, false},
      {"DPV tri-state", [](CassCandidate& c) { c.Dsf2NoStats = 0; }, false},
      {"unit match kind", [](CassCandidate& c) { c.MatchKind = 3; }, false},
  };
  for (const Case& k : cases) {
    CassCandidate a(&working), b(&working);
    for (CassCandidate* c : {&a, &b}) {
      c->Zip.SetCString("62701");
      c->Parts.StreetName.SetCString("MAIN");
    }
    // Without this check a pair that was unequal from the start would let the rows expecting false
    // pass for the wrong reason.
    EXPECT_TRUE(CandidatesEqual(a, b));
    k.change(b);
    EXPECT_EQ(CandidatesEqual(a, b), k.equal) << k.what;
    EXPECT_EQ(CandidatesEqual(b, a), k.equal) << k.what;
  }
  // A set but empty text equals an unset one.
  CassCandidate a(&working), b(&working);
  // Writing and then emptying the text leaves b's city set once, while a's was never set.
  b.City.SetCString("X");
  b.City.SetCString("");
  EXPECT_TRUE(CandidatesEqual(a, b));
}

class CommonRouteTest : public Testing::UsReferenceFixture {
 protected:
  // The writer is a member of this class, so it exists by the time the constructor body opens it.
  CommonRouteTest() { Open(w); }
  // Candidates of route, add-on and city each (rank 100, type "S").
  void Add(std::initializer_list<std::array<const char*, 3>> list) {
    for (const auto& row : list) {
      ASSERT_TRUE(matcher->AddCandidate());
      CassCandidate& c = matcher->LastCandidate();
      c.CarrierRoute.SetCString(row[0]);
      c.Zip4.SetCString(row[1]);
      c.City.SetCString(row[2]);
      // Type and rank start out the same for all rows, so a pair differs only in route, add-on or
      // city until a case changes something else.
      c.RecordType.SetCString("S");
      c.RankScore = 100;
    }
  }
  Testing::UsReferenceWriter w;
};

// The third candidate has no route and does not spoil the pair, since two routed ones remain.
// Their add-ons 1234 and 1235 supply the difference that the route needs.
TEST_F(CommonRouteTest, TwoRoutedCandidatesThatDifferInAddOnShareTheirRoute) {
  Add({{"C001", "1234", "SPRINGFIELD"}, {"C001", "1235", "SPRINGFIELD"}, {"", "", ""}});
  LazyByteString out(&working);
  EXPECT_TRUE(matcher->GetCommonRouteOfPair(out));
  EXPECT_EQ(S(out), "C001");
}

TEST_F(CommonRouteTest, RefusedCases) {
  struct Case {
    const char* what;
    std::vector<std::array<const char*, 3>> rows;
    std::function<void(CassMatcher&)> change;
  } cases[] = {
      {"a second candidate without a route", {{"C001", "1234", "A"}, {"", "1235", "A"}}, nullptr},
      {"three routed candidates", {{"C001", "1234", "A"}, {"C001", "1235", "A"}, {"C001", "1236", "A"}}, nullptr},
      {"nothing tells them apart", {{"C001", "1234", "A"}, {"C001", "1234", "A"}}, nullptr},
      {"different routes", {{"C001", "1234", "A"}, {"C002", "1235", "A"}}, nullptr},
      {"different ranks", {{"C001", "1234", "A"}, {"C001", "1235", "A"}},
       [](CassMatcher& m) { m.Candidate(1).RankScore = 99; }},
      {"different urbanizations", {{"C001", "1234", "A"}, {"C001", "1235", "A"}},
       [](CassMatcher& m) { m.Candidate(1).Urbanization.SetCString("URB"); }},
      {"different finance numbers", {{"C001", "1234", "A"}, {"C001", "1235", "A"}},
       [](CassMatcher& m) { m.Candidate(1).FinanceNumber.SetCString("7"); }},
  };
  for (const Case& k : cases) {
    // The cases share one matcher. Without the reset, Candidate(1) could be a row of an earlier
    // case and the routed candidates would add up.
    matcher->Reset();
    // A vector does not convert to the initializer list that Add takes, so the rows go in one by
    // one.
    for (const auto& row : k.rows) Add({row});
    if (k.change) k.change(*matcher);
    LazyByteString out(&working);
    // The marker shows that a refusal leaves the caller's text untouched instead of clearing it.
    out.SetCString("KEEP");
    EXPECT_FALSE(matcher->GetCommonRouteOfPair(out)) << k.what;
    EXPECT_EQ(S(out), "KEEP") << k.what;
  }
}

}  // namespace
}  // namespace QV
