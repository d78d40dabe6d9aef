// What a country processor needs around it in a benchmark or a fuzz target:
// the settings, the input record, the parse candidates, the result lists and
// the overflow flag, and the arguments that hand them to a processor.
//
//     Testing::ProcessorSurroundings s(&heap);
//     s.parse.AppendNew();                                   // one parse candidate
//     Probe p(s.Arguments(&heap, Country::kDEU, kProcessBatch));
//
// Thread-safety: one thread.

#ifndef QV_TESTS_SUPPORT_PROCESSORSURROUNDINGS_H
#define QV_TESTS_SUPPORT_PROCESSORSURROUNDINGS_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"

namespace QV::Testing {

struct ProcessorSurroundings {
  explicit ProcessorSurroundings(ZBRL::Allocator* allocator)
      : inputRecord(allocator), parse(allocator), results(allocator), aux(allocator) {}

  // Arguments for a processor of `country` in mode `mode` over `database`
  // (none: no reference data), on `allocator`.
  CountryProcessorArguments Arguments(ZBRL::Allocator* allocator, std::int32_t country,
                                      std::int32_t mode,
                                      AddressDatabaseFile* database = nullptr) {
    CountryProcessorArguments a;
    a.allocator = allocator;
    a.request = ProcessorRequest{allocator, database, nullptr};
    a.country = country;
    a.modeUsed = mode;
    a.process = &process;
    a.result = &result;
    a.input = &input;
    a.inputRecord = &inputRecord;
    a.parseCandidates = &parse;
    a.results = &results;
    a.auxRecords = &aux;
    a.overflow = &overflow;
    return a;
  }

  ProcessSettings process;
  ResultSettings result;
  InputSettings input;
  AddressRecord inputRecord;
  AddressRecordList parse, results, aux;
  bool overflow = false;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_PROCESSORSURROUNDINGS_H
