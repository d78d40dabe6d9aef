// Name lookups of the XML interface's name tables.

#include "QV_XMLParser/NameTable.h"

#include <cstring>

#include "QV_XMLParser/XmlNameTables.h"
#include "base/Hash.h"

namespace QV {
namespace {

// Turns names into numbers and back over name tables, and charset names into charset codes. A
// lookup gives the 0-based position of the name plus 1, so 0 stays free to mean "not found" and
// callers take 1 off before they index. The charset functions build on the same lookup and use the
// position as an index into the code list.
bool SameName(const char* name, const char* bytes, std::size_t length) {
  return std::strlen(name) == length && std::memcmp(name, bytes, length) == 0;
}

}  // namespace

const char* NameTable::Name(std::uint32_t value) const {
  return value < count ? names[value] : "";
}

std::uint32_t NameTable::Lookup(const char* bytes, std::size_t length) const {
  if (bytes == nullptr) length = 0;
  if (length < minLength || length > maxLength) return 0;
  if (count <= 2) {
    for (std::uint32_t v = 0; v < count; ++v) {
      if (SameName(names[v], bytes, length)) return v + 1;
    }
    return 0;
  }
  const auto* key = reinterpret_cast<const std::uint8_t*>(bytes);
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, length, seed, true);
  // The top slotBits bits of the hash pick the slot: with 6 bits the shift is 26 and the slots run
  // from 0 to 63. Only this one slot is tried, so each name of a table needs a slot of its own.
  const std::uint32_t slot = h >> (32 - slotBits);
  const std::uint32_t id = slots[slot];
  if (id == 0 || id > count) return 0;
  const std::uint16_t check =
      static_cast<std::uint16_t>(length ^ ZBRL::PearsonHash16(key, length));
  if (checks[id - 1] != check) return 0;
  // The check alone lets a text that collides with it through; the stored
  // name decides.
  if (!SameName(names[id - 1], bytes, length)) return 0;
  return id;
}

bool LookupCharsetName(const char* bytes, std::size_t length, CharsetCode* code) {
  constexpr std::size_t kMaxCharsetText = 28;
  if (bytes == nullptr || length > kMaxCharsetText) return false;
  char upper[kMaxCharsetText];
  for (std::size_t i = 0; i < length; ++i) {
    const char c = bytes[i];
    // Only a to z are raised, so a name in small letters matches as long as the table holds it in
    // capitals.
    upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::uint32_t found = kCharsetNames.Lookup(upper, length);
  if (found == 0) return false;
  if (code != nullptr) *code = CharsetNameCodes[found - 1];
  return true;
}

bool LookupCharsetName(const char* text, CharsetCode* code) {
  if (text == nullptr) return false;
  return LookupCharsetName(text, std::strlen(text), code);
}

CharsetCode CharsetCodeOfName(std::uint32_t value) {
  return value < static_cast<std::uint32_t>(kCharsetNameCount) ? CharsetNameCodes[value]
                                                                : kCharsetLatin1;
}

}  // namespace QV
