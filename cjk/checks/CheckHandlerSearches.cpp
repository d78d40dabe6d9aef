// The token searches of the check handlers: walks of the record's list
// (its active list when the record's use-active flag is set) with a
// predicate's token test; positions past the list stand for its empty
// token.

#include "cjk/checks/CheckHandlers.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {
namespace {

// The empty token of a record without a list.
const CjkToken& NoToken() {
  // One shared token for the whole program, so the reference handed out stays valid after the
  // call.
  static const CjkToken token(0, MatchInfo());
  return token;
}

// The item `p` places from the end (the empty token outside the list).
const CjkToken& FromEnd(const ParseItemList& list, std::int64_t p) {
  // The 64-bit difference cannot wrap for a large p. In a list of 5 items, p 0 gives item 4, p 4
  // gives item 0 and p 5 gives the empty token.
  const std::int64_t i = static_cast<std::int64_t>(list.Count()) - 1 - p;
  return list.TokenAt(i < 0 || i > list.Count() ? -1 : static_cast<std::int32_t>(i));
}

// Positions n .. last (inclusive) from the end: the first accepted; -1 when
// none. The list is resolved anew for every candidate.
std::int64_t FirstFromEnd(const TokenPredicate& p, const MachineRecord& record, std::int64_t n,
                          std::int64_t last) {
  // A negative start counts as the last item.
  if (n < 0) n = 0;
  for (std::int64_t k = n; k <= last; ++k) {
    const ParseItemList* list = CheckHandler::TokensOf(record);
    if (list == nullptr) return -1;
    if (p.Test(FromEnd(*list, k))) return k;
  }
  return -1;
}

std::int64_t CountOf(const MachineRecord& record) {
  const ParseItemList* list = CheckHandler::TokensOf(record);
  return list != nullptr ? list->Count() : 0;
}

const CjkToken& TokenFromEnd(const MachineRecord& record, std::int64_t k) {
  const ParseItemList* list = CheckHandler::TokensOf(record);
  // A negative k is the not-found result of FirstFromEnd, so the searches can pass it straight on.
  if (list == nullptr || k < 0) return list != nullptr ? list->TokenAt(-1) : NoToken();
  return FromEnd(*list, k);
}

}  // namespace

const CjkToken& CheckHandler::FindToken(const TokenPredicate& p, const MachineRecord& record,
                                        std::int32_t s) {
  const std::int32_t i = FindTokenIndex(p, record, s);
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return NoToken();
  return list->TokenAt(i);
}

std::int32_t CheckHandler::FindTokenIndex(const TokenPredicate& p, const MachineRecord& record,
                                          std::int32_t s) {
  // CountOf is asked on each pass and is 0 without a list, so the list is not null inside the
  // loop. Unlike the start of the searches from the end, s is not clamped and must not be
  // negative.
  for (std::int64_t i = s; i < CountOf(record); ++i) {
    const ParseItemList* list = TokensOf(record);
    if (p.Test(list->TokenAt(static_cast<std::int32_t>(i)))) return static_cast<std::int32_t>(i);
  }
  return -1;
}

const CjkToken& CheckHandler::FindNewTokenFromEnd(const TokenPredicate& p,
                                                  const MachineRecord& record, std::int32_t n) {
  // NewItemCount is an inclusive bound: with 3 and an n of 1, positions 1, 2 and 3 from the end
  // are tested.
  return TokenFromEnd(record, FirstFromEnd(p, record, n, record.NewItemCount));
}

const CjkToken& CheckHandler::FindTokenFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                               std::int32_t n) {
  // The bound lies one past the oldest item, so the empty token is tested last; matching it and
  // finding nothing both return the empty token.
  return TokenFromEnd(record, FirstFromEnd(p, record, n, CountOf(record)));
}

// Items before index m are not tested: with 6 items and m 2 the last position is 3, which is item
// 2.
const CjkToken& CheckHandler::FindTokenFromEndKeeping(const TokenPredicate& p,
                                                      const MachineRecord& record,
                                                      std::int32_t n, std::int32_t m) {
  // Item index count - 1 - k >= m.
  return TokenFromEnd(record, FirstFromEnd(p, record, n, CountOf(record) - 1 - m));
}

std::int32_t CheckHandler::FindTokenIndexFromEnd(const TokenPredicate& p,
                                                 const MachineRecord& record, std::int32_t n) {
  const std::int64_t k = FirstFromEnd(p, record, n, CountOf(record));
  const std::int64_t i = CountOf(record) - 1 - k;
  // With 5 items, k 1 becomes index 3. A match on the empty token at k 5 gives -1, the same as a
  // miss, so the methods that remove or change a token cannot act on it.
  return k < 0 || i < 0 ? -1 : static_cast<std::int32_t>(i);
}

const CjkToken& CheckHandler::FindTokenBeforeMatch(const TokenPredicate& p,
                                                   const MachineRecord& record, std::int32_t n) {
  const std::int64_t k = FirstFromEnd(p, record, n, CountOf(record));
  // k + 1 is the item before the match in list order: among 4 items a match at k 1 is item 2 and
  // returns item 1. A match on item 0 returns the empty token.
  return TokenFromEnd(record, k < 0 ? -1 : k + 1);
}

const CjkToken& CheckHandler::GetLastTokenIf(const TokenPredicate& p, const MachineRecord& record) {
  const CjkToken& last = TokenFromEnd(record, 0);
  return p.Test(last) ? last : TokenFromEnd(record, -1);
}

bool CheckHandler::RemoveLastTokenIf(const TokenPredicate& p, const MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  // The count is tested before the predicate, which could otherwise accept the empty token of an
  // empty list.
  if (list == nullptr || list->Count() == 0 || !p.Test(FromEnd(*list, 0))) return false;
  return list->RemoveAt(list->Count() - 1);
}

// Although the record is const, the list behind it is changed, and that is the active list when
// the record uses it.
bool CheckHandler::RemoveTokenFromEnd(const TokenPredicate& p, const MachineRecord& record) {
  const std::int32_t i = FindTokenIndexFromEnd(p, record, 0);
  ParseItemList* list = TokensOf(record);
  return i >= 0 && list != nullptr && list->RemoveAt(i);
}

bool CheckHandler::RemoveFirstToken(const TokenPredicate& p, const MachineRecord& record) {
  const std::int32_t i = FindTokenIndex(p, record, 0);
  ParseItemList* list = TokensOf(record);
  return i >= 0 && list != nullptr && list->RemoveAt(i);
}

bool CheckHandler::SetTokenTextFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                       const UniString& text, std::int32_t n) {
  const std::int32_t i = FindTokenIndexFromEnd(p, record, n);
  ParseItemList* list = TokensOf(record);
  if (i < 0 || list == nullptr) return false;
  CjkToken* token = MutableTokenAt(*list, i);
  if (token == nullptr || !token->HasClass()) return false;
  token->SetText(text);
  // The match length follows the new text, counted in characters: "NORTH TOWER" gives 11.
  token->GetMatchInfo().SetLength(static_cast<std::int32_t>(token->GetText().GetCharLength()));
  return true;
}

bool CheckHandler::PatternOccurs(const TokenPredicate& pattern, const MachineRecord& record,
                                 ZBRL::Allocator* allocator) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return false;
  EvaluationState state(list, allocator);
  // The group must be set before the run, since the pattern is evaluated against this state.
  state.wantedGroup = record.lineIndex;
  return PredicateRunner(list, state).Run(pattern);
}

}  // namespace QV
