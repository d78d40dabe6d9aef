// The search-term tokenizer: every lookup key of one search term (pattern
// keys, whole-text keys, edge keys, country rules, long words), and the key
// builders for short terms that mix numbers and names and for US and
// British street names.
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"
#include "words/StreetSuffixes.h"
#include "words/TokenKeys.h"
#include "words/UnitView.h"
#include "words/UsStreetNameKeys.h"
#include "words/VariantPatternBuilder.h"

namespace QV {

namespace {

// These are the cut lengths handed to AddCut. Keys of a whole search term are cut at 21, keys of
// the number-and-name and street-name builders at 19; the consonant keys of single words use 21 in
// both.
constexpr std::int32_t kKeyLength = 21;
constexpr std::int32_t kShortKeyLength = 19;
// Threshold from which the first-word compact key is left out.
constexpr std::uint16_t kFirstWordKeyThreshold = 49;

// Whether a word's consonant key of `c` characters is worth a key.
bool IsLongConsonantKey(std::uint32_t c, std::uint32_t wordLength) {
  // Fewer consonants need a longer word: a key of 4 counts for a word of 6 characters but not of
  // 5, a key of 3 needs 9, and a key of 2 or less never counts.
  return c >= 5 || (c == 4 && wordLength >= 6) || (c == 3 && wordLength >= 9);
}

}  // namespace

// The answer is true only for a form already recorded with the same units under the same context.
// The first form recorded fixes that context, and asking about a new form also records it.
bool SearchFormMemo::Seen(const UniString& form, const Context& context) {
  if (m_count == 0) {
    m_context = context;
  } else if (!(context == m_context)) {
    // A call from another context is answered as unseen and not recorded, so the memo stays with
    // the context it began with.
    return false;
  }
  for (std::size_t i = 0; i < m_count; ++i) {
    if (m_forms[i].HasSameUnits(form)) return true;
  }
  // Once the memo is full, later forms are reported unseen at every call. Their keys are then
  // built again, but none is lost.
  if (m_count < kMaxForms) m_forms[m_count++].Assign(form);
  return false;
}

ProcessorTokenizer::VariantNumbers::VariantNumbers(ZBRL::Allocator* allocator)
    : primary(allocator), secondary(allocator) {}

// Extraction stands apart from key building so that a caller can do it once and hand the result to
// the TokenizeSearchTerm overload that takes numbers.
void ProcessorTokenizer::ExtractVariantNumbers(const UniString& text,
                                               VariantNumbers& numbers) const {
  VariantPatternBuilder builder;
  builder.Construct(m_pAllocator, m_i32CountryIndex);
  builder.ExtractNumbers(text, numbers.primary, numbers.secondary);
}

void ProcessorTokenizer::AddVariantPatternKeys(const UniString& text, ProcessorTokenList& list) {
  VariantNumbers numbers(m_pAllocator);
  ExtractVariantNumbers(text, numbers);
  AddVariantPatternKeys(numbers, list);
}

// With primary 12 and secondary 3 the keys are "%12" and "%12%3", and for COL also "%3%12". A
// secondary number without a primary gives no key.
void ProcessorTokenizer::AddVariantPatternKeys(const VariantNumbers& numbers,
                                               ProcessorTokenList& list) {
  const UniString& primary = numbers.primary;
  const UniString& secondary = numbers.secondary;
  if (primary.IsEmpty()) return;
  UniString key(m_pAllocator);
  key.AppendAscii("%");
  key.Append(primary);
  // The key, and in mode 1 the key behind a "#".
  auto add = [&](const UniString& k) {
    AddToken(k, list, false);
    if (m_i32Mode == 1) {
      UniString marked(k);
      marked.PrependAsciiN("#", 1);
      AddToken(marked, list, false);
    }
  };
  add(key);
  if (secondary.IsEmpty()) return;
  key.AppendWithSeparator(secondary, u'%');
  add(key);
  // The reversed pair goes straight to AddToken instead of through add, so mode 1 gives it no "#"
  // form.
  if (m_i32CountryIndex == Country::kCOL) {
    UniString reversed(m_pAllocator);
    reversed.AppendAscii("%");
    reversed.Append(secondary);
    reversed.AppendWithSeparator(primary, u'%');
    AddToken(reversed, list, false);
  }
}

// Mode 2 adds no edge keys, mode 0 puts them into main, and the remaining modes put them into
// second.
void ProcessorTokenizer::AddSignificantEdgeKeysForMode(const UniString& text,
                                                       ProcessorTokenList& main,
                                                       ProcessorTokenList& second) {
  if (m_i32Mode == 2) return;
  AddSignificantEdgeKeys(text, m_i32Mode == 0 ? main : second);
}

void ProcessorTokenizer::TokenizeSearchTerm(UniString& text, ProcessorTokenList& main,
                                            ProcessorTokenList& second, bool noFirstWordEdgeKey) {
  TokenizeSearchTerm(text, main, second, noFirstWordEdgeKey, nullptr);
}

void ProcessorTokenizer::TokenizeSearchTerm(UniString& text, ProcessorTokenList& main,
                                            ProcessorTokenList& second, bool noFirstWordEdgeKey,
                                            const VariantNumbers* numbers) {
  // A street whose fused type is typed with a letter missing is keyed as
  // typed and as with the whole type, so that a real name of that ending
  // (one ending in -st) keeps its own keys; a "-traße" also as a name
  // ending in T whose type lost its S and T.
  UniString restored(m_pAllocator), afterT(m_pAllocator);
  // Both restored forms must be derived before the first TokenizeSearchTermForm call, because that
  // call normalizes text in place. One word can satisfy both tests, so a term is keyed in up to
  // three forms.
  const bool shortened =
      m_i16WordKind == 1 && RestoreStreetTypeLetter(text, m_i32CountryIndex, restored);
  const bool shortenedAfterT =
      m_i16WordKind == 1 && RestoreStreetTypeAfterItsT(text, m_i32CountryIndex, afterT);
  TokenizeSearchTermForm(text, main, second, noFirstWordEdgeKey, numbers);
  if (shortened) TokenizeSearchTermForm(restored, main, second, noFirstWordEdgeKey, numbers);
  if (shortenedAfterT) TokenizeSearchTermForm(afterT, main, second, noFirstWordEdgeKey, numbers);
}

void ProcessorTokenizer::TokenizeSearchTermForm(UniString& text, ProcessorTokenList& main,
                                                ProcessorTokenList& second,
                                                bool noFirstWordEdgeKey,
                                                const VariantNumbers* numbers) {
  if (m_i16WordKind == 2) return;
  const std::int32_t country = m_i32CountryIndex;
  const std::int32_t mode = m_i32Mode;
  const bool french = country == Country::kFRA;
  // A Taiwanese term of a single character yields no keys except in modes 1 and 5.
  if (country == Country::kTWN && text.GetCharLength() == 1 && mode != 1 && mode != 5) return;
  if (mode != 3) {
    const bool taiwanLane = country == Country::kTWN && m_ulSourceIndex == 0 &&
                            (text.StartsWithAscii("LANE") || text.StartsWithAscii("ALLEY"));
    if (!taiwanLane) {
      // Numbers extracted beforehand serve every form of the term; without them they are read from
      // the form at hand, still before its normalization.
      if (numbers != nullptr) {
        AddVariantPatternKeys(*numbers, main);
      } else {
        AddVariantPatternKeys(text, main);
      }
    }
  }
  // The word of the French code string handled last; the first-word left key
  // of mode 0 is kept unless it is a keyword.
  UniString codedWord(m_pAllocator);
  if (french && mode == 0) {
    const std::int32_t bar = text.FindChar(u'|', 1);
    if (bar >= 1) {
      // The letters after the bar are codes, paired in order with the words before it. The tail is
      // taken off first so that the copy in words holds the name alone.
      UniString codes = UniString::TakeTailAt(u'|', text);
      UpperCaseKey(codes);
      UniString words(text);
      UpperCaseKey(words);
      words.NormalizeForCompare(false);
      const std::u16string_view codeUnits = UnitView(codes);
      for (std::size_t i = 0; i < codeUnits.size() && !words.IsEmpty(); ++i) {
        // A word is consumed for every code, even one that adds no key, or the later codes would
        // meet the wrong words. N gives text and edge keys; T, E and P give only the cut word.
        codedWord = UniString::TakeFirstWord(words);
        switch (codeUnits[i]) {
          case u'N':
            AddTextKeys(codedWord, main, true);
            AddEdgeKeys(codedWord, main, true);
            break;
          case u'T':
          case u'E':
          case u'P': {
            UniString key(codedWord);
            AddCut(key, main, kKeyLength);
            break;
          }
          default:
            break;
        }
      }
    }
  }
  text.NormalizeForCompare(false);
  // Pattern keys and coded French keys added above stay in the list even when normalization leaves
  // nothing to key.
  if (IsEmptyOrBlank(text)) return;
  UniString s(text);
  s.ApplyConversionPass(0, country);
  UpperCaseKey(s);
  // Outside France the keys below depend on the comparison form alone.
  if (m_pFormMemo != nullptr && !french && codedWord.IsEmpty()) {
    // The context gathers what the keys depend on besides the form. The two lists enter by
    // address, so a memo must not be kept across emptying a list. Pattern keys are already added
    // here, so a repeated form skips only the keys below.
    const SearchFormMemo::Context context{&main, &second, noFirstWordEdgeKey, mode,
                                          m_i16WordKind, m_ulSourceIndex, m_ulGroup,
                                          m_ui16Threshold, m_bReducedVariants,
                                          m_bTransliterate};
    if (m_pFormMemo->Seen(s, context)) return;
  }
  // The significant word of the whole term, reduced once for the fused key
  // and the edge keys.
  UniString significant(m_pAllocator);
  bool haveSignificant = false;
  if (mode != 3) {
    if (french) AddFrenchParticleKeys(text, main);
    AddTextKeys(s, main, false);
    if (HasFusedStreetTypes(country) && !HasWhiteSpace(s)) {
      significant = SignificantWordOf(s);
      haveSignificant = true;
      // Blanks are removed from a copy because significant is passed on unchanged to the edge keys
      // further down.
      UniString reduced(significant);
      RemoveBlanks(reduced);
      AddToken(reduced, main, false);
    }
  }
  const UniString first = UniString::ConstructFirstWord(s);
  // Modes 3 and 4 send the first word's edge keys to second unless the caller forbids it. Mode 0
  // sends them to main whatever that flag says, and other modes add none.
  if (mode == 3 || mode == 4) {
    if (!noFirstWordEdgeKey) AddEdgeKeys(first, second, false);
  } else if (mode == 0) {
    if (codedWord.IsEmpty() || !IsKeywordOfKind(codedWord, country)) {
      AddEdgeKeys(first, main, false);
    }
  }
  if (mode != 3 && m_i16WordKind == 1) {
    if (country == Country::kBRA) AddBlockWordKeys(main, s);
    if (country == Country::kCHN) AddLeadingWordsKey(main, s);
  }
  if (mode != 2 && s.GetCharLength() >= 2) {
    // This is computed here only when the fused-type branch did not run: in mode 3, for terms of
    // several words, and in countries without fused types.
    if (!haveSignificant) significant = SignificantWordOf(s);
    AddEdgeKeysOfSignificant(s, significant, mode == 0 ? main : second);
  }
  const bool severalWords = HasWhiteSpace(s);
  bool wordAdded = false;
  if (severalWords) {
    if (french && mode != 2) {
      AddEdgeKeys(UniString::ConstructLastWord(s), mode == 0 ? main : second, true);
    }
    UniString word(m_pAllocator);
    WordLoop words(s);
    while (words.Next(word)) {
      if (IsKeywordOfKind(word, country)) continue;
      const std::uint32_t n = word.GetCharLength();
      if (french) {
        if (n >= 4) {
          if (n > 4 && (mode == 3 || mode == 4)) AddEdgeKeys(word, second, true);
          if (mode == 2 || mode == 4) AddTextKeys(word, main, true);
        }
      } else if (mode != 3 && n >= 6) {
        AddToken(word, main, false);
        wordAdded = true;
      }
      UniString consonants(word);
      ToConsonantKey(consonants);
      const std::uint32_t c = consonants.GetCharLength();
      // The limits build on each other. Outside France, a word of 7 characters with a consonant
      // key of 4 gets a whole-word key and a consonant key where the mode allows, but no edge
      // keys, which need 5 consonants or 9 characters.
      if (!IsLongConsonantKey(c, n)) continue;
      if (mode != 3) {
        AddCut(consonants, main, kKeyLength);
      }
      if (c >= 5 || n >= 9) AddSignificantEdgeKeysForMode(word, main, second);
    }
  }
  // Mode 3 fills second alone; every addition to main above is closed to it, and the compact key
  // below would break that.
  if (mode == 3) return;
  // The first-word key is dropped only when a longer whole-word key stands in for it. French terms
  // never set wordAdded, so they keep theirs.
  const bool leaveOut = severalWords && wordAdded && (mode == 2 || mode == 4) &&
                        m_ui16Threshold >= kFirstWordKeyThreshold;
  if (leaveOut) return;
  UniString key(first);
  ToCompactKey(key);
  AddCut(key, main, kKeyLength);
}

void ProcessorTokenizer::AddNumberAndNameKeys(const UniString& text, ProcessorTokenList& list) {
  UniString key = ConsonantKeyOf(text);
  if (key.IsEmpty()) return;
  AddCut(key, list, kShortKeyLength);
  const UniString first = UniString::ConstructFirstWord(text);
  // Reduced variants leave out both first-word keys. Otherwise the compact one is added for every
  // country, and the consonant one marked "~1" only outside GBR and USA and with at least two
  // characters.
  if (m_bReducedVariants == 0) {
    if (m_i32CountryIndex != Country::kGBR && m_i32CountryIndex != Country::kUSA) {
      key = ConsonantKeyOf(first);
      if (key.GetCharLength() > 1) {
        key.AppendAscii("~1");
        AddCut(key, list, kShortKeyLength);
      }
    }
    key = first;
    ToCompactKey(key);
    AddCut(key, list, kShortKeyLength);
  }
  if (!(m_bReducedVariants != 0 && m_i16WordKind == 5)) {
    UniString join(m_pAllocator);
    UniString rest(text);
    UniString word(m_pAllocator);
    WordLoop words(rest);
    while (words.Next(word)) {
      if (IsKeywordOfKind(word, m_i32CountryIndex)) continue;
      // An abbreviated keyword is recognized without its full stop too, but only before the last
      // word; the last word is tested just as written.
      if (!words.IsLast() && word.EndsWithAscii(".")) {
        UniString bare = UniString::ConstructLeft(word, static_cast<std::int32_t>(
                                                            word.GetCharLength()) - 1);
        if (IsKeywordOfKind(bare, m_i32CountryIndex)) continue;
      }
      // The words are appended without a blank, so the vowels are stripped from the name as one
      // run with its keywords left out.
      join.Append(word);
    }
    StripVowels(join);
    if (join.GetCharLength() > 1) {
      ToCompactKey(join);
      AddCut(join, list, kShortKeyLength);
    }
  }
  // A text of one word is finished here, its whole consonant key having been added at the top.
  if (!HasWhiteSpace(text)) return;
  UniString rest(text);
  UniString word(m_pAllocator);
  WordLoop words(rest);
  while (words.Next(word)) {
    if (IsKeywordOfKind(word, m_i32CountryIndex)) continue;
    UniString consonants(word);
    ToConsonantKey(consonants);
    if (consonants.IsEmpty()) break;
    if (IsLongConsonantKey(consonants.GetCharLength(), word.GetCharLength())) {
      AddCut(consonants, list, kKeyLength);
    }
  }
}

void ProcessorTokenizer::AddStreetNameKeys(const UniString& text, ProcessorTokenList& list) {
  UniString compass(m_pAllocator), plain(m_pAllocator), shortKey(m_pAllocator);
  BuildUsStreetNameKeys(m_pAllocator, text, compass, plain, shortKey);
  const bool avenue = compass.EndsWithAscii(" AVE");
  bool onlyBlanks = true;
  // An empty plain key counts as blank as well, since the loop then never clears the flag, and the
  // compass form is used instead.
  for (char16_t u : UnitView(plain)) onlyBlanks = onlyBlanks && u == u' ';
  if (!onlyBlanks) {
    if (avenue) {
      // Dropping the last character turns a final " AVE" into " AV" before compaction, so "N 5
      // AVE" is keyed from "N 5 AV".
      UniString key = UniString::ConstructLeft(compass, static_cast<std::int32_t>(
                                                            compass.GetCharLength()) - 1);
      ToCompactKey(key);
      AddCut(key, list, kShortKeyLength);
    }
    UniString key(plain);
    // Blanks go before the collapse, so equal letters that meet across a word gap are merged too.
    RemoveBlanks(key);
    key.CollapseRepeatedCharsAll();
    AddCut(key, list, kShortKeyLength);
    AddMarkerVariantsToList(key, list);
  } else {
    UniString key(compass);
    ToCompactKey(key);
    AddCut(key, list, kShortKeyLength);
  }
  // An avenue in the USA also gets the bare key "AV" with its marker variants, whichever branch
  // above supplied the name key.
  if (m_i32CountryIndex == Country::kUSA && avenue) {
    const UniString av = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"AV", 2);
    AddToken(av, list, false);
    AddMarkerVariantsToList(av, list);
  }
}

}  // namespace QV
