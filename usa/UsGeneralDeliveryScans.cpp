// UsGeneralDeliveryScans: general delivery, urbanizations and hyphenated
// house numbers.
#include <initializer_list>

#include "usa/StreetWordHelpers.h"
#include "usa/UsDeliveryScans.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

using S = UsSpanishFormParts;

// Takes general delivery phrases, urbanization names and hyphenated house numbers out of a US
// address line and stores them in the parts objects. Front scans try the words that open the line,
// back scans those that end it, and phrases are checked against keyword sets or LookupNameKind. A
// scan leaves everything alone when its target is already filled, so the order in which a caller
// runs the scans matters. On a hit the line loses the words taken, and found[0] or found[1] marks
// the front or the back.
ParseString Join(ZBRL::Allocator* a, std::initializer_list<const ParseString*> words) {
  ParseString p(a);
  for (const ParseString* w : words) {
    if (w->IsEmpty()) continue;
    if (!p.IsEmpty()) p.AppendChar(' ');
    p.Append(*w);
  }
  return p;
}

std::int32_t Kind(const ParseString& text) {
  ParseString copy(text.GetAllocator(), text);
  return LookupNameKind(copy);
}

// Kind 2 is not among these; the two urbanization scans from the back hold a phrase of kind 2 only
// as a fallback.
bool Front147(std::int32_t k) { return k == 1 || k == 4 || k == 7; }

// Writes nothing until the phrase is found, so callers can try several phrases on the same parts.
// m_bNonStdDesignator becomes 0 only if the matched keyword itself reads GENERAL DELIVERY.
bool RecordGeneralDelivery(UsGeneralDeliveryParts& gd, const ParseString& phrase) {
  using G = UsGeneralDeliveryParts;
  const std::int32_t k = FindKeyword(phrase, UsKeywordSets[UsDeliverySet::kGeneralDelivery]);
  if (k < 0) return false;
  gd[G::kDesignator].Assign(phrase);
  gd[G::kStdDesignator].AssignCString("GENERAL DELIVERY");
  gd.m_bFound = 1;
  gd.m_bNonStdDesignator =
      UsKeywordSetEntry(UsKeywordSets[UsDeliverySet::kGeneralDelivery], k)
              .EqualsCString("GENERAL DELIVERY")
          ? 0
          : 1;
  return true;
}

}  // namespace

bool ScanGeneralDeliveryFront(ParseString& line, UsGeneralDeliveryParts& gd, std::uint8_t* found) {
  if (line.IsEmpty() || gd.m_bFound != 0) return false;
  ZBRL::Allocator* a = line.GetAllocator();
  line.Trim();
  ParseString w1(a), w2(a), w3(a);
  line.SplitFromFront(ParseString::kSeparators, &w1, &w2, &w3, nullptr);
  // The longest phrase goes first, so a shorter keyword cannot take just part of it. Words are
  // dropped with their own lengths because the joined phrase may differ from the line in its
  // separators.
  for (int n = 3; n >= 1; --n) {
    const ParseString phrase = n == 3 ? Join(a, {&w1, &w2, &w3}) : n == 2 ? Join(a, {&w1, &w2})
                                                                          : Join(a, {&w1});
    if (phrase.IsEmpty() || !RecordGeneralDelivery(gd, phrase)) continue;
    const ParseString* words[3] = {&w1, &w2, &w3};
    for (int k = 0; k < n; ++k) line.DropFront(words[k]->GetLength());
    found[0] = 1;
    return true;
  }
  return false;
}

bool ScanGeneralDeliveryBack(ParseString& line, UsGeneralDeliveryParts& gd, std::uint8_t* found) {
  if (line.IsEmpty() || gd.m_bFound != 0) return false;
  ZBRL::Allocator* a = line.GetAllocator();
  line.Trim();
  ParseString w1(a), w2(a), w3(a);
  line.SplitFromBack(ParseString::kSeparators, &w1, &w2, &w3, nullptr);
  for (int n = 3; n >= 1; --n) {
    // A last word alone is not tried after a word of the unit class, since it may be the value of
    // that unit.
    if (n == 1 && HasWordClass(w2, UsWordClassBit::kUnit)) break;
    const ParseString phrase = n == 3 ? Join(a, {&w1, &w2, &w3}) : n == 2 ? Join(a, {&w2, &w3})
                                                                          : Join(a, {&w3});
    if (phrase.IsEmpty() || !RecordGeneralDelivery(gd, phrase)) continue;
    const ParseString* words[3] = {&w3, &w2, &w1};
    for (int k = 0; k < n; ++k) line.DropBack(static_cast<std::uint32_t>(words[k]->GetLength()));
    found[1] = 1;
    return true;
  }
  return false;
}

