// Mixed casing: the corrections that turn a title-cased value into the
// written form of an address, and the fixed special words they use.
#include <vector>

#include "format/standardise/BlankWords.h"
#include "format/standardise/ElementFormatter.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Each value is tested as a bit of the word classes and then names the entry to read. They are
// tried in this order, and the first entry that passes all tests wins.
constexpr std::uint32_t kFormSelectors[3] = {0x2, 0x4, 0x8};
constexpr std::uint32_t kNumberSelector = 0x100000;

// True for an empty text as well, so callers test for that themselves where it matters.
bool IsDigitsOnly(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i)
    if (t.GetUnits()[i] < u'0' || t.GetUnits()[i] > u'9') return false;
  return true;
}


// Tells whether two texts differ in letter case at most. ApplyMixedCase and ApplyPhraseForm use it
// to refuse forms with another spelling.
bool SameUpper(const UniString& a, const UniString& b) {
  UniString x(a.GetAllocator(), a), y(b.GetAllocator(), b);
  x.ToUpper();
  y.ToUpper();
  return x.HasSameUnits(y);
}

// Whether an entry whose element mask is `mask` applies to element `type`.
bool MaskApplies(std::uint32_t mask, std::int32_t type) {
  // Two mask values stand for every element. Otherwise the type picks one bit: 8 and 9 share bit
  // 7, so types 10 to 12 lie two above their bit, and 19 and 18 take bits 11 and 12. With mask
  // 0x80, types 8 and 9 pass and type 7 fails. A type without a bit passes whatever the mask.
  if (mask == 0xFFFFFFFFu || mask == 0x80000000u) return true;
  std::int32_t bit;
  switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: bit = type - 1; break;
    case 8: case 9: bit = 7; break;
    case 10: bit = 8; break;
    case 11: bit = 9; break;
    case 12: bit = 10; break;
    case 19: bit = 11; break;
    case 18: bit = 12; break;
    default: return true;
  }
  return (mask >> bit) & 1u;
}

// The position code of token i of n in a text standing as `piece`.
std::int32_t TokenPiece(std::uint64_t i, std::uint64_t n, std::int32_t piece) {
  // A text that opens the value gives code 1 to its first token and kPieceLast to its last. In any
  // other text both edges take over the code of the text itself. Three tokens of a kPieceWhole
  // text thus get 1, kPieceMiddle and kPieceLast.
  const std::int32_t edge = piece == kPieceWhole || piece == kPieceFirst ? 1 : piece;
  if (i == 0) return edge;
  if (i + 1 < n) return kPieceMiddle;
  return piece == kPieceWhole || piece == kPieceFirst ? kPieceLast : piece;
}

// Read for localities alone; the other element types under the Mc rule follow it in these
// countries too.
bool IsMcExemptCountry(std::int32_t c) {
  static constexpr std::int32_t kCountries[] = {
      Country::kCOM, Country::kDZA, Country::kGEO, Country::kITA, Country::kKEN, Country::kMWI,
      Country::kPOL, Country::kRUS, Country::kSYR, Country::kTZA, Country::kVGB, Country::kZWE};
  for (std::int32_t k : kCountries)
    if (c == k) return true;
  return false;
}

UniString Concat3(ZBRL::Allocator* allocator, const UniString& a, const UniString& b,
                  const UniString& c) {
  UniString out(allocator, a);
  out.Append(b);
  out.Append(c);
  return out;
}

}  // namespace

// --- The engine ----------------------------------------------------------------

