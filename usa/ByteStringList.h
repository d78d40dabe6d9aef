// ByteStringList: the split word list of the last-line scan, the CASS
// matcher and the CASS checks: a doubly linked list of ByteStrings whose
// nodes are also held in an array of node pointers.
//
// Stand-in: the layout and the release (Clear) that the word layer relies
// on, with Append to fill a list; the CASS matcher replaces it with the
// list's full set of operations.
//
//     ByteStringList words(allocator);
//     words.Append(ByteString(allocator, "MAIN"));
//     words.Clear();   // every node, buffer and the node array given back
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

  // An empty list on `allocator` (the default allocator when null).
  explicit ByteStringList(ZBRL::Allocator* allocator);
  ~ByteStringList() { Clear(); }
  ByteStringList(const ByteStringList&) = delete;
  ByteStringList& operator=(const ByteStringList&) = delete;

  // Appends a copy of `text` (on the list's allocator) at the end.
  void Append(const ByteString& text);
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
  ZBRL::Allocator* m_allocator;
  NodeArray m_nodes;
  Node* m_first;
  Node* m_last;
  Node* m_cursor;
  std::uint32_t m_count;
};

}  // namespace QV

#endif  // QV_USA_BYTESTRINGLIST_H
