// Candidate element marking: the street terms, the repairs written back
// into the candidate and the overlong house numbers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/terms/InputTermRow.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// The tests build small candidate records by hand, run the street marking or the marking of the
// whole candidate on them, and check both results: the term rows that the processor fills and the
// elements that remain in the record. The probe only republishes base members through
// using-declarations, so the base class code runs on its own state. A typical test calls Make
// first, then builds a CandidateRecord on the fixture's allocator, marks it and reads row
// kTermStreet. The marking edits the record in place, so element texts and part counts are
// compared after the call.
class MarkingProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_aCandidateTable;
  using CountryProcessor::m_bMaxHouseNumberDigits;
  using CountryProcessor::m_bRedistributeText;
  using CountryProcessor::m_candidateMarks;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_rankingSwitches;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::MarkCandidateElements;
  using CountryProcessor::MarkStreetEntry;
  using CountryProcessor::HasResultNote;
};

class CandidateElementMarkingTest : public CountryProcessorFixture {
 protected:
  // The parse candidate is added before the processor is constructed from the fixture's arguments.
  // The tests then use index 0 of the processor's candidates and of its candidate table.
  std::unique_ptr<MarkingProbe> Make(std::int32_t country) {
    AddParseCandidates(1);
    return std::make_unique<MarkingProbe>(Arguments(country, kProcessBatch));
  }
  // A candidate with one level-1 street `name` and, when given, `number`.
  std::uint64_t Street(CandidateRecord& c, const char* name, const char* number = nullptr) {
    // The name goes into element list 2 of the street, the number into list 0 of its first part.
    // In an empty record the returned index is 0, which is why several tests pass a literal 0 as
    // the street index.
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    if (number != nullptr) {
      // The part is created only together with a number, so a street without a number has no part
      // at all instead of an empty one.
      c.AddStreetPart(s, 0x1, 0);
      c.SetStreetPartElementListText(s, 0, 0, Text(number));
    }
    return s;
  }
  // The texts of the list are joined, so an empty list compares equal to "".
  static std::string List(const CandidateRecord& c, std::uint64_t s, int e) {
    return Narrow(c.GetStreetElementList(s, e).JoinText());
  }
};

TEST_F(CandidateElementMarkingTest, StreetTermWithNumberAndFlags) {
  auto p = Make(Country::kDEU);
  CandidateRecord c(&allocator);
  Street(c, "Chausseestraße", "10");
  p->MarkStreetEntry(c, 0, 0, 1);
  const InputTermRow& streets = p->m_inputTermRows[kTermStreet];
  ASSERT_EQ(streets.Count(), 1u);
  // The term is upper-cased but the sharp s stays one character and does not become "SS". The
  // literal is split before the E because E is a hex digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(Narrow(streets[0].m_usEntryText), "CHAUSSEESTRA\xC3\x9F" "E");
  EXPECT_EQ(Narrow(streets[0].m_usNumberText), "10");
  EXPECT_EQ(streets[0].m_i64Level, 1);
  // The mask looks at three bits: 0x4 and 0x8 must be set and 0x2000 must be clear.
  // StreetMarkingHooks shows that 0x8 depends on the term having a number.
  EXPECT_EQ(p->m_aCandidateTable[0].m_ui32Flags & 0x200C, 0xCu);
}

TEST_F(CandidateElementMarkingTest, CandidateWithoutStreetKeepsItsOtherElements) {
  auto p = Make(Country::kDEU);
  CandidateRecord c(&allocator);
  const std::uint64_t l = c.AddLocalityEntry(0x1);
  c.SetLocalityElementListText(l, 1, Text("BERLIN"));
  p->MarkCandidateElements(c);
  // A missing street does not end the marking: it leaves note 28 and an empty street row, and the
  // locality is still filed as a term.
  EXPECT_TRUE(p->HasResultNote(28));
  EXPECT_EQ(p->m_inputTermRows[kTermStreet].Count(), 0u);
  EXPECT_EQ(p->m_inputTermRows[kTermLocality].Count(), 1u);
}

