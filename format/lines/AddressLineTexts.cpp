// Address lines of a result (see AddressLineTexts.h).
#include "format/lines/AddressLineTexts.h"

namespace QV {

// The new entry keeps `list` as its element list 0, the one StoredLine reads back. The 0 or 1
// returned lets AddGroupedLines sum the lines really added.
std::uint64_t AddFormattedLine(AddressRecord& record, const ElementItemList& list) {
  const std::uint64_t count = record.GetFormattedAddressLineCount();
  if (count < kMaxFormattedLines) {
    const std::uint64_t i =
        record.AddFormattedAddressLineEntry(kBuiltLineFlags, kBuiltLineAttribute);
    record.SetFormattedAddressLineElementList(i, 0, list);
    return 1;
  }
  // Leaving before the fold keeps an empty list from putting a dangling ", " at the end of the
  // last line.
  if (list.Count() == 0) return 0;
  // The count is at least kMaxFormattedLines here, so index 18 exists.
  ElementItemList& last = record.GetFormattedAddressLineElementList(kMaxFormattedLines - 1, 0);
  last.AppendDistinctValue(SeparatorCommaSpace());
  last.AppendItems(list, EmptyUniString);
  return 0;
}

std::uint64_t StoredLineCount(const AddressRecord& record, StoredLineKind kind) {
  switch (kind) {
    case StoredLineKind::kRecipient:
      return record.GetRecipientLineCount();
    case StoredLineKind::kDeliveryAddress:
      return record.GetDeliveryAddressLineCount();
    case StoredLineKind::kFormattedAddress:
      return record.GetFormattedAddressLineCount();
  }
  return 0;
}

const ElementItemList& StoredLine(const AddressRecord& record, StoredLineKind kind,
                                  std::uint64_t i) {
  switch (kind) {
    case StoredLineKind::kRecipient:
      return record.GetRecipientLineElementList(i, 0);
    case StoredLineKind::kDeliveryAddress:
      return record.GetDeliveryAddressLineElementList(i, 0);
    case StoredLineKind::kFormattedAddress:
      break;
  }
  return record.GetFormattedAddressLineElementList(i, 0);
}

LineRead ClassifyLineRead(std::uint64_t i, std::uint64_t count, std::int32_t maxItemCount) {
  // MaxItemCount 0 wraps to the largest value: no limit.
  const std::uint32_t lastAllowed = static_cast<std::uint32_t>(maxItemCount) - 1u;
  if (i >= count || i > lastAllowed) return LineRead::kEmpty;
  return i == lastAllowed ? LineRead::kFolded : LineRead::kAlone;
}

void FoldStoredLines(const AddressRecord& record, StoredLineKind kind, std::uint64_t first,
                     ElementItemList& out) {
  out.Clear();
  const std::uint64_t count = StoredLineCount(record, kind);
  for (std::uint64_t i = first; i < count; ++i) {
    out.AppendItems(StoredLine(record, kind, i), EmptyUniString);
    if (i + 1 < count) out.AppendDistinctValue(SeparatorCommaSpace());
  }
}

// For 5 lines the result is 3 with a country line and 4 without one. Too few lines give 0 rather
// than an unsigned wrap.
std::uint64_t LastLineBeforeCountry(std::uint64_t count, bool formatWithCountry) {
  const std::uint64_t behind = formatWithCountry ? 2 : 1;
  return count < behind ? 0 : count - behind;
}

void ApplyUsLastLineRule(ElementItemList& list) {
  const std::uint64_t n = list.Count();
  if (n <= 2) return;
  const bool zipAddOn = list.LastItem().before.HasSameUnits(SeparatorHyphen());
  // City, state, ZIP and add-on make n = 4 and pick index 1; without the add-on n = 3 also picks
  // index 1. The n <= 2 exit keeps n - 3 from wrapping.
  ElementItem& state = list.Item(zipAddOn ? n - 3 : n - 2);
  state.kind = kItemProvince;
  state.flag = 0;
}

std::int64_t CompleteAddressLineBudget(std::int32_t maxLength, std::uint64_t delimiterLength,
                                       std::uint64_t count) {
  // A delimiter is shorter than 2^32 characters; with fewer than 2^31 lines
  // the product stays inside 64 bits.
  if (count == 0 || count >= (std::uint64_t{1} << 31)) return 0;
  const std::int64_t lines = static_cast<std::int64_t>(count);
  const std::int64_t delimiters = static_cast<std::int64_t>(delimiterLength) * (lines - 1);
  // For maxLength 100, a delimiter of 2 and 4 lines, 100 - 6 leaves 94 and each line gets 23; the
  // remainder of 2 goes unused.
  const std::int64_t rest = static_cast<std::int64_t>(maxLength) - delimiters;
  if (rest <= 0) return 0;
  return rest / lines;
}

}  // namespace QV
