// What the process driver hands a country processor: the context
// allocator, the database record serving the country and mode, the cache
// slot store, the settings and the address object's record lists.
//
// Thread-safety: plain data; every pointer stays owned by the caller and
// must outlive the processor.

#ifndef QV_PROCESSORS_COUNTRYPROCESSORARGUMENTS_H
#define QV_PROCESSORS_COUNTRYPROCESSORARGUMENTS_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class ContextCache;
class DatabaseFileBase;

// What every processor is handed: the context allocator, the database
// record serving the country and mode, and the cache slot store (or none).
struct ProcessorRequest {
  ZBRL::Allocator* allocator = nullptr;
  const DatabaseFileBase* database = nullptr;
  ContextCache* cache = nullptr;
};

// The construction arguments of a country processor, in their order.
struct CountryProcessorArguments {
  ZBRL::Allocator* allocator = nullptr;
  ProcessorRequest request;
  std::int32_t country = 0;
  std::int32_t modeUsed = 0;  // the process mode index, 0 CERTIFIED to 6 PARSE
  const ProcessSettings* process = nullptr;
  const ResultSettings* result = nullptr;
  const InputSettings* input = nullptr;
  const AddressRecord* inputRecord = nullptr;
  AddressRecordList* parseCandidates = nullptr;
  AddressRecordList* results = nullptr;     // the matched results
  AddressRecordList* auxRecords = nullptr;  // the plain result copies
  // The yes/no byte: set by the processor when more candidates existed than
  // it returned.
  bool* overflow = nullptr;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRYPROCESSORARGUMENTS_H
