// Rule operations on a candidate that stand ready beside the passes: the
// carrying of sub-buildings and delivery services, the placing of a
// locality rest, a landmark street moved to its slot, the merging of the
// input's streets, and two text tests.

#include <algorithm>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Open: not accepted, or vetoed.
bool Open(const FreeformMatch& m) { return !m.IsMatched(); }

// The veto is set after Clear, so the clearing cannot undo it.
void Vetoed(FreeformMatch& m) {
  m.Clear();
  m.m_bVetoed = 1;
}

// Slot s of the input alternative into the same alternative k of the
// candidate's block, when storable and k is within the block; the record
// of the slot is vetoed.
void CarryOver(FreeformElementBlock& to, std::uint64_t k, std::int32_t s, const UniString& text,
               std::uint8_t origin) {
  // The guard sits here so that callers may pass any k of the input block, even one past the
  // candidate's count. Alternatives are numbered from 1, and whatever does not fit is dropped
  // silently.
  if (k == 0 || k > to.Max() || !IsStorableText(text)) return;
  to.StoreSlot(k, text, origin, s, true);
  Vetoed(to.MutableMatch(k, s));
}

void TrimUpper(UniString& text) {
  UpperIfLower(text);
  text.TrimIfSpaced();
}

}  // namespace

// Works by position: alternative k of the input is weighed only against alternative k of the
// candidate. A firm match within the candidate's count stays as it is. Otherwise a contained
// verdict decides by the leading number, and without one the input's own record must still be
// open.
void FreeformPreparation::CarrySubBuildingsToCandidate(std::uint64_t i) {
  const FreeformElementBlock& w = m_pCandidates->m_Input.m_SubBuilding;
  FreeformElementBlock& c = m_pCandidates->Candidate(i).m_Elements.m_SubBuilding;
  for (std::uint64_t k = 1; k <= w.Count(); ++k) {
    const UniString& text = w.Text(k, 1);
    if (text.IsEmpty()) continue;
    const FreeformMatch& record = c.Match(k, 1);
    if (k <= c.Count() && record.IsFirm()) continue;
    if (record.m_bContained != 0) {
      // A contained verdict: carried only when the input's leading number
      // is missing from the candidate's text.
      UniString first = UniString::ConstructBeforeFirst(text, ' ');
      // For "12 A" the leading word is "12". A candidate text "FLAT A" lacks it, so the input text
      // is carried; "FLAT 12" has it and stays. The search is for a substring, so "2" counts as
      // present in "12". A leading word that is not all digits carries nothing.
      if (c.Text(k, 1).Find(first, 0) < 0 && !first.IsEmpty() && first.IsAllDigits()) {
        CarryOver(c, k, 1, text, w.Origin(k));
      }
    } else if (Open(w.Match(k, 1))) {
      CarryOver(c, k, 1, text, w.Origin(k));
    }
  }
}

// Carries alternative k only while the input's record is open and the candidate has no firm match
// at the same position.
void FreeformPreparation::CarryDeliveryServicesToCandidate(std::uint64_t i) {
  const FreeformElementBlock& w = m_pCandidates->m_Input.m_DeliveryService;
  FreeformElementBlock& c = m_pCandidates->Candidate(i).m_Elements.m_DeliveryService;
  for (std::uint64_t k = 1; k <= w.Count(); ++k) {
    if (w.Text(k, 1).IsEmpty() || (k <= c.Count() && c.Match(k, 1).IsFirm()) ||
        !Open(w.Match(k, 1))) {
      continue;
    }
    // If the candidate already holds alternative k with a non-zero origin, four slots are copied
    // over it and 0 is passed as origin. In the other case only slot 1 is stored, under the
    // input's origin. CarryOver skips slots whose text cannot be stored.
    if (k <= c.Count() && k <= c.Max() && c.Origin(k) != 0) {
      for (std::int32_t s : {1, 4, 3, 5}) CarryOver(c, k, s, w.Text(k, s), 0);
    } else {
      CarryOver(c, k, 1, w.Text(k, 1), w.Origin(k));
    }
  }
}