// Puts each urbanization keyword in front of the word in turn, so a name known only in that form
// still counts. An entry of length 0 must end the set.
bool IsNameAfterUrbanizationWord(const ParseString& word) {
  if (word.IsEmpty()) return false;
  const UsKeywordSet& set = UsKeywordSets[UsDeliverySet::kUrbanizationWords];
  for (std::int32_t k = 0; UsKeywordSetEntry(set, k).GetLength() > 0; ++k) {
    ParseString p(word.GetAllocator(), UsKeywordSetEntry(set, k));
    p.AppendChar(' ').Append(word);
    p.Trim();
    if (!p.IsEmpty() && Front147(Kind(p))) return true;
  }
  return false;
}

// Gathers up to four leading words in p and keeps the remainder in q. The line and the parts
// change only once a name is found.
bool ScanUrbanizationFront(ParseString& line, UsSpanishFormParts& sp, std::uint8_t* found) {
  if (!sp[S::kUrbanization].IsEmpty() || !sp[S::kUrbanizationText].IsEmpty() || line.IsEmpty() ||
      (line.CharAt(0) >= '0' && line.CharAt(0) <= '9')) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString q(a, line);
  ParseString w[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  q.SplitFromFront(ParseString::kSeparators, &w[0], &w[1], &w[2], &w[3]);
  ParseString p(a, w[0]);
  q.DropFront(w[0].GetLength());
  int n = 1;
  for (int k = 1; k < 4; ++k) {
    // A word that starts with a digit ends the phrase: URB LAS LOMAS 12 gives URB LAS LOMAS with n
    // at 3, and 12 stays in q.
    if (w[k].IsEmpty() || (w[k].CharAt(0) >= '0' && w[k].CharAt(0) <= '9')) break;
    p.AppendChar(' ').Append(w[k]);
    q.DropFront(w[k].GetLength());
    ++n;
  }
  ParseString name(a), rest(a);
  std::int32_t kind = Kind(p);
  bool named = false;
  if (Front147(kind)) {
    name.Assign(p);
    rest.Assign(q);
    named = true;
  } else if (FindKeyword(w[0], UsKeywordSets[UsDeliverySet::kUrbanizationWords]) >= 0) {
    p.DropFront(w[0].GetLength());
    kind = Kind(p);
    if (Front147(kind)) {
      name.Assign(w[0]).AppendChar(' ').Append(p);
      rest.Assign(q);
      named = true;
    }
  }
  if (!named && (n == 3 || n == 4)) {
    // Words go back from the end of p to the front of q one at a time, with a lookup after each.
    // Four words taken from the line allow two such steps, three allow one, and fewer allow none.
    for (int give = 0; give < (n == 4 ? 2 : 1) && !named; ++give) {
      ParseString last(a);
      p.SplitFromBack(" ", &last, nullptr, nullptr, nullptr);
      p.DropBack(static_cast<std::uint32_t>(last.GetLength()));
      ParseString moved(a, last);
      moved.AppendChar(' ').Append(q);
      q.Assign(moved);
      q.Trim();
      kind = Kind(p);
      if (Front147(kind)) {
        name.Assign(p);
        rest.Assign(q);
        named = true;
      }
    }
  }
  if (!named) return false;
  line.Assign(rest);
  sp.m_i32UrbanizationKind = kind;
  sp.m_abFlags[S::kUrbanizationFound] = 1;
  sp.m_abFlags[S::kFormFound] = 1;
  if (!line.IsEmpty()) sp.m_abFlags[S::kLineTextRemains] = 1;
  if (kind == 4) name.PrependCString("URB ");
  sp[S::kUrbanization].Assign(name);
  found[0] = 1;
  return true;
}

// Moves words from the end of w to the front of t and looks t up after each, so a later hit is a
// longer phrase and replaces an earlier one of its sort. The choice between the candidates waits
// until w is used up.
bool ScanUrbanizationBack(ParseString& line, UsSpanishFormParts& sp, std::uint8_t* found) {
  if (!sp[S::kUrbanization].IsEmpty() || !sp[S::kUrbanizationText].IsEmpty() || line.IsEmpty()) {
    return false;
  }
  ZBRL::Allocator* a = line.GetAllocator();
  const bool slot7Empty = sp[S::kStreetName].IsEmpty();
  ParseString w(a, line), d(a), t(a);
  // While no street name is stored, leading number words wait in d, so the word counts below leave
  // them out; they rejoin the rest after the walk.
  if (slot7Empty && line.CharAt(0) >= '0' && line.CharAt(0) <= '9') {
    for (;;) {
      ParseString first(a);
      w.SplitFromFront(" ", &first, nullptr, nullptr, nullptr);
      if (first.IsEmpty() || !(first.CharAt(0) >= '0' && first.CharAt(0) <= '9')) break;
      d.Append(first).AppendChar(' ');
      w.DropFront(first.GetLength());
    }
    d.Trim();
    w.Trim();
  }
  ParseString bestRest(a), bestName(a), fallbackRest(a), fallbackName(a), wordRest(a), wordName(a);
  std::int32_t bestKind = 0;
  bool haveBest = false, haveFallback = false, haveWord = false;
  for (;;) {
    ParseString v(a);
    w.SplitFromBack(ParseString::kSeparators, &v, nullptr, nullptr, nullptr);
    if (v.IsEmpty()) break;
    w.DropBack(static_cast<std::uint32_t>(v.GetLength()));
    ParseString joined(a, v);
    joined.AppendChar(' ').Append(t);
    joined.Trim();
    t.Assign(joined);
    const std::int32_t k = Kind(t);
    if (k == 1 || k == 2 || k == 4 || k == 7) {
      // Without a street name, a best name must leave two words: CALLE LUNA LAS LOMAS may give LAS
      // LOMAS, but LUNA LAS LOMAS leaves one and yields a fallback. A fallback also cancels a
      // shorter best name.
      if ((slot7Empty && CountTokens(w) < 2) || !(k == 1 || k == 4)) {
        fallbackRest.Assign(w);
        fallbackName.Assign(t);
        haveFallback = true;
        haveBest = false;
      } else {
        bestRest.Assign(w);
        bestName.Assign(t);
        bestKind = k;
        haveBest = true;
      }
    }
    // A phrase that opens with an urbanization word is held even if the lookup does not know it,
    // but only while no best name stands.
    if (CountTokens(t) >= 2 && !(haveBest && (bestKind == 1 || bestKind == 4)) &&
        FindKeyword(v, UsKeywordSets[UsDeliverySet::kUrbanizationWords]) >= 0 &&
        (!slot7Empty || CountTokens(w) >= 2)) {
      wordRest.Assign(w);
      wordName.Assign(t);
      haveWord = true;
    }
  }
  if (haveWord && !(haveBest && (bestKind == 1 || bestKind == 4))) {
    bestRest.Assign(wordRest);
    bestName.Assign(wordName);
    // Kind 1 keeps the URB prefix below from being added to a phrase that already opens with an
    // urbanization word.
    bestKind = 1;
    haveBest = true;
  }
  if (!d.IsEmpty()) {
    if (haveBest) {
      ParseString r(a, d);
      if (!bestRest.IsEmpty()) r.AppendChar(' ').Append(bestRest);
      bestRest.Assign(r);
    }
    if (haveFallback) {
      ParseString r(a, d);
      if (!fallbackRest.IsEmpty()) r.AppendChar(' ').Append(fallbackRest);
      fallbackRest.Assign(r);
    }
  }
  if (haveBest && CountTokens(bestName) >= 2) {
    line.Assign(bestRest);
    sp.m_abFlags[S::kUrbanizationFound] = 1;
    sp.m_abFlags[S::kFormFound] = 1;
    sp.m_i32UrbanizationKind = bestKind;
    if (bestKind == 4) bestName.PrependCString("URB ");
    sp[S::kUrbanization].Assign(bestName);
  } else if (haveFallback && fallbackName.Equals(line) && IsNameAfterUrbanizationWord(fallbackName)) {
    // A fallback counts only if it is the whole line and is known behind an urbanization word; it
    // goes to the text slot and does not set kFormFound.
    sp[S::kUrbanizationText].Assign(fallbackName);
    line.Clear();
    sp.m_abFlags[S::kUrbanizationFound] = 1;
  } else {
    return false;
  }
  found[1] = 1;
  return true;
}

// Walks back like ScanUrbanizationBack, but can stop early at a word that turns a held name into
// an unknown phrase. The value behind deSwitch may already be set on entry, and a null pointer
// turns the DE rule off.
bool ExtractUrbanizationBack(ParseString& line, ParseString& name, std::uint8_t* found,
                             std::uint8_t* deSwitch) {
  if (line.IsEmpty() || !name.IsEmpty()) return false;
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w(a, line), t(a);
  w.Trim();
  // A rest of "A 12 ..." (a one-letter word and a number) must keep more words.
  std::uint32_t minRest = 2;
  {
    ParseString first(a), second(a);
    w.SplitFromFront(ParseString::kSeparators, &first, &second, nullptr, nullptr);
    // In A 12 LAS LOMAS the name LAS LOMAS is refused, because its rest A 12 has two words and
    // needs four.
    if (first.GetLength() == 1 && !second.IsEmpty() && second.IsAllDigits()) minRest = 4;
  }
  ParseString bestRest(a), bestName(a), fallbackRest(a), fallbackName(a);
  bool haveBest = false, haveFallback = false, check = false;
  for (;;) {
    ParseString v(a);
    w.SplitFromBack(ParseString::kSeparators, &v, nullptr, nullptr, nullptr);
    if (v.IsEmpty()) {
      check = haveBest;
      break;
    }
    w.DropBack(static_cast<std::uint32_t>(v.GetLength()));
    ParseString joined(a, v);
    joined.AppendChar(' ').Append(t);
    joined.Trim();
    t.Assign(joined);
    ParseString upper(a, v);
    upper.ToUpper();
    const bool isUrb = upper.EqualsCString("URB");
    const std::int32_t k = Kind(t);
    if (w.IsEmpty()) {
      // The last word: a word that names nothing ends the walk on a name held.
      if (k == 0 && haveBest) check = true;
      // Here the phrase spans the whole line and is not recorded, as no rest would remain; a name
      // held earlier can still stand.
      if (check) break;
      continue;
    }
    if (isUrb) {
      bestRest.Assign(w);
      bestName.Assign(t);
      haveBest = true;
      check = true;
      break;
    }
    if (Front147(k)) {
      bestRest.Assign(w);
      bestName.Assign(t);
      haveBest = true;
      if (k == 7 && deSwitch != nullptr) *deSwitch = 1;
    } else if (k == 2) {
      fallbackRest.Assign(w);
      fallbackName.Assign(t);
      haveFallback = true;
      haveBest = false;
    } else if (k == 0) {
      // After a name of kind 7, a DE in front joins the name although the longer phrase is
      // unknown; clearing the switch uses this permission up.
      if (deSwitch != nullptr && *deSwitch != 0 && upper.EqualsCString("DE")) {
        *deSwitch = 0;
        bestRest.Assign(w);
        bestName.Assign(t);
        haveBest = true;
      } else if (haveBest) {
        check = true;
        break;
      }
    }
  }
  if (check && haveBest && CountTokens(bestRest) >= minRest) {
    line.Assign(bestRest);
    name.Assign(bestName);
    found[1] = 1;
    return true;
  }
  if (!haveFallback) return false;
  if (CountTokens(fallbackName) == 1 && fallbackName.TestWordClass(0x80) != 0) return false;
  if (CountTokens(fallbackRest) < minRest) return false;
  ParseString last(a);
  fallbackRest.SplitFromBack(ParseString::kSeparators, &last, nullptr, nullptr, nullptr);
  if (!last.IsEmpty() &&
      FindKeyword(last, UsKeywordSets[UsDeliverySet::kUrbanizationDesignators]) >= 0) {
    fallbackRest.DropBack(static_cast<std::uint32_t>(last.GetLength()));
    fallbackRest.Trim();
    ParseString moved(a, last);
    moved.AppendChar(' ').Append(fallbackName);
    fallbackName.Assign(moved);
  } else if (!IsNameAfterUrbanizationWord(fallbackName)) {
    return false;
  }
  line.Assign(fallbackRest);
  name.Assign(fallbackName);
  found[1] = 1;
  return true;
}

// Needs the designator and number of unit entries 0 and 1 to be empty, then turns 12-34 into
// primary number 12 and unit # 34.
bool SplitHyphenatedNumber(UsLineParts& street, UsUnitParts& units) {
  ParseString& number = street[UsLineParts::kPrimaryNumber];
  if (number.IsEmpty() || number.FindChar('-') < 0) return false;
  for (std::size_t e : {0u, 1u}) {
    if (!units.Entry(e, UsUnitParts::kDesignator).IsEmpty() ||
        !units.Entry(e, UsUnitParts::kNumber).IsEmpty()) {
      return false;
    }
  }
  ZBRL::Allocator* a = number.GetAllocator();
  ParseString left(a), right(a);
  const std::int32_t hyphen = number.FindChar('-');
  left.AssignSubstring(&number, 0, static_cast<std::uint32_t>(hyphen));
  right.AssignSubstring(&number, static_cast<std::uint32_t>(hyphen + 1),
                        static_cast<std::uint32_t>(number.GetLength() - hyphen - 1));
  // A single letter in front, as in A-12, keeps the number whole; this is tested before any part
  // is written.
  if (left.GetLength() == 1 && left.IsAllLetters()) return false;
  number.Assign(left);
  street[UsLineParts::kStdPrimaryNumber].Assign(left);
  units.Entry(0, UsUnitParts::kNumber).Assign(right);
  units.Entry(0, UsUnitParts::kDesignator).AssignCString("#");
  units.Entry(0, UsUnitParts::kStdDesignator).AssignCString("#");
  street.m_bNumberSplitAtHyphen = 1;
  return true;
}

}  // namespace QV
