// WordStandardizer: one address text read into word positions for
// comparison. Each position holds the written forms of its word (the word as
// written, alternatives, dictionary variants, split parts) as a WordFormSet of
// at most 12 forms; slot j of consecutive positions belongs to one reading of
// the text, and placeholder forms ("$") keep the readings aligned where one
// has no word of its own. Besides the positions the object keeps the working
// text (every form text points into it), seven result texts, counters and
// flags gathered while reading, and the country settings of the reading.
//
//     WordStandardizerOf<std::uint8_t> words(allocator);
//     std::int32_t wordClass = words.ClassifyWordAt(offset, length);
//     const WordForm& form = words.GetForm(0, 0);
//
// The class exists for 8-bit (Latin-1), 16-bit and 32-bit units. Form sets
// are fixed blocks, so adding a form never moves the forms already stored.
//
// Thread-safety: one thread at a time per object.

#ifndef QV_MATCH_STANDARDISE_WORDSTANDARDIZER_H
#define QV_MATCH_STANDARDISE_WORDSTANDARDIZER_H

#include <cstdint>
#include <cstring>
#include <new>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "match/compare/MatchingExceptions.h"
#include "match/standardise/EndingDetector.h"
#include "match/standardise/WordFormSet.h"
#include "match/tables/WordForm.h"

namespace QV {

// Word class codes of the classification and of WordForm::m_i32WordClass.
enum WordClassCode : std::int32_t {
  kWordClassPlaceholder = 0,
  kWordClassStreetType = 1,
  kWordClassKnown = 2,
  kWordClassDirectional = 3,
  kWordClassOther20 = 4,
  kWordClassNumberForm = 7,
  kWordClassOther = 8,
  kWordClassUnchanged = 9,
};

// Further bits of WordForm::m_ui8Flags used by the standardiser.
inline constexpr std::uint8_t kWordFormSplitOwner = 0x08;  // a placeholder that owns its slot
inline constexpr std::uint8_t kWordFormPlaceholder = 0x10;
inline constexpr std::uint8_t kWordFormDollarWord = 0x40;  // the pattern word "$"

// Statuses of the reading.
inline constexpr std::int32_t kStandardizeSetFull = 6;
inline constexpr std::int32_t kStandardizeMisaligned = 9;
inline constexpr std::int32_t kStandardizeNoPrevious = 19;

inline constexpr std::int32_t kResultTextCount = 7;
inline constexpr std::int32_t kKindCodeCount = 8;
inline constexpr std::int32_t kClassifiedKindCodes = 5;
inline constexpr std::uint32_t kLongestClassifiedWord = 25;

// What the classification reads of the standardiser and what it sets.
struct WordClassContext {
  std::int32_t country;
  bool noStreetTypes;
  const std::int32_t* kindCodes;  // the first kClassifiedKindCodes are read
};

// The classification of one 8-bit word (see WordStandardizerOf::ClassifyWord).
// `streetTypeSeen` / `directionalSeen` are set when the word is classified 1
// or 3.
std::int32_t ClassifyWordKey(const WordClassContext& context, std::uint8_t* key,
                             std::uint32_t length, bool hasCode, bool& streetTypeSeen,
                             bool& directionalSeen);

template <typename Unit>
class WordStandardizerOf {
 public:
  using Form = WordFormOf<Unit>;
  using FormSet = WordFormSetOf<Unit>;
  using Text = ZBRL::GrowableBuffer<Unit>;

  explicit WordStandardizerOf(ZBRL::Allocator* allocator)
      : m_pAllocator(allocator),
        m_aFormSets(allocator, 1),
        m_bufText(allocator, 1),
        m_bufSpaced(allocator, 1),
        m_bufJoined(allocator, 1),
        m_bufShortJoined(allocator, 1),
        m_bufAbbrev(allocator, 1),
        m_bufThirdForm(allocator, 1),
        m_bufMerged(allocator, 1),
        m_bufMergedAbbrev(allocator, 1) {
    ClearSettings();
    m_EndingDetector.Reset();
    m_szPlaceholder[0] = static_cast<Unit>('$');
    m_szPlaceholder[1] = 0;
  }