UniString ElementFormatter::ApplyMixedCase(const UniString& text, std::int32_t type,
                                           std::int32_t country, std::int32_t piece) const {
  // Tokens: words, and each " " or "-" on its own.
  ElementItemList tokens(m_allocator);
  {
    // Separators are kept as tokens so that JoinText gives the text back with its blanks and
    // hyphens in place. They count in n: two words with a blank between them make three tokens.
    const auto length = static_cast<std::int32_t>(text.GetCharLength());
    std::int32_t start = 0;
    for (std::int32_t i = 0; i < length; ++i) {
      const std::uint32_t cp = text.CodePointAt(i);
      if (cp != ' ' && cp != '-') continue;
      // The test keeps empty tokens out when two separators meet or the text starts with one.
      if (i > start) tokens.AppendValue(UniString::ConstructSubstring(text, start, i - start), 0, 0);
      tokens.AppendValue(UniString::ConstructSubstring(text, i, 1), 0, 0);
      start = i + 1;
    }
    if (start < length) tokens.AppendValue(UniString::ConstructSubstring(text, start, -1), 0, 0);
  }
  const std::uint64_t n = tokens.Count();
  UniString prefix(m_allocator), suffix(m_allocator);
  auto mcRule = [&](UniString& token) {
    // Four characters are the least, so MCI is left alone. The first two letters and the rest are
    // capitalised separately, which turns Mcallen into McAllen.
    if (token.GetCharLength() <= 3) return;
    const bool applies = type == 1 || type == 2 || type == 5 || type == 6 || type == 8 ||
                         (type == kElementLocality && !IsMcExemptCountry(country));
    if (!applies) return;
    const std::uint32_t a = token.CodePointAt(0), b = token.CodePointAt(1);
    if ((a != 'm' && a != 'M') || (b != 'c' && b != 'C')) return;
    UniString head = UniString::ConstructLeft(token, 2);
    UniString rest = UniString::ConstructSubstring(token, 2, -1);
    head.Capitalize();
    rest.Capitalize();
    head.Append(rest);
    token.Assign(head);
  };

  // A single word does not go through the dictionary or the special forms here; it gets the
  // apostrophe and Mc rules only.
  if (n == 1) {
    // CaseApostropheWord raises a single letter before the mark for kPieceFirst alone, so as
    // kPieceWhole the text l'aquila would keep a small l.
    if (piece == kPieceWhole) piece = kPieceFirst;
    ElementItem& token = tokens.Item(0);
    UniString core(m_allocator, token.value);
    SplitBrackets(core, prefix, suffix);
    if (CaseApostropheWord(core, piece, type))
      token.value.Assign(Concat3(m_allocator, prefix, core, suffix));
    mcRule(token.value);
  } else {
    for (std::uint64_t i = 0; i < n; ++i) {
      ElementItem& token = tokens.Item(i);
      if (IsEmptyOrBlanks(token.value)) continue;
      const std::int32_t q = TokenPiece(i, n, piece);
      // Puts back the brackets that SplitBrackets took off last, so it may only be called after
      // the split of the same token.
      auto rewrite = [&](const UniString& middle) {
        token.SetValue(Concat3(m_allocator, prefix, middle, suffix), 0, 0);
      };
      // A dotted initial that reads as a word (a., b., i., o., u., v.).
      if (token.value.GetCharLength() == 2 && token.value.FindChar('.', 0) >= 0 && q != 1) {
        std::uint32_t first = token.value.CodePointAt(0);
        if (first >= 'a' && first <= 'z') first -= 0x20;
        if (first == 'A' || first == 'B' || first == 'I' || first == 'O' || first == 'U' ||
            first == 'V') {
          UniString lower(m_allocator, token.value);
          lower.ToLower();
          // Set directly and not through rewrite, because prefix and suffix still belong to an
          // earlier token at this point.
          token.SetValue(lower, 0, 0);
          continue;
        }
      }
      UniString core(m_allocator, token.value);
      SplitBrackets(core, prefix, suffix);
      // A written form of the dictionary.
      {
        UniString key(m_allocator, core);
        std::uint32_t entry = 0;
        const std::uint32_t classes = LookupWordClass(key, country, true, entry);
        bool accepted = false;
        // An entry has to be readable, valid for the element type and allowed at this position; if
        // one test fails, the next selector is tried.
        for (std::uint32_t selector : kFormSelectors) {
          if ((classes & selector) == 0) continue;
          DictionaryEntry e(m_allocator);
          if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), selector) != 0) continue;
          if (!MaskApplies(e.m_ui32Value, type) ||
              !IsPositionAllowed(e.m_ui8Attribute1, i, n, q))
            continue;
          // A special form ranks above the word of the entry. Either one must equal the token
          // apart from letter case, so the dictionary can change the case here but not the
          // spelling.
          UniString candidate = SpecialWordForm(core, type, piece);
          if (IsEmptyOrBlanks(candidate)) candidate.Assign(e.m_usWord);
          if (!candidate.IsEmpty() && SameUpper(candidate, core)) {
            rewrite(candidate);
            accepted = true;
            break;
          }
        }
        if (accepted) continue;
      }
      // Reached when no dictionary form was accepted. This is where an A inside a text becomes a,
      // since q and not the position of the whole text is passed.
      UniString special = SpecialWordForm(core, type, q);
      if (!special.IsEmpty()) {
        rewrite(special);
        continue;
      }
      if (CaseApostropheWord(core, q, type)) {
        rewrite(core);
      } else if (type != kElementDeliveryService && type != kElementProvince &&
                 type != kElementLocality) {
        // Xiv becomes XIV. Only the flag is used and the parsed number is ignored. The continue
        // also keeps a numeral such as MCI or MCMX away from the Mc rule.
        bool roman = false;
        core.ParseRomanNumeral(&roman);
        if (roman) {
          core.ToUpper();
          rewrite(core);
          continue;
        }
      }
      mcRule(token.value);
    }
  }

  // The two locality passes need the joined text, because they ask what follows a full stop or a
  // blank beyond the token itself.
  UniString t = tokens.JoinText();
  CaseLocalityInitials(t, piece, type);
  CaseLocalitySingleLetters(t, piece, type);
  // Two words need a separator between them and so at least three tokens; with fewer there is no
  // phrase to look up.
  if (n <= 2) return t;

  // Phrases of two and then three words may have written forms of their own.
  auto phrasePass = [&](std::uint64_t size) {
    // The window moves on by one word: four words give pairs at 0, 1 and 2. The split is at blanks
    // alone, so a hyphenated name counts as one word. After a replacement the words are split
    // again, and the next windows see the new form.
    std::vector<UniString> words = SplitAtBlanks(m_allocator, t);
    for (std::uint64_t k = 0; k + size <= words.size(); ++k) {
      UniString phrase = JoinWithBlanks(m_allocator, words, k, size);
      UniString form(m_allocator, phrase);
      // Only the phrase at the start inherits the position of the text; all others count as
      // middle, even the one that ends it.
      const std::int32_t code = k == 0 ? piece : kPieceMiddle;
      if (!ApplyPhraseForm(form, country, type, code, k, words.size())) continue;
      if (t.ReplaceAllFast(phrase, form)) words = SplitAtBlanks(m_allocator, t);
    }
  };
  // Pairs run before triples, so a three-word form has the last say over a two-word form inside
  // it.
  if (CountBlankWords(t) > 1) phrasePass(2);
  if (CountBlankWords(t) > 2) phrasePass(3);
  return t;
}

