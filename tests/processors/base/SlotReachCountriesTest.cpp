// Which country slots the base steps reach beyond an ordinary German
// address: runs of the slot-recording processor under the country indexes
// whose call sites the base gates by country, over the test files written
// for those countries, and German runs with input the Berlin addresses lack
// (a delivery service, a building, a sub-building, an organisation, a second
// street holding only a number, street items of those kinds, a completion
// file). The recording processor derives from
// the base, so no country body runs: each case shows the base's own call
// sites of its slots. The last test joins these runs with the German ones
// and checks that exactly the slots listed below stay unreached, so that a
// new call site (or a lost one) shows here.

#include <gtest/gtest.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "processors/base/CountryProcessor.h"
#include "support/refdb/AustralianReference.h"
#include "support/refdb/BritishReferenceWriter.h"
#include "support/refdb/CanadianReference.h"
#include "support/refdb/CompletionReferenceWriter.h"
#include "support/refdb/FrenchReference.h"
#include "support/refdb/GermanStreetReference.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/SlotRecordingProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::SlotRecordingProcessor;
using ProcessorTesting::Text;

using Slots = std::vector<std::size_t>;
using SlotSet = std::bitset<SlotRecordingProcessor::kSlots>;

// The parse candidate of a case (Latin-1 texts; nullptr: no such entry).
struct Input {
  const char* street = nullptr;
  const char* number = nullptr;
  const char* postalCode = nullptr;
  const char* locality = nullptr;
  const char* province = nullptr;
  const char* delivery = nullptr;  // the delivery-service word ("PO BOX")
  const char* deliveryNumber = nullptr;
  const char* building = nullptr;
  const char* buildingNumber = nullptr;
  const char* subBuilding = nullptr;  // the sub-building word ("APT")
  const char* subBuildingNumber = nullptr;
  const char* organisation = nullptr;
  const char* streetAfter = nullptr;      // the street's trailing descriptor
  const char16_t* wideStreet = nullptr;   // a street name outside Latin-1
  const char16_t* wideBefore = nullptr;   // its leading descriptor
  bool numberOnlyStreet = false;          // a second street of level 1 with only a number
};

// The files: Berlin as the German runs have it, and with reference-kind
// flags that give the reference evaluation no option (0x20 alone); a
// Berlin file whose street items carry a building, a sub-building, an
// organisation and a delivery service; one with a Brazilian-style street
// text ending in a kilometre mark; the completion file; the other
// countries' files.
enum class File {
  kBerlin,
  kBerlinNoKinds,
  kItems,
  kKilometre,
  kCompletion,
  kFrench,
  kBritish,
  kCanadian,
  kAustralian
};

// Settings of a case beyond its input record.
enum Option : std::uint32_t {
  kPreserveInputLanguage = 1,  // result language PRESERVE_INPUT
  kSingleLine = 2,             // the input is one complete line, read as a single line
};

struct Case {
  const char* name;
  std::int32_t country;
  std::int32_t mode;
  File file;
  Input input;
  Slots reached;  // the call sites the case is there for
  std::uint32_t options = 0;
  bool results = true;  // the run writes matched results
};

// The Berlin addresses of the German runs, for the union of the last test.
const Input kBerlinExact{"Chausseestra\xDF" "e", "10", "10115", "Berlin"};
const Input kBerlinMisspelt{"Chauseestra\xDF" "e", "10", "10115", "Berlin"};
const Input kBerlinNoPostalCode{"Invalidenstra\xDF" "e", "20", nullptr, "Berlin"};
const Input kBerlinUnknown{"Torstra\xDF" "e", "5", "10119", "Berlin"};

