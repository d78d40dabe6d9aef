// Token predicates, their handles, the search loop and the class matchers
// of Japanese and Hong Kong token combinations.

#include "cjk/machine/TokenPredicates.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"

namespace QV {

// ---- EvaluationState ----

void EvaluationState::RestorePosition() {
  // With nothing saved the position stays as it is.
  const std::uint64_t n = positionStack.Count();
  if (n == 0) return;
  position = positionStack[n - 1];
  positionStack.RemoveLast();
}

// Alternatives come off in the reverse of the order they were added, so a collector adds the
// farthest first to get the nearest back first. -1 means none is left.
std::int32_t EvaluationState::TakeAlternative() {
  const std::uint64_t n = alternatives.Count();
  if (n == 0) return -1;
  const std::int32_t p = alternatives[n - 1];
  alternatives.RemoveLast();
  return p;
}

// `p` must be a valid token index: callers take it from the class index or check it against
// Count() first. A negative wantedGroup switches the group test off; otherwise the token's match
// group must equal it.
bool EvaluationState::Accepts(std::int32_t p, std::int32_t tokenClass) const {
  if (!tokens->HasClass(tokenClass)) return false;
  const CjkToken& token = tokens->TokenAt(p);
  if (token.GetTokenClass() != tokenClass) return false;
  return wantedGroup < 0 || token.GetMatchInfo().group == wantedGroup;
}

// ---- PredicateHandle ----

PredicateHandle PredicateHandle::MakeFrom(ZBRL::Allocator* allocator,
                                          const TokenPredicate& prototype) {
  // The count is a separate allocation, so it has to be given back when the one for the node
  // throws.
  auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
  *count = 0;
  const std::uint64_t size = prototype.GetSize();
  void* storage;
  try {
    storage = ZBRL::Allocate(allocator, size);
  } catch (...) {
    allocator->Free(count, sizeof(std::int32_t));
    throw;
  }
  // Cloning a combinator shares its operands instead of copying the tree below it. The cast from
  // void* needs TokenPredicate to sit at the start of every clone, so a predicate must not put
  // another base before it.
  auto* node = static_cast<TokenPredicate*>(prototype.CloneInto(storage));
  *count = 1;
  return PredicateHandle{allocator, node, size, count};
}

void PredicateHandle::Assign(const PredicateHandle& other) {
  // Also covers self-assignment, where Release would empty the very handle that is about to be
  // shared.
  if (other.node == node) return;
  Release();
  *this = other.Share();
}

// Gives up one share. The handle is emptied first, so a second Release on it does nothing. The
// last share destroys the node, and a combinator's destructor then releases its operands, which
// can take down a whole tree. The stored nodeSize is needed for Free because the static type does
// not tell the size of the derived object.
void PredicateHandle::Release() {
  const PredicateHandle held = *this;
  *this = PredicateHandle();
  if (held.count == nullptr) return;
  if (--*held.count > 0) return;
  if (held.node != nullptr) {
    std::destroy_at(held.node);
    held.allocator->Free(held.node, held.nodeSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

// ---- TokenClassPredicate ----

void* TokenClassPredicate::CloneInto(void* storage) const {
  if (storage != nullptr) new (storage) TokenClassPredicate(m_class);
  return storage;
}

// Works in two modes. While the run is neither located nor anchored, it searches forward for its
// class; afterwards the token at the current position itself must match, which makes sequences
// adjacent. A match moves the position just past the token, a failure leaves it alone. Example:
// with the class at 2 and 5 and the position at 1, it adds 5, then 2, takes 2, and ends at
// position 3 with 5 left as an alternative.
bool TokenClassPredicate::Evaluate(EvaluationState& s) const {
  const bool wasLocated = s.located != 0;
  bool ok;
  if (!s.located && !s.anchored) {
    // Collect every occurrence at or after the position, nearest last.
    for (std::int32_t k = s.tokens->IndexCount(m_class) - 1; k >= 0; --k) {
      const std::int32_t p = s.tokens->IndexAt(m_class, k);
      if (p < s.position || !s.Accepts(p, m_class)) continue;
      s.located = 1;
      s.AddAlternative(p);
    }
    ok = s.located != 0;
  } else {
    ok = s.position >= 0 && s.position < s.tokens->Count() && s.Accepts(s.position, m_class);
  }
  if (!ok) return false;
  // Just the predicate that located the run takes a start from the alternatives; one evaluated
  // later in a sequence must continue where its predecessor stopped.
  if (!wasLocated && s.located) s.position = s.TakeAlternative();
  ++s.position;
  return true;
}

// A look-ahead that leaves the state unchanged. It asks whether the class occurs at or after the
// position, not whether it is adjacent to anything, so true does not promise that Evaluate
// succeeds.
bool TokenClassPredicate::CanMatch(EvaluationState& s) const {
  const std::int32_t n = s.tokens->IndexCount(m_class);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t p = s.tokens->IndexAt(m_class, k);
    if (p >= s.position && s.Accepts(p, m_class)) return true;
  }
  return false;
}

PredicateHandle MakeClassPredicate(ZBRL::Allocator* allocator, std::int32_t tokenClass) {
  return PredicateHandle::MakeFrom(allocator, TokenClassPredicate(tokenClass));
}

// ---- Combinators ----

namespace {

// Holds its operands by shared handles; a copy shares them too. The
// operands are released last first.
template <class Self, int N>
class Combinator : public TokenPredicate {
 public:
  // Takes its own share of each operand; the caller keeps its shares and still has to release
  // them.
  explicit Combinator(const PredicateHandle (&operands)[N]) {
    for (int i = 0; i < N; ++i) m_operands[i] = operands[i].Share();
  }
  Combinator(const Combinator& other) : TokenPredicate() {
    for (int i = 0; i < N; ++i) m_operands[i] = other.m_operands[i].Share();
  }
  Combinator& operator=(const Combinator&) = delete;
  ~Combinator() override {
    for (int i = N; i > 0; --i) m_operands[i - 1].Release();
  }
  // MakeFrom allocates this many bytes, so it must be the size of the most derived class, not of
  // Combinator.
  std::uint64_t GetSize() const override { return sizeof(Self); }
  void* CloneInto(void* storage) const override {
    if (storage != nullptr) new (storage) Self(static_cast<const Self&>(*this));
    return storage;
  }

 protected:
  const TokenPredicate& A() const { return *m_operands[0].node; }
  // With one operand this is the same node as A().
  const TokenPredicate& B() const { return *m_operands[N - 1].node; }

 private:
  PredicateHandle m_operands[N];
};

// a directly followed by b. Test is different: there both operands must accept the same token.
// CanMatch checks both from the same position and so ignores their order.
class AndPredicate final : public Combinator<AndPredicate, 2> {
 public:
  using Combinator::Combinator;
  bool Test(const CjkToken& t) const override {
    return t.GetTokenClass() != 0 && A().Test(t) && B().Test(t);
  }
  bool CanMatch(EvaluationState& s) const override { return A().CanMatch(s) && B().CanMatch(s); }
  bool Evaluate(EvaluationState& s) const override {
    const bool wasLocated = s.located != 0;
    s.PushPosition();
    if (!A().Evaluate(s)) {
      s.RestorePosition();
      return false;
    }
    if (B().Evaluate(s)) {
      s.DropPosition();
      return true;
    }
    // Gives up a location found inside this And, so that an ExOr's other operand, or the next
    // attempt in Search, looks forward again. Example: And(X, Z) on X Y X Z locates X at 0, fails
    // on Y, and the attempt from 1 finds X at 2 and Z at 3.
    if (!wasLocated && s.located) s.located = 0;
    s.RestorePosition();
    return false;
  }
};

// `p` from the current position; the position is restored when it fails.
bool EvaluateFromHere(const TokenPredicate& p, EvaluationState& s) {
  // Each push is paired with one drop or restore on either exit. Search relies on this balance,
  // since it reads its own start from the top of the stack.
  s.PushPosition();
  if (p.Evaluate(s)) {
    s.DropPosition();
    return true;
  }
  s.RestorePosition();
  return false;
}

// Either operand: the token and look-ahead tests of Or and ExOr.
template <class Self>
class EitherPredicate : public Combinator<Self, 2> {
 public:
  using Combinator<Self, 2>::Combinator;
  bool Test(const CjkToken& t) const override {
    return t.GetTokenClass() != 0 && (this->A().Test(t) || this->B().Test(t));
  }
  bool CanMatch(EvaluationState& s) const override {
    return this->A().CanMatch(s) || this->B().CanMatch(s);
  }
};

// a optionally followed by b, or else b alone.
class OrPredicate final : public EitherPredicate<OrPredicate> {
 public:
  using EitherPredicate::EitherPredicate;
  // Or is not a plain alternative: it consumes both operands when they stand in order. Or(NR1,
  // NR2) on NR1 NR2 ends at 2, and on NR2 alone at 1. The reverse order does not take both,
  // because b is tried after a.
  bool Evaluate(EvaluationState& s) const override {
    s.PushPosition();
    if (A().Evaluate(s)) {
      s.DropPosition();
      EvaluateFromHere(B(), s);  // b's progress kept when it matches
      return true;
    }
    s.RestorePosition();
    return EvaluateFromHere(B(), s);
  }
};

// a, or else b from where a started.
class ExOrPredicate final : public EitherPredicate<ExOrPredicate> {
 public:
  using EitherPredicate::EitherPredicate;
  // The first operand that matches wins, so a longer form has to be listed before a shorter one:
  // ExOr(And(X, X), X) takes two adjacent X when it can, else one.
  bool Evaluate(EvaluationState& s) const override {
    return EvaluateFromHere(A(), s) || EvaluateFromHere(B(), s);
  }
};

// One token that a does not match.
class NotPredicate final : public Combinator<NotPredicate, 1> {
 public:
  using Combinator::Combinator;
  bool Test(const CjkToken& t) const override { return t.GetTokenClass() != 0 && !A().Test(t); }
  bool CanMatch(EvaluationState& s) const override {
    A().CanMatch(s);
    // Finding a somewhere ahead does not rule out a token that a rejects, so look-ahead cannot
    // refuse a Not.
    return true;
  }
  // Anchoring makes a test the token at the position instead of searching ahead for a match. At
  // the end of the tokens a class predicate fails its range test, so Not holds there as well and
  // still advances: with 3 tokens, position 3 becomes 4.
  bool Evaluate(EvaluationState& s) const override {
    s.PushPosition();
    if (!s.located) s.anchored = 1;
    const bool matched = A().Evaluate(s);
    // The position after a's match is kept as the next start for Search. Example: Not(X) on X Y
    // matches X at 0, adds 1 and fails; the next attempt starts at 1 and succeeds on Y.
    if (matched && s.anchored) s.AddAlternative(s.position);
    s.RestorePosition();
    s.located = 1;
    if (matched) return false;
    ++s.position;
    return true;
  }
};

// a when it holds; always true. Its token test is Not's (the token has a
// class and a rejects it), as the check handlers' searches expect.
class OptionalPredicate final : public Combinator<OptionalPredicate, 1> {
 public:
  using Combinator::Combinator;
  bool Test(const CjkToken& t) const override { return t.GetTokenClass() != 0 && !A().Test(t); }
  bool CanMatch(EvaluationState&) const override { return true; }
  bool Evaluate(EvaluationState& s) const override {
    // The result is ignored: a match keeps its progress, and a failure has already put the
    // position back.
    EvaluateFromHere(A(), s);
    return true;
  }
};

template <class P, int N>
PredicateHandle Make(const PredicateHandle (&operands)[N]) {
  // The temporary predicate shares the operands, its clone takes shares of its own, and the
  // temporary's are released when it goes. The first operand must be a filled handle, as its
  // allocator serves the new node.
  return PredicateHandle::MakeFrom(operands[0].allocator, P(operands));
}

}  // namespace

PredicateHandle MakeAnd(const PredicateHandle& a, const PredicateHandle& b) {
  // These are plain handle copies that do not raise the count and are not released here; the
  // caller's shares of a and b stay with the caller.
  const PredicateHandle operands[2] = {a, b};
  return Make<AndPredicate>(operands);
}
PredicateHandle MakeOr(const PredicateHandle& a, const PredicateHandle& b) {
  const PredicateHandle operands[2] = {a, b};
  return Make<OrPredicate>(operands);
}
PredicateHandle MakeExOr(const PredicateHandle& a, const PredicateHandle& b) {
  const PredicateHandle operands[2] = {a, b};
  return Make<ExOrPredicate>(operands);
}
PredicateHandle MakeNot(const PredicateHandle& a) {
  const PredicateHandle operands[1] = {a};
  return Make<NotPredicate>(operands);
}
PredicateHandle MakeOptional(const PredicateHandle& a) {
  const PredicateHandle operands[1] = {a};
  return Make<OptionalPredicate>(operands);
}

// ---- PredicateRunner ----

bool PredicateRunner::Run(const TokenPredicate& predicate) {
  // Clears what an earlier run left behind, above all `located` and `anchored`, which would stop
  // the first class predicate from searching. startPosition and wantedGroup are inputs and stay.
  EvaluationState& s = m_state;
  s.positionStack.Clear();
  s.alternatives.Clear();
  s.located = 0;
  s.anchored = 0;
  s.position = s.startPosition;
  // Look-ahead refuses hopeless runs before the search starts; the position is then startPosition.
  if (!predicate.CanMatch(s)) return false;
  return Search(predicate);
}

// Tries the predicate from successive starts, at most kMaxAttempts times. The top of the position
// stack is the current attempt's start throughout. On success the position is just past what was
// consumed; on failure it is the last start pushed, not startPosition, and that may be the
// out-of-range one that ended the loop.
bool PredicateRunner::Search(const TokenPredicate& predicate) {
  EvaluationState& s = m_state;
  s.PushPosition();
  for (std::int32_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (s.position < 0 || s.position >= m_tokens->Count()) break;
    if (predicate.Evaluate(s)) {
      s.DropPosition();
      return true;
    }
    if (attempt + 1 == kMaxAttempts) break;  // the position stays at the last start
    std::int32_t next;
    // Once located, class predicates no longer search, so the next start has to come from the
    // alternatives. When those run out, an anchored run moves on by one token and any other run
    // ends.
    if (s.located) {
      next = s.TakeAlternative();
      if (next < 0) {
        if (!s.anchored) break;
        next = s.position + 1;
      }
      s.DropPosition();
    } else {
      const std::uint64_t n = s.positionStack.Count();
      // Not located: the next attempt starts one token after the previous start, and the class
      // predicates search forward from there.
      next = n == 0 ? 1 : s.positionStack[n - 1] + 1;
      s.DropPosition();
    }
    s.position = next;
    s.PushPosition();
  }
  const std::uint64_t n = s.positionStack.Count();
  s.position = n == 0 ? 0 : s.positionStack[n - 1];
  s.DropPosition();
  return false;
}

// ---- Class matchers ----

namespace {

// Builds the matcher trees of the tables below: leaves are fresh class
// predicates, every intermediate handle is released.
class MatcherBuilder {
 public:
  explicit MatcherBuilder(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  PredicateHandle C(std::int32_t c) const { return MakeClassPredicate(m_allocator, c); }
  static PredicateHandle And(PredicateHandle a, PredicateHandle b) { return Join(MakeAnd, a, b); }
  static PredicateHandle Or(PredicateHandle a, PredicateHandle b) { return Join(MakeOr, a, b); }
  static PredicateHandle ExOr(PredicateHandle a, PredicateHandle b) {
    return Join(MakeExOr, a, b);
  }
  static PredicateHandle Not(PredicateHandle a) {
    PredicateHandle r = MakeNot(a);
    a.Release();
    return r;
  }

 private:
  // Takes over both handles: they are released whether `make` returns or throws, so callers must
  // not use or release them afterwards. On success the new node holds the remaining shares.
  template <class F>
  static PredicateHandle Join(F make, PredicateHandle& a, PredicateHandle& b) {
    PredicateHandle r;
    try {
      r = make(a, b);
    } catch (...) {
      a.Release();
      b.Release();
      throw;
    }
    a.Release();
    b.Release();
    return r;
  }
  ZBRL::Allocator* m_allocator;
};

PredicateHandle DeliveryMatcher(const MatcherBuilder& m) {
  // The form with a delivery service comes first because it is the longer one; both forms need the
  // box number.
  return m.ExOr(m.And(m.And(m.C(TOKEN_CLASS_DEL_SERVICE), m.C(TOKEN_CLASS_POBOX_DESC)),
                      m.C(TOKEN_CLASS_POBOX_NO)),
                m.And(m.C(TOKEN_CLASS_POBOX_DESC), m.C(TOKEN_CLASS_POBOX_NO)));
}

PredicateHandle NumberOrHno(const MatcherBuilder& m) {
  // At least one of the four is needed, and several are consumed when they follow this order: NR1
  // NR3 takes two tokens.
  return m.Or(m.Or(m.Or(m.C(TOKEN_CLASS_NR1), m.C(TOKEN_CLASS_NR2)), m.C(TOKEN_CLASS_NR3)),
              m.C(TOKEN_CLASS_HNO));
}

// `next` and `previous` are the neighbouring classes in the combination, 0 for none. They narrow
// the matcher so that one element does not consume tokens that belong to its neighbour.
PredicateHandle MatcherJPN(const MatcherBuilder& m, std::int32_t c, std::int32_t next,
                           std::int32_t previous) {
  switch (c) {
    case TOKEN_CLASS_CNTR: case TOKEN_CLASS_PC: case TOKEN_CLASS_PV: case TOKEN_CLASS_LO:
    case TOKEN_CLASS_DLO: case TOKEN_CLASS_DEPST: case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2:
    case TOKEN_CLASS_NR3: case TOKEN_CLASS_BLDG: case TOKEN_CLASS_CMP: case TOKEN_CLASS_CONTACT:
      return m.C(c);
    case TOKEN_CLASS_DDLO:
      // Two listed DDLO elements each take one token; the two-token form would leave the second
      // with nothing.
      if (next == TOKEN_CLASS_DDLO) return m.C(c);
      if (previous == TOKEN_CLASS_STREET) {
        return m.ExOr(m.And(m.C(c), m.C(c)), m.C(c));
      }
      // STREET before DDLO is accepted here, but not after a STREET element, which has its own
      // matcher.
      return m.ExOr(m.ExOr(m.And(m.C(c), m.C(c)), m.And(m.C(TOKEN_CLASS_STREET), m.C(c))),
                    m.C(c));
    case TOKEN_CLASS_STREET:
      if (next == TOKEN_CLASS_HNO) return m.C(c);
      return m.ExOr(m.ExOr(m.ExOr(m.And(m.C(c), m.C(c)), m.And(m.C(c), m.C(TOKEN_CLASS_NR1))),
                           m.C(c)),
                    m.C(TOKEN_CLASS_NR1));
    case TOKEN_CLASS_HNO:
      if (next == TOKEN_CLASS_STREET) return NumberOrHno(m);
      // NumberOrHno takes NR1 before NR2 and NR3, so the order NR2 NR1 needs this form, tried
      // first.
      return m.ExOr(m.And(m.Or(m.C(TOKEN_CLASS_NR2), m.C(TOKEN_CLASS_NR3)), m.C(TOKEN_CLASS_NR1)),
                    NumberOrHno(m));
    case TOKEN_CLASS_SBLDG:
      if (next == TOKEN_CLASS_BLDG) return m.C(c);
      return m.ExOr(m.And(m.C(TOKEN_CLASS_BLDG), m.C(c)), m.C(c));
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC:
      return DeliveryMatcher(m);
    default:
      return m.C(TOKEN_CLASS_REST);
  }
}

PredicateHandle MatcherHKG(const MatcherBuilder& m, std::int32_t c, std::int32_t next) {
  switch (c) {
    case TOKEN_CLASS_CNTR: case TOKEN_CLASS_PC: case TOKEN_CLASS_LO: case TOKEN_CLASS_DLO:
    case TOKEN_CLASS_DEPST: case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2: case TOKEN_CLASS_NR3:
    case TOKEN_CLASS_CMP: case TOKEN_CLASS_CONTACT:
      return m.C(c);
    case TOKEN_CLASS_PV:
      return m.Or(m.C(c), m.C(TOKEN_CLASS_PV2));
    case TOKEN_CLASS_DDLO:
      if (next == TOKEN_CLASS_DDLO) return m.C(c);
      return m.ExOr(m.And(m.C(c), m.C(c)), m.C(c));
    case TOKEN_CLASS_STREET:
      // The combined forms below could swallow the street or number that the next element needs.
      if (next == TOKEN_CLASS_STREET || next == TOKEN_CLASS_HNO) return m.C(c);
      return m.ExOr(m.ExOr(m.ExOr(m.And(m.C(c), m.C(c)), m.And(m.C(c), m.C(TOKEN_CLASS_HNO))),
                           m.C(c)),
                    m.C(TOKEN_CLASS_HNO));
    case TOKEN_CLASS_HNO:
      return NumberOrHno(m);
    case TOKEN_CLASS_BLDG: {
      auto b = [&](std::int32_t k) { return m.C(k); };
      // The two ExOr slots accept BLDG2 and BLDG3 in either order: BLDG BLDG2 BLDG3 fills the
      // first slot with BLDG2 and the second with BLDG3.
      PredicateHandle first = m.Or(
          m.Or(m.Or(m.Or(b(TOKEN_CLASS_BLDG), m.ExOr(b(TOKEN_CLASS_BLDG3), b(TOKEN_CLASS_BLDG2))),
                    m.ExOr(b(TOKEN_CLASS_BLDG2), b(TOKEN_CLASS_BLDG3))),
               b(TOKEN_CLASS_BLDG4)),
          b(TOKEN_CLASS_BLDG5));
      PredicateHandle second = m.Or(
          m.Or(m.Or(m.Or(b(TOKEN_CLASS_BLDG), b(TOKEN_CLASS_BLDG3)), b(TOKEN_CLASS_BLDG2)),
               b(TOKEN_CLASS_BLDG4)),
          b(TOKEN_CLASS_BLDG5));
      return m.ExOr(first, second);
    }
    case TOKEN_CLASS_SBLDG: {
      if (next == TOKEN_CLASS_BLDG) return m.C(c);
      // In each Or chain one of the five classes is enough, and more are consumed in the listed
      // order. The two chains differ in whether the SBLDG2 and SBNR2 pair comes before or after
      // SBLDG and SBNR1.
      PredicateHandle first = m.ExOr(
          m.And(m.C(TOKEN_CLASS_BLDG), m.C(c)),
          m.Or(m.Or(m.Or(m.Or(m.C(TOKEN_CLASS_SBLDG2), m.C(TOKEN_CLASS_SBNR2)), m.C(c)),
                    m.C(TOKEN_CLASS_SBNR1)),
               m.C(TOKEN_CLASS_SBLDG_DESC)));
      PredicateHandle second =
          m.Or(m.Or(m.Or(m.Or(m.C(c), m.C(TOKEN_CLASS_SBNR1)), m.C(TOKEN_CLASS_SBLDG2)),
                    m.C(TOKEN_CLASS_SBNR2)),
               m.C(TOKEN_CLASS_SBLDG_DESC));
      return m.ExOr(first, second);
    }
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC:
      return DeliveryMatcher(m);
    default:
      return m.C(TOKEN_CLASS_REST);
  }
}

}  // namespace

PredicateHandle BuildClassMatcher(ZBRL::Allocator* allocator, std::int32_t country,
                                  std::int32_t tokenClass, std::int32_t next,
                                  std::int32_t previous) {
  const MatcherBuilder m(allocator);
  if (country == 93) return MatcherHKG(m, tokenClass, next);
  if (country == 110) return MatcherJPN(m, tokenClass, next, previous);
  return m.C(TOKEN_CLASS_REST);
}

// Joins the elements' matchers from left to right, then adds a closing condition on REST. An empty
// list yields the bare REST matcher without that condition.
PredicateHandle BuildCombinationMatcher(ZBRL::Allocator* allocator, std::int32_t country,
                                        const ZBRL::TokenClassList& e) {
  const MatcherBuilder m(allocator);
  const std::uint64_t n = e.Count();
  auto cls = [&](std::uint64_t k) { return static_cast<std::int32_t>(e[k].tokenClass); };
  PredicateHandle result =
      n == 0 ? m.C(TOKEN_CLASS_REST)
             : BuildClassMatcher(allocator, country, cls(0), n >= 2 ? cls(1) : 0, 0);
  if (n == 0) return result;
  try {
    for (std::uint64_t k = 1; k < n; ++k) {
      // Skipped REST elements add no matcher, but their neighbours still see them as `next` or
      // `previous`.
      if (cls(k) == TOKEN_CLASS_REST) continue;
      PredicateHandle x =
          BuildClassMatcher(allocator, country, cls(k), k + 1 < n ? cls(k + 1) : 0, cls(k - 1));
      // A flagged element is joined by Or and may be absent; an unflagged one must follow
      // directly.
      const bool flagged = e[k].suffixFlag != 0 || e[k].separateFlag != 0;
      // The joins take over both handles.
      const PredicateHandle taken = result;
      // Emptied before the join, since the catch block releases `result` and the join has already
      // released those shares when it throws.
      result = PredicateHandle();
      result = flagged ? m.Or(taken, x) : m.And(taken, x);
    }
    const PredicateHandle taken = result;
    result = PredicateHandle();
    if (e[0].suffixFlag != 0) {
      result = m.Or(taken, m.C(TOKEN_CLASS_REST));
    } else {
      // Without the first element's suffix flag, the match must not be followed by REST; the end
      // of the tokens is accepted. Not advances too, so a successful run ends one past the token
      // it looked at: LO on LO PC ends at 2, not 1.
      result = m.And(taken, m.Not(m.C(TOKEN_CLASS_REST)));
    }
  } catch (...) {
    result.Release();
    throw;
  }
  return result;
}

}  // namespace QV
