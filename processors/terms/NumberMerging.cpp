// Building and sub-building numbers merged into their terms, ordinal words
// as name pairs, and the combination of alternative patterns.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "refdata/NumberWordTables.h"

namespace QV {
namespace {

// Adds a number word to the texts and keys of a term, and crosses the alternatives of two
// patterns. In these strings "|" separates alternatives, "^" separates groups and "_" ends a field
// of a key, so a number must go into the single alternatives and not just to the end of the
// string. MergeNumberIntoTerm walks the groups of the key's first filled field and hands them to
// InsertWordIntoGroup, while CombineAlternativePatterns cuts two patterns into groups and has
// CrossAlternatives join them.
std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

// Gives 0 outside the text, so callers can test a position without checking the range first.
std::uint32_t At(const UniString& text, std::int32_t i) {
  return i >= 0 && i < Length(text) ? text.CodePointAt(i) : 0;
}

// The index of the first `unit` at or after `from`; -1 when none.
std::int32_t FindFrom(const UniString& text, char16_t unit, std::int32_t from) {
  return from < Length(text) ? text.FindChar(unit, from < 0 ? 0 : from) : -1;
}

bool OnlyBlanks(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

UniString Substring(const UniString& text, std::int32_t start, std::int32_t end) {
  UniString out(text.GetAllocator());
  if (end > start) out.AssignSubstring(text, start, end - start);
  return out;
}

}  // namespace

// The group runs from start up to but not including end, and end grows with the insertions so that
// the caller can go on behind the group. With the word "5", "MAIN|MN" becomes "5 MAIN|5 MN" or
// "MAIN 5|MN 5", and end goes from 7 to 11.
void MatchWorkspace::InsertWordIntoGroup(std::int32_t start, std::int32_t& end, UniString& key,
                                         const UniString& word, bool before) {
  const std::int32_t n = Length(word);
  while (start < end && At(key, start) == '^') ++start;
  if (start >= end) return;
  UniString spaced(word.GetAllocator());
  if (before) {
    spaced = word;
    spaced.AppendAscii(" ");
    key.Insert(spaced, start, -1);
    end += n + 1;
    std::int32_t alternative = start + n + 1;
    for (;;) {
      const std::int32_t bar = FindFrom(key, u'|', alternative + 1);
      if (bar < 0 || bar + 1 >= end) return;
      key.Insert(spaced, bar + 1, -1);
      end += n + 1;
      alternative = bar + 1 + n + 1;
    }
  }
  spaced.AppendAscii(" ");
  spaced.Append(word);
  std::int32_t from = start;
  for (;;) {
    const std::int32_t bar = FindFrom(key, u'|', from + 1);
    if (bar < 0 || bar >= end - 1) break;
    key.Insert(spaced, bar, -1);
    end += n + 1;
    from = bar + n + 1;
  }
  // A group that ends in a separator has an empty last alternative, which gets no word.
  const std::uint32_t last = At(key, end - 1);
  if (end <= Length(key) && last != '|' && last != '^' && last != '_') {
    key.Insert(spaced, end, -1);
    end += n + 1;
  }
}

void MatchWorkspace::MergeNumberIntoTerm(InputTerm& result, const InputTerm& source,
                                         const UniString& number, bool before) const {
  // A separator inside the number would split the key's groups in the wrong places, so such a
  // number leaves the result untouched.
  if (number.FindAnyOf3Units(u'_', u'^', u'|', 0) >= 0) return;
  UniString w1(number), w2(number);
  w1.KeepAlphanumeric(false, true);
  w2.KeepAlphanumeric(true, true);
  if (w2.IsEmpty() || OnlyBlanks(w2)) return;
  if (&result != &source) result.Assign(source);
  EmptyText(result.m_usNumberText);

  // An ordinal word becomes a name of its own with its number form as the alternative,
  // "word|number^^". The keys are composed anew from it, and the return keeps the word out of the
  // other texts.
  if (result.m_usNamePart.IsEmpty()) {
    for (std::size_t p = 0; p < 20; ++p) {
      if (!w2.EqualsAscii(kOrdinalWords[p].word)) continue;
      result.m_usNamePart = w2;
      result.m_usNamePart.AppendAscii("|");
      result.m_usNamePart.AppendAscii(kOrdinalWords[p].number);
      result.m_usNamePart.AppendAscii("^^");
      result.ComposeKeys(3, GetCountry());
      return;
    }
  }

  auto prefixed = [](const UniString& word, const UniString& text) {
    UniString out(word);
    out.AppendWithSeparator(text, u' ');
    return out;
  };
  if (before) {
    result.m_usEntryText = prefixed(w1, source.m_usEntryText);
    result.m_usWorkingText = prefixed(w1, source.m_usWorkingText);
    result.m_usCleanText = prefixed(w2, source.m_usCleanText);
    result.m_usNormalizedText = prefixed(w2, source.m_usNormalizedText);
  } else {
    // With a trailing descriptor, the entry and clean texts stay without the number; the working
    // and normalized texts get it in either case.
    if (result.m_usTrailingDescriptor.IsEmpty()) {
      result.m_usEntryText.AppendWithSeparator(w1, u' ');
      result.m_usCleanText.AppendWithSeparator(w2, u' ');
    }
    result.m_usWorkingText.AppendWithSeparator(w1, u' ');
    result.m_usNormalizedText.AppendWithSeparator(w2, u' ');
  }

  UniString& key = result.m_usKey;
  std::int32_t b = 0;
  while (b < Length(key) && (At(key, b) == '_' || At(key, b) == '^')) ++b;
  if (b >= Length(key) - 1) return;
  auto firstFrom = [&key](char16_t unit, std::int32_t from) {
    const std::int32_t at = FindFrom(key, unit, from);
    return at;
  };
  std::int32_t e = firstFrom(u'_', b + 1);
  if (e < 0) e = Length(key);
  std::int32_t f = firstFrom(u'^', b + 1);
  // For the key "MAIN^ST_X" and a following "5", the first group gives "MAIN 5^ST_X" and moves f
  // from 4 to 6. The field end e is then out of date and is searched again, and the last call
  // gives "MAIN 5^ST 5_X". The part from "_" on is not touched.
  while (f >= 0 && f < e) {
    InsertWordIntoGroup(b, f, key, w2, before);
    b = f + 1;
    while (b < Length(key) && At(key, b) == '^') ++b;
    e = firstFrom(u'_', b);
    if (e < 0) e = Length(key);
    f = firstFrom(u'^', b);
  }
  InsertWordIntoGroup(b, e, key, w2, before);
}

// Joins the pairs without a blank: "A|B" and "C|D" give "AC|AD|BC|BD", or "CA|DA|CB|DB" when b
// goes first. Empty alternatives are skipped, and an empty range on either side adds nothing.
void MatchWorkspace::CrossAlternatives(UniString& out, const UniString& a, const UniString& b,
                                       bool aFirst, std::int32_t aStart, std::int32_t aEnd,
                                       std::int32_t bStart, std::int32_t bEnd) {
  auto next = [](const UniString& text, std::int32_t from, std::int32_t end) {
    const std::int32_t bar = FindFrom(text, u'|', from + 1);
    return bar < 0 || bar > end ? end : bar;
  };
  for (std::int32_t x = aStart; x < aEnd;) {
    while (x < aEnd && At(a, x) == '|') ++x;
    if (x >= aEnd) break;
    const std::int32_t xEnd = next(a, x, aEnd);
    const UniString ax = Substring(a, x, xEnd);
    for (std::int32_t y = bStart; y < bEnd;) {
      while (y < bEnd && At(b, y) == '|') ++y;
      if (y >= bEnd) break;
      const std::int32_t yEnd = next(b, y, bEnd);
      const UniString by = Substring(b, y, yEnd);
      if (!out.IsEmpty() && !out.EndsWithAscii("^") && !out.EndsWithAscii("|")) {
        out.AppendAscii("|");
      }
      out.Append(aFirst ? ax : by);
      out.Append(aFirst ? by : ax);
      y = yEnd;
    }
    x = xEnd;
  }
}

// If either pattern is blank, a stays as it is. Otherwise "A|B^C^D" with "X^Y^Z" gives
// "AX|BX^CY^DY": the third group of a is crossed with the second of b, and the third of b is not
// used.
void MatchWorkspace::CombineAlternativePatterns(UniString& a, const UniString& b, bool aFirst) {
  if (a.IsEmpty() || OnlyBlanks(a) || b.IsEmpty() || OnlyBlanks(b)) return;
  auto cut = [](const UniString& t, std::int32_t& first, std::int32_t& second) {
    first = t.FindChar(u'^', 0);
    second = first >= 0 ? FindFrom(t, u'^', first + 1) : -1;
    if (first < 0) first = Length(t);
  };
  std::int32_t a1, a2, b1, b2;
  cut(a, a1, a2);
  cut(b, b1, b2);
  UniString r(a.GetAllocator());
  CrossAlternatives(r, a, b, aFirst, 0, a1, 0, b1);
  r.AppendAscii("^");
  const bool aSecond = a2 >= 0 && a1 + 1 < a2;
  const bool bSecond = b2 >= 0 && b1 + 1 < b2;
  // A missing second group is replaced by the first group of the same pattern, so "A^C^" with "X"
  // gives "AX^CX^". If both lack it, the middle group stays empty.
  if (aSecond) {
    if (bSecond) {
      CrossAlternatives(r, a, b, aFirst, a1 + 1, a2, b1 + 1, b2);
    } else {
      CrossAlternatives(r, a, b, aFirst, a1 + 1, a2, 0, b1);
    }
  } else if (bSecond) {
    CrossAlternatives(r, a, b, aFirst, 0, a1, b1 + 1, b2);
  }
  r.AppendAscii("^");
  if (a2 >= 0 && a2 + 1 < Length(a)) {
    if (bSecond) {
      CrossAlternatives(r, a, b, aFirst, a2 + 1, Length(a), b1 + 1, b2);
    } else {
      CrossAlternatives(r, a, b, aFirst, a2 + 1, Length(a), 0, b1);
    }
  }
  a = r;
}

}  // namespace QV
