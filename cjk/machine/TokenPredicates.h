// Token predicates: questions on the token list of a CJK run, such as
// whether a street token is followed by a house-number token and where.
//
// A predicate is held through a counted PredicateHandle and asked in three
// ways: Test (one token), Evaluate (consume tokens at an EvaluationState's
// position; true on success) and CanMatch (a fast necessary condition:
// false means Evaluate cannot succeed at or after the position). The leaf
// is TokenClassPredicate, one class as data; the combinators (And, Or, ExOr,
// Not, Optional) hold their operands by handle, shared, never copied deeply.
//
// An EvaluationState starts unlocated: the first class predicate of a
// search collects every occurrence of its class at or after the position
// (nearest last) and takes the nearest; from then on (located) class
// predicates test only at the position. PredicateRunner slides a predicate
// along the list, at most 100 attempts.
//
// Beside the cursor the state carries what the evaluation rules' actions
// share: the record of the command (status, token list, positions), the
// index of the result the stores go to and one spare working int; an
// evaluation rule list resets the last two between rules.
//
//     PredicateHandle street = MakeClassPredicate(allocator, TOKEN_CLASS_STREET);
//     PredicateHandle hno = MakeClassPredicate(allocator, TOKEN_CLASS_HNO);
//     PredicateHandle both = MakeAnd(street, hno);
//     EvaluationState state(&tokens, allocator);
//     PredicateRunner(&tokens, state).Run(*both.node);   // STREET then HNO
//     both.Release(); hno.Release(); street.Release();
//
// Thread-safety: built and used by the thread of one processor; counts are
// plain integers.

#ifndef QV_CJK_MACHINE_TOKENPREDICATES_H
#define QV_CJK_MACHINE_TOKENPREDICATES_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/framework/IntArray.h"
#include "cjk/framework/TokenClassEntry.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

struct MachineRecord;

struct EvaluationState {
  // An unlocated state at position 0 on `tokens`; its stacks on `allocator`.
  EvaluationState(const ParseItemList* tokens, ZBRL::Allocator* allocator)
      : tokens(tokens), positionStack(allocator, 1), alternatives(allocator, 1) {}
  EvaluationState(const EvaluationState&) = delete;
  EvaluationState& operator=(const EvaluationState&) = delete;

  void PushPosition() { positionStack.Append(&position); }
  // Back to the last pushed position, which is dropped.
  void RestorePosition();
  void DropPosition() {
    if (positionStack.Count() != 0) positionStack.RemoveLast();
  }
  void AddAlternative(std::int32_t p) { alternatives.Append(&p); }
  // The last alternative, removed; -1 when there is none.
  std::int32_t TakeAlternative();
  // Whether the token at `p` has the class and, when a group is wanted,
  // the group.
  bool Accepts(std::int32_t p, std::int32_t tokenClass) const;

  const ParseItemList* tokens;
  ZBRL::IntArray positionStack;
  ZBRL::IntArray alternatives;
  std::int32_t position = 0;
  std::int32_t wantedGroup = -1;  // negative: any group (input line)
  std::uint8_t located = 0;
  std::uint8_t anchored = 0;
  std::int32_t startPosition = 0;
  MachineRecord* item = nullptr;   // the command's record; null outside a rule list
  std::uint64_t currentResult = 0;  // the result the store actions write
  std::int32_t spare = 0;
};

class TokenPredicate {
 public:
  virtual ~TokenPredicate() = default;
  virtual std::uint64_t GetSize() const = 0;
  // Copy-constructs the predicate into `storage` (of GetSize bytes); the
  // storage, or null for null storage.
  virtual void* CloneInto(void* storage) const = 0;
  virtual bool Test(const CjkToken& token) const = 0;
  virtual bool Evaluate(EvaluationState& state) const = 0;
  virtual bool CanMatch(EvaluationState& state) const = 0;
};

struct PredicateHandle {
  ZBRL::Allocator* allocator = nullptr;
  TokenPredicate* node = nullptr;
  std::uint64_t nodeSize = 0;
  std::int32_t* count = nullptr;

  // A handle of count 1 on a copy of `prototype` made on `allocator`.
  static PredicateHandle MakeFrom(ZBRL::Allocator* allocator, const TokenPredicate& prototype);
  PredicateHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }
  // Shares other's node (nothing when both share one already).
  void Assign(const PredicateHandle& other);
  // Drops this use and empties the handle; the last use destroys and frees
  // the node and the count.
  void Release();
};

class TokenClassPredicate final : public TokenPredicate {
 public:
  explicit TokenClassPredicate(std::int32_t tokenClass) : m_class(tokenClass) {}
  std::uint64_t GetSize() const override { return sizeof(TokenClassPredicate); }
  void* CloneInto(void* storage) const override;
  bool Test(const CjkToken&) const override { return false; }
  bool Evaluate(EvaluationState& state) const override;
  bool CanMatch(EvaluationState& state) const override;
  std::int32_t GetClass() const { return m_class; }

 private:
  std::int32_t m_class;
};

PredicateHandle MakeClassPredicate(ZBRL::Allocator* allocator, std::int32_t tokenClass);
// And(a, b): a, then b from where a stopped. Or(a, b): a optionally
// followed by b, or else b. ExOr(a, b): a, or else b from a's start.
// Not(a): one token that a does not match (anchors the state when it is not
// located yet). Optional(a): a when it holds, else nothing; always true.
// Each on the allocator of `a`, sharing the operands.
PredicateHandle MakeAnd(const PredicateHandle& a, const PredicateHandle& b);
PredicateHandle MakeOr(const PredicateHandle& a, const PredicateHandle& b);
PredicateHandle MakeExOr(const PredicateHandle& a, const PredicateHandle& b);
PredicateHandle MakeNot(const PredicateHandle& a);
PredicateHandle MakeOptional(const PredicateHandle& a);

class PredicateRunner {
 public:
  PredicateRunner(const ParseItemList* tokens, EvaluationState& state)
      : m_tokens(tokens), m_state(state) {}
  // Resets the state (stacks empty, unlocated, unanchored, at its start
  // position); false when the predicate cannot match; else Search.
  bool Run(const TokenPredicate& predicate);
  // From the state as it stands: up to 100 attempts while the position lies
  // inside the list. After a failed attempt of a located state the next
  // start is the latest recorded alternative (or, when none is left, one on
  // for an anchored state; none for another); of an unlocated state, one on
  // from the last start. A match leaves the position after it; a failed
  // search leaves it at the last start tried.
  bool Search(const TokenPredicate& predicate);

  static constexpr std::int32_t kMaxAttempts = 100;

 private:
  const ParseItemList* m_tokens;
  EvaluationState& m_state;
};

// The matcher of one element of a token combination for the engine's
// country (JPN and HKG have their own forms; every other country the REST
// predicate); `next` and `previous` are the neighbouring elements' classes
// (0 where there is none).
PredicateHandle BuildClassMatcher(ZBRL::Allocator* allocator, std::int32_t country,
                                  std::int32_t tokenClass, std::int32_t next,
                                  std::int32_t previous);
// The matcher of a whole non-empty combination: the elements' matchers
// joined left to right (REST elements skipped; Or for an element with a
// flag, else And), then Or(REST) when the first element has its first flag,
// else And(Not(REST)).
PredicateHandle BuildCombinationMatcher(ZBRL::Allocator* allocator, std::int32_t country,
                                        const ZBRL::TokenClassList& combination);

}  // namespace QV

#endif  // QV_CJK_MACHINE_TOKENPREDICATES_H
