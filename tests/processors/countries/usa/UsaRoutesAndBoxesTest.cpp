// US routes, highway contracts and boxes: route streets in one form, box
// numbers of route streets, route texts placed as streets, post-box words
// and the box prefix of a result's route street.

#include <gtest/gtest.h>

#include "processors/matching/MatchState.h"
#include "tests/processors/countries/usa/UsaProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

TEST_F(UsaProcessorTest, RouteStreetsTakeTheirRouteWord) {
  struct Case {
    const char* street;
    const char* name;  // list 2 afterwards; "" when the street stays as written
  } cases[] = {
      {"RFD 3", "RR 3"},
      {"rfd3", "RR 3"},  // the trailing number is separated first
      {"STAR ROUTE 5", "HC 5"},
      {"HIGHWAY CONTRACT 68", "HC 68"},
      {"RURAL ROUTE 5", "RR 5"},  // the phrase before the single word
      {"RURAL RTE 7", "RR 7"},
      {"RD 9", "RR 9"},
      {"RR3", ""},  // "RR" is a designator, not a rural-route word
      {"MAIN ST", ""},
      {"RR A", ""},
      {"12", ""},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    auto c = Street(k.street);
    usa.NormaliseRouteStreet(*c, 0);
    const bool changed = *k.name != '\0';
    EXPECT_EQ(List(*c, 0, 2), k.name) << k.street;
    EXPECT_EQ(List(*c, 0, 0), changed ? "" : k.street) << k.street;
    EXPECT_EQ(c->m_ui32ElementPositionMarks, changed ? 0x40u : 0u) << k.street;
  }
  // An index past the streets does nothing.
  auto c = Street("RFD 3");
  usa.NormaliseRouteStreet(*c, 4);
  EXPECT_EQ(List(*c, 0, 0), "RFD 3");
}

TEST_F(UsaProcessorTest, BoxNumbersOfRouteStreets) {
  struct Case {
    const char* street;
    const char* number;
    const char* cleaned;
    const char* prefix;
  } cases[] = {
      {"RR 2", "BOX 152", "152", "BOX"},
      {"RR 2", "#152", "152", ""},
      {"RR 2", "no. 152", "152", ""},
      {"HC 68", "NO. BOX 7", "7", "BOX"},
      {"UNITED DR", "BOX 5", "5", "BOX"},  // "UNIT" as a plain prefix
      {"MAIN ST", "#152", "#152", ""},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    auto c = Street(k.street, k.number);
    usa.NormaliseRouteStreet(*c, 0);
    EXPECT_EQ(PartList(*c, 0, 0), k.cleaned) << k.street << " " << k.number;
    EXPECT_EQ(PartList(*c, 0, 2), k.prefix) << k.street << " " << k.number;
  }
}

