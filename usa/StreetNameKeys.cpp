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
#include "usa/WordClassTests.h"

namespace QV {

namespace {

constexpr const char* kSeparators = ParseString::kSeparators;
constexpr std::int32_t kPartLimit = 28;
// Split trials of step 2d look at left parts of at most this length.
constexpr std::int32_t kMaxSplitLeft = 31;
constexpr std::uint32_t kMaxRomanValue = 30;

// Appends `part` to the key list unless it occurs in it already.
void AddPart(ParseString& list, ParseString& part) {
  part.LimitLengthKeepingMarkers(kPartLimit);
  if (list.GetLength() == 0 || list.Find(part.GetText()) < 0) list.Append(part);
}

void AddPart(ZBRL::Allocator* allocator, ParseString& list, const char* prefix,
             const ParseString& text) {
  ParseString part(allocator, prefix);
  part.Append(text);
  AddPart(list, part);
}

// Queues "left right rest" as the text still to walk.
void Requeue(ParseString& rest, const ParseString& left, const ParseString& right) {
  ParseString joined(left);
  joined.AppendChar(' ').Append(right).AppendChar(' ').Append(rest);
  rest.Assign(joined);
}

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
  ParseString rest(allocator, text);
  rest.Trim();
  ParseString token(allocator), left(allocator), right(allocator);
  while (rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) {
    rest.DropFrontLengthOf(token);
    bool keep = true;
    if (IsNumberWord(token.GetText())) {
      keep = true;
    } else if (SplitCompoundStreetWord(allocator, token, &left, &right, tables)) {
      Requeue(rest, left, right);
      keep = false;
    } else if (token.GetLength() > 4) {
      for (std::int32_t k = token.GetLength() - 2; k >= 2; --k) {
        if (k > kMaxSplitLeft) continue;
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

// The shortest of `token` and its abbreviations of class `wordClass`.
void ShortestAbbreviation(ZBRL::Allocator* allocator, const ParseString& token,
                          std::uint32_t wordClass, ParseString& choice, UsTableHandle tables) {
  choice.Assign(token);
  LexiconEntry entry(allocator);
  entry.LookupUsWord(token, wordClass, tables);
  if (entry.abbreviations.GetLength() == 0) return;
  ParseString rest(allocator, entry.abbreviations.GetBuffer());
  ParseString piece(allocator), tail(allocator);
  while (rest.GetLength() > 0) {
    rest.SplitAtChar(&piece, &tail, '#');
    if (piece.GetLength() > 0 && piece.GetLength() < choice.GetLength()) choice.Assign(piece);
    rest.Assign(tail);
  }
}

// Form B: compass and name words abbreviated, number runs converted.
void BuildFormB(ZBRL::Allocator* allocator, const ParseString& a, const ParseString& lastRight,
                ParseString& b, UsTableHandle tables) {
  ParseString rest(allocator, a);
  ParseString token(allocator), next(allocator), piece(allocator), joined(allocator),
      converted(allocator);
  const bool afterAnd = lastRight.EqualsCString("AND");
  while (rest.SplitFromFront(kSeparators, &token, nullptr, nullptr, nullptr)) {
    rest.DropFrontLengthOf(token);
    const bool number = IsNumberWord(token.GetText());
    if (TestWordClasses(&token, WordClass::kDirectional) != 0) {
      ShortestAbbreviation(allocator, token, WordClass::kDirectional, piece, tables);
    } else if (!afterAnd && TestWordClasses(&token, WordClass::kNameWord) != 0 && !number) {
      ShortestAbbreviation(allocator, token, WordClass::kNameWord, piece, tables);
    } else if (number && token.GetLength() > 1) {
      joined.AssignCString(" ");
      joined.Append(token);
      while (rest.SplitFromFront(kSeparators, &next, nullptr, nullptr, nullptr) &&
             IsNumberWord(next.GetText())) {
        joined.AppendChar(' ').Append(next);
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
        const std::uint64_t value = std::strtoull(result->GetText(), nullptr, 10);
        if (value > kMaxRomanValue) result = nullptr;
      }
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
    rest.Assign(from);
    while (letters.GetLength() < 3 &&
           rest.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr)) {
      for (std::int32_t i = 0; i < word.GetLength() && letters.GetLength() < 3; ++i) {
        letters.AppendChar(word.GetText()[i]);
      }
      rest.DropFrontLengthOf(word);
    }
    AddPart(allocator, list, "|L_", letters);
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
  letters.Trim();
  AddPart(allocator, list, "|R_", letters);
}

// The "B_" part: the initials of the words.
void AddInitialsPart(ZBRL::Allocator* allocator, ParseString& list, const ParseString& form) {
  ParseString rest(allocator, form);
  ParseString word(allocator), initials(allocator);
  rest.DropFront(0);
  while (rest.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr)) {
    initials.AppendChar(word.GetText()[0]);
    rest.DropFrontLengthOf(word);
  }
  AddPart(allocator, list, "|B_", initials);
}

}  // namespace

void BuildStreetNameKeys(ZBRL::Allocator* allocator, char* buffer, std::uint64_t bufferSize,
                         const char* text, UsTableHandle tables) {
  if (buffer == nullptr) return;
  std::memset(buffer, 0, bufferSize);
  if (text == nullptr) return;
  // 1. Clean.
  ByteString clean(allocator, text);
  clean.ToUpper();
  const ByteString doubleBlank(allocator, "  ");
  const ByteString blank(allocator, " ");
  clean.ReplaceRepeatedly(doubleBlank, blank);
  for (char c : {'-', '_', '.', '(', ')', '{', '}', '[', ']'}) {
    clean.RemoveChar(static_cast<std::uint8_t>(c));
  }
  clean.Trim();
  if (clean.GetLength() == 0) return;
  const ParseString cleaned(clean);
  // 2, 3. The two forms.
  ParseString a(allocator), b(allocator), lastLeft(allocator), lastRight(allocator);
  BuildFormA(allocator, cleaned, a, lastLeft, lastRight, tables);
  BuildFormB(allocator, a, lastRight, b, tables);
  // 4. The parts.
  ParseString list(allocator);
  AddPart(allocator, list, "|", WithoutBlanks(a));
  AddPart(allocator, list, "|", WithoutBlanks(b));
  AddPart(allocator, list, "|", Skeleton(a));
  AddPart(allocator, list, "|", Skeleton(b));
  AddPrefixParts(allocator, list, a);
  AddPrefixParts(allocator, list, b);
  AddSuffixPart(allocator, list, a);
  AddSuffixPart(allocator, list, b);
  if (CountTokens(a) > 1) {
    AddInitialsPart(allocator, list, a);
    AddInitialsPart(allocator, list, b);
  }
  // 5. Output.
  list.RemoveChar('\x01');
  if (bufferSize == 0 || list.GetLength() <= 1) return;
  std::uint64_t n = static_cast<std::uint64_t>(list.GetLength()) - 1;
  if (n > bufferSize - 1) n = bufferSize - 1;
  std::memcpy(buffer, list.GetText() + 1, n);
  buffer[n] = '\0';
  if (n > 0 && buffer[n - 1] == '|') buffer[n - 1] = '\0';
}

}  // namespace QV
