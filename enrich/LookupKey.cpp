// LookupKey: key parts and the key builders shared by every module.

#include "enrich/LookupKey.h"

#include <cstring>

namespace QV {

// Turns element texts and header size lists into the byte keys that the table searches use. A size
// list is read into KeyPartSizes first; a builder then clears the key, appends its parts in a
// fixed order and terminates it. Texts pass through Utf8Of, so heads, tails and sums count bytes,
// while LeftChars counts characters. Part order and sizes must match those the table was built
// with, or the search finds nothing.
std::string Utf8Of(const UniString& text) {
  if (text.IsEmpty()) return std::string();
  // Four bytes at most per unit pair, and the terminator.
  std::string bytes(4 * (static_cast<std::size_t>(text.GetUnitLength()) + 1), '\0');
  std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
  if (text.EncodeToBuffer(bytes.data(), size, 4) != 0) return std::string();
  // The size counts the terminator.
  bytes.resize(size == 0 ? 0 : size - 1);
  return bytes;
}

// The weight is the byte's position from 1, so order matters: "AB" gives 65 + 2 x 66 = 197, but
// "BA" gives 66 + 2 x 65 = 196.
std::uint32_t WeightedByteSum(const UniString& text) {
  const std::string bytes = Utf8Of(text);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    sum += static_cast<std::uint32_t>(i + 1) * static_cast<std::uint8_t>(bytes[i]);
  }
  return sum;
}

void KeyPartSizes::ReadList(const char* list, std::uint8_t (&out)[6]) {
  UniString rest;
  rest.AssignLatin1(list, static_cast<std::uint32_t>(std::strlen(list)));
  for (int i = 0; i < 5; ++i) {
    const std::int32_t at = rest.FindChar(u';', 0);
    UniString head;
    if (at < 0) {
      head.Assign(rest);
    } else {
      head.AssignUnits(rest.GetUnits(), static_cast<std::uint32_t>(at));
    }
    // Only the low 8 bits stay, so 260 would be kept as 4.
    out[i] = static_cast<std::uint8_t>(head.ToUnsigned());
    // Without a ';' the rest stays as it is, so the last number repeats: "7;3" gives 7, 3, 3, 3,
    // 3, 3.
    if (at >= 0) {
      UniString tail;
      tail.AssignUnits(rest.GetUnits() + at + 1, rest.GetUnitLength() - at - 1);
      rest.AssignOrClear(tail);
    }
  }
  out[5] = static_cast<std::uint8_t>(rest.ToUnsigned());
}

// The last four numbers skip to P5..P8, and P2..P4 keep their values. ReadLocalityList overwrites
// P5, so this list must be read again before a street key is built.
void KeyPartSizes::ReadStreetList(const char* list) {
  std::uint8_t v[6];
  ReadList(list, v);
  p[0] = v[0];
  p[1] = v[1];
  p[5] = v[2];
  p[6] = v[3];
  p[7] = v[4];
  p[8] = v[5];
}

void KeyPartSizes::ReadLocalityList(const char* list) {
  std::uint8_t v[6];
  ReadList(list, v);
  for (int i = 0; i < 6; ++i) p[i] = v[i];
}

void KeyPartSizes::ReadPostalList(const char* list) {
  std::uint8_t v[6];
  ReadList(list, v);
  p[0] = v[0];
  p[1] = v[1];
}

void LookupKey::Clear() {
  std::memset(m_bytes, 0, sizeof m_bytes);
  m_length = 0;
  m_terminated = false;
}

void LookupKey::AppendBytes(const char* bytes, std::uint64_t n) {
  if (m_length < kStoredBytes) {
    const std::uint64_t room = kStoredBytes - m_length;
    std::memcpy(m_bytes + m_length, bytes, n < room ? n : room);
  }
  // The full n is counted even if fewer bytes were copied. With 25 bytes held and 10 added, 4 are
  // stored and the length becomes 35, which Searchable refuses.
  m_length += n;
}

void LookupKey::AppendHeadAndTail(const std::string& utf8, std::uint32_t head,
                                  std::uint32_t tail) {
  const std::uint64_t n = utf8.size();
  // The sum is taken in 64 bits so that it cannot wrap. With head 7 and tail 6, the 14 bytes of
  // "Bahnhofstrasse" become "Bahnhoftrasse"; a text of 13 bytes goes in whole, so the two cuts
  // never overlap.
  if (static_cast<std::uint64_t>(head) + tail < n) {
    AppendBytes(utf8.data(), head);
    AppendBytes(utf8.data() + (n - tail), tail);
  } else {
    Append(utf8);
  }
}

// Short sums are not padded with zeros: with 4 digits, 12345 gives "2345" and 97 gives "97".
void LookupKey::AppendSumDigits(std::uint32_t sum, std::uint32_t digits) {
  const std::string d = std::to_string(sum);
  if (digits >= d.size()) {
    Append(d);
  } else {
    AppendBytes(d.data() + (d.size() - digits), digits);
  }
}

std::string LookupKey::Text() const {
  // m_length may exceed the buffer, so the text is capped at the stored bytes.
  const std::uint64_t n = m_length < kStoredBytes ? m_length : kStoredBytes;
  return std::string(reinterpret_cast<const char*>(m_bytes), n);
}

UniString Concat(const UniString& a, const UniString& b) {
  UniString text(a);
  text.Append(b);
  return text;
}

UniString LeftChars(const UniString& text, std::uint32_t n) {
  if (text.GetCharLength() <= n) return text;
  return UniString::ConstructLeft(text, static_cast<std::int32_t>(n));
}

void BuildStreetKey(LookupKey& key, const KeyPartSizes& sizes, const UniString& postalCode,
                    const UniString& locality, const UniString& street,
                    const UniString& streetSum) {
  key.Clear();
  key.AppendUtf8(LeftChars(postalCode, sizes.p[1]));
  if (!locality.IsEmpty()) {
    const std::string l = Utf8Of(locality);
    // Guards the size() - 1 below. A one-byte locality adds its byte twice: with P5 at 4, "A"
    // gives "AA65".
    if (!l.empty()) {
      key.AppendBytes(l.data(), 1);
      key.AppendBytes(l.data() + l.size() - 1, 1);
    }
    key.AppendSumDigits(WeightedByteSum(locality), sizes.p[5]);
  }
  if (!street.IsEmpty()) {
    key.AppendHeadAndTail(Utf8Of(street), sizes.p[6], sizes.p[7]);
    key.AppendSumDigits(WeightedByteSum(streetSum), sizes.p[8]);
  }
  key.Terminate();
}

// With P1 at 5, P2 and P3 at 8 and P4 at 5, "12345" and "AB" give "12345AB197". If both texts are
// empty the key is still terminated, but its length is 0 and it is not searchable.
void BuildLocalityKey(LookupKey& key, const KeyPartSizes& sizes, const UniString& first,
                      const UniString& locality) {
  key.Clear();
  key.AppendUtf8(LeftChars(first, sizes.p[1]));
  if (!locality.IsEmpty()) {
    key.AppendHeadAndTail(Utf8Of(locality), sizes.p[2], sizes.p[3]);
    key.AppendSumDigits(WeightedByteSum(locality), sizes.p[4]);
  }
  key.Terminate();
}

void BuildTextKey(LookupKey& key, const UniString& text) {
  key.Clear();
  // Returns before Terminate, so Counted() is 0 here, not 1 as after the other builders with empty
  // texts.
  if (text.IsEmpty()) return;
  key.AppendUtf8(text);
  key.Terminate();
}

}  // namespace QV
