// GeoCodingModule: the three value syntaxes, the entry that fits the
// result, the interpolation along a street polyline and the coordinate
// texts.

#include <cstdlib>

#include "base/SortSearchHelpers.h"
#include "enrich/GeoCodingModule.h"
#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

using Text = std::u16string;

// Texts read as coordinates or deltas stay far from the 64-bit range; the
// points they make are checked against kMaxMicroDegrees.
constexpr std::int64_t kParseLimit = 1000000000000000ll;

// A signed decimal integer at the start of `text` ("+" or "-" allowed),
// reading up to the first other character; false for no digit or a
// magnitude beyond `limit`.
bool ParseSigned(View text, std::int64_t limit, std::int64_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  std::int64_t v = 0;
  const std::size_t start = i;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    v = v * 10 + (text[i] - u'0');
    // Checked after each digit: with limits up to kParseLimit, v stays near 10^16 at most and
    // cannot overflow.
    if (v > limit) return false;
  }
  // A sign without a digit fails too, and value is left as it was.
  if (i == start) return false;
  value = negative ? -v : v;
  return true;
}

// The table values carry decimal commas; the coordinates handed out carry points.
void CommasToPoints(Text& text) {
  for (char16_t& c : text) {
    if (c == u',') c = u'.';
  }
}

// x ";" y of a coordinate part (y up to a further ";").
void SplitPoint(View part, View& x, View& y) {
  x = Before(part, u';');
  y = Before(After(part, u';'), u';');
}

std::size_t FindFrom(View text, char16_t c, std::size_t from) {
  return from >= text.size() ? kNone : text.find(c, from);
}

// The first occurrence of `c` at a position above 0.
std::size_t FindAfterFirst(View text, char16_t c) { return FindFrom(text, c, 1); }

}  // namespace

// Turns degrees with a decimal comma into whole millionths: "52,5" becomes 52500000. Blank text is
// 0 and counts as parsed, whereas unreadable text is 0 with ok set to false. Digits after the
// sixth decimal are cut off, not rounded.
std::int64_t ParseMicroDegrees(std::u16string_view text, bool* ok) {
  if (ok != nullptr) *ok = true;
  const View t = Trim(text);
  if (t.empty()) return 0;
  const std::size_t comma = t.find(u',');
  std::int64_t v = 0;
  bool parsed;
  if (comma == kNone || comma == 0) {
    // The lower limit leaves room for the multiplication: 10^9 times 10^6 is just kParseLimit.
    parsed = ParseSigned(t, kParseLimit / 1000000, v);
    v *= 1000000;
  } else {
    // Whole part and fraction are joined as text so that the sign survives a zero: "-0,5" is read
    // as "-0500000", which is -500000.
    Text joined(t.substr(0, comma));
    Text fraction(t.substr(comma + 1, 6));
    while (fraction.size() < 6) fraction.push_back(u'0');
    joined += fraction;
    parsed = ParseSigned(joined, kParseLimit, v);
  }
  if (!parsed) {
    if (ok != nullptr) *ok = false;
    return 0;
  }
  return v;
}

// For callers that need no error report: failure and values outside 32 bits, about 2,147 degrees
// either way, give 0.
std::int32_t ParseMicroDegrees32(std::u16string_view text) {
  bool ok = false;
  const std::int64_t v = ParseMicroDegrees(text, &ok);
  return ok && v >= INT32_MIN && v <= INT32_MAX ? static_cast<std::int32_t>(v) : 0;
}

std::u16string WriteMicroDegrees(std::int64_t v, char16_t separator) {
  Text out;
  std::uint64_t magnitude = static_cast<std::uint64_t>(v);
  if (v < 0) {
    out.push_back(u'-');
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, which has no
    // positive counterpart.
    magnitude = 0 - magnitude;
  }
  // Padding to seven digits keeps one digit before the separator: 5 becomes "0000005" and is
  // written as "0,000005".
  std::string digits = std::to_string(magnitude);
  while (digits.size() < 7) digits.insert(digits.begin(), '0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == digits.size() - 6) out.push_back(separator);
    out.push_back(static_cast<char16_t>(digits[i]));
  }
  return out;
}

