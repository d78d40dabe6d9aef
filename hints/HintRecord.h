// HintRecord: one hint of the free-form hint parser, the statement that a
// window of token positions may be an address element, with a confidence.
//
//     HintRecord r;                                   // fresh: -1, -1, note ""
//     r.Set(HS_KEYWORD, D_ST, 3, 2, 1000000);         // positions 3-4 a street, 100 %
//     r.Deactivate();                                 // source 3: switched off
//
// A record whose source is 3, 5, 7 or 9 is deactivated, every other record
// is active; the two markers (line break, joined) have no deactivated form.
// A record belongs to the hint list of one parse and one thread.
#ifndef QV_HINTS_HINTRECORD_H
#define QV_HINTS_HINTRECORD_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "text/UniString.h"

namespace QV {

// Where a hint comes from; each source with an "_OFF" twin has it one above.
enum HintSource : std::int32_t {
  HS_LINEBREAK = 1,       // marker: a line delimiter, "," or ";" follows the token
  HS_KEYWORD = 2,         // a word-class test of the lexicon, or a postal-code grammar hit
  HS_KEYWORD_OFF = 3,
  HS_REFERENCE = 4,       // confirmed by the reference data
  HS_REFERENCE_OFF = 5,
  HS_GRAMMAR = 6,         // a sub-grammar run on the window
  HS_GRAMMAR_OFF = 7,
  HS_CORRECTION = 8,      // added by a correction rule, named by the note
  HS_CORRECTION_OFF = 9,
  HS_JOINED = 10,         // marker: the token is joined to the next one
};

class HintRecord {
 public:
  // Source 0, mask 0, first -1, count -1, percent 0, an empty note on the
  // default allocator.
  HintRecord() = default;

  // Fills the five numbers; the note stays.
  void Set(std::int32_t source, ElementHintMask mask, std::int32_t first, std::int32_t count,
           std::int32_t percent) {
    m_source = source;
    m_mask = mask;
    m_first = first;
    m_count = count;
    m_percent = percent;
  }
  // Assigns the note (an empty text clears it). May throw OutOfMemoryException.
  void SetNote(const UniString& text) { m_note = text; }

  std::int32_t GetSource() const { return m_source; }
  ElementHintMask GetMask() const { return m_mask; }
  std::int32_t GetFirst() const { return m_first; }
  std::int32_t GetCount() const { return m_count; }
  std::int32_t GetPercent() const { return m_percent; }
  const UniString& GetNote() const { return m_note; }

  // 2, 4, 6, 8 become 3, 5, 7, 9; other sources stay. Returns the source as
  // it was.
  std::int32_t Deactivate() {
    const std::int32_t was = m_source;
    if (IsSwitchable(m_source) && m_source % 2 == 0) ++m_source;
    return was;
  }
  // 3, 5, 7, 9 become 2, 4, 6, 8; other sources stay.
  void Reactivate() {
    if (IsDeactivated()) --m_source;
  }
  bool IsDeactivated() const { return IsSwitchable(m_source) && m_source % 2 == 1; }

 private:
  static bool IsSwitchable(std::int32_t s) { return s >= HS_KEYWORD && s <= HS_CORRECTION_OFF; }

  std::int32_t m_source = 0;
  ElementHintMask m_mask = 0;
  std::int32_t m_first = -1;
  std::int32_t m_count = -1;
  std::int32_t m_percent = 0;
  UniString m_note;
};

}  // namespace QV

#endif  // QV_HINTS_HINTRECORD_H
