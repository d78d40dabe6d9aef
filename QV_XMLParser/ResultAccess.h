// ResultAccess: the result getters behind the C interface and the value
// source of the result XML writer.
//
// Built by the caller for one call over the address object's result list,
// its input record, its Parameters (the Result block and the mode used) and
// its result-format context. The name getters resolve the names a host
// passes (elements, types, parameters; exact and case-sensitive), check item
// and line numbers against the fixed limits and the actual counts, and give
// the value as a UniString together with the charset code of the Result
// Encoding, in which the caller encodes it.
//
//     DeferredException deferred(allocator);
//     ResultAccess access(results, input, parameters, context);
//     CharsetCode charset = 0;
//     access.GetElementItem(out, 0, "Street", 1, nullptr, charset, deferred);
//     deferred.ThrowIfSet();   // 1100 "ulItem" when the result has no street
//
// Errors: InvalidParameterException naming the parameter ("psAddressElementName",
// "psAddressLineName", "psAddressLine", "psType", "psParameterName",
// "psEnrichmentDataParameterName", "eStatAttr", "eVarAttr") with the text or
// "NULL"; ParameterOutOfRangeException "ulLine" for a line number outside
// the fixed limit; InvalidOperationException for an enrichment the result
// lacks. An item number outside the fixed limit, or an item or line number
// beyond the actual count, does not throw: the exception goes into the
// caller's DeferredException and the value is empty.
//
// Result indexes are 0-based here; the caller has checked their range.
//
// Thread-safety: one call on one address object, under its mutex.

#ifndef QV_XMLPARSER_RESULTACCESS_H
#define QV_XMLPARSER_RESULTACCESS_H

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultValueSource.h"
#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// A slot for an exception that a getter reports after it has returned.
class DeferredException {
 public:
  explicit DeferredException(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ~DeferredException() { Clear(); }
  DeferredException(const DeferredException&) = delete;
  DeferredException& operator=(const DeferredException&) = delete;

  // Puts a ParameterOutOfRangeException (value, 1 .. maximum) into the slot,
  // replacing one that was there; its storage comes from the allocator.
  void SetOutOfRange(const char* parameterName, std::uint32_t value, std::uint32_t maximum);
  bool IsSet() const { return m_exception != nullptr; }
  const ZBRL::Exception::BaseException* Get() const { return m_exception; }
  // Throws a copy of the held exception, if any, and empties the slot.
  void ThrowIfSet();
  void Clear();

 private:
  ZBRL::Allocator* m_allocator;
  ZBRL::Exception::BaseException* m_exception = nullptr;
  std::size_t m_size = 0;
};

class ResultAccess {
 public:
  ResultAccess(const AddressRecordList& results, const AddressRecord& input,
               const Parameters& parameters, ResultValueSource& context);
  ResultAccess(const ResultAccess&) = delete;
  ResultAccess& operator=(const ResultAccess&) = delete;

  std::uint64_t ResultCount() const { return m_results.Count(); }
  // The charset code of the Result Encoding.
  CharsetCode OutputCharset() const;

  // ---- Getters by name (the C interface)
  std::uint64_t ElementItemCount(std::uint64_t result, const char* elementName);
  std::uint64_t AddressLineCount(std::uint64_t result, const char* lineName);
  void GetElementItem(UniString& out, std::uint64_t result, const char* elementName,
                      std::uint32_t item, const char* typeName, CharsetCode& charset,
                      DeferredException& deferred);
  void GetAddressLine(UniString& out, std::uint64_t result, const char* lineName,
                      std::uint32_t line, CharsetCode& charset, DeferredException& deferred);
  void GetAddressComplete(UniString& out, std::uint64_t result, CharsetCode& charset);
  void GetResultDataParameter(UniString& out, std::uint64_t result, const char* name,
                              CharsetCode& charset);
  bool EnrichmentElementExists(std::uint64_t result, const char* elementName) const;
  void GetEnrichmentElement(UniString& out, std::uint64_t result, const char* elementName,
                            const char* typeName, CharsetCode& charset);
  void GetEnrichmentDataParameter(UniString& out, std::uint64_t result, const char* name,
                                  CharsetCode& charset);
  // A result-level value; `countText` is the result count the caller
  // formatted. The caller has prepared the context on the input record.
  void GetResultParameter(UniString& out, const char* name, const char* processStatus,
                          const char* countText, const char* countOverflow,
                          CharsetCode& charset);

  // ---- Accessors by value (the result XML writer)
  // The value name of ModeUsed, PreferredScript or PreferredLanguage.
  const char* StatAttrValue(std::uint32_t statAttr) const;
  // ProcessStatus (the given text) or CountryISO3.
  void VarAttrValue(UniString& out, std::uint32_t varAttr, const char* processStatus) const;
  void ResultDataParameter(UniString& out, std::uint32_t varAttr, std::uint64_t result);
  void EnrichmentStatus(UniString& out, std::uint32_t varAttr, std::uint64_t result);
  ResultValueSource& SelectResult(std::uint64_t result);
  void CountryISO3(UniString& out) const { m_context.CountryCode(out); }
  // The Result block and the mode used, as the writer snapshots them.
  const ResultSettings& OutputSettings() const { return m_parameters.Result; }
  std::int32_t ModeUsed() const { return m_parameters.Result.ModeUsed; }
  ResultValueSource& Context() { return m_context; }

 private:
  const AddressRecordList& m_results;
  const AddressRecord& m_input;
  const Parameters& m_parameters;
  ResultValueSource& m_context;
};

}  // namespace QV

#endif  // QV_XMLPARSER_RESULTACCESS_H
