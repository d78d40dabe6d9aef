/*
 * Answers whether a word, a pair of words or a segment names a delivery service such as a
 * post-office box. ParseDeliveryServiceWords asks the dictionary first; only for Canada does it go
 * on to split the text and compare the two words by prefix and then by similarity. For a Canadian
 * segment the segment test relies on that function, while other countries use the segment's word
 * class and a list of spellings. IsPostBoxToken runs the segment test through
 * RememberedSegmentTest.
 */
#include "parse/grammars/DeliveryServiceWords.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "match/MatchingLibrary.h"
#include "parse/RememberedSegmentTest.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/StringList.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// The comparison is strict, so a score of exactly half the scale does not match.
constexpr std::int32_t kSimilarityMatch = 500000;  // a match scores above it
constexpr std::uint32_t kSingleWordOnly = 1;

bool HasBlank(const UniString& word) { return (word.GetClassFlags() & CC_SPACE) != 0; }

bool StartsWith(std::u16string_view word, std::u16string_view prefix) {
  // A word shorter than the prefix yields a shorter piece and compares unequal, so no length check
  // is needed.
  return word.substr(0, prefix.size()) == prefix;
}

// A word of digits only or a street-type word cannot be part of a
// delivery-service phrase, except ROUTE and RTE.
bool RefusesPhrase(const UniString& word, std::int32_t country) {
  // Tested before the street-type look-up, which could otherwise refuse "RURAL ROUTE".
  if (word.EqualsAscii("ROUTE") || word.EqualsAscii("RTE")) return false;
  if ((word.GetClassFlags() & CC_DIGIT) != 0 && IsAllDecimalDigits(word)) return true;
  std::uint32_t value = 0;
  return IsStreetTypeWord(word, country, value);
}

bool IsSimilar(std::u16string_view word, const char16_t* literal, ZBRL::Allocator* allocator) {
  // Both copies use the caller's allocator, which ComputeStringSimilarity takes from its first
  // argument for the matching library.
  const UniString a = UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, word.data(), static_cast<std::uint32_t>(word.size()));
  const std::u16string_view l(literal);
  const UniString b = UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, l.data(), static_cast<std::uint32_t>(l.size()));
  return ComputeStringSimilarity(a, b) > kSimilarityMatch;
}

// The Canadian phrase rules on two words.
bool IsCanadianPhrase(const UniString& first, const UniString& second, std::int32_t country) {
  if (RefusesPhrase(first, country) || RefusesPhrase(second, country)) return false;
  const std::u16string_view w1 = UnitView(first);
  const std::u16string_view w2 = UnitView(second);
  struct Pair {
    std::u16string_view a, b;
  };
  // Two opening letters of each word are enough: "GEN DEL" fits GE and DE, "CASE POSTALE" fits CA
  // and PO. These pairs are accepted before the marker refusal below is reached.
  for (const Pair& p : {Pair{u"GE", u"DE"}, Pair{u"PO", u"RE"}, Pair{u"CA", u"PO"},
                        Pair{u"RU", u"RO"}, Pair{u"RO", u"RU"}}) {
    if (w1.size() >= 2 && w2.size() >= 2 && w1.substr(0, 2) == p.a && w2.substr(0, 2) == p.b) {
      return true;
    }
  }
  std::uint32_t scratch = 0;
  // Guards the looser rules that follow: "ROUTE RR" would otherwise pass as ROU followed by R.
  if (w2 == u"RR" || IsHouseNumberMarkerWord(second, country, scratch)) return false;
  // The first word is nearly complete here and the second may be an initial, as in "GENERAL D".
  // The next group turns this round, as in "G DELIVERY".
  if ((StartsWith(w1, u"GENERAL") && StartsWith(w2, u"D")) ||
      (StartsWith(w1, u"POSTE") && StartsWith(w2, u"R")) ||
      (StartsWith(w1, u"ROU") && StartsWith(w2, u"R"))) {
    return true;
  }
  if ((StartsWith(w1, u"G") && StartsWith(w2, u"DELIVERY")) ||
      (StartsWith(w1, u"P") && StartsWith(w2, u"RESTANTE")) ||
      (StartsWith(w1, u"R") && StartsWith(w2, u"RUR"))) {
    return true;
  }
  if (w1 == u"SUBURBAN" && w2 == u"RTE") return true;
  // One word exact, the other close enough to its partner.
  struct Similar {
    bool firstExact;
    const char16_t* exact;
    const char16_t* other;
  };
  // The flag tells which position must match exactly. For "KASE POSTALE" the second word equals
  // POSTALE, so KASE is compared with CASE.
  static constexpr Similar kPairs[] = {
      {true, u"GENERAL", u"DELIVERY"},   {false, u"DELIVERY", u"GENERAL"},
      {true, u"RURAL", u"ROUTE"},        {false, u"ROUTE", u"RURAL"},
      {true, u"ROUTE", u"RURAL"},        {false, u"RURAL", u"ROUTE"},
      {true, u"POSTALE", u"RESTANTE"},   {false, u"RESTANTE", u"POSTALE"},
      {true, u"POSTE", u"RESTANTE"},     {false, u"RESTANTE", u"POSTE"},
      {true, u"CASE", u"POSTALE"},       {false, u"POSTALE", u"CASE"},
      {true, u"SUBURBAN", u"SERVICE"},   {false, u"SERVICE", u"SUBURBAN"},
      {true, u"MOBILE", u"ROUTE"},       {false, u"MOBILE", u"ROUTE"}};
  for (const Similar& p : kPairs) {
    const std::u16string_view exact = p.firstExact ? w1 : w2;
    const std::u16string_view other = p.firstExact ? w2 : w1;
    if (exact == p.exact && IsSimilar(other, p.other, first.GetAllocator())) return true;
  }
  return false;
}

}  // namespace

