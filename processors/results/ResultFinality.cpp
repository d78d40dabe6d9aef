// Whether the current result is final for the result-list merging: only a
// first pass asks; Spain, the matched street against its reference text,
// China, the Czech and Slovak buildings, the general completeness test and
// the country tails of Taiwan and Colombia decide.

#include "processors/base/CountryProcessor.h"
#include "processors/rules/CountryRuleTexts.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using country_rules::HasLetterClass;
using country_rules::HasNonLatin1;
using country_rules::IsAllDigitClass;

// The numeric value of a text without its full stops (its Roman-numeral
// value; 0 when it is none).
std::uint32_t NumeralValue(const UniString& text, UniString& stripped) {
  stripped.AssignOrClear(text);
  stripped.RemoveCodePoint(u'.');
  bool ok = false;
  const std::uint32_t value = stripped.ParseRomanNumeral(&ok);
  return ok ? value : 0;
}

bool HoldsLettersOrWideCharacters(const UniString& text) {
  return HasLetterClass(text) || HasNonLatin1(text);
}

}  // namespace

// An organisation match that holds no row, is of quality 9 at most and has
// no second link leaves nothing open.
bool CountryProcessor::IsOrganizationOpenEnded(const MatchState& state) const {
  const ElementMatch* o = state.MatchAt(0, kTermOrganization);
  return o != nullptr && o->m_i64InputTermRow < 0 && o->m_i32Quality <= 9 &&
         o->m_bSecondLink == 0;
}

// The matched street text against the reference text kept for it: SVN
// "CESTA", the numeric values, the Thai texts, the normalised Turkish texts.
bool CountryProcessor::StreetDiffersFromReference(const ElementMatch& street) const {
  const UniString& matched = street.m_usText;
  const UniString& reference = m_usStreetReferenceText;
  if (m_eCountry == Country::kSVN && matched.FindAscii("CESTA", 0) >= 0) return true;
  UniString a(m_pAllocator);
  UniString b(m_pAllocator);
  const std::uint32_t matchedValue = NumeralValue(matched, a);
  const std::uint32_t referenceValue = NumeralValue(reference, b);
  if (matchedValue != 0 && referenceValue != 0 && matchedValue != referenceValue) return true;
  if ((b.IsEmpty() || IsAllDigitClass(b)) && IsAllDigitClass(a)) return true;
  if (matchedValue == 0 && referenceValue != 0) return true;
  if (m_eCountry == Country::kTHA &&
      !(HoldsLettersOrWideCharacters(matched) && HoldsLettersOrWideCharacters(reference)) &&
      !SameUnits(matched, reference)) {
    return true;
  }
  if (m_eCountry == Country::kTUR) {
    a.AssignOrClear(matched);
    b.AssignOrClear(reference);
    for (UniString* t : {&a, &b}) {
      t->RemoveWhiteSpace();
      t->NormalizeForCompare(false);
    }
    if (!SameUnits(a, b)) return true;
  }
  return false;
}

bool CountryProcessor::IsResultFinal() {
  // Only a single kept state can end the search.
  if (RankedStateCount() != 1) return true;
  const MatchState& m = m_matchState;
  const ElementMatch* s = m.MatchAt(0, kTermStreet);
  const ElementMatch* b = m.MatchAt(0, kTermBuilding);
  const ElementMatch* o = m.MatchAt(0, kTermOrganization);
  if (s == nullptr || b == nullptr || o == nullptr) return true;
  const std::uint64_t rows = m.m_rows.Count();
  // 1. Spain: under a weak building and organisation a weak street, or a
  // street of quality 7 up to 819,999, is final; a stronger one goes on to
  // the reference-text test as every country's.
  if (m_eCountry == Country::kESP && m_bStateEspFlag == 0 && b->IsWeak() && o->IsWeak() &&
      m.m_aResults[2].m_i32Quality <= 8) {
    if (s->IsWeak() || (s->m_i32Quality == 7 && s->m_i32Score <= 819999)) return true;
  }
  // 2. The matched street against its reference text.
  if (s->m_usText.IsEmpty()) {
    if (IsOrganizationOpenEnded(m)) return true;
  } else if (s->m_i32Quality == 7 && s->m_i32Index >= 0) {
    if (StreetDiffersFromReference(*s)) return true;
    if (IsOrganizationOpenEnded(m)) return true;
  }
  // 3. China; the Czech and Slovak buildings.
  if (m_eCountry == Country::kCHN) {
    const ElementMatch* l3 = rows > 2 ? m.MatchAt(2, kTermLocality) : nullptr;
    if (m.m_emPostalCode.m_i32Quality == 13 && l3 != nullptr && l3->m_i32Quality <= 7 &&
        l3->m_bSecondLink == 0 && l3->m_i32Score <= 350000) {
      return true;
    }
    if (s->m_i32Quality == 7) return true;
    if (b->m_i32Kind != 0 && b->m_usText.IsEmpty()) {
      const InputTermRow& streets = m_inputTermRows[kTermStreet];
      for (std::uint64_t t = 0; t < streets.Count(); ++t) {
        const UniString& text = TermText(streets[t]);
        if (text.GetCharLength() > s->m_usText.GetCharLength() && text.StartsWith(s->m_usText)) {
          return true;
        }
      }
    }
  } else if (m_eCountry == Country::kCZE || m_eCountry == Country::kSVK) {
    if (b->m_i32Quality != 13 &&
        (m.m_aResults[0].m_i32Kind == 3 || m.m_aResults[0].m_i32Quality == 8)) {
      return true;
    }
  }
  // 4. The general completeness test; 5. the country tails.
  const bool complete = IsStreetMatchComplete(m);
  if (complete) return true;
  if (m_eCountry == Country::kTWN) {
    const ElementMatch* s2 = rows > 1 ? m.MatchAt(1, kTermStreet) : nullptr;
    return s2 != nullptr && s2->m_i32Kind == 2;
  }
  if (m_eCountry == Country::kCOL) return s->m_i32Quality == 7;
  return complete;
}

// A street match is complete when the first row's street match carries a
// final quality code (above 9: exact or a reference class mark).
bool CountryProcessor::IsStreetMatchComplete(const MatchState& state) {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  return street != nullptr && street->m_i32Quality > 9;
}

}  // namespace QV
