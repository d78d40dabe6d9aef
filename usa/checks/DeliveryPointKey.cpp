// The delivery-point key: the add-on mapping of a ZIP+4 through
// "USA5C116.MD" and the packing of ZIP+4, number digits and letters.
#include <cstring>

#include "refdata/CassSlot.h"
#include "refdata/UsDatabaseFile.h"
#include "usa/checks/DeliveryPointTables.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

namespace {

namespace R = DeliveryPointRoles;

constexpr int kNumberWidth = 10;
constexpr int kDesignatorWidth = 5;
constexpr int kUnitWidth = 8;
constexpr int kDigitWidth = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool AllBlanks(const char* field, int n) {
  for (int i = 0; i < n; ++i) {
    if (field[i] != ' ') return false;
  }
  return true;
}

// The first at most `keep` characters of `text`, blank-filled to `width`.
void FillField(char* field, int width, const ByteString& text, int keep) {
  std::memset(field, ' ', static_cast<std::size_t>(width));
  const std::uint32_t n = text.GetLength() < static_cast<std::uint32_t>(keep)
                              ? text.GetLength()
                              : static_cast<std::uint32_t>(keep);
  if (n > 0) std::memcpy(field, text.GetBuffer(), n);
}

// Drops leading blanks and zeros, blank-filling on the right, while the
// field holds anything but blanks.
void DropLeadingZeros(char* field, int width) {
  for (int step = 0; step < width && !AllBlanks(field, width); ++step) {
    if (field[0] != ' ' && field[0] != '0') return;
    std::memmove(field, field + 1, static_cast<std::size_t>(width - 1));
    field[width - 1] = ' ';
  }
}

// A primary number whose first four characters repeat one digit takes
// another run of four digits in their place.
void ReplaceRepeatedDigit(char* n) {
  static constexpr const char* kReplacement[10] = {nullptr, "2345", "3456", "4567", "5678",
                                                   "6789",  "2345", "3456", "4567", "5678"};
  if (!IsDigit(n[0]) || n[0] == '0' || n[1] != n[0] || n[2] != n[0] || n[3] != n[0]) return;
  std::memcpy(n, kReplacement[n[0] - '0'], 4);
}

// A unit number that is a whole direction or level word keeps its letter.
void ShortenUnitWord(char* u) {
  static constexpr const char* kWords[] = {"EAST    ", "WEST    ", "NORTH   ",
                                           "SOUTH   ", "UPPER   ", "LOWER   "};
  for (const char* w : kWords) {
    if (std::memcmp(u, w, kUnitWidth) == 0) {
      std::memset(u + 1, ' ', kUnitWidth - 1);
      return;
    }
  }
}

// "10 1/2" in the number becomes "10 9/9", at the last place it stands.
void ReplaceNumberFraction(char* n) {
  bool other = false;
  for (int i = 0; i < kNumberWidth; ++i) other |= !IsDigit(n[i]) && n[i] != ' ';
  if (!other) return;
  for (int i = 10; i >= 5; --i) {  // 1-based positions
    const char c = n[i - 1], sep = n[i - 2], one = n[i - 3], blank = n[i - 4];
    if (c == '2' && !IsUpper(sep) && !IsDigit(sep) && one == '1' && blank == ' ') {
      n[i - 1] = '9';
      n[i - 3] = '9';
      return;
    }
  }
}

// A unit number "1/2" becomes "9/9".
void ReplaceUnitFraction(char* u) {
  if (u[0] == '1' && !IsUpper(u[1]) && !IsDigit(u[1]) && u[2] == '2' && AllBlanks(u + 3, 5)) {
    u[0] = '9';
    u[2] = '9';
  }
}

std::uint8_t LetterCode(char c) { return c == 0 ? 0 : static_cast<std::uint8_t>(c - 'A' + 1); }

// A group of at most four characters read as a decimal integer: leading
// white space, an optional sign, the digits up to the first other
// character; taken as unsigned 32 bits.
std::uint32_t GroupValue(const char* s, int n) {
  int i = 0;
  while (i < n && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t v = 0;
  while (i < n && IsDigit(s[i])) v = v * 10 + (s[i++] - '0');
  return static_cast<std::uint32_t>(negative ? -v : v);
}

// The value of the digit text: groups of four from the right, each times
// 10000 to the power of its place; unsigned 64-bit, wrapping.
std::uint64_t DigitTextValue(const char* s, int n) {
  std::uint64_t value = 0, scale = 1;
  for (int end = n; end > 0; end -= 4) {
    const int start = end >= 4 ? end - 4 : 0;
    value += scale * GroupValue(s + start, end - start);
    scale *= 10000;
  }
  return value;
}

}  // namespace

bool DeliveryPointTables::LookupAddOn(ZBRL::Allocator* allocator, ContextCache* cache,
                                      const ByteString& zip4, ByteString& addOn) const {
  if (!zip4.IsDigitsOrBlanks()) {
    addOn.AssignCString("0000");
    return true;
  }
  addOn.Assign(zip4);
  if (addOn.GetLength() > 4) addOn.KeepRight(4);
  const UsTableAccess t{allocator, m_pDataFile, cache};
  if (!t.IsUsable()) return false;
  const std::uint32_t number = t.FindText(R::kZip4Index, zip4);
  if (number == 0) return false;
  std::uint8_t record[R::kZip4RecordBytes];
  const std::uint8_t* r =
      UsTableView::ReadBytes(cache, t.Table(R::kZip4Records),
                             std::uint64_t{number - 1} * R::kZip4RecordBytes,
                             R::kZip4RecordBytes, record, false);
  const std::uint32_t idCount = LoadU32BE(r) & 0xFFFFFF;
  const std::uint32_t idOffset = LoadU32BE(r + 4);
  addOn.Clear();
  // A record without ids has no first id: it maps like id 0.
  if (idCount == 0) return true;
  std::uint8_t idBytes[4];
  const std::uint32_t id =
      LoadU32BE(UsTableView::ReadBytes(cache, t.Table(R::kZip4Ids), idOffset, 4, idBytes, false));
  if (id == 0) return true;
  addOn.Assign(t.ReadText(R::kAddOnTexts, id));
  return true;
}

int DeliveryPointTables::BuildKey(ZBRL::Allocator* allocator, ContextCache* cache,
                                  const ByteString& zip4, const ByteString& number,
                                  const ByteString& designator, const ByteString& unitNumber,
                                  std::uint8_t* mapped, std::uint8_t key[8]) const {
  *mapped = 0;
  ByteString p(allocator, number), q(allocator, designator), r(allocator, unitNumber);
  p.ToUpper();
  q.ToUpper();
  r.ToUpper();
  ByteString addOn(allocator);
  if (LookupAddOn(allocator, cache, zip4, addOn)) *mapped = 1;

  const ByteString box(allocator, "BOX "), no(allocator, "NO ");
  if (p.Find(box, 0) == 0) {
    p.RemoveAll(box);
  } else if (p.Find(no, 0) == 0) {
    p.RemoveAll(no);
  }

  char n[kNumberWidth], d[kDesignatorWidth], u[kUnitWidth];
  FillField(n, kNumberWidth, p, kNumberWidth - 1);
  FillField(d, kDesignatorWidth, q, kDesignatorWidth - 1);
  FillField(u, kUnitWidth, r, kUnitWidth - 1);
  DropLeadingZeros(u, kUnitWidth);
  ShortenUnitWord(u);
  DropLeadingZeros(n, kNumberWidth);
  ReplaceRepeatedDigit(n);
  if (IsDigit(n[0]) && AllBlanks(n + 1, kNumberWidth - 1)) n[1] = n[2] = '0';
  if (!AllBlanks(u, kUnitWidth)) std::memset(d, ' ', kDesignatorWidth);
  ReplaceNumberFraction(n);
  ReplaceUnitFraction(u);

  char composite[kNumberWidth + 4 + kUnitWidth];
  std::memcpy(composite, n, kNumberWidth);
  std::memcpy(composite + kNumberWidth, d, 4);
  std::memcpy(composite + kNumberWidth + 4, u, kUnitWidth);
  char digits[kDigitWidth];
  std::memset(digits, '0', kDigitWidth);
  int taken = 0;
  char last = 0, secondLast = 0;
  for (int i = static_cast<int>(sizeof composite) - 1; i >= 0; --i) {
    const char c = composite[i];
    if (IsDigit(c) && taken < kDigitWidth) {
      digits[kDigitWidth - 1 - taken++] = c;
    } else if (IsUpper(c)) {
      if (last == 0) {
        last = c;
      } else if (secondLast == 0) {
        secondLast = c;
      }
    }
  }

  char text[16];
  int length = 0;
  const std::uint32_t zipLength = zip4.GetLength() < 5 ? zip4.GetLength() : 5;
  for (std::uint32_t i = 0; i < zipLength; ++i) text[length++] = static_cast<char>(zip4.GetCharAt(i));
  for (std::uint32_t i = 0; i < addOn.GetLength() && length < 16; ++i) {
    text[length++] = static_cast<char>(addOn.GetCharAt(i));
  }
  if (length >= 9) {
    std::memcpy(text + 9, digits, kDigitWidth);
    length = 16;
  }
  const std::uint64_t value = DigitTextValue(text, length);
  const std::uint64_t k = value * 1000 + 27u * LetterCode(secondLast) + LetterCode(last);
  for (int i = 0; i < 8; ++i) key[i] = static_cast<std::uint8_t>(k >> (56 - 8 * i));
  return 0;
}

}  // namespace QV
