// FASTCOMPLETION: the input is typed while it is written, so its words may
// be cut short. The completion keys are the two-character prefixes of the
// input words; the requests and scope groups go to the completion store,
// and its groups are read under record budgets: the runs of postal-code
// and locality scopes first (the cheapest run positions first), then the
// groups without scope, the heaviest last.

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "processors/base/CountryProcessor.h"
#include "processors/matching/MatchStateReads.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Input terms become two-character prefixes and search tokens, which are then sent to the
// reference store as requests or paired with scope keys to form groups. ExpandCompletionGroups has
// the store prepare those groups and decides which are read, first through the run lists and the
// tail, then by kind while the remainders allow. Every read goes through ReadCompletionGroup,
// which marks the group as used, so overlapping lists and repeated calls do not read it twice. The
// prefixes must be collected before scopes are added, since both scope methods walk that list. The
// stop flag is checked after each group read and ends the whole expansion.
constexpr std::uint64_t kLongGroup = 100;
// Pairs of longer groups are kept in the store's ascending taken-pair groups.
constexpr std::uint64_t kGroupedPairs = 50;
constexpr std::uint64_t kStopPosition = 2000;
// In the last step of ExpandCompletionGroups, groups of this many records or more are passed over,
// except for Australia or under the wide optimization level.
constexpr std::uint64_t kLargeTailGroup = 2000;
constexpr std::int32_t kVariantPrefixChars = 19;

// Only the words both sets have are compared, so bits beyond the shorter set count as not shared.
bool Intersects(const ZBRL::BitSet& a, const ZBRL::BitSet& b) {
  const std::uint64_t n = std::min(a.WordCount(), b.WordCount());
  for (std::uint64_t w = 0; w < n; ++w) {
    if ((a.Words()[w] & b.Words()[w]) != 0) return true;
  }
  return false;
}

// The target does not grow: bits of the source beyond the target's last word are not carried over.
void Unite(ZBRL::BitSet& into, const ZBRL::BitSet& from) {
  const std::uint64_t n = std::min(into.WordCount(), from.WordCount());
  for (std::uint64_t w = 0; w < n; ++w) into.Words()[w] |= from.Words()[w];
}

// The product saturates at the largest 64-bit value instead of wrapping, so a huge limit cannot
// turn into a small one.
std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

bool IsBlankOnly(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

}  // namespace

// Row 4 accepts either of two bits, 0x40 or 0x400, so it is in use whenever row 0 is. Row 1 and
// rows above 4 are not used for completion.
bool CountryProcessor::IsCompletionRowUsed(std::int64_t row) const {
  switch (row) {
    case 0: return (m_ui16SearchKinds & 0x40) != 0;
    case 2: return (m_ui16SearchKinds & 0x100) != 0;
    case 3: return (m_ui16SearchKinds & 0x200) != 0;
    case 4: return (m_ui16SearchKinds & 0x440) != 0;
    default: return false;
  }
}

void CountryProcessor::ComposeCompletionKeys() {
  m_tokenizer.SetMode(5);
  // Row 3 gets no prefixes or tokens here, although RequestCompletions still sends its terms. Row
  // 0 comes first, and that matters because a prefix keeps the row that added it first.
  for (std::int64_t row : {0, 2, 4}) {
    if (IsCompletionRowUsed(row)) CollectCompletionPrefixes(row);
  }
  for (std::int64_t row : {0, 2, 4}) {
    if (IsCompletionRowUsed(row)) TokenizeRowTerms(row);
  }
}

ZBRL::BitSet& CountryProcessor::AddCompletionPrefix(const ProcessorToken& token) {
  for (std::uint64_t i = 0; i < m_tlCompletionPrefixes.Count(); ++i) {
    ProcessorToken& p = *m_tlCompletionPrefixes[i];
    // Two texts are equal when neither is less than the other. On a repeat only the candidates are
    // merged; the row, term index and first-word mark of the earlier token stay.
    if (!p.m_usText.IsLess(token.m_usText) && !token.m_usText.IsLess(p.m_usText)) {
      Unite(p.m_bsCandidates, token.m_bsCandidates);
      return p.m_bsCandidates;
    }
  }
  const std::uint64_t at = m_tlCompletionPrefixes.PushCopy(token);
  return m_tlCompletionPrefixes[at]->m_bsCandidates;
}

