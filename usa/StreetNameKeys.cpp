// StreetNameKeys: the street-name index keys.
#include "usa/StreetNameKeys.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "usa/ByteString.h"
#include "usa/LexiconEntry.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/ParseString.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/WordClassTests.h"

namespace QV {

namespace {

// Turns the text of a street name into a list of index keys parted by "|", in two independent
// ways. BuildStreetNameKeys rewrites the name into two forms, one with glued words split and one
// abbreviated from it, and derives whole, consonant, front, back and initial keys from both.
// BuildStandardizedStreetKeys sets compass words and street types at the ends apart, normalises
// the core between them and keys the result with and without markers. Both walk the text token by
// token, collect keys through AddPart, which drops repeats, and finish in WriteKeyList. No state
// is kept between calls; the forms travel through the arguments.
constexpr const char* kSeparators = ParseString::kSeparators;
constexpr std::int32_t kPartLimit = 28;
constexpr std::int32_t kStandardizedPartLimit = 21;
// Split trials of step 2d look at left parts of at most this length.
constexpr std::int32_t kMaxSplitLeft = 31;
constexpr std::uint32_t kMaxRomanValue = 30;

// Appends `prefix` + `text`, cut to `limit`, to the key list unless it
// occurs in it already.
void AddPart(ZBRL::Allocator* allocator, ParseString& list, const char* prefix,
             const ParseString& text, std::int32_t limit = kPartLimit) {
  // The limit is applied after prefix and text are joined, so the prefix uses up part of it.
  ParseString part(allocator, prefix);
  part.Append(text);
  part.LimitLengthKeepingMarkers(limit);
  // This is a substring test, so a part that begins an earlier one is dropped too: after
  // "|MAINST", "|MAIN" is not added. The order of the AddPart calls therefore decides which keys
  // appear.
  if (list.GetLength() == 0 || list.Find(part.GetText()) < 0) list.Append(part);
}

// Copies the list without its leading "|" into the buffer (at most
// bufferSize - 1 characters and a terminator), dropping a final "|".
void WriteKeyList(const ParseString& list, char* buffer, std::uint64_t bufferSize) {
  // With nothing but a lone "|" in the list, the buffer is left as it was; a caller that needs an
  // empty string must have cleared it.
  if (bufferSize == 0 || list.GetLength() <= 1) return;
  std::uint64_t n = static_cast<std::uint64_t>(list.GetLength()) - 1;
  // For a buffer of 10 and a list of 21 characters, n goes from 20 to 9 and the terminator lands
  // on index 9, the last byte.
  if (n > bufferSize - 1) n = bufferSize - 1;
  std::memcpy(buffer, list.GetText() + 1, n);
  buffer[n] = '\0';
  // A cut can fall right behind a separator, which would otherwise end the output with an empty
  // key.
  if (n > 0 && buffer[n - 1] == '|') buffer[n - 1] = '\0';
}

// Queues "left right rest" as the text still to walk.
void Requeue(ParseString& rest, const ParseString& left, const ParseString& right) {
  // Built in a separate string because `rest` is still being read. The two halves stand in front,
  // so the caller's loop meets them next and can split them again.
  ParseString joined(left);
  joined.AppendChar(' ').Append(right).AppendChar(' ').Append(rest);
  rest.Assign(joined);
}

// Decides whether `left` can stand as a word of its own: a compass word, a name word, digits or an
// ordinal. Cardinal words and Roman numerals are not enough, since the name word test excludes
// number words and the last test leaves out those two kinds.
bool SplitsAt(ZBRL::Allocator* allocator, const ParseString& left, UsTableHandle tables) {
  if (FindAbbreviationOfFullForm(allocator, left, nullptr, nullptr, WordClass::kDirectional,
                                 tables)) {
    return true;
  }
  if (!left.EqualsCString("AND") &&
      FindAbbreviationOfFullForm(allocator, left, nullptr, nullptr, WordClass::kNameWord,
                                 tables) &&
      !IsNumberWord(left.GetText())) {
    return true;
  }
  const NumberWordKind kind = ClassifyNumberWord(left.GetText());
  return kind == NumberWordKind::Digits || kind == NumberWordKind::OrdinalDigits ||
         kind == NumberWordKind::OrdinalWords;
}

// Form A: number words and compound words kept, glued words split.
void BuildFormA(ZBRL::Allocator* allocator, const ParseString& text, ParseString& a,
                ParseString& lastLeft, ParseString& lastRight, UsTableHandle tables) {
  // Works as a queue: a token is either moved to `a` or replaced by two halves at the front of
  // `rest`, until `rest` gives no more tokens. Each split makes the pieces shorter, and tokens of
  // up to four characters are not tried letter by letter.
  ParseString rest(allocator, text);
  rest.Trim();
  ParseString token(allocator), left(allocator), right(allocator);
  while (rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) {
    // The token must leave `rest` before Requeue runs, or it would be walked again behind its own
    // halves.
    rest.DropFrontLengthOf(token);
    bool keep = true;
    // Tested first, so that a number word is not pulled apart by the splits below.
    if (IsNumberWord(token.GetText())) {
      keep = true;
    } else if (SplitCompoundStreetWord(allocator, token, &left, &right, tables)) {
      Requeue(rest, left, right);
      keep = false;
    } else if (token.GetLength() > 4) {
      // Goes from the longest left part to the shortest, and both halves keep at least two
      // characters: a token of 8 is tried at 6, 5, 4, 3 and 2. The first hit wins, so the longest
      // acceptable left part is used.
      for (std::int32_t k = token.GetLength() - 2; k >= 2; --k) {
        if (k > kMaxSplitLeft) continue;
        // Both halves belong to the caller and keep the last trial even when nothing was split;
        // BuildFormB reads `lastRight` afterwards.
        token.SplitAt(&lastLeft, &lastRight, k);
        if (SplitsAt(allocator, lastLeft, tables)) {
          Requeue(rest, lastLeft, lastRight);
          keep = false;
          break;
        }
      }
    }
    if (keep) a.Append(token).AppendChar(' ');
  }
  a.Trim();
}

// Form B: compass and name words abbreviated, number runs converted.
void BuildFormB(ZBRL::Allocator* allocator, const ParseString& a, const ParseString& lastRight,
                ParseString& b, UsTableHandle tables) {
  ParseString rest(allocator, a);
  ParseString token(allocator), next(allocator), piece(allocator), joined(allocator),
      converted(allocator);
  // Set once for the whole text from the last split tried in form A, not per token. While it
  // holds, name words are not abbreviated. GRAND, if tried and not split, ends on the halves GR
  // and AND and so sets it.
  const bool afterAnd = lastRight.EqualsCString("AND");
  while (rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) {
    rest.DropFrontLengthOf(token);
    const bool number = IsNumberWord(token.GetText());
    if (TestWordClasses(&token, WordClass::kDirectional) != 0) {
      ShortestAbbreviation(allocator, token, WordClass::kDirectional, piece, tables);
    } else if (!afterAnd && TestWordClasses(&token, WordClass::kNameWord) != 0 && !number) {
      ShortestAbbreviation(allocator, token, WordClass::kNameWord, piece, tables);
    } else if (number && token.GetLength() > 1) {
      // Consecutive number words are gathered into one run before they are classified, so TWENTY
      // FIRST is converted as one number and not as two. A number word of one character does not
      // start a run, but can be taken into one.
      joined.AssignCString(" ");
      joined.Append(token);
      while (rest.SplitFromFront(kSeparators, &next, nullptr, nullptr, nullptr) &&
             IsNumberWord(next.GetText())) {
        joined.AppendChar(' ').Append(next);
        // `next` is dropped only once it has joined the run; the word that ends the run stays for
        // the outer loop.
        rest.DropFrontLengthOf(next);
      }
      const NumberWordKind kind = ClassifyNumberWord(joined.GetText());
      const ParseString* result = nullptr;
      if (kind == NumberWordKind::OrdinalWords) {
        result = OrdinalWordsToDigits(converted, joined);
      } else if (kind == NumberWordKind::CardinalWords) {
        result = CardinalWordsToDigits(converted, joined);
      } else if (kind == NumberWordKind::RomanNumeral) {
        result = RomanToDigits(converted, joined);
        // Roman numerals are converted up to 30: XXX becomes digits, while XXXI gives 31 and keeps
        // its letters.
        const std::uint64_t value = std::strtoull(result->GetText(), nullptr, 10);
        if (value > kMaxRomanValue) result = nullptr;
      }
      // A kind without a conversion, or an empty result, falls back to the words as gathered.
      piece.Assign(result != nullptr && result->GetLength() > 0 ? *result : joined);
    } else {
      piece.Assign(token);
    }
    b.Append(piece).AppendChar(' ');
  }
  b.Trim();
}

ParseString WithoutBlanks(const ParseString& s) {
  ParseString copy(s);
  copy.RemoveChar(' ');
  return copy;
}

ParseString Skeleton(const ParseString& s) {
  ParseString copy(s);
  // Reduced before collapsing, so that equal consonants which become neighbours once the vowels
  // between them are gone are collapsed too.
  copy.ReduceToConsonants(true, true);
  copy.CollapseRepeats(true, nullptr);
  return copy;
}

// "L_" parts: the first three letters of the text from every word on.
void AddPrefixParts(ZBRL::Allocator* allocator, ParseString& list, const ParseString& form) {
  ParseString from(allocator, form);
  ParseString word(allocator), letters(allocator), rest(allocator);
  from.DropFront(0);
  while (from.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr)) {
    letters.Clear();
    // The letters are gathered from a copy, so `from` can move on by just one word per part. OLD A
    // B MILL gives OLD, ABM, BMI and MIL.
    rest.Assign(from);
    while (letters.GetLength() < 3 &&
           rest.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr)) {
      for (std::int32_t i = 0; i < word.GetLength() && letters.GetLength() < 3; ++i) {
        letters.AppendChar(word.GetText()[i]);
      }
      rest.DropFrontLengthOf(word);
    }
    AddPart(allocator, list, "|L_", letters);
    // The inner loop has overwritten `word`, so the first word of `from` is fetched again;
    // dropping by the length of the old value would move `from` by the wrong amount.
    from.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr);
    from.DropFrontLengthOf(word);
  }
}

