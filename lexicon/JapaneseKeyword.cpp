// Prefecture names in keyword table 3 (see JapaneseKeyword.h).

#include "lexicon/JapaneseKeyword.h"

#include "lexicon/KeywordTables.h"
#include "text/constants/CountryIndex.h"

namespace QV::JapaneseNormalizer {

namespace {

// Romanised Japanese prefectures without their suffix.
constexpr KeywordTableId kPrefectureTable = 3;

}  // namespace

bool IsJapaneseKeyword(const UniString& text) {
  if (text.IsEmpty()) return false;
  UniString copy(text);
  copy.ApplyConversionPass(0, Country::kJPN);
  if (copy.IsEmpty()) return false;
  return LookupKeywordTable(copy, kPrefectureTable, false) != 0;
}

}  // namespace QV::JapaneseNormalizer
