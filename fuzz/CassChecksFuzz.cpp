// Fuzz target of the CASS checks: the address conversion, the record-file
// lookups, the delivery-point check, the firm suites and the firm-name
// words. The first byte picks what the rest of the input drives:
//   0  SearchRange on a range text (second byte: parity and all flags), the
//      delivery point after the first 0x00 byte;
//   1  SearchBoxRange on a box range text, delivery point, box number and
//      add-on separated by 0x00 bytes;
//   2  ParseZip4DetailRecord on a record text (second byte: box flag);
//   3  record file 0 and the record-file pair written from fixed records
//      with up to three bytes damaged, then a ZIP+4 code of the input
//      through RewriteAddress and LookupRange (second byte: bit 4 takes
//      the PO box path).
// Damaged tables may end a lookup with AssertException or FileException;
// nothing else may leave, no access may fall outside a buffer, a search
// answers 1 exactly when it listed numbers, and every block of the
// request's heap comes back. (A number may hold any byte between its
// bounds' prefixes, "|" too, so the lists are not checked for shape.)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "refdata/DatabaseManager.h"
#include "tests/support/TempFile.h"
#include "tests/support/usa/CassFileSetWriter.h"
#include "tests/support/usa/FirmSuiteData.h"
#include "tests/support/usa/Zip4RecordFileWriter.h"
#include "usa/CassCandidate.h"
#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/checks/DeliveryPointTables.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/checks/FirmSuiteStage.h"
#include "usa/checks/FirmWordTables.h"
#include "usa/checks/SuiteAddressKey.h"
#include "usa/checks/Zip4DetailRecords.h"
#include "usa/matcher/CassMatcher.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && out.size() < count) {
      out.emplace_back();
    } else {
      out.back() += static_cast<char>(data[i]);
    }
  }
  out.resize(count);
  return out;
}

ByteString B(ZBRL::Allocator* a, const std::string& s) {
  return ByteString(a, s.data(), static_cast<std::uint32_t>(s.size()));
}

// Bit 4 of `flags` (the input's second byte) runs the PO box path instead of
// the street path.
void Records(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size, std::uint8_t flags) {
  Testing::TempFiles temp;
  Testing::WriteZip4RecordFile(
      temp, {{"627011234",
              {"N_MAIN_ST_|100_198_E|APT|1_50_O|S|C005|x|SPRINGFIELD|SPFLD|Y|CAP|IL|SANGAMON", "",
               "OAK_AVE|1_99_B|||H|C002"}},
             {"627015678", {"PO BOX|1-99|100-199!0001|0050\xA7" "B001P|B002P"}}});
  std::string path = temp.Root() + "/USA5C103.MD";
  // Up to three damaged bytes: position (two bytes) and value.
  std::vector<std::uint8_t> image;
  {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return;
    int c;
    while ((c = std::fgetc(f)) != EOF) image.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  std::size_t at = 0;
  for (int k = 0; k < 3 && at + 3 <= size; ++k, at += 3) {
    const std::size_t position = 12288 + ((data[at] << 8) | data[at + 1]);
    if (position < image.size()) image[position] = data[at + 2];
  }
  temp.Write("USA5C103.MD", image);
  const std::string code(reinterpret_cast<const char*>(data + at), size - at);

  ZBRL::HeapManager objects(64 << 20, "Global");
  ZBRL::HeapManager preload(64 << 20, "Preload");
  DatabaseManager manager;
  manager.Construct(&objects, &preload, false);
  {
    const UniString d = Testing::Wide(temp.Root() + "/");
    manager.OpenCassAddressFile(d, 0, true, false, false);
    const AddressDatabaseFile* file = manager.GetCassAddressFile(0);
    void* storage = ZBRL::Allocate(a, sizeof(CassProcessor));
    CassProcessor* p = CassProcessor::Construct(storage, a, 1);
    {
      ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "CASS Result");
      CassMatcher matcher(a, &region, &manager, nullptr, nullptr);
      p->RunFlags[kRunHasStreet] = (flags & 0x10) == 0;
      p->RunFlags[kRunHasPoBox] = (flags & 0x10) != 0;
      ConversionLookup lookup(a, nullptr, file);
      lookup.m_pProcessor = p;
      try {
        lookup.RewriteAddress(B(a, code), matcher);
      } catch (const ZBRL::Exception::AssertException&) {
      } catch (const ZBRL::Exception::FileException&) {
      }
      if (file != nullptr) {
        RecordFilePair pair(&manager);
        pair.m_pFirst = file;
        pair.m_pSecond = file;
        CassCandidate& c = *p->Candidates[0];
        try {
          pair.LookupRange(a, nullptr, B(a, code.substr(0, 5)), B(a, code.size() > 5 ? code.substr(5, 4) : ""),
                           B(a, "05"), B(a, "C005"), B(a, "BB"), c.CheckTexts[1], c.CheckTexts[2]);
        } catch (const ZBRL::Exception::AssertException&) {
        } catch (const ZBRL::Exception::FileException&) {
        }
      }
    }
    CassProcessor::Destruct({a, p});
  }
  manager.Destroy();
}

