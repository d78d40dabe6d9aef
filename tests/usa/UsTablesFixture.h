// An EmbeddedTables built from test blobs (tables not given stay absent),
// with the handle the US word helpers take.

#ifndef QV_TESTS_USA_USTABLESFIXTURE_H
#define QV_TESTS_USA_USTABLESFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/usa/UsTableBuilders.h"
#include "text/UniStringTestSupport.h"
#include "usa/UsLookupContext.h"

namespace QV::UsTableTesting {

// The text of a ByteString ("" when it has none).
inline std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class UsTablesFixture : public ::testing::Test {
 protected:
  // Unpacks `blobs` (indexed by table number) into the tables.
  void Build(std::vector<TableBlob> blobs) {
    blobs_ = std::move(blobs);
    blobs_.resize(kEmbeddedTableCount);
    for (int i = 0; i < kEmbeddedTableCount; ++i) sources_[i] = blobs_[i].Source();
    tables_ = std::make_unique<EmbeddedTables>(&allocator_, sources_);
    ASSERT_EQ(tables_->status, 0);
    pointer_ = tables_.get();
  }
  // Unpacks the built-in tables.
  void BuildBuiltIn() {
    tables_ = std::make_unique<EmbeddedTables>(&allocator_);
    ASSERT_EQ(tables_->status, 0);
    pointer_ = tables_.get();
  }
  UsTableHandle Handle() const { return &pointer_; }

  UniStringTesting::TestAllocator allocator_;
  std::vector<TableBlob> blobs_;
  EmbeddedTableSource sources_[kEmbeddedTableCount];
  std::unique_ptr<EmbeddedTables> tables_;
  const EmbeddedTables* pointer_ = nullptr;
};

}  // namespace QV::UsTableTesting

#endif  // QV_TESTS_USA_USTABLESFIXTURE_H