// ---- Street values of the geocoding table

void GeoCodingModule::ParseEGCStreetValue(std::u16string_view value, std::u16string& x,
                                          std::u16string& y) {
  // SelectEGCEntry reduces the value to one spec and its coordinates, and the sign left in the
  // spec decides how they are read. When no entry fits, x and y keep what the caller had in them.
  if (value.empty()) return;
  // Kept in a named local because d is a view of its characters.
  const UniString digits = m_context.GetHouseNumberDigits();
  const View d = ViewOf(digits);
  const std::int64_t n = d == u"-1" ? -1 : static_cast<std::int64_t>(UnsignedOf(d));
  Text spec, coordinates;
  SelectEGCEntry(value, spec, coordinates, n);
  if (IsBlank(spec)) return;
  Text outX, outY;
  // "#" is the position that holds for any house number. It is the one case here that does not add
  // 16 to the flags.
  if (Contains(spec, u'#')) {
    if (!Contains(coordinates, u';')) return;
    outX = Text(Before(coordinates, u';'));
    outY = Text(After(coordinates, u';'));
  } else if (Contains(spec, u'$')) {
    // "$" was appended by MatchEGCHouseNumber for a single number, so the coordinates are one
    // point and need no interpolation.
    View px, py;
    SplitPoint(coordinates, px, py);
    outX = Text(px);
    outY = Text(py);
    m_flags += 16;
  } else {
    // This numbering differs from the one in MatchEGCHouseNumber and RaiseRangeUpperBound, where 1
    // is "~", 2 is "-" and 3 is "+". The kinds of the two groups must not be exchanged.
    const int kind = Contains(spec, u'+') ? 2 : Contains(spec, u'-') ? 1 : 3;
    BuildEGCSegments(spec, coordinates, kind);
    for (EGCSegment& s : m_segments) {
      const std::int64_t dx = s.x1 - s.x0;
      const std::int64_t dy = s.y1 - s.y0;
      // BuildEGCSegments keeps coordinates within 1,000 degrees, so a difference is at most 2 *
      // 10^9, the sum of squares at most 8 * 10^18 and the root below 2^32.
      s.length = static_cast<std::uint32_t>(
          ZBRL::IntegerSqrt(static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy)));
    }
    InterpolateEGCPosition(outX, outY, n < 0 ? 0u : static_cast<std::uint32_t>(n));
    m_flags += 16;
  }
  // Needed for the interpolated texts as well, which are written with commas.
  CommasToPoints(outX);
  CommasToPoints(outY);
  x = outX;
  y = outY;
}

void GeoCodingModule::SelectEGCEntry(std::u16string_view value, std::u16string& spec,
                                     std::u16string& coordinates, std::int64_t houseNumber) {
  if (value.empty()) return;
  std::size_t p = 0;
  // A leading "#" entry is stored first as the fallback; a later entry that fits the house number
  // overwrites it. Its coordinates start at the third character and end at the next "|".
  if (value[0] == u'#') {
    spec = u"#";
    const std::size_t bar = FindFrom(value, u'|', 2);
    p = bar == kNone ? value.size() : bar;
    coordinates = value.size() > 2 ? Text(value.substr(2, p - 2)) : Text();
  }
  // Without a house number only the "#" position can serve.
  if (houseNumber == -1) return;
  while (p < value.size()) {
    const std::size_t at = value.find(u'@', p);
    // The candidate still begins with the "|" that p points at; MatchEGCHouseNumber drops that
    // character.
    Text candidate(value.substr(p, at == kNone ? kNone : at - p));
    if (IsBlank(candidate)) return;
    // On a match the candidate comes back shortened to the one item that fitted.
    if (MatchEGCHouseNumber(candidate, houseNumber)) {
      spec = candidate;
      coordinates = at == kNone ? Text() : Text(Before(value.substr(at + 1), u'|'));
      return;
    }
    // The next entry starts at the next "|" after this one's.
    const std::size_t bar = FindFrom(value, u'|', p + 1);
    if (bar == kNone) return;
    p = bar;
  }
}

