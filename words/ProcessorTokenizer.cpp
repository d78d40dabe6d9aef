// The tokenizer's record and the operations through which tokens enter
// lists: the duplicate rule, the transliteration key and the marker
// variants.
#include "words/ProcessorTokenizer.h"

#include "words/TokenKeys.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::uint64_t kCandidateBits = 128;
constexpr std::int32_t kKeyLength = 21;
constexpr char16_t kSection = 0xA7;

ZBRL::Allocator* OrDefault(ZBRL::Allocator* allocator) {
  return allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator();
}

bool SameUnits(const UniString& a, const UniString& b) { return UnitView(a) == UnitView(b); }

}  // namespace

ProcessorTokenizerBase::ProcessorTokenizerBase(ZBRL::Allocator* allocator, std::int32_t country,
                                               std::int32_t mode, std::int16_t wordKind)
    : m_pAllocator(OrDefault(allocator)),
      m_i32CountryIndex(country),
      m_i32Mode(mode),
      m_i16WordKind(wordKind),
      m_bsCandidates(OrDefault(allocator), kCandidateBits, kCandidateBits, 1) {}

ProcessorTokenizer::ProcessorTokenizer(ZBRL::Allocator* allocator)
    : ProcessorTokenizerBase(allocator, 0, 0, 1) {}

ProcessorTokenizer::ProcessorTokenizer(ZBRL::Allocator* allocator, std::int32_t country,
                                       std::int32_t mode, std::int16_t wordKind)
    : ProcessorTokenizerBase(allocator, country, mode, wordKind) {}

// The first equal text does not settle the matter in modes of 2 and above: when its group does not
// match, the search goes on, as a later token may hold the same text under another group.
bool ProcessorTokenizer::IsDuplicate(const UniString& text, const ProcessorTokenList& list) const {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const ProcessorToken* token = list[i];
    if (token->m_usText.GetUnitLength() != text.GetUnitLength()) continue;
    if (!SameUnits(token->m_usText, text)) continue;
    if (m_i32Mode < 2) return true;
    // Groups 0 and 1 match only themselves, while all groups from 2 up count as one. In mode 4 a
    // text held under group 2 blocks the same text under group 3, but one held under group 1 does
    // not.
    if (token->m_ulGroup == m_ulGroup || (token->m_ulGroup > 1 && m_ulGroup > 1)) return true;
  }
  return false;
}

// Each list receives its own deep copy, so clearing one list does not touch the token in the
// other. Callers have already checked for room and duplicates; nothing is checked here.
void ProcessorTokenizer::Append(const UniString& text, bool wholeTextKey,
                                ProcessorTokenList& first, ProcessorTokenList* second) {
  first.PushNew(text, m_ulSourceIndex, m_ulGroup, wholeTextKey, m_bsCandidates);
  if (second != nullptr) {
    second->PushNew(text, m_ulSourceIndex, m_ulGroup, wholeTextKey, m_bsCandidates);
  }
}

UniString ProcessorTokenizer::TransliterationKey(const UniString& text) const {
  UniString key(m_pAllocator);
  text.TransliterateForCountry(key, m_i32CountryIndex);
  // The cut comes before the blanks are removed, so blanks count towards the 21 characters and the
  // key is not filled up again afterwards.
  CutTo(key, kKeyLength);
  UpperCaseKey(key);
  RemoveBlanks(key);
  return key;
}

void ProcessorTokenizer::AddToken(const UniString& text, ProcessorTokenList& list,
                                  bool wholeTextKey) {
  if (text.IsEmpty() || list.IsFull()) return;
  // A pattern key starts with "%" or "#%".
  const char16_t* units = text.GetUnits();
  // The empty test above makes units[0] readable, and the length test guards units[1]; a lone "#"
  // is therefore no pattern key.
  const bool patternKey = (text.GetClassFlags() & CC_NON_LATIN1) == 0 &&
                          (units[0] == u'%' ||
                           (units[0] == u'#' && text.GetUnitLength() >= 2 && units[1] == u'%'));
  if (m_bTransliterate == 0 || patternKey) {
    if (IsDuplicate(text, list)) return;
    // A 6-character text never carries the flag, a 7-character one can. The flag plays no part in
    // the duplicate rule, so a text already held is dropped even if only the new one would be
    // flagged.
    const bool whole = wholeTextKey && m_ulSourceIndex == 0 && text.GetCharLength() > 6;
    Append(text, whole, list, nullptr);
    return;
  }
  UniString key = TransliterationKey(text);
  // The "#" goes on after the cut, so it takes no place from the 21 characters, and before the
  // duplicate search, so the key is compared in the form in which it is stored.
  if (text.FirstCodePoint() == u'#') key.PrependAsciiN("#", 1);
  // A text that transliterates to nothing gives no token: lists hold no
  // empty texts.
  if (key.IsEmpty() || IsDuplicate(key, list)) return;
  Append(key, false, list, nullptr);
}

