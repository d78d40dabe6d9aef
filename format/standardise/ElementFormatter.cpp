/*
 * Brings a raw address element into its output form for one country: script conversion first, then
 * the length limit, then casing. ConfigureForCountry turns the output settings into per-group
 * option triples, a preferred script and mode flags, and the const formatting calls only read that
 * state. The organisation and delivery-service entries convert a copy of the value, pick its
 * triple and hand both to FinishEntry, which runs LimitLength before ApplyCasing. Script
 * conversion goes through two tables, from preferred script to a column of the country's modes and
 * from mode to a conversion pass. Country, script and casing overrides therefore have to be set
 * before anything is formatted.
 */
#include "format/standardise/BlankWords.h"
#include "format/standardise/ElementFormatter.h"

#include <cstring>

#include "format/standardise/ScriptModeTable.h"
#include "QV_XMLParser/Parameters.h"
#include "model/RecordConstants.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/FullWidthKatakana.h"
#include "text/japanese/RomajiNormalization.h"
#include "words/ElementSplitter.h"

namespace QV {
namespace {

// Taken from the settings' own name list at compile time, so the language test in
// ConfigureForCountry follows that list's numbering.
constexpr std::int32_t kLanguageEnglish = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));

}  // namespace

// The initialiser list already points m_scriptModes at the table of country 0, because
// SetCountry(0) returns at once and would leave the pointer unset.
ElementFormatter::ElementFormatter(ZBRL::Allocator* allocator, std::int32_t country)
    : m_allocator(allocator), m_options(0), m_scriptModes(ScriptModesOfCountry(0).data()) {
  std::memset(m_casingOverrides, '0', kOverrideCount);
  m_casingOverrides[kOverrideCount] = 0;
  SetCountry(country);
}

void ElementFormatter::SetCountry(std::int32_t country) {
  // A repeated call for the same country keeps the options as ConfigureForCountry left them
  // instead of reloading the defaults.
  if (country == m_country) return;
  m_country = country;
  m_options.SetCountry(country);
  m_scriptModes = ScriptModesOfCountry(country).data();
}

// Reads the casing override digits while it fills the options, so SetCasingOverrides must come
// first; digits set later take effect only at the next configuration.
std::int32_t ElementFormatter::ConfigureForCountry(const Parameters& p, std::int32_t country) {
  SetCountry(country);
  const std::int32_t script = p.Result.PreferredScript;
  const bool latin = script == kScriptLatin1 || script == kScriptLatin ||
                     script == kScriptLatinAlt || script == kScriptAsciiSimplified ||
                     script == kScriptAsciiExtended;
  // Needs all three: Japan or Korea, one of the five Latin or ASCII scripts, and English as
  // preferred language. Chinese output does not set it.
  m_romanisedCjk = (country == Country::kJPN || country == Country::kKOR) && latin &&
                   p.Result.PreferredLanguage == kLanguageEnglish;
  m_certifiedMode = p.Process.Mode == kModeCertified;

  // The settings entry that configures each triple, group by group, in the
  // order the groups are configured.
  static constexpr struct {
    // The option group, which also indexes kOptionGroupSize for the number of its triples.
    std::int32_t group;
    // Indexes into p.Elements, one per triple. Shorter lists are padded with 0, which is itself a
    // valid entry, so kOptionGroupSize has to match the number of entries written here.
    std::int8_t entries[13];
    // Whether an override digit may replace the country's own casing; the digit's position is the
    // settings entry number, which stays below kOverrideCount for the groups marked true.
    bool overrides;
  } kGroups[] = {
      {kOptionLocality, {6, 6, 6, 6, 6, 6, 6}, true},
      {kOptionContact, {16, 17, 17, 18, 19, 17, 17, 20, 21, 22, 23, 17, 17}, false},
      {kOptionOrganization, {14, 14, 14, 14, 14, 15}, true},
      {kOptionDeliveryService, {13, 13}, true},
      {kOptionStreet, {9, 9, 9, 9, 9, 9}, true},
      {kOptionBuilding, {11, 11, 11, 11, 11, 11}, true},
      {kOptionSubBuilding, {12, 12, 12, 12}, true},
      {kOptionProvince, {8, 8, 8, 8}, true},
      {kOptionPostalCode, {7, 7, 7, 7, 7}, false},
      {kOptionCountry, {5, 5}, false},
      {kOptionLines, {0, 1, 2, 3, 4}, false},
      {kOptionNumber, {10, 10}, false},
      {kOptionResidue, {24}, false},
  };
  for (const auto& g : kGroups) {
    ElementOption triples[13];
    std::int32_t native[13];
    for (std::int32_t t = 0; t < kOptionGroupSize[g.group]; ++t) {
      const ElementStandardizeEntry& e = p.Elements[g.entries[t]];
      // GLOBAL casing and a zero length are resolved here, so the triples carry the global values
      // and later calls need not look at the settings again.
      triples[t].casing = e.Casing == kCasingGlobal ? p.Result.GlobalCasing : e.Casing;
      triples[t].maxLength = e.MaxLength == 0 ? p.Result.GlobalMaxLength : e.MaxLength;
      triples[t].reserved = 2;
      // An override digit of the country's reference data replaces its own
      // casing: 1 MIXED, 2 UPPER, 3 LOWER.
      const char digit = g.overrides ? m_casingOverrides[g.entries[t]] : '0';
      // A value of -1 means no override. With the digits "0000002", position 6 holds '2', so the
      // locality triples, which use entry 6, get UPPER as their native casing, while street, at
      // position 9, gets -1.
      native[t] = digit == '1'   ? kCasingMixed
                  : digit == '2' ? kCasingUpper
                  : digit == '3' ? kCasingLower
                                 : -1;
    }
    m_options.ConfigureGroup(g.group, triples, native);
  }
  m_preferredScript = script;
  return script;
}

