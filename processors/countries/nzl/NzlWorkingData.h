// NzlWorkingData: the one record through which the steps of a New Zealand
// run talk to each other.
//
// Three parallel sets of element texts: the input copies (what the parsed
// input holds, joined but not standardised; the search may overwrite the
// street fields, and after the search they become the result texts), the
// working texts (upper-cased and standardised: keys and comparisons use
// them) and the result texts (what the result record is written from).
// Besides them the flags the steps exchange: address kinds, change flags,
// eighteen match-flag records and the delivery-kind flags.
//
// Every text lives on the record's allocator and starts empty on its inline
// buffer, so construction allocates nothing; the destructor gives back every
// heap buffer a text grew into. The steps reach the members directly.
//
// Thread-safety: none; one record per process call.

#ifndef QV_PROCESSORS_COUNTRIES_NZL_NZLWORKINGDATA_H
#define QV_PROCESSORS_COUNTRIES_NZL_NZLWORKINGDATA_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/ElementStatusCodes.h"
#include "text/UniString.h"

namespace QV {

// The match-flag records, one per element, in record order.
enum NzlMatchRecord : int {
  kNzlMatchUnitType,
  kNzlMatchUnit,
  kNzlMatchBuilding,
  kNzlMatchSubBuilding2,
  kNzlMatchDeliveryType,
  kNzlMatchDeliveryNumber,
  kNzlMatchDeliveryOffice,
  kNzlMatchHouseNumber,
  kNzlMatchSuffix,
  kNzlMatchStreet,
  kNzlMatchStreetType,
  kNzlMatchStreetQualifier,
  kNzlMatchLocality,
  kNzlMatchPostcode,
  kNzlMatchProvince,
  kNzlMatchSuburb,
  kNzlMatchRuralDelivery,
  kNzlMatchSpare,
  kNzlMatchRecordCount
};

// The bytes of a match-flag record.
enum NzlMatchByte : int {
  kNzlMatched = 0,          // matched; for postcode, locality, suburb: confirmed
  kNzlMark = 2,             // street name: marked; unit and street type: changed
  kNzlSuffixConfirmed = 3,  // house number only
};

struct NzlWorkingData {
  explicit NzlWorkingData(ZBRL::Allocator* allocator)
      : m_pAllocator(allocator), m_statusCodes(allocator) {}
  NzlWorkingData(const NzlWorkingData&) = delete;
  NzlWorkingData& operator=(const NzlWorkingData&) = delete;

  ZBRL::Allocator* m_pAllocator;

  // Input copies.
  UniString m_usInputUnitType{m_pAllocator};
  UniString m_usInputUnitNumber{m_pAllocator};
  UniString m_usInputSubBuilding2Type{m_pAllocator};
  UniString m_usInputSubBuilding2Number{m_pAllocator};
  UniString m_usInputBuildingName{m_pAllocator};
  UniString m_usInputDeliveryType{m_pAllocator};
  UniString m_usInputDeliveryNumber{m_pAllocator};
  UniString m_usInputDeliveryOffice{m_pAllocator};
  UniString m_usInputRuralDeliveryNumber{m_pAllocator};
  UniString m_usInputRuralDeliveryType{m_pAllocator};
  UniString m_usInputHouseNumber{m_pAllocator};
  UniString m_usInputHouseNumberSuffix{m_pAllocator};
  UniString m_usInputStreetName{m_pAllocator};
  UniString m_usInputStreetType{m_pAllocator};
  UniString m_usInputStreetQualifier{m_pAllocator};
  UniString m_usInputLocality{m_pAllocator};
  UniString m_usInputSuburb{m_pAllocator};
  UniString m_usInputPostcode{m_pAllocator};
  UniString m_usInputProvince{m_pAllocator};

  // Address kinds of the input.
  std::uint8_t m_bHasStreet = 0;
  std::uint8_t m_bHasPostalDelivery = 0;
  std::uint8_t m_bHasRuralDelivery = 0;