void CountryProcessor::CollectCompletionPrefixes(std::int64_t row) {
  InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    InputTerm& term = terms[t];
    UniString text(m_pAllocator, term.m_usSecondaryKey);
    text.NormalizeForCompare(false);
    // A blank secondary key skips the whole term, including the prefix of its main key added at
    // the end of the loop.
    if (text.IsEmpty() || text.EqualsAscii(" ")) continue;
    auto add = [&](const UniString& word, bool first) {
      if (word.IsEmpty()) return;
      UniString prefix = UniString::ConstructLeft(word, 2);
      ProcessorToken token(m_pAllocator);
      token.m_usText.AssignOrClear(prefix);
      token.m_ulSourceIndex = static_cast<std::uint64_t>(row);
      token.m_ulGroup = t;
      // The mark says that the prefix comes from the first word of the text;
      // AddCompletionScopeVariants accepts only such prefixes.
      token.m_bWholeTextKey = first ? 1 : 0;
      token.m_bsCandidates.Assign(term.m_bsCandidates);
      AddCompletionPrefix(token);
    };
    bool first = true;
    // Words are cut off one at a time; a keyword of the element is no
    // completion key unless it is the first word.
    for (std::uint32_t guard = 0; guard < 64; ++guard) {
      const std::int32_t blank = text.FindChar(u' ', 0);
      if (blank < 0) break;
      UniString word = UniString::ConstructLeft(text, blank);
      // For "MAIN STREET" the blank is at 4 and the length is 11, so the right 6 characters,
      // "STREET", remain. "MAIN" has given "MA", marked as first; "STREET" gives "ST" unless it is
      // a keyword.
      text = UniString::ConstructRight(text, static_cast<std::int32_t>(text.GetCharLength()) - blank - 1);
      if (first || !IsElementKeyword(word, m_eCountry, static_cast<std::int16_t>(row + 1), false)) {
        add(word, first);
      }
      first = false;
    }
    // What is left is the last word, or the whole text if it had no blank; in that case it is
    // still the first word and is added even if it is a keyword.
    if (first || !IsElementKeyword(text, m_eCountry, static_cast<std::int16_t>(row + 1), false)) {
      add(text, first);
    }
    add(ProcessorForm(term.m_usKey), false);
  }
}

void CountryProcessor::TokenizeRowTerms(std::int64_t row) {
  m_tokenizer.SetWordKind(static_cast<std::int16_t>(row + 1));
  m_tokenizer.SetSourceIndex(static_cast<std::uint64_t>(row));
  InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    InputTerm& term = terms[t];
    // The tokens carry the term's level as their group, whereas the completion prefixes carry the
    // term's index in the row.
    m_tokenizer.SetGroup(static_cast<std::uint64_t>(term.m_i64Level));
    m_tokenizer.SetCandidates(term.m_bsCandidates);
    // These two forms are kept in locals because the array below stores pointers, which must stay
    // valid through the loop.
    const UniString key = ProcessorForm(term.m_usKey);
    const UniString words = ProcessorForm(term.m_usNormalizedText);
    const UniString* const texts[] = {&key, &term.m_usSecondaryKey, &term.m_usExtraText5,
                                      &term.m_usExtraText4, &term.m_usEntryText, &words};
    // The term's texts share its group and candidates: a text equal to an
    // earlier one gives only tokens the lists already hold, and so do the
    // search keys of a text whose comparison form was keyed before.
    const SearchFormMemoScope forms(m_tokenizer);
    for (std::size_t k = 0; k < std::size(texts); ++k) {
      const UniString& text = *texts[k];
      if (text.IsEmpty() || IsBlankOnly(text)) continue;
      bool repeated = false;
      for (std::size_t j = 0; j < k && !repeated; ++j) repeated = texts[j]->HasSameUnits(text);
      if (!repeated) TokenizeTermText(text);
    }
  }
  // The row list runs parallel to the search tokens. It is filled up before the next row is
  // tokenized, since any tokens still without an entry would otherwise be given that later row.
  while (m_tokenRows.Count() < m_tlSearchTokens.Count()) {
    const std::uint64_t r = static_cast<std::uint64_t>(row);
    m_tokenRows.Append(&r);
  }
}

bool CountryProcessor::RowTermsIntersect(const ZBRL::BitSet& bits, std::int64_t row) const {
  const InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    if (Intersects(terms[t].m_bsCandidates, bits)) return true;
  }
  return false;
}

