/*
 * Recognises house-number words in address texts, cuts them off, and joins neighbouring ranges in
 * number lists. The functions that cut or compare texts work on views of at most 64 words and
 * refuse longer texts. The list functions walk the items once, holding a range while the next
 * items touch it and writing it out when one does not. A rewritten input is assigned last, because
 * the views point into its old value.
 */
#include "words/HouseNumberTokens.h"

#include <algorithm>
#include <string_view>

#include "words/HouseNumberRanges.h"
#include "words/KeywordEnds.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using View = std::u16string_view;

constexpr std::uint32_t kMaxTokenLetters = 3;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Letters are counted wherever they stand: 12BIS has three and passes, 21STREET has six and fails.
// An ordinal such as 2ND passes too, so a caller that wants its bare digits must try the ordinal
// form first.
bool IsHouseNumberView(View w) {
  if (w.empty() || !IsDigit(w.front())) return false;
  std::uint32_t letters = 0;
  for (char16_t c : w) {
    if (IsAsciiLetter(c)) {
      ++letters;
    } else if (!IsDigit(c) && c != u'-' && c != u'/') {
      return false;
    }
  }
  return letters <= kMaxTokenLetters;
}

View Trim(View v) {
  while (!v.empty() && v.front() == u' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == u' ') v.remove_suffix(1);
  return v;
}

// The words of a text (blank-separated, empty ones skipped), at most 64.
struct Words {
  // The words are views and hold only while the source string is unchanged. Exactly 64 words still
  // count as complete; with a 65th the callers refuse the text, as its last words were not seen.
  explicit Words(View text) {
    while (count < 64) {
      text = Trim(text);
      if (text.empty()) break;
      const std::size_t end = std::min(text.find(u' '), text.size());
      word[count++] = text.substr(0, end);
      text.remove_prefix(end);
    }
    complete = Trim(text).empty();
  }
  View word[64];
  std::size_t count = 0;
  bool complete = true;
};

UniString Make(ZBRL::Allocator* allocator, View v) {
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, v.data(),
                                                           static_cast<std::uint32_t>(v.size()));
}

// Words [first, last) of `words` joined by single blanks.
UniString Join(ZBRL::Allocator* allocator, const Words& words, std::size_t first,
               std::size_t last) {
  UniString out(allocator);
  for (std::size_t i = first; i < last; ++i) {
    if (i > first) out.AppendAscii(" ");
    out.AppendUtf16N(words.word[i].data(), static_cast<std::int32_t>(words.word[i].size()));
  }
  return out;
}

// The ";"-separated items of a list, runs of ";" read as one.
template <typename Visit>
void ForEachItem(View list, Visit visit) {
  // "12;;14" gives the visits "12" and "14": the second ";" yields an empty item, which is
  // skipped. The list must not change during the walk, so visitors write to another string.
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(u';'), list.size());
    if (end > 0) visit(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
}

void AppendItemText(UniString& out, View item) {
  out.AppendUtf16N(item.data(), static_cast<std::int32_t>(item.size()));
  out.AppendAscii(";");
}

void DropFinalSemicolon(UniString& out) {
  if (out.EndsWithAscii(";")) out.Truncate(static_cast<std::int32_t>(out.GetCharLength()) - 1);
}

}  // namespace

bool IsHouseNumberToken(const UniString& word) { return IsHouseNumberView(UnitView(word)); }

bool SplitTrailingNumber(UniString& text, UniString& number) {
  number.TruncateTo(0);
  const Words words(UnitView(text));
  if (!words.complete || words.count < 2 || !IsHouseNumberView(words.word[words.count - 1])) {
    return false;
  }
  ZBRL::Allocator* allocator = text.GetAllocator();
  number.Assign(Make(allocator, words.word[words.count - 1]));
  text.AssignOrClear(Join(allocator, words, 0, words.count - 1));
  return true;
}

bool SplitSuiteNumber(UniString& text, UniString& suiteWord, UniString& number) {
  suiteWord.TruncateTo(0);
  number.TruncateTo(0);
  const Words words(UnitView(text));
  if (!words.complete) return false;
  ZBRL::Allocator* allocator = text.GetAllocator();
  // A suite word needs a follower, so the last word is not tried. One without a number does not
  // end the search: "SUITE SUITE 5" gives 5 and keeps "SUITE".
  for (std::size_t i = 0; i + 1 < words.count; ++i) {
    const View w = words.word[i];
    if (w != u"SUITE" && w != u"Suite" && w != u"suite") continue;
    // The number: an ordinal numeral's digits, else a house-number token
    // cut off the suite word and its follower.
    UniString follower = Make(allocator, words.word[i + 1]);
    UniString digits(allocator);
    UniString pair = Join(allocator, words, i, i + 2);
    // The ordinal form comes first because 2ND is also a house-number token and would otherwise be
    // kept whole. The follower must be used up: 2NDA leaves "A", so the token test decides and
    // gives 2NDA. A lower-case 2nd stays 2nd.
    if (!(SplitOrdinalNumber(follower, digits) && follower.IsEmpty()) &&
        !SplitTrailingNumber(pair, digits)) {
      continue;
    }
    suiteWord.Assign(Make(allocator, w));
    number.Assign(digits);
    UniString rest = Join(allocator, words, 0, i);
    rest.AppendWithSeparator(Join(allocator, words, i + 2, words.count), u' ');
    text.AssignOrClear(rest);
    return true;
  }
  return false;
}

