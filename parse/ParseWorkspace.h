// ParseWorkspace: what the general parser knows of the address being parsed.
//
// The input result (the values of the input's elements, filled by the input
// loader and worked on by the rule passes), the three line groups (formatted,
// recipient and delivery lines: each a list of line ranges behind a leading
// entry, with up to six kept candidates), and the saved results from which
// the output records are written.
//
//     ParseWorkspace ws(allocator, wholeInput);
//     ws.SnapshotInputValues();           // saved result 0 = copy of the input
//     ws.BuildResults();                  // results from the kept candidates
//     for (uint64_t i = 0; i < ws.ResultCount; ++i) Write(ws.SavedValueSets[i]);
//
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_PARSEWORKSPACE_H
#define QV_PARSE_PARSEWORKSPACE_H

#include <cstdint>

#include "parse/ParseCandidate.h"
#include "parse/ParseResult.h"
#include "parse/ParseValueList.h"
#include "parse/TokenRange.h"

namespace QV {

// The line kinds, as the loader and the layout steps name them.
enum InputLineKind : std::uint32_t {
  LINE_RECIPIENT = 1,
  LINE_DELIVERY = 2,
  LINE_LOCALITY = 4,
  LINE_FORMATTED = 16,
};

// One group of input lines (a result set of line alternatives).
struct LineGroup {
  static constexpr int kMaxCandidates = 6;

  // `capacity` lines' room; `kind` one of the InputLineKind codes.
  LineGroup(ZBRL::Allocator* allocator, const TokenRange& base, std::uint64_t capacity,
            std::uint32_t kind)
      : Lines(allocator, &base, capacity), KindCode(kind) {}

  // Position 0: the leading entry; 1 and up: the accepted line pieces.
  ParseValueList<TokenRange> Lines;
  ParseCandidate Candidates[kMaxCandidates];
  std::uint64_t CandidateCount = 0;
  ParseCandidate Spare;
  // Kept combinations; 0 while the group holds no line.
  std::uint64_t CombinationCount = 0;
  std::uint32_t KindCode;

  // Candidate 0, reset first when none is stored yet.
  ParseCandidate& FirstCandidate() {
    if (CandidateCount == 0) {
      Candidates[0].Reset();
      CandidateCount = 1;
    }
    return Candidates[0];
  }
  // The lines besides the leading entry.
  std::uint64_t SlotCount() const { return Lines.Count() == 0 ? 0 : Lines.Count() - 1; }
};

class ParseWorkspace {
 public:
  // The most results that receive copies of the input's values.
  static constexpr std::uint64_t kMaxCopiedResults = 6;
  enum LineCapIndex { CAP_FORMATTED = 0, CAP_RECIPIENT = 1, CAP_DELIVERY = 2 };

  // `wholeInput` (the parser's whole-input range) must outlive the workspace.
  ParseWorkspace(ZBRL::Allocator* allocator, const TokenRange& wholeInput);
  // Saved results first, then the line groups, then the input result.
  ~ParseWorkspace();
  ParseWorkspace(const ParseWorkspace&) = delete;
  ParseWorkspace& operator=(const ParseWorkspace&) = delete;

  // Back to the state of a new workspace for the next address: every value,
  // line and saved result destroyed (the lists keep their storage), the
  // candidates and every flag and count as constructed. The delimiters stay.
  void Reset();
  // Appends a new saved result holding copies of the input result's values
  // and its status digits (not its result flags).
  void SnapshotInputValues();
  // Appends to saved result `target` copies of the values of saved result
  // `source` and takes its status digits and result flags. Nothing when
  // target is 6 or more or either index names no saved result.
  void MergeValueSet(std::uint64_t target, std::uint64_t source);
  // The unparsable-input step: every position of every group's first
  // candidate reads as residue, and every input value with tokens is
  // marked as residue. Returns true when a department value was so marked
  // (the caller then refuses the department grammar).
  bool MarkAllAsResidue();
  // Turns the kept candidates of the three groups into saved results
  // (one per turn when some group holds a line); sets ResultCount.
  void BuildResults();

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const TokenRange& GetWholeInput() const { return *m_wholeInput; }
  // The saved result at CurrentResultIndex.
  ParseResult& CurrentResult() { return SavedValueSets[CurrentResultIndex]; }

 private:
  ZBRL::Allocator* m_allocator;
  const TokenRange* m_wholeInput;

 public:
  ParseResult Input;
  // Lines the loader takes: 19 formatted, 6 recipient, 6 delivery.
  std::uint64_t LineCaps[3] = {19, 6, 6};
  // Position among the formatted lines of the line that names the country.
  std::int32_t CountryLinePosition = -1;
  // The origin reference of the input text that named the country; -1 none.
  std::int64_t CountryOrigin = -1;
  LineGroup FormattedLines;
  LineGroup RecipientLines;
  LineGroup DeliveryLines;
  ParseValueList<ParseResult> SavedValueSets;
  std::uint64_t CurrentResultIndex = 0;
  std::uint64_t ResultCount = 1;
  std::int32_t CountryIndex = 0;
  // The result delimiter, copied into every built result.
  UniString SecondLineDelimiter;
  std::uint8_t DeliveryServiceFromStreet = 0;
  // Set by the loaders when the input does not fit the line layout (more
  // than ten formatted-line pieces and the like); the driver reports 401.
  std::uint32_t InputLayoutFlag = 0;
  // The input holds a locality of level 1, 2, 3.
  std::uint8_t InputLocalityLevelFlags[3] = {};
  // The input gave a house number.
  std::uint8_t InputHouseNumberFlag = 0;
};

}  // namespace QV

#endif  // QV_PARSE_PARSEWORKSPACE_H
