// Canonical romaji, full-width digits, the kana split (see
// RomajiNormalization.h).

#include "text/japanese/RomajiNormalization.h"

#include <cstdint>

#include "text/CharClass.h"
#include "text/japanese/JapaneseNormalizationTables.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace JapaneseNormalizer {

namespace {

UniString U(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

struct RomajiTexts {
  UniString chome = U(u"-CHOME ");
  UniString chomeKanji = U(u"&#19969;&#30446;");
  UniString ken = U(u"-KEN ");
  UniString shi = U(u"-SHI ");
  UniString renamings[8] = {U(u"HIROSHIMA-KEN"), U(u"HIROSHIMA"), U(u"OSAKA-KEN"), U(u"OSAKA-FU"),
                            U(u"KYOTO-KEN"),     U(u"KYOTO-FU"),  U(u"TOKYO-KEN"), U(u"TOKYO-TO")};
  UniString nihon = U(u"\u30CB\u30DB\u30F3");
  UniString blank = U(u" ");
  UniString ideographicSpace = U(u"&#12288;");
};

const RomajiTexts& Texts() {
  static const RomajiTexts texts;
  return texts;
}

[[maybe_unused]] const bool s_romajiTextsBuilt = (Texts(), true);

void UpperCase(UniString& text) {
  const std::uint32_t flags = text.GetClassFlags();
  if ((flags & CC_LOWER) == 0) return;
  if (flags & CC_NON_LATIN1) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

// Replaces every word of an end-marked list by `replacement`.
template <std::size_t N>
void ReplaceListWords(UniString& text, const std::array<UniString, N>& list,
                      const UniString& replacement) {
  for (const UniString* w = list.data(); !w->IsEmpty(); ++w) {
    text.ReplaceAllFast(*w, replacement);
  }
}

bool IsKana(std::uint32_t cp) {
  return (cp >= 0x3041 && cp <= 0x309E) || (cp >= 0x30A1 && cp <= 0x30FE);
}

}  // namespace

int NormalizeRomaji(ZBRL::Allocator* allocator, UniString& text) {
  const JapaneseNormalizationTables& t = JapaneseNormalizationTables::Get();
  const RomajiTexts& x = Texts();
  UpperCase(text);
  text.ReplaceAllFast(x.chome, x.chomeKanji);
  ReplaceListWords(text, t.s_akusPrefectureSuffixes, x.ken);
  for (int i = 0; i < 8 && !text.IsEmpty(); i += 2) {
    text.ReplaceAllFast(x.renamings[i], x.renamings[i + 1]);
  }
  ReplaceListWords(text, t.s_akusCitySuffixes, x.shi);
  ReplaceListWords(text, t.s_akusJapanNames, x.nihon);
  text.ToLower();
  if (!text.IsEmpty()) {
    text.RemoveAllFast(x.blank);
    if (!text.IsEmpty()) text.ReplaceAllFast(x.ideographicSpace, x.blank);
  }
  text.CollapseRuns(u' ');
  text.ApplyFilterPass(6);
  if (text.IsEmpty()) return 0;
  UpperCase(text);
  if (text.IsEmpty()) return 0;
  text.ApplyFilterPass(6);
  AsciiDigitsToFullWidth(allocator, text);
  text.ApplyFilterPass(6);
  return 0;
}

int NormalizeRomajiChecked(ZBRL::Allocator* allocator, UniString& text) {
  if (text.IsEmpty()) return 151;
  return NormalizeRomaji(allocator, text);
}

void ToFullWidthDigits(ZBRL::Allocator* allocator, UniString& text) {
  if (text.IsEmpty()) return;
  text.ApplyFilterPass(6);
  AsciiDigitsToFullWidth(allocator, text);
  text.ApplyFilterPass(6);
}

void SplitAtKana(const UniString& text, UniString& left, UniString& right) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n == 0) {
    left.AssignUnits(nullptr, 0);
    right.AssignUnits(nullptr, 0);
    return;
  }
  if (IsKana(text.CodePointAt(0))) {
    left.AssignUnits(nullptr, 0);
    if (&right != &text) right.Assign(text);
    return;
  }
  std::int32_t p = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsKana(text.CodePointAt(i))) continue;
    p = i;
    if (i + 1 == n || IsKana(text.CodePointAt(i + 1))) break;
  }
  if (p == 0) {
    left.AssignUnits(nullptr, 0);
    right.AssignUnits(nullptr, 0);
    return;
  }
  left = UniString::ConstructLeft(text, p);
  right.AssignSubstring(text, p, n - p);
}

}  // namespace JapaneseNormalizer
}  // namespace QV
