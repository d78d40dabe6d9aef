// TokenEntryList: the tokens a grammar parse has produced, in order. Each
// entry holds a shared handle of its CjkToken and a copy of its text; entries
// are allocated one by one from the list's allocator and owned by the list.
//
// Thread-safety: none; belongs to one match context.

#ifndef QV_CJK_FRAMEWORK_TOKENENTRYLIST_H
#define QV_CJK_FRAMEWORK_TOKENENTRYLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/framework/CjkToken.h"
#include "text/UniString.h"

namespace QV {

// The CJK entry has a namespace of its own: the general parser's token
// store has a TokenEntry of another layout (parse/TokenEntry.h), and one
// program must not hold two types of one name.
namespace CjkTokens {
struct TokenEntry {
  CjkTokenHandle token;
  UniString text;
};
}  // namespace CjkTokens
using CjkTokens::TokenEntry;

class TokenEntryList {
 public:
  explicit TokenEntryList(ZBRL::Allocator* allocator) : m_items(allocator, 1) {}
  // A copy of `other` on `allocator`: an array of exactly its count, tokens
  // shared, texts copied.
  TokenEntryList(ZBRL::Allocator* allocator, const TokenEntryList& other);
  TokenEntryList(const TokenEntryList&) = delete;
  TokenEntryList& operator=(const TokenEntryList&) = delete;
  ~TokenEntryList() { Clear(); }

  // Appends an entry sharing `token` with a copy of `text`.
  void Append(const CjkTokenHandle& token, const UniString& text);
  // Makes this list equal to `other`: tokens shared, texts assigned.
  void Assign(const TokenEntryList& other);
  // Frees every entry from the last to the first; the array stays.
  void Clear();
  // Frees the entries after the first n (none when n >= Count()).
  void KeepFirst(std::uint64_t n);

  std::uint64_t Count() const { return m_items.Count(); }
  const TokenEntry& At(std::uint64_t i) const { return *m_items[i]; }

 private:
  void RemoveLast();

  ZBRL::PointerList<TokenEntry*> m_items;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_TOKENENTRYLIST_H
