// The kinds of token action the evaluation rules are built of, and the list
// that applies several in order.
//
//   TokenActionList        [a; b; ...]   applies each clone in order; true
//   AssignClassAction      assign X→Y    the class a token will be stored as
//   SetStatusAction        status n      the record's next event
//   StoreTokenAction       X→Y, X→Y+     a token's text into an element
//   StoreDescriptorAction  desc X→Y      a token's text as the element's second text
//   DuplicateResultAction  dup n         a copy of result n appended
//   SelectResultAction     sel n         the result later stores go to
//   RemoveTokenAction      remove i      an item (or a class) off the token list
//   ClearElementAction     clear X       an element of the last result emptied
//   StoreMarkAction        mark X→Y      a token's mark into an element
//   SetPositionAction      pos n         the record's line position
//   StoreTokenPartAction   part/rest     a text cut at separators, piece by piece
//   TakePositionAction     takepos X     the position from a token's Begin
//
// The token-storing kinds (store, desc, mark) store under the token's
// assigned class, and do nothing (true) for a token without one; with
// force (`+`) they store under the action's class instead. A token of no
// class makes them false.
//
// Token, joiner and cursor pointers are borrowed: the builder of a rule
// table keeps them alive while the rules run, and clones share them. A
// store or mark for a result that does not exist writes nothing and is
// false.
//
//     TokenActionList actions(allocator);
//     actions.Add(AssignClassAction(&street, TOKEN_CLASS_STREET))
//            .Add(SetStatusAction(5));
//     actions.Apply(&rules);   // true whatever the parts answered
//
// Allocation failures in Add and CloneInto throw OutOfMemoryException,
// leaving the list as it was.
//
// Thread-safety: one evaluation, one thread.

#ifndef QV_CJK_CHECKS_TOKENACTIONS_H
#define QV_CJK_CHECKS_TOKENACTIONS_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/checks/TokenAction.h"
#include "cjk/framework/CjkToken.h"
#include "text/UniString.h"

namespace QV {

// Defines GetSize and CloneInto of a copyable kind.
#define QV_TOKEN_ACTION_COPY(Kind)                                  \
  std::uint64_t GetSize() const override { return sizeof(Kind); }  \
  void* CloneInto(void* storage) const override {                   \
    if (storage != nullptr) new (storage) Kind(*this);              \
    return storage;                                                 \
  }

class TokenActionList final : public TokenAction {
 public:
  explicit TokenActionList(ZBRL::Allocator* allocator)
      : m_allocator(allocator), m_holders(allocator, 1) {}
  // A deep copy: every action cloned again.
  TokenActionList(const TokenActionList& other);
  ~TokenActionList() override;
  TokenActionList& operator=(const TokenActionList&) = delete;

  // Appends a clone of the action (a list is cloned whole); the caller
  // keeps its own.
  TokenActionList& Add(const TokenAction& action);
  std::uint64_t Count() const { return m_holders.Count(); }

  std::uint64_t GetSize() const override { return sizeof(TokenActionList); }
  void* CloneInto(void* storage) const override;
  bool Apply(EvaluationRuleList* context) const override;

 private:
  struct Holder {
    ZBRL::Allocator* allocator;
    TokenAction* action;
    std::uint64_t size;
  };
  void CloneAll(const TokenActionList& other);
  // Destroys and frees every clone and holder, last first.
  void ReleaseAll();

