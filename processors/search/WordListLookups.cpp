// CandidateSetStore: filling the first-word and second-word hits from the
// words of the input, most specific key first: word pairs with a province
// word, "_X" forms, the word itself, prefixes, words with leading
// characters removed.

#include "processors/search/CandidateSetStore.h"

#include <algorithm>
#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Turns the words of the input into hits of the word index, going from exact keys to looser ones
// only while a word has no good answer. The three list drivers walk the words, join them with the
// third words where pairs are wanted, and fall back to shortened keys. LookupWordList and
// LookupWordListSimple also try the companions, holding back those with a star, and let an
// answered word suppress later words that it begins with. Each hit carries a drop count: 1 for the
// whole key, one more per letter lost. RefineXKeyHits prunes m_firstHits by their collected ids,
// so it needs those ids filled first.
constexpr std::int32_t kWordChars = 20;
constexpr std::int32_t kThirdChars = 4;
constexpr std::uint32_t kMaxDropPlain = 4;
constexpr std::uint32_t kMaxDropWide = 20;
// Once the hits in the list hold this many ids together, an "_X" or "~X" hit is enough and the
// plain word is not looked up.
constexpr std::uint32_t kXKeyIdsEnough = 100;
// At drop count 2, an entry with up to this many ids is accepted; one id more makes PrefixSearch
// search again and LookupWordListMode2 leave the key out.
constexpr std::uint32_t kWideEntryIds = 100;
// Shortened and one-letter-away keys with more ids than this are refused, because so common a key
// says little about the word.
constexpr std::uint32_t kShorterPrefixIds = 600;
// Drop count 5 means four leading letters removed, which is as far as LookupFrontDropped goes.
constexpr std::uint32_t kLastDrop = 5;
// The one-letter-away keys of a word no key answers: words of 5 letters or
// more, at most a few hits, each given drop count 2, as the key without its
// last letter.
constexpr std::uint64_t kOneEditShortest = 5;
constexpr std::uint32_t kOneEditHits = 4;
constexpr std::uint32_t kOneEditDrop = 2;

UniString Cut(ZBRL::Allocator* allocator, const UniString& text, std::int32_t n) {
  UniString s(allocator, text);
  s.Truncate(n);
  return s;
}

UniString Joined(ZBRL::Allocator* allocator, const UniString& a, const char* separator,
                 const UniString& b) {
  UniString s(allocator, a);
  s.AppendAscii(separator);
  s.Append(b);
  return s;
}

// Whether a hit from `from` on has drop count 2 at most: the whole key (1), the key
// without its last letter (2) or a key one letter away (counted 2). A
// shorter key (a prefix two or more letters fewer, drop count 3 and up) may
// be of another name, so the keys one letter away are looked up beside it.
bool HasCloseHit(const WordHitList& list, std::uint64_t from) {
  // The caller takes `from` before the word's own lookups, so close hits left by companions or
  // earlier words do not hide that this word has none.
  for (std::uint64_t i = from; i < list.Count(); ++i) {
    if (list[i].info.dropCount <= kOneEditDrop) return true;
  }
  return false;
}

bool HasStar(const UniString& text) { return text.FindChar('*', 0) >= 0; }

// The sum runs over the whole list, so companions and earlier words count towards the limit as
// well as the current word.
std::uint64_t TotalIds(const WordHitList& list) {
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < list.Count(); ++i) total += list[i].info.idCount;
  return total;
}

std::uint32_t Find(const DatabaseTables& tables, const std::uint8_t* key, std::uint64_t n) {
  // An empty key is answered with 0, the value for "no record", without touching the index.
  return n == 0 ? 0 : tables.file->Index(kWordIndex).Find(tables.cache, key, n);
}

// The words after `w` that the text of word w begins with whole.
void MarkSkipped(const ProcessorTokenList& words, std::uint64_t w, std::vector<bool>& skipped) {
  const UniString& text = words[w]->m_usText;
  for (std::uint64_t k = w + 1; k < words.Count(); ++k) {
    // Flags are only set here, so a word skipped because of one word stays skipped for the rest of
    // the walk. With NEWTOWN answered, a later NEW or a second NEWTOWN is passed over.
    if (text.StartsWith(words[k]->m_usText)) skipped[k] = true;
  }
}

