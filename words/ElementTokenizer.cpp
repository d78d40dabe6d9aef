// The element tokenizer: the overlapping keys of one element or line text
// (whole text compact and without vowels, first word, long words), the
// Japanese key check, the French particle keys, and the small key builders
// that the processors call directly.
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/ProcessorTokenizer.h"
#include "words/TokenKeys.h"
#include "words/UnitView.h"
#include "words/VariantPatternBuilder.h"

namespace QV {

namespace {

// The limit handed to AddCut and CutTo throughout. The whole words of AddLongWordKeys and the keys
// of AddTokenCompactKeys go to AddToken without it.
constexpr std::int32_t kKeyLength = 21;

// Only ASCII digits count, and an empty text gives false.
bool IsAllDigits(const UniString& s) {
  for (char16_t u : UnitView(s)) {
    if (u < u'0' || u > u'9') return false;
  }
  return !s.IsEmpty();
}

// Accepts ASCII capitals and the fullwidth Latin letters of both cases; ASCII small letters fail.
bool IsKeyLetter(char16_t u) {
  return (u >= u'A' && u <= u'Z') || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
}

}  // namespace

bool ProcessorTokenizer::IsKeywordOfKind(const UniString& word, std::int32_t country) const {
  UniString probe(word);
  return IsElementKeyword(probe, country, m_i16WordKind, false);
}

// A key of fewer than four characters passes only when its last two units are letters: "1AB"
// passes, "12A" and a lone "A" fail. The size test also keeps the index size - 2 from wrapping.
bool ProcessorTokenizer::PassesJapaneseKeyCheck(const UniString& key) {
  if (key.IsEmpty() || IsAllDigits(key)) return false;
  if (key.GetCharLength() >= 4) return true;
  const std::u16string_view units = UnitView(key);
  return units.size() >= 2 && IsKeyLetter(units[units.size() - 1]) &&
         IsKeyLetter(units[units.size() - 2]);
}

// Works only on text of several words, since the key builders that call it have already made keys
// from the whole text. Words of up to four characters and keywords of the given country give no
// key.
void ProcessorTokenizer::AddLongWordKeys(UniString& text, ProcessorTokenList& list,
                                         std::int32_t keywordCountry) {
  if (!HasWhiteSpace(text)) return;
  UniString word(m_pAllocator);
  WordLoop words(text);
  while (words.Next(word)) {
    const std::uint32_t n = word.GetCharLength();
    if (n <= 4 || IsKeywordOfKind(word, keywordCountry)) continue;
    // A five-character word is not added whole; it can still give a consonant key below.
    if (n != 5) AddToken(word, list, false);
    UniString consonants(word);
    ToConsonantKey(consonants);
    const std::uint32_t c = consonants.GetCharLength();
    // A key of three or four consonants needs a word of at least nine characters: 4 left of 8 is
    // dropped, 3 left of 9 is kept.
    if (c >= 5 || (c >= 3 && n >= 9)) {
      AddCut(consonants, list, kKeyLength);
    }
  }
}

void ProcessorTokenizer::TokenizeElement(UniString& text, ProcessorTokenList& list) {
  // Branches off before normalizing, because TokenizeJapanese does that itself.
  if (m_i32CountryIndex == Country::kJPN) {
    TokenizeJapanese(text, list);
    return;
  }
  // Normalizes the caller's own text, and the keys below are all built from that form.
  text.NormalizeForCompare(false);
  if (IsEmptyOrBlank(text)) return;
  UniString key = CompactKeyOf(text);
  AddCut(key, list, kKeyLength);
  key = ConsonantKeyOf(text);
  AddCut(key, list, kKeyLength);
  key = UniString::ConstructFirstWord(text);
  ToCompactKey(key);
  AddCut(key, list, kKeyLength);
  if (m_i32CountryIndex == Country::kFRA) AddFrenchParticleKeys(text, list);
  AddLongWordKeys(text, list, m_i32CountryIndex);
}

void ProcessorTokenizer::TokenizeJapanese(UniString& text, ProcessorTokenList& list) {
  text.NormalizeForCompare(false);
  if (IsEmptyOrBlank(text)) return;
  UniString first = UniString::ConstructFirstWord(text);
  ToCompactKey(first);
  UniString keys[3] = {CompactKeyOf(text), ConsonantKeyOf(text), first};
  for (UniString& key : keys) {
    // A failing key ends the whole method, not just its own turn: the later keys and the long
    // words are skipped, while keys already added stay in the list. The order of the array
    // therefore matters.
    if (!PassesJapaneseKeyCheck(key)) return;
    AddCut(key, list, kKeyLength);
  }
  AddLongWordKeys(text, list, Country::kJPN);
}

void ProcessorTokenizer::AddFrenchParticleKeys(const UniString& text, ProcessorTokenList& list) {
  // The trailing blank belongs to the particle, so "DUPONT" does not match "DU ". The counts 6 and
  // 3 include it.
  UniString deLa = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"DE LA ", 6);
  UniString du = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"DU ", 3);
  const std::int32_t atDeLa = text.Find(deLa, 0);
  const std::int32_t atDu = text.Find(du, 0);
  // The rest of the text behind the particle found at `at`.
  auto after = [&](std::int32_t at, const UniString& particle) {
    return UniString::ConstructSubstring(text, at + static_cast<std::int32_t>(
                                                        particle.GetCharLength()), -1);
  };
  // One key for the rest of the text, with "DE LA " taking precedence over "DU ". In "RUE DE LA
  // PAIX" the particle is at 4, so the rest starts at 4 + 6 = 10 and is "PAIX"; being one word, it
  // keeps its vowels.
  if (atDeLa >= 0 || atDu >= 0) {
    UniString rest = atDeLa >= 0 ? after(atDeLa, deLa) : after(atDu, du);
    if (HasWhiteSpace(rest)) rest = ConsonantKeyOf(rest);
    CutTo(rest, kKeyLength);
    if (rest.GetCharLength() > 1) AddToken(rest, list, false);
  }
  const std::pair<std::int32_t, const UniString*> particles[] = {{atDeLa, &deLa}, {atDu, &du}};
  // Here both particles get their turn, and only the first word behind them counts. The key must
  // be longer than two characters, where the key above needs just two.
  for (const auto& [at, particle] : particles) {
    if (at < 0) continue;
    UniString rest = after(at, *particle);
    if (HasWhiteSpace(rest)) rest = UniString::ConstructFirstWord(rest);
    ToConsonantKey(rest);
    CutTo(rest, kKeyLength);
    if (rest.GetCharLength() > 2) AddToken(rest, list, false);
  }
}

