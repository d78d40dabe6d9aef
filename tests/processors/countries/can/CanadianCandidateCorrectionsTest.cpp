// Canadian candidate corrections: the repairs before the rules, the
// completion of streets, house numbers and units, the unit-only skip and
// the province filter.

#include <string>

#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Candidates are built by hand, one correction step is run on them, and the same candidate is read
// back, since these steps change it in place instead of adding copies. This class only makes an
// inherited completion method public, so that the house-number split can be reached through the
// base as well as the steps called directly. The fixture below adds readers for delivery services
// and residue, the place where removed texts end up. The province filter differs from the rest:
// its effect on one candidate depends on the others in the processor, so its test always adds a
// second one.
class CorrectionProcessor : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessor::CompleteCandidateElements;
};

class CanadianCandidateCorrectionsTest : public CanadianRuleFixture {
 protected:
  static std::string Service(const CandidateRecord& c, std::uint64_t d) {
    return Narrow(c.GetDeliveryServiceElementList(d, 1).JoinText());
  }
  // Joins the residue entries with '|' in entry order, so a single comparison checks both the
  // texts and their order.
  static std::string Residue(const CandidateRecord& c) {
    std::string out;
    for (std::uint64_t r = 0; r < c.residueEntries.Count(); ++r) {
      UniString t(c.GetAllocator());
      c.GetResidueText(r, t);
      out += (out.empty() ? "" : "|") + Narrow(t);
    }
    return out;
  }
};

TEST_F(CanadianCandidateCorrectionsTest, SingleStreetRepairsBeforeTheRules) {
  struct Case {
    const char* leadingType;
    const char* name;
    const char* number;
    const char* expectName;
    const char* expectLeading;
    const char* expectTrailing;
    const char* expectDirectional;
    const char* expectNumber;
  };
  // In the ST, E, 101 case the values change places: 101 leaves the house number and becomes the
  // name, E moves from the name to the directional, and ST moves from the leading to the trailing
  // type. With AVE, E, 12 nothing moves, because the type is not ST and the number does not end in
  // E. A moved directional is upper-cased (w gives W), while a joined range road keeps its typed
  // case.
  const Case cases[] = {
      // Range roads: only "RANGE" (RG, RGE) before a name starting "ROAD"/"RD",
      // or the range and road words together before the road's number.
      {"RANGE", "ROAD 12", nullptr, "RANGE ROAD 12", "", "", "", ""},
      {"Rge", "rd 4", nullptr, "Rge rd 4", "", "", "", ""},
      {"ROAD", "RANGE 12", nullptr, "RANGE 12", "ROAD", "", "", ""},
      {"Rge Rd", "232", nullptr, "Rge Rd 232", "", "", "", ""},
      {"RANGE ROAD", "232", nullptr, "RANGE ROAD 232", "", "", "", ""},
      {"RANGE RD", "MAIN", nullptr, "MAIN", "RANGE RD", "", "", ""},
      // A numbered street with a directional: "ST" before it, or a number
      // ending in E.
      {"ST", "E", "101", "101", "", "ST", "E", ""},
      {"AVE", "w", "12E", "12E", "", "AVE", "W", ""},
      {"AVE", "E", "12", "E", "AVE", "", "", "12"},
      {"ST", "MAIN", "101", "MAIN", "ST", "", "", "101"},
      // The French type after the name.
      {nullptr, "PRINCIPALE RUE", nullptr, "PRINCIPALE", "", "RUE", "", ""},
      {nullptr, "MAIN RUES", nullptr, "MAIN RUES", "", "", "", ""},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, k.name, k.number);
    // A null leading type leaves list 3 empty, which the cases with a French type behind the name
    // rely on.
    if (k.leadingType != nullptr) c.SetStreetElementListText(s, 3, Text(k.leadingType));
    p->CorrectCandidateStreets(c);
    EXPECT_EQ(List(c, s, 2), k.expectName) << k.name;
    EXPECT_EQ(List(c, s, 3), k.expectLeading) << k.name;
    EXPECT_EQ(List(c, s, 4), k.expectTrailing) << k.name;
    EXPECT_EQ(List(c, s, 6), k.expectDirectional) << k.name;
    EXPECT_EQ(StreetNumber(c, s), k.expectNumber) << k.name;
  }
}

TEST_F(CanadianCandidateCorrectionsTest, NumberedStreetNeedsNoUnit) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, "E", "101");
  c.SetStreetElementListText(s, 3, Text("ST"));
  // This is the ST, E, 101 case of the table above plus one unit entry. Even an entry without any
  // text is enough to keep 101 as the house number.
  c.AddSubBuildingEntry(0x1, 0, 0);
  p->CorrectCandidateStreets(c);
  EXPECT_EQ(List(c, s, 2), "E");
  EXPECT_EQ(StreetNumber(c, s), "101");
}

