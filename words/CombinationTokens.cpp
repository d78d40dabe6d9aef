// Combination, wildcard and prefix keys of an element text: the text joined
// with a second text (a number or designator), "ABC*XYZ" wildcards, and the
// prefix and suffix families that let a lookup match a name cut short or
// misspelt at one end. Modes 0 and 1 fill the first list alone; the higher
// modes enter each key in two lists at once.
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"
#include "words/TokenKeys.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// Lengths count characters. The combined limits cut text and second text separately, before the
// separator goes in, so a long text never pushes the number out of the key.
constexpr std::int32_t kKeyLength = 21;
constexpr std::int32_t kPrefixBase = 20;
constexpr std::int32_t kCombinedText = 20;
constexpr std::int32_t kCombinedSecond = 4;

}  // namespace

// Normalises the caller's `text` in place and builds every key from copies of it. The steps run
// from the whole text to its single words; the "_" clean-up must stay last, as it works on keys
// already in the lists.
void ProcessorTokenizer::TokenizeStreetCombinations(UniString& text, const UniString& second,
                                                    ProcessorTokenList& l1,
                                                    ProcessorTokenList& l2,
                                                    ProcessorTokenList& l3,
                                                    ProcessorTokenList& l4, bool compact) {
  text.NormalizeForCompare(false);
  if (IsEmptyOrBlank(text)) return;
  if (m_bTransliterate != 0 && (text.GetClassFlags() & CC_NON_LATIN1) == 0) return;
  const bool lowModes = m_i32Mode == 0 || m_i32Mode == 1;
  const bool tildeModes = m_i32Mode == 1 || m_i32Mode == 5;
  if (m_i32CountryIndex != Country::kRUS) AddCombinedKey(text, second, l1, l3, l4);
  if (tildeModes) {
    UniString rest(text);
    // Each round drops one more leading word, so a name matches without its first words: "A B C D"
    // gives families for "A B C D", "B C D" and "C D". A text without a space gets one round.
    for (int dropped = 0; dropped < 3 && !rest.IsEmpty(); ++dropped) {
      AddPrefixFamily(rest, l1, l2, l3, l4, compact, m_i32Mode == 5);
      if ((rest.GetClassFlags() & CC_SPACE) == 0) break;
      UniString::TakeFirstWord(rest);
    }
  }
  UniString whole(text);
  RemoveBlanks(whole);
  if (compact) {
    ToCompactKey(whole);
  } else {
    CutTo(whole, kKeyLength);
  }
  if (lowModes) {
    AddPrefixAndSuffixKeys(l1, whole, 4);
  } else {
    AddToTwo(whole, l2, l4, l4);
  }
  UniString join(m_pAllocator);
  // The word loop uses up `copy` as it reads, and the test for joining looks at what is left of
  // it.
  UniString copy(text);
  UniString word(m_pAllocator);
  WordLoop words(copy);
  while (words.Next(word)) {
    if (compact) ToCompactKey(word);
    // A word ending in a full stop adds neither to the join nor any key of its own.
    if (word.IsEmpty() || word.EndsWithAscii(".")) continue;
    // Joined are the words behind which the copy still holds white space:
    // all but the last two.
    if (!words.IsLast() && HasWhiteSpace(copy) && word.GetCharLength() > 2) join.Append(word);
    AddWordKeys(word, l1, l2, l3, l4);
  }
  if (!join.IsEmpty()) {
    if (compact) ToCompactKey(join);
    CutTo(join, kKeyLength);
    if (lowModes) {
      // For the words UPPER NEW MAIN ST the join is "UPPERNEW". The minimum of five characters
      // holds in modes 0 and 1 only.
      if (join.GetCharLength() >= 5) AddToken(join, l1, false);
    } else {
      AddToTwo(join, l1, l3, l4);
    }
  }
  if (tildeModes) {
    // A token that was nothing but "_" would be left empty: it goes, as
    // lists hold no empty texts.
    for (ProcessorTokenList* list : {&l1, &l2}) {
      // Runs backwards so that a removal doesn't shift entries still to be visited; the unsigned
      // index stays one above the entry, which lets the loop end at 0.
      for (std::uint64_t i = list->Count(); i > 0; --i) {
        UniString& key = (*list)[i - 1]->m_usText;
        key.RemoveCodePoint(u'_');
        if (key.IsEmpty()) list->RemoveAt(i - 1);
      }
    }
  }
}

void ProcessorTokenizer::AddCombinedKey(const UniString& text, const UniString& second,
                                        ProcessorTokenList& a, ProcessorTokenList& b,
                                        ProcessorTokenList& c) {
  UniString x(second);
  x.NormalizeForCompare(false);
  if (x.IsEmpty()) return;
  const bool tildeModes = m_i32Mode == 1 || m_i32Mode == 5;
  UniString key(text);
  // Blanks go before the cut, so they don't count towards the 20 characters.
  RemoveBlanks(key);
  if (!tildeModes) ToCompactKey(key);
  CutTo(key, kCombinedText);
  RemoveBlanks(x);
  UpperCaseKey(x);
  CutTo(x, kCombinedSecond);
  // In modes 1 and 5 the separator has to be "~", because TokenizeStreetCombinations strips "_"
  // from the keys at its end. In mode 1 "MAIN ROAD" with "12" gives "MAINROAD~12".
  key.AppendWithSeparator(x, tildeModes ? u'~' : u'_');
  if (m_i32Mode == 0 || m_i32Mode == 1) {
    AddToken(key, a, false);
  } else {
    AddToTwo(key, a, b, c);
  }
}

