// TokenPattern: one scored sequence of token classes of the CJK strategy
// tables, and EmptyTokenPattern, its base and null object.
//
// A pattern holds its class sequence (an IntArray of TokenClass values,
// growth mode 1), a score (the weight by which a pattern table counts hits
// and sorts), a key (the hash of the sequence computed by its table) and two
// flag bytes: flag A marks a suffix pattern, flag B a separate-path pattern.
// The flags stand together, flag A first, and are read as a pair (GetFlags).
//
// Patterns are made on an allocator and owned by a pattern table
// (IntHashMap), which destroys each with its destructor and frees its
// storage (sizeof(TokenPattern)) on the same allocator.
//
//     void* storage = QV::ZBRL::Allocate(allocator, sizeof(TokenPattern));
//     TokenPattern* p = new (storage) TokenPattern(allocator);
//     p->SetKey(classes, key);     // classes appended, score 1
//     p->SetScore(6000);
//
// EmptyTokenPattern answers 0 to every question, ignores every setter and
// reports two static zero flag bytes. NullTokenPattern (its one static
// instance, NullTokenPattern.h) is handed out wherever a table has no pattern
// to give, so callers never receive a null pointer.
//
// Thread-safety: a pattern is used by the thread of its table's owner;
// EmptyTokenPattern has no state and may be used from any thread.

#ifndef QV_CJK_FRAMEWORK_TOKENPATTERN_H
#define QV_CJK_FRAMEWORK_TOKENPATTERN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntArray.h"
#include "cjk/framework/TokenClassEntry.h"

namespace QV {

class EmptyTokenPattern {
 public:
  constexpr EmptyTokenPattern() = default;
  virtual ~EmptyTokenPattern() = default;

  EmptyTokenPattern(const EmptyTokenPattern&) = delete;
  EmptyTokenPattern& operator=(const EmptyTokenPattern&) = delete;

  // The class at `index`; 0 (TOKEN_CLASS_NONE) at or beyond the length.
  virtual std::int32_t GetClassAt(std::uint64_t index) const;
  // Number of classes.
  virtual std::uint64_t GetLength() const;
  // Appends a class (growth rule of the class array); the argument may be a
  // reference into the array itself.
  virtual void AppendClass(const std::int32_t& tokenClass);
  // Adds 1 to the score.
  virtual void IncrementScore();
  // Sets the key, appends `classes` in order, then adds 1 to the score.
  virtual void SetKey(const ZBRL::IntArray& classes, std::int32_t key);
  // The same, taking the class field of each entry (not its flags).
  virtual void SetKeyFromPairs(const ZBRL::TokenClassList& entries, std::int32_t key);
  virtual void SetKeyHash(std::int32_t key);
  virtual std::int32_t GetKeyHash() const;
  virtual std::uint32_t GetScore() const;
  virtual void SetScore(std::uint32_t score);
  // Appends every class, in order, to `classes`.
  virtual void CopyClassesTo(ZBRL::IntArray& classes) const;
  // Appends one entry per class, in order, each carrying both flag bytes.
  virtual void CopyEntriesTo(ZBRL::TokenClassList& entries) const;
  // Flag A: the suffix flag.
  virtual void SetFlagA(std::uint8_t flag);
  virtual std::uint8_t GetFlagA() const;
  // Flag B: the separate-path flag.
  virtual void SetFlagB(std::uint8_t flag);
  virtual std::uint8_t GetFlagB() const;
  // Address of the two flag bytes (flag A, flag B); never null.
  virtual const std::uint8_t* GetFlags() const;
};

class TokenPattern : public EmptyTokenPattern {
 public:
  // An empty pattern on `allocator`: no classes (class array of growth
  // mode 1), score 0, key 0, both flags 0.
  explicit TokenPattern(ZBRL::Allocator* allocator);

  // A copy of `other` on `allocator`: the class array takes other's growth
  // mode and a capacity of exactly other's length and receives other's
  // classes; score, key and flags are copied.
  // Throws OutOfMemoryException when the class storage cannot be had.
  TokenPattern(ZBRL::Allocator* allocator, const TokenPattern& other);

  // Frees the class array.
  ~TokenPattern() override = default;

  // Replaces the classes by other's (the storage is replaced by storage for
  // exactly other's length when too small, else kept with the surplus
  // dropped) and copies score, key and flags. Nothing
  // happens when `other` is this pattern.
  void Assign(const TokenPattern& other);

  std::int32_t GetClassAt(std::uint64_t index) const override;
  std::uint64_t GetLength() const override;
  void AppendClass(const std::int32_t& tokenClass) override;
  void IncrementScore() override;
  void SetKey(const ZBRL::IntArray& classes, std::int32_t key) override;
  void SetKeyFromPairs(const ZBRL::TokenClassList& entries, std::int32_t key) override;
  void SetKeyHash(std::int32_t key) override;
  std::int32_t GetKeyHash() const override;
  std::uint32_t GetScore() const override;
  void SetScore(std::uint32_t score) override;
  void CopyClassesTo(ZBRL::IntArray& classes) const override;
  void CopyEntriesTo(ZBRL::TokenClassList& entries) const override;
  void SetFlagA(std::uint8_t flag) override;
  std::uint8_t GetFlagA() const override;
  void SetFlagB(std::uint8_t flag) override;
  std::uint8_t GetFlagB() const override;
  const std::uint8_t* GetFlags() const override;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // Capacity of the class array, in classes.
  std::uint64_t GetClassCapacity() const { return m_classes.Capacity(); }

 private:
  // Makes the classes other's, growing the storage to exactly other's
  // length when it is smaller.
  void CopyClassesOf(const TokenPattern& other);

  ZBRL::Allocator* m_allocator;
  ZBRL::IntArray m_classes;
  std::uint32_t m_score = 0;
  std::int32_t m_key = 0;
  std::uint8_t m_flags[2] = {0, 0};  // flag A (suffix), flag B (separate path)
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_TOKENPATTERN_H
