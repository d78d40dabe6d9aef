// The search terms of a reference entry, built from its tagged word texts.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/StringList.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// One half of a tagged word text, split at '|' into trimmed items.
struct TaggedItems {
  explicit TaggedItems(ZBRL::Allocator* allocator) : words(allocator), tags(allocator) {}
  StringList words;
  StringList tags;
};

// Splits `text` at its first U+00A4 into words and tags; false when the two
// halves hold different numbers of items.
bool SplitTagged(const UniString& text, TaggedItems& items) {
  ZBRL::Allocator* allocator = items.words.GetAllocator();
  const UniString mark = UniString::ConstructFromUnitsCountedWithAllocator(allocator, u"\u00A4", 1);
  const UniString bar = UniString::ConstructFromUnitsCountedWithAllocator(allocator, u"|", 1);
  UniString words(allocator), tags(allocator);
  text.SplitAtString(mark, words, tags);
  const std::uint32_t n = items.words.SplitTrimmed(words, bar);
  // Both lists must have the same length, because callers walk them in step and pair a word with
  // its tag by position alone.
  return items.tags.SplitTrimmed(tags, bar) == n;
}

// The element letter, level (1..6, 0 when invalid) and third character.
struct WordTag {
  std::uint32_t letter = 0;
  std::int64_t level = 0;
  std::uint32_t third = 0;
};

// Characters missing from a short tag read as 0, so an empty tag gives level 0 and is skipped by
// the callers. "S2" reads as letter 'S', level 2, third 0; "A13" as 'A', 1 and '3'; "S7" has level
// 0 because 7 is out of range.
WordTag ReadTag(const UniString& tag) {
  WordTag t;
  t.letter = tag.GetCharLength() > 0 ? tag.CodePointAt(0) : 0;
  const std::uint32_t level = tag.GetCharLength() > 1 ? tag.CodePointAt(1) : 0;
  if (level >= '1' && level <= '6') t.level = level - '0';
  t.third = tag.GetCharLength() > 2 ? tag.CodePointAt(2) : 0;
  return t;
}

// A copy of a word, upper-cased when it holds lower-case letters.
UniString UpperWord(ZBRL::Allocator* allocator, const UniString& word) {
  UniString upper(allocator, word);
  ToUpperIfLower(upper);
  return upper;
}

// The first A tag with third character '3' in the run of A tags after
// `node` (null when none), and the first pair after the run.
StringList::Node* FindAlternative(StringList::Node* tag, StringList::Node* word,
                                  StringList::Node*& altWord, StringList::Node*& afterTag,
                                  StringList::Node*& afterWord) {
  StringList::Node* t = tag->next;
  StringList::Node* w = word->next;
  while (t != nullptr && w != nullptr && ReadTag(t->text).letter == 'A') {
    // On a hit the walk resumes right behind the alternative, which can still be inside the run.
    // Callers pass over the A pairs that are left, since an A tag fills no term by itself.
    if (ReadTag(t->text).third == '3') {
      altWord = w;
      afterTag = t->next;
      afterWord = w->next;
      return t;
    }
    t = t->next;
    w = w->next;
  }
  // Without an alternative the whole run is skipped. Either pointer may be null here, which ends
  // the caller's loop.
  afterTag = t;
  afterWord = w;
  return nullptr;
}

// Maps a delivery letter to its term kind. The -1 for other letters must be tested before it is
// used as a kind; with alternatives it means that the last built term is refilled.
std::int64_t DeliveryKind(std::uint32_t letter) {
  switch (letter) {
    case 'S': return kTermStreet;
    case 'D': return kTermDeliveryService;
    case 'B': return kTermBuilding;
    case 'U': return kTermSubBuilding;
    case 'O': return kTermOrganization;
    default: return -1;
  }
}

// Takes the '_'-separated field of `word` that is the first non-empty one.
void TakeFirstField(const UniString& word, UniString& out) {
  // Starting at -1 means that even an empty word gets one TakeField call. Each returned position
  // feeds the next call, and a negative one ends the walk, with `out` as that last call left it.
  std::int32_t p = -1;
  const std::int32_t length = static_cast<std::int32_t>(word.GetCharLength());
  while (p < length) {
    const std::int32_t next = SearchTerm::TakeField(p, word, out);
    if (!out.IsEmpty() || next < 0) return;
    p = next;
  }
}

}  // namespace

// Keeps one term per kind and sub-kind pair, so a repeated tag such as a second S1 refills the
// first one's term instead of adding another. The append may come from any caller, so indexes are
// returned rather than references.
std::uint64_t MatchWorkspace::FindOrAddSearchTerm(std::int64_t kind, std::int64_t subKind) {
  const std::int64_t found = FindSearchTerm(kind, subKind);
  if (found >= 0) return static_cast<std::uint64_t>(found);
  m_searchTerms.AppendNew(GetCountry(), kind, subKind);
  return m_searchTerms.Count() - 1;
}