Input WithBerlin(Input in) {
  in.postalCode = "10115";
  in.locality = "Berlin";
  return in;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    Input box = WithBerlin({});
    box.delivery = "Postfach";
    box.deliveryNumber = "1234";
    Input parts = WithBerlin({"Chausseestra\xDF" "e", "10"});
    parts.building = "Haus B";
    parts.subBuilding = "Wohnung";
    parts.subBuildingNumber = "3";
    parts.organisation = "Charit\xE9";
    Input numberedBuilding = parts;
    numberedBuilding.buildingNumber = "5";
    Input numberOnly = WithBerlin({"Chausseestra\xDF" "e", "10"});
    numberOnly.numberOnlyStreet = true;
    Input russian = WithBerlin({});
    russian.wideStreet = u"\u0422\u0432\u0435\u0440\u0441\u043A\u0430\u044F";
    russian.wideBefore = u"\u0423\u041B\u0418\u0426\u0410";
    Input turkish = WithBerlin({"ATATURK", "10"});
    turkish.streetAfter = "CADDESI";
    const Input french{"RUE DE LA PAIX", "10", "75002", "PARIS"};
    const Input british{"HIGH STREET", "12", "M1 1AE", "MANCHESTER"};
    Input britishTwoNames{"HIGH STREET, MILL LANE", "999", "M1 1AE", "MANCHESTER"};
    const Input britishNoLookupId{"UNKNOWN STREET", "5", "M9 9ZZ", "MANCHESTER"};
    const Input canadian{"KING ST W", "100", "M5V2T6", "TORONTO", "ON"};
    Input canadianBox{nullptr, nullptr, "M5W1A1", "TORONTO", "ON"};
    canadianBox.delivery = "PO BOX";
    canadianBox.deliveryNumber = "123";
    Input rural{nullptr, nullptr, "3722", "MANSFIELD", "VIC"};
    rural.delivery = "RMB";
    rural.deliveryNumber = "12";
    Input unit{"SMITH ST", "12", "3722", "MANSFIELD", "VIC"};
    unit.subBuilding = "UNIT";
    unit.subBuildingNumber = "3";
    return std::vector<Case>{
        // German input the Berlin runs lack. A post box: the delivery-service
        // term's route words and number text; the box is not in the file, so
        // the run ends verified at the locality level.
        {"DEU post box", Country::kDEU, kProcessBatch, File::kBerlin, box, {6, 12}},
        // A building, a sub-building and an organisation: the sub-building
        // marking and its level in the level-conflict step.
        {"DEU building parts", Country::kDEU, kProcessBatch, File::kBerlin, parts, {7, 41}},
        // A building with a number: the slash-building question.
        {"DEU numbered building", Country::kDEU, kProcessBatch, File::kBerlin, numberedBuilding, {13}},
        // A second street of level 1 holding only a house number.
        {"DEU number-only street", Country::kDEU, kProcessBatch, File::kBerlin, numberOnly, {42}},
        // The result language PRESERVE_INPUT: the record assembly's step.
        {"DEU preserved language", Country::kDEU, kProcessBatch, File::kBerlin, kBerlinExact, {134},
         kPreserveInputLanguage},
        // Reference-kind flags that give no option: the run's default set.
        {"DEU no reference kinds", Country::kDEU, kProcessBatch, File::kBerlinNoKinds, kBerlinExact,
         {120}},
        // A street record whose items carry a building, a sub-building, an
        // organisation and a delivery service: the unit-word matching, the
        // country step of the record's building word and the item writers.
        {"DEU reference items", Country::kDEU, kProcessBatch, File::kItems, parts,
         {75, 76, 88, 138, 142, 143, 144}},
        // FASTCOMPLETION over a completion file: the reference field's
        // special question of the completion reading.
        {"DEU completion", Country::kDEU, kProcessFastCompletion, File::kCompletion,
         WithBerlin({"Chaus", nullptr}), {100}},
        // A post box there: the revalidation settles the delivery-service
        // number's result through the rule-match slot.
        {"DEU completion post box", Country::kDEU, kProcessFastCompletion, File::kCompletion, box,
         {6, 12, 101}},
        // The French file runs the candidate rules; CERTIFIED asks for the
        // country's own path and its end step.
        {"FRA", Country::kFRA, kProcessBatch, File::kFrench, french, {45}},
        {"FRA certified", Country::kFRA, kProcessCertified, File::kFrench, french, {45, 121, 129}},
        // The British postcode is scored through the country's element
        // scoring and its qualifier.
        {"GBR", Country::kGBR, kProcessBatch, File::kBritish, british, {77, 78}},
        // A postcode pair of no lookup id: the pair group's one pair is
        // refused, and the country step after a group of no acceptable
        // record is asked.
        {"GBR postcode pair of no lookup id", Country::kGBR, kProcessBatch, File::kBritish,
         britishNoLookupId, {68}},
        // A street text split at its comma by the candidate rules: the
        // postcode-shape question, the country's move of the right side,
        // and the scope-key question of the key search (the number lies
        // outside the street's range, so the search goes on past the first
        // street found).
        {"GBR split street", Country::kGBR, kProcessBatch, File::kBritish, britishTwoNames,
         {39, 43, 63}},
        // The Canadian province: its word pattern, the directional word and,
        // the Canadian file running the candidate rules, the first country
        // rule dispatcher; the country step of its street record's street word.
        {"CAN", Country::kCAN, kProcessBatch, File::kCanadian, canadian, {30, 36, 45, 89}},
        // The box record holds no street: the street directionals (36)
        // are the street case's.
        {"CAN post box", Country::kCAN, kProcessBatch, File::kCanadian, canadianBox, {6, 12, 30}},
        {"AUS rural delivery", Country::kAUS, kProcessBatch, File::kAustralian, rural, {6, 12, 30}},
        // The Australian unit word's pattern.
        {"AUS unit", Country::kAUS, kProcessBatch, File::kAustralian, unit, {14, 30, 41}},
        // Gated call sites that read the input alone, over the Berlin file:
        // a Cyrillic street type (the non-Latin key), a Turkish street word,
        // a Brazilian kilometre mark of a reference street, the Irish
        // candidate filter and the USA single-line path.
        {"RUS Cyrillic street", Country::kRUS, kProcessBatch, File::kBerlin, russian, {35}},
        {"TUR street word", Country::kTUR, kProcessBatch, File::kBerlin, turkish, {15}},
        {"BRA kilometre", Country::kBRA, kProcessBatch, File::kKilometre,
         {"Rodovia Anhanguera", "10", "10117", "Berlin"}, {159}},
        {"IRL", Country::kIRL, kProcessBatch, File::kBerlin, kBerlinExact, {117, 118}},
        {"USA single line", Country::kUSA, kProcessBatch, File::kBerlin, kBerlinExact, {164},
         kSingleLine, false},
    };
  }();
  return cases;
}

