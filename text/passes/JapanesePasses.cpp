// The Japanese conversion passes (see JapanesePasses.h).

#include "text/passes/JapanesePasses.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "text/CharClass.h"
#include "text/japanese/AdministrativeSuffixes.h"
#include "text/japanese/FullWidthKatakana.h"
#include "text/passes/JapaneseReadingDictionary.h"
#include "text/passes/KanaRomanization.h"
#include "text/UniString.h"

namespace QV {

namespace {

constexpr std::uint32_t kWindow = 53;

// The count of window B for the r characters that remain.
std::uint32_t FollowingCount(std::uint32_t r) {
  // Half of what remains, capped at the window: 200 gives 53, 20 gives 10. Up to 3 the count is
  // returned whole, since halving 1 would give an empty window.
  if (r / 2 > kWindow) return kWindow;
  if (r <= 3) return r;
  return r / 2;
}

// Relies on current class flags, so callers recompute them first. Macron vowels such as ō lie
// outside Latin-1 and take the ToUpperRange branch.
void UpperCase(UniString& text) {
  const std::uint32_t flags = text.GetClassFlags();
  if (text.IsEmpty() || (flags & CC_LOWER) == 0) return;
  if (flags & CC_NON_LATIN1) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

void Trim(UniString& text) {
  const std::uint32_t flags = text.GetClassFlags();
  if ((flags & CC_SPACE) == 0) return;
  if (flags & CC_WIDE_SPACE) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

// The closing steps of the passes: flags, upper case, blank runs, trim.
void Finish(UniString& text, bool trim) {
  // Must come first: UpperCase and Trim decide from the flags whether to do anything.
  text.RecomputeLengthsAndFlags();
  UpperCase(text);
  text.CollapseRuns(u' ');
  if (trim) Trim(text);
}

// Variant forms of characters that names are written with (宮﨑, 髙崎) and
// the form the reading dictionary knows, so that both spellings of a name
// read alike.
struct VariantForm {
  char16_t variant;
  char16_t standard;
};
// The smallest variant, 0x5D5C, is also the lower bound tested in FoldForReading and
// FoldVariantForms; a smaller entry needs both bounds lowered. No standard form is itself a
// variant, so one pass is enough.
constexpr VariantForm kVariantForms[] = {
    {0x5D5C, 0x5D0E},  // 嵜 崎
    {0x5FB7, 0x5FB3},  // 德 徳
    {0x6801, 0x67F3},  // 栁 柳
    {0x6FF5, 0x6D5C},  // 濵 浜
    {0x9089, 0x8FBA},  // 邉 辺
    {0x908A, 0x8FBA},  // 邊 辺
    {0x9AD9, 0x9AD8},  // 髙 高
    {0xFA10, 0x585A},  // 塚 塚
    {0xFA11, 0x5D0E},  // 﨑 崎
};

// In place, before reading: full-width digits become ASCII digits (a digit
// of an address is a number, never the word the dictionary reads for it: ３
// is not サン), and variant forms their standard form. The unit count stays.
void FoldForReading(UniString& text) {
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = units[i];
    if (u >= 0xFF10 && u <= 0xFF19) {
      // For ３, 0xFF13 - 0xFF10 + '0' gives '3'.
      units[i] = static_cast<char16_t>(u - 0xFF10 + u'0');
      changed = true;
    } else if (u >= 0x5D5C) {
      for (const VariantForm& form : kVariantForms) {
        if (u == form.variant) {
          units[i] = form.standard;
          changed = true;
          break;
        }
      }
    }
  }
  // Writing through the raw buffer does not update the class flags, and the caller tests CC_KANA
  // on them next.
  if (changed) text.RecomputeLengthsAndFlags();
}

}  // namespace

// Unlike FoldForReading this leaves full-width digits alone. Text without units beyond Latin-1
// cannot hold a variant and is left early.
bool FoldVariantForms(UniString& text) {
  if ((text.GetClassFlags() & CC_NON_LATIN1) == 0) return false;
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (units[i] < 0x5D5C) continue;
    for (const VariantForm& form : kVariantForms) {
      if (units[i] == form.variant) {
        units[i] = form.standard;
        changed = true;
        break;
      }
    }
  }
  if (changed) text.RecomputeLengthsAndFlags();
  return changed;
}

// Each cycle reads word A at a, then word B after it or on its last character, and appends one or
// both readings to r. The text must stay unchanged during the loop, because both windows point
// into it.
int JapaneseToKatakanaSpaced(UniString& text, bool spaced) {
  if (text.GetClassFlags() & CC_NON_LATIN1) FoldForReading(text);
  if (text.GetClassFlags() & CC_KANA) {
    UniString folded = ConvertToFullWidthKatakana(text.GetAllocator(), text);
    text = std::move(folded);
  }
  // Tested before the loop, since the closing 市 is gone once the readings replace the text.
  const bool city = JapaneseNormalizer::EndsWithKanjiShi(text);
  const std::uint32_t n = text.GetCharLength();
  UniString::Allocator* allocator = text.GetAllocator();
  UniString r(allocator), ra(allocator), rb(allocator), merged(allocator);
  bool forced = false;
  std::uint32_t a = 0;
  std::uint32_t ca = n == 0 ? 1 : std::min(n, kWindow);
  std::uint32_t b = ca;
  std::uint32_t cb = FollowingCount(n);
  // One shared character is tried when neither count is 1, or when the previous cycle forced it.
  // The counts change as words are found, so this is asked again after A is known.
  auto overlap = [&]() -> std::uint32_t { return forced || (ca != 1 && cb != 1) ? 1 : 0; };
  auto placeB = [&](std::uint32_t ovl) {
    b = a + ca - ovl;
    if (n > b) cb = std::min(n - b, kWindow);
  };
  while (a < n) {
    const std::uint32_t before = a;
    std::uint32_t ovl = overlap();
    placeB(ovl);
    ReadingWindow wa{&text, n, a, ca};
    LookupLongestReading(ra, text, wa);
    ca = wa.count;
    // A character without a reading is copied as it is, which also makes sure that A always has
    // something to emit.
    if (ra.IsEmpty()) ra = UniString::ConstructSubstring(text, static_cast<std::int32_t>(a), 1);
    ovl = overlap();
    placeB(ovl);
    ReadingWindow wb{&text, n, b, cb};
    LookupLongestReading(rb, text, wb);
    cb = wb.count;
    // B found nothing longer than the character it shares with A, so sharing gains nothing and B
    // is looked up again right after A.
    if (cb == 1 && ovl == 1) {
      ovl = 0;
      b = a + ca;
      if (n > b) cb = std::min(n - b, kWindow);
      ReadingWindow again{&text, n, b, cb};
      LookupLongestReading(rb, text, again);
      cb = again.count;
    }
    forced = false;
    if (ovl == 1) {
      merged = ra;
      merged.AppendOverlapping(rb);
      // The joined reading counts only if it is longer than A's. With A on characters 0 to 2 and B
      // on 2 and 3, a moves to 4, so character 2 is read once.
      if (merged.GetCharLength() > ra.GetCharLength()) {
        r.Append(merged);
        if (spaced && ca > 1 && cb > 1) r.AppendCodePoint(u' ');
        a = b + cb;
      } else {
        r.Append(ra);
        a += ca;
      }
    } else if (cb == 2) {
      // A two-character B is held back: only A is emitted, and the next cycle takes B's word as
      // its A and tries a following word that shares its last character.
      r.Append(ra);
      a += ca;
      forced = true;
    } else {
      r.Append(ra);
      r.Append(rb);
      if (spaced && (ca > 1 || cb > 1) && !r.IsEmpty()) r.AppendCodePoint(u' ');
      // If B has no reading, only A is consumed; the next cycle starts on B's character and copies
      // it if need be, so nothing is lost.
      a = rb.IsEmpty() ? a + ca : b + cb;
    }
    assert(a > before);
    if (a <= before) a = before + 1;  // every cycle moves on
    if (n > a) ca = std::min(n - a, kWindow);
    b = a + cb;
    cb = FollowingCount(n > a ? n - a : 0);
  }
  if (city) JapaneseNormalizer::ReplaceTrailingIchiByShi(r);
  if (r.IsEmpty()) {
    text.AssignUnits(nullptr, 0);
  } else {
    text = std::move(r);
  }
  return 0;
}

int JapaneseToKatakana(UniString& text) { return JapaneseToKatakanaSpaced(text, false); }

int RomanizeKana(UniString& text, std::int32_t /*argument*/) {
  const int status = KanaToRomaji(text, 1);
  Finish(text, true);
  return status;
}

int RomanizeJapanese(UniString& text, std::int32_t /*argument*/) {
  JapaneseToKatakana(text);
  // The returned status is that of the romaji step alone; changes made by reading, upper-casing or
  // trimming do not show in it.
  const int status = KanaToRomaji(text, 1);
  Finish(text, true);
  return status;
}

// Upper-casing still matters here, because a lone ideograph can come back in romaji. Blanks at the
// ends are not trimmed.
int ReadJapaneseAsKatakana(UniString& text, std::int32_t /*argument*/) {
  JapaneseToKatakana(text);
  Finish(text, false);
  return 0;
}

int RomanizeKanaPlain(UniString& text, std::int32_t /*argument*/) {
  const int status = KanaToRomaji(text, 0);
  Finish(text, true);
  return status;
}

int RomanizeJapanesePlain(UniString& text, std::int32_t /*argument*/) {
  JapaneseToKatakana(text);
  const int status = KanaToRomaji(text, 0);
  Finish(text, true);
  return status;
}

int RomanizeJapaneseAddress(UniString& text, std::int32_t /*argument*/) {
  // Both endings are noted while the text is still Kanji; after the reading step 市 and 区 can no
  // longer be told from their sounds. For 東京都港区, ward is true and city false.
  const bool city = JapaneseNormalizer::EndsWithKanjiShi(text);
  const bool ward = JapaneseNormalizer::EndsWithKanjiKu(text);
  JapaneseToKatakanaSpaced(text, true);
  const int status = KanaToRomaji(text, 1);
  text.RecomputeLengthsAndFlags();
  UpperCase(text);
  JapaneseNormalizer::NormalizeAdministrativeSuffixes(text, city, ward);
  Trim(text);
  return status;
}

}  // namespace QV
