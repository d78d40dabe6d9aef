// ValueSelection: the British entry choice and the US house-number
// patterns.

#include "enrich/ValueSelection.h"
#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

// Picks the British entry that fits a result and tests US house numbers against pattern lists.
// SelectEGBEntry narrows the entries by the name texts and leaves the house number to
// MatchEGBHouseNumber, which also delivers the output field. MatchUSPattern deals with subjects
// made of digits and hands the others to MatchUSPatternText, which peels letters off subject and
// bounds before comparing numbers. In both syntaxes ";" separates alternatives, "+" marks a range
// for even numbers, "-" one for odd numbers and "~" one for both.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// ASCII letters only; an accented letter ends a run.
bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Leading non-digits skipped, the first digit run, the text after it.
void SplitDigitsAndRest(View text, Text16& digits, Text16& rest) {
  // "Flat 12B" gives "12" and "B"; a text without digits gives two empty texts.
  std::size_t i = 0;
  while (i < text.size() && !IsDigit(text[i])) ++i;
  std::size_t end = i;
  while (end < text.size() && IsDigit(text[end])) ++end;
  digits = Text16(text.substr(i, end - i));
  rest = Text16(text.substr(end));
}

// The first code point of a text, 0 for the empty one.
std::uint32_t FirstOf(View text) {
  if (text.empty()) return 0;
  const char16_t c = text[0];
  if (c >= 0xD800 && c <= 0xDBFF && text.size() > 1) {
    // A surrogate pair is joined so that suffixes compare by code point.
    return 0x10000u + ((c - 0xD800u) << 10) + (text[1] - 0xDC00u);
  }
  return c;
}

// The bounds widen to 64 bits for the comparison, so a negative n lies in no range.
bool InRange(std::uint32_t lo, std::int64_t n, std::uint32_t hi) { return lo <= n && n <= hi; }

}  // namespace

// The last field is the output and the one before it the house-number list. Output is written only
// on a match, and it may be empty even then.
bool MatchEGBHouseNumber(View16 entry, View16 digits, View16 number, Text16& output) {
  const std::vector<View> fields = Split(entry, u'|');
  if (fields.size() < 2) return false;
  const View h = fields[fields.size() - 2];
  const View last = fields.back();
  // An entry without a list fits any number, and a result without a number fits any entry.
  if (IsBlank(h) || IsBlank(digits) || digits == u"-1") {
    output = Text16(last);
    return true;
  }
  const std::int64_t n = IntOf(digits);
  const bool even = n % 2 == 0;
  for (View m : Split(h, u';')) {
    // A range of the wrong parity is not treated as a range and can then match only as literal
    // text.
    const bool range = (even && HasAfterFirst(m, u'+')) || (!even && HasAfterFirst(m, u'-')) ||
                       HasAfterFirst(m, u'~');
    bool match = false;
    if (range) {
      const char16_t sep = Contains(m, u'+') ? u'+' : Contains(m, u'-') ? u'-' : u'~';
      const View lo = Before(m, sep);
      const View hi = After(m, sep);
      Text16 loDigits, loRest, hiDigits, hiRest, dDigits, dRest;
      SplitDigitsAndRest(hi, hiDigits, hiRest);
      SplitDigitsAndRest(number, dDigits, dRest);
      if (IsAllDigits(lo) && IsAllDigits(hi)) {
        // "2+10" takes 6, as 2 <= 6 <= 10; 7 does not get here because it is odd.
        match = InRange(UnsignedOf(lo), n, UnsignedOf(hi));
      } else if (IsAllDigits(lo) && HasAsciiDigit(hi) && HasAsciiLetter(hi)) {
        // "12~14B" takes "14A" because A <= B, and refuses "14C". A number of digits alone needs
        // no suffix test.
        match = InRange(UnsignedOf(lo), n, UnsignedOf(hiDigits)) &&
                (IsAllDigits(number) || FirstOf(dRest) <= FirstOf(hiRest));
      } else {
        SplitDigitsAndRest(lo, loDigits, loRest);
        // Both bounds may carry a suffix here. One without a suffix counts as 0, below any letter.
        match = InRange(UnsignedOf(loDigits), n, UnsignedOf(hiDigits)) &&
                (IsAllDigits(number) ||
                 (FirstOf(loRest) <= FirstOf(dRest) && FirstOf(dRest) <= FirstOf(hiRest)));
      }
    } else if (IsAllDigits(m)) {
      match = static_cast<std::int64_t>(UnsignedOf(m)) == n;
    } else {
      // A single item such as "12A" must equal the full number text, suffix included.
      match = m == number;
    }
    if (match) {
      output = Text16(last);
      return true;
    }
  }
  return false;
}

