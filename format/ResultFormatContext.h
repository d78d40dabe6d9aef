// ResultFormatContext: the per-country result-format context of an address
// object: it holds a copy of the output settings and, for the result made
// current, delivers the values the result getters and the result XML read.
//
// Stand-in: the result formatting (format rules, element builders, masks
// and the enrichment statuses) replaces it. Until then the hooks do nothing,
// every value is read from the result record as it stands (an item is the
// text of its entry's first list, a line the text of its line entry, the
// complete address the AddressComplete entry, the country its ISO3 code),
// and every enrichment answers its not-processed code.
//
//     ResultFormatContext context(regionAllocator, inputRecord, parameters);
//     context.ApplyParameters(parameters, 0);
//     context.ResetForCountry(recognised, processing, databaseInfo);
//     context.PrepareForOutput(results[0], inputRecord);
//
// Thread-safety: one context per address object, used under its mutex.

#ifndef QV_FORMAT_RESULTFORMATCONTEXT_H
#define QV_FORMAT_RESULTFORMATCONTEXT_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultValueSource.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class ResultFormatContext : public ResultValueSource {
 public:
  ResultFormatContext(ZBRL::Allocator* allocator, const AddressRecord& input,
                      const Parameters& parameters);
  ResultFormatContext(const ResultFormatContext&) = delete;
  ResultFormatContext& operator=(const ResultFormatContext&) = delete;

  // Takes over the output settings of `parameters` (option 0: all of them).
  void ApplyParameters(const Parameters& parameters, int option);
  // The country of the last process call: the recognised and the processing
  // CountryIndex and the twenty-digit database information code.
  void ResetForCountry(std::int32_t recognised, std::int32_t processing,
                       const char* databaseInfo);
  // The results are about to be cleared (nothing to do yet).
  void NotifyClear() {}
  std::int32_t Country() const { return m_country; }

  // ResultValueSource
  void PrepareForOutput(const AddressRecord& result, const AddressRecord& input) override;
  void CountryCode(UniString& out) const override;
  std::uint64_t ItemCount(std::uint32_t element) const override;
  void ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                std::uint32_t type) const override;
  std::uint64_t LineCount(std::uint32_t element) const override;
  void LineText(UniString& out, std::uint32_t element, std::uint64_t index) const override;
  std::uint64_t BuildAddressLines() override;
  void FormattedLineText(UniString& out, std::uint64_t index) const override;
  void AddressCompleteText(UniString& out) override;
  void ResultDataText(UniString& out, std::uint32_t varAttr) const override;
  void EnrichmentStatus(UniString& out, std::uint32_t element) const override;
  bool EnrichmentSwitch(std::uint32_t element) const override;
  void EnrichmentValue(UniString& out, std::uint32_t element, std::uint32_t type) const override;
  std::int32_t CountryType() const override { return m_countryType; }

 private:
  const AddressRecord* m_input;
  const AddressRecord* m_result = nullptr;
  std::int32_t m_countryType;
  ProcessSettings m_process;  // the enrichment switches
  std::int32_t m_recognised = 0;
  std::int32_t m_country = 0;
  char m_databaseInfo[21] = {};
};

}  // namespace QV

#endif  // QV_FORMAT_RESULTFORMATCONTEXT_H
