// Fuzz target of the CASS checks: the address conversion and the record-file
// lookups. The first byte picks what the rest of the input drives:
//   0  SearchRange on a range text (second byte: parity and all flags), the
//      delivery point after the first 0x00 byte;
//   1  SearchBoxRange on a box range text, delivery point, box number and
//      add-on separated by 0x00 bytes;
//   2  ParseZip4DetailRecord on a record text (second byte: box flag);
//   3  record file 0 and the record-file pair written from fixed records
//      with up to three bytes damaged, then a ZIP+4 code of the input
//      through RewriteAddress and LookupRange.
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
#include "tests/support/usa/Zip4RecordFileWriter.h"
#include "usa/CassCandidate.h"
#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/checks/ConversionLookup.h"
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

void Records(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size) {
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
      p->RunFlags[kRunHasStreet] = (data[0] & 0x10) == 0;
      p->RunFlags[kRunHasPoBox] = (data[0] & 0x10) != 0;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ZBRL::MemoryRegion working = FuzzSupport::FreshHeap("Context");
  ZBRL::Allocator* a = &working;
  const std::uint8_t mode = data[0] & 3;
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
    } else {
      Records(a, data, size);
    }
  }
  Check(!working.IsInUse());
  return 0;
}
