// The single-line predicates that read only the candidate and the text.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// The using declarations re-expose two processor members, so a test can set the strict flag and
// the upper-cased input line by hand and call one predicate without running the whole filter.
class SingleLineProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bSingleLineOnly;
  using CountryProcessor::m_usSingleLineText;
};

class SingleLineCandidatePredicatesTest : public CountryProcessorFixture {};

// A street can count twice, once for a number part and once for a name, while a street with
// neither counts nothing. The final 4 is 2 for the street, 0 for the empty building, and 1 each
// for the locality and the postal code, which count even without text.
TEST_F(SingleLineCandidatePredicatesTest, FilledEntriesOfStreetsAndPlaces) {
  SingleLineProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord c(&allocator);
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  EXPECT_EQ(p.CountFilledEntries(c), 0u);  // bare, no number part
  c.AddStreetPart(s, 0, 0);
  EXPECT_EQ(p.CountFilledEntries(c), 1u);  // a house number
  c.SetStreetElementListText(s, 2, Text("HAUPTSTRASSE"));
  EXPECT_EQ(p.CountFilledEntries(c), 2u);
  c.AddBuildingEntry(0x1, 0, 0);           // empty, no part
  c.AddLocalityEntry(0x1);
  c.AddPostalCodeEntry(0x1);
  EXPECT_EQ(p.CountFilledEntries(c), 4u);
}

// With the flag at 0 a street name is enough to keep a candidate; with it at 1 only a place is.
// The lenient call has to come first, because the strict one deactivates the same record.
TEST_F(SingleLineCandidatePredicatesTest, PlacelessCandidatesDropped) {
  SingleLineProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord named(&allocator);
  named.SetStreetElementListText(named.AddStreetEntry(0x1, 0, 0), 2, Text("HAUPTSTRASSE"));
  p.DropPlacelessCandidate(named);
  EXPECT_TRUE(named.IsActive());
  p.m_bSingleLineOnly = 1;
  p.DropPlacelessCandidate(named);
  EXPECT_FALSE(named.IsActive());
  // Back to lenient, so that the nameless street is dropped for being empty and not for lacking a
  // place.
  p.m_bSingleLineOnly = 0;
  CandidateRecord bare(&allocator);
  bare.AddStreetEntry(0x1, 0, 0);
  p.DropPlacelessCandidate(bare);
  EXPECT_FALSE(bare.IsActive());
  CandidateRecord placed(&allocator);
  placed.AddLocalityEntry(0x1);
  p.m_bSingleLineOnly = 1;
  p.DropPlacelessCandidate(placed);
  EXPECT_TRUE(placed.IsActive());
}

TEST_F(SingleLineCandidatePredicatesTest, WholeInputStreetOfFewerThanSixWords) {
  SingleLineProbe p(Arguments(Country::kDEU, kProcessBatch));
  // Returns the street text as the record itself renders it, so the input line matches the
  // candidate exactly and the other conditions decide the outcome.
  auto street = [&](CandidateRecord& c, const char* name) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    c.SetStreetElementListText(s, 4, Text("12"));
    UniString text;
    c.AddressRecord::GetStreetText(0, text, true, true);
    return text;
  };
  CandidateRecord c(&allocator);
  p.m_usSingleLineText = street(c, "AM ALTEN MARKT");
  EXPECT_TRUE(p.IsWholeInputStreet(c));
  CandidateRecord six(&allocator);
  // Five name words plus the number 12 make six, one too many; the first street has three plus
  // one.
  p.m_usSingleLineText = street(six, "AN DER ALTEN HOHEN MAUER");
  EXPECT_EQ(p.m_usSingleLineText.CountWords(), 6);
  EXPECT_FALSE(p.IsWholeInputStreet(six));
  // Another text, or a locality beside the street: false.
  p.m_usSingleLineText = Text("12 AM MARKT");
  EXPECT_FALSE(p.IsWholeInputStreet(c));
  CandidateRecord placed(&allocator);
  p.m_usSingleLineText = street(placed, "AM ALTEN MARKT");
  // The text still matches and is short enough, so the added locality alone turns the answer to
  // false.
  placed.AddLocalityEntry(0x1);
  EXPECT_FALSE(p.IsWholeInputStreet(placed));
}

}  // namespace
}  // namespace QV