void ProcessorTokenizer::AddTokenToLists(const UniString& text, ProcessorTokenList& main,
                                         ProcessorTokenList& listA, ProcessorTokenList& listB,
                                         bool toB) {
  // The list receiving the copy is bounded like the main list: no list the
  // tokenizer fills grows past kMaxProcessorTokens.
  ProcessorTokenList& copy = toB ? listB : listA;
  // Both receiving lists are tested before anything is added, so a full copy list also keeps the
  // token out of the main list.
  if (text.IsEmpty() || main.IsFull() || copy.IsFull()) return;
  UniString key(m_pAllocator);
  if (m_bTransliterate != 0) {
    key = TransliterationKey(text);
    if (key.IsEmpty()) return;
  }
  // Without transliteration this refers to the caller's text and `key` stays empty; the lifetime
  // of `key` must span the calls below.
  const UniString& use = m_bTransliterate != 0 ? key : text;
  // The list that receives nothing is searched too: with `toB` set, a duplicate in `listA` keeps
  // the text out of both `main` and `listB`.
  if (IsDuplicate(use, main) || IsDuplicate(use, listA) || IsDuplicate(use, listB)) return;
  Append(use, false, main, &copy);
}

void ProcessorTokenizer::AddTokenUnlessListed(const UniString& text, ProcessorTokenList& list,
                                              ProcessorTokenList& other) {
  if (text.IsEmpty() || list.IsFull()) return;
  // Swapping the two list arguments in successive calls keeps a text from entering both lists
  // under the duplicate rule. `other` is only searched, so its being full does not matter.
  if (IsDuplicate(text, list) || IsDuplicate(text, other)) return;
  Append(text, false, list, nullptr);
}

// Shortens the caller's key itself, so a run of cuts must go from longest to shortest: after a cut
// to 6, a call with 8 would still find only 6 characters.
void ProcessorTokenizer::AddCut(UniString& key, ProcessorTokenList& list, std::int32_t length) {
  CutTo(key, length);
  AddToken(key, list, false);
}

void ProcessorTokenizer::AddToTwo(const UniString& text, ProcessorTokenList& a,
                                  ProcessorTokenList& b, ProcessorTokenList& c) {
  // AddTokenToLists searches its main list and both others; entering the key
  // in b means passing c as the list that is only searched.
  AddTokenToLists(text, a, c, b, true);
}

// ---- Marker variants -----------------------------------------------------------

namespace {

// The four marker variants of a text, in their order of entry: the text
// without markers, then with "$", with "$" and U+00A7, and with U+00A7.
struct MarkerVariants {
  explicit MarkerVariants(const UniString& text) : bare(text), withDollar(text.GetAllocator()),
      withBoth(text.GetAllocator()), withSection(text.GetAllocator()) {
    // "AB$" gives "AB", "AB$", "AB$" with U+00A7 after it, and "AB" with U+00A7. Both markers go
    // first, so that none appears twice in a variant.
    bare.RemoveCodePoint(u'$');
    bare.RemoveCodePoint(kSection);
    withDollar.Assign(bare);
    withDollar.AppendCodePoint(u'$');
    // Built on the "$" form, which must be complete by now; this also fixes the order of the two
    // markers, "$" before U+00A7.
    withBoth.Assign(withDollar);
    withBoth.AppendCodePoint(kSection);
    withSection.Assign(bare);
    withSection.AppendCodePoint(kSection);
  }
  UniString bare, withDollar, withBoth, withSection;
};

}  // namespace

void ProcessorTokenizer::AddMarkerVariants(const UniString& text, const UniString& prefix,
                                           ProcessorTokenList& listA,
                                           ProcessorTokenList& listB) {
  if (text.IsEmpty()) return;
  AddTokenUnlessListed(text, listA, listB);
  AddTokenUnlessListed(prefix, listB, listA);
  const MarkerVariants v(text);
  for (const UniString* variant : {&v.bare, &v.withDollar, &v.withBoth, &v.withSection}) {
    // For "AB$" the second variant equals the text and is skipped. The test matters when A was
    // full and did not take the text: the search of A would not find it, and it would enter B
    // instead. An empty bare form, from a text of markers alone, is turned away by the callee.
    if (!SameUnits(*variant, text)) AddTokenUnlessListed(*variant, listB, listA);
  }
}

void ProcessorTokenizer::AddMarkerVariantsToList(const UniString& text, ProcessorTokenList& list) {
  if (text.IsEmpty()) return;
  // Unlike the two-list form, this goes through AddToken, so with transliteration on each variant
  // is rewritten first, and variants that end in the same key are stored once.
  AddToken(text, list, false);
  const MarkerVariants v(text);
  for (const UniString* variant : {&v.bare, &v.withDollar, &v.withBoth, &v.withSection}) {
    // A text that is itself one of the four forms yields at most four tokens; one with its marker
    // elsewhere, such as "$AB", matches none of them and can yield five.
    if (!SameUnits(*variant, text)) AddToken(*variant, list, false);
  }
}

}  // namespace QV
