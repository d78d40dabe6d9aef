// UsBoxScans: post-office boxes and private mailboxes at the front or the
// end of a delivery line.
#include <initializer_list>

#include "usa/StreetWordHelpers.h"
#include "usa/UsDeliveryScans.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

// Takes a post-office box or private mailbox off one end of a delivery line. Each scan splits off
// up to three words, tries the longest phrase against a keyword set first, then stores designator,
// standard designator and number in the parts record and shortens the line. A scan returns false
// at once when its record is already filled, so a caller can repeat it in a loop. found[0] marks a
// hit at the front, found[1] one at the back. Three scans work on a copy and write the line back
// on success; ScanPoBoxFront edits the line itself as it goes.
ParseString Upper(const ParseString& s) {
  ParseString u(s.GetAllocator(), s);
  u.ToUpper();
  return u;
}
// Tests a copy, so the caller's word stays as it is; an empty word is no number.
bool Number(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return !w.IsEmpty() && IsDesignatorNumber(c, false);
}
bool Alnum(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return c.IsAlnumWithDigit();
}
bool Digits(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return c.IsAllDigits();
}
bool Letters(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return c.IsAllLetters();
}
// Leaves empty words out, so a line of one word gives the same phrase whether three, two or one
// words are asked for.
ParseString Join(ZBRL::Allocator* a, std::initializer_list<const ParseString*> words) {
  ParseString p(a);
  for (const ParseString* w : words) {
    if (w->IsEmpty()) continue;
    if (!p.IsEmpty()) p.AppendChar(' ');
    p.Append(*w);
  }
  return p;
}
// Gives the index of the matching entry in the set, or a negative value for no match; an empty
// phrase never reaches the search.
std::int32_t Find(const ParseString& phrase, int set) {
  if (phrase.IsEmpty()) return -1;
  return FindKeyword(phrase, UsKeywordSets[set]);
}
// The box-number test: the word after a box or route keyword, judged with
// the rest of the line.
bool BoxNumber(const ParseString& word, const ParseString& rest) {
  if (word.IsEmpty()) return false;
  const ParseString u = Upper(word);
  // One or two characters pass whatever they are, such as 7 or B. NO and NR are only held back for
  // the tests below: with nothing after them they still pass there.
  if (word.GetLength() <= 2 && !u.EqualsCString("NO") && !u.EqualsCString("NR")) return true;
  if (Digits(word) || rest.IsEmpty()) return true;
  const char first = word.CharAt(0), last = word.LastChar();
  const bool firstDigit = first >= '0' && first <= '9';
  const bool lastDigit = last >= '0' && last <= '9';
  const bool firstLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  const bool lastLetter = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
  // Mixed ends mark a number even when more words follow: 12B and B12 pass, while ELDER goes on to
  // the number-word test.
  if ((firstDigit && lastLetter) || (firstLetter && lastDigit)) return true;
  return IsNumberWord(word.GetText());
}
// k must be the index of a hit, so call this only after the search succeeded. It compares the
// set's own entry, not the typed text.
bool NonStandard(int set, std::int32_t k, const char* standard) {
  return !UsKeywordSetEntry(UsKeywordSets[set], k).EqualsCString(standard);
}

}  // namespace

