// The Brazilian rules that re-read whole elements: districts written as a
// second street, buildings that are localities, the street line cut into
// street, building and sub-building, and a first street that is an
// organisation.

#include <cstdint>
#include <limits>
#include <string>

#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Drives the rules that move whole elements between streets, buildings, sub-buildings, localities
// and organisations. A test adds the elements to one search candidate, passes their indexes to a
// rule and reads the outcome from the processor's first copy. The rules return false here whether
// or not they made a copy, so CopyCount is what shows that one applied. Removing an element shifts
// the ones behind it, which is why several checks read index 0 of the copy instead of the index
// used in the source.
class BrazilianElementMoveRulesTest : public BrazilianProcessorFixture {
 protected:
  // Element 2 carries the street's name, the same element the tests read back after a rule has
  // run.
  static std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t level, const char* name) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    return s;
  }
  static std::string Number(const CandidateRecord& c, std::uint64_t s) {
    // A street without parts has no part 0 to read, so the missing number is reported as empty
    // text.
    if (c.GetStreetPartCount(s) == 0) return "";
    return Narrow(c.GetStreetPartElementList(s, 0, 0).JoinText());
  }
};

TEST_F(BrazilianElementMoveRulesTest, ASecondStreetIsTheDistrictAndItsNumberTheHouseNumber) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t a = AddStreet(c, 0x1, "RUA X");
  // The leading 12 and the rest part ways: 12 becomes the number of RUA X, which had none, and
  // JARDIM AMERICA becomes the locality. Without the cut the number would end up inside the
  // district's name.
  const std::uint64_t b = AddStreet(c, 0x2, "12 JARDIM AMERICA");
  EXPECT_FALSE(p->SecondStreetToDependentLocality(c, a, b));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 2).JoinText()), "RUA X");
  EXPECT_EQ(Number(copy, 0), "12");
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  // 0x42 is the level-two bit 0x2 together with 0x40; a plain level-two entry would read 0x2.
  EXPECT_EQ(copy.GetLocalityLevelFlags(0), 0x42u);
  EXPECT_EQ(LocalityText(copy, 0), "JARDIM AMERICA");
  // The source survives this rule, unlike the organisation rule at the end, so the reading with
  // two streets can still compete.
  EXPECT_TRUE(c.IsActive());
}

TEST_F(BrazilianElementMoveRulesTest, ASecondStreetLeftEmptyGivesNoLocality) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate(0);
  const std::uint64_t a = AddStreet(c, 0x1, "RUA X");
  // The second street has no text at all. The rule still removes it from the copy but must not
  // leave a locality with an empty name in its place.
  const std::uint64_t b = c.AddStreetEntry(0x2, 0, 0);
  EXPECT_FALSE(p->SecondStreetToDependentLocality(c, a, b));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 0u);
}