void ElementFormatter::SetCasingOverrides(const char* digits) {
  // CasingOverrides() hands out this very buffer, so giving it back changes nothing.
  if (digits == m_casingOverrides) return;
  std::uint32_t i = 0;
  // The terminator is tested before a digit is taken, so a short text is not read past its end.
  // "13x2" is stored as "1302", and the next loop fills the other sixteen places with '0'.
  for (; digits != nullptr && i < kOverrideCount && digits[i] != 0; ++i)
    m_casingOverrides[i] = digits[i] >= '0' && digits[i] <= '3' ? digits[i] : '0';
  for (; i < kOverrideCount; ++i) m_casingOverrides[i] = '0';
  m_casingOverrides[kOverrideCount] = 0;
}

UniString ElementFormatter::Text(const char* ascii) const {
  return UniString::ConstructFromTextWithAllocator(m_allocator, ascii, kCharsetLatin1);
}

// --- Script conversion ---------------------------------------------------------

void ElementFormatter::ApplyScriptConversion(UniString& text) const {
  // Column (and second column, or -1) for each preferred script 0-8.
  static constexpr std::int8_t kColumns[9][2] = {{5, -1}, {3, -1}, {4, -1}, {0, -1}, {6, 7},
                                                 {2, -1}, {8, 9},  {1, -1}, {0, -1}};
  // Keeps the script inside the nine rows of kColumns.
  if (m_preferredScript < 0 || m_preferredScript > kScriptPreserveInput) return;
  // Where a script has two columns, the second mode works on the result of the first: script 4
  // runs column 6, then 7. Scripts 3 and 8 share column 0.
  for (std::int8_t column : kColumns[m_preferredScript])
    if (column >= 0) ApplyScriptMode(text, m_scriptModes[column]);
}

void ElementFormatter::ApplyScriptConversionToList(ElementItemList& list) const {
  for (std::uint64_t i = 0; i < list.Count(); ++i) ApplyScriptConversion(list.Item(i).value);
}

UniString ElementFormatter::ConvertListText(ElementItemList& list) const {
  // The conversion changes the caller's items, not only the joined text that is returned.
  ApplyScriptConversionToList(list);
  return list.JoinText();
}