std::int64_t MatchWorkspace::FindSearchTerm(std::int64_t kind, std::int64_t subKind) const {
  for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
    if (m_searchTerms[i].m_i64Kind == kind && m_searchTerms[i].m_i64SubKind == subKind) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

void MatchWorkspace::PrepareStreetSearchTermWords(SearchTerm& term, const UniString& word,
                                                  std::int32_t) {
  PrepareSearchTermWords(term, word);
}

void MatchWorkspace::PrepareSearchTermWords(SearchTerm& term, const UniString& word) {
  // The reset comes first because terms are reused. The working text keeps all fields of the word,
  // while the entry text gets just one; it is trimmed before BuildKeyText runs.
  term.Reset();
  term.m_usWorkingText.AssignOrClear(word);
  ToUpperIfLower(term.m_usWorkingText);
  TakeFirstField(term.m_usWorkingText, term.m_usEntryText);
  term.m_usEntryText.TrimIfSpaced();
  term.BuildKeyText();
}

void MatchWorkspace::PrepareProvinceSearchTermWords(SearchTerm& term, const UniString& word) {
  std::int32_t underscores = 0;
  for (std::int32_t at = word.FindChar(u'_', 0); at >= 0; at = word.FindChar(u'_', at + 1)) {
    ++underscores;
  }
  // At least two underscores, so three fields, are needed. "A_B" has one: the term then holds only
  // its working text, status 206 is set and no keys are composed.
  if (underscores < 2) {
    term.Reset();
    term.m_usWorkingText.AssignOrClear(word);
    ToUpperIfLower(term.m_usWorkingText);
    SetStatus(206);
    return;
  }
  // The descriptors and the name as for any area word; the fourth field
  // is the province's code, not a tail text.
  PrepareSearchTermWords(term, word);
  // The code is copied out before its field is emptied, and only after PrepareSearchTermWords,
  // whose reset would otherwise wipe the term again. ProvinceWordPattern then gets the code
  // trimmed and upper-cased, ahead of ComposeKeys.
  UniString code(m_pWorkAllocator, term.m_usExtraText3);
  EmptyText(term.m_usExtraText3);
  code.TrimIfSpaced();
  ToUpperIfLower(code);
  term.m_usWorkingText.AssignOrClear(word);
  ToUpperIfLower(term.m_usWorkingText);
  ProvinceWordPattern(term, code, true);
  term.ComposeKeys(kTermProvince, GetCountry());
}

// Fills area terms first, then delivery terms, so a delivery alternative can fall back on an area
// term. If the area text does not split, the terms end up empty and the slot map is not touched;
// if only the delivery text fails, the area terms stay and every slot is -1.
void MatchWorkspace::BuildSearchTerms(const UniString& areaText, const UniString& deliveryText,
                                      bool alternatives) {
  m_searchTerms.Clear();
  TaggedItems area(m_pWorkAllocator);
  if (!SplitTagged(areaText, area)) return;
  for (std::int64_t& slot : m_ai64NumberSlotMap) slot = -1;
  // Rows only grow here. A word of level n belongs to row n - 1, so level 3 with one row present
  // appends two.
  auto growRows = [this](std::int64_t level) {
    while (m_matchState.m_rows.Count() < static_cast<std::uint64_t>(level)) {
      m_matchState.m_rows.AppendNew();
    }
  };
  // The term filled last, area terms included: an alternative word of a
  // delivery letter without a term of its own refills it.
  SearchTerm* lastBuilt = nullptr;
  auto fillArea = [this, &lastBuilt](SearchTerm& term, std::uint32_t letter,
                                     const UniString& word) {
    lastBuilt = &term;
    // A locality never reaches MatchProvinceSearchTerm, as the test stops at 'L'. For a province,
    // the word is prepared here only when that call returns false.
    if (letter == 'L' || !MatchProvinceSearchTerm(term, word)) {
      if (letter == 'L') {
        PrepareSearchTermWords(term, word);
      } else {
        PrepareProvinceSearchTermWords(term, word);
      }
    }
  };

  StringList::Node* word = area.words.GetHead();
  StringList::Node* tag = area.tags.GetHead();
  while (word != nullptr && tag != nullptr) {
    const WordTag t = ReadTag(tag->text);
    const UniString upper = UpperWord(m_pWorkAllocator, word->text);
    // Level 0 must be dropped before the level is used, since level - 1 becomes the sub-kind and
    // would be -1.
    if (t.level == 0) {
      word = word->next;
      tag = tag->next;
      continue;
    }
    growRows(t.level);
    if (t.letter != 'L' && t.letter != 'P') {
      word = word->next;
      tag = tag->next;
      continue;
    }
    const std::int64_t kind = t.letter == 'L' ? kTermLocality : kTermProvince;
    if (alternatives) {
      StringList::Node *altWord = nullptr, *afterTag = nullptr, *afterWord = nullptr;
      if (FindAlternative(tag, word, altWord, afterTag, afterWord) != nullptr) {
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        // The alternative replaces the main word, whose own text is then not used. It takes the
        // plain word path even for a province, without the underscore check.
        PrepareSearchTermWords(term, UpperWord(m_pWorkAllocator, altWord->text));
        lastBuilt = &term;
      } else {
        fillArea(m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)], t.letter, upper);
      }
      word = afterWord;
      tag = afterTag;
      continue;
    }
    fillArea(m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)], t.letter, upper);
    word = word->next;
    tag = tag->next;
  }

  TaggedItems delivery(m_pWorkAllocator);
  if (!SplitTagged(deliveryText, delivery)) return;
  // Counts the delivery words with a valid level, leaving out A words, and indexes the slot map.
  // For S1, A1, D1 the street is at 0 and the delivery service at 1.
  std::uint64_t position = 0;
  bool secondLevelStreet = false;
  word = delivery.words.GetHead();
  tag = delivery.tags.GetHead();
  while (word != nullptr && tag != nullptr) {
    const WordTag t = ReadTag(tag->text);
    const UniString upper = UpperWord(m_pWorkAllocator, word->text);
    if (t.level == 0) {
      word = word->next;
      tag = tag->next;
      continue;
    }
    growRows(t.level);
    const std::int64_t kind = DeliveryKind(t.letter);
    if (alternatives && t.letter != 'A') {
      StringList::Node *altWord = nullptr, *afterTag = nullptr, *afterWord = nullptr;
      if (FindAlternative(tag, word, altWord, afterTag, afterWord) != nullptr) {
        // A letter without a kind reuses lastBuilt, which is null when nothing has been filled
        // yet. Each FindOrAddSearchTerm call in this method is followed by a new lastBuilt before
        // it is read again, so an append cannot leave it pointing at a moved term; new branches
        // must keep to that.
        SearchTerm* term =
            kind >= 0 ? &m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)] : lastBuilt;
        if (term != nullptr) {
          PrepareStreetSearchTermWords(*term, UpperWord(m_pWorkAllocator, altWord->text), 0);
          lastBuilt = term;
        }
        word = afterWord;
        tag = afterTag;
        continue;
      }
    }
    // The slot map is written only in the pass without alternatives and for the first eight
    // positions; later words still get their terms.
    const bool mapped = !alternatives && position <= 7;
    switch (t.letter) {
      case 'S': {
        // Slots by letter and level are S1 0, S2 1, D1 2, D2 3, B1 4, U1 5 and U2 6. Other words
        // keep -1, though an O word still uses up a position.
        if (mapped) m_ai64NumberSlotMap[position] = t.level == 1 ? 0 : (t.level == 2 ? 1 : -1);
        if (t.level == 2 && !alternatives) secondLevelStreet = true;
        lastBuilt = &m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        PrepareStreetSearchTermWords(*lastBuilt, upper, 0);
        break;
      }
      case 'D': {
        if (mapped) m_ai64NumberSlotMap[position] = t.level == 1 ? 2 : (t.level == 2 ? 3 : -1);
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        lastBuilt = &term;
        // Unlike the other letters, the whole word becomes the entry text, with no split at '_'.
        // The descriptors are worked out from it before the keys are composed, and BuildKeyText
        // comes last.
        term.Reset();
        term.m_usEntryText.AssignOrClear(upper);
        term.m_usWorkingText.AssignOrClear(upper);
        StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt,
                              term.m_usEntryText, kTermDeliveryService, false, false, false);
        term.ComposeKeys(kTermDeliveryService, GetCountry());
        term.BuildKeyText();
        break;
      }
      case 'B': {
        if (mapped && t.level == 1) m_ai64NumberSlotMap[position] = 4;
        lastBuilt = &m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        PrepareStreetSearchTermWords(*lastBuilt, upper, 0);
        break;
      }
      case 'U': {
        if (mapped && t.level <= 2) m_ai64NumberSlotMap[position] = t.level == 1 ? 5 : 6;
        lastBuilt = &m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        PrepareSearchTermWords(*lastBuilt, upper);
        break;
      }
      case 'O': {
        lastBuilt = &m_searchTerms[FindOrAddSearchTerm(kind, t.level - 1)];
        PrepareSearchTermWords(*lastBuilt, upper);
        break;
      }
      default:
        break;
    }
    if (t.letter != 'A') ++position;
    word = word->next;
    tag = tag->next;
  }

  const std::int32_t country = GetCountry();
  // With a second-level street present, the two street slots trade places, so S1, S2 changes from
  // 0, 1 to 1, 0 and a lone S2 ends in slot 0. Taiwan and Ireland keep the order as tagged.
  if (!alternatives && secondLevelStreet && country != Country::kTWN && country != Country::kIRL) {
    for (std::int64_t& slot : m_ai64NumberSlotMap) {
      if (slot == 0) {
        slot = 1;
      } else if (slot == 1) {
        slot = 0;
      }
    }
  }
}

}  // namespace QV
