// The Canadian processor's surroundings for the tests: the base fixture, a
// probe that reaches the processor's own state, and the parse candidate of
// a Canadian address built element by element.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

// Gives tests a real Canadian processor whose inner state they can set and read. CanadaProbe adds
// no behaviour: its using-declarations republish members under public access, so a test drives the
// production code itself. An address travels from a CanadianAddress through Fill into the input
// record and a parse candidate, and Make then constructs the probe over them. Tests that need no
// address take the other Make and put values straight into the probe's match state. Records are
// filled before the processor is constructed.
class CanadaProbe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::m_bCandidateSetsRematched;
  using CountryProcessorCAN::m_bHashPrefixDropped;
  using CountryProcessorCAN::m_bKeptStateAdjusted;
  using CountryProcessorCAN::m_bKeptStateRowFlag;
  using CountryProcessorCAN::m_bReferenceTextWithAlternatives;
  using CountryProcessorCAN::m_bRuleTextSet;
  using CountryProcessorCAN::m_bUnitHintBuilding;
  using CountryProcessorCAN::m_bUnitHintExactAddress;
  using CountryProcessorCAN::m_bUnitHintOrganisation;
  using CountryProcessorCAN::m_bUnitNumberAdjusted;
  using CountryProcessorCAN::m_currentAttributes;
  using CountryProcessorCAN::m_currentReference;
  using CountryProcessorCAN::m_matchState;
  using CountryProcessorCAN::m_matchStates;
  using CountryProcessorCAN::m_savedAttributes;
  using CountryProcessorCAN::m_savedReferences;
  using CountryProcessorCAN::m_stSavedStatesInUse;
  using CountryProcessorCAN::m_ui32OutcomeFlags;
  using CountryProcessorCAN::m_ui32OutcomeFlagsTwin;
  using CountryProcessorCAN::m_highQualityIds;
  using CountryProcessorCAN::m_ui32TermSummary;
  using CountryProcessorCAN::m_bStopSearch;
  using CountryProcessorCAN::m_bRuralRouteInput;
  using CountryProcessorCAN::m_bStreetStepLimitRead;
  using CountryProcessorCAN::m_searchTerms;
  using CountryProcessorCAN::m_usLookupText;
  using CountryProcessorCAN::FindOrAddSearchTerm;
  using CountryProcessorCAN::InterpretReferenceRecord;
  using CountryProcessorCAN::PrepareSearchTermWords;
  using CountryProcessorCAN::PostProcessResultLists;
  using CountryProcessorCAN::SearchReferenceData;
  using CountryProcessorCAN::m_elementStatusCodes;
  using CountryProcessorCAN::m_inputTermRows;
  using CountryProcessorCAN::m_perfectPostalCodeMatch;
  using CountryProcessorCAN::m_pGroupStore;
  using CountryProcessorCAN::SetGroupStoreWeights;
  using CountryProcessorCAN::m_stRuralPostalCodeMatches;
  using CountryProcessorCAN::m_tlSearchTokens;
  using CountryProcessorCAN::m_tokenizer;
  using CountryProcessorCAN::m_usCarryText1;
  using CountryProcessorCAN::m_usCarryText2;
  using CountryProcessorCAN::m_usReferencePostalCode;
  using CountryProcessorCAN::m_usRuleText;
};

// The elements of a Canadian address as the parse writes them into a
// candidate (null: the element is absent).
struct CanadianAddress {
  // Initialisers without field names, and designated ones too, depend on this declaration order,
  // so a new field belongs at the end. Fields left out stay null and write nothing.
  const char* province = nullptr;
  const char* postalCode = nullptr;
  const char* locality = nullptr;
  const char* street = nullptr;
  // The number, both descriptors and the directional hang on the street entry: Fill looks at them
  // only when `street` is set, and otherwise they leave no trace in the record.
  const char* number = nullptr;
  const char* preDescriptor = nullptr;
  const char* postDescriptor = nullptr;
  const char* postDirectional = nullptr;
  const char* unit = nullptr;
  // A post-office box: "PO BOX" with the box number, then "MAIN".
  const char* box = nullptr;
};

