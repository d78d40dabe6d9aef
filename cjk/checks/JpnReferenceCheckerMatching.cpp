// JpnReferenceChecker: searching a text against the reference, matching a
// token combination and re-cutting the tokens at the confirmed boundaries.

#include "cjk/checks/JpnReferenceChecker.h"

#include <algorithm>

#include "cjk/checks/TextScanCursor.h"
#include "text/CharClass.h"

#include "cjk/checks/EvaluationContext.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

namespace {

// Where the cursor's current candidate lies in its text: [start, end).
// A back cursor has counted the candidate's cut already, a front cursor
// its dropped character.
std::int32_t CandidateStart(const TextScanCursor& c) {
  // A mode 0 cursor must have advanced at least once; with start and front both 0 the result would
  // be -1.
  return static_cast<std::int32_t>(c.m_u64Start + c.m_u64Front - (c.m_i32Mode == 0 ? 1 : 0));
}
std::int32_t CandidateEnd(const TextScanCursor& c) {
  return static_cast<std::int32_t>(c.m_u64End - c.m_u64Back + (c.m_i32Mode == 1 ? 1 : 0));
}

// The first candidate, or the cursor done.
void StartCursor(TextScanCursor& c) {
  // The flag is cleared before the first advance, because Advance is what sets it again when there
  // is no candidate, and the loops test it before using one.
  c.m_bDone = false;
  c.Advance();
}

}  // namespace

// Clears what the record lookup remembers from one sub-district candidate, so that the next one is
// not judged by it. The search loops call it after a failed candidate of class 9, and MatchWindows
// between its attempts.
void JpnReferenceChecker::ResetSubDistrictAnswers() {
  m_recordLookup.ResetCommon13();
  m_recordLookup.ResetCommon23();
  m_recordLookup.ResetKind3Reload();
}

bool JpnReferenceChecker::SearchSuffixes(const TextScanCursor& outer, std::int32_t kind,
                                         SearchWindow& window) {
  // The outer candidate, then ever shorter trailing parts of it.
  TextScanCursor inner(m_allocator, outer, 0);
  inner.m_u64Front = 0;
  // The copied count is that of a back cursor, whose end is one further on than its cut says. With
  // end 6 and cut 3 the outer candidate ends at 4; the front cursor does not add the one, so it
  // needs cut 2 to end at 4 as well.
  if (inner.m_u64Back != 0) --inner.m_u64Back;
  for (StartCursor(inner); !inner.m_bDone; inner.Advance()) {
    if (LookupByClass(kind, inner.m_usLookupText, inner.m_usCandidate)) {
      window.SetMatch(CandidateStart(inner), CandidateEnd(inner));
      return true;
    }
    if (kind == 9) ResetSubDistrictAnswers();
  }
  return false;
}

// Runs candidates of the window through LookupByClass and stores the first hit as [start, end) in
// text positions. When nothing is found the match end stays at -1, but an early refusal of the
// text leaves the window untouched.
bool JpnReferenceChecker::SearchReference(const UniString& text, std::int32_t kind,
                                          SearchWindow& window) {
  if (text.IsEmpty()) return false;
  // A text that still begins with the stored district is refused for every class.
  if (!DistrictText.IsEmpty() && text.StartsWith(DistrictText)) return false;
  window.SetMatchEnd(-1);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = window.GetWindowStart();
  if (start < 0) start = 0;
  std::int32_t end = window.GetWindowEnd();
  // The window's end is inclusive while the cursor's is exclusive, hence the added one: window 0
  // to 4 on five characters gives end 5. A negative end means up to the end of the text.
  end = end < 0 ? length : std::min(end + 1, length);
  // A window that begins past the end becomes an empty range instead of a reversed one.
  if (start > end) start = end;
  TextScanCursor outer(m_allocator, m_country, &text, kind, static_cast<std::uint64_t>(start),
                       static_cast<std::uint64_t>(end), 1);
  for (StartCursor(outer); !outer.m_bDone; outer.Advance()) {
    if (LookupByClass(kind, outer.m_usLookupText, outer.m_usCandidate)) {
      window.SetMatch(CandidateStart(outer), CandidateEnd(outer));
      // A sub-district confirmed through its text minus the last character
      // ends one character earlier.
      if (window.GetMatchEnd() > 2 && TrimNextMatch) {
        window.SetMatchEnd(window.GetMatchEnd() - 1);
        TrimNextMatch = false;
      }
      return true;
    }
    const UniString& raw = outer.m_usCandidate;
    if (kind == 9) {
      // The reset comes before the suffix search, so that the shorter parts are not judged by the
      // answers of the full candidate.
      ResetSubDistrictAnswers();
      if (SuffixSearch && raw.EndsWith(TextScanCursor::TownMarker()) &&
          SearchSuffixes(outer, kind, window)) {
        return true;
      }
    } else if (kind == 10) {
      // For this class, trailing parts are tried only when the candidate has neither a block
      // marker nor a digit.
      if (SuffixSearch && raw.Find(TextScanCursor::BlockMarker(), 0) < 0 &&
          (raw.GetClassFlags() & CC_DIGIT) == 0 && SearchSuffixes(outer, kind, window)) {
        return true;
      }
    }
  }
  return false;
}