// Looks for each open input building among the candidate's streets and localities before adding it
// as something new. The splitting steps work on the shared input set, so a call for one candidate
// also affects what later calls read from the input.
void FreeformPreparation::CarryBuildingsToCandidate(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& w = work.m_Input;
  FreeformElementSet& c = work.Candidate(i).m_Elements;
  for (std::uint64_t k = 1; k <= w.m_Building.Count(); ++k) {
    if (w.m_Building.Text(k, 1).IsEmpty() || (k <= c.m_Building.Count() &&
                                              c.m_Building.Match(k, 1).IsFirm()) ||
        !Open(w.m_Building.Match(k, 1))) {
      continue;
    }
    // The house-number count is read anew for each building, and a number already present keeps
    // this split from running.
    if (w.m_HouseNumber.Count() == 0) m_Keywords.SplitBuildingHouseNumber(k, work);
    m_Keywords.SplitBuildingSubBuilding(k, work);
    // Copied only after both splits, since they work on the stored text. If nothing is left, there
    // is nothing to place.
    UniString building(m_pAllocator, w.m_Building.Text(k, 1));
    if (building.IsEmpty()) continue;
    bool matched = false;
    for (FreeformElementBlock* block : {&c.m_Street, &c.m_Locality}) {
      // At most six alternatives of each block are tried. Once matched is set, this condition also
      // keeps the locality block from being searched after a street hit.
      for (std::uint64_t a = 1; a <= block->Count() && a <= 6 && !matched; ++a) {
        UniString x(m_pAllocator, block->Text(a, 1));
        UniString y(m_pAllocator, building);
        if (TextsEqualNormalised(x, y)) {
          if (a <= block->Max()) {
            FreeformMatch& m = block->MutableMatch(a, 1);
            m.Clear();
            m.m_bExact = 1;
            m.m_i32Score = 10000;
          }
          ScoreCandidate(i);
          matched = true;
          continue;
        }
        // Fresh copies for each comparison: IsNearlySameText trims and upper-cases its arguments
        // in place, so a shared copy would reach the next test already altered.
        UniString u(m_pAllocator, block->Text(a, 1));
        UniString v(m_pAllocator, building);
        UniString p(m_pAllocator, block->Text(a, 1));
        UniString q(m_pAllocator, building);
        if (TextsOverlap(u, v) || IsNearlySameText(p, q)) {
          // The part the candidate confirms leaves; the rest is residue.
          UniString rest(m_pAllocator, v);
          // With u "MG ROAD" and v "MG ROAD TOWER", removing u leaves " TOWER", and "TOWER" goes
          // to the residue after trimming.
          rest.RemoveAllFast(u);
          rest.TrimIfSpaced();
          c.m_Residue.FillOrAddSlot2(rest);
          matched = true;
        }
      }
    }
    if (matched) continue;
    // The building block is the usual target. A text that reads as a street line goes to the
    // streets only while the candidate has none, so it never joins existing streets.
    FreeformElementBlock& target =
        c.m_Street.Count() == 0 && Holds(&FreeformKeywordTests::IsStreetLine, building)
            ? c.m_Street
            : c.m_Building;
    // The record is touched only after a successful add and within Max. It is cleared without a
    // veto, unlike the records written by CarryOver.
    if (target.AddAlternative(building, w.m_Building.Origin(k), false, 1, false) &&
        target.Count() <= target.Max()) {
      target.MutableMatch(target.Count(), 1).Clear();
    }
  }
}