// The slots no run above or of the German test reaches, and why. Most have
// no base call site at all: the slot table names them as never called, or
// names a keyword step or a services step that no step algorithm places.
// The others have a call site behind input the test files do not hold.
struct Unreached {
  std::size_t slot;
  const char* reason;
};
const Unreached kUnreached[] = {
    {38, "street-name pair score: an unclaimed input term whose leading words name the weak element, or a residue scored against a locality matched from another candidate"},
    {44, "a Canadian candidate holding only a delivery service that ends in a street-type word, while the candidate rules run; the Canadian runs here hold no such candidate"},
    {49, "the locality and province match resets: no step of a run resets them (an entry read keeps the area it matched)"},
    {50, "asked only by the lacking-convincing-candidate test, which no step calls"},
    {52, "a group read that stops with records left (the stop flag or the stop test after an accepted record); the test files' group reads all run to their end"},
    {53, "a completion group stopping early: more than ten records after the first, with the stop after the first record"},
    {59, "never called by a base step (French only)"},
    {60, "never called by a base step (French only)"},
    {65, "a post-box completion prefix without a group under its postal-code scope; no completion file keys post boxes"},
    {66, "called by no step"},
    {67, "outcome bit 0x4 and a locality candidate set whose ids count as matched; no test file writes such a set"},
    {70, "the British and Irish postal-entry path (delivery lines or more than three formatted lines) over postal entries with a province item"},
    {74, "a British sub-building result corrected to quality 4 whose unit word mixes letters and digits"},
    {79, "never called by a base step (Canadian only)"},
    {82, "post-box keyword step: no step algorithm"},
    {84, "the term linking of a street input term with a number range of its own (a Brazilian kilometre mark in its ADD_INFO); the runs here hold none"},
    {85, "street and route keyword steps: no step algorithm"},
    {86, "search-term word preparation: its steps give the question no place, and the base answer would refuse every word"},
    {87, "post-box keyword step: no step algorithm"},
    {91, "never called by a base step (Canadian only)"},
    {93, "a reference entry whose street match comes from another parse candidate than the combination's, with a house number"},
    {102, "the coverage check of the results asks it for a second house-number result (element result 1) of a match kind other than 0 and 3 that no counted match holds, whose covering term carries no number; no run here leaves such a result"},
    {113, "the rating of two states past different streets (Canadian only): no German run here rates a street state against a rival of another street"},
    {115, "element assignment: no step places it"},
    {116, "element corrections: no step places it"},
    {135, "asked only when the result script wants the country's own form (a Japanese run outside DATABASE, POSTAL_ADMIN_PREF and PRESERVE_INPUT, or ADMIN_ALT); no run here sets such a script"},
    {140, "result corrections: no step places it"},
    {141, "asked by the street writer only for a US street value with a street-type part; the US run here ends in the single-line post-processing without one"},
    {146, "result building: no step places it"},
    {148, "result records: no step places it"},
    {149, "never called by a base step (French only)"},
    {162, "street keyword step: no step algorithm"},
    {163, "asked only inside the same-outcome test, which only the French and Canadian processors call"},
};