void CountryProcessor::RequestCompletions(std::int32_t pass) {
  ReferenceIdSearch& store = m_referenceIdSearch;
  const bool gbOrUs = m_eCountry == Country::kGBR || m_eCountry == Country::kUSA;
  for (std::int64_t row = 0; row <= 4; ++row) {
    if (row == 1 || !IsCompletionRowUsed(row)) continue;
    for (std::uint64_t i = 0; i < m_tlWildcardTokens.Count(); ++i) {
      const ProcessorToken& token = *m_tlWildcardTokens[i];
      if (token.m_ulSourceIndex == static_cast<std::uint64_t>(row)) store.AddWildcardRequest(token);
    }
    InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      InputTerm& term = terms[t];
      // Terms that share no candidate with the current selection send no requests; the wildcard
      // tokens above are not filtered this way.
      if (!Intersects(term.m_bsCandidates, SelectedCandidates())) continue;
      const UniString* texts[] = {&term.m_usKey, &term.m_usSecondaryKey, &term.m_usNormalizedText,
                                  &term.m_usEntryText};
      for (int k = 0; k < 4; ++k) {
        bool repeated = false;
        for (int j = 0; j < k && !repeated; ++j) {
          // A text equal to an earlier one of the same term is not requested again.
          repeated = !texts[j]->IsLess(*texts[k]) && !texts[k]->IsLess(*texts[j]);
        }
        if (repeated || texts[k]->IsEmpty()) continue;
        store.AddCompletionRequest(*texts[k], pass, row, t, term.m_bsCandidates, gbOrUs);
      }
    }
  }
  if (gbOrUs) {
    for (std::uint64_t i = 0; i < m_tlSearchTokens.Count(); ++i) {
      const ProcessorToken& token = *m_tlSearchTokens[i];
      // Tokens holding "$" or the section sign are not sent as completion requests. The others go
      // out with term index 0, as a token does not stand for one particular term here.
      if (token.m_usText.FindChar(u'$', 0) >= 0 || token.m_usText.FindChar(0xA7, 0) >= 0) continue;
      store.AddCompletionRequest(token.m_usText, pass, static_cast<std::int64_t>(token.m_ulSourceIndex),
                                 0, token.m_bsCandidates, true);
    }
  }
  if (m_tlWildcardTokens.Count() != 0) store.FinishRequests();
}

void CountryProcessor::AddCompletionScope(const UniString& scopeKey, std::uint32_t scopeId,
                                          std::uint32_t scopeCount, std::int32_t postBox) {
  if (scopeKey.IsEmpty()) return;
  ReferenceIdSearch& store = m_referenceIdSearch;
  const bool anyMask = m_usedTokenMask.Any();
  for (std::uint64_t i = 0; i < m_tlCompletionPrefixes.Count(); ++i) {
    ProcessorToken& prefix = *m_tlCompletionPrefixes[i];
    // An empty mask means no restriction; otherwise the prefix must share a candidate with it.
    if (anyMask && !Intersects(prefix.m_bsCandidates, m_usedTokenMask)) continue;
    if (postBox == 0) {
      if (RowTermsIntersect(prefix.m_bsCandidates, kTermLocality)) {
        store.AddCompletionKeyGroup(prefix.m_usText, scopeKey, scopeId, scopeCount, false);
      }
    } else if (RowTermsIntersect(prefix.m_bsCandidates, kTermPostalCode)) {
      // In the post-box case the prefix is checked against the postal-code terms instead of the
      // locality terms, and a group the store does not take is handed to ComparesResultsC.
      if (!store.AddCompletionKeyGroup(prefix.m_usText, scopeKey, scopeId, scopeCount, true)) {
        ComparesResultsC(prefix, scopeKey, scopeId, scopeCount);
      }
    }
  }
}

void CountryProcessor::AddCompletionScopeVariants(const UniString& scopeKey, std::uint32_t scopeId,
                                                  std::uint32_t scopeCount) {
  if (scopeKey.IsEmpty()) return;
  const bool anyMask = m_usedTokenMask.Any();
  for (std::uint64_t i = 0; i < m_tlCompletionPrefixes.Count(); ++i) {
    ProcessorToken& prefix = *m_tlCompletionPrefixes[i];
    // Only prefixes recorded for row 0 as a first word get a variant key, so "MA" becomes "MA~S".
    // A prefix first added from a later word stays out even if a first word repeats it.
    if (prefix.m_ulSourceIndex != 0 || prefix.m_bWholeTextKey == 0) continue;
    if (anyMask && !Intersects(prefix.m_bsCandidates, m_usedTokenMask)) continue;
    if (!RowTermsIntersect(prefix.m_bsCandidates, kTermLocality)) continue;
    UniString variant = UniString::ConstructLeft(prefix.m_usText, kVariantPrefixChars);
    variant.AppendAscii("~S");
    m_referenceIdSearch.AddCompletionKeyGroup(variant, scopeKey, scopeId, scopeCount, false);
  }
}


