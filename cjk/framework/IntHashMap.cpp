// The keyed pattern table: patterns, key index and pattern tree.

#include "cjk/framework/IntHashMap.h"

#include <bit>

#include "base/Sort.h"
#include "cjk/framework/NullTokenPattern.h"
#include "cjk/framework/KeyTreeNode.h"
#include "cjk/framework/TokenClass.h"

namespace QV::ZBRL {

// 2^exponent; exponents beyond 63 give 2^63, which no index can reserve
// (U32HashTable::Reserve then throws OutOfMemoryException).
static std::uint64_t PowerOfTwo(std::uint64_t exponent) {
  return std::uint64_t{1} << (exponent < 63 ? exponent : 63);
}

// Whether the pattern is exactly the single class TOKEN_CLASS_REST.
static bool IsRestOnly(const TokenPattern& pattern) {
  return pattern.GetLength() == 1 && pattern.GetClassAt(0) == TOKEN_CLASS_REST;
}

IntHashMap::IntHashMap(Allocator* allocator)
    : m_allocator(allocator),
      m_patterns(allocator, 1),
      m_regrowthAllocator(allocator),
      m_indexAllocator(allocator) {}

IntHashMap::IntHashMap(Allocator* allocator, const IntHashMap& other)
    : m_allocator(allocator),
      m_patterns(allocator, other.m_patterns),
      m_regrowthAllocator(allocator),
      m_indexAllocator(allocator),
      m_sizeExponent(other.m_sizeExponent),
      m_initialExponent(other.m_initialExponent),
      m_keyBase(other.m_keyBase) {
  // A throw from here on destroys the copied patterns with m_patterns.
  if (other.m_index != nullptr) {
    const std::uint64_t size = PowerOfTwo(m_sizeExponent);
    Index* index = Index::Create(m_indexAllocator, m_indexAllocator, size);
    try {
      index->Reserve(size);
      index->CopyFrom(other.m_index->GetSlots(), other.m_index->GetSlotCount());
    } catch (...) {
      Index::Destroy(index, m_indexAllocator);
      throw;
    }
    m_index = index;
  }
  m_root = other.m_root.Share();
}

IntHashMap::~IntHashMap() {
  m_root.Release();
  Index::Destroy(m_index, m_indexAllocator);
  m_index = nullptr;
  // m_patterns destroys the patterns from the last to the first.
}

IntHashMap& IntHashMap::Assign(const IntHashMap& other) {
  if (&other == this) return *this;
  m_patterns.Assign(other.m_patterns);
  if (other.m_index != nullptr) {
    MakeRoom();
    m_index->CopyFrom(other.m_index->GetSlots(), other.m_index->GetSlotCount());
    m_sizeExponent = other.m_sizeExponent;
    m_initialExponent = other.m_initialExponent;
  } else if (m_index != nullptr) {
    // The index must never name a position of the old list.
    m_index->Clear();
  }
  m_keyBase = other.m_keyBase;
  if (!m_root.SameNode(other.m_root)) {
    m_root.Release();
    m_root = other.m_root.Share();
  }
  return *this;
}

std::uint32_t IntHashMap::HashKey(const IntArray& classes) const {
  std::uint32_t h = 0;
  for (std::uint64_t i = 0; i < classes.Count(); ++i) {
    h = h * m_keyBase + static_cast<std::uint32_t>(classes[i]);
  }
  return h;
}

std::uint32_t IntHashMap::HashClassEntries(const TokenClassList& entries) const {
  std::uint32_t h = 0;
  for (std::uint64_t i = 0; i < entries.Count(); ++i) h = h * m_keyBase + entries[i].tokenClass;
  return h;
}

bool IntHashMap::FindSlot(std::uint32_t key) const {
  return m_index != nullptr && m_index->Find(key) != nullptr;
}

void IntHashMap::MakeRoom() {
  if (m_index == nullptr) {
    const std::uint64_t size = PowerOfTwo(m_initialExponent);
    Index* index = Index::Create(m_indexAllocator, m_regrowthAllocator, size);
    try {
      index->Reserve(size);
    } catch (...) {
      Index::Destroy(index, m_indexAllocator);
      throw;
    }
    m_index = index;
    return;
  }
  const std::uint64_t slots = m_index->GetSlotCount();
  if (m_index->GetEntryCount() < slots && m_index->GetCellarCursor() < slots) return;

  // Rebuild for the request 2^(size exponent + 1), and never for less than
  // twice the present request: an index copied from another map can be
  // larger than its size exponent says, and must not shrink.
  std::uint64_t request = PowerOfTwo(m_sizeExponent + 1);
  const std::uint64_t twice = 2 * m_index->GetRequest();
  if (twice > request) request = twice;
  Index* grown = Index::Create(m_regrowthAllocator, m_regrowthAllocator,
                               PowerOfTwo(m_initialExponent));
  try {
    grown->Reserve(request);
    grown->MoveEntriesFrom(*m_index);  // grows further if the cellar would overflow
  } catch (...) {
    Index::Destroy(grown, m_regrowthAllocator);
    throw;
  }
  Index::Destroy(m_index, m_regrowthAllocator);
  m_index = grown;
  m_sizeExponent = static_cast<std::uint64_t>(std::countr_zero(grown->GetRequest()));
}

void IntHashMap::IndexKey(std::uint32_t key, std::uint64_t position) {
  const std::uint32_t h = MixKey(key);
  m_index->Insert(key, position, h, h & m_index->GetMask());
}

void IntHashMap::AddPattern(const IntArray& classes, std::uint32_t key) {
  m_patterns.AddNew();
  const std::uint64_t position = m_patterns.Count() - 1;
  m_patterns[position]->SetKey(classes, static_cast<std::int32_t>(key));
  MakeRoom();
  IndexKey(key, position);
}

void IntHashMap::AddPatternFromEntries(const TokenClassList& entries, std::uint32_t key) {
  m_patterns.AddNew();
  const std::uint64_t position = m_patterns.Count() - 1;
  m_patterns[position]->SetKeyFromPairs(entries, static_cast<std::int32_t>(key));
  MakeRoom();
  IndexKey(key, position);
}

bool IntHashMap::CountHit(std::uint32_t key) {
  if (!FindSlot(key)) return false;
  MakeRoom();
  const std::uint64_t* position = m_index->Find(key);
  if (position != nullptr && *position < m_patterns.Count()) {
    m_patterns[*position]->IncrementScore();
  }
  return true;
}

bool IntHashMap::AppendEmptyPattern() {
  m_patterns.AddNew();
  return true;
}

void IntHashMap::SortAndReindex() {
  QuickSortPointers(m_patterns.Items(), m_patterns.Count(), ComparePatternsByWeight);
  if (m_index != nullptr) m_index->Clear();
  IntArray scratch(m_allocator, 1);
  for (std::uint64_t i = 0; i < m_patterns.Count(); ++i) {
    scratch.Clear();
    m_patterns[i]->CopyClassesTo(scratch);
    const std::uint32_t key = HashKey(scratch);
    MakeRoom();
    IndexKey(key, i);
  }
}

EmptyTokenPattern& IntHashMap::GetPattern(std::uint32_t position) {
  if (position < m_patterns.Count()) return *m_patterns[position];
  return NullTokenPattern;
}

const EmptyTokenPattern& IntHashMap::GetPattern(std::uint32_t position) const {
  if (position < m_patterns.Count()) return *m_patterns[position];
  return NullTokenPattern;
}

EmptyTokenPattern& IntHashMap::GetLastPattern() {
  if (m_patterns.Count() == 0) return NullTokenPattern;
  return *m_patterns[m_patterns.Count() - 1];
}

std::int32_t ComparePatternsByWeight(void* a, void* b) {
  const TokenPattern& pa = **static_cast<TokenPattern* const*>(a);
  const TokenPattern& pb = **static_cast<TokenPattern* const*>(b);
  const std::uint32_t wa = pa.GetScore();
  const std::uint32_t wb = pb.GetScore();
  if (wa > wb) return IsRestOnly(pa) ? 1 : -1;
  if (wa < wb) return IsRestOnly(pb) ? -1 : 1;
  return 0;
}

// ---- Pattern tree ----

// Sets the payload of every pending node to `first` and releases the
// pending handles.
static void LinkPendingNodes(KeyTreeChildArray& pending, const NodeHandle& first) {
  while (!pending.IsEmpty()) {
    pending.Top().object->SetPayload(first);
    pending.PopAndRelease();
  }
}

namespace {

// Which children a walk may follow.
enum class WalkKind { kAnyChild, kSeparateChild, kSuffixChild };

struct TreeWalk {
  KeyTreeChildArray& pending;
  std::int64_t& counter;
  const std::uint8_t* flags;
  WalkKind kind;
};

}  // namespace

// Walks from `root` over the classes entries[start ..], following an
// existing child of each class (as `walk.kind` allows) or creating one.
// Created nodes are numbered by the counter and pushed on the pending stack;
// the first node a walk creates becomes the payload of every node still
// pending.
static void WalkAndInsert(const NodeHandle& root, const TokenClassList& entries,
                          std::uint64_t start, TreeWalk& walk) {
  NodeHandle current = root.Share();
  bool created = false;
  try {
    for (std::uint64_t i = start; i < entries.Count(); ++i) {
      const std::int32_t c = static_cast<std::int32_t>(entries[i].tokenClass);
      EmptyKeyTreeNode* node = current.object;
      bool has;
      switch (walk.kind) {
        case WalkKind::kSuffixChild: has = node->HasChildWithFlagA(c); break;
        case WalkKind::kSeparateChild: has = node->HasChildWithFlagB(c); break;
        default: has = node->HasChild(c); break;
      }
      NodeHandle next;
      if (has) {
        switch (walk.kind) {
          case WalkKind::kSuffixChild: next = node->GetChildWithFlagA(c); break;
          case WalkKind::kSeparateChild: next = node->GetChildWithFlagB(c); break;
          default: next = node->GetChild(c); break;
        }
      } else {
        next = node->AddChildWithFlags(c, static_cast<std::int32_t>(walk.counter), current,
                                       walk.flags);
      }
      current.Release();
      current = next;
      if (!has) {
        if (!created) {
          created = true;
          LinkPendingNodes(walk.pending, current);
        }
        walk.pending.Push(current);
        ++walk.counter;
      }
    }
  } catch (...) {
    current.Release();
    throw;
  }
  current.Release();
}

void IntHashMap::BuildPatternTree(std::uint64_t, std::uint64_t) {
  std::int64_t counter;
  if (!m_root.IsEmpty() && m_root.GetCount() != 0) {
    counter = 0;
  } else {
    KeyTreeNode prototype(m_allocator, TOKEN_CLASS_LINE, 0);
    NodeHandle root = prototype.Clone(m_allocator);
    m_root.Release();
    m_root = root;
    counter = 1;
  }

  KeyTreeChildArray pending(m_allocator);
  TokenClassList scratch(m_allocator, 1);
  for (std::uint64_t p = 0; p < m_patterns.Count(); ++p) {
    const TokenPattern& pattern = *m_patterns[p];
    scratch.Clear();
    pattern.CopyEntriesTo(scratch);
    const std::uint8_t flags[2] = {pattern.GetFlags()[0], pattern.GetFlags()[1]};
    const bool suffix = pattern.GetFlagA() != 0;
    const bool separate = pattern.GetFlagB() != 0;
    TreeWalk walk{pending, counter, flags,
                  suffix     ? WalkKind::kSuffixChild
                  : separate ? WalkKind::kSeparateChild
                             : WalkKind::kAnyChild};
    if (suffix) {
      // Every suffix of the sequence, each walk from the root.
      for (std::uint64_t s = 0; s < scratch.Count(); ++s) {
        WalkAndInsert(m_root, scratch, s, walk);
      }
    } else {
      WalkAndInsert(m_root, scratch, 0, walk);
    }
  }
  // `pending` releases the handles still on it.
}

namespace {

void PinNode(const NodeHandle& handle) {
  if (handle.count == nullptr || handle.IsPinned()) return;
  *handle.count = NodeHandle::kPinnedCount;
  // Real nodes are KeyTreeNodes; the empty node has no children.
  if (const auto* node = dynamic_cast<const KeyTreeNode*>(handle.object)) {
    const KeyTreeChildArray& children = node->GetChildren();
    for (std::uint64_t i = 0; i < children.Count(); ++i) PinNode(children[i]);
  }
}

}  // namespace

void IntHashMap::PinPatternTree() { PinNode(m_root); }

}  // namespace QV::ZBRL
