// StringList: the engine's list of words.
//
// A text is cut at a separator (almost always one space) into a StringList;
// the parsers and country processors walk and edit it through its cursor, and
// pieces are joined back into a text.
//
//     StringList words(allocator);
//     words.Split(line, space);                 // "A  B" -> "A", "", "B"
//     UniString text = words.Join(0, 1, comma);   // "A, "
//     words.RemoveRange(1, 1);                  // "A", "B"; cursor on "B"
//
// The list is doubly linked. Each node is one allocation from the list's
// allocator and holds its own copy of its string, built on the same
// allocator: the list never shares strings with its caller. A split (and
// ClearKeepingNodes) keeps up to kSpareNodes of the nodes it unlinks, their
// strings' buffers included, and the splits fill those before they
// allocate, so a list split again and again (a word test's list) allocates
// only when a split has more pieces than any before; Clear and the
// destructor release them. A refused
// allocation throws OutOfMemoryException (the list stays consistent; a split
// that throws leaves the pieces made so far).
//
// The cursor is the only iteration state: every insertion, removal, SetAt
// and Join moves it as each entry says; SeekRelative and GetCurrent read
// through it. Indices count nodes from the head, starting at 0.
//
// Thread-safety: no lock; a list belongs to one owner and is used by one
// thread at a time.

#ifndef QV_TEXT_STRINGLIST_H
#define QV_TEXT_STRINGLIST_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/UniString.h"

namespace QV {

class StringList {
 public:
  using Allocator = ZBRL::Allocator;

  struct Node {
    Node* next;
    Node* previous;
    UniString text;
  };

  // An empty list on `allocator` (the default allocator when null).
  explicit StringList(Allocator* allocator);
  // Releases every node (Clear with the fields kept).
  ~StringList();

  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;

  // Releases every node, the kept ones too, its string's buffer first. With
  // keepFields false the list is empty afterwards; true is for the
  // destruction path only, where the fields are not read again.
  void Clear(bool keepFields = false);
  // Empties the list as Clear does, but keeps up to kSpareNodes nodes (with
  // their strings' buffers) for the splits that follow.
  void ClearKeepingNodes();

  // Most nodes a list keeps for its next splits.
  static constexpr std::uint32_t kSpareNodes = 16;

  // A node holding a copy of `text` (an empty source gives an empty inline
  // string), not linked. The caller links it or releases it.
  Node* CreateNode(const UniString& text);
  // A node whose string is the zero-terminated UTF-16 text (null: empty), not
  // linked.
  Node* CreateNodeFromUnits(const char16_t* units);

  // A node with a copy of `text` goes right after the cursor (becoming the
  // tail when the cursor was the tail); with no cursor it goes in front of
  // the head. The cursor moves to the new node, so on an empty list repeated
  // calls append in order.
  void InsertAfterCursor(const UniString& text);
  // As InsertAfterCursor with the zero-terminated UTF-16 text.
  void InsertUnitsAfterCursor(const char16_t* units);
  // Appends a node of the zero-terminated UTF-16 text at the tail. The cursor
  // stays, except on an empty list, where it moves to the new node.
  void AppendUnits(const char16_t* units);
  // With `unique`, nothing when some node holds the same units; otherwise a
  // copy of `text` is appended at the tail. The cursor as for AppendUnits.
  void AppendUnique(const UniString& text, bool unique);

  // Unlinks and releases the cursor node; the cursor moves to the node that
  // followed it (null after the tail). Nothing without a cursor.
  void RemoveCurrent();
  // Removes the nodes first..last (inclusive). Nothing when last < first or
  // when first is not below the count (a range wholly past the end); a last
  // past the end is cut to the tail. The cursor ends on the node after the
  // removed range (null at the end).
  void RemoveRange(std::uint32_t first, std::uint32_t last);
  // Moves the cursor to node `index` and assigns `text` to its string
  // (AssignOrClear); nothing for an index past the end, and no assignment
  // when `text` is that node's own string.
  void SetAt(std::uint32_t index, const UniString& text);
  // Moves the cursor n nodes forward (stopping at null) and returns its
  // string, or null.
  UniString* SeekRelative(std::uint32_t n);
  // The cursor's string, or null.
  UniString* GetCurrent() const { return m_cursor != nullptr ? &m_cursor->text : nullptr; }

  // The strings of nodes first..min(last, count - 1) in order, on the list's
  // allocator; after each one the separator, when it is not empty and the
  // node's index is below the requested last. So a last past the end leaves
  // a separator after the final string: A, B, C joined from 0 to 100 with
  // " " give "A B C ". An empty list gives an empty string on the default
  // allocator; last < first an empty string on the list's allocator. The
  // cursor is left on the last node joined.
  UniString Join(std::uint32_t first, std::uint32_t last, const UniString& separator);

  // Clears the list and fills it with the pieces of `text` between
  // occurrences of `separator`, in order; returns their number. Empty pieces
  // stay: "A  B" at " " gives "A", "", "B"; " A" gives "", "A"; "A " gives
  // "A", ""; a text without the separator gives itself. An empty text or
  // separator gives no piece. `text` and `separator` must not be strings of
  // this list (the list is cleared first).
  std::uint32_t Split(const UniString& text, const UniString& separator);
  // As Split, each piece trimmed of white space first (TrimFull when it holds
  // wide white space, else TrimSimple); pieces that become empty stay.
  std::uint32_t SplitTrimmed(const UniString& text, const UniString& separator);

