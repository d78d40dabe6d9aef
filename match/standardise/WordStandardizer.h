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
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "match/compare/CountryLanguages.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/NumberForms.h"
#include "match/compare/TokenListComparer.h"
#include "match/standardise/CompassWords.h"
#include "match/standardise/EndingDetector.h"
#include "match/standardise/NumberPhrases.h"
#include "match/standardise/WordFormSet.h"
#include "match/standardise/WordClassification.h"
#include "match/tables/NumberFormDictionary.h"
#include "match/tables/StreetWordLookup.h"
#include "match/tables/WordForm.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Turns one address pattern into a grid of word forms and then into flat texts for comparison.
// StandardizeWord resets the object, stores the settings, copies the input and lets SplitPattern
// cut the copy at its separators; StandardizeOneWord picks a class for a word and AddForm stores
// it. RewriteKindCodes and BuildResultTexts then work on the finished positions. The steps share
// the working text, in which separators are overwritten with 0 and into which the forms point, so
// that buffer must not move while positions exist. A new reading drops the old positions, so form
// pointers handed out before it end there.
template <typename Unit>
class WordStandardizerOf {
 public:
  using Form = WordFormOf<Unit>;
  using FormSet = WordFormSetOf<Unit>;
  using Text = ZBRL::GrowableBuffer<Unit>;

  // The scalar members have no initialisers of their own, so ClearSettings gives them their first
  // values. The placeholder text is written here and not in ClearSettings, because it stays the
  // same through Reset.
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

  // A member-wise copy would hold forms that point into the other object's working text and
  // placeholder, and both objects would free the same position blocks.
  WordStandardizerOf(const WordStandardizerOf&) = delete;
  WordStandardizerOf& operator=(const WordStandardizerOf&) = delete;

  ~WordStandardizerOf() { DropPositions(); }

  // Drops the positions and empties the texts (their blocks stay); without
  // keepSettings every counter, flag and setting returns to its constructed
  // value.
  void Reset(bool keepSettings = false) {
    // The positions go together with the text, since their forms hold bare pointers into m_bufText
    // and would otherwise show the units of the next reading.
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
    // The list grows before the block is allocated, so the Append below finds its room ready and a
    // new block has a slot to own it straight away.
    m_aFormSets.Reserve(m_aFormSets.Count() + 1);
    auto* set = static_cast<FormSet*>(ZBRL::Allocate(m_pAllocator, sizeof(FormSet)));
    // No constructor runs on the block; the zero bytes stand in for one and give a form count of
    // 0. FormSet therefore has to stay a type for which all-zero bytes are a valid empty value.
    std::memset(static_cast<void*>(set), 0, sizeof(FormSet));
    m_aFormSets.Append(&set);
    return *set;
  }

  // Appends a copy of `form` to the last position: 0, or 6 when it is full.
  std::int32_t AppendToLast(const Form& form) {
    // Needs at least one position. With an empty list Count() - 1 would wrap to the largest
    // unsigned value.
    FormSet& set = *m_aFormSets[m_aFormSets.Count() - 1];
    if (!set.Append(form)) return kStandardizeSetFull;
    ++m_ui32FormCount;
    return 0;
  }

  // The placeholder form of a slot whose previous form has kind `formKind`.
  Form MakePlaceholder(std::int32_t formKind) const {
    Form form = kEmptyWordFormOf<Unit>;
    form.m_i32Length = 1;
    // The text is the object's own "$" and not a unit of the working text, so a placeholder costs
    // no room there. It stays valid as long as the object does.
    form.m_psText = m_szPlaceholder;
    form.m_i32WordClass = kWordClassPlaceholder;
    form.m_i32FormKind = formKind;
    // The standard flag keeps a placeholder from marking a result text as non-standard. The
    // first-word and "$"-word flags stay off, which is how FindOwner knows to walk past it and
    // IsPadding knows to leave it out of the texts.
    form.m_ui8Flags = kWordFormPlaceholder | kWordFormStandard;
    return form;
  }