bool SkipsFollowingWords(std::int32_t country) {
  return country != Country::kHKG && country != Country::kSGP;
}

}  // namespace

// Picks the prefix search by mode and country. Outside mode 2 the drop limit is 4; in mode 2 it is
// 20, and short or British words go directly to FindKeyByPrefix. On a miss the result is 0, and
// `drop` is whatever the search left in it.
std::uint32_t CandidateSetStore::PrefixSearch(const UniString& text, std::int32_t country,
                                              bool mode2, UniString& key, std::uint32_t& drop) {
  if (!mode2) return FindKeyByShorterPrefix(m_tables, kWordIndex, text, key, drop, kMaxDropPlain);
  if (country == Country::kGBR || text.GetCharLength() < 4) {
    return FindKeyByPrefix(m_tables, kWordIndex, text, key, drop, kMaxDropWide);
  }
  const std::uint32_t record =
      FindKeyByShorterPrefix(m_tables, kWordIndex, text, key, drop, kMaxDropWide);
  // A key one letter short with more than 100 ids is too broad to take as it is, so the second
  // search replaces record, key and drop count together. With exactly 100 ids the first result
  // stands.
  if (record != 0 && drop == 2 && EntryCount(kWordIndex, record) > kWideEntryIds) {
    return FindKeyByPrefix(m_tables, kWordIndex, text, key, drop, kMaxDropWide);
  }
  return record;
}

// Retries a word that found nothing with every capital Y turned into I, so MYSORE is searched as
// MISORE. The hit is still tied to the original word. `answered` is set on success and left alone
// on a miss, so the caller's earlier value survives.
void CandidateSetStore::LookupIndiaVariant(const ProcessorToken& word, WordHitList& target,
                                           bool& answered) {
  UniString text(m_pAllocator, word.m_usText);
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(static_cast<std::int32_t>(i)) == 'Y') {
      text.SetCodePointAt(static_cast<std::int32_t>(i), 'I');
    }
  }
  UniString key(m_pAllocator);
  std::uint32_t drop = 0;
  const std::uint32_t record = FindKeyByPrefix(m_tables, kWordIndex, text, key, drop, kMaxDropPlain);
  ++m_ui32LookupCount;
  if (record == 0) return;
  AddWordHitIfAbsent(target, record, drop, key, word);
  answered = true;
}

// Goes on from a hit with drop count `d` to still shorter beginnings of the word. For 8 key bytes
// and d = 2 the hit had 7 bytes, so the first key tried here has 6 and drop count 3. Each round
// that adds a hit moves the start one letter further.
void CandidateSetStore::AddShorterPrefixes(const ProcessorToken& word, WordHitList& target,
                                           std::uint32_t d) {
  // The allowance for skipping over missing lengths shrinks as d grows. From d = 1 it is 3, so
  // drop counts 2, 3 and 4 can be tried in one round; from d = 3 a miss at 4 ends the search.
  std::int64_t budget = 4 - static_cast<std::int64_t>(d);
  std::uint8_t bytes[kKeyCharacters];
  const std::uint64_t k = ExportKeyBytes(word.m_usText, kKeyCharacters, bytes);
  const std::uint64_t ceiling = PrefixDropCeiling(k);
  while (true) {
    // Fewer than 2 bytes would remain. The test also keeps the unsigned k - d below from wrapping
    // around. The round still counts as one lookup.
    if (k < d + 2ull) {
      ++m_ui32LookupCount;
      return;
    }
    std::uint64_t length = k - d;
    std::uint64_t i = d + 1ull;
    std::uint32_t record = Find(m_tables, bytes, length);
    while (record == 0 && length > 2) {
      --length;
      ++i;
      record = Find(m_tables, bytes, length);
      // The limits are tested after the lookup, so the length that exceeds one of them has already
      // been tried and its record is judged by the checks below.
      if (record != 0 || static_cast<std::int64_t>(i) > budget || i > ceiling || length < 3) break;
    }
    UniString key(m_pAllocator);
    key.AssignLatin1(reinterpret_cast<const char*>(bytes), static_cast<std::uint32_t>(length));
    ++m_ui32LookupCount;
    // A key shorter than half the word is more likely another name: for a word of 9 characters, 4
    // are still accepted and 3 are not.
    if (record == 0 || i > 4 || key.GetCharLength() < word.m_usText.GetCharLength() / 2 ||
        EntryCount(kWordIndex, record) > kShorterPrefixIds) {
      return;
    }
    AddWordHitIfAbsent(target, record, static_cast<std::uint32_t>(i), key, word);
    if (d >= 4) return;
    // d moves by one even when the hit skipped a length, so the next round can meet the same key
    // again and relies on the add being for absent hits only.
    ++d;
    --budget;
    if (key.GetCharLength() <= 2) return;
  }
}

