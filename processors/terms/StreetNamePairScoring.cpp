// How alike two street names (or two texts of one element kind) are: the
// plain pair score, its kind-aware form, and the two measures both are made
// of, the token-list similarity of the key texts and of the native-script
// keys.
//
// The input side's token lists are standardised for each comparison; the
// search side's are kept in the search term (three first-form lists for the
// composed, split and extended keys, one second-form list for the native
// key) and built on first need.

#include "match/MatchingLibrary.h"
#include "match/compare/MatchResult.h"
#include "match/standardise/WordStandardizer.h"
#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Rates the likeness of two texts on a scale where 1000000 means identical. PreparePairTerms turns
// the first text into an input term and the second into a search term with composed keys;
// ScorePreparedPair then chooses between the native-script keys and the key texts. Either route
// standardises the keys into token lists and has the matching library compare them. Lists kept in
// the search term are reused by later calls, so its keys must be complete before the first
// comparison. ScoreTextPair can finally blend in a direct string comparison.
constexpr std::int32_t kPairExact = 1000000;

// The search term's kept lists: composed key, split key, extended key.
enum KeyList : int { kComposedList = 0, kSplitList = 1, kExtendedList = 2 };

// One character outside Latin-1 is enough, so a text of mixed scripts counts; accented Latin-1
// letters alone do not.
bool HasNonLatinScript(const UniString& text) {
  return (text.GetClassFlags() & CC_NON_LATIN1) != 0;
}

bool IsCyrillicLanguage(std::int32_t country) {
  return GetCountryLanguages(country).primaryLanguage == 64;
}

// A token list counts as built when standardisation left positions in it.
template <typename Unit>
bool IsBuilt(const WordStandardizerOf<Unit>& list) {
  return list.PositionCount() != 0;
}

// Reads `text` into `list`; `referenceSide` keeps the segment kind codes of
// the reference side. False when nothing usable came of it.
template <typename Unit>
bool Standardize(WordStandardizerOf<Unit>& list, const UniString& text, std::int32_t country,
                 bool referenceSide, std::uint64_t mode) {
  if (text.IsEmpty()) return false;
  std::uint32_t positions = 0;
  const std::int32_t status = list.StandardizeWithStreetKinds(
      text, positions, country, GetCountryLanguages(country), true, referenceSide, mode, 0);
  // A status of 0 with no positions is a failure too, which keeps callers from comparing an empty
  // list.
  return status == 0 && positions != 0;
}

bool AnyUnitAbove127(const UniString& a, const UniString& b) {
  return a.HasCharAbove(127) || b.HasCharAbove(127);
}

}  // namespace

void CountryProcessor::FillMatchDetail(MatchFlags& detail, bool nativeMatcher) const {
  MatchResult result;
  // Without a result for the chosen matcher the detail stays untouched, so values the caller
  // already had in it survive.
  if (m_matchingLibrary.GetTokenListResult(result, nativeMatcher ? kMatcher32 : kMatcher16) == 0) {
    return;
  }
  detail.m_bCount = result.orderChanged;
  detail.m_bFlag2 = result.variantUsed;
  const std::int32_t codes[6] = {result.overallCode,     result.knownWordCode,
                                 result.streetTypeCode,  result.directionalCode,
                                 result.numberCode,      result.otherWordCode};
  for (int i = 0; i < 6; ++i) detail.m_ai32Counters[i] = codes[i];
  detail.m_i32Kept = result.secondaryCode;
}

void CountryProcessor::PreparePairTerms(InputTerm& input, SearchTerm& search, const UniString& first,
                                        const UniString& second, std::int64_t inputKind,
                                        std::int64_t searchKind) {
  UniString text(m_pAllocator, first);
  PrepareInputTerm(input, text, inputKind);
  search.Reset();
  search.SetKind(searchKind, 0);
  // Each step reads what an earlier one wrote: the term text is cut from the upper-cased full
  // text, the normalised text and the name patterns come from the term text, and the keys are
  // composed from the resulting parts. Moving a step up would make it work on texts that are still
  // empty.
  FullText(search).AssignOrClear(second);
  ToUpperIfLower(FullText(search));
  TermText(search).AssignOrClear(FullText(search));
  TermText(search).TrimIfSpaced();
  GetElementNormalizer().Normalize(NormalizedText(search), TermText(search), 16);
  BuildNamePatterns(search.m_usNamePart, search.m_usNameVariant2, search.m_usNamePartAlt,
                    search.m_usNameVariant, TermText(search), searchKind, 1, true);
  search.ComposeKeys(searchKind, m_eCountry);
  search.BuildKeyText();
}

