// IntHashMap: the keyed pattern table of the CJK strategy state machine.
//
// A map owns a list of TokenPatterns, each a sequence of TokenClass values
// with a score (its weight), and indexes them by a 32-bit key computed from
// the class sequence (HashKey: Horner's rule with base 27). The index is a
// U32HashTable from key to list position; it is created at the first key,
// only grows, and names the first pattern entered under a key. Repeated
// sequences are counted on that pattern (CountHit). The map can sort its
// patterns by weight and reindex them, and builds once a tree of
// KeyTreeNodes (a trie over all class sequences) shared by its copies.
//
// The usual calling order of a state-machine table:
//
//     IntHashMap map(allocator);
//     map.AddPattern(classes, map.HashKey(classes));
//     map.GetLastPattern().SetScore(6000);          // and the two flags
//     ...
//     std::uint32_t key = map.HashClassEntries(entries);
//     if (map.FindSlot(key)) map.CountHit(key);
//     else map.AddPatternFromEntries(entries, key);
//     ...
//     map.BuildPatternTree(0, 0);                   // once per map
//
// Positions out of range are answered with NullTokenPattern, never null.
// Every allocation goes through Allocate, which throws OutOfMemoryException.
//
// Thread-safety: none; a map belongs to one CJK machine and is used by one
// thread at a time. Tree nodes are shared through non-atomic counts.

#ifndef QV_CJK_FRAMEWORK_INTHASHMAP_H
#define QV_CJK_FRAMEWORK_INTHASHMAP_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/U32HashTable.h"
#include "cjk/framework/IntArray.h"
#include "cjk/framework/NodeHandle.h"
#include "cjk/framework/KeyTreeChildArray.h"
#include "cjk/framework/TokenClassEntry.h"
#include "cjk/framework/TokenPattern.h"
#include "cjk/framework/TokenPatternList.h"

namespace QV::ZBRL {

class IntHashMap {
 public:
  using Index = U32HashTable<std::uint64_t>;

  static constexpr std::uint64_t kInitialExponent = 6;
  static constexpr std::uint32_t kKeyBase = 27;

  // An empty map on `allocator`: no patterns, no index, size exponent and
  // initial exponent 6, key base 27, an empty tree root.
  explicit IntHashMap(Allocator* allocator);

  // A deep copy of `other` on `allocator`: copies of its patterns in order,
  // an index holding the same keys (when other has one), its exponents and
  // key base; the tree root is shared (count + 1). On a refused allocation
  // everything built so far is freed before OutOfMemoryException propagates.
  IntHashMap(Allocator* allocator, const IntHashMap& other);

  // Releases the tree root, frees the index (entries, slots, record) and
  // destroys the patterns from the last to the first.
  ~IntHashMap();

  IntHashMap(const IntHashMap&) = delete;
  IntHashMap& operator=(const IntHashMap&) = delete;

  // Makes this map a copy of `other`: patterns assigned element-wise, the
  // index a copy of other's (or emptied when other has none), other's
  // exponents and key base taken, other's tree root shared. The allocators
  // stay. Nothing happens when `other` is this map. Returns this map.
  IntHashMap& Assign(const IntHashMap& other);

  // The key of a class sequence: h = h * 27 + class over the classes, from
  // h = 0, in wrapping 32-bit arithmetic (0 for no classes).
  std::uint32_t HashKey(const IntArray& classes) const;
  // The same over the class fields of a class list.
  std::uint32_t HashClassEntries(const TokenClassList& entries) const;

  // Whether the key is indexed (false without an index).
  bool FindSlot(std::uint32_t key) const;

  // Appends a pattern with the classes, the key and score 1, and indexes the
  // key at its position unless the key is indexed already (then the index
  // keeps naming the earlier pattern). Callers pass key = HashKey(classes),
  // then set the score and flags of GetLastPattern().
  void AddPattern(const IntArray& classes, std::uint32_t key);

  // The same from a class list (only the class fields are taken). Callers
  // pass key = HashClassEntries(entries).
  void AddPatternFromEntries(const TokenClassList& entries, std::uint32_t key);

  // Adds 1 to the score of the pattern indexed under the key and answers
  // true; answers false and changes nothing (creates no index) when the key
  // is not indexed.
  bool CountHit(std::uint32_t key);

  // Appends a new empty pattern without indexing it; answers true.
  bool AppendEmptyPattern();

  // Sorts the patterns by ComparePatternsByWeight, empties the index and
  // indexes every pattern again under the key of its classes (the first in
  // sorted order keeps a key shared by equal sequences).
  void SortAndReindex();

  // Builds the tree of pattern nodes over the class sequences of all
  // patterns, in list order (see IntHashMap.cpp). The caller runs it once per
  // map. `count` and `position` (the caller's group size and this map's place
  // in it) are accepted and not used.
  void BuildPatternTree(std::uint64_t count, std::uint64_t position);
  // Pins every node of the built tree (NodeHandle::kPinnedCount): from then
  // on the tree is never counted, changed or freed, and walks of it from
  // several threads are safe once the map was published to them. Building
  // the tree again afterwards is not allowed.
  void PinPatternTree();

  // The pattern at `position`, or NullTokenPattern when it is not below the
  // count.
  EmptyTokenPattern& GetPattern(std::uint32_t position);
  const EmptyTokenPattern& GetPattern(std::uint32_t position) const;
  // The last pattern, or NullTokenPattern for an empty map.
  EmptyTokenPattern& GetLastPattern();
  std::uint64_t GetCount() const { return m_patterns.Count(); }

  // A shared copy of the tree root handle (count + 1 when it holds a node);
  // the caller releases it.
  NodeHandle GetRoot() const { return m_root.Share(); }

  Allocator* GetAllocator() const { return m_allocator; }
  // The index, or null before the first key.
  const Index* GetIndex() const { return m_index; }
  std::uint64_t GetSizeExponent() const { return m_sizeExponent; }
  std::uint64_t GetInitialExponent() const { return m_initialExponent; }
  std::uint32_t GetKeyBase() const { return m_keyBase; }

 private:
  // Makes room for one more key: creates the index when absent; rebuilds it
  // larger when its entries or its cellar cursor have reached the slot
  // count.
  void MakeRoom();
  // Indexes key -> position (after MakeRoom).
  void IndexKey(std::uint32_t key, std::uint64_t position);

  Allocator* m_allocator;
  TokenPatternList m_patterns;
  Allocator* m_regrowthAllocator;  // index records made when the index grows
  Allocator* m_indexAllocator;     // the first index record; freed at the end
  Index* m_index = nullptr;
  std::uint64_t m_sizeExponent = kInitialExponent;
  std::uint64_t m_initialExponent = kInitialExponent;
  std::uint32_t m_keyBase = kKeyBase;
  NodeHandle m_root;
};

// Orders two patterns (given as pointers to TokenPattern pointers) by weight:
// the heavier first, except that a pattern that is exactly the single class
// TOKEN_CLASS_REST goes behind any pattern of another weight; equal weights
// compare equal. Returns 1 when a goes after b, -1 when before, 0 when equal.
std::int32_t ComparePatternsByWeight(void* a, void* b);

}  // namespace QV::ZBRL

#endif  // QV_CJK_FRAMEWORK_INTHASHMAP_H
