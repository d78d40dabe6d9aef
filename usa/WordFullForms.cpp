// WordFullForms: the dictionary lookup and the unit-word fallback.
#include "usa/WordFullForms.h"

#include <cstring>
#include <initializer_list>

#include "usa/LexiconEntry.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsKeywordSets.h"

namespace QV {

namespace {

constexpr std::size_t kUnitWordPairs = 20;
constexpr std::uint64_t kMaxWordKey = 28;

}  // namespace

bool FindWordFullForms(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t mask,
                       ParseString* first, ParseString* second, ParseString* third,
                       ParseString* fourth, UsTableHandle tables) {
  // Leaving here, like the false at the end, keeps the outputs as the caller set them.
  if (word.GetLength() == 0) return false;
  ParseString copy(allocator, word);
  copy.ToUpper();
  copy.RemoveChar('\x01');
  const std::uint16_t asked = static_cast<std::uint16_t>(mask);
  // "MSC" skips both dictionaries but can still be answered by the unit pairs below.
  if (!copy.EqualsCString("MSC")) {
    const std::uint64_t n = static_cast<std::uint64_t>(copy.GetLength());
    std::uint32_t suffixedEntry = 0;
    std::uint16_t suffixed = 0;
    if (n + 3 <= kMaxWordKey) {
      char key[kMaxWordKey + 1];
      std::memcpy(key, copy.GetText(), n);
      std::memcpy(key + n, "USA", 3);
      suffixed = LookupUsSuffixedWordClass(key, n + 3, &suffixedEntry);
    }
    std::uint32_t plainEntry = 0;
    std::uint16_t plain = 0;
    // The plain dictionary is asked when the suffixed one lacks an asked class; otherwise `plain`
    // stays 0 and cannot cancel a bit in the XOR below.
    if ((suffixed & asked) != asked) plain = LookupUsPlainWordClass(copy.GetText(), n, &plainEntry);
    // With 0x12 asked, suffixed 0x10 and plain 0x12, the XOR leaves 0x02 and the word passes. The
    // suffixed record is then loaded, as it has an asked bit too.
    if (((suffixed ^ plain) & asked) != 0) {
      LexiconEntry entry(allocator);
      if ((suffixed & asked) != 0) {
        entry.Load(suffixedEntry, asked, true, tables);
      } else {
        entry.Load(plainEntry, asked, false, tables);
      }
      // A record without full forms does not end the search; control falls through to the unit
      // pairs.
      if (entry.fullForms.GetLength() > 0) {
        entry.fullForms.ToUpper();
        ParseString rest(allocator, entry.fullForms.GetBuffer());
        ParseString tail(allocator);
        // A null output still uses up its piece, so the third variant reaches `third` even when
        // `second` is null. Variants after the fourth are dropped.
        for (ParseString* output : {first, second, third, fourth}) {
          ParseString piece(allocator);
          rest.SplitAtChar(&piece, &tail, '#');
          if (output != nullptr) output->Assign(piece);
          rest.Assign(tail);
        }
        return true;
      }
    }
  }
  if ((mask & WordClass::kUnitDesignator) != 0) {
    const std::int32_t k = copy.FindKeywordPair(UsKeywordSets[kUnitWordPairs]);
    if (k >= 0) {
      // Just the first output is written on this path; the other three keep their old content.
      if (first != nullptr) first->Assign(UsKeywordSetEntry(UsKeywordSets[kUnitWordPairs], 2 * k + 1));
      return true;
    }
  }
  return false;
}

}  // namespace QV