  // Adds n placeholders to `position` behind the forms of the previous
  // position (slots count .. count + n - 1): 0, or 19 for position 0.
  std::int32_t PadWithPlaceholders(std::uint64_t position, std::uint64_t n) {
    // Position 0 has no position before it from which a placeholder could take its owner and kind.
    if (position == 0) return kStandardizeNoPrevious;
    if (position >= m_aFormSets.Count()) return 0;
    m_bHasPlaceholders = 1;
    FormSet& set = *m_aFormSets[position];
    const std::uint64_t c = set.m_ui64Count;
    for (std::uint64_t k = c; k < c + n && k < FormSet::kCapacity; ++k) {
      // The real form found here, possibly several positions back, is the one the new placeholder
      // prolongs. Nothing is added where no slot k is found, or where the walk ends on a "$" word
      // or on a placeholder at position 0.
      Form* owner = FindOwner(position - 1, k);
      if (owner == nullptr || (owner->m_ui8Flags & kWordFormPlaceholder) != 0) continue;
      // The kind comes from the directly preceding position and not from the owner, so a row of
      // placeholders hands the kind on from one to the next.
      const std::int32_t kind = m_aFormSets[position - 1]->m_aForms[k].m_i32FormKind;
      if (set.m_ui64Count >= FormSet::kCapacity) return kStandardizeSetFull;
      // The span of the owner grows by one with each placeholder behind it. A form followed by two
      // placeholders has therefore been raised by 2.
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
    // The position given is the measure. If it holds 3 forms and the next one holds 1, the next
    // one gets placeholders in slots 1 and 2. SplitPattern calls this with the first position of a
    // group whenever a reading ends, so a shorter reading is filled up behind its last word.
    const std::uint64_t c = m_aFormSets[position]->m_ui64Count;
    for (std::uint64_t p = position + 1; p < count; ++p) {
      FormSet& set = *m_aFormSets[p];
      if (set.m_ui64Count > c) return kStandardizeMisaligned;
      if (set.m_ui64Count == c) continue;
      m_bHasPlaceholders = 1;
      for (std::uint64_t k = set.m_ui64Count; k < c; ++k) {
        // Positions are filled from left to right, so p - 1 has had its own placeholders added
        // before p looks for an owner there.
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
    // StandardizeOneWord asks this before it looks for an ending. If an earlier form of the
    // position was stored without one, later forms are stored without one too; a position about to
    // be opened passes.
    for (std::uint64_t k = 0; k < set.m_ui64Count; ++k) {
      if (set.m_aForms[k].m_i32EndingLength == 0) return false;
    }
    return true;
  }

  // True when the position does not exist or holds no form; otherwise
  // whether a next position with forms exists whose forms all have `wordClass`.
  bool NextPositionAllOfClass(std::uint64_t position, std::int32_t wordClass) const {
    const std::uint64_t count = m_aFormSets.Count();
    // Splitting a directional takes two positions. A first reading may open them freely, hence
    // true here; a later reading may split only if the position after it already holds nothing but
    // directionals, otherwise its second half would land among words of another class.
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
    // The two flags are carried in and out through local bools, because the members are bytes.
    // They build up over the words of one reading, and RewriteKindCodes does nothing when both are
    // still 0 at the end.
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
    // The assertion fires only when this member is instantiated. ClassifyWordStart avoids that for
    // the wide copies by choosing its branch with if constexpr.
    static_assert(sizeof(Unit) == 1, "the working text is classified in the 8-bit copy only");
    // Subtracting from the count avoids the overflow that offset + length could have. With 10
    // units, offset 8 and length 3, the test is 3 > 2 and the word is refused as class other.
    if (offset > m_bufText.Count() || length > m_bufText.Count() - offset) {
      return kWordClassOther;
    }
    return ClassifyWord(m_bufText.Items() + offset, length, false);
  }

  // ---- reading a text

  // Reads `text` (a standardisation pattern) into positions and builds the
  // result texts. Returns a StandardizeStatus (0 done).
  std::int32_t StandardizeWord(const UniString& text, std::uint32_t& positionCount,
                               std::int32_t country, LanguageGroup languages,
                               bool splitCompounds, const std::int32_t* kindCodes,
                               bool keepKindCodes, std::uint64_t mode, bool noStreetTypes,
                               std::int32_t ruleSet) {
    // The settings have to be in place before the text is copied and split: the character map uses
    // the rule country, the lookups use the lookup country and mode, and SplitPattern starts with
    // the first kind code.
    Reset(false);
    m_ui64Mode = mode;
    // In other modes the words are stored as written, with the kind code of their segment as class
    // and without lookups or splits.
    m_bStandardize = (mode == 0 || mode == 2 || mode == 3 || mode == 5) ? 1 : 0;
    m_bSplitCompounds = splitCompounds ? 1 : 0;
    m_bKeepKindCodes = keepKindCodes ? 1 : 0;
    m_bNoStreetTypes = (noStreetTypes || (IsCanada(country) && keepKindCodes)) ? 1 : 0;
    // Three members hold the country for separate purposes: m_i32Country for word classes and
    // street words, m_i32LookupCountry for number forms, m_i32RuleCountry for the character map.
    // They start out equal.
    m_i32Country = m_i32LookupCountry = m_i32RuleCountry = country;
    m_i32MainLanguage = static_cast<std::int32_t>(languages.primaryLanguage);
    m_i32LanguageSet = static_cast<std::int32_t>(languages.languageSet);
    m_i32WordType = ruleSet;
    m_ui32TextClassFlags = text.GetClassFlags();
    // Configure takes the language members and the class flags set just above, so it cannot move
    // ahead of them.
    m_EndingDetector.Configure(static_cast<std::uint32_t>(country),
                               EndingLanguagePair{m_i32MainLanguage, m_i32LanguageSet}, ruleSet,
                               m_ui32TextClassFlags);
    for (int i = 0; i < kKindCodeCount; ++i) m_ai32KindCodes[i] = kindCodes[i];
    // The 8-bit copy cannot hold such a text, so it is refused and the object left empty. With
    // main language 64 the reading goes on, and CopyInWorkingText replaces what does not fit with
    // "_".
    if (kIsByteCopy && (m_ui32TextClassFlags & kTextAboveLatin1) != 0 && m_i32MainLanguage != 64) {
      Reset(false);
      return kStandardizeAboveLatin1;
    }
    CopyInWorkingText(text);

    const std::int32_t status = SplitPattern();
    if (status != 0) {
      // These two statuses keep the positions read so far and report their number, although the
      // result texts stay empty. After another failure the object is reset and positionCount is
      // left as the caller passed it.
      if (status != kStandardizeSixthSegment && status != kStandardizeFourthAlternative) {
        Reset(false);
      } else {
        positionCount = static_cast<std::uint32_t>(m_aFormSets.Count());
      }
      return status;
    }
    positionCount = static_cast<std::uint32_t>(m_aFormSets.Count());
    // The kind codes can be rewritten only now, since SplitPattern reads them segment by segment
    // and the rewriting needs the classes of the finished positions.
    RewriteKindCodes();
    // One digit anywhere in the input makes the seven texts unusable from the start.
    // BuildResultTexts then clears flags or copies one to another, but does not raise one by
    // itself.
    for (std::uint8_t& usable : m_abTextUsable) usable = m_bHasDigit ? 0 : 1;
    BuildResultTexts();
    return (m_aFormSets.Count() != 0 && m_bufText.Count() != 0 && m_bufJoined.Count() != 0)
               ? 0
               : kStandardizeEmpty;
  }

  // StandardizeWord with the kind codes of a street written as pre-type,
  // pre-directional, name, post-directional and post-type segments.
  std::int32_t StandardizeWithStreetKinds(const UniString& text, std::uint32_t& positionCount,
                                          std::int32_t country, LanguageGroup languages,
                                          bool splitCompounds, bool keepKindCodes,
                                          std::uint64_t mode, std::int32_t ruleSet) {
    const std::uint32_t n = text.GetUnitLength();
    const char16_t* units = text.GetUnits();
    const bool endsWithBreak = n != 0 && units[n - 1] == u'_';
    // The outer segments count as types only if the text has at least 4 units and does not end in
    // "_"; the first one also needs a text that does not begin with "_". For "__MAIN__ST" the
    // first code is 9 and the fifth is 1; for "AV__MAIN_" they are 9 and 0.
    const bool pretype = !(n < 4 || units[0] == u'_' || endsWithBreak);
    const bool posttype = n >= 4 && !endsWithBreak;
    // The code 0 in the third place leaves the name to be classified by lookup. The non-zero codes
    // are taken as the word class directly.
    const std::int32_t codes[kKindCodeCount] = {pretype ? 1 : 9, 3, 0, 3, posttype ? 1 : 0, 0, 0, 0};
    return StandardizeWord(text, positionCount, country, languages, splitCompounds, codes,
                           keepKindCodes, mode, false, ruleSet);
  }

  // StandardizeWithStreetKinds in mode 0 (country endings split) when
  // endingSwitch is set, else mode 5.
  std::int32_t StandardizeWithEndingSwitch(const UniString& text, std::uint32_t& positionCount,
                                           std::int32_t country, LanguageGroup languages,
                                           bool splitCompounds, bool keepKindCodes,
                                           bool endingSwitch, std::int32_t ruleSet) {
    // Modes 0 and 5 both standardise. They differ in the test for country endings in
    // StandardizeOneWord, which runs in mode 0, and in the mode handed to the number phrase
    // lookup.
    return StandardizeWithStreetKinds(text, positionCount, country, languages, splitCompounds,
                                      keepKindCodes, endingSwitch ? 0 : 5, ruleSet);
  }

  // Stores one form at `position` (at most one beyond the last): 0, 2, 6,
  // or a placeholder status.
  std::int32_t AddForm(std::uint64_t start, std::int64_t length, std::uint64_t position,
                       std::uint64_t column, const NumberFormInfo& numberForm,
                       std::int32_t wordClass, std::int32_t formKind, std::uint32_t flags,
                       std::int32_t endingLength, std::uint64_t endingStart) {
    Unit* text = m_bufText.Items();
    // An empty word stores nothing and still succeeds. SplitPattern notices through the unchanged
    // form count and does not move to a new column.
    if (text[start] == 0 && (flags & kWordFormPlaceholder) == 0) return 0;
    // A position equal to the count opens the next position, and anything beyond that is refused
    // below. The ending is counted here, so m_ui32EndingPositions counts positions opened by a
    // form with an ending, not the forms that have one.
    if (position == m_aFormSets.Count()) {
      AppendPosition();
      if (endingLength != 0) ++m_ui32EndingPositions;
    }
    if (position >= m_aFormSets.Count()) return kStandardizeNoPosition;
    FormSet& set = *m_aFormSets[position];
    // Fills the slots before `column`, so that the form lands in the slot of its reading. With
    // column 2 and one form present, a placeholder goes to slot 1 and the form to slot 2. Position
    // 0 is exempt because it has nothing to take placeholders from.
    if (column != 0 && position != 0 && set.m_ui64Count < column) {
      const std::int32_t status = PadWithPlaceholders(position, column - set.m_ui64Count);
      if (status != 0) return status;
    }
    if (set.m_ui64Count >= FormSet::kCapacity) return kStandardizeSetFull;
    // BuildResultTexts relies on these flags to decide whether the abbreviation and third-form
    // texts are built. They are set by kinds 1, 3 and 5; the variants 2, 4 and 6 do not set them
    // here.
    if (formKind == 5) m_bSeenKind5 = 1;
    if (formKind == 3) m_bSeenKind3 = 1;
    if (formKind == 1) m_bSeenKind1 = 1;
    if (wordClass == kWordClassOther20 || wordClass == kWordClassOther) m_bSeenOtherWord = 1;

    Form form = kEmptyWordFormOf<Unit>;
    form.m_i32Length = static_cast<std::int32_t>(length);
    form.m_psText = text + start;
    form.m_i32FormKind = formKind;
    form.m_DictEntry = numberForm;
    // 255 means that no earlier slot holds the same text. Slot numbers stay below 12, so the value
    // cannot be mistaken for one.
    form.m_ui8SameTextAs = 255;
    // A "$" written in the text itself becomes a placeholder with a mark of its own. Its class
    // overrides the one passed in, and the counter tells SplitPattern that spans have to be
    // updated at the end of the run.
    if (length == 1 && text[start] == static_cast<Unit>('$')) {
      flags |= kWordFormPlaceholder | kWordFormDollarWord;
      wordClass = kWordClassPlaceholder;
      m_bHasPlaceholders = 1;
      ++m_i32PlaceholderWords;
    } else if (set.m_ui64Count == 0) {
      if (wordClass == kWordClassNumberForm) {
        // Two neighbouring positions that both begin with a number of the same number class set
        // the flag. Numbers with another word between them do not.
        if (m_ui32NumberWords != 0 && position != 0) {
          const FormSet& previous = *m_aFormSets[position - 1];
          if (previous.m_ui64Count != 0 &&
              previous.m_aForms[0].m_i32WordClass == kWordClassNumberForm &&
              previous.m_aForms[0].m_DictEntry.m_i32NumberClass == numberForm.m_i32NumberClass) {
            m_bRepeatedNumberClass = 1;
          }
        }
        ++m_ui32NumberWords;
        m_ui32NumberFormClasses |= static_cast<std::uint32_t>(numberForm.m_i32NumberClass);
      }
    } else if ((flags & kWordFormRepeated) != 0) {
      form.m_ui8SameTextAs = 0;
    } else {
      for (std::uint64_t k = 0; k < set.m_ui64Count; ++k) {
        const Form& earlier = set.m_aForms[k];
        // The length is tested first, which keeps memcmp within both texts. The earliest equal
        // slot is recorded; the repeated form is stored all the same, because its slot is needed
        // to keep the readings aligned.
        if (earlier.m_i32Length == length &&
            std::memcmp(earlier.m_psText, text + start, static_cast<std::size_t>(length) * sizeof(Unit)) == 0) {
          form.m_ui8SameTextAs = static_cast<std::uint8_t>(k);
          flags |= kWordFormRepeated;
          break;
        }
      }
    }
    form.m_i32WordClass = wordClass;
    form.m_ui8Flags = static_cast<std::uint8_t>(flags);
    form.m_i32EndingLength = endingLength;
    form.m_psEnding = endingLength != 0 ? text + endingStart : nullptr;
    // Written without Append because the capacity was tested above. The padding before that test
    // may have used up slots, so the test has to stay behind it.
    set.m_aForms[set.m_ui64Count++] = form;
    ++m_ui32FormCount;
    return 0;
  }

  // One word of the pattern: its class, the class rules and its forms.
  std::int32_t StandardizeOneWord(std::uint64_t start, std::uint64_t& separatorPosition,
                                  std::int64_t length, Unit& separator, std::uint64_t& position,
                                  std::uint32_t flags, std::uint64_t column, bool& inBracket,
                                  std::int32_t kindCode, std::int32_t formKind) {
    Unit* text = m_bufText.Items();
    if (text[start] == 0) return 0;
    NumberFormInfo info = kNumberFormNotFound;
    // Without standardisation the kind code goes in as the word class, whatever it is, and the
    // entry stays "not found".
    if (m_bStandardize == 0) {
      return AddForm(start, length, position, column, info, kindCode, formKind, flags, 0, start);
    }
    std::int32_t wordClass = kindCode;
    if (kindCode == 0) {
      // A position that already holds a form passes its class on to the later forms, so
      // alternatives of one word are not classified again and agree in class.
      const bool opened = position < m_aFormSets.Count() && m_aFormSets[position]->m_ui64Count != 0;
      if (opened) {
        const Form& first = m_aFormSets[position]->m_aForms[0];
        wordClass = first.m_i32WordClass;
        if (wordClass == kWordClassNumberForm) {
          // Kinds 5 and 6 in a number position skip the lookup and are marked as repeating slot 0.
          if (formKind == 5 || formKind == 6) {
            return AddForm(start, length, position, column, info, wordClass, formKind,
                           flags | kWordFormRepeated, 0, start);
          }
          if (LookupNumberFormAt(start, length, flags, info)) {
            return AddForm(start, length, position, column, info, wordClass, formKind, flags, 0,
                           start);
          }
          // A bracketed alternative that is no number form itself borrows the entry of the first
          // form, but with kind and class set to "other", so that it is not taken for the same
          // sort of number.
          if (inBracket) {
            info = first.m_DictEntry;
            info.m_i32NumberKind = NF_OTHER;
            info.m_i32NumberClass = kNumberClassOther;
            return AddForm(start, length, position, column, info, wordClass, formKind, flags, 0,
                           start);
          }
        }
      } else {
        // The lookup receives the word's end, length and separator by reference and may move them.
        // SplitPattern resumes from the separator position it gets back, so a phrase that runs
        // over several words is not read twice.
        if (LookupNumberPhraseAt(start, separatorPosition, length, separator, flags, inBracket,
                                 info)) {
          return AddForm(start, length, position, column, info, kWordClassNumberForm, formKind,
                         flags, 0, start);
        }
        if (length == 1 && IsRomanNumeralLetter(text[start])) flags |= kWordFormRomanLetter;
        wordClass = ClassifyWordStart(start, length);
      }
    }

    // These members hold position numbers and -1 means none yet, so 0 is a real answer. The first
    // ones are written once, while m_i32LastOther moves on with each further word.
    if (wordClass == kWordClassStreetType && m_i32FirstStreetType == -1) {
      m_i32FirstStreetType = static_cast<std::int32_t>(position);
    }
    if (wordClass == kWordClassDirectional && m_i32FirstDirectional == -1) {
      m_i32FirstDirectional = static_cast<std::int32_t>(position);
    }
    if (wordClass == kWordClassOther20 || wordClass == kWordClassNumberForm ||
        wordClass == kWordClassOther) {
      if (m_i32FirstOther == -1) m_i32FirstOther = static_cast<std::int32_t>(position);
      m_i32LastOther = static_cast<std::int32_t>(position);
    }

    // When the rule takes the word it has stored the forms or set a status itself, so the steps
    // below must not store the word again.
    if (IsCanada(m_i32Country) &&
        (wordClass == kWordClassStreetType || wordClass == kWordClassDirectional)) {
      std::int32_t status = 0;
      if (StreetWordRule(start, length, position, status)) return status;
    }

    // Cuts the ordinal ending from a number that the lookups left in class other: "125TH" becomes
    // "125" with length 3. The length test comes first, so the two index reads stay inside the
    // word and at least one unit precedes "TH".
    if (wordClass == kWordClassOther && length >= 3 && IsDigitUnit(text[start]) &&
        text[start + length - 2] == 'T' && text[start + length - 1] == 'H') {
      bool digits = true;
      for (std::int64_t i = 0; i < length - 2; ++i) digits = digits && IsDigitUnit(text[start + i]);
      if (digits) {
        // Both units become 0, so the shortened word is 0-terminated as well. separatorPosition
        // stays where it was, and reading resumes behind the old word end.
        text[start + length - 2] = 0;
        text[start + length - 1] = 0;
        length -= 2;
      }
    }

    if (wordClass == kWordClassDirectional && length >= 2 && m_bSplitCompounds != 0 &&
        NextPositionAllOfClass(position, kWordClassDirectional)) {
      std::int64_t split = 0;
      // Two units split in the middle, so "NW" gives "N" and "W". Longer words split where the
      // compass table says, and stay whole when it has no entry.
      if (length == 2) {
        if (m_ui32Splits <= kSplitLimit) split = 1;
      } else {
        const CompassSplitEntry& entry = FindCompassPrefix(
            text + start, length, m_i32MainLanguage, (flags & kWordFormStandard) != 0);
        if (entry.text != nullptr && m_ui32Splits + 2 <= kSplitLimit) split = entry.split;
      }
      // Tests beforehand for the room that InsertZeroAt needs. With no room left the word is not
      // split and goes on as an ordinary directional.
      if (split > 0 && m_bufText.Count() < m_bufText.Capacity()) {
        return SplitCompass(start, separatorPosition, length, separator, position, flags, column,
                            info, formKind, split);
      }
    }

    std::int32_t endingLength = 0;
    // Words that begin below 'A', such as those starting with a digit, are not searched for an
    // ending. The limit is shared with the compass splits through m_ui32Splits.
    if (m_ui32Splits + 2 <= kSplitLimit && text[start] >= static_cast<Unit>('A') &&
        AllFormsHaveEnding(position)) {
      std::int32_t family = 0;
      if (m_i32MainLanguage == 64) {
        if (wordClass == kWordClassOther20 || wordClass == kWordClassOther) {
          endingLength = m_EndingDetector.DetectRuleSetEnding(text + start, length, family);
        }
      } else if (m_ui64Mode == 0 && m_EndingDetector.HasCountryEndings() &&
                 (wordClass == kWordClassKnown || wordClass == kWordClassOther20 ||
                  wordClass == kWordClassOther)) {
        endingLength = m_EndingDetector.DetectCountryEnding(text + start, length);
      }
      // At least three units must stand before the ending. A word of 8 with an ending of 4 passes
      // because 8 >= 7; a word of 6 does not, and counts as having no ending.
      if (endingLength != 0 && length >= endingLength + 3) {
        // Word type 3 is replaced by the family of the ending that was found. Once another value
        // stands there, later endings leave it alone.
        if (m_i32MainLanguage == 64 && m_i32WordType == 3) m_i32WordType = family;
        ++m_ui32Splits;
      } else {
        endingLength = 0;
      }
    }
    // The form keeps its full length and the ending is recorded as a pointer to its tail. A word
    // at 10 with length 8 and an ending of 4 gets the ending start 14.
    return AddForm(start, length, position, column, info, wordClass, formKind, flags, endingLength,
                   start + static_cast<std::uint64_t>(length - endingLength));
  }

  // ---- comparison steps (FormSetComparison.h)

  // Compares the forms of `position` with those of `otherPosition` of
  // `other`: true on the first matching pair in slot order, with its slots,
  // score and match kind (6 street-word group or identical text, 7 number
  // forms); sets the match flags it finds in `matchFlags`. `processMode`
  // chooses the number-form table for CAN. QV_TokenListException 3 for a
  // position outside either object.
  bool CompareFormSets(std::int64_t position, const WordStandardizerOf& other,
                       std::int64_t otherPosition, std::int32_t& outFirstSlot,
                       std::int32_t& outSecondSlot, std::int32_t& outScore, std::int32_t& outKind,
                       TokenListComparerText& matchFlags, bool onlyStandard,
                       std::int32_t processMode) const;

  // Offset in units of `needle`'s text inside the form at (position, slot);
  // -1 when not found or out of range.
  std::int32_t FindInForm(const Form& needle, std::int64_t position, std::int64_t slot) const;

  // Where the other object's spaced text (third-form text when asked and
  // present) starts inside this one's: 0 with the offset (-1 none) and
  // whether it starts a word; 8 when the other text is empty.
  std::int32_t FindResultTextIn(const WordStandardizerOf& other, std::int32_t& outOffset,
                                bool& outAtWordStart, bool useThirdForms) const;

  // Sets outFlag when a blank follows the first `offset` non-blank units of
  // the spaced text (counted over the words before it). Returns 0.
  std::int32_t IsBlankAfterWord(std::int32_t offset, bool& outFlag, bool useThirdForms) const;

  // ---- accessors

  std::uint64_t PositionCount() const { return m_aFormSets.Count(); }

  // Bounds-tested reads of one form, as the comparison steps make them:
  // QV_TokenListException 3 for a position outside the list (also a
  // negative one), 4 for a slot outside the position.
  const Form& TokenAt(std::uint32_t position, std::uint32_t slot) const {
    return QV::TokenAt(*this, position, slot);
  }
  std::uint32_t LengthAt(std::uint32_t position, std::uint32_t slot) const {
    return QV::LengthAt(*this, position, slot);
  }
  std::int32_t WordClassAt(std::int32_t position, std::int32_t slot) const {
    return QV::WordClassAt(*this, position, slot);
  }
  std::int32_t AlternativeCount(std::uint32_t position) const {
    return QV::AlternativeCount(*this, position);
  }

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
  // The signed overloads refuse a negative number before the cast to unsigned and then share the
  // bounds tests of the unsigned ones.
  std::uint64_t GetFormCount(std::int64_t position) const {
    return GetFormCount(CheckedPosition(position));
  }
  const FormSet& GetFormSet(std::int64_t position) const {
    return GetFormSet(CheckedPosition(position));
  }
  const Form* GetForm(std::int64_t position, std::int64_t slot) const {
    const std::uint64_t p = CheckedPosition(position);
    // A negative slot is refused before the upper bound of the position is tested, so slot -1
    // gives error 4 even for a position beyond the list.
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
    // The cast lets both versions share one switch. The reference goes out as const, so callers
    // cannot change the text through it.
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
      // A number outside 1 to 6 ends here as well, so a wrong k is not reported but yields the
      // merged abbreviation.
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
  // Owns the blocks made by AppendPosition. Growing the list moves these pointers and not the sets
  // behind them, so references to a set survive the opening of further positions.
  ZBRL::GrowableBuffer<FormSet*> m_aFormSets;
  // Holds the mapped input plus a closing "_" and 0. Words end at a 0 unit written over their
  // separator, so after the split this is no longer the readable input.
  Text m_bufText;
  Text m_bufSpaced;
  Text m_bufJoined;
  Text m_bufShortJoined;
  Text m_bufAbbrev;
  Text m_bufThirdForm;
  Text m_bufMerged;
  Text m_bufMergedAbbrev;
  // Entry k - 1 belongs to ResultText(k).
  std::uint8_t m_abTextUsable[kResultTextCount];
  std::uint8_t m_bHasDigit;
  // The number of units including the closing "_" and 0, taken before compass splits insert
  // further units.
  std::uint32_t m_ui32TextLength;
  std::uint32_t m_ui32EndingPositions;
  // Counts compass splits and detected endings together; both are measured against kSplitLimit.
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
  // First the caller's code for each segment; after a successful reading possibly the order of
  // classes that RewriteKindCodes found.
  std::int32_t m_ai32KindCodes[kKindCodeCount];
  std::int32_t m_i32KindOrderCode;
  std::uint8_t m_bHasPlaceholders;
  std::int32_t m_i32PlaceholderWords;
  std::uint32_t m_ui32TextClassFlags;
  std::int32_t m_i32Country;
  std::int32_t m_i32LookupCountry;
  std::int32_t m_i32RuleCountry;
  Unit m_szPlaceholder[2];
  // Counts placeholders too. SplitPattern compares the value before and after a word to see
  // whether something was stored.
  std::uint32_t m_ui32FormCount;
  std::uint64_t m_ui64Mode;
  EndingDetector m_EndingDetector;

 private:
  static constexpr bool kIsByteCopy = sizeof(Unit) == 1;

  const Text& SpacedTextFor(bool useThirdForms) const;
  static constexpr std::uint32_t kTextAboveLatin1 = 0x200000;
  // A directional of two units may split while the count is at most 19, which allows 20 splits.
  // Longer directionals and endings need a count of at most 17.
  static constexpr std::uint32_t kSplitLimit = 19;
  // Room kept behind the working text for the units that compass splits
  // insert (at most one per split, kSplitLimit + 1 splits), so that an
  // insert never moves the text that the forms point into.
  static constexpr std::uint64_t kInsertRoom = kSplitLimit + 2;
  // Units of a street-word reference number that the wide copies read.
  static constexpr std::size_t kReferenceUnits = 33;

  static bool IsDigitUnit(Unit u) { return u >= '0' && u <= '9'; }
  // The hyphen is missing on purpose from this list, because SplitPattern first has to try a
  // hyphenated word as one number.
  static bool IsWordSeparator(Unit u) {
    return u == ' ' || u == '~' || u == '.' || u == '\'' || u == '^' || u == '|' || u == '(' ||
           u == ')' || u == '_';
  }

  // The input in the copy's units, the character map (8-bit), "_" and a 0
  // unit; room is reserved for the compass splits' inserts.
  void CopyInWorkingText(const UniString& text) {
    const char16_t* units = text.GetUnits();
    const std::uint32_t n = text.GetUnitLength();
    // n units, the closing "_" and 0, and 21 units for inserts are reserved at once. If the buffer
    // grew later, the pointers in stored forms would dangle.
    m_bufText.Reserve(std::uint64_t{n} + 2 + kInsertRoom);
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t c = units[i];
      // A surrogate pair is joined into one code point in the 8-bit and 32-bit copies, while the
      // 16-bit copy keeps both halves. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, which
      // is one unit in the 32-bit copy and a single "_" in the 8-bit one.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 &&
          units[i + 1] <= 0xDFFF && !std::is_same_v<Unit, std::uint16_t>) {
        c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
        ++i;
      }
      Unit u = static_cast<Unit>(c);
      if (kIsByteCopy && c > 0xFF) u = static_cast<Unit>('_');
      m_bufText.Append(&u);
    }
    if constexpr (kIsByteCopy) MapCharacters(m_bufText.Items(), m_bufText.Count(), m_i32RuleCountry);
    // The added "_" closes the last word and segment like a written one, so SplitPattern needs no
    // special step at the end of the text. The 0 behind it is not visited by its loop.
    const Unit end[2] = {static_cast<Unit>('_'), 0};
    m_bufText.Append(&end[0]);
    m_bufText.Append(&end[1]);
    m_ui32TextLength = static_cast<std::uint32_t>(m_bufText.Count());
  }

  // Inserts a 0 unit at `at` when the reserved room allows it.
  bool InsertZeroAt(std::uint64_t at) {
    // Moves the tail up by one unit without growing the buffer. Forms stored earlier belong to
    // words in front of `at`, so their text does not shift.
    const std::uint64_t count = m_bufText.Count();
    if (count >= m_bufText.Capacity() || at > count) return false;
    Unit* text = m_bufText.Items();
    std::memmove(text + at + 1, text + at, static_cast<std::size_t>(count - at) * sizeof(Unit));
    text[at] = 0;
    m_bufText.SetCount(count + 1);
    return true;
  }

  std::int32_t SplitCompass(std::uint64_t start, std::uint64_t& separatorPosition,
                            std::int64_t length, Unit separator, std::uint64_t& position,
                            std::uint32_t flags, std::uint64_t column, const NumberFormInfo& info,
                            std::int32_t formKind, std::int64_t split) {
    Unit* text = m_bufText.Items();
    // Take "NW" at 5 with its separator at 7. The separator is put back, the 0 goes in at 6, and
    // "W" and the separator move to 7 and 8. "N" is stored from 5, the separator at 8 becomes 0
    // again, and "W" is stored from 5 + 1 + 1 = 7 in the next position.
    text[separatorPosition] = separator;
    if (!InsertZeroAt(start + static_cast<std::uint64_t>(split))) return kStandardizeSetFull;
    text = m_bufText.Items();
    ++separatorPosition;
    ++m_ui32Splits;
    const std::int32_t status = AddForm(start, split, position, column, info,
                                        kWordClassDirectional, formKind, flags, 0, start);
    if (status != 0) return status;
    text[separatorPosition] = 0;
    // Both references are advanced for the caller, which continues behind the second half and
    // takes its position as the current one.
    ++position;
    return AddForm(start + static_cast<std::uint64_t>(split) + 1, length - split, position, column,
                   info, kWordClassDirectional, formKind, flags, 0, start);
  }

  bool LookupNumberFormAt(std::uint64_t start, std::int64_t length, std::uint32_t flags,
                          NumberFormInfo& info) const {
    if constexpr (kIsByteCopy) {
      return LookupNumberForm(m_i32LookupCountry, m_bufText.Items() + start,
                              static_cast<std::uint32_t>(length), flags, info);
    } else {
      (void)start, (void)length, (void)flags;
      // The wide copies have no number lookup and report "not found", so their number words go on
      // to ordinary classification.
      info = kNumberFormNotFound;
      return false;
    }
  }

  bool LookupNumberPhraseAt(std::uint64_t start, std::uint64_t& end, std::int64_t& length,
                            Unit& separator, std::uint32_t& flags, bool& inBracket,
                            NumberFormInfo& info) {
    if constexpr (kIsByteCopy) {
      // The lookup works with a 32-bit length, so the value goes through a local and is written
      // back, since the phrase may have changed it.
      std::uint32_t n = static_cast<std::uint32_t>(length);
      const bool found = LookupNumberPhrase(
          NumberPhraseContext{m_i32LookupCountry, m_i32Country, m_ui64Mode}, m_bufText, start, end,
          n, separator, flags, inBracket, info);
      length = n;
      return found;
    } else {
      (void)start, (void)end, (void)length, (void)separator, (void)flags, (void)inBracket;
      info = kNumberFormNotFound;
      return false;
    }
  }

  bool IsRomanNumeralLetter(Unit u) const {
    if constexpr (!kIsByteCopy) {
      (void)u;
      return false;
    } else {
      using namespace Country;
      // The result depends on the country as well as the letter: a single "L" counts for kDEU but
      // not for kFRA. Countries not listed have no such letters.
      switch (m_i32Country) {
        case kBEL: case kCAN: case kCHE: case kFRA:
          return u == 'I' || u == 'V' || u == 'X';
        case kARG: case kAUT: case kBOL: case kBRA: case kCHL: case kCOL: case kCRI: case kCUB:
        case kDEU: case kDOM: case kECU: case kESP: case kGTM: case kGUY: case kHND: case kHTI:
        case kITA: case kMEX: case kNIC: case kPAN: case kPER: case kPRT: case kPRY: case kSLV:
        case kURY: case kVEN:
          return u == 'I' || u == 'L' || u == 'V' || u == 'X';
        default:
          return false;
      }
    }
  }

  std::int32_t ClassifyWordStart(std::uint64_t start, std::int64_t length) {
    if constexpr (kIsByteCopy) {
      return ClassifyWordAt(start, static_cast<std::uint32_t>(length));
    } else {
      // The wide copies go by the 0 that ends the word and not by the length, so the separator
      // must already be overwritten when this is called.
      return ClassifyWordWithCountry(start);
    }
  }

 public:
  // The class of a word given as a string: conversion pass 0, the country's
  // alpha-3 code appended, the Latin-1 key classified; 8 when the key does
  // not fit Latin-1 or 27 bytes.
  std::int32_t ClassifyTextWithCountry(UniString text) {
    // The text is taken by value because the conversion and the appended code change it.
    text.ApplyConversionPass(0, m_i32Country);
    const std::string_view code = CountryAlpha3Code(m_i32Country);
    text.AppendAsciiN(code.size() == 3 ? code.data() : "$$$", 3);
    const std::uint32_t n = text.GetUnitLength();
    // The limit includes the three code units, so 24 units of word still fit and 25 give class
    // other. The length is measured after the conversion, which may have changed it.
    constexpr std::uint32_t kLongestKey = 27;
    if (n > kLongestKey) return kWordClassOther;
    std::uint8_t key[kLongestKey + 1];
    for (std::uint32_t i = 0; i < n; ++i) {
      if (text.GetUnits()[i] > 0xFF) return kWordClassOther;
      key[i] = static_cast<std::uint8_t>(text.GetUnits()[i]);
    }
    key[n] = 0;
    return ClassifyWord(key, n, true);
  }

  // The class of the 0-terminated word at `start` of the working text.
  std::int32_t ClassifyWordWithCountry(std::uint64_t start) {
    const Unit* text = m_bufText.Items();
    std::u16string units;
    for (std::uint64_t i = start; i < m_bufText.Count() && text[i] != 0; ++i) {
      const std::uint32_t c = text[i];
      // Turns a 32-bit unit back into the surrogate pair it was joined from, since UniString works
      // on 16-bit units: 0x1F600 becomes D83D DE00.
      if (c >= 0x10000) {
        units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      } else {
        units.push_back(static_cast<char16_t>(c));
      }
      // Stops collecting a very long word early. It gets the same class that the key limit gives
      // to words too long for it.
      if (units.size() > 64) return kWordClassOther;
    }
    return ClassifyTextWithCountry(
        UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size())));
  }

