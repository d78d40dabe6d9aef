// UsHouseNumberScan: the house number at the front of a street line.
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordRewrites.h"

namespace QV {

namespace {

// Takes the house number off the front of a street line, including numbers written in several
// words with compass letters, as a range or with a hyphen. The scan splits a working copy into
// four words, tries the multi-word patterns in a fixed order and falls back to the first word
// alone. It then drops the words used, passes on a directional cut from the number and writes the
// parts. The caller's line is replaced last, so an early return leaves the line and the parts as
// they were.
bool IsCompassLetter(char c) { return c == 'E' || c == 'N' || c == 'S' || c == 'W'; }

bool NumberLike(const ParseString& w) {
  ParseString copy(w.GetAllocator(), w);
  return IsDesignatorNumber(copy, false);
}

bool AllDigits(const ParseString& w) {
  ParseString copy(w.GetAllocator(), w);
  return copy.IsAllDigits();
}

bool AlnumWithDigit(const ParseString& w) {
  ParseString copy(w.GetAllocator(), w);
  return copy.IsAlnumWithDigit();
}

// The first or last character of the word begins a compass word.
bool StartsCompass(const ParseString& w) {
  const char c = w.CharAt(0);
  return IsCompassLetter(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
}
bool EndsCompass(const ParseString& w) {
  const char c = w.LastChar();
  return IsCompassLetter(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
}

bool StreetType(const ParseString& w) { return HasWordClass(w, UsWordClassBit::kStreetType); }

// The letter form of a compass word ("NORTH" → "N").
ParseString LetterForm(const ParseString& w) {
  ByteString text(w.GetAllocator(), w.GetText());
  AbbreviateCompassWords(text);
  ParseString out(w.GetAllocator());
  out.AssignByteString(text);
  return out;
}

// The first four words of the working line.
struct FourWords {
  explicit FourWords(ZBRL::Allocator* a) : w{ParseString(a), ParseString(a), ParseString(a), ParseString(a)} {}
  void Split(const ParseString& line, const char* separators) {
    line.SplitFromFront(separators, &w[0], &w[1], &w[2], &w[3]);
  }
  ParseString w[4];
};

}  // namespace

// A true result does not prove that a number was taken: two early exits return true with nothing
// written. found[0] is set only when the primary number has been stored.
bool ScanPrimaryNumberFront(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                            std::uint8_t* found, UsTableHandle tables, bool puertoRico) {
  if (line.IsEmpty() || !parts[UsLineParts::kPrimaryNumber].IsEmpty()) return false;
  ParseString work(allocator, line);
  work.Trim();
  FourWords words(allocator);
  words.Split(work, " ,");
  ParseString* w = words.w;
  ParseString upperB(allocator, w[1]);
  upperB.ToUpper();
  if (upperB.EqualsCString("&") || upperB.EqualsCString("AND") ||
      (w[0].GetLength() == 1 && w[1].GetLength() == 1 && ParseString(allocator, w[0]).IsAllLetters() &&
       ParseString(allocator, w[1]).IsAllLetters())) {
    return false;
  }
  ParseString designator(allocator);
  if (FindKeyword(w[0], UsKeywordSets[UsKeywordSetIndex::kNumberDesignators]) >= 0) {
    designator.Assign(w[0]);
    work.DropFront(w[0].GetLength());
    // The designator was word 0, so the words must be split again for the number to be there.
    words.Split(work, " ,");
  }
  if (!NumberLike(w[0])) words.Split(work, ParseString::kSeparators);
  ParseString number(allocator);
  int used = 0;
  const ParseString &a = w[0], &b = w[1], &c = w[2], &d = w[3];
  // The longer compass patterns must come before the two-word one below. N 65 W 1234 becomes
  // N65W1234 here, while the later test of a compass word and digits would stop at N65.
  if (AllDigits(d) && IsCompassWord(c) && AllDigits(b) && IsCompassWord(a)) {
    number.Assign(LetterForm(a)).Append(b).Append(LetterForm(c)).Append(d);
    used = 4;
  } else if (AllDigits(c) && IsCompassWord(b) && AlnumWithDigit(a) && StartsCompass(a)) {
    number.Assign(a).Append(LetterForm(b)).Append(c);
    used = 3;
  } else if (AlnumWithDigit(c) && StartsCompass(c) && AllDigits(b) && IsCompassWord(a)) {
    number.Assign(LetterForm(a)).Append(b).Append(c);
    used = 3;
  } else if (AllDigits(c) && AlnumWithDigit(b) && EndsCompass(b) && IsCompassWord(a)) {
    number.Assign(LetterForm(a)).Append(b).Append(c);
    used = 3;
  } else if (AlnumWithDigit(a) && AlnumWithDigit(b) && StartsCompass(a) && StartsCompass(b)) {
    number.Assign(a).Append(b);
    used = 2;
  } else if (AllDigits(b) && IsCompassWord(a)) {
    number.Assign(LetterForm(a)).Append(b);
    used = 2;
  } else if (NumberLike(a) && NumberLike(b) && IsLowerNumberThan(a, b)) {
    // Both numbers are kept only if enough text follows. 100 102 MAIN ST has 15 characters, at
    // least 3 + 3 + 6 = 12, so the number is 100 102; 100 102 ST has 10 and gives just 100.
    if (static_cast<std::int64_t>(work.GetLength()) >=
        static_cast<std::int64_t>(a.GetLength()) + b.GetLength() + 6) {
      number.Assign(a).AppendChar(' ').Append(b);
      used = 2;
    } else {
      number.Assign(a);
      used = 1;
    }
  } else if (b.EqualsCString("-") && AllDigits(a) && AllDigits(c) &&
             (d.IsEmpty() || !StreetType(d))) {
    number.Assign(a).AppendChar('-').Append(c);
    used = 3;
  } else if (AllDigits(a) && AllDigits(b) && (AllDigits(c) || AlnumWithDigit(c)) &&
             (d.IsEmpty() || StreetType(d))) {
    // The third word is left in the line as the street: 34 12 5 ST gives 34-12 and keeps 5 ST.
    number.Assign(a).AppendChar('-').Append(b);
    used = 2;
  }
  ParseString directional(allocator);
  if (used == 0) {
    if (!NumberLike(a)) return false;
    ParseString letters(allocator, a);
    if (letters.IsAllLetters()) return true;
    const char last = work.LastChar();
    if (!puertoRico && parts.m_bLineConsumed != 0 && last >= '0' && last <= '9' &&
        StreetType(b) && FindKeyword(b, UsKeywordSets[UsKeywordSetIndex::kHighwayWords]) < 0) {
      return true;
    }
    number.Assign(a);
    used = 1;
    // Handles a number run together with the street name: 12MAPLEST has 9 characters and splits
    // into 12 and the 7 letters MAPLEST, enough for the minimum of 6.
    if (number.GetLength() >= 7 && number.CharAt(0) >= '0' && number.CharAt(0) <= '9' &&
        !(number.LastChar() >= '0' && number.LastChar() <= '9')) {
      ParseString lead(allocator), rest(allocator);
      if (lead.SplitAtDigitBoundary(&rest, number) && rest.GetLength() >= 6) {
        // The letters stay at the front of the line.
        number.Assign(lead);
        work.DropFront(lead.GetLength());
        // The digits are already dropped, so the loop below must not drop the whole first word as
        // well.
        used = 0;
      }
    }
    ParseString upper(allocator, number);
    upper.ToUpper();
    const std::int32_t n = upper.GetLength();
    // 123NW becomes number 123 and directional NW, unless the next word is a compass word itself.
    if (used == 1 && n >= 3 && (upper.CharAt(n - 1) == 'E' || upper.CharAt(n - 1) == 'W') &&
        (upper.CharAt(n - 2) == 'N' || upper.CharAt(n - 2) == 'S') &&
        upper.CharAt(n - 3) >= '0' && upper.CharAt(n - 3) <= '9' && !IsCompassWord(b)) {
      directional.AssignSubstring(&number, static_cast<std::uint32_t>(n - 2), 2);
      ParseString head(allocator);
      head.AssignSubstring(&a, 0, static_cast<std::uint32_t>(n - 2));
      number.Assign(head);
    }
  }
  for (int k = 0; k < used; ++k) work.DropFront(w[k].GetLength());
  if (!directional.IsEmpty()) {
    ParseDirectional(allocator, DirectionalSlots::Pre(parts), directional, tables);
  }
  parts.m_bLineConsumed = 1;
  parts[UsLineParts::kPrimaryNumber].Assign(number);
  // The standard form falls back to the number as written when the conversion fails, so it is
  // filled either way.
  if (!ConvertNumberWordToDigits(parts[UsLineParts::kStdPrimaryNumber], number, true)) {
    parts[UsLineParts::kStdPrimaryNumber].Assign(number);
  }
  parts[UsLineParts::kPrimaryDesignator].Assign(designator);
  line.Assign(work);
  found[0] = 1;
  return true;
}

}  // namespace QV
