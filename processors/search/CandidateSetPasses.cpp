// Passes over whole candidate sets: the expansion of the unread side sets
// (a scope pass, then the groups under a country's limit), the filters that
// narrow a side set's scopes to its well-matched entries, the decision to
// start candidate matching again from a clean state, and the cut of a
// candidate count to the room left.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The blank-separated words of a text.
std::uint64_t WordCount(const UniString& text) {
  // Counts steps from blank to non-blank, so leading, trailing and doubled blanks add no word: " a
  // b " gives 2. Only the space character separates; a tab counts as part of a word.
  std::uint64_t words = 0;
  bool inWord = false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const bool blank = text.GetUnits()[i] == u' ';
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

}  // namespace

// Returns true only when the search has to stop; running out of unread sets and the
// delivery-service exit both give false.
bool CountryProcessor::ExpandCandidateSets() {
  const std::uint64_t limit =
      m_eCountry == Country::kKOR ? 1250 : m_eCountry == Country::kGBR ? 750 : 150;
  for (;;) {
    WordHit* set = NextUnreadSet(true);
    if (set == nullptr) return false;
    // This ends the whole expansion, not just the turn of this set: more than 100 collected scopes
    // are not worked through once a postal code is matched.
    if (IsDeliveryServiceOnly() && set->collected.Count() > 100 &&
        m_matchState.m_emPostalCode.m_i32Index != -1) {
      return false;
    }
    // The filter may replace the set's collected scopes, so it has to run before the set is handed
    // to the passes.
    FilterSideSet(*set);
    PassCandidateSet(*set, true, false);
    ExpandReferenceGroups(limit, true, false);
    if (m_bStopSearch != 0 || IsSearchBudgetSpent()) return true;
  }
}

void CountryProcessor::FilterSetByMatches(WordHit& set, bool strong) {
  // Ids and sub ids are read as pairs by position, so only positions that both lists hold are
  // used.
  const std::uint64_t n = set.ids.Count() < set.subIds.Count() ? set.ids.Count() : set.subIds.Count();
  if (n == 0) return;
  const auto restart = [this] {
    ResetMatchState();
    SelectCurrentCandidate(true, false);
  };
  restart();
  // Per pair: bit 0 set A (strong: the marked pairs), bit 1 set B.
  ZBRL::GrowableBuffer<std::uint8_t> marks(m_pAllocator, 1);
  bool anyA = false, anyB = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint8_t mark = 0;
    // A pair that shares its id or sub id with the pair just before it is not matched again and
    // keeps mark 0. Only neighbours are compared.
    const bool repeated = i > 0 && (set.Id(i) == set.Id(i - 1) || set.SubId(i) == set.SubId(i - 1));
    if (!repeated && MatchSearchTerms(set.Id(i), true)) {
      const ElementMatch* province = m_matchState.MatchAt(0, kTermProvince);
      const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
      // The values are copied out here because restart() below resets the match state these
      // pointers lead into. A missing element counts as 0.
      const std::int32_t pq = province != nullptr ? province->m_i32Quality : 0;
      const std::int32_t lq = locality != nullptr ? locality->m_i32Quality : 0;
      const std::int32_t ls = locality != nullptr ? locality->m_i32Score : 0;
      if (strong) {
        if (pq == 13 && ls > 900000) mark = 1;
      } else if (pq != 7) {
        // A locality of quality 13 sets bit 0 and a score above 900000 sets bit 1. A province of
        // quality 7 leaves the pair unmarked.
        mark = static_cast<std::uint8_t>((lq == 13 ? 1 : 0) | (ls > 900000 ? 2 : 0));
      }
      restart();
    }
    anyA = anyA || (mark & 1) != 0;
    anyB = anyB || (mark & 2) != 0;
    // Skipped and failed pairs get their 0 as well, so that marks[i] stays in step with pair i in
    // the second loop.
    marks.Append(&mark);
  }
  // Without a qualifying pair the collected scopes stay as they were and the set is not marked as
  // filtered.
  if (strong ? anyA : anyB) {
    set.info.marks[kMarkFiltered] = 1;
    set.collected.Clear();
    for (std::uint64_t i = 0; i < n; ++i) {
      // When not strong, bit 1 is required, and bit 0 too as soon as some pair has it. Marks 2, 3,
      // 0 keep only the second pair; marks 2, 0, 2 keep the first and third.
      const bool kept = strong ? (marks[i] & 1) != 0 : (marks[i] & 2) != 0 && (!anyA || (marks[i] & 1) != 0);
      if (!kept || set.collected.Count() >= 10000) continue;
      const std::uint32_t scope = set.SubId(i);
      bool present = false;
      for (std::uint64_t k = 0; k < set.collected.Count() && !present; ++k) present = set.collected[k] == scope;
      if (!present) set.collected.Append(&scope);
    }
  }
  restart();
  m_searchTerms.Clear();
}

