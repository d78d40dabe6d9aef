// UsFloorScan: a floor or unit written before the street.
#include "usa/CassProcessor.h"
#include "usa/NumberConversions.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsUnitScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// Word-class bit passed to both the short and the long standardiser, so that the two forms of a
// designator come from the same class.
constexpr std::uint32_t kUnit = 0x2;

bool InSet(const ParseString& w, int set) {
  // FindKeyword answers a position, so 0 is a hit too. `set` indexes the table unchecked.
  return !w.IsEmpty() && FindKeyword(w, UsKeywordSets[set]) >= 0;
}

// The callers act on two results: 4, where the text already carries its digits, and 5, which first
// goes through OrdinalWordsToDigits. An empty word gives 0.
std::int32_t OrdinalKind(const ParseString& w) {
  if (w.IsEmpty()) return 0;
  ByteString text(w.GetAllocator(), w.GetText());
  return GetNumberFormKind(text);
}

// The digits of an ordinal word or ordinal digits, without the ending.
ParseString OrdinalValue(ZBRL::Allocator* allocator, const ParseString& w) {
  ParseString digits(allocator);
  if (OrdinalKind(w) == 4) {
    digits.Assign(w);
  } else {
    OrdinalWordsToDigits(digits, w);
  }
  // The last two characters are the ending: "3RD" gives "3" and "12TH" gives "12". A text of two
  // characters or fewer gives an empty value.
  if (digits.GetLength() >= 2) {
    ParseString cut(allocator);
    cut.AssignSubstring(&digits, 0, static_cast<std::uint32_t>(digits.GetLength() - 2));
    return cut;
  }
  return ParseString(allocator);
}

void WriteEntry(ZBRL::Allocator* allocator, UsUnitParts& units, std::size_t e,
                const ParseString& d, const ParseString& n, const ParseString& x,
                UsTableHandle tables) {
  units.Entry(e, UsUnitParts::kDesignator).Assign(d);
  ParseString a(allocator), b(allocator), c(allocator), f(allocator);
  const bool ok = StandardiseWordShort(allocator, d, kUnit, &a, &b, &c, &f, tables);
  // A designator without a short form is its own standard form.
  units.Entry(e, UsUnitParts::kStdDesignator).Assign(ok ? a : d);
  // Abbreviation is judged by length alone: FLOOR shortened to FL sets 1, and FL kept as FL sets
  // 0.
  units.m_abDesignatorAbbreviated[e] = ok && a.GetLength() != d.GetLength() ? 1 : 0;
  ParseString bare(allocator, d);
  bare.RemoveChar('.');
  ParseString& longForm = units.Entry(e, UsUnitParts::kStdDesignatorLong);
  // The output words are reused, so they are cleared to keep results of the short call, or of an
  // earlier entry, out of the long one.
  longForm.Clear();
  b.Clear();
  c.Clear();
  f.Clear();
  StandardiseWordLong(allocator, bare, kUnit, &longForm, &b, &c, &f, tables);
  units.Entry(e, UsUnitParts::kNumber).Assign(n);
  units.Entry(e, UsUnitParts::kExtra).Assign(x);
}

// A unit that no entry takes is kept as an extra line.
void KeepUnit(CassProcessor& p, const ParseString& d, const ParseString& n) {
  ByteString text(d.GetAllocator(), d.GetText());
  // "APT" and "5" give "APT 5". The blank is added when both parts exist, and an empty unit adds
  // no line.
  if (!n.IsEmpty()) {
    if (!text.IsEmpty()) text.AppendChar(' ');
    text.AppendCString(n.GetText());
  }
  if (!text.IsEmpty()) p.AddExtraLine(text);
}

}  // namespace

