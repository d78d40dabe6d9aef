// Length fitting of element item lists and the punctuation and vowel steps
// that LimitLength shares.
#include <vector>

#include "format/standardise/ElementFormatter.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Kinds the word-level steps leave alone: postal codes and part texts.
bool SkipsWordSteps(std::int32_t kind) {
  return kind == kElementPostalCode || kind == kElementNumber;
}

// Removes `pattern` from the text of item i and updates the running total.
void RemoveFromItem(ElementItem& item, const UniString& pattern, std::uint64_t& length) {
  // The caller's total falls by the characters this item lost, which saves measuring the whole
  // list after each item.
  const std::uint32_t before = item.value.GetCharLength();
  item.value.RemoveAllFast(pattern);
  length -= before - item.value.GetCharLength();
}

}  // namespace

// Applies ever harsher shortening steps and returns as soon as a measurement shows that the list
// fits, so their order decides how much readable text survives.
void ElementFormatter::FitItemsToLength(ElementItemList& list, std::uint64_t maxLength) const {
  // Short forms of the dictionary, then initials, then removable words.
  for (std::int32_t mode : {1, 2}) {
    if (list.GetTextLength() <= maxLength) return;
    RunAbbreviationPass(list, mode, maxLength, false);
  }
  if (list.GetTextLength() <= maxLength) return;
  // The result of pass 3 is handed on to pass 4, so these two cannot be swapped or merged into the
  // loop above.
  const bool initials = RunAbbreviationPass(list, 3, maxLength, false);
  if (list.GetTextLength() <= maxLength) return;
  RunAbbreviationPass(list, 4, maxLength, initials);
  // Done before measuring again, so that the test below sees the text without the markers.
  StripInitialMarkers(list);
  if (list.GetTextLength() <= maxLength) return;
  // Element-type abbreviation, item by item until the list fits.
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (SkipsWordSteps(item.kind)) continue;
    RewriteItem(item, AbbreviateValue(item.kind, item.value));
    // Leaves only the loop, not the method, because the segment step below must still run on a
    // list that now fits.
    if (list.GetTextLength() <= maxLength) break;
  }
  // Always after the abbreviation: it takes out the markers that step put in.
  CutRemovableSegments(list, maxLength);
  if (list.GetTextLength() <= maxLength) return;
  // No test is needed between these two calls: each measures the list itself and changes nothing
  // once it fits.
  DropFullStops(list, maxLength);
  DropHyphensAndBrackets(list, maxLength);
  if (list.GetTextLength() <= maxLength) return;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (item.kind == kElementPostalCode) continue;
    UniString copy(m_allocator, item.value);
    DropVowelsFromEnd(copy, maxLength, maxLength);
    item.value.AssignOrClear(copy);
    if (list.GetTextLength() <= maxLength) return;
  }
  // Truncate is given a signed 32-bit count, so larger limits are capped instead of turning
  // negative.
  const std::int32_t cut = maxLength > 0x7fffffffu ? 0x7fffffff : static_cast<std::int32_t>(maxLength);
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    // Only postal codes are spared here; kElementNumber, which the word steps skip, can be cut.
    if (item.kind != kElementPostalCode) item.value.Truncate(cut);
  }
}

// Items of the skipped kinds keep their text but still pass through RewriteItem like the rest.
void ElementFormatter::StripInitialMarkers(ElementItemList& list) const {
  const UniString marker = Text(kInitialMarker);
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    UniString text(m_allocator, item.value);
    if (!SkipsWordSteps(item.kind)) text.RemoveAll(marker);
    RewriteItem(item, text);
  }
}

// Works from the front and clears an item of all its stops before testing again. With a total of
// 20 and a limit of 18, a first item "St. J. R." brings it to 17, and later items keep theirs.
void ElementFormatter::DropFullStops(ElementItemList& list, std::uint64_t maxLength) const {
  std::uint64_t length = list.GetTextLength();
  if (length <= maxLength) return;
  const UniString stop = Text(".");
  for (std::uint64_t i = 0; i < list.Count() && length > maxLength; ++i)
    RemoveFromItem(list.Item(i), stop, length);
}

// Hyphens go from as many items as needed before any bracket is touched, and apostrophes come
// last.
void ElementFormatter::DropHyphensAndBrackets(ElementItemList& list,
                                              std::uint64_t maxLength) const {
  std::uint64_t length = list.GetTextLength();
  const UniString hyphen = Text("-"), open = Text("("), close = Text(")"), apostrophe = Text("'");
  for (std::uint64_t i = 0; i < list.Count() && length > maxLength; ++i)
    RemoveFromItem(list.Item(i), hyphen, length);
  for (std::uint64_t i = 0; i < list.Count() && length > maxLength; ++i) {
    ElementItem& item = list.Item(i);
    RemoveFromItem(item, open, length);
    // The closing bracket goes even if removing the opening one was enough, so that an item does
    // not keep half a pair.
    if (!item.value.IsEmpty()) RemoveFromItem(item, close, length);
  }
  for (std::uint64_t i = 0; i < list.Count() && length > maxLength; ++i)
    RemoveFromItem(list.Item(i), apostrophe, length);
}

// Returns the number of characters dropped; at 0 the text is untouched. "MARKET STREET" (13) with
// a limit of 10 loses both E of STREET, then the E of MARKET, and becomes "MARKT STRT".
std::uint32_t ElementFormatter::DropVowelsFromEnd(UniString& text, std::uint64_t maxLength,
                                                  std::uint64_t maxDrops) const {
  const std::uint32_t length = text.GetCharLength();
  // The second test matters for an empty text with limit 0, where length - 1 would wrap around in
  // the loop below.
  if (length < maxLength || length < 2) return 0;
  // The classification form: accents off, upper case; case and accents of
  // the text itself stay.
  UniString form(m_allocator, text);
  form.ApplyConversionPass(18, 0);
  form.ToUpper();
  // If the conversion changed the character count, positions no longer correspond and the raw
  // character is classified instead; lower-case or accented vowels then stay.
  const bool sameLength = form.GetCharLength() == length;
  std::vector<bool> dropped(length, false);
  std::uint32_t drops = 0;
  std::uint32_t nextKept = 0;  // the nearest kept character after the current one
  // Stops at 1, so the first character is never dropped.
  for (std::uint32_t i = length - 1; i >= 1; --i) {
    if (drops >= maxDrops || length - drops <= maxLength) break;
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    std::uint32_t f = sameLength ? form.CodePointAt(static_cast<std::int32_t>(i)) : cp;
    if (f > 0xFF) f = '_';
    // A blank goes if the next kept character is also a blank: "B A C" loses the A and then the
    // blank before it, giving "B C" if the limit requires it.
    const bool drop = f == '"' || f == '.' || f == 'A' || f == 'E' || f == 'I' || f == 'O' ||
                      f == 'U' || (cp == ' ' && nextKept == ' ');
    if (drop) {
      dropped[i] = true;
      ++drops;
    } else {
      nextKept = cp;
    }
  }
  if (drops == 0) return 0;
  UniString kept(m_allocator);
  // The kept text is never longer than the original, so its unit length is enough room.
  kept.Reserve(text.GetUnitLength());
  for (std::uint32_t i = 0; i < length; ++i)
    if (!dropped[i]) kept.AppendCodePoint(text.CodePointAt(static_cast<std::int32_t>(i)));
  text.AssignOrClear(kept);
  return drops;
}

}  // namespace QV
