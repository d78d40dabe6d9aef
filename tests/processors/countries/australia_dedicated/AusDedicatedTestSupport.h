// The fixture of the dedicated Australian processor tests: a counting
// allocator, default settings, the address object's records and one
// processor built on them (no reference tables: the steps under test read
// none).

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "processors/base/ProcessorTestSupport.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/ContextCache.h"
#include "tests/support/refdb/AusReferenceWriter.h"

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

// The same with reference fixtures opened as the main tables.
class AusReferenceTest : public AusDedicatedTest {
 protected:
  // Opens the writer's file as the main tables, read through the cache
  // (`preload` false) or from memory.
  void Open(Testing::AusReferenceWriter& writer, bool preload) {
    mainTables.database = file.Open(writer, preload);
    mainTables.cache = &cache;
  }
  // A street address in 2000 SYDNEY NSW as the parse pass leaves it.
  void Street(const char* name, const char* type, const char* number) {
    AusAddressFields& m = Match();
    m.m_usPostcode = T("2000");
    m.m_usState = T("NSW");
    m.m_usLocality = T("SYDNEY");
    m.m_usLocalityKey = T("SYDNEY");
    m.m_usStreetName = T(name);
    m.m_usStreetType = T(type);
    m.m_usHouseNumber1 = T(number);
    m.m_abPresent[0] = 1;
    processor.Work().m_fldInput.m_usPostcode = T("2000");
    processor.Work().m_fldInput.m_usLocality = T("SYDNEY");
    processor.Work().m_fldInput.m_usState = T("NSW");
  }

  Testing::AusReferenceFile file;
  ContextCache cache{&allocator, kCacheSizeSmall, nullptr};
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_AUSDEDICATEDTESTSUPPORT_H
