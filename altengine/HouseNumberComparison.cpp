// House-number comparison and the text equality tests of the engine.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Removed wherever they occur, in this order.
const char* const kNumberWords[] = {"NO ", "NO.", "#", "NUMBER", "NR.", "NR ", "NUM.", "NUM"};

// Longer spellings come before the shorter ones they contain: with "NUM" ahead of "NUMBER", a
// stray "BER" would be left behind.
void RemoveNumberWords(UniString& text) {
  for (const char* word : kNumberWords) {
    if (text.IsEmpty()) return;
    text.RemoveAll(LiteralLike(text, word));
  }
}

// The semicolons at both ends make a substring search match whole list items: ";5;" is found in
// ";3;5;9;" but not in ";15;". An empty text stays empty, so it never looks like an item.
UniString Wrapped(const UniString& text) {
  UniString w(text);
  if (text.IsEmpty()) return w;
  w.PrependAsciiN(";", 1);
  w.AppendAscii(";");
  return w;
}

UniString First8(const UniString& text) { return UniString::ConstructLeft(text, 8); }

void Verdict(FreeformMatch& match, bool exact, std::uint8_t origin) {
  if (exact) {
    match.m_bExact = 1;
  } else {
    match.m_bEquivalent = 1;
  }
  match.m_i32Score = 10000;
  match.m_u8Origin = origin;
}

}  // namespace

bool FreeformPreparation::IsSameText(const UniString& a, const UniString& b) const {
  // Two empty texts count as the same here, unlike in TextsEqualNormalised.
  if (a.IsEmpty()) return b.IsEmpty();
  if (b.IsEmpty()) return false;
  UniString x(m_pAllocator, a);
  UniString y(m_pAllocator, b);
  UpperIfLower(x);
  UpperIfLower(y);
  x.ApplyFilterPass(0);
  y.ApplyFilterPass(0);
  return HaveSameUnits(x, y);
}

// Both arguments are left upper-cased and trimmed for the caller. Either text may contain the
// other, and an empty one overlaps nothing.
bool FreeformPreparation::TextsOverlap(UniString& a, UniString& b) const {
  UpperIfLower(a);
  a.TrimIfSpaced();
  UpperIfLower(b);
  b.TrimIfSpaced();
  if (a.IsEmpty() || b.IsEmpty()) return false;
  return a.Find(b, 0) >= 0 || b.Find(a, 0) >= 0;
}

bool FreeformPreparation::TextsEqualNormalised(UniString& a, UniString& b) const {
  UpperIfLower(a);
  a.TrimIfSpaced();
  UpperIfLower(b);
  b.TrimIfSpaced();
  // Testing a alone is enough, since an empty b then differs in length.
  return !a.IsEmpty() && HaveSameUnits(a, b);
}

// Brings the spellings of a number to one form by setting a blank before the first letter and
// around "/" and "-": "No 12a" becomes "12A" and then "12 A". A letter in first place gets no
// blank, so "A12" stays whole.
UniString FreeformPreparation::NormalizeHouseNumber(const UniString& text) const {
  UniString result(m_pAllocator, text);
  if (result.IsEmpty()) return result;
  UpperIfLower(result);
  RemoveNumberWords(result);
  ReplaceAscii(result, "/", " / ");
  ReplaceAscii(result, "-", " - ");
  result.CollapseRuns(0x20);
  result.TrimIfSpaced();
  // Text beyond Latin-1 keeps its cleaned form and is not split at a letter.
  if ((result.GetClassFlags() & CC_NON_LATIN1) != 0) return result;
  std::int32_t at = -1;
  for (std::uint32_t i = 0; i < result.GetCharLength() && at < 0; ++i) {
    const std::uint32_t cp = result.CodePointAt(static_cast<std::int32_t>(i));
    if (IsAsciiLetter(cp) || cp > 0xBF) at = static_cast<std::int32_t>(i);
  }
  if (at < 0) return result;
  UniString head = UniString::ConstructLeft(result, at);
  UniString tail = UniString::ConstructSubstring(result, at, -1);
  head.TrimIfSpaced();
  tail.TrimIfSpaced();
  UniString joined(m_pAllocator, head);
  if (at > 0) joined.AppendAscii(" ");
  if (!tail.IsEmpty()) joined.Append(tail);
  return joined;
}