void CountryProcessor::FilterSideSet(WordHit& set) {
  if (HasUsableSet()) return;
  const std::uint64_t scopes = set.collected.Count();
  if (scopes <= 10) return;
  // The strong filter needs at most two ids per scope on average: with 30 scopes, 60 ids pass and
  // 61 do not. A set that fails here can still take the weaker filter below.
  if ((m_ui16SearchKinds & 0x2) != 0 && m_inputTermRows[kTermProvince].Count() == 1 &&
      set.ids.Count() <= 2 * scopes) {
    FilterSetByMatches(set, true);
  } else if (m_tlSearchTokens.Count() == 0) {
    FilterSetByMatches(set, false);
  }
}

bool CountryProcessor::RestartCandidateMatching(std::uint64_t size, std::int32_t threshold) {
  const ElementMatch* first = m_matchState.MatchAt(0, kTermLocality);
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  // A locality input of six or more words whose first match is absent or scores at most 609999
  // forces the restart, bypassing the checks that would otherwise keep the present matches.
  const bool longLocalityInput = m_ui32TermSummary == 0x40 && size > 10 &&
                                 localities.Count() != 0 &&
                                 WordCount(TermText(localities[0])) >= 6 &&
                                 (first == nullptr || first->m_i32Score <= 609999);
  if (!longLocalityInput) {
    if (IsOutcomeAllowed()) return false;
    // A first match of kind 1 never prevents the restart, and one of quality 8 does so only with
    // search kind bit 0x4.
    if (first != nullptr && first->m_i32Kind != 1 &&
        ((m_ui16SearchKinds & 0x4) != 0 || first->m_i32Quality != 8) &&
        first->m_i32Score >= threshold) {
      return false;
    }
    // Row 0 was judged above; the next two rows need only a kind above 1 and the threshold score.
    for (std::uint64_t row = 1; row < 3 && row < m_matchState.m_rows.Count(); ++row) {
      const ElementMatch& m = m_matchState.m_rows[row].m_aMatches[kTermLocality];
      if (m.m_i32Kind > 1 && m.m_i32Score >= threshold) return false;
    }
  }
  ResetMatchState();
  ResetCandidateMatches(true);
  SelectCurrentCandidate(true, false);
  return true;
}

void CountryProcessor::MarkCandidatesCut() {
  m_bResultsCut = 1;
  // A 12 already in digit 0 stands for the cut, so digits 2 and 3 are then left alone.
  if (m_elementStatusCodes.GetDigit1(0) == 12) return;
  m_elementStatusCodes.SetDigit1(2, 12);
  if ((m_ui16SearchKinds & 0x1) != 0) m_elementStatusCodes.SetDigit1(3, 12);
}

void CountryProcessor::LimitCandidateCount(std::uint64_t& out, std::uint64_t p, std::uint64_t q,
                                           std::uint64_t limit, std::uint64_t others) {
  const auto cut = [this] { MarkCandidatesCut(); };
  // With limit 100 and others 30: p 120 gives 100 and a cut; p 100 gives 100; p 80 gives 80 and a
  // cut, as 110 exceeds the limit; p 70 fits exactly and gives 70.
  if (p > limit) {
    cut();
    out = limit;
  } else if (p == limit) {
    out = limit;
  } else if (p + others < limit) {
    // The subtraction cannot wrap, since p + others is below limit here. With limit 100, others 30
    // and p 50, a q of 90 is cut to 70, while a q of 60 gives 60 under search kind bit 0x4 and
    // otherwise 100.
    if (limit - others < q) {
      out = limit - others;
      m_bResultsCut = 1;
      m_elementStatusCodes.SetDigit1(0, 12);
    } else {
      out = (m_ui16SearchKinds & 0x4) != 0 ? q : limit;
    }
  } else if (p + others > limit) {
    cut();
    out = p;
  } else {
    out = p;
  }
  // A negative maximum becomes 0; cast directly it would turn into a huge unsigned number and no
  // count would exceed it.
  const auto results = static_cast<std::uint64_t>(m_i32MaxResults < 0 ? 0 : m_i32MaxResults);
  if (q > results) {
    m_bResultsCut = 1;
    m_elementStatusCodes.SetDigit1(0, 12);
  } else if (p > results) {
    cut();
  }
}

}  // namespace QV