// Takes opening brackets and blanks off the front and closing ones off the end, for the caller to
// put back. (North) is split into its two brackets and North. A text under three characters, or
// with fewer than two left after the front part, stays whole and gets an empty prefix and suffix.
void ElementFormatter::SplitBrackets(UniString& word, UniString& prefix, UniString& suffix) const {
  // Cleared before any early return, because ApplyMixedCase passes the same two strings for token
  // after token.
  prefix.TruncateTo(0);
  suffix.TruncateTo(0);
  const auto length = static_cast<std::int32_t>(word.GetCharLength());
  if (length < 3) return;
  std::int32_t lead = 0;
  while (lead < length && (word.CodePointAt(lead) == '(' || word.CodePointAt(lead) == ' ')) ++lead;
  if (length - lead < 2) return;
  std::int32_t end = length;
  while (end > lead && (word.CodePointAt(end - 1) == ')' || word.CodePointAt(end - 1) == ' '))
    --end;
  if (end == lead) return;
  // Both ends have to be copied out before word is overwritten with the core.
  prefix = UniString::ConstructLeft(word, lead);
  suffix = UniString::ConstructSubstring(word, end, -1);
  UniString core = UniString::ConstructSubstring(word, lead, end - lead);
  word.Assign(core);
}

// Splits at the first apostrophe and cases the two sides separately. False means that there was
// nothing to split and the word is untouched; true does not mean that a letter changed.
bool ElementFormatter::CaseApostropheWord(UniString& word, std::int32_t piece,
                                          std::int32_t type) const {
  if (word.GetCharLength() < 2) return false;
  std::int32_t at = word.FindChar(0x27, 0);
  // 0x92 is the typographic apostrophe of Windows-1252.
  if (at < 0) at = word.FindChar(0x92, 0);
  if (at < 0) return false;
  UniString left = UniString::ConstructLeft(word, at);
  UniString mark = UniString::ConstructSubstring(word, at, 1);
  UniString right = UniString::ConstructSubstring(word, at + 1, -1);
  // A single letter before the mark depends on the position: L'Aquila at the start, l'Aquila
  // elsewhere.
  if (left.GetCharLength() == 1) {
    if (piece == kPieceFirst) left.ToUpper();
    else left.ToLower();
  } else {
    left.Capitalize();
  }
  const std::uint32_t r = right.GetCharLength();
  const bool leftDigits = !left.IsEmpty() && IsDigitsOnly(left);
  // The length after the mark decides. Up to one letter is small, as in King's; two are
  // capitalised in localities only; three or more are capitalised, as in L'Aquila. Digits before
  // the mark keep the rest small at any length.
  if (r < 2) right.ToLower();
  else if (r == 2 && type == kElementLocality && !leftDigits) right.Capitalize();
  else if (r == 2) right.ToLower();
  else if (leftDigits) right.ToLower();
  else right.Capitalize();
  word.Assign(Concat3(m_allocator, left, mark, right));
  return true;
}

