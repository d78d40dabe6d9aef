#include "parse/grammars/KnownNameTests.h"

#include <cstring>

#include "lexicon/CallMemos.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/TextMemoTable.h"

namespace QV {

namespace {

constexpr std::int32_t kPrimaryTable = 4;
constexpr std::int32_t kSecondaryTable = 5;
constexpr std::uint32_t kDesignatorVariant = 0x200;

bool InTable(UniString& key, std::int32_t table) {
  return LookupKeywordTableLong(key, table, false) != 0;
}

// key(text) looked up: conversion under `conversionCountry`, code of
// `country`.
bool KeyInTable(const UniString& text, std::int32_t conversionCountry, std::int32_t country,
                std::int32_t table) {
  UniString key = BuildKeywordKey(text, conversionCountry, country);
  return InTable(key, table);
}

// Keys of the split step: no conversion, filter pass, blanks removed, the
// cut, the code, upper case.
bool SplitKeyInTable(const UniString& text, std::int32_t country, std::int32_t table) {
  UniString key(text);
  key.ApplyFilterPass(0);
  if ((key.GetClassFlags() & CC_SPACE) != 0) key.RemoveCodePoint(' ');
  FinishKeywordKey(key, country);
  ToUpperIfLower(key, 0, -1);
  return InTable(key, table);
}

UniString Joined(const UniString& a, const UniString& b) {
  UniString out(a);
  out.AppendAscii(" ");
  out.Append(b);
  return out;
}

// Cuts at the first (or last) blank; false without one.
bool CutAtBlank(const UniString& text, bool last, UniString& front, UniString& back) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t at =
      last ? text.FindUnitBackward(u' ', length - 1) : text.FindChar(' ', 0);
  if (at < 0) return false;
  // Written in place (the sides are never the text itself).
  front.AssignSubstring(text, 0, at);
  back.AssignSubstring(text, at + 1, -1);
  return true;
}

// True when the text holds a blank or one of the cut characters "/-,()".
bool HasBlankOrCut(const UniString& text) {
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    switch (units[i]) {
      case u' ': case u'/': case u'-': case u',': case u'(': case u')':
        return true;
      default:
        break;
    }
  }
  return false;
}

// The split step over the parts of `text` cut at "/-,()". Primary: key A,
// then key B unless the secondary test accepts the text.
bool SplitStep(const UniString& text, std::int32_t country, std::int32_t table, bool primary) {
  // A text with neither a blank nor a cut character is one part: no split.
  if (!HasBlankOrCut(text)) return false;
  // The parts are those of the word split: the cut characters become
  // blanks, a run of blanks one, and the parts lie between the blanks. They
  // are read in place, from the last one back.
  UniString copy(text);
  copy.ReplaceAnyOf(UniString::ConstructFromText("/-,()", kCharsetLatin1), u' ');
  copy.CollapseRuns(' ');
  const char16_t* units = copy.GetUnits();
  // The last part that holds more than white space, the first part aside;
  // `frontEnd` is the blank before it.
  UniString last(text.GetAllocator());
  std::uint32_t frontEnd = 0;
  for (std::uint32_t end = copy.GetUnitLength(); end > 0;) {
    std::uint32_t blank = end;
    while (blank > 0 && units[blank - 1] != u' ') --blank;
    if (blank == 0) break;  // the first part
    --blank;
    UniString part(text.GetAllocator());
    part.AssignUnits(units + blank + 1, end - blank - 1);
    if (part.CountWords() > 0) {
      last.Assign(part);
      frontEnd = blank;
      break;
    }
    end = blank;
  }
  if (last.IsEmpty()) return false;
  UniString lookup(last);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(lookup, country, false, entry);
  if (entry == 0 || (flags & WORD_COMPASS) == 0) return false;
  DictionaryEntry record(text.GetAllocator());
  UniString variant(text.GetAllocator());
  if (ReadDictionaryEntry(record, static_cast<std::int32_t>(entry), WORD_COMPASS) == 0) {
    variant.Assign(record.m_usLongForm);
  }
  // The parts before the last one, joined by blanks as they stand.
  UniString front(text.GetAllocator());
  front.AssignUnits(units, frontEnd);
  UniString keyA(front);
  keyA.Append(variant);
  if (SplitKeyInTable(keyA, country, table)) return true;
  if (!primary) return false;
  UniString secondary(text);
  if (SplitOnPunctuationSecondary(secondary, country)) return false;
  return SplitKeyInTable(front, country, table);
}

