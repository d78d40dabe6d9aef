// The address type of a result, the delivery-service type of a reference
// record and the lowering of a province written out in full.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

#include "processors/candidates/CandidateReference.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks four processor methods against tables of inputs and expected outputs, using the result
// and match state that the fixture shares between cases. SetAddressType derives a letter from the
// mode, result level, match values and reference record; where none of these decides, the entries
// in the result do, and SetAddressTypeByEntries exercises that last rule alone. The other two
// tests cut a delivery-service type out of coded text and adjust the match of a province. Each
// case has to clear or overwrite whatever it reuses.
class AddressTypeServicesTest : public ResultCorrectionTest {};

// Some rows sit on both sides of a limit, and others set two rules against each other to fix their
// order. Level 2 in certified mode, for example, gives U even though the organization match is 13
// with 1,000,000.
TEST_F(AddressTypeServicesTest, TypeLetters) {
  struct Case {
    const char* name;
    std::int32_t mode;
    std::int32_t level;
    bool street;    // the result has a street entry (it always has a delivery service)
    bool coded;     // the reference record has coded values
    std::int32_t organizationQuality, organizationScore;
    std::int32_t buildingQuality, buildingScore;
    std::int32_t streetQuality, streetScore;
    std::int32_t deliveryResultQuality;
    const char* want;
  };
  const Case cases[] = {
      {"delivery service only", kProcessBatch, 0, false, false, 0, 0, 0, 0, 0, 0, 0, "P"},
      {"with a street", kProcessBatch, 0, true, false, 0, 0, 0, 0, 0, 0, 0, "S"},
      {"result level 2", kProcessCertified, 2, true, false, 13, 1000000, 0, 0, 0, 0, 0, "U"},
      {"completion, level 6", kProcessFastCompletion, 6, false, false, 0, 0, 0, 0, 0, 0, 0, "P"},
      {"completion, level 7", kProcessFastCompletion, 7, false, false, 0, 0, 0, 0, 0, 0, 0, "U"},
      {"organization 700,000", kProcessBatch, 0, true, false, 7, 700000, 0, 0, 0, 0, 0, "F"},
      {"organization 699,999", kProcessBatch, 0, false, false, 7, 699999, 0, 0, 0, 0, 0, "P"},
      {"locality only", kProcessBatch, 0, true, true, 7, 700000, 0, 0, 6, 0, 0, "L"},
      {"delivery-service number", kProcessBatch, 0, true, false, 0, 0, 13, 0, 13, 1000000, 7, "P"},
      {"building", kProcessBatch, 0, false, false, 0, 0, 10, 0, 13, 1000000, 0, "B"},
      {"building 700,000", kProcessBatch, 0, false, false, 0, 0, 7, 700000, 0, 0, 0, "B"},
      {"street 750,000", kProcessBatch, 0, false, false, 0, 0, 7, 699999, 7, 750000, 0, "S"},
      {"street 749,999", kProcessBatch, 0, false, false, 0, 0, 0, 0, 7, 749999, 0, "P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(Country::kGBR, c.mode);
    p->SetResultLevel(c.level);
    // Without this a street entry would survive into later cases: "completion, level 6" expects P
    // and would find the street of the case before it.
    result.Clear();
    state.Reset();
    result.AddDeliveryServiceEntry(1);
    if (c.street) AddStreet(1, "HIGH STREET");
    Match(1, kTermOrganization).m_i32Quality = c.organizationQuality;
    Match(1, kTermOrganization).m_i32Score = c.organizationScore;
    // Quality 10 gives B even with score 0 and a full street match beside it. At quality 7 the
    // score counts: 700,000 gives B, while 699,999 leaves the decision to the street.
    Match(1, kTermBuilding).m_i32Quality = c.buildingQuality;
    Match(1, kTermBuilding).m_i32Score = c.buildingScore;
    // Quality 7 with 750,000 gives S although the result holds no street entry; at 749,999 the
    // entries decide, and the lone delivery service gives P.
    Match(1, kTermStreet).m_i32Quality = c.streetQuality;
    Match(1, kTermStreet).m_i32Score = c.streetScore;
    // A 7 here keeps the letter at P against a street entry and building and street qualities of
    // 13.
    state.m_aResults[2].m_i32Quality = c.deliveryResultQuality;
    CandidateReference reference(&allocator);
    // The organization values 7 and 700,000 give F elsewhere; with coded values and street quality
    // 6 the same values must give L.
    if (c.coded) reference.m_ausTexts[kReferenceValuesCodes] = Text("A|B");
    p->SetAddressType(result, state, reference);
    EXPECT_EQ(Narrow(result.resultTexts[kAddressType]), c.want);
  }
}

// The last rule decides by the entries the result holds: empty street and
// building entries, which the matching steps leave as places to write into,
// do not make a delivery-service address a street address.
TEST_F(AddressTypeServicesTest, EntriesWithoutTextAreNoStreet) {
  struct Case {
    const char* name;
    bool emptyStreet, emptyBuilding;
    const char* streetNumber;  // a street entry holding only a number part
    const char* want;
  };
  const Case cases[] = {
      {"empty street and building entries", true, true, nullptr, "P"},
      {"an empty street entry", true, false, nullptr, "P"},
      {"a street entry with only its number", false, false, "12", "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(Country::kAUS, kProcessBatch);
    result.Clear();
    state.Reset();
    if (c.emptyStreet) result.AddStreetEntry(1, 0, 0);
    if (c.emptyBuilding) result.AddBuildingEntry(1, 0, 0);
    // The number goes into a part of the entry and the street's own elements stay empty, yet this
    // must outrank the filled delivery service below and give S.
    if (c.streetNumber != nullptr) {
      const std::uint64_t s = result.AddStreetEntry(1, 0, 0);
      result.SetStreetPartElementListText(s, result.AddStreetPart(s, 0, 0), 0, Text(c.streetNumber));
    }
    const std::uint64_t d = result.AddDeliveryServiceEntry(1);
    result.SetDeliveryServiceElementListText(d, 1, Text("CARE PO"));
    // This second entry stays without text, so P has to hold even when only the first delivery
    // service is filled.
    result.AddDeliveryServiceEntry(2);
    p->SetAddressTypeByEntries(result);
    EXPECT_EQ(Narrow(result.resultTexts[kAddressType]), c.want);
  }
}

// Values stand before the U+00A4 sign and codes after it, both split at '|' and paired by place.
// In "x|A_PO BOX_1", sign, "L1|D1", the code D1 is second, so the second value is taken and the
// text between its two '_' gives "PO BOX".
TEST_F(AddressTypeServicesTest, DeliveryServiceTypeFromCodedValues) {
  struct Case {
    const char16_t* text;
    const char* want;
  };
  const Case cases[] = {
      {u"A_PO BOX_1|x\u00A4D1|L1", "PO BOX"},
      {u"x|A_PO BOX_1\u00A4L1|D1", "PO BOX"},
      {u"x|A_PO BOX\u00A4L1|D1", "kept"},  // one '_' only
      {u"A_PO BOX_1\u00A4L1|D1", "kept"},  // no value at the code's place
      {u"A_PO BOX_1|D1", "kept"},          // no codes at all
      {u"A_B_C\u00A4D2|D1", "kept"},       // the D1 code has no value
  };
  auto p = Make(Country::kAUS);
  for (const Case& c : cases) {
    UniString text(&allocator);
    text.AppendUtf16N(c.text, -1);
    // The preset text shows that a failed lookup leaves the output untouched instead of emptying
    // it.
    UniString out = Text("kept");
    p->GetDeliveryServiceTypeCode(out, text);
    EXPECT_EQ(Narrow(out), c.want) << Narrow(text);
  }
}

// Only the full name with quality 13 and no abbreviation changes kind, from 6 to 5, with quality
// 12. Qualities 4 and 1 both end at 2, so the lowest one rises, and 7 stays as it is.
TEST_F(AddressTypeServicesTest, ProvinceWrittenOutInFull) {
  struct Case {
    const char* name;
    const char* abbreviation;  // element 2
    std::int32_t quality;
    std::int32_t wantKind, wantQuality;
  };
  const Case cases[] = {
      {"ONTARIO", "", 13, 5, 12}, {"ON", "", 13, 6, 13},    {"ONTARIO", "", 4, 6, 2},
      {"ONTARIO", "", 1, 6, 2},   {"ONTARIO", "", 7, 6, 7}, {"ONTARIO", "ON", 13, 6, 13},
  };
  auto p = Make(Country::kCAN);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + std::to_string(c.quality));
    result.Clear();
    const std::uint64_t i = result.AddProvinceEntry(1);
    result.SetProvinceElementListText(i, 0, Text(c.name));
    // Element 2 is left unset for an empty abbreviation; once it holds "ON", the full name no
    // longer lowers the match.
    if (*c.abbreviation != 0) result.SetProvinceElementListText(i, 2, Text(c.abbreviation));
    // Kind and quality are both written anew because the call below changes them in place, and the
    // first case leaves 5 and 12 behind.
    SetMatch(1, kTermProvince, 6, c.quality);
    p->LowerLongProvinceMatch(result, i, state);
    EXPECT_EQ(Match(1, kTermProvince).m_i32Kind, c.wantKind);
    EXPECT_EQ(Match(1, kTermProvince).m_i32Quality, c.wantQuality);
  }
}

}  // namespace
}  // namespace QV
