// Text helpers of the country processor that live beside the country
// rules: the split of a trailing street-type word off a street text, the
// Colombian rewrite of street names whose numbers and letters the input
// wrote apart (CLL 45 SUR 12 A is CL 45S 12A), the city-state candidate
// flag, the Czech digits-only building test, the Turkish street-type terms,
// the range numbers of a term widened to their words, the numbered-variant
// search of Hong Kong, Taiwan and Macau and the place of a text left over
// from a partly matched street.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermKeyRoles.h"
#include "processors/terms/TermBase.h"
#include "processors/base/ProcessorWordConstants.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

#include <cstring>

namespace QV {

using namespace country_rules;

namespace {

// True at the first character outside the ASCII letters, so a sign such as # or a dot counts just
// as an accented letter does; false for an empty word.
bool HasNonAsciiLetter(const UniString& word) {
  for (std::uint32_t i = 0; i < word.GetCharLength(); ++i) {
    if (!IsAsciiLetter(word.CodePointAt(static_cast<std::int32_t>(i)))) return true;
  }
  return false;
}

// Appends without a blank, which is what glues the S or B onto the number before it.
void AppendAsciiChar(UniString& text, char c) {
  const char piece[2] = {c, '\0'};
  text.AppendAscii(piece);
}

}  // namespace

// Tries the words in table order and stops at the first that ends the text after a blank. Both
// outputs are written only on success. `name` is assigned before `type` is cut out of `text`, so
// `name` must not be the same object as `text`.
bool CountryProcessor::SplitTrailingStreetWord(UniString& name, UniString& type,
                                               const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (const char* word : kStreetWords) {
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(word));
    // A text no longer than the word has nothing to split off, and the test keeps length - n - 1
    // from going negative.
    if (length <= n) continue;
    const std::uint32_t before = text.CodePointAt(length - n - 1);
    if (before != u' ') continue;
    if (!text.EndsWithAscii(word)) continue;
    name = UniString::ConstructHead(text, length - n - 1);
    type = UniString::ConstructSubstring(text, length - n, n);
    return true;
  }
  return false;
}

// Builds the new text in `out` and assigns it to `text` only at the end, so a false return leaves
// the caller's text as it was. For CLL 45 SUR 12 A, `out` grows as CL, CL 45, CL 45S, CL 45S 12,
// CL 45S 12A, with two numbered words counted.
bool CountryProcessor::JoinColombianStreetWords(UniString& text) {
  UniString rest(text);
  UniString out(m_pAllocator);
  int numbered = 0;           // words that carry digits
  bool afterNumber = false;   // the previous word was a number
  // Each pass takes one word off `rest`, so the loop ends with its words.
  while (!rest.IsEmpty()) {
    UniString word = TakeFirstWord(rest);
    if (word.IsEmpty()) continue;
    if (word.EqualsAscii("CLL")) {
      AppendWord(out, UniString::ConstructFirstChars(word, 2));
      continue;
    }
    // Only words with letters are looked up: the lexicon also lists the
    // number sign as a street word, and a lone "#" is dropped below.
    UniString key(word);
    // CL is accepted outright, whatever the lexicon holds. A street word also ends the run after a
    // number, so nothing behind it is glued to that number.
    if (word.EqualsAscii("CL") ||
        (HasLetterClass(word) && IsElementKeyword(key, m_eCountry, 1, true))) {
      AppendWord(out, word);
      afterNumber = false;
      continue;
    }
    if (HasDigitClass(word)) {
      if (IsAllDigitClass(word)) {
        ++numbered;
        AppendWord(out, word);
        afterNumber = true;
      } else if (HasLetterClass(word)) {
        // A mixed word such as 12A counts as numbered but already has its letter, so the next word
        // stands apart: 12A SUR stays two words.
        ++numbered;
        AppendWord(out, word);
        afterNumber = false;
      }
      continue;  // digits mixed only with other characters (12-30) are dropped
    }
    // Words with digits were handled above, so this drops signs and words with other letters.
    // `afterNumber` stays set across the dropped word: 45 # A still gives 45A.
    if (HasNonAsciiLetter(word)) continue;
    if (!afterNumber) {
      AppendWord(out, word);
      continue;
    }
    if (word.EqualsAscii("SUR")) {
      AppendAsciiChar(out, 'S');
    } else if (word.EqualsAscii("BIS")) {
      // Glued as one letter like SUR, so 45 BIS becomes 45B; without this case the short-word
      // branch would write 45BIS.
      AppendAsciiChar(out, 'B');
    } else if (word.GetCharLength() > 3) {
      // Four letters or more make a word of its own, while one to three letters are taken as a
      // suffix of the number: 45 A becomes 45A.
      AppendWord(out, word);
    } else {
      out.Append(word);
    }
    // One word at most is glued to a number: 12 A B gives 12A B.
    afterNumber = false;
  }
  // With fewer than two numbered words the rewrite is discarded, even if `out` differs; an
  // identical result also reports false, so true means that `text` changed.
  if (numbered < 2 || out.HasSameUnits(text)) return false;
  text = out;
  return true;
}

