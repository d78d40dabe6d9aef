// The check handlers of the CJK machines: one per country (CheckHandlerJPN,
// CHN, HKG, MAC, TWN, KOR) and CheckHandlerRomanised for text without the
// country's script. Dispatch runs the check command whose id the record
// holds and leaves TOKEN_OK (5) or TOKEN_ERROR (6) as the record's next
// event; the checks read the record's token list and write the element
// slots of the current result, the results block of the last item of the
// bound work-item list.
//
// The base holds what every handler shares: the bound result list and
// token list, the position steps, the element-slot steps (store, append,
// prepend, clear a token's text or a part of it under a class), result
// duplication, the token searches over the record's list, the separator
// steps and the finishing steps of the evaluation command.
//
// Conventions of the steps: a class argument of 0 stands for the class of
// the token argument; only the 27 storable classes (StorableClassMask) own
// a slot, and a class outside 0..38 never indexes anything; the empty token
// (class NONE) makes every token step false. Searches that find nothing
// return the list's empty token. Positions "from the end" count 0 for the
// last item.
//
// Thread-safety: members of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERS_H
#define QV_CJK_CHECKS_CHECKHANDLERS_H

#include <cstdint>
#include <functional>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"
#include "text/UniString.h"

namespace QV {

struct MachineRecord;
class ParseItemList;
class WorkItemList;
class CjkElementBlock;
struct CjkElementSlot;
class TokenPredicate;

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
  // Forgets what the last address left: the flag byte and the stored count
  // go back to 0.
  virtual void Reset() {
    m_spareFlag = 0;
    m_storedCount = 0;
  }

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

  // STORE_TOKENCOUNT_CMD: keeps the count of the record's token list (its
  // active list when the record says so) and answers TOKEN_OK.
  bool StoreTokenCount(MachineRecord& record);
  // The count the last STORE_TOKENCOUNT_CMD kept (0 after construction and
  // Reset).
  std::int32_t GetStoredCount() const { return m_storedCount; }

  // The output record: the results block of the stack's last item (the
  // current result); null without a stack or an item.
  CjkElementBlock* OutputRecord() const;

  // ---- Classes and slots ----

  // The 27 classes that own a slot, bit c for class c.
  static constexpr std::uint64_t StorableClassMask = 0x7A6FF85FBAull;
  static bool IsStorableClass(std::int32_t tokenClass) {
    return tokenClass >= 0 && tokenClass <= 38 && (StorableClassMask >> tokenClass & 1u) != 0;
  }
  // The slot of a storable class in result `index`; null for another class
  // or an index outside the results.
  CjkElementSlot* ResultElement(std::uint64_t index, std::int32_t tokenClass) const;
  // The same in the current result.
  CjkElementSlot* CurrentSlot(std::int32_t tokenClass) const;
  // Slot text := text (emptied for an empty text) in the block; false for a
  // class without slot.
  static bool SetSlotText(CjkElementBlock& result, const UniString& text, std::int32_t tokenClass);
  // Puts the source class's slot text in front of the destination's: joined
  // with `separator` when the source is a number (digits, or a kanji
  // numeral first) in front of a number not ending in 丁目, 番地 or 番; the
  // source slot is emptied. False when the destination class has no slot.
  static bool MoveSlotText(CjkElementBlock& result, std::int32_t sourceClass,
                           std::int32_t destinationClass, const UniString& separator);

  bool StoreToken(const CjkToken& token, std::int32_t tokenClass);
  bool StoreTokenPair(const CjkToken& a, const CjkToken& b, std::int32_t classA,
                      std::int32_t classB);
  bool AppendTokenToTokenSlot(const CjkToken& destination, const CjkToken& source);
  bool ClearTokenSlot(const CjkToken& token, std::int32_t tokenClass);
  bool ClearSlot(std::int32_t tokenClass);
  // A's text cut to n = length(A) + position(B) - end(A) characters (uncut
  // when n < 0 or n >= the length), stored.
  bool StoreTokenBefore(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass);
  // A's text reduced to its last n = end(A) - end(B) characters (empty for
  // 0, uncut when negative or above the length), stored; Into also copies
  // it to `out`.
  bool StoreTokenAfter(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass);
  bool StoreTokenAfterInto(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass,
                           UniString& out);
  // k = end(A) - length(C) - end(B) characters of A's text from length(B).
  bool StoreTokenBetween(const CjkToken& a, const CjkToken& b, const CjkToken& c,
                         std::int32_t tokenClass);
  bool StoreTokenMinusTail(const CjkToken& a, const CjkToken& b, std::int32_t tokenClass);
  bool AppendToken(const CjkToken& token, std::int32_t tokenClass);
  bool AppendTokenWithSeparator(const CjkToken& token, std::int32_t tokenClass,
                                const UniString& separator);
  bool AppendTextWithSeparatorAt(const UniString& text, std::int32_t tokenClass,
                                 std::uint64_t result, const UniString& separator);
  // Appends to the slot of the token's class; false for a class without
  // slot (never the default slot).
  bool AppendTextToTokenClass(const CjkToken& token, const UniString& text);
  bool AppendText(const UniString& text, std::int32_t tokenClass);
  bool AppendTextAt(const UniString& text, std::int32_t tokenClass, std::uint64_t result);
  bool PrependToken(const CjkToken& token, std::int32_t tokenClass);
  bool PrependTokenWithSeparator(const CjkToken& token, std::int32_t tokenClass,
                                 const UniString& separator);
  bool SetSlotText(const UniString& text, std::int32_t tokenClass);
  bool SetSlotTextAt(const UniString& text, std::int32_t tokenClass, std::uint64_t result);
  bool SetSlotSecondTextAt(const UniString& text, std::int32_t tokenClass, std::uint64_t result);
  bool SetSlotFlag(std::int32_t value, std::int32_t tokenClass);
  bool SetSlotFlagAt(std::int32_t value, std::int32_t tokenClass, std::uint64_t result);
  bool CopyTokenMarkToSlot(const CjkToken& token);
  // True for an empty slot text, a class without slot or a missing result.
  bool IsSlotEmpty(std::int32_t tokenClass) const;
  bool IsSlotEmptyAt(std::int32_t tokenClass, std::uint64_t result) const;