void CompactPlainRangeList(UniString& list) {
  UniString out(list.GetAllocator());
  std::int32_t start = kRangeUnset, end = kRangeUnset;
  ForEachItem(UnitView(list), [&](View item) {
    std::int32_t s = kRangeUnset, e = kRangeUnset;
    const bool parsed = ParsePlainRange(Make(list.GetAllocator(), item), &s, &e);
    // An item without a leading digit parses as true with unset bounds, so both tests are needed.
    // A reversed range such as 20-10 is kept as text, after the held range to preserve the order.
    if (!parsed || s == kRangeUnset || s > e) {
      WritePlainRange(out, &start, &end);
      AppendItemText(out, item);
      return;
    }
    // Tested from both sides, as items come in any order: 10-12 then 8-9 passes with 8 <= 13 and
    // 10 <= 10 and gives 8-12. Only the held range is compared, so "1;5;2" stays three items. An
    // open end is 0x0FFFFFFE, so adding 1 does not overflow.
    if (start != kRangeUnset && s <= end + 1 && start <= e + 1) {
      start = std::min(start, s);
      end = std::max(end, e);
      return;
    }
    WritePlainRange(out, &start, &end);
    start = s;
    end = e;
  });
  WritePlainRange(out, &start, &end);
  DropFinalSemicolon(out);
  list.AssignOrClear(out);
}

void CompactParityRangeList(UniString& list) {
  ZBRL::Allocator* allocator = list.GetAllocator();
  UniString out(allocator);
  RangeItem held(allocator), next(allocator);
  bool holding = false;
  ForEachItem(UnitView(list), [&](View item) {
    next.Clear();
    next.text.Assign(Make(allocator, item));
    const bool number = next.Parse() && (next.oddStart != kRangeUnset ||
                                         next.evenStart != kRangeUnset);
    if (!number) {
      if (holding) held.Write(out);
      holding = false;
      AppendItemText(out, item);
      return;
    }
    // "1-5;7" becomes one odd range, as 7 is at most 2 above 5. A failed merge changes nothing, so
    // the held item is written as it stood.
    if (holding && held.MergeFrom(next)) return;
    if (holding) held.Write(out);
    held.Clear();
    held.text.Assign(next.text);
    held.Parse();
    holding = true;
  });
  if (holding) held.Write(out);
  DropFinalSemicolon(out);
  list.AssignOrClear(out);
}

bool MergeStreetNumberTexts(const UniString& a, const UniString& b, UniString& out, bool leading) {
  out.TruncateTo(0);
  const Words wa(UnitView(a)), wb(UnitView(b));
  if (!wa.complete || !wb.complete) return false;
  ZBRL::Allocator* allocator = out.GetAllocator();
  // The number tokens at the chosen end, as a ";" list, and the index range
  // of the other words.
  auto numbers = [&](const Words& w, std::size_t* first, std::size_t* last) {
    UniString list(allocator);
    *first = 0;
    *last = w.count;
    if (leading) {
      while (*first < *last && IsHouseNumberView(w.word[*first])) ++*first;
    } else {
      while (*last > *first && IsHouseNumberView(w.word[*last - 1])) --*last;
    }
    const std::size_t from = leading ? 0 : *last, to = leading ? *first : w.count;
    for (std::size_t i = from; i < to; ++i) AppendItemText(list, w.word[i]);
    DropFinalSemicolon(list);
    return list;
  };
  std::size_t fa = 0, la = 0, fb = 0, lb = 0;
  UniString na = numbers(wa, &fa, &la);
  const UniString nb = numbers(wb, &fb, &lb);
  if (na.IsEmpty() && nb.IsEmpty()) return false;
  // One text may lack a number, as "MAIN ST" against "MAIN ST 12", but the other words must match
  // exactly, letter case included.
  if (la - fa != lb - fb) return false;
  for (std::size_t i = 0; i < la - fa; ++i) {
    if (wa.word[fa + i] != wb.word[fb + i]) return false;
  }
  MergePlainRangeLists(out, na, nb);
  DropFinalSemicolon(out);
  return true;
}

}  // namespace QV
