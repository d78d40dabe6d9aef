// Mixed case of element values: dictionary spellings, fixed forms, the
// punctuation rules and the word-by-word worker of ElementSplitter.
#include <string>
#include <vector>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/ElementSplitter.h"

namespace QV {
namespace {

// The dictionary searches below try these in order and stop at the first class whose entry passes
// their tests. A value serves both as the class bit to test and as the selector for reading the
// entry.
constexpr std::uint32_t kCasingSelectors[3] = {0x2, 0x4, 0x8};

UniString Units(ZBRL::Allocator* allocator, const char16_t* text) {
  UniString s(allocator);
  s.AssignUnits(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
  return s;
}

// An empty text counts as blank too, since the loop finds nothing against it; a tab or other white
// space does not.
bool IsBlank(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i)
    if (t.GetUnits()[i] != u' ') return false;
  return true;
}

void ToMixedCase(UniString& t) {
  t.ToLower();
  t.Capitalize();
}

// Compares upper-cased copies, so the arguments keep their case. Callers use it to let a
// dictionary spelling change the case of letters but not the letters.
bool SameUpper(const UniString& a, const UniString& b) {
  UniString x(a.GetAllocator(), a), y(b.GetAllocator(), b);
  x.ToUpper();
  y.ToUpper();
  return x.HasSameUnits(y);
}

UniString Sub(const UniString& t, std::uint32_t start, std::uint32_t count) {
  return UniString::ConstructSubstring(t, static_cast<std::int32_t>(start),
                                       static_cast<std::int32_t>(count));
}

// Runs of blanks give no empty words, and the extra turn at i == n closes the last word: "Bad
// Ems" gives "Bad" and "Ems".
std::vector<UniString> SplitBlanks(ZBRL::Allocator* allocator, const UniString& text) {
  std::vector<UniString> words;
  std::uint32_t start = 0;
  const std::uint32_t n = text.GetCharLength();
  for (std::uint32_t i = 0; i <= n; ++i) {
    if (i == n || text.CodePointAt(static_cast<std::int32_t>(i)) == ' ') {
      if (i > start) words.push_back(Sub(text, start, i - start));
      start = i + 1;
    }
  }
  (void)allocator;
  return words;
}

// The caller must keep first + count within the vector, as the loop does not check it.
UniString JoinBlanks(ZBRL::Allocator* allocator, const std::vector<UniString>& words,
                     std::size_t first, std::size_t count) {
  UniString out(allocator);
  const UniString blank = Units(allocator, u" ");
  for (std::size_t k = first; k < first + count; ++k) {
    if (k > first) out.Append(blank);
    out.Append(words[k]);
  }
  return out;
}

// Countries whose localities keep "Mc" names in plain mixed case.
bool KeepsMcInLocality(std::int32_t c) {
  switch (c) {
    case Country::kCOM: case Country::kDZA: case Country::kGEO: case Country::kITA:
    case Country::kKEN: case Country::kMWI: case Country::kPOL: case Country::kRUS:
    case Country::kSYR: case Country::kTZA: case Country::kVGB: case Country::kZWE:
      return true;
    default:
      return false;
  }
}

// "Mcdonald" -> "McDonald" for the kinds and countries the rule serves.
void ApplyMcRule(UniString& token, std::int32_t kind, std::int32_t country) {
  // At least two characters must follow the "Mc". Head and rest are cased apart and joined again,
  // which is what raises the third letter.
  if (token.GetCharLength() <= 3) return;
  if (!(kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 11)) return;
  if (kind == 11 && KeepsMcInLocality(country)) return;
  UniString head = Sub(token, 0, 2);
  UniString lower(head.GetAllocator(), head);
  lower.ToLower();
  if (!lower.HasSameUnits(Units(head.GetAllocator(), u"mc"))) return;
  UniString rest = Sub(token, 2, token.GetCharLength() - 2);
  ToMixedCase(head);
  ToMixedCase(rest);
  head.Append(rest);
  token.Assign(head);
}

}  // namespace

// Kinds 1 to 7 map to bits 0 to 6, so kind 5 tests 0x10, and kinds 8 and 9 share 0x80. A kind
// without a bit, such as 18, passes whatever the mask holds.
bool ElementKindInMask(std::uint32_t mask, std::int32_t kind) {
  if (mask == 0xFFFFFFFFu || mask == 0x80000000u) return true;
  std::uint32_t bit = 0;
  if (kind >= 1 && kind <= 7) bit = 1u << (kind - 1);
  else if (kind == 8 || kind == 9) bit = 0x80;
  else if (kind == 10) bit = 0x100;
  else if (kind == 11) bit = 0x200;
  else if (kind == 12) bit = 0x400;
  else if (kind == 19) bit = 0x800;
  else return true;
  return (mask & bit) != 0;
}

// Two places count: `i` of `n` is the index inside the value, `p` the position code. With p 0 the
// index decides alone; otherwise the two are weighed together. Rule 5 refuses index 0 at position
// 1 but accepts it at position 2, where the word is an inner one.
bool ElementSplitter::CaseRuleApplies(std::uint8_t rule, std::uint64_t i, std::uint64_t n,
                                      std::int32_t p) {
  // The n > 0 test keeps n - 1 from wrapping round to a huge unsigned number.
  const bool first = i == 0, last = n > 0 && i == n - 1;
  // With p 0, rule 5 means not first, 6 not last, 12 neither, 18 last and 33 first; 21 and 36 are
  // last and first but refuse a lone word. Rules not listed do not apply anywhere.
  switch (rule) {
    case 3: return true;
    case 5: return p == 0 ? !first : !(p == 1 && first);
    case 6: return p == 0 ? !last : !(p == 3 && last);
    case 12:
      if (p == 0) return !first && !last;
      if (p == 2) return true;
      if (p == 1 && first) return false;
      if (p == 3) return !last;
      return true;
    case 18: return p == 0 ? last : p == 3 && last;
    case 21: return p == 0 ? !first && last : p == 3 && !first && last;
    case 33: return p == 0 ? first : p == 1 && first;
    case 36: return p == 0 ? first && n != 1 : p == 1 && first && n != 1;
    default: return false;
  }
}

// An empty result means that there is no fixed form, and callers go on to their other choices. The
// country is the splitter's own, even where the caller works with one passed as an argument.
UniString ElementSplitter::GetFixedCaseWord(const UniString& word, std::int32_t kind,
                                            std::int32_t position) const {
  UniString upper(m_allocator, word);
  upper.ToUpper();
  const bool russia = m_country == Country::kRUS;
  if (russia) {
    // The street abbreviation; compared as the encoded form would be, so
    // that only the plain "A" of the forms below can still match.
    if (upper.HasSameUnits(Units(m_allocator, u"\u0423\u041B."))) return Units(m_allocator, u"\u0443\u043B.");
    if (upper.HasSameUnits(Units(m_allocator, u"\u0423\u041B"))) return Units(m_allocator, u"\u0443\u043B");
  } else if (kind == 8 && m_country == Country::kCHE) {
    if (upper.HasSameUnits(Units(m_allocator, u"ZUG"))) return Units(m_allocator, u"Zug");
    if (upper.HasSameUnits(Units(m_allocator, u"URI"))) return Units(m_allocator, u"Uri");
  }
  // The article keeps its capital at the first position; position 0 counts with the others here
  // and makes it small.
  if (position != 1) {
    if (upper.HasSameUnits(Units(m_allocator, u"A"))) return Units(m_allocator, u"a");
    if (!russia && upper.HasSameUnits(Units(m_allocator, u"A."))) return Units(m_allocator, u"a.");
    if (!russia && upper.HasSameUnits(Units(m_allocator, u"\u00C0")))
      return Units(m_allocator, u"\u00E0");
  }
  return UniString(m_allocator);
}

// The value is judged as word 0 of 1, so rules 21 and 36, which refuse a lone word, cannot match
// here.
bool ElementSplitter::CaseValueFromDictionary(UniString& value, std::int32_t position,
                                              std::int32_t kind) const {
  UniString key(m_allocator, value);
  std::uint32_t n = 0;
  const std::uint32_t classes = LookupWordClass(key, m_country, false, n);
  DictionaryEntry e(m_allocator);
  for (std::uint32_t selector : kCasingSelectors) {
    if ((classes & selector) == 0) continue;
    if (ReadDictionaryEntry(e, static_cast<std::int32_t>(n), selector) != 0) continue;
    // Rule 0 ends the whole search, unlike a failed mask or rule test, which moves on to the next
    // class.
    if (e.m_ui8Attribute1 == 0) return false;
    if (!ElementKindInMask(e.m_ui32Value, kind)) continue;
    // An entry of another length is passed over. Letters may differ, since there is no SameUpper
    // test here as there is in CasePhraseFromDictionary.
    if (!CaseRuleApplies(e.m_ui8Attribute1, 0, 1, position) ||
        e.m_usWord.GetCharLength() != value.GetCharLength())
      continue;
    // A fixed form takes precedence over the spelling in the entry.
    UniString fixed = GetFixedCaseWord(value, kind, position);
    if (fixed.IsEmpty() || IsBlank(fixed)) value.AssignOrClear(e.m_usWord);
    else value.Assign(fixed);
    return true;
  }
  return false;
}

bool ElementSplitter::CasePhraseFromDictionary(UniString& phrase, std::int32_t country,
                                               std::int32_t kind, std::int32_t position,
                                               std::uint64_t index, std::uint64_t count) const {
  if (phrase.IsEmpty() || IsBlank(phrase)) return false;
  UniString key(m_allocator, phrase);
  std::uint32_t n = 0;
  const std::uint32_t classes = LookupWordClass(key, country, false, n);
  DictionaryEntry e(m_allocator);
  for (std::uint32_t selector : kCasingSelectors) {
    if ((classes & selector) == 0) continue;
    if (ReadDictionaryEntry(e, static_cast<std::int32_t>(n), selector) != 0) continue;
    if (!ElementKindInMask(e.m_ui32Value, kind) ||
        !CaseRuleApplies(e.m_ui8Attribute1, index, count, position))
      continue;
    // The entry's word, not the phrase, is tested for a fixed form. The SameUpper test then drops
    // a candidate with other letters, so the phrase can change in case alone.
    UniString candidate = GetFixedCaseWord(e.m_usWord, kind, position);
    if (candidate.IsEmpty() || IsBlank(candidate)) candidate.Assign(e.m_usWord);
    if (!SameUpper(candidate, phrase)) continue;
    phrase.Assign(candidate);
    return true;
  }
  return false;
}

bool ElementSplitter::CaseAroundApostrophe(UniString& word, std::int32_t position,
                                           std::int32_t kind) const {
  if (word.GetCharLength() < 2) return false;
  // U+0092 is tried when there is no plain apostrophe. The word is cut at the first mark found; a
  // later one stays in the right side.
  std::int32_t at = word.FindChar(u'\'', 0);
  if (at < 0) at = word.FindChar(u'\u0092', 0);
  if (at < 0) return false;
  const std::uint32_t a = static_cast<std::uint32_t>(at);
  UniString left = Sub(word, 0, a);
  UniString mark = Sub(word, a, 1);
  UniString right = Sub(word, a + 1, word.GetCharLength() - a - 1);
  // `allDigits` starts false for an empty left side, so a word that begins with the mark has its
  // right side cased by length.
  bool digits = false, allDigits = left.GetCharLength() > 0;
  for (std::uint32_t i = 0; i < left.GetCharLength(); ++i) {
    const std::uint32_t c = left.CodePointAt(static_cast<std::int32_t>(i));
    const bool digit = c >= '0' && c <= '9';
    digits = digits || digit;
    allDigits = allDigits && digit;
  }
  // A single letter before the mark follows the position: "O'Brien" at the start, "d'Arc"
  // elsewhere. A longer left side is cased as a word of its own.
  if (left.GetCharLength() == 1) {
    if (position == 1) left.ToUpper();
    else left.ToLower();
  } else {
    ToMixedCase(left);
  }
  const std::uint32_t r = right.GetCharLength();
  // One letter after the mark turns small, as in "Mary's", and so does everything after a number.
  // Two letters depend on the kind: "L'AY" at position 1 gives "L'Ay" for kind 11 and "L'ay"
  // otherwise.
  if (r <= 1 || allDigits) right.ToLower();
  else if (r == 2) {
    if (kind == 11) ToMixedCase(right);
    else right.ToLower();
  } else {
    ToMixedCase(right);
  }
  left.Append(mark);
  left.Append(right);
  word.Assign(left);
  return true;
}

bool ElementSplitter::CaseDottedAbbreviations(UniString& value, std::int32_t position,
                                              std::int32_t kind) const {
  if (value.GetCharLength() <= 1 || value.FindChar(u'.', 0) < 0) return false;
  // True means that the value holds a full stop, not that it changed: other kinds leave here
  // untouched.
  if (kind != 11) return true;
  UniString out(m_allocator);
  bool firstPiece = true;
  const UniString blank = Units(m_allocator, u" ");
  // Every turn cuts the value after its next full stop, so the loop ends. "Frankfurt A. M." first
  // gives the piece "Frankfurt A.", with a blank third from the end and text following, hence
  // "a."; then " M.", with nothing following, hence "M.".
  for (std::int32_t dot = value.FindChar(u'.', 0); dot >= 0; dot = value.FindChar(u'.', 0)) {
    UniString piece = Sub(value, 0, static_cast<std::uint32_t>(dot) + 1);
    value.Assign(Sub(value, static_cast<std::uint32_t>(dot) + 1,
                     value.GetCharLength() - static_cast<std::uint32_t>(dot) - 1));
    const bool textFollows = !value.IsEmpty() && !IsBlank(value);
    const std::uint32_t len = piece.GetCharLength();
    if (len > 2 && piece.CodePointAt(static_cast<std::int32_t>(len - 3)) == ' ') {
      UniString head = Sub(piece, 0, len - 3);
      UniString letter = Sub(piece, len - 2, 2);
      if (textFollows) letter.ToLower();
      else letter.ToUpper();
      out.Append(head);
      out.Append(blank);
      out.Append(letter);
    } else if (len > 2) {
      // A longer abbreviation such as "St." keeps the case it has.
      out.Append(piece);
    } else {
      // A bare letter with its stop turns small, unless it opens the value at position 1 or no
      // text follows it.
      if ((position != 1 || !firstPiece) && textFollows) piece.ToLower();
      else piece.ToUpper();
      out.Append(piece);
    }
    firstPiece = false;
  }
  out.Append(value);
  value.Assign(out);
  return true;
}

bool ElementSplitter::CaseSingleLetterWords(UniString& value, std::int32_t position,
                                            std::int32_t kind) const {
  if (value.GetCharLength() <= 1 || value.FindChar(u' ', 0) < 0) return false;
  if (kind != 11) return true;
  UniString out(m_allocator);
  bool firstPiece = true;
  for (std::int32_t at = value.FindChar(u' ', 0); at >= 0; at = value.FindChar(u' ', 0)) {
    UniString piece = Sub(value, 0, static_cast<std::uint32_t>(at) + 1);
    value.Assign(Sub(value, static_cast<std::uint32_t>(at) + 1,
                     value.GetCharLength() - static_cast<std::uint32_t>(at) - 1));
    // The piece includes its trailing blank, so a length of 2 is a one-letter word. "Frankfurt A
    // M" gives "Frankfurt a M"; the last word has no blank after it and is handled behind the
    // loop.
    if (piece.GetCharLength() == 2) {
      if ((position >= 2 || !firstPiece) && !value.IsEmpty() && !IsBlank(value)) piece.ToLower();
      else piece.ToUpper();
    }
    out.Append(piece);
    firstPiece = false;
  }
  if (value.GetCharLength() == 1) value.ToUpper();
  out.Append(value);
  value.Assign(out);
  return true;
}

void ElementSplitter::DetachEnclosingBrackets(UniString& value, UniString& prefix,
                                              UniString& suffix) const {
  const std::uint32_t n = value.GetCharLength();
  if (n <= 2) return;
  std::uint32_t start = 0;
  while (start < n) {
    const std::uint32_t c = value.CodePointAt(static_cast<std::int32_t>(start));
    if (c != '(' && c != ' ') break;
    ++start;
  }
  // The count is made before closing brackets come off: "((A" leaves one character and stays
  // whole, while "(A)" leaves two and goes on to become "A".
  if (n - start < 2) {
    prefix.TruncateTo(0);
    suffix.TruncateTo(0);
    return;
  }
  prefix.Append(Sub(value, 0, start));
  std::uint32_t end = n;
  // Stopping at start + 1 keeps at least one character in the value.
  while (end > start + 1) {
    const std::uint32_t c = value.CodePointAt(static_cast<std::int32_t>(end - 1));
    if (c != ')' && c != ' ') break;
    --end;
  }
  // The new tail goes before an existing suffix, as the new prefix went after an existing one, so
  // prefix, value and suffix in a row still give the original text. "(Nord)" splits into "(",
  // "Nord" and ")".
  UniString tail = Sub(value, end, n - end);
  tail.Append(suffix);
  suffix.Assign(tail);
  value.Assign(Sub(value, start, end - start));
}

void ElementSplitter::ApplyMixedCase(UniString& value, std::int32_t kind) const {
  UniString cased = GetMixedCase(value, kind, 1);
  value.AssignOrClear(cased);
}

UniString ElementSplitter::GetMixedCase(const UniString& value, std::int32_t kind,
                                        std::int32_t position) const {
  UniString copy(m_allocator, value);
  if (copy.IsEmpty() || (copy.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0 || kind == 18)
    return copy;
  // The case is built from scratch, even for a value that was already in mixed case. The whole
  // value gets its chance in the dictionary before it is cut into words.
  ToMixedCase(copy);
  if (CaseValueFromDictionary(copy, position, kind)) return copy;
  return MixedCaseByWords(copy, kind, m_country, position);
}

UniString ElementSplitter::MixedCaseByWords(const UniString& value, std::int32_t kind,
                                            std::int32_t country, std::int32_t position) const {
  // 1. Tokens: words and single blanks or hyphens.
  std::vector<UniString> tokens;
  {
    // Separators become tokens themselves, so appending all tokens restores the text. They count
    // in the indexes too: "Frankfurt am Main" has five tokens, with "am" at index 2 and "Main" at
    // 4.
    std::uint32_t start = 0;
    const std::uint32_t n = value.GetCharLength();
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t c = value.CodePointAt(static_cast<std::int32_t>(i));
      if (c != ' ' && c != '-') continue;
      if (i > start) tokens.push_back(Sub(value, start, i - start));
      tokens.push_back(Sub(value, i, 1));
      start = i + 1;
    }
    if (start < n) tokens.push_back(Sub(value, start, n - start));
  }
  const std::uint64_t n = tokens.size();
  if (position == 0 && n == 1) position = 1;
  auto wrap = [&](const UniString& prefix, const UniString& word, const UniString& suffix) {
    UniString t(m_allocator, prefix);
    t.Append(word);
    t.Append(suffix);
    return t;
  };
  DictionaryEntry e(m_allocator);
  // GetMixedCase has already tried the whole value in the dictionary, so a lone token gets just
  // the apostrophe and Mc rules.
  if (n == 1) {
    UniString word(m_allocator, tokens[0]), prefix(m_allocator), suffix(m_allocator);
    DetachEnclosingBrackets(word, prefix, suffix);
    if (CaseAroundApostrophe(word, position, kind)) tokens[0] = wrap(prefix, word, suffix);
    ApplyMcRule(tokens[0], kind, country);
  } else {
    for (std::uint64_t i = 0; i < n; ++i) {
      UniString& token = tokens[i];
      // For position 0 or 1 the first token gets 1, the last 3 and the others 2. For 2 or 3 the
      // end tokens take the position of the value itself, and inner ones still get 2.
      const std::int32_t p = i == 0       ? (position <= 1 ? 1 : position)
                             : i == n - 1 ? (position <= 1 ? 3 : position)
                                          : 2;
      if (IsBlank(token)) continue;
      // Initials.
      if (token.GetCharLength() == 2 && token.FindChar(u'.', 0) >= 0 && p != 1) {
        // Clearing bit 0x20 folds ASCII small letters to capitals, so one list serves both cases.
        // The token then skips the dictionary, but the locality rules after the join may still
        // raise it.
        const std::uint32_t c = token.CodePointAt(0) & ~0x20u;
        if (c == 'A' || c == 'B' || c == 'I' || c == 'O' || c == 'U' || c == 'V') {
          token.ToLower();
          continue;
        }
      }
      // The lookup and the rules see the word without its brackets; `wrap` puts them back around
      // the form that is chosen.
      UniString word(m_allocator, token), prefix(m_allocator), suffix(m_allocator);
      DetachEnclosingBrackets(word, prefix, suffix);
      // Dictionary spellings.
      bool done = false;
      {
        UniString key(m_allocator, word);
        std::uint32_t entry = 0;
        const std::uint32_t classes = LookupWordClass(key, country, false, entry);
        for (std::uint32_t selector : kCasingSelectors) {
          if ((classes & selector) == 0) continue;
          if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), selector) != 0) continue;
          if (!ElementKindInMask(e.m_ui32Value, kind) ||
              !CaseRuleApplies(e.m_ui8Attribute1, i, n, p))
            continue;
          // The position of the whole value is passed here, while the call after the loop passes
          // the token's own `p`. At position 1 an inner "A" with a usable entry therefore takes
          // the spelling of that entry.
          UniString candidate = GetFixedCaseWord(word, kind, position);
          if (candidate.IsEmpty() || IsBlank(candidate)) candidate.Assign(e.m_usWord);
          if (!SameUpper(candidate, word)) continue;
          token = wrap(prefix, candidate, suffix);
          done = true;
          break;
        }
      }
      if (done) continue;
      UniString fixed = GetFixedCaseWord(word, kind, p);
      if (!fixed.IsEmpty()) {
        token = wrap(prefix, fixed, suffix);
        continue;
      }
      if (CaseAroundApostrophe(word, p, kind)) token = wrap(prefix, word, suffix);
      // A non-zero parse marks a Roman numeral, which is put in capitals, so "Xiv" becomes "XIV",
      // and skips the Mc rule. Kind 4 is exempt.
      if (kind != 4 && word.ParseRomanNumeral() != 0) {
        word.ToUpper();
        token = wrap(prefix, word, suffix);
        continue;
      }
      ApplyMcRule(token, kind, country);
    }
  }
  // 5. The join; 6. the locality rules.
  UniString result(m_allocator);
  for (const UniString& t : tokens) result.Append(t);
  // These run on the joined text because they must know whether more text follows. The token loop
  // turns "Frankfurt A. O." into "Frankfurt a. o."; for kind 11 the last initial becomes "O."
  // again here.
  CaseDottedAbbreviations(result, position, kind);
  CaseSingleLetterWords(result, position, kind);
  // 7. Dictionary spellings of word pairs, then triples.
  if (n > 2) {
    // The text is split anew for each size, so triples start from the result of the pairs and have
    // the final say. Words are parted at blanks alone here: "Baden-Baden" is one word, and `j` and
    // `m` count words, not tokens.
    for (std::size_t size : {2u, 3u}) {
      std::vector<UniString> words = SplitBlanks(m_allocator, result);
      const std::size_t m = words.size();
      if (m < size || (size == 2 && m <= 1)) continue;
      for (std::size_t j = 0; j + size <= m; ++j) {
        const UniString phrase = JoinBlanks(m_allocator, words, j, size);
        UniString cased(m_allocator, phrase);
        // A phrase that does not open the value is judged as an inner one. ReplaceAll changes the
        // phrase wherever it occurs in the text, not just at word `j`.
        if (CasePhraseFromDictionary(cased, country, kind, j == 0 ? position : 2, j, m))
          result.ReplaceAll(phrase, cased);
      }
    }
  }
  return result;
}

}  // namespace QV
