/*
 * Reads, merges and writes lists of house number items separated by ";", such as "1-9;20". An item
 * is read either as one plain range or as an odd and an even range side by side, with kRangeUnset
 * marking a bound that is absent. The plain merge works on the list text itself, while the parity
 * merge parses items into RangeItem objects and runs an odd and then an even pass over one shared
 * accumulator. Both merges empty the output first and use list A as working space, so the output
 * must be a separate string and A's content is not preserved.
 */
#include "words/HouseNumberRanges.h"

#include <algorithm>
#include <new>

namespace QV {
namespace {

// A borrowed view of a string's units; it must not be used after that string has changed.
struct Units {
  const char16_t* p;
  std::int32_t n;
};

Units UnitsOf(const UniString& s) { return {s.GetUnits(), static_cast<std::int32_t>(s.GetUnitLength())}; }

bool IsDigit(char16_t u) { return u >= u'0' && u <= u'9'; }

// The value of the digits from *i on (saturating above the special bounds);
// *i moves past them.
std::int64_t ReadDigits(Units t, std::int32_t* i) {
  std::int64_t v = 0;
  // Capping at every digit keeps a long run of digits from overflowing the 64-bit value.
  for (; *i < t.n && IsDigit(t.p[*i]); ++*i) v = std::min<std::int64_t>(v * 10 + (t.p[*i] - u'0'), kRangeUnset);
  return v;
}

// Digits, "+", "-" and "~" only, and every number below the special bounds,
// so that no number of an item can be taken for one of them.
bool IsValidItem(Units t) {
  // The loop has no step of its own because ReadDigits moves i. Only the characters and the size
  // of the numbers are checked, not their order: "5-+" and an empty item both pass.
  for (std::int32_t i = 0; i < t.n;) {
    const char16_t u = t.p[i];
    if (IsDigit(u)) {
      if (ReadDigits(t, &i) >= kRangeOpenOdd) return false;
    } else if (u == u'+' || u == u'-' || u == u'~') {
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// The text from i on read as a decimal number: an optional sign, then digits
// up to the first other character; 0 without digits.
std::int32_t ReadSignedNumber(Units t, std::int32_t i) {
  bool negative = false;
  if (i < t.n && (t.p[i] == u'+' || t.p[i] == u'-')) negative = t.p[i++] == u'-';
  const std::int64_t v = ReadDigits(t, &i);
  // The cast loses nothing, since ReadDigits stops at kRangeUnset.
  return static_cast<std::int32_t>(negative ? -v : v);
}

bool IsOdd(std::int32_t v) { return (v & 1) != 0; }

void AppendNumber(UniString& out, std::int32_t v) {
  char buffer[16];
  char* end = buffer + sizeof buffer;
  char* p = end;
  const bool negative = v < 0;
  // Negating as unsigned also works for the smallest 32-bit value, whose positive counterpart does
  // not fit in an int32. The buffer has room for a sign and ten digits.
  std::uint32_t u = negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  // The body runs at least once, so zero is written as "0".
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) *--p = '-';
  out.AppendAsciiN(p, static_cast<std::int32_t>(end - p));
}

bool EndsWithSemicolon(const UniString& s) {
  return s.GetUnitLength() != 0 && s.GetUnits()[s.GetUnitLength() - 1] == u';';
}

void AppendSeparatorIfNeeded(UniString& out) {
  if (out.GetUnitLength() != 0 && !EndsWithSemicolon(out)) out.AppendAscii(";");
}

void SetUnits(UniString& s, const char16_t* p, std::int32_t n) {
  // `p` may lie inside `s`: copy through a scratch string first.
  UniString copy = UniString::ConstructFromUnitsCountedWithAllocator(s.GetAllocator(), p,
                                                                    static_cast<std::uint32_t>(n));
  s.TruncateTo(0);
  s.AppendUtf16N(copy.GetUnits(), n);
}

// Cuts every run of ";" to one.
void CollapseSemicolons(UniString& s) { s.CollapseRuns(u';'); }

// Neighbours on one side of the street are 2 apart, hence the + 2: 1-5 and 7-9 touch because 7 <=
// 5 + 2, while 1-5 and 9-11 do not. The sums are 64-bit so that an open end cannot overflow.
bool Touch(std::int32_t s1, std::int32_t e1, std::int32_t s2, std::int32_t e2) {
  return static_cast<std::int64_t>(s1) <= static_cast<std::int64_t>(e2) + 2 &&
         static_cast<std::int64_t>(s2) <= static_cast<std::int64_t>(e1) + 2;
}

// The items of a list, separated by ";".
struct ItemCursor {
  // A view, so the string behind it must stay unchanged while the cursor is in use.
  Units list;
  std::int32_t pos = 0;
  bool Next(Units* item, std::int32_t* start) {
    if (pos >= list.n) return false;
    *start = pos;
    std::int32_t end = pos;
    while (end < list.n && list.p[end] != u';') ++end;
    *item = {list.p + pos, end - pos};
    // Steps over the ";". After the last item this lies past the end, which the check at the top
    // covers. "5;7;" gives two items, but a leading ";" gives an empty one.
    pos = end + 1;
    return true;
  }
};

bool SameUnits(Units a, Units b) {
  return a.n == b.n && std::equal(a.p, a.p + a.n, b.p);
}

UniString FromUnits(ZBRL::Allocator* allocator, Units u) {
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, u.p,
                                                          static_cast<std::uint32_t>(u.n));
}

// kInvalid is a foreign character or a number that is too large; kNotNumber is a valid item that
// is empty or begins with a sign.
enum class ItemStart { kInvalid, kNotNumber, kNumber };

// Checks an item and reads the number it begins with into *a, *after being
// the index that follows its digits.
ItemStart ReadItemStart(Units t, std::int32_t* a, std::int32_t* after) {
  // The check comes first, so the number read below is under the special bounds and fits 32 bits.
  if (!IsValidItem(t)) return ItemStart::kInvalid;
  if (t.n == 0 || !IsDigit(t.p[0])) return ItemStart::kNotNumber;
  *after = 0;
  *a = static_cast<std::int32_t>(ReadDigits(t, after));
  return ItemStart::kNumber;
}

}  // namespace

// "5" gives 5 to 5, "5-9" gives 5 to 9 and "5-" gives 5 to kRangeOpenEven; which separator is used
// makes no difference. An invalid item returns false with both bounds unset. An item that does not
// begin with a digit returns true and leaves the bounds untouched, so callers must set them
// beforehand.
bool ParsePlainRange(const UniString& item, std::int32_t* start, std::int32_t* end) {
  const Units t = UnitsOf(item);
  std::int32_t a = 0, i = 0;
  const ItemStart kind = ReadItemStart(t, &a, &i);
  if (kind == ItemStart::kInvalid) *start = *end = kRangeUnset;
  if (kind != ItemStart::kNumber) return kind == ItemStart::kNotNumber;
  *start = a;
  if (i == t.n) *end = a;
  else if (i + 1 == t.n) *end = kRangeOpenEven;
  else *end = ReadSignedNumber(t, i + 1);
  return true;
}

// The parity of the numbers picks the side, and "~" fills both. For "5~10" the odd range starts at
// 5 and the even one at 6; the end 10 is even, so the odd range ends at 9. "7-15" sets the odd
// side only. As in ParsePlainRange, an item without a leading digit returns true and changes
// nothing.
bool ParseParityRange(const UniString& item, std::int32_t* oddStart, std::int32_t* oddEnd,
                      std::int32_t* evenStart, std::int32_t* evenEnd) {
  const Units t = UnitsOf(item);
  std::int32_t a = 0, i = 0;
  const ItemStart kind = ReadItemStart(t, &a, &i);
  if (kind == ItemStart::kInvalid) *oddStart = *oddEnd = *evenStart = *evenEnd = kRangeUnset;
  if (kind != ItemStart::kNumber) return kind == ItemStart::kNotNumber;
  *oddStart = *oddEnd = *evenStart = *evenEnd = kRangeUnset;
  if (i == t.n) {
    if (IsOdd(a)) *oddStart = *oddEnd = a;
    else *evenStart = *evenEnd = a;
    return true;
  }
  const char16_t c = t.p[i];
  const bool every = c == u'~';
  if (IsOdd(a)) {
    *oddStart = a;
    if (every) *evenStart = a + 1;
  } else {
    *evenStart = a;
    if (every) *oddStart = a + 1;
  }
  if (i + 1 == t.n) {
    // With no end number the sign itself picks the open side: "5-" is odd without end, "4+" even
    // without end, and "4~" is both, from 4 and from 5.
    if (c == u'-' || every) *oddEnd = kRangeOpenOdd;
    if (c == u'+' || every) *evenEnd = kRangeOpenEven;
    return true;
  }
  const std::int32_t b = ReadSignedNumber(t, i + 1);
  if (IsOdd(b)) {
    *oddEnd = b;
    if (every) *evenEnd = b - 1;
  } else {
    *evenEnd = b;
    if (every) *oddEnd = b - 1;
  }
  return true;
}

// Writes 5 to 9 as "5-9;", 5 to 5 as "5;" and an open range from 5 as "5-;". Both bounds are unset
// afterwards, so a second call writes nothing.
void WritePlainRange(UniString& out, std::int32_t* start, std::int32_t* end) {
  if (*start == kRangeUnset || *end == kRangeUnset) return;
  AppendNumber(out, *start);
  if (*start < *end) {
    out.AppendAscii("-");
    if (*end != kRangeOpenEven) AppendNumber(out, *end);
  }
  out.AppendAscii(";");
  *start = *end = kRangeUnset;
}

// The sign has to match the side, "-" for odd and "+" for even, because ParseParityRange
// recognizes an open end by its sign alone.
static void WriteSideRange(UniString& out, std::int32_t* start, std::int32_t* end,
                           const char* sign, std::int32_t openEnd) {
  if (*start == kRangeUnset || *end == kRangeUnset) return;
  AppendNumber(out, *start);
  if (*end != *start) {
    out.AppendAscii(sign);
    if (*end != openEnd) AppendNumber(out, *end);
  }
  out.AppendAscii(";");
  *start = *end = kRangeUnset;
}

void WriteOddRange(UniString& out, std::int32_t* start, std::int32_t* end) {
  WriteSideRange(out, start, end, "-", kRangeOpenOdd);
}

void WriteEvenRange(UniString& out, std::int32_t* start, std::int32_t* end) {
  WriteSideRange(out, start, end, "+", kRangeOpenEven);
}

// Only complete sides are written; if one lacks a bound, the other is written on its own.
void WriteParityRanges(UniString& out, std::int32_t* oddStart, std::int32_t* oddEnd,
                       std::int32_t* evenStart, std::int32_t* evenEnd) {
  if (*oddStart == kRangeUnset || *oddEnd == kRangeUnset) {
    WriteEvenRange(out, evenStart, evenEnd);
    return;
  }
  if (*evenStart == kRangeUnset || *evenEnd == kRangeUnset) {
    WriteOddRange(out, oddStart, oddEnd);
    return;
  }
  // Widened to 64 bits so that adding 1 to an open end cannot overflow.
  const std::int64_t os = *oddStart, oe = *oddEnd, es = *evenStart, ee = *evenEnd;
  // Both sides fit one "~" item when their starts and their ends are neighbours: odd 5 to 9 with
  // even 6 to 10 becomes "5~10;". Odd 1 to 9 with even 6 to 10 becomes "1-9;6+10;". Two open ends
  // pass only if kRangeOpenOdd and kRangeOpenEven differ by one.
  if ((es == os + 1 || os == es + 1) && (oe == ee + 1 || ee == oe + 1)) {
    AppendNumber(out, static_cast<std::int32_t>(std::min(os, es)));
    out.AppendAscii("~");
    const std::int32_t last = static_cast<std::int32_t>(std::max(oe, ee));
    if (last != kRangeOpenOdd && last != kRangeOpenEven) AppendNumber(out, last);
    out.AppendAscii(";");
    *oddStart = *oddEnd = *evenStart = *evenEnd = kRangeUnset;
    return;
  }
  WriteOddRange(out, oddStart, oddEnd);
  WriteEvenRange(out, evenStart, evenEnd);
}

RangeItem::RangeItem(ZBRL::Allocator* allocator) : text(allocator) {}

// Names the source's allocator explicitly, so items copied when RangeItemArray grows stay on the
// array's allocator.
RangeItem::RangeItem(const RangeItem& other)
    : text(other.text.GetAllocator(), other.text),
      oddStart(other.oddStart),
      oddEnd(other.oddEnd),
      evenStart(other.evenStart),
      evenEnd(other.evenEnd) {}

// An item without a leading digit leaves the four bounds as they were.
bool RangeItem::Parse() { return ParseParityRange(text, &oddStart, &oddEnd, &evenStart, &evenEnd); }

// Takes only the text and moves the position past the ";"; the bounds stay unchanged until Parse.
// A position outside the list is clamped, and at the end the text becomes empty.
void RangeItem::ReadNext(const UniString& list, std::int32_t* position) {
  const Units t = UnitsOf(list);
  std::int32_t start = std::clamp<std::int32_t>(*position, 0, t.n);
  std::int32_t end = start;
  while (end < t.n && t.p[end] != u';') ++end;
  SetUnits(text, t.p + start, end - start);
  *position = end < t.n ? end + 1 : end;
}

// Drops the text too, so a merged item is not written again by the closing text loop of
// MergeParityRangeLists.
void RangeItem::Clear() {
  text.TruncateTo(0);
  oddStart = oddEnd = evenStart = evenEnd = kRangeUnset;
}

// Joins the other item into this one and returns true, or returns false with nothing changed. A
// side that only one item has is carried along: odd 1 to 5 merged with odd 7 to 9 and even 2 to 4
// gives odd 1 to 9 and even 2 to 4.
bool RangeItem::MergeFrom(const RangeItem& other) {
  const bool thisOdd = oddStart != kRangeUnset, otherOdd = other.oddStart != kRangeUnset;
  const bool thisEven = evenStart != kRangeUnset, otherEven = other.evenStart != kRangeUnset;
  const bool oddTouch = thisOdd && otherOdd && Touch(oddStart, oddEnd, other.oddStart, other.oddEnd);
  const bool evenTouch =
      thisEven && otherEven && Touch(evenStart, evenEnd, other.evenStart, other.evenEnd);
  // A side that both items hold must touch too: merging one side while the
  // other side's ranges lie apart would lose the other item's range.
  if (oddTouch) {
    if (thisEven && otherEven && !evenTouch) return false;
  } else if (evenTouch) {
    if (thisOdd && otherOdd) return false;
  } else {
    return false;
  }
  if (oddTouch) {
    oddStart = std::min(oddStart, other.oddStart);
    oddEnd = std::max(oddEnd, other.oddEnd);
  } else if (!thisOdd) {
    oddStart = other.oddStart;
    oddEnd = other.oddEnd;
  }
  if (evenTouch) {
    evenStart = std::min(evenStart, other.evenStart);
    evenEnd = std::max(evenEnd, other.evenEnd);
  } else if (!thisEven) {
    evenStart = other.evenStart;
    evenEnd = other.evenEnd;
  }
  return true;
}

void RangeItem::Write(UniString& out) {
  if (evenStart == kRangeUnset) WriteOddRange(out, &oddStart, &oddEnd);
  else if (oddStart == kRangeUnset) WriteEvenRange(out, &evenStart, &evenEnd);
  else WriteParityRanges(out, &oddStart, &oddEnd, &evenStart, &evenEnd);
}

// Walks through B in order; what is left of A follows at the end. Items of B are compared with A,
// not with one another.
void MergePlainRangeLists(UniString& out, UniString& a, const UniString& bList) {
  ZBRL::Allocator* allocator = out.GetAllocator();
  out.TruncateTo(0);
  CollapseSemicolons(a);
  // A copy, because the runs of ";" are collapsed in place and bList is const.
  UniString b(allocator, bList);
  CollapseSemicolons(b);

  ItemCursor items{UnitsOf(b)};
  Units item;
  std::int32_t itemStart = 0;
  while (items.Next(&item, &itemStart)) {
    if (item.n == 0) continue;
    // 1. The same item in A: taken over as it is.
    {
      ItemCursor inA{UnitsOf(a)};
      Units ai;
      std::int32_t aStart = 0;
      bool found = false;
      while (inA.Next(&ai, &aStart)) {
        if (!SameUnits(ai, item)) continue;
        AppendSeparatorIfNeeded(out);
        out.AppendUtf16N(item.p, item.n);
        // Remove the item and its separator from A.
        UniString rest = FromUnits(allocator, UnitsOf(a));
        const Units r = UnitsOf(rest);
        std::int32_t cutEnd = aStart + ai.n;
        std::int32_t cutStart = aStart;
        // One separator goes with the item. Taking "5" from "1;5;9" also removes the ";" behind it
        // and leaves "1;9"; taking "9" removes the one before it and leaves "1;5".
        if (cutEnd < r.n) ++cutEnd;            // its following ";"
        else if (cutStart > 0) --cutStart;     // the last item: its leading ";"
        a.TruncateTo(0);
        a.AppendUtf16N(r.p, cutStart);
        a.AppendUtf16N(r.p + cutEnd, r.n - cutEnd);
        found = true;
        // The cursor still looks at A's old content, so the walk must end here.
        break;
      }
      if (found) {
        // With A used up there is nothing left to merge, so the remainder of B is copied in one
        // piece, beginning with its ";".
        if (a.GetUnitLength() == 0) {
          const Units bu = UnitsOf(b);
          const std::int32_t after = itemStart + item.n;
          out.AppendUtf16N(bu.p + after, bu.n - after);
          items.pos = bu.n;  // nothing left of B
        }
        continue;
      }
    }
    // 2. A number item: merged with every item of A whose range meets it.
    const UniString bItem = FromUnits(allocator, item);
    std::int32_t s = kRangeUnset, e = kRangeUnset;
    // The digit test is needed because ParsePlainRange also returns true for items that set no
    // bounds.
    if (a.GetUnitLength() != 0 && IsDigit(item.p[0]) && ParsePlainRange(bItem, &s, &e)) {
      UniString kept(allocator);
      ItemCursor inA{UnitsOf(a)};
      Units ai;
      std::int32_t aStart = 0;
      while (inA.Next(&ai, &aStart)) {
        std::int32_t t = kRangeUnset, u = kRangeUnset;
        const UniString aItem = FromUnits(allocator, ai);
        const std::int64_t s64 = s, e64 = e;
        // Tests whether either end of the current range lies in A's range or right beside it. The
        // range widens as it goes: B's "5-9" meets "10-12" because 10 <= 9 + 1, grows to 5 to 12,
        // and then also takes in "13", giving "5-13;".
        if (ai.n != 0 && IsDigit(ai.p[0]) && ParsePlainRange(aItem, &t, &u) &&
            ((t <= s64 + 1 && s64 <= static_cast<std::int64_t>(u) + 1) ||
             (t <= e64 + 1 && e64 <= static_cast<std::int64_t>(u) + 1))) {
          s = std::min(s, t);
          e = std::max(e, u);
          continue;
        }
        if (kept.GetUnitLength() != 0) kept.AppendAscii(";");
        kept.AppendUtf16N(ai.p, ai.n);
      }
      // A keeps only the items that were not absorbed, so the next item of B cannot meet them
      // twice.
      SetUnits(a, kept.GetUnits(), static_cast<std::int32_t>(kept.GetUnitLength()));
      AppendSeparatorIfNeeded(out);
      WritePlainRange(out, &s, &e);
      continue;
    }
    // 3. Anything else travels as it is.
    AppendSeparatorIfNeeded(out);
    out.AppendUtf16N(item.p, item.n);
  }
  if (a.GetUnitLength() != 0) {
    AppendSeparatorIfNeeded(out);
    out.Append(a);
  }
  const Units o = UnitsOf(out);
  std::int32_t first = 0, last = o.n;
  // WritePlainRange ends its items with ";", so one at the end of the result is cut off.
  if (last > 0 && o.p[last - 1] == u';') --last;
  if (first < last && o.p[first] == u';') ++first;
  if (first != 0 || last != o.n) SetUnits(out, o.p + first, last - first);
}

namespace {

// The items of one parity merge, on the output's allocator.
class RangeItemArray {
 public:
  // Holds raw memory in which only the first m_count slots are constructed objects; the allocator
  // is borrowed and must outlive the array.
  explicit RangeItemArray(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ~RangeItemArray() {
    Destroy(m_items, m_count);
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(RangeItem));
  }
  // Copying is barred because two arrays would free the same block.
  RangeItemArray(const RangeItemArray&) = delete;
  RangeItemArray& operator=(const RangeItemArray&) = delete;

