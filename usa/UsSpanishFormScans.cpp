// UsSpanishFormScans: Puerto Rico house-number and street-word forms.
#include <initializer_list>

#include "usa/StreetWordRewriting.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsSpanishFormScans.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

// Index of a set laid out in pairs: FindKeywordPair gives the pair number, and entry 2 * pair + 1
// is the standard form of the street word.
constexpr std::size_t kCallePairs = 39;
constexpr int kLastWordKeywords = 35;

bool Is(const ParseString& w, const char* text) {
  ParseString u(w.GetAllocator(), w);
  u.ToUpper();
  return u.EqualsCString(text);
}
bool NumberKeyword(const ParseString& w) {
  return !w.IsEmpty() && FindKeyword(w, UsKeywordSets[UsKeywordSetIndex::kNumberDesignators]) >= 0;
}
bool StreetWord(const ParseString& w) {
  return !w.IsEmpty() && w.FindKeywordPair(UsKeywordSets[kCallePairs]) >= 0;
}
bool Designator(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return IsDesignatorNumber(c, false);
}
// Not empty, and at most two characters or a house number.
bool CountsAsNumber(const ParseString& w) {
  // Length alone lets short words through, so "BLQ A" and "CASA B2" are accepted without the
  // number test.
  return !w.IsEmpty() && (w.GetLength() <= 2 || Designator(w));
}
bool AllDigits(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return c.IsAllDigits();
}
bool AllLetters(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return c.IsAllLetters();
}

// The record a number scan writes: slot 0, slot 1 and the two form flags
// of either a UsLineParts or a UsSpanishFormParts.
struct Target {
  ParseString* number;
  ParseString* keyword;
  std::uint8_t* formA;
  std::uint8_t* formB;
  UsLineParts* parts;
  UsSpanishFormParts* spanish;

  // The line record wins when both are given; with neither, t is left alone and the scans refuse.
  static bool Make(UsLineParts* parts, UsSpanishFormParts* spanish, Target& t) {
    if (parts != nullptr) {
      t = {&(*parts)[UsLineParts::kPrimaryNumber], &(*parts)[UsLineParts::kPrimaryDesignator],
           &parts->m_bSpanishFormA, &parts->m_bSpanishFormB, parts, nullptr};
      return true;
    }
    if (spanish != nullptr) {
      t = {&(*spanish)[UsSpanishFormParts::kNumber],
           &(*spanish)[UsSpanishFormParts::kNumberDesignator],
           &spanish->m_abFlags[UsSpanishFormParts::kBlockForm],
           &spanish->m_abFlags[UsSpanishFormParts::kCasaForm], nullptr, spanish};
      return true;
    }
    return false;
  }
  void Append(const ParseString& text) {
    number->AppendChar('-');
    number->Append(text);
    number->Trim();
  }
  // Must come after the last change to the number, because the line record's standard form is
  // copied from it here.
  void Finish() {
    if (parts != nullptr) {
      (*parts)[UsLineParts::kStdPrimaryNumber].Assign(*number);
      parts->m_bLineConsumed = 1;
    } else {
      spanish->m_abFlags[UsSpanishFormParts::kFormFound] = 1;
    }
  }
};

// The first unit's "#" number joins the house number.
void JoinHashUnit(Target& t, UsUnitParts& units) {
  ParseString& designator = units.Entry(0, UsUnitParts::kDesignator);
  ParseString& number = units.Entry(0, UsUnitParts::kNumber);
  // Nothing happens unless the first unit is a # with a number; then a house number "5" and a unit
  // number "3" become "5-3".
  if (number.IsEmpty() || designator.CharAt(0) != '#') return;
  t.Append(number);
  for (std::size_t m : {UsUnitParts::kDesignator, UsUnitParts::kStdDesignator, UsUnitParts::kNumber,
                        UsUnitParts::kExtra}) {
    // The joined unit is emptied so that its number is not held twice; a second unit stays in
    // entry 1 and is not moved up.
    units.Entry(0, m).Clear();
  }
  if (units.IsEmpty()) {
    units.Clear();
  } else if (!units.Entry(1, UsUnitParts::kDesignator).IsEmpty() &&
             units.Entry(1, UsUnitParts::kDesignator).CharAt(0) != '#' &&
             !units.Entry(1, UsUnitParts::kNumber).IsEmpty()) {
    units.m_bHashUnit = 0;
  }
}

}  // namespace