class SlotReachCountriesTest : public CountryProcessorFixture {
 protected:
  void Open(File file) {
    database.reset();
    fileRef.reset();
    switch (file) {
      case File::kBerlin:
      case File::kBerlinNoKinds: {
        Testing::ReferenceDataWriter w = Testing::GermanStreetReference(false);
        if (file == File::kBerlinNoKinds) w.settings.referenceKindFlags = 0x20;
        UseDatabase(w, "DEU5BI.MD");
        break;
      }
      case File::kItems: {
        Testing::ReferenceDataWriter w;
        Testing::SetGermanStreetSettings(w);
        w.settings.referenceKindFlags = 0x4 | 0x40 | 0x100 | 0x200 | 0x400;
        // Building and sub-building type 1 with the first type bit.
        w.settings.buildingTypeMasks[0] = 0x40;
        w.settings.subBuildingTypeMasks[0] = 0x40;
        const std::uint32_t locality = Testing::AddBerlin(w);
        const std::uint32_t street = w.AddLookupString(
            0, "__Chausseestra\xDF" "e__|__Haus B___|_Wohnung_3_|_Charit\xE9_|_Postfach_"
               "\xA4S101|B1101|U1011|O101|D101");
        const std::uint32_t postal = w.AddLookupString(2, "10115\xA4" "001");
        const std::uint32_t numbers = w.AddReferenceRecord({postal}, {locality}, "1-130|");
        w.AddKey(1, "10115", {postal}, {0});
        Testing::AddStreetKeys(w, "10115", "CHAUSESTRASE", street, numbers);
        UseDatabase(w, "DEU5BI.MD");
        break;
      }
      case File::kKilometre: {
        Testing::ReferenceDataWriter w = Testing::GermanStreetReference(false);
        const std::uint32_t street = w.AddLookupString(0, "__Rodovia Anhanguera KM 12__\xA4S101");
        const std::uint32_t postal = w.AddLookupString(2, "10117\xA4" "001");
        const std::uint32_t numbers = w.AddReferenceRecord({postal}, {1}, "1-99|");
        w.AddKey(1, "10117", {postal}, {0});
        Testing::AddStreetKeys(w, "10117", Testing::GermanStreetKey("Rodovia Anhanguera"), street,
                               numbers);
        UseDatabase(w, "DEU5BI.MD");
        break;
      }
      case File::kCompletion: {
        Testing::CompletionReferenceWriter w;
        w.AddStreet("Chausseestra\xDF" "e", "10115");
        w.AddStreet("Chariteplatz", "10117");
        w.Build();
        UseDatabase(w.data, "DEU5FC.MD");
        break;
      }
      case File::kFrench: {
        Testing::ReferenceDataWriter w = Testing::FrenchReference();
        UseDatabase(w, "FRA5BI.MD");
        break;
      }
      case File::kBritish: {
        Testing::BritishReferenceWriter w = Testing::BritishReference(6);
        // A postcode whose pair names no lookup id beside its area record:
        // its pair group is read, and the pair tried and refused.
        const std::uint32_t postal = w.data.AddLookupString(2, "M9 9ZZ__\xA4" "001");
        const std::uint32_t town = w.GetLocality(0).lookupId;
        const std::uint32_t area = w.data.AddReferenceRecord({postal}, {town}, "|");
        w.data.AddKey(1, "M99ZZ", {postal}, {w.data.AddIdRecord({town}, {0}, {area})});
        w.Build();
        UseDatabase(w.data, "GBR5BI.MD");
        break;
      }
      case File::kCanadian: {
        Testing::ReferenceDataWriter w = Testing::CanadianReference();
        UseDatabase(w, "CAN5BI.MD");
        break;
      }
      case File::kAustralian: {
        Testing::ReferenceDataWriter w = Testing::AustralianReference(0x4000);
        UseDatabase(w, "AUS5BI.MD");
        break;
      }
    }
  }