// Walks through the text in pieces that end with a full stop and rebuilds it in out. In Frankfurt
// A. Main the first piece is Frankfurt A. and more text follows, so the initial becomes small:
// Frankfurt a. Main.
void ElementFormatter::CaseLocalityInitials(UniString& text, std::int32_t piece,
                                            std::int32_t type) const {
  if (type != kElementLocality || m_country == Country::kDOM) return;
  if (text.GetCharLength() < 2 || text.FindChar('.', 0) < 0) return;
  UniString out(m_allocator);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = 0;
  bool first = true;
  for (;;) {
    const std::int32_t stop = text.FindChar('.', start);
    if (stop < 0) break;
    UniString p = UniString::ConstructSubstring(text, start, stop + 1 - start);
    UniString rest = UniString::ConstructSubstring(text, stop + 1, -1);
    const bool textFollows = !rest.IsEmpty() && !IsEmptyOrBlanks(rest);
    const auto pl = static_cast<std::int32_t>(p.GetCharLength());
    // A blank third from the end means that the piece closes with one character and its full stop;
    // just those two are recased and the words before them are copied.
    if (pl > 2 && p.CodePointAt(pl - 3) == ' ') {
      UniString head = UniString::ConstructLeft(p, pl - 2);
      UniString initial = UniString::ConstructRight(p, 2);
      if (textFollows) initial.ToLower();
      else initial.ToUpper();
      out.Append(head);
      out.Append(initial);
    } else if (pl > 2) {
      // A longer piece without that blank ends in an abbreviated word and not in an initial, so
      // its case stands.
      out.Append(p);
    } else {
      // What is left is an initial at the start or directly after another full stop. It is capital
      // when nothing follows or when it opens a kPieceFirst text, and small otherwise.
      if ((piece != kPieceFirst || !first) && textFollows) p.ToLower();
      else p.ToUpper();
      out.Append(p);
    }
    first = false;
    start = stop + 1;
    if (start >= length) break;
  }
  // The text after the last full stop is copied as it is; without this the end of the name would
  // be lost.
  if (start < length) out.Append(UniString::ConstructSubstring(text, start, -1));
  text.Assign(out);
}

