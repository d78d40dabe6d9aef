// A candidate from one reference text: its 26 "|"-separated fields stored in
// the element blocks, with the rules that confirm organisation fields by the
// input, anchor sub-building and house-number fields, and set house-number
// lists aside.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "text/UniStringClassTests.h"

namespace QV {

// Builds one candidate by taking the reference's fields off its front in a fixed order and storing
// them in the element blocks. Branches that reject a field still consume it, because a skipped
// read would shift every later field into the wrong block. With replaceLast the last candidate is
// dropped before the new one is appended, so index must fit the count after both steps. The result
// tells whether the postal code is all digits and the first locality is filled. A candidate that
// fails this stays in the list until a later call with replaceLast drops it.
bool FreeformPreparation::AddCandidateFromReference(std::uint64_t index, UniString& reference,
                                                    bool replaceLast) {
  FreeformCandidateList& work = *m_pCandidates;
  const FreeformElementSet& in = work.m_Input;
  ElementStatusCodes& codes = work.m_StatusCodes;
  UniString a(m_pAllocator);
  UniString b(m_pAllocator);
  if (replaceLast) work.DropLastCandidate();
  work.AppendCandidate();
  if (index >= work.CandidateCount()) return false;
  FreeformElementSet& c = work.Candidate(index).m_Elements;
  const auto field = [&] { return UniString::TakeHeadAt('|', reference); };

  // Organisation fields: kept as they are when the input names an
  // organisation or a recipient, else only when the input confirms them.
  if (in.m_Organization.Count() != 0 || in.m_RecipientLines.Count() != 0) {
    c.m_Organization.SetSlotChecked(1, field(), 1);
    UniString upper(m_pAllocator, c.m_Organization.Text(1, 1));
    UpperIfLower(upper);
    if (upper.EqualsAscii("BOMBAY")) c.m_Organization.RemoveLastAlternative();
    c.m_Organization.SetSlotChecked(2, field(), 1);
  } else {
    // Both fields are read before the decision, since one confirmed text keeps the pair, and a is
    // needed again by the anchor test below.
    a = field();
    b = field();
    if (!a.IsEmpty() || !b.IsEmpty()) {
      const auto overlaps = [&](const FreeformElementBlock& block) {
        for (const UniString* text : {&a, &b}) {
          for (std::uint64_t k = 1; k <= 2; ++k) {
            UniString x(m_pAllocator, block.Text(k, 1));
            UniString y(m_pAllocator, *text);
            if (TextsOverlap(x, y)) return true;
          }
        }
        return false;
      };
      // An overlap with building or street is enough, while a sub-building must be equal after
      // normalisation. The sub-building loop stops once confirmed is true, so a later mismatch
      // can't undo it.
      bool confirmed = overlaps(in.m_Building) || overlaps(in.m_Street);
      for (const UniString* text : {&a, &b}) {
        for (std::uint64_t k = 1; k <= 2 && !confirmed; ++k) {
          UniString x(m_pAllocator, in.m_SubBuilding.Text(k, 1));
          UniString y(m_pAllocator, *text);
          confirmed = TextsEqualNormalised(x, y);
        }
      }
      if (confirmed) {
        c.m_Organization.SetSlotChecked(1, a, 1);
        c.m_Organization.SetSlotChecked(2, b, 1);
      } else {
        codes.SetDigit2(16, 1);
      }
    }
  }

  // Post box.
  c.m_DeliveryService.SetSlotChecked(1, field(), 3);
  if (!c.m_DeliveryService.Text(1, 3).IsEmpty()) {
    c.m_DeliveryService.SetSlotChecked(1, LiteralLike(reference, "PO BOX"), 4);
  }

  // Sub-building and house number need an anchor.
  const auto anchored = [&] {
    // A reference organisation that was read but not confirmed removes the anchor: with a filled
    // and the block empty, fields 4, 5 and 10 are dropped even if the input has a house number.
    return !(c.m_Organization.Count() == 0 && (!a.IsEmpty() || in.m_HouseNumber.Count() == 0));
  };
  if (!anchored()) {
    field();
    field();
    codes.SetDigit2(8, 1);
  } else {
    c.m_SubBuilding.SetSlotChecked(1, field(), 1);
    // The fifth field is read before the test, so it is consumed even when the first sub-building
    // is empty and it is not stored.
    const UniString fifth = field();
    if (c.m_SubBuilding.Count() != 0) c.m_SubBuilding.SetSlotChecked(2, fifth, 1);
  }
  c.m_Building.SetSlotChecked(1, field(), 2);
  c.m_Building.SetSlotChecked(1, field(), 3);
  c.m_Building.SetSlotChecked(2, field(), 2);
  c.m_Building.SetSlotChecked(2, field(), 3);
  if (!anchored()) {
    field();
    codes.SetDigit2(8, 1);
  } else {
    c.m_HouseNumber.SetSlotChecked(1, field(), 1);
  }
  c.m_Street.SetSlotChecked(1, field(), 1);
  c.m_Street.SetSlotChecked(2, field(), 1);
  c.m_Street.SetSlotChecked(1, field(), 4);

  // Delivery service: only when the input has one.
  if (reference.IsEmpty() || BeginsWith(reference, "|")) {
    // The test looks at the field before taking it: an empty one sets the digit to 0, whereas a
    // filled one that the input has no counterpart for sets it to 1.
    codes.SetDigit2(10, 0);
    field();
  } else if (in.m_DeliveryService.Count() == 0) {
    codes.SetDigit2(10, 1);
    field();
  } else {
    codes.SetDigit2(10, 0);
    c.m_DeliveryService.AddAlternative(field(), 0, false, 1, false);
  }
  c.m_Building.AddAlternative(field(), 0, false, 4, false);
  for (std::uint64_t k = 1; k <= 6; ++k) c.m_Locality.SetSlotChecked(k, field(), 1);
  for (std::uint64_t k = 1; k <= 3; ++k) c.m_Province.SetSlotChecked(k, field(), 1);
  c.m_PostalCode.SetSlotChecked(1, field(), 2);
  c.m_Province.SetSlotChecked(1, field(), 2);

  // A house-number list goes aside to slot 5 (or, with neither street nor
  // organisation, the house numbers go).
  const UniString number(m_pAllocator, c.m_HouseNumber.Text(1, 1));
  // A separator at position 0 does not make a list: "12;14" gives p = 2 and is set aside, while
  // ";14" gives 0 and goes to the comparison with the input's number.
  const std::int32_t p = number.FindChar(';', 0);
  const bool bare = c.m_Street.Count() == 0 && c.m_Organization.Count() == 0;
  if (p >= 1) {
    if (bare) {
      if (c.m_HouseNumber.Count() != 0) c.m_HouseNumber.ClearAlternatives();
      codes.SetDigit2(8, 1);
    } else {
      c.m_HouseNumber.StoreSlot(1, number, 1, 5, true);
      c.m_HouseNumber.StoreSlot(1, UniString(m_pAllocator), 0, 1, true);
    }
  } else if (bare && in.m_HouseNumber.Count() != 0 &&
             !HaveSameUnits(number, in.m_HouseNumber.Text(1, 1))) {
    if (c.m_HouseNumber.Count() != 0) c.m_HouseNumber.ClearAlternatives();
  }

  const UniString& postal = c.m_PostalCode.Text(1, 2);
  return (postal.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(postal) &&
         !c.m_Locality.Text(1, 1).IsEmpty();
}

}  // namespace QV