  // Capacity runs 0, 4, 8, 12, 18. The returned reference is valid only until the next call, since
  // growing can move the items.
  RangeItem& AppendNew() {
    if (m_count == m_capacity) Grow(m_capacity < 8 ? m_capacity + 4 : m_capacity + m_capacity / 2);
    RangeItem* item = new (m_items + m_count) RangeItem(m_allocator);
    // Counted only after construction, so a constructor that throws leaves no unbuilt slot for the
    // destructor.
    ++m_count;
    return *item;
  }
  std::uint64_t Count() const { return m_count; }
  RangeItem& operator[](std::uint64_t i) { return m_items[i]; }

 private:
  static void Destroy(RangeItem* items, std::uint64_t count) {
    while (count != 0) items[--count].~RangeItem();
  }
  void Grow(std::uint64_t capacity) {
    // When the block can be resized where it is, the items stay put and only the capacity changes.
    if (m_items != nullptr &&
        m_allocator->TryResize(m_items, m_capacity * sizeof(RangeItem), capacity * sizeof(RangeItem))) {
      m_capacity = capacity;
      return;
    }
    auto* fresh = static_cast<RangeItem*>(ZBRL::Allocate(m_allocator, capacity * sizeof(RangeItem)));
    std::uint64_t built = 0;
    // If a copy throws, the copies made so far are destroyed and the new block is freed; the old
    // items are still in place because they are released only after this loop.
    try {
      for (; built < m_count; ++built) new (fresh + built) RangeItem(m_items[built]);
    } catch (...) {
      Destroy(fresh, built);
      m_allocator->Free(fresh, capacity * sizeof(RangeItem));
      throw;
    }
    Destroy(m_items, m_count);
    if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(RangeItem));
    m_items = fresh;
    m_capacity = capacity;
  }