bool ScanPmbFront(ParseString& line, UsPmbParts& pmb, std::uint8_t* found) {
  using P = UsPmbParts;
  if (line.IsEmpty() || pmb.m_bFound != 0 || !pmb[P::kDesignator].IsEmpty() ||
      !pmb[P::kNumber].IsEmpty()) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  // The copy lets every refusal below leave both the line and the record as they were.
  ParseString w(a, line);
  w.Trim();
  ParseString x[3] = {ParseString(a), ParseString(a), ParseString(a)};
  w.SplitFromFront(ParseString::kSeparators, &x[0], &x[1], &x[2], nullptr);
  std::int32_t k = -1;
  int words = 0;
  ParseString phrase(a);
  // Longest phrase first, so that a keyword of several words is not cut down to its first. `words`
  // keeps the size of the hit, because n has already moved on when the loop ends.
  for (int n = 3; n >= 1 && k < 0; --n) {
    phrase = n == 3 ? Join(a, {&x[0], &x[1], &x[2]}) : n == 2 ? Join(a, {&x[0], &x[1]})
                                                              : Join(a, {&x[0]});
    k = Find(phrase, UsDeliverySet::kPmb);
    words = n;
  }
  if (k < 0) return false;
  for (int j = 0; j < words; ++j) w.DropFront(x[j].GetLength());
  // The keyword is gone from w, so the same three slots now hold the words that may form the
  // number.
  w.SplitFromFront(ParseString::kSeparators, &x[0], &x[1], &x[2], nullptr);
  ParseString number(a);
  const bool noNumber = !Number(x[0]);
  // Takes up to three number words in a row and stops at the first other word; 12 and 34 are
  // stored as "12 34".
  for (int j = 0; j < 3; ++j) {
    if (!Number(x[j])) break;
    number.Append(x[j]).AppendChar(' ');
    w.DropFront(x[j].GetLength());
  }
  number.Trim();
  // A single word left over refuses the whole hit; an empty rest or two or more words are
  // accepted. Nothing has been stored yet, so there is nothing to undo.
  if (CountTokens(w) == 1) return false;
  pmb[P::kDesignator].Assign(phrase);
  pmb[P::kStdDesignator].AssignCString("PMB");
  pmb[P::kNumber].Assign(number);
  pmb.m_bNonStdDesignator = NonStandard(UsDeliverySet::kPmb, k, "PMB") ? 1 : 0;
  pmb.m_bNoNumber = noNumber ? 1 : 0;
  pmb.m_bFound = 1;
  line.Assign(w);
  found[0] = 1;
  return true;
}

bool ScanPmbBack(ParseString& line, UsPmbParts& pmb, std::uint8_t* found) {
  using P = UsPmbParts;
  if (line.IsEmpty() || pmb.m_bFound != 0 || !pmb[P::kDesignator].IsEmpty() ||
      !pmb[P::kNumber].IsEmpty()) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w(a, line);
  w.Trim();
  ParseString l3(a), l2(a), l1(a);
  w.SplitFromBack(ParseString::kSeparators, &l3, &l2, &l1, nullptr);
  ParseString designator(a), number(a);
  std::int32_t k = -1;
  bool noNumber = false;
  // Handles a keyword glued to its number. Prefixes are tried from the full word downwards: PMB12,
  // PMB1, then PMB, which as the matched keyword leaves 12 as the number.
  if (Alnum(l1) && Upper(l1).Find("PM") >= 0) {
    for (std::int32_t n = l1.GetLength(); n >= 1 && k < 0; --n) {
      ParseString prefix(a);
      prefix.AssignSubstring(&l1, 0, static_cast<std::uint32_t>(n));
      k = Find(prefix, UsDeliverySet::kPmb);
      if (k >= 0) {
        designator.Assign(prefix);
        number.Assign(l1);
        number.DropFront(n);
        w.DropBack(static_cast<std::uint32_t>(l1.GetLength()));
      }
    }
  }
  if (k < 0) {
    if (Number(l1)) {
      number.Assign(l1);
      w.DropBack(static_cast<std::uint32_t>(l1.GetLength()));
      if (Number(l2)) {
        // Words are met from the end, so each earlier one is put in front: 34 first, then "12 34".
        ParseString n(a, l2);
        n.AppendChar(' ').Append(number);
        number.Assign(n);
        w.DropBack(static_cast<std::uint32_t>(l2.GetLength()));
        if (Number(l3)) {
          ParseString m(a, l3);
          m.AppendChar(' ').Append(number);
          number.Assign(m);
          w.DropBack(static_cast<std::uint32_t>(l3.GetLength()));
        }
      } else if (l2.EqualsCString("#")) {
        // A lone # between keyword and number is dropped, so that "PMB # 12" leaves PMB as the
        // last word for the search below.
        w.DropBack(static_cast<std::uint32_t>(l2.GetLength()));
      }
    } else {
      // Without a number at the end, the keyword itself has to be the last text of the line.
      noNumber = true;
    }
    number.Trim();
    ParseString u3(a), u2(a), u1(a);
    // A second split is needed because dropping the number has changed which words end the line.
    w.SplitFromBack(ParseString::kSeparators, &u3, &u2, &u1, nullptr);
    int words = 0;
    for (int n = 3; n >= 1 && k < 0; --n) {
      designator = n == 3 ? Join(a, {&u3, &u2, &u1}) : n == 2 ? Join(a, {&u2, &u1})
                                                              : Join(a, {&u1});
      k = Find(designator, UsDeliverySet::kPmb);
      words = n;
    }
    if (k < 0) return false;
    // Listed last word first, because each drop removes what then stands at the end.
    const ParseString* us[3] = {&u1, &u2, &u3};
    for (int j = 0; j < words; ++j) w.DropBack(static_cast<std::uint32_t>(us[j]->GetLength()));
  }
  if (CountTokens(w) == 1) return false;
  pmb[P::kDesignator].Assign(designator);
  pmb[P::kStdDesignator].AssignCString("PMB");
  pmb[P::kNumber].Assign(number);
  pmb.m_bNonStdDesignator = NonStandard(UsDeliverySet::kPmb, k, "PMB") ? 1 : 0;
  pmb.m_bNoNumber = noNumber ? 1 : 0;
  pmb.m_bFound = 1;
  line.Assign(w);
  found[1] = 1;
  return true;
}

