// CountryProcessor and its country classes: the processors that validate a
// parsed address against a country's reference database, and the two
// dedicated certified processors of Australia and New Zealand.
//
// Stand-in: every class hands its parse candidates on as its results and
// reports internal result 0 (the dedicated ones API status 0); the country
// processors replace this file with their matching and their result
// writers, keeping the constructors and Run.
//
//     CountryProcessorAUS processor(arguments);   // New Zealand too
//     std::int32_t internal = processor.Run();
//
// Thread-safety: a processor belongs to one request.

#ifndef QV_PROCESSORS_COUNTRYPROCESSOR_H
#define QV_PROCESSORS_COUNTRYPROCESSOR_H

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
  std::int32_t modeUsed = 0;
  const ProcessSettings* process = nullptr;
  const ResultSettings* result = nullptr;
  const InputSettings* input = nullptr;
  const AddressRecord* inputRecord = nullptr;
  AddressRecordList* parseCandidates = nullptr;
  AddressRecordList* results = nullptr;
  AddressRecordList* auxRecords = nullptr;
  // Set by the processor when more candidates existed than it returned.
  bool* overflow = nullptr;
};

class CountryProcessor {
 public:
  explicit CountryProcessor(const CountryProcessorArguments& arguments) : m_args(arguments) {}
  virtual ~CountryProcessor() = default;
  CountryProcessor(const CountryProcessor&) = delete;
  CountryProcessor& operator=(const CountryProcessor&) = delete;

  // The internal result (TranslateStatus gives the API status).
  virtual std::int32_t Run();

 protected:
  CountryProcessorArguments m_args;
};

#define QV_COUNTRY_PROCESSOR_CLASS(name)                                             \
  class name : public CountryProcessor {                                             \
   public:                                                                           \
    explicit name(const CountryProcessorArguments& arguments)                        \
        : CountryProcessor(arguments) {}                                             \
  };
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorUSA)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorAUS)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorJPN)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorFRA)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorGBR)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorCAN)
QV_COUNTRY_PROCESSOR_CLASS(CountryProcessorBRA)
#undef QV_COUNTRY_PROCESSOR_CLASS

// The dedicated certified processor of Australia: besides the request it
// takes a second one on the special database record 0.
class AusDedicatedProcessor {
 public:
  AusDedicatedProcessor(ZBRL::Allocator* allocator, const ProcessorRequest& request,
                        const ProcessorRequest& second, const ProcessSettings& process,
                        const ResultSettings& result, const AddressRecord& input,
                        AddressRecordList& parseCandidates, AddressRecordList& results);
  // The API status.
  std::int32_t Run();

 private:
  AddressRecordList& m_parseCandidates;
  AddressRecordList& m_results;
};

// The dedicated certified processor of New Zealand.
class NzlDedicatedProcessor {
 public:
  NzlDedicatedProcessor(ZBRL::Allocator* allocator, const ProcessorRequest& request,
                        const ProcessSettings& process, const AddressRecord& input,
                        AddressRecordList& parseCandidates, AddressRecordList& results);
  // The API status.
  std::int32_t Run();

 private:
  AddressRecordList& m_parseCandidates;
  AddressRecordList& m_results;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRYPROCESSOR_H