// The "R_" part: the last three letters, filled back to front token by token.
void AddSuffixPart(ZBRL::Allocator* allocator, ParseString& list, const ParseString& form) {
  char buffer[4] = {' ', ' ', ' ', '\0'};
  ParseString rest(allocator, form);
  ParseString token(allocator);
  rest.DropBack(0);
  while (rest.SplitFromBack(kSeparators, &token, nullptr, nullptr, nullptr) &&
         token.GetLength() > 0) {
    std::int32_t at = 2;
    for (std::int32_t i = token.GetLength() - 1; i >= 0 && at >= 0; --i) buffer[at--] = token.GetText()[i];
    if (token.GetLength() >= 3) break;
    rest.DropBackLengthOf(token);
  }
  ParseString letters(allocator, buffer);
  // A name shorter than three letters leaves blanks at the front of the buffer: AB is stored as "
  // AB" and gives "|R_AB".
  letters.Trim();
  AddPart(allocator, list, "|R_", letters);
}

// The "B_" part: the initials of the words.
void AddInitialsPart(ZBRL::Allocator* allocator, ParseString& list, const ParseString& form) {
  ParseString rest(allocator, form);
  ParseString word(allocator), initials(allocator);
  rest.DropFront(0);
  while (rest.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr)) {
    // OLD MILL ROAD gives "|B_OMR".
    initials.AppendChar(word.GetText()[0]);
    rest.DropFrontLengthOf(word);
  }
  AddPart(allocator, list, "|B_", initials);
}

}  // namespace