  UniString T(const char* s) { return Text(&allocator, s); }

  void SetAddress(const Input& a, std::uint32_t options) {
    result.PreferredLanguage = (options & kPreserveInputLanguage) != 0
                                   ? ValueCode(NameValue(kPreferredLanguageNamesList, "PRESERVE_INPUT"))
                                   : ResultSettings().PreferredLanguage;
    input.FormatAddressComplete =
        (options & kSingleLine) != 0
            ? ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"))
            : InputSettings().FormatAddressComplete;
    inputRecord.Clear();
    if ((options & kSingleLine) != 0) {
      const std::uint64_t line = inputRecord.AddAddressCompleteEntry(0x1, 0);
      ElementItemList text(&allocator);
      text.AppendValue(T("1600 PENNSYLVANIA AVE WASHINGTON DC"), 0, 0);
      inputRecord.SetAddressCompleteElementList(line, 0, text);
    }
    parseCandidates.Clear();
    matchedResults.Clear();
    resultCopies.Clear();
    AddressRecord& r = parseCandidates.AppendNew();
    if (a.organisation != nullptr) {
      r.SetOrganizationElementListText(r.AddOrganizationEntry(0x1, 0), 1, T(a.organisation));
    }
    if (a.street != nullptr) {
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, 2, T(a.street));
      if (a.streetAfter != nullptr) r.SetStreetElementListText(s, 4, T(a.streetAfter));
      if (a.number != nullptr) {
        r.AddStreetPart(s, 0, 0);
        r.SetStreetPartElementListText(s, 0, 0, T(a.number));
      }
    }
    auto wide = [](const char16_t* t) {
      return UniString::ConstructFromUnitsCounted(
          t, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(t)));
    };
    if (a.wideStreet != nullptr) {
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, 2, wide(a.wideStreet));
      if (a.wideBefore != nullptr) r.SetStreetElementListText(s, 3, wide(a.wideBefore));
    }
    if (a.numberOnlyStreet) {
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.AddStreetPart(s, 0, 0);
      r.SetStreetPartElementListText(s, 0, 0, T("12"));
    }
    if (a.delivery != nullptr) {
      const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
      r.SetDeliveryServiceElementListText(d, 1, T(a.delivery));
      if (a.deliveryNumber != nullptr) r.SetDeliveryServiceElementListText(d, 5, T(a.deliveryNumber));
    }
    if (a.building != nullptr) {
      const std::uint64_t b = r.AddBuildingEntry(0x1, 0, 0);
      r.SetBuildingElementListText(b, 1, T(a.building));
      if (a.buildingNumber != nullptr) r.SetBuildingElementListText(b, 6, T(a.buildingNumber));
    }
    if (a.subBuilding != nullptr) {
      // The word is written before its number ("Wohnung 3", "UNIT 3"): the
      // entry carries the attribute the parse gives a number that follows
      // its name.
      const std::uint32_t numberFollows = a.subBuildingNumber != nullptr ? 0x1000u : 0u;
      const std::uint64_t b = r.AddSubBuildingEntry(0x1, numberFollows, 0);
      r.SetSubBuildingElementListText(b, 1, T(a.subBuilding));
      if (a.subBuildingNumber != nullptr) {
        r.SetSubBuildingElementListText(b, 4, T(a.subBuildingNumber));
      }
    }
    if (a.postalCode != nullptr) {
      r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 0, T(a.postalCode));
    }
    if (a.locality != nullptr) {
      r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, T(a.locality));
    }
    if (a.province != nullptr) {
      r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 0, T(a.province));
    }
  }

  // Runs one case; the run ends with status 0 and, unless the case says
  // otherwise, matched results.
  SlotSet RunOne(std::int32_t country, std::int32_t mode, const Input& in, std::uint32_t options,
                 bool results) {
    SetAddress(in, options);
    SlotRecordingProcessor p(Arguments(country, mode));
    EXPECT_EQ(p.Run(), 0);
    if (results) {
      EXPECT_NE(matchedResults.Count(), 0u);
    }
    return p.ReachedSlots();
  }
};

