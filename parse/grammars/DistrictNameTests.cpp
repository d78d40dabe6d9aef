/*
 * Tests whether words name a district by bringing them to a key and looking it up in a keyword
 * table. NormalizeDistrictPrefix unifies the prefix spelling, drops a leading designator, folds
 * the text and only then searches, with extra chances for Turkey and Mexico. The mahalle and
 * industrial-zone tests do without the table.
 */
#include "parse/grammars/DistrictNameTests.h"

#include "lexicon/KeywordTables.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::int32_t kDistrictTable = 6;

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

bool InDistrictTable(UniString& key) {
  return LookupKeywordTableLong(key, kDistrictTable, false) != 0;
}

// The word COL standing alone at the start: "COL", "COL." or "COL ..."
// (COLIMA is a name, not the abbreviation).
bool BeginsWithColWord(const UniString& text) {
  if (!text.StartsWithAscii("COL")) return false;
  if (text.GetUnitLength() == 3) return true;
  // Index 3 exists here: the text begins with three letters and is not exactly three long.
  const char16_t next = text.GetUnits()[3];
  return next == u'.' || next == u' ';
}

}  // namespace

bool NormalizeDistrictPrefix(UniString& word, std::int32_t country) {
  if (IsBlankText(word)) return false;
  word.TrimIfSpaced();
  if (country == Country::kMEX && word.Find(Latin("COLONIA"), 0) == 0) {
    // The prefix must stand at the start, but the replacement covers every occurrence: "COLONIA
    // CENTRO" becomes "COL. CENTRO".
    word.ReplaceAll(Latin("COLONIA"), Latin("COL."));
  } else if (country == Country::kTUR && word.Find(Latin("MH."), 0) > 0) {
    word.ReplaceAll(Latin("MH."), Latin("MAH."));
  }
  const std::int32_t blank = word.FindChar(' ', 0);
  if (blank > 0) {
    const UniString head = UniString::ConstructLeft(word, blank);
    if (IsLexiconClass20000Flag200000Word(head, country)) {
      word.Assign(UniString::ConstructSubstring(word, blank + 1, -1));
    }
  }
  // Kept from before FinishKeywordKey, for the last test's search for a dot, blank or comma.
  const UniString converted = FoldKeywordKeyText(word, country);
  if (country == Country::kTUR && !word.IsEmpty() && IsMahalleWord(word)) return true;
  FinishKeywordKey(word, country);
  if (InDistrictTable(word)) return true;
  if (country != Country::kMEX || (word.GetClassFlags() & CC_DIGIT) != 0) return false;
  // Joined without a blank, so the key "CENTRO" is tried again as "COLCENTRO".
  UniString retry = Latin("COL");
  retry.Append(word);
  if (InDistrictTable(retry)) return true;
  return BeginsWithColWord(converted) && converted.FindChar(',', 0) < 0;
}

bool HasMahalleEnding(const UniString& word, std::int32_t) {
  return !word.IsEmpty() && IsMahalleWord(word);
}

bool IsIndustrialZoneWord(UniString& word) {
  if (word.IsEmpty() || word.CountWords() >= 3) return false;
  // Case and dots go first and the trim last, as removing a dot can expose a blank at the edge.
  // "Z. Ind." ends as "Z IND".
  if ((word.GetClassFlags() & CC_LOWER) != 0) word.ToUpper();
  if ((word.GetClassFlags() & CC_NON_ALNUM) != 0) word.RemoveCodePoint('.');
  word.TrimIfSpaced();
  return word.EqualsAscii("ZONA INDUSTRIAL") || word.EqualsAscii("Z IND");
}

}  // namespace QV
