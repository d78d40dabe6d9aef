// The New Zealand processor's surroundings for the tests: settings, the
// input record, the parse candidate (the parsed input, built entry by
// entry), the result list and, when asked, "NZL5C1.MD" written by
// NzlReferenceFileWriter.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_NZLPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_NZLPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "processors/base/ProcessorTestSupport.h"
#include "processors/countries/nzl/NzlProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "support/TempFile.h"
#include "support/refdb/NzlReferenceFileWriter.h"

namespace QV::ProcessorTesting {

class NzlProcessorFixture : public ::testing::Test {
 public:
  NzlProcessorFixture() { parseCandidates.AppendNew(); }

  AddressRecord& Parsed() { return parseCandidates[0]; }

  // Entries of the parsed input.
  void Street(const char* name, const char* type, const char* number, const char* qualifier = "") {
    const std::uint64_t s = Parsed().AddStreetEntry(0x1, 0, 0);
    Parsed().SetStreetElementList(s, 2, List(name));
    Parsed().SetStreetElementList(s, 4, List(type));
    Parsed().SetStreetElementList(s, 6, List(qualifier));
    if (number != nullptr) {
      const std::uint64_t part = Parsed().AddStreetPart(s, 0, 0);
      Parsed().SetStreetPartElementList(s, part, 0, List(number));
    }
  }
  void Locality(const char* text, std::uint32_t level = 0x1) {
    Parsed().SetLocalityElementList(Parsed().AddLocalityEntry(level), 1, List(text));
  }
  void Postcode(const char* text) {
    Parsed().SetPostalCodeElementList(Parsed().AddPostalCodeEntry(0x1), 3, List(text));
  }
  void Delivery(const char* type, const char* number, std::uint32_t level = 0x1) {
    const std::uint64_t d = Parsed().AddDeliveryServiceEntry(level);
    Parsed().SetDeliveryServiceElementList(d, 1, List(type));
    Parsed().SetDeliveryServiceElementList(d, 5, List(number));
  }
  void SubBuilding(const char* type, const char* number, std::uint32_t level) {
    const std::uint64_t s = Parsed().AddSubBuildingEntry(level, 0, 0);
    Parsed().SetSubBuildingElementList(s, 2, List(type));
    Parsed().SetSubBuildingElementList(s, 4, List(number));
  }

  // A one-item list (never split at blanks).
  const ElementItemList& List(const char* text) {
    lists.push_back(std::make_unique<ElementItemList>(&allocator, Text(&allocator, text), 0, 0,
                                                      UniString(&allocator)));
    return *lists.back();
  }

  // The processor over the fixture (the database when one was written).
  std::unique_ptr<NzlProcessor> Processor() {
    const ProcessorRequest request{&allocator, database.get(), nullptr};
    return std::make_unique<NzlProcessor>(&allocator, request, process, inputRecord,
                                          parseCandidates, results);
  }

  // Opens the file the writer describes.
  void UseDatabase(Testing::NzlReferenceFileWriter& writer) { Open(writer.Write(temp)); }
  // Opens a file image (perhaps damaged after the writer laid it out).
  void UseImage(const Testing::ByteVector& image) { Open(temp.Write("NZL5C1.MD", image)); }
  void Open(const std::string& path) {
    fileRef = std::make_unique<ZBRL::DatabaseFileRef>(&files);
    ZBRL::DatabaseFile::Open(*fileRef, &files, path.c_str(), false, false, 16, 1);
    database = std::make_unique<AddressDatabaseFile>(&files, fileRef->Get(), path.c_str(), 0,
                                                     FormatVersionRange{2, 2816}, false, false,
                                                     false, 20u, "1;ENG");
    ASSERT_EQ(database->GetStatus(), 0);
  }

  static std::string S(const UniString& text) { return Narrow(text); }

  TestAllocator allocator;
  Testing::TempFiles temp;
  ZBRL::HeapManager files{16 << 20, "Files"};
  std::unique_ptr<ZBRL::DatabaseFileRef> fileRef;
  std::unique_ptr<AddressDatabaseFile> database;
  std::vector<std::unique_ptr<ElementItemList>> lists;
  ProcessSettings process;
  AddressRecord inputRecord{&allocator};
  AddressRecordList parseCandidates{&allocator};
  AddressRecordList results{&allocator};
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_NZLPROCESSORFIXTURE_H
