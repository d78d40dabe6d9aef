// StreetWordHelpers: the helpers of the street-name key builders.
#include "usa/StreetWordHelpers.h"

#include <cstring>
#include <initializer_list>

#include "usa/LexiconEntry.h"
#include "usa/UsGlobalConstants.h"
#include "usa/WordClassTests.h"

namespace QV {

namespace {

// The one-letter compass entries of the keyword table.
constexpr std::uint16_t kEntryN = 393;
constexpr std::uint16_t kEntryE = 197;
constexpr std::uint16_t kEntryS = 567;
constexpr std::uint16_t kEntryW = 696;

// The result points into the shared keyword table, and 'O' shares the entry of 'W'. Any other
// letter gives null, so a caller that dereferences the result has to check the letter first.
const ParseString* CompassEntry(char letter) {
  switch (letter) {
    case 'N': return &GlobalConstants::UsKeywords()[kEntryN];
    case 'E': return &GlobalConstants::UsKeywords()[kEntryE];
    case 'S': return &GlobalConstants::UsKeywords()[kEntryS];
    case 'W': case 'O': return &GlobalConstants::UsKeywords()[kEntryW];
    default: return nullptr;
  }
}

// Both output arguments are passed as null, because only the yes or no answer is wanted here.
bool IsFullForm(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t wordClass,
                UsTableHandle tables) {
  return FindAbbreviationOfFullForm(allocator, word, nullptr, nullptr, wordClass, tables);
}

bool IsFullFormOfAny(ZBRL::Allocator* allocator, const ParseString& word, UsTableHandle tables) {
  return IsFullForm(allocator, word, WordClass::kStreetType, tables) ||
         IsFullForm(allocator, word, WordClass::kDirectional, tables) ||
         IsFullForm(allocator, word, WordClass::kNameWord, tables);
}

}  // namespace

int SplitDirectionalPair(const ParseString* pair, ParseString* first, ParseString* second) {
  if (pair == nullptr || first == nullptr || second == nullptr || pair->GetLength() != 2) {
    return -1;
  }
  const char a = pair->GetText()[0];
  const char b = pair->GetText()[1];
  const bool compassPair = std::strchr("NESW", a) != nullptr && std::strchr("NESW", b) != nullptr;
  // 'O' counts only as the second letter after N or S: "NO" gives N and W, while "ON" and "EO" are
  // refused.
  const bool oPair = b == 'O' && (a == 'N' || a == 'S');
  // strchr also finds the terminating zero of "NESW", so a zero byte in the pair would pass as a
  // compass letter and CompassEntry would then return null. The explicit zero tests keep the two
  // dereferences below valid.
  if (a == '\0' || b == '\0' || !(compassPair || oPair)) return -1;
  first->Assign(*CompassEntry(a));
  second->Assign(*CompassEntry(b));
  return 0;
}

bool SplitCompoundStreetWord(ZBRL::Allocator* allocator, const ParseString& word,
                             ParseString* left, ParseString* right, UsTableHandle tables) {
  if (word.GetLength() <= 4 || left == nullptr || right == nullptr) return false;
  // The left part has at least two characters and the right part at least three. For the nine
  // letters of NORTHWEST, i runs from 2 to 6, and i = 5 gives NORTH and WEST.
  for (std::int32_t i = 2; i <= word.GetLength() - 3; ++i) {
    word.SplitAt(left, right, i);
    for (std::uint32_t wordClass : {WordClass::kStreetType, WordClass::kDirectional}) {
      // Both halves must belong to the same class; a street type glued to a compass word does not
      // match. Every attempt overwrites left and right, so after a false return they may hold the
      // last split tried.
      if (IsFullForm(allocator, *left, wordClass, tables) &&
          IsFullForm(allocator, *right, wordClass, tables)) {
        return true;
      }
    }
  }
  return false;
}

bool StripPluralEnding(ZBRL::Allocator* allocator, ParseString& word, UsTableHandle tables) {
  if (word.GetLength() < 3) return false;
  const bool endsInS = word.LastChar() == 'S';
  const bool endsInIng = word.EndsWith("ING");
  // A word ending in S is settled in this branch and never reaches the ING test. The word is
  // shortened in place for the lookup, so the S has to be put back when the rest is unknown.
  if (endsInS) {
    word.DropBack(1);
    if (IsFullFormOfAny(allocator, word, tables)) return true;
    word.AppendChar('S');
    return false;
  }
  // The length test leaves at least two characters once ING is cut.
  if (endsInIng && word.GetLength() > 4) {
    word.DropBack(3);
    if (IsFullFormOfAny(allocator, word, tables)) return true;
    word.AppendCString("ING");
  }
  return false;
}

namespace {

// Walks the "#"-separated pieces of `text`, replacing `out` by a piece that
// is strictly longer (longer) or strictly shorter and not empty (shorter).
void ChooseAmongPieces(ZBRL::Allocator* allocator, const ByteString& text, bool longer,
                       ParseString& out) {
  if (text.GetLength() == 0) return;
  ParseString rest(allocator, text.GetBuffer());
  ParseString piece(allocator), tail(allocator);
  while (rest.GetLength() > 0) {
    rest.SplitAtChar(&piece, &tail, '#');
    // Both comparisons are strict, so on equal length the earlier choice stays, starting with the
    // text `out` came in with. With AVENUE in `out` and the pieces AVE#AV, the shorter search
    // takes AVE (3 < 6) and then AV (2 < 3). An empty piece must be barred there, as it would beat
    // every word.
    const bool better = longer ? piece.GetLength() > out.GetLength()
                               : piece.GetLength() > 0 && piece.GetLength() < out.GetLength();
    if (better) out.Assign(piece);
    rest.Assign(tail);
  }
}

}  // namespace

ParseString& LongestFullFormOfClass(ZBRL::Allocator* allocator, const ParseString& word,
                                    std::uint32_t wordClass, ParseString& out,
                                    UsTableHandle tables) {
  // The word itself is the first candidate, so it is also the answer when the lookup fails or no
  // full form is longer.
  out.Assign(word);
  LexiconEntry entry(allocator);
  if (entry.LookupUsWord(word, wordClass, tables)) ChooseAmongPieces(allocator, entry.fullForms, true, out);
  return out;
}

ParseString& ShortestAbbreviation(ZBRL::Allocator* allocator, const ParseString& word,
                                  std::uint32_t wordClass, ParseString& out,
                                  UsTableHandle tables) {
  out.Assign(word);
  LexiconEntry entry(allocator);
  // The lookup result is not tested: with empty abbreviations ChooseAmongPieces returns at once
  // and `out` keeps the word.
  entry.LookupUsWord(word, wordClass, tables);
  ChooseAmongPieces(allocator, entry.abbreviations, false, out);
  return out;
}

ParseString& LongestFullForm(ZBRL::Allocator* allocator, const ParseString& word,
                             ParseString& out, UsTableHandle tables) {
  return LongestFullFormOfClass(allocator, word, WordClass::kDirectional, out, tables);
}

ParseString& DepluralizeKnownWord(ZBRL::Allocator* allocator, ParseString& word,
                                  UsTableHandle tables) {
  // The stripping is tried on a copy and its result ignored. If nothing was stripped, the copy
  // equals the word and the assignment below changes nothing; if the copy is in none of the three
  // classes, the word keeps its ending.
  ParseString copy(allocator, word);
  StripPluralEnding(allocator, copy, tables);
  LexiconEntry entry(allocator);
  for (std::uint32_t wordClass :
       {WordClass::kDirectional, WordClass::kStreetType, WordClass::kNameWord}) {
    if (entry.LookupUsWord(copy, wordClass, tables)) {
      word.Assign(copy);
      break;
    }
  }
  return word;
}

std::uint32_t CountTokens(const ParseString& text) {
  if (text.GetLength() == 0) return 0;
  ParseString rest(text.GetAllocator(), text);
  ParseString last(text.GetAllocator());
  std::uint32_t count = 0;
  // Separators at the end would make the cut below miss the token.
  rest.DropBack(0);
  // Tokens are taken off the end one by one: "N MAIN ST" yields ST, MAIN and N, so 3. An empty
  // token must end the loop, because cutting its length would take nothing off.
  while (rest.SplitFromBack(ParseString::kSeparators, &last, nullptr, nullptr, nullptr) &&
         last.GetLength() > 0) {
    ++count;
    rest.DropBackLengthOf(last);
  }
  return count;
}

}  // namespace QV