// Crosses the candidate's localities out of copies of the input's. Only if every text is found and
// nothing remains are both sides marked exact. Filtered input "SALT LAKE KOLKATA" against "SALT
// LAKE" and "KOLKATA" shrinks to "KOLKATA", then to nothing, so it qualifies. No record is changed
// before that verdict.
void FreeformPreparation::DeduplicateCandidateLocalities(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementBlock& w = work.m_Input.m_Locality;
  FreeformElementBlock& c = work.Candidate(i).m_Elements.m_Locality;
  if (c.Count() <= 1) return;
  UniString input[6] = {UniString(m_pAllocator), UniString(m_pAllocator), UniString(m_pAllocator),
                        UniString(m_pAllocator), UniString(m_pAllocator), UniString(m_pAllocator)};
  for (std::uint64_t k = 1; k <= 6; ++k) {
    input[k - 1].Assign(w.Text(k, 1));
    input[k - 1].CollapseRuns(' ');
    input[k - 1].ApplyFilterPass(0);
  }
  bool allFound = true;
  for (std::uint64_t a = 1; a <= c.Count() && a <= 6; ++a) {
    UniString text(m_pAllocator, c.Text(a, 1));
    UpperIfLower(text);
    bool found = false;
    for (UniString& t : input) {
      // There is no break after a hit: the text is removed from each input copy that contains it,
      // so repeats in the input vanish too. An empty candidate text leaves found false, and that
      // alone makes the whole operation give up.
      if (text.IsEmpty() || t.Find(text, 0) < 0) continue;
      t.RemoveAllFast(text);
      t.TrimIfSpaced();
      found = true;
    }
    allFound = allFound && found;
  }
  // The other direction: input words that no candidate locality accounts for also prevent the
  // exact marking.
  for (const UniString& t : input) allFound = allFound && t.IsEmpty();
  if (!allFound) return;
  for (FreeformElementBlock* block : {&c, &w}) {
    for (std::uint64_t a = 1; a <= block->Count() && a <= block->Max(); ++a) {
      FreeformMatch& m = block->MutableMatch(a, 1);
      m.Clear();
      m.m_bExact = 1;
      m.m_i32Score = 10000;
      // The index stored is the alternative's own position in its block, not the position of a
      // counterpart on the other side.
      m.m_u32MatchedIndex = static_cast<std::uint32_t>(a);
      m.m_i32MatchedCode = 39;
    }
  }
  // Scoring comes last because it must see the records just rewritten.
  work.m_StatusCodes.SetDigit2(3, 7);
  ScoreCandidate(i);
}

// Places the rest in the candidate's street or building block, but only if no locality of the
// candidate already accounts for it. If both blocks are occupied, the rest is not placed.
void FreeformPreparation::PlaceLocalityRest(std::uint64_t i) {
  UniString rest(m_pAllocator, m_pCandidates->m_usLocalityRest);
  if (rest.IsEmpty()) return;
  FreeformElementSet& c = m_pCandidates->Candidate(i).m_Elements;
  for (std::uint64_t k = 1; k <= c.m_Locality.Count(); ++k) {
    UniString text(m_pAllocator, c.m_Locality.Text(k, 1));
    UpperIfLower(text);
    if (text.IsEmpty()) continue;
    // Any one of three signs ends the operation: the rest contains the locality, the locality
    // contains the rest, or the similarity score is above 8000. The containment test ignores a
    // rest of three characters or fewer, though the score can still stop it.
    if (rest.Find(text, 0) >= 0 || (text.Find(rest, 0) >= 0 && rest.GetCharLength() > 3) ||
        LcsScore(rest, text, rest.GetCharLength()) > 8000) {
      return;
    }
  }
  for (std::uint64_t k = 1; k <= c.m_Locality.Count(); ++k) {
    UniString text(m_pAllocator, c.m_Locality.Text(k, 1));
    UpperIfLower(text);
    if (!text.IsEmpty()) rest.RemoveAllFast(text);
  }
  ReplaceAscii(rest, ",", "");
  rest.TrimIfSpaced();
  if (c.m_Street.Count() == 0) {
    c.m_Street.FillOrAddPlain(rest, 1);
  } else if (c.m_Building.Count() == 0) {
    c.m_Building.FillOrAddPlain(rest, 1);
  }
}