 private:
  // Canadian street words of class 1 and 3: a reference "@n" or a lookup.
  // True when the word was handled (status set).
  bool StreetWordRule(std::uint64_t start, std::int64_t length, std::uint64_t position,
                      std::int32_t& status) {
    const Unit* text = m_bufText.Items();
    if (text[start] == static_cast<Unit>('@')) {
      // Set in advance, so that the early returns below report a failed reference. It becomes 0
      // when the expansion succeeds.
      status = kStandardizeStreetWordReference;
      std::int64_t n = 0;
      if constexpr (kIsByteCopy) {
        n = ReadReferenceNumber(text + start + 1, length - 1);
      } else {
        // Units are copied so that one above 0xFF can be refused. The array starts as zeros and
        // has one unit to spare, so the digits end at a 0 even for a short reference.
        Unit copy[kReferenceUnits + 1] = {};
        for (std::size_t i = 0; i < kReferenceUnits && static_cast<std::int64_t>(i) + 1 < length; ++i) {
          if (text[start + 1 + i] > 0xFF) return true;
          copy[i] = text[start + 1 + i];
        }
        n = ReadReferenceNumber(copy, static_cast<std::int64_t>(kReferenceUnits));
      }
      if (n <= 0) return true;
      if (position == m_aFormSets.Count()) AppendPosition();
      if constexpr (kIsByteCopy) {
        if (position >= m_aFormSets.Count()) return true;
        // The expansion updates the kind flags through bools and the members are bytes. They are
        // written back whether or not it succeeded.
        bool seen1 = m_bSeenKind1 != 0, seen3 = m_bSeenKind3 != 0, seen5 = m_bSeenKind5 != 0;
        const StreetWordExpansion result = ExpandStreetWord(
            m_i32Country, static_cast<std::int32_t>(n), *m_aFormSets[position], seen1, seen3, seen5);
        m_bSeenKind1 = seen1, m_bSeenKind3 = seen3, m_bSeenKind5 = seen5;
        if (result == kStreetWordExpanded) {
          // Raised by one whatever the expansion stored; SplitPattern just needs to see that the
          // count has changed.
          ++m_ui32FormCount;
          status = 0;
        }
      }
      return true;
    }
    if constexpr (kIsByteCopy) {
      Form found = kEmptyWordFormOf<Unit>;
      // A word the street table does not know goes back to StandardizeOneWord, which carries on
      // with its other rules.
      if (!LookupStreetWord(m_i32Country, text + start, static_cast<std::uint32_t>(length), found)) {
        return false;
      }
      // Unlike AddForm, this sets a flag for the variant kinds 2, 4 and 6 as well.
      if (found.m_i32FormKind == 1 || found.m_i32FormKind == 2) m_bSeenKind1 = 1;
      if (found.m_i32FormKind == 3 || found.m_i32FormKind == 4) m_bSeenKind3 = 1;
      if (found.m_i32FormKind == 5 || found.m_i32FormKind == 6) m_bSeenKind5 = 1;
      if (position == m_aFormSets.Count()) AppendPosition();
      status = 0;
      if (position >= m_aFormSets.Count()) {
        status = kStandardizeNoPosition;
      } else if (!m_aFormSets[position]->Append(found)) {
        status = kStandardizeSetFull;
      } else {
        ++m_ui32FormCount;
      }
      return true;
    }
    return false;
  }