  using TokenTest = std::function<bool(const CjkToken&)>;

  // Removes the last item, walking back, whose token passes; nothing when
  // none does.
  static void RemoveLastMatch(ParseItemList& list, const TokenTest& test);

  // ---- Results ----

  std::uint64_t ResultCount() const;
  // Appends a copy of result n (every element's texts and mark, the flag);
  // false, nothing added, when n names no result.
  bool DuplicateResult(std::uint64_t n);
  bool DuplicateFirstResult() { return DuplicateResult(0); }
  bool DuplicateCurrentResult() { return ResultCount() != 0 && DuplicateResult(ResultCount() - 1); }
  void SetResultFlagAll(std::int32_t value);

  // ---- Positions ----

  // The list the checks read: the record's, or its active list when the
  // record's UseActiveList flag is set. Never null for a record with a list.
  static ParseItemList* TokensOf(const MachineRecord& record);
  // For a token with a class: (OverlapFlag set when `markOverlap` and the
  // token ends at or after Position,) PreviousPosition takes Position and
  // Position becomes the token's Begin (0 for a negative one); true. False,
  // nothing changed, for the empty token.
  static bool SetPositionFromToken(const CjkToken& token, MachineRecord& record,
                                   bool markOverlap);
  // PreviousPosition takes Position, Position becomes `position`; a
  // negative position gives 0 and false.
  static bool SetPosition(std::int32_t position, MachineRecord& record);
  // Position goes back to PreviousPosition.
  static void RestorePosition(MachineRecord& record);

  // ---- Searches over the record's list (its active list when flagged) ----