// On success specs is replaced by the fitting item: "12$" for a single number, or the range with
// its upper bound raised. On failure it stays unchanged.
bool GeoCodingModule::MatchEGCHouseNumber(std::u16string& specs, std::int64_t houseNumber) {
  if (IsBlank(specs)) return false;
  const Text list = specs.substr(1);
  if (IsBlank(list)) return false;
  const bool odd = houseNumber % 2 != 0;
  for (View item : Split(list, u';')) {
    if (IsBlank(item)) continue;
    int kind = 0;
    char16_t separator = 0;
    // Only a sign after the first character separates two bounds, and "~" is looked for before the
    // parity signs.
    if (FindAfterFirst(item, u'~') != kNone) {
      kind = 1, separator = u'~';
    } else if (FindAfterFirst(item, u'-') != kNone) {
      kind = 2, separator = u'-';
    } else if (FindAfterFirst(item, u'+') != kNone) {
      kind = 3, separator = u'+';
    }
    if (kind == 0) {
      // A single item that is not a plain number ends the search of this entry, even if further
      // items follow.
      if (!IsAllDigits(item)) return false;
      if (static_cast<std::int64_t>(UnsignedOf(item)) == houseNumber) {
        specs = Text(item) + u"$";
        return true;
      }
      continue;
    }
    if (!(kind == 1 || (kind == 2 && odd) || (kind == 3 && !odd))) continue;
    Text raised(item);
    // The raised bound goes on to the interpolation and keeps the last house short of the end of
    // the line: "1-9" becomes "1-10".
    RaiseRangeUpperBound(raised, kind);
    const std::size_t at = FindAfterFirst(raised, separator);
    const UniString r = Make(nullptr, raised);
    const std::int64_t low = r.ParseDigits(0, static_cast<std::int32_t>(at));
    const std::int64_t high = r.ParseDigits(static_cast<std::int32_t>(at + 1),
                                            static_cast<std::int32_t>(raised.size() - at - 1));
    if (low <= houseNumber && houseNumber <= high) {
      specs = raised;
      return true;
    }
  }
  return false;
}

void GeoCodingModule::RaiseRangeUpperBound(std::u16string& spec, int kind) {
  const char16_t separator = kind == 1 ? u'~' : kind == 2 ? u'-' : u'+';
  const std::size_t at = FindAfterFirst(spec, separator);
  if (at == kNone) return;
  const View second = View(spec).substr(at + 1);
  std::size_t digits = 0;
  while (digits < second.size() && second[digits] >= u'0' && second[digits] <= u'9') ++digits;
  // Text after the digits of the upper bound is dropped: "1-9B" also becomes "1-10".
  const View upper = digits > 0 ? second.substr(0, digits) : second;
  // Added in 64 bits, so the largest 32-bit number does not wrap to 0.
  const std::uint64_t raised = static_cast<std::uint64_t>(UnsignedOf(upper)) + 1;
  const std::string number = std::to_string(raised);
  spec.resize(at + 1);
  spec.append(number.begin(), number.end());
}