// Searches for the word without its first letters, for input with something stuck to the front.
// `d` is the drop count the prefix search ended with, and a key that has lost more than that is
// not taken. With `repeat` the search continues behind each hit; otherwise one hit is the most.
void CandidateSetStore::LookupFrontDropped(const ProcessorToken& word, WordHitList& target,
                                           std::uint32_t d, bool repeat) {
  std::uint8_t bytes[kKeyCharacters];
  const std::uint64_t k = ExportKeyBytes(word.m_usText, kKeyCharacters, bytes);
  if (k < 3) {
    ++m_ui32LookupCount;
    return;
  }
  const std::uint64_t ceiling = PrefixDropCeiling(k);
  // Looks up the key without its first `removed` bytes (drop count
  // removed + 1), one more removed at a time until found, the drop count
  // passes the ceiling or reaches `lastDrop`, or the key just tried has
  // fewer than 3 bytes (tested after each lookup, so a 2-byte key is
  // tried). `key` keeps the bytes last tried.
  const auto search = [&](std::uint64_t removed, std::uint64_t lastDrop, std::uint64_t& drop,
                          UniString& key) {
    std::uint32_t record = 0;
    while (true) {
      drop = removed + 1;
      record = Find(m_tables, bytes + removed, k - removed);
      if (record != 0 || drop > ceiling || drop >= lastDrop || k - removed < 3) break;
      ++removed;
    }
    key.AssignLatin1(reinterpret_cast<const char*>(bytes + removed),
                     static_cast<std::uint32_t>(k - removed));
    ++m_ui32LookupCount;
    return record;
  };
  std::uint64_t j = 0;
  UniString key(m_pAllocator);
  const std::uint32_t record = search(1, kLastDrop, j, key);
  // For d = 3, keys without one or two leading letters are accepted, with drop counts 2 and 3. One
  // found only after removing three has drop count 4 and is ignored.
  if (record == 0 || j > d) return;
  AddWordHitIfAbsent(target, record, static_cast<std::uint32_t>(j), key, word);
  const std::uint64_t last = d + 1 < kLastDrop ? d + 1 : kLastDrop;
  // The key last tried holds k - (j - 1) bytes: more than 2 leaves at
  // least 2 for the next search.
  while (repeat && j < kLastDrop && key.GetCharLength() > 2) {
    std::uint64_t next = 0;
    // Drop count j means j - 1 bytes removed, so starting at j removes one byte more than the last
    // hit. After a hit at 2 this search begins with two bytes removed and drop count 3.
    const std::uint32_t again = search(j, last, next, key);
    if (again == 0 || next > d) return;
    AddWordHitIfAbsent(target, again, static_cast<std::uint32_t>(next), key, word);
    j = next;
  }
}

