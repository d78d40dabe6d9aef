// The Canadian word tests over the views of the North-American word tables.

#include "processors/countries/can/CanadianWordTests.h"

#include <cstring>

#include "processors/countries/can/NorthAmericanWordTables.h"

namespace QV {
namespace {

// True when `text` equals one of columns 0 to `forms` - 1 of row `row`.
bool IsFormOf(const CanadianWordTable& table, std::uint32_t row, std::uint32_t forms,
              const UniString& text) {
  // Only the leading `forms` columns are compared, so the pattern columns behind them never count
  // as a written form. `forms` must not exceed the table's column count: `At` checks nothing and
  // would run on into the next row.
  for (std::uint32_t c = 0; c < forms; ++c) {
    if (text.EqualsAscii(table.At(row, c))) return true;
  }
  return false;
}

// The first row with `text` among its first `forms` columns; -1 when none
// (an empty text is in no row).
std::int32_t FindGroup(const CanadianWordTable& table, std::uint32_t forms, const UniString& text) {
  if (text.IsEmpty()) return -1;
  for (std::uint32_t r = 0; r < table.rows; ++r) {
    if (IsFormOf(table, r, forms, text)) return static_cast<std::int32_t>(r);
  }
  return -1;
}

// The row is looked up from `b` alone, and `a` is then tested against that one row. If a form
// stood in two rows, swapping the arguments could change the answer. Equal texts pass before any
// look-up, so two empty texts or two unlisted words also count as the same.
bool IsSameInGroup(const CanadianWordTable& table, std::uint32_t forms, const UniString& a,
                   const UniString& b) {
  if (a.HasSameUnits(b)) return true;
  const std::int32_t group = FindGroup(table, forms, b);
  return group >= 0 && IsFormOf(table, static_cast<std::uint32_t>(group), forms, a);
}

// These counts stop short of the column counts given to the views below, 3 of 4 for street types
// and 5 of 7 for provinces, which keeps the variant patterns out of the word tests.
constexpr std::uint32_t kStreetTypeForms = 3;
constexpr std::uint32_t kDirectionalForms = 4;
constexpr std::uint32_t kDeliveryForms = 3;
constexpr std::uint32_t kProvinceForms = 5;

UniString Latin1(const char* cell) {
  UniString s;
  s.AssignLatin1(cell, static_cast<std::uint32_t>(std::strlen(cell)));
  return s;
}

bool IsBlank(std::uint32_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0 || c == 0x3000;
}

bool HasBlank(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (IsBlank(text.CodePointAt(static_cast<std::int32_t>(i)))) return true;
  }
  return false;
}

}  // namespace

namespace NA = NorthAmericanWordTables;

// The row and column counts are written by hand and must match the arrays. `At` computes row *
// columns + column from the first cell, so in the 56 x 4 table row 2, column 1 is cell 9; a wrong
// column count would shift every row after the first.
CanadianWordTable CanadianSingleStreetTypes() { return {&NA::s_akusExtraStreetTypes[0], 12, 1}; }
CanadianWordTable CanadianStreetTypes() { return {&NA::s_akusCanadianStreetTypes[0][0], 56, 4}; }
CanadianWordTable CanadianDirectionals() { return {&NA::s_akusBilingualCompassWords[0][0], 8, 5}; }
CanadianWordTable CanadianStationWords() { return {&NA::s_akusStationWords[0][0], 1, 3}; }
CanadianWordTable CanadianDeliveryTypes() { return {&NA::s_akusDeliveryInstallations[0][0], 6, 4}; }
CanadianWordTable CanadianUnitWords() { return {&NA::s_akusCanadianUnitWords[0], 59, 1}; }
CanadianWordTable CanadianProvinces() { return {&NA::s_akusCanadianProvinces[0][0], 13, 7}; }

bool IsCanadianStreetType(const UniString& text) {
  return FindGroup(CanadianSingleStreetTypes(), 1, text) >= 0 ||
         FindGroup(CanadianStreetTypes(), kStreetTypeForms, text) >= 0;
}

bool IsCanadianDirectional(const UniString& text) {
  return FindGroup(CanadianDirectionals(), kDirectionalForms, text) >= 0;
}

bool IsCanadianDeliveryWord(const UniString& text) {
  return ClassifyCanadianDeliveryWord(text) >= 0;
}

// The row number itself is the class, so the order of the table rows is part of the contract:
// `IsCanadianDeliveryWordAllowed` takes 0 as the box class and anything above 0 as a rural one.
std::int32_t ClassifyCanadianDeliveryWord(const UniString& text) {
  return FindGroup(CanadianDeliveryTypes(), kDeliveryForms, text);
}

