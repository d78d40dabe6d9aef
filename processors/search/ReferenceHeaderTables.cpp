// The reference tables and mode bytes of the country's reference header
// that the processor keeps beside its reference settings: the type masks
// of the element codes, the delivery-type table, the delivery-service
// words, the data variant, the street and locality level modes, the
// outcome options and the postal key form, and the settings taken from the
// street-format and house-number-order bytes.

#include <string>

#include "processors/base/CountryProcessor.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

void CountryProcessor::ReadReferenceTables(const AddressFileHeader& header) {
  // The masks lie in the header as one run: province, locality,
  // delivery-service, street, building, sub-building.
  const std::uint32_t* mask = header.typeMasks;
  auto take = [&mask](std::uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = *mask++;
  };
  take(m_typeMasks.province, 5);
  take(m_typeMasks.locality, 5);
  take(m_typeMasks.deliveryService, 20);
  take(m_typeMasks.street, 15);
  take(m_typeMasks.building, 9);
  take(m_typeMasks.subBuilding, 99);
  // The delivery-service masks are the delivery-type table; a header
  // without the table leaves "D" words unmatched.
  m_ui32DeliveryTypeCount = 0;
  if (header.deliveryTypesPresent != 0) {
    for (int i = 0; i < 20; ++i) m_aui32DeliveryTypes[i] = m_typeMasks.deliveryService[i];
    m_ui32DeliveryTypeCount = 20;
  }

  // The delivery-service words, in header order; empty pieces are no words.
  m_lstDeliveryServiceWords.clear();
  const char* words = header.deliveryServiceWords;
  std::string piece;
  for (std::size_t i = 0; i < sizeof header.deliveryServiceWords; ++i) {
    const char c = words[i];
    if (c != '|' && c != '\0') {
      piece.push_back(c);
      continue;
    }
    if (!piece.empty()) {
      m_lstDeliveryServiceWords.push_back(
          UniString::ConstructFromTextWithAllocator(m_pAllocator, piece.c_str(), kCharsetUtf8));
    }
    piece.clear();
    if (c == '\0') break;
  }

  m_bDataVariant = header.dataVariant;
  m_ui8StreetLevelMode = header.streetLevelMode;
  m_ui8LocalityLevelMode = header.localityLevelMode;
  // The outcome options (0 without a header) and the form of the postal
  // scope keys the file was keyed with.
  m_ui16OutcomeOptions = header.outcomeOptions;
  m_ui16PostalKeyForm = header.postalKeyForm;
  // The street-format byte (extra byte 1, already 2 for Great Britain,
  // Ireland and the USA when the header gives 0) says where the street
  // word stands (1 and 4: it may stand before the name) and which street
  // and locality rules apply.
  m_bStreetWordPosition = m_settings.m_aui8ExtraBytes[0];
  m_ui8StreetLocalityMode = m_settings.m_aui8ExtraBytes[0];
  // The house-number order (setting byte 5, 0 for Japan): 1 where the
  // number precedes the street name, and then street texts are built with
  // their number.
  m_ucHouseNumberFirst = m_settings.m_aui8SettingBytes[4];
  m_bStreetWithNumber = m_settings.m_aui8SettingBytes[4];
}

}  // namespace QV
