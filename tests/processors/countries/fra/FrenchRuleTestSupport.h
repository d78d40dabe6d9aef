// The French country rules' surroundings for the tests: a processor that
// opens its candidate lists, candidates that start at depth 5 (a rule's
// copy gets no rule pass of its own) and readers of entry texts.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHRULETESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHRULETESTSUPPORT_H

#include <memory>
#include <string>

#include "support/refdb/FrenchReference.h"
#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV::ProcessorTesting {

// Gives the rule tests a processor whose protected candidate lists can be filled and read, and a
// fixture that builds records in a few calls. A test adds a search candidate, fills it through the
// static builders, calls one rule or the whole dispatcher and then reads the copies. Search
// candidates and copies live in two separate lists of the processor, so the copy count starts at
// zero however many candidates a test adds. The builders return the index of the new entry, which
// the rules and the text readers take as their argument.
class OpenProcessorFRA : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  // The record stays in the processor's list and the caller gets a reference to it. Pass depth 0
  // when the copies should run through the rules as well.
  CandidateRecord& AddSearchCandidate(std::uint64_t depth = 5) {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = depth;
    return c;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  // The index is not checked here, so tests assert CopyCount first.
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  bool LocalitySplit() const { return m_bLocalitySplit != 0; }
};

// The builders fill the level, text, origin and flags that the rules look at, and the readers
// return narrow strings that compare directly with literals.
class FrenchRuleFixture : public FrenchProcessorFixture {
 protected:
  // Reference data is off by default. When it is asked for, the database has to be set up before
  // the processor is constructed, as the order of the two steps below shows.
  std::unique_ptr<OpenProcessorFRA> MakeOpen(bool withReference = false) {
    if (withReference) {
      Testing::ReferenceDataWriter writer = Testing::FrenchReference();
      UseDatabase(writer, "FRA5BI.MD");
    }
    return std::make_unique<OpenProcessorFRA>(Arguments(Country::kFRA, kProcessBatch));
  }
  // A street of the given level with name and, when given, a number part;
  // origin reference and flags as given.
  static std::uint64_t Street(CandidateRecord& c, std::uint32_t level, const char* name,
                              const char* number, std::int64_t origin = 0,
                              std::uint32_t flags = 0) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    // An empty name leaves the element list unset instead of storing an empty text. List 2 is the
    // street name; the tests read the street type from list 3 and a word after the name from list
    // 4.
    if (*name != 0) c.SetStreetElementListText(s, 2, Text(name));
    // A null number means no part at all, which rules can tell apart from an existing part.
    if (number != nullptr) {
      const std::uint64_t p = c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, p, 0, Text(number));
    }
    // The origin places the entry among the input lines: rules compare it to find entries of the
    // previous or next line, such as 5 beside a street with 4.
    c.SetStreetTokenInfo1(s, origin);
    c.SetStreetTokenInfo3(s, flags);
    return s;
  }
  static std::uint64_t Building(CandidateRecord& c, std::uint32_t level, const char* name,
                                std::int64_t origin = 0, std::uint32_t flags = 0) {
    const std::uint64_t b = c.AddBuildingEntry(level, 0, 0);
    // Building and sub-building names go into list 1, not list 2 as for streets.
    if (*name != 0) c.SetBuildingElementListText(b, 1, Text(name));
    c.SetBuildingTokenInfo1(b, origin);
    c.SetBuildingTokenInfo3(b, flags);
    return b;
  }
  static std::uint64_t SubBuilding(CandidateRecord& c, std::uint32_t level, const char* name,
                                   const char* number, std::int64_t origin = 0,
                                   std::uint32_t flags = 0) {
    const std::uint64_t u = c.AddSubBuildingEntry(level, 0, 0);
    if (*name != 0) c.SetSubBuildingElementListText(u, 1, Text(name));
    if (number != nullptr) {
      // The part is created inside the call and its index goes straight into the setter.
      c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text(number));
    }
    c.SetSubBuildingTokenInfo1(u, origin);
    c.SetSubBuildingTokenInfo3(u, flags);
    return u;
  }
  static std::uint64_t Locality(CandidateRecord& c, std::uint32_t level, const char* name,
                                std::int64_t origin = 0, std::uint32_t flags = 0) {
    const std::uint64_t l = c.AddLocalityEntry(level);
    c.SetLocalityElementListText(l, 1, Text(name));
    c.SetLocalityTokenInfo1(l, origin);
    c.SetLocalityTokenInfo3(l, flags);
    return l;
  }
  static std::uint64_t Residue(CandidateRecord& c, const char* text, std::int64_t origin,
                               std::uint32_t flags = 0) {
    // Residues take no level from the caller; each one gets the same fixed level value.
    const std::uint64_t r = c.AddResidueEntry(0x80000000u, 0);
    c.SetResidueElementListText(r, 0, Text(text));
    c.SetResidueTokenInfo1(r, origin);
    c.SetResidueTokenInfo3(r, flags);
    return r;
  }
  static std::string StreetList(const CandidateRecord& c, std::uint64_t s, int e) {
    return Narrow(c.GetStreetElementList(s, e).JoinText());
  }
  // Reads the number through GetStreetText and not from a single part, so a suffix is included, as
  // in "12 BIS".
  static std::string HouseNumber(const CandidateRecord& c, std::uint64_t s) {
    UniString t(c.GetAllocator());
    c.GetStreetText(s, t, true);
    return Narrow(t);
  }
  static std::string BuildingList(const CandidateRecord& c, std::uint64_t b, int e) {
    return Narrow(c.GetBuildingElementList(b, e).JoinText());
  }
  static std::string BuildingNumber(const CandidateRecord& c, std::uint64_t b) {
    // Checks the count first because part 0 may not exist; a building without a number reads as an
    // empty string.
    return c.GetBuildingPartCount(b) == 0
               ? std::string()
               : Narrow(c.GetBuildingPartElementList(b, 0, 0).JoinText());
  }
  static std::string SubBuildingList(const CandidateRecord& c, std::uint64_t u, int e) {
    return Narrow(c.GetSubBuildingElementList(u, e).JoinText());
  }
  static std::string LocalityList(const CandidateRecord& c, std::uint64_t l, int e) {
    return Narrow(c.GetLocalityElementList(l, e).JoinText());
  }
  static std::string ResidueList(const CandidateRecord& c, std::uint64_t r, int e) {
    return Narrow(c.GetResidueElementList(r, e).JoinText());
  }
  static std::string OrganizationList(const CandidateRecord& c, std::uint64_t o, int e) {
    return Narrow(c.GetOrganizationElementList(o, e).JoinText());
  }
  // Rule history is a bit set: a rule numbered n is recorded in set 2 as bit n, so number 0 gives
  // the value 1.
  static bool HasSet2Bit(const CandidateRecord& c, std::uint32_t bit) {
    return (c.m_aui64RuleSets[2] >> bit & 1u) != 0;
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_FRA_FRENCHRULETESTSUPPORT_H
