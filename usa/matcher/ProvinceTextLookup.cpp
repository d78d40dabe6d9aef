// CassMatcher::LookUpProvinceText: the province text of a ZIP+4 segment,
// looked up by ZIP code, current province text, add-on sector (then
// segment) and record type, and accepted only when the table text proves
// that it belongs to that key.
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// The counts of the key entries whose text carries no key check.
constexpr std::uint32_t kUncheckedCountA = 666;
constexpr std::uint32_t kUncheckedCountB = 667;

bool HasCharAbove0(const ByteString& t, char ch) {
  for (std::uint32_t i = 1; i < t.GetLength(); ++i) {
    if (static_cast<char>(t.GetBuffer()[i]) == ch) return true;
  }
  return false;
}

void AppendChars(ByteString& key, const ByteString& from, std::uint32_t first, std::uint32_t n) {
  for (std::uint32_t i = first; i < first + n && i < from.GetLength(); ++i) {
    key.AppendChar(from.GetBuffer()[i]);
  }
}

}  // namespace

bool CassMatcher::LookUpProvinceText(const ByteString& zip, const ByteString& addOn,
                                     const ByteString& recordType, const ByteString& copy,
                                     LazyByteString& out) {
  if (!m_usTables.IsUsable() || m_usTables.DataVersion() <= 0x503 || Empty(addOn) ||
      Empty(copy) || Empty(zip)) {
    return false;
  }
  ByteString key(m_pAllocator, zip);
  key.Append(copy);
  AppendChars(key, addOn, 0, 2);
  key.Append(recordType);
  key.ToUpper();
  std::uint32_t count = 0;
  std::uint32_t value = 0;
  for (int attempt = 0; attempt < 2 && value == 0; ++attempt) {
    if (attempt == 1) {
      AppendChars(key, addOn, 2, 2);
      key.ToUpper();
    }
    const std::uint32_t at = m_usTables.FindText(UsTableRoles::kProvinceKeyIndex, key);
    if (at == 0) continue;
    UsZipRecord entry;
    m_usTables.ReadZipRecord(entry, at);
    count = entry.firstWord & 0xFFFFFF;
    if (count == 0) continue;
    const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
    UsWordList words(m_pAllocator);
    // Only the first word of the entry's list decides; the rest of the
    // list names further segments.
    UsTableView::ReadWordRange(m_pBlockCache, data, entry.idListOffset, 4, words);
    value = words.Value(0);
    if (value == 0 && entry.secondListOffset != 0) {
      UsTableView::ReadWordRange(m_pBlockCache, data, entry.secondListOffset, 4, words);
      value = words.Value(0);
    }
    if (value > m_usTables.SlotCount(UsTableRoles::kProvinceTexts)) value = 0;
  }
  if (value == 0) return false;
  ByteString text = m_usTables.ReadText(UsTableRoles::kProvinceTexts, value);
  const std::uint32_t hash = text.FindChar('#');
  bool accepted = false;
  if (hash != ByteString::kNotFound) {
    const ByteString rest(m_pAllocator, reinterpret_cast<const char*>(text.GetBuffer()) + hash + 1,
                          text.GetLength() - hash - 1);
    const ByteString name(m_pAllocator, reinterpret_cast<const char*>(text.GetBuffer()), hash);
    accepted = rest.Equals(key);
    out.Set(accepted ? name : copy);
    return accepted;
  }
  if ((count == kUncheckedCountA || count == kUncheckedCountB) && !Empty(text) &&
      !HasCharAbove0(text, '_') && !HasCharAbove0(text, '+')) {
    out.Set(text);
    return true;
  }
  out.Set(copy);
  return false;
}

}  // namespace QV