  // The decimal number of the digits that begin `units` (at most `length`),
  // saturated above the largest key index; 0 when there is no digit.
  static std::int64_t ReadReferenceNumber(const Unit* units, std::int64_t length) {
    constexpr std::int64_t kSaturated = 1000;
    std::int64_t n = 0;
    for (std::int64_t i = 0; i < length && IsDigitUnit(units[i]); ++i) {
      // Clamping at each step keeps a long row of digits from overflowing. "12A" gives 12; "99999"
      // runs 9, 99, 999, 1000, 1000.
      n = std::min<std::int64_t>(n * 10 + (units[i] - '0'), kSaturated);
    }
    return n;
  }
  // Form kind state after "^": 0 to 1, 1 and 2 to 3, 3 and 4 to 5; false on
  // a fourth alternative.
  static bool NextAlternative(std::int32_t& state) {
    if (state >= 5) return false;
    // SplitPattern begins at 1, so "^" leads to 3 and then to 5, and a third "^" in the group
    // fails. A variant falls back to its pair first: 2 goes to 3 and 4 to 5.
    state = state <= 0 ? 1 : (state <= 2 ? 3 : 5);
    return true;
  }
  static void NextVariant(std::int32_t& state) {
    // Moves from the odd kind to the even one beside it and stays there, so "A|B|C" gets the kinds
    // 1, 2, 2.
    if (state == 1 || state == 3 || state == 5) ++state;
  }

