// ArrayView, ReadValue and ReadLookupString, read from the file and from an
// in-memory copy alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/FileView.h"
#include "base/HeapManager.h"
#include "refdata/ArrayView.h"
#include "refdata/LookupString.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::Wide;

using Testing::ByteVector;


template <typename F>
std::string AssertText(F&& f) {
  try {
    f();
  } catch (const ZBRL::Exception::AssertException& e) {
    return e.GetFailedExpression();
  }
  return "";
}

constexpr const char* kIndexLow = "kstIndex >= m_kstStartIndex";
constexpr const char* kIndexHigh = "kstIndex - m_kstStartIndex < m_kstArraySize";
constexpr const char* kRangeLow = "kstStartIndex >= m_kstStartIndex";
constexpr const char* kRangeHigh =
    "(kstStartIndex - m_kstStartIndex) + kstNumElements > (kstStartIndex - m_kstStartIndex) && "
    "kstStartIndex - m_kstStartIndex + kstNumElements <= m_kstArraySize";

// A file of `bytes`, viewed once from the file and once from a copy.
class ArrayViewTest : public ::testing::Test {
 protected:
  void Write(const ByteVector& bytes) {
    ZBRL::DatabaseFile::Open(ref, &heap, temp.Write("t.md", bytes).c_str(), false, false, 16, 4);
    ASSERT_NE(ref.Get(), nullptr);
  }
  // Both forms of a view over [base, base + count * sizeof(T)).
  template <typename T>
  std::vector<ArrayView<T>> Views(std::uint64_t base, std::uint64_t start, std::uint64_t count) {
    copies.push_back(std::make_unique<ZBRL::FileView>(&heap, ref.Get(), base, count * sizeof(T),
                                                      false));
    const T* data = reinterpret_cast<const T*>(copies.back()->Data());
    return {ArrayView<T>(ref.Get(), base, nullptr, start, count),
            ArrayView<T>(ref.Get(), base, data, start, count)};
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager heap{8 << 20, "Views"};
  ZBRL::DatabaseFileRef ref{&heap};
  std::vector<std::unique_ptr<ZBRL::FileView>> copies;
  ContextCache cache{&heap, kCacheSizeSmall, nullptr};
};

TEST_F(ArrayViewTest, RecordViewWithStartOne) {
  ByteVector bytes(200);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  Write(bytes);
  for (const auto& view : Views<RecordBytes<8>>(40, 1, 10)) {
    EXPECT_EQ(view.GetElement(&cache, 1).bytes[0], 40);
    EXPECT_EQ(view.GetElement(nullptr, 10).U32(4), 0x74757677u);
    EXPECT_EQ(AssertText([&] { view.GetElement(&cache, 0); }), kIndexLow);
    EXPECT_EQ(AssertText([&] { view.GetElement(&cache, 11); }), kIndexHigh);
  }
}

TEST_F(ArrayViewTest, RangesAndTheirChecks) {
  Write(Testing::U32s({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  for (const auto& view : Views<StoredId>(0, 0, 10)) {
    RangeBuffer<StoredId> out(&heap, 1);
    view.GetRange(&cache, 3, 0, out);  // nothing, whatever the index
    view.GetRange(&cache, 99, 0, out);
    EXPECT_EQ(out.Count(), 0u);
    view.GetRange(&cache, 7, 3, out);  // ends one past the last: fine
    ASSERT_EQ(out.Count(), 3u);
    EXPECT_EQ(IdValue(out[0]), 17u);
    EXPECT_EQ(IdValue(out[2]), 19u);
    view.GetRange(&cache, 2, 1, out);  // one id: the inline slot or the copy
    EXPECT_EQ(IdValue(out[0]), 12u);
    EXPECT_EQ(AssertText([&] { view.GetRange(&cache, 7, 4, out); }), kRangeHigh);
    EXPECT_EQ(AssertText([&] { view.GetRange(&cache, 1, ~0ull, out); }), kRangeHigh);
  }
  auto start1 = ArrayView<StoredId>(ref.Get(), 0, nullptr, 1, 10);
  RangeBuffer<StoredId> out(&heap, 1);
  EXPECT_EQ(AssertText([&] { start1.GetRange(&cache, 0, 2, out); }), kRangeLow);
  // Ten ids (more than 32 bytes) from the file are read straight into the
  // buffer; from an aligned copy they are a view with no copy.
  auto views = Views<StoredId>(0, 0, 10);
  views[0].GetRange(&cache, 0, 10, out);
  EXPECT_EQ(IdValue(out[9]), 19u);
  views[1].GetRange(&cache, 0, 10, out);
  EXPECT_EQ(out.Data(), views[1].GetInMemory());
}

TEST_F(ArrayViewTest, ReadValueWidthsAndBounds) {
  Write(ByteVector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (const auto& view : Views<std::uint8_t>(0, 0, 10)) {
    EXPECT_EQ(ReadValue(&cache, view, 4, 2), 0x090Au);
    EXPECT_EQ(ReadValue(&cache, view, 9, 1), 10u);
    EXPECT_EQ(ReadValue(nullptr, view, 1, 4), 0x05060708u);
    EXPECT_EQ(AssertText([&] { ReadValue(&cache, view, 5, 2); }), kIndexHigh);
    // A value that would run past the end of the table is refused.
    EXPECT_EQ(AssertText([&] { ReadValue(&cache, view, 2, 4); }), kIndexHigh);
    EXPECT_EQ(AssertText([&] { ReadValue(&cache, view, 1, 3); }), "false");
    EXPECT_EQ(AssertText([&] { ReadValue(&cache, view, 0xFFFFFFFFull, 4); }), kIndexHigh);
  }
  const ByteView offsetAddressed(ref.Get(), 4, nullptr, 4, 6);
  EXPECT_EQ(AssertText([&] { ReadValue(&cache, offsetAddressed, 1, 2); }), kIndexLow);
  EXPECT_EQ(ReadValue(&cache, offsetAddressed, 2, 2), 0x0506u);
}

TEST_F(ArrayViewTest, LookupStrings) {
  // Characters at offset 64 (offset-addressed), slots at 0.
  Testing::LookupStrings strings;
  strings.Add(64, "MAIN");
  strings.Add(64, "");
  strings.Add(64, std::string("AB\0CD", 5));
  strings.Add(64, std::string(256, 'X'));
  strings.Add(64, std::string(257, 'Y'));
  ByteVector file = strings.slots;
  file.resize(64);
  Testing::Append(file, strings.characters);
  Write(file);
  const std::uint64_t chars = strings.characters.size();
  auto slots = Views<LookupSlot>(0, 1, 5);
  auto characters = Views<std::uint8_t>(64, 64, chars);
  for (int form = 0; form < 2; ++form) {
    auto read = [&](std::uint32_t id) {
      return ReadLookupString(&heap, &cache, slots[form], characters[form], id, 9);
    };
    EXPECT_EQ(Narrow(read(0)), "");
    EXPECT_EQ(Narrow(read(1)), "MAIN");
    EXPECT_EQ(Narrow(read(2)), "");
    EXPECT_EQ(Narrow(read(3)), "AB");
    EXPECT_EQ(read(4).GetUnitLength(), 256u);
    EXPECT_EQ(read(5).GetUnitLength(), 257u);
    EXPECT_EQ(AssertText([&] { read(6); }), "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  }
  // A text that runs past the character table is refused on both paths.
  auto shortTable = ByteView(ref.Get(), 64, nullptr, 64, 100);
  EXPECT_EQ(AssertText([&] { ReadLookupString(&heap, &cache, slots[0], shortTable, 4, 9); }),
            kIndexHigh);
  EXPECT_EQ(AssertText([&] { ReadLookupString(&heap, &cache, slots[0], shortTable, 5, 9); }),
            kRangeHigh);
}

}  // namespace
}  // namespace QV
