// ReferenceIdSearch: the completion store of FASTCOMPLETION. Requests hold
// the typed texts; their two-character prefixes are looked up among the
// completion keys of the word index, without scope at once and under each
// postal-code or locality scope the search finds. Every key found is a
// group of the third entry list; the expansion reads them as runs by group
// number (kinds 1 and 2) or as the tail (kind 3).

#include <algorithm>

#include "processors/search/ReferenceIdSearch.h"

namespace QV {
namespace {

// Also the least length a typed text needs: AddCompletionRequest drops shorter ones, which could
// not fill a prefix.
constexpr std::int32_t kPrefixLength = 2;

// Equality is taken from the ordering alone: two texts of which neither sorts before the other
// count as the same.
bool SameText(const UniString& a, const UniString& b) { return !a.IsLess(b) && !b.IsLess(a); }

// The prefix of a typed text: its first two characters, compared upper
// case.
UniString PrefixOf(ZBRL::Allocator* allocator, const UniString& text) {
  UniString prefix(allocator, UniString::ConstructLeft(text, kPrefixLength));
  prefix.ToUpper();
  return prefix;
}

// Closes the gap in place, which works because kept never runs ahead of i. Positions above index
// keep their old values, so a caller that has also removed the list entry must lower them, as
// RemoveGroups does.
void Remove(ZBRL::GrowableBuffer<std::uint64_t>& order, std::uint64_t index) {
  std::uint64_t kept = 0;
  for (std::uint64_t i = 0; i < order.Count(); ++i) {
    if (order[i] != index) order[kept++] = order[i];
  }
  order.SetCount(kept);
}

}  // namespace

void ReferenceIdSearch::AddCompletionRequest(const UniString& text, std::int32_t pass,
                                             std::int64_t row, std::uint64_t value,
                                             const ZBRL::BitSet& candidates, bool anyScope) {
  if (text.GetCharLength() < kPrefixLength) return;
  for (std::uint64_t i = 0; i < m_requests.Count(); ++i) {
    const CompletionRequest& r = m_requests[i];
    // A repeated text of the same pass and row leaves the first request as it was: its value,
    // candidates and anyScope are not merged with the new ones.
    if (r.pass == pass && r.row == row && SameText(r.text, text)) return;
  }
  if (m_requests.Count() >= kMaxCompletionRequests) return;
  CompletionRequest& r = m_requests.AppendNew();
  r.text.AssignOrClear(text);
  r.prefix.AssignOrClear(PrefixOf(m_pAllocator, text));
  r.pass = pass;
  r.row = row;
  r.value = value;
  // Only the words both sets have are copied, so a set of another size neither reads nor writes
  // past an end.
  for (std::uint64_t w = 0; w < r.candidates.WordCount() && w < candidates.WordCount(); ++w) {
    r.candidates.Words()[w] = candidates.Words()[w];
  }
  r.anyScope = anyScope ? 1 : 0;
  // The key without scope starts with the joiner itself: "Chester" is looked up as "~CH". It goes
  // in as kind 3 with scope id and count 0, and kind 3 is marked in marks[2].
  UniString key(m_pAllocator);
  key.AppendAscii("~");
  key.Append(r.prefix);
  if (AddCompletionGroup(key, 0, 0, 3)) r.marks[2] = 1;
}

void ReferenceIdSearch::AddWildcardRequest(const ProcessorToken& token) {
  const ZBRL::BitSet none(m_pAllocator, 128, 128, 1);
  AddCompletionRequest(token.m_usText, static_cast<std::int32_t>(m_ui32CompletionPass),
                       static_cast<std::int64_t>(token.m_ulGroup), 0, none, false);
}

// Drops the requests whose prefix found no key of any kind. Going from the back keeps the
// positions still to be visited valid after RemoveAt.
void ReferenceIdSearch::FinishRequests() {
  for (std::uint64_t i = m_requests.Count(); i-- > 0;) {
    const CompletionRequest& r = m_requests[i];
    if (r.marks[0] == 0 && r.marks[1] == 0 && r.marks[2] == 0) m_requests.RemoveAt(i);
  }
}

bool ReferenceIdSearch::AddCompletionKeyGroup(const UniString& prefix, const UniString& scopeKey,
                                              std::uint32_t scopeId, std::uint32_t scopeCount,
                                              bool postalScope) {
  if (scopeKey.IsEmpty() || prefix.IsEmpty()) return false;
  // The prefix is cut and put in upper case again, so a caller may pass a whole typed text as well
  // as a ready prefix.
  const UniString head = PrefixOf(m_pAllocator, prefix);
  UniString key(m_pAllocator);
  // A postal scope gets its "#" only when the key lacks one. With scope "10115_" and prefix "ch"
  // the key grows from "#" to "#10115", then "#10115~" and "#10115~CH".
  if (postalScope && !scopeKey.StartsWithAscii("#")) key.AppendAscii("#");
  // The search's scope keys end in "_" ("#10115_", "12_"); a completion key
  // joins the scope to its prefix with "~" alone ("#10115~CH", "12~CH").
  if (scopeKey.EndsWithAscii("_")) {
    key.Append(UniString::ConstructLeft(scopeKey, static_cast<std::int32_t>(scopeKey.GetCharLength()) - 1));
  } else {
    key.Append(scopeKey);
  }
  key.AppendAscii("~");
  key.Append(head);
  const int kind = postalScope ? 1 : 2;
  if (!AddCompletionGroup(key, scopeId, scopeCount, kind)) return false;
  MarkRequests(head, kind);
  return true;
}

// A key is stored once for the whole list: a second call with the same key returns true but keeps
// the scope, count and kind of the first. False means that FindWord gave record 0, and then
// nothing is appended.
bool ReferenceIdSearch::AddCompletionGroup(const UniString& key, std::uint32_t scopeId,
                                           std::uint32_t scopeCount, int kind) {
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    if (SameText(m_thirdList[i].keyText, key)) return true;
  }
  const std::uint32_t record = FindWord(key);
  if (record == 0) return false;
  ReferenceWordEntry& group = m_thirdList.AppendNew();
  // The group is already in the list while it is being filled. If that throws, it is taken out
  // again, so the list never keeps a half-filled group.
  try {
    SetEntryRecord(group, record);
    group.keyText.AssignOrClear(key);
    group.tokenText.AssignOrClear(key);
  } catch (...) {
    m_thirdList.PopLast();
    throw;
  }
  group.groupValue = static_cast<std::int32_t>(scopeId);
  group.secondValue = kind;
  group.tokenValue = scopeCount;
  return true;
}