bool IsCanadianUnitWord(const UniString& text) {
  const CanadianWordTable units = CanadianUnitWords();
  // The whole text goes first because an entry that itself contains a blank can't be found once
  // the text is split.
  if (FindGroup(units, 1, text) >= 0) return true;
  if (!HasBlank(text)) return false;
  // Word by word at any blank; a word holds no blank, so only the table
  // can answer for it.
  const std::uint32_t n = text.GetCharLength();
  std::uint32_t start = 0;
  // Running to i == n lets the end of the text close the last word. In "REAR APT 12" the words end
  // at 4, 8 and 11.
  for (std::uint32_t i = 0; i <= n; ++i) {
    // The i < n test must come first, as there is no character to read at n.
    if (i < n && !IsBlank(text.CodePointAt(static_cast<std::int32_t>(i)))) continue;
    if (i > start) {
      UniString word(text);
      // Cut the end before the front: for "APT" in "REAR APT 12", start is 5 and i is 8, so
      // Truncate(8) leaves "REAR APT" and KeepRight(3) leaves "APT".
      word.Truncate(static_cast<std::int32_t>(i));
      word.KeepRight(static_cast<std::int32_t>(i - start));
      if (FindGroup(units, 1, word) >= 0) return true;
    }
    start = i + 1;
  }
  return false;
}

bool AreCanadianUnitWords(const UniString& a, const UniString& b) {
  // An empty `b` is let through, but an empty `a` still gives false below.
  if (!b.IsEmpty() && !IsCanadianUnitWord(b)) return false;
  return IsCanadianUnitWord(a);
}

bool IsCanadianProvince(const UniString& text) {
  return FindGroup(CanadianProvinces(), kProvinceForms, text) >= 0;
}

bool IsSameCanadianStreetType(const UniString& a, const UniString& b) {
  return IsSameInGroup(CanadianStreetTypes(), kStreetTypeForms, a, b);
}

bool IsSameCanadianDirectional(const UniString& a, const UniString& b) {
  return IsSameInGroup(CanadianDirectionals(), kDirectionalForms, a, b);
}

bool IsSameCanadianProvince(const UniString& a, const UniString& b) {
  return IsSameInGroup(CanadianProvinces(), kProvinceForms, a, b);
}

bool IsSameCanadianStation(const UniString& a, const UniString& b) {
  const CanadianWordTable station = CanadianStationWords();
  const UniString succ = Latin1(station.At(0, 0));
  const UniString stn = Latin1(station.At(0, 1));
  UniString copy(a);
  const bool holdsSucc = b.Find(succ, 0) >= 0;
  if (holdsSucc) {
    // With `a` "STN A" and `b` "SUCC A" the copy becomes "SUCC A" and matches. The replacement
    // works on a copy, so `a` is unchanged.
    copy.ReplaceAll(stn, succ);
    if (copy.HasSameUnits(b)) return true;
  }
  if (b.Find(stn, 0) >= 0) {
    copy.ReplaceAll(succ, stn);
    return copy.HasSameUnits(b);
  }
  return false;
}

std::int32_t StripCanadianStreetType(UniString& out, const UniString& text, const UniString& word) {
  const CanadianWordTable types = CanadianStreetTypes();
  const char* found = nullptr;
  // The inner break leaves only the column loop; the test on `found` ends the row loop, so the
  // first matching row counts.
  for (std::uint32_t r = 0; r < types.rows && found == nullptr; ++r) {
    for (std::uint32_t c = 0; c < kStreetTypeForms; ++c) {
      if (!word.IsEmpty() && word.EqualsAscii(types.At(r, c))) {
        found = types.At(r, c);
        break;
      }
    }
  }
  if (found == nullptr) return 0;
  const UniString form = Latin1(found);
  // `out` is left untouched here although the answer is 1, so a caller can't take 1 as a sign that
  // `out` was written.
  if (!text.EndsWith(form)) return 1;
  const std::uint32_t length = text.GetCharLength();
  // One more than the form, for the character before it: "MAIN ST" with "ST" has length 7 and cut
  // 3, leaving the 4 characters "MAIN".
  const std::uint32_t cut = form.GetCharLength() + 1;
  if (length == form.GetCharLength()) {
    out.Assign(text);
  } else if (length <= cut) {
    // `EndsWith` held and the lengths differ, so exactly one character precedes the form and
    // nothing remains once it is dropped.
    out.AssignOrClear(UniString());
  } else {
    out.Assign(text);
    out.Truncate(static_cast<std::int32_t>(length - cut));
  }
  return 1;
}

bool IsRuralPostalCode(const UniString& code) {
  // The length test guards the read of index 1, so an empty or one-character code is simply not
  // rural.
  return code.GetCharLength() >= 2 && code.CodePointAt(1) == u'0';
}

bool IsOneOf(const UniString& text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (text.EqualsAscii(w)) return true;
  }
  return false;
}

}  // namespace QV