  // The split of the processor tokenizer. Clears the list, then:
  //   - collapseSeparators: every doubled separator in `text` becomes one,
  //     until the text stops shrinking;
  //   - separatePunctuation: `text` goes through SeparatePunctuation;
  // (both change the caller's `text`), then cuts `text` as Split does. Each
  // piece:
  //   - without keepDuplicates, is skipped when separator + piece +
  //     separator occurs in the record of the pieces added so far (each
  //     recorded between separators, after its trimming and conversion);
  //   - trimPieces: is trimmed as in SplitTrimmed;
  //   - splitMixedWords: a piece of at least five characters that mixes
  //     letters and digits and is not in the unsplit-word table (a lookup
  //     that normalises the piece in place) is cut into digit groups (with
  //     `argument` as the digit mode), its ideographs set apart, and its
  //     words inserted in its place (split at U+0020 with collapsing and
  //     trimming, and convertPieces as given);
  //   - otherwise convertPieces: conversion pass 0 with `argument`;
  //   - insertSeparator: the separator follows as an element of its own,
  //     unless the piece is the separator or starts where the text's last
  //     separator would;
  // and is inserted after the cursor. Returns the number of elements added.
  // `text` and `separator` must not be strings of this list.
  std::uint32_t SplitEx(UniString& text, const UniString& separator, bool insertSeparator,
                        bool keepDuplicates, bool collapseSeparators, bool separatePunctuation,
                        bool trimPieces, bool splitMixedWords, bool convertPieces,
                        std::int32_t argument);

  Allocator* GetAllocator() const { return m_allocator; }
  std::uint32_t GetCount() const { return m_count; }
  Node* GetHead() const { return m_head; }
  Node* GetTail() const { return m_tail; }
  Node* GetCursor() const { return m_cursor; }

 private:
  // Links a node right after the cursor (in front of the head without one)
  // and moves the cursor to it.
  void LinkAfterCursor(Node* node);
  // Links a node at the tail; on an empty list it also becomes the cursor.
  void LinkAtTail(Node* node);
  // Unlinks a node of the list (the cursor is not touched).
  void Unlink(Node* node);
  // Releases a node: its string's buffer, then the node.
  void ReleaseNode(Node* node);
  // A kept node (its string still holding an old text, to be assigned by the
  // caller) or, without one, a new node with an empty string; not linked.
  Node* TakeSpareOrCreateNode();
  // Moves the cursor to node `index` (below the count) and returns it.
  Node* SeekIndex(std::uint32_t index);
  // Moves every node of `other` (on the same allocator) after the cursor,
  // in order, the cursor ending on the last; `other` is left empty.
  void SpliceAfterCursor(StringList& other);
  // The mixed-word step of SplitEx: inserts the words of `piece` cut into
  // digit groups and ideographs; returns their number.
  std::uint32_t InsertMixedWordPieces(const UniString& piece, bool convertPieces,
                                      std::int32_t argument);
  // The splits: pieces optionally trimmed.
  std::uint32_t SplitPieces(const UniString& text, const UniString& separator, bool trim);

  Allocator* m_allocator;
  Node* m_head;
  Node* m_tail;
  Node* m_cursor;
  std::uint32_t m_count;
  // The nodes Clear kept, chained through next.
  Node* m_spare = nullptr;
  std::uint32_t m_spareCount = 0;
};

// A list for one use, such as the words of a word test: each thread keeps a
// few lists on the default allocator and lends them out, so that their nodes
// (kept by Clear) serve call after call. A lease on another allocator, or
// taken while every kept list is lent (a test inside a test), holds a list
// of its own. The list is empty when the lease begins and is cleared when
// it ends.
//
//     StringListLease words(text.GetAllocator());
//     SplitIntoWords(text, blank, *words);
class StringListLease {
 public:
  explicit StringListLease(ZBRL::Allocator* allocator);
  ~StringListLease();
  StringListLease(const StringListLease&) = delete;
  StringListLease& operator=(const StringListLease&) = delete;

  StringList& operator*() { return *m_list; }
  StringList* operator->() { return m_list; }

 private:
  StringList* m_list;
  bool* m_lent = nullptr;  // the kept list's flag, null for an own list
  alignas(StringList) unsigned char m_own[sizeof(StringList)];
};

// The strings of a list by index (w.size(), w[i] a pointer), taken when
// built; those of a list of up to 16 nodes are held without a heap block.
class StringListWords {
 public:
  explicit StringListWords(const StringList& list);
  std::size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  const UniString* operator[](std::size_t i) const {
    return m_count <= kStackWords ? m_stack[i] : m_heap[i];
  }

 private:
  static constexpr std::size_t kStackWords = 16;
  const UniString* m_stack[kStackWords] = {};
  std::vector<const UniString*> m_heap;
  std::size_t m_count = 0;
};

// `list`.Split(text, separator); returns the number of pieces.
std::uint32_t SplitIntoStringList(const UniString& text, const UniString& separator,
                                  StringList& list);

// The strings of `strings` in order on `allocator` (the default allocator
// when null), the separator after every element but the last. An empty (or
// null) element adds nothing, but the separator after it is still appended;
// an empty separator adds nothing.
UniString JoinStrings(ZBRL::Allocator* allocator,
                      const ZBRL::PointerList<const UniString*>& strings,
                      const UniString& separator);

}  // namespace QV

#endif  // QV_TEXT_STRINGLIST_H