void ReferenceIdSearch::MarkRequests(const UniString& prefix, int kind) {
  for (std::uint64_t i = 0; i < m_requests.Count(); ++i) {
    if (SameText(m_requests[i].prefix, prefix)) m_requests[i].marks[kind - 1] = 1;
  }
}

// Drops completion groups with no ids or with more than maxIds (with 500, a group of 500 stays and
// one of 501 goes); entries of other kinds are left alone. The kind 3 total is taken after that,
// so dropped groups do not count in it.
void ReferenceIdSearch::PrepareCompletionGroups(std::uint64_t maxIds, std::uint64_t b1,
                                                std::uint64_t b2) {
  for (std::uint64_t i = m_thirdList.Count(); i-- > 0;) {
    const ReferenceWordEntry& g = m_thirdList[i];
    if (g.secondValue < 1 || g.secondValue > 3) continue;
    if (g.idCount == 0 || g.idCount > maxIds) {
      m_thirdList.RemoveAt(i);
      // The run and tail lists hold positions: they are rebuilt.
      m_runs1.Clear();
      m_runs2.Clear();
      m_tail.Clear();
    }
  }
  m_ui64BudgetB1 = b1;
  m_ui64BudgetB2 = b2;
  m_aui64Remainders[2] = GroupRecordTotal(3);
  m_aui64Remainders[3] = 0;
}

