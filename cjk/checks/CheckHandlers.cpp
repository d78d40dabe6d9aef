// The check handlers' shared operations, and the answers of the handlers
// that store nothing yet.

#include "cjk/checks/CheckHandlers.h"

#include <string>

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"

namespace QV {

// Accepts without looking at the tokens. Ids from 37 to 50 leave TOKEN_OK and 78 ends the parsing;
// for other ids the record's event stays as it was and nothing is counted.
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

// Keeps the number of tokens in the list the record points to, or 0 without a list, and accepts in
// either case.
bool CheckHandler::StoreTokenCount(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  m_storedCount = list != nullptr ? list->Count() : 0;
  record.nextEvent = kTokenOk;
  return true;
}

// The last item of the result stack is the current result. Null stands for a missing stack, an
// empty one or an empty entry, and callers must test for it before they store.
CjkElementBlock* CheckHandler::OutputRecord() const {
  if (m_resultStack == nullptr || m_resultStack->Count() == 0) return nullptr;
  CjkWorkItem* item = (*m_resultStack)[m_resultStack->Count() - 1];
  return item != nullptr ? &item->results : nullptr;
}

CjkElementSlot* CheckHandler::CurrentSlot(std::int32_t c) const {
  const std::uint64_t n = ResultCount();
  // The test for 0 comes first because the count is unsigned and n - 1 would wrap around.
  return n == 0 ? nullptr : ResultElement(n - 1, c);
}

bool CheckHandler::SetSlotText(CjkElementBlock& result, const UniString& text, std::int32_t c) {
  if (!IsStorableClass(c)) return false;
  UniString& slot = result.SlotForClass(c).text;
  // The text may be the slot itself; there is then nothing to do, and the slot is not assigned to
  // itself.
  if (&slot == &text) return true;
  if (text.IsEmpty()) {
    slot.Truncate(0);
  } else {
    slot.Assign(text);
  }
  return true;
}

namespace {

using CheckText::IsAllDigitClass;
using IsKanjiNumeralFn = bool (*)(std::uint32_t);
constexpr IsKanjiNumeralFn IsKanjiNumeralChar = CheckText::IsKanjiNumeral;

// Accepts ASCII digits, the Roman numeral characters U+2160 to U+217F, full-width digits and kanji
// numerals.
bool IsNumberStart(std::uint32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19) || IsKanjiNumeralChar(cp);
}

bool EndsWithUtf16(const UniString& text, const char16_t* tail) {
  const UniString t = UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), tail, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(tail)));
  return text.EndsWith(t);
}

// A copy of the token's text on the handler's allocator.
UniString CopyOf(ZBRL::Allocator* allocator, const UniString& text) {
  UniString out(allocator);
  out.Assign(text);
  return out;
}

// Signed, so that lengths can be combined with match offsets and a difference may fall below zero.
std::int32_t Chars(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

}  // namespace

// Puts the source text in front of the destination text and empties the source. The answer tells
// whether the destination class has a slot that can be stored.
bool CheckHandler::MoveSlotText(CjkElementBlock& result, std::int32_t sourceClass,
                                std::int32_t destinationClass, const UniString& separator) {
  const bool storable = IsStorableClass(destinationClass);
  UniString& src = result.SlotForClass(sourceClass).text;
  UniString& dest = result.SlotForClass(destinationClass).text;
  bool done;
  if (dest.IsEmpty()) {
    if (storable && IsStorableClass(sourceClass)) dest.Assign(src);
    done = storable;
  } else {
    // The source counts as a number if all its characters are of the digit class or if its first
    // one is a kanji numeral. The flag test spares texts without digits the full scan.
    const bool number =
        !src.IsEmpty() &&
        (((src.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(src)) ||
         IsKanjiNumeralChar(src.CodePointAt(0)));
    // The separator goes between two numbers that would otherwise run together: 3 and 5 with a
    // hyphen give 3-5. 三丁目 already ends in a unit, so with 5 it gives 三丁目5.
    const bool join = number && IsNumberStart(dest.CodePointAt(0)) &&
                      !EndsWithUtf16(src, u"丁目") && !EndsWithUtf16(src, u"番地") &&
                      !EndsWithUtf16(src, u"番");
    if (storable) {
      // The new text is built apart because the destination's old text has to follow the source's.
      UniString joined(dest.GetAllocator());
      if (IsStorableClass(sourceClass)) joined.Append(src);
      if (join) joined.Append(separator);
      joined.Append(dest);
      dest.Assign(joined);
    }
    done = storable;
  }
  // The source is emptied whether or not the destination took the text, so a false answer does not
  // mean that the block is unchanged.
  if (IsStorableClass(sourceClass)) src.Truncate(0);
  return done;
}

// Replaces the slot's text in the current result; class 0 stands for the token's own. A token
// without class or text is refused, so callers can pass a search result straight in and use the
// answer as the test.
bool CheckHandler::StoreToken(const CjkToken& token, std::int32_t tokenClass) {
  if (!token.HasClass() || token.GetText().IsEmpty()) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : token.GetTokenClass();
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, token.GetText(), c);
}