class CanadianProcessorFixture : public CountryProcessorFixture {
 protected:
  // Item lists of the candidate record.
  static constexpr int kStreetName = 2;
  static constexpr int kStreetPreDescriptor = 3;
  static constexpr int kStreetPostDescriptor = 4;
  static constexpr int kStreetPostDirectional = 6;
  // Provinces number their lists separately from streets: 2 is the abbreviation here but the name
  // in a street entry, so the two sets of constants are not interchangeable.
  static constexpr int kProvinceAbbreviation = 2;
  static constexpr int kProvinceExtended = 3;

  // Writes `a` into `r` (a parse candidate or the input record).
  static void Fill(AddressRecord& r, const CanadianAddress& a) {
    if (a.province != nullptr) {
      // 0x1 is the level flag of a first-level entry. The add call returns the index that the text
      // call needs, so the entry has to exist before its text; the blocks below follow the same
      // order.
      const std::uint64_t p = r.AddProvinceEntry(0x1);
      r.SetProvinceElementListText(p, kProvinceAbbreviation, Text(a.province));
    }
    if (a.postalCode != nullptr) {
      const std::uint64_t p = r.AddPostalCodeEntry(0x1);
      r.SetPostalCodeElementListText(p, 3, Text(a.postalCode));
    }
    if (a.locality != nullptr) {
      const std::uint64_t l = r.AddLocalityEntry(0x1);
      r.SetLocalityElementListText(l, 1, Text(a.locality));
    }
    if (a.street != nullptr) {
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, kStreetName, Text(a.street));
      // Skips a null text, leaving that list untouched. `s` is captured by value and `r` by
      // reference, so every call writes to the one street entry just added.
      auto set = [&r, s](int list, const char* text) {
        if (text != nullptr) r.SetStreetElementListText(s, list, Text(text));
      };
      set(kStreetPreDescriptor, a.preDescriptor);
      set(kStreetPostDescriptor, a.postDescriptor);
      set(kStreetPostDirectional, a.postDirectional);
      if (a.number != nullptr) {
        // A house number is an item of a street part, not of the street entry, so its text is
        // addressed by both indexes: street `s`, then `part`.
        const std::uint64_t part = r.AddStreetPart(s, 0, 0);
        r.SetStreetPartElementListText(s, part, 0, Text(a.number));
      }
    }
    if (a.unit != nullptr) {
      // Written independently of the street: an address with only a unit still gets its
      // sub-building entry.
      const std::uint64_t u = r.AddSubBuildingEntry(0x1, 0, 0);
      const std::uint64_t part = r.AddSubBuildingPart(u);
      r.SetSubBuildingPartElementListText(u, part, 0, Text(a.unit));
    }
    if (a.box != nullptr) {
      // A box of "123" becomes two entries: level 0x1 with "PO BOX" in list 1 and "123" in list 0
      // of its part, and level 0x2 with "MAIN" in list 1 and no part.
      const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
      r.SetDeliveryServiceElementListText(d, 1, Text("PO BOX"));
      const std::uint64_t part = r.AddDeliveryServicePart(d);
      r.SetDeliveryServicePartElementListText(d, part, 0, Text(a.box));
      const std::uint64_t main = r.AddDeliveryServiceEntry(0x2);
      r.SetDeliveryServiceElementListText(main, 1, Text("MAIN"));
    }
  }
  // A processor of `mode` whose input record and first parse candidate
  // both hold `a`.
  std::unique_ptr<CanadaProbe> Make(const CanadianAddress& a, std::int32_t mode = kProcessCertified) {
    // Nothing is cleared first, so a test calling this repeatedly must empty `parseCandidates`
    // itself, or the new candidate is no longer the first. Entries already in `inputRecord` stay
    // too.
    Fill(inputRecord, a);
    Fill(parseCandidates.AppendNew(), a);
    return std::make_unique<CanadaProbe>(Arguments(Country::kCAN, mode));
  }
  // Chosen by a plain Make(). It defaults to batch mode, whereas the overload taking an address
  // defaults to certified, so tests of mode-dependent rules should pass the mode explicitly. Fill
  // is not called, and `inputRecord` is left as it was.
  std::unique_ptr<CanadaProbe> Make(std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    return std::make_unique<CanadaProbe>(Arguments(Country::kCAN, mode));
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANPROCESSORFIXTURE_H
