// LookupSuiteAddOn and BuildSuiteAddressKey.
#include "usa/checks/SuiteAddressKey.h"

#include <cstring>

#include "refdata/UsDatabaseFile.h"
#include "usa/checks/UsDataFileRoles.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

namespace {

constexpr int kFieldWidth = 10;
// Seven digits fill the key text exactly after its first nine characters: 9 + 7 = 16.
constexpr int kDigitWidth = 7;
constexpr std::uint32_t kMaxKeyLength = 28;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// A is 1 and Z is 26, with 0 for no letter, so a code fits one base-27 digit.
int LetterCode(char c) { return IsUpper(c) ? c - 'A' + 1 : 0; }

// The add-on of the ZIP+4 `key` in one data file; false when it is not
// listed there (or the file is not usable).
bool LookupIn(ZBRL::Allocator* a, ContextCache* cache, const UsDatabaseFile* file,
              const ByteString& key, ByteString& mapped) {
  const UsTableAccess t{a, file, cache};
  if (file == nullptr || !t.IsUsable()) return false;
  const std::uint32_t number = t.FindText(UsDataFileRoles::kKeyIndex1, key);
  if (number == 0) return false;
  UsZipRecord record;
  t.ReadZipRecord(record, number);
  // Cleared only once the key is found: a miss must leave the caller's add-on in place.
  mapped.Clear();
  // A record without ids has no first id: it maps to the empty text.
  if (record.idCount == 0) return true;
  UsWordList ids(a);
  t.ReadRecordIdList(0, 1, record.secondListOffset, ids, false);
  const std::uint32_t id = ids.Count() > 0 ? ids.Value(0) : 0;
  if (id != 0) mapped.Assign(t.ReadText(UsDataFileRoles::kSlotTable1, id));
  return true;
}

// The decimal value of `n` characters at `s`: white space skipped, an
// optional sign, the digits up to the first other character.
std::uint32_t GroupValue(const char* s, int n) {
  // Callers pass at most four characters, so the value stays within 9999 and cannot overflow. "12
  // 4" gives 12, and a group without leading digits gives 0.
  int i = 0;
  while (i < n && (s[i] == ' ' || (s[i] >= 9 && s[i] <= 13))) ++i;
  bool negative = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  std::uint32_t v = 0;
  for (; i < n && IsDigit(s[i]); ++i) v = v * 10u + static_cast<std::uint32_t>(s[i] - '0');
  return negative ? 0u - v : v;
}

// The number field of a primary number.
void NumberField(ZBRL::Allocator* a, const ByteString& number, char f[kFieldWidth]) {
  ByteString copy(a, number);
  const ByteString box(a, "BOX ");
  const ByteString no(a, "NO ");
  if (copy.Find(box, 0) == 0) {
    copy.RemoveAll(box);
  } else if (copy.Find(no, 0) == 0) {
    copy.RemoveAll(no);
  }
  // The half becomes two nines that later count as house digits: "12 1/2" ends up as the digits
  // 1299.
  copy.Replace(ByteString(a, " 1/2"), ByteString(a, " 9/9"));
  std::memset(f, ' ', kFieldWidth);
  // At most nine characters are copied, so the tenth position starts out blank.
  const std::uint32_t n = copy.GetLength() < 9 ? copy.GetLength() : 9;
  if (n > 0) std::memcpy(f, copy.GetBuffer(), n);
  auto allBlank = [f](int from) {
    for (int i = from; i < kFieldWidth; ++i) {
      if (f[i] != ' ') return false;
    }
    return true;
  };
  // Leading blanks and zeros go; at most one shift per character.
  for (int k = 0; k < kFieldWidth && !allBlank(0) && (f[0] == ' ' || f[0] == '0'); ++k) {
    // Shifting left and refilling with a blank turns "007" into "7"; a number of zeros alone ends
    // up all blank, which stops the loop.
    std::memmove(f, f + 1, kFieldWidth - 1);
    f[kFieldWidth - 1] = ' ';
  }
  // A number that starts with one digit four times ("1111") is not a real
  // house number.
  static const char* const kFourDigits[9] = {"2345", "3456", "4567", "5678", "6789",
                                             "2345", "3456", "4567", "5678"};
  if (IsDigit(f[0]) && f[0] != '0' && f[1] == f[0] && f[2] == f[0] && f[3] == f[0]) {
    // The leading digit picks the replacement and later characters stay: "11115" becomes "23455".
    std::memcpy(f, kFourDigits[f[0] - '1'], 4);
  }
  // A lone digit is padded to three, so "5" becomes "500".
  if (IsDigit(f[0]) && allBlank(1)) f[1] = f[2] = '0';
  bool other = false;
  for (int i = 0; i < 8; ++i) other = other || (!IsDigit(f[i]) && f[i] != ' ');
  if (other) {
    // A half ("1-2") reads as "9-9".
    for (int i = 10; i >= 5; --i) {
      const char before = f[i - 2];
      if (f[i - 1] == '2' && !IsUpper(before) && !IsDigit(before) && f[i - 3] == '1' &&
          f[i - 4] == ' ') {
        f[i - 1] = '9';
        f[i - 3] = '9';
      }
    }
  }
}

}  // namespace