  ZBRL::Allocator* m_allocator;
  ZBRL::PointerList<Holder*> m_holders;
};

class AssignClassAction final : public TokenAction {
 public:
  AssignClassAction(CjkToken* token, std::int32_t tokenClass)
      : m_token(token), m_class(tokenClass) {}
  QV_TOKEN_ACTION_COPY(AssignClassAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  CjkToken* m_token;
  std::int32_t m_class;
};

class SetStatusAction final : public TokenAction {
 public:
  explicit SetStatusAction(std::int32_t value) : m_value(value) {}
  QV_TOKEN_ACTION_COPY(SetStatusAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::int32_t m_value;
};

class StoreTokenAction final : public TokenAction {
 public:
  StoreTokenAction(const CjkToken* token, std::int32_t tokenClass, bool force = false,
                   bool secondText = false)
      : m_token(token), m_class(tokenClass), m_force(force), m_secondText(secondText) {}
  StoreTokenAction(const CjkToken* token, std::int32_t tokenClass, bool force,
                   const UniString* joiner)
      : m_token(token), m_class(tokenClass), m_force(force), m_joiner(joiner) {}
  StoreTokenAction(const CjkToken* token, std::int32_t tokenClass, const UniString* joiner)
      : m_token(token), m_class(tokenClass), m_joiner(joiner) {}
  QV_TOKEN_ACTION_COPY(StoreTokenAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  const CjkToken* m_token;
  std::int32_t m_class;
  bool m_force = false;
  bool m_secondText = false;
  const UniString* m_joiner = nullptr;
};

class StoreDescriptorAction final : public TokenAction {
 public:
  StoreDescriptorAction(const CjkToken* token, std::int32_t tokenClass, bool force)
      : m_token(token), m_class(tokenClass), m_force(force) {}
  QV_TOKEN_ACTION_COPY(StoreDescriptorAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  const CjkToken* m_token;
  std::int32_t m_class;
  bool m_force;
};

class DuplicateResultAction final : public TokenAction {
 public:
  explicit DuplicateResultAction(std::uint64_t n) : m_n(n) {}
  QV_TOKEN_ACTION_COPY(DuplicateResultAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::uint64_t m_n;
};

class SelectResultAction final : public TokenAction {
 public:
  explicit SelectResultAction(std::uint64_t n) : m_n(n) {}
  QV_TOKEN_ACTION_COPY(SelectResultAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::uint64_t m_n;
};

class RemoveTokenAction final : public TokenAction {
 public:
  explicit RemoveTokenAction(std::int32_t index) : m_index(index) {}
  QV_TOKEN_ACTION_COPY(RemoveTokenAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::int32_t m_index;
  std::int32_t m_class = 0;
};

class ClearElementAction final : public TokenAction {
 public:
  explicit ClearElementAction(std::int32_t tokenClass) : m_class(tokenClass) {}
  QV_TOKEN_ACTION_COPY(ClearElementAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::int32_t m_class;
};

class StoreMarkAction final : public TokenAction {
 public:
  StoreMarkAction(const CjkToken* token, std::int32_t tokenClass, bool force)
      : m_token(token), m_class(tokenClass), m_force(force) {}
  QV_TOKEN_ACTION_COPY(StoreMarkAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  const CjkToken* m_token;
  std::int32_t m_class;
  bool m_force;
};

class SetPositionAction final : public TokenAction {
 public:
  explicit SetPositionAction(std::int32_t value) : m_value(value) {}
  QV_TOKEN_ACTION_COPY(SetPositionAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  std::int32_t m_value;
};

class StoreTokenPartAction final : public TokenAction {
 public:
  // rest false: the piece from the next separator to the one after it
  // replaces the element; rest true: everything from the next separator is
  // appended to it. The cursor moves past what was taken.
  StoreTokenPartAction(const CjkToken* token, std::int32_t tokenClass, std::int32_t* cursor,
                       bool rest)
      : m_token(token), m_class(tokenClass), m_cursor(cursor), m_rest(rest) {}
  QV_TOKEN_ACTION_COPY(StoreTokenPartAction)
  bool Apply(EvaluationRuleList* context) const override;
  // The separators of number texts: hyphens and dashes, の, ノ, white space.
  static bool IsSeparator(std::uint32_t cp);

 private:
  const CjkToken* m_token;
  std::int32_t m_class;
  std::int32_t* m_cursor;
  bool m_rest;
};

class TakePositionAction final : public TokenAction {
 public:
  explicit TakePositionAction(const CjkToken* token) : m_token(token) {}
  QV_TOKEN_ACTION_COPY(TakePositionAction)
  bool Apply(EvaluationRuleList* context) const override;

 private:
  const CjkToken* m_token;
};

#undef QV_TOKEN_ACTION_COPY

}  // namespace QV

#endif  // QV_CJK_CHECKS_TOKENACTIONS_H
