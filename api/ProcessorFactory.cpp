// The processor step of the process driver: picks the database serving the
// country and mode, runs the country's processor, translates its result and
// finishes the results.

#include "api/ProcessorFactory.h"

#include <cstring>
#include <new>
#include <utility>

#include "altengine/FreeformPreparation.h"
#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "processors/base/CountryProcessor.h"
#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "processors/countries/bra/CountryProcessorBRA.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/nzl/NzlProcessor.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The US processor reads the US fast-completion file ("USA5FC.MD") in every
// mode, an address database like any other country's; the US main file
// belongs to the CASS path.
const DatabaseFileBase* DatabaseOf(const DatabaseManager* manager, std::int32_t country,
                                   std::int32_t kind) {
  // A missing manager gives the same null as a missing database, so the caller needs one test for
  // both. It follows that a non-null result proves the manager is there.
  if (manager == nullptr) return nullptr;
  return manager->GetAddressDatabase(country, kind);
}

// A processor built in memory of the context allocator, destroyed and its
// memory returned on every path.
template <typename T>
class OnAllocator {
 public:
  template <typename... Args>
  explicit OnAllocator(ZBRL::Allocator* allocator, Args&&... args) : m_allocator(allocator) {
    // Allocated outside the try block: if this throws, there is nothing to give back.
    void* memory = ZBRL::Allocate(allocator, sizeof(T));
    try {
      m_object = new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
      // When T's constructor throws, this OnAllocator was never fully constructed and its
      // destructor will not run, so the memory has to be returned here.
      allocator->Free(memory, sizeof(T));
      throw;
    }
  }
  // The object is destroyed before its memory is freed, and the size given back is the sizeof(T)
  // that was allocated.
  ~OnAllocator() {
    m_object->~T();
    m_allocator->Free(m_object, sizeof(T));
  }
  // A copy would hold the same m_object and destroy and free it a second time.
  OnAllocator(const OnAllocator&) = delete;
  OnAllocator& operator=(const OnAllocator&) = delete;
  T* operator->() const { return m_object; }

 private:
  ZBRL::Allocator* m_allocator;
  T* m_object = nullptr;
};

// T needs a constructor taking the arguments and a Run() whose code TranslateStatus accepts. The
// processor is gone when this returns, so its output has to travel through the pointers in the
// arguments.
template <typename T>
std::int32_t RunCountryProcessor(const CountryProcessorArguments& arguments) {
  OnAllocator<T> processor(arguments.allocator, arguments);
  return TranslateStatus(processor->Run());
}

// The India database's alternative-engine flag: a format version whose high
// byte is not 0. A database without its header counts as one without it.
bool HasAlternativeEngine(const DatabaseFileBase* database) {
  // The cast yields null both for a null pointer and for a database of another class; either way
  // the answer is false.
  const auto* file = dynamic_cast<const AddressDatabaseFile*>(database);
  // For example, version 0x0102 shifts to 1 and has the flag, while 0x0002 shifts to 0 and has
  // not.
  return file != nullptr && (file->Header().formatVersion >> 8) != 0;
}

}  // namespace

// The result depends on the three arguments alone. The engine flag counts only for India outside
// fast completion, and the certified mode only for Australia and New Zealand; a country without a
// case of its own gets the generic processor.
ProcessorClass SelectProcessorClass(std::int32_t country, std::int32_t modeUsed,
                                    bool alternativeEngine) {
  switch (country) {
    case Country::kIND:
      // Tested before the engine flag, so fast completion for India takes the generic processor
      // whatever its database carries.
      if (modeUsed == kModeFastCompletion) return ProcessorClass::kCountryProcessor;
      return alternativeEngine ? ProcessorClass::kFreeformPreparation
                               : ProcessorClass::kParseThenCountryProcessor;
    case Country::kAUS:
      return modeUsed == kModeCertified ? ProcessorClass::kAusDedicated : ProcessorClass::kAUS;
    case Country::kNZL:
      return modeUsed == kModeCertified ? ProcessorClass::kNzlDedicated : ProcessorClass::kAUS;
    case Country::kFRA:
      return ProcessorClass::kFRA;
    case Country::kCAN:
      return ProcessorClass::kCAN;
    case Country::kUSA:
      return ProcessorClass::kUSA;
    case Country::kGBR:
      return ProcessorClass::kGBR;
    case Country::kBRA:
      return ProcessorClass::kBRA;
    case Country::kJPN:
      return ProcessorClass::kJPN;
    default:
      return ProcessorClass::kCountryProcessor;
  }
}

