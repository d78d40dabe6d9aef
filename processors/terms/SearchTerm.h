// SearchTerm: a term that is searched for in the reference data: its element
// kind and sub-kind (the level within the kind, from 0), its key text, the
// link to the input term it was matched with (row, column, pointer and
// score), the match values later copied into an element match, its own
// element normaliser and four word standardisers.
//
//     SearchTerm& term = searchTerms.AppendNew(country, kTermStreet, 0);
//     term.m_usKeyText ...
//     term.Reset();               // kind, sub-kind, country kept
//
// A search term never owns the input term it points at; the pointer, not the
// row field, tells whether a link exists.
//
// Thread-safety: a term belongs to one processor.

#ifndef QV_PROCESSORS_SEARCHTERM_H
#define QV_PROCESSORS_SEARCHTERM_H

#include <cstdint>

#include "base/BitSet.h"
#include "match/standardise/WordStandardizer.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/MatchFlags.h"
#include "processors/terms/TermBase.h"
#include "words/ElementNormalizer.h"

namespace QV {

class SearchTerm : public TermBase {
 public:
  // An empty term: kind and sub-kind -1, no link, match values 0, the
  // normaliser for country 0.
  explicit SearchTerm(Allocator* allocator);
  // As above with the country, kind and sub-kind given.
  SearchTerm(Allocator* allocator, std::int32_t country, std::int64_t kind,
             std::int64_t subKind);
  ~SearchTerm() override = default;

  // The TermBase reset; key, trailing, detail and match texts emptied;
  // column bits cleared; score and extra flag 0; no link; the flag area's
  // counters (MatchFlags::ResetCounters) and the further match values 0;
  // word standardisers cleared. Kind, sub-kind, country, normaliser and the
  // word-match lists stay.
  void Reset() override;

  // TermBase::Assign, then the key text and the trailing text.
  void AssignTexts(const SearchTerm& other);

  void SetKind(std::int64_t kind, std::int64_t subKind) {
    m_i64Kind = kind;
    m_i64SubKind = subKind;
  }
  void SetCountry(std::int32_t country) {
    m_i32Country = country;
    m_Normalizer.SetCountry(country);
  }
  bool IsLinked() const { return m_pInputTerm != nullptr; }

  // ---- Key text (SearchTermKeyText.cpp) -------------------------------------

  // Resets the term, keeps the upper-cased record (fields separated by '_')
  // as working text and takes field n as entry text; then BuildKeyText. A
  // record with fewer fields leaves the entry text empty.
  void SetFromRecord(const UniString& record, std::int32_t n);
  // As SetFromRecord; then the fields from field m on move out of the
  // working text into the trailing text (never for a record ending in '_').
  void SetFromRecordRange(const UniString& record, std::int32_t n, std::int32_t m);
  // Resets the term; the working text becomes `text` upper-cased and the
  // entry text its field n (after the n-th '_', up to the next one; all of
  // the text when it holds no '_'), trimmed; then BuildKeyText.
  void SetText(const UniString& text, std::int32_t n);
  // Copies the field that begins after position `start` of `text` into
  // `destination` (left unchanged for an empty field) and returns the
  // position of the '_' that ends it (-1 when none).
  static std::int32_t TakeField(std::int32_t start, const UniString& text,
                                UniString& destination);
  // Builds the key text and the clean and normalised texts from the entry
  // text, working text, kind and country.
  void BuildKeyText();

  UniString m_usKeyText;
  UniString m_usTrailingText;
  // The part text the leftover matching found for the term (a house or unit
  // number written into the entry's part).
  UniString m_usDetailText;
  UniString m_usMatchText;
  ZBRL::BitSet m_bsColumns;
  std::int64_t m_i64Kind = -1;
  std::int64_t m_i64SubKind = -1;
  std::uint8_t m_bExtraFlag = 0;
  std::int64_t m_i64InputTermRow = -1;
  std::int64_t m_i64InputTermColumn = -1;
  InputTerm* m_pInputTerm = nullptr;
  std::int32_t m_i32Score = 0;
  MatchFlags m_mfMatch;
  // Further match values; the 64-bit value and the two flags are copied into
  // the element match.
  std::int64_t m_i64MatchValue = 0;
  std::uint8_t m_bMatchFlag1 = 0;
  std::uint8_t m_bMatchFlag2 = 0;
  // The tag of the leftover matching: 8 won, 9 won on trial; else none.
  std::int32_t m_i32Tag = 0;
  std::int32_t m_ai32MatchCodes[5] = {};
  // Set once the term was offered to the leftover matching.
  std::uint8_t m_bUsed = 0;
  ElementNormalizer m_Normalizer;
  WordStandardizerOf<std::uint16_t> m_aWordStandardizers[3];
  WordStandardizerOf<std::uint32_t> m_wordStandardizer32;
  std::int32_t m_i32Country = 0;

  // The term matching (TermMatching.h): the quality code a 999,999 score
  // carries into the element match, and the mark that the term was
  // prepared from the current reference entry.
  std::int32_t m_i32PresetQuality = 0;
  std::uint8_t m_bPrepared = 0;

  // Written by the reference-record interpretation: set once the term was
  // scored from a record word (its score is then taken back from its
  // element match); the code and key text of the alternative name its score
  // came from; the language digit of the word; a code and its counter.
  std::uint8_t m_bScoreBack = 0;
  UniString m_usAlternativeCode{m_pAllocator};
  UniString m_usAlternativeKey{m_pAllocator};
  std::uint64_t m_u64LanguageDigit = 0;
  std::int32_t m_i32CodeValue = 0;
  std::int32_t m_i32CodeCounter = 0;
  // French street terms of a plain name: the alternation pattern of its
  // first word (with a following keyword) and the rest, and its flag.
  UniString m_usAlternatePattern{m_pAllocator};
  std::int32_t m_i32AlternatePattern = 0;
  // The quality code of the reference term's house number (13: exact);
  // read by the Indian house-number comparison, set by no step yet.
  std::int32_t m_i32QualityCode = 0;
  // The unit code a Singapore unit link gives the term (15: the input's
  // designator code agrees, 2: it does not).
  std::int32_t m_i32UnitCode = 0;
  // The two variant patterns of the term's text (the designators a country
  // reads from it; empty until a pattern step fills them).
  UniString m_usPattern1{m_pAllocator};
  UniString m_usPattern2{m_pAllocator};
  // The grading of a street term's parts against its input term (13
  // agrees, 7 differs, 8 missing in the input, 0 not graded): the name and
  // the directional; the street type's grade is m_i32CodeValue and the
  // count of agreeing parts m_i32CodeCounter.
  std::int32_t m_i32NameQuality = 0;
  std::int32_t m_i32QualifierQuality = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_SEARCHTERM_H
