// The token actions' effects on the handler's results, the record and the
// token list.

#include "cjk/checks/TokenActions.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

// The element a store goes to: class `c` in the context's current result;
// null without context, handler or such an element.
CjkElementSlot* CurrentElement(EvaluationRuleList* context, std::int32_t c) {
  // Every store goes through here, so currentResult decides the target at the moment the action
  // runs, not when the rule was built.
  if (context == nullptr || context->GetHandler() == nullptr) return nullptr;
  return context->GetHandler()->ResultElement(context->currentResult, c);
}

// The class rule of the storing kinds: 0 = false (no class), -1 = skipped
// (true, nothing), otherwise the class to store under.
std::int32_t TargetClass(const CjkToken* token, std::int32_t actionClass, bool force) {
  if (token == nullptr || !token->HasClass()) return 0;
  // With force the assigned class is not consulted, so a token without one is stored as well.
  if (force) return actionClass;
  // An assigned class of 0 means none was set. For an action class of 7, a token assigned 9 is
  // stored under 9, an unassigned one gives -1, and with force both give 7.
  return token->GetAssignedClass() != 0 ? token->GetAssignedClass() : -1;
}

}  // namespace

// --- The list -------------------------------------------------------------

TokenActionList::TokenActionList(const TokenActionList& other)
    : TokenAction(other), m_allocator(other.m_allocator), m_holders(other.m_allocator, 1) {
  CloneAll(other);
}

void TokenActionList::CloneAll(const TokenActionList& other) {
  m_holders.ReserveExactly(other.Count());
  try {
    for (std::uint64_t i = 0; i < other.Count(); ++i) Add(*other.m_holders[i]->action);
  } catch (...) {
    // When the copy constructor fails, the destructor of this list does not run, so the clones
    // made so far have to be released here before rethrowing.
    ReleaseAll();
    throw;
  }
}

TokenActionList::~TokenActionList() { ReleaseAll(); }

void TokenActionList::ReleaseAll() {
  // Each clone is destroyed before its storage goes back, and the holder is freed last because it
  // carries the clone's allocator and size.
  for (std::uint64_t i = m_holders.Count(); i > 0; --i) {
    Holder* h = m_holders[i - 1];
    h->action->~TokenAction();
    h->allocator->Free(h->action, h->size);
    m_allocator->Free(h, sizeof(Holder));
  }
  // The pointers left in the list now refer to freed holders; clearing them keeps a later pass
  // from releasing them again.
  m_holders.Clear();
}

TokenActionList& TokenActionList::Add(const TokenAction& action) {
  // The size comes from the action's own kind and is kept in the holder, since Free needs it after
  // the clone has been destroyed and can no longer be asked.
  const std::uint64_t size = action.GetSize();
  void* storage = ZBRL::Allocate(m_allocator, size);
  TokenAction* clone = nullptr;
  try {
    // The cast from void* relies on CloneInto returning the start of the storage and on
    // TokenAction lying at the start of each kind. A kind with another base in front would break
    // this.
    clone = static_cast<TokenAction*>(action.CloneInto(storage));
  } catch (...) {
    m_allocator->Free(storage, size);
    throw;
  }
  Holder* holder = nullptr;
  try {
    holder = static_cast<Holder*>(ZBRL::Allocate(m_allocator, sizeof(Holder)));
    *holder = Holder{m_allocator, clone, size};
    // Appending is the last step that can throw, so the list never holds a half-built entry.
    m_holders.Append(&holder);
  } catch (...) {
    // A null holder means its own allocation failed; otherwise the append did. The clone exists in
    // both cases and is undone next.
    if (holder != nullptr) m_allocator->Free(holder, sizeof(Holder));
    clone->~TokenAction();
    m_allocator->Free(storage, size);
    throw;
  }
  return *this;
}

void* TokenActionList::CloneInto(void* storage) const {
  if (storage != nullptr) new (storage) TokenActionList(*this);
  return storage;
}

bool TokenActionList::Apply(EvaluationRuleList* context) const {
  // Answers are dropped, so a failing action does not stop those after it. Order still matters: an
  // assign must precede the store that reads the assigned class, and a select the stores meant for
  // that result.
  for (std::uint64_t i = 0; i < m_holders.Count(); ++i) m_holders[i]->action->Apply(context);
  return true;
}

// --- The leaves -----------------------------------------------------------

bool AssignClassAction::Apply(EvaluationRuleList*) const {
  // A token with empty text is refused as well, so it keeps the assigned class it had.
  if (m_token == nullptr || !m_token->HasClass() || m_token->GetText().GetCharLength() == 0) {
    return false;
  }
  return m_token->SetAssignedClass(m_class);
}

bool SetStatusAction::Apply(EvaluationRuleList* context) const {
  if (context == nullptr || context->GetItem() == nullptr) return false;
  context->GetItem()->nextEvent = m_value;
  return true;
}