void ElementFormatter::ApplyScriptMode(UniString& text, std::int32_t mode) const {
  // The conversion pass of each mode; -1: no pass or a mode of its own.
  static constexpr std::int8_t kPass[30] = {-1, 0,  2,  3,  4,  5,  6,  7,  8,  -1,
                                            23, 23, 34, 12, 13, 36, 33, 15, 16, 17,
                                            18, -1, 25, 24, 27, 26, 29, 28, 31, 30};
  // Mode 0 means no conversion, and the upper bound keeps the index inside kPass.
  if (mode <= 0 || mode > 29) return;
  // Japanese to romaji. Kana of either kind is first brought to full-width katakana, so the pass
  // that follows meets one form; hyphens go before the romaji spelling is normalised.
  if (mode == 9) {
    if (text.GetClassFlags() & CC_KANA) {
      UniString kana = ConvertToFullWidthKatakana(text.GetAllocator(), text);
      // An empty conversion result empties the text as well, so no unconverted kana goes on to the
      // pass below.
      if (kana.IsEmpty()) text.TruncateTo(0);
      else text.Assign(kana);
    }
    text.ApplyConversionPass(20, 0);
    text.RemoveAllFast(Text("-"));
    JapaneseNormalizer::NormalizeRomajiChecked(m_allocator, text);
    return;
  }
  // This mode picks its pass by country. China, for example, runs pass 7, is upper-cased and ends
  // with pass 19; Russia runs pass 4 and ends with pass 1, which is given the country. A country
  // not named here gets only the closing pass 19.
  if (mode == 21) {
    const std::int32_t c = m_country;
    std::int32_t pass = -1;
    bool upper = false;
    if (c == Country::kBGR) pass = 31;
    else if (c == Country::kBLR) pass = 29;
    else if (c == Country::kCHN) pass = 7, upper = true;
    else if (c == Country::kGRC) pass = 2;
    else if (c == Country::kHKG) pass = 8;
    else if (c == Country::kISR) pass = 6;
    else if (c == Country::kJPN) pass = 23;
    else if (c == Country::kKAZ || c == Country::kRUS) pass = 4;
    else if (c == Country::kKOR) pass = 36;
    else if (c == Country::kMAC || c == Country::kTWN) pass = 8, upper = true;
    else if (c == Country::kMKD) pass = 27;
    else if (c == Country::kUKR) pass = 25;
    if (pass >= 0) text.ApplyConversionPass(pass, 0);
    if (upper) text.ToUpper();
    if (c == Country::kRUS || c == Country::kKAZ) text.ApplyConversionPass(1, c);
    else text.ApplyConversionPass(19, 0);
    return;
  }
  // Modes 9 and 21 have returned by now, so the -1 entries of the table do not reach this call.
  // Only mode 1 passes the country on.
  text.ApplyConversionPass(kPass[mode], mode == 1 ? m_country : 0);
  // Hong Kong keeps the case the pass produced, as it does in mode 21.
  if ((mode == 7 || mode == 8) && m_country != Country::kHKG) text.ToUpper();
}

UniString ElementFormatter::LowerCaseCopy(const UniString& text) const {
  UniString copy(m_allocator, text);
  // Text without cased letters, such as digits or ideographs, skips the conversion.
  if (copy.GetClassFlags() & (CC_UPPER | CC_LOWER)) copy.ToLower();
  return copy;
}

UniString ElementFormatter::UpperCaseCopy(const UniString& text) const {
  UniString copy(m_allocator, text);
  copy.ToUpper();
  return copy;
}

// Works on an upper-cased copy so that suffixes match in any case. A hit also leaves the text in
// upper case: "Gyeonggi-do" becomes "GYEONGGI".
static bool StripSuffixes(ZBRL::Allocator* allocator, UniString& text,
                          std::initializer_list<const char*> suffixes) {
  UniString upper(allocator, text);
  upper.ToUpper();
  // Measured after upper-casing, so a length change caused by the case mapping alone does not
  // count as a removed suffix.
  const std::uint32_t before = upper.GetCharLength();
  for (const char* s : suffixes)
    upper.RemoveAll(UniString::ConstructFromTextWithAllocator(allocator, s, kCharsetLatin1));
  if (upper.GetCharLength() == before) return false;
  text.Assign(upper);
  return true;
}

bool ElementFormatter::StripProvinceSuffixes(UniString& text) const {
  return StripSuffixes(m_allocator, text, {"-DO", "-SI"});
}

bool ElementFormatter::StripLocalitySuffixes(UniString& text) const {
  // "-GUN" has to stand before "-GU"; the other way round, "-GUN" would lose its first three
  // characters and leave a stray "N".
  return StripSuffixes(m_allocator, text, {"-GUN", "-GU", "-SI"});
}

// --- Formatting entries --------------------------------------------------------

namespace {

// Korea and Taiwan are not in this set, so FinishEntry does not upper-case their values when
// standardising is off.
bool IsCjkEntryCountry(std::int32_t c) {
  return c == Country::kCHN || c == Country::kHKG || c == Country::kJPN || c == Country::kMAC;
}

}  // namespace

