// JpnReferenceChecker: searching a text against the reference, matching a
// token combination and re-cutting the tokens at the confirmed boundaries.

#include "cjk/checks/JpnReferenceChecker.h"

#include <algorithm>

#include "cjk/checks/TextScanCursor.h"
#include "text/CharClass.h"

#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

namespace {

const UniString& Chome() {
  static const UniString text = UniString::ConstructFromUnitsCounted(u"\u4E01\u76EE", 2);
  return text;
}

const UniString& Machi() {
  static const UniString text = UniString::ConstructFromUnitsCounted(u"\u753A", 1);
  return text;
}

// Where the cursor's current candidate lies in its text: [start, end).
// A back cursor has counted the candidate's cut already, a front cursor
// its dropped character.
std::int32_t CandidateStart(const TextScanCursor& c) {
  return static_cast<std::int32_t>(c.m_u64Start + c.m_u64Front - (c.m_i32Mode == 0 ? 1 : 0));
}
std::int32_t CandidateEnd(const TextScanCursor& c) {
  return static_cast<std::int32_t>(c.m_u64End - c.m_u64Back + (c.m_i32Mode == 1 ? 1 : 0));
}

// The first candidate, or the cursor done.
void StartCursor(TextScanCursor& c) {
  c.m_bDone = false;
  c.Advance();
}

}  // namespace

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

bool JpnReferenceChecker::SearchReference(const UniString& text, std::int32_t kind,
                                          SearchWindow& window) {
  if (text.IsEmpty()) return false;
  if (!DistrictText.IsEmpty() && text.StartsWith(DistrictText)) return false;
  window.SetMatchEnd(-1);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = window.GetWindowStart();
  if (start < 0) start = 0;
  std::int32_t end = window.GetWindowEnd();
  end = end < 0 ? length : std::min(end + 1, length);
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
      ResetSubDistrictAnswers();
      if (SuffixSearch && raw.EndsWith(Machi()) && SearchSuffixes(outer, kind, window)) {
        return true;
      }
    } else if (kind == 10) {
      if (SuffixSearch && raw.Find(Chome(), 0) < 0 && (raw.GetClassFlags() & CC_DIGIT) == 0 &&
          SearchSuffixes(outer, kind, window)) {
        return true;
      }
    }
  }
  return false;
}

bool JpnReferenceChecker::MatchCombination(MachineRecord&, ZBRL::IntArray&, UniString&, bool) {
  return false;
}

bool JpnReferenceChecker::FillWindows(const UniString&, SearchWindow&, ClassMatcherTable&) {
  return false;
}

bool JpnReferenceChecker::MatchWindows(MachineRecord&, ZBRL::IntArray&, UniString&) {
  return false;
}

bool JpnReferenceChecker::ApplyWindows(ClassMatcherTable&, ZBRL::IntArray&, MachineRecord&,
                                       UniString&) {
  return false;
}

void JpnReferenceChecker::DropConsumedPositions(ZBRL::IntArray&, std::int32_t,
                                                const ParseItemList&, bool, bool) {}

bool JpnReferenceChecker::SplitAtDistrict(SearchWindow&, ZBRL::IntArray&, MachineRecord&,
                                          std::int32_t& end) {
  end = -1;
  return false;
}

bool JpnReferenceChecker::SplitAtSubDistrict(SearchWindow&, ZBRL::IntArray&, MachineRecord&,
                                             std::int32_t& end) {
  end = -1;
  return false;
}

bool JpnReferenceChecker::SplitAtStreet(SearchWindow&, ZBRL::IntArray&, UniString&,
                                        MachineRecord&) {
  return false;
}

}  // namespace QV
