// JpnReferenceChecker: re-cutting tokens so that a part of their joined
// text that the reference confirmed (district, sub-district, street) lies
// in one token of its class.
//
// Shared scheme: the match covers t characters of the tokens at the
// positions (in position order, tokens without a class not counted); E is
// the token in which it ends, r the number of E's characters inside it; the
// anchor A the first token at the positions of the member's class. Texts
// then move between neighbouring tokens; empty tokens of the member's or
// the follower's class are inserted where no token can take a part. A
// token that gives all its text away stays, empty.

#include "cjk/checks/JpnReferenceChecker.h"

#include <algorithm>

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

CjkToken* At(const ParseItemList& list, std::int32_t index) {
  CjkToken* token = CheckHandler::MutableTokenAt(list, index);
  return token != nullptr && token->HasClass() ? token : nullptr;
}

std::int32_t Chars(const CjkToken& token) {
  return static_cast<std::int32_t>(token.GetText().GetCharLength());
}

// ---- Moves between two tokens of the list. Each acts only when both
// tokens have a class (and are two tokens), and answers whether it acted;
// the tokens it changed get their new length ----

// from's text in front of to's; from emptied.
bool MoveTextBefore(const ParseItemList& list, std::int32_t from, std::int32_t to) {
  CjkToken* f = At(list, from);
  CjkToken* t = At(list, to);
  if (f == nullptr || t == nullptr || f == t) return false;
  return f->MoveLeadingToFront(*t, Chars(*f), false);
}

// from's text (trimmed) after to's; from emptied.
bool MoveTextAfter(const ParseItemList& list, std::int32_t from, std::int32_t to) {
  CjkToken* f = At(list, from);
  CjkToken* t = At(list, to);
  if (f == nullptr || t == nullptr || f == t) return false;
  return f->MoveAllToTrimmed(*t, true);
}

// The first n characters of from (trimmed) to the end of to's text.
bool MoveLeading(const ParseItemList& list, std::int32_t from, std::int32_t to, std::int32_t n) {
  CjkToken* f = At(list, from);
  CjkToken* t = At(list, to);
  if (f == nullptr || t == nullptr || f == t) return false;
  return f->MoveHeadTo(*t, n, true);
}

// The characters of from after its first n in front of to's text; from
// keeps its first n. Without a token of a class at `to`, an empty copy of
// from of class REST is appended to take them, and the list's modified
// mark is set.
bool SplitTail(ParseItemList& list, std::int32_t from, std::int32_t to, std::int32_t n) {
  CjkToken* f = At(list, from);
  if (f == nullptr) return false;
  CjkToken* t = At(list, to);
  if (t == nullptr) {
    list.AppendWithClassAndText(*f, TOKEN_CLASS_REST, UniString(list.GetAllocator()));
    list.SetMark(true);
    t = At(list, list.Count() - 1);
    if (t == nullptr) return false;
    t->SyncMatchLength();
  }
  if (f == t) return false;
  UniString tail(f->GetAllocator());
  f->SplitTail(std::clamp(n, 0, Chars(*f)), tail);
  f->SyncMatchLength();
  if (!tail.IsEmpty()) {
    UniString joined(t->GetAllocator(), tail);
    joined.Append(t->GetText());
    t->SetText(joined);
    t->SyncMatchLength();
  }
  return true;
}

// MoveTextBefore (k, z) for k = from, from - 1, ..., downTo; the last
// move's answer (false for an empty range). Indexes outside the list move
// nothing, so only those inside are visited; a range that ends outside
// answers false.
bool MoveDownBefore(const ParseItemList& list, std::int32_t from, std::int32_t downTo,
                    std::int32_t z) {
  if (from < downTo) return false;
  bool last = false;
  const std::int32_t hi = std::min(from, list.Count() - 1);
  const std::int32_t lo = std::max(downTo, 0);
  for (std::int32_t k = hi; k >= lo; --k) last = MoveTextBefore(list, k, z);
  return lo == downTo && last;
}

// MoveTextAfter (k, z) for k = from, ..., upTo; the last move's answer.
bool MoveUpAfter(const ParseItemList& list, std::int32_t from, std::int32_t upTo, std::int32_t z) {
  if (from > upTo) return false;
  bool last = false;
  const std::int32_t lo = std::max(from, 0);
  const std::int32_t hi = std::min(upTo, list.Count() - 1);
  for (std::int32_t k = lo; k <= hi; ++k) last = MoveTextAfter(list, k, z);
  return hi == upTo && last;
}