bool CheckHandler::StoreTokenPair(const CjkToken& a, const CjkToken& b, std::int32_t classA,
                                  std::int32_t classB) {
  // Both tokens must exist before either slot is written. Texts are not tested here, so an empty
  // one clears its slot, unlike in StoreToken.
  if (!a.HasClass() || !b.HasClass()) return false;
  const std::int32_t ca = classA != 0 ? classA : a.GetTokenClass();
  CjkElementBlock* output = OutputRecord();
  if (output == nullptr || !SetSlotText(*output, a.GetText(), ca)) return false;
  const std::int32_t cb = classB != 0 ? classB : b.GetTokenClass();
  return SetSlotText(*output, b.GetText(), cb);
}

// The destination token only names the class. The text is added to that class's slot in the
// current result, and the token in the list keeps its own text.
bool CheckHandler::AppendTokenToTokenSlot(const CjkToken& destination, const CjkToken& source) {
  if (!destination.HasClass() || !source.HasClass()) return false;
  CjkElementSlot* slot = CurrentSlot(destination.GetTokenClass());
  if (slot == nullptr) return false;
  slot->text.AppendChecked(source.GetText());
  return true;
}

bool CheckHandler::ClearTokenSlot(const CjkToken& token, std::int32_t tokenClass) {
  return ClearSlot(tokenClass != 0 ? tokenClass : token.GetTokenClass());
}

bool CheckHandler::ClearSlot(std::int32_t tokenClass) {
  CjkElementSlot* slot = CurrentSlot(tokenClass);
  if (slot == nullptr) return false;
  slot->text.Truncate(0);
  return true;
}

bool CheckHandler::StoreTokenBefore(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass) {
  if (!a.HasClass() || !b.HasClass()) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : a.GetTokenClass();
  const std::int32_t len = Chars(a.GetText());
  // Counts back from the end of a. If a covers 4 to 10 with 6 characters and b begins at 8, n is 6
  // + 8 - 10 = 4, and the first 4 characters are kept. The 64-bit sum cannot overflow.
  const std::int64_t n = static_cast<std::int64_t>(len) + b.GetMatchInfo().GetBegin() -
                         a.GetMatchInfo().GetEnd();
  UniString text = CopyOf(m_allocator, a.GetText());
  // If b begins outside a's text, n is out of range and the whole text is stored.
  if (n >= 0 && n < len) text.Truncate(static_cast<std::int32_t>(n));
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, text, c);
}

bool CheckHandler::StoreTokenAfterInto(const CjkToken& a, const CjkToken& b,
                                       std::int32_t tokenClass, UniString& out) {
  if (!a.HasClass() || !b.HasClass()) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : a.GetTokenClass();
  const std::int32_t len = Chars(a.GetText());
  // The characters of a behind the end of b: with a ending at 10 and b at 7, the last 3 are kept.
  // If both end together n is 0 and the slot is emptied.
  const std::int64_t n =
      static_cast<std::int64_t>(a.GetMatchInfo().GetEnd()) - b.GetMatchInfo().GetEnd();
  UniString text = CopyOf(m_allocator, a.GetText());
  if (n >= 0 && n <= len) text.KeepRight(static_cast<std::int32_t>(n));
  // The caller receives the text even if there is no result to store it in.
  out.Assign(text);
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, text, c);
}

bool CheckHandler::StoreTokenAfter(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass) {
  UniString out(m_allocator);
  return StoreTokenAfterInto(a, b, tokenClass, out);
}