std::string List(const SlotSet& s) {
  std::string out;
  for (std::size_t slot = 2; slot < s.size(); ++slot) {
    if (s.test(slot)) out += " " + std::to_string(slot);
  }
  return out;
}

std::string Missing(const SlotSet& got, const Slots& wanted) {
  std::string out;
  for (std::size_t slot : wanted) {
    if (!got.test(slot)) out += " " + std::to_string(slot);
  }
  return out;
}

TEST_F(SlotReachCountriesTest, EachCaseReachesItsCallSites) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Open(c.file);
    const SlotSet got = RunOne(c.country, c.mode, c.input, c.options, c.results);
    EXPECT_EQ(Missing(got, c.reached), "");
  }
}

// Joined with the German runs (every mode over the Berlin addresses), the
// cases leave exactly the listed slots unreached: a slot that a new call
// site reaches leaves the list, a call site that is lost shows as a slot
// the list lacks.
TEST_F(SlotReachCountriesTest, OnlyTheListedSlotsStayUnreached) {
  SlotSet any;
  Open(File::kBerlin);
  for (const std::int32_t mode :
       {kProcessBatch, kProcessInteractive, kProcessCertified, kProcessFastCompletion}) {
    for (const Input& in : {kBerlinExact, kBerlinMisspelt, kBerlinNoPostalCode, kBerlinUnknown}) {
      any |= RunOne(Country::kDEU, mode, in, 0, true);
    }
  }
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Open(c.file);
    any |= RunOne(c.country, c.mode, c.input, c.options, c.results);
  }
  SlotSet listed;
  for (const Unreached& u : kUnreached) listed.set(u.slot);
  SlotSet unreached;
  for (std::size_t slot = 2; slot < SlotRecordingProcessor::kSlots; ++slot) {
    if (!any.test(slot)) unreached.set(slot);
  }
  EXPECT_EQ(List(unreached), List(listed));
  std::cout << "slots no run reached:" << List(unreached) << "\n";
}

}  // namespace
}  // namespace QV