TEST_F(CandidateElementMarkingTest, APlaceOnlyCandidateIsMarkedAndACityStateHasItsLocality) {
  struct Case {
    std::int32_t country;
    bool street;
    bool placeOnly;
    bool cityState;
  };
  const Case cases[] = {
      {Country::kDEU, false, true, false},
      {Country::kDEU, true, false, false},
      {Country::kSGP, false, true, true},
  };
  for (const Case& k : cases) {
    // Make adds a parse candidate on each pass, so the list is emptied first; otherwise the
    // candidates of earlier cases would still be there for the next processor.
    parseCandidates.Clear();
    auto p = Make(k.country);
    // This test marks the processor's own candidate 0 instead of a separate record. Streets it
    // already holds are removed, so that k.street alone decides whether the candidate has one.
    CandidateRecord& c = p->m_candidates[0];
    while (c.GetStreetCount() != 0) c.streetEntries.RemoveAt(0);
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 0, Text("10115"));
    if (k.street) Street(c, "CHAUSSEESTRASSE", "10");
    p->MarkCandidateElements(c);
    // Bit 0 of the marks belongs to candidate 0. The mark and the ranking switch must agree: both
    // are set without a street and both stay clear with one.
    EXPECT_EQ(TestBit(p->m_candidateMarks, 0), k.placeOnly) << k.country << " " << k.street;
    EXPECT_EQ(p->m_rankingSwitches.m_bPlaceOnlyCandidates, k.placeOnly ? 1 : 0) << k.country;
    // The test adds no locality in any case. The first and third cases differ only in the country,
    // so bit 0x40 comes from Singapore itself and not from an element of the record.
    EXPECT_EQ((p->m_aCandidateTable[0].m_ui32Flags & 0x40) != 0, k.cityState) << k.country;
  }
}

TEST_F(CandidateElementMarkingTest, LeadingHausWordIsTheTypeInGermanSpelling) {
  for (std::int32_t country : {std::int32_t{Country::kAUT}, std::int32_t{Country::kFRA}}) {
    auto p = Make(country);
    CandidateRecord c(&allocator);
    Street(c, "HAUS AM SEE");
    p->MarkStreetEntry(c, 0, 0, 1);
    const bool german = country == Country::kAUT;
    // For Austria the leading word moves from the name (list 2) to list 3, and "AM SEE" remains as
    // the name. For France the name stays whole and list 3 stays empty.
    EXPECT_EQ(List(c, 0, 3), german ? "HAUS" : "") << country;
    EXPECT_EQ(List(c, 0, 2), german ? "AM SEE" : "HAUS AM SEE") << country;
  }
}

TEST_F(CandidateElementMarkingTest, HouseNumberRepairs) {
  struct Case {
    std::int32_t country;
    const char* number;
    const char* term;     // the term's number
    const char* written;  // element 0 of the number part afterwards
    std::uint32_t fix;    // the candidate's change flags
  };
  // The term and the record are repaired separately. A German "12/A" gives the term "12 A" while
  // the record keeps its slash; Mexico keeps the slash in the term too, but still turns a
  // backslash into a blank. Only "12_14" and "12." are rewritten in the record, and only these set
  // 0x100. A lone "." is left alone and does not become an empty number.
  const Case cases[] = {
      {Country::kDEU, "12/A", "12 A", "12/A", 0},
      {Country::kDEU, "12\\A", "12 A", "12\\A", 0},
      {Country::kDEU, "12-A", "12-A", "12-A", 0},
      {Country::kDEU, "123", "123", "123", 0},
      {Country::kMEX, "12/A", "12/A", "12/A", 0},
      {Country::kMEX, "12\\A", "12 A", "12\\A", 0},
      {Country::kIRL, "12_14", "12-14", "12-14", 0x100},
      {Country::kDEU, "12.", "12", "12", 0x100},
      {Country::kDEU, ".", ".", ".", 0},
  };
  for (const Case& k : cases) {
    auto p = Make(k.country);
    CandidateRecord c(&allocator);
    Street(c, "HAUPTSTRASSE", k.number);
    p->MarkStreetEntry(c, 0, 0, 1);
    const InputTermRow& streets = p->m_inputTermRows[kTermStreet];
    ASSERT_EQ(streets.Count(), 1u) << k.number;
    EXPECT_EQ(Narrow(streets[0].m_usNumberText), k.term) << k.country << " " << k.number;
    EXPECT_EQ(Narrow(c.GetStreetPartElementList(0, 0, 0).JoinText()), k.written) << k.number;
    // The mask also covers 0x200, so the test fails if that bit is set in place of 0x100 or next
    // to it.
    EXPECT_EQ(c.m_aui32ChangeFlags[0] & 0x300, k.fix) << k.number;
  }
}

