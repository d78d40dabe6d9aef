// Tagging the hints of a free-form input: markers for line breaks and joined
// tokens, then for every window of one to eight tokens the elements it may
// be by the reference data, the lexicon's word classes and the general
// parser's sub-grammars.

#include "QV_XMLParser/Parameters.h"
#include "hints/CountryElementTable.h"
#include "hints/ElementWords.h"
#include "hints/HintCombination.h"
#include "hints/HintContext.h"
#include "hints/HintStore.h"
#include "parse/ElementHints.h"
#include "parse/TextSegment.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"
#include "words/OneLineAddresses.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

constexpr std::int32_t kFull = 1000000;
constexpr std::uint64_t kMaxWindow = 8;
constexpr std::int32_t kKeywordWindowLimit = 5;

// Word classes the keyword scanner reads on single tokens.
constexpr std::uint32_t kStreetTypeClass = 0x800;
constexpr std::uint32_t kStreetSuffixClass = 0x1000;
constexpr std::uint32_t kOrientationClass = 0x200000;
constexpr std::uint32_t kLocalityWordClass = 0x40000;

// A grammar's score on a window as a percent.
std::int32_t Percent(const TokenRange& r) { return r.GetScore() * 10000; }

constexpr std::int32_t kFullHighwayPercent = 1000000;

bool HasDigitAndOnlyDigits(const UniString& text) {
  return !text.IsEmpty() && IsAllDigitClass(text);
}

}  // namespace

bool IsKilometreHighway(const TokenRange& window) {
  const std::uint64_t n = window.GetCount();
  if (window.GetCountryIndex() != Country::kBRA || n < 4) return false;
  const auto text = [&window](std::uint64_t t) -> const UniString& {
    return window.GetToken(t).matchText;
  };
  if (!text(n - 2).EqualsAscii("KM") || window.GetToken(n - 1).digitsOnly == 0) return false;
  for (std::uint64_t t = 0; t + 3 < n; ++t) {
    if (IsBrazilHighwayPrefix(text(t)) && window.GetToken(t + 1).digitsOnly != 0) return true;
  }
  return false;
}

namespace {

// A Brazilian highway's number with its kilometre mark after a delimiter
// ("ROD. BR-116, KM 445"): the mark belongs to the highway, as on a line of
// its own below it, so the delimiter ends no line there.
bool IsHighwayBeforeItsKilometre(const TokenRange& range, std::uint64_t i, std::uint64_t n) {
  if (range.GetCountryIndex() != Country::kBRA || i == 0 || i + 2 >= n) return false;
  return range.GetToken(i).digitsOnly != 0 &&
         IsBrazilHighwayPrefix(range.GetToken(i - 1).matchText) &&
         range.GetToken(i + 1).matchText.EqualsAscii("KM") && range.GetToken(i + 2).digitsOnly != 0;
}

// A French dash between blanks right before a five-digit postal code and
// the commune after it ("5 RUE DES LILAS - 92160 ANTONY") ends the street's
// line, as a comma there would; a dash between a name's words
// ("SAINT-MALO", "AIX - EN - PROVENCE") still joins them.
bool IsFrenchDashBeforePostalLine(const TokenRange& range, std::uint64_t i, std::uint64_t n) {
  if (range.GetCountryIndex() != Country::kFRA || i + 2 >= n) return false;
  const UniString& gap = range.GetToken(i).trailingSeparators;
  const char16_t* g = gap.GetUnits();
  const std::uint32_t length = gap.GetUnitLength();
  if (length < 3 || g[0] != u' ' || g[length - 1] != u' ') return false;
  std::uint32_t dashes = 0;
  for (std::uint32_t k = 0; k < length; ++k) {
    if (g[k] == u'-') {
      ++dashes;
    } else if (g[k] != u' ') {
      return false;
    }
  }
  const TokenEntry& code = range.GetToken(i + 1);
  return dashes == 1 && range.GetToken(i).hasLetters != 0 && code.digitsOnly != 0 &&
         code.matchText.GetUnitLength() == 5 && range.GetToken(i + 2).lettersOnly != 0;
}

}  // namespace