  // Working texts.
  UniString m_usUnitType{m_pAllocator};
  UniString m_usUnitNumber{m_pAllocator};
  UniString m_usSubBuilding2Type{m_pAllocator};
  UniString m_usSubBuilding2Number{m_pAllocator};
  UniString m_usBuildingName{m_pAllocator};
  UniString m_usDeliveryType{m_pAllocator};
  UniString m_usDeliveryNumber{m_pAllocator};
  UniString m_usDeliveryOffice{m_pAllocator};
  UniString m_usRuralDeliveryNumber{m_pAllocator};
  UniString m_usRuralDeliveryType{m_pAllocator};
  UniString m_usHouseNumber{m_pAllocator};
  UniString m_usHouseNumberSuffix{m_pAllocator};
  UniString m_usStreetName{m_pAllocator};
  UniString m_usStreetType{m_pAllocator};
  UniString m_usStreetQualifier{m_pAllocator};
  UniString m_usLocality{m_pAllocator};
  UniString m_usSuburb{m_pAllocator};
  UniString m_usPostcode{m_pAllocator};
  UniString m_usProvince{m_pAllocator};
  UniString m_usExtraText{m_pAllocator};

  // Origins and counts of the parsed input.
  std::uint64_t m_ulLocalityOrigin = 0;
  std::uint64_t m_ulContactOrigin = 0;
  std::uint64_t m_ulLocalityOriginAux = 0;
  std::uint64_t m_ulStreetCount = 0;
  std::uint64_t m_ulLocalityCount = 0;

  // Change flags.
  std::uint8_t m_bLocalityChanged = 0;
  std::uint8_t m_bSuburbChanged = 0;
  std::uint8_t m_bStreetChanged = 0;

  // Copies of the address kinds, read by the precondition check.
  std::uint8_t m_bStreetGiven = 0;
  std::uint8_t m_bPostalDeliveryGiven = 0;
  std::uint8_t m_bRuralDeliveryGiven = 0;

  // Result side.
  UniString m_usValidity{m_pAllocator};
  UniString m_usDeliveryPointId{m_pAllocator};
  UniString m_usDeliveryKind{m_pAllocator};
  UniString m_usResultUnitType{m_pAllocator};
  UniString m_usResultUnitNumber{m_pAllocator};
  UniString m_usResultSubBuilding2Type{m_pAllocator};
  UniString m_usResultSubBuilding2Number{m_pAllocator};
  UniString m_usResultBuildingName{m_pAllocator};
  UniString m_usResultDeliveryType{m_pAllocator};
  UniString m_usResultDeliveryNumber{m_pAllocator};
  UniString m_usResultDeliveryOffice{m_pAllocator};
  UniString m_usResultRuralDeliveryNumber{m_pAllocator};
  UniString m_usResultRuralDeliveryType{m_pAllocator};
  UniString m_usResultHouseNumber{m_pAllocator};
  UniString m_usResultHouseNumberSuffix{m_pAllocator};
  UniString m_usResultStreetName{m_pAllocator};
  UniString m_usResultStreetType{m_pAllocator};
  UniString m_usResultStreetQualifier{m_pAllocator};
  UniString m_usResultLocality{m_pAllocator};
  UniString m_usResultSuburb{m_pAllocator};
  UniString m_usResultPostcode{m_pAllocator};
  UniString m_usResultProvince{m_pAllocator};

  // Match-flag records: [record][byte].
  std::uint8_t m_aMatch[kNzlMatchRecordCount][4] = {};

  // Delivery kinds: of the accepted candidate during the search, of the
  // input once the result is settled.
  std::uint8_t m_bUrbanOrRural = 0;
  std::uint8_t m_bPostal = 0;
  std::uint8_t m_bRural = 0;

  std::uint8_t m_bMatchedButRefused = 0;
  // A poste-restante delivery or a private bag without number.
  std::uint8_t m_bDeliveryRecordIgnored = 0;

  // The first text becomes AddressResolutionCode, the second
  // ExtElementStatus.
  ElementStatusCodes m_statusCodes;

  std::uint8_t& Flag(NzlMatchRecord record, NzlMatchByte byte = kNzlMatched) {
    return m_aMatch[record][byte];
  }
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_NZL_NZLWORKINGDATA_H