// Compares the number a with b, which may be a list of numbers and ranges parted by semicolons.
// The tests run from strict to loose and the first hit decides. False means that this call reached
// no verdict; true means that match was filled in, which includes an empty side or no match.
bool FreeformPreparation::CompareHouseNumbers(UniString& a, UniString& b, FreeformMatch& match,
                                              std::uint8_t origin) const {
  UpperIfLower(a);
  UpperIfLower(b);
  a.TrimIfSpaced();
  b.TrimIfSpaced();
  // a and b keep their inner blanks for the exact tests; r and s lose theirs for the equivalent
  // ones.
  UniString r(m_pAllocator, a);
  UniString s(m_pAllocator, b);
  RemoveNumberWords(r);
  r.RemoveCodePoint(0x20);
  s.RemoveCodePoint(0x20);
  const UniString aw = Wrapped(a);
  const UniString bw = Wrapped(b);
  const UniString rw = Wrapped(r);
  const UniString sw = Wrapped(s);

  // An earlier verdict stands, and so does a positive score when one side is empty now.
  if (match.m_bExact != 0 || match.m_bEquivalent != 0) return false;
  if (match.m_i32Score > 0 && (a.IsEmpty() || b.IsEmpty())) return false;
  if (a.IsEmpty()) {
    match.m_i32Score = 0;
    if (b.IsEmpty()) return false;
    match.m_bElementEmpty = 1;
    return true;
  }
  // a held nothing but number words, such as "#", so only an identical b can still match.
  if (r.IsEmpty()) {
    if (s.IsEmpty()) {
      match.m_i32Score = 0;
      return false;
    }
    if (HaveSameUnits(aw, bw)) {
      Verdict(match, true, origin);
      return true;
    }
    match.m_bElementEmpty = 1;
    match.m_i32Score = 0;
    return true;
  }
  if (HaveSameUnits(aw, bw)) {
    Verdict(match, true, origin);
    return true;
  }
  // Differences in blanks or number words end here: "12 A" against "12A" is equivalent, not exact.
  if (HaveSameUnits(rw, sw)) {
    Verdict(match, false, origin);
    match.m_bSimilar = 1;
    return true;
  }
  if (b.IsEmpty()) {
    match.m_bProbeEmpty = 1;
    match.m_i32Score = 0;
    return true;
  }
  // A single item of the list is enough: "5" against "3;5;9" is exact.
  if (bw.Find(aw, 0) >= 0) {
    Verdict(match, true, origin);
    return true;
  }
  if (!sw.IsEmpty() && sw.Find(rw, 0) >= 0) {
    Verdict(match, false, origin);
    return true;
  }

  // Ranges: "-" odd numbers, "+" even numbers, "~" every number.
  a.RemoveCodePoint(';');
  r.RemoveCodePoint(';');
  UniString items(m_pAllocator, s);
  const UniString r8 = First8(r);
  const std::uint32_t n = r8.ToUnsigned();
  const bool letterCode = IsAsciiAlnum(r, true);
  // Each round takes one item off, so the walk ends.
  for (UniString item = UniString::TakeHeadAt(';', items); !item.IsEmpty();
       item = UniString::TakeHeadAt(';', items)) {
    // The parity of n picks the separator: 7 lies in "1-9", but 8 needs "2+10" or "1~9".
    const char* preferred = (n % 2 == 1) ? "-" : "+";
    const char* separator = nullptr;
    // A position of 0 does not count, because a range needs a lower end before its separator.
    if (item.FindAscii(preferred, 0) > 0) {
      separator = preferred;
    } else if (item.FindAscii("~", 0) > 0) {
      separator = "~";
    }
    if (separator == nullptr) continue;
    UniString low(m_pAllocator);
    UniString high(m_pAllocator);
    item.SplitAtString(LiteralLike(item, separator), low, high);
    const std::uint32_t from = First8(low).ToUnsigned();
    const std::uint32_t to = First8(high).ToUnsigned();
    if (from <= n && n <= to) {
      // A number within the range is exact if it was written plainly or already in normalised
      // form: "7" is exact, "NO.7" only equivalent.
      const bool clean = (!letterCode && HaveSameUnits(r8, a)) || HaveSameUnits(a, NormalizeHouseNumber(a));
      Verdict(match, clean, origin);
      return true;
    }
  }
  // Finding nothing is a verdict too, so the result is still true.
  match.m_bNoMatch = 1;
  return true;
}

}  // namespace QV
