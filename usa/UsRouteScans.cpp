// UsRouteScans: highway contracts, rural routes and military addresses.
#include <initializer_list>

#include "usa/StreetWordHelpers.h"
#include "usa/UsDeliveryScans.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

using R = UsRouteParts;

ParseString Upper(const ParseString& s) {
  ParseString u(s.GetAllocator(), s);
  u.ToUpper();
  return u;
}
bool IsBoxWord(const ParseString& w) {
  const ParseString u = Upper(w);
  return u.EqualsCString("BOX") || u.EqualsCString("BUZON");
}
bool Number(const ParseString& w, bool ordinal = false) {
  ParseString c(w.GetAllocator(), w);
  return IsDesignatorNumber(c, ordinal);
}
bool InSet(const ParseString& w, int set) {
  return !w.IsEmpty() && FindKeyword(w, UsKeywordSets[set]) >= 0;
}

// The first box word among w1, w2, w3: the words before it are the route
// number. Drops the words taken; false when none is a box word.
bool TakeBoxWord(ParseString& line, const char* separators, ParseString& number,
                 ParseString& boxWord) {
  // With "12 B BOX 7" the loop stops at k = 2: number becomes "12 B", boxWord "BOX", and "7" stays
  // in line. A box word standing first gives true with an empty number, which the callers must
  // allow for.
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w[3] = {ParseString(a), ParseString(a), ParseString(a)};
  line.SplitFromFront(separators, &w[0], &w[1], &w[2], nullptr);
  for (int k = 0; k < 3; ++k) {
    if (!IsBoxWord(w[k])) continue;
    // The outputs and line change only after a hit, so a caller can try again with other
    // separators on the same text.
    number.Clear();
    for (int j = 0; j < k; ++j) {
      if (j > 0) number.AppendChar(' ');
      number.Append(w[j]);
    }
    boxWord.Assign(w[k]);
    for (int j = 0; j <= k; ++j) line.DropFront(w[j].GetLength());
    return true;
  }
  return false;
}

}  // namespace

// Reads the line from the front as keyword phrase, route number, box word and box number. It works
// on line itself, which is trimmed even when the scan then refuses; once the keyword phrase is
// found the result is true, even without a route or box number.
bool ScanHighwayContract(ZBRL::Allocator* a, ParseString& line, UsRouteParts& route,
                         std::uint8_t* found) {
  if (line.IsEmpty() || route.m_bFound != 0) return false;
  line.Trim();
  const ParseString upper = Upper(line);
  // These are substring tests over the whole line, so a longer word such as CASABLANCA also keeps
  // the line from being read as a highway contract.
  if (upper.Find("CALLE") >= 0 || upper.Find("CASA") >= 0) return false;
  ParseString phrase(a);
  if (!FindLeadingKeywordPhrase(a, line, phrase, UsKeywordSets[UsDeliverySet::kHighwayContract],
                                nullptr, " ", ParseString::kSeparators, true)) {
    return false;
  }
  route[R::kDesignator].Assign(phrase);
  route[R::kStdDesignator].AssignCString("HC");
  route.m_bFound = 1;
  route.m_bNonStdDesignator = Upper(phrase).EqualsCString("HC") ? 0 : 1;
  ParseString number(a), boxWord(a);
  if (TakeBoxWord(line, " ,", number, boxWord) ||
      TakeBoxWord(line, ParseString::kSeparators, number, boxWord)) {
    route[R::kNumber].Assign(number);
    route[R::kBoxDesignator].Assign(boxWord);
    route[R::kStdBoxDesignator].AssignCString("BOX");
  } else {
    ParseString w1(a);
    line.SplitFromFront(ParseString::kSeparators, &w1, nullptr, nullptr, nullptr);
    if (Number(w1)) {
      route[R::kNumber].Assign(w1);
      line.DropFront(w1.GetLength());
    }
  }
  // The box number is read whether or not a box word was seen, so "HC 12 34" gives route number 12
  // and box number 34.
  ParseString w1(a), w2(a), w3(a);
  line.SplitFromFront(" ,", &w1, &w2, &w3, nullptr);
  ParseString& box = route[R::kBoxNumber];
  // Up to three number words in a row form the box number; each test sits inside the one before,
  // so the run ends at the first word that fails. Trim removes the blank left when the run is
  // shorter than three.
  if (Number(w1)) {
    box.Assign(w1).AppendChar(' ');
    line.DropFront(w1.GetLength());
    if (Number(w2)) {
      box.Append(w2).AppendChar(' ');
      line.DropFront(w2.GetLength());
      if (Number(w3)) {
        box.Append(w3);
        line.DropFront(w3.GetLength());
      }
    }
    box.Trim();
  } else if (!w1.IsEmpty() && w2.IsEmpty()) {
    // A word that is not a number is accepted only when nothing follows it: "ABC" alone becomes
    // the box number, while "ABC DEF" stays in line and sets m_bNoBoxNumber.
    box.Assign(w1);
    line.DropFront(w1.GetLength());
  } else {
    route.m_bNoBoxNumber = 1;
  }
  found[0] = 1;
  return true;
}