// Acts only on exactly two streets. The second, if it reads as a landmark, becomes slot 4 of the
// first, and its own alternative is then removed, leaving one street.
void FreeformPreparation::MoveLandmarkStreetToSlot4(std::uint64_t i) {
  FreeformElementBlock& streets = m_pCandidates->Candidate(i).m_Elements.m_Street;
  if (streets.Count() != 2) return;
  const UniString second(m_pAllocator, streets.Text(2, 1));
  if (!Holds(&FreeformKeywordTests::IsLandmarkLine, second)) return;
  streets.PutText(1, 4, second);
  m_pCandidates->m_StatusCodes.SetDigit2(6, 6);
  streets.RemoveLastAlternative();
}

// Appends the input streets for which CandidateHasStreetMatching finds no counterpart. Positions
// are not kept: input street 3 may become the candidate's second, whereas CarryOver keeps k.
void FreeformPreparation::MergeStreetAlternatives(std::uint64_t i) {
  const FreeformElementBlock& w = m_pCandidates->m_Input.m_Street;
  FreeformElementBlock& c = m_pCandidates->Candidate(i).m_Elements.m_Street;
  for (std::uint64_t k = 1; k <= w.Count(); ++k) {
    const UniString text(m_pAllocator, w.Text(k, 1));
    if (text.IsEmpty() || CandidateHasStreetMatching(i, text)) continue;
    c.AddAlternative(text, w.Origin(k), false, 1, false);
    if (c.Count() <= c.Max() && c.Count() != 0) Vetoed(c.MutableMatch(c.Count(), 1));
  }
}

// Changes both arguments by trimming and upper-casing them, so callers must pass copies they can
// spare. Two empty texts do not count as the same.
bool FreeformPreparation::IsNearlySameText(UniString& x, UniString& y) const {
  TrimUpper(x);
  TrimUpper(y);
  if (x.IsEmpty() || y.IsEmpty()) return false;
  const std::uint32_t lx = x.GetCharLength();
  const std::uint32_t ly = y.GetCharLength();
  // The larger length is found first because unsigned subtraction would wrap. Lengths 12 and 15 go
  // on to the score; 12 and 16 are rejected.
  if ((lx > ly ? lx - ly : ly - lx) > 3) return false;
  return LcsScore(x, y, std::min(lx, ly)) > 8000;
}

// Not symmetric: only y may be the initials. Both arguments are changed, even when the answer is
// false.
bool FreeformPreparation::IsSameOrTwoLetterInitials(UniString& x, UniString& y) const {
  TrimUpper(x);
  TrimUpper(y);
  x.CollapseRuns(' ');
  // For x "MAHATMA GANDHI" and y "MG", the head is "MAHATMA" and the remainder "GANDHI", and their
  // first letters equal y's two. Blanks were collapsed beforehand so that the remainder starts
  // with a letter rather than another blank.
  if (y.GetCharLength() == 2 && x.CountWords() == 2) {
    UniString second(x);
    const UniString first = UniString::TakeHeadAt(' ', second);
    if (!first.IsEmpty() && !second.IsEmpty() && y.CodePointAt(0) == first.CodePointAt(0) &&
        y.CodePointAt(1) == second.CodePointAt(0)) {
      return true;
    }
  }
  for (UniString* t : {&x, &y}) {
    t->ApplyFilterPass(0);
    t->RemoveCodePoint(' ');
  }
  // Testing x alone is enough: if the two have the same units, y cannot be empty either.
  return !x.IsEmpty() && HaveSameUnits(x, y);
}

bool FreeformPreparation::CompareIgnoringSpacesLong(UniString& a, UniString& b,
                                                    FreeformMatch& match,
                                                    std::uint8_t origin) const {
  // Lengths are taken with blanks still in place, so "A B C" counts as five and passes. On
  // rejection, match is left untouched.
  if (a.GetCharLength() <= 3 || b.GetCharLength() <= 3) return false;
  return CompareIgnoringSpaces(a, b, match, origin);
}

}  // namespace QV
