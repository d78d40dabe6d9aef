// The delivery-service corrections of a result: the number repeated in the
// descriptor, a digits-only descriptor at level 2, and the Canadian street
// that only repeats the end of the descriptor.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks how two correction steps, one per level, change the delivery-service texts of a result
// and the matches kept in the state. A test builds the record and the matches by hand, runs the
// step on both and reads the texts and qualities back. The two have to agree: when a street is
// removed from the record, its match and that of its house number are emptied too, and the
// delivery-service match is raised.
class DeliveryServiceCorrectionTest : public ResultCorrectionTest {
 protected:
  // The level is a bit mask, 1 for level 1 and 2 for level 2. A null number adds no part at all,
  // which differs from a part with an empty number.
  std::uint64_t AddService(std::uint32_t level, const char* descriptor, const char* number) {
    const std::uint64_t i = result.AddDeliveryServiceEntry(level);
    result.SetDeliveryServiceElementListText(i, 1, Text(descriptor));
    if (number != nullptr) {
      result.SetDeliveryServicePartElementListText(i, result.AddDeliveryServicePart(i), 0, Text(number));
    }
    return i;
  }
};

TEST_F(DeliveryServiceCorrectionTest, DescriptorAgainstNumber) {
  struct Case {
    int level;
    const char* descriptor;
    const char* number;
    const char* wantDescriptor;
    const char* wantNumber;
  };
  // A number is cut from the end of the descriptor together with the blank before it, or when it
  // is the whole descriptor. At level 2 a descriptor of digits alone replaces the number: 4711
  // takes the place of 12. The letter in 4711A prevents that.
  const Case cases[] = {
      {1, "PO BOX 12", "12", "PO BOX", "12"},
      {1, "BOX12", "12", "BOX12", "12"},  // no blank before the number
      {1, "12", "12", "", "12"},
      {1, "4711", "12", "4711", "12"},     // level 1 never moves digits
      {2, "PO BOX 12", "12", "PO BOX", "12"},
      {2, "4711", "12", "", "4711"},
      {2, "4711A", "12", "4711A", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.descriptor) + " / " + c.number);
    auto p = Make(Country::kDEU);
    result.Clear();
    state.Reset();
    Match(2, kTermDeliveryService);
    const std::uint64_t i = AddService(1u << (c.level - 1), c.descriptor, c.number);
    // Both steps run for each row; the level 1 row with 4711 also shows that the level 2 step
    // leaves entries of the other level alone.
    p->CorrectDeliveryServiceLevel1(result, state);
    p->CorrectDeliveryServiceLevel2(result, state);
    EXPECT_EQ(ListOf(result.GetDeliveryServiceElementList(i, 1)), c.wantDescriptor);
    EXPECT_EQ(ListOf(result.GetDeliveryServicePartElementList(i, 0, 0)), c.wantNumber);
  }
}

TEST_F(DeliveryServiceCorrectionTest, CanadianStreetRepeatingTheDescriptorGoes) {
  auto p = Make(Country::kCAN);
  const std::uint64_t s = AddStreet(1, "ROUTE 5", "10");
  // Type and name are joined for the comparison: RURAL and ROUTE 5 make "RURAL ROUTE 5", the end
  // of the descriptor. The house number 10 does not save the street.
  result.SetStreetElementListText(s, 3, Text("RURAL"));
  AddService(2, "STN RURAL ROUTE 5", nullptr);
  SetMatch(1, kTermStreet, 4, 7);
  Match(1, kTermStreet).m_usText = Text("ROUTE 5");
  state.m_aResults[0].m_i32Quality = 13;
  SetMatch(2, kTermDeliveryService, 1, 4);
  p->CorrectDeliveryServiceLevel2(result, state);
  EXPECT_EQ(result.GetStreetCount(), 0u);
  EXPECT_EQ(Match(1, kTermStreet).m_i32Quality, 0);
  EXPECT_TRUE(Match(1, kTermStreet).m_usText.IsEmpty());
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 0);
  EXPECT_EQ(Match(2, kTermDeliveryService).m_i32Kind, 6);
  EXPECT_EQ(Match(2, kTermDeliveryService).m_i32Quality, 13);
  EXPECT_EQ(Match(2, kTermDeliveryService).m_i32Score, 0);  // score unchanged
}

TEST_F(DeliveryServiceCorrectionTest, CanadianRuleNeedsMoreThanThreeCharacters) {
  struct Case {
    std::int32_t country;
    const char* descriptor;
    const char* type;
    const char* name;
    const char* suffix;
    bool removed;
  };
  // The blank counts as a character: "RR 5" has four and is removed, "R 5" has three and stays.
  const Case cases[] = {
      {Country::kCAN, "STN RR 5", "", "RR 5", "", true},  // four characters
      {Country::kCAN, "STN R 5", "", "R 5", "", false},   // three
      {Country::kCAN, "STN RURAL ROUTE 5", "RURAL", "ROUTE 5", "W", false},  // post-descriptor
      {Country::kDEU, "STN RURAL ROUTE 5", "RURAL", "ROUTE 5", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptor);
    auto p = Make(c.country);
    result.Clear();
    state.Reset();
    const std::uint64_t s = AddStreet(1, c.name);
    // Empty texts are not written, so the element stays unset as in a record without it.
    if (*c.type != 0) result.SetStreetElementListText(s, 3, Text(c.type));
    if (*c.suffix != 0) result.SetStreetElementListText(s, 4, Text(c.suffix));
    AddService(2, c.descriptor, nullptr);
    SetMatch(1, kTermStreet, 4, 7);
    SetMatch(2, kTermDeliveryService, 1, 4);
    p->CorrectDeliveryServiceLevel2(result, state);
    EXPECT_EQ(result.GetStreetCount(), c.removed ? 0u : 1u);
    EXPECT_EQ(Match(2, kTermDeliveryService).m_i32Quality, c.removed ? 13 : 4);
  }
}

TEST_F(DeliveryServiceCorrectionTest, LevelOneNeverTouchesTheMatches) {
  auto p = Make(Country::kCAN);
  const std::uint64_t s = AddStreet(1, "ROUTE 5");
  result.SetStreetElementListText(s, 3, Text("RURAL"));
  AddService(1, "STN RURAL ROUTE 5", nullptr);
  SetMatch(1, kTermStreet, 4, 7);
  // The match sits at level 1 like the entry, so the texts would fit the Canadian rule and the
  // level alone keeps the street.
  SetMatch(1, kTermDeliveryService, 1, 4);
  p->CorrectDeliveryServiceLevel1(result, state);
  EXPECT_EQ(result.GetStreetCount(), 1u);
  EXPECT_EQ(Match(1, kTermStreet).m_i32Quality, 7);
  EXPECT_EQ(Match(1, kTermDeliveryService).m_i32Quality, 4);
}

}  // namespace
}  // namespace QV