// Chooses by length after "_" is removed and the word cut: under 5 characters no key, 5 or 6 the
// word whole, from 7 a wildcard (except in modes 1 and 5) plus the longer forms.
void ProcessorTokenizer::AddWordKeys(const UniString& word, ProcessorTokenList& l1,
                                     ProcessorTokenList& l2, ProcessorTokenList& l3,
                                     ProcessorTokenList& l4) {
  UniString w(word);
  w.RemoveCodePoint(u'_');
  if (w.IsEmpty()) return;
  CutTo(w, kKeyLength);
  // Tested again because removing "_" or cutting can bring a full stop to the end.
  if (w.EndsWithAscii(".")) return;
  const bool lowModes = m_i32Mode == 0 || m_i32Mode == 1;
  const std::uint32_t n = w.GetCharLength();
  if (n == 5 || n == 6) {
    if (lowModes) {
      AddToken(w, l1, false);
    } else {
      AddToTwo(w, l1, l3, l4);
    }
  } else if (n >= 7) {
    if (m_i32Mode != 1 && m_i32Mode != 5) AddWildcardKey(w, l1, l3, l4, m_i32Mode > 1);
    if (lowModes) {
      AddPrefixAndSuffixKeys(l1, w, 3);
    } else {
      AddToTwo(w, l2, l4, l4);
    }
  }
}

void ProcessorTokenizer::AddWildcardKey(const UniString& word, ProcessorTokenList& a,
                                        ProcessorTokenList& b, ProcessorTokenList& c,
                                        bool lists) {
  // Seven characters leave at least one for the star to stand for: "ABCDEFG" gives "ABC*EFG".
  if (word.GetCharLength() < 7 || m_bTransliterate != 0) return;
  UniString key = UniString::ConstructLeft(word, 3);
  key.AppendAscii("*");
  key.Append(UniString::ConstructRight(word, 3));
  if (lists) {
    AddToTwo(key, a, b, c);
  } else {
    AddToken(key, a, false);
  }
}

// Texts of 5 or 6 characters go whole to the lists that take the wildcard of longer ones; a longer
// text itself goes to `l1`, `l3` and `l4`.
void ProcessorTokenizer::AddWildcardKeys(const UniString& text, ProcessorTokenList& l1,
                                         ProcessorTokenList& l2, ProcessorTokenList& l3,
                                         ProcessorTokenList& l4) {
  const std::uint32_t n = text.GetCharLength();
  if (n < 5) return;
  if (n <= 6) {
    AddToTwo(text, l2, l4, l3);
    return;
  }
  if (m_bTransliterate == 0) AddWildcardKey(text, l2, l4, l3, true);
  AddToTwo(text, l1, l3, l4);
}

void ProcessorTokenizer::AddPrefixFamily(const UniString& text, ProcessorTokenList& l1,
                                         ProcessorTokenList& l2, ProcessorTokenList& l3,
                                         ProcessorTokenList& l4, bool compact,
                                         bool secondListOnly) {
  if (l1.IsFull()) return;
  UniString base(text);
  base.RemoveCodePoint(u'_');
  RemoveBlanks(base);
  CutTo(base, kPrefixBase);
  if (compact) ToCompactKey(base);
  if (secondListOnly) {
    AddToTwo(base, l2, l4, l3);
    return;
  }
  // Signed, so that `n - 1` for an empty base is -1 and the loop below doesn't run.
  const std::int32_t n = static_cast<std::int32_t>(base.GetCharLength());
  if (m_i32Mode == 1 && n > 6) {
    // Even lengths only, which keeps the family of a long name small; the short prefixes then come
    // from `text`, blanks included. "NEW STREET" gives NEWSTREE, NEWSTR, NEWS and NE, then the
    // first 5, 4, 3 and 2 characters of "NEW STREET".
    for (std::int32_t length = n & ~1; length >= 2; length -= 2) {
      AddToken(UniString::ConstructLeft(base, length), l1, false);
    }
    const UniString head = UniString::ConstructLeft(text, 5);
    for (std::int32_t length = static_cast<std::int32_t>(head.GetCharLength()); length >= 2;
         --length) {
      AddToken(UniString::ConstructLeft(head, length), l1, false);
    }
    return;
  }
  AddToken(base, l1, false);
  for (std::int32_t length = n - 1; length >= 2; --length) {
    AddToken(UniString::ConstructLeft(base, length), l1, false);
  }
}

void ProcessorTokenizer::AddPrefixAndSuffixKeys(ProcessorTokenList& list, const UniString& text,
                                                std::int32_t k) {
  UniString key(text);
  AddCut(key, list, kKeyLength);
  if (m_bTransliterate != 0) k = 1;
  const std::int32_t n = static_cast<std::int32_t>(key.GetCharLength());
  // No key gets shorter than two characters, whatever `k` allows: "ABCDE" with `k` 4 gives ABCD,
  // ABC and AB here, and BCDE, CDE and DE from the second loop.
  for (std::int32_t cut = 1; cut <= k && n - cut >= 2; ++cut) {
    AddToken(UniString::ConstructLeft(key, n - cut), list, false);
  }
  for (std::int32_t cut = 1; cut <= k && n - cut >= 2; ++cut) {
    AddToken(UniString::ConstructRight(key, n - cut), list, false);
  }
}

}  // namespace QV
