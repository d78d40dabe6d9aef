// A fixture of the enrichment tests: a result record with its builder and
// a prepared result-format context (the result-context fixture), and
// supplementary or geocoding tables written by SupplementaryFileWriter and
// opened as file objects.

#ifndef QV_TESTS_ENRICH_ENRICHMENTTESTSUPPORT_H
#define QV_TESTS_ENRICH_ENRICHMENTTESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "enrich/EnrichmentModule.h"
#include "format/context/ResultContextFixture.h"
#include "refdata/ContextCache.h"
#include "refdata/GeoDatabaseFile.h"
#include "support/TempFile.h"
#include "support/refdb/SupplementaryFileWriter.h"

namespace QV::EnrichTesting {

class EnrichmentFixture : public ContextTesting::ResultContextFixture {
 protected:
  // Writes and opens `w` as `name`; the file lives as long as the fixture.
  const GeoDatabaseFile& Open(Testing::SupplementaryFileWriter& w, const std::string& name) {
    const std::string path = w.Write(temp, name);
    refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&files));
    ZBRL::DatabaseFile::Open(*refs.back(), &files, path.c_str(), false, false, 16, 1);
    opened.push_back(std::make_unique<GeoDatabaseFile>(&tables, refs.back()->Get(), path.c_str(),
                                                       0, FormatVersionRange{0, 2816}, false,
                                                       false, false));
    return *opened.back();
  }
  TableAccess Access(const GeoDatabaseFile& file) { return TableAccess{&tables, &file, &cache}; }
  // Slot `slot` of the result's record of `kind` ("<none>" without one).
  std::u16string Slot(std::uint32_t kind, std::uint64_t slot) {
    const std::uint64_t r = result.FindEnrichmentOfKind(kind);
    if (r == AddressRecord::kNotFound) return u"<none>";
    return ModelTesting::Text(result.GetEnrichmentValue(r, slot).value);
  }
  std::string Tag(ResultText text) {
    std::string out;
    const UniString& s = result.resultTexts[text];
    for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) out += static_cast<char>(s.GetUnits()[i]);
    return out;
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager files{16 << 20, "Files"};
  ZBRL::HeapManager tables{64 << 20, "Tables"};
  ContextCache cache{&tables, kCacheSizeSmall, nullptr};
  std::vector<std::unique_ptr<ZBRL::DatabaseFileRef>> refs;
  std::vector<std::unique_ptr<GeoDatabaseFile>> opened;
};

}  // namespace QV::EnrichTesting

#endif  // QV_TESTS_ENRICH_ENRICHMENTTESTSUPPORT_H
