// Token entry lists: appending, copying, assigning and clearing.

#include "cjk/framework/TokenEntryList.h"

#include <new>

namespace QV {

// Keeps tokens in separately allocated entries. Append makes each entry and RemoveLast frees it,
// and copying, assigning and clearing go through these two, so entries leave from the last
// backwards.
TokenEntryList::TokenEntryList(ZBRL::Allocator* allocator, const TokenEntryList& other)
    : m_items(allocator, other.m_items.GrowthMode()) {
  m_items.ReserveExactly(other.Count());
  for (std::uint64_t i = 0; i < other.Count(); ++i) Append(other.At(i).token, other.At(i).text);
}

void TokenEntryList::Append(const CjkTokenHandle& token, const UniString& text) {
  ZBRL::Allocator* allocator = m_items.GetAllocator();
  void* storage = ZBRL::Allocate(allocator, sizeof(TokenEntry));
  TokenEntry* entry;
  try {
    entry = new (storage) TokenEntry{CjkTokenHandle(), UniString(allocator, text)};
    m_items.Append(&entry);
  } catch (...) {
    allocator->Free(storage, sizeof(TokenEntry));
    throw;
  }
  // The token's use is counted only after the append has succeeded, so the failure path has no
  // count to give back.
  entry->token = token.Share();
}

void TokenEntryList::RemoveLast() {
  TokenEntry* entry = m_items[m_items.Count() - 1];
  m_items.RemoveLast();
  entry->token.Release();
  entry->~TokenEntry();
  m_items.GetAllocator()->Free(entry, sizeof(TokenEntry));
}

void TokenEntryList::Assign(const TokenEntryList& other) {
  if (&other == this) return;
  while (Count() > other.Count()) RemoveLast();
  m_items.Reserve(other.Count());
  for (std::uint64_t i = 0; i < Count(); ++i) {
    TokenEntry& mine = *m_items[i];
    const TokenEntry& theirs = other.At(i);
    // An entry that already holds the same token keeps its handle, and its count does not change.
    if (mine.token.token != theirs.token.token) {
      mine.token.Release();
      mine.token = theirs.token.Share();
    }
    mine.text = theirs.text;
  }
  // Entries present on both sides were overwritten in place; going from 2 entries to 5 reuses 2
  // and appends 3.
  for (std::uint64_t i = Count(); i < other.Count(); ++i) Append(other.At(i).token, other.At(i).text);
}

void TokenEntryList::Clear() {
  while (Count() > 0) RemoveLast();
}

void TokenEntryList::KeepFirst(std::uint64_t n) {
  while (Count() > n) RemoveLast();
}

}  // namespace QV
