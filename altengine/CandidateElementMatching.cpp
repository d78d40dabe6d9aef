// The element matching pass: each alternative of a candidate is paired with
// an input alternative by the finders, and the verdict is kept on both
// sides. A candidate alternative paired with an input alternative of another
// number is noted in the status digits (and costs a point for localities and
// provinces); the candidate's house numbers go when none of the input's
// first streets matched.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

using FinderFn = bool (FreeformPreparation::*)(const UniString&, FreeformMatch&, std::int32_t,
                                                UniString&);

constexpr FinderFn kPlain = &FreeformPreparation::FindInputMatch;
constexpr FinderFn kStrong = &FreeformPreparation::FindStrongInputMatch;
constexpr FinderFn kSimilar = &FreeformPreparation::FindSimilarInputMatch;

}  // namespace

// The input's records must have been cleared by ResetInputMatches, because the second passes skip
// numbers that are firm there. Streets, localities and provinces go through the plain finder first
// and meet the other finders only in a later pass. Besides the verdicts, the points, the unmatched
// count and the second set of status digits change.
void FreeformPreparation::MatchCandidateElements(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformCandidate& candidate = work.Candidate(i);
  FreeformElementSet& c = candidate.m_Elements;
  FreeformElementSet& in = work.m_Input;
  // One working match serves all searches, so store() and moved() must be called before the next
  // find() can overwrite it.
  FreeformMatch w;
  UniString lastTried(m_pAllocator);

  // The finders are tried in the order given, and the first success ends the search with its match
  // left in w.
  const auto find = [&](std::initializer_list<FinderFn> finders, const UniString& probe,
                        std::int32_t code) {
    for (FinderFn f : finders) {
      if ((this->*f)(probe, w, code, lastTried)) return true;
    }
    return false;
  };
  const auto store = [&](FreeformElementBlock& block, std::uint64_t a, std::int32_t s) {
    if (a <= block.Max()) block.MutableMatch(a, s) = w;
  };
  // Paired with an input alternative of another number, judged by the
  // working match as the searches of this alternative left it.
  const auto moved = [&](std::uint64_t a, const FreeformTextList& lines) {
    // Index 0 stands for no pair. If the input came as address lines, a differing number is not
    // held against the candidate; otherwise candidate locality 1 paired with input locality 2
    // counts as moved.
    return w.m_u32MatchedIndex != 0 && w.m_u32MatchedIndex != a &&
           in.m_FormattedAddressLines.Count() == 0 && lines.Count() == 0;
  };
  // Alternative 1 has its own digit and the further ones share the next: for localities,
  // alternative 1 sets digit 2, while alternatives 2 and 3 both set digit 3.
  const auto digit = [&](std::uint32_t position, std::uint64_t a, std::uint8_t value) {
    work.m_StatusCodes.SetDigit2(a == 1 ? position : position + 1, value);
  };
  const auto code = [](std::int32_t base, std::uint64_t a) {
    return base + static_cast<std::int32_t>(a);
  };
  const FreeformTextList& delivery = in.m_DeliveryAddressLines;
  const FreeformTextList& locality = in.m_CountrySpecificLocalityLines;

  // Streets, first pass.
  for (std::uint64_t a = 1; a <= c.m_Street.Count(); ++a) {
    if (find({kPlain}, c.m_Street.Text(a, 1), code(kCodeStreet, a))) store(c.m_Street, a, 1);
    // Tested before the search for slot 4, which reuses w.
    if (moved(a, delivery)) digit(6, a, 7);
    if (!c.m_Street.Text(a, 4).IsEmpty() && find({kPlain}, c.m_Street.Text(a, 4), 86)) {
      store(c.m_Street, a, 4);
    }
  }
  // Localities, first pass.
  for (std::uint64_t a = 1; a <= c.m_Locality.Count(); ++a) {
    if (find({kPlain}, c.m_Locality.Text(a, 1), code(kCodeLocality, a))) store(c.m_Locality, a, 1);
    if (moved(a, locality)) {
      candidate.m_i32Points -= 1;
      digit(2, a, 7);
    }
  }
  // Provinces, first pass.
  for (std::uint64_t a = 1; a <= c.m_Province.Count(); ++a) {
    if (find({kPlain}, c.m_Province.Text(a, 1), code(kCodeProvince, a))) store(c.m_Province, a, 1);
    // A moved province costs nothing if it has the same units as the input's province of this
    // number.
    if (moved(a, locality) && !HaveSameUnits(in.m_Province.Text(a, 1), c.m_Province.Text(a, 1))) {
      candidate.m_i32Points -= 1;
      digit(4, a, 7);
    }
  }
  // Streets, second pass.
  for (std::uint64_t a = 1; a <= c.m_Street.Count(); ++a) {
    // The input's record decides here, not the candidate's: a firm input street of this number
    // ends the search for the candidate's street of the same number.
    if (in.m_Street.Match(a, 1).IsFirm()) continue;
    if (find({kStrong, kSimilar}, c.m_Street.Text(a, 1), code(kCodeStreet, a))) {
      store(c.m_Street, a, 1);
    }
    if (moved(a, delivery)) digit(6, a, 7);
    if (!c.m_Street.Text(a, 4).IsEmpty() && find({kStrong, kSimilar}, c.m_Street.Text(a, 4), 86)) {
      store(c.m_Street, a, 4);
    }
  }
  // Localities, second pass: the verdict goes to the alternative of the
  // number found.
  for (std::uint64_t a = 1; a <= c.m_Locality.Count(); ++a) {
    if (in.m_Locality.Match(a, 1).IsFirm()) continue;
    if (find({kStrong, kSimilar}, c.m_Locality.Text(a, 1), code(kCodeLocality, a))) {
      // Candidate locality 1 found as input locality 2 gets its verdict at alternative 2, provided
      // the block has room for it.
      store(c.m_Locality, w.m_u32MatchedIndex, 1);
    }
    if (moved(a, locality)) {
      candidate.m_i32Points -= 1;
      digit(2, a, 7);
    }
  }

  // House numbers: none without a matched input street.
  bool streetMatched = false;
  for (std::uint64_t k = 1; k <= 3; ++k) {
    streetMatched = streetMatched || in.m_Street.Match(k, 1).IsMatched();
  }
  // The numbers are dropped only if the candidate has a street at all; a candidate without one
  // keeps its numbers and has them searched.
  if (c.m_Street.Count() > 0 && !streetMatched) {
    if (c.m_HouseNumber.Count() > 0) {
      c.m_HouseNumber.ClearAlternatives();
      work.m_StatusCodes.SetDigit2(8, 1);
    }
  } else {
    for (std::uint64_t a = 1; a <= c.m_HouseNumber.Count(); ++a) {
      const bool noMain = c.m_HouseNumber.Text(a, 1).IsEmpty();
      // Slot 5 stands in for an empty main number; after a match the main text is then filled from
      // lastTried.
      const UniString& probe = c.m_HouseNumber.Text(a, noMain ? 5 : 1);
      UniString text(m_pAllocator, probe);
      const bool inBlock = a <= c.m_HouseNumber.Max();
      if (find({kPlain}, text, code(kCodeHouseNumber, a))) {
        store(c.m_HouseNumber, a, 1);
        if (c.m_HouseNumber.Text(a, 1).IsEmpty() && !lastTried.IsEmpty() && inBlock) {
          c.m_HouseNumber.PutText(a, 1, NormalizeHouseNumber(lastTried));
        }
      } else if (!lastTried.IsEmpty()) {
        if (inBlock) {
          // Nothing matched, but lastTried holds a number: it replaces the candidate's main text.
          // The veto keeps CrossCheckWithInput from counting the same number as unmatched again.
          FreeformMatch& m = c.m_HouseNumber.MutableMatch(a, 1);
          m.Clear();
          m.m_bElementEmpty = 1;
          m.m_bVetoed = 1;
          c.m_HouseNumber.PutText(a, 1, NormalizeHouseNumber(lastTried));
        }
        candidate.m_ui32Unmatched += 1;
      }
      if (moved(a, delivery)) digit(8, a, 7);
    }
  }

  // Buildings.
  for (std::uint64_t a = 1; a <= c.m_Building.Count(); ++a) {
    const UniString& probe = c.m_Building.Text(a, 1);
    if (find({kPlain}, probe, code(kCodeBuilding, a))) {
      // Only a plain match is charged a point for m_bOtherKind; a match by the other finders goes
      // uncharged.
      if (w.m_bOtherKind != 0) candidate.m_i32Points -= 1;
      store(c.m_Building, a, 1);
    } else if (find({kStrong, kSimilar}, probe, code(kCodeBuilding, a))) {
      store(c.m_Building, a, 1);
    }
    if (moved(a, delivery)) digit(12, a, 7);
  }
  // Organisations and their department texts.
  for (std::uint64_t a = 1; a <= c.m_Organization.Count(); ++a) {
    const UniString& probe = c.m_Organization.Text(a, 1);
    if (find({kPlain}, probe, code(kCodeOrganization, a))) {
      if (w.m_bOtherKind != 0) candidate.m_i32Points -= 1;
      store(c.m_Organization, a, 1);
    } else if (find({kStrong}, probe, code(kCodeOrganization, a))) {
      store(c.m_Organization, a, 1);
    }
    if (moved(a, delivery)) digit(16, a, 7);
    // Searched after moved(), so that the match of slot 6 has no say in digit 16.
    if (find({kPlain, kStrong}, c.m_Organization.Text(a, 6), code(kCodeOrganization, a))) {
      store(c.m_Organization, a, 6);
    }
  }
  struct Simple {
    FreeformElementBlock& block;
    std::int32_t base;
    std::uint32_t position;
    const FreeformTextList& lines;
  };
  // These three get a single pass with all finders in turn. A moved pair sets the digit but,
  // unlike a moved locality, costs no point.
  const Simple simple[] = {{c.m_DeliveryService, kCodeDeliveryService, 10, delivery},
                           {c.m_SubBuilding, kCodeSubBuilding, 14, delivery},
                           {c.m_PostalCode, kCodePostalCode, 0, locality}};
  for (const Simple& e : simple) {
    for (std::uint64_t a = 1; a <= e.block.Count(); ++a) {
      if (find({kPlain, kStrong, kSimilar}, e.block.Text(a, 1), code(e.base, a))) {
        store(e.block, a, 1);
      }
      if (moved(a, e.lines)) digit(e.position, a, 7);
    }
  }
  // Provinces, second pass.
  for (std::uint64_t a = 1; a <= c.m_Province.Count(); ++a) {
    if (in.m_Province.Match(a, 1).IsFirm()) continue;
    if (find({kStrong, kSimilar}, c.m_Province.Text(a, 1), code(kCodeProvince, a))) {
      store(c.m_Province, a, 1);
    }
    // Here the texts must be the same to escape the charge, while the first pass asks only for the
    // same units.
    if (moved(a, locality) && !IsSameText(c.m_Province.Text(a, 1), in.m_Province.Text(a, 1))) {
      candidate.m_i32Points -= 1;
      digit(4, a, 7);
    }
  }
}

}  // namespace QV