bool ScanPoBoxFront(ParseString& line, UsPoBoxParts& box, UsRouteParts& highwayContract,
                    UsRouteParts& ruralRoute, std::uint8_t* found) {
  using B = UsPoBoxParts;
  if (line.IsEmpty() || box.m_bFound != 0 || !box[B::kDesignator].IsEmpty() ||
      !box[B::kNumber].IsEmpty()) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  line.Trim();
  ParseString w1(a), w2(a), w3(a);
  line.SplitFromFront(ParseString::kSeparators, &w1, &w2, &w3, nullptr);
  bool split = false;
  ParseString lead(a), rest(a);
  // Splits a glued word so the keyword can be matched: "BOX12 MAIN" becomes BOX, 12 and MAIN. w3
  // takes over the old w2 before w2 is overwritten.
  if (Alnum(w1) && lead.SplitAtDigitBoundary(&rest, w1)) {
    w3.Assign(w2);
    w1.Assign(lead);
    w2.Assign(rest);
    split = true;
  } else if (Alnum(w2) && lead.SplitAtDigitBoundary(&rest, w2)) {
    w2.Assign(lead);
    w3.Assign(rest);
    split = true;
  } else if (Alnum(w3) && lead.SplitAtDigitBoundary(&rest, w3)) {
    // Only the lead is kept and `split` stays false. Later drops go by word length, so "P O BOX12"
    // loses P, O and BOX and leaves 12 in the line.
    w3.Assign(lead);
  }
  // A plain BOX after a route already found belongs to that route, the rural one being asked
  // first. The route must lack a box designator; `box` stays unfilled on this path.
  for (UsRouteParts* route : {&ruralRoute, &highwayContract}) {
    if (route->m_bFound == 0 || !(*route)[UsRouteParts::kBoxDesignator].IsEmpty() ||
        !Upper(w1).EqualsCString("BOX") || !(split || w3.IsEmpty())) {
      continue;
    }
    (*route)[UsRouteParts::kBoxDesignator].Assign(w1);
    (*route)[UsRouteParts::kStdBoxDesignator].AssignCString("BOX");
    // Puts a number back together that the split above cut: "BOX A12" became BOX, A and 12, and w2
    // is A12 again.
    if (split && !w3.IsEmpty()) w2.Append(w3);
    line.DropFront(w1.GetLength());
    if (Number(w2)) {
      (*route)[UsRouteParts::kBoxNumber].Assign(w2);
      route->m_bNoBoxNumber = 0;
      line.DropFront(w2.GetLength());
    } else {
      route->m_bNoBoxNumber = 1;
    }
    found[0] = 1;
    return true;
  }
  std::int32_t k = -1;
  int words = 0;
  ParseString phrase(a);
  ParseString restAfter(a, line);
  for (int n = 3; n >= 1 && k < 0; --n) {
    phrase = n == 3 ? Join(a, {&w1, &w2, &w3}) : n == 2 ? Join(a, {&w1, &w2}) : Join(a, {&w1});
    k = Find(phrase, UsDeliverySet::kPoBox);
    // One keyword word alone is weak evidence, so the next word must pass as a box number. "BOX
    // ELDER LANE" fails here and stays available as a street.
    if (k >= 0 && n == 1) {
      ParseString after(a, line);
      after.DropFront(w1.GetLength());
      after.DropFront(w2.GetLength());
      if (!BoxNumber(w2, after)) k = -1;
    }
    words = n;
  }
  if (k < 0) return false;
  const ParseString* ws[3] = {&w1, &w2, &w3};
  for (int j = 0; j < words; ++j) line.DropFront(ws[j]->GetLength());
  box[B::kDesignator].Assign(phrase);
  box[B::kStdDesignator].AssignCString("PO BOX");
  box.m_bFound = 1;
  const bool standard = !NonStandard(UsDeliverySet::kPoBox, k, "PO BOX");
  box.m_bNonStdDesignator = standard ? 0 : 1;
  // Blanks and commas alone part the words here, so a hyphenated number reaches the hyphen test
  // below in one piece.
  line.SplitFromFront(" ,", &w1, &w2, &w3, nullptr);
  const ParseString u = Upper(w1);
  ParseString after(a, line);
  after.DropFront(w1.GetLength());
  ParseString& number = box[B::kNumber];
  // A long mixed word that ends the line is sorted by character: 12345MAIN gives number 12345 and
  // rest MAIN.
  if (Alnum(w1) && w1.GetLength() > 7 && BoxNumber(w1, after) && w2.IsEmpty() && w3.IsEmpty()) {
    for (std::int32_t i = 0; i < w1.GetLength(); ++i) {
      const char c = w1.CharAt(i);
      ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? box[B::kRest] : number).AppendChar(c);
    }
    number.Trim();
    line.Clear();
  } else if ((w1.CharAt(0) == '#' && Digits(w2)) || (u.EqualsCString("BOX") && Digits(w2))) {
    // The # or repeated BOX before the digits is dropped without being stored.
    number.Assign(w2);
    line.DropFront(w1.GetLength());
    line.DropFront(w2.GetLength());
  } else if (BoxNumber(w1, after)) {
    number.Assign(w1);
    line.DropFront(w1.GetLength());
  } else if (w1.FindChar('-') > 0 && !w2.IsEmpty()) {
    // Reached when BoxNumber refused the word. AB-CD gives the number AB and leaves CD in the
    // line; with nothing behind the hyphen, the whole word is the number and the remainder goes to
    // kRest.
    ParseString before(a), behind(a);
    w1.SplitAtChar(&before, &behind, '-');
    if (!behind.IsEmpty()) {
      number.Assign(before);
      line.DropFront(before.GetLength());
    } else {
      number.Assign(w1);
      line.DropFront(w1.GetLength());
      box[B::kRest].Assign(line);
      line.Clear();
    }
  } else if (!w1.IsEmpty() && standard) {
    // After the standard keyword any word is accepted as the number: "PO BOX SMITH TOWN" gives
    // number SMITH and rest TOWN. After another keyword such a word stays in the line and the box
    // is marked as having no number.
    number.Assign(w1);
    line.DropFront(w1.GetLength());
    box[B::kRest].Assign(line);
    line.Clear();
  } else {
    box.m_bNoNumber = 1;
  }
  number.Trim();
  found[0] = 1;
  return true;
}

