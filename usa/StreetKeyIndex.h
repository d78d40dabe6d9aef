// StreetKeyIndex: the in-memory index of the street keys that begin the
// lines of CASS table 0 ("USA5C101.MD"), and the street-key test of a US
// request against it.
//
// A street key is 41 bytes, every byte not filled a blank: 1-5 the ZIP
// code, 6-7 a predirectional of 1 or 2 characters, 8-35 the composed street
// name cut to 28 characters (a longer predirectional, the name, a longer
// suffix and a longer postdirectional, joined by blanks), 36-39 a suffix of
// 1 to 4 characters, 40-41 a postdirectional of 1 or 2 characters.
//
//     StreetKeyIndex index(allocator);
//     StreetKeyIndex::Build(&index, allocator, manager, cache, directory, false, true);
//     if (TestStreetKeyTable(tables, processor)) ...   // run step 185
//
// Thread-safety: built once when the US reference data is opened, then read
// by any number of threads.

#ifndef QV_USA_STREETKEYINDEX_H
#define QV_USA_STREETKEYINDEX_H

#include "refdata/ContextCache.h"
#include "refdata/DatabaseManager.h"
#include "usa/ByteString.h"
#include "usa/KeyedLineTable.h"

namespace QV {

class EmbeddedTables;
struct CassProcessor;

class StreetKeyIndex : public KeyedLineTable {
 public:
  static constexpr std::uint32_t kKeyLength = 41;

  explicit StreetKeyIndex(ZBRL::Allocator* allocator) : KeyedLineTable(allocator) {}

  // Opens slot 0 through the manager and indexes the first 41 bytes of each
  // line: one expected key per 90 bytes of file; a line is cut after 1,024
  // characters (carriage returns not counted); the first line shorter than
  // 41 bytes ends the build.
  static void Build(StreetKeyIndex* index, ZBRL::Allocator* allocator, DatabaseManager* manager,
                    ContextCache* cache, const ByteString& directory, bool option1,
                    bool option2);

  // Whether the street is listed: false without a table or with an empty
  // ZIP code or name (the name is trimmed on the right in place first).
  bool ContainsStreet(const ByteString& zip, const ByteString& preDirectional, ByteString& name,
                      const ByteString& suffix, const ByteString& postDirectional) const;
};

// The street key of the parts in `key` (41 bytes, not terminated).
void BuildStreetKey(const ByteString& zip, const ByteString& preDirectional,
                    const ByteString& name, const ByteString& suffix,
                    const ByteString& postDirectional, char key[StreetKeyIndex::kKeyLength]);

// The street-key test of a plain street address whose best candidate scored
// below 9,950: the ZIP code, city and state as written are present, no box,
// general delivery, private mailbox, urbanisation text, Spanish form or
// unit; up to three forms of the street are asked. An empty candidate list
// gives false.
bool TestStreetKeyTable(const EmbeddedTables* tables, CassProcessor& processor);

}  // namespace QV

#endif  // QV_USA_STREETKEYINDEX_H