  WordStandardizerOf(const WordStandardizerOf&) = delete;
  WordStandardizerOf& operator=(const WordStandardizerOf&) = delete;

  ~WordStandardizerOf() { DropPositions(); }

  // Drops the positions and empties the texts (their blocks stay); without
  // keepSettings every counter, flag and setting returns to its constructed
  // value.
  void Reset(bool keepSettings = false) {
    DropPositions();
    m_bufText.Clear();
    for (int k = 1; k <= kResultTextCount; ++k) ResultText(k).Clear();
    if (keepSettings) return;
    ClearSettings();
    if (m_EndingDetector.m_ui32Country != 0 || m_EndingDetector.m_i32RuleSet != 0) {
      m_EndingDetector.Reset();
    }
  }

  // ---- positions

  // Appends an empty position; its block exists before it is counted.
  FormSet& AppendPosition() {
    m_aFormSets.Reserve(m_aFormSets.Count() + 1);
    auto* set = static_cast<FormSet*>(ZBRL::Allocate(m_pAllocator, sizeof(FormSet)));
    std::memset(static_cast<void*>(set), 0, sizeof(FormSet));
    m_aFormSets.Append(&set);
    return *set;
  }

  // Appends a copy of `form` to the last position: 0, or 6 when it is full.
  std::int32_t AppendToLast(const Form& form) {
    FormSet& set = *m_aFormSets[m_aFormSets.Count() - 1];
    if (!set.Append(form)) return kStandardizeSetFull;
    ++m_ui32FormCount;
    return 0;
  }

  // The placeholder form of a slot whose previous form has kind `formKind`.
  Form MakePlaceholder(std::int32_t formKind) const {
    Form form = kEmptyWordFormOf<Unit>;
    form.m_i32Length = 1;
    form.m_psText = m_szPlaceholder;
    form.m_i32WordClass = kWordClassPlaceholder;
    form.m_i32FormKind = formKind;
    form.m_ui8Flags = kWordFormPlaceholder | kWordFormStandard;
    return form;
  }

  // Adds n placeholders to `position` behind the forms of the previous
  // position (slots count .. count + n - 1): 0, or 19 for position 0.
  std::int32_t PadWithPlaceholders(std::uint64_t position, std::uint64_t n) {
    if (position == 0) return kStandardizeNoPrevious;
    if (position >= m_aFormSets.Count()) return 0;
    m_bHasPlaceholders = 1;
    FormSet& set = *m_aFormSets[position];
    const std::uint64_t c = set.m_ui64Count;
    for (std::uint64_t k = c; k < c + n && k < FormSet::kCapacity; ++k) {
      Form* owner = FindOwner(position - 1, k);
      if (owner == nullptr || (owner->m_ui8Flags & kWordFormPlaceholder) != 0) continue;
      const std::int32_t kind = m_aFormSets[position - 1]->m_aForms[k].m_i32FormKind;
      if (set.m_ui64Count >= FormSet::kCapacity) return kStandardizeSetFull;
      ++owner->m_ui8Span;
      set.Append(MakePlaceholder(kind));
      ++m_ui32FormCount;
    }
    return 0;
  }

  // Gives every position after `position` as many forms as it holds, with
  // placeholders: 0, or 9 when a later position holds more.
  std::int32_t AlignPositions(std::uint64_t position) {
    const std::uint64_t count = m_aFormSets.Count();
    if (position + 1 >= count) return 0;
    const std::uint64_t c = m_aFormSets[position]->m_ui64Count;
    for (std::uint64_t p = position + 1; p < count; ++p) {
      FormSet& set = *m_aFormSets[p];
      if (set.m_ui64Count > c) return kStandardizeMisaligned;
      if (set.m_ui64Count == c) continue;
      m_bHasPlaceholders = 1;
      for (std::uint64_t k = set.m_ui64Count; k < c; ++k) {
        Form* owner = FindOwner(p - 1, k);
        if (owner == nullptr || (owner->m_ui8Flags & kWordFormPlaceholder) != 0) continue;
        const std::int32_t kind = m_aFormSets[p - 1]->m_aForms[k].m_i32FormKind;
        ++owner->m_ui8Span;
        set.Append(MakePlaceholder(kind));
        ++m_ui32FormCount;
      }
    }
    return 0;
  }