  // Raises the span of the forms that stand before "$" words, in `column`
  // of the positions first .. last.
  void UpdatePlaceholderSpans(std::uint64_t first, std::uint64_t last, std::uint64_t column) {
    std::uint32_t pending = 0;
    Form* lastReal = nullptr;
    for (std::uint64_t p = first; p <= last && p < m_aFormSets.Count(); ++p) {
      FormSet& set = *m_aFormSets[p];
      if (column >= set.m_ui64Count) continue;
      Form& form = set.m_aForms[column];
      if ((form.m_ui8Flags & kWordFormDollarWord) != 0) {
        // "$" words wait here until the next real form in the column takes them over. In "$ $
        // MAIN" the span of MAIN grows by 2, and in "A $ B" it is B that gains 1.
        ++pending;
        continue;
      }
      if ((form.m_ui8Flags & kWordFormPlaceholder) != 0) continue;
      form.m_ui8Span = static_cast<std::uint8_t>(form.m_ui8Span + pending);
      pending = 0;
      lastReal = &form;
    }
    // "$" words at the end of the run have no form behind them and go to the last real one, so
    // "MAIN $" adds 1 to MAIN. A run made up of "$" words alone changes nothing.
    if (pending != 0 && lastReal != nullptr) {
      lastReal->m_ui8Span = static_cast<std::uint8_t>(lastReal->m_ui8Span + pending);
    }
  }

