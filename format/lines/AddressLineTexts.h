// Address lines of a result: adding the built lines to the record and the
// rules by which the line getters and the complete address read them.
//
// A result reports at most kMaxFormattedLines formatted lines. Every line a
// step builds goes through AddFormattedLine: once the record holds that many
// lines, a further non-empty list is folded into the last one after a ", "
// item (an empty one adds nothing), so the first build and every later read
// see one count and one complete address.
//
// Reading a stored line i of n with a MaxItemCount setting c: lines from
// index c-1 on are folded into line c-1 with ", " items between them, the
// later indexes read empty (c = 0 means no limit).
//
// The complete address joins the lines with the delimiter, and with blanks
// once FormatMaxLines lines are written; each line gets an equal share of
// the AddressComplete MaxLength after the delimiters. A share of 0 or less
// gives the empty complete address.
//
// Thread-safety: pure functions over their arguments.

#ifndef QV_FORMAT_LINES_ADDRESSLINETEXTS_H
#define QV_FORMAT_LINES_ADDRESSLINETEXTS_H

#include <cstdint>

#include "format/builders/BuilderConventions.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::uint64_t kMaxFormattedLines = 19;
// Line flags and attribute of every line the formatting builds.
inline constexpr std::uint32_t kBuiltLineFlags = 0x80000000u;
inline constexpr std::uint32_t kBuiltLineAttribute = 0;

// Adds `list` as a new FormattedAddressLine; past kMaxFormattedLines folds
// a non-empty list into the last line instead. Returns the number of lines
// added (0 or 1).
std::uint64_t AddFormattedLine(AddressRecord& record, const ElementItemList& list);

// The stored line kinds the line getters read.
enum class StoredLineKind { kRecipient, kDeliveryAddress, kFormattedAddress };

std::uint64_t StoredLineCount(const AddressRecord& record, StoredLineKind kind);
// List 0 of line i (i below the count).
const ElementItemList& StoredLine(const AddressRecord& record, StoredLineKind kind,
                                  std::uint64_t i);

// How line i reads under MaxItemCount `maxItemCount`.
enum class LineRead { kEmpty, kFolded, kAlone };
LineRead ClassifyLineRead(std::uint64_t i, std::uint64_t count, std::int32_t maxItemCount);

// `out` becomes lines first to count-1 joined, a ", " item after every line
// but the last.
void FoldStoredLines(const AddressRecord& record, StoredLineKind kind, std::uint64_t first,
                     ElementItemList& out);

// The index of the formatted line that stands last before the country line.
std::uint64_t LastLineBeforeCountry(std::uint64_t count, bool formatWithCountry);

// The US last-line rule: in a list of more than two items, the item before
// the last (two before it when the last item's before text is "-", a ZIP+4
// add-on) becomes a province item (kind 8, flag 0).
void ApplyUsLastLineRule(ElementItemList& list);

// The per-line length of the complete address for `count` lines; 0 or less
// means the complete address is empty.
std::int64_t CompleteAddressLineBudget(std::int32_t maxLength, std::uint64_t delimiterLength,
                                       std::uint64_t count);

// The complete address of `count` lines: formatLine(k, budget) gives the
// text of line k fitted to the budget. After every line but the last comes
// the delimiter, or a blank from line FormatMaxLines-1 on (FormatMaxLines 0
// never switches).
template <typename FormatLine>
UniString JoinCompleteAddress(ZBRL::Allocator* allocator, std::uint64_t count,
                              std::int32_t maxLength, const UniString& delimiter,
                              std::int32_t formatMaxLines, FormatLine formatLine) {
  UniString text(allocator);
  if (count == 0) return text;
  const std::int64_t budget =
      CompleteAddressLineBudget(maxLength, delimiter.GetCharLength(), count);
  if (budget <= 0) return text;
  const std::uint32_t blankFrom = static_cast<std::uint32_t>(formatMaxLines) - 1u;
  for (std::uint64_t k = 0; k < count; ++k) {
    const UniString line = formatLine(k, budget);
    if (!line.IsEmpty()) text.Append(line);
    if (k + 1 == count) break;
    if (k >= blankFrom) {
      text.Append(SeparatorSpace());
    } else {
      text.Append(delimiter);
    }
  }
  return text;
}

}  // namespace QV

#endif  // QV_FORMAT_LINES_ADDRESSLINETEXTS_H