  // True when the position does not exist, holds no form, or every form has
  // an ending.
  bool AllFormsHaveEnding(std::uint64_t position) const {
    if (position >= m_aFormSets.Count()) return true;
    const FormSet& set = *m_aFormSets[position];
    for (std::uint64_t k = 0; k < set.m_ui64Count; ++k) {
      if (set.m_aForms[k].m_i32EndingLength == 0) return false;
    }
    return true;
  }

  // True when the position does not exist or holds no form; otherwise
  // whether a next position with forms exists whose forms all have `wordClass`.
  bool NextPositionAllOfClass(std::uint64_t position, std::int32_t wordClass) const {
    const std::uint64_t count = m_aFormSets.Count();
    if (position >= count || m_aFormSets[position]->m_ui64Count == 0) return true;
    if (position + 1 >= count) return false;
    const FormSet& next = *m_aFormSets[position + 1];
    if (next.m_ui64Count == 0) return false;
    for (std::uint64_t k = 0; k < next.m_ui64Count; ++k) {
      if (next.m_aForms[k].m_i32WordClass != wordClass) return false;
    }
    return true;
  }

  // ---- classification

  // The word class of an 8-bit key. With hasCode the key already ends with
  // the alpha-3 code of m_i32Country and its buffer may be changed (a key
  // the lexicon does not know is left ending in "$$$").
  std::int32_t ClassifyWord(std::uint8_t* key, std::uint32_t length, bool hasCode) {
    bool streetType = m_bStreetTypeSeen != 0;
    bool directional = m_bDirectionalSeen != 0;
    const std::int32_t wordClass =
        ClassifyWordKey(WordClassContext{m_i32Country, m_bNoStreetTypes != 0, m_ai32KindCodes},
                        key, length, hasCode, streetType, directional);
    m_bStreetTypeSeen = streetType ? 1 : 0;
    m_bDirectionalSeen = directional ? 1 : 0;
    return wordClass;
  }

  // The class of the word of `length` units at `offset` of the working text
  // (8-bit copy).
  std::int32_t ClassifyWordAt(std::uint64_t offset, std::uint32_t length) {
    static_assert(sizeof(Unit) == 1, "the working text is classified in the 8-bit copy only");
    if (offset > m_bufText.Count() || length > m_bufText.Count() - offset) {
      return kWordClassOther;
    }
    return ClassifyWord(m_bufText.Items() + offset, length, false);
  }

  // ---- accessors

  std::uint64_t PositionCount() const { return m_aFormSets.Count(); }

  std::uint64_t GetFormCount(std::uint64_t position) const {
    return GetFormSet(position).m_ui64Count;
  }
  const FormSet& GetFormSet(std::uint64_t position) const {
    if (position >= m_aFormSets.Count()) throw QV_TokenListException(3);
    return *m_aFormSets[position];
  }
  const Form* GetForm(std::uint64_t position, std::uint64_t slot) const {
    const FormSet& set = GetFormSet(position);
    if (slot >= set.m_ui64Count) throw QV_TokenListException(4);
    return &set.m_aForms[slot];
  }
  void CopyForm(std::uint64_t position, std::uint64_t slot, Form& out) const {
    out = *GetForm(position, slot);
  }
  std::uint64_t GetFormCount(std::int64_t position) const {
    return GetFormCount(CheckedPosition(position));
  }
  const FormSet& GetFormSet(std::int64_t position) const {
    return GetFormSet(CheckedPosition(position));
  }
  const Form* GetForm(std::int64_t position, std::int64_t slot) const {
    const std::uint64_t p = CheckedPosition(position);
    if (slot < 0) throw QV_TokenListException(4);
    return GetForm(p, static_cast<std::uint64_t>(slot));
  }
  void CopyForm(std::int64_t position, std::int64_t slot, Form& out) const {
    out = *GetForm(position, slot);
  }

