// The word classification of the standardiser: lexicon class bits, keyword
// table 2 and the country suffix word set, in that order.

#include "match/standardise/WordClassification.h"

#include <cstring>
#include <string_view>

#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "match/tables/NumberFormDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kLexiconKnownA = 0x10;
constexpr std::uint32_t kLexiconOther20 = 0x20;
constexpr std::uint32_t kLexiconKnownB = 0x40;
constexpr std::uint32_t kLexiconStreetType = 0x800;
constexpr std::uint32_t kLexiconDirectional = 0x200000;
constexpr KeywordTableId kKnownWordTable = 2;

bool AnyKindCode(const std::int32_t* kindCodes, std::int32_t code) {
  for (std::int32_t i = 0; i < kClassifiedKindCodes; ++i) {
    if (kindCodes[i] == code) return true;
  }
  return false;
}

void WriteAnyCountry(std::uint8_t* key, std::uint32_t length) {
  // Works in place and needs a length of at least 3. When the caller's key already held a code,
  // the caller sees the change.
  std::memcpy(key + length - 3, "$$$", 3);
}

}  // namespace

std::int32_t ClassifyWordKey(const WordClassContext& context, std::uint8_t* key,
                             std::uint32_t length, bool hasCode, bool& streetTypeSeen,
                             bool& directionalSeen) {
  // Room for the longest word, three code letters and the closing zero.
  std::uint8_t local[kLongestClassifiedWord + 4];
  if (!hasCode) {
    if (length > kLongestClassifiedWord) return kWordClassOther;
    std::memcpy(local, key, length);
    const std::string_view code = CountryAlpha3Code(context.country);
    // A country without a three-letter code is looked up under the any-country mark from the
    // start.
    std::memcpy(local + length, code.size() == 3 ? code.data() : "$$$", 3);
    length += 3;
    local[length] = 0;
    key = local;
  }
  if (length < 3) return kWordClassOther;

  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClassBytes(key, length, entry, true);
  // The order of these tests decides for a word with several bits: this class wins over street
  // type, street type over directional, and both over known.
  if ((flags & kLexiconOther20) != 0) return kWordClassOther20;
  if ((flags & kLexiconStreetType) != 0) {
    if (context.noStreetTypes) return kWordClassOther;
    streetTypeSeen = true;
    // A street type already among the kind codes makes a further one an ordinary word, and the
    // flag is cleared even if it was set before the call.
    if (AnyKindCode(context.kindCodes, kWordClassStreetType)) {
      streetTypeSeen = false;
      return kWordClassOther;
    }
    return kWordClassStreetType;
  }
  if ((flags & kLexiconDirectional) != 0) {
    directionalSeen = true;
    if (AnyKindCode(context.kindCodes, kWordClassDirectional)) {
      directionalSeen = false;
      return kWordClassOther;
    }
    return kWordClassDirectional;
  }
  if ((flags & (kLexiconKnownA | kLexiconKnownB)) != 0) return kWordClassKnown;
  // This table is keyed by the word alone, so the three code letters are left off.
  if (length > 3 && LookupKeywordTableBytes(key, length - 3, kKnownWordTable) != 0) {
    return kWordClassKnown;
  }
  // With the code included, this admits words of 2 to 8 letters to the suffix set.
  if (length < 5 || length > 11) {
    WriteAnyCountry(key, length);
    return kWordClassOther;
  }
  // The country's own entry is tried first, because the fallback overwrites the code in the key.
  if (FindCountrySuffixWord(key, length) != 0) return kWordClassKnown;
  WriteAnyCountry(key, length);
  return FindCountrySuffixWord(key, length) != 0 ? kWordClassKnown : kWordClassOther;
}

}  // namespace QV