  // Splits the working text into positions and forms.
  std::int32_t SplitPattern() {
    // `position` moves with the words, `groupFirst` is where alternatives go back to, `column` is
    // the slot of the current reading and `state` its form kind. In "A|B^C D", A, B and C take
    // slots 0 to 2 of position 0 with kinds 1, 2 and 3. D has column 2, so position 1 first gets
    // two placeholders, which prolong A and B.
    std::uint64_t wordStart = 0;
    std::uint64_t position = 0, groupFirst = 0, column = 0;
    std::int32_t state = 1, segment = 0;
    std::int32_t kindCode = m_ai32KindCodes[0];
    bool inBracket = false;
    std::int32_t placeholderWords = m_i32PlaceholderWords;
    auto startGroup = [&](std::uint64_t at) {
      groupFirst = position = at;
      column = 0;
      state = 1;
    };
    auto checkBracket = [&](Unit separator) -> std::int32_t {
      // Brackets do not nest: a "(" inside an open bracket is refused in the loop before it gets
      // here.
      if (separator == '(') inBracket = true;
      if (separator == ')') {
        if (!inBracket) return kStandardizeUnopenedBracket;
        inBracket = false;
      }
      return 0;
    };
    // The count is read again in each round, because a compass split lengthens the text while the
    // loop runs.
    for (std::uint64_t i = 0; i + 1 < m_bufText.Count(); ++i) {
      Unit* text = m_bufText.Items();
      Unit separator = text[i];
      if (IsDigitUnit(separator)) m_bHasDigit = 1;
      bool numberAdded = false;
      std::uint32_t formsBefore = m_ui32FormCount;
      // Under a given kind code, or without standardisation, the hyphen is an ordinary unit of the
      // word.
      if (separator == '-' && m_bStandardize != 0 && kindCode == 0) {
        std::uint64_t j = i + 1;
        // Looks ahead to the real end of the hyphenated word, passing further hyphens. "A-B-C" is
        // thus tried as a whole, and if that fails "B-C" is tried at the next hyphen.
        while (j + 1 < m_bufText.Count() && !IsWordSeparator(text[j])) {
          if (IsDigitUnit(text[j])) m_bHasDigit = 1;
          ++j;
        }
        if constexpr (kIsByteCopy) {
          std::uint32_t flags = (text[j] == '.' ? 5u : 4u) | (position == groupFirst ? 8u : 0u);
          NumberFormInfo info = kNumberFormNotFound;
          const std::int64_t length = static_cast<std::int64_t>(j - wordStart);
          if (length > 0 && LookupNumberFormAt(wordStart, length, flags, info)) {
            const Unit after = text[j];
            // The word is closed with a 0 for the time of the call. The separator is put back,
            // because the code below reads it from there once more and then overwrites it for
            // good.
            text[j] = 0;
            const std::int32_t status = AddForm(wordStart, length, position, column, info,
                                                kWordClassNumberForm, state, flags, 0, wordStart);
            text[j] = after;
            if (status != 0) return status;
            numberAdded = true;
            i = j;
            separator = text[i];
          }
        }
        if (!numberAdded) {
          // No number form, so the hyphen acts as a blank and the part before it becomes a word of
          // its own.
          text[i] = ' ';
          separator = ' ';
        }
      } else if (!IsWordSeparator(separator)) {
        continue;
      }
      std::uint64_t separatorPosition = i;
      text[i] = 0;
      // A bracket has to close within its segment, so a "_" or a second "(" inside it ends the
      // reading.
      if (inBracket && (separator == '_' || separator == '(')) return kStandardizeBracketOpen;
      std::uint64_t start = wordStart;
      std::int64_t length = static_cast<std::int64_t>(i - wordStart);
      std::uint32_t flags = kWordFormStandard;
      // A leading "?" is not part of the word. It takes away the standard flag, which later makes
      // the result texts that test for it unusable.
      if (length > 0 && text[start] == '?') {
        ++start;
        --length;
        flags = 0;
      }
      if (separator == '.') flags |= 1;
      if (separator == '\'' && length > 0) flags |= 0x20;
      // Marks the words that start a reading of the group. FindOwner stops at this mark, so spans
      // do not reach back into an earlier group.
      if (position == groupFirst) flags |= kWordFormFirstWord;

      // Two separators in a row, or one at the start, give no word. Repeated blanks just move the
      // word start, while brackets, "^", "|" and "_" still have their effect on group, kind or
      // segment.
      if (length == 0 && !numberAdded) {
        if (separator == '(' || separator == ')') {
          if (const std::int32_t status = checkBracket(separator)) return status;
          startGroup(m_aFormSets.Count());
        } else if (separator == '^') {
          position = groupFirst;
          if (!NextAlternative(state)) return kStandardizeFourthAlternative;
        } else if (separator == '|') {
          if (position > groupFirst) NextVariant(state);
          position = groupFirst;
        } else if (separator == '_') {
          startGroup(m_aFormSets.Count());
          if (const std::int32_t status = NextSegment(i, segment, kindCode)) return status;
        }
        wordStart = i + 1;
        continue;
      }

      if (!numberAdded) {
        formsBefore = m_ui32FormCount;
        const std::int32_t status =
            StandardizeOneWord(start, separatorPosition, length, separator, position, flags,
                               column, inBracket, kindCode, state);
        if (status != 0) return status;
        // A number phrase or compass split may have moved the end of the word, and `separator` may
        // have changed with it. The decisions below go by the new values.
        i = separatorPosition;
      }
      const bool added = m_ui32FormCount != formsBefore;
      const bool closesRun = separator == '(' || separator == ')' || separator == '^' ||
                             separator == '|' || separator == '_';
      // Spans are brought up to date before the columns are aligned or changed, while `column`
      // still names the reading that holds the new "$" words.
      if (closesRun && m_i32PlaceholderWords != placeholderWords) {
        UpdatePlaceholderSpans(groupFirst, position, column);
        placeholderWords = m_i32PlaceholderWords;
      }
      // The column advances only if the reading stored something, so a reading without forms
      // leaves no empty slot behind.
      if ((separator == '^' || separator == '|') && added) ++column;
      if (separator == '^' || separator == '|') {
        // Aligns before going back to the first position. In "A B^C" the closing separator finds
        // two forms in position 0 and one in position 1, and the placeholder added there prolongs
        // C.
        if (const std::int32_t status = AlignPositions(groupFirst)) return status;
        position = groupFirst;
        if (separator == '^') {
          if (!NextAlternative(state)) return kStandardizeFourthAlternative;
        } else {
          NextVariant(state);
        }
      } else if (closesRun) {
        if (const std::int32_t status = AlignPositions(groupFirst)) return status;
        if (separator != '_') {
          if (const std::int32_t status = checkBracket(separator)) return status;
        }
        startGroup(position + 1);
        if (separator == '_') {
          if (const std::int32_t status = NextSegment(i, segment, kindCode)) return status;
        }
      } else {
        // A blank, "~", "." or apostrophe moves on within the same reading; group, column and kind
        // stay as they are.
        ++position;
      }
      wordStart = i + 1;
    }
    if (inBracket) return kStandardizeBracketOpen;
    if (m_i32PlaceholderWords != placeholderWords) {
      UpdatePlaceholderSpans(groupFirst, position, column);
    }
    return 0;
  }