TokenRange HintStore::MakeWindow(const TokenRange& range, std::uint64_t s, std::uint64_t w,
                                 std::uint64_t n, bool strict) const {
  TokenRange empty = TokenRange::ConstructSub(range, n, 0);
  if (w == 0 || s + w - 1 >= n) return empty;
  if (strict) {
    const auto joined = [this](std::uint64_t p) {
      return Has(HS_JOINED, X_JOINED, static_cast<std::int64_t>(p), 0);
    };
    if (s > 0 && joined(s - 1)) return empty;
    if (s + w < n && joined(s + w - 1)) return empty;
    if (HasBreakInside(static_cast<std::int64_t>(s), static_cast<std::int64_t>(w))) return empty;
  }
  return TokenRange::ConstructSub(range, s, w);
}

void HintStore::TagHints(const TokenRange& range, std::uint64_t n) {
  const Parameters* p = m_context != nullptr ? m_context->GetParameters() : nullptr;
  const UniString delimiter = SelectDelimiterText(p != nullptr ? p->Input.FormatDelimiter : 7);
  const bool oneOrigin = range.CoversWholeOrigin();
  for (std::uint64_t i = 0; i < n; ++i) {
    HintList& list = m_lists[AppendPosition()];
    const TokenEntry& token = range.GetToken(i);
    const UniString& gap = token.normalizedTrailingSeparators;
    const auto mark = [&list, i](std::int32_t source, ElementHintMask mask) {
      list[list.AppendEmpty()].Set(source, mask, static_cast<std::int32_t>(i), 0, 0);
    };
    const bool dashEndsLine = IsFrenchDashBeforePostalLine(range, i, n);
    if ((gap.Find(delimiter, 0) >= 0 || gap.FindAscii(",", 0) >= 0 || gap.FindAscii(";", 0) >= 0 ||
         dashEndsLine) &&
        !IsHighwayBeforeItsKilometre(range, i, n)) {
      mark(HS_LINEBREAK, X_LINEBREAK);
    }
    if (gap.FindAscii("-", 0) >= 0 && !dashEndsLine) mark(HS_JOINED, X_JOINED);
    if (!oneOrigin && token.trailingSeparators.IsEmpty()) mark(HS_JOINED, X_JOINED);
    if (OpensBrazilianComplement(range, i, n)) mark(HS_LINEBREAK, X_LINEBREAK);
  }
  // A British district ending the text is the postcode and nothing else: no
  // window of another element reaches into it.
  std::uint64_t district = n;
  for (std::uint64_t w = 3; w >= 1 && district == n; --w) {
    if (w < n && IsBritishDistrictAfterTown(range, MakeWindow(range, n - w, w, n, false), n - w,
                                            w, n)) {
      district = n - w;
      SetHint(HS_KEYWORD, C_PC, static_cast<std::int32_t>(district), static_cast<std::int32_t>(w),
              kFull);
    }
  }
  for (std::uint64_t i = 0; i < district; ++i) {
    for (std::uint64_t w = kMaxWindow; w >= 1; --w) {
      if (i + w > district) continue;
      const TokenRange strict = MakeWindow(range, i, w, n, true);
      const TokenRange loose = MakeWindow(range, i, w, n, false);
      const auto s = static_cast<std::int32_t>(i);
      const auto width = static_cast<std::int32_t>(w);
      if (ScanPostalCode(loose, s, width, !OpensTownLine(range, i, w, n))) continue;
      if (IsStreetTypeWithoutItsR(range, i, n)) {
        if (w == 1) SetHint(HS_KEYWORD, D_ST, s, 1, kFull);
        continue;
      }
      ScanKeywords(loose, s, width);
      ScanGrammars(strict, s, width);
      ScanReferenceWords(loose, s, width);
    }
  }
}