void GeoCodingModule::BuildEGCSegments(std::u16string_view spec, std::u16string_view polyline,
                                       int kind) {
  // Cleared before any return, so a failed build leaves no segments of an earlier value, and
  // InterpolateEGCPosition then gives empty texts.
  m_segments.clear();
  const char16_t separator = kind == 1 ? u'-' : kind == 2 ? u'+' : u'~';
  const std::size_t at = FindAfterFirst(spec, separator);
  if (at == kNone) return;
  const View low = spec.substr(0, at);
  const View high = spec.substr(at + 1);
  // The first point is absolute, the following ones are steps in millionths. ParseMicroDegrees
  // multiplies whole numbers by 10^6, and the divisor undoes that from the second point on.
  // "13,4;52,5;100;-200" gives 13400000, 52500000 and then 13400100, 52499800.
  std::int64_t x = 0, y = 0, divisor = 1;
  View rest = polyline;
  std::vector<EGCSegment> points;
  while (!rest.empty()) {
    // A last x without its y is dropped.
    const std::size_t semicolon = rest.find(u';');
    // An empty x ends the list as well; the points read so far are kept.
    if (semicolon == kNone || semicolon == 0) break;
    const View xToken = rest.substr(0, semicolon);
    rest = rest.substr(semicolon + 1);
    const View yToken = Before(rest, u';');
    rest = Contains(rest, u';') ? After(rest, u';') : View();
    bool okX = true, okY = true;
    const std::int64_t dx = ParseMicroDegrees(xToken, &okX);
    const std::int64_t dy = ParseMicroDegrees(yToken, &okY);
    x += dx / divisor;
    y += dy / divisor;
    // Coordinates beyond 1,000 degrees give no position.
    if (!okX || !okY || x > kMaxMicroDegrees || x < -kMaxMicroDegrees || y > kMaxMicroDegrees ||
        y < -kMaxMicroDegrees) {
      return;
    }
    EGCSegment s;
    s.x0 = x;
    s.y0 = y;
    s.kind = static_cast<std::uint32_t>(kind);
    points.push_back(s);
    divisor = 1000000;
  }
  if (points.empty()) return;
  if (points.size() == 1) {
    // A single point is a segment of no length at that point.
    points[0].x1 = points[0].x0;
    points[0].y1 = points[0].y0;
    m_segments = points;
  } else {
    // Each point is joined to the next, so n points make n - 1 segments.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      EGCSegment s = points[i];
      s.x1 = points[i + 1].x0;
      s.y1 = points[i + 1].y0;
      m_segments.push_back(s);
    }
  }
  // Only the outer ends get house numbers, and InterpolateEGCPosition reads just these two. With a
  // single segment both are set on it.
  m_segments.front().firstNumber = UnsignedOf(low);
  m_segments.back().lastNumber = UnsignedOf(high);
}

void GeoCodingModule::InterpolateEGCPosition(std::u16string& x, std::u16string& y,
                                             std::uint32_t houseNumber) {
  x.clear();
  y.clear();
  if (m_segments.empty()) return;
  const std::uint64_t f = m_segments.front().firstNumber;
  const std::uint64_t t = m_segments.back().lastNumber;
  const std::uint64_t n = houseNumber;
  // A number outside the range leaves both texts empty.
  if (n < f || n > t) return;
  std::uint64_t range = t - f;
  std::uint64_t a = n;
  // Kind 3 is "~" here and counts every number. The parity kinds count every second one, with the
  // range rounded up: for 1 to 10, house 9 is step 4 of 5.
  if (m_segments.front().kind != 3) {
    a = f + (n - f) / 2;
    range = (range + range % 2) / 2;
  }
  std::uint64_t total = 0;
  for (const EGCSegment& s : m_segments) total += s.length;
  const EGCSegment& first = m_segments.front();
  // A range of one number, or a polyline without length, is its first point.
  if (range == 0 || total == 0) {
    x = WriteMicroDegrees(first.x0, u',');
    y = WriteMicroDegrees(first.y0, u',');
    return;
  }
  // The total is scaled up so that the whole-number division by the range loses little. A length
  // of 400 becomes 4 * 10^9 with scale 10^7, and step 4 of 5 gives the target 320.
  std::uint64_t scale = 1;
  while (total < 1000000000ull) {
    total *= 10;
    scale *= 10;
  }
  const std::uint64_t target = ((total / range) * (a - f)) / scale;
  std::uint64_t before = 0;
  const EGCSegment* in = &m_segments.back();
  for (const EGCSegment& s : m_segments) {
    // The first segment whose end reaches the target is taken, so a target on a joint belongs to
    // the earlier one. With lengths 100 and 300, target 320 lies 220 into the second.
    if (before + s.length >= target) {
      in = &s;
      break;
    }
    before += s.length;
  }
  if (in == &m_segments.back() && before + in->length < target) before = target - in->length;
  const std::int64_t o = static_cast<std::int64_t>(target - before);
  auto along = [&](std::int64_t from, std::int64_t to) {
    // A segment without length can be chosen when the target is 0, and it would divide by zero
    // below.
    if (in->length == 0) return from;
    std::int64_t delta = to - from;
    std::int64_t step = 1;
    // Small differences are scaled for the same reason as the total; a difference of 0 must skip
    // the loop, which would not end.
    while (delta != 0 && (delta < 0 ? -delta : delta) < 100000000) {
      delta *= 10;
      step *= 10;
    }
    return from + ((delta / static_cast<std::int64_t>(in->length)) * o) / step;
  };
  x = WriteMicroDegrees(along(in->x0, in->x1), u',');
  y = WriteMicroDegrees(along(in->y0, in->y1), u',');
}