  // After the "_" at `at`: 5 when four were passed and text follows, else
  // the next segment's kind code applies.
  std::int32_t NextSegment(std::uint64_t at, std::int32_t& segment, std::int32_t& kindCode) {
    if (segment >= kClassifiedKindCodes - 1) {
      // The closing "_" sits at Count() - 2, so the test is false just for it. "A_B_C_D_E" gives
      // 11 units with the last "_" at 9, and 9 + 2 < 11 fails, so five segments are accepted.
      return at + 2 < m_bufText.Count() ? kStandardizeSixthSegment : 0;
    }
    ++segment;
    kindCode = m_ai32KindCodes[segment];
    return 0;
  }

  // Derives the kind codes from the runs of street-type, directional and
  // other positions.
  void RewriteKindCodes() {
    if (m_bKeepKindCodes != 0 || (m_bStreetTypeSeen == 0 && m_bDirectionalSeen == 0) ||
        m_aFormSets.Count() == 0) {
      return;
    }
    // Neighbouring positions of one class form a run, judged by slot 0. The classes 8, 8, 1, 3
    // give the runs other 0, street type 1, directional 2, and the codes become 8, 1, 3 followed
    // by zeros.
    std::int32_t runs = 0, streetRun = -1, directionalRun = -1, otherRun = -1;
    std::int32_t current = -1;
    for (std::uint64_t p = 0; p < m_aFormSets.Count(); ++p) {
      const FormSet& set = *m_aFormSets[p];
      if (set.m_ui64Count == 0) continue;
      std::int32_t wordClass = set.m_aForms[0].m_i32WordClass;
      if (wordClass != 0 && wordClass != 1 && wordClass != 3) wordClass = kWordClassOther;
      if (wordClass == current) continue;
      // Class 0 at the start does not count as a run. Further in it does, and the code at its
      // place stays 0: 8, 0, 1 gives the codes 8, 0, 1.
      const bool leadingPlaceholders = current == -1 && wordClass == 0;
      current = wordClass;
      if (leadingPlaceholders) continue;
      std::int32_t& run = wordClass == 1 ? streetRun
                          : wordClass == 3 ? directionalRun
                          : wordClass == 8 ? otherRun
                                           : current;
      if (wordClass != 0) {
        // A class that comes back after another, as in 8, 1, 8, has no single place in the order,
        // so the codes stay unchanged.
        if (run != -1) return;
        run = runs;
      }
      ++runs;
    }
    if (runs > 3 || otherRun == -1) return;
    std::memset(m_ai32KindCodes, 0, sizeof m_ai32KindCodes);
    m_ai32KindCodes[otherRun] = kWordClassOther;
    if (streetRun != -1) m_ai32KindCodes[streetRun] = kWordClassStreetType;
    if (directionalRun != -1) m_ai32KindCodes[directionalRun] = kWordClassDirectional;
  }
  // ---- result texts

  static bool IsShortWord(const Form& form) {
    return form.m_i32Length < 2 && form.m_i32WordClass != kWordClassStreetType;
  }
  static bool IsPadding(const Form& form) {
    // True for placeholders added as filling. A "$" that stood in the text carries both flags and
    // still goes into the result texts.
    return (form.m_ui8Flags & (kWordFormPlaceholder | kWordFormDollarWord)) == kWordFormPlaceholder;
  }
  static void PushUnit(Text& text, Unit u) { text.Append(&u); }

  // A blank when the text is not empty, then the form; the hyphens of a
  // hyphenated number form become blanks.
  static void AppendSpacedForm(Text& text, const Form& form) {
    if (text.Count() != 0) PushUnit(text, static_cast<Unit>(' '));
    // "TWENTY-ONE" goes in as "TWENTY ONE", so it reads the same as the number written with a
    // blank. Other words keep their hyphens.
    const bool hyphenated = form.m_i32WordClass == kWordClassNumberForm &&
                            (form.m_DictEntry.m_i32NumberKind == NF_HYPHEN_CARDINAL ||
                             form.m_DictEntry.m_i32NumberKind == NF_HYPHEN_ORDINAL);
    for (std::int32_t i = 0; i < form.m_i32Length; ++i) {
      const Unit u = form.m_psText[i];
      PushUnit(text, hyphenated && u == '-' ? static_cast<Unit>(' ') : u);
    }
  }

  // The form without a blank before it; hyphenated number forms without
  // their hyphens, cardinal number words without their blanks.
  static void AppendCompactForm(Text& text, const Form& form) {
    const bool numberForm = form.m_i32WordClass == kWordClassNumberForm;
    const std::int32_t kind = form.m_DictEntry.m_i32NumberKind;
    const bool dropHyphens = numberForm && (kind == NF_HYPHEN_CARDINAL || kind == NF_HYPHEN_ORDINAL);
    const bool dropBlanks = numberForm && kind == NF_CARDINAL_WORD;
    for (std::int32_t i = 0; i < form.m_i32Length; ++i) {
      const Unit u = form.m_psText[i];
      // The counterpart for the joined texts: "TWENTY-ONE" and a cardinal written "TWENTY ONE"
      // both give "TWENTYONE".
      if ((dropHyphens && u == '-') || (dropBlanks && u == ' ')) continue;
      PushUnit(text, u);
    }
  }

  void AppendFormAndBlank(Text& text, const Form& form) {
    for (std::int32_t i = 0; i < form.m_i32Length; ++i) PushUnit(text, form.m_psText[i]);
    PushUnit(text, static_cast<Unit>(' '));
  }

  static void CopyText(Text& to, const Text& from, std::uint64_t units) {
    // The target is cleared first, so it must not be the source. A count below that of the source
    // drops units from the end, which the merge steps use to remove a shared letter.
    to.Clear();
    to.Reserve(units);
    for (std::uint64_t i = 0; i < units; ++i) to.Append(&from.Items()[i]);
  }

  // The first form of `kind` after the first form of the set, else the first.
  static const Form& FirstOfKindOrFirst(const FormSet& set, std::int32_t kind) {
    // Slot 0 is the fallback and is not tested for its kind. The set must hold at least one form.
    for (std::uint64_t k = 1; k < set.m_ui64Count; ++k) {
      if (set.m_aForms[k].m_i32FormKind == kind) return set.m_aForms[k];
    }
    return set.m_aForms[0];
  }