// Runs after CaseLocalityInitials on the text that it left. Single letters inside the name become
// small and one at the end becomes capital: Villa A Mare gives Villa a Mare.
void ElementFormatter::CaseLocalitySingleLetters(UniString& text, std::int32_t piece,
                                                 std::int32_t type) const {
  if (type != kElementLocality) return;
  if (text.GetCharLength() < 2 || text.FindChar(' ', 0) < 0) return;
  UniString out(m_allocator);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = 0;
  bool first = true;
  for (;;) {
    const std::int32_t blank = text.FindChar(' ', start);
    if (blank < 0) break;
    UniString p = UniString::ConstructSubstring(text, start, blank + 1 - start);
    // Each piece includes its blank, so two characters mean a word of one letter. Longer pieces,
    // and the bare blanks of a run, are copied unchanged.
    if (p.GetCharLength() == 2) {
      UniString rest = UniString::ConstructSubstring(text, blank + 1, -1);
      const bool textFollows = !rest.IsEmpty() && !IsEmptyOrBlanks(rest);
      if ((piece > kPieceFirst || !first) && textFollows) p.ToLower();
      else p.ToUpper();
    }
    out.Append(p);
    first = false;
    start = blank + 1;
    if (start >= length) break;
  }
  if (start < length) {
    UniString last = UniString::ConstructSubstring(text, start, -1);
    // The token pass may have made a closing A small through SpecialWordForm; as the last word of
    // a locality it is raised again here.
    if (last.GetCharLength() == 1) last.ToUpper();
    out.Append(last);
  }
  text.Assign(out);
}

// --- Special words and dictionary forms ---------------------------------------

UniString ElementFormatter::SpecialWordForm(const UniString& word, std::int32_t type,
                                            std::int32_t piece) const {
  // An empty result means that there is no special form, and callers then go on to their next
  // rule. Words are compared in capitals, so the case of the input has no influence. The country
  // is that of the formatter, not the one handed to ApplyMixedCase.
  UniString u(m_allocator, word);
  u.ToUpper();
  const std::int32_t c = m_country;
  if ((c == Country::kCHE && type == kElementProvince) ||
      (c == Country::kNLD && type == kElementLocality) ||
      (c == Country::kTUR && type == kElementProvince)) {
    static constexpr struct {
      std::int32_t country;
      const char* word;
      const char* form;
    } kWords[] = {{Country::kCHE, "ZUG", "Zug"},
                  {Country::kCHE, "URI", "Uri"},
                  {Country::kNLD, "IJSSEL", "IJssel"},
                  {Country::kTUR, "VAN", "Van"}};
    // The rows name their country because one table serves all three; a word without a row goes on
    // to the article rules at the end.
    for (const auto& w : kWords)
      if (c == w.country && u.EqualsAscii(w.word)) return Text(w.form);
  } else if (c == Country::kRUS) {
    static constexpr const char* kPairs[][2] = {{"&Ucy;&Lcy;&period;", "&ucy;&lcy;&period;"},
                                                {"&Ucy;&Lcy;", "&ucy;&lcy;"}};
    // The pairs are spelt as entities, so the word is brought into that spelling for the
    // comparison, and the form found is converted before it is returned.
    UniString encoded(m_allocator, u);
    encoded.ApplyFilterPass(1);
    for (const auto& pair : kPairs) {
      if (!encoded.EqualsAscii(pair[0])) continue;
      UniString form = Text(pair[1]);
      form.ApplyFilterPass(6);
      return form;
    }
  } else if (c == Country::kUSA && type == kElementNumber) {
    UniString key(m_allocator, u);
    std::uint32_t entry = 0;
    const std::uint32_t classes = LookupWordClass(key, c, true, entry);
    if (classes & 0x2) {
      DictionaryEntry e(m_allocator);
      // Only selector 0x2 is asked for, and the entry must hold for every element or carry bit
      // 0x1000.
      if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), 0x2) == 0 &&
          (e.m_ui32Value == 0xFFFFFFFFu || e.m_ui32Value == 0x80000000u ||
           (e.m_ui32Value & 0x1000u)))
        return UniString(m_allocator, e.m_usWord);
    }
    if (u.EqualsAscii("BOX") || u.EqualsAscii("MADISON")) {
      u.Capitalize();
      return u;
    }
    return UniString(m_allocator);
  } else if (c == Country::kUSA && type == kElementStreet && u.GetCharLength() > 2) {
    // Keeps capitals in street names made of digits and one closing letter, such as 12B, or of
    // letter, digit and letter, such as N6W. 1ST matches neither, because its S stands where a
    // digit is needed.
    const auto len = static_cast<std::int32_t>(u.GetCharLength());
    bool digitsBefore = true;
    for (std::int32_t i = 0; i + 1 < len; ++i)
      if (!IsAsciiDigit(u.CodePointAt(i))) digitsBefore = false;
    if (IsAsciiLetter(u.CodePointAt(len - 1)) && digitsBefore) return u;
    if (len == 3 && IsAsciiLetter(u.CodePointAt(0)) && IsAsciiDigit(u.CodePointAt(1)) &&
        IsAsciiLetter(u.CodePointAt(2)))
      return u;
  }
  // Numbers, organizations and first words get no small article, so the A of a first word stays
  // capital.
  if (type == kElementNumber || type == kElementOrganization || piece == kPieceFirst)
    return UniString(m_allocator);
  if (u.EqualsAscii("A")) return Text("a");
  if (u.EqualsAscii("A.")) return Text("a.");
  // 0xC0 and 0xE0 are the capital and the small a with a grave accent.
  if (u.GetCharLength() == 1 && u.CodePointAt(0) == 0xC0) return Text("\xE0");
  return UniString(m_allocator);
}