// Tries the word with one letter added, changed, dropped or swapped with its neighbour. For 5
// letters that is at most 130 + 100 + 4 + 3 = 237 lookups, so callers come here only when no close
// hit exists. The caller's answered flag is not touched: these hits are guesses and do not stop
// later fallbacks.
void CandidateSetStore::LookupOneEditAway(const ProcessorToken& word, WordHitList& target) {
  std::uint8_t bytes[kKeyCharacters];
  const std::uint64_t k = ExportKeyBytes(word.m_usText, kKeyCharacters, bytes);
  // The longest variant has k + 1 bytes and must fit into `variant`.
  if (k < kOneEditShortest || k + 1 >= kKeyCharacters) return;
  for (std::uint64_t i = 0; i < k; ++i) {
    // A digit, blank, "_" or lower-case letter anywhere ends the attempt, since the variants are
    // built from A to Z only.
    if (bytes[i] < 'A' || bytes[i] > 'Z') return;
  }
  std::uint8_t variant[kKeyCharacters];
  std::uint32_t added = 0;
  const auto tryVariant = [&](std::uint64_t n) {
    // Once four variants have been accepted the loops run on, but without further index reads or
    // counted lookups.
    if (added >= kOneEditHits) return;
    const std::uint32_t record = Find(m_tables, variant, n);
    ++m_ui32LookupCount;
    // A refused broad entry does not use up one of the four hits.
    if (record == 0 || EntryCount(kWordIndex, record) > kShorterPrefixIds) return;
    UniString key(m_pAllocator);
    key.AssignLatin1(reinterpret_cast<const char*>(variant), static_cast<std::uint32_t>(n));
    AddWordHitIfAbsent(target, record, kOneEditDrop, key, word);
    ++added;
  };
  // Every change keeps the first letter: a town is rarely misspelt there.
  for (std::uint64_t i = 1; i <= k; ++i) {
    for (std::uint8_t c = 'A'; c <= 'Z'; ++c) {
      // Added before position i.
      std::copy(bytes, bytes + i, variant);
      variant[i] = c;
      std::copy(bytes + i, bytes + k, variant + i + 1);
      tryVariant(k + 1);
      // At i == k there is no letter to change, only one to append, and putting back the same
      // letter would give the word itself.
      if (i == k || c == bytes[i]) continue;
      // Position i changed.
      std::copy(bytes, bytes + k, variant);
      variant[i] = c;
      tryVariant(k);
    }
    if (i == k) break;
    // Position i dropped.
    std::copy(bytes, bytes + i, variant);
    std::copy(bytes + i + 1, bytes + k, variant + i);
    tryVariant(k - 1);
    // Positions i and i + 1 swapped.
    if (i + 1 < k && bytes[i] != bytes[i + 1]) {
      std::copy(bytes, bytes + k, variant);
      std::swap(variant[i], variant[i + 1]);
      tryVariant(k);
    }
  }
}

