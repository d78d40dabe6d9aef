// The leftover matching of the input-term assignment: the best run of
// leftover words for one open search term, and its carving out of the
// leftovers.

#include <cstdint>

#include "processors/matching/MatchWorkspace.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Matches one search term against the leftover input texts by scoring shorter and shorter word
// runs, then moves the winning run out of the leftovers. Search tries runs that lose words from
// the end, then if needed runs that lose words from the front, and last trims the winner from one
// side. Take records each accepted run in m_best, m_bestScore and m_bestIndex, and the split and
// street-number fields note number words cut off beside it. Commit reads that state to link the
// run to the term and to decide what becomes of the remaining words. It must follow a Search that
// returned true, because it indexes the leftovers with m_bestIndex.
constexpr std::uint64_t kNoTerm = ~std::uint64_t{0};

// Bits lie in 32-bit words: bit 37 is bit 5 of word 1. A negative or too large index reads as not
// set, so the -1 of FlatMatchIndex can be passed in.
bool TestBit(const ZBRL::BitSet& bits, std::int64_t bit) {
  return bit >= 0 && static_cast<std::uint64_t>(bit) / 32 < bits.WordCount() &&
         (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

// Ignores an index out of range, so clearing the -1 of a kind without a bit does nothing.
void ClearBit(ZBRL::BitSet& bits, std::int64_t bit) {
  if (bit >= 0 && static_cast<std::uint64_t>(bit) / 32 < bits.WordCount()) {
    bits.Words()[bit / 32] &= ~(1u << (bit % 32));
  }
}

// Moves the last term of `row` to index i, the terms from i on one place
// up (by copies: the row owns its terms).
void MoveLastTermTo(InputTermRow& row, std::uint64_t i) {
  // Also covers an empty row and a term that is already in its place.
  if (i + 1 >= row.Count()) return;
  // The copy must come before the shift, whose first step overwrites the last term. With A B C N
  // and i = 1 the row becomes A N B C.
  InputTerm moved(row.GetAllocator(), row[row.Count() - 1]);
  for (std::uint64_t j = row.Count() - 1; j > i; --j) row[j].Assign(row[j - 1]);
  row[i].Assign(moved);
}

bool HasBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

// Drops the first word of `text` and returns it.
UniString DropFirstWord(UniString& text) { return UniString::TakeHeadAt(u' ', text); }
// Drops the last word of `text` and returns it.
UniString DropLastWord(UniString& text) { return UniString::TakeTailAt(u' ', text); }

UniString FirstWord(const UniString& text) { return UniString::ConstructBeforeFirst(text, u' '); }

bool StartsWithText(const UniString& text, const UniString& prefix) {
  return text.StartsWith(prefix, -1);
}

// The working state of one leftover matching call.
class LeftoverMatch {
 public:
  LeftoverMatch(MatchWorkspace& work, InputTermRow& leftovers, SearchTerm& term,
                ZBRL::BitSet& open, bool strict)
      : m_work(work),
        m_leftovers(leftovers),
        m_term(term),
        m_open(open),
        m_strict(strict),
        m_allocator(work.m_pWorkAllocator),
        m_scratch(m_allocator),
        m_best(m_allocator),
        m_split(m_allocator),
        m_streetNumber(m_allocator),
        m_irish(work.GetCountry() == Country::kIRL) {}

  // Steps 1 to 5: true when a best text was found.
  bool Search();
  bool Commit(bool trial);

 private:
  enum class Refine { kFront, kEnd };

  // Scores a text as if it were an input term of the given kind. The scratch term is reset first
  // so that nothing of the previous try remains, and m_record is passed along for PrefixSearch,
  // which reads it right after the call.
  std::int32_t Score(const UniString& text, std::int64_t kind) {
    UniString prepared(m_allocator, text);
    m_scratch.Reset();
    m_work.PrepareInputTerm(m_scratch, prepared, kind);
    return m_work.ScoreTermAgainstReference(m_term, m_scratch, m_term.m_i64Kind, m_record);
  }
  // A text may be at most five characters shorter than the term's text: for a text of 12
  // characters, 7 pass and 6 do not. The search loops drop words until this fails, and an empty
  // text always fails, which ends them.
  bool LengthRule(const UniString& w) const {
    return !w.IsEmpty() && w.GetCharLength() + 6 > m_term.m_usEntryText.GetCharLength();
  }
  // The general acceptance test; records the best text, score and term.
  bool Accept(std::int32_t s, const UniString& w, std::uint64_t index) {
    // A perfect score passes even in strict mode and even when the best is already perfect, so a
    // shorter perfect text replaces a longer one. Other scores need 900000, a gain over the best
    // and non-strict mode.
    if (s != kExactScore && (m_strict || s < 900000 || s <= m_bestScore)) return false;
    Take(s, w, index);
    return true;
  }
  // The score goes into the search term during the search already, so a trial call changes it too.
  void Take(std::int32_t s, const UniString& w, std::uint64_t index) {
    m_term.m_i32Score = s;
    m_best = w;
    m_bestScore = s;
    m_bestIndex = index;
  }
  // Keeps an Irish county such as "CO. CORK" from being tried for a locality term.
  bool SkipsCounty(const InputTerm& t) const {
    return m_irish && m_term.m_i64Kind == kTermLocality &&
           t.m_usEntryText.StartsWithAscii("CO. ", -1);
  }
  // How the prefix search ended: on a perfect score or an accepted Irish
  // county (the front refinement follows), on a county that failed (the
  // search ends there), or after the last input term.
  enum class PrefixEnd { kRefine, kCountyFailed, kWalked };
  PrefixEnd PrefixSearch();
  bool SuffixSearch(bool onBest, bool& perfect);
  void Refinement(Refine direction);

  MatchWorkspace& m_work;
  InputTermRow& m_leftovers;
  SearchTerm& m_term;
  // Bits are numbered by FlatMatchIndex. Commit clears the term's bit wherever it fills the term's
  // detail text.
  ZBRL::BitSet& m_open;
  bool m_strict;
  ZBRL::Allocator* m_allocator;
  InputTerm m_scratch;
  MatchWorkspace::TermScoreRecord m_record;
  UniString m_best;
  std::int32_t m_bestScore = 0;
  std::uint64_t m_bestIndex = kNoTerm;
  // The number-like first word that PrefixSearch cut off before scoring, as "12" of "12 MAIN
  // STREET". It is valid while m_hasSplit is set and belongs to the leftover at m_bestIndex.
  UniString m_split;
  bool m_hasSplit = false;
  UniString m_streetNumber;
  bool m_hasStreetNumber = false;
  // Set when SuffixSearch accepted an imperfect text. Its front has then been trimmed already, so
  // Search refines the end instead.
  bool m_improved = false;
  bool m_irish;
  // Set when Refinement shortened m_best. The text may then lie in the middle of its leftover, so
  // Commit has to look for its position.
  bool m_refinedBetter = false;
};

bool HasSearchTermOfKind(const SearchTermList& terms, std::int64_t kind) {
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    if (terms[i].m_i64Kind == kind) return true;
  }
  return false;
}

// Goes through the leftovers from last to first and scores each text whole, then without its last
// word, and so on. For the term "MAIN STREET", the leftover "MAIN STREET CORK" is tried as it
// stands and then as "MAIN STREET"; "MAIN" fails the length rule.
LeftoverMatch::PrefixEnd LeftoverMatch::PrefixSearch() {
  const bool termHasDigit = (m_term.m_usEntryText.GetClassFlags() & CC_DIGIT) != 0;
  for (std::uint64_t k = m_leftovers.Count(); k-- > 0;) {
    const InputTerm& t = m_leftovers[k];
    if (SkipsCounty(t)) continue;
    UniString w(m_allocator, t.m_usEntryText);
    UniString leading(m_allocator);
    bool hasLeading = false;
    // A term without a digit cannot use number words, so they are screened out of the leftovers
    // before scoring.
    bool screen = !termHasDigit;
    if (screen && m_irish && !m_open.Any() &&
        HasSearchTermOfKind(m_work.m_searchTerms, kTermSubBuilding) &&
        m_work.GetInputCandidate() != nullptr &&
        m_work.GetInputCandidate()->GetSubBuildingCount() == 0) {
      // The screen is lifted for Irish input when no bit is open and a sub-building is searched
      // for that the candidate lacks; numbers then stay in the scored text.
      screen = false;
    }
    if (screen) {
      if (MatchWorkspace::IsNumberLikeWord(w, t.m_i64SourceRow)) continue;
      // "12 MAIN STREET" is scored as "MAIN STREET", with "12" kept in `leading` for Commit to
      // place.
      if (HasBlank(w) && MatchWorkspace::IsNumberLikeWord(FirstWord(w), t.m_i64SourceRow)) {
        leading = DropFirstWord(w);
        hasLeading = true;
      }
    }
    if (m_irish && m_term.m_i64Kind == kTermProvince && w.StartsWithAscii("CO. ", -1)) {
      // The county mark is dropped for scoring unless the term's own text carries it. A county
      // gets this one try, without shortening.
      if (!m_term.m_usEntryText.StartsWithAscii("CO. ", -1)) DropFirstWord(w);
      const std::int32_t s = Score(w, t.m_i64SourceRow);
      if (s == kExactScore || (s >= 900000 && !m_strict)) {
        // The recorded text carries the mark again, as the leftover does, although it was scored
        // without it.
        if (!w.StartsWithAscii("CO. ", -1)) w.PrependAsciiN("CO. ", 4);
        Take(s, w, k);
        return PrefixEnd::kRefine;
      }
      // Ends the walk over the remaining leftovers too. A best text from a leftover visited
      // earlier stays valid, and Search checks for it.
      return PrefixEnd::kCountyFailed;
    }
    // Once a text of this leftover is accepted, a shorter one must beat that first score by more
    // than 30000: after 950000 it needs over 980000. This keeps small gains from cutting words
    // off.
    std::int32_t firstAccepted = 0;
    bool acceptedForT = false;
    // A text too short for the length rule is still tried when the term's text begins with it and
    // it has more than 10 characters. "SAINT MARTIN" (12) is tried for "SAINT MARTIN UPON THE
    // HILL" (26).
    while (LengthRule(w) ||
           (StartsWithText(m_term.m_usEntryText, w) && w.GetCharLength() > 10)) {
      const std::int32_t s = Score(w, t.m_i64SourceRow);
      // The middle case holds in strict mode as well and does not compare with the best score so
      // far; it relies on the record that Score has just filled.
      const bool accepted =
          s == kExactScore || (s >= 995000 && m_record.m_bFlag != 0 && m_record.m_i32MatchCode == 15) ||
          (!m_strict && s >= 900000 && s > m_bestScore && s > firstAccepted + 30000);
      if (accepted) {
        Take(s, w, k);
        m_split = leading;
        m_hasSplit = hasLeading;
        if (s == kExactScore) return PrefixEnd::kRefine;
        // The first accepted text is already the beginning of the term's text, so cutting more
        // words could only lose matching ones.
        if (!acceptedForT && StartsWithText(m_term.m_usEntryText, w)) break;
        if (!acceptedForT) firstAccepted = s;
        acceptedForT = true;
      }
      // A whole organization text loses two words in its first step: after "A B C D" comes "A B",
      // and "A B C" is not scored.
      const bool wholeOrganization = m_term.m_i64Kind == kTermOrganization &&
                                     SameUnits(w, t.m_usEntryText);
      UniString dropped = DropLastWord(w);
      if (wholeOrganization && !w.IsEmpty()) dropped = DropLastWord(w);
      // Once an element keyword has been cut from an Irish locality, the words before it are not
      // tried on their own.
      if (m_irish && m_term.m_i64Kind == kTermLocality &&
          IsElementKeyword(dropped, Country::kIRL, 1, false)) {
        break;
      }
    }
  }
  return PrefixEnd::kWalked;
}

// Drops words from the front, one before the first scoring, so the whole text is not scored here.
// With onBest it stays within the leftover of the best text, otherwise it visits all from last to
// first. The result says whether any best text exists, including one from PrefixSearch; `perfect`
// reports a perfect score found here.
bool LeftoverMatch::SuffixSearch(bool onBest, bool& perfect) {
  perfect = false;
  // Count() - 1 needs a row that is not empty; Search returns early for an empty one.
  const std::uint64_t first = onBest ? m_bestIndex : m_leftovers.Count() - 1;
  const std::uint64_t last = onBest ? m_bestIndex : 0;
  for (std::uint64_t k = first + 1; k-- > last;) {
    const InputTerm& t = m_leftovers[k];
    if (!onBest && SkipsCounty(t)) continue;
    UniString w(m_allocator, t.m_usEntryText);
    UniString head = DropFirstWord(w);
    // With onBest there is just one leftover to look at, so a remainder that is too short ends the
    // search with what was found before.
    if (onBest && !LengthRule(w)) return !m_best.IsEmpty();
    while (LengthRule(w)) {
      const std::int32_t s = Score(w, t.m_i64SourceRow);
      bool accepted = s == kExactScore || (!m_strict && s >= 900000 && s > m_bestScore);
      // On the walk over all leftovers, an organization scoring below 995000 must also have as
      // many words as the term's text.
      if (accepted && !onBest && m_term.m_i64Kind == kTermOrganization && s < 995000 &&
          w.CountWords() != m_term.m_usEntryText.CountWords()) {
        accepted = false;
      }
      if (accepted) {
        // `head` is the word directly in front of the accepted text. In "FLAT 12 HIGH STREET" with
        // "HIGH STREET" accepted it is "12", which Commit later separates from "FLAT".
        if (!onBest && m_term.m_i64Kind == kTermStreet &&
            MatchWorkspace::IsNumberLikeWord(head, t.m_i64SourceRow)) {
          m_streetNumber = head;
          m_hasStreetNumber = true;
        }
        if (!onBest) m_hasSplit = false;
        Take(s, w, k);
        if (s == kExactScore) {
          perfect = true;
          return true;
        }
        m_improved = true;
      }
      head = DropFirstWord(w);
    }
  }
  return !m_best.IsEmpty();
}

// Shortens the best text word by word from one side, within the same leftover. A rejected try does
// not stop it: the next word is dropped all the same, so a better text behind a worse one is still
// found. It stops at a perfect score or when the length rule fails.
void LeftoverMatch::Refinement(Refine direction) {
  if (m_bestIndex == kNoTerm) return;
  const std::int64_t kind = m_leftovers[m_bestIndex].m_i64SourceRow;
  UniString w(m_best);
  if (direction == Refine::kFront) {
    DropFirstWord(w);
  } else {
    DropLastWord(w);
  }
  while (LengthRule(w)) {
    const std::int32_t s = Score(w, kind);
    if (Accept(s, w, m_bestIndex)) {
      m_refinedBetter = true;
      if (s == kExactScore) return;
    }
    if (direction == Refine::kFront) {
      DropFirstWord(w);
    } else {
      DropLastWord(w);
    }
  }
}

bool LeftoverMatch::Search() {
  if (m_leftovers.Count() == 0) return false;
  const PrefixEnd prefix = PrefixSearch();
  if (prefix == PrefixEnd::kCountyFailed && m_bestIndex == kNoTerm) return false;
  if (prefix != PrefixEnd::kWalked) {
    Refinement(Refine::kFront);
    return true;
  }
  // A score above 950000 whose first word begins with the term's first word shows that the text
  // starts at the right place, so the search from the front is skipped.
  if (m_bestScore == kExactScore ||
      (m_bestScore > 950000 && StartsWithText(FirstWord(m_best), FirstWord(m_term.m_usEntryText)))) {
    Refinement(Refine::kFront);
    return true;
  }
  bool perfect = false;
  // If the prefix search found a text, only its leftover is searched again; otherwise all are.
  const bool found = SuffixSearch(m_bestIndex != kNoTerm, perfect);
  if (perfect) {
    Refinement(Refine::kEnd);
    return true;
  }
  if (!found || m_bestIndex == kNoTerm) return false;
  Refinement(m_improved ? Refine::kEnd : Refine::kFront);
  return true;
}

// A trial links the text in the extra row with row index -1 and leaves the leftovers and open bits
// alone. Otherwise the text is cut out of its leftover, numbers beside it are given to a detail
// text, a building or a new leftover, and the link goes into the leftover term row.
bool LeftoverMatch::Commit(bool trial) {
  // Sub kinds count from 0 and levels from 1: a sub-building of sub kind 1 has level 2 and so bit
  // 6 in m_open.
  const std::int64_t level = m_term.m_i64SubKind + 1;
  const std::int64_t kind = m_term.m_i64Kind;
  // The trimmed copy serves the trial link. m_best itself stays untrimmed because it is compared
  // with the leftover's text below.
  UniString best(m_best);
  MatchWorkspace::TrimTrailingSeparators(best);
  auto link = [this, level](InputTermRow& row, std::int64_t rowIndex, const UniString& text) {
    InputTerm& linked = row.AppendNew();
    linked.m_i64Level = level;
    linked.m_i64SourceRow = m_term.m_i64Kind;
    linked.m_usEntryText = text;
    linked.m_usWorkingText = text;
    linked.m_abFlags[1] = 1;
    m_term.m_pInputTerm = &linked;
    m_term.m_i64InputTermRow = rowIndex;
    m_term.m_i64InputTermColumn = static_cast<std::int64_t>(row.Count() - 1);
  };
  if (trial) {
    link(m_work.m_extraInputTerms, -1, best);
    return true;
  }

  InputTerm* t = &m_leftovers[m_bestIndex];
  t->m_i64SourceRow = kind;
  t->m_i64Level = level;
  const std::int64_t flat = MatchWorkspace::FlatMatchIndex(kind, level);
  // Bit 5 is the first sub-building. It is read before any bit is cleared, so all decisions below
  // see the state at entry.
  const bool u1Open = TestBit(m_open, 5);

  // With at most one street and no building in the first candidate, what follows the matched
  // street is treated as locality unless it is marked as street.
  if (kind == kTermStreet && m_term.m_i64SubKind == 0) {
    const CandidateRecord* first = m_work.FirstCandidates().At(0);
    if (first != nullptr && first->GetStreetCount() <= 1 && first->GetBuildingCount() == 0) {
      for (std::uint64_t k = m_bestIndex + 1; k < m_leftovers.Count(); ++k) {
        if (m_leftovers[k].m_i64SourceRow != kTermStreet) {
          m_leftovers[k].m_i64SourceRow = kTermLocality;
        }
      }
    }
  }

  // The number cut off before a street may be the key of a building term still without a link. For
  // "12 MAIN STREET" the building gets "12" with a perfect score and the leftover becomes "MAIN
  // STREET". Clearing m_hasSplit keeps the number from being placed twice.
  if (m_hasSplit && kind == kTermStreet) {
    const std::int64_t b = m_work.FindSearchTerm(kTermBuilding, 0);
    if (b >= 0 && !m_work.m_searchTerms[b].IsLinked() &&
        SameUnits(m_work.m_searchTerms[b].m_usKeyText, m_split)) {
      SearchTerm& building = m_work.m_searchTerms[b];
      InputTermRow& row8 = m_work.m_inputTermRows[kLeftoverTermRow];
      InputTerm& number = row8.AppendNew();
      number.m_i64Level = 1;
      number.m_usEntryText = m_split;
      number.m_usWorkingText = m_split;
      number.m_abFlags[1] = 1;
      building.m_pInputTerm = &number;
      building.m_i64InputTermRow = kLeftoverTermRow;
      building.m_i64InputTermColumn = static_cast<std::int64_t>(row8.Count() - 1);
      building.m_i32Score = kExactScore;
      m_hasSplit = false;
      DropFirstWord(t->m_usEntryText);
    }
  }

  auto newLeftover = [this](const UniString& text, std::int64_t leftoverKind) {
    UniString prepared(m_allocator, text);
    m_work.PrepareInputTerm(m_leftovers.AppendNew(), prepared, leftoverKind);
  };

  if (SameUnits(t->m_usEntryText, m_best)) {
    m_leftovers.RemoveAt(m_bestIndex);
  } else if (m_refinedBetter) {
    const UniString text(t->m_usEntryText);
    std::int32_t at = text.Find(m_best, 0);
    const std::int32_t after = at + static_cast<std::int32_t>(m_best.GetCharLength()) + 1;
    // When the first hit starts the leftover or is followed by another word, a later hit is
    // preferred. In "PORT ROAD PORT" with best "PORT" the position moves from 0 to 10, which
    // leaves "PORT ROAD".
    if (at == 0 || (at > 0 && after < static_cast<std::int32_t>(text.GetCharLength()) &&
                    (CharClassOf(text.CodePointAt(after)) & (CC_DIGIT | CC_UPPER | CC_LOWER)) != 0)) {
      const std::int32_t again = text.Find(m_best, at + 1);
      if (again >= 0) at = again;
    }
    if (at >= 0) {
      UniString left(text), right(text);
      left.Truncate(at);
      // An empty left or right piece is set outright instead of through a cut of zero length.
      if (at == 0) left.AssignUnits(nullptr, 0);
      right.KeepRange(at + static_cast<std::int32_t>(m_best.GetCharLength()), -1);
      if (at + m_best.GetCharLength() >= text.GetCharLength()) right.AssignUnits(nullptr, 0);
      left.TrimIfSpaced();
      right.TrimIfSpaced();
      // The two pieces take T's place in the list (an empty piece is no
      // leftover).
      m_leftovers.RemoveAt(m_bestIndex);
      std::uint64_t place = m_bestIndex;
      // The left piece goes in before the right one, so the word order of the input survives: A T
      // B becomes A, left, right, B.
      for (const UniString* piece : {&left, &right}) {
        if (piece->IsEmpty()) continue;
        newLeftover(*piece, kind);
        MoveLastTermTo(m_leftovers, place++);
      }
    }
  } else {
    bool done = false;
    if (m_hasSplit) {
      UniString combined(m_split);
      combined.AppendWithSeparator(m_best, u' ');
      if (SameUnits(t->m_usEntryText, combined)) {
        // The number becomes the street's detail text unless, of bits 0, 1, 4 and 5, just the
        // building bit 4 is open. An open bit 5 also prevents it, and the number then stays behind
        // as the leftover.
        const bool streetNumber =
            kind == kTermStreet && !(TestBit(m_open, 4) && !TestBit(m_open, 0) &&
                                     !TestBit(m_open, 1) && !u1Open);
        const bool buildingNumber = kind == kTermBuilding && !m_irish;
        if ((streetNumber || buildingNumber) && !u1Open) {
          m_term.m_usDetailText = m_split;
          m_leftovers.RemoveAt(m_bestIndex);
          ClearBit(m_open, flat);
        } else {
          t->m_usEntryText = m_split;
          t->m_usWorkingText = m_split;
        }
        done = true;
      } else {
        // More words follow, so the number is put back in front to let the prefix test below
        // match. It is taken off again before the text is linked.
        m_best = combined;
      }
    }
    if (!done && StartsWithText(t->m_usEntryText, m_best)) {
      UniString rest(t->m_usEntryText);
      rest.KeepRange(static_cast<std::int32_t>(m_best.GetCharLength()) + 1, -1);
      if (m_best.GetCharLength() + 1 >= t->m_usEntryText.GetCharLength()) {
        rest.AssignUnits(nullptr, 0);
      }
      rest.TrimIfSpaced();
      // A single letter after a one-word building or sub-building belongs to it: "12" with the
      // rest "A" is linked as "12 A" and the leftover is used up.
      if ((kind == kTermBuilding || kind == kTermSubBuilding) && !u1Open && !HasBlank(m_best) &&
          !m_hasSplit && rest.GetCharLength() == 1 &&
          (CharClassOf(rest.CodePointAt(0)) & (CC_UPPER | CC_LOWER)) != 0) {
        m_best.AppendWithSeparator(rest, u' ');
        m_leftovers.RemoveAt(m_bestIndex);
      } else {
        t->m_usEntryText = rest;
        t->m_usWorkingText = rest;
        const UniString bestFirst = FirstWord(m_best);
        // For "12 MAIN STREET CORK" the best is now "12 MAIN STREET" and the rest "CORK". With bit
        // 5 not open, "12" becomes the street's detail text and "MAIN STREET" is linked. A term
        // that is itself number-like keeps its number.
        if (HasBlank(m_best) && MatchWorkspace::IsNumberLikeWord(bestFirst, kind) &&
            !MatchWorkspace::IsNumberLikeWord(m_term.m_usEntryText, kind)) {
          if ((kind == kTermStreet || kind == kTermBuilding) && !u1Open) {
            m_term.m_usDetailText = DropFirstWord(m_best);
            ClearBit(m_open, flat);
          } else if (kind == kTermSubBuilding && u1Open && m_term.m_usDetailText.IsEmpty()) {
            // Here the detail number comes from the words after the best text, not from its own
            // first word: best "3 FLAT" with the rest "12 MAIN" gives the detail "12" and leaves
            // "MAIN".
            if (MatchWorkspace::IsNumberLikeWord(FirstWord(t->m_usEntryText), kind)) {
              m_term.m_usDetailText = DropFirstWord(t->m_usEntryText);
              t->m_usWorkingText = t->m_usEntryText;
              ClearBit(m_open, flat);
            }
          } else {
            newLeftover(DropFirstWord(m_best), t->m_i64SourceRow);
          }
        } else if (HasBlank(rest) && kind == kTermSubBuilding && u1Open &&
                   m_term.m_usDetailText.IsEmpty() &&
                   MatchWorkspace::IsNumberLikeWord(FirstWord(rest), kind)) {
          // The same for a best text without a leading number. The rest must have more than one
          // word, so a lone number stays a leftover.
          m_term.m_usDetailText = DropFirstWord(t->m_usEntryText);
          t->m_usWorkingText = t->m_usEntryText;
          ClearBit(m_open, flat);
        }
      }
    } else if (!done) {
      // From here the best text is expected at the end of the leftover, so a number put in front
      // of it above has to go first.
      if (m_hasSplit && StartsWithText(m_best, m_split)) DropFirstWord(m_best);
      // The leftover may be spelled differently from the scored text, so it is normalized and
      // tested once more. The normalized spelling stays even if the second test fails.
      if (!t->m_usEntryText.EndsWith(m_best)) {
        UniString normalized(m_allocator);
        m_work.GetElementNormalizer().Normalize(normalized, t->m_usEntryText, 16);
        t->m_usEntryText = normalized;
      }
      if (t->m_usEntryText.EndsWith(m_best)) {
        // The extra 1 is the blank before the best text: "FLAT 12 HIGH STREET" has 19 characters,
        // and 19 - 11 - 1 = 7 keeps "FLAT 12".
        const std::int32_t keep = static_cast<std::int32_t>(t->m_usEntryText.GetCharLength()) -
                                  static_cast<std::int32_t>(m_best.GetCharLength()) - 1;
        if (keep > 0) {
          t->m_usEntryText.Truncate(keep);
        } else {
          t->m_usEntryText.AssignUnits(nullptr, 0);
        }
        t->m_usEntryText.TrimIfSpaced();
        UniString& text = t->m_usEntryText;
        if (m_hasStreetNumber && HasBlank(text) && text.EndsWith(m_streetNumber)) {
          UniString before(text);
          DropLastWord(before);
          const UniString previous = UniString::ConstructAfterLast(before, u' ');
          UniString keyword(previous);
          // The number stays with the word before it when that word is an element keyword and the
          // best text has a digit of its own. "HIGH STREET" has none, so "FLAT 12" is split into
          // "FLAT" and a new leftover "12".
          const bool keep = (m_best.GetClassFlags() & CC_DIGIT) != 0 &&
                            IsElementKeyword(keyword, m_work.GetCountry(), 4, false);
          if (!keep) newLeftover(DropLastWord(text), t->m_i64SourceRow);
        } else if (!m_irish && (kind == kTermStreet || kind == kTermBuilding) && !u1Open &&
                   MatchWorkspace::IsNumberLikeWord(UniString::ConstructAfterLast(text, u' '),
                                                    kind)) {
          m_term.m_usDetailText = DropLastWord(text);
          ClearBit(m_open, flat);
        } else if (!m_hasStreetNumber && !HasBlank(text)) {
          // A single remaining word that spells a cardinal number is replaced by its digits, and a
          // flag records the change. The comparison uses an uppercase copy, so other words keep
          // their spelling.
          UniString upper(text);
          ToUpperIfLower(upper);
          for (const NumberWordPair& pair : kCardinalWords) {
            if (upper.EqualsAscii(pair.word)) {
              text.AssignLatin1(pair.number, static_cast<std::uint32_t>(
                                                 std::char_traits<char>::length(pair.number)));
              m_work.m_ui32ProcessorFlagWord |= 0x100;
              break;
            }
          }
        }
        t->m_usWorkingText = t->m_usEntryText;
      }
    }
  }

  MatchWorkspace::TrimTrailingSeparators(m_term.m_usDetailText);
  // Removes a number that was joined to the best text above and not yet taken off, so that the
  // linked text does not contain it.
  if (m_hasSplit && StartsWithText(m_best, m_split)) DropFirstWord(m_best);
  UniString linkedText(m_best);
  MatchWorkspace::TrimTrailingSeparators(linkedText);
  link(m_work.m_inputTermRows[kLeftoverTermRow], kLeftoverTermRow, linkedText);
  return true;
}

}  // namespace

// Street levels 1 and 2 give 0 and 1, delivery services 2 and 3, a building 4 at any level,
// sub-building levels 1 to 3 give 5 to 7, and the rest -1. Level 0 counts as 1. Commit tests bits
// 0, 1, 4 and 5 by number, so a change here must be made there too.
std::int64_t MatchWorkspace::FlatMatchIndex(std::int64_t kind, std::int64_t level) {
  if (level == 0) level = 1;
  switch (kind) {
    case kTermStreet: return level == 1 ? 0 : (level == 2 ? 1 : -1);
    case kTermDeliveryService: return level == 1 ? 2 : (level == 2 ? 3 : -1);
    case kTermBuilding: return 4;
    case kTermSubBuilding: return level >= 1 && level <= 3 ? 4 + level : -1;
    default: return -1;
  }
}

// Search does not change the leftovers or the open bits, so both are as before when the result is
// false.
bool MatchWorkspace::AssignInputTextToSearchTerm(InputTermRow& leftovers, SearchTerm& term,
                                                 ZBRL::BitSet& open, bool strict, bool trial) {
  LeftoverMatch match(*this, leftovers, term, open, strict);
  if (!match.Search()) return false;
  return match.Commit(trial);
}

}  // namespace QV
