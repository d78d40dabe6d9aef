// ByteStringList: the doubly linked list of ByteStrings with a cursor that
// the last-line scan, the CASS matcher and the CASS checks cut texts into
// and walk. The list owns its nodes and their texts; every node and text
// comes from the list's allocator. The node array holds every node once, in
// creation order, and serves only to free them; the chain order is the order
// of insertion around the cursor.
//
//     ByteStringList pieces(allocator);
//     std::uint32_t n;
//     pieces.Split(text, bar, &n);                 // "A|B|C": three nodes
//     for (auto* p = pieces.First(); p != nullptr; p = pieces.Next()) ...
//     pieces.Clear();   // every node, text buffer and the node array given back
//
// Failures: a refused allocation throws OutOfMemoryException; a node whose
// text could not be built is freed first, earlier nodes stay in the list.
//
// Thread-safety: none; a list belongs to one request.

#ifndef QV_USA_BYTESTRINGLIST_H
#define QV_USA_BYTESTRINGLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"

namespace QV {

class ByteStringList {
 public:
  static constexpr std::uint32_t kInitialNodeCapacity = 32;

  struct Node {
    ByteString text;
    Node* next;
    Node* previous;
  };
  // The list's node-pointer array.
  struct NodeArray {
    ZBRL::Allocator* allocator;
    std::uint32_t growthMode;
    Node** nodes;
    std::uint32_t capacity;
    std::uint32_t count;
  };

  // ByteStringList::Construct: an empty list on `allocator` (the default
  // allocator when null) with room for 32 node pointers.
  explicit ByteStringList(ZBRL::Allocator* allocator);
  ~ByteStringList() { Clear(); }
  ByteStringList(const ByteStringList&) = delete;
  ByteStringList& operator=(const ByteStringList&) = delete;

  // Cursor moves; each returns the new cursor. Next from no cursor goes to
  // the first node, Previous from no cursor to the last; running off an end
  // leaves no cursor.
  Node* First() { return m_cursor = m_first; }
  Node* Last() { return m_cursor = m_last; }
  Node* Next() { return m_cursor = m_cursor == nullptr ? m_first : m_cursor->next; }
  Node* Previous() { return m_cursor = m_cursor == nullptr ? m_last : m_cursor->previous; }
  Node* GetCurrent() const { return m_cursor; }

  // A node of `length` characters from `text`, linked after the cursor (at
  // the front without a cursor); it becomes the cursor.
  void InsertAfterCursor(const char* text, std::uint32_t length);
  // Appends a copy of `text` at the end; the cursor moves onto it.
  void Append(const ByteString& text);
  // Replaces the content by the pieces of `text` between occurrences of
  // `separator` (empty pieces included, in text order; the cursor on the
  // last). An empty text or separator leaves the list as it was and gives 0.
  // Writes the count to *count (when not null) and returns it.
  std::uint32_t Split(const ByteString& text, const ByteString& separator, std::uint32_t* count);
  // Frees every node and its text; keeps the node array.
  void RemoveAll() noexcept;
  // Releases the whole storage: each node's text buffer and the node itself,
  // the last first, then the node array. The list is then empty, with no
  // node, no array and first, last and cursor null; a second Clear frees
  // nothing.
  void Clear() noexcept;

  std::uint32_t GetCount() const { return m_count; }
  const NodeArray& GetNodeArray() const { return m_nodes; }
  const Node* GetFirst() const { return m_first; }
  const Node* GetLast() const { return m_last; }
  const Node* GetCursor() const { return m_cursor; }

 private:
  // Room for one more node pointer, by the growth rule.
  void GrowNodeArray(std::uint64_t wanted);

  ZBRL::Allocator* m_allocator;
  NodeArray m_nodes;
  Node* m_first;
  Node* m_last;
  Node* m_cursor;
  std::uint32_t m_count;
};

}  // namespace QV

#endif  // QV_USA_BYTESTRINGLIST_H