// The last resort for a word that no exact key answered. The steps share the drop count `d`: the
// prefix search sets it, the "~" form may replace it, and it then limits how many leading letters
// may be removed at the end.
void CandidateSetStore::LookupWordPrefixes(const ProcessorToken& word, WordHitList& target,
                                           std::int32_t country, bool mode2, bool& answered) {
  UniString key(m_pAllocator);
  std::uint32_t d = 0;
  const std::uint32_t record = PrefixSearch(word.m_usText, country, mode2, key, d);
  ++m_ui32LookupCount;
  if (record == 0) {
    if (country == Country::kIND) LookupIndiaVariant(word, target, answered);
  } else {
    AddWordHitIfAbsent(target, record, d, key, word);
    answered = true;
    // A key of 2 characters or fewer is not shortened further.
    if (d < kLastDrop && key.GetCharLength() > 2) AddShorterPrefixes(word, target, d);
  }
  if (m_bVariantKeys != 0) {
    // The same word is searched again behind a leading "~", so TOWN becomes "~TOWN".
    const UniString variant = Joined(m_pAllocator, UniString(m_pAllocator), "~", word.m_usText);
    UniString variantKey(m_pAllocator);
    std::uint32_t e = d;
    const std::uint32_t found = PrefixSearch(variant, country, mode2, variantKey, e);
    ++m_ui32LookupCount;
    if (found != 0) {
      // In mode 2 the hit takes the plain word's drop count, otherwise the count of its own
      // search.
      AddWordHitIfAbsent(target, found, mode2 ? d : e, variantKey, word);
      answered = true;
      if (!mode2) {
        // From here the "~" hit decides how far LookupFrontDropped may go.
        d = e;
      } else if (e >= 2) {
        // The word ends here, with keys that lose leading characters. The
        // word's own found flag (clear until now: nothing above found the
        // word whole) goes to every try, so once a shorter word is found
        // the later tries look up its slot keys at most.
        const std::uint32_t length = word.m_usText.GetCharLength();
        bool found = false;
        // For 8 letters with d = 4 and e = 3 this tries the last 7 and the last 6 letters. No more
        // than three letters are removed, and at least 3 must remain.
        for (std::uint32_t n = 1; d >= 2 && n < d && n < e && n < 4 && length - n > 2; ++n) {
          LookupWordKeys(UniString::ConstructRight(word.m_usText, static_cast<std::int32_t>(length - n)),
                         word, target, found);
        }
        return;
      }
    }
  }
  if (d >= 2) LookupFrontDropped(word, target, d, true);
}

// Runs the full chain for each word: pairs, X keys, the word itself, then prefixes. `answered`
// stops the chain for the word and `anyAnswered` decides about the starred companions at the end,
// so every successful step has to report through them.
void CandidateSetStore::LookupWordList(const ProcessorTokenList& words,
                                       const ProcessorTokenList& companions,
                                       const ProcessorTokenList& thirds, WordHitList& target,
                                       std::int32_t country, bool mode2, bool skipPairs) {
  for (std::uint64_t c = 0; c < companions.Count(); ++c) {
    if (HasStar(companions[c]->m_usText)) continue;
    bool found = false;
    LookupWordKeys(companions[c]->m_usText, *companions[c], target, found);
  }
  bool anyAnswered = false;
  std::vector<bool> skipped(words.Count(), false);
  for (std::uint64_t w = 0; w < words.Count(); ++w) {
    if (skipped[w]) continue;
    const ProcessorToken& word = *words[w];
    // Only the exact keys use the text cut to 20 characters. The prefix lookups get the whole
    // word.
    const UniString w20 = Cut(m_pAllocator, word.m_usText, kWordChars);
    bool found = false;
    bool answered = false;
    if (!skipPairs && thirds.Count() != 0) {
      for (std::uint64_t t = 0; t < thirds.Count(); ++t) {
        const UniString y4 = Cut(m_pAllocator, thirds[t]->m_usText, kThirdChars);
        if (mode2) LookupWordKeys(Joined(m_pAllocator, w20, "~", y4), word, target, found);
        // A fresh flag for each third word: LookupWordKeys tries fewer keys once its flag is set,
        // so a hit with one third word would otherwise cut short the "_" lookup of the next. A
        // pair key is made like SPRINGFIELD_ILLI, with 4 characters of the third word.
        bool pair = false;
        LookupWordKeys(Joined(m_pAllocator, w20, "_", y4), word, target, pair);
        if (pair) found = true;
      }
      // The "~" keys are added only if the newest hit is not already one of them.
      if (m_bVariantKeys != 0 && found &&
          (target.IsEmpty() || target[target.Count() - 1].info.keyText.FindChar('~', 0) < 0)) {
        LookupTildeKeys(w20, word, target, found);
      }
      answered = found;
    }
    bool xFound = false;
    if (!answered) {
      const UniString underscoreX = Joined(m_pAllocator, w20, "_X", UniString(m_pAllocator));
      LookupWordKeys(underscoreX, word, target, xFound);
      if (!xFound && mode2) {
        LookupWordKeys(Joined(m_pAllocator, w20, "~X", UniString(m_pAllocator)), word, target, xFound);
      }
      if (xFound) {
        if (word.m_ulGroup == 1) m_bXKeyFound = 1;
        // Below the limit the plain word is looked up as well. If that fails, the X hit still
        // counts as the answer further down.
        if (!target.IsEmpty() && TotalIds(target) >= kXKeyIdsEnough) answered = true;
      }
    }
    if (!answered) {
      bool plain = false;
      LookupWordKeys(w20, word, target, plain);
      if (plain) {
        if (country == Country::kDEU) {
          // A plain hit makes the word's own X keys redundant.
          for (std::uint64_t i = 0; i + 1 < target.Count();) {
            const UniString& key = target[i].info.keyText;
            // The length test limits this to the word's own keys: for NEUSTADT it removes
            // NEUSTADT_X but leaves NEUSTADT AM_X. The last hit in the list is not examined.
            if ((key.EndsWithAscii("~X") || key.EndsWithAscii("_X")) &&
                key.GetCharLength() == w20.GetCharLength() + 2 && key.StartsWith(w20)) {
              // The next hit moves into position i, so the index must not advance here.
              target.RemoveAt(i);
              m_bXKeyFound = 0;
            } else {
              ++i;
            }
          }
        }
        answered = true;
      } else if (xFound) {
        answered = true;
      }
    }
    if (answered) anyAnswered = true;
    if (!answered) {
      const std::uint64_t before = target.Count();
      LookupWordPrefixes(word, target, country, mode2, answered);
      // `answered` stays as the prefixes left it, so a hit one letter away neither skips following
      // words nor stops the starred companions.
      if (!mode2 && !HasCloseHit(target, before)) LookupOneEditAway(word, target);
    }
    if (answered && SkipsFollowingWords(country)) MarkSkipped(words, w, skipped);
  }
  // Starred companions are looked up only if no word was answered.
  if (anyAnswered) return;
  for (std::uint64_t c = 0; c < companions.Count(); ++c) {
    if (!HasStar(companions[c]->m_usText)) continue;
    bool found = false;
    LookupWordKeys(companions[c]->m_usText, *companions[c], target, found);
  }
}

