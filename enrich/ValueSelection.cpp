// ValueSelection: the house-number choices of the supplementary modules.

#include "enrich/ValueSelection.h"

#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// a <= n and (n <= b or b = 0).
bool InOpenRange(std::uint32_t a, std::uint32_t n, std::uint32_t b) {
  return a <= n && (n <= b || b == 0);
}

// The range rule of `spec` for n: "+" for an even n, "-" for an odd one,
// "~" for any, each only after the first character, the bounds around its
// last occurrence (an upper end of 0 is open). `ruled` is false when none
// of them applies.
bool ParityRange(std::uint32_t n, View spec, bool& ruled) {
  const bool even = n % 2 == 0;
  char16_t sep = 0;
  if (even && HasAfterFirst(spec, u'+')) sep = u'+';
  else if (!even && HasAfterFirst(spec, u'-')) sep = u'-';
  else if (HasAfterFirst(spec, u'~')) sep = u'~';
  ruled = sep != 0;
  if (!ruled) return false;
  View a, b;
  SplitAtLast(spec, sep, a, b);
  return InOpenRange(UnsignedOf(a), n, UnsignedOf(b));
}

// The alternatives of a value; the walk of the BE, RU, CZ and RS rules
// skips one whose first "@" is missing or first.
bool ConditionOf(View alternative, View& condition) {
  if (!HasAfterFirst(alternative, u'@')) return false;
  condition = Before(alternative, u'@');
  return true;
}

Text16 Str(View v) { return Text16(v); }

}  // namespace

Text16 SelectStreetCodeByNumber(View16 text, View16 digits) {
  if (text.empty() || digits == u"-1") return Text16();
  const std::uint32_t h = UnsignedOf(digits);
  View code;
  for (View entry : Split(text, u'|')) {
    if (entry.empty()) {
      code = View();
      continue;
    }
    const std::uint32_t n = UnsignedOf(Before(entry, u'@'));
    code = After(entry, u'@');
    if (h < 1000u * (n + 1u)) break;
  }
  return Str(code);
}