bool HintStore::OpensBrazilianComplement(const TokenRange& range, std::uint64_t i,
                                         std::uint64_t n) const {
  if (range.GetCountryIndex() != Country::kBRA || i < 1 || i + 2 >= n) return false;
  if (range.GetToken(i).digitsOnly == 0) return false;
  const UniString& next = range.GetToken(i + 1).matchText;
  if (!IsBrazilianComplementWord(std::u16string_view(next.GetUnits(), next.GetUnitLength()))) {
    return false;
  }
  // A name before the number, within its line.
  for (std::uint64_t k = i; k-- > 0;) {
    if (HasBreakAfter(static_cast<std::int64_t>(k))) return false;
    if (range.GetToken(k).hasLetters != 0) return true;
  }
  return false;
}

bool IsGermanStWithItsStop(const TokenEntry& token, std::int32_t country) {
  if (country != Country::kDEU && country != Country::kAUT && country != Country::kCHE) {
    return false;
  }
  return token.matchText.EqualsAscii("ST.") ||
         (token.matchText.EqualsAscii("ST") && token.trailingSeparators.StartsWithAscii("."));
}

bool HintStore::IsStreetTypeWithoutItsR(const TokenRange& range, std::uint64_t i,
                                        std::uint64_t n) const {
  if (i == 0 || i + 1 >= n || !IsGermanStWithItsStop(range.GetToken(i), range.GetCountryIndex())) {
    return false;
  }
  const auto breakAfter = [this](std::uint64_t p) { return HasBreakAfter(static_cast<std::int64_t>(p)); };
  if (breakAfter(i - 1) || breakAfter(i)) return false;
  const TokenEntry& before = range.GetToken(i - 1);
  const TokenEntry& after = range.GetToken(i + 1);
  return before.hasLetters != 0 && before.hasDigits == 0 && after.hasDigits != 0 &&
         after.matchText.FirstCodePoint() >= u'0' && after.matchText.FirstCodePoint() <= u'9';
}

bool HintStore::OpensTownLine(const TokenRange& range, std::uint64_t start, std::uint64_t width,
                              std::uint64_t n) const {
  if (range.GetCountryIndex() != Country::kDEU || start == 0 || start + width >= n) return false;
  const auto breakAfter = [this](std::uint64_t p) { return HasBreakAfter(static_cast<std::int64_t>(p)); };
  return breakAfter(start - 1) && !breakAfter(start + width - 1) &&
         range.GetToken(start + width).hasLetters != 0;
}

bool HintStore::IsBritishDistrictAfterTown(const TokenRange& range, const TokenRange& window,
                                           std::uint64_t start, std::uint64_t width,
                                           std::uint64_t n) const {
  if (range.GetCountryIndex() != Country::kGBR || start == 0 || start + width != n) return false;
  if (!IsBritishOutwardCode(window) || range.GetToken(start - 1).lettersOnly == 0) return false;
  return !IsElementWord(TokenRange::ConstructSub(range, start - 1, 1), SubBuildingGrammar);
}

// A British postcode opens with a letter: a house number and the word after
// it ("10 HIGH") are no postcode, however near the shapes they come.
static bool OpensWithNumberAndWord(const TokenRange& window) {
  if (window.GetCount() < 2 || window.GetToken(0).digitsOnly == 0) return false;
  const TokenEntry& next = window.GetToken(1);
  return next.lettersOnly != 0 && next.matchText.GetCharLength() > 2;
}

