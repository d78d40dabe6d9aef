// The numbers of a reference range whose last two digits are a delivery
// point: ConversionLookup::SearchRange and SearchBoxRange.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "usa/checks/CheckDecimal.h"
#include "usa/checks/ConversionLookup.h"

namespace QV {

namespace {

constexpr std::uint8_t kRangeMark = 0xA7;
constexpr std::size_t kMaxPartLength = 63;
constexpr int kMaxSteps = 30;

// Appends a character to a bound part of at most 63 characters; a further
// character replaces the last one.
void AppendLimited(std::string& part, char c) {
  if (part.size() < kMaxPartLength) {
    part += c;
  } else {
    part.back() = c;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One bound of a range: the characters before its first digit, its digits
// (leading zeros removed, at least one kept) and what follows the first
// digit that is not a digit.
struct RangeBound {
  std::string prefix, digits, suffix;
  std::int64_t value = 0;
  char last = 0;  // the bound's last character

  explicit RangeBound(const std::string& text) {
    for (char c : text) {
      if (IsDigit(c)) {
        AppendLimited(digits, c);
      } else {
        AppendLimited(digits.empty() ? prefix : suffix, c);
      }
    }
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    // At most 18 digits count, so the value never overflows.
    for (std::size_t i = 0; i < digits.size() && i < 18; ++i) value = value * 10 + (digits[i] - '0');
    last = text.empty() ? 0 : text.back();
  }
  void SetValue(std::int64_t v) {
    value = v;
    digits = std::to_string(v);
  }
};

bool OddDigit(char c) { return IsDigit(c) && ((c - '0') & 1) != 0; }
bool EvenDigit(char c) { return IsDigit(c) && ((c - '0') & 1) == 0; }

// The number list of one search, and the numbers already in it (so that a
// wide damaged range stays linear in its entries).
struct NumberList {
  std::string text;
  std::unordered_set<std::string> listed;

  void Add(const std::string& entry, bool all) {
    const bool fresh = listed.insert(entry).second;
    if (text.empty()) {  // entries are never empty: the first one
      text = entry;
      return;
    }
    if (!all && !fresh) return;
    text += '|';
    text += entry;
  }
};

// The numbers of one piece, a hundred at a time from the first one at or
// above the low bound; `steps` is shared by the pieces of one text.
void ExpandRangeNumbers(const RangeBound& low, const RangeBound& high, RangeBound& query,
                        NumberList& list, int& steps, bool parity, bool all) {
  while (++steps <= kMaxSteps) {
    if (low.value > query.value) {
      query.SetValue(query.value + (low.value - query.value + 99) / 100 * 100);
    }
    if (high.value < query.value) return;
    if (parity) {
      const char q = query.digits.empty() ? 0 : query.digits.back();
      if (OddDigit(low.last) && OddDigit(high.last) && EvenDigit(q)) return;
      if (EvenDigit(low.last) && EvenDigit(high.last) && OddDigit(q)) return;
    }
    const auto first = [](const std::string& s) {
      return static_cast<unsigned char>(s.empty() ? 0 : s[0]);
    };
    const std::string prefixTail = low.prefix.size() > 1 ? low.prefix.substr(1) : std::string();
    const std::string suffixTail = low.suffix.size() > 1 ? low.suffix.substr(1) : std::string();
    // Between its bounds' own, a prefix or suffix runs over letters only: a
    // damaged range spanning control or high bytes stays as small as a
    // range of letters.
    const auto inRun = [](unsigned c, unsigned from, unsigned to) {
      return c == from || c == to || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    for (unsigned p = first(low.prefix); p <= first(high.prefix); ++p) {
      if (!inRun(p, first(low.prefix), first(high.prefix))) continue;
      for (unsigned s = first(low.suffix); s <= first(high.suffix); ++s) {
        if (!inRun(s, first(low.suffix), first(high.suffix))) continue;
        std::string entry;
        if (p != 0) entry += static_cast<char>(p);
        entry += prefixTail;
        entry += query.digits;
        if (s != 0) entry += static_cast<char>(s);
        entry += suffixTail;
        list.Add(entry, all);
      }
    }
    query.SetValue(query.value + 100);
  }
}

std::string Std(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}

void SetText(ByteString& out, const std::string& text) {
  out.Assign(ByteString(out.GetAllocator(), text.data(), static_cast<std::uint32_t>(text.size())));
}

std::vector<std::string> SplitAll(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

int ConversionLookup::SearchRange(const ByteString& ranges, const ByteString& deliveryPoint,
                                  ByteString& route, ByteString& recordType, ByteString& numbers,
                                  bool parity, bool all) {
  route.Clear();
  recordType.Clear();
  numbers.Clear();
  std::string text = Std(ranges);
  std::string foundRoute, foundType;
  const std::size_t n = text.size();
  if (n > 5 && static_cast<std::uint8_t>(text[n - 6]) == kRangeMark) {
    foundRoute = text.substr(n - 5, 4);
    foundType = text.substr(n - 1);
    text.resize(n - 6);
  }
  NumberList list;
  int steps = 0;
  for (const std::string& piece : SplitAll(text, '|')) {
    // Bounds may hold dashes themselves: the middle dash divides them.
    std::size_t dashes = 0;
    for (char c : piece) dashes += c == '-' ? 1 : 0;
    std::string lowText = piece, highText = piece;
    if (dashes != 0) {
      std::size_t at = std::string::npos;
      for (std::size_t k = 0, seen = 0; k < piece.size(); ++k) {
        if (piece[k] == '-' && ++seen == dashes / 2 + 1) {
          at = k;
          break;
        }
      }
      lowText = piece.substr(0, at);
      highText = piece.substr(at + 1);
    }
    const RangeBound low(lowText);
    const RangeBound high(highText);
    RangeBound query(Std(deliveryPoint));
    ExpandRangeNumbers(low, high, query, list, steps, parity, all);
  }
  if (list.text.empty()) return 0;
  SetText(numbers, list.text);
  SetText(route, foundRoute);
  SetText(recordType, foundType);
  return 1;
}

int ConversionLookup::SearchBoxRange(const ByteString& ranges, const ByteString& deliveryPoint,
                                     const ByteString& boxNumber, const ByteString& addOn,
                                     ByteString& route, ByteString& recordType,
                                     ByteString& numbers) {
  const std::int64_t a = CheckDecimal(addOn);
  route.Clear();
  recordType.Clear();
  numbers.Clear();
  const std::string text = Std(ranges);
  const std::size_t bang = text.find('!');
  if (bang == std::string::npos) return 0;
  const std::size_t mark = text.find(static_cast<char>(kRangeMark), bang + 1);
  if (mark == std::string::npos) return 0;
  const std::vector<std::string> boxes = SplitAll(text.substr(0, bang), '|');
  const std::vector<std::string> starts = SplitAll(text.substr(bang + 1, mark - bang - 1), '|');
  const std::vector<std::string> routes = SplitAll(text.substr(mark + 1), '|');
  if (boxes.size() != starts.size() && boxes.size() != routes.size()) return 0;
  const std::string addOnText = Std(addOn);
  ZBRL::Allocator* alloc = m_pAllocator;
  ByteString foundRoute(alloc), foundType(alloc), list(alloc);
  bool remembered = false;
  for (std::size_t i = boxes.size(); i-- > 0;) {
    const std::string start = i < starts.size() ? starts[i] : std::string();
    const std::int64_t m = CheckDecimal(ByteString(alloc, start.c_str()));
    if (m > a) continue;
    const std::vector<std::string> ends = SplitAll(boxes[i], '-');
    if (ends.size() == 1) {
      if (addOnText.substr(0, 4) != start.substr(0, 4)) continue;
    } else {
      const std::int64_t low = CheckDecimal(ByteString(alloc, ends.front().c_str()));
      const std::int64_t high = CheckDecimal(ByteString(alloc, ends.back().c_str()));
      if (m + (high - low) < a) continue;
    }
    ByteString r(alloc), t(alloc), found(alloc);
    if (SearchRange(ByteString(alloc, boxes[i].c_str()), deliveryPoint, r, t, found, false,
                    false) == 0 ||
        found.GetLength() == 0) {
      continue;
    }
    r.Clear();
    t.Clear();
    if (i < routes.size() && !routes[i].empty()) {
      const std::string& entry = routes[i];
      SetText(r, entry.substr(0, 4));
      SetText(t, entry.substr(entry.size() - 1));
    }
    bool longer = false;
    for (const std::string& number : SplitAll(Std(found), '|')) {
      if (number.size() > boxNumber.GetLength()) longer = true;
    }
    if (longer) {
      route.Assign(r);
      recordType.Assign(t);
      numbers.Assign(found);
      return 1;
    }
    foundRoute.Assign(r);
    foundType.Assign(t);
    list.Assign(found);
    remembered = true;
  }
  if (!remembered) return 0;
  route.Assign(foundRoute);
  recordType.Assign(foundType);
  numbers.Assign(list);
  return 1;
}

}  // namespace QV
