// StrategyMachineNames: the 77 names once built, their storage, and the
// clean-up after a refused allocation.

#include "text/constants/StrategyMachineNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "text/constants/GlobalConstantsTestSupport.h"
#include "text/UniStringTestSupport.h"

namespace QV {
namespace {

using GlobalConstantsTesting::RecordingAllocator;
using UniStringTesting::IsConsistent;
using UniStringTesting::Text;

// Converts char by char, which is right for ASCII only; a negative char would turn into a unit
// from 0xFF80 up.
std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// The names that do not fit a string's 23-unit inline buffer.
std::size_t LongNameCount() {
  std::size_t n = 0;
  // The comparison adds 0 or 1. A name of 23 characters still fits inline; one of 24 counts.
  for (std::string_view name : kStrategyMachineNameTable) n += name.size() > 23;
  return n;
}

TEST(StrategyMachineNamesTest, HoldsTheNamesInOrder) {
  // Declared before names, so it is destroyed after them and stays valid while they refer to it.
  RecordingAllocator allocator;
  auto names = std::make_unique<StrategyMachineNames>();
  names->Construct(&allocator);
  EXPECT_EQ(names->GetAllocator(), &allocator);
  std::size_t longest = 0;
  for (std::size_t k = 0; k < StrategyMachineNames::kCount; ++k) {
    const UniString& name = (*names)[k];
    ASSERT_EQ(Text(name), Widen(kStrategyMachineNameTable[k])) << k;
    EXPECT_TRUE(IsConsistent(name)) << k;
    EXPECT_EQ(name.GetAllocator(), &allocator) << k;
    // Checks both directions: a short name must not take a block and a long one must not claim the
    // inline buffer.
    EXPECT_EQ(name.UsesInlineBuffer(), name.GetUnitLength() <= 23) << k;
    longest = std::max<std::size_t>(longest, name.GetCharLength());
  }
  const struct {
    std::size_t k;
    std::u16string name;
  } cases[] = {{0, u"Start"},
               {33, u"Evaluation Scan Token"},
               {34, u"StartEvent"},
               {44, u"NextLineEvent"},
               {45, u"Scan Line Command"},
               {76, u"Evaluate Scan Token Command"}};
  for (const auto& c : cases) EXPECT_EQ(Text((*names)[c.k]), c.name) << c.k;
  EXPECT_EQ(longest, 38u);  // "Scan Double Dependent Locality Command"

  // One block for each long name and none for anything else, so Construct allocates nothing beyond
  // the texts.
  EXPECT_EQ(allocator.allocated.size(), LongNameCount());
  // Has to run before the counts below, which expect all blocks back, the last one allocated being
  // freed first.
  names->Destroy();
  EXPECT_EQ(allocator.BlockCount(), 0u);
  EXPECT_TRUE(allocator.FreedInReverse());
}

TEST(StrategyMachineNamesTest, RefusedBlockReleasesTheNamesBuiltBefore) {
  const int longNames = static_cast<int>(LongNameCount());
  // Keeps the three cases below distinct: the first, the second and the last long name.
  ASSERT_GT(longNames, 2);
  for (int refuse : {1, 2, longNames}) {
    // A new allocator for each round, because its request counter runs on and would miss the
    // chosen request.
    RecordingAllocator allocator(refuse);
    auto names = std::make_unique<StrategyMachineNames>();
    EXPECT_THROW(names->Construct(&allocator), ZBRL::Exception::OutOfMemoryException);
    // Destroy is not called after the throw, so Construct itself must have released what it had
    // built.
    EXPECT_EQ(allocator.BlockCount(), 0u) << "refusing request " << refuse;
    // Refusing request 2 leaves one block recorded, since a refused request is not entered.
    // Refusing request 1 leaves none, and the order check below then compares two empty lists.
    EXPECT_EQ(allocator.allocated.size(), static_cast<std::size_t>(refuse - 1));
    EXPECT_TRUE(allocator.FreedInReverse()) << "refusing request " << refuse;
  }
}

TEST(StrategyMachineNamesTest, DefaultAllocatorWhenNoneIsGiven) {
  auto names = std::make_unique<StrategyMachineNames>();
  names->Construct();
  EXPECT_EQ(names->GetAllocator(), ZBRL::GetDefaultAllocator());
  // The last name has 27 characters and does not fit inline, so the default allocator also
  // supplies its block.
  EXPECT_EQ((*names)[76].GetAllocator(), ZBRL::GetDefaultAllocator());
  names->Destroy();
}

}  // namespace
}  // namespace QV