TEST_F(CanadianCandidateCorrectionsTest, OfTwoDeliveryServicesTheStrongerClassStays) {
  struct Case {
    const char* first;
    const char* second;
    const char* third;
    const char* kept;
    const char* residue;
  };
  // In pairs GD wins over RR, and both RR and SS win over PO BOX, whichever comes first. The row
  // with three services fixes its own outcome: RR stays, and GD reaches the residue before PO BOX.
  const Case cases[] = {
      {"RR", "GD", nullptr, "GD", "RR"},
      {"GD", "RR", nullptr, "GD", "RR"},
      {"PO BOX", "RR", nullptr, "RR", "PO BOX"},
      {"SS", "PO BOX", nullptr, "SS", "PO BOX"},
      {"PO BOX", "RR", "GD", "RR", "GD|PO BOX"},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    std::uint32_t level = 1;
    for (const char* type : {k.first, k.second, k.third}) {
      if (type == nullptr) continue;
      // The shift gives the services the flags 0x1, 0x2 and 0x4 in turn; a skipped null entry does
      // not use up a bit.
      const std::uint64_t d = c.AddDeliveryServiceEntry(1u << (level++ - 1));
      c.SetDeliveryServiceElementListText(d, 1, Text(type));
    }
    p->CorrectCandidateStreets(c);
    ASSERT_EQ(c.GetDeliveryServiceCount(), 1u) << k.kept;
    EXPECT_EQ(Service(c, 0), k.kept);
    // The service that stays ends at level 1 even when it was added second or later, as GD is in
    // the first case.
    EXPECT_EQ(c.GetDeliveryServiceLevel(0), 1u) << k.kept;
    EXPECT_EQ(Residue(c), k.residue);
  }
  // Two of one class, or a word of no class: both stay.
  for (const char* second : {"RURAL ROUTE", "MAIN"}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(1), 1, Text("RR"));
    // RURAL ROUTE falls into the same class as RR and MAIN into none, so there is no stronger
    // class that could push the other entry out.
    c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(0x2), 1, Text(second));
    p->CorrectCandidateStreets(c);
    EXPECT_EQ(c.GetDeliveryServiceCount(), 2u) << second;
  }
}

TEST_F(CanadianCandidateCorrectionsTest, PostalCodeInsideABuildingGoesToTheResidue) {
  // The texts are the same in both rounds, so the building's token info alone decides: with 4 the
  // entry is removed, with 2 it stays.
  for (const std::uint32_t origin : {4u, 2u}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t pc = c.AddPostalCodeEntry(0x1);
    c.SetPostalCodeElementListText(pc, 3, Text("K1A0B1"));
    c.SetPostalCodeTokenInfo3(pc, 64);
    const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(b, 1, Text("TOWER K1A0B1"));
    c.SetBuildingTokenInfo3(b, origin);
    p->CorrectCandidateStreets(c);
    EXPECT_EQ(c.GetBuildingCount(), origin == 4 ? 0u : 1u) << origin;
    // The whole building text moves, TOWER included, not just the postal code inside it.
    EXPECT_EQ(Residue(c), origin == 4 ? "TOWER K1A0B1" : "") << origin;
  }
}

TEST_F(CanadianCandidateCorrectionsTest, StreetTypesAndDirectionalsLeaveTheName) {
  struct Case {
    const char* name;
    const char* expectName;
    const char* expectType;
    const char* expectDirectional;
  };
  // Words are taken from the end of the name: MAIN ST NORTH EAST first gives up NORTH EAST, then
  // ST, and MAIN remains. A name consisting of E alone is used up completely and left empty. Names
  // that lose a word come out in upper case; Elm Glade loses none and keeps its case.
  const Case cases[] = {
      {"MAIN ST NORTH EAST", "MAIN", "ST", "NORTH EAST"},
      {"OAK E", "OAK", "", "E"},
      {"Main St", "MAIN", "ST", ""},
      {"Elm Glade", "Elm Glade", "", ""},
      {"E", "", "", "E"},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, k.name);
    p->CompleteStreetEntries(c);
    EXPECT_EQ(List(c, s, 2), k.expectName) << k.name;
    EXPECT_EQ(List(c, s, 4), k.expectType) << k.name;
    EXPECT_EQ(List(c, s, 6), k.expectDirectional) << k.name;
  }
  // After a rewritten entry a plain name is upper-cased; an entry with a
  // type of its own is left alone.
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate();
  // The order of the entries matters. Oak Ave is rewritten first, and that is why the later Elm
  // Glade is upper-cased here although it stayed untouched as the only street in the table above.
  Street(c, "Oak Ave");
  const std::uint64_t typed = Street(c, "Pine N", nullptr, 0x2);
  c.SetStreetElementListText(typed, 3, Text("RUE"));
  const std::uint64_t plain = Street(c, "Elm Glade", nullptr, 0x4);
  p->CompleteStreetEntries(c);
  EXPECT_EQ(List(c, typed, 2), "Pine N");
  EXPECT_EQ(List(c, plain, 2), "ELM GLADE");
}