UniString ElementFormatter::FormatOrganizationText(std::int32_t kind, const UniString& value,
                                                   bool standardise) const {
  if (value.IsEmpty()) return UniString(m_allocator);
  // A value of blanks alone is returned as it came, without conversion, limit or casing.
  if (IsEmptyOrBlanks(value)) return UniString(m_allocator, value);
  UniString w(m_allocator, value);
  // Under POSTAL_ADMIN_ALT only Japanese values (mode 9) are converted here.
  if (m_preferredScript != kScriptPostalAdminAlt || m_scriptModes[2] == 9)
    ApplyScriptConversion(w);
  const bool department = kind == 4;
  const ElementOption o = m_options.GetOrganizationOption(department ? 4 : kind);
  return FinishEntry(w, o, department ? kElementDepartment : kElementOrganization, o.casing,
                     standardise);
}

UniString ElementFormatter::FormatDeliveryServiceText(std::int32_t kind, const UniString& value,
                                                      bool standardise) const {
  if (value.IsEmpty()) return UniString(m_allocator);
  if (IsEmptyOrBlanks(value)) return UniString(m_allocator, value);
  UniString w(m_allocator, value);
  ApplyScriptConversion(w);
  const ElementOption o = m_options.GetDeliveryServiceOption(kind);
  const std::int32_t casingType = kind == 5 ? kElementNumber : kElementDeliveryService;
  // Kind 5 is cased as a number with the casing of triple 0, yet keeps the length limit of its own
  // triple.
  const std::int32_t casing = kind == 5 ? m_options.GetDeliveryServiceOption(0).casing : o.casing;
  return FinishEntry(w, o, kElementDeliveryService, casing, standardise, casingType);
}

// The limit comes before casing, so casing sees the words that abbreviation has left. Without
// standardising, only the CJK upper-case rule can change the case, and it looks at option.casing,
// not at the casing argument.
UniString ElementFormatter::FinishEntry(const UniString& value, const ElementOption& option,
                                        std::int32_t type, std::int32_t casing, bool standardise,
                                        std::int32_t casingType) const {
  ElementItem item(m_allocator);
  item.SetValue(value, 0, 0);
  UniString r = LimitLength(option.maxLength, type, item);
  if (standardise) {
    r = ApplyCasing(casing, casingType < 0 ? type : casingType, r, kPieceWhole);
  } else if (IsCjkEntryCountry(m_country) && option.casing == kCasingUpper) {
    const std::int32_t s = m_preferredScript;
    if (s == kScriptLatin1 || s == kScriptLatin || s == kScriptLatinAlt ||
        s == kScriptAsciiSimplified || s == kScriptAsciiExtended)
      r.ToUpper();
  }
  // Runs last and does not depend on `standardise`, so it also covers text that was not cased.
  if (m_certifiedMode && m_country == Country::kFRA) r.ApplyConversionPass(18, 0);
  return r;
}

// --- Length limit and casing ---------------------------------------------------

UniString ElementFormatter::LimitLength(std::int32_t maxLength, std::int32_t type,
                                        const ElementItem& item) const {
  // A limit of zero or less gives the empty text and does not mean unlimited; ConfigureForCountry
  // has already replaced a zero setting by the global maximum.
  if (maxLength <= 0) return UniString(m_allocator);
  const std::uint32_t m = static_cast<std::uint32_t>(maxLength);
  if (item.value.GetCharLength() <= m) return UniString(m_allocator, item.value);
  UniString v(m_allocator);
  // Certified French output is shortened by the list fitting alone and skips the abbreviation and
  // punctuation steps below.
  if (m_certifiedMode && m_country == Country::kFRA) {
    ElementItemList list(m_allocator, item.value, type, 0, DefaultSeparatorSet());
    FitItemsToLength(list, m);
    v = list.JoinText();
    // The fitting may leave several items each within the limit but their
    // join over it: the value is still cut to the limit.
    v.Truncate(maxLength);
    return v;
  }
  v = AbbreviateValue(type, item.value);
  {
    // Runs even when the abbreviated value already fits, because this call also takes out the
    // segment markers, which must not reach the output.
    ElementItemList list(m_allocator, v, 0, 0, DefaultSeparatorSet());
    CutRemovableSegments(list, m);
    v = list.JoinText();
  }
  // From here each step costs more legibility, so the length is tested again between them. With a
  // limit of 10, "ST.-ANNA-WEG" (12) loses its full stop (11), then its hyphens, and stays at
  // "STANNAWEG" (9).
  if (v.GetCharLength() > m) {
    v.RemoveAllFast(Text("."));
    // Removing a full stop between two hyphens leaves them side by side, so doubled hyphens are
    // joined before the length is tested.
    v.ReplaceAllFast(Text("--"), Text("-"));
    if (v.GetCharLength() > m) v.RemoveAllFast(Text("-"));
    if (v.GetCharLength() > m) {
      v.RemoveAllFast(Text("("));
      v.RemoveAllFast(Text(")"));
    }
    if (v.GetCharLength() > m) v.RemoveAllFast(Text("'"));
    // Needs no test of its own, as it stops once the text fits. It drops at most m characters, so
    // a much longer text may still need the cut below.
    DropVowelsFromEnd(v, m, m);
    if (v.GetCharLength() > m) v.Truncate(maxLength);
  }
  return v;
}

