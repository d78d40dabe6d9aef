// The processor's lookup-key helpers (see ProcessorKeyHelpers.h).

#include "text/japanese/ProcessorKeyHelpers.h"

#include "text/japanese/JapaneseKeywordConstants.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace JapaneseNormalizer {

using namespace JapaneseKeywordConstants;

void HyphenateMunicipalSuffix(UniString& key, std::int32_t level, bool postalAdminAlt,
                              bool english) {
  if (postalAdminAlt || english) return;
  if (level == 1 || level == 2) {
    if (ReplaceSuffix(key, g_kusSHI_HWK, g_kusHYPHEN_SHI_HWK)) return;
    if (ReplaceSuffix(key, g_kusKU_HWK, g_kusHYPHEN_KU_HWK)) return;
    if (ReplaceSuffix(key, g_kusMURA_HWK, g_kusHYPHEN_MURA_HWK)) return;
  }
  if (level == 2 || level == 3) {
    if (ReplaceSuffix(key, g_kusCHOU_HWK, g_kusHYPHEN_CHOU_HWK)) return;
    ReplaceSuffix(key, g_kusMACHI_HWK, g_kusHYPHEN_MACHI_HWK);
  }
}

void HyphenatePrefectureSuffix(UniString& key, bool postalAdminAlt, bool english) {
  if (postalAdminAlt || english) return;
  if (ReplaceSuffix(key, g_kusOSAKAFU_HWK, g_kusHYPHEN_OSAKAFU_HWK)) return;
  if (ReplaceSuffix(key, g_kusKYOTOFU_HWK, g_kusHYPHEN_KYOTOFU_HWK)) return;
  if (ReplaceSuffix(key, g_kusKEN_HWK, g_kusHYPHEN_KEN_HWK)) return;
  ReplaceSuffix(key, g_kusTOKYOTO_HWK, g_kusHYPHEN_TOKYOTO_HWK);
}

void ExpandCompanyMark(UniString& key, bool postalAdminAlt) {
  if (postalAdminAlt) return;
  if (key.Find(g_kusKA_KANA, 0) >= 0) key.ReplaceAllFast(g_kusKA_KANA, g_kusKABU_KANA);
}

void AddAzaReadings(UniString& key, const UniString& kanji) {
  const UniString* rows[3][2] = {{&g_kusOAZA_KANJI, &g_kusOAZA_KANA},
                                 {&g_kusKOAZA_KANJI, &g_kusKOAZA_KANA},
                                 {&g_kusAZA_KANJI, &g_kusAZA_KANA}};
  for (const auto& row : rows) {
    if (kanji.Find(*row[0], 0) >= 0 && key.Find(*row[1], 0) < 0 &&
        InsertAfterUnderscoreRun(key, *row[1])) {
      return;
    }
  }
}

bool InsertAfterUnderscoreRun(UniString& text, const UniString& word) {
  std::int32_t at = text.FindChar(u'_', 0);
  if (at < 0) return false;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  while (at < n && text.CodePointAt(at) == u'_') ++at;
  text.Insert(word, at, -1);
  return true;
}

int InsertIfAbsent(UniString& target, const UniString& probe, const UniString& marker,
                   const UniString& insertion) {
  if (probe.Find(marker, 0) >= 0 && target.Find(insertion, 0) < 0) {
    return InsertAfterUnderscoreRun(target, insertion) ? 1 : 0;
  }
  return 0;
}

}  // namespace JapaneseNormalizer
}  // namespace QV
