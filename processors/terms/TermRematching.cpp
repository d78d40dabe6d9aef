// Re-matching of a weak term on other levels and rows, and the matcher of
// province terms against one row.

#include "processors/base/CountryProcessor.h"
#include "processors/matching/MatchDetailExchange.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Gives a search term further chances to find its input term. RematchTermWithLimit retries the
// term's own row first and then other rows, each time with a minimum score, and stops looking once
// the term reaches this value. MatchTermAgainstRow compares one term with the input terms of one
// row, trying plain text equality before the costlier scorer. Both work on the score stored in the
// term, so what an earlier attempt reached decides whether a later one still runs.
constexpr std::int32_t kRematchEnough = 920000;

// The rows a weak term of kinds 0 to 4 is tried against, in order.
constexpr std::int64_t kRematchRows[4][3] = {
    {kTermOrganization, kTermBuilding, kTermSubBuilding},  // street, delivery service
    {kTermSubBuilding, kTermOrganization, kTermStreet},    // building
    {kTermBuilding, kTermOrganization, kTermStreet},       // sub-building
    {kTermStreet, kTermBuilding, kTermSubBuilding},        // organization
};

// Countries whose names are compared without blanks and hyphens.
bool ComparesJoinedNames(std::int32_t c) {
  switch (c) {
    case Country::kBGR: case Country::kBLR: case Country::kCHN: case Country::kGRC:
    case Country::kHKG: case Country::kJPN: case Country::kKAZ: case Country::kKOR:
    case Country::kMAC: case Country::kMDA: case Country::kMKD: case Country::kRUS:
    case Country::kTWN: case Country::kUKR:
      return true;
    default:
      return false;
  }
}

// Works on a copy, so the caller's text keeps its separators. "A-B C" becomes "ABC".
UniString Joined(const UniString& text) {
  UniString out(text.GetAllocator(), text);
  out.RemoveCodePoint(u' ');
  out.RemoveCodePoint(u'-');
  return out;
}

// Testing one side is enough, as equal texts are both empty or both filled. Without the test, two
// terms that lack a variant would count as equal.
bool EqualNonEmpty(const UniString& a, const UniString& b) {
  return !a.IsEmpty() && SameUnits(a, b);
}

}  // namespace

void CountryProcessor::RematchTermWithLimit(SearchTerm& term) {
  const std::int64_t kind = term.m_i64Kind;
  const std::int64_t level = term.m_i64SubKind;
  if (kind < kTermStreet || kind > kTermLocality) return;
  std::int32_t limit = GetScoreLimit(kind, level);
  const std::int32_t bound = kind == kTermLocality ? 800000 : 880000;
  if (m_eCountry == Country::kJPN && kind == kTermStreet && level == 1) return;
  // Only streets of sub-kind 0 go to the street matcher; streets of other sub-kinds are matched by
  // words like the remaining kinds.
  const bool streetMatcher = kind == kTermStreet && level == 0;
  auto match = [&](std::int64_t row, std::int32_t minimum, bool sameLevel) {
    if (streetMatcher) {
      MatchStreetTerm(term, row, minimum, sameLevel);
    } else {
      MatchTermWords(term, row, minimum, sameLevel);
    }
  };
  // The own row is retried for a score below the bound, for exactly 900,000 in fast completion, or
  // for a term not linked at its own level.
  if (term.m_i32Score < bound ||
      (m_eProcessMode == kProcessFastCompletion && term.m_i32Score == 900000) ||
      !IsLinkedAtOwnLevel(term)) {
    // The raised limit also feeds the minimum for the other rows further down.
    if (term.m_i32Score > limit) limit = term.m_i32Score;
    match(kind, limit, false);
  }
  if (m_eCountry == Country::kDEU && kind == kTermStreet &&
      GetInputRecord().GetStreetCount() != 0) {
    return;
  }
  if (m_eProcessMode == kProcessFastCompletion && GetOptimizationLevel() != 1) return;
  if (m_eCountry != Country::kFRA && kind == kTermOrganization && level > 1) return;
  if (m_candidateSets.PostalCodeHits().Count() == 0 && (m_ui16SettingFlags & 0x4) != 0) return;
  // One text of three or more characters is enough to go on to the other rows.
  if (term.m_usKeyText.GetCharLength() <= 2 && TermText(term).GetCharLength() <= 2 &&
      NormalizedText(term).GetCharLength() <= 2) {
    return;
  }
  // A match in a foreign row has to clear the limit by a margin. The descriptor bit of the term's
  // own kind widens it from 150,000 to 250,000, except in Great Britain.
  std::int64_t minimum = limit + 150000;
  if (m_eCountry != Country::kGBR) {
    const std::uint32_t summary = m_ui32TermDescriptorSummary;
    if ((kind == kTermStreet && (summary & 0x4) != 0) ||
        (kind == kTermBuilding && (summary & 0x2) != 0) ||
        (kind == kTermSubBuilding && (summary & 0x100) != 0) ||
        (kind == kTermOrganization && (summary & 0x1) != 0)) {
      minimum = limit + 250000;
    }
  }
  // A limit of 750,000 gives 900,000, while 850,000 would give 1,000,000 and is capped at 950,000.
  const auto m = static_cast<std::int32_t>(minimum < 950000 ? minimum : 950000);
  if (term.m_i32Score >= kRematchEnough) return;
  // Localities must leave here: the row table ends with organizations and has no entry for them.
  if (kind == kTermLocality) {
    MatchTermWords(term, kTermProvince, m, true);
    if (term.m_i32Score < kRematchEnough) MatchTermWords(term, kTermProvince, m, false);
    return;
  }
  // Streets and delivery services share entry 0; each later kind uses the entry one below its
  // number.
  const std::int64_t* rows = kRematchRows[kind <= kTermDeliveryService ? 0 : kind - 1];
  for (int n = 0; n < 3; ++n) {
    // Each row is tried with sameLevel set first, and without it only if the score is still too
    // low.
    match(rows[n], m, true);
    if (term.m_i32Score < kRematchEnough) match(rows[n], m, false);
    if (term.m_i32Score >= kRematchEnough) return;
  }
}