void Mark(const ParseItemList& list, std::int32_t index, bool mark) {
  if (CjkToken* t = At(list, index)) t->SetMarked(mark);
}

std::int32_t GroupOf(const ParseItemList& list, std::int32_t index) {
  return list.TokenAt(index).GetMatchInfo().GetGroup();
}

// ---- Positions ----

// Inserts `index` in ascending place; every entry after it grows by one.
void PositionsInsert(ZBRL::IntArray& positions, std::int32_t index) {
  std::uint64_t p = 0;
  while (p < positions.Count() && positions[p] < index) ++p;
  positions.Append(&index);
  for (std::uint64_t i = positions.Count() - 1; i > p; --i) positions[i] = positions[i - 1] + 1;
  positions[p] = index;
}

// Every entry from the first one equal to `index` onwards grows by one.
void ShiftFrom(ZBRL::IntArray& positions, std::int32_t index) {
  std::uint64_t p = 0;
  while (p < positions.Count() && positions[p] != index) ++p;
  for (; p < positions.Count(); ++p) ++positions[p];
}

// An empty token of the class at `index` (later tokens move up), in
// `group`, marked as asked; its index added to the positions when asked.
void InsertEmpty(ParseItemList& list, ZBRL::IntArray& positions, std::int32_t tokenClass,
                 std::int32_t index, std::int32_t group, bool marked, bool addToPositions) {
  list.InsertNewTokenAt(tokenClass, index);
  if (CjkToken* t = At(list, index)) {
    t->SetMarked(marked);
    t->GetMatchInfo().SetGroup(group);
  }
  if (addToPositions) PositionsInsert(positions, index);
}

// Where a match of t characters ends among the tokens at the positions.
struct MatchEnd {
  std::int32_t e = -1;  // item index of the end token E
  std::int32_t r = 0;   // E's characters inside the match
};

MatchEnd FindMatchEnd(const ParseItemList& list, const ZBRL::IntArray& positions, std::int32_t t) {
  MatchEnd out;
  if (t < 1) return out;
  std::int32_t total = 0;
  for (std::uint64_t i = 0; i < positions.Count(); ++i) {
    const CjkToken& token = list.TokenAt(positions[i]);
    if (!token.HasClass()) continue;
    const std::int32_t length = std::max(token.GetMatchInfo().GetLength(), 0);
    if (total + length >= t) {
      out.e = positions[i];
      out.r = t - total;
      return out;
    }
    total += length;
  }
  return out;
}

// The characters the tokens at the positions hold (the length of their
// joined text).
std::int32_t CombinedLength(const ParseItemList& list, const ZBRL::IntArray& positions) {
  std::int32_t total = 0;
  for (std::uint64_t i = 0; i < positions.Count(); ++i) {
    const CjkToken& token = list.TokenAt(positions[i]);
    if (token.HasClass()) total += std::max(token.GetMatchInfo().GetLength(), 0);
  }
  return total;
}

// The first token at the positions of the class; -1 when none (also when
// the list has no token of the class).
std::int32_t FindAnchor(const ParseItemList& list, const ZBRL::IntArray& positions,
                        std::int32_t tokenClass) {
  if (!list.HasClass(tokenClass)) return -1;
  for (std::uint64_t i = 0; i < positions.Count(); ++i) {
    if (IsItemOfClass(list, positions[i], tokenClass)) return positions[i];
  }
  return -1;
}

// ---- Steps shared by the members ----

// The match ends in a token after the anchor: the tokens before A join it
// from the front, those between A and E from the back, then E's first r
// characters.
bool JoinThroughEnd(const ParseItemList& list, std::int32_t first, std::int32_t a, std::int32_t e,
                    std::int32_t r) {
  const bool before = MoveDownBefore(list, a - 1, first, a);
  const bool between = MoveUpAfter(list, a + 1, e - 1, a);
  const bool head = MoveLeading(list, e, a, r);
  const bool result = head || between || before;
  Mark(list, a, result);
  Mark(list, e, result);
  return result;
}

// The match ends before the anchor: A's text goes on to the follower F,
// E's characters after r to F as well, and the tokens up to E into A.
bool JoinBeforeAnchor(ParseItemList& list, std::int32_t first, std::int32_t a, std::int32_t e,
                      std::int32_t f, std::int32_t r) {
  const bool moved = MoveTextBefore(list, a, f);
  const bool split = SplitTail(list, e, f, r);
  const bool joined = MoveDownBefore(list, e, first, a);
  return moved || split || joined;
}

