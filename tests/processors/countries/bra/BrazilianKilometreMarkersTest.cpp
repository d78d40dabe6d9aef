// Brazilian kilometre markers: the ranges read from term texts and their
// comparison, the two rules that split a marker out of street and
// delivery-service texts, and the result street's tidying.

#include <string>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Follows a kilometre marker from raw text to the rating of the result. Term texts are read into
// ranges in metres, two linked terms are compared into a range code, and that code later travels
// in the candidate attributes to FinishResultStreet, which tidies the street and marks its
// matches. Apart from that, two splitting rules cut a marker out of a street name or
// delivery-service number, leave the outcome in a copy and retire the source. Codes 4, 7 and 13
// are the ones to keep apart: 13 stands for a marker inside the reference range, 4 and 7 for one
// that is not.
class BrazilianKilometreMarkersTest : public BrazilianProcessorFixture {
 protected:
  // Fixes the level at 0x1. It hides the fixture's function of the same name, so the call inside
  // has to name the base class; an unqualified call with four arguments would not compile.
  static std::uint64_t AddStreet(CandidateRecord& c, const char* name,
                                 const char* number = nullptr) {
    return BrazilianProcessorFixture::AddStreet(c, 0x1, name, number);
  }
};

TEST_F(BrazilianKilometreMarkersTest, RangesAreReadInMetres) {
  auto p = Make();
  struct Case {
    const char* text;
    std::uint32_t start, end;
  };
  // A term starts with end 99 so that an end left alone shows.
  const Case cases[] = {
      {"KM 10-20", 10000, 20000}, {"km 23", 23000, 99},   {"KM 23,5", 23500, 99},
      {"KM 10-20-30", 0, 99},     {"BR 116 KM 23", 0, 99}, {"KM", 0, 99},
  };
  for (const Case& k : cases) {
    InputTerm term(&allocator);
    term.m_ui32RangeEnd = 99;
    // The result is false even when a range was read, so callers have to look at the term's
    // fields.
    EXPECT_FALSE(p->ParseTermNumberRange(term, Text(&allocator, k.text))) << k.text;
    EXPECT_EQ(term.m_ui32RangeStart, k.start) << k.text;
    EXPECT_EQ(term.m_ui32RangeEnd, k.end) << k.text;
  }
}

TEST_F(BrazilianKilometreMarkersTest, OnlyAMarkerAfterTheNameSkipsTheHouseNumberCut) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // KM 23 alone has no name before the marker, so the normal house number cut stays in force. With
  // BR 116 in front, in either case of letters, it is skipped.
  EXPECT_FALSE(p->SkipHouseNumberExtraction(c, 0, 0, Text("KM 23")));
  EXPECT_TRUE(p->SkipHouseNumberExtraction(c, 0, 0, Text("BR 116 KM 23")));
  EXPECT_TRUE(p->SkipHouseNumberExtraction(c, 0, 0, Text("br 116 km 23")));
  // The same text is not skipped once the last index is 1 instead of 0, so the exception depends
  // on the place of the text as well as on its content.
  EXPECT_FALSE(p->SkipHouseNumberExtraction(c, 0, 1, Text("BR 116 KM 23")));
  EXPECT_FALSE(p->SkipHouseNumberExtraction(c, 0, 0, Text("RUA AUGUSTA 1500")));
}

TEST_F(BrazilianKilometreMarkersTest, RangeCodesOfALinkedPair) {
  // The fields a and b are the reference range, s and e the input range, all in metres. An end of
  // 0 means a single marker, and before is the code the search term already holds.
  struct Case {
    std::uint32_t a, b, s, e;
    std::int32_t mode, before, code;
  };
  // Reference 10000-20000 holds input 15000-18000 and gives 13, but 15000-25000 runs past the end
  // and gives 4. Interactive mode turns a miss into 7, yet only against a real reference range:
  // with 0-0 it stays 4.
  const Case cases[] = {
      {10000, 20000, 15000, 0, kProcessBatch, 0, 13},       // inside
      {10000, 20000, 15000, 18000, kProcessBatch, 0, 13},   // a stretch inside
      {10000, 20000, 15000, 25000, kProcessBatch, 0, 4},    // ends outside
      {23000, 0, 23000, 0, kProcessBatch, 0, 13},           // the same marker
      {23000, 0, 24000, 0, kProcessBatch, 0, 4},            // another marker
      {10000, 20000, 25000, 0, kProcessInteractive, 0, 7},  // outside, interactive
      {0, 0, 25000, 0, kProcessInteractive, 0, 4},          // no reference range
      {10000, 20000, 25000, 0, kProcessBatch, 13, 13},      // an inside code stays
      {10000, 20000, 0, 0, kProcessBatch, 5, 5},            // no input range
  };
  for (const Case& k : cases) {
    // The mode is given when the processor is made, so each row needs its own.
    auto p = Make(k.mode);
    SearchTerm s(&allocator);
    InputTerm i(&allocator);
    s.m_ui32RangeStart = k.a;
    s.m_ui32RangeEnd = k.b;
    // A code set beforehand shows what the comparison must not overwrite: 13 survives a later
    // miss, and 5 stays when the input has no range.
    s.m_i32RangeCode = k.before;
    i.m_ui32RangeStart = k.s;
    i.m_ui32RangeEnd = k.e;
    p->CompareTermNumberRanges(s, i);
    EXPECT_EQ(s.m_i32RangeCode, k.code) << k.a << "-" << k.b << " " << k.s << "-" << k.e;
  }
}