bool CheckHandler::StoreTokenBetween(const CjkToken& a, const CjkToken& b, const CjkToken& c,
                                     std::int32_t tokenClass) {
  if (!a.HasClass() || !b.HasClass()) return false;
  // Takes b to stand at the front of a and c at its end, of which only the length is used. With a
  // at 0 to 10, b at 0 to 3 and c 2 long, the text starts at 3 and has 10 - 2 - 3 = 5 characters.
  const std::int32_t from = b.GetMatchInfo().GetLength();
  const std::int64_t k = static_cast<std::int64_t>(a.GetMatchInfo().GetEnd()) -
                         c.GetMatchInfo().GetLength() - b.GetMatchInfo().GetEnd();
  // If b and c together leave less than nothing of a, the slot is not touched.
  if (from < 0 || k < 0) return false;
  const std::int32_t cls = tokenClass != 0 ? tokenClass : a.GetTokenClass();
  UniString text(m_allocator);
  a.CopySubText(from, static_cast<std::int32_t>(k), text);
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, text, cls);
}

bool CheckHandler::StoreTokenMinusTail(const CjkToken& a, const CjkToken& b,
                                       std::int32_t tokenClass) {
  if (!a.HasClass() || !b.HasClass()) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : a.GetTokenClass();
  // Only the length of b counts, not its place: 6 characters minus a tail of 2 leave the first 4.
  // If b is longer than a, the text is stored uncut.
  const std::int64_t n = static_cast<std::int64_t>(Chars(a.GetText())) - b.GetMatchInfo().GetLength();
  UniString text = CopyOf(m_allocator, a.GetText());
  if (n >= 0) text.Truncate(static_cast<std::int32_t>(n));
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, text, c);
}

// Adds behind the text already in the slot, where StoreToken would replace it. An empty token is
// refused here as well.
bool CheckHandler::AppendToken(const CjkToken& token, std::int32_t tokenClass) {
  if (token.GetText().IsEmpty() || !token.HasClass()) return false;
  CjkElementSlot* slot = CurrentSlot(tokenClass != 0 ? tokenClass : token.GetTokenClass());
  if (slot == nullptr) return false;
  slot->text.Append(token.GetText());
  return true;
}

// The separator is written only between two texts: A and B with a hyphen give A-B, while an empty
// slot just takes B.
bool CheckHandler::AppendTextWithSeparatorAt(const UniString& text, std::int32_t tokenClass,
                                             std::uint64_t result, const UniString& separator) {
  CjkElementSlot* slot = ResultElement(result, tokenClass);
  if (slot != nullptr && slot->text.IsEmpty()) {
    slot->text.Append(text);
    return true;
  }
  // Adding nothing counts as done even without a slot, and no separator is left dangling behind
  // the old text.
  if (text.IsEmpty()) return true;
  if (slot == nullptr) return false;
  slot->text.Append(separator);
  slot->text.Append(text);
  return true;
}

bool CheckHandler::AppendTokenWithSeparator(const CjkToken& token, std::int32_t tokenClass,
                                            const UniString& separator) {
  if (!token.HasClass() || ResultCount() == 0) return false;
  const std::int32_t c = tokenClass != 0 ? tokenClass : token.GetTokenClass();
  CjkElementSlot* slot = CurrentSlot(c);
  // Although there is a result, the slot can be missing because the class cannot be stored or the
  // entry is null. A token with text then fails, and an empty one is judged by its class alone.
  if (slot == nullptr) return !token.GetText().IsEmpty() ? false : IsStorableClass(c);
  return AppendTextWithSeparatorAt(token.GetText(), c, ResultCount() - 1, separator);
}

// The token supplies just the class; the text that is added is the one passed in.
bool CheckHandler::AppendTextToTokenClass(const CjkToken& token, const UniString& text) {
  if (!token.HasClass()) return false;
  CjkElementSlot* slot = CurrentSlot(token.GetTokenClass());
  if (slot == nullptr) return false;
  slot->text.AppendChecked(text);
  return true;
}

bool CheckHandler::AppendText(const UniString& text, std::int32_t tokenClass) {
  CjkElementSlot* slot = CurrentSlot(tokenClass);
  if (slot == nullptr) return false;
  slot->text.AppendChecked(text);
  return true;
}

