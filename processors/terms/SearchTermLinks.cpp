// Links from search terms and element matches to input terms, the equal-text
// link of an element match, the qualifier penalty and the high-quality id
// list.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The input term at (row, column); null outside the rows.
InputTerm* InputTermAt(InputTermRow (&rows)[kInputTermRowCount], std::int64_t row,
                       std::int64_t column) {
  if (row < 0 || row >= kInputTermRowCount || column < 0) return nullptr;
  InputTermRow& terms = rows[row];
  if (static_cast<std::uint64_t>(column) >= terms.Count()) return nullptr;
  return &terms[static_cast<std::uint64_t>(column)];
}


}  // namespace

// Appends a term of the given kind and level to the list. The return value is 0 on each call, not
// the new term's position.
std::uint64_t CountryProcessor::AddSearchTerm(std::int64_t kind, std::int64_t levelIndex) {
  m_searchTerms.AppendNew(m_eCountry, kind, levelIndex);
  return 0;
}

// Stores the score in every case, then the link. Row -1 unlinks: the pointer becomes null and the
// column -1, while the stored row keeps its old value. A row or column outside the input terms is
// stored as given with a null pointer, so callers have to test the pointer.
void CountryProcessor::LinkSearchTermToInputTerm(SearchTerm& term, std::int32_t score,
                                                 std::int64_t row, std::int64_t column) {
  term.m_i32Score = score;
  if (row == -1) {
    term.m_pInputTerm = nullptr;
    term.m_i64InputTermColumn = -1;
    return;
  }
  term.m_i64InputTermRow = row;
  term.m_i64InputTermColumn = column;
  term.m_pInputTerm = InputTermAt(m_inputTermRows, row, column);
}

void CountryProcessor::LinkElementMatchToInputTerm(ElementMatch& match, std::int32_t score,
                                                   std::int64_t row, std::int64_t column) {
  match.m_i32Score = score;
  LinkElementMatchToInput(match, row, column);
}

// Links without touching the score, unlike LinkElementMatchToInputTerm. Besides the position it
// takes over the input term's candidate set and works out m_bMadeByRule from it.
void CountryProcessor::LinkElementMatchToInput(ElementMatch& match, std::int64_t row,
                                               std::int64_t column) {
  if (row == -1) {
    match.m_pInputTerm = nullptr;
    match.m_i64InputTermColumn = -1;
    return;
  }
  match.m_i64InputTermRow = row;
  match.m_i64InputTermColumn = column;
  match.m_pInputTerm = InputTermAt(m_inputTermRows, row, column);
  // Cleared before the null test, so a relink to a position without an input term does not keep
  // the flag of the former link.
  match.m_bMadeByRule = 0;
  if (match.m_pInputTerm == nullptr) return;
  const ZBRL::BitSet& holders = match.m_pInputTerm->m_bsCandidates;
  match.m_bsCandidates.Assign(holders);
  // A term that only candidates of the rules hold (those numbered after
  // the first list) is an element a candidate rule made.
  const std::uint64_t first = m_candidates.Count();
  // With three candidates in the first list, holders {4} set the flag, while {1, 4} and an empty
  // set leave it at 0.
  for (std::uint64_t c = 0; c < first; ++c) {
    if (TestBit(holders, c)) return;
  }
  if (holders.AnyFrom(first)) match.m_bMadeByRule = 1;
}

