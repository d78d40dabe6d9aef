// Edge keys: the first two characters of a name + "_L", its last three +
// "_R" and its middle five + "_M", taken from the significant word of a text
// (the word that carries the name rather than a street type, a compass word
// or a particle).
#include <cstdint>

#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "text/StringList.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"
#include "words/ScratchAllocator.h"
#include "words/StreetSuffixes.h"
#include "words/StreetWordKey.h"
#include "words/TokenKeys.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// Bits of the mask that LookupWordClass returns. A word may carry several, and
// ReduceToSignificantWord tests them in a fixed order where the first hit decides the slot: a mask
// of 0x200020 counts as a name word, not as a compass word.
constexpr std::uint32_t kClassName = 0x20;
constexpr std::uint32_t kClass40 = 0x40;
constexpr std::uint32_t kClass80 = 0x80;
constexpr std::uint32_t kClassCompass = 0x200000;
constexpr std::int32_t kLookupLength = 20;
// The cap used when both ends of the reduced word are needed. A small cap would cut off the
// characters that the "_R" and "_M" keys are built from.
constexpr std::int32_t kWholeLength = 100;
// Room for the nodes of about 20 short words.
constexpr std::size_t kScratchBytes = 2560;

// Each of the kinds 3, 4 and 5 has its own bit and every other kind shares 0x800, so the same word
// can be an element word for one kind and an ordinary word for another.
std::uint32_t ElementClassOfKind(std::int16_t kind) {
  switch (kind) {
    case 3: return 0x2000;
    case 4: return 0x4000;
    case 5: return 0x10000;
    default: return 0x800;
  }
}

// Works on a copy, so "ST." is looked up as "ST" while the caller's word keeps its period. Periods
// go before the cut so that they do not use up the length.
UniString LookupForm(const UniString& word) {
  UniString form(word);
  form.RemoveCodePoint(u'.');
  CutTo(form, kLookupLength);
  return form;
}

// Fills `slot` with `word` when the slot is empty or shorter (the first of
// equally long words stays).
void KeepLonger(UniString& slot, const UniString& word) {
  if (slot.IsEmpty() || slot.GetCharLength() < word.GetCharLength()) slot.Assign(word);
}

// The longer of two slots, `a` on a tie; the non-empty one when the other is
// empty.
const UniString& Longer(const UniString& a, const UniString& b) {
  return b.GetCharLength() > a.GetCharLength() ? b : a;
}

void TrimEnds(UniString& s) {
  if ((s.GetClassFlags() & CC_WIDE_SPACE) != 0) {
    s.TrimFull();
  } else {
    s.TrimSimple();
  }
}

// `text` followed by the marker.
UniString Marked(const UniString& text, const char* marker) {
  UniString key(text);
  key.AppendAscii(marker);
  return key;
}

}  // namespace