// Mode 4.
void Words(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size, bool drop) {
  const auto f = Fields(data, size, 4);
  {
    FirmNameWords w(a);
    ByteString name = B(a, f[0]);
    w.Build(name, drop);
    Check(w.OutputCount() <= FirmNameWords::kMaxWords);
    for (std::uint32_t i = 0; i < w.OutputCount(); ++i) Check(w.OutputWord(i).GetLength() >= 2);
    const ByteString joined = w.JoinWords(0);
    Check(joined.GetLength() == 0 || joined.GetCharAt(joined.GetLength() - 1) != ' ');
    const ByteString form = StandardiseFirmWord(B(a, f[0]));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(f[0].data());
    const auto n = static_cast<std::uint32_t>(f[0].size());
    Check(FindFirmWord(bytes, n) <= FirmWordTables::kWordCount);
    Check(FindFirmStopWord(bytes, n) <= FirmWordTables::kStopWordCount);
    (void)form;
  }
  std::uint8_t key[8];
  BuildSuiteAddressKey(a, nullptr, nullptr, nullptr, B(a, f[1]), B(a, f[2]), B(a, f[3]), key);
}

// The CASS US data files of the manager opened from `temp`: the main file
// of no records and the firm-suite file written by the caller.
struct SuiteFiles {
  SuiteFiles() { manager.Construct(&objects, &preload, false); }
  ~SuiteFiles() { manager.Destroy(); }
  ZBRL::HeapManager objects{64 << 20, "Global"};
  ZBRL::HeapManager preload{64 << 20, "Preload"};
  DatabaseManager manager;
};

std::vector<std::uint8_t> Damaged(Testing::ByteVector image, const std::uint8_t*& data,
                                  std::size_t& size) {
  // Up to three damaged bytes: position (two bytes; none beyond the image)
  // and value.
  for (int k = 0; k < 3 && size >= 3; ++k, data += 3, size -= 3) {
    const std::size_t position = (std::size_t{data[0]} << 8) | data[1];
    if (position < image.size()) image[position] = data[2];
  }
  return image;
}

// Mode 5.
void Suites(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size, std::uint8_t flags) {
  Testing::TempFiles temp;
  Testing::FirmSuiteData suites;
  suites.List(Testing::kSuiteKey123, "ACME", {"STE|100|123", "#|100|1", "|5|12", "RM|7"});
  suites.List(Testing::kSuiteKey123, "BRAVO", {"STE|5|1"});
  suites.List(Testing::kSuiteKey123, "CHARLIE", {"STE|5|1", "APT|9|1"});
  suites.ListInSecondIndex(Testing::kSuiteKey123, "DELTA", {"FL|2|12345"});
  // The ZIP+4 maps to its own add-on, so the address key stays that of 123.
  const std::uint32_t addOn = suites.w.AddText(UsDataFileRoles::kSlotTable1, "6789");
  suites.w.AddZip("123456789", {1, suites.w.Words({addOn}), 0, 0});
  temp.Write("USA5C118.MD", Damaged(suites.w.Build(), data, size));
  Testing::FirmSuiteData second;
  second.ListInSecondIndex(Testing::kSuiteKey123, "ECHO", {"STE|\xC9|1"}, (flags & 2) ? 126001 : -1);
  temp.Write("USA5C119.MD", second.w.Build());
  const auto f = Fields(data, size, 2);
  SuiteFiles files;
  const UniString d = Testing::Wide(temp.Root() + "/");
  files.manager.OpenCassUsFile(d, 3, true, (flags & 1) != 0, (flags & 1) != 0);
  files.manager.OpenCassUsFile(d, 4, true, false, false);
  FirmSuiteLookup lookup(a, &files.manager, nullptr, d, false, false);
  {
    FirmNameWords w(a);
    std::int32_t matched = -1;
    bool found = false;
    try {
      lookup.FindSuites(a, nullptr, w, B(a, f[0]), B(a, "123"), B(a, "12345"), B(a, "6789"),
                        &matched, &found);
    } catch (const ZBRL::Exception::AssertException&) {
    } catch (const ZBRL::Exception::FileException&) {
    }
    Check(w.m_ui32PairCount <= FirmNameWords::kMaxPairs);
    Check(matched >= -1 && matched < static_cast<std::int32_t>(FirmNameWords::kMaxPairs));
  }
  CassCandidate c(a);
  c.Firm.Set(B(a, f[0]));
  c.Zip.SetCString("12345");
  c.Zip4.SetCString("6789");
  c.PrimaryNumber.Set(B(a, (flags & 4) != 0 ? f[1] : std::string("123")));
  try {
    const bool written = RunFirmSuiteStage(lookup, a, nullptr, c);
    Check(written == (c.UnitState == 3));
  } catch (const ZBRL::Exception::AssertException&) {
  } catch (const ZBRL::Exception::FileException&) {
  }
}

