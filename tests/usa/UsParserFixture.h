// A processor and a lookup context over the built-in US tables, for the
// tests of the line parser.

#ifndef QV_TESTS_USA_USPARSERFIXTURE_H
#define QV_TESTS_USA_USPARSERFIXTURE_H

#include <string>

#include "usa/CassProcessor.h"
#include "usa/UsTablesFixture.h"

namespace QV::UsTableTesting {

class UsParserFixture : public UsTablesFixture {
 protected:
  void SetUp() override {
    BuildBuiltIn();
    context_.Init(&allocator_, Handle());
    storage_ = ZBRL::Allocate(&allocator_, sizeof(CassProcessor));
    p_ = CassProcessor::Construct(storage_, &allocator_, 1);
  }
  void TearDown() override { CassProcessor::Destruct({&allocator_, p_}); }

  ByteString Bs(const char* text) { return ByteString(&allocator_, text); }
  // The residue lines of a record, joined by "|" up to the first empty one.
  static std::string Residue(const UsResidueLines& r) {
    std::string out;
    for (int i = 0; i < UsResidueLines::kCount && !r.Lines[i].IsEmpty(); ++i) {
      if (!out.empty()) out += "|";
      out += Text(r.Lines[i]);
    }
    return out;
  }

  UsLookupContext context_{};
  void* storage_ = nullptr;
  CassProcessor* p_ = nullptr;
};

}  // namespace QV::UsTableTesting

#endif  // QV_TESTS_USA_USPARSERFIXTURE_H