// Rewrites `text` in place. One pass sorts the words into slots by class, then the first filled
// choice wins: name, particle, the longer of x80 and x40, compass, the longer of element and
// known, and last the first word of the text. A later slot therefore never displaces an earlier
// one, however long its word is.
void ReduceToSignificantWord(ZBRL::Allocator* allocator, UniString& text, std::int32_t country,
                             std::int16_t wordKind, std::int32_t maxLength) {
  const std::uint32_t elementClass = ElementClassOfKind(wordKind);
  // The split below is at single blanks, so runs are collapsed first to avoid empty words between
  // two names.
  text.CollapseRuns(u' ');
  // The word list lives in a scratch buffer on the stack while it fits.
  ScratchAllocator<kScratchBytes> scratch(allocator, "Significant word");
  // Declared after the scratch so that it is destroyed first, while the memory of its nodes still
  // exists.
  StringList words(&scratch);
  const UniString blank = UniString::ConstructFromUnitsCountedWithAllocator(allocator, u" ", 1);
  words.Split(text, blank);
  bool anyWord = false;
  for (StringList::Node* n = words.GetHead(); n != nullptr; n = n->next) {
    anyWord = anyWord || !n->text.IsEmpty();
  }
  // An empty or blank text has no word to classify. It returns here, which also guarantees a head
  // node for the code below.
  if (!anyWord) {
    StripStreetSuffix(allocator, text, country);
    TrimEnds(text);
    ToCompactKey(text);
    CutTo(text, maxLength);
    return;
  }
  UniString name(allocator), particle(allocator), element(allocator), compass(allocator),
      x80(allocator), x40(allocator), known(allocator);
  words.SetAt(0, words.GetHead()->text);  // the cursor on the first word
  for (UniString* at = words.GetCurrent(); at != nullptr; at = words.SeekRelative(1)) {
    // Working copies live on the caller's allocator, not in the scratch.
    const UniString w(allocator, *at);
    UniString form = LookupForm(w);
    std::uint32_t entry = 0;
    const std::uint32_t mask = LookupWordClass(form, country, true, entry);
    if ((mask & kClassName) != 0) {
      // A name word of three or more characters takes the slot while that is empty or holds fewer
      // than three; any other goes to the particle slot, where the last one stays. Name words of
      // 2, 4 and 5 characters in turn end as particle, name, particle, leaving the 4-character one
      // as the name.
      if (name.GetCharLength() < 3 && w.GetCharLength() > 2) {
        name.Assign(w);
      } else {
        particle.Assign(w);
      }
    } else if ((mask & elementClass) != 0) {
      KeepLonger(element, w);
    } else if ((mask & kClassCompass) != 0) {
      KeepLonger(compass, w);
    } else if ((mask & kClass80) != 0) {
      KeepLonger(x80, w);
    } else if ((mask & kClass40) != 0) {
      KeepLonger(x40, w);
    } else {
      UniString probe(allocator, w);
      // The length tests come first, so an empty word or one over 28 characters counts as not in
      // the table without a lookup.
      const bool table2 = !probe.IsEmpty() && probe.GetCharLength() <= 28 &&
                          LookupKeywordTable(probe, 2, true) != 0;
      if (!table2) {
        // Once a name exists, unclassified words under four characters are passed over; before
        // that even a single letter may supply the name. The `continue` still advances the cursor.
        if (w.IsEmpty() || (!name.IsEmpty() && w.GetCharLength() < 4)) continue;
        BuildStreetWordKey(allocator, name, w, words, country, true, elementClass);
      } else {
        // Only a word longer than what the slot already holds is tried, so the first of equally
        // long words stays.
        if (!known.IsEmpty() && w.GetCharLength() <= known.GetCharLength()) continue;
        BuildStreetWordKey(allocator, known, w, words, country, true, elementClass);
      }
    }
  }
  UniString result(allocator);
  if (!name.IsEmpty()) {
    StripStreetSuffix(allocator, name, country);
    result.Assign(name);
  } else if (!particle.IsEmpty()) {
    result.Assign(particle);
  } else if (!x80.IsEmpty() || !x40.IsEmpty()) {
    result.Assign(Longer(x80, x40));
  } else if (!compass.IsEmpty()) {
    result.Assign(compass);
  } else if (!element.IsEmpty() || !known.IsEmpty()) {
    // On equal lengths the known word wins; the comparison also covers the case where one of the
    // two is empty.
    result.Assign(element.GetCharLength() > known.GetCharLength() ? element : known);
  } else {
    // No slot was filled. Here the lookup form itself becomes the result, without periods and cut
    // to 20 characters.
    result = LookupForm(UniString::ConstructFirstWord(text));
    StripStreetSuffix(allocator, result, country);
  }
  text.AssignOrClear(result);
  CutTo(text, maxLength);
}

// Takes the edges of the text as it stands, without reducing it: "PARIS" gives "PA_L" and, when
// `right` is set, "RIS_R".
void ProcessorTokenizer::AddEdgeKeys(const UniString& text, ProcessorTokenList& list,
                                     bool right) {
  if (text.GetCharLength() < 2) return;
  AddToken(Marked(UniString::ConstructLeft(text, 2), "_L"), list, false);
  if (right) AddToken(Marked(UniString::ConstructRight(text, 3), "_R"), list, false);
}

UniString ProcessorTokenizer::SignificantWordOf(const UniString& text) const {
  UniString whole(text);
  ReduceToSignificantWord(m_pAllocator, whole, m_i32CountryIndex, m_i16WordKind, kWholeLength);
  return whole;
}

void ProcessorTokenizer::AddLeftRightOfSignificant(const UniString& whole,
                                                   ProcessorTokenList& list) {
  // The reduction cuts its result only at the end, so the two-character
  // left form is the whole form cut to two: one reduction serves both.
  UniString left(whole);
  // The cut comes before the blanks go, so "A BCD" gives "A_L"; the reverse order would give
  // "AB_L". The right key does remove blanks first and gives "BCD_R".
  CutTo(left, 2);
  RemoveBlanks(left);
  AddToken(Marked(left, "_L"), list, false);
  UniString right(whole);
  RemoveBlanks(right);
  AddToken(Marked(UniString::ConstructRight(right, 3), "_R"), list, false);
}

UniString ProcessorTokenizer::AddSignificantLeftRight(const UniString& text,
                                                      ProcessorTokenList& list) {
  UniString whole = SignificantWordOf(text);
  AddLeftRightOfSignificant(whole, list);
  return whole;
}