// Takes an optional BLQ part and then at most one house number from the front of the copy w. The
// line and the record are written only once one of them was found. A line record gets stricter
// tests than a Spanish record: after a number keyword or before a street word, a short word such
// as "AB" has to pass the number test.
bool ScanSpanishNumberFront(ZBRL::Allocator* a, ParseString& line, UsLineParts* parts,
                            UsSpanishFormParts* spanish, std::uint8_t mode, std::uint8_t* found) {
  Target t{};
  if (line.IsEmpty() || !Target::Make(parts, spanish, t)) return false;
  const bool toLine = parts != nullptr;
  ParseString w(a, line);
  w.Trim();
  ParseString w1(a), w2(a);
  w.SplitFromFront(" ,", &w1, &w2, nullptr, nullptr);
  ParseString blockKeyword(a), blockNumber(a), keyword(a), number(a);
  bool block = false, casa = false, house = false;
  if (Is(w1, "BLQ") && CountsAsNumber(w2)) {
    blockKeyword.Assign(w1);
    blockNumber.Assign(w2);
    block = true;
    w.DropFront(w1.GetLength());
    w.DropFront(w2.GetLength());
    // The words have moved up after BLQ and its number were dropped, and both the tests below and
    // take read w1 and w2.
    w.SplitFromFront(" ,", &w1, &w2, nullptr, nullptr);
  }
  auto take = [&](const ParseString& k, const ParseString& n, int words) {
    keyword.Assign(k);
    number.Assign(n);
    if (words >= 1) w.DropFront(w1.GetLength());
    if (words >= 2) w.DropFront(w2.GetLength());
    house = true;
  };
  ParseString none(a);
  if (Is(w1, "CASA") && CountsAsNumber(w2)) {
    casa = true;
    take(w1, w2, 2);
  } else if (NumberKeyword(w1) && (toLine ? Designator(w2) : CountsAsNumber(w2))) {
    take(w1, w2, 2);
  } else if (!toLine && w1.GetLength() == 1 && w2.GetLength() < 4 && !StreetWord(w2) &&
             Designator(w1)) {
    // A single character and a short word are glued, "5 B" giving "5B". A street word is kept out
    // of this, so in "5 C/ SOL" the C/ is left for the street and the next branch takes 5 alone.
    ParseString joined(a, w1);
    joined.Append(w2);
    take(none, joined, 2);
  } else if (StreetWord(w2) &&
             (toLine ? Designator(w1)
                     : (!w1.IsEmpty() && (w1.GetLength() < 3 || Designator(w1))))) {
    take(none, w1, 1);
  } else if ((!toLine || mode != 0) && AllLetters(w1) && w1.GetLength() < 4 &&
             (w1.GetLength() < 3 || Designator(w1)) && !w2.IsEmpty() && w2.GetLength() < 4 &&
             !StreetWord(w2) && (AllDigits(w2) || Designator(w2))) {
    ParseString joined(a, w1);
    joined.AppendChar(' ').Append(w2);
    take(none, joined, 2);
  }
  if (!block && !house) return false;
  line.Assign(w);
  if (block || casa) {
    // The block number comes first and the house number is appended: "BLQ 5 CASA 12" gives "5-12"
    // with the keyword BLQ and both form flags set. The keyword of the house number is not stored
    // in this case.
    t.number->Assign(blockNumber);
    t.keyword->Assign(blockKeyword);
    *t.formA = 1;
    if (casa) {
      t.Append(number);
      *t.formB = 1;
    } else if (house) {
      t.Append(number);
    }
  } else {
    t.number->Assign(number);
    t.keyword->Assign(keyword);
  }
  t.number->Trim();
  t.Finish();
  found[0] = 1;
  return true;
}