// All parsing happens on the copy w and the local strings n, b and x; line and route are written
// only after the last refusal, so a false result leaves both as they were.
bool ScanRuralRoute(ZBRL::Allocator* a, ParseString& line, UsRouteParts& route,
                    UsLineParts& street, std::uint8_t* found) {
  if (line.IsEmpty() || route.m_bFound != 0) return false;
  ParseString w(a, line);
  w.Trim();
  ParseString phrase(a);
  if (!FindLeadingKeywordPhrase(a, w, phrase, UsKeywordSets[UsDeliverySet::kRuralRoute], nullptr,
                                " ", ParseString::kSeparators, true) &&
      !FindLeadingKeywordPhrase(a, w, phrase, UsKeywordSets[UsDeliverySet::kRuralWord], nullptr,
                                " ", ParseString::kSeparators, true)) {
    return false;
  }
  // The box text can sit in the street record's primary number instead of the line. It is borrowed
  // only if the four other street parts tested are empty: with "2" left in w and a primary number
  // of "BOX 15", w becomes "2 BOX 15".
  const bool boxInNumber = street[UsLineParts::kPreDirectional].IsEmpty() &&
                           street[UsLineParts::kStreetName].IsEmpty() &&
                           street[UsLineParts::kSuffix].IsEmpty() &&
                           street[UsLineParts::kPostDirectional].IsEmpty() &&
                           Upper(street[UsLineParts::kPrimaryNumber]).Find("BOX") >= 0;
  if (boxInNumber) {
    w.AppendChar(' ').Append(street[UsLineParts::kPrimaryNumber]);
    w.Trim();
  }
  ParseString n(a), b(a), x(a);
  if (!TakeBoxWord(w, " ,", n, b)) {
    ParseString w1(a), w2(a);
    w.SplitFromFront(" ,", &w1, &w2, nullptr, nullptr);
    if (Number(w1) && Number(w2)) {
      ParseString u = Upper(w1);
      const std::int32_t before = u.GetLength();
      if (u.Find("BOX") >= 0) {
        u.DropBack(3);
      } else if (u.Find("BX") >= 0) {
        u.DropBack(2);
      }
      if (u.GetLength() != before) {
        n.Assign(u);
        w.DropFront(u.GetLength());
      } else {
        n.Assign(w1);
        w.DropFront(w1.GetLength());
      }
    } else if (Number(w1)) {
      n.Assign(w1);
      w.DropFront(w1.GetLength());
    }
  }
  ParseString w1(a), w2(a), w3(a);
  w.SplitFromFront(" ,", &w1, &w2, &w3, nullptr);
  ParseString half(a);
  // A longer word also passes as a box number when its first half is digits: "123AB" has length 5,
  // so half is "12" and the word is accepted.
  if (w1.GetLength() > 3) half.AssignSubstring(&w1, 0, static_cast<std::uint32_t>(w1.GetLength() / 2));
  if (Number(w1, true) || (w1.GetLength() > 3 && half.IsAllDigits())) {
    x.Assign(w1);
    // The blank is put in only when w2 holds a slash or a third word follows: "12 1/2" keeps its
    // gap while "12 B" is joined to "12B", provided the second word passes the number test.
    if (w2.FindChar('/') >= 0 || !w3.IsEmpty()) x.AppendChar(' ');
    w.DropFront(w1.GetLength());
    if (Number(w2, true)) {
      x.Append(w2).AppendChar(' ');
      w.DropFront(w2.GetLength());
      if (Number(w3, true)) {
        x.Append(w3);
        w.DropFront(w3.GetLength());
      }
    }
    x.Trim();
  }
  if (n.IsEmpty()) return false;
  // Once w is used up, the borrowed text belongs to the route and is cleared from street so that
  // it is not held twice. If street then has no text at all, its flags are reset too.
  if (w.IsEmpty() && boxInNumber) {
    street[UsLineParts::kPrimaryNumber].Clear();
    if (street.IsEmpty()) {
      street.m_bOrdinalConverted = street.m_bSpanishFormA = street.m_bSpanishFormB = 0;
      street.m_bPreDirectionalStandardised = street.m_bPreDirectional2Standardised = 0;
      street.m_bSuffixIsStandard = street.m_bPostDirectionalStandardised = 0;
      street.m_bPostDirectional2Standardised = street.m_bDirectionalWordTaken = 0;
      street.m_bGridAddress = street.m_bNumberSplitAtHyphen = street.m_bNoBlankBeforeSuffix = 0;
      street.m_bNumberLettersSplit = street.m_bNumberAfterStreet = 0;
      street.m_bLineConsumed = 0;
    }
  }
  // One leftover word refuses the route, whereas two or more are accepted and handed back through
  // line.
  if (CountTokens(w) == 1) return false;
  route.m_bFound = 1;
  route.m_bNonStdDesignator = Upper(phrase).EqualsCString("RR") ? 0 : 1;
  route[R::kDesignator].Assign(phrase);
  route[R::kStdDesignator].AssignCString("RR");
  route[R::kNumber].Assign(n);
  if (!b.IsEmpty()) {
    route[R::kBoxDesignator].Assign(b);
    route[R::kStdBoxDesignator].AssignCString("BOX");
  }
  if (x.IsEmpty()) {
    route.m_bNoBoxNumber = 1;
  } else {
    route[R::kBoxNumber].Assign(x);
  }
  line.Assign(w);
  found[0] = 1;
  return true;
}