// Sets the flag on the table entry that the candidate's list index names, not on the candidate,
// and does so only for Singapore and Hong Kong. An index beyond the table is ignored.
void CountryProcessor::MarkCityStateCandidate(const CandidateRecord& candidate) {
  if (m_eCountry != Country::kSGP && m_eCountry != Country::kHKG) return;
  if (candidate.m_stListIndex < kCandidateTableSize) {
    m_aCandidateTable[candidate.m_stListIndex].m_ui32Flags |= 0x40;
  }
}

// Applies to Slovakia as well as the Czech Republic. A current candidate must exist and the first
// result must still have kind 0 before the building match is looked at.
bool CountryProcessor::IsDigitsOnlyBuildingMatch(const MatchState& state) const {
  if (m_eCountry != Country::kCZE && m_eCountry != Country::kSVK) return false;
  if (state.m_stCurrentCandidate == 0 || state.m_aResults[0].m_i32Kind != 0) return false;
  if ((m_ui32TermSummary & 0x8) == 0) return false;
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  return building != nullptr && IsAllDigitClass(building->m_usText);
}

void CountryProcessor::MarkStreetTypeTerms() {
  if (m_eCountry != Country::kTUR || m_bBothStreetTypeWords == 0) return;
  InputTermRow& streets = m_inputTermRows[kTermStreet];
  // The bit sets are indexed by the term's position in the street row, so the marks hold only
  // while that row keeps its order. A word equal to both street-type words is marked in set A
  // alone.
  for (std::uint64_t i = 0; i < streets.Count(); ++i) {
    const InputTerm& term = streets[i];
    if (!term.m_bsCandidates.Any()) continue;
    const UniString& word = DescriptorKey(term);
    if (SameUnits(word, m_usStreetTypeWordA)) {
      SetBit(m_bsStreetTypeTermsA, i);
    } else if (SameUnits(word, m_usStreetTypeWordB)) {
      SetBit(m_bsStreetTypeTermsB, i);
    }
  }
}

// With low 1, high 9 and the key "12A 99B" the texts become 12A and 99B, while the numeric bounds
// stay 1 and 9. If either text is empty at the start, the term is left untouched.
void CountryProcessor::ExpandTermRangeWords(InputTerm& term) {
  UniString& low = term.m_usRangeLowText;
  UniString& high = term.m_usRangeHighText;
  if (low.IsEmpty() || high.IsEmpty()) return;
  // The numbers are read before the texts are widened; `low` and `high` are references into the
  // term and get overwritten below.
  term.m_ui64RangeLow = low.ToUnsigned();
  term.m_ui64RangeHigh = high.ToUnsigned();
  const UniString& key = FirstKey(term);
  const std::int32_t i = key.Find(low, 0);
  const std::int32_t j = i < 0 ? -1 : key.FindChar(u' ', i + 1);
  if (i >= 0 && j > i) {
    const std::int32_t k = key.Find(high, j + 1);
    // The high number must begin after the blank that ends the low word. A key such as "12-18" has
    // no blank, so its range is cleared.
    if (k > j) {
      low = UniString::ConstructSubstring(key, i, j - i);
      const std::int32_t l = key.FindChar(u' ', k + 1);
      high = UniString::ConstructSubstring(key, k, l > k ? l - k : -1);
      return;
    }
  }
  // A range whose words are not found is dropped whole, numbers and texts alike, so no half-set
  // range remains.
  term.m_ui64RangeLow = 0;
  term.m_ui64RangeHigh = 0;
  EmptyText(low);
  EmptyText(high);
}