// One word with an at sign and a full stop after it ("info@example.de"), or
// a web name starting "www." ("www.example.com").
static bool IsMailOrWebAddress(const UniString& t) {
  const char16_t* p = t.GetUnits();
  const std::uint32_t n = t.GetUnitLength();
  if (n >= 5 && (p[0] == u'w' || p[0] == u'W') && (p[1] == u'w' || p[1] == u'W') &&
      (p[2] == u'w' || p[2] == u'W') && p[3] == u'.') {
    return t.FindChar(u' ', 0) < 0;
  }
  std::int32_t at = -1;
  bool dotAfter = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    // A blank anywhere rules the text out, even after a match, so the loop runs to the end instead
    // of stopping at the first good full stop.
    if (p[i] == u' ') return false;
    if (p[i] == u'@' && at < 0 && i > 0) at = static_cast<std::int32_t>(i);
    if (p[i] == u'.' && at >= 0 && i > static_cast<std::uint32_t>(at) + 1 && i + 1 < n)
      dotAfter = true;
  }
  return dotAfter;
}

UniString ElementFormatter::ApplyCasing(std::int32_t casing, std::int32_t type,
                                        const UniString& text, std::int32_t piece) const {
  UniString t(m_allocator, text);
  if (t.IsEmpty()) return t;
  // Text without cased letters and casing values out of range come back as an unchanged copy.
  if ((t.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0 || casing < 0 || casing > kCasingUpper)
    return t;
  switch (casing) {
    case kCasingLower:
      t.ToLower();
      return t;
    case kCasingUpper:
      t.ToUpper();
      return t;
    case kCasingMixed:
      break;
    default:
      return t;
  }
  // A single word that is already capitalised returns here, so the dictionary forms further down
  // do not touch it.
  if (t.IsCapitalizedWord()) return t;
  // An e-mail or web address is written in the case its owner gave it.
  if (IsMailOrWebAddress(t)) return t;
  if (type == kElementNumber) {
    CaseNumber(t);
    return t;
  }
  // Leading blanks are dropped on the mixed path only; lower and upper casing keep them.
  t.TrimLeading();
  ElementItemList words(m_allocator, t, 0, 0, DefaultSeparatorSet());
  if (words.Count() >= 2) {
    for (std::uint64_t i = 0; i < words.Count(); ++i) {
      ElementItem& w = words.Item(i);
      // Words that are already capitalised keep their kind and flag; a word that is rewritten has
      // both reset.
      if (w.value.IsCapitalizedWord()) continue;
      w.value.Capitalize();
      w.kind = 0;
      w.flag = 0;
    }
    t = words.JoinText();
  } else {
    t.Capitalize();
  }
  // A written form for the whole text wins over the word-by-word exceptions. Both come after the
  // title-casing above, since ApplyMixedCase expects title-cased input.
  if (ApplyWholeTextForm(t, piece, type)) return t;
  return ApplyMixedCase(t, type, m_country, piece);
}

// --- Word positions ------------------------------------------------------------

bool ElementFormatter::IsPositionAllowed(std::uint8_t code, std::uint64_t i, std::uint64_t n,
                                         std::int32_t piece) {
  // One set of position rules for both mixed-case engines; the formatter
  // knows no position outside the four.
  if (piece < kPieceWhole || piece > kPieceLast) return false;
  return ElementSplitter::CaseRuleApplies(code, i, n, piece);
}

void ElementFormatter::RewriteItem(ElementItem& item, const UniString& value) {
  // The item's own kind and flag are passed back in, because SetValue takes them along with the
  // value.
  item.SetValue(value, item.kind, item.flag);
}

}  // namespace QV