TEST_F(BrazilianKilometreMarkersTest, AMarkerInTheStreetNameMovesToTheAdditionalInformation) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The text holds three numbers with three destinations: 116 stays in the name, 23 goes with KM
  // to element 9, and the trailing 150 becomes the house number.
  const std::uint64_t a = AddStreet(c, "RODOVIA BR 116 KM 23 150");
  EXPECT_FALSE(p->SplitKilometreFromStreet(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(List(copy, a, 2), "RODOVIA BR 116");
  EXPECT_EQ(Number(copy, a), "150");
  EXPECT_EQ(List(copy, a, 9), "KM 23");
  // The comparison is for the exact value, so the copy must carry the bit of this rule and no
  // other in that word.
  EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << BrazilRule::kSplitKilometreFromStreet);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(BrazilianKilometreMarkersTest, AStreetEndingInKmTakesItsHouseNumberAsTheMarker) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The name breaks off at KM and the 23 was taken for a house number. The rule joins them again
  // and removes the street part, since the 23 would otherwise be both number and marker.
  const std::uint64_t a = AddStreet(c, "RODOVIA BR 116 KM", "23");
  EXPECT_FALSE(p->SplitKilometreFromStreet(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(List(p->Copy(0), a, 2), "RODOVIA BR 116");
  EXPECT_EQ(List(p->Copy(0), a, 9), "KM 23");
  EXPECT_EQ(p->Copy(0).GetStreetPartCount(a), 0u);
}

TEST_F(BrazilianKilometreMarkersTest, StreetsWithoutAMarkerAreLeftAlone) {
  // RUA AUGUSTA has no marker, KM 23 would leave no street name, and KMX merely begins with the
  // letters KM. The house number 12 is there to show that a number alone does not set the rule
  // off.
  for (const char* name : {"RUA AUGUSTA", "KM 23", "RUA KMX 3"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    EXPECT_FALSE(p->SplitKilometreFromStreet(c, AddStreet(c, name, "12"))) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
    EXPECT_TRUE(c.IsActive()) << name;
  }
}

TEST_F(BrazilianKilometreMarkersTest, ADeliveryServiceNumberLosesItsMarker) {
  struct Case {
    const char* number;
    bool split;
    const char* left;
    const char* right;
  };
  // The marker must be a word of its own with a number before it. In 5KM 3 the blank before KM is
  // missing, and KM 3 would leave the delivery service without a number.
  for (const Case& k : {Case{"15 KM 3", true, "15", "KM 3"}, Case{"5KM 3", false, "", ""},
                        Case{"KM 3", false, "", ""}}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t f = c.AddDeliveryServiceEntry(0x1);
    const std::uint64_t part = c.AddDeliveryServicePart(f);
    c.SetDeliveryServicePartElementListText(f, part, 0, Text(k.number));
    // Passing kNotFound as the street index means there is no street to attach the marker to, so
    // it ends up in element 7 of the delivery service itself.
    EXPECT_FALSE(p->SplitKilometreFromDeliveryService(c, f, AddressRecord::kNotFound));
    ASSERT_EQ(p->CopyCount(), k.split ? 1u : 0u) << k.number;
    EXPECT_EQ(c.IsActive(), !k.split) << k.number;
    // Without a split there is no copy to read.
    if (!k.split) continue;
    const CandidateRecord& copy = p->Copy(0);
    EXPECT_EQ(Narrow(copy.GetDeliveryServicePartElementList(f, 0, 0).JoinText()), k.left);
    EXPECT_EQ(Narrow(copy.GetDeliveryServiceElementList(f, 7).JoinText()), k.right);
  }
}

TEST_F(BrazilianKilometreMarkersTest, WithAStreetTheDeliveryMarkerBecomesASubBuilding) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t a = AddStreet(c, "RODOVIA BR 116");
  const std::uint64_t f = c.AddDeliveryServiceEntry(0x1);
  c.SetDeliveryServicePartElementListText(f, c.AddDeliveryServicePart(f), 0, Text("15 KM 3"));
  // The same number text as above, but with a street index: the marker now goes to a new
  // sub-building entry.
  EXPECT_FALSE(p->SplitKilometreFromDeliveryService(c, f, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  ASSERT_EQ(p->Copy(0).GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(p->Copy(0).GetSubBuildingElementList(0, 1).JoinText()), "KM 3");
}

TEST_F(BrazilianKilometreMarkersTest, AResultHouseNumberInsideTheStretchBecomesTheMarker) {
  struct Case {
    const char* number;
    std::int32_t code;
    const char* addInfo;
    std::uint64_t parts;
  };
  // The stretch is KM 10-20. House number 15 lies inside, replaces the stretch as KM 15 and is
  // removed from the street parts; 10 shows that the lower end belongs to the stretch. 25 lies
  // outside, so both the number and the stretch stay and the code remains 0.
  for (const Case& k : {Case{"15", 13, "KM 15", 0}, Case{"25", 0, "KM 10-20", 1},
                        Case{"10", 13, "KM 10", 0}}) {
    auto p = Make();
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "RODOVIA BR 116", k.number);
    result.SetStreetElementListText(s, 9, Text("KM 10-20"));
    MatchState state(&allocator);
    state.m_rows.AppendNew();
    state.m_aResults[0].m_i32Quality = 4;
    CandidateAttributes perMatch(&allocator);
    p->FinishResultStreet(result, state, perMatch);
    EXPECT_EQ(perMatch.m_i32RangeCode, k.code) << k.number;
    EXPECT_EQ(List(result, s, 9), k.addInfo) << k.number;
    EXPECT_EQ(result.GetStreetPartCount(s), k.parts) << k.number;
  }
}

TEST_F(BrazilianKilometreMarkersTest, AMarkerTheResultNameRepeatsIsDropped) {
  auto p = Make();
  CandidateRecord result(&allocator);
  const std::uint64_t s = AddStreet(result, "RODOVIA BR 116 KM 23");
  result.SetStreetElementListText(s, 9, Text("km 23"));
  MatchState state(&allocator);
  state.m_rows.AppendNew();
  CandidateAttributes perMatch(&allocator);
  // Code 4 would normally put 6 into the extended code of the first street match. Dropping the
  // repeated marker must also clear the code, or the match would be marked for a marker that is no
  // longer there. The lower-case km 23 shows that letter case does not matter.
  perMatch.m_i32RangeCode = 4;
  p->FinishResultStreet(result, state, perMatch);
  EXPECT_EQ(List(result, s, 9), "");
  EXPECT_EQ(perMatch.m_i32RangeCode, 0);
  EXPECT_EQ(state.MatchAt(0, kTermStreet)->m_i32ExtendedCode, 0);
}

TEST_F(BrazilianKilometreMarkersTest, TheRangeCodeMarksTheStreetMatches) {
  for (const std::int32_t code : {4, 7, 13}) {
    auto p = Make();
    CandidateRecord result(&allocator);
    AddStreet(result, "RODOVIA BR 116");
    AddStreet(result, "RODOVIA BR 101");
    MatchState state(&allocator);
    // The state starts with one row although the result has two streets; the call has to bring it
    // to two before the second match can be marked.
    state.m_rows.AppendNew();
    CandidateAttributes perMatch(&allocator);
    perMatch.m_i32RangeCode = code;
    p->FinishResultStreet(result, state, perMatch);
    ASSERT_EQ(state.m_rows.Count(), 2u);
    const ElementMatch& first = *state.MatchAt(0, kTermStreet);
    const ElementMatch& second = *state.MatchAt(1, kTermStreet);
    // Code 4 shows in the first match as extended code 6, code 7 as quality 7, and code 13 leaves
    // that match untouched. The second match always gets a kind and a quality: 2 and 4 for code 4,
    // 4 and 7 for code 7, 6 and 13 for code 13.
    EXPECT_EQ(first.m_i32ExtendedCode, code == 4 ? 6 : 0) << code;
    EXPECT_EQ(first.m_i32Quality, code == 7 ? 7 : 0) << code;
    EXPECT_EQ(second.m_i32Kind, code == 13 ? 6 : code == 7 ? 4 : 2) << code;
    EXPECT_EQ(second.m_i32Quality, code == 13 ? 13 : code == 7 ? 7 : 4) << code;
  }
}

}  // namespace
}  // namespace QV