// Once the first word is a unit, CMR or PSC keyword the result is true; a missing number shows
// only as an empty slot or in m_bNoBox.
bool ScanMilitary(ParseString& line, UsMilitaryParts& m, std::uint8_t* found) {
  using M = UsMilitaryParts;
  if (line.IsEmpty() || m.m_bFound != 0) return false;
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w(a, line);
  w.Trim();
  ParseString x[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  w.SplitFromFront(ParseString::kSeparators, &x[0], &x[1], &x[2], &x[3]);
  const char* standard = nullptr;
  if (InSet(x[0], UsDeliverySet::kUnit)) {
    m.m_bUnit = 1;
    standard = "UNIT";
  } else if (InSet(x[0], UsDeliverySet::kCmr)) {
    m.m_bCmr = 1;
    standard = "CMR";
  } else if (InSet(x[0], UsDeliverySet::kPsc)) {
    m.m_bPsc = 1;
    standard = "PSC";
  } else {
    return false;
  }
  w.DropFront(x[0].GetLength());
  m[M::kDesignator].Assign(x[0]);
  m[M::kStdDesignator].AssignCString(standard);
  m.m_bFound = 1;
  if (Number(x[1])) {
    ParseString n(a, x[1]);
    n.Trim();
    m[M::kNumber].Assign(n);
    w.DropFront(x[1].GetLength());
  } else if (Upper(w).Find("BOX") >= 0) {
    ParseString u[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
    w.SplitFromFront(ParseString::kSeparators, &u[0], &u[1], &u[2], &u[3]);
    // boxAt is the count of words before BOX: "A 4 BOX 7" gives 2 and the number "A 4". If none of
    // the four words is BOX itself, as when it comes later or inside a longer word, it stays 4 and
    // all four go to the number.
    int boxAt = 4;
    for (int k = 0; k < 4; ++k) {
      if (Upper(u[k]).EqualsCString("BOX")) {
        boxAt = k;
        break;
      }
    }
    ParseString& n = m[M::kNumber];
    for (int k = 0; k < boxAt; ++k) {
      if (k > 0) n.AppendChar(' ');
      n.Append(u[k]);
      w.DropFront(u[k].GetLength());
    }
  }
  ParseString y[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  w.SplitFromFront(ParseString::kSeparators, &y[0], &y[1], &y[2], &y[3]);
  if (!InSet(y[0], UsDeliverySet::kBoxWords)) {
    m.m_bNoBox = 1;
  } else {
    m[M::kBoxDesignator].Assign(y[0]);
    m[M::kStdBoxDesignator].AssignCString("BOX");
    w.DropFront(y[0].GetLength());
    if (Number(y[1])) {
      ParseString n(a, y[1]);
      n.Trim();
      m[M::kBoxNumber].Assign(n);
      w.DropFront(y[1].GetLength());
    } else if (y[1].EqualsCString("#") && Number(y[2])) {
      ParseString n(a, y[2]);
      n.Trim();
      m[M::kBoxNumber].Assign(n);
      w.DropFront(y[1].GetLength());
      w.DropFront(y[2].GetLength());
    } else {
      // The box word stays recorded and dropped here, so m_bNoBox means that no box number was
      // read, not that no box word was seen.
      m.m_bNoBox = 1;
    }
  }
  line.Assign(w);
  found[0] = 1;
  return true;
}

}  // namespace QV
