// Text helpers of the country processor that live beside the country
// rules: the split of a trailing street-type word off a street text, the
// Colombian rewrite of street names whose numbers and letters the input
// wrote apart (CLL 45 SUR 12 A is CL 45S 12A), the city-state candidate
// flag, the Czech digits-only building test, the Turkish street-type terms
// and the place of a text left over from a partly matched street.

#include "processors/CountryProcessor.h"

#include "processors/CountryRuleTexts.h"
#include "processors/TermKeyRoles.h"
#include "processors/TermBase.h"
#include "processors/ProcessorWordConstants.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

#include <cstring>

namespace QV {

using namespace country_rules;

namespace {

bool HasNonAsciiLetter(const UniString& word) {
  for (std::uint32_t i = 0; i < word.GetCharLength(); ++i) {
    if (!IsAsciiLetter(word.CodePointAt(static_cast<std::int32_t>(i)))) return true;
  }
  return false;
}

void AppendAsciiChar(UniString& text, char c) {
  const char piece[2] = {c, '\0'};
  text.AppendAscii(piece);
}

}  // namespace

bool CountryProcessor::SplitTrailingStreetWord(UniString& name, UniString& type,
                                               const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (const char* word : kStreetWords) {
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(word));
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
        ++numbered;
        AppendWord(out, word);
        afterNumber = false;
      }
      continue;  // digits mixed only with other characters (12-30) are dropped
    }
    if (HasNonAsciiLetter(word)) continue;
    if (!afterNumber) {
      AppendWord(out, word);
      continue;
    }
    if (word.EqualsAscii("SUR")) {
      AppendAsciiChar(out, 'S');
    } else if (word.EqualsAscii("BIS")) {
      AppendAsciiChar(out, 'B');
    } else if (word.GetCharLength() > 3) {
      AppendWord(out, word);
    } else {
      out.Append(word);
    }
    afterNumber = false;
  }
  if (numbered < 2 || out.HasSameUnits(text)) return false;
  text = out;
  return true;
}

void CountryProcessor::MarkCityStateCandidate(const CandidateRecord& candidate) {
  if (m_eCountry != Country::kSGP && m_eCountry != Country::kHKG) return;
  if (candidate.m_stListIndex < kCandidateTableSize) {
    m_aCandidateTable[candidate.m_stListIndex].m_ui32Flags |= 0x40;
  }
}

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
  if (hasStreet) candidate.SetResidueTokenInfo1(r, candidate.GetStreetTokenInfo1(s));
  if (m_inputCandidate.GetStreetCount() != 0 && street != nullptr) {
    street->m_i32Kind = 4;
    street->m_i32Quality = 7;
  }
}

}  // namespace QV