TEST_F(CanadianCandidateCorrectionsTest, UnitBeforeTheHouseNumberWithAHyphen) {
  struct Case {
    const char* number;
    bool unit;
    const char* expectNumber;
    const char* expectUnit;
  };
  // The split needs digits only on both sides of the hyphen, neither side empty, and no unit yet:
  // 12-345 gives unit 12 and house number 345. A letter on either side, as in 12-A5 or 1A-5, keeps
  // the number whole.
  const Case cases[] = {
      {"12-345", false, "345", "12"},
      {"12-A5", false, "12-A5", nullptr},
      {"1A-5", false, "1A-5", nullptr},
      {"-5", false, "-5", nullptr},
      {"12-", false, "12-", nullptr},
      {"12-345", true, "12-345", nullptr},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor<CorrectionProcessor>();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, "MAIN ST", k.number);
    if (k.unit) c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x1, 0, 0), 3, Text("APT"));
    // Reached through the element completion of the base.
    p->CompleteCandidateElements(c);
    EXPECT_EQ(StreetNumber(c, s), k.expectNumber) << k.number;
    if (k.expectUnit == nullptr) {
      // Where no split is expected, the unit count must be exactly what the case began with: one
      // if it brought its own unit, otherwise none.
      EXPECT_EQ(c.GetSubBuildingCount(), k.unit ? 1u : 0u) << k.number;
      continue;
    }
    ASSERT_EQ(c.GetSubBuildingCount(), 1u) << k.number;
    // The unit made by the split carries 0x40 beside the level bit 0x1, unlike the units added by
    // hand in these tests, which have the level bit only.
    EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x41u) << k.number;
    EXPECT_EQ(UnitNumber(c, 0), k.expectUnit) << k.number;
  }
}

TEST_F(CanadianCandidateCorrectionsTest, UnitDesignatorGluedToItsNumber) {
  struct Case {
    int list;
    const char* text;
    int expectList;
    const char* expectHead;
    const char* expectNumber;
  };
  // The number may touch the word (apt12) or follow a blank, and may end in one letter: 4B is
  // split off, 4BC is not. The head is upper-cased. A whole text in list 0 moves to list 3 if its
  // head is a unit word such as APT, otherwise to list 1, as with WEST WING.
  const Case cases[] = {
      {3, "apt12", 3, "APT", "12"},
      {1, "UNIT 4B", 1, "UNIT", "4B"},
      {3, "SUITE", 3, "SUITE", ""},
      {3, "PH 4BC", 3, "PH 4BC", ""},
      // Written as a whole: a unit word becomes the descriptor.
      {0, "APT 5", 3, "APT", "5"},
      {0, "WEST WING 2", 1, "WEST WING", "2"},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(u, k.list, Text(k.text));
    p->CompleteSubBuildingEntries(c);
    EXPECT_EQ(Narrow(c.GetSubBuildingElementList(u, k.expectList).JoinText()), k.expectHead)
        << k.text;
    EXPECT_EQ(UnitNumber(c, u), k.expectNumber) << k.text;
    // Once a whole text has been split, list 0 must be empty, or the unit would hold the same
    // words twice.
    if (*k.expectNumber != 0 && k.list == 0) {
      EXPECT_TRUE(c.IsSubBuildingElementListEmpty(u, 0)) << k.text;
    }
  }
  // Only the first unit with a designator text is split; a whole-text unit
  // before it does not end the visit.
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t whole = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetSubBuildingElementListText(whole, 0, Text("APT 5"));
  const std::uint64_t first = c.AddSubBuildingEntry(0x2, 0, 0);
  c.SetSubBuildingElementListText(first, 3, Text("SUITE"));
  const std::uint64_t second = c.AddSubBuildingEntry(0x4, 0, 0);
  c.SetSubBuildingElementListText(second, 3, Text("APT7"));
  p->CompleteSubBuildingEntries(c);
  EXPECT_EQ(UnitNumber(c, whole), "5");
  // SUITE has no number to split off but still counts as the one designator visited, so APT7
  // behind it stays as it is.
  EXPECT_EQ(UnitNumber(c, second), "");
}