// A leaner chain that looks up exact keys directly, without X or "~" keys. With `allWords` false
// only the first word is used and leading letters are not removed.
void CandidateSetStore::LookupWordListSimple(const ProcessorTokenList& words,
                                             const ProcessorTokenList& companions,
                                             const ProcessorTokenList& thirds,
                                             WordHitList& target, std::int32_t country,
                                             bool allWords) {
  const auto lookupWhole = [&](const UniString& text) -> std::uint32_t {
    std::uint8_t bytes[kKeyCharacters];
    // Empty or overlong text counts as not found instead of being cut to a different key.
    if (text.IsEmpty() || text.GetCharLength() > kKeyCharacters) return 0;
    const std::uint32_t n = ExportKeyBytes(text, kKeyCharacters, bytes);
    return Find(m_tables, bytes, n);
  };
  const auto lookupCompanions = [&](bool withStar) {
    for (std::uint64_t c = 0; c < companions.Count(); ++c) {
      const UniString& text = companions[c]->m_usText;
      if (HasStar(text) != withStar) continue;
      const std::uint32_t record = FindKey(kWordIndex, text);
      ++m_ui32LookupCount;
      if (record != 0) FindOrAddWordHit(target, record, text, *companions[c]);
    }
  };
  lookupCompanions(false);
  bool anyAnswered = false;
  std::vector<bool> skipped(words.Count(), false);
  const std::uint64_t n = allWords ? words.Count() : (words.Count() != 0 ? 1 : 0);
  for (std::uint64_t w = 0; w < n; ++w) {
    if (skipped[w]) continue;
    const ProcessorToken& word = *words[w];
    const UniString w20 = Cut(m_pAllocator, word.m_usText, kWordChars);
    bool answered = false;
    for (std::uint64_t t = 0; t < thirds.Count(); ++t) {
      const UniString key =
          Joined(m_pAllocator, w20, "_", Cut(m_pAllocator, thirds[t]->m_usText, kThirdChars));
      const std::uint32_t record = lookupWhole(key);
      ++m_ui32LookupCount;
      if (record == 0) continue;
      // There is no break after a hit, so the word is paired with every third word and may gain
      // several hits.
      AddWordHitIfAbsent(target, record, 1, key, word);
      answered = true;
    }
    if (!answered) {
      const std::uint32_t record = lookupWhole(word.m_usText);
      ++m_ui32LookupCount;
      if (record != 0) {
        FindOrAddWordHit(target, record, word.m_usText, word);
        answered = true;
      }
    }
    if (answered) {
      anyAnswered = true;
    } else {
      const std::uint64_t before = target.Count();
      UniString key(m_pAllocator);
      std::uint32_t d = 0;
      const std::uint32_t record =
          FindKeyByShorterPrefix(m_tables, kWordIndex, word.m_usText, key, d, kMaxDropPlain);
      ++m_ui32LookupCount;
      if (record != 0) {
        AddWordHitIfAbsent(target, record, d, key, word);
        answered = true;
      } else if (country == Country::kIND) {
        LookupIndiaVariant(word, target, answered);
      }
      // d is used whether or not the prefix search found a record. At most one key without its
      // leading letters is added.
      if (allWords && d >= 2) LookupFrontDropped(word, target, d, false);
      if (!HasCloseHit(target, before)) LookupOneEditAway(word, target);
    }
    if (answered && SkipsFollowingWords(country)) MarkSkipped(words, w, skipped);
  }
  // For New Zealand the starred companions are looked up even when words were answered.
  if (country == Country::kNZL || !anyAnswered) lookupCompanions(true);
}

