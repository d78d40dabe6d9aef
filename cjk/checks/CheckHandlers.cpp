// The check handlers' shared operations, and the answers of the handlers
// that store nothing yet.

#include "cjk/checks/CheckHandlers.h"

#include "cjk/checks/TokenActions.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

bool CheckHandler::Dispatch(MachineRecord& record) {
  const StrategyEventId id = record.commandId;
  if (id == 78) {  // EVALUATE_TOKENS_CMD
    ++m_dispatches;
    record.nextEvent = kEndParsing;
  } else if (id >= 37 && id <= 50) {
    ++m_dispatches;
    record.nextEvent = kTokenOk;
  }
  return true;
}

CjkElementBlock* CheckHandler::OutputRecord() const {
  if (m_resultStack == nullptr || m_resultStack->Count() == 0) return nullptr;
  CjkWorkItem* item = (*m_resultStack)[m_resultStack->Count() - 1];
  return item != nullptr ? &item->results : nullptr;
}

bool CheckHandler::IsStorableClass(std::int32_t tokenClass) {
  return CjkElementBlock::SlotIndexForClass(tokenClass) != CjkElementBlock::kRestSlot;
}

bool CheckHandler::StoreToken(const CjkToken& token, std::int32_t tokenClass) {
  if (!token.HasClass() || token.GetText().GetCharLength() == 0) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : token.GetTokenClass();
  if (!IsStorableClass(c)) return false;
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr) return false;
  output->SlotForClass(c).text.Assign(token.GetText());
  return true;
}

void CheckHandler::ClearElement(std::int32_t tokenClass) {
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr || !IsStorableClass(tokenClass)) return;
  output->SlotForClass(tokenClass).text.Truncate(0);
}

bool CheckHandler::IsElementEmpty(std::int32_t tokenClass) const {
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr || !IsStorableClass(tokenClass)) return true;
  return output->SlotForClass(tokenClass).text.IsEmpty();
}

bool CheckHandler::StoreTokenSpan(const CjkToken& token, const CjkToken& other,
                                  std::int32_t tokenClass) {
  if (!token.HasClass() || !other.HasClass()) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : token.GetTokenClass();
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr || !IsStorableClass(c)) return false;
  const std::int32_t n = static_cast<std::int32_t>(token.GetText().GetCharLength()) +
                         other.GetMatchInfo().GetBegin() - token.GetMatchInfo().GetEnd();
  UniString& text = output->SlotForClass(c).text;
  text.Truncate(0);
  token.CopySubText(0, n > 0 ? n : 0, text);
  return true;
}

void CheckHandler::CopyMarkToElement(const CjkToken& token) {
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr || !token.HasClass() || !IsStorableClass(token.GetTokenClass())) return;
  output->SlotForClass(token.GetTokenClass()).mark = token.IsMarked() ? 1 : 0;
}

void CheckHandler::RemoveLastMatch(ParseItemList& list, const TokenTest& test) {
  const std::int32_t k = IndexFromEnd(list, test, 0);
  if (k >= 0) list.RemoveAt(k);
}

bool CheckHandler::SplitNumberToken(CjkToken& from, CjkToken& to) {
  if (!from.HasClass() || !to.HasClass()) return false;
  const UniString& text = from.GetText();
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n == 0) return false;
  const bool leading = StoreTokenPartAction::IsSeparator(text.CodePointAt(0));
  std::int32_t cut = leading ? 1 : 0;
  while (cut < n && !StoreTokenPartAction::IsSeparator(text.CodePointAt(cut))) ++cut;
  if (leading ? cut == 1 : cut == n) return false;
  UniString separator(from.GetAllocator());
  if (leading) {
    // "-12-34": "12" moves, "-34" stays.
    from.SplitHead(1, separator);
    return from.MoveHeadTo(to, cut - 1, false);
  }
  // "12-34": "12" moves, "34" stays.
  from.MoveHeadTo(to, cut, false);
  from.SplitHead(1, separator);
  return true;
}

std::uint64_t CheckHandler::ResultCount() const {
  return m_resultStack != nullptr ? m_resultStack->Count() : 0;
}

CjkElementSlot* CheckHandler::ResultElement(std::uint64_t index, std::int32_t tokenClass) const {
  if (index >= ResultCount() || !IsStorableClass(tokenClass)) return nullptr;
  CjkWorkItem* item = (*m_resultStack)[index];
  return item != nullptr ? &item->results.SlotForClass(tokenClass) : nullptr;
}

namespace {

void CopyBlock(CjkElementBlock& from, CjkElementBlock& to) {
  for (std::int32_t i = 0; i <= CjkElementBlock::kRestSlot; ++i) {
    CjkElementSlot& a = from.Slot(i);
    CjkElementSlot& b = to.Slot(i);
    b.text.Assign(a.text);
    b.descriptor.Assign(a.descriptor);
    b.separator.Assign(a.separator);
    b.mark = a.mark;
  }
}

}  // namespace

bool CheckHandler::DuplicateResult(std::uint64_t n) {
  if (n >= ResultCount() || (*m_resultStack)[n] == nullptr) return false;
  CjkWorkItem& copy = *(*m_resultStack)[m_resultStack->AddItem()];
  CjkWorkItem& source = *(*m_resultStack)[n];
  CopyBlock(source.input, copy.input);
  CopyBlock(source.second, copy.second);
  CopyBlock(source.upperCased, copy.upperCased);
  CopyBlock(source.results, copy.results);
  copy.flag = source.flag;
  return true;
}

ParseItemList* CheckHandler::TokensOf(const MachineRecord& record) {
  if (record.parseItems == nullptr) return nullptr;
  return record.reference != 0 ? &record.parseItems->GetActive() : record.parseItems;
}

bool CheckHandler::SetPositionFromToken(const CjkToken& token, MachineRecord& record,
                                        bool markOverlap) {
  if (!token.HasClass()) return false;
  if (markOverlap && token.GetMatchInfo().GetEnd() >= record.Position) record.OverlapFlag = 1;
  record.PreviousPosition = record.Position;
  record.Position = token.GetMatchInfo().GetBegin();
  return true;
}

bool CheckHandler::SetResumePosition(std::int32_t position, MachineRecord& record) {
  record.PreviousPosition = record.Position;
  record.Position = position < 0 ? 0 : position;
  return position >= 0;
}

std::int32_t CheckHandler::IndexFromEnd(const ParseItemList& list, const TokenTest& test,
                                        std::int32_t skip) {
  if (skip < 0) skip = 0;
  for (std::int32_t i = list.Count() - 1 - skip; i >= 0; --i) {
    if (test(list.TokenAt(i))) return i;
  }
  return -1;
}

const CjkToken& CheckHandler::FindTokenFromEnd(const ParseItemList& list, const TokenTest& test,
                                               std::int32_t skip) {
  return list.TokenAt(IndexFromEnd(list, test, skip));
}

const CjkToken& CheckHandler::FindForward(const ParseItemList& list, const TokenTest& test,
                                          std::int32_t from) {
  for (std::int32_t i = from < 0 ? 0 : from; i < list.Count(); ++i) {
    if (test(list.TokenAt(i))) return list.TokenAt(i);
  }
  return list.TokenAt(-1);
}

CjkToken* CheckHandler::MutableTokenAt(const ParseItemList& list, std::int32_t index) {
  if (index < 0 || index >= list.Count()) return nullptr;
  return list.HandleAt(index).token;
}

}  // namespace QV