TEST_F(BrazilianElementMoveRulesTest, ABuildingWithoutBlankIsALevelTwoLocality) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "CAMPINAS");
  const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(e, 1, Text("CAMBUI"));
  // A second building shows what happens to the rest when the first one moves out: TORRE slides to
  // index 0 of the copy and reports level 2.
  const std::uint64_t e2 = c.AddBuildingEntry(0x4, 0, 0);
  c.SetBuildingElementListText(e2, 1, Text("TORRE"));
  EXPECT_FALSE(p->BuildingToLocality(c, e, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(copy.GetBuildingLevel(0), 2u);
  ASSERT_EQ(copy.GetLocalityCount(), 2u);
  // The moved building is appended behind CAMPINAS, hence index 1, and gets the same 0x42 flags as
  // a district made from a second street.
  EXPECT_EQ(copy.GetLocalityLevelFlags(1), 0x42u);
  EXPECT_EQ(LocalityText(copy, 1), "CAMBUI");
}

TEST_F(BrazilianElementMoveRulesTest, ADependentLocalityContinuesTheStreetName) {
  // SEGUNDO may continue RUA DOM PEDRO, but a name that ends in a number, as RUA 12 does, is not
  // continued and gives no copy.
  for (const char* name : {"RUA DOM PEDRO", "RUA 12"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, name);
    const std::uint64_t d = AddLocality(c, 0x2, "SEGUNDO");
    const bool merged = std::string(name) == "RUA DOM PEDRO";
    EXPECT_FALSE(p->MergeDependentLocalityIntoStreet(c, a, d));
    ASSERT_EQ(p->CopyCount(), merged ? 1u : 0u) << name;
    if (merged) {
      EXPECT_EQ(Narrow(p->Copy(0).GetStreetElementList(a, 2).JoinText()), "RUA DOM PEDRO SEGUNDO");
      // The locality is used up by the merge; left in place, SEGUNDO would count both as street
      // name and as district.
      EXPECT_EQ(p->Copy(0).GetLocalityCount(), 0u);
    }
  }
}

// The three texts of one source item join in the order of their positions
// (ties: street, sub-building, building); positions far beyond any text
// cost nothing.
TEST_F(BrazilianElementMoveRulesTest, StreetBuildingAndSubBuildingJoinByPosition) {
  // Positions at the top of the 64-bit range show that only their order counts: adding to them
  // would overflow, and filling a text up to them could not be done.
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t street, building, sub;
    const char* joined;
  };
  // The first row has street 0, sub-building 1 and building 2, so CASA 2 comes before EDIFICIO
  // SOL. The third row has equal positions and falls back on the tie order, which gives the same
  // text.
  for (const Case& k : {Case{0, 2, 1, "RUA X CASA 2 EDIFICIO SOL"},
                        Case{3, 0, 1, "EDIFICIO SOL CASA 2 RUA X"},
                        Case{1, 1, 1, "RUA X CASA 2 EDIFICIO SOL"},
                        Case{kHuge, 0, kHuge - 1, "EDIFICIO SOL CASA 2 RUA X"}}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, "RUA X");
    const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(e, 1, Text("EDIFICIO SOL"));
    const std::uint64_t g = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(g, 1, Text("CASA 2"));
    for (std::uint64_t i : {std::uint64_t{0}}) {
      // The value 9 stands for one shared source item; the rule joins the three elements only if
      // they agree on it. All three have index 0, so one index serves them all.
      c.SetStreetTokenInfo1(i, 9);
      c.SetBuildingTokenInfo1(i, 9);
      c.SetSubBuildingTokenInfo1(i, 9);
    }
    // The second token info is the position inside that item and decides the order of the joined
    // name.
    c.SetStreetTokenInfo2(a, k.street);
    c.SetBuildingTokenInfo2(e, k.building);
    c.SetSubBuildingTokenInfo2(g, k.sub);
    EXPECT_FALSE(p->JoinStreetBuildingSubBuilding(c, a, e, g));
    ASSERT_EQ(p->CopyCount(), 1u) << k.joined;
    const CandidateRecord& copy = p->Copy(0);
    EXPECT_EQ(Narrow(copy.GetStreetElementList(a, 2).JoinText()), k.joined);
    EXPECT_EQ(copy.GetBuildingCount(), 0u);
    EXPECT_EQ(copy.GetSubBuildingCount(), 0u);
  }
  // Another source item: no join.
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t a = AddStreet(c, 0x1, "RUA X");
  const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
  const std::uint64_t g = c.AddSubBuildingEntry(0x1, 0, 0);
  // Only the building is given item 4, while the street and the sub-building keep the value they
  // were created with. The three no longer come from one item, so their positions cannot be
  // compared.
  c.SetBuildingTokenInfo1(e, 4);
  EXPECT_FALSE(p->JoinStreetBuildingSubBuilding(c, a, e, g));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(BrazilianElementMoveRulesTest, AFirstStreetBecomesTheOrganization) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "RUA X");
  const std::uint64_t b = AddStreet(c, 0x2, "PADARIA REAL");
  // The rule is told which street to take by index. Two streets and no organisation turn into one
  // of each in the copy.
  EXPECT_FALSE(p->FirstStreetToOrganization(c, b));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetOrganizationCount(), 1u);
  // The organisation reading replaces the source instead of standing beside it, so the source is
  // retired.
  EXPECT_FALSE(c.IsActive());
}

}  // namespace
}  // namespace QV
