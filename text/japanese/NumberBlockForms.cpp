// Number, block and building forms (see NumberBlockForms.h).

#include "text/japanese/NumberBlockForms.h"

#include <cstdint>

#include "text/CharClass.h"
#include "text/japanese/JapaneseNormalizationTables.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace JapaneseNormalizer {

namespace {

// Counts the units up to the ending 0, because the constructor takes a length.
UniString U(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

// The arrays hold pattern and replacement in turn, except markers, which are only searched for. A
// blank at the end of a pattern ties it to the end of a word, so "-CHO " does not touch "-CHOME ".
struct FormTexts {
  UniString blank = U(u" ");
  UniString suffixes[20] = {U(u" SHI "),    U(u"-SHI "),    U(u" KEN "),   U(u"-KEN "),
                            U(u" FU "),     U(u"-FU "),     U(u" DO "),    U(u"-DO "),
                            U(u" TO "),     U(u"-TO "),     U(u" GUN "),   U(u"-GUN "),
                            U(u" KU "),     U(u"-KU "),     U(u" CH\u014CME"), U(u"-CH\u014CME"),
                            U(u" CHOME "),  U(u"-CHOME "),  U(u" CHOUME "), U(u"-CHOUME ")};
  UniString chome = U(u"CHOME "), hyphenChome = U(u"-CHOME ");
  UniString choume = U(u"CHOUME "), hyphenChoume = U(u"-CHOUME ");
  UniString markers[4] = {U(u"GO"), U(u"G\u014C"), U(u"BAN"), U(u"BANCHI")};
  UniString spacedBanchi = U(u" BANCHI "), hyphenBanchi = U(u"-BANCHI ");
  UniString spacedGo = U(u" GO "), hyphenGo = U(u"-GO ");
  UniString banchi = U(u"BANCHI ");
  UniString unhyphen[16] = {U(u"-SHIMA "), U(u"SHIMA "), U(u"-JIMA "), U(u"JIMA "),
                            U(u"-MACHI "), U(u"MACHI "), U(u"-MURA "), U(u"MURA "),
                            U(u"-CHI "),   U(u"CHI "),   U(u"-CHO "),  U(u"CHO "),
                            U(u"-CHOU "),  U(u"CHOU "),  U(u"-SON "),  U(u"SON ")};
  // Patterns written as decimal character references match only while the text holds that
  // spelling, not the characters themselves.
  UniString basementUnknown = U(u"&#22320;&#38542;&#12539;&#38542;&#23652;&#19981;&#26126;");
  UniString basement = U(u"BASEMENT");
  UniString other = U(u"&#12381;&#12398;&#20182;");
  UniString brackets[6] = {U(u"&#65378;"), U(u"["), U(u"&#65379;"), U(u"]"), U(u"&#65288;"),
                           U(u"(")};
  UniString closeParen = U(u"&#65289;"), paren = U(u")");
  UniString tidy[10] = {U(u"( "), U(u"("),  U(u" )"),       U(u")"), U(u"&#65377;"),
                        U(u"."),  U(u"&#65293;"), U(u"-"), U(u"&#12288;"), U(u" ")};
};

const FormTexts& Texts() {
  static const FormTexts texts;
  return texts;
}

// Builds the texts during static initialisation instead of at the first call that needs them.
[[maybe_unused]] const bool s_formTextsBuilt = (Texts(), true);

// Returns early when no lower-case flag is set; text with characters beyond Latin-1 takes the
// range variant over its whole length.
void UpperCase(UniString& text) {
  const std::uint32_t flags = text.GetClassFlags();
  if ((flags & CC_LOWER) == 0) return;
  if (flags & CC_NON_LATIN1) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

// Replaces each pattern of `pairs` (pattern, replacement, ...) in order,
// stopping once the text is empty.
template <std::size_t N>
void ReplacePairs(UniString& text, const UniString (&pairs)[N]) {
  // Later pairs see the result of earlier ones, so the order of an array matters.
  for (std::size_t i = 0; i + 1 < N && !text.IsEmpty(); i += 2) {
    text.ReplaceAllFast(pairs[i], pairs[i + 1]);
  }
}

void DropLastCharacter(UniString& text) {
  if (!text.IsEmpty()) text.Truncate(static_cast<std::int32_t>(text.GetCharLength() - 1));
}

}  // namespace

// The blank added at the end lets a suffix that closes the text match: "MINATO KU" becomes "MINATO
// KU ", then "MINATO-KU ", and the last step takes the blank off again.
void HyphenateRomajiSuffixes(UniString& text) {
  if (text.IsEmpty()) return;
  const FormTexts& x = Texts();
  text.Append(x.blank);
  ReplacePairs(text, x.suffixes);
  // A first match at 0 means there is nothing before it to join, so the text is left alone here.
  // "1CHOME " becomes "1-CHOME ", while "1-CHOME " becomes "1--CHOME ", which the collapsing of
  // hyphens below repairs.
  if (!text.IsEmpty() && text.Find(x.chome, 0) >= 1) text.ReplaceAllFast(x.chome, x.hyphenChome);
  if (!text.IsEmpty()) text.ReplaceAllFast(x.choume, x.hyphenChoume);
  bool marker = false;
  // The markers are found inside words too, so "NAGOYA" also passes; this only decides whether the
  // house number steps run.
  for (const UniString& m : x.markers) marker = marker || text.Find(m, 0) >= 0;
  if (marker && !text.IsEmpty()) {
    text.ReplaceAllFast(x.spacedBanchi, x.hyphenBanchi);
    text.ReplaceAllFast(x.spacedGo, x.hyphenGo);
    if (text.Find(x.banchi, 0) >= 1) text.ReplaceAllFast(x.banchi, x.hyphenBanchi);
    const auto& pairs = JapaneseNormalizationTables::Get().s_akusHouseNumberMarkerPairs;
    for (std::size_t i = 0; i + 1 < pairs.size() && !text.IsEmpty(); i += 2) {
      text.ReplaceAllFast(pairs[i], pairs[i + 1]);
    }
  }
  // Joins these endings to the name again: "SHIN-MACHI " becomes "SHINMACHI ".
  ReplacePairs(text, x.unhyphen);
  text.CollapseRuns(u'-');
  DropLastCharacter(text);
}

void ReplaceDaiOrdinals(UniString& text) {
  const auto& pairs = JapaneseNormalizationTables::Get().s_akusDaiOrdinalPairs;
  for (std::size_t i = 0; i + 1 < pairs.size() && !text.IsEmpty(); i += 2) {
    // An empty table pattern is skipped, and its replacement with it.
    if (!pairs[i].IsEmpty()) text.ReplaceAllFast(pairs[i], pairs[i + 1]);
  }
}

// Answers 151 for empty text and 155 when either helper gives 155; any other helper result becomes
// 0. The second helper runs even after a 155, so the text may have changed in that case too.
int NormalizeBuildingRomaji(ZBRL::Allocator* allocator, UniString& text) {
  if (text.IsEmpty()) return 151;
  UpperCase(text);
  const int r1 = RomajiWordsToEnglish(allocator, text);
  const int r2 = DirectionRomajiToEnglish(allocator, text);
  text.CollapseRuns(u' ');
  return r1 == 155 || r2 == 155 ? 155 : 0;
}

UniString& ConvertNumerals(ZBRL::Allocator* allocator, UniString& text, bool toReference) {
  if (text.IsEmpty()) return text;
  if (toReference) text.ApplyFilterPass(1);
  // Gives a number at the end of the text a following character during the conversions; it is
  // dropped before returning.
  text.Append(Texts().blank);
  KanjiNumeralsToDigits(allocator, text);
  FullWidthDigitsToAscii(allocator, text);
  if (toReference) text.ApplyFilterPass(6);
  DropLastCharacter(text);
  return text;
}

// The steps depend on their order: numerals first, then words, floors and brackets, with blanks
// tidied last. Results are reported as in NormalizeBuildingRomaji.
int RomanizeSubBuilding(ZBRL::Allocator* allocator, UniString& text, bool toReference) {
  if (text.IsEmpty()) return 151;
  const FormTexts& x = Texts();
  UpperCase(text);
  ConvertNumerals(allocator, text, toReference);
  // ConvertNumerals has ended with pass 6, so pass 1 is applied again before the word and
  // reference patterns are tried.
  if (toReference) text.ApplyFilterPass(1);
  const int r1 = JapaneseWordsToEnglish(allocator, text);
  if (!text.IsEmpty()) {
    text.ReplaceAllFast(x.basementUnknown, x.basement);
    if (!text.IsEmpty()) text.RemoveAllFast(x.other);
  }
  const int r2 = FloorFormsToLatin(allocator, text);
  ReplacePairs(text, x.brackets);
  text.ReplaceAllFast(x.closeParen, x.paren);
  // Needs the brackets already in ASCII: "&#65288; 3" has become "( 3" and now becomes "(3".
  ReplacePairs(text, x.tidy);
  text.ApplyFilterPass(6);
  // Comes after the tidy pairs because the reference &#12288; turns into a blank that may stand
  // next to another.
  text.CollapseRuns(u' ');
  return r1 == 155 || r2 == 155 ? 155 : 0;
}

}  // namespace JapaneseNormalizer
}  // namespace QV