bool ReferenceIdSearch::HasRequests(int kind) const {
  for (std::uint64_t i = 0; i < m_requests.Count(); ++i) {
    if (m_requests[i].marks[kind - 1] != 0) return true;
  }
  return false;
}

void ReferenceIdSearch::ClearRequestMarks(int kind) {
  for (std::uint64_t i = 0; i < m_requests.Count(); ++i) m_requests[i].marks[kind - 1] = 0;
}

// Also true when the list holds no group of this kind at all.
bool ReferenceIdSearch::IsExhausted(int kind) const {
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    const ReferenceWordEntry& g = m_thirdList[i];
    if (g.secondValue == kind && g.used == 0) return false;
  }
  return true;
}

void ReferenceIdSearch::RemoveGroups(int kind) {
  for (std::uint64_t i = m_thirdList.Count(); i-- > 0;) {
    if (m_thirdList[i].secondValue != kind) continue;
    m_thirdList.RemoveAt(i);
    // Removing entry i moves the later ones down by one, and the stored positions must follow. A
    // tail of 0, 3, 5 becomes 0, 4 when group 3 goes. Position i has to leave first: after the
    // lowering, the old i + 1 would look the same and be lost.
    for (auto* order : {&m_runs1, &m_runs2, &m_tail}) {
      Remove(*order, i);
      for (std::uint64_t j = 0; j < order->Count(); ++j) {
        if ((*order)[j] > i) --(*order)[j];
      }
    }
  }
}

// Counts used groups too, unlike the totals BuildRuns and BuildTail return, which cover only the
// groups not yet used.
std::uint64_t ReferenceIdSearch::GroupRecordTotal(int kind) const {
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    if (m_thirdList[i].secondValue == kind) total += m_thirdList[i].idCount;
  }
  return total;
}

std::uint64_t ReferenceIdSearch::RecordTotal(const ReferenceWordEntryList& list,
                                             const ZBRL::GrowableBuffer<std::uint64_t>& order) {
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < order.Count(); ++i) {
    if (order[i] < list.Count()) total += list[order[i]].idCount;
  }
  return total;
}

std::uint64_t ReferenceIdSearch::BuildRuns(int kind) {
  ZBRL::GrowableBuffer<std::uint64_t>& runs = Runs(kind);
  runs.Clear();
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    if (m_thirdList[i].secondValue == kind && m_thirdList[i].used == 0) runs.Append(&i);
  }
  // The groups of one scope (group number) stand together, cheapest first.
  std::uint64_t* items = runs.Items();
  // Scopes and weights 12/40, 7/90, 12/5 come out as 7/90, 12/5, 12/40. Equal weights within a
  // scope keep their list order, because positions were appended in rising order and the sort is
  // stable.
  std::stable_sort(items, items + runs.Count(), [this](std::uint64_t a, std::uint64_t b) {
    const ReferenceWordEntry& x = m_thirdList[a];
    const ReferenceWordEntry& y = m_thirdList[b];
    if (x.groupValue != y.groupValue) return x.groupValue < y.groupValue;
    return CompletionWeight(x) < CompletionWeight(y);
  });
  return RecordTotal(m_thirdList, runs);
}

std::uint64_t ReferenceIdSearch::BuildTail() {
  m_tail.Clear();
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    if (m_thirdList[i].secondValue == 3 && m_thirdList[i].used == 0) m_tail.Append(&i);
  }
  std::uint64_t* items = m_tail.Items();
  // The tail runs the other way from the runs: the heaviest group comes first, and scope plays no
  // part.
  std::stable_sort(items, items + m_tail.Count(), [this](std::uint64_t a, std::uint64_t b) {
    return CompletionWeight(m_thirdList[a]) > CompletionWeight(m_thirdList[b]);
  });
  return RecordTotal(m_thirdList, m_tail);
}

}  // namespace QV