std::int32_t AddressObject::DatabaseTypeOfMode() const {
  const std::int32_t used = m_parameters.Result.ModeUsed;
  // The country test comes before the certified test, so the USA gets the fast-completion kind
  // even in certified mode.
  if (m_country == Country::kUSA || used == kModeFastCompletion) return kDatabaseFastCompletion;
  return used == kModeCertified ? kDatabaseCertified : kDatabaseBatchInteractive;
}

// Runs in a fixed order: find the database and check its state, detect the input script, run the
// chosen processor, then finish the results. The early returns come before any processor is built
// and leave m_results and m_countOverflow as they were.
std::int32_t AddressObject::CreateAndRunProcessor(ZBRL::Allocator* scratch,
                                                  const DatabaseManager* manager,
                                                  ContextCache* cache) {
  const std::int32_t used = m_parameters.Result.ModeUsed;
  const DatabaseFileBase* database = DatabaseOf(manager, m_country, DatabaseTypeOfMode());
  if (database == nullptr) {
    SetCountryMessage(false, nullptr);
    return 1500;
  }
  if (database->GetStatus() != 0) {
    SetCountryMessage(true, database->GetPath());
    return StatusOfDatabaseState(database->GetStatus());
  }
  // This is the same condition that selects kAusDedicated below, so that case can use the second
  // file without testing it again. The manager cannot be null here, because a null one would have
  // given a null database.
  if (m_country == Country::kAUS && used == kModeCertified) {
    const AddressDatabaseFile* second = manager->GetAusCertifiedSecondFile(0);
    if (second == nullptr || second->GetStatus() != 0) {
      SetCountryMessage(true, database->GetPath());
      return second == nullptr ? 1500 : StatusOfDatabaseState(second->GetStatus());
    }
  }
  // Only the first candidate is examined, and the count is tested because there may be none. This
  // has to precede the switch, where the India branch clears the candidates.
  if (m_parseCandidates.Count() != 0) DetectInputScript(m_parseCandidates[0], m_country);

  // Set through the pointer in the arguments or by the freeform engine's Run. The two dedicated
  // processors are not handed it, so after them it is still false.
  bool overflow = false;
  std::int32_t status = 0;
  ZBRL::Allocator* allocator = scratch != nullptr ? scratch : m_allocator;
  const ProcessorRequest request{allocator, database, cache};
  // Candidates, results and the overflow flag are passed by address, so a processor sees what the
  // switch below changes before running it.
  const CountryProcessorArguments arguments{
      allocator,        request,           m_country,           used,
      &m_parameters.Process, &m_parameters.Result, &m_parameters.Input, &m_inputRecord,
      &m_parseCandidates, &m_results,      &m_auxRecords,       &overflow};
  switch (SelectProcessorClass(m_country, used, HasAlternativeEngine(database))) {
    case ProcessorClass::kParseThenCountryProcessor:
      // Emptied first so that the processor works on the records of this parse and not on earlier
      // ones.
      m_parseCandidates.Clear();
      ParseInput(m_parseCandidates, false, nullptr);
      status = RunCountryProcessor<CountryProcessor>(arguments);
      break;
    case ProcessorClass::kFreeformPreparation: {
      // The first allocator supplies the engine's own storage; the second is the first argument of
      // its constructor.
      OnAllocator<FreeformPreparation> engine(allocator, allocator, m_parameters.Process,
                                              m_parameters.Result, m_inputRecord,
                                              m_parseCandidates, m_results, 100u, database,
                                              cache);
      const std::int32_t internal = engine->Run(overflow);
      // Compared before any translation, because kNoCandidates is one of the engine's internal
      // codes. The engine must outlive the parse, since it completes the parsed records
      // afterwards.
      if (internal == FreeformPreparation::kNoCandidates) {
        // No candidates: the address goes to the parse step, and the engine
        // completes every record the parse wrote.
        status = ParseInput(m_results, false, nullptr);
        for (std::uint64_t i = 0; i < m_results.Count(); ++i) engine->CompleteResult(i, 1);
      } else {
        status = TranslateStatus(internal);
      }
      break;
    }
    case ProcessorClass::kAusDedicated: {
      const ProcessorRequest second{allocator, manager->GetAusCertifiedSecondFile(0), cache};
      OnAllocator<DedicatedProcessorAUS> processor(allocator, allocator, request, second,
                                                   m_parameters.Process, m_parameters.Result,
                                                   m_inputRecord, m_parseCandidates, m_results);
      // Taken as it is, without TranslateStatus, as for the New Zealand processor below. The
      // braces of the case end the processor's life before the results are finished.
      status = processor->Run();
      break;
    }
    case ProcessorClass::kNzlDedicated: {
      OnAllocator<NzlProcessor> processor(allocator, allocator, request, m_parameters.Process,
                                          m_inputRecord, m_parseCandidates, m_results);
      status = processor->Run();
      break;
    }
    case ProcessorClass::kAUS:
      status = RunCountryProcessor<CountryProcessorAUS>(arguments);
      break;
    case ProcessorClass::kFRA:
      status = RunCountryProcessor<CountryProcessorFRA>(arguments);
      break;
    case ProcessorClass::kCAN:
      status = RunCountryProcessor<CountryProcessorCAN>(arguments);
      break;
    case ProcessorClass::kUSA:
      status = RunCountryProcessor<CountryProcessorUSA>(arguments);
      break;
    case ProcessorClass::kGBR:
      status = RunCountryProcessor<CountryProcessorGBR>(arguments);
      break;
    case ProcessorClass::kBRA:
      status = RunCountryProcessor<CountryProcessorBRA>(arguments);
      break;
    case ProcessorClass::kJPN:
      status = RunCountryProcessor<CountryProcessorJPN>(arguments);
      break;
    case ProcessorClass::kCountryProcessor:
      status = RunCountryProcessor<CountryProcessor>(arguments);
      break;
  }

  // The lengths 4 and 3 include the terminating zero, so m_countOverflow needs room for four
  // bytes.
  std::memcpy(m_countOverflow, overflow ? "YES" : "NO", overflow ? 4 : 3);
  // The lookup normalises its word in place: a copy keeps the setting.
  UniString origin(m_parameters.Result.CountryOfOriginISO3);
  // An empty origin is not looked up. The block runs only when the origin names the country being
  // processed.
  if (origin.GetUnitLength() != 0 && FindDictionaryEntry(origin) == m_country) {
    for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
      UniString& relevance = m_results[i].resultTexts[kElementRelevance];
      const std::uint32_t n = relevance.GetCharLength();
      // Replaces the last two characters by zeros: "87.35" has n = 5, keeps "87." and becomes
      // "87.00". A text shorter than two characters keeps nothing and becomes "00", as the test
      // stops n - 2 from wrapping below zero.
      UniString shortened = UniString::ConstructFirstChars(relevance, n >= 2 ? n - 2 : 0);
      UniString zeros;
      zeros.AssignLatin1("00", 2);
      relevance = UniString::ConstructConcat(shortened, zeros);
    }
  }
  // A failing status adds the database path to the message, but the overflow text and the
  // relevance values have been updated by then.
  if (status != 0) SetCountryMessage(true, database->GetPath());
  return status;
}

}  // namespace QV