TEST_F(CandidateElementMarkingTest, OverlongHouseNumberLeavesTheStreet) {
  struct Case {
    std::int32_t country;
    const char* number;
    bool toPostalCode;
  };
  // A number that is too long moves to a postal code only for the German all-digit "101155". The
  // same digits in Great Britain, and the German "10115A" with its letter, end up in the residue.
  const Case cases[] = {
      {Country::kDEU, "101155", true},
      {Country::kGBR, "101155", false},
      {Country::kDEU, "10115A", false},
  };
  for (const Case& k : cases) {
    auto p = Make(k.country);
    // With a limit of 4, both the six digits of "101155" and the five of "10115A" are too many.
    p->m_bMaxHouseNumberDigits = 4;
    p->m_bRedistributeText = 1;
    CandidateRecord c(&allocator);
    Street(c, "HAUPTSTRASSE", k.number);
    p->MarkStreetEntry(c, 0, 0, 1);
    EXPECT_TRUE(p->HasResultNote(24)) << k.number;
    // The whole part is removed, not just emptied, and the two counts below show that its text
    // arrives in exactly one other place.
    EXPECT_EQ(c.GetStreetPartCount(0), 0u) << k.number;
    EXPECT_EQ(c.GetPostalCodeCount(), k.toPostalCode ? 1u : 0u) << k.number;
    EXPECT_EQ(c.GetResidueCount(), k.toPostalCode ? 0u : 1u) << k.number;
    if (k.toPostalCode) {
      // The moved number is stored in list 3 of the new postal code, not in list 0, where these
      // tests put an ordinary code.
      EXPECT_EQ(Narrow(c.GetPostalCodeElementList(0, 3).JoinText()), k.number);
    }
  }
}

// A type written together with the name (attribute bit 0x2) is appended to
// the name and to the full text once; the Austrian "MARKT" also stays the
// term's trailing type.
TEST_F(CandidateElementMarkingTest, TypeWrittenWithTheName) {
  struct Case {
    std::int32_t country;
    const char* type;
    const char* trailingType;
  };
  // The trailing type needs both the country and the word: Austria with "PLATZ" and Germany with
  // "MARKT" leave it empty.
  const Case cases[] = {
      {Country::kDEU, "PLATZ", ""},
      {Country::kAUT, "MARKT", "MARKT^^"},
      {Country::kAUT, "PLATZ", ""},
      {Country::kDEU, "MARKT", ""},
  };
  for (const Case& k : cases) {
    auto p = Make(k.country);
    CandidateRecord c(&allocator);
    const std::uint64_t s = c.AddStreetEntry(0x1, 0x2, 0);
    c.SetStreetElementListText(s, 2, Text("HAUPT"));
    c.SetStreetElementListText(s, 4, Text(k.type));
    p->MarkStreetEntry(c, 0, s, 1);
    const InputTermRow& streets = p->m_inputTermRows[kTermStreet];
    ASSERT_EQ(streets.Count(), 1u) << k.country << " " << k.type;
    // The type is joined without a blank, as in "HAUPTPLATZ". Comparing the full string in both
    // text fields would also catch a type appended twice.
    const std::string whole = std::string("HAUPT") + k.type;
    EXPECT_EQ(Narrow(streets[0].m_usEntryText), whole) << k.country << " " << k.type;
    EXPECT_EQ(Narrow(streets[0].m_usWorkingText), whole) << k.country << " " << k.type;
    EXPECT_EQ(Narrow(streets[0].m_usTrailingDescriptor), k.trailingType) << k.country << " " << k.type;
  }
}