bool CountryProcessor::ReadCompletionGroup(std::uint64_t g) {
  ReferenceIdSearch& store = m_referenceIdSearch;
  if (g >= store.ThirdList().Count()) return false;
  ReferenceWordEntry& group = store.ThirdList()[g];
  // Returning false here covers a group already read by another list or an earlier, tighter call;
  // the mark is set before reading starts.
  if (group.used != 0) return false;
  group.used = 1;
  group.excluded = 1;
  ++store.m_ui64GroupsRead;
  ProcessorSnapshot snapshot(m_pAllocator);
  SaveSnapshot(snapshot);
  SelectedEntryIds& ids = m_currentGroupIds;
  ids.idCount = group.idCount;
  ids.idOffset = group.idOffset;
  ids.subIdOffset = group.subIdOffset;
  ids.Load(store);
  // The loop is bounded by the shortest of the announced count and the two loaded lists, so both
  // ids of a pair exist at every index.
  const std::uint64_t count = std::min<std::uint64_t>(
      {group.idCount, ids.ids.Count(), ids.subIds.Count()});
  const bool large = count > kGroupedPairs;
  const std::int32_t strictness = StrictnessOf(m_pProcessParameters);
  bool found = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t first = IdValue(ids.ids[i]);
    const std::uint32_t second = IdValue(ids.subIds[i]);
    SetCurrentPair(first, second);
    // As in the walk of a candidate set, the state is special while it reads
    // the only entry of its id (the pairs of an id follow each other): a
    // street of the entry is then compared by name although its number lies
    // in the record's sub-entries.
    m_matchState.m_bTail2 = IsOnlyEntryOfItsId(ids.ids, i, count) ? 1 : 0;
    // The pair is recorded first, so one already seen through another group is skipped without the
    // acceptance check. That check works on the pair set just above.
    if (store.AddIfAbsent(first, second, large) == 0 || !IsMatchAcceptable()) continue;
    // The pair's lookup text is the reference text its acceptance read: a
    // record whose sub-entries hold no number the input gives is still
    // evaluated on it.
    SetCurrentReference(second, first, m_usReferenceText);
    FetchReferenceRecord(snapshot);
    ++store.m_ui64RecordsRead;
    // This asks whether any state is ranked after the fetch, so states left by earlier groups
    // count too.
    if (StatesInUse() != 0) found = true;
    // A spent budget leaves the loop at once, without the exceptions and the final adjustment that
    // the other stops go through.
    if (IsSearchBudgetSpent()) {
      m_bStopSearch = 1;
      break;
    }
    if (m_i32LowestScore > 699999 && count > kLongGroup && m_bStrongPlaceTerm == 0 &&
        m_bResultsCut != 0 && StatesInUse() == kMaxRankedCandidates) {
      m_bStopSearch = 1;
    }
    // The early stop waits for the last pair of an id, so the pairs of one id are not split, and
    // needs at least 10 pairs left: with 30 pairs it can act up to index 19.
    const bool nextDiffers = i + 1 < count && IdValue(ids.ids[i + 1]) != first;
    const bool early = m_eCountry != Country::kAUS && m_eCountry != Country::kGBR &&
                       m_bStopAfterFirstRecord != 0 && count - i - 1 >= 10 && nextDiffers;
    if (m_bStopSearch == 0 && !early) continue;
    // These cases keep the loop running despite a stop: no exact candidate yet while bit 0x8 of
    // the summary is set, the wide level, or an index up to 2,000 without locality keys and
    // without postal keys in use. The stop flag stays set for the callers.
    const bool goOn = (m_bExactCandidateRanked == 0 && (m_ui32TermSummary & 0x8) != 0) ||
                      strictness == kOptimizationLevelWide ||
                      (i <= kStopPosition && m_tlLocalityKeys.Count() == 0 &&
                       m_tlSubLocalityKeys.Count() == 0 &&
                       (m_tlPostalKeys.Count() == 0 || (m_ui16SearchKinds & 0x4) == 0));
    if (goOn) continue;
    AdjustRankedResult(g, i, snapshot);
    break;
  }
  // A full ranking list that has already cut results stops the search after a group of any size,
  // unless there is a strong place term.
  if (m_bStrongPlaceTerm == 0 && m_bResultsCut != 0 && StatesInUse() == kMaxRankedCandidates) {
    m_bStopSearch = 1;
  }
  RestoreSnapshot(snapshot);
  return found;
}

