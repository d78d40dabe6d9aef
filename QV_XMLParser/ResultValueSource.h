// ResultValueSource: where the result getters and the result XML writer get
// the values of one result from: the address object's result-format context.
//
// The context belongs to result formatting, which sits above the XML layer;
// the XML layer reaches it only through this interface. A caller first makes
// a result current (PrepareForOutput); every other member then answers for
// that result. Elements, attributes and types are values of the result name
// tables (ResultNameTables.h): `element` a ResultElement value, `varAttr` an
// eVarAttr value, `type` a value of the element's type table.
//
//     source.PrepareForOutput(results[0], input);
//     std::uint64_t n = source.ItemCount(kElementStreet);
//     source.ItemText(out, kElementStreet, 0, kStreetTypeComplete);
//
// Texts are written into `out`, replacing what it held; an index beyond the
// items or lines gives an empty text.
//
// Thread-safety: one context per address object, used under its mutex.

#ifndef QV_XMLPARSER_RESULTVALUESOURCE_H
#define QV_XMLPARSER_RESULTVALUESOURCE_H

#include <cstdint>

namespace QV {

class AddressRecord;
class UniString;

class ResultValueSource {
 public:
  virtual ~ResultValueSource() = default;

  // Makes `result` the current result; `input` is the address object's
  // input record. The context's country does not change.
  virtual void PrepareForOutput(const AddressRecord& result, const AddressRecord& input) = 0;
  // The ISO 3166 alpha-3 code of the context's country (empty for none).
  virtual void CountryCode(UniString& out) const = 0;

  // The items of an item element of the current result (Street and Number:
  // the street items), capped at the context's item limit of the element.
  virtual std::uint64_t ItemCount(std::uint32_t element) const = 0;
  virtual void ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                        std::uint32_t type) const = 0;

  // RecipientLine, DeliveryAddressLine and CountrySpecificLocalityLine (0 or
  // 1): count and text of line `index` (0-based).
  virtual std::uint64_t LineCount(std::uint32_t element) const = 0;
  virtual void LineText(UniString& out, std::uint32_t element, std::uint64_t index) const = 0;
  // Builds the formatted address lines of the current result; their count.
  virtual std::uint64_t BuildAddressLines() = 0;
  virtual void FormattedLineText(UniString& out, std::uint64_t index) const = 0;
  virtual void AddressCompleteText(UniString& out) = 0;

  // A result data parameter of the current result (ElementResultStatus,
  // AddressResolutionCode, LanguageISO3, MailabilityScore, ExtElementStatus,
  // ElementInputStatus, ElementRelevance, ResultPercentage, AddressType).
  virtual void ResultDataText(UniString& out, std::uint32_t varAttr) const = 0;

  // Enrichments, by their ResultElement value: the status text (the
  // not-processed code while the switch is off), whether the Parameters
  // switch is on, and one value of the enrichment's type table.
  virtual void EnrichmentStatus(UniString& out, std::uint32_t element) const = 0;
  virtual bool EnrichmentSwitch(std::uint32_t element) const = 0;
  virtual void EnrichmentValue(UniString& out, std::uint32_t element,
                               std::uint32_t type) const = 0;

  // The CountryType setting of the context's Parameters copy.
  virtual std::int32_t CountryType() const = 0;
};

}  // namespace QV

#endif  // QV_XMLPARSER_RESULTVALUESOURCE_H