Text16 SelectEGBEntry(View16 value, const GbResultTexts& r) {
  if (IsBlank(value)) return Text16();
  // The first character is dropped unread, so the value has to open with a separator.
  std::vector<View> entries = Split(value.substr(1), u'#');
  // Filter stages: building, sub-building, organisation (each only when
  // its status character is above "4" and not "9"), department.
  struct Stage {
    View text;
    int statusAt;  // -1: no status condition
  };
  // The position in this array is also the index of the entry field that is searched, so the
  // stages cannot be reordered on their own.
  const Stage stages[] = {{r.building, 12}, {r.subBuilding, 14}, {r.organization, 16},
                          {r.department, -1}};
  Text16 out;
  for (int k = 0; k < 4; ++k) {
    const Stage& s = stages[k];
    if (IsBlank(s.text)) continue;
    if (s.statusAt >= 0) {
      // A status text too short for the position reads as "0", which skips the stage.
      const char16_t c = static_cast<std::size_t>(s.statusAt) < r.status.size()
                             ? r.status[s.statusAt]
                             : u'0';
      if (!(c > u'4' && c != u'9')) continue;
    }
    std::vector<View> kept;
    for (View e : entries) {
      const std::vector<View> fields = Split(e, u'|');
      // A missing field is empty and cannot contain the text, so the entry drops out.
      const View field = static_cast<std::size_t>(k) < fields.size() ? fields[k] : View();
      if (field.find(s.text) != kNone) kept.push_back(e);
    }
    entries = kept;
    // A single survivor is not tested against the remaining texts; an empty list stays empty, with
    // no return to the earlier entries.
    if (entries.size() <= 1) break;
  }
  if (entries.empty()) return Text16();
  if (entries.size() == 1) {
    return MatchEGBHouseNumber(entries[0], r.digits, r.number, out) ? out : Text16();
  }
  Text16 acc;
  for (View e : entries) {
    Text16 v;
    if (!MatchEGBHouseNumber(e, r.digits, r.number, v)) continue;
    // Among several fits the first output stands. A later empty output clears it, so the next fit
    // can set it again.
    if (acc.empty()) {
      acc = v;
    } else if (v.empty()) {
      acc.clear();
    } else {
      const std::vector<View> fields = Split(e, u'|');
      bool allBlank = true;
      for (std::size_t i = 0; i < 5 && i < fields.size(); ++i) allBlank &= IsBlank(fields[i]);
      // A further fit whose first five fields are all blank makes the choice ambiguous, and
      // nothing is returned.
      if (allBlank) return Text16();
    }
  }
  return acc;
}

// ---- US patterns

bool TakeLeadingDigits(Text16& text, Text16& out) {
  out.clear();
  if (text.empty() || !IsDigit(text[0])) return false;
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  out = text.substr(0, n);
  text.erase(0, n);
  // True even if nothing is left of the text, unlike TakeLeadingLetters.
  return true;
}

bool TakeLeadingLetters(Text16& text, Text16& out) {
  out.clear();
  std::size_t n = 0;
  while (n < text.size() && IsLetter(text[n])) ++n;
  if (n == 0) return false;
  out = text.substr(0, n);
  text.erase(0, n);
  // Letters alone give false although they have been removed; the caller must restore its text.
  return !text.empty();
}

// Trailing letters go first, leading ones only if there are none: "12B" and "B12" both give "B"
// and leave "12". A text without an edge letter, such as "12", gives false.
bool TakeEdgeLetters(Text16& text, Text16& out) {
  out.clear();
  std::size_t n = 0;
  while (n < text.size() && IsLetter(text[text.size() - 1 - n])) ++n;
  if (n > 0) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(text[text.size() - 1 - i]);
    text.erase(text.size() - n);
  } else {
    while (n < text.size() && IsLetter(text[n])) ++n;
    if (n == 0) return false;
    out = text.substr(0, n);
    text.erase(0, n);
  }
  if (text.empty()) return false;
  // A rest that still mixes letters and digits, as "1A2" from "1A2B", needs a prefix taken off
  // first.
  return !(HasAsciiLetter(text) && HasAsciiDigit(text));
}