// Looks up the whole text as one token, at index 0 of 1. A form of another length is passed over,
// and a special form ranks above the word of the entry. On false the text is unchanged.
bool ElementFormatter::ApplyWholeTextForm(UniString& text, std::int32_t piece,
                                          std::int32_t type) const {
  UniString key(m_allocator, text);
  std::uint32_t entry = 0;
  const std::uint32_t classes = LookupWordClass(key, m_country, true, entry);
  for (std::uint32_t selector : kFormSelectors) {
    if ((classes & selector) == 0) continue;
    DictionaryEntry e(m_allocator);
    if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), selector) != 0) continue;
    // Position attribute 0 ends the search at once, whereas the other failed tests move on to the
    // next selector.
    if (e.m_ui8Attribute1 == 0) return false;
    if (!MaskApplies(e.m_ui32Value, type) || !IsPositionAllowed(e.m_ui8Attribute1, 0, 1, piece) ||
        e.m_usWord.GetCharLength() != text.GetCharLength())
      continue;
    UniString special = SpecialWordForm(text, type, piece);
    if (IsEmptyOrBlanks(special)) text.Assign(e.m_usWord);
    else text.Assign(special);
    return true;
  }
  return false;
}

// The index and count place the phrase among the words of the text for the position test. On false
// the phrase is unchanged, and the caller has nothing to replace.
bool ElementFormatter::ApplyPhraseForm(UniString& phrase, std::int32_t country, std::int32_t type,
                                       std::int32_t piece, std::uint64_t index,
                                       std::uint64_t count) const {
  if (IsEmptyOrBlanks(phrase)) return false;
  UniString key(m_allocator, phrase);
  std::uint32_t entry = 0;
  const std::uint32_t classes = LookupWordClass(key, country, true, entry);
  for (std::uint32_t selector : kFormSelectors) {
    if ((classes & selector) == 0) continue;
    DictionaryEntry e(m_allocator);
    if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), selector) != 0) continue;
    if (!MaskApplies(e.m_ui32Value, type) ||
        !IsPositionAllowed(e.m_ui8Attribute1, index, count, piece))
      continue;
    // The special form is sought for the word of the entry and not for the phrase. The comparison
    // after it lets only a change of case through, so the replacement in ApplyMixedCase cannot
    // alter the spelling.
    UniString candidate = SpecialWordForm(e.m_usWord, type, piece);
    if (IsEmptyOrBlanks(candidate)) candidate.Assign(e.m_usWord);
    if (!candidate.IsEmpty() && SameUpper(candidate, phrase)) {
      phrase.Assign(candidate);
      return true;
    }
  }
  return false;
}