// Without an anchor, the match ending in a token of a class above the
// member's: a new token N of the class at h (the first position whose
// token is of a class above the member's, or not before E) takes the
// tokens before it, those between it and E and E's first r characters.
// Returns the result; `end` follows E, and is N's index when E keeps text.
bool NewTokenBeforeEnd(ParseItemList& list, ZBRL::IntArray& positions, std::int32_t tokenClass,
                       std::int32_t e, std::int32_t r, std::int32_t& end, std::int32_t& receiver) {
  std::int32_t h = e;
  for (std::uint64_t i = 0; i < positions.Count(); ++i) {
    const std::int32_t p = positions[i];
    if (list.TokenAt(p).GetTokenClass() > tokenClass || p >= e) {
      h = p;
      break;
    }
  }
  const std::int32_t group = GroupOf(list, e);
  InsertEmpty(list, positions, tokenClass, h, group, false, true);
  const std::int32_t movedE = e >= h ? e + 1 : e;
  end = movedE;
  const bool before = MoveDownBefore(list, h - 1, positions[0], h);
  const bool between = MoveUpAfter(list, h + 1, movedE - 1, h);
  const bool head = MoveLeading(list, movedE, h, r);
  const bool result = before || between || head;
  for (std::uint64_t i = 0; i < positions.Count(); ++i) {
    if (positions[i] <= end) Mark(list, positions[i], result);
  }
  if (CjkToken* et = At(list, movedE); et != nullptr && !et->GetText().IsEmpty()) --end;
  receiver = h;
  return result;
}

// Without an anchor otherwise: a new token N of the class right after E
// takes the tokens from the first position to E (E keeping only its first
// r characters, the rest going to the token after N). N's index.
std::int32_t NewTokenAfterEnd(ParseItemList& list, ZBRL::IntArray& positions,
                              std::int32_t tokenClass, std::int32_t e, std::int32_t r,
                              bool& result) {
  const std::int32_t n = e + 1;
  InsertEmpty(list, positions, tokenClass, n, GroupOf(list, e), false, false);
  ShiftFrom(positions, n);
  const bool split = SplitTail(list, e, n + 1, r);
  const bool joined = MoveUpAfter(list, positions.Count() != 0 ? positions[0] : e + 1, e, n);
  result = split || joined;
  return n;
}

// Window positions used as counts: inside [0, limit].
std::int32_t Count(std::int32_t value, std::int32_t limit) {
  return std::clamp(value, 0, std::max(limit, 0));
}

// What a re-cut starts from: the end token E of a match of t characters,
// E's characters inside it, the first position and the anchor (-1: none).
struct Recut {
  ParseItemList* list = nullptr;
  std::int32_t e = -1;
  std::int32_t r = 0;
  std::int32_t first = -1;
  std::int32_t a = -1;
};

// The match runs from `start` to `end` of the joined text (positions
// clamped to it). False when no token of the positions ends it.
bool StartRecut(ParseItemList* list, const ZBRL::IntArray& positions, std::int32_t start,
                std::int32_t end, std::int32_t anchorClass, Recut& cut) {
  if (list == nullptr || positions.Count() == 0) return false;
  const std::int32_t combined = CombinedLength(*list, positions);
  const MatchEnd m =
      FindMatchEnd(*list, positions, Count(end, combined) - Count(start, combined));
  if (m.e < 0) return false;
  cut.list = list;
  cut.e = m.e;
  cut.r = m.r;
  cut.first = positions[0];
  cut.a = FindAnchor(*list, positions, anchorClass);
  return true;
}

// The match ends before the anchor: a follower of its class after A (an
// empty one inserted unless there is one), then JoinBeforeAnchor; A, E and
// the follower marked with the result, `end` at A.
bool CutBeforeAnchor(const Recut& cut, ZBRL::IntArray& positions, std::int32_t followerClass,
                     std::int32_t& end) {
  ParseItemList& list = *cut.list;
  const std::int32_t f = cut.a + 1;
  if (!IsItemOfClass(list, f, followerClass)) {
    InsertEmpty(list, positions, followerClass, f, GroupOf(list, cut.a), true, true);
  }
  const bool result = JoinBeforeAnchor(list, cut.first, cut.a, cut.e, f, cut.r);
  end = cut.a;
  Mark(list, cut.a, result);
  Mark(list, cut.e, result);
  Mark(list, f, result);
  return result;
}