bool MatchUSPattern(View16 subject, View16 pattern) {
  if (IsBlank(subject)) return false;
  // "#" accepts any subject that is not blank.
  if (pattern == u"#") return true;
  if (!IsAllDigits(subject)) return MatchUSPatternText(subject, pattern);
  const std::uint32_t n = UnsignedOf(subject);
  for (View s : Split(pattern, u';')) {
    if (HasAfterFirst(s, u'~')) {
      if (HasAsciiLetter(s) && HasAsciiDigit(s)) continue;
      // Hyphens inside the bounds are dropped: "10-01~10-99" becomes 1001 to 1099 and takes 1050.
      const Text16 plain = Replace(s, u"-", u"");
      if (InRange(UnsignedOf(Before(plain, u'~')), n, UnsignedOf(After(plain, u'~')))) return true;
    } else if (HasAfterFirst(s, u'-') && n % 2 == 1) {
      if (Contains(After(s, u'-'), u'~')) return false;
      if (InRange(UnsignedOf(Before(s, u'-')), n, UnsignedOf(After(s, u'-')))) return true;
    } else if (n % 2 == 0 && HasAfterFirst(s, u'+')) {
      if (InRange(UnsignedOf(Before(s, u'+')), n, UnsignedOf(After(s, u'+')))) return true;
    } else if (!Contains(s, u'-') && !Contains(s, u'+')) {
      // Only items without a parity sign are compared as single numbers, so a range of the wrong
      // parity is passed over.
      if (UnsignedOf(s) == n) return true;
    }
  }
  return false;
}

bool MatchUSPatternText(View16 subject, View16 pattern) {
  if (IsBlank(subject)) return false;
  if (pattern == u"#") return true;
  enum class Form { kPlain, kDigitPrefix, kLetterPrefix } form = Form::kPlain;
  Text16 xc(subject), s1, s2, s3;
  if (!TakeEdgeLetters(xc, s1)) {
    // The failed attempt has already changed xc, so the next one starts from a fresh copy.
    xc = Text16(subject);
    if (IsDigit(subject[0])) {
      TakeLeadingDigits(xc, s3);
      if (!TakeEdgeLetters(xc, s1)) return false;
      // "1A2" comes here as prefix "1", letters "A" and number 2.
      form = Form::kDigitPrefix;
    } else if (TakeLeadingLetters(xc, s2)) {
      if (!TakeEdgeLetters(xc, s1)) return false;
      // "A1B" comes here as prefix "A", letters "B" and number 1.
      form = Form::kLetterPrefix;
    } else {
      xc = Text16(subject);
      s1.clear();
    }
  }
  const std::uint32_t n = UnsignedOf(xc);
  for (View s : Split(pattern, u';')) {
    char16_t sep = 0;
    if (HasAfterFirst(s, u'~')) sep = u'~';
    else if (HasAfterFirst(s, u'-') && n % 2 == 1) sep = u'-';
    else if (HasAfterFirst(s, u'+') && n % 2 == 0) sep = u'+';
    if (sep == 0) {
      if (!Contains(s, u'-') && !Contains(s, u'+') && s == subject) return true;
      continue;
    }
    Text16 lo(Before(s, sep)), hi(After(s, sep));
    // A bound equal to the whole subject matches before anything is peeled off.
    if (lo == subject || hi == subject) return true;
    if (form != Form::kPlain) {
      const Text16& prefix = form == Form::kDigitPrefix ? s3 : s2;
      // Both bounds must share the subject's prefix. For "1A2", the range "1A1~1A9" is reduced to
      // "A1" and "A9".
      if (lo.compare(0, prefix.size(), prefix) != 0) continue;
      lo.erase(0, prefix.size());
      if (!hi.empty()) {
        if (hi.compare(0, prefix.size(), prefix) != 0) continue;
        hi.erase(0, prefix.size());
      }
    }
    if (lo.empty()) continue;
    Text16 loL, hiL;
    if (!TakeEdgeLetters(lo, loL)) continue;
    // An empty upper bound leaves the range open, and the lower number alone decides.
    if (hi.empty()) {
      if (n >= UnsignedOf(lo)) return true;
      continue;
    }
    if (!TakeEdgeLetters(hi, hiL)) continue;
    // Letters and numbers are tested separately: "B12" lies in "A10~C20" since B is within A to C
    // and 12 within 10 to 20.
    const bool letters = (s1 == loL && loL == hiL) || (loL <= s1 && s1 <= hiL);
    if (letters && InRange(UnsignedOf(lo), n, UnsignedOf(hi))) return true;
  }
  return false;
}

}  // namespace QV