// A one-word text whose head is a designator with a variant, joined to the
// name by a hyphen ("ST-JEROME", as Quebec writes its saints' places): the
// same text with the head replaced by its variant ("SAINT-JEROME"), as the
// head of a blank-separated name is. False, `out` untouched, otherwise.
bool HyphenatedVariant(const UniString& word, std::int32_t country, UniString& out) {
  const std::int32_t at = word.FindChar('-', 0);
  if (at <= 0 || static_cast<std::uint32_t>(at) + 1 >= word.GetCharLength()) return false;
  UniString head(word.GetAllocator());
  UniString rest(word.GetAllocator());
  head.AssignSubstring(word, 0, at);
  rest.AssignSubstring(word, at + 1, -1);
  UniString variant(word.GetAllocator());
  if (!LookupDesignatorVariant(word.GetAllocator(), head, variant, country) || variant.IsEmpty()) {
    return false;
  }
  out.Assign(variant);
  out.AppendAscii("-");
  out.Append(rest);
  return true;
}

bool SplitOnPunctuationWork(UniString& word, std::int32_t country, bool primary) {
  if (IsBlankText(word)) return false;
  const std::int32_t table = primary ? kPrimaryTable : kSecondaryTable;
  const UniString original(word);
  word.TrimIfSpaced();
  UniString alternative(word.GetAllocator());
  UniString head(word.GetAllocator());
  UniString rest(word.GetAllocator());
  if (CutAtBlank(word, false, head, rest)) {
    if (IsLexiconClass20000Flag200000Word(head, country)) {
      if (primary && KeyInTable(original, country, country, table)) return true;
      word.Assign(rest);
    } else {
      word.Assign(original);
      UniString variant(word.GetAllocator());
      UniString front(word.GetAllocator());
      UniString last(word.GetAllocator());
      // The text has a blank (the first cut found one), so the cut at the
      // last blank is made once for both tests below.
      const bool cutAtLast = CutAtBlank(word, true, front, last);
      if (LookupDesignatorVariant(word.GetAllocator(), head, variant, country)) {
        alternative = Joined(variant, rest);
      } else if (cutAtLast &&
                 LookupDesignatorVariant(word.GetAllocator(), last, variant, country)) {
        alternative = Joined(front, variant);
      }
      if (cutAtLast && IsLexiconClass20000Flag200000Word(last, country)) {
        word.Assign(front);
      }
    }
  } else {
    // No blank: a hyphenated head designator ("ST-JEROME") still gives its
    // variant form, looked up as the blank form's alternative is.
    HyphenatedVariant(word, country, alternative);
  }
  const UniString kept(word);
  if (KeyInTable(word, 0, country, table)) return true;
  if (!alternative.IsEmpty() && KeyInTable(alternative, country, country, table)) return true;
  if (primary && (country == Country::kAUS || country == Country::kDNK ||
                  country == Country::kGBR)) {
    return false;
  }
  return SplitStep(kept, country, table, primary);
}

// The answers remembered for the calls of an address object (CallMemos.h).
struct KnownNameAnswers : TextMemoTable<bool>, CallMemo {
  KnownNameAnswers() : TextMemoTable<bool>(4096, 65536, 256) {}
};

bool SplitOnPunctuationIn(UniString& word, std::int32_t country, bool primary) {
  CallMemos* calls = CallMemos::OfCall();
  if (calls == nullptr) return SplitOnPunctuationWork(word, country, primary);
  KnownNameAnswers* memo = &calls->Get<KnownNameAnswers>(CallMemos::kKnownNames);
  const std::uint64_t tag =
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(country)) << 1) | (primary ? 1 : 0);
  if (const auto* hit = memo->Find(word.GetUnits(), word.GetUnitLength(), tag)) {
    // An empty text has no units to compare (and may have no buffer).
    if (hit->payloadLength != word.GetUnitLength() ||
        (hit->payloadLength != 0 &&
         std::memcmp(memo->Payload(*hit), word.GetUnits(),
                     sizeof(char16_t) * hit->payloadLength) != 0)) {
      word.AssignUnits(memo->Payload(*hit), hit->payloadLength);
    }
    return hit->value;
  }
  const UniString asked(word);
  const bool known = SplitOnPunctuationWork(word, country, primary);
  memo->Add(asked.GetUnits(), asked.GetUnitLength(), tag, known, word.GetUnits(),
            word.GetUnitLength());
  return known;
}

}  // namespace

bool LookupDesignatorVariant(ZBRL::Allocator* allocator, const UniString& word,
                             UniString& variant, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(allocator, word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
  const std::int32_t n = static_cast<std::int32_t>(entry);
  if (entry == 0 || (flags & WORD_LOCALITY_TYPE) == 0 ||
      (GetDictionaryEntryValue(n, WORD_LOCALITY_TYPE) & kDesignatorVariant) == 0) {
    return false;
  }
  DictionaryEntry record(allocator);
  if (ReadDictionaryEntry(record, n, WORD_LOCALITY_TYPE) == 0 && !record.m_usLongForm.IsEmpty()) {
    variant.Assign(record.m_usLongForm);
  } else {
    variant.TruncateTo(0);
  }
  return true;
}

bool SplitOnPunctuation(UniString& word, std::int32_t country) {
  return SplitOnPunctuationIn(word, country, true);
}

bool SplitOnPunctuationSecondary(UniString& word, std::int32_t country) {
  return SplitOnPunctuationIn(word, country, false);
}

}  // namespace QV