bool CheckHandler::AppendTextAt(const UniString& text, std::int32_t tokenClass,
                                std::uint64_t result) {
  CjkElementSlot* slot = ResultElement(result, tokenClass);
  if (slot == nullptr) return false;
  slot->text.AppendChecked(text);
  return true;
}

// The joined text is built on the handler's allocator first, since the slot's old text must come
// after the token's.
bool CheckHandler::PrependToken(const CjkToken& token, std::int32_t tokenClass) {
  if (!token.HasClass()) return false;
  CjkElementSlot* slot = CurrentSlot(tokenClass != 0 ? tokenClass : token.GetTokenClass());
  if (slot == nullptr) return false;
  UniString joined = CopyOf(m_allocator, token.GetText());
  joined.Append(slot->text);
  slot->text.Assign(joined);
  return true;
}

bool CheckHandler::PrependTokenWithSeparator(const CjkToken& token, std::int32_t tokenClass,
                                             const UniString& separator) {
  if (!token.HasClass()) return false;
  CjkElementSlot* slot = CurrentSlot(tokenClass != 0 ? tokenClass : token.GetTokenClass());
  if (slot == nullptr) return false;
  UniString joined = CopyOf(m_allocator, token.GetText());
  // The separator is added even if the slot is empty, so the slot should be filled before this
  // call; otherwise the text ends in the separator.
  joined.Append(separator);
  joined.Append(slot->text);
  slot->text.Assign(joined);
  return true;
}

bool CheckHandler::SetSlotText(const UniString& text, std::int32_t tokenClass) {
  CjkElementBlock* output = OutputRecord();
  return output != nullptr && SetSlotText(*output, text, tokenClass);
}

bool CheckHandler::SetSlotTextAt(const UniString& text, std::int32_t tokenClass,
                                 std::uint64_t result) {
  if (result >= ResultCount() || (*m_resultStack)[result] == nullptr) return false;
  return SetSlotText((*m_resultStack)[result]->results, text, tokenClass);
}

// Works on the slot's descriptor and leaves its main text alone. An empty text clears the
// descriptor.
bool CheckHandler::SetSlotSecondTextAt(const UniString& text, std::int32_t tokenClass,
                                       std::uint64_t result) {
  CjkElementSlot* slot = ResultElement(result, tokenClass);
  if (slot == nullptr) return false;
  if (text.IsEmpty()) {
    slot->descriptor.Truncate(0);
  } else if (&slot->descriptor != &text) {
    slot->descriptor.Assign(text);
  }
  return true;
}

bool CheckHandler::SetSlotFlag(std::int32_t value, std::int32_t tokenClass) {
  CjkElementSlot* slot = CurrentSlot(tokenClass);
  if (slot == nullptr) return false;
  slot->mark = value;
  return true;
}

bool CheckHandler::SetSlotFlagAt(std::int32_t value, std::int32_t tokenClass,
                                 std::uint64_t result) {
  CjkElementSlot* slot = ResultElement(result, tokenClass);
  if (slot == nullptr) return false;
  slot->mark = value;
  return true;
}

// The token's class is not tested separately: without a class that has a slot, CurrentSlot gives
// null and nothing is written.
bool CheckHandler::CopyTokenMarkToSlot(const CjkToken& token) {
  CjkElementSlot* slot = CurrentSlot(token.GetTokenClass());
  if (slot == nullptr) return false;
  slot->mark = token.IsMarked() ? 1 : 0;
  return true;
}

// A missing result or a class without a slot also counts as empty, so true is no promise that the
// slot can be written.
bool CheckHandler::IsSlotEmpty(std::int32_t tokenClass) const {
  const CjkElementSlot* slot = CurrentSlot(tokenClass);
  return slot == nullptr || slot->text.IsEmpty();
}

bool CheckHandler::IsSlotEmptyAt(std::int32_t tokenClass, std::uint64_t result) const {
  const CjkElementSlot* slot = ResultElement(result, tokenClass);
  return slot == nullptr || slot->text.IsEmpty();
}

// Sets the flag of the result as a whole, which is separate from the mark kept in each slot.
void CheckHandler::SetResultFlagAll(std::int32_t value) {
  for (std::uint64_t i = 0; i < ResultCount(); ++i) {
    if ((*m_resultStack)[i] != nullptr) (*m_resultStack)[i]->flag = value;
  }
}