// ---- Second-table values

void GeoCodingModule::ParseEGCSecondTableValue(std::u16string_view value, std::u16string& x,
                                               std::u16string& y) {
  // The first entry holds absolute coordinates, and the later ones hold offsets from it. A "#" in
  // the first entry is taken at once, without its condition and without a look at the others.
  if (value.empty()) return;
  const UniString hnText = m_context.GetHouseNumberKeyText();
  const View h = ViewOf(hnText);
  const std::vector<View> entries = Split(value, u'|');
  auto parts = [](View entry, View& spec, View& condition, View& px, View& py) {
    const View head = Before(entry, u'@');
    // The condition follows the last ";" of the head, so the spec itself may contain that sign.
    if (!SplitAtLast(head, u';', spec, condition)) {
      spec = head;
      condition = View();
    }
    SplitPoint(After(entry, u'@'), px, py);
  };
  auto fits = [&](View spec, View condition) {
    // An empty spec stands for an address without a house number, whose key text is "-1".
    return (spec == h || (spec.empty() && h == u"-1") || MatchEGCHouseRange(spec, h)) &&
           MatchEGCCondition(condition);
  };
  View spec, condition, x1, y1;
  parts(entries[0], spec, condition, x1, y1);
  if (spec == u"#" || fits(spec, condition)) {
    x = Text(x1);
    y = Text(y1);
    CommasToPoints(x);
    CommasToPoints(y);
    return;
  }
  for (std::size_t i = 1; i < entries.size(); ++i) {
    View s, c, dx, dy;
    parts(entries[i], s, c, dx, dy);
    if (!fits(s, c)) continue;
    // Offsets count in hundred-thousandths of a degree, hence the factor 10: "13,4" with offset 25
    // gives 13400250, written "13.400250".
    x = WriteMicroDegrees(ParseMicroDegrees32(x1) + 10 * static_cast<std::int64_t>(IntOf(dx)), u'.');
    y = WriteMicroDegrees(ParseMicroDegrees32(y1) + 10 * static_cast<std::int64_t>(IntOf(dy)), u'.');
    return;
  }
  x.clear();
  y.clear();
}