std::int32_t ComputeStringSimilarity(const UniString& first, const UniString& second) {
  MatchingLibrary library(first.GetAllocator(), 0, 1);
  return library.CompareStrings(kMatcher16, first, second, 1);
}

bool ParseDeliveryServiceWords(const UniString& word, std::int32_t country, std::uint32_t& value) {
  if (word.IsEmpty()) return false;
  // Refused ahead of the dictionary, because a post-box entry found there would settle the answer.
  if (country == Country::kCAN && word.EqualsAscii("ST N")) return false;
  // The look-up may rewrite its argument, so it gets a copy and the later tests still see the
  // caller's spelling.
  UniString copy(word.GetAllocator(), word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
  if (entry != 0 && (flags & WORD_POST_BOX) != 0) {
    const std::int32_t n = static_cast<std::int32_t>(entry);
    value = GetDictionaryEntryValue(n, WORD_POST_BOX);
    // An entry marked for single words refuses a text with a blank. The Canadian rules are then
    // not tried, and value has already been written.
    return !(GetDictionaryEntryAttribute2(n, WORD_POST_BOX) == kSingleWordOnly && HasBlank(word));
  }
  if (country != Country::kCAN) return false;
  // Needs its own line, since no phrase rule below fits BOX as a second word.
  if (word.EqualsAscii("PO BOX")) return true;
  UniString text(word.GetAllocator(), word);
  StringListLease lease(word.GetAllocator());
  StringList& words = *lease;
  // Exactly two pieces are required, which also makes the head's next node valid. The references
  // taken below point into the leased list and must not outlive the lease.
  if (SplitIntoWords(text, UniString::ConstructFromUnitsCounted(u" ", 1), words) != 2) return false;
  // A text with leading or trailing blanks splits into an empty piece too.
  const UniString& first = words.GetHead()->text;
  const UniString& second = words.GetHead()->next->text;
  if (first.IsEmpty() || second.IsEmpty()) return false;
  return IsCanadianPhrase(first, second, country);
}

static bool PostBoxTokenTest(const TextSegment& s) {
  if (HasNoCharacters(s)) return false;
  const std::int32_t country = s.GetCountryIndex();
  if (country == Country::kSGP || country == Country::kCHN) {
    UniString text = s.CopyMatchText();
    // Works on a copy, so "PO BOX" and "POBOX" compare alike while the segment stays as it is.
    // Without a match these countries go on to the general tests.
    if (HasBlank(text)) text.RemoveCodePoint(' ');
    if (text.EqualsAscii("POBOX")) return true;
  } else if (country == Country::kCAN) {
    // A Canadian text tied to the unit before it by a hyphen is part of a longer expression. The
    // offset is checked first so that unit -1 is read only when it exists.
    if (s.IsUnitOffsetInText(-1) && s.GetTokenAt(-1, true).trailingSeparators.EqualsAscii("-")) {
      return false;
    }
    const UniString text = s.GetText(0);
    if (text.FindChar('#', 0) >= 0) return false;
    std::uint32_t scratch = 0;
    return ParseDeliveryServiceWords(text, country, scratch);
  }
  // Once the first call succeeds, the second alone decides, and the spelling list is not
  // consulted.
  if (HasSegmentClass(s, WORD_POST_BOX, 0, false)) return HasSegmentClass(s, WORD_POST_BOX, 0, true);
  if (s.GetUnitCount() > 2) return false;
  UniString text = s.GetText(0);
  // Saved before the look-up can rewrite text, because the list must be compared with the spelling
  // as written.
  const UniString spelling(text);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(text, country, true, entry);
  if (entry == 0 || (flags & WORD_POST_BOX) == 0) return false;
  const std::u16string_view written = UnitView(spelling);
  for (std::u16string_view s2 : GeneralDeliverySpellings) {
    if (written == s2) return true;
  }
  return false;
}

bool IsPostBoxToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  // The workspace and parser are not handed on, so the answer depends on the segment alone.
  return RememberedSegmentTest(SegmentTest::kPostBoxToken, s, [&] { return PostBoxTokenTest(s); });
}

}  // namespace QV