std::int32_t CountryProcessor::ScoreStreetNamePair(const UniString& a, const UniString& b) {
  // Identity is settled before any term is built; two empty texts also count as identical.
  if (SameUnits(a, b)) return kPairExact;
  // The containment rule has a direction: the second text must begin or end with the first, which
  // needs at least two characters. "中山" against "中山路" gives 950000, while the swapped pair goes
  // through the full comparison.
  if (m_eCountry == Country::kCHN && HasNonLatinScript(a) && HasNonLatinScript(b) &&
      a.GetCharLength() > 1 && (b.EndsWith(a) || b.StartsWith(a))) {
    return 950000;
  }
  InputTerm input(m_pAllocator);
  SearchTerm search(m_pAllocator, m_eCountry, kTermStreet, 0);
  PreparePairTerms(input, search, a, b, kTermStreet, kTermStreet);
  // Syllables are joined only for a Chinese pair whose search side is in native script and whose
  // input is not, that is, a romanised input against a native reference name.
  return ScorePreparedPair(search, input, kTermStreet, true, m_eCountry == Country::kCHN &&
                                                                 HasNonLatinScript(b) &&
                                                                 !HasNonLatinScript(a));
}

std::int32_t CountryProcessor::ScorePreparedPair(SearchTerm& search, InputTerm& input,
                                                 std::int64_t inputKind, bool streetRules,
                                                 bool joinSyllables) {
  const bool nativeBoth = !NativeKey(search).IsEmpty() && !NativeKey(input).IsEmpty();
  const bool keysBoth = !search.m_usKey.IsEmpty() && !input.m_usKey.IsEmpty();
  if (nativeBoth) {
    std::int32_t s = ScoreNativeKeysOfKind(search, input, inputKind);
    // A native score stands whatever the key texts would give for Thailand under the street rules
    // and for Russia under the others.
    const bool replaceable = streetRules ? m_eCountry != Country::kTHA : m_eCountry != Country::kRUS;
    // The street form replaces a weak native score only for short names.
    const bool shortNames = !streetRules || (search.m_usNamePartAlt.GetCharLength() <= 5 &&
                                             input.m_usNamePartAlt.GetCharLength() <= 5);
    // The key texts get a say only when the native score is below 500000, and they replace it only
    // from 700000 up. A native 420000 stays with a key score of 690000 and becomes 720000 with one
    // of 720000.
    if (replaceable && s <= 499999 && keysBoth && shortNames) {
      const std::int32_t w = ScoreKeyTextsOfKind(search, input, inputKind);
      if (w >= 700000) s = w;
    }
    return s;
  }
  if (!keysBoth) return 0;
  // At least one native key is missing here, but Russian key texts may themselves be Cyrillic; the
  // native comparison falls back to them when the input has no native key.
  if (m_eCountry == Country::kRUS && AnyUnitAbove127(search.m_usKey, input.m_usKey)) {
    return ScoreNativeKeysOfKind(search, input, inputKind);
  }
  // A reference key written as one word would share no word with a spaced input, so "ZHONG SHAN"
  // is joined to "ZHONGSHAN" first. This changes the input term itself, and later readers of its
  // key see the joined form.
  if (joinSyllables && search.m_usKey.FindChar(u' ', 0) < 0 &&
      input.m_usKey.FindChar(u' ', 0) >= 0) {
    input.m_usKey.RemoveCodePoint(u' ');
  }
  return ScoreKeyTextsOfKind(search, input, inputKind);
}

