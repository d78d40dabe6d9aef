// GrammarStatics: the static record of a grammar class: the allocator and
// the rule stack of its start rules, made by the first object of the class,
// and the number of live objects. The last object destroys the stack; a
// later first object builds it anew.
//
//     static GrammarStatics s_statics;       // constant-initialised
//     if (s_statics.BeginInstance(allocator)) BuildRules(*s_statics.stack);
//     ...
//     s_statics.EndInstance();               // in the destructor
//
// Thread-safety: none. Grammar objects are made and destroyed only while
// the engine builds or tears down its address objects; afterwards the stack
// is only read.

#ifndef QV_CJK_FRAMEWORK_GRAMMARSTATICS_H
#define QV_CJK_FRAMEWORK_GRAMMARSTATICS_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class RuleStack;

struct GrammarStatics {
  ZBRL::Allocator* allocator = nullptr;
  RuleStack* stack = nullptr;
  std::int32_t instanceCount = 0;

  // Counts a new object. For the first one, makes the empty stack on
  // `allocator` and answers true: the caller then builds the grammar into
  // it. Throws OutOfMemoryException, counting nothing, when the stack
  // cannot be had.
  bool BeginInstance(ZBRL::Allocator* allocator);

  // Uncounts an object; the last one releases the stack's handles from the
  // top down and frees the stack. Nothing below a count of 0.
  void EndInstance();

  // The exit clean-up (every record runs it when the program ends): frees
  // the stack when exactly one object was never destroyed; otherwise
  // nothing.
  static void Destruct(GrammarStatics* statics);
  ~GrammarStatics() { Destruct(this); }

 private:
  void FreeStack();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_GRAMMARSTATICS_H
