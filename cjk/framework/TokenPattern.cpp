// EmptyTokenPattern (the null object) and TokenPattern.

#include "cjk/framework/TokenPattern.h"

namespace QV {

// The flag pair of every pattern without flags of its own.
static constexpr std::uint8_t kNoFlags[2] = {0, 0};

// ---- EmptyTokenPattern: answers 0, ignores setters ----

std::int32_t EmptyTokenPattern::GetClassAt(std::uint64_t) const { return 0; }
std::uint64_t EmptyTokenPattern::GetLength() const { return 0; }
void EmptyTokenPattern::AppendClass(const std::int32_t&) {}
void EmptyTokenPattern::IncrementScore() {}
void EmptyTokenPattern::SetKey(const ZBRL::IntArray&, std::int32_t) {}
void EmptyTokenPattern::SetKeyFromPairs(const ZBRL::TokenClassList&, std::int32_t) {}
void EmptyTokenPattern::SetKeyHash(std::int32_t) {}
std::int32_t EmptyTokenPattern::GetKeyHash() const { return 0; }
std::uint32_t EmptyTokenPattern::GetScore() const { return 0; }
void EmptyTokenPattern::SetScore(std::uint32_t) {}
void EmptyTokenPattern::CopyClassesTo(ZBRL::IntArray&) const {}
// Appends nothing, which is why LoadClassEntries tests the length before it looks at the last
// entry.
void EmptyTokenPattern::CopyEntriesTo(ZBRL::TokenClassList&) const {}
void EmptyTokenPattern::SetFlagA(std::uint8_t) {}
std::uint8_t EmptyTokenPattern::GetFlagA() const { return 0; }
void EmptyTokenPattern::SetFlagB(std::uint8_t) {}
std::uint8_t EmptyTokenPattern::GetFlagB() const { return 0; }
const std::uint8_t* EmptyTokenPattern::GetFlags() const { return kNoFlags; }

// ---- TokenPattern ----

TokenPattern::TokenPattern(ZBRL::Allocator* allocator)
    : m_allocator(allocator), m_classes(allocator, 1) {}

TokenPattern::TokenPattern(ZBRL::Allocator* allocator, const TokenPattern& other)
    : m_allocator(allocator),
      m_classes(allocator, other.m_classes.GrowthMode()),
      m_score(other.m_score),
      m_key(other.m_key),
      m_flags{other.m_flags[0], other.m_flags[1]} {
  CopyClassesOf(other);
}

// Clears its own classes before reading the other's, so `other` must be a different pattern.
// Assign checks for this, and the copying constructor works on a new object.
void TokenPattern::CopyClassesOf(const TokenPattern& other) {
  const std::uint64_t n = other.m_classes.Count();
  m_classes.Clear();
  m_classes.ReserveExactly(n);
  for (std::uint64_t i = 0; i < n; ++i) m_classes.Append(&other.m_classes[i]);
}

void TokenPattern::Assign(const TokenPattern& other) {
  if (&other == this) return;
  CopyClassesOf(other);
  m_score = other.m_score;
  m_key = other.m_key;
  m_flags[0] = other.m_flags[0];
  m_flags[1] = other.m_flags[1];
}

// With classes 6, 10, index 1 gives 10 and index 2 gives 0. A stored class 0 looks the same as an
// index past the end, so callers that must tell them apart need GetLength.
std::int32_t TokenPattern::GetClassAt(std::uint64_t index) const {
  return index < m_classes.Count() ? m_classes[index] : 0;
}

std::uint64_t TokenPattern::GetLength() const { return m_classes.Count(); }

void TokenPattern::AppendClass(const std::int32_t& tokenClass) {
  m_classes.Append(&tokenClass);
}

void TokenPattern::IncrementScore() { ++m_score; }

// Adds to the pattern instead of resetting it. On a new pattern, classes 6, 10 give length 2 and
// score 1; a second call with 14 gives length 3 and score 2, while the key is simply replaced.
void TokenPattern::SetKey(const ZBRL::IntArray& classes, std::int32_t key) {
  SetKeyHash(key);
  for (std::uint64_t i = 0; i < classes.Count(); ++i) AppendClass(classes[i]);
  IncrementScore();
}

void TokenPattern::SetKeyFromPairs(const ZBRL::TokenClassList& entries, std::int32_t key) {
  SetKeyHash(key);
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    // AppendClass takes a reference to a signed value and the entry's field is unsigned, so the
    // class is converted into a local first.
    const std::int32_t tokenClass = static_cast<std::int32_t>(entries[i].tokenClass);
    AppendClass(tokenClass);
  }
  IncrementScore();
}

// The key is stored as given and is not compared with the classes. A later AppendClass does not
// update it, so whoever changes the sequence must also set the matching key.
void TokenPattern::SetKeyHash(std::int32_t key) { m_key = key; }
std::int32_t TokenPattern::GetKeyHash() const { return m_key; }
std::uint32_t TokenPattern::GetScore() const { return m_score; }
void TokenPattern::SetScore(std::uint32_t score) { m_score = score; }

void TokenPattern::CopyClassesTo(ZBRL::IntArray& classes) const {
  for (std::uint64_t i = 0; i < GetLength(); ++i) {
    const std::int32_t tokenClass = GetClassAt(i);
    classes.Append(&tokenClass);
  }
}

// The target list is not cleared here; LoadClassEntries does that before it calls. The pattern has
// one flag pair for its whole sequence, so every entry repeats it: classes 6, 10 with flags 1, 0
// give {6, 1, 0} and {10, 1, 0}.
void TokenPattern::CopyEntriesTo(ZBRL::TokenClassList& entries) const {
  const std::uint8_t* flags = GetFlags();
  for (std::uint64_t i = 0; i < GetLength(); ++i) {
    const ZBRL::TokenClassEntry entry{static_cast<std::uint32_t>(GetClassAt(i)), flags[0],
                                      flags[1]};
    entries.Append(&entry);
  }
}

void TokenPattern::SetFlagA(std::uint8_t flag) { m_flags[0] = flag; }
std::uint8_t TokenPattern::GetFlagA() const { return m_flags[0]; }
void TokenPattern::SetFlagB(std::uint8_t flag) { m_flags[1] = flag; }
std::uint8_t TokenPattern::GetFlagB() const { return m_flags[1]; }
// The address points into this pattern, so it is valid only while the pattern lives, and later
// calls of SetFlagA or SetFlagB show through it.
const std::uint8_t* TokenPattern::GetFlags() const { return m_flags; }

}  // namespace QV