std::int32_t CountryProcessor::ScoreTextPair(const UniString& a, const UniString& b) {
  return ScoreTextPair(kTermStreet, kTermStreet, a, b, false);
}

std::int32_t CountryProcessor::ScoreTextPair(std::int64_t searchKind, std::int64_t inputKind,
                                             const UniString& a, const UniString& b,
                                             bool noBlend) {
  std::int32_t s = 0;
  // The search kind alone selects the street rules; inputKind has no effect in that branch.
  if (searchKind == kTermStreet) {
    s = ScoreStreetNamePair(a, b);
  } else {
    // An input of 100 or more characters against a reference of at most 40 is given up before the
    // cost of preparing terms.
    if (a.GetCharLength() > 99 && b.GetCharLength() <= 40) return 0;
    InputTerm input(m_pAllocator);
    SearchTerm search(m_pAllocator, m_eCountry, searchKind, 0);
    PreparePairTerms(input, search, a, b, inputKind, searchKind);
    const bool chineseScript = m_eCountry == Country::kHKG || m_eCountry == Country::kCHN ||
                               m_eCountry == Country::kTWN || m_eCountry == Country::kMAC;
    // With no native key on the search side, ScorePreparedPair would fall back to the key texts;
    // under these summary bits a native-script input scores 0 instead.
    if (chineseScript && NativeKey(search).IsEmpty() && !NativeKey(input).IsEmpty() &&
        ((m_ui32TermSummary | m_ui32TermDescriptorSummary) & 0x640) != 0) {
      return 0;
    }
    s = ScorePreparedPair(search, input, inputKind, false, false);
  }
  // An exact score must not be diluted by the blend, which applies to fast completion only.
  if (noBlend || m_eProcessMode != kProcessFastCompletion || s >= kPairExact) return s;
  const bool native = (HasNonLatinScript(a) && HasNonLatinScript(b)) ||
                      (m_eCountry == Country::kRUS && AnyUnitAbove127(a, b));
  std::int32_t t = m_matchingLibrary.CompareStrings(native ? kMatcher32 : kMatcher16, a, b, 2);
  if (t < 0) t = 0;
  // The larger score weighs nine tenths, whichever measure gave it: 800000 and 600000 give
  // (7200000 + 600000) / 10 = 780000.
  const std::int64_t high = s > t ? s : t;
  const std::int64_t low = s > t ? t : s;
  return static_cast<std::int32_t>((9 * high + low) / 10);
}

std::int32_t CountryProcessor::ScoreNativeKeys(SearchTerm& search, InputTerm& input) {
  return ScoreNativeKeysOfKind(search, input, search.m_i64Kind);
}

std::int32_t CountryProcessor::ScoreNativeKeysOfKind(SearchTerm& search, InputTerm& input,
                                                     std::int64_t /*inputKind*/) {
  const UniString* a = &NativeKey(input);
  // A reference without a native key is represented by its plain key, so the input's native key
  // still has something to be compared with.
  const UniString* b = NativeKey(search).IsEmpty() ? &search.m_usKey : &NativeKey(search);
  std::uint64_t option = IsCyrillicLanguage(m_eCountry) ? 4 : 0;
  // For Russia both sides switch to the plain key together, and the option then comes from the
  // processor's script setting instead of the language.
  if (m_eCountry == Country::kRUS && a->IsEmpty()) {
    a = &input.m_usKey;
    b = &search.m_usKey;
    option = m_ui32ScriptOption == 0 || m_ui32ScriptOption == 4 ? 0 : m_ui32ScriptOption;
  }
  WordStandardizerOf<std::uint32_t> inputList(m_pAllocator);
  if (!Standardize(inputList, *a, m_eCountry, false, option)) return 0;
  // A list that already has positions is used as it stands, with no check of the key or option it
  // was built from.
  if (!IsBuilt(search.m_wordStandardizer32) &&
      !Standardize(search.m_wordStandardizer32, *b, m_eCountry, true, option)) {
    return 0;
  }
  const std::int32_t s = m_matchingLibrary.CompareTokenLists(inputList, search.m_wordStandardizer32, 1);
  return s < 0 ? 0 : s;
}

