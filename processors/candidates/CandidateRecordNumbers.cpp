// Normalising the numbers of a candidate's street, delivery-service,
// building and sub-building entries into the form the later steps expect:
// the number in the first part sub-entry, never in the number list; a
// leading word split off into the part's leading affix; a very long number
// text kept in the additional list as well.

#include "model/RecordConstants.h"
#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"
#include "processors/terms/TermBase.h"

namespace QV {

using candidate_detail::HasText;
using candidate_detail::IsLowSurrogate;
using candidate_detail::TrimWhiteSpace;

namespace {

// The character index of the first ASCII digit; -1 when there is none. A
// character starts at every unit that is not a low surrogate.
std::int64_t FirstAsciiDigit(const UniString& text) {
  const char16_t* u = text.GetUnits();
  std::int64_t chars = 0;
  for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
    if (IsAsciiDigit(u[k])) return chars;
    if (!IsLowSurrogate(u[k])) ++chars;
  }
  return -1;
}

// How the four element kinds keep their numbers.
struct NumberLayout {
  int numberList;
  int additionalList;
};

}  // namespace

// One entry: `entry` its storage, `addPart()` appends a part sub-entry,
// `numberText(out)` the entry's number with affixes.
template <typename Entry, typename AddPart, typename NumberTextOf>
static void NormalizeNumber(ZBRL::Allocator* allocator, Entry& entry, NumberLayout layout,
                            AddPart addPart, NumberTextOf numberText) {
  UniString number(allocator);

  // 1. A number held as one text moves into a new first part sub-entry.
  ElementItemList& numberList = entry.List(layout.numberList);
  if (entry.parts.Count() == 0 && HasText(numberList)) {
    addPart();
    number.Assign(numberList.JoinText());
    entry.parts[0].List(0).Assign(
        ElementItemList(allocator, number, 0, 0, DefaultSeparatorSet()));
  }
  // 2. The number list is emptied in every entry.
  numberList.Clear();

  // 3. A leading word of the number becomes the part's leading affix.
  if (entry.parts.Count() != 0 && !HasText(entry.parts[0].List(2))) {
    PartEntry& part = entry.parts[0];
    if (number.IsEmpty()) number.Assign(part.List(0).JoinText());
    TrimWhiteSpace(number);
    ToUpperIfLower(number);
    const std::int64_t j = number.IsEmpty() || IsAsciiLetter(number.FirstCodePoint())
                               ? -1
                               : FirstAsciiDigit(number);
    if (j >= 2) {
      UniString leading = UniString::ConstructLeft(number, static_cast<std::int32_t>(j));
      TrimWhiteSpace(leading);
      number.KeepRight(static_cast<std::int32_t>(number.GetCharLength() - j));
      part.List(2).Assign(ElementItemList(allocator, leading, 0, 0, DefaultSeparatorSet()));
      part.List(0).Assign(ElementItemList(allocator, number, 0, 0, DefaultSeparatorSet()));
    }
  }

  // 4. A number text of more than 50 characters is kept in the additional
  // list as well; a text that already ends with it is left as it is, so a
  // second run does not append it again.
  if (entry.parts.Count() == 0) return;
  numberText(number);
  if (number.GetCharLength() <= CandidateRecord::kLongNumberLength) return;
  ElementItemList& additional = entry.List(layout.additionalList);
  UniString extra = additional.JoinText();
  if (extra.EndsWith(number)) return;
  extra.AppendWithSeparator(number, u' ');
  additional.Assign(ElementItemList(allocator, extra, 0, 0, DefaultSeparatorSet()));
}

void CandidateRecord::NormalizeEntryNumbers() {
  for (std::uint64_t i = 0; i < streetEntries.Count(); ++i) {
    NormalizeNumber(
        GetAllocator(), streetEntries[i], {7, 9}, [&] { AddStreetPart(i, 0, 0); },
        [&](UniString& out) { GetStreetText(i, out, true); });
  }
  for (std::uint64_t i = 0; i < deliveryServiceEntries.Count(); ++i) {
    NormalizeNumber(
        GetAllocator(), deliveryServiceEntries[i], {5, 7}, [&] { AddDeliveryServicePart(i); },
        [&](UniString& out) { GetDeliveryServiceNumberText(i, out, true); });
  }
  for (std::uint64_t i = 0; i < buildingEntries.Count(); ++i) {
    NormalizeNumber(
        GetAllocator(), buildingEntries[i], {6, 8}, [&] { AddBuildingPart(i); },
        [&](UniString& out) { GetBuildingText(i, out, true); });
  }
  for (std::uint64_t i = 0; i < subBuildingEntries.Count(); ++i) {
    NormalizeNumber(
        GetAllocator(), subBuildingEntries[i], {4, 6}, [&] { AddSubBuildingPart(i); },
        [&](UniString& out) { GetSubBuildingText(i, out, true); });
  }
}

}  // namespace QV
