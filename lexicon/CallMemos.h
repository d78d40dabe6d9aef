// CallMemos: the memos of repeated questions (word classes, country names,
// known names) that an address object keeps for the calls made on it, and
// CallMemoScope, which makes an object's memos the ones the lookups of the
// calling thread use for the length of one call.
//
// The lookups that consult a memo sit deep below anything that knows the
// address object, so the call that owns the memos announces them: the
// scope enters (thread, memos) in a fixed process-wide table and takes the
// entry out again when the call ends. Nothing stays behind a call: no
// thread-specific data, no destructor run at thread exit, so the library
// can be unloaded after QV_DeInitialize while host threads live on. A
// lookup made outside every scope (or when the table is full) finds no
// memo and simply does its work; its answer is the same.
//
//     CallMemos memos;                        // owned by the address object
//     {
//       CallMemoScope scope(memos);           // the call's lookups use them
//       ... parse ...
//     }
//     // in a lookup:
//     if (CallMemos* m = CallMemos::OfCall()) {
//       WordClassMemo& memo = m->Get<WordClassMemo>(CallMemos::kWordClass);
//       ...
//     }
//
// Each memo is made at its first use (an allocation that may throw) and
// freed with its owner. The memos' answers depend only on the question and
// built-in tables, so they serve every later call of their owner.
//
// Thread-safety: a CallMemos is used by one call at a time (the calls on an
// address object are serialised); scopes of different threads are
// independent. A scope inside a scope of the same thread changes nothing.

#ifndef QV_LEXICON_CALLMEMOS_H
#define QV_LEXICON_CALLMEMOS_H

#include <cstddef>
#include <memory>

namespace QV {

// The base of every memo a CallMemos holds.
class CallMemo {
 public:
  CallMemo() = default;
  CallMemo(const CallMemo&) = delete;
  CallMemo& operator=(const CallMemo&) = delete;
  virtual ~CallMemo() = default;
};

class CallMemos {
 public:
  // One slot per memo kind; each kind is always made as the same type.
  enum Slot : std::size_t { kWordClass, kCountryNames, kKnownNames, kSlotCount };

  CallMemos() = default;
  CallMemos(const CallMemos&) = delete;
  CallMemos& operator=(const CallMemos&) = delete;

  // The memo of `slot`, made (default-constructed as Memo) at first use.
  template <class Memo>
  Memo& Get(Slot slot) {
    if (!m_memos[slot]) m_memos[slot] = std::make_unique<Memo>();
    return static_cast<Memo&>(*m_memos[slot]);
  }

  // The memos of the calling thread's current call, or null outside every
  // scope.
  static CallMemos* OfCall();

 private:
  std::unique_ptr<CallMemo> m_memos[kSlotCount];
};

// Makes `memos` the calling thread's memos until the scope ends.
class CallMemoScope {
 public:
  explicit CallMemoScope(CallMemos& memos);
  ~CallMemoScope();
  CallMemoScope(const CallMemoScope&) = delete;
  CallMemoScope& operator=(const CallMemoScope&) = delete;

 private:
  int m_entry = -1;  // the table entry taken, or -1 (nested or table full)
};

}  // namespace QV

#endif  // QV_LEXICON_CALLMEMOS_H