// Works from the end in two stages: a closing CASA or # word is set aside first, then the number
// before it is looked for. Here s is the last word and p the one before it, and again refreshes
// them after each cut. The line is written only when a number is found.
bool ScanSpanishNumberBack(ZBRL::Allocator* a, ParseString& line, UsLineParts* parts,
                           UsSpanishFormParts* spanish, const ParseString* streetName,
                           UsUnitParts& units, std::uint8_t mode, std::uint8_t* found) {
  Target t{};
  if (line.IsEmpty() || !Target::Make(parts, spanish, t)) return false;
  const bool toLine = parts != nullptr;
  bool nameIsDigits = false;
  if (streetName != nullptr) {
    ParseString name(a, *streetName);
    name.Trim();
    nameIsDigits = name.IsAllDigits();
  }
  ParseString w(a, line);
  w.Trim();
  ParseString r(a), p(a), s(a);
  w.SplitFromBack(" ,", &r, &p, &s, nullptr);
  ParseString casaKeyword(a), casaNumber(a), asideKeyword(a), asideNumber(a);
  bool casa = false, aside = false;
  auto again = [&] { w.SplitFromBack(" ,", &r, &p, &s, nullptr); };
  if (Is(p, "CASA") && CountsAsNumber(s)) {
    casa = true;
    casaKeyword.Assign(p);
    casaNumber.Assign(s);
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    w.DropBack(static_cast<std::uint32_t>(p.GetLength()));
    again();
  } else if (Is(s, "CASA")) {
    casa = true;
    casaKeyword.Assign(s);
    casaNumber.AssignCString("0");
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    again();
  } else if (s.CharAt(0) == '#') {
    aside = true;
    asideKeyword.Assign(s);
    asideNumber.AssignCString("0");
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    again();
  }
  ParseString keyword(a), number(a);
  bool numberFound = false;
  bool mark = false;
  if ((Is(p, "BLQ") && CountsAsNumber(s)) ||
      (NumberKeyword(p) &&
       (toLine ? Designator(s) : (!s.IsEmpty() && (AllDigits(s) || Designator(s)))))) {
    mark = Is(p, "BLQ") || casa;
    keyword.Assign(p);
    number.Assign(s);
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    w.DropBack(static_cast<std::uint32_t>(p.GetLength()));
    numberFound = true;
  } else if ((mode != 0 || !toLine) && p.GetLength() == 1 && s.GetLength() <= 3 &&
             !StreetWord(p) && IsLetterBeforeNumber(p, s, nameIsDigits)) {
    // A directional letter is not part of the number: "N 5" gives "5" and leaves N in the line,
    // where ScanSpanishForm can pick it up as the postdirectional, while "B 5" gives "B5".
    if (Is(p, "E") || Is(p, "N") || Is(p, "S") || Is(p, "W")) {
      number.Assign(s);
      w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    } else {
      number.Assign(p).Append(s);
      w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
      w.DropBack(static_cast<std::uint32_t>(p.GetLength()));
    }
    mark = casa;
    numberFound = true;
  } else if (mode != 0 && IsLetterBeforeNumber(p, s, nameIsDigits) && !StreetWord(p)) {
    number.Assign(p).Append(s);
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    w.DropBack(static_cast<std::uint32_t>(p.GetLength()));
    mark = casa;
    numberFound = true;
  } else if (mode != 0 && units.IsEmpty() && !StreetWord(p) &&
             (toLine ? Designator(s) : CountsAsNumber(s))) {
    // A bare last word is the weakest form, taken only when mode is set, the units are empty and
    // the word before is not a street word, so this branch leaves the 5 of "CALLE 5" to the
    // street.
    number.Assign(s);
    w.DropBack(static_cast<std::uint32_t>(s.GetLength()));
    mark = casa;
    numberFound = true;
  }
  bool casaIsNumber = false;
  if (!numberFound && casa) {
    // The CASA number is the number itself; it is not appended again.
    number.Assign(casaNumber);
    keyword.Assign(casaKeyword);
    mark = true;
    numberFound = true;
    casaIsNumber = true;
  }
  if (numberFound) {
    line.Assign(w);
    t.number->Assign(number);
    t.keyword->Assign(keyword);
    if (mark) {
      *t.formA = 1;
      if (casaIsNumber) {
        *t.formB = 1;
      } else if (casa) {
        t.Append(casaNumber);
        *t.formB = 1;
      } else if (aside) {
        t.Append(asideNumber);
      } else {
        // Only when neither CASA nor a # word closed the line can a # unit give the second part.
        JoinHashUnit(t, units);
      }
    }
    t.number->Trim();
    t.Finish();
    found[0] = 1;
    return true;
  }
  // The unit's number may still join a number already in the record, for instance one from the
  // front scan, but the result stays false and line is unchanged.
  if (mode != 0 &&
      (!units.Entry(0, UsUnitParts::kDesignator).IsEmpty() ||
       !units.Entry(0, UsUnitParts::kStdDesignator).IsEmpty()) &&
      units.m_bHashUnit != 0) {
    JoinHashUnit(t, units);
  }
  return false;
}

