/*
 * Feeds tables of formatted address lines to HasLineAfterFourth and compares its answers. Each
 * case builds a fresh record with one entry per line; the empty separator set keeps a line such as
 * "LA FRANCE" as one item in list 0 instead of splitting it at the blank.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AddressRecord.h"

namespace QV {
namespace {

TEST(AddressRecordLineTestsTest, HasLineAfterFourth) {
  const struct {
    std::vector<std::u16string> lines;
    bool expected;
  } cases[] = {
      {{u"A", u"B", u"C"}, false},
      {{u"A", u"B", u"C", u"D", u"E"}, false},              // line 4 without an empty line before
      {{u"A", u"B", u"C", u"D", u"E", u"France"}, false},   // FRANCE alone
      {{u"A", u"B", u"C", u"D", u"E", u"PARIS"}, true},
      {{u"A", u"B", u"C", u"D", u"E", u"ABC"}, false},      // three characters
      {{u"A", u"", u"C", u"D", u"LYON"}, true},             // line 4 after an empty line
      {{u"A", u"B", u"C", u"D", u"E", u"LA FRANCE"}, true}, // a blank
      {{u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"PARIS"}, false},  // line 9
  };
  for (const auto& c : cases) {
    AddressRecord r(ZBRL::GetDefaultAllocator());
    for (const std::u16string& line : c.lines) {
      const std::uint64_t i = r.AddFormattedAddressLineEntry(0, 0);
      r.SetFormattedAddressLineElementList(
          i, 0,
          ElementItemList(r.GetAllocator(),
                          UniString::ConstructFromUnitsCounted(line.data(),
                                                               static_cast<std::uint32_t>(line.size())),
                          0, 0, EmptyUniString));
    }
    EXPECT_EQ(r.HasLineAfterFourth(), c.expected) << c.lines.size();
  }
}

}  // namespace
}  // namespace QV