// Colombia joins the number words of the street name in the term and notes
// it in the candidate's change flags; other countries keep the name.
TEST_F(CandidateElementMarkingTest, ColombianNumberWordsAreJoined) {
  for (std::int32_t country : {std::int32_t{Country::kCOL}, std::int32_t{Country::kDEU}}) {
    auto p = Make(country);
    CandidateRecord c(&allocator);
    Street(c, "CL 10 BIS 20");
    p->MarkStreetEntry(c, 0, 0, 1);
    const InputTermRow& streets = p->m_inputTermRows[kTermStreet];
    ASSERT_EQ(streets.Count(), 1u) << country;
    const bool col = country == Country::kCOL;
    // "BIS" shrinks to "B" and is attached to the number before it, so "10 BIS 20" becomes "10B
    // 20"; the second number stays separate.
    EXPECT_EQ(Narrow(streets[0].m_usEntryText), col ? "CL 10B 20" : "CL 10 BIS 20") << country;
    EXPECT_EQ(c.m_aui32ChangeFlags[0] & 0x40, col ? 0x40u : 0u) << country;
  }
}

// The country hooks of the street marking: a consumed additional text is
// not filed as a leftover term (the flag of the level still is), the
// number review decides the house-number flag, the term review what is
// filed.
TEST_F(CandidateElementMarkingTest, StreetMarkingHooks) {
  // Each switch turns on one override, and with all of them off the marking gives the plain result
  // of the first case. A difference in another row therefore comes from a single hook.
  struct HookProbe : MarkingProbe {
    using MarkingProbe::MarkingProbe;
    bool ConsumesAdditionalInfo(CandidateRecord&, std::uint64_t, const UniString&) override {
      return consume;
    }
    void GetRouteWords(CandidateRecord&, InputTerm& term) override {
      // Emptying the number here is enough to lose bit 0x8, so the flags drop from 0xC to 0x4. The
      // flag follows the term as this hook leaves it, not the number in the record.
      if (dropNumber) term.m_usNumberText.AssignUnits(nullptr, 0);
    }
    void GetStreetWords(InputTerm& term) override {
      if (rename) term.m_usEntryText = Text("NEBENSTRASSE");
    }
    bool consume = false;
    bool dropNumber = false;
    bool rename = false;
  };
  struct Case {
    bool consume, dropNumber, rename;
    std::uint64_t leftovers;
    std::uint32_t flags;
    const char* number;
    const char* name;
  };
  const Case cases[] = {
      {false, false, false, 1, 0xC, "10", "HAUPTSTRASSE"},
      {true, false, false, 0, 0xC, "10", "HAUPTSTRASSE"},
      {false, true, false, 1, 0x4, "", "HAUPTSTRASSE"},
      {false, false, true, 1, 0xC, "10", "NEBENSTRASSE"},
  };
  for (const Case& k : cases) {
    AddParseCandidates(1);
    HookProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.consume = k.consume;
    p.dropNumber = k.dropNumber;
    p.rename = k.rename;
    CandidateRecord c(&allocator);
    const std::uint64_t s = Street(c, "HAUPTSTRASSE", "10");
    // The text in list 9 is what the consume hook is asked about. Unless the hook returns true, it
    // becomes the one leftover term counted below.
    c.SetStreetElementListText(s, 9, Text("HINTERHAUS"));
    p.MarkStreetEntry(c, 0, s, 1);
    SCOPED_TRACE(testing::Message() << k.consume << k.dropNumber << k.rename);
    EXPECT_EQ(p.m_inputTermRows[kLeftoverTermRow].Count(), k.leftovers);
    EXPECT_EQ(p.m_aCandidateTable[0].m_ui32Flags & 0x200C, k.flags);
    const InputTermRow& streets = p.m_inputTermRows[kTermStreet];
    ASSERT_EQ(streets.Count(), 1u);
    EXPECT_EQ(Narrow(streets[0].m_usNumberText), k.number);
    EXPECT_EQ(Narrow(streets[0].m_usEntryText), k.name);
  }
}

}  // namespace
}  // namespace QV