bool ScanPoBoxBack(ParseString& line, UsPoBoxParts& box, std::uint8_t* found) {
  using B = UsPoBoxParts;
  if (line.IsEmpty() || box.m_bFound != 0 || !box[B::kDesignator].IsEmpty() ||
      !box[B::kNumber].IsEmpty()) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w(a, line);
  w.Trim();
  ParseString c(a), d(a), e(a);
  w.SplitFromBack(" ,", &c, &d, &e, nullptr);
  ParseString number(a);
  // BoxNumber gets the text before the last word as its rest, since this scan runs from the end.
  ParseString before(a, w);
  before.DropBack(static_cast<std::uint32_t>(e.GetLength()));
  const bool noNumber = !BoxNumber(e, before);
  if (!noNumber) {
    number.Assign(e);
    w.DropBack(static_cast<std::uint32_t>(e.GetLength()));
    // Letters behind digits belong to one number: "PO BOX 12 A" gives "12 A".
    if (Letters(e) && Digits(d)) {
      ParseString n(a, d);
      n.AppendChar(' ').Append(number);
      number.Assign(n);
      w.DropBack(static_cast<std::uint32_t>(d.GetLength()));
    }
  }
  number.Trim();
  w.SplitFromBack(ParseString::kSeparators, &c, &d, &e, nullptr);
  // Reads a typed zero as the letter O, so P0 B0X can match PO BOX. The phrase is passed by value
  // and keeps its length.
  auto zeroToO = [&](ParseString p) {
    for (std::int32_t i = 0; i < p.GetLength(); ++i) {
      if (p.CharAt(i) == '0') p.SetCharAt(i, 'O');
    }
    return p;
  };
  ParseString phrase = zeroToO(Join(a, {&c, &d, &e}));
  // Skipped with fewer than three words, where Join would only repeat a shorter phrase.
  std::int32_t k = c.IsEmpty() ? -1 : Find(phrase, UsDeliverySet::kPoBox);
  int words = 3;
  if (k < 0) {
    const ParseString uc = Upper(c);
    // In "HIGHWAY P BOX 12" the P names the road, so "P BOX" is not tried and BOX alone is
    // matched.
    const bool highwayP = d.EqualsCString("P") &&
                          (uc.EqualsCString("HIGHWAY") || uc.EqualsCString("ROAD") ||
                           uc.EqualsCString("ROUTE"));
    phrase = zeroToO(Join(a, {&d, &e}));
    k = (d.IsEmpty() || highwayP) ? -1 : Find(phrase, UsDeliverySet::kPoBox);
    words = 2;
  }
  if (k < 0) {
    phrase = zeroToO(Join(a, {&e}));
    k = Find(phrase, UsDeliverySet::kPoBox);
    words = 1;
    if (k < 0) return false;
    if (Upper(e).EqualsCString("BOX")) {
      // BOX is left alone when it forms a unit designator with the word before it.
      ParseString unit(a, d);
      unit.AppendChar(' ').AppendCString("BOX");
      if (!d.IsEmpty() && Find(unit, UsKeywordSetIndex::kUnitDesignators) >= 0) return false;
    }
  }
  const ParseString* ws[3] = {&e, &d, &c};
  for (int j = 0; j < words; ++j) w.DropBack(static_cast<std::uint32_t>(ws[j]->GetLength()));
  phrase.Trim();
  box[B::kDesignator].Assign(phrase);
  box[B::kStdDesignator].AssignCString("PO BOX");
  box[B::kNumber].Assign(number);
  box.m_bNoNumber = noNumber ? 1 : 0;
  box.m_bFound = 1;
  box.m_bNonStdDesignator = NonStandard(UsDeliverySet::kPoBox, k, "PO BOX") ? 1 : 0;
  line.Assign(w);
  found[1] = 1;
  return true;
}

}  // namespace QV
