// AusWorkRecord: the whole state of one run of the dedicated Australian
// processor. Two sets of address fields (as read from the parse result, and
// the working set that the lookups correct from the reference data), the
// result fields (result code, output fields, lookup state) and the element
// status digits. Every string is built empty on the processing context's
// allocator; every flag and counter starts at 0.
//
// Thread-safety: none; a record belongs to one processor call.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSWORKRECORD_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSWORKRECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/ElementStatusCodes.h"
#include "text/UniString.h"

namespace QV {

// The strings of one set of address fields, in their order.
#define QV_AUS_ADDRESS_STRINGS(X)                                                         \
  X(m_usFlatUnitType) X(m_usFlatUnitNumber) X(m_usFloorLevelType) X(m_usFloorLevelNumber) \
  X(m_usBuildingName1) X(m_usBuildingName2) X(m_usLotNumber) X(m_usPostalDeliveryType)    \
  X(m_usPostalDeliveryNumber) X(m_usPostalDeliveryPrefix) X(m_usPostalDeliverySuffix)     \
  X(m_usHouseNumber1) X(m_usHouseNumber1Suffix) X(m_usHouseNumber2)                       \
  X(m_usHouseNumber2Suffix) X(m_usStreetName) X(m_usStreetType) X(m_usStreetSuffix)       \
  X(m_usStreetFull) X(m_usStreetNameVariant) X(m_usLocality) X(m_usLocalityKey)           \
  X(m_usPostcode) X(m_usState) X(m_usLocality2) X(m_usStreetExtra) X(m_usResidue)         \
  X(m_usLotWord)

// The twenty output fields of a result, in their order (the order of the
// status rows and of the enrichment slots follows other tables).
#define QV_AUS_OUTPUT_STRINGS(X)                                                                \
  X(m_usOutFlatUnitType) X(m_usOutFlatUnitNumber) X(m_usOutFloorLevelType)                      \
  X(m_usOutFloorLevelNumber) X(m_usOutLotNumber) X(m_usOutPostalDeliveryType)                   \
  X(m_usOutPostalDeliveryNumber) X(m_usOutPostalDeliveryPrefix) X(m_usOutPostalDeliverySuffix)  \
  X(m_usOutHouseNumber1) X(m_usOutHouseNumber1Suffix) X(m_usOutHouseNumber2)                    \
  X(m_usOutHouseNumber2Suffix) X(m_usOutStreetName) X(m_usOutStreetType) X(m_usOutStreetSuffix) \
  X(m_usOutLocalityAlias) X(m_usOutLocality) X(m_usOutPostcode) X(m_usOutState)

// The other strings of the result fields.
#define QV_AUS_RESULT_STRINGS(X)                                                            \
  X(m_usResultCode) X(m_usAddressTypeText) X(m_usDpid) X(m_usOutBuildingName1)              \
  X(m_usOutBuildingName2) X(m_usLookupText1) X(m_usLookupText2) X(m_usLocalityAliasFound)   \
  X(m_usLocalityAliasFound2) X(m_usLookupText3) X(m_usLookupText4) X(m_usLookupText5)       \
  X(m_usUnmatchedText) X(m_usInputBuildingName1) X(m_usInputBuildingName2)

#define QV_AUS_DECLARE_STRING(name) UniString name;
#define QV_AUS_BUILD_STRING(name) name(allocator),

// One set of address fields. m_abFlags[0] and [1] count what the parse pass
// recognised; m_abPresent[0] is set when the parse result had a Street
// element, [1] when it had a DeliveryService element.
struct AusAddressFields {
  explicit AusAddressFields(ZBRL::Allocator* allocator)
      : QV_AUS_ADDRESS_STRINGS(QV_AUS_BUILD_STRING) m_abFlags{}, m_abPresent{} {}

  QV_AUS_ADDRESS_STRINGS(QV_AUS_DECLARE_STRING)
  std::uint8_t m_abFlags[13];
  std::uint8_t m_abPresent[4];
};

// The result code, output fields and lookup state of a run.
struct AusResultFields {
  static constexpr int kCheckRows = 20;
  static constexpr int kCheckFlags = 9;

  explicit AusResultFields(ZBRL::Allocator* allocator)
      : QV_AUS_OUTPUT_STRINGS(QV_AUS_BUILD_STRING)
            QV_AUS_RESULT_STRINGS(QV_AUS_BUILD_STRING) m_aCheckRows{},
        m_acDigits{},
        m_ai32LookupCounts{} {}

  QV_AUS_OUTPUT_STRINGS(QV_AUS_DECLARE_STRING)
  QV_AUS_RESULT_STRINGS(QV_AUS_DECLARE_STRING)
  // The lookups' comparison flags, one row per compared field; row 16
  // compares the locality, row 17 the postcode.
  std::uint8_t m_aCheckRows[kCheckRows][kCheckFlags];
  std::int32_t m_i32LookupState = 0;
  std::uint8_t m_bStreetMatched = 0;
  std::uint8_t m_bPostalMatched = 0;
  std::uint8_t m_bPostcodeInSecondTables = 0;
  std::uint8_t m_bLocalityVerified = 0;
  char m_acDigits[21];
  std::int32_t m_i32Percent100 = 0;
  std::int32_t m_ai32LookupCounts[12];
};

#undef QV_AUS_DECLARE_STRING
#undef QV_AUS_BUILD_STRING

struct AusWorkRecord {
  explicit AusWorkRecord(ZBRL::Allocator* allocator)
      : m_usInputLine1(allocator),
        m_usInputLine2(allocator),
        m_usInputLine3(allocator),
        m_fldInput(allocator),
        m_usUnplacedText(allocator),
        m_fldMatch(allocator),
        m_Result(allocator),
        m_StatusCodes(allocator) {}

  AusWorkRecord(const AusWorkRecord&) = delete;
  AusWorkRecord& operator=(const AusWorkRecord&) = delete;

  UniString m_usInputLine1;
  UniString m_usInputLine2;
  UniString m_usInputLine3;
  AusAddressFields m_fldInput;
  UniString m_usUnplacedText;
  std::uint8_t m_bExtraSubBuilding = 0;
  std::uint8_t m_bSecondPass = 0;
  AusAddressFields m_fldMatch;
  AusResultFields m_Result;
  ElementStatusCodes m_StatusCodes;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSWORKRECORD_H