Text16 SplitLeadingNumber(View16 text, Text16* rest) {
  std::size_t start = 0;
  while (start < text.size() && !IsDigit(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (rest != nullptr) *rest = Str(text.substr(end));
  return Str(text.substr(start, end - start));
}

bool MatchNumberRange(View16 houseNumber, View16 spec) {
  const Text16 number = SplitLeadingNumber(houseNumber);
  if (number.empty()) return false;
  const std::uint32_t n = UnsignedOf(number);
  bool ruled = false;
  const bool in = ParityRange(n, spec, ruled);
  if (ruled) return in;
  return !ContainsAnyRangeSign(spec) && n == UnsignedOf(spec);
}

Text16 SelectByHouseNumberZA(View16 value, View16 houseNumber) {
  if (IsBlank(value)) return Text16();
  const Text16 hn = Upper(Trim(houseNumber));
  if (hn.empty() || hn == u"-1") return Text16();
  View rest = value;
  while (!IsBlank(rest)) {
    const View entry = Before(rest, u'|');
    const View spec = Before(entry, u'@');
    if (spec == hn || spec == u"#" ||
        (HasAfterFirst(spec, u'-') && MatchNumberRange(hn, spec))) {
      return Str(After(entry, u'@'));
    }
    if (!Contains(rest, u'|')) break;
    rest = After(rest, u'|');
  }
  return Text16();
}

Text16 SelectByHouseNumberRS(View16 value, View16 digits) {
  if (IsBlank(value)) return Text16();
  for (View entry : Split(value, u'|')) {
    View condition;
    if (ConditionOf(entry, condition) && MatchNumberRange(digits, condition)) {
      return Str(Between(entry, u'@'));
    }
  }
  return Text16();
}

// ---- Korea

Text16 SplitLeadingNumberKR(View16 text, Text16* rest) {
  Text16 number;
  std::size_t i = 0;
  if (!text.empty() && text[0] == u'-') {
    number.push_back(u'-');
    i = 1;
  }
  // Without a digit nothing is skipped: the whole text is the rest (a
  // letter bound of a suffix range).
  std::size_t start = i;
  while (start < text.size() && !IsDigit(text[start])) ++start;
  if (start == text.size()) {
    if (rest != nullptr) *rest = Str(text.substr(i));
    return Text16();
  }
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  number.append(text.substr(start, end - start));
  if (rest != nullptr) *rest = Str(text.substr(end));
  return number;
}

bool MatchRangeKR(View16 sub, View16 rest) {
  if (!ContainsAnyRangeSign(sub)) return true;
  char16_t op = 0;
  for (char16_t c : {u'+', u'-', u'~'}) {
    if (HasAfterFirst(sub, c)) {
      op = c;
      break;
    }
  }
  if (op == 0) return false;
  Text16 loRest;
  Text16 hiRest;
  SplitLeadingNumberKR(Before(sub, op), &loRest);
  SplitLeadingNumberKR(After(sub, op), &hiRest);
  const View lo = Trim(loRest);
  const View hi = Trim(hiRest);
  if (lo.empty() && hi.empty()) return rest.empty();
  if (rest.empty() || lo.empty() != hi.empty() || lo.size() > 1 || hi.size() > 1) return false;
  if (rest == lo || rest == hi) return true;
  return lo[0] <= rest[0] && rest[0] <= hi[0];
}

bool MatchHouseNumberKR(View16 houseNumber, View16 spec) {
  const View main = Before(spec, u';');
  const View sub = After(spec, u';');
  Text16 rest;
  const Text16 lead = SplitLeadingNumberKR(houseNumber, &rest);
  if (!MatchRangeKR(sub, rest) || lead.empty()) return false;
  const std::uint32_t n = UnsignedOf(lead);
  bool ruled = false;
  const bool in = ParityRange(n, main, ruled);
  if (ruled) return in;
  if (ContainsAnyRangeSign(main)) return false;
  Text16 mainRest;
  const Text16 mainNumber = SplitLeadingNumberKR(main, &mainRest);
  return Trim(mainRest) == Trim(rest) && UnsignedOf(mainNumber) == n && !mainNumber.empty();
}

Text16 SelectByHouseNumberKR(View16 value, View16 houseNumber, View16 building) {
  if (IsBlank(value) || houseNumber.empty() || houseNumber == u"-1") return Text16();
  // A private-use character never occurs in house numbers or their number conditions.
  const char16_t placeholder[] = {u'\uE000', 0};
  const Text16 v = Replace(value, u"\\-", placeholder);
  const Text16 hn = Replace(houseNumber, u"-", placeholder);
  for (View entry : Split(v, u'|')) {
    if (!HasAfterFirst(entry, u'@')) return Text16();
    const View spec = Before(entry, u'@');
    const View rest = After(entry, u'@');
    Text16 name = Upper(Trim(Before(rest, u';')));
    name = Replace(name, u"\u1E9E", u"\u00DF");
    if (MatchHouseNumberKR(hn, spec) && View(name) == building) {
      return Str(Before(After(rest, u';'), u'@'));
    }
  }
  return Text16();
}

// ---- CAMEO

Text16 FirstNumberPart(View16 digits) { return Str(Before(digits, u'-')); }

Text16 RemoveAsciiLetters(View16 text) { return WithoutAsciiLetters(text); }

bool MatchHouseNumberConditions(View16 d, View16 conditions) {
  if (IsBlank(d)) return false;
  Text16 digits(d);
  if (!IsAllDigits(digits)) {
    digits = RemoveAsciiLetters(digits);
    if (IsBlank(digits) || !IsAllDigits(digits)) return false;
  }
  const std::uint32_t n = UnsignedOf(digits);
  for (View item : Split(conditions, u';')) {
    View a;
    View b;
    if (HasAfterFirst(item, u'~')) {
      if (HasAsciiLetter(item) && HasAsciiDigit(item)) return false;
      const Text16 plain = Replace(item, u"-", u"");
      if (UnsignedOf(Before(plain, u'~')) <= n && n <= UnsignedOf(After(plain, u'~'))) {
        return true;
      }
    } else if (HasAfterFirst(item, u'-')) {
      if (n % 2 == 1 && UnsignedOf(Before(item, u'-')) <= n && n <= UnsignedOf(After(item, u'-'))) {
        return true;
      }
    } else if (HasAfterFirst(item, u'+')) {
      if (n % 2 == 0 && UnsignedOf(Before(item, u'+')) <= n && n <= UnsignedOf(After(item, u'+'))) {
        return true;
      }
    } else if (!Contains(item, u'-') && !Contains(item, u'+')) {
      const Text16 rest = IsAllDigits(item) ? Str(item) : RemoveAsciiLetters(item);
      if (IsAllDigits(rest) && UnsignedOf(rest) == n) return true;
    }
  }
  return false;
}

Text16 SelectCameoAlternative(View16 value, View16 digits) {
  const Text16 d = FirstNumberPart(digits);
  for (View alternative : Split(value, u'|')) {
    const std::size_t p = alternative.find(u'@');
    if (p == kNone || p < 1) continue;
    const View condition = alternative.substr(0, p);
    if (condition == u"#" || (!IsBlank(d) && MatchHouseNumberConditions(d, condition))) {
      return Str(alternative.substr(p + 1));
    }
  }
  return Text16();
}

// ---- Suffixed house numbers

void SplitHouseNumber(View16 text, Text16& number, Text16& suffix) {
  if (text.empty()) return;
  number.clear();
  suffix.clear();
  bool run = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (i == 0 && c == u'-') {
      number.push_back(c);
    } else if (IsDigit(c)) {
      number.push_back(c);
      run = true;
    } else if (run) {
      suffix = Upper(text.substr(i));
      return;
    }
  }
}

namespace {

// The separator of a range: "+", else "-", else "~", each only when its
// first occurrence is not the first character; 0 for none.
char16_t RangeSeparator(View text) {
  for (char16_t c : {u'+', u'-', u'~'}) {
    if (HasAfterFirst(text, c)) return c;
  }
  return 0;
}

std::size_t CharCount(View text) {
  std::size_t n = 0;
  for (char16_t c : text) {
    if (c < 0xDC00 || c > 0xDFFF) ++n;
  }
  return n;
}

bool HasLetter(View text) {
  return (Make(nullptr, text).GetClassFlags() & (0x10000u | 0x20000u)) != 0;
}

}  // namespace

bool MatchSuffixRange(Text16& range, View16 inputSuffix, SuffixRule rule) {
  if (!ContainsAnyRangeSign(range)) return true;
  const char16_t separator = RangeSeparator(range);
  View left;
  View right;
  if (separator != 0) {
    left = Before(range, separator);
    right = After(range, separator);
  }
  Text16 leftNumber, leftSuffix, rightNumber, rightSuffix;
  SplitHouseNumber(left, leftNumber, leftSuffix);
  SplitHouseNumber(right, rightNumber, rightSuffix);
  const View ls = Trim(leftSuffix);
  const View rs = Trim(rightSuffix);
  if (ls.empty() && rs.empty()) {
    return rule == SuffixRule::kA ? !HasLetter(inputSuffix) : inputSuffix.empty();
  }
  if (inputSuffix.empty() || CharCount(ls) > 1 || CharCount(rs) > 1) return false;
  const bool match = inputSuffix == ls || inputSuffix == rs ||
                     (!ls.empty() && !rs.empty() && ls[0] <= inputSuffix[0] &&
                      inputSuffix[0] <= rs[0]);
  if (!match) return false;
  Text16 rewritten = leftNumber;
  rewritten.push_back(separator);
  rewritten += rightNumber;
  range = rewritten;
  return true;
}

namespace {

enum class EntryTest { kPass, kFail, kStop };

// One range R of `condition` against (H, S, e); the separator tests look
// at the whole condition, the bounds at R.
EntryTest TestRangeEntry(View entry, View condition, const Text16& h, View s, std::uint32_t e,
                         SuffixRule rule) {
  Text16 r(entry);
  if (!MatchSuffixRange(r, s, rule) || h.empty()) return EntryTest::kStop;
  const bool plain = !ContainsAnyRangeSign(condition);
  Text16 number, suffix;
  if (plain) {
    SplitHouseNumber(r, number, suffix);
    if (Trim(s) != Trim(suffix)) return EntryTest::kStop;
  }
  auto bounds = [&](char16_t c) {
    View low;
    View high;
    std::uint32_t l = 0;
    std::uint32_t u = 0;
    if (SplitAtLast(r, c, low, high)) {
      l = UnsignedOf(low);
      u = UnsignedOf(high);
    } else {
      u = UnsignedOf(r);
    }
    return InOpenRange(l, e, u) ? EntryTest::kPass : EntryTest::kFail;
  };
  const bool even = e % 2 == 0;
  if (HasAfterFirst(condition, u'+') && even) return bounds(u'+');
  if (HasAfterFirst(condition, u'-') && !even) return bounds(u'-');
  if (HasAfterFirst(condition, u'~')) return bounds(u'~');
  if (plain) return e == UnsignedOf(number) ? EntryTest::kPass : EntryTest::kFail;
  return EntryTest::kFail;
}

}  // namespace

bool MatchHouseNumberRanges(View16 houseNumber, View16 condition, RangeForm form,
                            SuffixRule rule) {
  Text16 h, s;
  SplitHouseNumber(houseNumber, h, s);
  const std::uint32_t e = UnsignedOf(h);
  if (form == RangeForm::kFirstRange) {
    return TestRangeEntry(Before(condition, u';'), condition, h, s, e, rule) == EntryTest::kPass;
  }
  for (View entry : Split(condition, u';')) {
    switch (TestRangeEntry(entry, condition, h, s, e, rule)) {
      case EntryTest::kPass: return true;
      case EntryTest::kStop: return false;
      case EntryTest::kFail: break;
    }
  }
  return false;
}

bool MatchSubBuildings(View16 condition, View16 subBuilding1, View16 subBuilding2) {
  const View rest = After(condition, u';');
  const View s1 = Before(rest, u';');
  const View s2 = After(rest, u';');
  if (View(Upper(Trim(s1))) != subBuilding1) return false;
  return s2.empty() || View(Upper(Trim(s2))) == subBuilding2;
}

Text16 SelectATValue(View16 value, View16 houseNumber, View16 subBuilding1,
                     View16 subBuilding2) {
  if (IsBlank(value)) return Text16();
  for (View entry : Split(value, u'|')) {
    View condition;
    if (ConditionOf(entry, condition) &&
        MatchHouseNumberRanges(houseNumber, condition, RangeForm::kFirstRange, SuffixRule::kA) &&
        MatchSubBuildings(condition, subBuilding1, subBuilding2)) {
      return Str(Between(entry, u'@'));
    }
  }
  return Text16();
}

Text16 SelectFRValue(View16 value, View16 houseNumber) {
  if (IsBlank(value) || houseNumber.empty()) return Text16();
  Text16 result;
  for (View alternative : Split(value, u'|')) {
    if (Contains(alternative, u'#')) {
      result = Str(After(alternative, u'@'));
      continue;
    }
    const View condition = Before(alternative, u'@');
    for (View entry : Split(condition, u';')) {
      if (MatchHouseNumberRanges(houseNumber, entry, RangeForm::kFirstRange, SuffixRule::kA)) {
        result = Str(After(alternative, u'@'));
        break;
      }
    }
  }
  return result;
}

Text16 SelectBEValue(View16 value, View16 houseNumber) {
  if (IsBlank(value) || houseNumber.empty() || houseNumber == u"-1") return Text16();
  for (View alternative : Split(value, u'|')) {
    View condition;
    if (!ConditionOf(alternative, condition)) continue;
    if (condition == u"#" ||
        MatchHouseNumberRanges(houseNumber, condition, RangeForm::kAllRanges, SuffixRule::kB)) {
      return Str(Between(alternative, u'@'));
    }
  }
  return Text16();
}

bool MatchBuildingPair(View16 pair, View16 building, View16 subBuilding) {
  if (pair.empty()) return building.empty() && subBuilding.empty();
  if (building.empty() && subBuilding.empty()) return false;
  return Before(pair, u'~') == building && Between(pair, u'~') == subBuilding;
}

namespace {

// A condition split at its last ";" (none: an empty first part).
void SplitCondition(View condition, View& first, View& second) {
  if (!SplitAtLast(condition, u';', first, second)) {
    first = View();
    second = condition;
  }
}

}  // namespace

Text16 SelectRUValue(View16 value, View16 houseNumber, View16 building, View16 subBuilding) {
  if (IsBlank(value) || houseNumber.empty() || houseNumber == u"-1") return Text16();
  for (View alternative : Split(value, u'|')) {
    View condition, ranges, pair;
    if (!ConditionOf(alternative, condition)) continue;
    SplitCondition(condition, ranges, pair);
    if (MatchHouseNumberRanges(houseNumber, ranges, RangeForm::kFirstRange, SuffixRule::kB) &&
        MatchBuildingPair(pair, building, subBuilding)) {
      return Str(Between(alternative, u'@'));
    }
  }
  return Text16();
}

Text16 SelectCZValue(View16 value, View16 houseNumber, View16 building) {
  if (IsBlank(value)) return Text16();
  const View hn = houseNumber == u"-1" ? View() : houseNumber;
  for (View alternative : Split(value, u'|')) {
    View condition, number, name;
    if (!ConditionOf(alternative, condition)) continue;
    SplitCondition(condition, number, name);
    if (number == hn && name == building) return Str(Between(alternative, u'@'));
  }
  return Text16();
}

}  // namespace QV
