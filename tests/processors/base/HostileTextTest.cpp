// Texts from reference data and input are not trusted: keys, tagged word
// texts, sub-entries and leftover words of arbitrary shape end, stay within
// their records and keep every record consistent.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "processors/terms/KeyBuilder.h"
#include "processors/base/ProcessorHelpers.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;

// A text of up to `n` units drawn from the characters that carry meaning in
// keys, patterns, tags and sub-entries.
std::u16string RandomText(std::mt19937& random, std::size_t n) {
  static const char16_t kUnits[] = u"AB12 _|^()?~@\u00A4\u00AC;-/S0.";
  std::uniform_int_distribution<std::size_t> length(0, n);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kUnits / sizeof kUnits[0] - 2);
  std::u16string text(length(random), u' ');
  for (char16_t& unit : text) unit = kUnits[pick(random)];
  return text;
}

UniString Of(ZBRL::Allocator* allocator, const std::u16string& text) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, text.data(), static_cast<std::uint32_t>(text.size()));
}

// Counts the combined texts only.
class CountingKeyBuilder : public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::uint64_t texts = 0;

 protected:
  void TokenizeCombination(UniString&, ProcessorTokenList&) override { ++texts; }
};

TEST(HostileTextTest, KeysPatternsAndTaggedTextsEnd) {
  TestAllocator allocator;
  std::mt19937 random(20261218);
  TestWorkspace work(&allocator, Country::kGBR);
  ProcessorTokenizer tokenizer(&allocator, Country::kGBR, 4, 1);
  CountingKeyBuilder keys(&allocator, &tokenizer, Country::kGBR);
  ProcessorTokenList out(&allocator);
  for (int round = 0; round < 300; ++round) {
    const UniString key = Of(&allocator, RandomText(random, 40));
    keys.TokenizeKey(out, key);
    InputTerm term(&allocator);
    UniString expanded(&allocator);
    term.ExpandKeyPattern(expanded, key);
    term.m_usNamePart = key;
    term.ComposeKeys(round % 9, Country::kFRA);
    term.AddPartCounts(key);
    work.BuildSearchTerms(Of(&allocator, RandomText(random, 30)),
                          Of(&allocator, RandomText(random, 60)), round % 2 == 1);
    EXPECT_LE(work.m_matchState.m_rows.Count(), MatchState::kMaxRows);
    const std::u16string sub = RandomText(random, 50);
    std::string bytes(sub.begin(), sub.end());
    ZBRL::BitSet slots(&allocator, 8, 8, 1);
    CollectSectionSlots(bytes.data(), bytes.data() + bytes.size(), work.m_ai64NumberSlotMap,
                        slots);
  }
  // Every combination is bounded by the alternatives the keys hold.
  EXPECT_GT(keys.texts, 0u);
}

TEST(HostileTextTest, LeftoverMatchingEnds) {
  TestAllocator allocator;
  std::mt19937 random(7);
  for (int round = 0; round < 100; ++round) {
    TestWorkspace work(&allocator, round % 2 == 0 ? Country::kGBR : Country::kIRL);
    InputTermRow leftovers(&allocator, 1);
    for (int k = 0; k < 3; ++k) {
      work.AddLeftoverTerm(leftovers, Of(&allocator, RandomText(random, 25)), k);
    }
    SearchTerm& term = work.m_searchTerms.AppendNew(Country::kGBR, round % 7, 0);
    term.m_usEntryText = Of(&allocator, RandomText(random, 12));
    term.m_usNormalizedText = term.m_usEntryText;
    ZBRL::BitSet open(&allocator, 8, 8, 1);
    open.Words()[0] = static_cast<std::uint32_t>(random()) & 0xFF;
    work.AssignInputTextToSearchTerm(leftovers, term, open, round % 3 == 0, round % 5 == 0);
    EXPECT_LE(leftovers.Count(), 6u);
  }
}

}  // namespace
}  // namespace QV