  // From index s on, the first token the predicate's token test accepts.
  static const CjkToken& FindToken(const TokenPredicate& p, const MachineRecord& record,
                                   std::int32_t s);
  static std::int32_t FindTokenIndex(const TokenPredicate& p, const MachineRecord& record,
                                     std::int32_t s);
  // Positions n .. the record's NewItemCount from the end (the empty token
  // past the front).
  static const CjkToken& FindNewTokenFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                             std::int32_t n);
  // Positions n .. count from the end (count: the empty token).
  static const CjkToken& FindTokenFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                          std::int32_t n);
  // As FindTokenFromEnd, items at index m and above only.
  static const CjkToken& FindTokenFromEndKeeping(const TokenPredicate& p,
                                                 const MachineRecord& record, std::int32_t n,
                                                 std::int32_t m);
  // The index from the front of the accepted item; -1 when none.
  static std::int32_t FindTokenIndexFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                            std::int32_t n);
  // The token one place nearer the front than the accepted one.
  static const CjkToken& FindTokenBeforeMatch(const TokenPredicate& p,
                                              const MachineRecord& record, std::int32_t n);
  // The last item when accepted, else the empty token.
  static const CjkToken& GetLastTokenIf(const TokenPredicate& p, const MachineRecord& record);
  // Removes the last item when accepted; true when removed.
  static bool RemoveLastTokenIf(const TokenPredicate& p, const MachineRecord& record);
  static bool RemoveTokenFromEnd(const TokenPredicate& p, const MachineRecord& record);
  static bool RemoveFirstToken(const TokenPredicate& p, const MachineRecord& record);
  // The accepted token (from position n from the end) takes the text and
  // its length as match length; false when none is accepted.
  static bool SetTokenTextFromEnd(const TokenPredicate& p, const MachineRecord& record,
                                  const UniString& text, std::int32_t n);
  // Whether the class pattern occurs in the record's list (its line group
  // wanted), at most 100 starts tried.
  static bool PatternOccurs(const TokenPredicate& pattern, const MachineRecord& record,
                            ZBRL::Allocator* allocator);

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

  // ---- Separators and slot-text transforms ----

  // Hyphen-like, の, ノ or a blank of CJK text.
  static bool IsSeparatorChar(std::uint32_t cp);
  // Moves a leading " BOX " (when more follows) or one leading separator
  // (blanks only with `spaces`) from the text into `prefix`; false, nothing
  // changed, otherwise.
  static bool StripLeadingSeparator(UniString& text, UniString& prefix, bool spaces);
  // The same on the slot of a storable class in the current result (its
  // prefix text receives the separator), or in every result; the filtered
  // form keeps a text that the test passes.
  bool StripSlotPrefix(std::int32_t tokenClass, bool spaces);
  void StripSlotPrefixAll(std::int32_t tokenClass, bool spaces);
  using TextTest = std::function<bool(const UniString&, bool)>;
  void StripSlotPrefixAllFiltered(std::int32_t tokenClass, const TextTest& keep, bool spaces);
  // Puts a blank or a hyphen (full-width for native input) in front of the
  // number element of the class: the first token's text, or the slot text.
  bool AddNumberSeparator(MachineRecord& record, std::int32_t tokenClass, bool plain);
  // Every result's slot text with full-width digits and letters.
  void MakeSlotFullWidthAll(std::int32_t tokenClass);
  // Cuts A's text at its separators: with a separator first, B takes up to
  // the next one; with one at f > 0, B takes the first f characters and A
  // keeps the rest from f; a lone leading separator moves A's whole text to
  // B. False without a separator or for an empty text.
  static bool SplitTokenAtSeparator(CjkToken& a, CjkToken& b);
  // From `position`, the piece from the next separator to the one after it
  // becomes the slot text; `position` moves to that next separator.
  bool TakeNextSegment(const CjkToken& token, std::int32_t tokenClass, std::int32_t& position,
                       std::uint64_t result);
  // Everything from the next separator is appended to the slot text;
  // `position` moves to the end.
  bool TakeRestFromSeparator(const CjkToken& token, std::int32_t tokenClass,
                             std::int32_t& position, std::uint64_t result);
  // A names Kyoto (京都, KYOTO) and B's text holds 通, 道, 路, 筋, DORI or
  // DOORI.
  static bool IsKyotoStreetPair(const CjkToken& a, const CjkToken& b);

  // ---- Finishing steps of the evaluation command ----

  bool ResolveBuildingOverlap(MachineRecord& record);
  bool AttachRestToNumbers(MachineRecord& record);
  bool AttachRestToCompany(MachineRecord& record);
  bool AttachRestToContact(MachineRecord& record);
  // The handlers that attach a trailing REST to the sub-building in their
  // own way replace this.
  virtual bool AttachRestToSubBuilding(MachineRecord& record);
  bool AttachRestToBuildings(MachineRecord& record);
  bool AttachRestToStreet(MachineRecord& record);
  bool ConvertRestToStreet(MachineRecord& record);
  // The REST steps of the evaluation command in their shared order: the
  // building overlap, REST after the numbers, `street` (when given), REST
  // after the company, the contact, the sub-building, the buildings and the
  // street, REST as the street.
  void RunFinishingSteps(MachineRecord& record, const std::function<void()>& street);
  // A last REST token that no street before it spans (same begin and
  // length) becomes the contact and leaves the list, with TOKEN_OK as the
  // record's event, when no building was stored; otherwise, still without
  // such a street, it is stored as the trash and stays.
  void StoreLastRestAsContact(MachineRecord& record);
  // Without a locality token, the first dependent locality that ends in 区
  // or holds no kanji is assigned the locality's class, so that the rules
  // store it as the locality; true when it was.
  bool PromoteWardToLocality(MachineRecord& record);
  // Outside validation (the record's not-parse-mode flag clear) and with
  // no dependent locality stored yet, the stored block (DDLO) text becomes
  // the dependent locality and the block is emptied; true when it moved.
  bool PromoteDdloToDlo(MachineRecord& record);
  // The forms of the REST-to-street step: the class of the number split off
  // a street ending in 号 (0: none) and whether the street keeps only the
  // text before it; whether the street goes in before the buildings;
  // whether the share tests divide by the line text (else the call's text).
  struct RestStreetForm {
    std::int32_t numberClass;
    bool cutStreet;
    bool beforeBuildings;
    bool lineLength;
  };
  bool ConvertRestToStreetAs(MachineRecord& record, const RestStreetForm& form);

  ParseItemList* GetTokenList() const { return m_items; }
  // The handler's flag byte (0 after construction and Reset).
  std::uint8_t GetFlag() const { return m_spareFlag; }

 protected:
  void CountDispatch() { ++m_dispatches; }

 private:
  ZBRL::Allocator* m_allocator;
  WorkItemList* m_resultStack = nullptr;
  ParseItemList* m_items = nullptr;
  std::uint8_t m_spareFlag = 0;
  std::int32_t m_storedCount = 0;
  std::uint32_t m_dispatches = 0;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERS_H