CountryProcessor::NumberedScopeOutcome CountryProcessor::SearchNumberedScopes(
    const ProcessorTokenList& tokens) {
  NumberedScopeOutcome outcome;
  const std::int32_t c = m_eCountry;
  if (c != Country::kHKG && c != Country::kTWN && c != Country::kMAC) return outcome;
  // The first match state is read afresh: the reading may add states.
  auto match = [this](std::int64_t kind) -> const ElementMatch* {
    return m_matchStates.Count() != 0 ? m_matchStates[0].MatchAt(0, kind) : nullptr;
  };
  auto score = [&match](std::int64_t kind) {
    const ElementMatch* m = match(kind);
    return m == nullptr ? 0 : m->m_i32Score;
  };
  const ElementMatch* locality = match(kTermLocality);
  // A good enough first match makes the search needless: a locality from 800000 up, unless its
  // quality is 8, or a street or building from 950000 up.
  if (locality != nullptr && locality->m_i32Score > 799999 && locality->m_i32Quality != 8) {
    return outcome;
  }
  if (score(kTermStreet) > 949999 || score(kTermBuilding) > 949999) return outcome;
  // Prefixes run from 1_ to 150_ for Hong Kong and to 10_ for Taiwan and Macau. With at most ten
  // tokens that is up to 1500 tries.
  const std::int32_t n = c == Country::kHKG ? 150 : 10;
  bool first = true;
  bool found = false;
  const std::uint64_t count = tokens.Count() < 10 ? tokens.Count() : 10;
  for (std::int32_t k = 1; k <= n; ++k) {
    UniString prefix = UniString::ConstructFromNumber(m_pAllocator, static_cast<std::uint32_t>(k));
    prefix.AppendCodePoint(u'_');
    for (std::uint64_t t = 0; t < count; ++t) {
      const ProcessorToken& token = *tokens[t];
      const std::uint32_t length = token.m_usText.GetCharLength();
      // The first two tokens are tried at any length, later ones only from seven characters up.
      if (t > 1 && length <= 6) continue;
      MatchNumberedVariant(token, prefix, k, n, 2, first, found);
      if (found && length > 4) outcome.longTokenAfterHit = true;
    }
  }
  if (!found) return outcome;
  SearchResultsAgain(500);
  // `score` fetches the match again on each call, so these values come from the repeated search,
  // not from the tests above.
  outcome.strongAfterSearch = score(kTermStreet) > 880000 || score(kTermBuilding) > 880000;
  return outcome;
}

// Only ever raises the two flags; a search without a hit leaves them as they were.
void CountryProcessor::SearchNumberedVariants() {
  if (m_stSavedStatesInUse == 0 || m_matchStates.Count() == 0) return;
  const NumberedScopeOutcome outcome = SearchNumberedScopes(m_lstTermTokens);
  if (outcome.longTokenAfterHit) m_bNumberedVariantFound = 1;
  if (outcome.strongAfterSearch) m_bResultSettled = 1;
}

void CountryProcessor::MatchNumberedVariant(const ProcessorToken& token, const UniString& prefix,
                                            std::int32_t k, std::int32_t n, std::int32_t mode,
                                            bool& first, bool& found) {
  // The group step puts its tries into the token's text: a copy keeps the
  // caller's list as it is.
  ProcessorToken tried(m_pAllocator, token);
  AddTermGroup(tried, prefix, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(n), mode,
               first, found, false);
}

void CountryProcessor::SearchResultsAgain(std::int32_t limit) {
  // A negative limit becomes 0, since a plain cast to unsigned would turn it into a huge one.
  ExpandReferenceGroups(limit > 0 ? static_cast<std::uint64_t>(limit) : 0, false, false);
}

// The first country case that fits takes the text and returns; whatever fits none ends as a
// residue entry. `s` equals the entry count when no street has level 1, so `hasStreet` must be
// checked before `s` is used.
void CountryProcessor::PlaceStreetRemainder(CandidateRecord& candidate, MatchState& state,
                                            const UniString& text) {
  std::uint64_t s = 0;
  while (s < candidate.streetEntries.Count() && candidate.GetStreetLevel(s) != 1) ++s;
  const bool hasStreet = s < candidate.streetEntries.Count();
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  const std::int32_t c = m_eCountry;
  if ((c == Country::kMEX || c == Country::kTUR) && hasStreet) {
    candidate.SetStreetElementListText(s, 9, text);
    if (street != nullptr) street->m_i32OriginCode = 6;
    return;
  }
  if (c == Country::kCHN && candidate.buildingEntries.Count() == 0) {
    candidate.AddBuilding(text, 0, 0);
    if (ElementMatch* building = state.MatchAt(0, kTermBuilding)) {
      building->m_i32Kind = 2;
      building->m_i32Quality = 4;
    }
    return;
  }
  if (c == Country::kJPN && hasStreet && IsAllDigitClass(text) &&
      candidate.GetStreetPartCount(s) == 0) {
    const std::uint64_t part = candidate.AddStreetPart(s, 0, 0);
    candidate.SetStreetPartElementListText(s, part, 0, text);
    state.m_aResults[0].m_i32Kind = 2;
    state.m_aResults[0].m_i32Quality = 4;
    return;
  }
  const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
  candidate.SetResidueElementListText(r, 0, text);
  // The residue takes over the street's token info, which ties it to the street it was left over
  // from.
  if (hasStreet) candidate.SetResidueTokenInfo1(r, candidate.GetStreetTokenInfo1(s));
  // The street match is regraded only when the input itself held a street entry.
  if (m_inputCandidate.GetStreetCount() != 0 && street != nullptr) {
    street->m_i32Kind = 4;
    street->m_i32Quality = 7;
  }
}

}  // namespace QV