// Without an anchor: a new token of the class takes the match, before E
// when E's class is above it, else right after E (then N, E and the token
// after N are marked). `receiver` is the new token's index.
bool CutWithoutAnchor(const Recut& cut, ZBRL::IntArray& positions, std::int32_t tokenClass,
                      std::int32_t& end, std::int32_t& receiver) {
  ParseItemList& list = *cut.list;
  if (list.TokenAt(cut.e).GetTokenClass() > tokenClass) {
    return NewTokenBeforeEnd(list, positions, tokenClass, cut.e, cut.r, end, receiver);
  }
  bool result = false;
  receiver = NewTokenAfterEnd(list, positions, tokenClass, cut.e, cut.r, result);
  Mark(list, receiver, result);
  Mark(list, cut.e, result);
  Mark(list, receiver + 1, result);
  return result;
}

}  // namespace

bool JpnReferenceChecker::SplitAtSubDistrict(SearchWindow& window, ZBRL::IntArray& positions,
                                             MachineRecord& context, std::int32_t& end) {
  end = -1;
  ParseItemList* list = TokenList(context);
  Recut cut;
  if (!StartRecut(list, positions, 0, window.GetMatchEnd(), TOKEN_CLASS_DDLO, cut)) return false;
  const std::int32_t a = cut.a;
  end = cut.e;
  if (a < 0) {
    std::int32_t receiver = -1;
    return CutWithoutAnchor(cut, positions, TOKEN_CLASS_DDLO, end, receiver);
  }
  // The block name as written before the re-cut, when the match takes at
  // most two characters of its last token.
  if (cut.r <= 2) {
    if (CjkToken* anchor = At(*list, a)) anchor->SetSecondText(anchor->GetText());
  }
  if (cut.e > a) return JoinThroughEnd(*list, cut.first, a, cut.e, cut.r);
  if (cut.e < a) return CutBeforeAnchor(cut, positions, TOKEN_CLASS_STREET, end);
  // The match ends inside the block token: its rest is the street.
  const std::int32_t f = a + 1;
  if (!IsItemOfClass(*list, a - 1, TOKEN_CLASS_STREET) &&
      !IsItemOfClass(*list, f, TOKEN_CLASS_STREET)) {
    InsertEmpty(*list, positions, TOKEN_CLASS_STREET, f, GroupOf(*list, a), true, true);
  }
  bool moved = false;
  if (window.GetMatchStart() > window.GetWindowStart()) {
    CjkToken* anchor = At(*list, a);
    CjkToken* follower = At(*list, f);
    if (anchor != nullptr && follower != nullptr && anchor != follower) {
      moved = anchor->MoveLeadingToFront(*follower, Count(window.GetMatchStart(), Chars(*anchor)),
                                         true);
    }
  } else {
    moved = SplitTail(*list, a, f, cut.r);
  }
  const bool joined = MoveDownBefore(*list, a - 1, cut.first, a);
  const bool result = moved || joined;
  Mark(*list, a, result);
  Mark(*list, f, result);
  return result;
}

bool JpnReferenceChecker::SplitAtDistrict(SearchWindow& window, ZBRL::IntArray& positions,
                                          MachineRecord& context, std::int32_t& end) {
  end = -1;
  ParseItemList* list = TokenList(context);
  Recut cut;
  if (!StartRecut(list, positions, 0, window.GetMatchEnd(), TOKEN_CLASS_DLO, cut)) return false;
  const std::int32_t a = cut.a;
  end = cut.e;
  // The token that receives the district is stored as the district.
  auto storeAsDistrict = [&](std::int32_t index) {
    if (CjkToken* token = At(*list, index)) token->SetAssignedClass(TOKEN_CLASS_DLO);
  };
  if (a < 0) {
    std::int32_t receiver = -1;
    const bool result = CutWithoutAnchor(cut, positions, TOKEN_CLASS_DLO, end, receiver);
    storeAsDistrict(receiver);
    return result;
  }
  storeAsDistrict(a);
  if (cut.e > a) return JoinThroughEnd(*list, cut.first, a, cut.e, cut.r);
  if (cut.e < a) return CutBeforeAnchor(cut, positions, TOKEN_CLASS_DDLO, end);
  // The match ends inside the district token: its rest is the block.
  const std::int32_t f = a + 1;
  if (!list->TokenAt(f).HasClass()) {
    InsertEmpty(*list, positions, TOKEN_CLASS_DDLO, f, GroupOf(*list, a), true, true);
  }
  const bool split = SplitTail(*list, a, f, cut.r);
  const bool joined = MoveDownBefore(*list, a - 1, cut.first, a);
  const bool result = split || joined;
  Mark(*list, a, result);
  Mark(*list, f, result);
  return result;
}