bool GeoCodingModule::MatchEGCHouseRange(std::u16string_view spec,
                                         std::u16string_view houseNumber) const {
  if (!ContainsAnyRangeSign(spec)) return false;
  View before, after;
  if (Contains(houseNumber, u'-')) {
    std::uint32_t low = 0, high = 0;
    if (SplitAtLast(spec, u'~', before, after)) {
      low = UnsignedOf(before);
      high = UnsignedOf(after);
    } else {
      high = UnsignedOf(spec);
    }
    View a, b;
    SplitAtLast(houseNumber, u'-', a, b);
    const std::uint32_t na = UnsignedOf(a), nb = UnsignedOf(b);
    // A house number that is itself a range must lie inside with both ends: "3-7" fits "1~9",
    // "7-11" does not.
    return low <= na && na <= high && low <= nb && nb <= high;
  }
  if (houseNumber == u"-1" || Contains(houseNumber, u'~') || spec.empty()) return false;
  const std::uint32_t n = UnsignedOf(houseNumber);
  char16_t separator = 0;
  // The sign of the number's own parity is preferred; "~" serves either parity when that sign is
  // absent.
  if (n % 2 == 0 && FindAfterFirst(spec, u'+') != kNone) separator = u'+';
  else if (n % 2 == 1 && FindAfterFirst(spec, u'-') != kNone) separator = u'-';
  else if (FindAfterFirst(spec, u'~') != kNone) separator = u'~';
  if (separator == 0) return false;
  SplitAtLast(spec, separator, before, after);
  const std::uint32_t low = UnsignedOf(before), high = UnsignedOf(after);
  // An upper bound that reads as 0 leaves the range open.
  return low <= n && (high == 0 || n <= high);
}

bool GeoCodingModule::MatchEGCCondition(std::u16string_view condition) const {
  UniString building = m_context.GetBuildingKeyTextAtLevel(1);
  static constexpr std::uint32_t kLevels[] = {2, 4, 8};
  // Levels 2 to 4 append one to three further building parts; any other level compares the first
  // part alone. Level 3 appends the parts for 2 and 4.
  const int extra = m_conditionLevel >= 2 && m_conditionLevel <= 4 ? m_conditionLevel - 1 : 0;
  for (int i = 0; i < extra; ++i) building.Append(m_context.GetBuildingKeyTextAtLevel(kLevels[i]));
  const UniString organization = m_context.GetOrganizationKeyText();
  const View b = ViewOf(building), o = ViewOf(organization);
  // An entry without a condition fits only an address with neither building nor organization, and
  // one with a condition never fits such an address.
  if (condition.empty()) return b.empty() && o.empty();
  if (b.empty() && o.empty()) return false;
  return Before(condition, u'~') == b && Between(condition, u'~') == o;
}

// ---- Japanese values

void GeoCodingModule::ParseEGCJPNValue(std::u16string_view value, std::u16string& x,
                                       std::u16string& y, bool locality) {
  if (value.empty()) return;
  // Assigned, not added, so earlier flags are lost. A street match adds 16, giving 20 for a
  // locality value and 24 otherwise.
  m_flags = locality ? 4 : 8;
  const UniString streetText = m_context.GetStreetKeyTextAtLevel(2, false);
  const View k = ViewOf(streetText);
  const std::vector<View> entries = Split(value, u'|');
  View x1, y1;
  // Read before any comparison because the later entries are offsets from this point.
  SplitPoint(After(entries[0], u'@'), x1, y1);
  const View firstKey = Before(entries[0], u'@');
  if (firstKey == k) {
    x = Text(x1);
    y = Text(y1);
    CommasToPoints(x);
    CommasToPoints(y);
    m_flags += 16;
    return;
  }
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (Before(entries[i], u'@') != k) continue;
    View dx, dy;
    SplitPoint(After(entries[i], u'@'), dx, dy);
    x = WriteMicroDegrees(ParseMicroDegrees32(x1) + 10 * static_cast<std::int64_t>(IntOf(dx)), u'.');
    y = WriteMicroDegrees(ParseMicroDegrees32(y1) + 10 * static_cast<std::int64_t>(IntOf(dy)), u'.');
    m_flags += 16;
    return;
  }
  // Here "#" is a last resort, tried after all entries, whereas ParseEGCSecondTableValue takes it
  // first. The missing 16 tells callers that the street did not match.
  if (firstKey == u"#") {
    x = Text(x1);
    y = Text(y1);
    CommasToPoints(x);
    CommasToPoints(y);
    return;
  }
  // Without any position the flags go back to 0, so the value leaves no trace of a match.
  m_flags = 0;
  x.clear();
  y.clear();
}

}  // namespace QV