TEST_F(UsaProcessorTest, RouteTextOfADeliveryServiceBecomesTheStreet) {
  CountryProcessorUSA& usa = Usa();
  auto c = Delivery("RR 4 BOX 12");
  EXPECT_TRUE(usa.PlaceDeliveryText(*c, 0, 1, Text("rr 4 box 12")));
  EXPECT_EQ(c->GetDeliveryServiceCount(), 0u);
  ASSERT_EQ(c->GetStreetCount(), 1u);
  EXPECT_EQ(c->GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(List(*c, 0, 2), "RR 4");
  EXPECT_EQ(PartList(*c, 0, 2), "BOX");
  EXPECT_EQ(PartList(*c, 0, 0), "12");
  EXPECT_FALSE(usa.HouseNumberCorrected());

  // Beside a street nothing is placed.
  auto beside = Delivery("RR 4 BOX 12");
  beside->AddStreetEntry(0x1, 0, 0);
  EXPECT_FALSE(usa.PlaceDeliveryText(*beside, 0, 1, Text("RR 4 BOX 12")));
  EXPECT_EQ(beside->GetDeliveryServiceCount(), 1u);

  // A delivery service with its own number part: that number is the box.
  auto parted = Delivery("RR 4");
  parted->SetDeliveryServicePartElementListText(0, parted->AddDeliveryServicePart(0), 0,
                                                Text("9"));
  EXPECT_TRUE(usa.PlaceDeliveryText(*parted, 0, 1, Text("RR 4")));
  EXPECT_EQ(List(*parted, 0, 2), "RR 4");
  EXPECT_EQ(PartList(*parted, 0, 0), "9");
  EXPECT_TRUE(usa.HouseNumberCorrected());  // the number was not written as a box
}

TEST_F(UsaProcessorTest, RouteTextsOfAStreet) {
  struct Case {
    const char* text;
    std::int64_t mode;
    bool placed;
    const char* name;
    const char* number;
  } cases[] = {
      {"12 RR 4", 0, true, "RR 4", "12"},
      {"PSC 1234", 0, true, "PSC 1234", "<no part>"},
      {"CMR 450 BOX 12", 0, true, "CMR 450", "12"},
      {"HC 68 NO. 3", 0, true, "HC 68", "3"},
      {"UNIT", 0, true, "UNIT", "<no part>"},
      {"PO BOX 5", 0, false, "", "<no part>"},
      {"RR4", 0, false, "", "<no part>"},
      {"   ", 0, false, "", "<no part>"},
      {"", 0, false, "", "<no part>"},
      {"RR 4", 2, false, "", "<no part>"},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    auto c = Street("");
    EXPECT_EQ(usa.PlaceDeliveryText(*c, 0, k.mode, Text(k.text)), k.placed) << k.text;
    EXPECT_EQ(List(*c, 0, 2), k.name) << k.text;
    EXPECT_EQ(PartList(*c, 0, 0), k.number) << k.text;
    if (k.placed && c->GetStreetPartCount(0) != 0) {
      EXPECT_EQ(PartList(*c, 0, 2), "BOX") << k.text;
    }
  }
  // A street that already has a part is left to the base.
  auto parted = Street("", "7");
  EXPECT_FALSE(usa.PlaceDeliveryText(*parted, 0, 0, Text("RR 4")));

  // Two numbers after the route: the house number counts as corrected.
  CountryProcessorUSA& fresh = Usa();
  auto single = Street("");
  EXPECT_TRUE(fresh.PlaceDeliveryText(*single, 0, 0, Text("RR 4 BOX 12")));
  EXPECT_FALSE(fresh.HouseNumberCorrected());
  auto twice = Street("");
  EXPECT_TRUE(fresh.PlaceDeliveryText(*twice, 0, 0, Text("RR 2 152")));
  EXPECT_EQ(List(*twice, 0, 2), "RR 2");
  EXPECT_EQ(PartList(*twice, 0, 0), "152");
  EXPECT_TRUE(fresh.HouseNumberCorrected());
}

TEST_F(UsaProcessorTest, PostBoxWordsBecomePoBox) {
  CountryProcessorUSA& usa = Usa();
  for (const char* word : {"LOCKBOX", " caller ", "GPO BOX", "APARTADO"}) {
    auto c = Delivery(word);
    usa.AdjustDeliveryService(*c);
    EXPECT_EQ(Narrow(c->GetDeliveryServiceElementList(0, 1).JoinText()), "PO BOX") << word;
    EXPECT_TRUE(c->GetDeliveryServiceElementList(0, 0).IsEmpty()) << word;
    EXPECT_EQ(c->m_ui32ElementPositionMarks, 0x400u) << word;
  }
  for (const char* text : {"LOCKBOX 12", "BOXES", "PO BOX"}) {
    auto c = Delivery(text);
    usa.AdjustDeliveryService(*c);
    EXPECT_EQ(Narrow(c->GetDeliveryServiceElementList(0, 0).JoinText()), text);
    EXPECT_EQ(c->m_ui32ElementPositionMarks, 0u) << text;
  }
}

TEST_F(UsaProcessorTest, ResultRouteStreetTakesTheBoxPrefix) {
  struct Case {
    const char* prefix;
    std::int32_t quality;
    std::int32_t quality2;
    std::int32_t kind2;
  } cases[] = {
      {"DRAWER", 4, 2, 0}, {"DRAWER", 1, 2, 0}, {"DRAWER", 13, 12, 5},
      {"DRAWER", 7, 7, 0}, {"", 4, 4, 0},
  };
  CountryProcessorUSA& usa = Usa();
  for (const Case& k : cases) {
    auto c = std::make_unique<CandidateRecord>(&allocator);
    c->AddStreetEntry(0x41, 0, 0);
    c->SetStreetElementListText(0, 2, Text("HC 68"));
    c->AddStreetPart(0, 0, 0);
    c->SetStreetPartElementListText(0, 0, 0, Text("20"));
    if (*k.prefix != '\0') c->SetStreetPartElementListText(0, 0, 2, Text(k.prefix));
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[0].m_i32Quality = k.quality;
    usa.AdjustResultCandidate(*c, state);
    EXPECT_EQ(PartList(*c, 0, 2), "BOX") << k.prefix;
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, k.quality2) << k.prefix << k.quality;
    EXPECT_EQ(state.m_aResults[0].m_i32Kind, k.kind2) << k.prefix << k.quality;
    EXPECT_EQ(c->GetStreetLevelFlags(0), 0x101u);
  }
  // Another street keeps its flags and parts.
  auto plain = Street("MAIN ST", "20");
  MatchState state(&allocator);
  state.Reset();
  usa.AdjustResultCandidate(*plain, state);
  EXPECT_EQ(plain->GetStreetLevelFlags(0), 0x1u);
  EXPECT_EQ(PartList(*plain, 0, 2), "");
}

}  // namespace
}  // namespace QV::ProcessorTesting
