// HintStore: the hints of every token position of one free-form input.
//
// Position p (0 to n-1) is token p of the input. Each position has a
// HintList; a hint over the window (first, count) lies in the list of its
// first position, a marker (line break, joined) in the list of its own
// position. Within a list records keep the order in which they were added.
//
//     HintStore store(allocator, &context);
//     store.Reserve(50);
//     for (...) store.AppendPosition();
//     std::int64_t i = store.SetHint(HS_KEYWORD, D_ST, 2, 1, 1000000);
//     if (i >= 0) store.GetList(2)[i].SetNote(ruleName);
//     if (store.HasBreakInside(0, 3)) ...
//
// "Active" means not deactivated; the markers count as active. Masks are
// compared for equality, never for overlap. A position at or past the
// position count holds nothing: the tests answer false, the collectors add
// nothing, SetHint adds nothing and answers -1, GetList throws
// AssertException. Growth that fails throws OutOfMemoryException.
//
// Thread-safety: a store belongs to one hint-parser run on one thread.
#ifndef QV_HINTS_HINTSTORE_H
#define QV_HINTS_HINTSTORE_H

#include <cstdint>

#include "base/PointerList.h"
#include "hints/HintList.h"
#include "parse/TokenRange.h"

namespace QV {

class HintContext;

using HintRecordPointers = ZBRL::PointerList<HintRecord*>;

// A Brazilian highway up to its kilometre ("ROD BR-116 KM 445"): the street
// grammar reads the kilometre as a house number, but the reference file
// names each stretch of a highway with it, so the window is one street.
bool IsKilometreHighway(const TokenRange& window);

// The token "St." with its full stop in Germany, Austria or Switzerland.
bool IsGermanStWithItsStop(const TokenEntry& token, std::int32_t country);

class HintStore {
 public:
  // An empty store on the run's allocator; `context` (the request's hint
  // context) is kept for the scanners and rules that read it.
  HintStore(ZBRL::Allocator* allocator, HintContext* context)
      : m_allocator(allocator), m_context(context), m_lists(allocator) {}
  HintStore(const HintStore&) = delete;
  HintStore& operator=(const HintStore&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  HintContext* GetContext() const { return m_context; }

  // ---- Structure ----
  std::uint64_t GetPositionCount() const { return m_lists.Count(); }
  HintList& GetList(std::uint64_t position) { return m_lists[position]; }
  const HintList& GetList(std::uint64_t position) const { return m_lists[position]; }
  // Room for n positions (see HintListArray::Reserve).
  void Reserve(std::uint64_t n) { m_lists.Reserve(n); }
  // Appends an empty list for the next position; returns the position.
  std::uint64_t AppendPosition() { return m_lists.AppendEmpty(); }

  // ---- Adding ----
  // -1 when the list of `first` already holds an active record with the same
  // source, mask and count (the percent is not compared; a deactivated twin
  // does not block), and when first is not a position; otherwise appends the
  // record to that list and returns its index there.
  std::int64_t SetHint(std::int32_t source, ElementHintMask mask, std::int32_t first,
                       std::int32_t count, std::int32_t percent);

  // ---- Tests ----
  bool HasActive(std::int64_t position) const;
  bool HasDeactivated(ElementHintMask mask, std::int64_t position) const;
  bool Has(std::int32_t source, ElementHintMask mask, std::int64_t position,
           std::int32_t count) const;
  bool HasSourceMask(std::int32_t source, ElementHintMask mask, std::int64_t position) const;
  bool HasMask(ElementHintMask mask, std::int64_t position) const;
  bool HasMaskCount(ElementHintMask mask, std::int64_t position, std::int32_t count) const;
  // Some active record with this mask ends at `last`: it lies in the list of
  // a position p <= last with p + count - 1 = last.
  bool HasMaskEndingAt(ElementHintMask mask, std::int64_t last) const;
  // Some position from start to start + count - 2 holds an active line-break
  // marker: a break on the window's last position does not count, and a
  // window of 0 or 1 positions has none inside.
  bool HasBreakInside(std::int64_t start, std::int64_t count) const;
  // A line ends after position `p`: its list holds the line-break marker.
  bool HasBreakAfter(std::int64_t p) const { return Has(HS_LINEBREAK, X_LINEBREAK, p, 0); }

  // ---- Collecting: pointers to the matching active records, in list order ----
  void CollectMask(HintRecordPointers& list, ElementHintMask mask, std::int64_t position);
  void CollectSourceMask(HintRecordPointers& list, std::int32_t source, ElementHintMask mask,
                         std::int64_t position);
  void CollectSourceCount(HintRecordPointers& list, std::int32_t source, std::int64_t position,
                          std::int32_t count);
  void CollectMaskCount(HintRecordPointers& list, ElementHintMask mask, std::int64_t position,
                        std::int32_t count);
  void CollectSourceMaskCount(HintRecordPointers& list, std::int32_t source,
                              ElementHintMask mask, std::int64_t position, std::int32_t count);
  // Every active hint (keyword, reference, grammar, correction; no markers)
  // of the positions start to start + count - 1 that exist.
  void CollectStartingIn(HintRecordPointers& list, std::int64_t start, std::int64_t count);
  // Every active hint whose first or last position lies in [first, first +
  // count - 1]; one that starts before the span and ends after it is not
  // collected.
  void CollectOverlapping(HintRecordPointers& list, std::int64_t first, std::int64_t count);

  // ---- Tagging (HintTagging.cpp) ----
  // Builds one list per position of `range` (n positions), sets the line
  // break and joined markers and runs the window scanners over every start
  // position, widths 8 down to 1. Expects a store without positions and a
  // context. The scanners only add hints.
  void TagHints(const TokenRange& range, std::uint64_t n);
  // The window (start, width) of the range; empty when it does not fit and,
  // when strict, when it would split a joined pair at either end or holds a
  // line break before its last position.
  TokenRange MakeWindow(const TokenRange& range, std::uint64_t start, std::uint64_t width,
                        std::uint64_t n, bool strict) const;
  // True when the window was taken whole as a postal code or a digits-only
  // house number (the other scanners then skip it). Without `numberToo` a
  // window the postal-code grammar takes gets no house-number hint.
  bool ScanPostalCode(const TokenRange& window, std::int32_t start, std::int32_t width,
                      bool numberToo);
  // True for the last token of a Brazilian street's house number with
  // the address's complement after it ("1000" of "AVENIDA PAULISTA 1000
  // BLOCO B APTO 101"): a line break is marked after it, as where a comma
  // stands there, so that the number stays the street's and the
  // complement reads apart. A name stands before the number in its line,
  // and a word after the complement word.
  bool OpensBrazilianComplement(const TokenRange& range, std::uint64_t i, std::uint64_t n) const;
  // True for a German window that opens a line after a line delimiter and
  // is followed in that line by a word: "…, 10115 Berlin" writes the postal
  // code before its town there, never a house number.
  bool OpensTownLine(const TokenRange& range, std::uint64_t start, std::uint64_t width,
                     std::uint64_t n) const;
  // True for a German "St." (IsGermanStWithItsStop) between a word of a
  // name and the house number of its line ("Hohe St. 10"): "Str." short of
  // its r, the street's type, not the floor nor Sankt. The tagging gives it
  // the street's keyword hint and no other hint of a window it opens.
  bool IsStreetTypeWithoutItsR(const TokenRange& range, std::uint64_t i, std::uint64_t n) const;
  // True for a British outward code alone (IsBritishOutwardCode) that ends
  // the text after a word, on its line or at the end of the line before,
  // that is no sub-building word ("…, LONDON N1", "…, LONDON, N1"): the
  // postcode's district. The tagging gives it the postal code's
  // hint and no other window reaches into it (no house number "N 1", no
  // street "LONDON SW").
  bool IsBritishDistrictAfterTown(const TokenRange& range, const TokenRange& window,
                                  std::uint64_t start, std::uint64_t width,
                                  std::uint64_t n) const;
  void ScanKeywords(const TokenRange& window, std::int32_t start, std::int32_t width);
  void ScanGrammars(const TokenRange& window, std::int32_t start, std::int32_t width);
  void ScanReferenceWords(const TokenRange& window, std::int32_t start, std::int32_t width);

  // ---- Resetting ----
  // Reactivates every record and deletes every correction hint.
  void ResetCorrections();

 private:
  const HintList* ListAt(std::int64_t position) const;
  template <typename Match>
  bool AnyActive(std::int64_t position, Match match) const;
  template <typename Match>
  void CollectActive(HintRecordPointers& list, std::int64_t position, Match match);

  ZBRL::Allocator* m_allocator;
  HintContext* m_context;
  HintListArray m_lists;
};

}  // namespace QV

#endif  // QV_HINTS_HINTSTORE_H
