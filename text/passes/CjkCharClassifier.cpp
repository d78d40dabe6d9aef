#include "text/passes/CjkCharClassifier.h"

#include <array>

namespace QV {
namespace {

struct BlockRange {
  char16_t first;
  char16_t last;
  std::uint8_t block;
};

// The blocks in order; together they cover U+0000-U+FFFF.
constexpr BlockRange kBlocks[] = {
    {0x0000, 0x007F, 50},  {0x0080, 0x00FF, 51},  {0x0100, 0x017F, 52},  {0x0180, 0x024F, 53},
    {0x0250, 0x02AF, 54},  {0x02B0, 0x02FF, 55},  {0x0300, 0x036F, 56},  {0x0370, 0x03FF, 57},
    {0x0400, 0x052F, 58},  {0x0530, 0x058F, 59},  {0x0590, 0x05FF, 60},  {0x0600, 0x06FF, 61},
    {0x0700, 0x074F, 62},  {0x0750, 0x077F, 61},  {0x0780, 0x07BF, 63},  {0x07C0, 0x07FF, 64},
    {0x0800, 0x08FF, 28},  {0x0900, 0x097F, 65},  {0x0980, 0x09FF, 66},  {0x0A00, 0x0A7F, 67},
    {0x0A80, 0x0AFF, 68},  {0x0B00, 0x0B7F, 69},  {0x0B80, 0x0BFF, 70},  {0x0C00, 0x0C7F, 71},
    {0x0C80, 0x0CFF, 72},  {0x0D00, 0x0D7F, 73},  {0x0D80, 0x0DFF, 74},  {0x0E00, 0x0E7F, 75},
    {0x0E80, 0x0EFF, 76},  {0x0F00, 0x0FFF, 77},  {0x1000, 0x109F, 78},  {0x10A0, 0x10FF, 79},
    {0x1100, 0x11FF, 80},  {0x1200, 0x139F, 81},  {0x13A0, 0x13FF, 82},  {0x1400, 0x167F, 83},
    {0x1680, 0x169F, 84},  {0x16A0, 0x16FF, 85},  {0x1700, 0x171F, 86},  {0x1720, 0x173F, 87},
    {0x1740, 0x175F, 88},  {0x1760, 0x177F, 89},  {0x1780, 0x17FF, 90},  {0x1800, 0x18AF, 91},
    {0x18B0, 0x18FF, 28},  {0x1900, 0x194F, 92},  {0x1950, 0x197F, 93},  {0x1980, 0x19DF, 94},
    {0x19E0, 0x19FF, 95},  {0x1A00, 0x1A1F, 96},  {0x1A20, 0x1AFF, 28},  {0x1B00, 0x1B7F, 97},
    {0x1B80, 0x1CFF, 28},  {0x1D00, 0x1DBF, 98},  {0x1DC0, 0x1DFF, 56},  {0x1E00, 0x1EFF, 99},
    {0x1F00, 0x1FFF, 100}, {0x2000, 0x206F, 101}, {0x2070, 0x209F, 102}, {0x20A0, 0x20CF, 103},
    {0x20D0, 0x20FF, 56},  {0x2100, 0x214F, 103}, {0x2150, 0x218F, 104}, {0x2190, 0x23FF, 103},
    {0x2400, 0x243F, 105}, {0x2440, 0x245F, 106}, {0x2460, 0x24FF, 107}, {0x2500, 0x257F, 103},
    {0x2580, 0x259F, 108}, {0x25A0, 0x27FF, 103}, {0x2800, 0x28FF, 109}, {0x2900, 0x2BFF, 103},
    {0x2C00, 0x2C5F, 110}, {0x2C60, 0x2C7F, 111}, {0x2C80, 0x2CFF, 112}, {0x2D00, 0x2D2F, 79},
    {0x2D30, 0x2D7F, 113}, {0x2D80, 0x2DDF, 81},  {0x2DE0, 0x2DFF, 28},  {0x2E00, 0x2E7F, 114},
    {0x2E80, 0x2EFF, 5},   {0x2F00, 0x2FDF, 116}, {0x2FE0, 0x2FEF, 28},  {0x2FF0, 0x2FFF, 117},
    {0x3000, 0x303F, 118}, {0x3040, 0x309F, 119}, {0x30A0, 0x30FF, 120}, {0x3100, 0x312F, 121},
    {0x3130, 0x318F, 122}, {0x3190, 0x319F, 123}, {0x31A0, 0x31BF, 121}, {0x31C0, 0x31EF, 124},
    {0x31F0, 0x31FF, 125}, {0x3200, 0x32FF, 126}, {0x3300, 0x4DBF, 5},   {0x4DC0, 0x4DFF, 103},
    {0x4E00, 0x9FFF, 5},   {0xA000, 0xA4CF, 127}, {0xA4D0, 0xA6FF, 28},  {0xA700, 0xA71F, 128},
    {0xA720, 0xA7FF, 129}, {0xA800, 0xA82F, 130}, {0xA830, 0xA83F, 28},  {0xA840, 0xA87F, 131},
    {0xA880, 0xABFF, 28},  {0xAC00, 0xD7AF, 132}, {0xD7B0, 0xD7FF, 28},  {0xD800, 0xDB7F, 133},
    {0xDB80, 0xDBFF, 134}, {0xDC00, 0xDFFF, 135}, {0xE000, 0xF8FF, 136}, {0xF900, 0xFAFF, 5},
    {0xFB00, 0xFE6F, 103}, {0xFE70, 0xFEFF, 61},  {0xFF00, 0xFFEF, 137}, {0xFFF0, 0xFFFF, 103},
};

constexpr std::array<std::uint8_t, 0x10000> MakeBlockTable() {
  std::array<std::uint8_t, 0x10000> table{};
  for (const BlockRange& r : kBlocks) {
    for (std::uint32_t u = r.first; u <= r.last; ++u) table[u] = r.block;
  }
  return table;
}

constexpr std::array<std::uint8_t, 0x10000> kBlockTable = MakeBlockTable();

// Sub-class tables of the four blocks that have one.
using SubClasses128 = std::array<std::uint8_t, 0x80>;
using SubClasses64 = std::array<std::uint8_t, 0x40>;
using SubClasses240 = std::array<std::uint8_t, 0xF0>;

constexpr SubClasses128 MakeBasicLatin() {
  SubClasses128 t{};
  for (auto& c : t) c = 1;
  t[0x20] = 3;
  for (int d = '0'; d <= '9'; ++d) t[d] = 8;
  t['.'] = 14;
  t[','] = 15;
  t[';'] = 16;
  t[':'] = 17;
  t['('] = t['['] = t['{'] = 20;
  t[')'] = t[']'] = t['}'] = 21;
  t['"'] = 22;
  t['-'] = 23;
  t['\n'] = t['\r'] = 25;
  return t;
}

constexpr SubClasses128 MakeGeneralPunctuation() {  // U+2000-U+206F
  SubClasses128 t{};
  t[0x6F] = 3;
  for (int u = 0x18; u <= 0x1F; ++u) t[u] = 22;
  t[0x39] = t[0x3A] = t[0x45] = t[0x46] = 22;
  t[0x10] = t[0x11] = t[0x15] = 23;
  return t;
}

constexpr SubClasses64 MakeCjkPunctuation() {  // U+3000-U+303F
  SubClasses64 t{};
  t[0x00] = t[0x03] = t[0x12] = 3;
  t[0x07] = 12;
  t[0x02] = 14;
  t[0x01] = 15;
  for (int u = 0x08; u <= 0x1A; u += 2) {
    if (u == 0x12) continue;  // U+3012/U+3013 are no brackets
    t[u] = 20;
    t[u + 1] = 21;
  }
  t[0x1D] = t[0x1E] = t[0x1F] = 22;
  return t;
}

constexpr SubClasses240 MakeFullWidth() {  // U+FF00-U+FFEF
  SubClasses240 t{};
  for (int u = 0x00; u <= 0x60; ++u) t[u] = 19;
  for (int u = 0x10; u <= 0x19; ++u) t[u] = 11;
  t[0x0E] = t[0x61] = 14;
  t[0x0C] = t[0x64] = 15;
  t[0x1B] = 16;
  t[0x1A] = 17;
  t[0x08] = t[0x3B] = t[0x5B] = t[0x62] = 20;
  t[0x09] = t[0x3D] = t[0x5D] = t[0x63] = 21;
  t[0x02] = 22;
  t[0x0D] = t[0x70] = 23;
  t[0x5E] = 24;
  for (int u = 0x65; u <= 0x6F; ++u) t[u] = 7;
  for (int u = 0x71; u <= 0x9F; ++u) t[u] = 7;
  return t;
}

constexpr SubClasses128 kBasicLatin = MakeBasicLatin();
constexpr SubClasses128 kGeneralPunctuation = MakeGeneralPunctuation();
constexpr SubClasses64 kCjkPunctuation = MakeCjkPunctuation();
constexpr SubClasses240 kFullWidth = MakeFullWidth();

// What a sub-class does to its unit: keep it, replace it by a constant, or
// subtract 0xFEE0 (full-width to ASCII).
constexpr char16_t kKeep = 0;
constexpr char16_t kToAscii = 0xFFFF;
constexpr char16_t kActions[CjkCharClassifier::kSubClassCount] = {
    kKeep, kKeep,    kKeep, u' ',  kKeep, kKeep, kKeep, kKeep, kKeep,
    kKeep, kKeep,    kToAscii, u'0', kKeep, u'.', u',', u';', kKeep,
    kKeep, kToAscii, u'(',  u')',  u'"', u'-', u'~', kKeep, kKeep,
};

char16_t Apply(std::uint32_t cls, char16_t unit) {
  const char16_t action = kActions[cls];
  if (action == kKeep) return unit;
  if (action == kToAscii) return static_cast<char16_t>(unit - 0xFEE0);
  return action;
}

}  // namespace

std::uint32_t CjkCharClassifier::BlockOfUnit(char16_t unit) { return kBlockTable[unit]; }

std::uint32_t CjkCharClassifier::BlockOfCodePoint(std::uint32_t codePoint) {
  return codePoint > 0xFFFF ? 0 : kBlockTable[codePoint];
}

char16_t CjkCharClassifier::MapUnit(char16_t unit, std::uint32_t& cls) {
  const std::uint32_t block = kBlockTable[unit];
  switch (block) {
    case 50:
      cls = kBasicLatin[unit];
      break;
    case 101:
      cls = kGeneralPunctuation[unit - 0x2000];
      break;
    case 118:
      cls = kCjkPunctuation[unit - 0x3000];
      break;
    case 137:
      cls = kFullWidth[unit - 0xFF00];
      break;
    case 120:
      if (unit != 0x30FC) {
        cls = block;
        return unit;
      }
      cls = 23;
      break;
    case 51:
    case 52:
    case 53:
      cls = 1;
      return unit;
    default:
      cls = block;
      return unit;
  }
  return Apply(cls, unit);
}

std::uint32_t CjkCharClassifier::MapCodePoint(std::uint32_t codePoint, std::uint32_t& cls) {
  if (codePoint > 0xFFFF) {
    cls = 0;
    return 0;
  }
  return MapUnit(static_cast<char16_t>(codePoint), cls);
}

}  // namespace QV