bool HintStore::ScanPostalCode(const TokenRange& window, std::int32_t i, std::int32_t w,
                               bool numberToo) {
  if (window.IsEmpty() || HasBreakInside(i, w) || m_context == nullptr) return false;
  SubGrammarTester& tester = m_context->GetTester();
  const HintWordChecker& checker = m_context->GetWordChecker();
  const std::int32_t country = window.GetCountryIndex();
  UniString text = window.CopyMatchText();
  RemoveAllAscii(text, " ");
  std::uint32_t pass = 3;
  if (country != Country::kDEU && country != Country::kNZL && country != Country::kCAN &&
      checker.FitsPostalCodeLength(text) && checker.CheckRangeWord(window, 12)) {
    TokenRange c(window);
    tester.Test(c, PostalCodeGrammar, &pass);
    SetHint(HS_REFERENCE, C_PC, i, w, Percent(c));
    if (tester.Test(c, HouseNumberGrammar, &pass)) SetHint(HS_GRAMMAR, D_NR, i, w, Percent(c));
    return TokenRangeHasNoInnerBreak(window);
  }
  TokenRange probe(window);
  if (!(country == Country::kGBR && OpensWithNumberAndWord(window)) &&
      tester.Test(probe, PostalCodeGrammar, &pass)) {
    TokenRange c(window);
    tester.Test(c, PostalCodeGrammar, &pass);
    SetHint(HS_KEYWORD, C_PC, i, w, Percent(c));
    if (numberToo && tester.Test(c, HouseNumberGrammar, &pass)) {
      SetHint(HS_GRAMMAR, D_NR, i, w, Percent(c));
    }
    return TokenRangeHasNoInnerBreak(window);
  }
  if (CountryHasElement(D_NR, country) && TokenRangeHasNoInnerBreak(window) &&
      HasDigitAndOnlyDigits(window.CopyLookupText())) {
    TokenRange c(window);
    tester.Test(c, HouseNumberGrammar, &pass);
    SetHint(HS_GRAMMAR, D_NR, i, w, Percent(c));
    return true;
  }
  return false;
}

void HintStore::ScanKeywords(const TokenRange& window, std::int32_t i, std::int32_t w) {
  if (window.IsEmpty() || HasBreakInside(i, w) || m_context == nullptr) return;
  if (w > kKeywordWindowLimit) return;
  SubGrammarTester& tester = m_context->GetTester();
  const std::int32_t country = window.GetCountryIndex();
  std::uint32_t pass = 3;
  // A grammar run on a fresh copy whose score becomes the hint's percent,
  // whether or not the grammar accepted it.
  const auto graded = [&](std::int32_t g, ElementHintMask hint) {
    TokenRange c(window);
    tester.Test(c, g, &pass);
    SetHint(HS_GRAMMAR, hint, i, w, Percent(c));
  };
  if (IsElementWord(window, SubBuildingGrammar)) SetHint(HS_KEYWORD, D_SBLDG, i, w, kFull);
  if (IsElementWord(window, BuildingGrammar)) SetHint(HS_KEYWORD, D_BLDG, i, w, kFull);
  if (CountryHasElement(D_ST, country)) {
    const HintPatternBlock& block = SelectHintPatternBlock(country, *m_context);
    const std::uint64_t last = static_cast<std::uint64_t>(w) - 1;
    const auto classAt = [&window](std::uint64_t k) {
      return window.GetWordInfoAt(k, 1).classBits;
    };
    const std::int32_t where = block.m_i32StreetTypePosition;
    if ((where == 1 || where == 3) && (classAt(0) & kStreetTypeClass) != 0) {
      SetHint(HS_KEYWORD, D_ST, i, 1, kFull);
    }
    if ((where == 2 || where == 3) && (classAt(last) & kStreetTypeClass) != 0) {
      SetHint(HS_KEYWORD, D_ST, i + w - 1, 1, kFull);
    }
    if (block.m_bStreetTypeSuffix && (classAt(last) & kStreetSuffixClass) != 0) {
      SetHint(HS_KEYWORD, D_ST, i + w - 1, 1, kFull);
    }
    for (std::uint64_t k = 0; k <= last; ++k) {
      if ((classAt(k) & kOrientationClass) != 0) {
        SetHint(HS_KEYWORD, D_ST, i + static_cast<std::int32_t>(k), 1, kFull);
      }
    }
  }
  if (IsElementWord(window, HouseNumberGrammar)) SetHint(HS_KEYWORD, D_NR, i, w, kFull);
  TokenRange probe(window);
  if (CountryHasElement(D_NR, country) && tester.Test(probe, HouseNumberGrammar, &pass)) {
    graded(HouseNumberGrammar, D_NR);
  }
  if (IsElementWord(window, DeliveryServiceGrammar)) SetHint(HS_KEYWORD, D_DS, i, w, kFull);
  if (IsElementWord(window, PostalCodeGrammar)) graded(PostalCodeGrammar, C_PC);
  if (IsElementWord(window, LocalityGrammar)) graded(LocalityGrammar, C_LO1);
  if (CountryHasElement(C_LO1, country) &&
      (window.GetWordInfoAt(0, static_cast<std::uint64_t>(w)).classBits & kLocalityWordClass) !=
          0) {
    graded(LocalityGrammar, C_LO1);
  }
  if (IsElementWord(window, ProvinceGrammar)) graded(ProvinceGrammar, C_PV1);
  if (IsElementWord(window, CountryGrammar)) graded(CountryGrammar, C_CO);
}

