// DedicatedProcessorAUS: the word and number normalisers of the parse pass:
// lexicon standardisation, number splitting, ordinal and delivery rewrites.

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "processors/countries/australia_dedicated/AusDeliveryTables.h"
#include "processors/countries/australia_dedicated/AusSignatureTables.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "text/CharClass.h"

namespace QV {

namespace {

constexpr std::int32_t kCountryAUS = 15;
constexpr std::uint32_t kClassDeliveryType = 0x400;
constexpr std::uint32_t kClassStreetType = 0x800;
// Entry flag bits: keep the written form; report a change even when equal.
constexpr std::uint8_t kKeepWrittenForm = 0x1;
constexpr std::uint8_t kReportEqual = 0x4;

bool IsScanDigit(std::uint32_t cp) { return cp >= '0' && cp <= '9'; }
bool IsScanLetter(std::uint32_t cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }

// A cursor over the code points of a text, for the number splitters.
class Scan {
 public:
  // Keeps a reference and the length at this moment, so the text must outlive the cursor and stay
  // unchanged while it is in use.
  explicit Scan(const UniString& text)
      : m_text(text), m_n(static_cast<std::int32_t>(text.GetCharLength())) {}
  void Skip(bool hyphens) {
    while (m_i < m_n) {
      const std::uint32_t cp = m_text.CodePointAt(m_i);
      if (cp != ' ' && !(hyphens && cp == '-')) break;
      ++m_i;
    }
  }
  void Take(bool (*fits)(std::uint32_t), UniString& out) {
    while (m_i < m_n && fits(m_text.CodePointAt(m_i))) out.AppendCodePoint(m_text.CodePointAt(m_i++));
  }

 private:
  const UniString& m_text;
  std::int32_t m_n;
  std::int32_t m_i = 0;
};

// Replaces the whole text by the second column of the first row whose first
// column the text equals (or, with `prefix`, begins with).
bool ReplaceFromPairs(UniString& text, const AusTextPair* rows, bool prefix) {
  if (text.IsEmpty()) return false;
  // A row with an empty first column ends the table. The first hit wins, so with prefix a longer
  // entry must stand before a shorter one it begins with. What follows the prefix is dropped with
  // the rest of the text.
  for (; rows->from[0] != 0; ++rows) {
    if (text.EqualsAscii(rows->from) || (prefix && text.StartsWithAscii(rows->from))) {
      text.Truncate(0);
      text.AppendAscii(rows->to);
      return true;
    }
  }
  return false;
}

}  // namespace

// Returns whether text was rewritten, while changed tells whether a difference is to be reported.
// The two can differ: an entry with kKeepWrittenForm sets changed but leaves the text and returns
// false.
bool DedicatedProcessorAUS::StandardiseWord(UniString& text, std::uint32_t classMask,
                                            std::uint8_t& changed, bool useShortForm) const {
  changed = 0;
  if (text.IsEmpty()) return false;
  UniString candidate(m_pAllocator, text);
  if (classMask == kClassDeliveryType) {
    // "C/-" and "C/O" are tested before "C/", with which both begin. "C/O SMITH" loses three
    // characters and becomes "Care of SMITH" for the lookup; text itself is untouched until the
    // end.
    if (candidate.StartsWithAscii("C/-")) {
      candidate.KeepRight(static_cast<std::int32_t>(candidate.GetCharLength()) - 3);
      candidate.PrependAsciiN("Care", -1);
    } else if (candidate.StartsWithAscii("C/O")) {
      candidate.KeepRight(static_cast<std::int32_t>(candidate.GetCharLength()) - 3);
      candidate.PrependAsciiN("Care of", -1);
    } else if (candidate.StartsWithAscii("C/")) {
      candidate.KeepRight(static_cast<std::int32_t>(candidate.GetCharLength()) - 2);
      candidate.PrependAsciiN("Care", -1);
    }
  }
  std::uint32_t index = 0;
  const std::uint32_t classes = LookupWordClass(candidate, kCountryAUS, true, index);
  if ((classes & classMask) == 0) return false;
  DictionaryEntry entry(m_pAllocator);
  if (ReadDictionaryEntry(entry, static_cast<std::int32_t>(index), classMask) != 0) return false;
  const UniString& replacement = useShortForm ? entry.m_usShortForm : entry.m_usLongForm;
  if (replacement.IsEmpty()) {
    // An entry without a replacement removes the word: the empty candidate differs from text, so
    // text is cleared below unless the written form is kept.
    candidate.Truncate(0);
  } else {
    candidate.Assign(replacement);
    UpperCaseIfNeeded(candidate);
  }
  if (IsSameText(candidate, text)) {
    if ((entry.m_ui8Attribute1 & kReportEqual) != 0) changed = 1;
    return false;
  }
  changed = 1;
  if ((entry.m_ui8Attribute1 & kKeepWrittenForm) != 0) return false;
  text.AssignOrClear(candidate);
  return true;
}

bool DedicatedProcessorAUS::StandardiseWordUnflagged(UniString& text, std::uint32_t classMask,
                                                     bool useShortForm) const {
  std::uint8_t scratch = 0;
  return StandardiseWord(text, classMask, scratch, useShortForm);
}

// Builds ever longer runs from the end of the list and accepts the first that is a street type
// already in its short form. Item 0 is never taken, so a word remains for the name. With three
// items and a hit at k = 1, two are removed; without a hit the list stays whole and the result is
// empty.
UniString DedicatedProcessorAUS::DetachStreetTypeWords(ElementItemList& list) const {
  const std::uint64_t n = list.Count();
  UniString acc(m_pAllocator);
  if (n < 2) return acc;
  for (std::uint64_t k = n - 1; k >= 1; --k) {
    if (k == n - 1) {
      UniString before(m_pAllocator, list.Item(k).before);
      before.TrimIfSpaced();
      // A last item with something other than blanks before it is not tried on its own.
      if (before.IsEmpty()) acc.Assign(list.Item(k).value);
    } else {
      UniString run(m_pAllocator, list.Item(k).value);
      run.Append(list.Item(k + 1).before);
      run.Append(acc);
      acc.AssignOrClear(run);
    }
    if (acc.IsEmpty()) continue;
    UniString looked(m_pAllocator, acc);
    std::uint32_t index = 0;
    if ((LookupWordClass(looked, kCountryAUS, false, index) & kClassStreetType) == 0) continue;
    DictionaryEntry entry(m_pAllocator);
    if (ReadDictionaryEntry(entry, static_cast<std::int32_t>(index), kClassStreetType) != 0) {
      continue;
    }
    acc.AssignOrClear(entry.m_usShortForm);
    UpperCaseIfNeeded(acc);
    if (IsSameText(acc, looked)) {
      list.RemoveLastItems(n - k);
      return acc;
    }
  }
  return UniString(m_pAllocator);
}

// "12A-14B" gives 12, A, 14 and B, and "12-14" leaves both suffixes empty. A part that does not
// fit stays empty and any remaining text is ignored. The outputs are cleared first, so none may be
// the text itself.
void DedicatedProcessorAUS::SplitHouseNumber(const UniString& text, UniString& first,
                                             UniString& firstSuffix, UniString& second,
                                             UniString& secondSuffix) const {
  first.Truncate(0);
  firstSuffix.Truncate(0);
  second.Truncate(0);
  secondSuffix.Truncate(0);
  Scan scan(text);
  scan.Skip(false);
  scan.Take(IsScanDigit, first);
  scan.Skip(false);
  scan.Take(IsScanLetter, firstSuffix);
  scan.Skip(true);
  scan.Take(IsScanDigit, second);
  scan.Skip(false);
  scan.Take(IsScanLetter, secondSuffix);
}

void DedicatedProcessorAUS::SplitDeliveryNumber(UniString& text, UniString& prefix,
                                                UniString& suffix) const {
  UniString number(m_pAllocator);
  {
    // The block ends the cursor before text, which it refers to, is overwritten. "A123B" gives
    // prefix A, number 123 and suffix B; without digits text becomes empty.
    Scan scan(text);
    scan.Skip(false);
    scan.Take(IsScanLetter, prefix);
    scan.Skip(false);
    scan.Take(IsScanDigit, number);
    scan.Skip(false);
    scan.Take(IsScanLetter, suffix);
  }
  text.AssignOrClear(number);
}

// Returns the text before the last blank if that blank lies within the last five characters, that
// is, with a last word of up to four: "GLEN EAST" gives "GLEN". Otherwise the result is empty, not
// the whole text.
UniString DedicatedProcessorAUS::StripShortLastWord(const UniString& text) const {
  UniString head(m_pAllocator);
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n < 5) return head;
  for (std::int32_t i = n - 1; i >= n - 5; --i) {
    if (text.CodePointAt(i) == ' ') {
      head.AssignSubstring(text, 0, i);
      return head;
    }
  }
  return head;
}

