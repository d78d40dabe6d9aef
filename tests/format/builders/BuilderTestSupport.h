// A fixture of the element-builder tests: a record on a test region, its
// builder, a builder context for a country and the texts of a built list.

#ifndef QV_TESTS_FORMAT_BUILDERS_BUILDERTESTSUPPORT_H
#define QV_TESTS_FORMAT_BUILDERS_BUILDERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "format/context/ElementBuilderContext.h"
#include "support/ModelTestSupport.h"
#include "support/ResultRecordBuilder.h"

namespace QV::BuilderTesting {

// Variants chosen per group and entry by the test; 0 where none was set.
class FixedVariants : public ElementVariantSource {
 public:
  void Set(int group, std::uint64_t entry, std::uint64_t variant) {
    m_variants[{group, entry}] = variant;
  }
  std::uint64_t SelectVariant(int group, std::uint64_t entry) const override {
    const auto it = m_variants.find({group, entry});
    return it == m_variants.end() ? 0 : it->second;
  }

 private:
  std::map<std::pair<int, std::uint64_t>, std::uint64_t> m_variants;
};

class BuilderFixture : public ::testing::Test {
 protected:
  BuilderFixture() { context_.SetVariantSource(&variants_); }

  void SetCountry(std::int32_t country) { context_.SetCountry(country, EmptyUniString); }

  // The item texts of a list: before, value and after joined per item.
  static std::vector<std::u16string> Items(const ElementItemList& list) {
    std::vector<std::u16string> items;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      const ElementItem& item = list.Item(i);
      items.push_back(ModelTesting::Text(item.before) + ModelTesting::Text(item.value) +
                      ModelTesting::Text(item.after));
    }
    return items;
  }
  static std::u16string Joined(const ElementItemList& list) {
    return ModelTesting::Text(list.JoinText());
  }

  ModelTesting::TestRegion region_;
  AddressRecord r{region_.get()};
  ModelTesting::ResultRecordBuilder b{r};
  FixedVariants variants_;
  ElementBuilderContext context_{region_.get(), &r};
  ElementItemList out_{region_.get()};
};

}  // namespace QV::BuilderTesting

#endif  // QV_TESTS_FORMAT_BUILDERS_BUILDERTESTSUPPORT_H