// Strips the copy w from both ends until only the street name is left: number, predirectional and
// street word from the front, then number and postdirectional from the back. The tries for a
// number at the back follow one another, each only while d and the number slot are still empty.
// Success needs the street word, and line is cleared only then.
bool ScanSpanishForm(ZBRL::Allocator* a, ParseString& line, UsSpanishFormParts& sp,
                     UsUnitParts& units, std::uint8_t* found, UsTableHandle tables) {
  if (line.IsEmpty()) return false;
  using P = UsSpanishFormParts;
  ParseString w(a, line);
  ParseString x[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  w.SplitFromFront(" ,", &x[0], &x[1], &x[2], &x[3]);
  ParseString d(a), dKey(a), e(a), eKey(a), s(a), s2(a), pre(a), post(a), t(a);
  std::uint8_t* flags = sp.m_abFlags;
  // The number scans report into this local array, so the caller's found is set only when the
  // whole form is accepted.
  std::uint8_t localFound[2] = {0, 0};
  if (!ScanSpanishNumberFront(a, w, nullptr, &sp, 1, localFound)) {
    // A refused front scan leaves w unchanged, so x still holds its first words here.
    const std::int32_t answer = ClassifyLetterPrefixNumber(x[0], x[1]);
    if (answer != 0 && !x[2].IsEmpty() && !Is(x[0], "CALLE") &&
        ParseString(a, x[0]).Find("CALLE") < 0) {
      ParseString upper2(a, x[1]);
      upper2.ToUpper();
      // A second word containing CALLE is the street word, so only x[0] is taken as the number
      // even when the answer is 2.
      if (upper2.Find("CALLE") >= 0 || answer == 1) {
        d.Assign(x[0]);
        if (d.FindChar('-') >= 0) flags[P::kNumberHasHyphen] = 1;
        w.DropFront(x[0].GetLength());
      } else if (answer == 2) {
        d.Assign(x[0]).AppendChar(' ').Append(x[1]);
        flags[P::kTwoNumbers] = 1;
        w.DropFront(x[0].GetLength());
        w.DropFront(x[1].GetLength());
      }
    }
  }
  ParseString first(a);
  w.SplitFromFront(ParseString::kSeparators, &first, nullptr, nullptr, nullptr);
  if (Is(first, "E") || Is(first, "N") || Is(first, "S") || Is(first, "W")) {
    pre.Assign(first);
    w.DropFront(first.GetLength());
  }
  w.SplitFromFront(" ,", &x[0], &x[1], &x[2], &x[3]);
  const std::int32_t pair = x[0].FindKeywordPair(UsKeywordSets[kCallePairs]);
  if (!x[0].IsEmpty() && pair >= 0) {
    s.Assign(x[0]);
    s2.Assign(UsKeywordSetEntry(UsKeywordSets[kCallePairs], 2 * pair + 1));
    w.DropFront(x[0].GetLength());
    if (!x[1].IsEmpty()) {
      bool taken = false;
      // The word after the street word goes into the name before the end is searched: in "CALLE 5
      // 12" the 5 becomes the name and 12 remains as the house number. A word starting with # is
      // left in w.
      if (AllDigits(x[1]) || x[1].GetLength() == 1) {
        flags[P::kStreetWordNumber] = 1;
        taken = true;
      } else {
        taken = x[1].CharAt(0) != '#';
      }
      if (taken) {
        t.Append(x[1]).AppendChar(' ');
        w.DropFront(x[1].GetLength());
      }
    }
  }
  // The check stops at slot 9, so text in the urbanization slots 10 and 11 does not hold up the
  // search for a number.
  auto slotsEmpty = [&](std::size_t from) {
    for (std::size_t k = from; k <= 9; ++k) {
      if (!sp[k].IsEmpty()) return false;
    }
    return true;
  };
  if (d.IsEmpty() && sp[P::kNumber].IsEmpty() && slotsEmpty(1)) {
    if (ScanSpanishNumberBack(a, w, nullptr, &sp, &t, units, 1, localFound)) {
      flags[P::kNumberFromBack] = 1;
    }
  }
  ParseString y[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  w.SplitFromBack(" ,", &y[0], &y[1], &y[2], &y[3]);
  if (d.IsEmpty() && sp[P::kNumber].IsEmpty() && slotsEmpty(1)) {
    const bool last = !y[2].IsEmpty() && FindKeyword(y[2], UsKeywordSets[kLastWordKeywords]) >= 0;
    if (last) {
      d.Assign(y[3]);
      dKey.Assign(y[2]);
      flags[P::kNumberFromBack] = 1;
      w.DropBack(static_cast<std::uint32_t>(y[3].GetLength()));
      w.DropBack(static_cast<std::uint32_t>(y[2].GetLength()));
    }
    if (!y[0].IsEmpty() && FindKeyword(y[0], UsKeywordSets[kLastWordKeywords]) >= 0) {
      e.Assign(y[0]);
      eKey.Assign(y[1]);
      flags[P::kNumberFromBack] = 1;
      if (last) {
        w.DropBack(static_cast<std::uint32_t>(y[1].GetLength()));
        w.DropBack(static_cast<std::uint32_t>(y[0].GetLength()));
      } else {
        // Cut x1 x2 out before the last two words, which stay.
        ParseString tail(a);
        tail.Append(y[2]).AppendChar(' ').Append(y[3]);
        w.DropBack(static_cast<std::uint32_t>(y[3].GetLength()));
        w.DropBack(static_cast<std::uint32_t>(y[2].GetLength()));
        w.DropBack(static_cast<std::uint32_t>(y[1].GetLength()));
        w.DropBack(static_cast<std::uint32_t>(y[0].GetLength()));
        if (!w.IsEmpty()) w.AppendChar(' ');
        w.Append(tail);
      }
    }
  }
  if (d.IsEmpty() && sp[P::kNumber].IsEmpty() && slotsEmpty(1)) {
    w.SplitFromBack(" ,", &y[0], &y[1], &y[2], &y[3]);
    const std::int32_t answer = ClassifyLetterPrefixNumber(y[2], y[3]);
    ParseString upper4(a, y[3]);
    upper4.ToUpper();
    if (answer != 0 && upper4.Find("CALLE") < 0) {
      ParseString upper3(a, y[2]);
      upper3.ToUpper();
      // The front rule mirrored: when the word before the last contains CALLE, only y[3] is taken,
      // whatever the answer.
      if (upper3.Find("CALLE") >= 0 || answer == 1) {
        flags[P::kNumberFromBack] = 1;
        d.Assign(y[3]);
        if (d.FindChar('-') >= 0) flags[P::kNumberHasHyphen] = 1;
        w.DropBack(static_cast<std::uint32_t>(y[3].GetLength()));
      } else if (answer == 2) {
        flags[P::kNumberFromBack] = 1;
        flags[P::kTwoNumbers] = 1;
        d.Assign(y[2]).AppendChar(' ').Append(y[3]);
        w.DropBack(static_cast<std::uint32_t>(y[3].GetLength()));
        w.DropBack(static_cast<std::uint32_t>(y[2].GetLength()));
      }
    }
  }
  // With no number found in the line, the first of the two units marked # supplies it and is
  // emptied; the break leaves the other unit alone.
  if (d.IsEmpty() && e.IsEmpty() && slotsEmpty(0) && !units.IsEmpty()) {
    for (std::size_t entry : {0u, 1u}) {
      if (units.Entry(entry, UsUnitParts::kDesignator).CharAt(0) != '#') continue;
      d.Assign(units.Entry(entry, UsUnitParts::kNumber));
      dKey.Assign(units.Entry(entry, UsUnitParts::kDesignator));
      for (std::size_t m : {UsUnitParts::kDesignator, UsUnitParts::kStdDesignator,
                            UsUnitParts::kNumber, UsUnitParts::kExtra}) {
        units.Entry(entry, m).Clear();
      }
      break;
    }
  }
  ParseString lastWord(a);
  // This runs after the number was cut, so a directional that stood before a closing number is now
  // the last word.
  w.SplitFromBack(ParseString::kSeparators, &lastWord, nullptr, nullptr, nullptr);
  if (Is(lastWord, "E") || Is(lastWord, "N") || Is(lastWord, "S") || Is(lastWord, "W")) {
    post.Assign(lastWord);
    w.DropBack(static_cast<std::uint32_t>(lastWord.GetLength()));
  }
  // Without a street word this is not a Spanish form; line and found are still untouched.
  if (s.IsEmpty()) return false;
  flags[P::kFormFound] = 1;
  d.Trim();
  e.Trim();
  // A number already in sp keeps slot 0, and what was gathered here goes to the second number only
  // if that is empty; otherwise d fills slot 0 and e the second.
  if (sp[P::kNumber].IsEmpty()) {
    if (!d.IsEmpty()) {
      sp[P::kNumber].Assign(d);
      sp[P::kNumberDesignator].Assign(dKey);
    }
    if (sp[P::kPart2].IsEmpty() && !e.IsEmpty()) {
      sp[P::kPart2].Assign(e);
      sp[P::kPart3].Assign(eKey);
    }
  } else if (sp[P::kPart2].IsEmpty()) {
    if (!d.IsEmpty()) {
      sp[P::kPart2].Assign(d);
      sp[P::kPart3].Assign(dKey);
    } else if (!e.IsEmpty()) {
      sp[P::kPart2].Assign(e);
      sp[P::kPart3].Assign(eKey);
    }
  }
  sp[P::kPreDirectional].Assign(pre);
  sp[P::kStreetWord].Assign(s);
  sp[P::kStdStreetWord].Assign(s2);
  sp[P::kPostDirectional].Assign(post);
  // Whatever is left of w ends the name: "DEL" in t and "SOL" in w give "DEL SOL".
  t.Append(w).AppendChar(' ');
  t.Trim();
  sp[P::kStreetName].Assign(t);
  sp[P::kStdStreetName].Assign(t);
  // Only the second copy is standardised, so kStreetName keeps the words as they were given.
  StandardiseStreetWords(a, sp[P::kStdStreetName], tables);
  const ParseString& n0 = sp[P::kNumber];
  const ParseString& n2 = sp[P::kPart2];
  // A block number such as "5-12" got its hyphen from the number scan itself, so this test does
  // not flag it.
  if (flags[P::kBlockForm] == 0 && (n0.FindChar('-') >= 0 || n2.FindChar('-') >= 0)) {
    flags[P::kNumberHasHyphen] = 1;
  } else if (!n0.IsEmpty() && !n2.IsEmpty()) {
    flags[P::kTwoNumbers] = 1;
  }
  line.Clear();
  found[0] = 1;
  return true;
}

}  // namespace QV
