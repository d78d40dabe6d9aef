// The street of a candidate trimmed to the reference name it matched: a
// matched street text longer than the reference's loses what the reference
// does not hold (the whole tail at once in the countries of wide scripts,
// word by word or character by character elsewhere while the score holds).

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

std::int32_t Length(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

// The countries whose wide-script street texts are cut to the reference at
// once.
bool CutsWideScriptStreets(std::int32_t country) {
  switch (country) {
    case Country::kCHN:
    case Country::kTHA:
    case Country::kTWN:
    case Country::kHKG:
    case Country::kKOR:
    case Country::kMAC:
    case Country::kJPN:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CountryProcessor::RewriteCandidateStreet(CandidateRecord& candidate, MatchState& /*state*/,
                                              const UniString& text) {
  if (candidate.GetStreetCount() == 0) return;
  std::uint64_t s = candidate.FindStreetEntryByLevel(0x1, true);
  if (s >= candidate.GetStreetCount()) s = 0;
  for (int e = 1; e <= 9; ++e) candidate.GetStreetElementList(s, e).Clear();
  candidate.SetStreetElementListText(s, 0, text);
}

void CountryProcessor::TrimStreetToReference(CandidateRecord& candidate, MatchState& state) {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Quality != 7 || street->m_i64InputTermRow != -1 ||
      street->m_i32Index < 0 || m_bStreetReferenceExtras != 0 || candidate.GetStreetCount() == 0) {
    return;
  }
  UniString m(m_pAllocator, street->m_usText);
  UniString r(m_pAllocator, m_usStreetReferenceText);
  if (m.IsEmpty() || r.IsEmpty()) return;
  UniString input(m_pAllocator);
  std::uint64_t s = candidate.FindStreetEntryByLevel(0x1, true);
  if (s >= candidate.GetStreetCount()) s = 0;
  candidate.GetFullStreetText(s, input);
  // 1. Wide scripts: the reference found at the end (two characters more at
  // least) or at the start of the matched text is all that stays.
  if (CutsWideScriptStreets(m_eCountry) && input.HasCharAbove(0xFF)) {
    const bool atEnd = Length(m) >= Length(r) + 2 && m.EndsWith(r);
    if (atEnd || (Length(m) > Length(r) && m.StartsWith(r))) {
      RewriteCandidateStreet(candidate, state, r);
    }
    return;
  }
  // 2. The longer matched text is shortened from its end while the score
  // against the reference, less 8,000 per character it falls short of the
  // input, does not drop; a street word ends the shortening.
  if (Length(m) <= Length(input)) return;
  ToUpperIfLower(m);
  ToUpperIfLower(r);
  std::int32_t best = ScoreStreetNamePair(m, r);
  if (best >= kExactScore) return;
  UniString kept(m_pAllocator, m);
  UniString current(m_pAllocator, m);
  while (Length(current) > 1) {
    if (m_bStreetReferenceByCharacters != 0) {
      current.Truncate(Length(current) - 1);
      current.TrimTrailing();
    } else {
      if (current.FindChar(u' ', 0) < 0) break;
      UniString dropped = UniString::TakeLastWord(current);
      current.TrimTrailing();
      if (IsElementKeyword(dropped, m_eCountry, 1, false)) break;
    }
    if (current.IsEmpty()) break;
    std::int64_t score = ScoreStreetNamePair(current, r);
    const std::int64_t shortfall = static_cast<std::int64_t>(Length(input)) - Length(current);
    if (shortfall > 0) score -= 8000 * shortfall;
    if (score < best) continue;
    best = static_cast<std::int32_t>(score);
    kept.AssignOrClear(current);
  }
  if (!SameUnits(kept, m)) RewriteCandidateStreet(candidate, state, kept);
}

}  // namespace QV
