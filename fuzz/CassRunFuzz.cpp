// Fuzz target of the CASS run: the first bytes choose the mode (certified
// or not) and bytes of a written US reference file to damage, the rest is a
// delivery line and a last line (split at the first line feed) that go
// through the line parser, the matcher and the outcome steps; the text
// similarity and comparison rules see the two lines too. Reads outside a
// damaged table may end the run with AssertException or FileException, a
// refused block with OutOfMemoryException; nothing else may leave, no access
// may fall outside a buffer, and every block of the run's heap must come
// back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "refdata/DatabaseInfo.h"
#include "refdata/DatabaseManager.h"
#include "text/constants/CountryIndex.h"
#include "tests/support/usa/UsReferenceWriter.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/UsTextComparer.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The reference file's image, written once.
const Testing::ByteVector& Image() {
  static const Testing::ByteVector image = [] {
    Testing::UsReferenceWriter w;
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
        {"62701", "SPRINGFIELD", "IL", "N", "OAK", "AVE", "", "1~99", 4000, 4099, 'H', "C003"},
        {"62702", "SPRINGFIELD", "IL", "", "PO BOX", "", "", "1~999", 1, 99, 'P', "B001"},
        // Streets for the number forms and the name variants: a hyphenated
        // range (trailing letters and pending units), an ordinal, a spelled
        // number, a direction word and a short-written HOLLOW.
        {"62701", "SPRINGFIELD", "IL", "", "ELM", "ST", "", "12-14", 2000, 2099, 'S', "C004"},
        {"62701", "SPRINGFIELD", "IL", "", "5TH", "AVE", "", "1+99", 2100, 2199, 'S', "C005"},
        {"62701", "SPRINGFIELD", "IL", "", "FIVE POINTS", "RD", "", "1+99", 2200, 2299, 'S', "C006"},
        {"62701", "SPRINGFIELD", "IL", "", "EAST MAIN", "ST", "", "1+99", 2300, 2399, 'S', "C007"},
        {"62701", "SPRINGFIELD", "IL", "", "OAK HOLW", "", "", "1+99", 2400, 2499, 'S', "C008"},
    });
    return w.Build();
  }();
  return image;
}

void Compare(const std::string& a, const std::string& b) {
  const ByteString x(nullptr, a.data(), static_cast<std::uint32_t>(a.size()));
  const ByteString y(nullptr, b.data(), static_cast<std::uint32_t>(b.size()));
  const double s = UsTextComparer::SimilarityPercent(x, y);
  Check(s >= 0.0 && s <= 100.0);
  Check(UsTextComparer::SimilarityPercent(y, x) == s);
  ByteString c(x), d(y);
  UsTextComparer::EqualIgnoringVowels(c, d);
  ByteString e(x), f(y);
  UsTextComparer::EqualIgnoringDoubledLetter(e, f);
  ByteString g(x), h(y);
  UsTextComparer::EqualIgnoringSAndE(g, h);
  UsTextComparer::WordsAreLeadingParts(x, y);
  UsTextComparer::FirstTwoWordsSwapped(x, y);
  UsTextComparer::NumbersAgree(x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  static Testing::TempFiles temp;
  static ZBRL::HeapManager tableHeap{64u << 20, "Tables"};
  static EmbeddedTables tables(&tableHeap);
  const EmbeddedTables* handle = &tables;

  // Damage up to three bytes of the file.
  Testing::ByteVector image = Image();
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = (std::size_t{data[1 + 2 * k]} << 8 | data[2 + 2 * k]) % image.size();
    if (data[0] & (2 << k)) image[at] ^= data[7];
  }
  temp.Write("USA5BI.MD", image);
  const std::string text(reinterpret_cast<const char*>(data + 8), size - 8);
  const std::size_t cut = text.find('\n');
  const std::string delivery = text.substr(0, cut);
  const std::string lastLine = cut == std::string::npos ? "" : text.substr(cut + 1);
  Compare(delivery, lastLine);

  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CASS fuzz");
  {
    DatabaseManager manager;
    manager.Construct(&heap, &heap, false);
    const UniString directory = Testing::Wide(temp.Root() + "/");
    manager.OpenEntry(directory, Country::kUSA, kDatabaseBatchInteractive, true, data[0] & 16,
                      data[0] & 16);
    void* storage = ZBRL::Allocate(&heap, sizeof(CassProcessor));
    CassProcessor* p = CassProcessor::Construct(storage, &heap, 1 + (data[0] >> 6));
    p->CertifiedMode = data[0] & 1;
    p->InteractiveMode = (data[0] >> 5) & 1;
    p->Input.DeliveryLine.AssignCString(delivery.c_str());
    p->Input.LastLine.AssignCString(lastLine.c_str());
    try {
      RunCassInResultRegion(&heap, &manager, nullptr, &handle, *p);
      Check(p->ResultCount <= p->Candidates.Count() || p->Candidates.Count() == 0);
    } catch (const ZBRL::Exception::AssertException&) {
    } catch (const ZBRL::Exception::FileException&) {
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    CassProcessor::Destruct({&heap, p});
    manager.Destroy();
  }
  Check(!heap.IsInUse());
  return 0;
}
