// The fixture of the dedicated Australian processor tests: a counting
// allocator, default settings, the address object's records and one
// processor built on them (no reference tables: the steps under test read
// none).

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "processors/ProcessorTestSupport.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV::ProcessorTesting {

class AusDedicatedTest : public ::testing::Test {
 protected:
  UniString T(const char* text) { return Text(&allocator, text); }
  AusAddressFields& Match() { return processor.Work().m_fldMatch; }
  AusResultFields& Result() { return processor.Work().m_Result; }
  std::string Key(std::uint32_t type, const char* postcode) {
    return Narrow(processor.BuildLookupKey(type, T(postcode), false, 0));
  }

  TestAllocator allocator;
  ProcessorRequest mainTables{&allocator, nullptr, nullptr};
  ProcessorRequest secondTables{&allocator, nullptr, nullptr};
  ProcessSettings process;
  ResultSettings result;
  AddressRecord inputRecord{&allocator};
  AddressRecordList parseResults{&allocator};
  AddressRecordList results{&allocator};
  DedicatedProcessorAUS processor{&allocator, mainTables, secondTables, process,
                                  result,     inputRecord, parseResults, results};
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H