  ZBRL::Allocator* m_allocator;
  RangeItem* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

// One pass over one parity: the items in ascending order of their start on
// that side, merged into the accumulator where they touch it, the
// accumulator written whenever the next item lies apart.
void RunParityPass(UniString& out, RangeItemArray& items, RangeItem& r, bool odd) {
  auto start = [odd](const RangeItem& i) { return odd ? i.oddStart : i.evenStart; };
  auto otherStart = [odd](const RangeItem& i) { return odd ? i.evenStart : i.oddStart; };
  for (;;) {
    RangeItem* chosen = nullptr;
    for (std::uint64_t k = 0; k < items.Count(); ++k) {
      RangeItem& item = items[k];
      if (start(item) != kRangeUnset && (chosen == nullptr || start(item) < start(*chosen))) {
        // Keeps the smallest start found so far. Other items that have the opposite side are
        // merged at once if the accumulator holds both sides and they touch it.
        chosen = &item;
      } else if (otherStart(item) != kRangeUnset && r.oddStart != kRangeUnset &&
                 r.evenStart != kRangeUnset && r.MergeFrom(item)) {
        item.Clear();
      }
    }
    if (chosen == nullptr) break;
    // The accumulator is replaced when it has nothing on this side or the chosen item lies apart,
    // and is written first in the latter case. For "1-5;7-9" it takes 1 to 5, merges 7 to 9 and is
    // written once as "1-9;".
    if (start(r) == kRangeUnset || !r.MergeFrom(*chosen)) {
      if (start(r) != kRangeUnset) r.Write(out);
      r.oddStart = chosen->oddStart;
      r.oddEnd = chosen->oddEnd;
      r.evenStart = chosen->evenStart;
      r.evenEnd = chosen->evenEnd;
    }
    // Clearing the chosen item is what makes the loop end, as each round leaves one start fewer.
    chosen->Clear();
  }
  if (start(r) != kRangeUnset) r.Write(out);
}

}  // namespace

// Joins both lists into A, parses the items and writes the odd pass before the even one. From
// "1-5;4+8" and "7-9;X" the odd pass writes "1-9;", the even pass "4+8;", and "X" follows as text,
// giving "1-9;4+8;X".
void MergeParityRangeLists(UniString& out, UniString& a, const UniString& b) {
  ZBRL::Allocator* allocator = out.GetAllocator();
  out.TruncateTo(0);
  a.AppendAscii(";");
  a.Append(b);
  CollapseSemicolons(a);

  RangeItemArray items(allocator);
  std::int32_t position = 0;
  while (position < static_cast<std::int32_t>(a.GetUnitLength())) {
    // Read into a scratch item first, so that empty items take no slot in the array.
    RangeItem scratch(allocator);
    scratch.ReadNext(a, &position);
    if (scratch.text.GetUnitLength() == 0) continue;
    RangeItem& item = items.AppendNew();
    item.text.Assign(scratch.text);
    // The result is not needed: an invalid item has its bounds unset, is passed over by both
    // passes and keeps its text for the last loop.
    item.Parse();
  }
  RangeItem r(allocator);
  RunParityPass(out, items, r, true);
  // Runs second and picks up what the odd pass left, mainly items with an even side alone.
  RunParityPass(out, items, r, false);

  // Items that never gave a range travel as text, each text once.
  for (std::uint64_t k = 0; k < items.Count(); ++k) {
    const Units text = UnitsOf(items[k].text);
    // Items merged or written by the passes were cleared, so an empty text means there is nothing
    // more to write.
    if (text.n == 0) continue;
    out.AppendUtf16N(text.p, text.n);
    out.AppendAscii(";");
    for (std::uint64_t later = k + 1; later < items.Count(); ++later)
      if (SameUnits(UnitsOf(items[later].text), text)) items[later].Clear();
  }
  std::int32_t n = static_cast<std::int32_t>(out.GetUnitLength());
  while (n > 0 && out.GetUnits()[n - 1] == u';') --n;
  if (n != static_cast<std::int32_t>(out.GetUnitLength())) SetUnits(out, out.GetUnits(), n);
}

}  // namespace QV
