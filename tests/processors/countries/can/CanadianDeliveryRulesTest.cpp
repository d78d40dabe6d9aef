// Canadian delivery-service rules and the rules that exchange parts
// between the street and the delivery services.

#include <string>

#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
namespace R = CanadianRules;

// Exercises rules that move text between a candidate's street and its delivery services. A test
// builds one search candidate, calls one rule on it and looks at the first copy the processor
// holds, because a rule puts its changes into a new candidate. The rule calls are expected to
// return false even when they succeed, so the copy count is what tells a change from a refusal.
// Where it is checked after a change, the source candidate is no longer active.
class CanadianDeliveryRulesTest : public CanadianRuleFixture {
 protected:
  // Puts the word into list 1 of a new entry and the number into list 0 of a new part of that
  // entry. A null word leaves the entry without text, a null number leaves it without parts. The
  // returned index stays usable on the copy as long as the rule removes no entry before it.
  static std::uint64_t Service(AddressRecord& c, std::uint32_t level, const char* word,
                               const char* number = nullptr) {
    const std::uint64_t d = c.AddDeliveryServiceEntry(level);
    if (word != nullptr) c.SetDeliveryServiceElementListText(d, 1, Text(word));
    if (number != nullptr) {
      c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, Text(number));
    }
    return d;
  }
  static std::string Word(const AddressRecord& c, std::uint64_t d) {
    return Narrow(c.GetDeliveryServiceElementList(d, 1).JoinText());
  }
  static std::string Number(const CandidateRecord& c, std::uint64_t d) {
    UniString n(c.GetAllocator());
    c.GetDeliveryServiceNumberText(d, n, true);
    return Narrow(n);
  }
};

TEST_F(CanadianDeliveryRulesTest, PostBoxAndStationInsideTheStreetName) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "PO BOX 123 STN MAIN");
  EXPECT_FALSE(p->ExtractPostBoxFromStreetName(c, s));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  // The name is used up completely: PO BOX and 123 make the first service, STN MAIN the second.
  // With nothing left for it to hold, the street entry is gone from the copy.
  EXPECT_EQ(n.GetStreetCount(), 0u);
  ASSERT_EQ(n.GetDeliveryServiceCount(), 2u);
  // This rule writes the word without a blank, unlike the one for street information, which writes
  // PO BOX.
  EXPECT_EQ(Word(n, 0), "POBOX");
  EXPECT_EQ(Number(n, 0), "123");
  EXPECT_EQ(Word(n, 1), "STN MAIN");
  // Level bit 0x2 marks the second service and comes with bit 0x40 here; the station taken out of
  // general delivery below carries 0x20002 instead.
  EXPECT_EQ(n.GetDeliveryServiceLevelFlags(1), 0x42u);
  EXPECT_FALSE(c.IsActive());
  // Two blanks are not enough.
  auto q = MakeProcessor();
  // A second processor, so that the copies made for the first street are not counted.
  CandidateRecord& d = q->AddSearchCandidate(5);
  EXPECT_FALSE(q->ExtractPostBoxFromStreetName(d, Street(d, "PO BOX 123")));
  EXPECT_EQ(q->CopyCount(), 0u);
}

TEST_F(CanadianDeliveryRulesTest, GeneralDeliveryWithAStationForNumber) {
  struct Case {
    const char* number;
    const char* second;  // null: no copy
  };
  // A plain number such as 123 belongs to the general delivery and stays. STN A names a station,
  // so it leaves the number and becomes a service of its own.
  const Case cases[] = {{"123", nullptr}, {"STN A", "STN A"}};
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t d = Service(c, 0x1, "GD", k.number);
    EXPECT_FALSE(p->SplitGeneralDeliveryText(c, d)) << k.number;
    ASSERT_EQ(p->CopyCount() != 0, k.second != nullptr) << k.number;
    if (k.second == nullptr) continue;
    CandidateRecord& n = p->Copy(0);
    ASSERT_EQ(n.GetDeliveryServiceCount(), 2u);
    EXPECT_EQ(Word(n, 1), k.second);
    EXPECT_EQ(n.GetDeliveryServiceLevelFlags(1), 0x20002u);
    // The station text was the whole number, so the part that held it is removed and not left
    // empty.
    EXPECT_EQ(n.GetDeliveryServicePartCount(d), 0u);
  }
}

TEST_F(CanadianDeliveryRulesTest, RoadServiceBecomesAStreet) {
  // Both words mean the same road, but only the abbreviated form is taken for a street; the
  // spelled-out one leaves the candidate without a copy.
  for (const char* word : {"COUNTY RD", "COUNTY ROAD"}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t d = Service(c, 0x1, word);
    EXPECT_FALSE(p->ConvertRoadDeliveryServiceToStreet(c, d)) << word;
    const bool road = std::string(word) == "COUNTY RD";
    ASSERT_EQ(p->CopyCount() != 0, road) << word;
    if (!road) continue;
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(n.GetDeliveryServiceCount(), 0u);
    ASSERT_EQ(n.GetStreetCount(), 1u);
    UniString text(&allocator);
    // The qualified call takes the AddressRecord version of the method, whatever CandidateRecord
    // declares under the same name.
    n.AddressRecord::GetStreetText(0, text, true, false);
    EXPECT_EQ(Narrow(text), "COUNTY RD");
  }
}