// --- House numbers -------------------------------------------------------------

bool ElementFormatter::IsKnownNumberToken(const UniString& text) const {
  // Works on a trimmed copy. Tests of the shape settle the clear cases first; what they leave is
  // known only if the dictionary lists it with the number value 128.
  UniString t(m_allocator, text);
  t.TrimFull();
  if (t.IsEmpty()) return false;
  const auto len = static_cast<std::int32_t>(t.GetCharLength());
  const std::uint32_t last = t.CodePointAt(len - 1);
  // 0xAA and 0xBA are the feminine and masculine ordinal signs, which close a number in
  // Portuguese.
  if ((m_country == Country::kBRA || m_country == Country::kPRT) && (last == 0xAA || last == 0xBA))
    return true;
  if (last == '.') {
    // Digits with one closing full stop are known, as in 12. but a comma rules the text out, as in
    // 1,2.
    if (t.FindChar(',', 0) >= 0) return false;
    t.Truncate(len - 1);
    return !t.IsEmpty() && IsDigitsOnly(t);
  }
  // Without a letter there is no word to look up, so 12-14 is not known.
  if ((t.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0) return false;
  // Collapsed before the split, so that a run of blanks does not disturb the word count.
  t.CollapseRuns(' ');
  std::vector<UniString> words = SplitAtBlanks(m_allocator, t);
  if (words.size() > 2) return false;
  if (words.size() == 2 && !words[0].IsEmpty() && IsDigitsOnly(words[0])) {
    bool letters = false, digits = false, other = false;
    const UniString& w = words[1];
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(w.GetCharLength()); ++i) {
      const std::uint32_t c = w.CodePointAt(i);
      if (IsAsciiLetter(c)) letters = true;
      else if (IsAsciiDigit(c)) digits = true;
      else other = true;
    }
    // A number followed by a mix of letters and digits, such as 12 4B, is refused here, while 12
    // BIS goes on to the dictionary.
    if (letters && digits && !other) return false;
  }
  std::uint32_t entry = 0;
  const std::uint32_t classes = LookupWordClass(t, m_country, true, entry);
  return (classes & kNumberSelector) &&
         GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kNumberSelector) == 128;
}

void ElementFormatter::CaseNumber(UniString& text) const {
  if (text.IsEmpty() || IsDigitsOnly(text)) return;
  if (IsKnownNumberToken(text)) {
    text.Capitalize();
    return;
  }
  // Both facts are taken from the whole text before it is split. With no digit and more than five
  // characters it is treated as words, and each one longer than a single character is capitalised.
  const bool noDigit = !text.ContainsAsciiDigit();
  const bool longText = text.GetCharLength() > 5;
  UniString collapsed(m_allocator, text);
  collapsed.CollapseRuns(' ');
  std::vector<UniString> words = SplitAtBlanks(m_allocator, collapsed);
  UniString out(m_allocator);
  const UniString blank = Text(" ");
  bool any = false;
  for (UniString& word : words) {
    UniString copy(m_allocator, word);
    copy.TrimFull();
    copy.ToUpper();
    // A single character, such as the B in 12 B, keeps the case in which it came.
    if (copy.GetCharLength() != 1) {
      UniString special = SpecialWordForm(copy, kElementNumber, kPieceWhole);
      if (!special.IsEmpty()) word.Assign(special);
      // The test uses the copy in capitals and not word, which may already hold a special form by
      // now.
      if (IsKnownNumberToken(copy) || (noDigit && longText)) word.Capitalize();
    }
    // The words are joined with one blank each, so runs of blanks in the input do not return.
    if (any) out.Append(blank);
    out.Append(word);
    any = true;
  }
  text.Assign(out);
}

}  // namespace QV