void BuildStreetNameKeys(ZBRL::Allocator* allocator, char* buffer, std::uint64_t bufferSize,
                         const char* text, UsTableHandle tables) {
  if (buffer == nullptr) return;
  // Zeroed before the text is looked at, so null text, or text with nothing left after cleaning,
  // yields an empty string.
  std::memset(buffer, 0, bufferSize);
  if (text == nullptr) return;
  // 1. Clean.
  ByteString clean(allocator, text);
  clean.ToUpper();
  const ByteString doubleBlank(allocator, "  ");
  const ByteString blank(allocator, " ");
  clean.ReplaceRepeatedly(doubleBlank, blank);
  // These characters are removed, not turned into blanks, so A-B becomes the single word AB. Form
  // A may then split glued words again.
  for (char c : {'-', '_', '.', '(', ')', '{', '}', '[', ']'}) {
    clean.RemoveChar(static_cast<std::uint8_t>(c));
  }
  clean.Trim();
  if (clean.GetLength() == 0) return;
  const ParseString cleaned(clean);
  // 2, 3. The two forms.
  ParseString a(allocator), b(allocator), lastLeft(allocator), lastRight(allocator);
  // Must run before BuildFormB, which takes both `a` and `lastRight` as input.
  BuildFormA(allocator, cleaned, a, lastLeft, lastRight, tables);
  BuildFormB(allocator, a, lastRight, b, tables);
  // 4. The parts.
  ParseString list(allocator);
  // The whole forms go in first. When form B equals form A, its parts are found in the list
  // already and add nothing.
  AddPart(allocator, list, "|", WithoutBlanks(a));
  AddPart(allocator, list, "|", WithoutBlanks(b));
  AddPart(allocator, list, "|", Skeleton(a));
  AddPart(allocator, list, "|", Skeleton(b));
  AddPrefixParts(allocator, list, a);
  AddPrefixParts(allocator, list, b);
  AddSuffixPart(allocator, list, a);
  AddSuffixPart(allocator, list, b);
  // Initials need at least two words; the count is taken on form A and decides for both forms.
  if (CountTokens(a) > 1) {
    AddInitialsPart(allocator, list, a);
    AddInitialsPart(allocator, list, b);
  }
  // 5. Output.
  list.RemoveChar('\x01');
  WriteKeyList(list, buffer, bufferSize);
}

}  // namespace QV

