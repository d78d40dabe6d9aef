/*
 * Matches a token range against a list of codes, cutting one piece off the front for each code
 * that consumes tokens. Match resets the state and hands the codes in turn to Step, which tests
 * the remaining tokens and consumes them through Take or a sub-grammar. The first code that fails
 * ends the match, and the range can then stay partly consumed until the next Match expands it
 * again.
 */
#include "parse/ElementPattern.h"

#include "lexicon/DictionaryEntryStore.h"
#include "parse/ElementHints.h"
#include "parse/TokenEntry.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

// The sub-grammar of codes 2 to 13.
constexpr std::int32_t kCodeGrammars[] = {
    OrganizationGrammar, DepartmentGrammar, ContactGrammar, FunctionGrammar,
    SubBuildingGrammar,  BuildingGrammar,   StreetGrammar,  HouseNumberGrammar,
    PostalCodeGrammar,   LocalityGrammar,   ProvinceGrammar, CountryGrammar};

// The dictionary class each one-word code tests.
std::uint32_t WordClassOf(std::uint32_t code) {
  switch (code) {
    case 20: return 0x100;
    case 21: return 0x200;
    case 24: return 0x20;
    case 26: return 0x4000;
    case 27: return 0x2000;
    case 28: return 0x800;
    case 29: return 0x400;
    case 30: return 0x10000;
    case 32: return 0x20000;
    case 34: return 0x8000;
    default: return 0;
  }
}

std::uint32_t Length(const TokenEntry& t) { return t.matchText.GetCharLength(); }

bool Contains(const UniString& text, char16_t c) { return text.FindChar(c, 0) >= 0; }

}  // namespace

bool ElementPatternMatcher::AddPiece(const TokenRange& piece) {
  if (m_pieceCount == kMaxPieces) return false;
  m_pieces[m_pieceCount++] = piece;
  return true;
}

bool ElementPatternMatcher::Take(std::uint64_t tokens) {
  // The piece must be built before DropFront moves the start of the range. When the piece array is
  // full, the range is left as it was.
  if (!AddPiece(TokenRange::ConstructSub(m_range, 0, tokens))) return false;
  m_range.DropFront(tokens);
  return true;
}

bool ElementPatternMatcher::Step(std::uint32_t code, bool& done) {
  const std::uint64_t n = m_range.GetCount();
  const TokenEntry& first = m_range.GetToken(0);
  const TokenEntry& second = m_range.GetToken(1);
  if (code == PATTERN_END) {
    done = true;
    return true;
  }
  if (code >= 2 && code <= 13) {
    TokenRange prefix;
    // A local copy keeps m_pass the same for later codes, whatever the call does with its
    // argument.
    std::uint32_t pass = m_pass;
    m_range.TakeLongestPrefixOf(prefix, kCodeGrammars[code - 2], pass, false, true);
    return !prefix.IsEmpty() && AddPiece(prefix);
  }
  if (const std::uint32_t wordClass = WordClassOf(code); wordClass != 0)
    return n >= 1 && (m_range.GetWordInfoAt(0, 1).classBits & wordClass) != 0 && Take(1);
  switch (code) {
    case 15: return n >= 1 && first.digitsOnly && Take(1);
    case 16: return n >= 2 && first.digitsOnly && second.digitsOnly && Take(2);
    case 17:
      return n >= 2 && first.lettersOnly && second.digitsOnly && Length(second) <= 2 && Take(2);
    case 18:
      return n >= 2 && first.digitsOnly && second.lettersOnly && Length(second) <= 2 && Take(2);
    // Takes just the word and leaves the short token for the next code, unlike 17 and 18, which
    // take both tokens as one piece.
    case 19: return n >= 2 && first.lettersOnly && Length(second) <= 2 && Take(1);
    case 22:
    case 23: {
      if (n < 1) return false;
      // Code 23 adds a test of the dictionary entry for the remaining range; after that both codes
      // try one token and then two.
      const bool whole =
          code == 22 ||
          (GetDictionaryEntryValue(m_range.GetWordInfo().entryNumber, 16u) & 0x2) != 0;
      if (whole && (m_range.GetWordInfoAt(0, 1).classBits & 0x10)) return Take(1);
      return n >= 2 && whole && (m_range.GetWordInfoAt(0, 2).classBits & 0x10) && Take(2);
    }
    case 39: {
      if (n < 1) return false;
      const std::uint32_t classes = m_range.GetWordInfoAt(0, 1).classBits;
      // Compares for equality, so a token with any further class bit fails.
      const bool fits = Length(first) >= 2 ? (classes == 0 || classes == 0x20)
                                           : classes == 0x200000;
      return fits && Take(1);
    }
    case 40:
      return n >= 1 &&
             (Contains(first.matchText, u'\u00B0') || Contains(first.matchText, u'\u00BA')) &&
             Take(1);
    case 41: return n >= 1 && first.matchText.FindAscii("KM", 0) >= 0 && Take(1);
    case 42:
    case 43:
      // These two codes test without taking a piece, so {26, 42, 15, 40} yields three pieces: the
      // word, the number and the sign token.
      if (n == 0) return true;
      return !Contains(m_range.GetTokenAt(-1, true).trailingSeparators, code == 42 ? u',' : u'/');
    default: return true;  // passed over
  }
}

bool ElementPatternMatcher::Match(std::span<const std::uint32_t> pattern) {
  m_pieceCount = 0;
  position = 0;
  m_range.ExpandToBounds();
  for (std::uint32_t code : pattern) {
    bool done = false;
    if (!Step(code, done)) return false;
    if (done) return true;
  }
  return m_range.GetCount() == 0;
}

}  // namespace QV