  bool SeenKind5() const { return m_bSeenKind5 != 0; }
  bool SeenKind3() const { return m_bSeenKind3 != 0; }
  bool SeenOtherWord() const { return m_bSeenOtherWord != 0; }
  bool HasPlaceholders() const { return m_bHasPlaceholders != 0; }
  std::uint32_t TextClassFlags() const { return m_ui32TextClassFlags; }
  std::uint32_t EndingPositions() const { return m_ui32EndingPositions; }
  std::uint32_t NumberWords() const { return m_ui32NumberWords; }
  std::uint64_t Mode() const { return m_ui64Mode; }
  std::int32_t FirstStreetType() const { return m_i32FirstStreetType; }
  std::int32_t FirstDirectional() const { return m_i32FirstDirectional; }
  std::int32_t FirstOther() const { return m_i32FirstOther; }
  std::int32_t LastOther() const { return m_i32LastOther; }
  std::uint32_t NumberFormClasses() const { return m_ui32NumberFormClasses; }
  bool RepeatedNumberClass() const { return m_bRepeatedNumberClass != 0; }
  const std::uint8_t* TextUsable() const { return m_abTextUsable; }
  bool SpacedNonStandard() const { return m_bSpacedNonStandard != 0; }
  bool AbbrevNonStandard() const { return m_bAbbrevNonStandard != 0; }
  bool ShortGenerated() const { return m_bShortGenerated != 0; }
  std::int32_t MainLanguage() const { return m_i32MainLanguage; }
  std::int32_t LanguageSet() const { return m_i32LanguageSet; }
  std::int32_t Country() const { return m_i32Country; }
  bool Standardize() const { return m_bStandardize != 0; }
  std::int32_t WordType() const { return m_i32WordType; }
  const std::int32_t* KindCodes() const { return m_ai32KindCodes; }
  const Text& WorkingText() const { return m_bufText; }

  // Result text k, 1 to 7: spaced, joined, short joined, abbreviation,
  // third-form, merged, merged abbreviation.
  const Text& ResultText(int k) const {
    return const_cast<WordStandardizerOf*>(this)->ResultText(k);
  }
  Text& ResultText(int k) {
    switch (k) {
      case 1: return m_bufSpaced;
      case 2: return m_bufJoined;
      case 3: return m_bufShortJoined;
      case 4: return m_bufAbbrev;
      case 5: return m_bufThirdForm;
      case 6: return m_bufMerged;
      default: return m_bufMergedAbbrev;
    }
  }

  // True when nothing was read, else when the joined text is empty.
  bool IsEmpty() const {
    if (m_aFormSets.Count() == 0 || m_bufText.Count() == 0) return true;
    return m_bufJoined.Count() == 0;
  }

  // ---- state (read by the comparison steps; written by the reading)

  ZBRL::Allocator* m_pAllocator;
  ZBRL::GrowableBuffer<FormSet*> m_aFormSets;
  Text m_bufText;
  Text m_bufSpaced;
  Text m_bufJoined;
  Text m_bufShortJoined;
  Text m_bufAbbrev;
  Text m_bufThirdForm;
  Text m_bufMerged;
  Text m_bufMergedAbbrev;
  std::uint8_t m_abTextUsable[kResultTextCount];
  std::uint8_t m_bHasDigit;
  std::uint32_t m_ui32TextLength;
  std::uint32_t m_ui32EndingPositions;
  std::uint32_t m_ui32Splits;
  std::uint32_t m_ui32NumberWords;
  std::uint32_t m_ui32NumberFormClasses;
  std::uint8_t m_bRepeatedNumberClass;
  std::int32_t m_i32FirstStreetType;
  std::int32_t m_i32FirstDirectional;
  std::int32_t m_i32FirstOther;
  std::int32_t m_i32LastOther;
  std::int32_t m_i32WordType;
  std::int32_t m_i32MainLanguage;
  std::int32_t m_i32LanguageSet;
  std::uint8_t m_bSplitCompounds;
  std::uint8_t m_bSeenKind5;
  std::uint8_t m_bSeenKind1;
  std::uint8_t m_bSeenKind3;
  std::uint8_t m_bSeenOtherWord;
  std::uint8_t m_bKeepKindCodes;
  std::uint8_t m_bStreetTypeSeen;
  std::uint8_t m_bNoStreetTypes;
  std::uint8_t m_bStandardize;
  std::uint8_t m_bDirectionalSeen;
  std::uint8_t m_bSpacedNonStandard;
  std::uint8_t m_bAbbrevNonStandard;
  std::uint8_t m_bShortGenerated;
  std::int32_t m_ai32KindCodes[kKindCodeCount];
  std::int32_t m_i32KindOrderCode;
  std::uint8_t m_bHasPlaceholders;
  std::int32_t m_i32PlaceholderWords;
  std::uint32_t m_ui32TextClassFlags;
  std::int32_t m_i32Country;
  std::int32_t m_i32LookupCountry;
  std::int32_t m_i32RuleCountry;
  Unit m_szPlaceholder[2];
  std::uint32_t m_ui32FormCount;
  std::uint64_t m_ui64Mode;
  EndingDetector m_EndingDetector;