namespace QV {

namespace {

// Both numbers are positions in UsKeywordSets and must follow if that array is reordered.
constexpr std::size_t kKeepAsIs = 10;
constexpr std::size_t kLeadingStreetTypes = 32;
// IsMarkerToken and kKeyExempt repeat this byte and the "$" below, so a change of marker has to be
// made in all of these places.
constexpr const char* kCompassMarker = "\xA7";
constexpr const char* kStreetTypeMarker = "$";
// Exempt from the collapsing of repeats: the digits and the two markers.
constexpr const char* kKeyExempt = "0123456789$\xA7";

bool InSet(const ParseString& word, std::size_t set) {
  return word.GetLength() > 0 && FindKeyword(word, UsKeywordSets[set]) >= 0;
}

// token + " " + next.
ParseString PairOf(const ParseString& token, const ParseString& next) {
  ParseString pair(token);
  pair.AppendChar(' ').Append(next);
  return pair;
}

// Appends a blank (when `out` is not empty) and `text`.
void Join(ParseString& out, const ParseString& text) {
  // Empty text adds no blank, so parts of a name that were not found vanish from the joined forms.
  if (text.GetLength() == 0) return;
  if (out.GetLength() > 0) out.AppendChar(' ');
  out.Append(text);
}

void CollapseBlanks(ParseString& s) {
  // Repeated because one pass can leave pairs behind: four blanks become two, then one.
  while (s.ReplaceAll("  ", " ")) {
  }
  s.Trim();
}

// Step 2: tokens of 6 or more characters that begin or end with a compass
// word are split there.
void SplitGluedCompassWords(ZBRL::Allocator* allocator, ParseString& text) {
  ParseString rest(allocator, text), out(allocator), token(allocator), left(allocator),
      right(allocator);
  rest.DropFront(0);
  while (rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) {
    rest.DropFrontLengthOf(token);
    const std::int32_t n = token.GetLength();
    std::int32_t at = 0;
    // At six or more characters both halves are sure to hold at least one, since the longest
    // compass word here has five. NORTH stays whole, EASTON becomes EAST ON, and NORTHEAST becomes
    // NORTH EAST. The front is tested before the end.
    if (n >= 6) {
      if (token.StartsWith("EAST") || token.StartsWith("WEST")) {
        at = 4;
      } else if (token.StartsWith("NORTH") || token.StartsWith("SOUTH")) {
        at = 5;
      } else if (token.EndsWith("EAST") || token.EndsWith("WEST")) {
        at = n - 4;
      } else if (token.EndsWith("NORTH") || token.EndsWith("SOUTH")) {
        at = n - 5;
      }
    }
    if (at > 0) {
      token.SplitAt(&left, &right, at);
      // The halves go straight to `out` and not back into `rest`, so a token is split at most
      // once.
      Join(out, left);
      Join(out, right);
    } else {
      Join(out, token);
    }
  }
  out.Trim();
  text.Assign(out);
}

// Step 3: the main pass; the result is the working text W.
void MainPass(ZBRL::Allocator* allocator, ParseString& text, UsTableHandle tables) {
  ParseString rest(allocator, text), out(allocator), token(allocator), next(allocator),
      original(allocator), left(allocator), right(allocator), piece(allocator),
      digits(allocator);
  rest.DropFront(0);
  while (rest.SplitFromFront(kSeparators, &token, &next, nullptr, nullptr)) {
    // Kept because the steps below change `token`, while `rest` still holds the word as written.
    original.Assign(token);
    // a. Leading digits glued to other characters are walked apart.
    std::int32_t d = 0;
    while (d < token.GetLength() && token.GetText()[d] >= '0' && token.GetText()[d] <= '9') ++d;
    // For 12MAIN ST, d is 2 and `rest` becomes "12 MAIN ST". The next turn reads 12, which is
    // digits throughout, and passes on, so the loop ends. 21ST is parted into 21 and ST in the
    // same way.
    if (d > 0 && d < token.GetLength()) {
      digits.AssignChars(token.GetText(), static_cast<std::uint64_t>(d));
      rest.DropFront(d);
      rest.PrependCString(" ");
      rest.Prepend(&digits);
      continue;
    }
    // b.
    token.StripLeadingZeros();
    StripPluralEnding(allocator, token, tables);
    // Dropped by the original length: 007 shortened to 7 would take away one character instead of
    // three.
    rest.DropFrontLengthOf(original);
    // c. Words kept as they are.
    const ParseString pair = PairOf(token, next);
    // The pair is tested before the single word, so a listed two-word name wins over a listed
    // first word. Only then is `next` used up as well.
    if (next.GetLength() > 0 && InSet(pair, kKeepAsIs)) {
      Join(out, pair);
      rest.DropFrontLengthOf(next);
      continue;
    }
    if (InSet(token, kKeepAsIs)) {
      Join(out, token);
      continue;
    }
    if (token.GetLength() == 1 && next.GetLength() == 1 &&
        ((token.CharAt(0) == 'W' && next.CharAt(0) == 'H') ||
         (token.CharAt(0) == 'S' && next.CharAt(0) == 'I'))) {
      Join(out, pair);
      rest.DropFrontLengthOf(next);
      continue;
    }
    // d. Compound words are put back as their two parts.
    if (SplitCompoundStreetWord(allocator, token, &left, &right, tables)) {
      // The halves run through the whole pass again, so each can still be kept, split or written
      // out.
      Requeue(rest, left, right);
      continue;
    }
    // e, f. Street types and name words written out.
    std::uint32_t expandClass = 0;
    // The street type is asked first, so a token known in both classes is written out as a street
    // type.
    if (FindFullFormOfAbbreviation(allocator, token, nullptr, nullptr, WordClass::kStreetType,
                                   tables)) {
      expandClass = WordClass::kStreetType;
    } else if (FindFullFormOfAbbreviation(allocator, token, nullptr, nullptr,
                                          WordClass::kNameWord, tables) &&
               !IsNumberWord(token.GetText())) {
      expandClass = WordClass::kNameWord;
      if (token.EqualsCString("CR")) {
        // CR as a name word is written out only if text follows that is all digits or is neither
        // name word nor compass word. CR 12 qualifies; CR at the end of the name stays as written.
        ParseString remaining(allocator, rest);
        remaining.Trim();
        const bool expand = remaining.GetLength() > 0 &&
                            (remaining.IsAllDigits() ||
                             TestWordClasses(&remaining, WordClass::kNameWord |
                                                             WordClass::kDirectional) == 0);
        if (!expand) expandClass = 0;
      }
    }
    if (expandClass != 0) {
      LexiconEntry entry(allocator);
      entry.LookupUsWord(token, expandClass, tables);
      piece.Clear();
      if (entry.fullForms.GetLength() > 0) {
        const char* full = entry.fullForms.GetBuffer();
        // The full form used is the text before the first '#', or the whole field if there is
        // none.
        const char* hash = std::strchr(full, '#');
        piece.AssignChars(full, hash != nullptr ? static_cast<std::uint64_t>(hash - full)
                                                : entry.fullForms.GetLength());
      }
      // The written-out form replaces the token only when it is longer; an empty piece thus leaves
      // the token in place.
      Join(out, piece.GetLength() > token.GetLength() ? piece : token);
      continue;
    }
    // g.
    Join(out, token);
  }
  out.Trim();
  text.Assign(out);
}

// The longest full form of a compass word (for the ends of the name): of the
// word itself at the front, of its shortest abbreviation at the back.
void CompassFullForm(ZBRL::Allocator* allocator, const ParseString& word, bool ofAbbreviation,
                     ParseString& out, UsTableHandle tables) {
  ParseString base(allocator, word);
  if (ofAbbreviation) ShortestAbbreviation(allocator, word, WordClass::kDirectional, base, tables);
  LongestFullForm(allocator, base, out, tables);
}

// Steps 4 and 6: up to three compass words at one end of W are set apart.
void TakeCompassWords(ZBRL::Allocator* allocator, ParseString& w, bool fromBack,
                      ParseString& fullPart, ParseString& markerPart, UsTableHandle tables) {
  ParseString token(allocator), first(allocator), second(allocator), full(allocator),
      fullPair(allocator), piece(allocator);
  // Stops at the first token that is no compass word and leaves it in `w`, so only words directly
  // at the chosen end are taken.
  for (int count = 0; count < 3; ++count) {
    const bool found =
        fromBack ? w.SplitFromBack(kSeparators, &token, nullptr, nullptr, nullptr)
                 : w.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr);
    if (!found || token.GetLength() == 0) break;
    piece.Clear();
    ParseString markers(allocator, kCompassMarker);
    // A result of 0 means that the token came apart into two compass words. It counts as one of
    // the three turns, but adds two full forms and two markers.
    if (SplitDirectionalPair(&token, &first, &second) == 0) {
      CompassFullForm(allocator, first, fromBack, full, tables);
      CompassFullForm(allocator, second, fromBack, fullPair, tables);
      piece.Assign(full).AppendChar(' ').Append(fullPair);
      markers.AppendChar(' ').AppendCString(kCompassMarker);
    } else if (TestWordClasses(&token, WordClass::kDirectional) != 0) {
      CompassFullForm(allocator, token, fromBack, piece, tables);
    } else {
      break;
    }
    // Words taken from the back go in front of those taken before them.
    if (fromBack) {
      // The blank goes in before the piece, which gives piece, blank, earlier text. The blank left
      // at the very end is trimmed after the loop.
      fullPart.PrependCString(" ").Prepend(&piece);
      markerPart.PrependCString(" ").Prepend(&markers);
    } else {
      Join(fullPart, piece);
      Join(markerPart, markers);
    }
    if (fromBack) {
      // `w` itself is shortened, and the caller relies on this to find the street type or the core
      // at the new end.
      w.DropBackLengthOf(token);
    } else {
      w.DropFrontLengthOf(token);
    }
  }
  fullPart.Trim();
  markerPart.Trim();
}

// The shortest abbreviation of a street type, depluralised first.
void StreetTypeAbbreviation(ZBRL::Allocator* allocator, const ParseString& word,
                            ParseString& out, UsTableHandle tables) {
  ParseString base(allocator, word);
  DepluralizeKnownWord(allocator, base, tables);
  ShortestAbbreviation(allocator, base, WordClass::kStreetType, out, tables);
}

// Step 8: the core of the name.
void BuildCore(ZBRL::Allocator* allocator, const ParseString& w, ParseString& core,
               UsTableHandle tables) {
  // Brings each word to one spelling: street types and name words in their longest form, compass
  // words in their shortest. Kept words are tested first, so a listed word is not rewritten by its
  // class.
  ParseString rest(allocator, w), token(allocator), next(allocator), piece(allocator),
      first(allocator), second(allocator);
  rest.DropFront(0);
  while (rest.SplitFromFront(kSeparators, &token, &next, nullptr, nullptr)) {
    rest.DropFrontLengthOf(token);
    ParseString pair = PairOf(token, next);
    if (next.GetLength() > 0 && InSet(pair, kKeepAsIs)) {
      // `next` is only a look ahead and stays in `rest` unless the pair is kept as a unit.
      rest.DropFrontLengthOf(next);
      Join(core, DepluralizeKnownWord(allocator, pair, tables));
      continue;
    }
    if (InSet(token, kKeepAsIs)) {
      Join(core, DepluralizeKnownWord(allocator, token, tables));
    } else if (TestWordClasses(&token, WordClass::kStreetType) != 0) {
      LongestFullFormOfClass(allocator, token, WordClass::kStreetType, piece, tables);
      Join(core, DepluralizeKnownWord(allocator, piece, tables));
    } else if (SplitDirectionalPair(&token, &first, &second) == 0) {
      Join(core, DepluralizeKnownWord(allocator, first, tables));
      Join(core, DepluralizeKnownWord(allocator, second, tables));
    } else if (TestWordClasses(&token, WordClass::kDirectional) != 0) {
      ShortestAbbreviation(allocator, token, WordClass::kDirectional, piece, tables);
      Join(core, DepluralizeKnownWord(allocator, piece, tables));
    } else if (TestWordClasses(&token, WordClass::kNameWord) == 0 ||
               IsNumberWord(token.GetText())) {
      // A number word lands here even if it is also a name word, so it is not replaced by a full
      // form.
      Join(core, DepluralizeKnownWord(allocator, token, tables));
    } else {
      Join(core, LongestFullFormOfClass(allocator, token, WordClass::kNameWord, piece, tables));
    }
  }
}

bool IsMarkerToken(const ParseString& token) {
  // Both sides are plain char, so the comparison with '\xA7' holds whether char is signed or not.
  // It would fail if `c` alone were widened as unsigned.
  const char c = token.CharAt(0);
  return c == '#' || c == '$' || c == '\xA7';
}

// "L_" (front) or "R_" (back) letters of the marker form: three letters
// taken token by token, marker tokens added whole and not counted.
ParseString EndLetters(ZBRL::Allocator* allocator, const ParseString& form, bool fromBack) {
  // For "$ OAK HILL $" the front gives $OAK and the back ILL$. The walk stops as soon as three
  // letters are counted, so a marker behind them is not reached: "OAK $" gives OAK from the front,
  // but "AB $" gives AB$.
  ParseString rest(allocator, form), token(allocator), letters(allocator);
  std::int32_t counted = 0;
  while (counted < 3 &&
         (fromBack ? rest.SplitFromBack(kSeparators, &token, nullptr, nullptr, nullptr)
                   : rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) &&
         token.GetLength() > 0) {
    if (IsMarkerToken(token)) {
      if (fromBack) {
        letters.Prepend(&token);
      } else {
        letters.Append(token);
      }
    } else if (fromBack) {
      std::int32_t take = token.GetLength() < 3 - counted ? token.GetLength() : 3 - counted;
      ParseString tail(allocator);
      // Takes the last `take` characters of the token; going backwards, they are put in front of
      // the letters already found, which keeps reading order.
      tail.AssignChars(token.GetText() + token.GetLength() - take, static_cast<std::uint64_t>(take));
      letters.Prepend(&tail);
      counted += take;
    } else {
      std::int32_t take = token.GetLength() < 3 - counted ? token.GetLength() : 3 - counted;
      letters.AppendChars(token.GetText(), static_cast<std::uint64_t>(take));
      counted += take;
    }
    if (fromBack) {
      rest.DropBackLengthOf(token);
    } else {
      rest.DropFrontLengthOf(token);
    }
  }
  letters.RemoveChar(' ');
  return letters;
}

// Form without blanks, reduced to consonants and collapsed.
ParseString KeySkeleton(const ParseString& form, bool keepLeadingVowel) {
  ParseString s(form);
  // Blanks go first, so that equal consonants on both sides of a word break collapse as well.
  // Digits and markers are exempt, otherwise 100 and 10 would end in the same key.
  s.RemoveChar(' ');
  s.ReduceToConsonants(true, keepLeadingVowel);
  s.CollapseRepeats(true, kKeyExempt);
  return s;
}

}  // namespace