void DedicatedProcessorAUS::StripOrdinalSuffix(UniString& text) const {
  // Letters and digits must both occur, so "21ST" becomes "21" but "FIRST" stays. The trim handles
  // "21 ST".
  const std::uint32_t flags = text.GetClassFlags();
  if (text.GetCharLength() < 3 || (flags & (CC_UPPER | CC_LOWER)) == 0 ||
      (flags & CC_DIGIT) == 0) {
    return;
  }
  if (text.EndsWithAscii("ST") || text.EndsWithAscii("ND") || text.EndsWithAscii("RD") ||
      text.EndsWithAscii("TH")) {
    text.Truncate(static_cast<std::int32_t>(text.GetCharLength()) - 2);
    text.TrimIfSpaced();
  }
}

void DedicatedProcessorAUS::NormaliseBlanks(UniString& text) const {
  if (text.IsEmpty()) return;
  text.TrimIfSpaced();
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  UniString rebuilt(m_pAllocator);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == ' ' && i + 1 < n) {
      const std::uint32_t next = text.CodePointAt(i + 1);
      // Of a run of blanks between words the last one survives, and a single blank beside a hyphen
      // goes: "12 - 14" becomes "12-14".
      if (next == ' ' || next == '-') continue;
      if (i > 0 && text.CodePointAt(i - 1) == '-') continue;
    }
    rebuilt.AppendCodePoint(cp);
  }
  text.AssignOrClear(rebuilt);
}

bool DedicatedProcessorAUS::ReplaceOrdinalAbbreviation(UniString& text) const {
  return ReplaceFromPairs(text, s_akusOrdinalAbbreviations, true);
}

bool DedicatedProcessorAUS::ReplaceDeliveryLongForm(UniString& text) const {
  return ReplaceFromPairs(text, s_akusDeliveryLongForms, true);
}

// Only a match of the whole text counts here, unlike the two above, where a matching start
// replaces the entire text.
bool DedicatedProcessorAUS::ReplaceOrdinalWord(UniString& text) const {
  return ReplaceFromPairs(text, s_akusOrdinalDigits, false);
}

}  // namespace QV