// Pairs each word with the third words through "~" and uses prefixes only for words without a
// pair. No word suppresses another here, and nothing tells the caller whether a word was answered.
void CandidateSetStore::LookupWordListMode2(const ProcessorTokenList& words,
                                            const ProcessorTokenList& thirds, WordHitList& target,
                                            std::int32_t country, bool singleKey) {
  for (std::uint64_t w = 0; w < words.Count(); ++w) {
    const ProcessorToken& word = *words[w];
    const UniString w20 = Cut(m_pAllocator, word.m_usText, kWordChars);
    bool pair = false;
    for (std::uint64_t t = 0; t < thirds.Count(); ++t) {
      const UniString key =
          Joined(m_pAllocator, w20, "~", Cut(m_pAllocator, thirds[t]->m_usText, kThirdChars));
      std::uint8_t bytes[kKeyCharacters];
      std::uint32_t record = 0;
      if (!key.IsEmpty() && key.GetCharLength() <= kKeyCharacters) {
        record = Find(m_tables, bytes, ExportKeyBytes(key, kKeyCharacters, bytes));
      }
      ++m_ui32LookupCount;
      if (record == 0) continue;
      AddWordHitIfAbsent(target, record, 1, key, word);
      pair = true;
    }
    if (pair) continue;
    ++m_ui32LookupCount;
    UniString key(m_pAllocator);
    std::uint32_t d = 0;
    const std::uint32_t record =
        FindKeyByPrefix(m_tables, kWordIndex, word.m_usText, key, d, kMaxDropWide);
    if (record != 0) AddWordHitIfAbsent(target, record, d, key, word);
    // A second, shorter key is wanted only beside a whole-word hit (drop count 1). British words,
    // words under 4 characters and `singleKey` callers keep the one hit.
    if (country == Country::kGBR || w20.GetCharLength() < 4 || d != 1 || singleKey) continue;
    UniString shorter(m_pAllocator);
    std::uint32_t e = 0;
    const std::uint32_t second =
        FindKeyByShorterPrefix(m_tables, kWordIndex, word.m_usText, shorter, e, kMaxDropWide);
    // The shorter key must lack exactly one letter and hold at most 100 ids, the same limit that
    // PrefixSearch applies.
    if (second != 0 && e == 2 && EntryCount(kWordIndex, second) <= kWideEntryIds) {
      AddWordHitIfAbsent(target, second, e, shorter, word);
    }
  }
}