std::int32_t CountryProcessor::ScoreKeyTexts(SearchTerm& search, InputTerm& input) {
  return ScoreKeyTextsOfKind(search, input, search.m_i64Kind);
}

// The composed keys give the base score. The extended key, the split keys and a rewritten input
// key are then tried in turn, each within its own score band, and each replaces the score only by
// a higher one; the one reduction is for split keys that match poorly.
std::int32_t CountryProcessor::ScoreKeyTextsOfKind(SearchTerm& search, InputTerm& input,
                                                   std::int64_t /*inputKind*/) {
  // The Thai block starts at U+0E00, so a Thai-script text on either side is left to the native
  // keys.
  if (m_eCountry == Country::kTHA &&
      (FullText(search).HasCharAbove(0xDFF) || FullText(input).HasCharAbove(0xDFF))) {
    return 0;
  }
  const std::uint64_t mode = 0;
  auto searchList = [&](int which, const UniString& key) -> WordStandardizerOf<std::uint16_t>* {
    WordStandardizerOf<std::uint16_t>& list = search.m_aWordStandardizers[which];
    if (!IsBuilt(list) && !Standardize(list, key, m_eCountry, true, mode)) return nullptr;
    return &list;
  };
  auto compare = [&](WordStandardizerOf<std::uint16_t>& x, WordStandardizerOf<std::uint16_t>& y) {
    const std::int32_t r = m_matchingLibrary.CompareTokenLists(x, y, 1);
    return r < 0 ? 0 : r;
  };
  WordStandardizerOf<std::uint16_t> inputList(m_pAllocator);
  if (!Standardize(inputList, input.m_usKey, m_eCountry, false, mode)) return 0;
  WordStandardizerOf<std::uint16_t>* composed = searchList(kComposedList, search.m_usKey);
  if (composed == nullptr) return 0;
  std::int32_t s = compare(inputList, *composed);
  std::int32_t a = 0;
  // The extended key: the composed key with further word parts.
  const UniString& extended = search.m_usVariantKey;
  // Only a near hit is worth the extended key, and an extended key equal to the composed one could
  // add nothing.
  if (s >= 870001 && s <= 999998 && !extended.IsEmpty() && !SameUnits(extended, search.m_usKey)) {
    WordStandardizerOf<std::uint16_t>* list = searchList(kExtendedList, extended);
    if (list != nullptr) {
      a = compare(inputList, *list);
      if (a > s) s = a;
    }
  }
  if (s <= 949999) {
    const UniString& searchSplit = search.m_usSecondaryKey;
    const UniString& inputSplit = input.m_usSecondaryKey;
    WordStandardizerOf<std::uint16_t>* split =
        searchSplit.IsEmpty() ? nullptr : searchList(kSplitList, searchSplit);
    bool compared = false;
    if (!inputSplit.IsEmpty()) {
      WordStandardizerOf<std::uint16_t> inputSplitList(m_pAllocator);
      if (Standardize(inputSplitList, inputSplit, m_eCountry, false, mode)) {
        // The input's split key prefers the reference's split key and otherwise meets its composed
        // key; an input without a split key meets the reference's split key with its composed one.
        a = compare(inputSplitList, split != nullptr ? *split : *composed);
        compared = true;
      }
    } else if (split != nullptr) {
      a = compare(inputList, *split);
      compared = true;
    }
    if (compared) {
      // A split match costs 50000, so 900000 counts as 850000 and wins only over a lower composed
      // score.
      a = a > 50000 ? a - 50000 : 0;
      if (a > s) s = a;
    }
    // Where a split key exists but its reduced score stays under 500000, the result loses 10000,
    // as from 620000 to 610000. The lower bound of 10001 keeps it positive.
    if (!(searchSplit.IsEmpty() && inputSplit.IsEmpty()) && s >= 10001 && s <= 799999 &&
        a < 500000) {
      s -= 10000;
    }
  }
  // This covers an input whose street type is still attached to the name while the reference has
  // it as a trailing descriptor; neither side may have other parts that the rewritten key would
  // lose.
  if (s >= 750001 && s <= 999999 && PreDescriptor(input).IsEmpty() &&
      PostDescriptor(input).IsEmpty() && input.m_usLeadingQualifier.IsEmpty() &&
      input.m_usTrailingQualifier.IsEmpty() && !PostDescriptor(search).IsEmpty() &&
      search.m_usTrailingQualifier.IsEmpty()) {
    UniString rewritten(m_pAllocator);
    if (BuildAbbreviatedKey(rewritten, input, PostDescriptor(search))) {
      WordStandardizerOf<std::uint16_t> list(m_pAllocator);
      if (Standardize(list, rewritten, m_eCountry, false, mode)) {
        // The deduction of 500 keeps a rewritten match below an exact one: 1000000 becomes 999500.
        a = compare(list, *composed) - 500;
        if (a > s) s = a;
      }
    }
  }
  return s;
}