// Matches the first words against a fixed order of patterns, cuts the unit from a copy of the line
// and then stores it. Every refusal comes before the line, the units or the found flag are
// changed.
bool ScanFloor(ZBRL::Allocator* allocator, ParseString& line, UsUnitParts& units, bool puertoRico,
               std::uint8_t* found, UsTableHandle tables, CassProcessor& processor) {
  if (line.IsEmpty() || puertoRico) return false;
  // An entry counts as open while its designator or its number is missing; with none open the line
  // is not examined.
  bool anyOpen = false;
  for (std::size_t e = 0; e < UsUnitParts::kEntryCount; ++e) {
    if (units.Entry(e, UsUnitParts::kDesignator).IsEmpty() ||
        units.Entry(e, UsUnitParts::kNumber).IsEmpty()) {
      anyOpen = true;
    }
  }
  if (!anyOpen) return false;
  ParseString l2(allocator, line);
  l2.Trim();
  ParseString w[4] = {ParseString(allocator), ParseString(allocator), ParseString(allocator),
                      ParseString(allocator)};
  l2.SplitFromFront(" ", &w[0], &w[1], &w[2], &w[3]);
  // Blanks are tried first so that a number like "3-A" stays one word. Slash, hyphen and full stop
  // separate words just when none of the first three is a unit word.
  if (!IsUnitWord(w[0]) && !IsUnitWord(w[1]) && !IsUnitWord(w[2])) {
    l2.SplitFromFront(" /-.", &w[0], &w[1], &w[2], &w[3]);
  }
  // Upper-case copies serve the comparisons with fixed words. The originals supply the stored text
  // and the lengths to cut.
  ParseString u[4] = {ParseString(allocator, w[0]), ParseString(allocator, w[1]),
                      ParseString(allocator, w[2]), ParseString(allocator, w[3])};
  for (ParseString& x : u) x.ToUpper();
  ParseString d(allocator), n(allocator), x(allocator), d2(allocator), n2(allocator);
  auto drop = [&](int count) {
    for (int k = 0; k < count; ++k) l2.DropFront(w[k].GetLength());
  };
  auto isFloorWord = [&](const ParseString& word) {
    for (const char* f : {"FLOOR", "FLR", "FL", "FLR.", "FL."}) {
      if (word.EqualsCString(f)) return true;
    }
    return false;
  };
  const std::int32_t kind1 = OrdinalKind(w[0]), kind2 = OrdinalKind(w[1]);
  if (w[0].EqualsCString("#") && IsUnitNumber(w[1])) {
    d.Assign(w[0]);
    n.Assign(w[1]);
    drop(2);
    // "# 5 # 6" holds two units; the second is kept apart and stored after the first.
    if (w[2].EqualsCString("#") && IsUnitNumber(w[3])) {
      d2.Assign(w[2]);
      n2.Assign(w[3]);
      l2.DropFront(w[2].GetLength());
      l2.DropFront(w[3].GetLength());
    }
  } else if (IsUnitWord(w[1]) && (kind1 == 4 || kind1 == 5)) {
    // "3RD FLOOR" stores number "3RD" and extra value "3". This is the one pattern that fills the
    // extra value.
    x.Assign(OrdinalValue(allocator, w[0]));
    d.Assign(w[1]);
    n.Assign(w[0]);
    drop(2);
  } else if (w[2].IsEmpty() && ParseString(allocator, w[0]).IsAllDigits() && isFloorWord(u[1])) {
    // Requires that nothing follows, as in "3 FL", because digits in front of a longer line may be
    // the house number.
    d.Assign(w[1]);
    n.Assign(w[0]);
    drop(2);
  } else if (w[2].IsEmpty() && w[0].GetLength() == 1 && ParseString(allocator, w[0]).IsAllLetters() &&
             IsUnitWord(w[1])) {
    d.Assign(w[1]);
    n.Assign(w[0]);
    drop(2);
  } else if (InSet(w[0], UsKeywordSetIndex::kUnitWordsNoNumber) && IsUnitNumber(w[1]) &&
             !u[1].EqualsCString("OF")) {
    d.Assign(w[0]);
    // The word after the designator may be the house number. With "REAR 120 MAIN ST", if REAR is
    // in the set and MAIN is no unit number, REAR alone is taken and "120 MAIN ST" remains.
    if (!w[2].IsEmpty() && !IsUnitNumber(w[2])) {
      drop(1);
    } else {
      n.Assign(w[1]);
      drop(2);
    }
  } else if (IsUnitWord(w[0]) && (kind2 == 4 || kind2 == 5)) {
    d.Assign(w[0]);
    n.Assign(w[1]);
    drop(2);
  } else if (IsUnitWord(w[0]) &&
             (w[1].EqualsCString("#") || u[1].EqualsCString("NO") || u[1].EqualsCString("NO.")) &&
             IsUnitNumber(w[2])) {
    d.Assign(w[0]);
    // The sign or "NO" stays part of the number, so "APT # 5" gives "# 5".
    n.Assign(w[1]).AppendChar(' ').Append(w[2]);
    drop(3);
  } else if (IsUnitWord(w[0]) && !HasWordClass(w[0], UsWordClassBit::kStreetType) &&
             IsUnitNumber(w[1]) && !HasWordClass(w[1], UsWordClassBit::kStreetType)) {
    d.Assign(w[0]);
    ParseString number(allocator, w[1]);
    const std::int32_t comma = number.FindChar(',');
    // The null character ends the number at the comma. A full stop is cut in the same way when it
    // is the last character, so "5." becomes "5" and "5.5" stays.
    if (comma >= 1) number.SetCharAt(comma, '\0');
    const std::int32_t dot = number.FindChar('.');
    if (dot >= 0 && dot == number.GetLength() - 1) number.SetCharAt(dot, '\0');
    n.Assign(number);
    bool withLetter = false;
    // "APT 5 B" gives "5B", unless the fourth word is a single character too; then the letter
    // stays in the line. A letter with a full stop, "B.", is joined without it.
    if (w[2].GetLength() == 1 && ParseString(allocator, w[2]).IsAllLetters() &&
        w[3].GetLength() != 1) {
      n.Append(w[2]);
      withLetter = true;
    } else if (w[2].GetLength() == 2 && w[2].CharAt(1) == '.') {
      n.AppendChar(w[2].CharAt(0));
      withLetter = true;
    }
    drop(withLetter ? 3 : 2);
  } else if (w[1].CharAt(0) == '#' &&
             (ParseString(allocator, w[0]).IsAllDigits() ||
              ParseString(allocator, w[0]).IsAlnumWithDigit()) &&
             (IsUnitNumber(w[1]) || IsUnitNumber(w[2]))) {
    d.Assign(w[1]);
    n.Assign(w[2]);
    drop(3);
    // The house number was cut together with the unit behind it and is put back: "120 # 5 MAIN ST"
    // becomes "120 MAIN ST".
    l2.PrependCString(" ");
    l2.Prepend(&w[0]);
  } else if (u[0].EqualsCString("MAIL") && (u[1].EqualsCString("DROP") || u[1].EqualsCString("STOP")) &&
             IsUnitNumber(w[2])) {
    d.Assign(w[0]).AppendChar(' ').Append(w[1]);
    n.Assign(w[2]);
    drop(3);
  } else if (u[1].EqualsCString("BOX") && IsUnitNumber(w[2])) {
    ParseString t(allocator, w[0]);
    t.AppendChar(' ').Append(w[1]);
    // The two words must form a known designator together; no later pattern could match a second
    // word BOX.
    if (!InSet(t, UsKeywordSetIndex::kUnitDesignators)) return false;
    d.Assign(t);
    n.Assign(w[2]);
    drop(3);
  } else if (u[0].EqualsCString("GROUND") && u[1].EqualsCString("FLOOR")) {
    d.Assign(w[0]).AppendChar(' ').Append(w[1]);
    drop(2);
  } else {
    return false;
  }
  // A single word left over is too little for a street line, so the unit is not taken. An empty
  // rest passes, which lets a line such as "3 FL" be used up whole.
  if (CountTokens(l2) == 1) return false;
  // A mail stop in the first entry makes way for the new unit, provided the second entry is free.
  if (!UnitEntryInUse(units, 1) &&
      InSet(units.Entry(0, UsUnitParts::kDesignator), UsKeywordSetIndex::kMailStopWords)) {
    MoveUnitEntry(units, 0, 1);
  }
  units.m_bFloorFound = 1;
  // The entry count stands for "none free". That can still happen here, because this search uses
  // UnitEntryInUse and not the open test at the top.
  std::size_t target = UsUnitParts::kEntryCount;
  for (std::size_t e = 0; e < UsUnitParts::kEntryCount; ++e) {
    if (!UnitEntryInUse(units, e)) {
      target = e;
      break;
    }
  }
  if (target < UsUnitParts::kEntryCount) {
    WriteEntry(allocator, units, target, d, n, x, tables);
  } else {
    KeepUnit(processor, d, n);
  }
  if (!d2.IsEmpty() || !n2.IsEmpty()) {
    // The second unit goes to entry 1 or to an extra line. If the first unit has just taken entry
    // 1, the second becomes an extra line.
    if (!UnitEntryInUse(units, 1)) {
      WriteEntry(allocator, units, 1, d2, n2, ParseString(allocator), tables);
    } else {
      KeepUnit(processor, d2, n2);
    }
  }
  // The shortened copy replaces the caller's line once the units are stored.
  line.Assign(l2);
  found[0] = 1;
  return true;
}

}  // namespace QV