 private:
  static std::uint64_t CheckedPosition(std::int64_t position) {
    if (position < 0) throw QV_TokenListException(3);
    return static_cast<std::uint64_t>(position);
  }

  // The form that slot k at `start` stands for: a placeholder that is not a
  // "$" word and owns no slot stands for the form of slot k one position
  // further back (never behind position 0). Null when a position on the way
  // has no slot k.
  Form* FindOwner(std::uint64_t start, std::uint64_t k) {
    std::uint64_t p = start;
    if (m_aFormSets[p]->m_ui64Count <= k) return nullptr;
    Form* owner = &m_aFormSets[p]->m_aForms[k];
    while ((owner->m_ui8Flags & (kWordFormPlaceholder | kWordFormDollarWord)) ==
               kWordFormPlaceholder &&
           (owner->m_ui8Flags & kWordFormSplitOwner) == 0 && p != 0) {
      --p;
      if (m_aFormSets[p]->m_ui64Count <= k) return nullptr;
      owner = &m_aFormSets[p]->m_aForms[k];
    }
    return owner;
  }

  void DropPositions() {
    for (std::uint64_t i = m_aFormSets.Count(); i > 0; --i) {
      m_pAllocator->Free(m_aFormSets[i - 1], sizeof(FormSet));
    }
    m_aFormSets.ReleaseStorage();
  }

  void ClearSettings() {
    std::memset(m_abTextUsable, 0, sizeof m_abTextUsable);
    m_bHasDigit = 0;
    m_ui32TextLength = m_ui32EndingPositions = m_ui32Splits = 0;
    m_ui32NumberWords = m_ui32NumberFormClasses = 0;
    m_bRepeatedNumberClass = 0;
    m_i32FirstStreetType = m_i32FirstDirectional = m_i32FirstOther = m_i32LastOther = -1;
    m_i32WordType = m_i32MainLanguage = m_i32LanguageSet = 0;
    m_bSplitCompounds = m_bSeenKind5 = m_bSeenKind1 = m_bSeenKind3 = m_bSeenOtherWord = 0;
    m_bKeepKindCodes = m_bStreetTypeSeen = m_bNoStreetTypes = m_bDirectionalSeen = 0;
    m_bSpacedNonStandard = m_bAbbrevNonStandard = m_bShortGenerated = 0;
    m_bStandardize = 1;
    std::memset(m_ai32KindCodes, 0, sizeof m_ai32KindCodes);
    m_i32KindOrderCode = 0;
    m_bHasPlaceholders = 0;
    m_i32PlaceholderWords = 0;
    m_ui32TextClassFlags = 0;
    m_i32Country = m_i32LookupCountry = m_i32RuleCountry = 0;
    m_ui32FormCount = 0;
    m_ui64Mode = 0;
  }
};

using WordStandardizer = WordStandardizerOf<std::uint8_t>;
using WordStandardizer16 = WordStandardizerOf<std::uint16_t>;
using WordStandardizer32 = WordStandardizerOf<std::uint32_t>;

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_WORDSTANDARDIZER_H
