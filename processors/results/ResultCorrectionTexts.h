// Text and match helpers shared by the steps of the result element
// correction pass (ResultCorrection*.cpp). Entries are found by level with
// exact matching off; a missing entry is AddressRecord::kNotFound. Matches
// are read through MatchState::MatchAt, so a level row the state does not
// hold reads as an empty match and is never written.
//
// Header-only and file-local to the pass; nothing here keeps state.

#ifndef QV_PROCESSORS_RESULTCORRECTIONTEXTS_H
#define QV_PROCESSORS_RESULTCORRECTIONTEXTS_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "processors/matching/MatchState.h"
#include "processors/base/PatternText.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::ResultCorrection {

inline constexpr std::uint64_t kMissing = AddressRecord::kNotFound;

// The level flag of level 1, 2 or 3.
inline constexpr std::uint32_t LevelFlag(int level) { return 1u << (level - 1); }

inline std::int32_t Chars(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

// The text of an element list, or of list e of part 0 (empty without parts).
inline UniString ListText(const ElementItemList& list) { return list.JoinText(); }

// A list becomes one item holding the whole text (empty texts: the list
// is emptied).
inline void SetListText(ElementItemList& list, const UniString& text) {
  if (text.IsEmpty()) {
    list.Clear();
    return;
  }
  ElementItemList one(list.GetAllocator(), text, 0, 0, EmptyUniString);
  list.Assign(one);
}

// Upper-cased copy (by the class flags, the full map above U+00FF).
inline UniString Upper(const UniString& text) {
  UniString copy(text);
  UpperCaseIfNeeded(copy);
  return copy;
}

// Present: not empty and not made of blanks only.
inline bool IsPresent(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::int32_t i = 0; i < Chars(text); ++i) {
    if (text.CodePointAt(i) != u' ') return true;
  }
  return false;
}

inline std::uint32_t CharAt(const UniString& text, std::int32_t i) {
  return i >= 0 && i < Chars(text) ? text.CodePointAt(i) : 0;
}

// `text` is longer than `tail`, ends with it and has a blank just before it.
inline bool EndsWithWord(const UniString& text, const UniString& tail) {
  const std::int32_t n = Chars(tail);
  return n > 0 && n < Chars(text) && text.EndsWith(tail) &&
         CharAt(text, Chars(text) - n - 1) == u' ';
}

// `text` is longer than `head`, begins with it and has a blank just after it.
inline bool StartsWithWord(const UniString& text, const UniString& head) {
  const std::int32_t n = Chars(head);
  return n > 0 && n < Chars(text) && text.StartsWith(head) && CharAt(text, n) == u' ';
}

// The text before the blank that stands `tailChars` characters from the end.
inline UniString CutBeforeTail(const UniString& text, std::int32_t tailChars) {
  return UniString::ConstructLeft(text, Chars(text) - tailChars - 1);
}

inline std::int32_t QualityOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; }
inline std::int32_t KindOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Kind : 0; }

// Writes kind and quality only; a match the state does not hold stays absent.
inline void SetKindQuality(ElementMatch* m, std::int32_t kind, std::int32_t quality) {
  if (m == nullptr) return;
  m->m_i32Kind = kind;
  m->m_i32Quality = quality;
}

inline void ResetMatch(ElementMatch* m) {
  if (m != nullptr) m->Reset(false);
}

// Removes the last part sub-entry of an entry that has one.
template <typename Entry>
void RemoveLastEntryPart(Entry& entry) {
  if (entry.parts.Count() != 0) entry.parts.RemoveAt(entry.parts.Count() - 1);
}

}  // namespace QV::ResultCorrection

#endif  // QV_PROCESSORS_RESULTCORRECTIONTEXTS_H
