// Steps of the per-candidate sequence around the matching: the main texts of
// a new candidate composed from its detail slots, the input's match records
// cleared, and the cross-check of the candidate's texts with the joined
// input text.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Slot 1 of alternative a counts as stored.
void MarkMain(FreeformElementBlock& block, std::uint64_t a) {
  if (a > block.Max()) return;
  block.PutText(a, 1, block.Text(a, 1));
}

void SetExact(FreeformMatch& m, bool equivalent) {
  m.Clear();
  m.m_bExact = 1;
  m.m_bEquivalent = equivalent ? 1 : 0;
  m.m_i32Score = 10000;
}

// True for texts such as "12B", for which FindInInputText looks for a blank behind the find.
bool HasLetterAndDigit(const UniString& text) {
  const std::uint32_t f = text.GetClassFlags();
  return (f & (CC_UPPER | CC_LOWER)) != 0 && (f & CC_DIGIT) != 0;
}

}  // namespace

// Fills slot 1, the main text that the matching reads, from the detail slots. Building and
// delivery service are replaced whenever one of their two parts is present; a street's slot 4 is
// used only if slot 1 is still empty.
void FreeformPreparation::CompleteMainTexts(std::uint64_t i) {
  FreeformElementSet& c = m_pCandidates->Candidate(i).m_Elements;
  // Slot `first`, a blank and slot `second` as the main text.
  const auto compose = [&](FreeformElementBlock& block, std::uint64_t a, std::int32_t first,
                           std::int32_t second) {
    const UniString& x = block.Text(a, first);
    const UniString& y = block.Text(a, second);
    if (x.IsEmpty() && y.IsEmpty()) return;
    UniString text = UniString::ConstructConcat3WithAllocator(m_pAllocator, x,
                                                              LiteralLike(x, " "), y);
    // With one part empty the joining blank is left at an end, as in "Tower ", and the trimming
    // below removes it.
    text.CollapseRuns(' ');
    if ((text.GetClassFlags() & CC_SPACE) != 0) {
      if ((text.GetClassFlags() & CC_WIDE_SPACE) != 0) {
        text.TrimFull();
      } else {
        text.TrimSimple();
      }
    }
    block.PutText(a, 1, text);
  };
  for (std::uint64_t a = 1; a <= 2; ++a) compose(c.m_Building, a, 3, 2);
  for (std::uint64_t a = 1; a <= 2; ++a) compose(c.m_DeliveryService, a, 4, 3);
  for (std::uint64_t a = 1; a <= 2; ++a) {
    if (!c.m_Street.Text(a, 4).IsEmpty() && c.m_Street.Text(a, 1).IsEmpty()) {
      c.m_Street.PutText(a, 1, c.m_Street.Text(a, 4));
    }
  }
  for (std::uint64_t a = 1; a <= 3 && a <= c.m_Province.Max(); ++a) {
    if (!c.m_Province.Text(a, 1).IsEmpty()) MarkMain(c.m_Province, a);
  }
  // Slot 2 replaces a main postal code that is already there.
  if (!c.m_PostalCode.Text(1, 2).IsEmpty()) c.m_PostalCode.PutText(1, 1, c.m_PostalCode.Text(1, 2));
}

// MatchCandidateElements skips searches where the input's record is firm, so verdicts left from
// one candidate would suppress searches for the next if they were not cleared.
void FreeformPreparation::ResetInputMatches() {
  FreeformElementSet& in = m_pCandidates->m_Input;
  for (FreeformElementBlock* block :
       {&in.m_Street, &in.m_Building, &in.m_SubBuilding, &in.m_HouseNumber, &in.m_Organization,
        &in.m_DeliveryService, &in.m_PostalCode, &in.m_Locality, &in.m_Province}) {
    if (block->Count() == 0) continue;
    for (std::uint64_t a = 0; a <= 6 && a <= block->Max(); ++a) {
      for (std::int32_t s = 0; s < FreeformElementBlock::kSlots; ++s) {
        block->MutableMatch(a, s).Clear();
      }
    }
  }
}