// Strips `w` from both ends until the core is left, then joins the pieces twice: once with spelled
// ends, once with markers in their place. Null text, or text that is empty after cleaning, returns
// with the buffer as the caller passed it.
void BuildStandardizedStreetKeys(ZBRL::Allocator* allocator, char* buffer,
                                 std::uint64_t bufferSize, const char* text,
                                 UsTableHandle tables) {
  if (text == nullptr || buffer == nullptr) return;
  // 1. Clean.
  ParseString clean(allocator, text);
  // Punctuation becomes a blank here, so A-B is read as two words, unlike in BuildStreetNameKeys.
  for (const char* c : {"-", "_", ".", "(", ")", "{", "}", "[", "]", "/", "\\"}) {
    clean.ReplaceAll(c, " ");
  }
  CollapseBlanks(clean);
  ParseString w(allocator);
  NumberWordsToDigitsInText(w, clean);
  if (w.GetLength() == 0) return;
  // 2, 3.
  SplitGluedCompassWords(allocator, w);
  MainPass(allocator, w, tables);
  // 4-7. The ends of the name.
  ParseString trailFull(allocator), trailMarker(allocator), trailType(allocator),
      trailTypeMarker(allocator), leadFull(allocator), leadMarker(allocator),
      leadType(allocator), leadTypeMarker(allocator), token(allocator), next(allocator);
  // Trailing compass words go first, since they hide the street type: in MAIN ST N, the N must
  // leave before ST is the last token.
  TakeCompassWords(allocator, w, true, trailFull, trailMarker, tables);
  // The back is served before the front, so a name that is just one street type is taken here and
  // leaves nothing to read as a leading type.
  if (w.SplitFromBack(kSeparators, &token, nullptr, nullptr, nullptr) &&
      TestWordClasses(&token, WordClass::kStreetType) != 0) {
    StreetTypeAbbreviation(allocator, token, trailType, tables);
    trailTypeMarker.AssignCString(kStreetTypeMarker);
    w.DropBackLengthOf(token);
  }
  TakeCompassWords(allocator, w, false, leadFull, leadMarker, tables);
  // A leading type needs its own keyword set, which is narrower than the class test at the back.
  // It stays in the core if it, or it with the next word, is to be kept as is.
  if (w.SplitFromFront(kSeparators, &token, &next, nullptr, nullptr) &&
      InSet(token, kLeadingStreetTypes) && !InSet(token, kKeepAsIs) &&
      !InSet(PairOf(token, next), kKeepAsIs)) {
    StreetTypeAbbreviation(allocator, token, leadType, tables);
    leadTypeMarker.AssignCString(kStreetTypeMarker);
    w.DropFrontLengthOf(token);
  }
  // 8, 9.
  ParseString core(allocator), full(allocator), marker(allocator);
  BuildCore(allocator, w, core, tables);
  for (const ParseString* part : {&leadFull, &leadType, &core, &trailType, &trailFull}) {
    Join(full, *part);
  }
  // With N read as a compass word and ST as a street type, N MAIN ST gives the compass marker,
  // MAIN and "$". Keys from this form do not depend on which direction or type was written.
  for (const ParseString* part :
       {&leadMarker, &leadTypeMarker, &core, &trailTypeMarker, &trailMarker}) {
    Join(marker, *part);
  }
  CollapseBlanks(full);
  CollapseBlanks(marker);
  // 10. The parts.
  ParseString list(allocator);
  ParseString skeleton(full);
  skeleton.ReduceToConsonants(true, false);
  // Added even if the skeleton is empty. Blanks still count towards the limit of 21 and are
  // removed from the whole list only before output, so the stored key can be shorter than the
  // limit.
  AddPart(allocator, list, "| ", skeleton, kStandardizedPartLimit);
  const ParseString front = EndLetters(allocator, marker, false);
  const ParseString back = EndLetters(allocator, marker, true);
  // Without the length tests, a name with no letters would add a bare prefix as a key.
  if (front.GetLength() > 0) AddPart(allocator, list, "|L_", front, kStandardizedPartLimit);
  if (back.GetLength() > 0) AddPart(allocator, list, "|R_", back, kStandardizedPartLimit);
  const ParseString markerSkeleton = KeySkeleton(marker, true);
  if (markerSkeleton.GetLength() > 0) {
    AddPart(allocator, list, "|N_", markerSkeleton, kStandardizedPartLimit);
  }
  const ParseString coreSkeleton = KeySkeleton(core, false);
  // The core key is added only when both ends read the same. OAK alone gives OAK twice and
  // qualifies; OAK HILL gives OAK and ILL and does not. A marker at one end also makes them
  // differ.
  if (front.Equals(back) && coreSkeleton.GetLength() > 0) {
    AddPart(allocator, list, "|C_", coreSkeleton, kStandardizedPartLimit);
  }
  // 11. Output.
  list.RemoveChar(' ');
  WriteKeyList(list, buffer, bufferSize);
}

}  // namespace QV
