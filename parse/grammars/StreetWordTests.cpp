/*
 * Rates how strongly neighbouring token ranges read as a postal code, and tests single words for
 * street types and rural or box addresses. The rating tries the grammar on each range alone, then
 * on the ranges joined, always on copies so that the caller's ranges keep their marks. The word
 * tests use the word-class dictionary, fixed spellings, or both, and share no state with the
 * rating.
 */
#include "parse/grammars/StreetWordTests.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/ElementHints.h"
#include "parse/TextSegment.h"
#include "text/CharClass.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::int32_t kTopScore = 95;
constexpr std::int32_t kShortPenalty = 40;
constexpr std::uint32_t kShortMatch = 4;
constexpr std::uint32_t kLongestTail = 11;

// The limit is inclusive: a score of 98 becomes 58 for a match text of 4 characters and stays 98
// for 5.
std::int32_t ShortAdjusted(const TokenRange& range) {
  const std::int32_t score = range.GetScore();
  return range.CopyMatchText().GetCharLength() <= kShortMatch ? score - kShortPenalty : score;
}

// No separator stands between the range's last token and the next one: the
// range is glued to what follows it.
bool GluedToNext(const TokenRange& range) {
  return range.GetLastToken().trailingSeparators.IsEmpty();
}

// The postal-code grammar on the range as a segment; an accepted range
// takes over the segment's marks, its score among them.
bool MatchPostalCodeGrammar(TokenRange& range, std::int32_t passFlags, void*) {
  TextSegment segment = TextSegment::ConstructFromRange(range);
  // A refusal returns before the attributes are copied, so the range keeps the marks it came with.
  if (!segment.MatchSubGrammar(PostalCodeGrammar, static_cast<std::uint32_t>(passFlags), true)) {
    return false;
  }
  range.CopyAttributes(segment);
  return true;
}

}  // namespace

std::int32_t ScoreTokenRanges(const TokenRange& first, const TokenRange& second,
                              const TokenRange& third, const ParseWorkspace*, GeneralParser*,
                              std::int32_t passFlags) {
  // The context is null because MatchPostalCodeGrammar does not use it.
  return ScoreTokenRanges(first, second, third, passFlags, &MatchPostalCodeGrammar, nullptr);
}

std::int32_t ScoreTokenRanges(const TokenRange& first, const TokenRange& second,
                              const TokenRange& third, std::int32_t passFlags,
                              PostalCodeGrammarMatch match, void* context) {
  // Comes before the null check, so a digits-only middle range gives 100 even without a grammar.
  if (second.GetJoinedToken().digitsOnly != 0) return 100;
  if (match == nullptr) return 0;
  // The collector starts empty where the first range given starts and grows
  // only by ranges that begin where it ends.
  TokenRange collected(first.IsEmpty() ? second : first);
  collected.DropBack(collected.GetCount());
  for (const TokenRange* part : {&first, &second, &third}) {
    // An empty first or third range is skipped, but the second is tried in any case.
    if (part != &second && part->IsEmpty()) continue;
    // The matcher may write marks and a score into the range it is given, hence a copy for each
    // trial.
    TokenRange trial(*part);
    // Exactly 95 is not enough. The first range in order that scores higher ends the search, and
    // later ranges are not tried.
    if (match(trial, passFlags, context) && trial.GetScore() > kTopScore) {
      return ShortAdjusted(trial);
    }
    collected.AppendAdjacent(*part);
  }
  if (collected.IsEmpty() || !match(collected, passFlags, context)) return 0;
  // Glue counts only once the grammar has accepted the joined ranges, and it gives a full 100
  // without the deduction for short texts.
  if (!first.IsEmpty() && GluedToNext(first)) return 100;
  if (!third.IsEmpty() && GluedToNext(second)) return 100;
  return ShortAdjusted(collected);
}

// Tails are tried from the shortest up, and one that is no street word just leads to the next
// longer one. For "HAUPTSTR" the tails are "R", "TR" and "STR", and the last is returned if the
// dictionary has it as a street word.
bool FindGluedStreetTypeSuffix(ZBRL::Allocator* allocator, const UniString& word,
                               UniString& tail, std::int32_t country) {
  tail.TruncateTo(0);
  if (word.IsEmpty() || (word.GetClassFlags() & CC_DIGIT) != 0) return false;
  const std::u16string_view units = UnitView(word);
  const std::size_t n = units.size();
  // The second condition keeps two units in front of the tail: a word of 8 units is tried with
  // tails of up to 6.
  for (std::size_t i = 1; i <= kLongestTail && i + 2 <= n; ++i) {
    UniString key = UniString::ConstructFromUnitsCountedWithAllocator(
        allocator, units.data() + (n - i), static_cast<std::uint32_t>(i));
    // Taken before the lookup, which gets `key` itself, so the tail is the word's own spelling
    // whatever happens to `key`.
    const UniString candidate(allocator, key);
    std::uint32_t entry = 0;
    const std::uint32_t flags = LookupWordClass(key, country, true, entry);
    if (entry == 0 || (flags & (WORD_STREET_TYPE | WORD_STREET_SUFFIX)) == 0) continue;
    if (i > 3) {
      tail.Assign(candidate);
      return true;
    }
    if (candidate.EqualsAscii("R")) continue;
    if (candidate.EqualsAscii("STR")) {
      tail.Assign(candidate);
      return true;
    }
    // Another short street word stops the search, so a longer one ending in the same letters is
    // not reached.
    break;
  }
  tail.TruncateTo(0);
  return false;
}

bool IsRuralRouteWord(const UniString& word, std::int32_t country) {
  if (!word.IsEmpty()) {
    UniString copy(word.GetAllocator(), word);
    std::uint32_t entry = 0;
    const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
    if (entry != 0 && (flags & WORD_STREET_TYPE) != 0 &&
        (GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_STREET_TYPE) & 0x100) != 0) {
      return true;
    }
  }
  // These spellings count in any country, even when the dictionary lacks them or does not mark
  // them with bit 0x100.
  for (const char* spelling : {"RR", "RURALROUTE", "RURALRTE", "RURALRT"}) {
    if (word.EqualsAscii(spelling)) return true;
  }
  return false;
}

// An exact comparison of whole words with upper-case entries: "BOX" passes, "BOX 5" and "box" do
// not. The empty word passes because the list has an empty entry.
bool IsRuralAddressWord(const UniString& word, std::int32_t) {
  const std::u16string_view text = UnitView(word);
  for (std::u16string_view entry : RuralAddressWordList) {
    if (text == entry) return true;
  }
  return false;
}

bool HasLettersOnlyToken(const TokenRange& range) {
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    if (range.GetToken(i).lettersOnly != 0) return true;
  }
  return false;
}

}  // namespace QV
