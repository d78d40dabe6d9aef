// The Australian and New Zealand candidate rules: which repair a parse
// result gets, that the candidate itself is never edited, that a repair is
// made once, and the candidate limit up the chain.

#include <gtest/gtest.h>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// These tests build a candidate by hand, run it through the rules of a probe processor and read
// the repaired copies the probe collects. A copy is judged by its entries and its rule bit, and
// the source candidate by whether it is still active. Some repairs retire the source, while others
// leave it searchable beside the copy. Copies and repair history build up inside a processor, so
// tests and table cases start from a fresh Make() wherever an earlier repair could affect the
// result.
class AusCountryRulesTest : public AusTest {
 protected:
  // A candidate with a level-1 street named `name`.
  CandidateRecord& Street(AusProbe& p, const char* name, std::uint32_t flags = 0x1) {
    CandidateRecord& c = p.AddSearchCandidate();
    // The tests address this street as entry 0 later on, which holds because the candidate is new
    // and has no other street.
    const std::uint64_t s = c.AddStreetEntry(flags, 0, 0);
    c.SetStreetElementListText(s, 2, T(name));
    return c;
  }
  // The tests use slot 2 for the street name, 4 for the street type and 5 for the position word.
  static std::string List(const CandidateRecord& c, std::uint64_t s, int e) {
    return Narrow(c.GetStreetElementList(s, e).JoinText());
  }
  static std::string HouseNumber(const CandidateRecord& c, std::uint64_t s) {
    // A street without parts reads as an empty number, so a missing house number shows up as a
    // failed comparison and part 0 is not read.
    if (c.GetStreetPartCount(s) == 0) return "";
    return Narrow(c.GetStreetPartElementList(s, 0, 0).JoinText());
  }
  // One bit marks the repair that made the copy. The tests compare the whole word, so a copy
  // carrying the bit of a second rule as well would fail.
  static std::uint64_t RuleBits(const CandidateRecord& c) { return c.m_aui64RuleSets[2]; }
};

TEST_F(AusCountryRulesTest, PositionWordJoinsTheName) {
  auto p = Make();
  CandidateRecord& c = Street(*p, "GEORGE");
  c.SetStreetElementListText(0, 4, T("STREET"));
  c.SetStreetElementListText(0, 5, T("LOWER"));
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(RuleBits(n), 0x1u);
  // The position word goes in front of the name, so GEORGE with LOWER becomes LOWER GEORGE. Slot 5
  // must end up empty, or the word would be there twice.
  EXPECT_EQ(List(n, 0, 2), "LOWER GEORGE");
  EXPECT_EQ(List(n, 0, 5), "");
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(List(c, 0, 2), "GEORGE");  // the candidate itself is not edited

  // This street has a position word but no street type in slot 4. The count stays at the 1 left by
  // the first candidate, and the source stays active.
  CandidateRecord& untyped = Street(*p, "GEORGE");
  untyped.SetStreetElementListText(0, 5, T("LOWER"));
  EXPECT_FALSE(p->ApplyCountryRules(untyped));
  EXPECT_EQ(p->CopyCount(), 1u);
  EXPECT_TRUE(untyped.IsActive());
}

TEST_F(AusCountryRulesTest, BoxStreetBecomesADeliveryEntry) {
  auto p = Make();
  CandidateRecord& c = Street(*p, "BOX 12");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(RuleBits(n), 0x4u);
  // The street moves rather than being duplicated: the copy has no street left, only the delivery
  // entry.
  EXPECT_EQ(n.GetStreetCount(), 0u);
  ASSERT_EQ(n.GetDeliveryServiceCount(), 1u);
  EXPECT_NE(n.GetDeliveryServiceLevelFlags(0) & 0x40u, 0u);
  // The source stays active here, so the street reading of BOX 12 remains available beside the
  // delivery reading.
  EXPECT_TRUE(c.IsActive());
}