TEST_F(CanadianCandidateCorrectionsTest, TrailingUnitNumberSplit) {
  struct Case {
    const char* text;
    bool single;
    bool ok;
    const char* head;
    const char* tail;
  };
  // The flag "single" lets a lone letter stand as the number: APT B is split only with it, and B
  // alone then gives an empty head. More than one letter after the digits fails, and so does a
  // text that ends in a blank.
  const Case cases[] = {
      {"APT 12", false, true, "APT", "12"},
      {"APT 12B", false, true, "APT", "12B"},
      {"APT 12BC", false, false, "", ""},
      {"APT B", false, false, "", ""},
      {"APT B", true, true, "APT", "B"},
      {"B", true, true, "", "B"},
      {"B", false, false, "", ""},
      {"APT ", true, false, "", ""},
  };
  for (const Case& k : cases) {
    // Both outputs start filled, so the case with the empty head proves that old content is
    // overwritten. After a failed split they are not checked, and a caller should not use them.
    UniString head(Text("x")), tail(Text("y"));
    EXPECT_EQ(CountryProcessorCAN::SplitTrailingUnitNumber(Text(k.text), head, tail, k.single), k.ok)
        << k.text;
    if (!k.ok) continue;
    EXPECT_EQ(Narrow(head), k.head) << k.text;
    EXPECT_EQ(Narrow(tail), k.tail) << k.text;
  }
}

TEST_F(CanadianCandidateCorrectionsTest, UnitOnlyCandidateSkipsTheSearch) {
  auto make = [](CandidateRecord& c, const char* name) {
    Street(c, name);
    c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x1, 0, 0), 3, Text("APT"));
  };
  auto p = MakeProcessor();
  CandidateRecord& bare = p->AddSearchCandidate();
  // With a null name the candidate has a unit but neither a street name nor a postal code. Adding
  // either one, as the two candidates below do, makes it searchable again.
  make(bare, nullptr);
  EXPECT_TRUE(p->IsInputUnmatchable(bare));
  CandidateRecord& named = p->AddSearchCandidate();
  make(named, "MAIN");
  EXPECT_FALSE(p->IsInputUnmatchable(named));
  CandidateRecord& withPostalCode = p->AddSearchCandidate();
  make(withPostalCode, nullptr);
  withPostalCode.SetPostalCodeElementListText(withPostalCode.AddPostalCodeEntry(0x1), 3,
                                              Text("K1A0B1"));
  EXPECT_FALSE(p->IsInputUnmatchable(withPostalCode));
}

TEST_F(CanadianCandidateCorrectionsTest, ProvinceFilterKeepsCandidatesWithACanadianProvince) {
  struct Case {
    const char* province;
    const char* locality;
    bool passes;
    const char* newProvince;
  };
  // Short forms count only in the province field: qc passes there, but NB as a locality does not.
  // A full province name typed as the locality passes, and it is moved to the province only when
  // that field is empty, so NOWHERE with ONTARIO passes without a new province.
  const Case cases[] = {
      {"ONTARIO", nullptr, true, nullptr},
      {"qc", nullptr, true, nullptr},
      {nullptr, "Quebec", true, "QUEBEC"},
      {nullptr, "NB", false, nullptr},
      {"NOWHERE", "ONTARIO", true, nullptr},
      {nullptr, "OTTAWA", false, nullptr},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    if (k.province != nullptr) {
      c.SetProvinceElementListText(c.AddProvinceEntry(0x1), 2, Text(k.province));
    }
    if (k.locality != nullptr) {
      c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, Text(k.locality));
    }
    // The second candidate has no valid province. Whether it is switched off shows whether the
    // first one passed.
    CandidateRecord& other = p->AddSearchCandidate();
    other.SetProvinceElementListText(other.AddProvinceEntry(0x1), 2, Text("NOWHERE"));
    p->FilterCandidates();
    const char* name = k.province != nullptr ? k.province : k.locality;
    // The first candidate stays active in every case: either it passes, or no candidate does and
    // the filter then drops none of them.
    EXPECT_EQ(c.IsActive(), true) << name;
    EXPECT_EQ(other.IsActive(), !k.passes) << name;
    if (k.newProvince == nullptr) continue;
    ASSERT_EQ(c.GetProvinceCount(), 1u) << name;
    EXPECT_EQ(Narrow(c.GetProvinceElementList(0, 3).JoinText()), k.newProvince);
    EXPECT_EQ(c.GetLocalityCount(), 0u);
  }
}

}  // namespace
}  // namespace QV