// Mode 6.
void DeliveryPoints(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size,
                    std::uint8_t flags) {
  static const char* const kFiles[7] = {"USA5C113.MD", "USA5C114.MD", "USA5C126.MD",
                                        "USA5C127.MD", "USA5C128.MD", "USA5C120.MD",
                                        "USA5C121.MD"};
  static const std::size_t kSizes[8] = {0, 1, 16, 1000, 1024, 1025, 2048, 4096};
  const std::size_t tableSize = kSizes[flags & 7];
  const auto f = Fields(data, size, 5);
  Testing::TempFiles temp;
  for (int s = 0; s < 7; ++s) {
    // The table bytes repeat the last field; every bit set when it is empty.
    Testing::ByteVector table(tableSize, 0xFF);
    for (std::size_t i = 0; i < tableSize && !f[4].empty(); ++i) {
      table[i] = static_cast<std::uint8_t>(f[4][(i + static_cast<std::size_t>(s)) % f[4].size()]);
    }
    if ((flags >> 3) != s + 1) temp.Write(kFiles[s], table);
  }
  SuiteFiles files;
  CassTableSet set;
  set.Open(&files.manager, B(a, temp.Root() + "/"), false, (flags & 0x80) != 0);
  static const EmbeddedTableSource kNoTables[kEmbeddedTableCount] = {};
  EmbeddedTables embedded(a, kNoTables);
  embedded.views[EmbeddedTables::kUsSlotSetView] = {a, &set, nullptr};
  void* storage = ZBRL::Allocate(a, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, a, 1);
  {
    ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "CASS Result");
    CassMatcher matcher(a, &region, &files.manager, nullptr, nullptr);
    matcher.m_pEmbeddedTables = &embedded;
    p->CertifiedMode = 1;
    for (std::int32_t mode : {0, 1}) {
      CassCandidate& c = *p->Candidates[0];
      c.PrimaryNumber.Set(B(a, f[0]));
      c.Zip.Set(B(a, f[1]));
      c.Zip4.Set(B(a, f[2]));
      c.UnitNumber1.Set(B(a, f[3]));
      c.CarrierRoute.SetCString("C001");
      c.RecordType.SetCString((flags & 0x40) ? "H" : "S");
      try {
        matcher.CheckDeliveryPoint(*p, c, mode);
      } catch (const ZBRL::Exception::AssertException&) {
      } catch (const ZBRL::Exception::FileException&) {
      }
    }
  }
  CassProcessor::Destruct({a, p});
  embedded.views[EmbeddedTables::kUsSlotSetView].view = nullptr;
}

// Mode 7.
void KeyLines(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size, std::uint8_t flags) {
  const auto f = Fields(data, size, 3);
  Testing::TempFiles temp;
  Testing::FirmSuiteData suites;
  temp.Write("USA5C118.MD", suites.w.Build());
  temp.Write("USA5C117.MD", f[0]);
  SuiteFiles files;
  const UniString d = Testing::Wide(temp.Root() + "/");
  files.manager.OpenCassUsFile(d, 3, true, false, false);
  FirmSuiteLookup lookup(a, &files.manager, nullptr, d, false, (flags & 1) != 0);
  for (std::size_t i = 0; i + 9 <= f[0].size() && i < 64; i += 9) {
    lookup.IsListedZip4(B(a, f[0].substr(i, 5)), B(a, f[0].substr(i + 5, 4)));
  }
  lookup.IsListedZip4(B(a, f[1]), B(a, f[2]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ZBRL::MemoryRegion working = FuzzSupport::FreshHeap("Context");
  ZBRL::Allocator* a = &working;
  const std::uint8_t mode = data[0] & 7;
  const std::uint8_t flags = data[1];
  data += 2;
  size -= 2;
  {
    ConversionLookup lookup(a, nullptr, nullptr);
    ByteString route(a), type(a), numbers(a);
    if (mode == 0) {
      const auto f = Fields(data, size, 2);
      const int found = lookup.SearchRange(B(a, f[0]), B(a, f[1]), route, type, numbers,
                                           (flags & 1) != 0, (flags & 2) != 0);
      Check(found == (numbers.GetLength() != 0 ? 1 : 0));
      Check(found == 1 || (route.GetLength() == 0 && type.GetLength() == 0));
    } else if (mode == 1) {
      const auto f = Fields(data, size, 4);
      const int found = lookup.SearchBoxRange(B(a, f[0]), B(a, f[1]), B(a, f[2]), B(a, f[3]),
                                              route, type, numbers);
      Check(found == 0 || numbers.GetLength() != 0);
    } else if (mode == 2) {
      CassCandidate probe(a);
      Zip4Detail detail(a);
      ParseZip4DetailRecord(B(a, std::string(reinterpret_cast<const char*>(data), size)), probe,
                            (flags & 1) != 0, detail);
    } else if (mode == 3) {
      Records(a, data, size, flags);
    } else if (mode == 4) {
      Words(a, data, size, (flags & 1) != 0);
    } else if (mode == 5) {
      Suites(a, data, size, flags);
    } else if (mode == 6) {
      DeliveryPoints(a, data, size, flags);
    } else {
      KeyLines(a, data, size, flags);
    }
  }
  Check(!working.IsInUse());
  return 0;
}
