// The text forms of tokens and separators: match and look-up texts, folded
// separators and the delimiter switch.
#include "parse/Tokenizer.h"

#include <vector>

#include "parse/grammars/DistrictNameTests.h"
#include "parse/grammars/KnownNameTests.h"
#include "text/CharClass.h"

namespace QV {

static void UpperCaseIfLower(UniString& text) {
  if (text.IsEmpty() || (text.GetClassFlags() & CC_LOWER) == 0) return;
  if (text.GetClassFlags() & CC_NON_LATIN1) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

static void TrimIfSpace(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) == 0) return;
  if (text.GetClassFlags() & CC_WIDE_SPACE) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

void Tokenizer::UpperCaseAndTrim(UniString& text) {
  UpperCaseIfLower(text);
  TrimIfSpace(text);
}

void Tokenizer::NormalizeTokenText(UniString& text) {
  UpperCaseIfLower(text);
  TrimIfSpace(text);
  text.ApplyConversionPass(0, 0);
  UpperCaseIfLower(text);
  text.ApplyFilterPass(0);
  TrimIfSpace(text);
}

void Tokenizer::NormalizeCompact(UniString& text) {
  text.ApplyConversionPass(0, 0);
  UpperCaseIfLower(text);
  text.ApplyFilterPass(0);
  const std::uint32_t space = CharClassOf(0x20);
  if (text.GetCharLength() > 0 && (text.GetClassFlags() & space) == space) {
    text.RemoveCodePoint(0x20);
  }
}

static char16_t FoldSeparatorUnit(char16_t u) {
  switch (u) {
    case u'{':
    case u'[':
      return u'(';
    case u'}':
    case u']':
      return u')';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x0096:
      return u'-';
    default:
      return u;
  }
}

void Tokenizer::FoldSeparators(UniString& text) {
  text.CollapseRepeatedCharsAll();
  if (text.IsEmpty()) return;
  // Every unit mapped on its own: the mapped characters are all below
  // U+FFFF, so the units of a surrogate pair pass through unchanged. A
  // token's text is folded on the stack, a longer one in a vector.
  constexpr std::uint32_t kOnStack = 256;
  const std::uint32_t n = text.GetUnitLength();
  char16_t onStack[kOnStack];
  std::vector<char16_t> onHeap;
  char16_t* folded = onStack;
  if (n > kOnStack) {
    onHeap.resize(n);
    folded = onHeap.data();
  }
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < n; ++i) folded[i] = FoldSeparatorUnit(units[i]);
  text.AssignUnits(folded, n);
}

// Runs a rewriting keyword test on a copy, so the caller's text stays as it is.
static bool TestCopy(const UniString& text, std::int32_t country,
                     bool (*test)(UniString&, std::int32_t)) {
  if (text.IsEmpty() || text.GetClassFlags() == CharClassOf(0x20)) return false;
  UniString copy(text);
  return test(copy, country);
}

bool Tokenizer::TestSplitWord(const UniString& text) const {
  return TestCopy(text, m_countryIndex, SplitOnPunctuation);
}

bool Tokenizer::TestTable5Word(const UniString& text) const {
  return TestCopy(text, m_countryIndex, SplitOnPunctuationSecondary);
}

bool Tokenizer::TestDistrictWord(const UniString& text) const {
  return TestCopy(text, m_countryIndex, NormalizeDistrictPrefix);
}

void Tokenizer::ApplyDelimiterKind(std::int32_t formatDelimiter) {
  if (formatDelimiter == 4) return;
  if (m_separatorSet.FindChar(u'\t', 0) < 0) m_separatorSet.AppendCodePoint(u'\t');
  if (m_prefixStripSet.FindChar(u'\t', 0) < 0) m_prefixStripSet.AppendCodePoint(u'\t');
}

}  // namespace QV