bool JpnReferenceChecker::SplitAtStreet(SearchWindow& window, ZBRL::IntArray& positions,
                                        UniString& /*text*/, MachineRecord& context) {
  ParseItemList* list = TokenList(context);
  Recut cut;
  if (!window.IsMatched() || !StartRecut(list, positions, window.GetMatchStart(),
                                         window.GetMatchEnd(), TOKEN_CLASS_STREET, cut)) {
    return false;
  }
  const std::int32_t e = cut.e;
  const std::int32_t r = cut.r;
  const std::int32_t first = cut.first;
  const std::int32_t a = cut.a;
  if (a < 0) {
    if (list->TokenAt(e).GetTokenClass() <= TOKEN_CLASS_STREET) {
      bool result = false;
      const std::int32_t n = NewTokenAfterEnd(*list, positions, TOKEN_CLASS_STREET, e, r, result);
      Mark(*list, n, result);
      Mark(*list, e, result);
      return true;
    }
    // The street before the numbers: the token just before E, or two
    // before, or a new one in E's place.
    std::int32_t h = -1;
    std::int32_t endToken = e;
    if (IsItemOfClass(*list, e - 1, TOKEN_CLASS_STREET)) {
      h = e - 1;
    } else if (IsItemOfClass(*list, e - 2, TOKEN_CLASS_STREET)) {
      h = e - 2;
    } else {
      h = e;
      InsertEmpty(*list, positions, TOKEN_CLASS_STREET, h, GroupOf(*list, e), false, true);
      endToken = e + 1;
    }
    const std::int32_t firstNow = positions[0];
    bool loops = false;
    if (h > firstNow) {
      const bool before = MoveDownBefore(*list, h - 1, firstNow, h);
      const bool between = MoveUpAfter(*list, h + 1, endToken - 1, h);
      loops = between || before;
    } else if (h < firstNow) {
      loops = MoveUpAfter(*list, firstNow, endToken - 1, h);
    }
    const bool head = MoveLeading(*list, endToken, h, r);
    Mark(*list, h, loops || head);
    Mark(*list, endToken, loops || head);
    return true;
  }
  if (r <= 2) {
    if (CjkToken* anchor = At(*list, a)) anchor->SetSecondText(anchor->GetText());
  }
  if (e > a) return JoinThroughEnd(*list, first, a, e, r);
  const std::int32_t f = a + 1;
  if (e == a) {
    if (!list->TokenAt(f).HasClass()) {
      InsertEmpty(*list, positions, TOKEN_CLASS_NR1, f, GroupOf(*list, a), true, true);
    }
    // Characters before the street in its own token are trash.
    bool splitOff = false;
    if (window.GetMatchStart() >= 1) {
      CjkToken* anchor = At(*list, a);
      UniString lead(GetAllocator());
      const std::int32_t n = anchor != nullptr ? Count(window.GetMatchStart(), Chars(*anchor)) : 0;
      splitOff = anchor != nullptr && anchor->SplitHead(n, lead);
      if (splitOff && !lead.IsEmpty()) {
        if (!list->HasClass(TOKEN_CLASS_TRASH)) {
          list->InsertNewTokenAt(TOKEN_CLASS_TRASH, list->Count());
        }
        if (CjkToken* trash = At(*list, list->IndexAt(TOKEN_CLASS_TRASH, 0))) {
          trash->SetText(lead);
          trash->SyncMatchLength();
          trash->SetAssignedClass(TOKEN_CLASS_TRASH);
        }
      }
    }
    const bool split = SplitTail(*list, a, f, r);
    const bool joined = MoveDownBefore(*list, a - 1, first, a);
    const bool result = splitOff || split || joined;
    Mark(*list, a, result);
    return result;
  }
  const bool result = JoinBeforeAnchor(*list, first, a, e, a + 1, r);
  Mark(*list, a, result);
  return result;
}

}  // namespace QV
