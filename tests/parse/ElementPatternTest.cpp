#include "parse/ElementPattern.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::U;

// A lexicon that knows one word, ETAGE, as a sub-building word.
int LookupWord(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
               std::uint32_t& flags) {
  const std::string k(reinterpret_cast<const char*>(key), length);
  if (k.rfind("ETAGE", 0) != 0 || k.size() != 8) return 0;
  entry = 1;
  flags = 0x4000;
  return 1;
}
std::uint32_t LookupKeyword(UniString&, std::int32_t) { return 0; }
const TokenizerLexicon kLexicon{LookupWord, LookupKeyword};

struct Floor {
  explicit Floor(const std::u16string& text) : tokenizer(nullptr, Country::kESP) {
    tokenizer.SetLexicon(&kLexicon);
    testtext::Add(tokenizer, text);
    range = TokenRange::ConstructWhole(tokenizer);
    range.PinBounds();
  }
  // The number (1 to 3) of the first of the three floor patterns that
  // matches, 0 when none does.
  int FirstMatch(ElementPatternMatcher& m) {
    if (m.Match(kFloorWordNumberSign)) return 1;
    if (m.Match(kNumberSignFloorWord)) return 2;
    if (m.Match(kNumberSuffixSignFloorWord)) return 3;
    return 0;
  }
  Tokenizer tokenizer;
  TokenRange range;
};

TEST(ElementPatternTest, FloorDesignators) {
  const struct {
    std::u16string text;
    int pattern;
    std::u16string pieces;
  } cases[] = {
      {u"ETAGE 3 \u00BA", 1, u"ETAGE|3|\u00BA|"},
      {u"3 \u00BA ETAGE", 2, u"3|\u00BA|ETAGE|"},
      {u"3 B \u00BA ETAGE", 3, u"3 B|\u00BA|ETAGE|"},
      {u"ETAGE, 3 \u00BA", 0, u""},  // a comma after the word
      {u"3 \u00BA, ETAGE", 0, u""},
      {u"ETAGE 3 \u00BA X", 0, u""},  // one token left over
      {u"ETAGE 3 \u00B0", 1, u"ETAGE|3|\u00B0|"},
  };
  for (const auto& c : cases) {
    Floor f(c.text);
    ElementPatternMatcher m(f.range, 2);
    EXPECT_EQ(f.FirstMatch(m), c.pattern) << f.tokenizer.GetTokenCount();
    if (c.pattern == 0) continue;
    std::u16string pieces;
    for (std::size_t i = 0; i < m.GetPieceCount(); ++i) pieces += U(m.GetPiece(i).GetMatchText()) + u"|";
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST(ElementPatternTest, EndsAndRunsOut) {
  Floor f(u"12 KM");
  ElementPatternMatcher m(f.range, 1);
  const std::uint32_t end[] = {0, 15, 15};
  EXPECT_TRUE(m.Match(end));
  EXPECT_EQ(m.GetPieceCount(), 0u);
  const std::uint32_t km[] = {15, 41, 42, 43};  // 42 and 43 passed over at the end
  EXPECT_TRUE(m.Match(km));
  EXPECT_EQ(m.GetPieceCount(), 2u);
  const std::uint32_t tooLong[] = {15, 41, 15};
  EXPECT_FALSE(m.Match(tooLong));
  const std::uint32_t passedOver[] = {1, 14, 44, 15, 25, 41};
  EXPECT_TRUE(m.Match(passedOver));  // a second match starts from the whole range
  EXPECT_EQ(U(m.GetPiece(0).GetMatchText()), u"12");
  const std::uint32_t twoNumbers[] = {16};
  EXPECT_FALSE(m.Match(twoNumbers));
  const std::uint32_t subBuilding[] = {6};  // no grammar accepts a prefix here
  EXPECT_FALSE(m.Match(subBuilding));
}

TEST(ElementPatternTest, TokenMakeUp) {
  const struct {
    std::u16string text;
    std::uint32_t code;
    bool matches;
  } cases[] = {
      {u"12 34", 16, true},  {u"12 AB", 16, false}, {u"AB 12", 17, true},
      {u"AB 123", 17, false}, {u"12 AB", 18, true}, {u"12 ABC", 18, false},
      {u"ETAGE", 26, true},  {u"PISO", 26, false},
  };
  for (const auto& c : cases) {
    Floor f(c.text);
    ElementPatternMatcher m(f.range, 1);
    const std::uint32_t pattern[] = {c.code};
    EXPECT_EQ(m.Match(pattern), c.matches) << c.code;
  }
  // 19 takes one token before a short one; 39 takes a word outside the
  // dictionary of two characters or more, a one-character token only of
  // class 0x200000.
  Floor f(u"AB 1 XY");
  ElementPatternMatcher m(f.range, 1);
  const std::uint32_t pattern[] = {19, 15, 39};
  EXPECT_TRUE(m.Match(pattern));
  Floor g(u"AB 1 X");
  ElementPatternMatcher n(g.range, 1);
  EXPECT_FALSE(n.Match(pattern));
}

}  // namespace
}  // namespace QV
