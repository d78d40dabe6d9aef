// The line splitter: one address text reduced to a short consonant key in
// which the words that vary most between spellings (compass words at the
// ends, a street or unit type next to them) are replaced by the markers "$"
// and U+00A7, with the key's two-character prefix beside it.
//
// The work is done on 8-bit texts word by word (separators " /-.,"): number
// words become digits, compass words are split off, digits split from
// letters, words standardised through the lexicon and the small word tables,
// then the markers placed and the rest compressed to at most 19 characters.
#include <string_view>

#include "text/ByteText.h"
#include "words/LineText.h"
#include "words/LineWordEntries.h"
#include "words/LineWordTests.h"
#include "words/NumberPhrases.h"
#include "words/NumberWordConversions.h"
#include "words/ProcessorTokenizer.h"
#include "words/ProcessorWordTables.h"
#include "words/TokenKeys.h"

namespace QV {

namespace {

using LineWords::EntryTexts;

constexpr std::int32_t kClassCountry = 77;  // every class test asks as GBR
constexpr std::uint32_t kCompassClass = 0x200000;
constexpr std::uint32_t kVariantClass = 0x400000;
constexpr std::int32_t kKeyLength = 19;
constexpr char kSection = '\xA7';
constexpr std::string_view kSeparators = " /-.,";

std::uint32_t ModeClassOfKind(std::int16_t kind) {
  switch (kind) {
    case 3: return 0x2000;
    case 4: return 0x4000;
    case 5: return 0x100;
    default: return 0x800;
  }
}

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsKeptAtEnds(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == kSection || c == '#' || c == '$' ||
         c == '%';
}

// Trims bytes from both ends until each end is a letter, a digit or one of
// "_", U+00A7, "#", "$", "%".
void TrimToKept(LineText& text) {
  std::string_view v = text.View();
  std::uint32_t front = 0;
  while (front < v.size() && !IsKeptAtEnds(v[front])) ++front;
  std::uint32_t back = 0;
  while (back < v.size() - front && !IsKeptAtEnds(v[v.size() - 1 - back])) ++back;
  text.DropBack(back);
  text.DropFront(front);
}

// Replaces each preparation character by a blank, collapses blank runs and
// trims the ends.
void Prepare(LineText& text, LineText& scratch) {
  static constexpr std::string_view kBlanked = "-_.(){}[]/\\";
  scratch.Clear();
  char previous = '\0';
  for (char c : text.View()) {
    if (kBlanked.find(c) != std::string_view::npos) c = ' ';
    if (c == ' ' && previous == ' ') continue;
    scratch.Append(std::string_view(&c, 1));
    previous = c;
  }
  text.Assign(scratch.View());
  TrimToKept(text);
}

// The first word (after any leading separators) and the bytes to drop with
// it (the word and the separators around it).
std::string_view FirstWord(std::string_view v, std::uint32_t* drop) {
  std::size_t i = 0;
  while (i < v.size() && IsSeparator(v[i])) ++i;
  std::size_t end = i;
  while (end < v.size() && !IsSeparator(v[end])) ++end;
  std::size_t after = end;
  while (after < v.size() && IsSeparator(v[after])) ++after;
  if (drop != nullptr) *drop = static_cast<std::uint32_t>(after);
  return v.substr(i, end - i);
}

std::string_view LastWord(std::string_view v, std::uint32_t* drop) {
  std::size_t end = v.size();
  while (end > 0 && IsSeparator(v[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && !IsSeparator(v[start - 1])) --start;
  std::size_t before = start;
  while (before > 0 && IsSeparator(v[before - 1])) --before;
  if (drop != nullptr) *drop = static_cast<std::uint32_t>(v.size() - before);
  return v.substr(start, end - start);
}

// Takes the first word of `w` into `word` (an own copy) and drops it.
bool TakeFirst(LineText& w, LineText& word) {
  std::uint32_t drop = 0;
  word.Assign(FirstWord(w.View(), &drop));
  w.DropFront(drop);
  return !word.IsEmpty();
}

bool HasWord(const LineText& w) { return !FirstWord(w.View(), nullptr).empty(); }

// "T T2" in a scratch text.
std::string_view Pair(LineText& scratch, std::string_view t, std::string_view t2) {
  scratch.Assign(t);
  scratch.Append(" ");
  scratch.Append(t2);
  return scratch.View();
}

bool IsCompassCode(std::string_view word, char* first, char* second) {
  static constexpr std::string_view kCodes[] = {"NN", "NE", "NS", "NW", "EN", "EE",
                                                "ES", "EW", "SN", "SE", "SS", "SW",
                                                "WN", "WE", "WS", "WW", "NO", "SO"};
  if (word.size() != 2) return false;
  for (std::string_view code : kCodes) {
    if (code != word) continue;
    if (first != nullptr) *first = word[0];
    if (second != nullptr) *second = word[1] == 'O' ? 'W' : word[1];
    return true;
  }
  return false;
}

bool IsNumberWordText(const LineText& word) { return ProcessorNumbers::IsNumberWord(word.CStr()); }

// Pass 1: a word of 6 or more that starts or ends with a compass word is
// written as two words (EASTFIELD -> EAST FIELD).
void SplitCompassParts(LineText& w, LineText& out, LineText& word) {
  out.Clear();
  while (TakeFirst(w, word)) {
    const std::string_view t = word.View();
    std::size_t at = 0;
    if (t.size() >= 6) {
      const std::string_view head4 = t.substr(0, 4), head5 = t.substr(0, 5);
      const std::string_view tail4 = t.substr(t.size() - 4), tail5 = t.substr(t.size() - 5);
      if (head4 == "EAST" || head4 == "WEST") {
        at = 4;
      } else if (head5 == "NORTH" || head5 == "SOUTH") {
        at = 5;
      } else if (tail4 == "EAST" || tail4 == "WEST") {
        at = t.size() - 4;
      } else if (tail5 == "NORTH" || tail5 == "SOUTH") {
        at = t.size() - 5;
      }
    }
    if (at != 0) {
      out.AppendWord(t.substr(0, at));
      out.AppendWord(t.substr(at));
    } else {
      out.AppendWord(t);
    }
  }
  TrimToKept(out);
  w.Assign(out.View());
}

// The replacement of a short form by the first alternative of its variant
// when that is longer.
void WriteLongerVariant(LineText& out, std::string_view t, std::uint32_t bits) {
  EntryTexts texts;
  LineWords::LoadForWord(t, bits, texts);
  const std::string_view first = LineWords::FirstAlternative(texts.variant.View());
  out.AppendWord(first.size() > t.size() ? first : t);
}

// Pass 2: digits split from letters, leading zeros, singulars, pairs kept
// together, compounds split, short forms lengthened.
void StandardizeWords(LineText& w, LineText& out, std::uint32_t modeClass) {
  out.Clear();
  LineText t(nullptr), scratch(nullptr);
  while (TakeFirst(w, t)) {
    const std::string_view second = FirstWord(w.View(), nullptr);
    std::string_view v = t.View();
    if (IsDigit(v[0])) {
      std::size_t digits = 0;
      while (digits < v.size() && IsDigit(v[digits])) ++digits;
      if (digits < v.size()) {
        std::size_t rest = digits;
        while (rest < v.size() && IsSeparator(v[rest])) ++rest;
        w.Prepend(" ");
        w.Prepend(v.substr(rest));
        w.Prepend(" ");
        w.Prepend(v.substr(0, digits));
        continue;
      }
    }
    if (v[0] == '0') {
      std::size_t zeros = 0;
      while (zeros < v.size() && v[zeros] == '0') ++zeros;
      t.DropFront(static_cast<std::uint32_t>(zeros == v.size() ? zeros - 1 : zeros));
    }
    LineWords::Singularise(t, kClassCountry, modeClass);
    v = t.View();
    scratch.Assign(second);
    const std::string_view t2 = scratch.View();
    LineText pair(nullptr);
    const bool pairPasses = !t2.empty() && s_kPassThroughWords.Find(Pair(pair, v, t2)) >= 0;
    if (pairPasses || s_kPassThroughWords.Find(v) >= 0) {
      out.AppendWord(v);
      if (pairPasses) {
        LineText dropped(nullptr);
        TakeFirst(w, dropped);
        out.AppendWord(t2);
      }
      continue;
    }
    if ((v == "W" && t2 == "H") || (v == "S" && t2 == "I")) {
      LineText dropped(nullptr);
      TakeFirst(w, dropped);
      out.AppendWord(v);
      out.AppendWord(t2);
      continue;
    }
    const std::uint32_t split = LineWords::CompoundSplitPoint(v, kClassCountry, modeClass);
    if (split != 0) {
      w.Prepend(" ");
      w.Prepend(v.substr(split));
      w.Prepend(" ");
      w.Prepend(v.substr(0, split));
      continue;
    }
    if (LineWords::IsShort(v, modeClass, kClassCountry, nullptr)) {
      WriteLongerVariant(out, v, modeClass);
    } else if (LineWords::IsShort(v, kVariantClass, kClassCountry, nullptr) &&
               !IsNumberWordText(t)) {
      WriteLongerVariant(out, v, kVariantClass);
    } else {
      out.AppendWord(v);
    }
  }
  TrimToKept(out);
  w.Assign(out.View());
}

// Replaces up to three compass words (a two-letter compass code counting
// two) at one end of `w` by markers.
void MarkCompassWords(LineText& w, LineText& markers, bool atEnd) {
  LineText t(nullptr);
  for (int n = 0; n < 3 && HasWord(w);) {
    std::uint32_t drop = 0;
    const std::string_view word = atEnd ? LastWord(w.View(), &drop) : FirstWord(w.View(), &drop);
    t.Assign(word);
    int replaced = 0;
    if (n == 0 && IsCompassCode(t.View(), nullptr, nullptr)) {
      replaced = 2;
    } else if (LineWordClass(t.View(), kCompassClass, kClassCountry) != 0) {
      replaced = 1;
    } else {
      break;
    }
    for (int i = 0; i < replaced; ++i) {
      if (atEnd) {
        markers.Prepend("\xA7 ");
      } else {
        markers.Append(" \xA7");
      }
    }
    if (atEnd) {
      w.DropBack(drop);
    } else {
      w.DropFront(drop);
    }
    n += replaced;
  }
}

// Pass 3: the middle words in their standard forms.
void StandardizeMiddle(LineText& w, LineText& out, std::uint32_t modeClass) {
  out.Clear();
  LineText t(nullptr), t2(nullptr), pair(nullptr), written(nullptr);
  auto write = [&](std::string_view word, bool standardize) {
    written.Assign(word);
    if (standardize) LineWords::Standardize(kClassCountry, written, modeClass);
    out.AppendWord(written.View());
  };
  while (TakeFirst(w, t)) {
    t2.Assign(FirstWord(w.View(), nullptr));
    const std::string_view v = t.View();
    if (!t2.IsEmpty() && s_kPassThroughWords.Find(Pair(pair, v, t2.View())) >= 0) {
      write(pair.View(), true);
      TakeFirst(w, t2);
      continue;
    }
    char first = 0, second = 0;
    EntryTexts texts;
    if (s_kPassThroughWords.Find(v) >= 0) {
      write(v, true);
    } else if (LineWordClass(v, modeClass, kClassCountry) != 0) {
      LineWords::LoadForWord(v, modeClass, texts);
      write(LineWords::LongestAlternative(v, texts.variant.View()), true);
    } else if (!IsCompassCode(v, &first, &second)) {
      if (LineWordClass(v, kCompassClass, kClassCountry) != 0) {
        LineWords::LoadForWord(v, kCompassClass, texts);
        write(LineWords::ShortestAlternative(v, texts.shortForm.View()), true);
      } else if (LineWordClass(v, kVariantClass, kClassCountry) == 0 || IsNumberWordText(t)) {
        write(v, true);
      } else {
        LineWords::LoadForWord(v, kVariantClass, texts);
        write(LineWords::LongestAlternative(v, texts.variant.View()), false);
      }
    } else {
      write(std::string_view(&first, 1), true);
      write(std::string_view(&second, 1), true);
    }
  }
}

// The key of the joined parts: blanks removed, letters, digits and markers
// kept, inner vowels dropped, repeated letters merged.
void CompressKey(LineText& line, LineText& key) {
  key.Clear();
  bool letterKept = false;
  char lastLetter = 0;
  for (char c : line.View()) {
    if (IsDigit(c) || c == '$' || c == kSection) {
      key.Append(std::string_view(&c, 1));
      lastLetter = 0;
      continue;
    }
    if (!IsLetter(c)) continue;
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    if (vowel && letterKept) continue;
    letterKept = true;
    if (c == lastLetter) continue;
    key.Append(std::string_view(&c, 1));
    lastLetter = c;
  }
}

}  // namespace

void ProcessorTokenizer::SplitLine(const UniString& line, ProcessorTokenList& first,
                                   ProcessorTokenList& second, ProcessorTokenList& third,
                                   bool replace) {
  if (replace) {
    // The first list is emptied too: an earlier key must not outlive a line
    // that yields none.
    first.Clear();
    second.Clear();
    third.Clear();
  }
  if (line.IsEmpty()) return;
  const std::uint32_t modeClass = ModeClassOfKind(m_i16WordKind);

  LineText w(m_pAllocator), out(m_pAllocator);
  {
    // Every unit takes at most 3 bytes; a line too long for a working text
    // is refused by PrepareForWrite (OutOfMemoryException).
    const std::uint64_t bytes = line.Utf8Length();
    char* buffer = w.PrepareForWrite(bytes);
    std::uint32_t size = static_cast<std::uint32_t>(bytes + 1);
    line.EncodeToBuffer(buffer, size, 4);
    w.SetLengthFromNul(bytes);
  }
  Prepare(w, out);
  {
    ByteText in(m_pAllocator), normalized(m_pAllocator);
    in.PrependText(w.CStr());
    const ByteText* result = NormalizeNumberWords(&normalized, &in);
    w.Assign(result != nullptr ? std::string_view(result->GetText(), result->GetLength())
                               : std::string_view());
  }
  if (w.IsEmpty()) return;

  LineText word(m_pAllocator);
  SplitCompassParts(w, out, word);
  StandardizeWords(w, out, modeClass);

  LineText leading(m_pAllocator), leadingType(m_pAllocator), trailingType(m_pAllocator),
      trailing(m_pAllocator);
  MarkCompassWords(w, trailing, true);
  if (HasWord(w)) {
    std::uint32_t drop = 0;
    word.Assign(LastWord(w.View(), &drop));
    LineText upper(m_pAllocator);
    for (char c : word.View()) {
      const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      upper.Append(std::string_view(&u, 1));
    }
    if (LineWordClass(upper.View(), modeClass, kClassCountry) != 0) {
      trailingType.Prepend("$ ");
      w.DropBack(drop);
    }
  }
  MarkCompassWords(w, leading, false);
  if (HasWord(w)) {
    std::uint32_t drop = 0;
    word.Assign(FirstWord(w.View(), &drop));
    LineText pair(m_pAllocator), t2(m_pAllocator);
    std::uint32_t ignored = 0;
    t2.Assign(FirstWord(std::string_view(w.View()).substr(drop), &ignored));
    const bool passes = s_kPassThroughWords.Find(Pair(pair, word.View(), t2.View())) >= 0 ||
                        s_kPassThroughWords.Find(word.View()) >= 0;
    if (!passes && s_kSpanishStreetTypes.Find(word.View()) >= 0) {
      leadingType.Prepend("$ ");
      w.DropFront(drop);
    }
  }
  StandardizeMiddle(w, out, modeClass);

  // The key: A, B, M, C, D joined, compressed, cut to 19.
  LineText joined(m_pAllocator);
  for (const LineText* part : {&leading, &leadingType, &out, &trailingType, &trailing}) {
    joined.Append(" ");
    joined.Append(part->View());
  }
  TrimToKept(joined);
  LineText compressed(m_pAllocator);
  CompressKey(joined, compressed);
  UniString key = UniString::ConstructFrom8BitTextWithAllocator(
      m_pAllocator, compressed.CStr(), compressed.Length(), 9, false);
  UpperCaseKey(key);
  if ((key.GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) == 0) {
    key.Assign(line);
    key.ApplyConversionPass(0, kClassCountry);
    key.ApplyFilterPass(11);
    RemoveBlanks(key);
  }
  key.Truncate(kKeyLength);

  if (!replace && m_bReducedVariants == 0) {
    AddToken(key, first, false);
    AddToken(key, second, false);
  }
  // The markers move to the end, "$" before U+00A7.
  UniString moved(key);
  for (char16_t marker : {u'$', u'\u00A7'}) {
    if (moved.FindChar(marker, 0) < 0) continue;
    moved.RemoveCodePoint(marker);
    moved.AppendCodePoint(marker);
  }
  if (replace) {
    first.Clear();
    AddToken(moved, first, false);
  } else {
    AddToken(moved, first, false);
    AddToken(moved, third, false);
  }
  UniString prefix(moved);
  prefix.RemoveCodePoint(u'$');
  prefix.RemoveCodePoint(u'\u00A7');
  prefix.Truncate(2);
  if (replace) {
    second.Clear();
    AddToken(prefix, second, false);
  } else {
    AddToken(prefix, third, false);
    AddVariantPatternKeys(line, first);
    AddTextKeys(line, first, false);
  }
}

}  // namespace QV
