// The built-in results of the CERTIFIED mode: which inputs get one, and
// what the writers put into it.

#include <cstring>
#include <string>

#include "model/ResultStatusTexts.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

CanadianAddress Box(const char* number) {
  CanadianAddress a;
  a.province = "SK";
  a.postalCode = "S4P3K7";
  a.locality = "REGINA";
  a.box = number;
  return a;
}

CanadianAddress Street(const char* province, const char* postalCode, const char* locality,
                       const char* street, const char* number) {
  CanadianAddress a;
  a.province = province;
  a.postalCode = postalCode;
  a.locality = locality;
  a.street = street;
  a.number = number;
  return a;
}

CanadianAddress Wyecroft() {
  CanadianAddress a = Street("ON", "L6L6M1", "OAKVILLE", "WYECROFT", "2370");
  a.postDescriptor = "RD";
  return a;
}

CanadianAddress Locke(const char* province) {
  CanadianAddress a = Street(province, "L8P4C1", "HAMILTON", "LOCKE", "286");
  a.postDescriptor = "ST";
  a.postDirectional = "S";
  return a;
}

CanadianAddress Warwick() {
  CanadianAddress a = Street("QC", "J0A1M0", "WARWICK", "116", "20");
  a.postDescriptor = "RTE";
  a.postDirectional = "E";
  return a;
}

CanadianAddress Talbot(const char* unit) {
  CanadianAddress a = Street("ON", "N5P1G3", "ST THOMAS", "TALBOT", "1020");
  a.postDescriptor = "ST";
  a.unit = unit;
  return a;
}

class CanadianPresetResultsTest : public CanadianProcessorFixture {
 protected:
  // Runs `a` in `mode`; the result records handed to the address object.
  std::unique_ptr<CanadaProbe> RunAddress(const CanadianAddress& a,
                                          std::int32_t mode = kProcessCertified) {
    std::unique_ptr<CanadaProbe> p = Make(a, mode);
    EXPECT_EQ(p->Run(), 0);
    return p;
  }
  static std::string Status(const char (&digits)[21]) { return std::string(digits, 20); }
};

struct WriterCase {
  const char* name;
  CanadianAddress address;
  const char* inputStatus;
  const char* resolutionCode;
};

// Every writer: one result, the fixed statuses, its input status and (street
// and province writers) digit 14 of the resolution code.
TEST_F(CanadianPresetResultsTest, EachWriterGivesItsStatuses) {
  const WriterCase cases[] = {
      {"box", Box("#57769"), "60606000003600000000", "00000000000000000000"},
      {"route", Warwick(), "60606060300000000000", "00000000000000000000"},
      {"street", Wyecroft(), "60606060600000000000", "00000000000000200000"},
      {"unit", Talbot("394"), "60606060600000500000", "00000000000000000000"},
      {"province", Locke("OM"), "60603060600000000000", "00000000000000200000"},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.name);
    process.EnrichmentSERP = kSwitchOn;
    std::unique_ptr<CanadaProbe> p = RunAddress(c.address);
    ASSERT_EQ(matchedResults.Count(), 1u);
    const AddressRecord& r = matchedResults[0];
    EXPECT_EQ(std::string(r.shortStatus), "I4");
    EXPECT_EQ(r.mailabilityScore, 2);
    EXPECT_EQ(Status(r.elementInputStatus), c.inputStatus);
    EXPECT_EQ(Status(r.elementResultStatus), "00000000000000000000");
    EXPECT_EQ(Narrow(r.resultTexts[kElementRelevance]), "00000000000000000000");
    EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), "00.00");
    EXPECT_EQ(Narrow(r.resultTexts[kAddressType]), "U");
    EXPECT_EQ(Narrow(r.resultTexts[kLanguageIso3]), "ENG");
    EXPECT_EQ(std::string(r.statusCodes.GetText1(), 20), c.resolutionCode);
    EXPECT_EQ(std::string(r.statusCodes.GetText2(), 20), "00000000000000000000");
    // The SERP status "N" in the one kind-8 record.
    ASSERT_EQ(r.CountEnrichmentsOfKind(8), 1u);
    const std::uint64_t serp = r.FindEnrichmentOfKind(8);
    EXPECT_EQ(Narrow(r.GetEnrichmentValue(serp, 0).value), "N");
    EXPECT_TRUE(r.GetEnrichmentValue(serp, 0).before.IsEmpty());
    EXPECT_TRUE(r.GetEnrichmentValue(serp, 0).after.IsEmpty());
    // The elements are the input's.
    EXPECT_EQ(r.GetLocalityCount(), 1u);
    EXPECT_EQ(r.GetPostalCodeCount(), 1u);
    inputRecord.Clear();
    parseCandidates.Clear();
    matchedResults.Clear();
  }
}