bool LookupSuiteAddOn(ZBRL::Allocator* allocator, ContextCache* cache,
                      const UsDatabaseFile* primary, const UsDatabaseFile* secondary,
                      const ByteString& zip, const ByteString& addOn, ByteString& mapped) {
  // Set before the early returns and the lookups, so that each path answering false hands back the
  // add-on unchanged.
  mapped.Assign(addOn);
  if (primary == nullptr || primary->GetStatus() != 0) return false;
  ByteString key(allocator, zip);
  key.Append(addOn);
  if (key.GetLength() == 0 || key.GetLength() > kMaxKeyLength) return false;
  // The second file is searched only when the first does not list the key; a record without ids
  // counts as listed and ends the search.
  return LookupIn(allocator, cache, primary, key, mapped) ||
         (secondary != nullptr && secondary->GetStatus() == 0 &&
          LookupIn(allocator, cache, secondary, key, mapped));
}

void BuildSuiteAddressKey(ZBRL::Allocator* allocator, ContextCache* cache,
                          const UsDatabaseFile* primary, const UsDatabaseFile* secondary,
                          const ByteString& number, const ByteString& zip,
                          const ByteString& addOn, std::uint8_t key[8]) {
  char f[kFieldWidth];
  NumberField(allocator, number, f);
  char digits[kDigitWidth];
  std::memset(digits, '0', kDigitWidth);
  int taken = 0;
  char l1 = 0, l2 = 0;
  // Reading from the right aligns the digits to the right and meets the last letter first: "12A3B"
  // gives "0000123", l1 = B and l2 = A. Digits past the seventh and letters past the second are
  // dropped.
  for (int i = kFieldWidth - 1; i >= 0; --i) {
    if (IsDigit(f[i])) {
      if (taken < kDigitWidth) digits[kDigitWidth - 1 - taken++] = f[i];
    } else if (IsUpper(f[i])) {
      if (l1 == 0) {
        l1 = f[i];
      } else if (l2 == 0) {
        l2 = f[i];
      }
    }
  }
  ByteString mapped(allocator);
  // The answer can be ignored because mapped holds the plain add-on after a miss.
  LookupSuiteAddOn(allocator, cache, primary, secondary, zip, addOn, mapped);
  char s[16];
  int length = 0;
  const ByteString* parts[] = {&zip, &mapped};
  for (const ByteString* part : parts) {
    for (std::uint32_t i = 0; i < part->GetLength() && length < 16; ++i) {
      s[length++] = static_cast<char>(part->GetCharAt(i));
    }
  }
  // A five-character ZIP code and a four-character add-on reach nine exactly. Longer texts lose
  // what follows the ninth character to the digits; shorter ones leave the digits out of the key.
  if (length >= 9) {
    std::memcpy(s + 9, digits, kDigitWidth);
    length = 16;
  }
  std::uint64_t v = 0;
  std::uint64_t scale = 1;
  // Groups of four are taken from the right, each weighing 10000 times the one before.
  // "9410312340000123" splits into 0123, 4000, 3123 and 9410 and gives 9410312340000123.
  for (int end = length; end > 0; end -= 4) {
    const int start = end >= 4 ? end - 4 : 0;
    v += scale * GroupValue(s + start, end - start);
    scale *= 10000u;
  }
  // The letters add at most 27 * 26 + 26 = 728, so they stay below the factor 1000 and never
  // disturb the number. A before B adds 27 + 2 = 29. Sixteen plain digits still fit in 64 bits
  // after the multiplication.
  const std::uint64_t k = v * 1000u + 27u * static_cast<std::uint64_t>(LetterCode(l2)) +
                          static_cast<std::uint64_t>(LetterCode(l1));
  // With the most significant byte first, comparing keys byte by byte gives their numeric order.
  for (int i = 0; i < 8; ++i) key[i] = static_cast<std::uint8_t>(k >> (56 - 8 * i));
}

}  // namespace QV