// Finds the first input term of the level whose text equals the term's and links the level's
// element match to it, leaving the match's score alone. The result says that an equal term was
// found, even where no element match exists to take the link. The descriptor flag is only ever
// raised here, so the caller has to clear it.
bool CountryProcessor::LinkEqualInputTerm(SearchTerm& term, std::int64_t row,
                                          std::int64_t levelIndex, std::uint8_t& descriptorFlag) {
  if (row < 0 || row >= kInputTermRowCount) return false;
  InputTermRow& terms = m_inputTermRows[row];
  const bool canadianLocality = m_eCountry == Country::kCAN && row == kTermLocality;
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    // Slots count from 1 and levels from 0, so level 0 looks at slot 1.
    if (ElementSlot(input) != levelIndex + 1) continue;
    bool pass;
    if (canadianLocality) {
      // Canadian localities compare the term's key text and get none of the looser comparisons
      // below; the plain texts count only for an input term that is not derived.
      pass = SameUnits(term.m_usKeyText, NormalizedKey(input)) ||
             SameUnits(term.m_usKeyText, FullText(input)) ||
             (!IsDerived(input) && SameUnits(TermText(term), TermText(input)));
    } else {
      pass = SameUnits(NormalizedKey(term), FullText(input)) ||
             SameUnits(NormalizedKey(term), NormalizedKey(input)) ||
             SameUnits(FullText(term), FullText(input)) ||
             SameUnits(term.m_usKeyText, FullText(input));
      // A term without descriptors may match on the name alone. If the input does have a leading
      // descriptor, the flag tells the caller that the equality ignored it.
      if (!pass && !IsDerived(input) && PreDescriptor(term).IsEmpty() &&
          PostDescriptor(term).IsEmpty() &&
          (SameUnits(TermText(term), TermText(input)) ||
           SameUnits(NormalizedText(term), NormalizedText(input)))) {
        pass = true;
        if (!PreDescriptor(input).IsEmpty()) descriptorFlag = 1;
      }
      // If either key holds a dot, the comparisons are repeated with the DotsAsBlanks forms of the
      // texts, so a difference in dots alone need not prevent the match.
      if (!pass && (NormalizedKey(input).FindChar(u'.', 0) >= 0 ||
                    NormalizedKey(term).FindChar(u'.', 0) >= 0)) {
        const UniString a = DotsAsBlanks(NormalizedKey(input));
        const UniString b = DotsAsBlanks(NormalizedKey(term));
        const UniString c = DotsAsBlanks(FullText(input));
        pass = SameUnits(NormalizedKey(term), a) || SameUnits(a, b) ||
               SameUnits(NormalizedKey(term), c) || SameUnits(FullText(term), c) ||
               SameUnits(b, c);
      }
      // Streets with equal names but different leading descriptors are equal only if the full
      // street scorer calls the pair exact. The detail it fills is dropped.
      if (!pass && row == kTermStreet && term.m_i64Kind == kTermStreet &&
          SameUnits(NormalizedText(term), NormalizedText(input)) &&
          !PreDescriptor(term).IsEmpty() && !PreDescriptor(input).IsEmpty() &&
          !SameUnits(PreDescriptor(term), PreDescriptor(input))) {
        MatchFlags detail;
        pass = ScoreTermAgainstInputTerm(term, input, detail) == kExactScore;
      }
    }
    if (!pass) continue;
    // Looking up the level can append match rows, so a successful comparison may enlarge the match
    // state.
    CandidateMatch* level = EnsureMatchRows(levelIndex);
    if (level != nullptr && row < CandidateMatch::kGroups) {
      LinkElementMatchToInput(level->m_aMatches[row], row, static_cast<std::int64_t>(i));
    }
    return true;
  }
  return false;
}

// Takes 20000 off a term whose qualifier none of the related input terms in row 8 confirms. It
// acts on an exact score, or on any score if the first locality match is forced, and needs the
// term to be linked already.
void CountryProcessor::PenalizeQualifierMismatch(SearchTerm& term) {
  InputTerm* matched = term.m_pInputTerm;
  InputTermRow& derived = m_inputTermRows[8];
  if (matched == nullptr || derived.Count() == 0) return;
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  const bool forced = locality != nullptr && locality->m_bForced != 0;
  if (term.m_i32Score != kExactScore && !forced) return;
  bool disagrees = false;
  for (std::uint64_t i = 0; i < derived.Count(); ++i) {
    const InputTerm& d = derived[i];
    // Only row 8 terms that share a candidate with the matched input term have a say; if there are
    // none, the score stays.
    if (!d.m_bsCandidates.Intersects(matched->m_bsCandidates)) continue;
    if (SameUnits(TermText(d), QualifierText(term)) ||
        SameUnits(NormalizedText(d), QualifierText(term))) {
      // One agreeing term is enough to keep the score, even if earlier ones disagreed, so the
      // deduction waits until the loop is over.
      return;
    }
    disagrees = true;
  }
  // A score never goes below 0.
  if (disagrees) term.m_i32Score = term.m_i32Score > 20000 ? term.m_i32Score - 20000 : 0;
}

bool CountryProcessor::IsIdListed(std::uint32_t id) const {
  for (std::uint64_t i = 0; i < m_highQualityIds.Count(); ++i) {
    if (m_highQualityIds.Items()[i] == id) return true;
  }
  return false;
}

// True when the linked input term lies in the row of the term's own kind and in the slot of its
// level; sub-kind 0 corresponds to slot 1. The null test has to come before the slot is read.
bool CountryProcessor::IsLinkedAtOwnLevel(const SearchTerm& term) const {
  return term.m_i64InputTermRow == term.m_i64Kind && term.m_pInputTerm != nullptr &&
         ElementSlot(*term.m_pInputTerm) == term.m_i64SubKind + 1;
}

// Null for a kind outside the match groups or a negative level. The level is tested before the
// cast, which would turn a negative value into a huge index.
ElementMatch* CountryProcessor::ElementMatchAt(std::int64_t kind, std::int64_t levelIndex) {
  if (kind < 0 || kind >= CandidateMatch::kGroups || levelIndex < 0) return nullptr;
  return m_matchState.MatchAt(static_cast<std::uint64_t>(levelIndex), kind);
}

// Appends rows until the level exists, so level 2 on an empty state creates three. A level outside
// 0 to kMaxRows - 1 gives null and appends nothing.
CandidateMatch* CountryProcessor::EnsureMatchRows(std::int64_t levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<std::int64_t>(MatchState::kMaxRows)) {
    return nullptr;
  }
  const auto last = static_cast<std::uint64_t>(levelIndex);
  while (m_matchState.m_rows.Count() <= last) m_matchState.m_rows.AppendNew();
  return &m_matchState.m_rows[last];
}

}  // namespace QV