TEST_F(AusCountryRulesTest, DeliveryTextWithAStreetTypeBecomesAStreet) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(0x1), 1, T("SMITH ROAD"));
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(RuleBits(n), 0x8u);
  ASSERT_EQ(n.GetStreetCount(), 1u);
  // 0x41 is the 0x1 that the source's delivery entry carried plus 0x40, the bit the box repair
  // also sets on its new entry.
  EXPECT_EQ(n.GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(List(n, 0, 2), "SMITH");
  EXPECT_EQ(List(n, 0, 4), "ROAD");
  EXPECT_EQ(n.GetDeliveryServiceCount(), 0u);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(AusCountryRulesTest, LeadingNumbersSplitOffTheName) {
  auto p = Make();
  // The number next to the name becomes the house number and the one before it goes to a building
  // part: 3 12 SMITH gives building 3, house number 12 and street SMITH.
  CandidateRecord& c = Street(*p, "3 12 SMITH");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  // Further copies are allowed, so only a minimum is asserted; the checks below rely on the wanted
  // repair being the first copy.
  ASSERT_GE(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(RuleBits(n), 0x20u);
  EXPECT_EQ(List(n, 0, 2), "SMITH");
  EXPECT_EQ(HouseNumber(n, 0), "12");
  ASSERT_EQ(n.GetBuildingCount(), 1u);
  ASSERT_EQ(n.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(Narrow(n.GetBuildingPartElementList(0, 0, 0).JoinText()), "3");
  EXPECT_TRUE(c.IsActive());

  // A second candidate of the same history would repeat that repair: a
  // processor of its own.
  auto q = Make();
  // With a unit word in front, the first number belongs to that word: SHOP 3 becomes a
  // sub-building with its number in a part, and 12 is still the house number. Unlike the case
  // without the word, the source is retired.
  CandidateRecord& shop = Street(*q, "SHOP 3 12 SMITH");
  EXPECT_FALSE(q->ApplyCountryRules(shop));
  ASSERT_GE(q->CopyCount(), 1u);
  const CandidateRecord& m = q->Copy(0);
  ASSERT_EQ(m.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(m.GetSubBuildingElementList(0, 1).JoinText()), "SHOP");
  EXPECT_EQ(Narrow(m.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "3");
  EXPECT_EQ(HouseNumber(m, 0), "12");
  EXPECT_FALSE(shop.IsActive());
}

TEST_F(AusCountryRulesTest, LevelWrittenAsHouseNumber) {
  struct Case {
    const char* number;
    bool level;
  };
  // Only an L followed directly by digits counts as a level, in either case. LA5 has a letter in
  // between and L has no number, so neither yields a copy.
  const Case cases[] = {{"L5", true}, {"l12", true}, {"LA5", false}, {"L", false}};
  for (const Case& k : cases) {
    auto p = Make();
    CandidateRecord& c = Street(*p, "SMITH");
    c.SetStreetPartElementListText(0, c.AddStreetPart(0, 0, 0), 0, T(k.number));
    // A sub-building already exists at level 1, so the level found in the house number has to be
    // appended as entry 1 and not overwrite entry 0.
    const std::uint64_t b = c.AddSubBuildingEntry(0x1, 0, 0);
    EXPECT_FALSE(p->RuleLevelStreetToSubBuilding(c, 0, b));
    ASSERT_EQ(p->CopyCount(), k.level ? 1u : 0u) << k.number;
    if (!k.level) continue;
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(RuleBits(n), 0x100u);
    ASSERT_EQ(n.GetSubBuildingCount(), 2u);
    // 0x42 is 0x2 plus 0x40: the new entry sits one level below the existing 0x1 entry.
    EXPECT_EQ(n.GetSubBuildingLevelFlags(1), 0x42u);
    EXPECT_EQ(Narrow(n.GetSubBuildingElementList(1, 2).JoinText()), "L");
    // Adding 1 to the pointer skips the letter, so l12 expects the number 12, while the word
    // itself is expected as a capital L.
    EXPECT_EQ(Narrow(n.GetSubBuildingPartElementList(1, 0, 0).JoinText()), k.number + 1);
    // The number has left the street, otherwise the copy would carry it as level and as house
    // number.
    EXPECT_EQ(n.GetStreetPartCount(0), 0u);
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(AusCountryRulesTest, NewZealandRuralDeliveryRules) {
  // Both countries get the same two candidates, so the country alone decides whether the rules
  // act.
  for (const std::int32_t country : {Country::kNZL, Country::kAUS}) {
    auto p = Make(country);
    CandidateRecord& r = p->AddSearchCandidate();
    r.SetDeliveryServiceElementListText(r.AddDeliveryServiceEntry(0x1), 1, T("R"));
    EXPECT_FALSE(p->ApplyCountryRules(r));
    CandidateRecord& street = p->AddSearchCandidate();
    street.SetStreetElementListText(street.AddStreetEntry(0x2, 0, 0), 2, T("RD 3 WAIMATE"));
    EXPECT_FALSE(p->ApplyCountryRules(street));
    if (country == Country::kAUS) {
      EXPECT_EQ(p->CopyCount(), 0u);
      EXPECT_TRUE(r.IsActive());
      continue;
    }
    // Copies are numbered in the order of the calls: 0 comes from the lone R, 1 from the street
    // text.
    ASSERT_EQ(p->CopyCount(), 2u);
    const CandidateRecord& rd = p->Copy(0);
    EXPECT_EQ(RuleBits(rd), 0x40u);
    EXPECT_EQ(Narrow(rd.GetDeliveryServiceElementList(0, 1).JoinText()), "RD");
    EXPECT_EQ(rd.m_ui32ProcessorFlags & 0x400u, 0x400u);
    EXPECT_FALSE(r.IsActive());
    const CandidateRecord& moved = p->Copy(1);
    EXPECT_EQ(RuleBits(moved), 0x2u);
    EXPECT_EQ(moved.GetStreetCount(), 0u);
    ASSERT_EQ(moved.GetDeliveryServiceCount(), 1u);
    // The source street was at level 2 (0x2), but the delivery entry is created at level 1, with
    // 0x200000 added.
    EXPECT_EQ(moved.GetDeliveryServiceLevelFlags(0), 0x200001u);
    EXPECT_EQ(Narrow(moved.GetDeliveryServiceElementList(0, 1).JoinText()), "RD 3 WAIMATE");
    EXPECT_FALSE(street.IsActive());
  }
}

// A New Zealand suburb written without its town (the parse gives it as the
// dependent locality, beside no town or an empty one) is searched as the
// locality; a suburb under its town, and an Australian address, are not.
TEST_F(AusCountryRulesTest, NewZealandSuburbWithoutItsTownIsTheLocality) {
  const struct {
    std::int32_t country;
    const char* town;  // nullptr: no town entry; "": an empty one
    bool copied;
  } cases[] = {
      {Country::kNZL, nullptr, true},
      {Country::kNZL, "", true},
      {Country::kNZL, "PALMERSTON NORTH", false},
      {Country::kAUS, nullptr, false},
  };
  for (const auto& k : cases) {
    // The null test is needed because a null pointer must not be appended to a std::string.
    SCOPED_TRACE(std::to_string(k.country) + " town " + (k.town == nullptr ? "none" : k.town));
    auto p = Make(k.country);
    CandidateRecord& c = p->AddSearchCandidate();
    // 255 means that no town entry was added; the check on the copy below is skipped for it.
    std::uint64_t town = 255;
    if (k.town != nullptr) {
      town = c.AddLocalityEntry(0x1);
      // The empty town still gets its entry but no text, which is a different input from having no
      // entry at all.
      if (*k.town != 0) c.SetLocalityElementListText(town, 1, T(k.town));
    }
    const std::uint64_t suburb = c.AddLocalityEntry(0x2);
    c.SetLocalityElementListText(suburb, 1, T("HOKOWHITU"));
    EXPECT_FALSE(p->ApplyCountryRules(c));
    if (!k.copied) {
      EXPECT_EQ(p->CopyCount(), 0u);
      EXPECT_TRUE(c.IsActive());
      continue;
    }
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(RuleBits(n), 0x200u);
    // The entries keep their index and change level: the suburb moves from 2 to 1, and an empty
    // town, if present, moves from 1 to 2.
    EXPECT_EQ(n.FindLocalityEntryByLevel(1, false), suburb);
    if (town != 255) {
      EXPECT_EQ(n.FindLocalityEntryByLevel(2, false), town);
    }
    EXPECT_EQ(c.FindLocalityEntryByLevel(2, false), suburb);  // the candidate is not edited
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(p->ApplyCountryRules(p->Copy(0)));  // made once
    EXPECT_EQ(p->CopyCount(), 1u);
  }
}

TEST_F(AusCountryRulesTest, ARepairIsMadeOnce) {
  auto p = Make();
  CandidateRecord& c = Street(*p, "BOX 12");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  // The box repair leaves its source active, so it is the record of repairs already made, not the
  // active flag, that has to prevent a second copy.
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(AusCountryRulesTest, PastTheCandidateLimitARuleStillAppendsAndStops) {
  auto p = Make();
  AddParseCandidates(0);
  CandidateRecord& c = Street(*p, "BOX 12");
  // Candidates and copies count together towards the limit. Filling stops at a sum of 31, so the
  // copy made by the rule is number 32.
  for (std::uint64_t i = 0; p->Candidates().Count() + p->CopyCount() < 31; ++i) p->AddFiller(i + 1);
  const std::uint64_t before = p->CopyCount();
  // True tells the caller to stop; the copy that reached the limit is still kept, as the count
  // below shows.
  EXPECT_TRUE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), before + 1);
}

}  // namespace
}  // namespace QV::ProcessorTesting