// ---- Matching a token combination ----

namespace {

// The joined text of the tokens at the positions, on `allocator`.
UniString CombinationText(ZBRL::Allocator* allocator, const ParseItemList& list,
                          const ZBRL::IntArray& positions) {
  UniString text(allocator);
  JoinTexts(text, list, positions);
  return text;
}

std::int32_t Length(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

void ClampMatchEnd(SearchWindow& window, std::int32_t length) {
  if (window.GetMatchEnd() > length) window.SetMatchEnd(length);
}

}  // namespace

// Entry point for one run of tokens: it may settle a leading street first, then hands the
// remaining positions to MatchWindows. Both positions and the token list may change on the way,
// even when the answer is false.
bool JpnReferenceChecker::MatchCombination(MachineRecord& context, ZBRL::IntArray& positions,
                                           UniString& text, bool flag) {
  ParseItemList* list = TokenList(context);
  if (list == nullptr) return false;
  SearchWindow window;
  window.SetFromText(CombinationText(m_allocator, *list, positions));
  // A run that starts with a street before its block: the street first.
  if (positions.Count() > 1 && IsItemOfClass(*list, positions[0], TOKEN_CLASS_STREET) &&
      IsItemOfClass(*list, positions[1], TOKEN_CLASS_DDLO)) {
    const UniString c = CombinationText(m_allocator, *list, positions);
    window.SetMatchEnd(-1);
    if (SearchReference(c, TOKEN_CLASS_STREET, window)) {
      ClampMatchEnd(window, Length(c));
      window.SetMatched(true);
      if (SplitAtStreet(window, positions, text, context)) {
        // No token has the index -1, so this call empties the position list.
        DropConsumedPositions(positions, -1, *list, true, false);
      }
    } else {
      // Here only the street at the front is dropped and the match goes on with the block:
      // positions 4, 5, 6 become 5, 6.
      DropConsumedPositions(positions, positions[0], *list, true, false);
    }
  }
  // SearchReference reads this member, so the choice holds for all searches that MatchWindows
  // makes.
  SuffixSearch = flag;
  return MatchWindows(context, positions, text);
}

// Searches district, sub-district and street in this order, each from where the previous hit
// ended. A district is entered in the table only when found, while the other two always get an
// entry, matched or not; ApplyWindows therefore tests for the class before it uses a district.
bool JpnReferenceChecker::FillWindows(const UniString& combination, SearchWindow& window,
                                      ClassMatcherTable& list) {
  const std::int32_t last = Length(combination) - 1;
  bool any = false;
  if (!(DloConfirmed && !DistrictText.IsEmpty()) && !SecondPass &&
      SearchReference(combination, TOKEN_CLASS_DLO, window)) {
    list.SetClassWindow(TOKEN_CLASS_DLO, window, true);
    // The match end is exclusive and so is already the next start: a district over [0, 3) in eight
    // characters leaves the window 3 to 7. Without a hit the window stays as it was.
    window.SetWindow(window.GetMatchEnd(), last);
    any = true;
  }
  window.SetMatchEnd(-1);
  const UniString copy(m_allocator, combination);
  bool found = SearchReference(copy, TOKEN_CLASS_DDLO, window);
  if (found) window.SetMatched(true);
  list.SetClassWindow(TOKEN_CLASS_DDLO, window, found);
  if (found) window.SetWindow(window.GetMatchEnd(), last);
  any = any || found;
  window.SetMatchEnd(-1);
  found = SearchReference(combination, TOKEN_CLASS_STREET, window);
  if (found) {
    ClampMatchEnd(window, Length(combination));
    window.SetMatched(true);
  }
  list.SetClassWindow(TOKEN_CLASS_STREET, window, found);
  return any || found;
}

// Makes up to three attempts at dividing the text and applies just one table. The first stands
// unless a shorter sub-district leaves room for a street; the attempts only fill tables, so no
// token moves before the choice is made.
bool JpnReferenceChecker::MatchWindows(MachineRecord& context, ZBRL::IntArray& positions,
                                       UniString& text) {
  ParseItemList* tokens = TokenList(context);
  if (tokens == nullptr) return false;
  const UniString c = CombinationText(m_allocator, *tokens, positions);
  SearchWindow window;
  window.SetFromText(c);
  ClassMatcherTable first(m_allocator);
  FillWindows(c, window, first);
  // A district without a sub-district after it: the text again from its
  // start, without the district.
  if (!first.LastOfClass(TOKEN_CLASS_DDLO).IsMatched() &&
      first.LastOfClass(TOKEN_CLASS_DLO).IsMatched()) {
    SecondPass = true;
    // The district must be unmarked by hand, since with SecondPass set FillWindows skips the
    // district search and would leave the old entry standing.
    first.LastOfClass(TOKEN_CLASS_DLO).SetMatched(false);
    window.SetFromText(c);
    FillWindows(c, window, first);
  }
  const SearchWindow& sub = first.LastOfClass(TOKEN_CLASS_DDLO);
  // The shortening below makes sense only for a sub-district found alone, and it needs at least
  // two characters to have one to give up.
  if (!sub.IsMatched() || first.LastOfClass(TOKEN_CLASS_DLO).IsMatched() ||
      first.LastOfClass(TOKEN_CLASS_STREET).IsMatched() || sub.GetMatchEnd() <= 1) {
    return ApplyWindows(first, positions, context, text);
  }
  // A sub-district alone over the text: it may have taken the street's
  // first characters. Retry it shorter, leaving room for a street.
  SecondPass = true;
  ResetSubDistrictAnswers();
  ClassMatcherTable second(m_allocator);
  // The inclusive end makes this one character shorter than the match: an end of 4 gives the
  // window 0 to 2. If a sub-district is found there, FillWindows opens the street window up to the
  // end of the whole text, so the released character can go to the street.
  window.SetWindow(0, sub.GetMatchEnd() - 2);
  FillWindows(c, window, second);
  const SearchWindow& sub2 = second.LastOfClass(TOKEN_CLASS_DDLO);
  if (sub2.IsMatched() && second.LastOfClass(TOKEN_CLASS_STREET).IsMatched()) {
    return ApplyWindows(second, positions, context, text);
  }
  ResetSubDistrictAnswers();
  // A third attempt is worthwhile only when the shorter sub-district was found, again without a
  // street, and can be shortened once more.
  if (!sub2.IsMatched() || second.LastOfClass(TOKEN_CLASS_STREET).IsMatched() ||
      sub2.GetMatchEnd() <= 1) {
    return ApplyWindows(first, positions, context, text);
  }
  ClassMatcherTable third(m_allocator);
  window.SetWindow(0, sub2.GetMatchEnd() - 2);
  FillWindows(c, window, third);
  const SearchWindow& street3 = third.LastOfClass(TOKEN_CLASS_STREET);
  if (third.LastOfClass(TOKEN_CLASS_DDLO).IsMatched() && street3.IsMatched() &&
      sub.GetMatchEnd() < street3.GetMatchEnd()) {
    // The third division wins only if its street ends beyond the first sub-district, that is, if
    // it explains more of the text: with a sub-district end of 4, a street ending at 6 qualifies
    // and one ending at 4 does not.
    return ApplyWindows(third, positions, context, text);
  }
  return ApplyWindows(first, positions, context, text);
}

// Cuts the tokens from the highest level down. After a successful cut the used positions are
// dropped and the next window is rebased on the text that remains, because its offsets referred to
// the longer text; the order of cut, drop and rebase must therefore stay.
bool JpnReferenceChecker::ApplyWindows(ClassMatcherTable& list, ZBRL::IntArray& positions,
                                       MachineRecord& context, UniString& text) {
  ParseItemList* tokens = TokenList(context);
  if (tokens == nullptr) return false;
  std::int32_t pos = -1;
  SearchWindow& district = list.LastOfClass(TOKEN_CLASS_DLO);
  bool districtCut = false;
  if (list.HasClass(TOKEN_CLASS_DLO) && positions.Count() != 0 && district.IsMatched()) {
    districtCut = SplitAtDistrict(district, positions, context, pos);
    if (districtCut) {
      // The sub-district entry is kept, as the token in which the district ended may hold the text
      // to be cut next.
      DropConsumedPositions(positions, pos, *tokens, false, true);
      list.LastOfClass(TOKEN_CLASS_DDLO)
          .Rebase(Length(CombinationText(m_allocator, *tokens, positions)));
    }
  }
  SearchWindow& street = list.LastOfClass(TOKEN_CLASS_STREET);
  if (!districtCut && !list.LastOfClass(TOKEN_CLASS_DDLO).IsMatched() && street.IsMatched()) {
    // The sub-district ends where the street begins.
    if (!list.HasClass(TOKEN_CLASS_DDLO)) {
      SearchWindow none;
      none.SetWindowStart(-1);
      list.SetClassWindow(TOKEN_CLASS_DDLO, none, false);
    }
    SearchWindow& sub = list.LastOfClass(TOKEN_CLASS_DDLO);
    // Everything before the street counts as the sub-district. If the street starts at 0 this is
    // an empty match, which the re-cut refuses, so no token is changed for it.
    sub.SetMatchEnd(street.GetMatchStart());
    sub.SetMatched(true);
  }
  bool r = false;
  SearchWindow& sub = list.LastOfClass(TOKEN_CLASS_DDLO);
  if (positions.Count() != 0 && sub.IsMatched()) {
    r = SplitAtSubDistrict(sub, positions, context, pos);
  }
  // SplitTail sets the mark when it had to append a token of class REST. The search takes the
  // first such token not before the place where the last cut ended, and the mark is cleared so
  // that the token is added once only.
  if (tokens->GetMark()) {
    // A token the re-cut appended takes part in the rest of the match.
    std::int32_t rest = -1;
    for (std::int32_t k = 0; k < tokens->IndexCount(TOKEN_CLASS_REST); ++k) {
      const std::int32_t index = tokens->IndexAt(TOKEN_CLASS_REST, k);
      if (index >= pos) {
        rest = index;
        break;
      }
    }
    positions.Append(&rest);
    tokens->SetMark(false);
  }
  if (r) {
    DropConsumedPositions(positions, pos, *tokens, false, false);
    list.LastOfClass(TOKEN_CLASS_STREET)
        .Rebase(Length(CombinationText(m_allocator, *tokens, positions)));
  }
  // The call needs no test here, because SplitAtStreet answers false for an unmatched window.
  const bool streetCut = SplitAtStreet(list.LastOfClass(TOKEN_CLASS_STREET), positions, text, context);
  return r || streetCut;
}

// Removes the entries up to and including index, or only those before it when its token still has
// a part to play. An index that is not among the positions empties the list.
void JpnReferenceChecker::DropConsumedPositions(ZBRL::IntArray& positions, std::int32_t index,
                                                const ParseItemList& list, bool streetConsumed,
                                                bool keepSubDistrict) {
  std::uint64_t at = 0;
  while (at < positions.Count() && positions[at] != index) ++at;
  if (at == positions.Count()) {
    positions.Clear();
    return;
  }
  // A token that stays a candidate for the next level keeps its entry.
  const CjkToken& t = list.TokenAt(index);
  const bool hasText = !t.GetText().IsEmpty();
  const bool keep = (t.IsClass(TOKEN_CLASS_STREET) && hasText && !streetConsumed) ||
                    (t.IsClass(TOKEN_CLASS_BLDG) && hasText) ||
                    ((t.IsClass(TOKEN_CLASS_NR1) || t.IsClass(TOKEN_CLASS_NR2)) && t.IsMarked()) ||
                    (keepSubDistrict && t.IsClass(TOKEN_CLASS_DDLO));
  // With positions 2, 3, 4, 5 and index 3, a kept token leaves 3, 4, 5 and a consumed one leaves
  // 4, 5.
  const std::uint64_t drop = keep ? at : at + 1;
  const std::uint64_t n = positions.Count();
  // Moving entries forward in ascending order is correct in place, since each target lies at or
  // before its source.
  for (std::uint64_t i = drop; i < n; ++i) positions[i - drop] = positions[i];
  positions.SetCount(n - drop);
}

}  // namespace QV
