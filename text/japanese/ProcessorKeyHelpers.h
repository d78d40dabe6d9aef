// The half-width katakana lookup keys of the Japanese country processor:
// each word ends with "_" (ﾄｳｷｮｳﾄ_), and the helpers below normalise a key
// in place before the processor joins its words.
//
//     JapaneseNormalizer::HyphenateMunicipalSuffix(key, 1, false, false);  // ｻｯﾎﾟﾛｼ_ -> ｻｯﾎﾟﾛ-ｼ_
//     JapaneseNormalizer::ExpandCompanyMark(key, false);                   // (ｶ) -> (ｶﾌﾞ)
//
// The two settings that turn the hyphenation and the company mark off come
// as flags: `postalAdminAlt` (PreferredScript "POSTAL_ADMIN_ALT") and
// `english` (PreferredLanguage "ENGLISH").
//
// Thread-safety: reads constants only; touches only its key.

#ifndef QV_TEXT_JAPANESE_PROCESSORKEYHELPERS_H
#define QV_TEXT_JAPANESE_PROCESSORKEYHELPERS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {
namespace JapaneseNormalizer {

// The final ｼ_, ｸ_ or ﾑﾗ_ (levels 1 and 2) or ﾁｮｳ_ or ﾏﾁ_ (levels 2 and 3)
// of a longer key with a hyphen before it.
void HyphenateMunicipalSuffix(UniString& key, std::int32_t level, bool postalAdminAlt,
                              bool english);
// The final ｵｵｻｶﾌ_, ｷｮｳﾄﾌ_, ｹﾝ_ or ﾄｳｷｮｳﾄ_ of a longer key with a hyphen
// before its suffix.
void HyphenatePrefectureSuffix(UniString& key, bool postalAdminAlt, bool english);
// Every (ｶ) of the key written (ｶﾌﾞ).
void ExpandCompanyMark(UniString& key, bool postalAdminAlt);
// The reading of 大字, 小字 or 字 inserted after the first underscore run of
// the key when `kanji` holds the word and the key lacks its reading.
void AddAzaReadings(UniString& key, const UniString& kanji);
// Inserts `word` right after the first run of underscores; false (nothing
// changed) when the text has no underscore.
bool InsertAfterUnderscoreRun(UniString& text, const UniString& word);
// InsertAfterUnderscoreRun when `probe` holds `marker` and `target` does
// not hold `insertion`: 1 when it inserted, else 0.
int InsertIfAbsent(UniString& target, const UniString& probe, const UniString& marker,
                   const UniString& insertion);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_PROCESSORKEYHELPERS_H