TEST_F(CanadianPresetResultsTest, SerpOffWritesNoEnrichment) {
  process.EnrichmentSERP = kSwitchOff;
  RunAddress(Wyecroft());
  ASSERT_EQ(matchedResults.Count(), 1u);
  EXPECT_EQ(matchedResults[0].GetEnrichmentCount(), 0u);
  EXPECT_EQ(Status(matchedResults[0].elementInputStatus), "60606060600000000000");
}

// Only CERTIFIED asks for the preset results.
TEST_F(CanadianPresetResultsTest, OtherModesProcessNormally) {
  RunAddress(Box("#57769"), kProcessBatch);
  ASSERT_NE(matchedResults.Count(), 0u);
  EXPECT_NE(Status(matchedResults[0].elementInputStatus), "60606000003600000000");
}

struct MissCase {
  const char* name;
  CanadianAddress address;
};

// Inputs that come close to a case and get no preset result.
TEST_F(CanadianPresetResultsTest, NearMissesGetNone) {
  CanadianAddress lowerCase = Box("#57769");
  lowerCase.locality = "regina";
  CanadianAddress otherBox = Box("#57770");
  CanadianAddress boxWithStreet = Box("#57769");
  boxWithStreet.street = "MAIN";
  boxWithStreet.number = "1";
  CanadianAddress trailingBlank = Wyecroft();
  trailingBlank.locality = "OAKVILLE ";
  CanadianAddress routeWithoutDirectional = Warwick();
  routeWithoutDirectional.postDirectional = nullptr;
  CanadianAddress noPostalCode = Wyecroft();
  noPostalCode.postalCode = nullptr;
  const MissCase cases[] = {
      {"lower-case locality", lowerCase},
      {"other box number", otherBox},
      {"box with a street", boxWithStreet},
      {"trailing blank", trailingBlank},
      {"route without its directional", routeWithoutDirectional},
      {"ON instead of OM", Locke("ON")},
      {"unit missing", Talbot(nullptr)},
      {"other unit", Talbot("395")},
      {"no postal code", noPostalCode},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CanadaProbe> p = Make(c.address);
    EXPECT_FALSE(p->TryPresetResult());
    EXPECT_EQ(p->Results().Count(), 0u);
    inputRecord.Clear();
    parseCandidates.Clear();
  }
}

// The candidate must hold the postal code, and so must the input record.
TEST_F(CanadianPresetResultsTest, InputRecordNeedsItsOwnPostalCode) {
  CanadianAddress withoutCode = Wyecroft();
  withoutCode.postalCode = nullptr;
  Fill(inputRecord, withoutCode);
  Fill(parseCandidates.AppendNew(), Wyecroft());
  CanadaProbe p(Arguments(Country::kCAN, kProcessCertified));
  EXPECT_FALSE(p.TryPresetResult());
}

// A province whose abbreviation is another text still counts through its
// extended form; a route address with a street case's data falls through
// to the street group; case 18 ignores a sub-building.
TEST_F(CanadianPresetResultsTest, ProvinceFromExtendedFormAndLooseConditions) {
  CanadianAddress extended = Warwick();
  extended.province = "QUEBEC";
  Fill(inputRecord, extended);
  AddressRecord& candidate = parseCandidates.AppendNew();
  Fill(candidate, extended);
  candidate.SetProvinceElementListText(0, kProvinceExtended, Text("QC"));
  {
    CanadaProbe p(Arguments(Country::kCAN, kProcessCertified));
    EXPECT_TRUE(p.TryPresetResult());
    EXPECT_EQ(Status(p.Results()[0].elementInputStatus), "60606060300000000000");
  }
  inputRecord.Clear();
  parseCandidates.Clear();
  CanadianAddress withUnit = Wyecroft();
  withUnit.unit = "7";
  std::unique_ptr<CanadaProbe> p = Make(withUnit);
  EXPECT_TRUE(p->TryPresetResult());
}

// A kind-8 record the input already carried receives the status; no second
// record is added.
TEST_F(CanadianPresetResultsTest, SerpGoesIntoTheKind8RecordFound) {
  process.EnrichmentSERP = kSwitchOn;
  std::unique_ptr<CanadaProbe> p = Make(Wyecroft());
  CandidateRecord result(&allocator);
  result.AddEnrichment(8);
  result.AddEnrichment(32);
  MatchState state(&allocator);
  p->InitPresetResult(result, state, "N");
  EXPECT_EQ(result.CountEnrichmentsOfKind(8), 1u);
  EXPECT_EQ(Narrow(result.GetEnrichmentValue(0, 0).value), "N");
  EXPECT_TRUE(result.GetEnrichmentValue(1, 0).value.IsEmpty());
}

}  // namespace
}  // namespace QV::ProcessorTesting
