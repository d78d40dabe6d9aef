// Hyphenated administrative suffixes (see AdministrativeSuffixes.h).

#include "text/japanese/AdministrativeSuffixes.h"

#include <cstdint>

#include "text/japanese/JapaneseNormalizationTables.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace JapaneseNormalizer {

namespace {

// Counts units up to the first zero, so the argument must be a terminated, non-null string.
UniString U(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

// The suffix words and replacements the rules read, built once; the words
// with a macron come from the table set.
struct SuffixTexts {
  // Must stay the first member: members are initialised in the order of declaration, and the three
  // concatenations below already read through this reference.
  const JapaneseNormalizationTables& t = JapaneseNormalizationTables::Get();
  UniString hyphenDoMacronBlank = UniString::ConstructConcat(U(u"-"), t.s_kusDoMacronBlank);
  UniString hyphenChoMacronBlank = UniString::ConstructConcat(U(u"-"), t.s_kusChoMacronBlank);
  UniString tokyoMacronHyphenTo = UniString::ConstructConcat(t.s_kusTokyoMacron, U(u"-TO "));
  UniString niHyphenShi = U(u"NI-SHI");
  UniString nishi = U(u"NISHI");
  UniString fu = U(u"FU"), hyphenFu = U(u"-FU"), hyphenFuBlank = U(u"-FU "), gifu = U(u"GIFU");
  UniString ken = U(u"KEN"), hyphenKen = U(u"-KEN"), hyphenKenBlank = U(u"-KEN ");
  UniString shi = U(u"SHI"), hyphenShiBlank = U(u"-SHI ");
  UniString gun = U(u"GUN"), hyphenGunBlank = U(u"-GUN ");
  UniString ku = U(u"KU"), hyphenKuBlank = U(u"-KU ");
  UniString cho = U(u"CHO"), hyphenChoBlank = U(u"-CHO ");
  UniString chou = U(u"CHOU"), hyphenChouBlank = U(u"-CHOU ");
  UniString machi = U(u"MACHI"), hyphenMachiBlank = U(u"-MACHI ");
  UniString son = U(u"SON"), hyphenSonBlank = U(u"-SON ");
  UniString mura = U(u"MURA"), hyphenMuraBlank = U(u"-MURA ");
  UniString tokyoto = U(u"TOKYOTO"), toukyouto = U(u"TOUKYOUTO"), hyphenToBlank = U(u"-TO ");
  UniString kuKanji = U(u"\u533A");
};

// The local static is built by the first call, whichever file's initialiser makes it, and the
// language lets only one thread build it.
const SuffixTexts& Texts() {
  static const SuffixTexts texts;
  return texts;
}

// Built while the library loads, independent of the order of files.
[[maybe_unused]] const bool s_suffixTextsBuilt = (Texts(), true);

// Ends with `word` and has more characters than it.
bool EndsLonger(const UniString& text, const UniString& word) {
  return text.GetCharLength() > word.GetCharLength() && text.EndsWith(word);
}

// The cut must not exceed the length, or the unsigned subtraction wraps. The callers ensure this
// by first testing for a longer ending.
void CutAndAppend(UniString& text, std::uint32_t cut, const UniString& tail) {
  text.Truncate(static_cast<std::int32_t>(text.GetCharLength() - cut));
  text.Append(tail);
}

}  // namespace

// Cleans the text and its mid-text forms first, then tries the final suffixes in turn and returns
// at the first that fits, so at most one is split off. The flags only open the SHI and KU rules.
void NormalizeAdministrativeSuffixes(UniString& text, bool city, bool ward) {
  if (text.GetCharLength() <= 1) return;
  const SuffixTexts& t = Texts();
  text.RecomputeLengthsAndFlags();
  text.TrimIfSpaced();
  text.InsertSpaceBeforeNumbers();
  // These three patterns end in a blank, so after the trim they match only inside the text. A
  // final CHŌ is left to the suffix rules below, while a final DŌ has no rule and stays.
  text.ReplaceAllFast(t.t.s_kusDoMacronBlank, t.hyphenDoMacronBlank);
  text.ReplaceAllFast(t.t.s_kusChoMacronBlank, t.hyphenChoMacronBlank);
  text.ReplaceAllFast(t.t.s_kusTokyoToMacronBlank, t.tokyoMacronHyphenTo);
  // Each replacement shortens the text by one, so an unchanged length means nothing was left to
  // join: NI-SHI goes from 6 to 5 characters, and the second pass stays at 5 and ends the loop.
  for (std::uint32_t before = text.GetCharLength();;) {
    text.ReplaceAllFast(t.niHyphenShi, t.nishi);
    if (text.GetCharLength() >= before) break;
    before = text.GetCharLength();
  }

  const std::uint32_t n = text.GetCharLength();
  // GIFU ends in FU as part of the name itself, so a text starting with it is spared. A text
  // already ending in -FU is not split again.
  if (n >= 4 && text.EndsWith(t.fu) && !text.StartsWith(t.gifu) && !text.EndsWith(t.hyphenFu)) {
    ReplaceSuffix(text, t.fu, t.hyphenFuBlank);
    return;
  }
  if (EndsLonger(text, t.ken) && !text.EndsWith(t.hyphenKen)) {
    ReplaceSuffix(text, t.ken, t.hyphenKenBlank);
    return;
  }
  // Without the NISHI test this rule would undo the loop above and turn NISHI into "NI-SHI ".
  if (city && EndsLonger(text, t.shi) && !text.EndsWith(t.nishi)) {
    ReplaceSuffix(text, t.shi, t.hyphenShiBlank);
    return;
  }
  if (ReplaceSuffix(text, t.gun, t.hyphenGunBlank)) return;
  if (ward && ReplaceSuffix(text, t.ku, t.hyphenKuBlank)) return;
  if (ReplaceSuffix(text, t.cho, t.hyphenChoBlank)) return;
  if (ReplaceSuffix(text, t.chou, t.hyphenChouBlank)) return;
  if (EndsLonger(text, t.t.s_kusChoMacron)) {
    // Three characters are the suffix CHŌ itself, so HONCHŌ is cut to HON and becomes "HON-CHŌ ".
    CutAndAppend(text, 3, t.hyphenChoMacronBlank);
    return;
  }
  if (ReplaceSuffix(text, t.machi, t.hyphenMachiBlank)) return;
  if (ReplaceSuffix(text, t.son, t.hyphenSonBlank)) return;
  if (ReplaceSuffix(text, t.mura, t.hyphenMuraBlank)) return;
  // The whole name is tested, not just TO, so KYOTO stays whole. Cutting 2 from TOKYOTO leaves
  // TOKYO, giving "TOKYO-TO ".
  if (text.EndsWith(t.tokyoto) || text.EndsWith(t.toukyouto) || text.EndsWith(t.t.s_kusTokyoToMacron)) {
    CutAndAppend(text, 2, t.hyphenToBlank);
  }
}

bool EndsWithKanjiShi(const UniString& text) {
  return !text.IsEmpty() && text.EndsWith(JapaneseNormalizationTables::Get().s_kusShiKanji);
}

bool EndsWithKanjiKu(const UniString& text) {
  return !text.IsEmpty() && text.EndsWith(Texts().kuKanji);
}

void ReplaceTrailingIchiByShi(UniString& text) {
  const JapaneseNormalizationTables& t = JapaneseNormalizationTables::Get();
  if (text.IsEmpty() || !text.EndsWith(t.s_kusIchiKatakana)) return;
  // Removes the two characters of イチ; a text that was nothing else is empty now and becomes just
  // the suffix.
  text.Truncate(static_cast<std::int32_t>(text.GetCharLength() - 2));
  if (text.IsEmpty()) {
    text.Assign(t.s_kusShiKatakana);
  } else {
    text.Append(t.s_kusShiKatakana);
  }
}

}  // namespace JapaneseNormalizer
}  // namespace QV