bool StoreTokenAction::Apply(EvaluationRuleList* context) const {
  const std::int32_t c = TargetClass(m_token, m_class, m_force);
  if (c == 0) return false;
  // Decided before the context is looked at, so a skipped store is true even without a handler.
  if (c < 0) return true;
  CjkElementSlot* element = CurrentElement(context, c);
  if (element == nullptr) return false;
  // The second text replaces what the element holds, while the plain text below is added to it.
  if (m_secondText) {
    element->text.Assign(m_token->GetSecondText());
  } else if (element->text.GetCharLength() == 0) {
    element->text.Assign(m_token->GetText());
  } else if (m_token->GetText().GetCharLength() != 0) {
    // The joiner is left out when the token brings its own: with "-" as joiner, an element "1"
    // becomes "1-2" from either "2" or "-2".
    if (m_joiner != nullptr && !m_token->GetText().StartsWith(*m_joiner)) {
      element->text.Append(*m_joiner);
    }
    element->text.Append(m_token->GetText());
  }
  return true;
}

bool StoreDescriptorAction::Apply(EvaluationRuleList* context) const {
  const std::int32_t c = TargetClass(m_token, m_class, m_force);
  if (c == 0) return false;
  if (c < 0) return true;
  CjkElementSlot* element = CurrentElement(context, c);
  if (element == nullptr) return false;
  element->descriptor.Assign(m_token->GetText());
  return true;
}

bool StoreMarkAction::Apply(EvaluationRuleList* context) const {
  const std::int32_t c = TargetClass(m_token, m_class, m_force);
  if (c == 0) return false;
  if (c < 0) return true;
  CjkElementSlot* element = CurrentElement(context, c);
  if (element == nullptr) return false;
  element->mark = m_token->IsMarked() ? 1 : 0;
  return true;
}

bool DuplicateResultAction::Apply(EvaluationRuleList* context) const {
  if (context == nullptr || context->GetHandler() == nullptr) return false;
  return context->GetHandler()->DuplicateResult(m_n);
}

bool SelectResultAction::Apply(EvaluationRuleList* context) const {
  if (context == nullptr) return false;
  // The number is not checked here; a result that does not exist shows only when a later store
  // finds no element.
  context->currentResult = m_n;
  return true;
}

bool RemoveTokenAction::Apply(EvaluationRuleList* context) const {
  if (context == nullptr || context->GetItem() == nullptr) return false;
  ParseItemList* list = CheckHandler::TokensOf(*context->GetItem());
  if (list == nullptr) return false;
  // Index 0 is a valid place, so only a negative index selects removal by class.
  if (m_index >= 0) {
    list->RemoveAt(m_index);
  } else {
    list->RemoveClass(m_class);
  }
  return true;
}

bool ClearElementAction::Apply(EvaluationRuleList* context) const {
  if (m_class == 0) return true;
  if (context == nullptr || context->GetHandler() == nullptr) return false;
  CheckHandler* handler = context->GetHandler();
  if (handler->ResultCount() == 0) return false;
  // This works on the last result, whatever currentResult says. A missing element counts as
  // already empty, and the answer is still true.
  if (CjkElementSlot* e = handler->ResultElement(handler->ResultCount() - 1, m_class)) {
    e->text.Truncate(0);
  }
  return true;
}

bool SetPositionAction::Apply(EvaluationRuleList* context) const {
  if (context == nullptr || context->GetItem() == nullptr) return false;
  CheckHandler::SetPosition(m_value, *context->GetItem());
  return true;
}

bool TakePositionAction::Apply(EvaluationRuleList* context) const {
  if (m_token == nullptr || !m_token->HasClass()) return false;
  if (context == nullptr || context->GetItem() == nullptr) return false;
  return CheckHandler::SetPositionFromToken(*m_token, *context->GetItem(), false);
}

bool StoreTokenPartAction::IsSeparator(std::uint32_t cp) {
  // U+30FC and U+FF70 are the kana long mark in full and half width, so a text is cut there too.
  // Each separator counts singly: "1--2" has a piece "-" between its two cuts.
  return cp == 0x2D || cp == 0xAD || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2043 ||
         cp == 0x2212 || cp == 0xFF0D || cp == 0xFF70 || cp == 0x30FC || cp == 0x306E ||
         cp == 0x30CE || cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) ||
         cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

bool StoreTokenPartAction::Apply(EvaluationRuleList* context) const {
  if (m_token == nullptr || !m_token->HasClass() || m_cursor == nullptr) return false;
  const UniString& text = m_token->GetText();
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t s = *m_cursor;
  // A used-up cursor, such as the one a rest action leaves at the end, is no failure: nothing is
  // stored and the answer is true.
  if (s < 0 || s >= n) return true;
  auto next = [&](std::int32_t from) {
    for (std::int32_t i = from; i < n; ++i) {
      if (IsSeparator(text.CodePointAt(i))) return i;
    }
    return -1;
  };
  const std::int32_t f = next(s);
  if (f < 0) return true;
  std::int32_t end = n;
  if (!m_rest) {
    // A piece needs a closing separator. In "1-2-3" from cursor 0, the first call takes "-2" and
    // leaves the cursor at 3; a second finds no closing one and leaves it there, so a rest action
    // can still take "-3".
    end = next(f + 1);
    if (end < 0) return true;
  }
  *m_cursor = end;
  // The cursor has already moved, so the piece counts as taken even when there is no element to
  // receive it.
  CjkElementSlot* element = CurrentElement(context, m_class);
  if (element == nullptr) return false;
  UniString piece(element->text.GetAllocator());
  m_token->CopySubText(f, end - f, piece);
  if (m_rest) {
    element->text.Append(piece);
  } else {
    element->text.Assign(piece);
  }
  return true;
}

}  // namespace QV