void HintStore::ScanGrammars(const TokenRange& window, std::int32_t i, std::int32_t w) {
  if (window.IsEmpty() || HasBreakInside(i, w) || m_context == nullptr) return;
  SubGrammarTester& tester = m_context->GetTester();
  TokenRange c(window);
  const auto run = [&](std::int32_t g, std::uint32_t flags, ElementHintMask hint) {
    std::uint32_t pass = flags;
    tester.Test(c, g, &pass);
    const ElementHintMask h = c.GetHintMask();
    // The grammar reads the highway's kilometre as a house number, and the
    // highway's number before it as one with a unit ("BR 116 KM 440"); it
    // scores a highway without its type word low ("BR-116 KM 445"), but a
    // prefix with its number and a kilometre mark make the window a highway.
    const bool highway = hint == D_ST && (h & (D_ST | D_NR)) == (D_ST | D_NR) &&
                         (h & ~(D_ST | D_NR | D_SBLDG)) == 0 && IsKilometreHighway(window);
    if ((c.GetScore() >= 60 || highway) && h != 0 && ((h & ~hint) == 0 || highway)) {
      SetHint(HS_GRAMMAR, hint, i, w, highway ? kFullHighwayPercent : Percent(c));
    }
  };
  run(StreetGrammar, 3, D_ST);
  run(DeliveryServiceGrammar, 1, D_DS);
  run(SubBuildingGrammar, 3, D_SBLDG);
}

void HintStore::ScanReferenceWords(const TokenRange& window, std::int32_t i, std::int32_t w) {
  if (window.IsEmpty() || HasBreakInside(i, w) || m_context == nullptr) return;
  const HintWordChecker& checker = m_context->GetWordChecker();
  const std::int32_t country = window.GetCountryIndex();
  const struct {
    ElementHintMask hint;
    std::int32_t kind;
  } words[] = {{D_BLDG, 0}, {D_ST, 7}, {D_DS, 4}, {C_LO1, 9}};
  // Brazil: a name right after a street type word ("7 DE SETEMBRO" of
  // "RUA 7 DE SETEMBRO") is that type's street, which the street grammar
  // reads with its type; read as a street of its own as well, it left
  // the text without any reading.
  const bool afterStreetType =
      country == Country::kBRA && i > 0 && Has(HS_KEYWORD, D_ST, i - 1, 1);
  for (const auto& e : words) {
    if (!CountryHasElement(e.hint, country)) continue;
    if (e.hint == D_ST && afterStreetType) continue;
    const std::int32_t p = checker.CheckRangeWordStrict(window, e.kind);
    if (p > HintWordChecker::kKnownScore) SetHint(HS_REFERENCE, e.hint, i, w, p);
  }
  if (CountryHasElement(C_PV1, country) && checker.CheckRangeWord(window, 13)) {
    TokenRange c(window);
    std::uint32_t pass = 3;
    if (m_context->GetTester().Test(c, ProvinceGrammar, &pass)) {
      SetHint(HS_REFERENCE, C_PV1, i, w, Percent(c));
    }
  }
}

}  // namespace QV