// `whole` must be the result of SignificantWordOf for the same text; `text` itself serves only for
// the length test.
void ProcessorTokenizer::AddEdgeKeysOfSignificant(const UniString& text, const UniString& whole,
                                                  ProcessorTokenList& list) {
  if (text.GetCharLength() < 2) return;
  AddLeftRightOfSignificant(whole, list);
  const std::int32_t n = static_cast<std::int32_t>(whole.GetCharLength());
  // With five characters the middle starts at 0 and is the whole word; with nine it starts at 2,
  // leaving two on either side. Four characters would give a start of -1, hence the limit.
  if (n > 4) {
    AddToken(Marked(UniString::ConstructSubstring(whole, (n + 1) / 2 - 3, 5), "_M"), list, false);
  }
}

void ProcessorTokenizer::AddSignificantEdgeKeys(const UniString& text, ProcessorTokenList& list) {
  // Tested here as well as in the callee, so that a text too short for keys does not cost a
  // reduction.
  if (text.GetCharLength() < 2) return;
  AddEdgeKeysOfSignificant(text, SignificantWordOf(text), list);
}

void ProcessorTokenizer::TokenizeEdgeKeys(UniString& text, ProcessorTokenList& list,
                                          bool noLeftTextKey) {
  // Only word kind 1 takes the Japanese path; other kinds of the same country go through the
  // general one.
  if (m_i32CountryIndex == Country::kJPN && m_i16WordKind == 1) {
    TokenizeJapaneseEdgeKeys(text, list, noLeftTextKey);
    return;
  }
  text.NormalizeForCompare(false);
  if (IsEmptyOrBlank(text)) return;
  AddSignificantLeftRight(text, list);
  // This left key comes from the start of the full text, which may differ from the start of its
  // significant word.
  if (!noLeftTextKey) {
    UniString left(text);
    RemoveBlanks(left);
    AddToken(Marked(UniString::ConstructLeft(left, 2), "_L"), list, false);
  }
  if (!HasWhiteSpace(text)) return;
  const bool french = m_i32CountryIndex == Country::kFRA;
  if (french) {
    // The last word's edges, whatever its length.
    const UniString last = UniString::ConstructLastWord(text);
    AddToken(Marked(UniString::ConstructLeft(last, 2), "_L"), list, false);
    AddToken(Marked(UniString::ConstructRight(last, 3), "_R"), list, false);
  }
  UniString word(m_pAllocator);
  WordLoop words(text);
  while (words.Next(word)) {
    if (word.GetCharLength() <= 4 || IsKeywordOfKind(word, m_i32CountryIndex)) continue;
    if (french) AddEdgeKeys(word, list, true);
    UniString consonants(word);
    ToConsonantKey(consonants);
    // The consonant key is only a gate: a word needs more than four characters left in it, but the
    // keys are built from the word itself. French words have already received their plain edges
    // above, whether or not they pass.
    if (consonants.GetCharLength() > 4) AddSignificantLeftRight(word, list);
  }
}

// Differs from the general path in that reduced words give only "_R" keys, and the one "_L" key
// comes from the full text. Texts under four characters give no keys at all.
void ProcessorTokenizer::TokenizeJapaneseEdgeKeys(UniString& text, ProcessorTokenList& list,
                                                  bool noLeftTextKey) {
  text.NormalizeForCompare(false);
  if (IsEmptyOrBlank(text) || text.GetCharLength() < 4) return;
  UniString right(text);
  ReduceToSignificantWord(m_pAllocator, right, Country::kJPN, m_i16WordKind, kWholeLength);
  RemoveBlanks(right);
  AddToken(Marked(UniString::ConstructRight(right, 3), "_R"), list, false);
  if (!noLeftTextKey) {
    UniString left(text);
    RemoveBlanks(left);
    AddToken(Marked(UniString::ConstructLeft(left, 2), "_L"), list, false);
  }
  if (!HasWhiteSpace(text)) return;
  UniString word(m_pAllocator);
  WordLoop words(text);
  while (words.Next(word)) {
    if (word.GetCharLength() <= 4 || IsKeywordOfKind(word, Country::kJPN)) continue;
    UniString consonants(word);
    ToConsonantKey(consonants);
    if (consonants.GetCharLength() <= 4) continue;
    UniString reduced(word);
    ReduceToSignificantWord(m_pAllocator, reduced, Country::kJPN, m_i16WordKind, kWholeLength);
    reduced = UniString::ConstructRight(reduced, 3);
    // A reduction to fewer than three characters adds nothing here, whereas the key of the whole
    // text above is added without this test.
    if (reduced.GetCharLength() > 2) AddToken(Marked(reduced, "_R"), list, false);
  }
}

}  // namespace QV
