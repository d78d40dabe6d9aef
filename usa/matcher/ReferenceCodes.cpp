// Decoders of packed reference values and the four-way street split.
#include "usa/matcher/ReferenceCodes.h"

#include <cstdio>
#include <cstring>

#include "usa/UsAddressParts.h"

namespace QV {

namespace {

void SetText(LazyByteString& field, const char* text, std::uint32_t n) {
  field.Set(ByteString(field.GetAllocator(), text, n));
}
void SetText(LazyByteString& field, const char* text) {
  SetText(field, text, static_cast<std::uint32_t>(std::strlen(text)));
}

// The decimal digits of `value`, left-padded with zeros to `width`.
int Digits(char* out, std::size_t size, std::uint64_t value, int width) {
  // `width` is a minimum and not a limit: 7 with width 3 gives "007", but 12345 keeps all five
  // digits.
  return std::snprintf(out, size, "%0*llu", width, static_cast<unsigned long long>(value));
}

}  // namespace

void DecodeAddOnRange(std::int32_t value, LazyByteString& addOn, LazyByteString& low,
                      LazyByteString& high, LazyByteString& recordType, LazyByteString& code,
                      std::uint32_t offset, bool rangeFlag) {
  for (LazyByteString* field : {&recordType, &code, &low, &high}) ClearLazy(*field);
  // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits and the
  // negation below would overflow.
  std::int64_t rest = value;
  SetText(code, rest < 0 ? "A" : "B");
  if (rest < 0) rest = -rest;
  static constexpr struct {
    std::int64_t threshold;
    const char* type;
  } kTypes[] = {{0x60000000, "R"}, {0x50000000, "P"}, {0x40000000, "S"},
                {0x30000000, "F"}, {0x20000000, "H"}, {0x10000000, "G"}};
  // The thresholds must stay in falling order, since the first one reached is the only one
  // subtracted. A value under 0x10000000 reaches none and leaves the record type empty.
  for (const auto& t : kTypes) {
    if (rest >= t.threshold) {
      SetText(recordType, t.type);
      rest -= t.threshold;
      break;
    }
  }
  char digits[24];
  if (rest < 0x08000000) {
    Digits(digits, sizeof digits, static_cast<std::uint64_t>(rest), 8);
    SetText(low, digits, 4);
    SetText(high, digits + 4, 4);
  } else if (rangeFlag) {
    // A rest of 0x08000000 + 12003400 gives the digits "12003400"; the first two of each half make
    // low "12ND" and high "34ND".
    Digits(digits, sizeof digits, static_cast<std::uint64_t>(rest - 0x08000000), 8);
    char part[5] = {digits[0], digits[1], 'N', 'D', 0};
    SetText(low, part);
    part[0] = digits[4];
    part[1] = digits[5];
    SetText(high, part);
  }
  addOn.SetFromLazy(low);
  const ByteString& l = low.Get();
  const bool ranged = l.GetLength() > 0 && std::memchr(l.GetBuffer(), 'N', l.GetLength()) != nullptr;
  // The 'N' test keeps letters out of the digit arithmetic below. With low "1201", high "1299" and
  // offset 5 the add-on becomes "1206"; when low equals high, both empty included, it stays low.
  if (offset != 0 && !ranged && recordType.Get().Equals(ByteString(nullptr, "P")) &&
      !l.Equals(high.Get())) {
    std::uint64_t number = 0;
    for (std::uint32_t i = 0; i < l.GetLength(); ++i) number = number * 10 + (l.GetBuffer()[i] - '0');
    Digits(digits, sizeof digits, number + offset, 4);
    SetText(addOn, digits, 4);
  }
}

void DecodeRouteAndDistrict(std::uint32_t value, LazyByteString& route,
                            LazyByteString& district) {
  char text[16];
  // For 0x0C430005 the letter is 0x43, 'C', and the number 5, so the route is "C005"; the top byte
  // 12 gives district "12".
  text[0] = static_cast<char>((value >> 16) & 0xFF);
  Digits(text + 1, sizeof text - 1, value & 0xFFFF, 3);
  SetText(route, text);
  Digits(text, sizeof text, value >> 24, 2);
  if (std::strcmp(text, "00") == 0) {
    ClearLazy(district);
  } else {
    SetText(district, std::strcmp(text, "98") == 0 ? "AL" : text);
  }
}

void DecodeRouteAndType(std::uint32_t value, LazyByteString& recordType, LazyByteString& route) {
  // The range check also keeps both table indexes valid, with k running from 1 to 30. For 17042, k
  // is 17: 16 / 5 = 3 picks "P", 16 % 5 = 1 picks 'C', and the rest makes the route "C042".
  if (value < 1000 || value > 30999) return;
  const std::uint32_t k = value / 1000;
  static constexpr const char* kTypes[] = {"F", "G", "H", "P", "R", "S"};
  static constexpr char kRoutes[] = {'B', 'C', 'G', 'H', 'R'};
  SetText(recordType, kTypes[(k - 1) / 5]);
  char text[8];
  text[0] = kRoutes[(k - 1) % 5];
  Digits(text + 1, sizeof text - 1, value % 1000, 3);
  SetText(route, text);
}

void SplitInFour(ByteString& text, LazyByteString& preDirectional, LazyByteString& name,
                 LazyByteString& suffix, LazyByteString& postDirectional) {
  const ByteString bar(nullptr, "|");
  if (text.FindChar('|') == ByteString::kNotFound) {
    name.Set(text);
    for (LazyByteString* field : {&preDirectional, &suffix, &postDirectional}) ClearLazy(*field);
    return;
  }
  // `text` is both source and remainder, so each call goes on where the last one stopped:
  // "N|MAIN|ST|" gives "N", then "MAIN", then "ST" with an empty post-directional.
  text.SplitAt(bar, preDirectional.Materialise(), text, -1);
  text.SplitAt(bar, name.Materialise(), text, -1);
  text.SplitAt(bar, suffix.Materialise(), postDirectional.Materialise(), -1);
}

}  // namespace QV
