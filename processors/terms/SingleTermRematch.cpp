// Small repair steps on one element of the current match: a search term
// scored afresh, the organisation term of an otherwise perfect match,
// post-office-box spellings and the clamped subtraction.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

std::int32_t SubtractClampedAtZero(std::int32_t& value, std::int32_t amount) {
  value = amount < value ? value - amount : 0;
  return value;
}

SearchTerm& CountryProcessor::RematchSearchTerm(std::int64_t kind, std::int64_t subKind) {
  SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, subKind)];
  if ((FullText(term).IsEmpty() && term.m_usKeyText.IsEmpty()) || kind < 0 ||
      kind >= CandidateMatch::kGroups) {
    return term;
  }
  CandidateMatch* row = EnsureMatchRows(subKind);
  if (row == nullptr) return term;
  ElementMatch& match = row->m_aMatches[kind];
  // The variant base of the record's code survives the reset.
  const std::int32_t rematched = match.m_i32CountValue;
  match.Reset(false);
  if (HasCoveringInputTerm(kind, subKind, m_matchState.m_stCurrentCandidate, false)) {
    match.m_i32Kind = 1;
  }
  const std::int32_t old = term.m_i32Score;
  LinkSearchTermToInputTerm(term, 0, -1, -1);
  const std::int32_t limit = GetScoreLimit(kind, subKind);
  if (kind != 0 || subKind != 0) {
    MatchTermWords(term, kind, limit, true);
    if (term.m_i32Score <= 879999) RematchTermWithLimit(term);
  } else {
    // The main street term: a text without characters above U+00FF is
    // scored as written in Latin letters.
    const std::int64_t latin = FullText(term).HasCharAbove(0xFF) ? 0 : 1;
    ScoreSearchTermAgainstInput(term, kTermStreet, latin, limit, 1, 1);
  }
  FillElementMatch(match, term, m_i32CurrentReferenceId);
  match.ClassifyScore(false);
  match.m_i32CountValue = rematched;
  if (term.m_i32Score < old && !FullText(term).IsEmpty()) EmptyText(FullText(term));
  return term;
}

void CountryProcessor::RematchOrganizationTerm() {
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (m_matchState.m_emPostalCode.m_i32Score != kExactScore || street == nullptr ||
      !(street->m_i32Quality == 8 || street->m_i32Score > 879999)) {
    return;
  }
  if ((m_ui16SettingFlags & 0x8) != 0 && m_matchState.m_aResults[0].m_i32Quality != 13) return;
  SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermOrganization, 0)];
  ElementMatch& match = EnsureMatchRows(0)->m_aMatches[kTermOrganization];
  LinkSearchTermToInputTerm(term, 0, -1, -1);
  LinkElementMatchToInput(match, -1, -1);
  MatchTermWords(term, kTermOrganization, GetScoreLimit(kTermOrganization, 0) - 300000, true);
  if (term.m_i32Score > 450000) {
    term.m_i32Score = term.m_i32Score / 5 * 2 + 600000;
  }
  FillElementMatch(match, term, m_i32CurrentReferenceId);
  match.ClassifyScore(false);
  EmptyText(FullText(term));
}

bool CountryProcessor::IsPostOfficeBoxText(const UniString& text) {
  for (const char* form : {"POBOX", "PO BOX", "P O BOX", "P.O. BOX", "P.O.BOX"}) {
    if (text.EqualsAscii(form)) return true;
  }
  return false;
}

}  // namespace QV
