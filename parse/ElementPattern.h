// ElementPattern: splits a token range, from its first token to its last,
// into a sequence of pieces described by pattern codes.
//
// A pattern is an array of codes, each one test on the tokens still in the
// range: a piece a sub-grammar accepts, a token of a given make-up, a
// dictionary word of a given class, a token carrying a sign, or a test of
// the separator before the current position. The sub-building grammar uses
// it for floor designators written with an ordinal sign:
//
//     ElementPatternMatcher m(range, pass);   // range: its bounds fixed
//     if (m.Match(kFloorWordNumberSign)) {
//       UniString word = m.GetPiece(0).GetText(0);
//       ...
//     }
//
// The matcher consumes its range from the front and resets it to its bounds
// at the start of every match. It lives in one rule call; not shared.
#ifndef QV_PARSE_ELEMENTPATTERN_H
#define QV_PARSE_ELEMENTPATTERN_H

#include <array>
#include <cstdint>
#include <span>

#include "parse/TokenRange.h"

namespace QV {

// The codes of a pattern (values not listed are passed over).
enum ElementPatternCode : std::uint32_t {
  PATTERN_END = 0,               // the match ends with success at once
  PATTERN_ORGANIZATION = 2,      // 2 to 13: the longest prefix a sub-grammar accepts
  PATTERN_COUNTRY = 13,
  PATTERN_DIGITS = 15,           // token 1 all digits
  PATTERN_TWO_NUMBERS = 16,      // tokens 1 and 2 all digits
  PATTERN_WORD_SHORT_NUMBER = 17,  // letters, then up to two digits
  PATTERN_NUMBER_SHORT_WORD = 18,  // digits, then up to two letters
  PATTERN_WORD_BEFORE_SHORT = 19,  // letters before a token of up to two characters
  PATTERN_SUB_BUILDING_WORD = 26,  // a dictionary word of class 0x4000
  PATTERN_DEGREE_SIGN = 40,      // "°" or "º" in token 1
  PATTERN_KM = 41,               // "KM" in token 1
  PATTERN_NO_COMMA_BEFORE = 42,  // no "," after the token before the position
  PATTERN_NO_SLASH_BEFORE = 43,  // no "/" after it
};

// The patterns of the sub-building grammar, tried in this order.
inline constexpr std::uint32_t kFloorWordNumberSign[] = {26, 42, 15, 40};
inline constexpr std::uint32_t kNumberSignFloorWord[] = {15, 40, 42, 26};
inline constexpr std::uint32_t kNumberSuffixSignFloorWord[] = {18, 40, 42, 26};

class ElementPatternMatcher {
 public:
  // The most pieces one match takes (every code takes at most one).
  static constexpr std::size_t kMaxPieces = 16;

  ElementPatternMatcher(TokenRange& range, std::uint32_t pass) : m_range(range), m_pass(pass) {}
  ElementPatternMatcher(const ElementPatternMatcher&) = delete;
  ElementPatternMatcher& operator=(const ElementPatternMatcher&) = delete;

  // True when the pattern splits the whole range (or reaches code 0). The
  // pieces of the previous match are dropped first. A pattern that would
  // take more than kMaxPieces pieces fails.
  bool Match(std::span<const std::uint32_t> pattern);

  std::size_t GetPieceCount() const { return m_pieceCount; }
  // Piece i of the last successful match (0, 1, ...).
  const TokenRange& GetPiece(std::size_t i) const { return m_pieces[i]; }
  // A cursor over the pieces for the caller; every match resets it to 0.
  std::uint64_t position = 0;

 private:
  bool AddPiece(const TokenRange& piece);
  bool Take(std::uint64_t tokens);
  bool Step(std::uint32_t code, bool& done);

  TokenRange& m_range;
  std::uint32_t m_pass;
  std::array<TokenRange, kMaxPieces> m_pieces{};
  std::size_t m_pieceCount = 0;
};

}  // namespace QV

#endif  // QV_PARSE_ELEMENTPATTERN_H
