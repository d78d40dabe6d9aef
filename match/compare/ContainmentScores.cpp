// Prefix, containment and common-start scores; the string comparisons of the
// three copies.

#include "match/compare/ContainmentScores.h"

#include <algorithm>

#include "text/UniString.h"
#include "text/charset/CharsetCodecs.h"

namespace QV {

// Turns two strings into units of one width and scores how far the shorter is an abbreviation, a
// part or the common start of the longer. CompareStrings8, 16 and 32 pick the unit type and
// charset code, CompareStringsOfCopy encodes both texts, and CompareUnitTexts tries its steps in a
// fixed order: equality, prefix, containment, common start. PrefixScore, ShortLengthPenalty and
// CommonStartScore hold the point tables and arithmetic, which the templates in the header use as
// well. Nothing is kept between calls.
std::int32_t PrefixScore(std::uint32_t firstLength, std::uint32_t secondLength, bool raise,
                         bool byFirstLength) {
  static constexpr std::int32_t kByShorter[8] = {0,      780000, 830000, 840000,
                                                  860000, 880000, 900000, 920000};
  static constexpr std::int32_t kByFirst[9] = {0,      0,      0,      600000, 650000,
                                                700000, 800000, 850000, 900000};
  std::int32_t score;
  if (byFirstLength) {
    score = kByFirst[std::min<std::uint32_t>(firstLength, 8)];
    if (firstLength < 3) return 0;
  } else {
    const std::uint32_t shorter = std::min(firstLength, secondLength);
    if (shorter == 0) return 0;
    score = kByShorter[std::min<std::uint32_t>(shorter, 7)];
  }
  return raise ? score + 30000 : score;
}

std::int32_t ShortLengthPenalty(std::uint32_t shorter) {
  switch (shorter) {
    case 4: return 15000;
    case 5: return 13000;
    case 6: return 10000;
    case 7: return 8000;
    case 8: return 4000;
    default: return 0;
  }
}

std::int32_t CommonStartScore(std::uint32_t c, std::uint32_t s, std::uint32_t l) {
  const std::int64_t step = 990000 / static_cast<std::int64_t>(l);
  // Each unit of the shorter text past the common start costs one step, each unit of extra length
  // 15,000. With c = 4, s = 6 and l = 8 the step is 123,750, so 959,000 - 247,500 - 30,000 -
  // 10,000 = 671,500. l must not be 0.
  std::int64_t score = 959000 - step * (std::int64_t{s} - c) -
                       (std::int64_t{l} - s) * 15000 - ShortLengthPenalty(s);
  // Long texts sharing a short start would fall below the scale; they share
  // nothing worth a score.
  score = std::clamp<std::int64_t>(score, 0, 939000);
  return static_cast<std::int32_t>(score);
}

namespace {

template <typename U>
int EncodeUnits(const UniString& text, ZBRL::GrowableBuffer<U>& out, CharsetCode code) {
  out.Clear();
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  // Every character gives at most one unit of the copy (a surrogate pair
  // gives one code point, or two "_" in the 8-bit copy), so the unit length
  // is room enough for the whole text.
  // Texts beyond 1 GiB of units (never met) are cut so the byte count fits.
  const std::uint32_t limit = std::min<std::uint32_t>(n, 0xFFFFFFFFu / sizeof(U));
  out.Reserve(limit);
  std::uint32_t bytes = limit * static_cast<std::uint32_t>(sizeof(U));
  const int status =
      CharsetEncoderTable[code](text, limit, reinterpret_cast<char*>(out.Items()), bytes);
  // The count comes from bytes as the encoder left it, whatever the status, so a text with
  // replaced characters is still compared.
  out.SetCount(bytes / sizeof(U));
  return status;
}

template <typename U>
std::int32_t CompareUnitTexts(const ZBRL::GrowableBuffer<U>& x, const ZBRL::GrowableBuffer<U>& y,
                              std::int32_t mode, bool strict) {
  const std::uint32_t lx = Length(x);
  const std::uint32_t ly = Length(y);
  const bool xShorter = lx <= ly;
  const std::uint32_t n = xShorter ? lx : ly;
  const std::uint32_t e = xShorter ? ly : lx;
  std::uint32_t f = 0;
  bool blank = false;
  while (f < n && x[f] == y[f]) {
    if (x[f] == 32) blank = true;
    ++f;
  }
  // Two empty strings end here too, with 1,000,000.
  if (f == n && n == e) return 1000000;
  // 'MAIN ROAD' and 'MAIN STREET' share 'MAIN ' and differ in the next word: 0 here, but 569,000
  // with strict set. A shorter text that is used up entirely is not stopped by its blanks.
  if (!strict && blank && f < n) return 0;
  // Past length 3 only mode 2 scores a prefix by the table: 'MAIN' / 'MAINSTREET' gives 890,000
  // there and 854,000 through CommonStartScore in the other modes. A single empty text comes
  // through here and gets 0.
  if (f == n && !(mode != 2 && n > 3)) return PrefixScore(lx, ly, true, false);
  if (n < 4) return 0;
  if (f < n) {
    ContainmentResult r;
    const U* shortText = xShorter ? x.Items() : y.Items();
    const U* longText = xShorter ? y.Items() : x.Items();
    // 'BAHNHOF' in 'HAUPTBAHNHOF' ends here with 919,000 - 50,000 - 8,000 = 861,000.
    if (ScoreContainment(shortText, n, longText, e, r)) return r.score;
  }
  if (f >= 4) return CommonStartScore(f, n, e);
  return 0;
}

template <typename U>
std::int32_t CompareStringsOfCopy(ZBRL::Allocator* allocator, const UniString& a,
                                  const UniString& b, std::int32_t mode, bool strict,
                                  CharsetCode code) {
  ZBRL::GrowableBuffer<U> x(allocator, 1);
  ZBRL::GrowableBuffer<U> y(allocator, 1);
  EncodeUnits(a, x, code);
  EncodeUnits(b, y, code);
  return CompareUnitTexts(x, y, mode, strict);
}

// Each code must write units as wide as the type it is used with, since EncodeUnits reckons room
// and count in sizeof(U).
constexpr CharsetCode kLatin1 = static_cast<CharsetCode>(9);
constexpr CharsetCode kUtf16Native = static_cast<CharsetCode>(3);
constexpr CharsetCode kUtf32Native = static_cast<CharsetCode>(6);

}  // namespace

int EncodeUnits8(const UniString& text, UnitString8& out) {
  return EncodeUnits(text, out, kLatin1);
}
int EncodeUnits16(const UniString& text, UnitString16& out) {
  return EncodeUnits(text, out, kUtf16Native);
}
int EncodeUnits32(const UniString& text, UnitString32& out) {
  return EncodeUnits(text, out, kUtf32Native);
}

std::int32_t CompareStrings8(ZBRL::Allocator* allocator, const UniString& a, const UniString& b,
                             std::int32_t mode, bool strict) {
  return CompareStringsOfCopy<Unit8>(allocator, a, b, mode, strict, kLatin1);
}
std::int32_t CompareStrings16(ZBRL::Allocator* allocator, const UniString& a,
                              const UniString& b, std::int32_t mode, bool strict) {
  return CompareStringsOfCopy<Unit16>(allocator, a, b, mode, strict, kUtf16Native);
}
std::int32_t CompareStrings32(ZBRL::Allocator* allocator, const UniString& a,
                              const UniString& b, std::int32_t mode, bool strict) {
  return CompareStringsOfCopy<Unit32>(allocator, a, b, mode, strict, kUtf32Native);
}

}  // namespace QV