// Looks for a descriptor word that ends the input's name, cuts it from every alternative of the
// name pattern and writes the whole descriptor behind the name. It returns false, with `out`
// untouched, when no word fits.
bool CountryProcessor::BuildAbbreviatedKey(UniString& out, const InputTerm& input,
                                           const UniString& descriptor) {
  UniString r(m_pAllocator, descriptor);
  r.ReplaceCodePoint(u'.', u' ');
  r.NormalizeForCompare(false);
  UniString n(m_pAllocator, input.m_usNamePart);
  n.AppendAscii("__");
  UniString t = UniString::ConstructBeforeFirst(n, u'^');
  t.NormalizeForCompare(true);
  UniString w(m_pAllocator);
  for (;;) {
    r.TrimIfSpaced();
    // Words are tried from the last backwards, and the first word is never tried: a descriptor of
    // one word, or one reduced to its first word, ends the search.
    if (r.FindChar(u' ', 0) < 0) return false;
    w = UniString::TakeLastWord(r);
    if (w.IsEmpty()) continue;
    UniString dotted(m_pAllocator, w);
    dotted.AppendAscii(".");
    if (t.EndsWith(w) || t.EndsWith(dotted)) break;
  }
  UniString dotted(m_pAllocator, w);
  dotted.AppendAscii(".");
  // The two leading separators stand for the empty leading qualifier and leading descriptor, which
  // the caller has checked.
  out = UniString::ConstructFromUnitsCounted(u"__", 2);
  const std::int32_t length = static_cast<std::int32_t>(n.GetCharLength());
  // Cutting at the pattern signs lets each alternative lose its own ending while the signs are
  // copied through: with the word "STR", "(HAUPTSTR|HAUPTSTR.)" becomes "(HAUPT|HAUPT)".
  auto isDelimiter = [](std::uint32_t c) {
    return c == u'|' || c == u'^' || c == u'_' || c == u'(' || c == u')';
  };
  std::int32_t start = 0;
  while (start < length) {
    std::int32_t end = start;
    while (end < length && !isDelimiter(n.CodePointAt(end))) ++end;
    UniString segment(m_pAllocator, n);
    segment.KeepRange(start, end - start);
    if (end == start) EmptyText(segment);
    if (segment.EndsWith(dotted)) {
      segment.Truncate(static_cast<std::int32_t>(segment.GetCharLength() - dotted.GetCharLength()));
    } else if (segment.EndsWith(w)) {
      segment.Truncate(static_cast<std::int32_t>(segment.GetCharLength() - w.GetCharLength()));
    }
    if (!segment.IsEmpty()) out.Append(segment);
    if (end >= length) break;
    // The "__" appended to the name guarantees a delimiter in last place, so the loop ends here
    // and the descriptor goes in at this point, in its original spelling.
    if (end == length - 1) {
      out.AppendAscii("_");
      out.Append(descriptor);
      out.AppendAscii("_");
      break;
    }
    UniString delimiter(m_pAllocator, n);
    delimiter.KeepRange(end, 1);
    out.Append(delimiter);
    start = end + 1;
  }
  return true;
}

}  // namespace QV