void CountryProcessor::MatchTermAgainstRow(SearchTerm& term, std::int64_t row,
                                           std::int64_t levelIndex, bool sameLevel) {
  if (row < 0 || row >= kInputTermRowCount) return;
  // An equal text found in a row the input filled itself scores 20,000 less than an exact match.
  const std::int32_t deduction = row != kTermProvince && HasInputElement(row) ? 20000 : 0;
  MatchFlags detail;
  std::int32_t s = 0;
  const std::uint64_t current = m_matchState.m_stCurrentCandidate;
  InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    const auto column = static_cast<std::int64_t>(i);
    if (m_bRestrictToCurrent != 0 && !TestBit(input.m_bsCandidates, current)) continue;
    // Cyrillic starts at 0x400, so a Cyrillic input text is not compared with a term that has no
    // such character.
    if (m_eCountry == Country::kRUS && TermText(input).HasCharAbove(0x3FF) &&
        !TermText(term).HasCharAbove(0x3FF)) {
      continue;
    }
    // With the deduction, a term that already has 979,950 is closed to further comparison. Input
    // terms already linked in the match state are passed over, so one is not claimed twice.
    const bool open = deduction + term.m_i32Score < 999950 &&
                      (ElementSlot(input) == levelIndex + 1) == sameLevel &&
                      !IsInputTermMatched(m_matchState, row, column, false) &&
                      !NormalizedText(input).IsEmpty();
    if (open) {
      if (!(m_eCountry == Country::kCAN && m_bRestrictToCurrent == 0)) {
        // Variant and tail texts are compared crosswise, because the two sides may hold the same
        // form in different fields.
        const bool equal =
            (EqualNonEmpty(VariantText(term), VariantText(input)) ||
             EqualNonEmpty(VariantText(term), TailText(input)) ||
             EqualNonEmpty(VariantText(term), NormalizedText(input))) ||
            (EqualNonEmpty(TailText(term), TailText(input)) ||
             EqualNonEmpty(TailText(term), VariantText(input)) ||
             EqualNonEmpty(TailText(term), NormalizedText(input))) ||
            SameUnits(TermText(input), TermText(term));
        if (equal) {
          const std::int32_t e = kExactScore - deduction;
          if (deduction != 0) {
            CandidateMatch* own = EnsureMatchRows(levelIndex);
            if (own != nullptr) own->m_bProvinceFromLocality = 1;
          }
          if (e > term.m_i32Score) {
            LinkSearchTermToInputTerm(term, e, row, column);
            term.m_mfMatch = detail;
          }
          // An equal text ends the search even when the term keeps its earlier, better link.
          return;
        }
      }
      // At least one side must contain a blank or hyphen, otherwise joining would change nothing.
      // A hit here earns the full exact score without the deduction.
      if (ComparesJoinedNames(m_eCountry) && !TermText(input).HasCharAbove(0xFF) &&
          (TermText(input).FindChar(u' ', 0) >= 0 || TermText(input).FindChar(u'-', 0) >= 0 ||
           NormalizedText(term).FindChar(u' ', 0) >= 0 ||
           NormalizedText(term).FindChar(u'-', 0) >= 0) &&
          SameUnits(Joined(NormalizedText(term)), Joined(TermText(input)))) {
        if (term.m_i32Score < kExactScore) {
          LinkSearchTermToInputTerm(term, kExactScore, row, column);
          term.m_mfMatch = detail;
        }
        return;
      }
      // As in the word matching, the scorer's detail goes to the call's own.
      ExchangeMatchDetails(term.m_mfMatch, detail);
      TermScoreRecord record;
      s = ScoreTermAgainstReference(term, input, row, record);
      ExchangeMatchDetails(term.m_mfMatch, detail);
      if (s > term.m_i32Score) {
        // A score between the old one and 800,000 stays without a link.
        term.m_i32Score = s;
        // Going from 600,000 to 700,000 changes only the score, and the next input term then has
        // to beat 700,000.
        if (s >= 800000) {
          LinkSearchTermToInputTerm(term, s, row, column);
          term.m_mfMatch = detail;
        }
      }
    }
    if (s >= kExactScore) return;
  }
}

}  // namespace QV