// Returns 1 if found, 0 if not, and 3 for a text of letters and digits that the plain input text
// holds without a blank behind it. "12B" gives 1 in "12B Town" and 3 in "12Bis Town"; found like
// the latter only in the capitalised text, it gives 0.
std::int32_t FreeformPreparation::FindInInputText(const UniString& text) const {
  const FreeformCandidateList& work = *m_pCandidates;
  const UniString& plain = work.m_usInputText;
  const UniString& capitalised = work.m_usInputTextCapitalised;
  const bool inPlain = plain.Find(text, 0) >= 0;
  if (!HasLetterAndDigit(text)) return inPlain || capitalised.Find(text, 0) >= 0 ? 1 : 0;
  if (!inPlain && capitalised.Find(text, 0) < 0) return 0;
  UniString spaced = UniString::ConstructConcatWithAllocator(m_pAllocator, text,
                                                             LiteralLike(text, " "));
  if (plain.Find(spaced, 0) >= 0 || capitalised.Find(spaced, 0) >= 0) return 1;
  return inPlain ? 3 : 0;
}

// Works on the verdicts that MatchCandidateElements stored, so it belongs after that pass. A text
// without a match first gets a fallback verdict; then the search in the joined input text can
// raise a verdict to exact or mark an exact one as equivalent.
void FreeformPreparation::CrossCheckWithInput(std::uint64_t i) {
  FreeformCandidate& candidate = m_pCandidates->Candidate(i);
  FreeformElementSet& c = candidate.m_Elements;
  const FreeformElementSet& in = m_pCandidates->m_Input;
  enum Kind { kLocality, kProvince, kStreet, kNumber, kBuilding, kPostal, kOrganization };
  struct Element {
    FreeformElementBlock& block;
    const FreeformElementBlock& input;
    Kind kind;
    bool upToThree;
  };
  const Element elements[] = {
      {c.m_Locality, in.m_Locality, kLocality, false},
      {c.m_Province, in.m_Province, kProvince, false},
      {c.m_Street, in.m_Street, kStreet, false},
      {c.m_HouseNumber, in.m_HouseNumber, kNumber, false},
      {c.m_Building, in.m_Building, kBuilding, false},
      {c.m_SubBuilding, in.m_SubBuilding, kBuilding, false},
      {c.m_PostalCode, in.m_PostalCode, kPostal, true},
      {c.m_DeliveryService, in.m_DeliveryService, kBuilding, true},
      {c.m_Organization, in.m_Organization, kOrganization, true}};
  for (std::uint64_t a = 1; a <= 6; ++a) {
    for (const Element& e : elements) {
      if ((e.upToThree && a > 3) || a > e.block.Count() || a > e.block.Max()) continue;
      FreeformMatch& r = e.block.MutableMatch(a, 1);
      const UniString& t = e.block.Text(a, 1);
      if (r.m_bProbeEmpty != 0 && t.IsEmpty()) r.Clear();
      // A vetoed house number was already added to m_ui32Unmatched by the matching pass; leaving
      // it out here keeps it from counting twice.
      if (e.kind != kOrganization && !r.IsMatched() && r.m_bVetoed == 0 && !t.IsEmpty()) {
        const bool inputHasText = !e.input.Text(a, 1).IsEmpty();
        r.Clear();
        // A province or postal code that differs from the input's is taken as similar and not
        // counted as unmatched. For a postal code this also opens the upgrade below: if the input
        // text contains it, its score goes from 2000 to 10000. A similar province stays at 2000.
        if ((e.kind == kProvince || e.kind == kPostal) && inputHasText) {
          r.m_bSimilar = 1;
          r.m_i32Score = 2000;
        } else {
          r.m_bElementEmpty = 1;
          if (e.kind != kProvince) candidate.m_ui32Unmatched += 1;
        }
      }
      if (t.IsEmpty()) continue;
      const std::int32_t f = FindInInputText(t);
      bool upgrade = false;
      switch (e.kind) {
        case kLocality:
        case kProvince:
        case kStreet:
          upgrade = r.m_bEquivalent == 0 &&
                    (r.m_bExact != 0 || r.m_bContained != 0 || r.m_i32Score > 8999) && f == 1;
          break;
        case kBuilding:
        case kPostal:
          upgrade = r.m_bEquivalent == 0 && r.m_bVetoed == 0 &&
                    (r.m_bExact != 0 || r.m_bSimilar != 0 || r.m_bContained != 0) && f == 1;
          break;
        // A find without a blank behind it (3) is enough here, because the number must already be
        // matched.
        case kNumber:
          upgrade = r.IsMatched() && (f == 1 || f == 3);
          break;
        case kOrganization:
          break;
      }
      if (upgrade) SetExact(r, false);
      // An exact verdict whose text is not found in the input stays at 10000 but is marked
      // equivalent, a flag that IsWeakCandidate tests for the first locality.
      if (r.m_bExact != 0 && f == 0) SetExact(r, true);
    }
  }
}

}  // namespace QV