void ProcessorTokenizer::AddTextKeys(const UniString& text, ProcessorTokenList& list, bool raw) {
  UniString work(text);
  if (!raw) {
    // With m_bReducedVariants set, the consonant key at the end is the only one added, for raw and
    // other text alike.
    if (m_bReducedVariants == 0) {
      UniString key = CompactKeyOf(work);
      CutTo(key, kKeyLength);
      if (key.GetCharLength() > 1) AddToken(key, list, true);
    }
    RemoveBlanks(work);
  } else if (m_bReducedVariants == 0 && work.GetCharLength() > 1) {
    UniString key(work);
    AddCut(key, list, kKeyLength);
  }
  ToConsonantKey(work);
  CutTo(work, kKeyLength);
  if (work.GetCharLength() > 1) AddToken(work, list, false);
}

void ProcessorTokenizer::AddLeadingWordsKey(ProcessorTokenList& list, const UniString& text) {
  UniString work(text);
  work.NormalizeForCompare(false);
  if (IsEmptyOrBlank(work)) return;
  while (HasWhiteSpace(work)) {
    // The word is taken off before it is tested, so the first word that is no keyword goes too:
    // from "A B C" with C a keyword and B none, the key is built from "A". The loop stops at one
    // word, so the key has something left to use.
    UniString last = UniString::TakeLastWord(work);
    UniString probe(last);
    const bool trailingKeyword = IsKeywordOfKind(last, m_i32CountryIndex) ||
                                 IsKeywordOfKind(last, Country::kGBR) ||
                                 IsCompassWord(probe, Country::kGBR);
    if (!trailingKeyword) break;
  }
  UniString key = ConsonantKeyOf(work);
  AddCut(key, list, kKeyLength);
}

void ProcessorTokenizer::AddBlockWordKeys(ProcessorTokenList& list, const UniString& text) {
  UniString work(text);
  work.NormalizeForCompare(false);
  if (IsEmptyOrBlank(work)) return;
  // Shortens the text word by word and adds keys for what is left whenever the word just removed,
  // or the one now last, marks a boundary. "X 12 Y 7" loses the number 7 and gives keys for "X 12
  // Y"; losing 12 later gives keys for "X". The full text itself gets no key here.
  while (HasWhiteSpace(work)) {
    const UniString last = UniString::TakeLastWord(work);
    const UniString before = UniString::ConstructLastWord(work);
    if (IsAllDigits(last) || IsBrasiliaUnitWord(last, false) || IsBrasiliaUnitWord(before, false)) {
      UniString key = CompactKeyOf(work);
      AddCut(key, list, kKeyLength);
      key = ConsonantKeyOf(work);
      AddCut(key, list, kKeyLength);
    }
  }
}

void ProcessorTokenizer::AddTokenCompactKeys(ProcessorTokenList& list) {
  // The count is taken before the loop because AddToken works on the same list; tokens appended
  // meanwhile are not processed again.
  const std::uint64_t n = list.Count();
  for (std::uint64_t i = 0; i < n && i < list.Count(); ++i) {
    if (list[i]->m_usText.FindChar(u'*', 0) >= 0) continue;
    UniString key(list[i]->m_usText);
    ToCompactKey(key);
    AddToken(key, list, false);
  }
}

void ProcessorTokenizer::AddPairWithMarkerVariants(const UniString& text, const UniString& other,
                                                   ProcessorTokenList& listA,
                                                   ProcessorTokenList& listB) {
  if (text.IsEmpty()) return;
  AddTokenUnlessListed(text, listA, listB);
  AddTokenUnlessListed(other, listB, listA);
  // Offers listB the text without "$" and then with "$" at its end, leaving out a form equal to
  // the text. "AB" gives only "AB$", "AB$" gives only "AB", and "A$B" gives both.
  UniString variant(text);
  variant.RemoveCodePoint(u'$');
  if (UnitView(variant) != UnitView(text)) AddTokenUnlessListed(variant, listB, listA);
  variant.AppendCodePoint(u'$');
  if (UnitView(variant) != UnitView(text)) AddTokenUnlessListed(variant, listB, listA);
}

}  // namespace QV