TEST_F(CanadianDeliveryRulesTest, BoxInTheStreetInformation) {
  struct Case {
    const char* info;
    bool box;
  };
  // The word must be BOX and a number of digits alone must follow. 12A fails for its letter, BIN
  // for its word, and BOX alone for having no number.
  const Case cases[] = {{"BOX 12", true}, {"BOX 12A", false}, {"BIN 12", false}, {"BOX", false}};
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    // The name is empty, so list 9 holds all the text of this street; once the box is taken out,
    // the street can go as a whole.
    const std::uint64_t s = Street(c, "");
    c.SetStreetElementListText(s, 9, Text(k.info));
    EXPECT_FALSE(p->ExtractBoxFromStreetInfo(c, s)) << k.info;
    ASSERT_EQ(p->CopyCount() != 0, k.box) << k.info;
    if (!k.box) continue;
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(n.GetStreetCount(), 0u);
    ASSERT_EQ(n.GetDeliveryServiceCount(), 1u);
    // The input said BOX, the service gets the full PO BOX.
    EXPECT_EQ(Word(n, 0), "PO BOX");
    EXPECT_EQ(Number(n, 0), "12");
    EXPECT_NE(n.m_ui32ElementPositionMarks & 0x400u, 0u);
  }
}

TEST_F(CanadianDeliveryRulesTest, ThirdServiceHoldingANumberedStreet) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  Service(c, 0x1, "RR", "2");
  const std::uint64_t d2 = Service(c, 0x2, "COMP");
  // One text feeds two places: SITE joins the COMP of the second service, while 5, MAPLE and ST
  // become the number, name and type of a new street. The third service is then used up, which
  // leaves RR and COMP SITE.
  const std::uint64_t d4 = Service(c, 0x4, "SITE 5 MAPLE ST");
  EXPECT_FALSE(p->MergeThirdDeliveryService(c, d2, d4, R::kNone));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  ASSERT_EQ(n.GetStreetCount(), 1u);
  EXPECT_EQ(List(n, 0, 2), "MAPLE");
  EXPECT_EQ(List(n, 0, 4), "ST");
  EXPECT_EQ(StreetNumber(n, 0), "5");
  ASSERT_EQ(n.GetDeliveryServiceCount(), 2u);
  EXPECT_EQ(Word(n, d2), "COMP SITE");
  EXPECT_FALSE(c.IsActive());
}

TEST_F(CanadianDeliveryRulesTest, ThirdServiceTextJoinsTheSecond) {
  // Nothing to move but the third service's text: the copy is still made.
  auto p = MakeProcessor();
  // There is no level 0x1 service here, so the second service has index 0, and the joined text is
  // read from there.
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t d2 = Service(c, 0x2, "SITE", "5");
  const std::uint64_t d4 = Service(c, 0x4, "COMP", "10");
  EXPECT_FALSE(p->MergeThirdDeliveryService(c, d2, d4, R::kNone));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  ASSERT_EQ(n.GetDeliveryServiceCount(), 1u);
  // Numbers held in parts are flattened into the word in reading order, SITE 5 and then COMP 10,
  // which is why the entry has no parts afterwards.
  EXPECT_EQ(Word(n, 0), "SITE 5 COMP 10");
  EXPECT_EQ(n.GetDeliveryServicePartCount(0), 0u);
}

TEST_F(CanadianDeliveryRulesTest, StationAndRouteExchanged) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "RR 2");
  const std::uint64_t d = Service(c, 0x1, "SUCC A");
  EXPECT_FALSE(p->SwapStationAndStreet(c, d, s));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(n.GetStreetCount(), 0u);
  ASSERT_EQ(n.GetDeliveryServiceCount(), 2u);
  // The route takes over the station's entry at index d, split into RR and the number 2. The
  // station moves to a new entry behind it, so the order of the two services is the reverse of
  // where they were found.
  EXPECT_EQ(Word(n, d), "RR");
  EXPECT_EQ(Number(n, d), "2");
  EXPECT_EQ(n.GetDeliveryServiceLevelFlags(d), 0x41u);
  EXPECT_EQ(Word(n, 1), "SUCC A");
  EXPECT_EQ(n.GetDeliveryServiceLevelFlags(1), 0x20002u);
}

TEST_F(CanadianDeliveryRulesTest, StreetWordsGoToTheSecondService) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "SITE 5 COMP 12A");
  c.SetStreetElementListText(s, 4, Text("RD"));
  Service(c, 0x1, "RR", "1");
  // An empty second service gives the rule a place for the word; RR 1 at index 0 is not the
  // target.
  const std::uint64_t l2 = Service(c, 0x2, nullptr);
  EXPECT_FALSE(p->MoveStreetWordsToDeliveryService(c, s));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(Word(n, l2), "SITE");
  // The street survives because it still has content: SITE leaves, 5 turns into the street number,
  // and COMP 12A stays behind as the name.
  ASSERT_EQ(n.GetStreetCount(), 1u);
  EXPECT_EQ(StreetNumber(n, s), "5");
  EXPECT_EQ(List(n, s, 2), "COMP 12A");
  EXPECT_FALSE(c.IsActive());
}

}  // namespace
}  // namespace QV