bool CountryProcessor::ReadCompletionRuns() {
  ReferenceIdSearch& store = m_referenceIdSearch;
  bool read = false;
  for (std::uint64_t d = 4; d >= 2; --d) {
    for (int kind = 1; kind <= 2; ++kind) {
      const ZBRL::GrowableBuffer<std::uint64_t>& runs = store.Runs(kind);
      std::uint64_t position = 0;
      std::int64_t previous = -1;
      for (std::uint64_t j = 0; j < runs.Count(); ++j) {
        if (runs[j] >= store.ThirdList().Count()) continue;
        const ReferenceWordEntry& group = store.ThirdList()[runs[j]];
        // Positions start at 2 in each run of equal group values. In a run of five groups they are
        // 2 to 6: the first pass reads 4, 5 and 6, the next reads 3, and the last reads 2. Empty
        // groups are not read but still take a position.
        position = j == 0 || group.groupValue != previous ? 2 : position + 1;
        previous = group.groupValue;
        if (group.idCount == 0) continue;
        // The call stands left of the "or", so groups are still read once one has succeeded.
        if (position == d || (d == 4 && position > 3)) read = ReadCompletionGroup(runs[j]) || read;
        if (m_bStopSearch != 0) return true;
      }
    }
    if (m_bStopSearch != 0) return true;
    // Checked only after both kinds have been read at one depth, so an accepted read does not cut
    // a pass short.
    if (m_bReadAccepted != 0 && KindAt(m_matchState, 0, kTermLocality) != 0) return true;
  }
  return read;
}

bool CountryProcessor::ReadCompletionTail() {
  ZBRL::GrowableBuffer<std::uint64_t>& tail = m_referenceIdSearch.Tail();
  bool read = false;
  // The tail is read from its last entry to its first, and an accepted read ends it at once.
  for (std::uint64_t j = tail.Count(); j-- > 0;) {
    read = ReadCompletionGroup(tail[j]) || read;
    if (m_bReadAccepted != 0 || m_bStopSearch != 0) return true;
  }
  return read;
}

