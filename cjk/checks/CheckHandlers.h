// The check handlers of the CJK machines: one per country (CheckHandlerJPN,
// CHN, HKG, MAC, TWN, KOR) and CheckHandlerRomanised for text without the
// country's script. Dispatch runs the check command whose id the record
// holds and leaves TOKEN_OK (5) or TOKEN_ERROR (6) as the record's next
// event; the checks read the record's token list and write the output
// record, the results block of the last item of the bound work-item list.
//
// The base holds what every handler shares: the bound result stack and
// token list, and the small operations the checks are written in (store a
// token's text as an element, clear an element, move the line position
// back, search the token list from its end).
//
// Stand-in: the Chinese, Hong Kong, Macanese and Korean check handlers
// replace the base operations below with their full set (text-span stores,
// searches within the new items, overlap-aware predicates; SplitNumberToken
// divides at the separators of the token-part action until the number
// splitter lands). The Taiwanese,
// Chinese, Hong Kong, Macanese, Korean and romanised handlers still answer
// every check command with TOKEN_OK, EVALUATE_TOKENS_CMD with END_PARSING,
// and store nothing.
//
// Thread-safety: members of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERS_H
#define QV_CJK_CHECKS_CHECKHANDLERS_H

#include <cstdint>
#include <functional>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"

namespace QV {

struct MachineRecord;
class ParseItemList;
class WorkItemList;
class CjkElementBlock;
struct CjkElementSlot;

class CheckHandler {
 public:
  // The events a check leaves in the record.
  static constexpr std::int32_t kTokenOk = 5;
  static constexpr std::int32_t kTokenError = 6;
  static constexpr std::int32_t kEndParsing = 7;

  explicit CheckHandler(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  virtual ~CheckHandler() = default;
  CheckHandler(const CheckHandler&) = delete;
  CheckHandler& operator=(const CheckHandler&) = delete;

  // Runs the check command of the record (37-50 and 78; any other id
  // answers true and changes nothing).
  virtual bool Dispatch(MachineRecord& record);
  // Forgets what the last address left.
  virtual void Reset() {}

  // The stack of output records (its last item's results are written) and
  // the machine's token list; bound before every request. Either may be
  // null: stores then fail.
  void Bind(WorkItemList* resultStack, ParseItemList* items) {
    m_resultStack = resultStack;
    m_items = items;
  }
  WorkItemList* GetResultStack() const { return m_resultStack; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  std::uint32_t DispatchCount() const { return m_dispatches; }

  // The output record: the results block of the stack's last item; null
  // without a stack or an item.
  CjkElementBlock* OutputRecord() const;
  // Whether a class has an element of the output record.
  static bool IsStorableClass(std::int32_t tokenClass);
  // The token's text becomes the text of the output record's element of
  // `tokenClass` (the token's own class when 0). False, nothing written, for
  // a token without class or text, a class without element, or no output
  // record.
  bool StoreToken(const CjkToken& token, std::int32_t tokenClass);
  // Empties the text of the output record's element of the class.
  void ClearElement(std::int32_t tokenClass);
  // Whether the output record's element of the class has no text (true
  // without an output record or for a class without element).
  bool IsElementEmpty(std::int32_t tokenClass) const;
  // The part of token's text that lies before `other` begins (its length
  // cut by the characters from other's Begin to token's End) becomes the
  // element text of `tokenClass` (token's own class when 0). False, nothing
  // written, when a token has no class, the class has no element or there
  // is no output record.
  bool StoreTokenSpan(const CjkToken& token, const CjkToken& other, std::int32_t tokenClass);

  using TokenTest = std::function<bool(const CjkToken&)>;

  // The element of the token's class takes the token's mark; nothing for a
  // token without a storable class or without an output record.
  void CopyMarkToElement(const CjkToken& token);
  // Removes the last item, walking back, whose token passes; nothing when
  // none does.
  static void RemoveLastMatch(ParseItemList& list, const TokenTest& test);
  // Moves the head of from's text to the end of to's: the characters before
  // its first separator (the separator is dropped: "12-34" leaves "34"), or,
  // when the text starts with a separator, the characters between it and the
  // next separator or the end ("-12-34" leaves "-34", "-12" leaves nothing).
  // False, nothing moved, when a token has no class or nothing lies before
  // a separator.
  static bool SplitNumberToken(CjkToken& from, CjkToken& to);

  // The results: the items of the bound stack, by index.
  std::uint64_t ResultCount() const;
  // The element of a storable class in result `index`; null for a class
  // without element or an index outside the results.
  CjkElementSlot* ResultElement(std::uint64_t index, std::int32_t tokenClass) const;
  // Appends a copy of result n (every element's texts and mark, the flag);
  // false, nothing added, when n names no result.
  bool DuplicateResult(std::uint64_t n);

  // The list the checks read: the record's, or its active list when the
  // record's UseActiveList flag is set. Never null for a record with a list.
  static ParseItemList* TokensOf(const MachineRecord& record);
  // For a token with a class: (OverlapFlag set when `markOverlap` and the
  // token ends at or after Position,) PreviousPosition takes Position and
  // Position becomes the token's Begin; true. False, nothing changed, for
  // the empty token.
  static bool SetPositionFromToken(const CjkToken& token, MachineRecord& record,
                                   bool markOverlap);
  // PreviousPosition takes Position, Position becomes `position`; a
  // negative position gives 0 and false.
  static bool SetResumePosition(std::int32_t position, MachineRecord& record);

  // Walking back from the item `skip` places before the last, the index of
  // the first token that passes; -1 when none (also for skip past the list).
  static std::int32_t IndexFromEnd(const ParseItemList& list, const TokenTest& test,
                                   std::int32_t skip);
  // The token of IndexFromEnd; the list's empty token when none.
  static const CjkToken& FindTokenFromEnd(const ParseItemList& list, const TokenTest& test,
                                          std::int32_t skip);
  // From item `from` on, the first token that passes; the empty token when
  // none.
  static const CjkToken& FindForward(const ParseItemList& list, const TokenTest& test,
                                     std::int32_t from);
  // The token of the item, writable; null outside the list.
  static CjkToken* MutableTokenAt(const ParseItemList& list, std::int32_t index);

 protected:
  void CountDispatch() { ++m_dispatches; }

 private:
  ZBRL::Allocator* m_allocator;
  WorkItemList* m_resultStack = nullptr;
  ParseItemList* m_items = nullptr;
  std::uint8_t m_spareFlag = 0;
  std::int32_t m_spare = 0;
  std::uint32_t m_dispatches = 0;
};

#define QV_CHECK_HANDLER(Name)                    \
  class Name final : public CheckHandler {       \
   public:                                        \
    using CheckHandler::CheckHandler;             \
  }
QV_CHECK_HANDLER(CheckHandlerRomanised);
QV_CHECK_HANDLER(CheckHandlerCHN);
QV_CHECK_HANDLER(CheckHandlerHKG);
QV_CHECK_HANDLER(CheckHandlerMAC);
QV_CHECK_HANDLER(CheckHandlerTWN);
QV_CHECK_HANDLER(CheckHandlerKOR);
#undef QV_CHECK_HANDLER

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERS_H
