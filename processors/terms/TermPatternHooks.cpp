// Country choices of which input texts get variant patterns, which rows
// give the default search tokens, how the candidate sets are used after the
// ranking, and the result steps that the countries may replace.
//
// The texts of a term, as these hooks number them: text 0 the entry text,
// text 1 the full (working) text, text 2 the normalised text, text 3 the
// normalised key.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

bool HasBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

bool IsOneOf(std::int32_t country, std::initializer_list<std::int32_t> countries) {
  for (std::int32_t c : countries) {
    if (c == country) return true;
  }
  return false;
}

// The countries whose street, building and sub-building texts of several
// words get patterns.
bool BuildsWordPatterns(std::int32_t country) {
  return IsOneOf(country, {Country::kMYS, Country::kSGP, Country::kKOR, Country::kCOL,
                           Country::kFRA, Country::kGBR});
}

}  // namespace

void CountryProcessor::BuildTermVariants(InputTerm& term, std::int64_t row) {
  const auto build = [&](const UniString& text) {
    m_wordContext.ExtractNumbers(text, term.m_usPattern1, term.m_usPattern2);
  };
  const UniString& text1 = FullText(term);
  const UniString& text2 = NormalizedText(term);
  const bool korea = m_eCountry == Country::kKOR;
  if (BuildsWordPatterns(m_eCountry)) {
    if (row != kTermStreet && row != kTermBuilding && row != kTermSubBuilding) return;
    if (HasBlank(text1)) {
      build(text1);
    } else if (!text1.IsEmpty()) {
      if (korea) build(text2);
    } else if (HasBlank(text2) || korea) {
      build(text2);
    }
    if (row == kTermStreet && !term.m_usPattern1.IsEmpty()) m_bStreetPatternFlag = 1;
    return;
  }
  if (row != kTermStreet) return;
  if (m_eCountry == Country::kTWN || (m_eCountry == Country::kARM && HasBlank(text1))) {
    build(text1);
    if (!term.m_usPattern1.IsEmpty()) m_bStreetPatternFlag = 1;
  } else if (m_eCountry == Country::kTHA && HasBlank(text1)) {
    build(TermText(term));
    m_bThaiPatternFlag = 1;
  }
}

void CountryProcessor::BuildStreetTermVariants(InputTerm& term) {
  const auto build = [&](const UniString& text) {
    m_wordContext.ExtractNumbers(text, term.m_usPattern1, term.m_usPattern2);
  };
  const UniString& text1 = FullText(term);
  if (IsOneOf(m_eCountry, {Country::kMYS, Country::kSGP, Country::kCOL, Country::kFRA,
                           Country::kGBR})) {
    if (HasBlank(text1)) {
      build(text1);
      if (m_eCountry == Country::kCOL) PrepareColombianStreetTerm(term);
    } else if (text1.IsEmpty() && HasBlank(NormalizedText(term))) {
      build(NormalizedText(term));
    }
  } else if (m_eCountry == Country::kARM) {
    if (!HasBlank(text1)) build(text1);
  } else if (m_eCountry == Country::kKOR) {
    if (!text1.IsEmpty()) build(text1);
  } else if (m_eCountry == Country::kTHA) {
    if (!NormalizedKey(term).IsEmpty()) build(NormalizedKey(term));
  }
}

void CountryProcessor::BuildDefaultSearchTerms() {
  if ((m_ui16ReferenceOptions & 0x40) != 0) TokenizeRowTerms(kTermStreet);
  TokenizeRowTerms(kTermBuilding);
  if ((m_ui16ReferenceOptions & 0x200) != 0) TokenizeRowTerms(kTermSubBuilding);
  if ((m_ui16ReferenceOptions & 0x400) != 0) TokenizeRowTerms(kTermOrganization);
  if (m_tlSearchTokens.Count() == 0) {
    TokenizeRowTerms(kTermStreet);
    TokenizeRowTerms(kTermOrganization);
  }
}

bool CountryProcessor::FinishCandidateSets() {
  if (m_eCountry == Country::kIND) return false;
  // A postal code at least three characters shorter than the country's
  // gives no full postal-code sets, only the sets of its prefix.
  const InputTermRow& postal = m_inputTermRows[kTermPostalCode];
  bool allShort = postal.Count() != 0;
  for (std::uint64_t t = 0; t < postal.Count() && allShort; ++t) {
    allShort = m_bPostalCodeLength >= postal[t].m_usEntryText.GetCharLength() + 3;
  }
  if (allShort) {
    m_ui8CandidateSetFlags = static_cast<std::uint8_t>((m_ui8CandidateSetFlags & ~1u) | 2u);
  }
  if (m_eCountry == Country::kSGP && (m_ui32TermSummary & 0x611f) == 0) {
    // The postal code names the address: its main sets are built and read,
    // in place of the generic search.
    BuildMainSets(0);
    m_candidateSets.BuildCandidateSets(false);
    for (std::uint64_t s = 0; s < MainSetCount(); ++s) ReadMainSet(s);
    return true;
  }
  if (m_eCountry == Country::kCOL) {
    InputTermRow& streets = m_inputTermRows[kTermStreet];
    for (std::uint64_t t = 0; t < streets.Count(); ++t) PrepareColombianStreetTerm(streets[t]);
  }
  return false;
}

// The Colombian preparation of a street input term before its patterns
// and the candidate sets are read: a Colombian processor adjusts the term
// here; the base leaves it as it is.
void CountryProcessor::PrepareColombianStreetTerm(InputTerm& /*term*/) {}

// Result 0 is written in full (its statuses too), also when it is the
// only result a weak state leaves.
void CountryProcessor::PrepareResultSlot0(MatchState& state) {
  PrepareResultSlot(0, state.m_stCurrentCandidate, state, false);
}

void CountryProcessor::PrepareItalianStreetLevels(CandidateRecord& result, MatchState& state) {
  if (m_eCountry == Country::kITA) ReleaseUpperStreetLevels(result, state, false);
}

}  // namespace QV