  void BuildResultTexts() {
    enum { kSpaced, kJoined, kShortJoined, kAbbrev, kThird, kMerged, kMergedAbbrev };
    std::uint8_t* usable = m_abTextUsable;
    // The abbreviation text needs kind 1 as well as kind 3. Without kind 1 the flag is cleared for
    // good, and SeenKind3 reports false from then on.
    if (m_bSeenKind1 == 0) m_bSeenKind3 = 0;
    const std::uint64_t reserve = m_bufText.Count();
    m_bufSpaced.Reserve(reserve);
    m_bufJoined.Reserve(reserve);
    m_bufShortJoined.Reserve(reserve);
    if (m_bSeenKind5 != 0) m_bufThirdForm.Reserve(reserve);
    if (m_bSeenKind3 != 0) m_bufAbbrev.Reserve(reserve);
    bool merging = false, mergingAbbrev = false;

    auto add = [&](Text& text, int flag, const Form& form, bool spaced) {
      if (spaced) {
        AppendSpacedForm(text, form);
      } else {
        AppendCompactForm(text, form);
      }
      // A single-unit word that is not a street type makes the text it goes into unusable for the
      // rest of the reading.
      if (IsShortWord(form)) usable[flag] = 0;
    };

    const FormSet* previous = nullptr;
    for (std::uint64_t p = 0; p < m_aFormSets.Count(); ++p) {
      const FormSet& set = *m_aFormSets[p];
      if (set.m_ui64Count == 0) continue;
      const Form& f = set.m_aForms[0];
      const Form* prevFirst =
          (p != 0 && m_aFormSets[p - 1]->m_ui64Count != 0) ? &m_aFormSets[p - 1]->m_aForms[0]
                                                          : nullptr;
      if (p != 0) previous = m_aFormSets[p - 1];
      // Merge point.
      if ((f.m_i32WordClass == 1 || f.m_i32WordClass == 3) && prevFirst != nullptr &&
          prevFirst->m_i32WordClass != 1 && prevFirst->m_i32WordClass != 3 &&
          prevFirst->m_i32Length > 1 && m_bufSpaced.Count() != 0 && f.m_i32Length > 0 &&
          m_bufSpaced[m_bufSpaced.Count() - 1] == f.m_psText[0]) {
        if (m_bufMerged.Count() == 0 && !merging) {
          if (m_bufSpaced.Count() > 2) CopyText(m_bufMerged, m_bufSpaced, m_bufSpaced.Count() - 1);
          usable[kMerged] = usable[kSpaced];
          // Taking a unit from a two-unit word leaves one behind, so the merged text is unusable,
          // just as with a short word.
          if (prevFirst->m_i32Length == 2) usable[kMerged] = 0;
        }
        // Stays set to the end, so the following words go into the merged text too. Another merge
        // point further on does not cut it again.
        merging = true;
        if (m_bSeenKind3 != 0 && !mergingAbbrev && previous != nullptr) {
          // Repeats the test on the kind 3 forms, since their edge letters may differ from those
          // of the first forms. `previous` is not empty here because prevFirst was found in it.
          const Form& before = FirstOfKindOrFirst(*previous, 3);
          const Form& here = FirstOfKindOrFirst(set, 3);
          if (before.m_i32Length >= 2 && here.m_i32Length > 0 &&
              before.m_psText[before.m_i32Length - 1] == here.m_psText[0]) {
            mergingAbbrev = true;
            if (m_bufAbbrev.Count() != 0) {
              if (m_bufAbbrev.Count() > 2) {
                CopyText(m_bufMergedAbbrev, m_bufAbbrev, m_bufAbbrev.Count() - 1);
              }
              usable[kMergedAbbrev] = usable[kAbbrev];
              if (prevFirst->m_i32Length == 2) usable[kMergedAbbrev] = 0;
            }
          }
        }
      }
      if (!IsPadding(f)) {
        add(m_bufSpaced, kSpaced, f, true);
        if ((f.m_ui8Flags & kWordFormStandard) == 0) m_bSpacedNonStandard = 1;
        if (merging) add(m_bufMerged, kMerged, f, true);
        if (f.m_i32WordClass == kWordClassStreetType && f.m_i32Length > 2 && set.m_ui64Count > 1) {
          // The short text splits off from the joined one at the first long street type with
          // alternatives. The copy is made before this form reaches m_bufJoined below: "MAIN",
          // "STREET" and a kind 3 form "ST" give "MAINSTREET" and "MAINST".
          if (m_bufJoined.Count() != 0 && m_bufShortJoined.Count() == 0) {
            CopyText(m_bufShortJoined, m_bufJoined, m_bufJoined.Count());
            usable[kShortJoined] = usable[kJoined];
          }
          const Form* second = nullptr;
          for (std::uint64_t k = 1; k < set.m_ui64Count; ++k) {
            // There is no break, so the last kind 3 form of the position wins here, unlike the
            // abbreviation text, which takes the first.
            if (set.m_aForms[k].m_i32FormKind == 3) second = &set.m_aForms[k];
          }
          if (second != nullptr) {
            add(m_bufShortJoined, kShortJoined, *second, false);
            if ((second->m_ui8Flags & kWordFormStandard) == 0) m_bShortGenerated = 1;
          } else {
            // Without a kind 3 form a short one is made from the first unit and the next one that
            // is not a vowel: "AVENUE" gives "AV" and "BOULEVARD" gives "BL". Such a text is
            // marked as generated and ends up unusable.
            PushUnit(m_bufShortJoined, f.m_psText[0]);
            for (std::int32_t i = 1; i < f.m_i32Length; ++i) {
              const Unit u = f.m_psText[i];
              if (u != 'A' && u != 'E' && u != 'I' && u != 'O' && u != 'U') {
                PushUnit(m_bufShortJoined, u);
                break;
              }
            }
            m_bShortGenerated = 1;
          }
        } else if (m_bufShortJoined.Count() != 0) {
          add(m_bufShortJoined, kShortJoined, f, false);
        }
        add(m_bufJoined, kJoined, f, false);
      }
      // Alternatives.
      const Form* third = nullptr;
      const Form* abbrev = nullptr;
      // Slot 0 is left out because it is the fallback in both steps below. A position without the
      // wanted kind thus still adds its first form, and the text keeps its words complete.
      for (std::uint64_t k = 1; k < set.m_ui64Count && (third == nullptr || abbrev == nullptr); ++k) {
        const Form& form = set.m_aForms[k];
        if (m_bSeenKind5 != 0 && third == nullptr && form.m_i32FormKind == 5) third = &form;
        if (m_bSeenKind3 != 0 && abbrev == nullptr && form.m_i32FormKind == 3) abbrev = &form;
      }
      if (m_bSeenKind5 != 0) {
        const Form& form = third != nullptr ? *third : f;
        if (!IsPadding(form)) add(m_bufThirdForm, kThird, form, true);
      }
      if (m_bSeenKind3 != 0) {
        const Form& form = abbrev != nullptr ? *abbrev : f;
        if (!IsPadding(form)) {
          add(m_bufAbbrev, kAbbrev, form, true);
          if ((form.m_ui8Flags & kWordFormStandard) == 0) m_bAbbrevNonStandard = 1;
          if (mergingAbbrev) add(m_bufMergedAbbrev, kMergedAbbrev, form, true);
        }
      }
    }
    // The last word on the flags: a text that is empty, was not begun, or fails its own
    // non-standard or generated test is unusable. A non-standard word in slot 0 affects the spaced
    // text here but not the joined one.
    if (m_bufSpaced.Count() == 0 || m_bSpacedNonStandard != 0) usable[kSpaced] = 0;
    if (m_bufJoined.Count() == 0) usable[kJoined] = 0;
    if (m_bufShortJoined.Count() == 0 || m_bShortGenerated != 0) usable[kShortJoined] = 0;
    if (m_bSeenKind3 == 0 || m_bufAbbrev.Count() == 0 || m_bAbbrevNonStandard != 0) {
      usable[kAbbrev] = 0;
    }
    if (m_bSeenKind5 == 0 || m_bufThirdForm.Count() == 0) usable[kThird] = 0;
    if (!merging) usable[kMerged] = 0;
    if (!mergingAbbrev) usable[kMergedAbbrev] = 0;
  }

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
    // If slot 2 holds a word at position 4 and padding at 5 and 6, a start at 6 walks back to 4.
    // The walk also stops at a "$" word, at a form marked as first of its group and at position 0,
    // so the result may itself be a placeholder; callers test for that.
    while ((owner->m_ui8Flags & (kWordFormPlaceholder | kWordFormDollarWord)) ==
               kWordFormPlaceholder &&
           (owner->m_ui8Flags & kWordFormFirstWord) == 0 && p != 0) {
      --p;
      if (m_aFormSets[p]->m_ui64Count <= k) return nullptr;
      owner = &m_aFormSets[p]->m_aForms[k];
    }
    return owner;
  }

  void DropPositions() {
    for (std::uint64_t i = m_aFormSets.Count(); i > 0; --i) {
      // The size has to match the one AppendPosition allocated with. No destructor is run on the
      // set, so it must not come to own anything.
      m_pAllocator->Free(m_aFormSets[i - 1], sizeof(FormSet));
    }
    m_aFormSets.ReleaseStorage();
  }

  // A new setting or counter has to be cleared here too, otherwise it starts with an undefined
  // value and carries over from one reading to the next. The buffers, the placeholder text and the
  // ending detector are handled elsewhere.
  void ClearSettings() {
    std::memset(m_abTextUsable, 0, sizeof m_abTextUsable);
    m_bHasDigit = 0;
    m_ui32TextLength = m_ui32EndingPositions = m_ui32Splits = 0;
    m_ui32NumberWords = m_ui32NumberFormClasses = 0;
    m_bRepeatedNumberClass = 0;
    // -1 and not 0, because 0 is a valid position.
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

}  // namespace QV

#include "match/standardise/FormSetComparison.h"

namespace QV {

using WordStandardizer = WordStandardizerOf<std::uint8_t>;
using WordStandardizer16 = WordStandardizerOf<std::uint16_t>;
using WordStandardizer32 = WordStandardizerOf<std::uint32_t>;

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_WORDSTANDARDIZER_H