// Removes the last token that passes the test, which need not be the last of the list. Without a
// match the list stays as it is.
void CheckHandler::RemoveLastMatch(ParseItemList& list, const TokenTest& test) {
  const std::int32_t k = IndexFromEnd(list, test, 0);
  if (k >= 0) list.RemoveAt(k);
}

std::uint64_t CheckHandler::ResultCount() const {
  return m_resultStack != nullptr ? m_resultStack->Count() : 0;
}

CjkElementSlot* CheckHandler::ResultElement(std::uint64_t index, std::int32_t tokenClass) const {
  // The index and the class are checked before the slot is looked up, and the slot helpers built
  // on this method rely on that. The pointer refers into the result itself, so writing through it
  // changes the result.
  if (index >= ResultCount() || !IsStorableClass(tokenClass)) return nullptr;
  CjkWorkItem* item = (*m_resultStack)[index];
  return item != nullptr ? &item->results.SlotForClass(tokenClass) : nullptr;
}

namespace {

void CopyBlock(CjkElementBlock& from, CjkElementBlock& to) {
  // The rest slot is the last one and belongs to the copy, hence the inclusive bound.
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
  // The copy goes to the end of the stack and so becomes the current result. The source is looked
  // up by index after the item has been added, so no earlier reference into the stack is relied
  // on.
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
  // A nonzero reference selects the active list inside parseItems instead of parseItems itself.
  // Both reading and removing tokens must go through this choice to work on the same list.
  return record.reference != 0 ? &record.parseItems->GetActive() : record.parseItems;
}

bool CheckHandler::SetPositionFromToken(const CjkToken& token, MachineRecord& record,
                                        bool markOverlap) {
  if (!token.HasClass()) return false;
  // Compared with the old position, so it must come before the update. The flag is set here but
  // not cleared.
  if (markOverlap && token.GetMatchInfo().GetEnd() >= record.Position) record.OverlapFlag = 1;
  // One earlier position is kept for RestorePosition. With the position at 9 and a token at 5 to
  // 9, the previous value becomes 9 and the position 5.
  record.PreviousPosition = record.Position;
  // A token of a hostile list may begin before the line: the position stays
  // inside it.
  const std::int32_t begin = token.GetMatchInfo().GetBegin();
  record.Position = begin < 0 ? 0 : begin;
  return true;
}

// A negative position is written as 0 and answered with false, so false does not mean that the
// record is unchanged.
bool CheckHandler::SetPosition(std::int32_t position, MachineRecord& record) {
  record.PreviousPosition = record.Position;
  record.Position = position < 0 ? 0 : position;
  return position >= 0;
}

// Goes back a single step. The previous value is kept, so a second call in a row changes nothing
// more.
void CheckHandler::RestorePosition(MachineRecord& record) { record.Position = record.PreviousPosition; }

std::int32_t CheckHandler::IndexFromEnd(const ParseItemList& list, const TokenTest& test,
                                        std::int32_t skip) {
  if (skip < 0) skip = 0;
  // The skip counts items, not matches: with 5 tokens and a skip of 1 the search starts at index
  // 3. A skip beyond the list leaves nothing to test and gives -1.
  for (std::int32_t i = list.Count() - 1 - skip; i >= 0; --i) {
    if (test(list.TokenAt(i))) return i;
  }
  return -1;
}

const CjkToken& CheckHandler::FindTokenFromEnd(const ParseItemList& list, const TokenTest& test,
                                               std::int32_t skip) {
  // An index of -1 is passed on, so a failed search still yields a token reference, and callers
  // tell it by its missing class.
  return list.TokenAt(IndexFromEnd(list, test, skip));
}

const CjkToken& CheckHandler::FindForward(const ParseItemList& list, const TokenTest& test,
                                          std::int32_t from) {
  // A negative start is taken as 0, and a start behind the end finds nothing.
  for (std::int32_t i = from < 0 ? 0 : from; i < list.Count(); ++i) {
    if (test(list.TokenAt(i))) return list.TokenAt(i);
  }
  return list.TokenAt(-1);
}

CjkToken* CheckHandler::MutableTokenAt(const ParseItemList& list, std::int32_t index) {
  // Answers null for an index outside the list, so the -1 of a failed search can be passed in
  // directly. The handle gives write access to a token even though the list is const.
  if (index < 0 || index >= list.Count()) return nullptr;
  return list.HandleAt(index).token;
}

}  // namespace QV
