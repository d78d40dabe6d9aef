// Rule: the base of every node of a CJK grammar, and RuleHandle, the counted
// owner through which nodes are shared.
//
// A grammar is a graph of rule nodes built once at engine start and only read
// afterwards. Every node has a 32-bit id: 0 for NullRule, otherwise a fresh id
// from Rule::NextId; a clone or copy keeps the id of its original (so copies
// of a named rule share its memo entries).
//
// Parse contract (every rule class keeps it):
//   * Positions are character indexes into the context's text; a surrogate
//     pair is one character.
//   * Parse returns true when the rule matched at the context's position; the
//     position then stands after what was consumed.
//   * A leaf that does not match sets the position to where it tried plus 1,
//     sets the context's failure flag and returns false.
//   * Leaves and combinators return false at once while the failure flag is
//     set; NullRule and NopRule ignore it; NamedRule leaves the test to the
//     rule it stands for.
//   * A runner treats a true result with the failure flag set as a failure.
//
// Thread-safety: NextId may be called from several threads. Nodes are read by
// many threads once built; handles (plain counts) are copied and released
// only while grammars are built and torn down.

#ifndef QV_CJK_FRAMEWORK_RULE_H
#define QV_CJK_FRAMEWORK_RULE_H

#include <atomic>
#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class MatchContext;
class PropertyWriter;
class Rule;
class StartAnalysis;
struct RuleHandle;
struct StartShape;

// Visits rule nodes (Rule::Accept). The only visitor of the program does
// nothing.
class RuleVisitor {
 public:
  virtual ~RuleVisitor() = default;
  virtual void Visit(const Rule& rule);
};

class Rule {
 public:
  Rule(const Rule&) = delete;
  Rule& operator=(const Rule&) = delete;
  virtual ~Rule();

  // The next rule id: 1 for the first call of the process, never reused.
  static std::uint32_t NextId();

  std::uint32_t GetId() const { return m_id; }

  // Storage size of this node's own object; a clone is allocated with it.
  virtual std::uint64_t GetSize() const = 0;
  // Copy-constructs this node into `storage` (GetSize() bytes) and returns
  // the clone; null storage gives null and does nothing.
  virtual Rule* CloneInto(void* storage) const = 0;
  // Gives a named rule its expression; other rules return themselves.
  virtual Rule& AssignRule(const Rule& rule);
  virtual Rule& AssignHandle(const RuleHandle& handle);
  // See the contract above.
  virtual bool Parse(MatchContext& context) const = 0;
  // As Parse, for a caller that gives the context back its own snapshot
  // whenever this returns false: the rule may then leave a failure's state
  // as it is instead of restoring it (a sequence inside a backtracking
  // combinator takes no snapshot of its own). The result and the state after
  // a success are those of Parse. The base calls Parse.
  virtual bool ParseUnderSnapshot(MatchContext& context) const { return Parse(context); }
  // What such a caller calls: ParseUnderSnapshot for the rules that have
  // one of their own, Parse for the rest (one virtual call either way).
  bool ParseUnderCallerSnapshot(MatchContext& context) const {
    return m_hasSnapshotFreeParse ? ParseUnderSnapshot(context) : Parse(context);
  }
  virtual void Accept(RuleVisitor& visitor) const = 0;
  virtual void Reserved() const {}
  // Operands; the shared null rule when the node has none.
  virtual const Rule* GetLeft() const;
  virtual const Rule* GetRight() const;
  // Writes the node's members; the base writes nothing.
  virtual void WriteProperties(PropertyWriter& writer) const;
  // Fills `shape` with what the rule does at a position whose first unit is
  // not one of its start units (StartShape.h), describing operands through
  // `analysis`. The base leaves the shape unknown: the rule is always parsed.
  virtual void DescribeStart(StartShape& shape, StartAnalysis& analysis) const;
  // The shape DescribeStart gives for texts that pass the whole-text Latin
  // test (`latinText`) or not, worked out at the first call and kept with
  // the node: a node's operands never change once it is made. Several
  // threads may call it.
  const StartShape& GetStartShape(bool latinText) const;

 protected:
  explicit Rule(std::uint32_t id) : m_id(id) {}
  // For the classes that override ParseUnderSnapshot; each of their
  // constructors calls it.
  void MarkSnapshotFreeParse() { m_hasSnapshotFreeParse = true; }
  // Drops the kept start shapes; for a named rule given a new expression
  // while its grammar is built.
  void ForgetStartShapes();

 private:
  friend class StartAnalysis;
  const StartShape& ShapeFor(StartAnalysis& analysis) const;

  std::uint32_t m_id;
  bool m_hasSnapshotFreeParse = false;
  // The kept shapes, for other texts and Latin texts; null until asked for.
  mutable std::atomic<StartShape*> m_startShapes[2] = {nullptr, nullptr};
};

// Counted owner of one node: {allocator, node, node size, use count}. An
// empty handle has every field null or 0. Share() makes a copy holding a use
// of its own; every such copy is released once.
struct RuleHandle {
  ZBRL::Allocator* allocator = nullptr;
  Rule* node = nullptr;
  std::uint64_t nodeSize = 0;
  std::int32_t* count = nullptr;

  // A handle of count 1 owning a fresh clone of `rule` on `allocator` (not
  // null). Throws OutOfMemoryException, freeing what it took.
  static RuleHandle ConstructFromRule(ZBRL::Allocator* allocator, const Rule& rule);

  bool IsEmpty() const { return node == nullptr; }
  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }

  // A copy with a use of its own (count + 1).
  RuleHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }

  // Drops this handle's use and empties the handle; the last use destroys the
  // node and frees it and the count through the handle's allocator. Nothing
  // happens for an empty handle.
  void Release();
};

// The node every operand-less rule returns from GetLeft/GetRight: a NullRule
// on the default allocator held for the life of the process.
const Rule* GetSharedNullRule();

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_RULE_H
