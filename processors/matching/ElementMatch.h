// ElementMatch: how one element group of the current candidate matched at
// one level: the matched text, the score (0 to 1,000,000), the match kind
// and quality code, the link to the matched input term and the match values
// copied from the search term that filled it.
//
// Match kinds: 0 no match, 1 present but not matched yet (or weak), 2 low
// score or a rule match, 3 matched text with a score of at most 350,000, 4 a
// score above 350,000, 5 a reference class mark, 6 exact. Quality codes: 0
// nothing, 1 low, 2 lowered, 4 rule, 6 weak, 7 good, 8 reference only, 10-12
// reference class marks, 13 exact. A quality code above 9 is final.
//
//     ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
//     street.m_i32Score = 1000000;
//     street.m_i64InputTermColumn = 0;
//     street.ClassifyScore(false);          // kind 6, quality 13
//
// Only the text and the bit set own memory (on the allocator given at
// construction); the reference lists are part of the record.
//
// Thread-safety: a match belongs to one processor.

#ifndef QV_PROCESSORS_ELEMENTMATCH_H
#define QV_PROCESSORS_ELEMENTMATCH_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "processors/terms/MatchFlags.h"
#include "text/UniString.h"

namespace QV {

class InputTerm;

// The line between a weak and an accepted score.
inline constexpr std::int32_t kAcceptedScore = 350000;
inline constexpr std::int32_t kExactScore = 1000000;

class ElementMatch {
 public:
  using Allocator = ZBRL::Allocator;

  // An empty match: index -1, no link, everything else 0, 128 clear
  // candidate bits (growth mode 1) on `allocator`.
  explicit ElementMatch(Allocator* allocator);
  // A copy of `source` on `allocator`.
  ElementMatch(Allocator* allocator, const ElementMatch& source);
  ElementMatch(const ElementMatch&) = delete;
  ElementMatch& operator=(const ElementMatch&) = delete;

  // Copies every field of `source` (text and bits onto this match's
  // storage); nothing for the match itself.
  void Assign(const ElementMatch& source);

  // Back to empty for a new pass: text emptied, index -1, value, counter and
  // score 0, kind and quality 0, no link, candidate bits cleared, trailing
  // flags and the flag area's counters 0. Unless `keep` is set the
  // resolution code, the extended code and the strong mark are cleared too.
  void Reset(bool keep);

  // Sets the match kind and quality code from the score; a quality code
  // above 9 is final and left alone. A linked match (kind not 0 or a column)
  // gets 6/13 for 1,000,000, 4/7 above 350,000, 3/7 with matched text, else
  // 1/6 when `weak` and 2/1 otherwise. An unlinked match with text gets
  // quality 8 and loses its link; without text its quality and score are 0.
  void ClassifyScore(bool weak);

  // True when the quality code is below 7 or 8, or the match kind is 3.
  bool IsWeak() const;

  // Drops the link to an input term (row and column -1, no pointer).
  void Unlink() {
    m_i64InputTermRow = -1;
    m_i64InputTermColumn = -1;
    m_pInputTerm = nullptr;
  }
  bool IsLinked() const { return m_i32Kind != 0 || m_i64InputTermColumn != -1; }

  UniString m_usText;
  std::int32_t m_i32Index = -1;
  std::int64_t m_i64Value = 0;
  // 1 when the match was taken over from a search-term result scored 999,999.
  std::int32_t m_i32TakenOver = 0;
  std::int32_t m_i32Score = 0;
  MatchFlags m_mfMatch;
  std::int32_t m_i32Kind = 0;
  std::int32_t m_i32Quality = 0;
  std::int32_t m_i32ResolutionCode = 0;
  // The extended code; the ranking uses it as the unmatched mark (1: the
  // candidate is charged with an unmatched input element, 10: it won a
  // delivery decision on it), which the duplicate test then reads.
  std::int32_t m_i32ExtendedCode = 0;
  std::int64_t m_i64InputTermRow = -1;
  std::int64_t m_i64InputTermColumn = -1;
  ZBRL::BitSet m_bsCandidates;
  // The linked input term; not owned.
  InputTerm* m_pInputTerm = nullptr;
  std::uint8_t m_abTrail[3] = {};
  // Written by the reference-matching steps.
  std::int32_t m_i32CountValue = 0;
  std::uint8_t m_bUnmatched = 0;
  std::uint8_t m_bStrong = 0;

  // Marks of the term matching (TermMatching.h): set when an equality test
  // forced the match to exact, when the match gave its input term up to
  // another element, when its value came from the reference entry; the
  // origin code of that value and 15 for an extended-archive entry. The
  // two marker bytes are m_abTrail[0] and m_abTrail[1].
  std::uint8_t m_bForced = 0;
  std::uint8_t m_bReleased = 0;
  std::uint8_t m_bReferenceValue = 0;
  std::int32_t m_i32OriginCode = 0;
  std::int32_t m_i32ArchiveCode = 0;
  // Set when no level-drop rule may drop the match.
  std::uint8_t m_bLocked = 0;
  // The 1-based language of the reference value the match took (0: none).
  std::uint64_t m_u64Language = 0;
  // The status value that area and alternative steps give a match (0 none;
  // 2, 6 and 7 set by steps and rules), and the mark that a step changed it.
  std::int32_t m_i32Status = 0;
  std::uint8_t m_bChanged = 0;
  // Set when the match holds a second link to an input term.
  std::uint8_t m_bSecondLink = 0;
  // The unit match code of the search term that filled the match (15 the
  // same unit or level word or a synonym, 2 another word of its table).
  std::int32_t m_i32UnitCode = 0;
  // Set when a candidate rule, not the input, gave the matched element.
  std::uint8_t m_bMadeByRule = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_ELEMENTMATCH_H