void CountryProcessor::ExpandCompletionGroups(std::uint64_t a, bool withPairGroups) {
  ReferenceIdSearch& store = m_referenceIdSearch;
  ReferenceWordEntryList& groups = store.ThirdList();
  // 1. Few groups: the tighter limits first.
  if (a > 99 && groups.Count() <= 19) {
    ExpandCompletionGroups(a / 10, withPairGroups);
    if (m_bStrictReads != 0 || m_bStopSearch != 0) return;
    if (a <= 200) {
      // Emptied run lists are rebuilt below under the wider limit; above 200 the lists of the
      // inner call are kept.
      store.Runs(1).Clear();
      store.Runs(2).Clear();
    }
  }
  // 2-3.
  std::uint64_t L = IsDeliveryServiceOnly() ? Times(4, a) : a;
  if (m_eCountry == Country::kGBR) L = Times(2, L);
  // An effort row outside the table falls back to column 0.
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 0;
  const std::uint64_t b1 = kSearchLimitTable[1][column];
  const std::uint64_t b2 = kSearchLimitTable[3][column];
  if (store.GroupRecordTotal(2) > b2) {
    store.RemoveGroups(2);
    store.ClearRequestMarks(2);
  }
  store.PrepareCompletionGroups(Times(5, L), b1, b2);
  // This is a reference into the store, so the remainders outlive the call. Index 0 belongs to
  // kind 1, index 3 to kind 4.
  std::uint64_t (&N)[4] = store.m_aui64Remainders;

  // 4. The run lists.
  for (int kind = 1; kind <= 2; ++kind) {
    ZBRL::GrowableBuffer<std::uint64_t>& runs = store.Runs(kind);
    if (!store.HasRequests(kind) || store.IsExhausted(kind)) {
      runs.Clear();
      continue;
    }
    if (runs.Count() != 0) continue;
    const std::uint64_t total = store.BuildRuns(kind);
    const std::uint64_t budget = kind == 1 ? b1 : b2;
    // With a budget of 500 and runs totalling 320, 180 remain. Over budget, kind 2 drops to 0,
    // while kind 1 keeps the value the store had set.
    if (kind == 2 || total <= budget) N[kind - 1] = budget > total ? budget - total : 0;
  }

  // 5.
  bool r = false;
  // A false result means only that the search was stopped; whether something was found goes into
  // r.
  auto readAll = [&](int kind) {
    for (std::uint64_t i = 0; i < groups.Count(); ++i) {
      if (groups[i].secondValue != kind || groups[i].idCount == 0) continue;
      r = ReadCompletionGroup(i) || r;
      if (m_bStopSearch != 0) return false;
    }
    return true;
  };
  if (store.Runs(1).Count() != 0 || store.Runs(2).Count() != 0) {
    r = ReadCompletionRuns();
    if (m_bStopSearch != 0) return;
  }
  // 6. The groups without scope.
  if (m_bStrictReads == 0 && store.HasRequests(3) && !store.IsExhausted(3) &&
      store.Tail().Count() == 0) {
    const std::uint64_t total = store.BuildTail();
    r = ReadCompletionTail() || r;
    N[2] = N[2] > total ? N[2] - total : 0;
    if (m_bReadAccepted != 0 || m_bStopSearch != 0) return;
  } else {
    // Reached when the tail is not to be read now or was already built. Clearing it lets a later
    // call build it again.
    if (m_i32BestScore >= 999999) return;
    store.Tail().Clear();
  }
  // 7-10.
  const bool c = HasNoConfirmedCandidate(true);
  const bool enough = r && !c;
  // The reading happens inside the condition, and the return follows only a stop. With a confirmed
  // result and a = 100, a remainder of 20 or more skips kind 1, while a smaller one is still read.
  if (m_bStrictReads == 0 && N[0] > 0 && !(enough && N[0] >= a / 5) && !readAll(1)) return;
  if (N[3] > 0 && !(enough && N[3] >= a / 5) && m_matchState.m_emPostalCode.m_i32Index != -1 &&
      !readAll(4)) {
    return;
  }
  if (m_bStrictReads != 0) return;
  // Kind 2 is read only while its remainder is below twice the limit, and once a confirmed result
  // exists, only below a fifth of it.
  if (N[1] > 0 && N[1] < Times(2, a) && (!r || c || N[1] < a / 5) && !readAll(2)) return;
  // 11. The heaviest groups without scope while they fit.
  if (N[2] == 0 || !(m_i32BestScore < 1000000 || m_bestLocalityMatch.m_i32Index == -1 ||
                     m_matchState.m_emPostalCode.m_i32Index == -1)) {
    return;
  }
  ZBRL::BitSet pending(m_pAllocator, groups.Count() + 1, groups.Count() + 1, 1);
  for (std::uint64_t i = 0; i < groups.Count(); ++i) {
    if (groups[i].secondValue == 3 && groups[i].idCount != 0) SetBit(pending, i);
  }
  const std::int32_t strictness = StrictnessOf(m_pProcessParameters);
  std::uint64_t read = 0;
  for (std::uint64_t guard = 0; guard < groups.Count() && pending.Any(); ++guard) {
    std::int64_t best = -1;
    for (std::uint64_t i = 0; i < groups.Count(); ++i) {
      if (!TestBit(pending, i)) continue;
      // The strict comparison lets the lower index win between equal weights.
      if (best < 0 || store.CompletionWeight(groups[i]) >
                          store.CompletionWeight(groups[static_cast<std::uint64_t>(best)])) {
        best = static_cast<std::int64_t>(i);
      }
    }
    const auto b = static_cast<std::uint64_t>(best);
    // The group leaves the pending set before the size checks, so one that is passed over is not
    // picked again and each round removes exactly one.
    pending.Words()[b / 32] &= ~(1u << (b % 32));
    const std::uint64_t n = groups[b].idCount;
    if (m_eCountry != Country::kAUS && strictness != kOptimizationLevelWide && n >= kLargeTailGroup) continue;
    // Without a confirmed result no budget applies. Otherwise, with a = 1000 and 60 records
    // counted, a group of 30 fits under 100, while one of 50 fits only for single-line input,
    // where the bound is 200. Lighter groups are still tried after one that does not fit.
    if ((!r || c) || read + n < a / 10 || (m_bSingleLineInput != 0 && read + n < a / 5)) {
      read += n;
      r = ReadCompletionGroup(b) || r;
      if (m_bStopSearch != 0) return;
    }
  }
  (void)withPairGroups;
}

}  // namespace QV