namespace {

// The stem of an "_X" key: without its last "_..." and, when a "_" remains
// after the first character, without the text up to its first "_".
UniString XKeyStem(const UniString& key) {
  std::int32_t last = -1;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(key.GetCharLength()); ++i) {
    if (key.CodePointAt(i) == '_') last = i;
  }
  // A_NEUSTADT_X becomes A_NEUSTADT here. A key without "_" is kept whole.
  UniString stem = UniString::ConstructLeft(key, last < 0 ? static_cast<std::int32_t>(key.GetCharLength()) : last);
  // Starting at position 1 leaves a leading "_" in place.
  const std::int32_t first = stem.FindChar('_', 1);
  if (first >= 0) {
    // For A_NEUSTADT the "_" is at 1, so the last 10 - 1 - 1 = 8 characters remain: NEUSTADT.
    stem = UniString::ConstructRight(stem, static_cast<std::int32_t>(stem.GetCharLength()) - first - 1);
  }
  return stem;
}

bool IsLetter(std::uint32_t cp) { return cp >= 'A' && cp <= 'Z'; }

// A key with an inner "_" between two letters (a word-pair key).
bool HasLetterPair(const UniString& key) {
  std::int32_t p = -1;
  const std::int32_t n = static_cast<std::int32_t>(key.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    if (key.CodePointAt(i) == '_') p = i;
  }
  // Only the last "_" is judged. SPRINGFIELD_ILLI passes, and so does NEUSTADT_X because X is a
  // letter too; a digit on either side fails.
  return p > 0 && p + 1 < n && IsLetter(key.CodePointAt(p - 1)) && IsLetter(key.CodePointAt(p + 1));
}

}  // namespace

// Prunes the first-word hits in two passes. If a key with "_" between letters exists, other hits
// with 31 or more collected ids go. Then "_X" keys whose stem is merely the end of the longest
// key's stem go.
void CandidateSetStore::RefineXKeyHits() {
  WordHitList& hits = m_firstHits;
  std::vector<bool> marked(hits.Count());
  bool anyMarked = false;
  for (std::uint64_t i = 0; i < hits.Count(); ++i) {
    marked[i] = HasLetterPair(hits[i].info.keyText);
    anyMarked = anyMarked || marked[i];
  }
  if (anyMarked) {
    // Going backwards keeps the entries of `marked` in step with the hits not yet visited when one
    // is removed.
    for (std::uint64_t i = hits.Count(); i-- > 0;) {
      if (!marked[i] && hits[i].collected.Count() >= 31) hits.RemoveAt(i);
    }
  }
  std::int64_t longest = -1;
  for (std::uint64_t i = 0; i < hits.Count(); ++i) {
    const UniString& key = hits[i].info.keyText;
    if (!key.EndsWithAscii("_X")) continue;
    // Of equally long keys the first stays the longest.
    if (longest < 0 || key.GetCharLength() > hits[static_cast<std::uint64_t>(longest)].info.keyText.GetCharLength()) {
      longest = static_cast<std::int64_t>(i);
    }
  }
  if (longest < 0) return;
  // The stem is a separate string, so it remains valid while hits are removed below.
  const UniString longestStem = XKeyStem(hits[static_cast<std::uint64_t>(longest)].info.keyText);
  for (std::uint64_t i = 0; i < hits.Count();) {
    const UniString& key = hits[i].info.keyText;
    if (key.EndsWithAscii("_X")) {
      const UniString stem = XKeyStem(key);
      // With OBERNEUSTADT_X as the longest key, NEUSTADT_X is removed. Requiring a strictly
      // shorter stem keeps the longest key itself and any duplicate of it.
      if (stem.GetCharLength() < longestStem.GetCharLength() && longestStem.EndsWith(stem)) {
        hits.RemoveAt(i);
        continue;
      }
    }
    ++i;
  }
}

}  // namespace QV
