// Comparison keys into processor tokens: field splitting, combinations,
// word orders and the street-key tokens.

#include "processors/terms/KeyBuilder.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Marks a field the key does not have. The code tests the sign alone, so any index from 0 up means
// present.
constexpr std::int32_t kAbsent = -11;
constexpr std::uint32_t kTokenLength = 21;

bool IsSeparator(char16_t u) { return u == u'|' || u == u'^' || u == u'_'; }

void CutTo(UniString& text, std::uint32_t n) {
  if (text.GetCharLength() > n) text.Truncate(static_cast<std::int32_t>(n));
}

void TrimIfSpaced(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) == 0) return;
  if ((text.GetClassFlags() & CC_WIDE_SPACE) != 0) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

}  // namespace

KeyBuilder::KeyBuilder(ZBRL::Allocator* allocator, ProcessorTokenizer* tokenizer,
                       std::int32_t country)
    : m_pAllocator(allocator),
      m_pTokenizer(tokenizer),
      m_i32Country(country),
      m_ausFields{UniString(allocator), UniString(allocator), UniString(allocator),
                  UniString(allocator), UniString(allocator)},
      m_scratch(allocator) {
  ResetFields();
}

// The scheme is handed on at once, so that builder and tokenizer work under the same one.
void KeyBuilder::SetScheme(std::uint16_t scheme) {
  m_ui16Scheme = scheme;
  m_pTokenizer->SetWordKind(static_cast<std::int16_t>(scheme));
}

void KeyBuilder::ResetFields() {
  for (int k = 0; k < kFields; ++k) {
    m_ai32Starts[k] = kAbsent;
    m_ai32Ends[k] = kAbsent;
    m_ai32Positions[k] = kAbsent;
    m_ausFields[k].AssignUnits(nullptr, 0);
  }
}

// Both forms have four underscores and thus five fields without text; the first has just a closing
// mark in the middle field.
bool KeyBuilder::IsEmptyKey(const UniString& key) const {
  return key.EqualsAscii("__^^__") || key.EqualsAscii("____");
}

std::int32_t KeyBuilder::SkipSeparators(const UniString& key, std::int32_t position) const {
  const std::int32_t length = static_cast<std::int32_t>(key.GetCharLength());
  while (position < length) {
    const std::uint32_t cp = key.CodePointAt(position);
    // Code points above 0xFFFF are ruled out before the cast, which would otherwise cut U+1005F
    // down to an underscore. A mixed run counts as one separator: from index 1 of "A^^_B" the
    // result is 4.
    if (cp > 0xFFFF || !IsSeparator(static_cast<char16_t>(cp))) break;
    ++position;
  }
  return position;
}

// "A_B_C_D_E" fills fields 0 to 4 in order. With fewer underscores the text after the last one
// still goes to field 4, so "A_B" fills fields 0 and 4. An underscore after the fourth stays
// inside field 4.
void KeyBuilder::SplitFiveFieldKey(const UniString& key) {
  const std::int32_t length = static_cast<std::int32_t>(key.GetCharLength());
  std::int32_t underscores[4];
  int found = 0;
  for (std::int32_t at = key.FindChar(u'_', 0); at >= 0 && found < 4;
       at = key.FindChar(u'_', at + 1)) {
    underscores[found++] = at;
  }
  auto place = [this](int k, std::int32_t start, std::int32_t end) {
    // An empty field keeps the absent mark, and Walk passes over it.
    if (start >= end) return;
    m_ai32Starts[k] = start;
    m_ai32Ends[k] = end;
  };
  if (found != 0) place(0, 0, underscores[0]);
  for (int k = 1; k < found; ++k) place(k, underscores[k - 1] + 1, underscores[k]);
  // After the last underscore found (or the whole key): field 4.
  place(4, found == 0 ? 0 : underscores[found - 1] + 1, length);
}

// Fills fields 1 to 3 of a key that opens with a separator; index 0 is never examined.
// "_N_MAIN_E_" gives N at 1 to 2, MAIN at 3 to 7 and E at 8 to 9, ends excluded. A field with no
// underscore behind it stays absent.
void KeyBuilder::SplitStreetKey(const UniString& key) {
  std::int32_t previous = 0;
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t at = key.FindChar(u'_', previous + 1);
    if (at < 0) break;
    if (at > previous + 1 || (k == 1 && at > 1)) {
      m_ai32Starts[k] = k == 1 ? 1 : previous + 1;
      m_ai32Ends[k] = at;
    }
    previous = at;
  }
}

// Copies one alternative into field k and moves the position past the separators behind it. In
// "A|B^^_C" the first call takes A and moves to 2, the second takes B and moves to 6, beyond the
// end of the field at 5, which stops the loop in Walk.
bool KeyBuilder::TakeNextAlternative(int k, const UniString& key, bool endAtKeyEnd) {
  const std::int32_t p = m_ai32Positions[k];
  const std::int32_t length = static_cast<std::int32_t>(key.GetCharLength());
  if (p < 0 || p >= length) return false;
  const std::int32_t q = key.FindAnyOf3Units(u'|', u'^', u'_', p);
  if (q >= 0) {
    m_ausFields[k].AssignSubstring(key, p, q - p);
    m_ai32Positions[k] = SkipSeparators(key, q);
    return true;
  }
  if (endAtKeyEnd) {
    // An alternative without its closing separator ends with the key.
    m_ausFields[k].AssignSubstring(key, p, length - p);
    m_ai32Positions[k] = length;
    return true;
  }
  m_ai32Positions[k] = length + 1;
  return false;
}

// Nested loops written as recursion: one level for each field, and the leaf runs once for each
// combination of alternatives. "A|B" in one field and "C" in the next give A C and B C. An absent
// field adds no loop and keeps its empty text.
template <typename Leaf>
void KeyBuilder::Walk(int k, int last, const UniString& key, bool endAtKeyEnd, Leaf& leaf) {
  if (k > last) {
    leaf();
    return;
  }
  if (m_ai32Positions[k] < 0) {
    Walk(k + 1, last, key, endAtKeyEnd, leaf);
    return;
  }
  do {
    if (!TakeNextAlternative(k, key, endAtKeyEnd || k < 4)) break;
    Walk(k + 1, last, key, endAtKeyEnd, leaf);
  } while (m_ai32Positions[k] >= 0 && m_ai32Positions[k] < m_ai32Ends[k]);
  // Back to the start, so that the next alternative of an earlier field finds this one complete.
  // Otherwise its position would already be past its end, and text of a later field would be read.
  m_ai32Positions[k] = m_ai32Starts[k];
}

void KeyBuilder::TokenizeKey(ProcessorTokenList& output, const UniString& key) {
  if (IsEmptyKey(key) || key.IsEmpty()) return;
  // The reset must come before the split, which leaves empty fields untouched; they would
  // otherwise keep the ranges of the previous key.
  ResetFields();
  SplitFiveFieldKey(key);
  for (int k = 0; k < kFields; ++k) m_ai32Positions[k] = m_ai32Starts[k];
  auto leaf = [this, &output]() { EmitWordOrders(output); };
  Walk(0, 4, key, true, leaf);
}

void KeyBuilder::EmitWordOrders(ProcessorTokenList& output) {
  static constexpr int kPlain[kFields] = {0, 1, 2, 3, 4};
  static constexpr int kSwap01[kFields] = {1, 0, 2, 3, 4};
  static constexpr int kSwap34[kFields] = {0, 1, 2, 4, 3};
  static constexpr int kSwapBoth[kFields] = {1, 0, 2, 4, 3};
  static constexpr int kNameFirst[kFields] = {2, 0, 1, 3, 4};
  static constexpr int kLastFirst[kFields] = {4, 0, 1, 2, 3};
  static constexpr int kTrailingFirst[kFields] = {3, 1, 2, 0, 4};
  // Walk leaves a position of 0 or more for the fields it has taken, so the sign shows which are
  // present. With N, OLD and MAIN in fields 0 to 2 and nothing after, the orders are "N OLD MAIN",
  // "OLD N MAIN" and "MAIN N OLD".
  const bool f0 = m_ai32Positions[0] >= 0;
  const bool f1 = m_ai32Positions[1] >= 0;
  const bool f3 = m_ai32Positions[3] >= 0;
  const bool f4 = m_ai32Positions[4] >= 0;
  BuildCombination(kPlain, output);
  if (f0) {
    if (f1) BuildCombination(kSwap01, output);
    if (f3) {
      if (f4) BuildCombination(kSwap34, output);
      if (f1 && f4 && m_i32Country == Country::kCAN) BuildCombination(kSwapBoth, output);
    } else {
      BuildCombination(kNameFirst, output);
      if (f4) BuildCombination(kLastFirst, output);
    }
  } else if (f3) {
    if (f4) BuildCombination(kSwap34, output);
    BuildCombination(kTrailingFirst, output);
  }
}

void KeyBuilder::BuildCombination(const int (&order)[kFields], ProcessorTokenList& output) {
  UniString text(m_pAllocator, m_ausFields[order[0]]);
  for (int i = 1; i < kFields; ++i) text.AppendWithSeparator(m_ausFields[order[i]], u' ');
  TrimIfSpaced(text);
  TokenizeCombination(text, output);
}

void KeyBuilder::TokenizeCombination(UniString& text, ProcessorTokenList& output) {
  if (SchemeTokenizing()) {
    // Set for each combination, because TokenizeStreetKey puts the shared tokenizer into mode 4.
    m_pTokenizer->SetMode(2);
    m_pTokenizer->TokenizeSearchTerm(text, output, m_scratch, false);
  } else {
    m_pTokenizer->TokenizeElement(text, output);
  }
}

void KeyBuilder::TokenizeStreetKey(const UniString& key, ProcessorTokenList& main,
                                   ProcessorTokenList& partial, ProcessorTokenList& first,
                                   ProcessorTokenList& second) {
  if (IsEmptyKey(key) || key.IsEmpty()) return;
  m_pTokenizer->SetMode(4);
  ResetFields();
  SplitStreetKey(key);
  for (int k = 0; k < kFields; ++k) m_ai32Positions[k] = m_ai32Starts[k];
  auto leaf = [&]() {
    if (SchemeTokenizing()) {
      AddStreetTokensForScheme(main, partial, first, second);
    } else {
      AddStreetTokens(main, partial, first, second);
    }
  };
  // Fields 0 and 4 take no part in street keys; SplitStreetKey leaves them absent.
  Walk(1, 3, key, true, leaf);
}

UniString KeyBuilder::JoinedFields() const {
  UniString joined(m_pAllocator, m_ausFields[1]);
  joined.AppendWithSeparator(m_ausFields[2], u' ');
  joined.AppendWithSeparator(m_ausFields[3], u' ');
  CutTo(joined, kTokenLength);
  return joined;
}

void KeyBuilder::AddStreetTokens(ProcessorTokenList& main, ProcessorTokenList& partial,
                                 ProcessorTokenList& first, ProcessorTokenList& second) {
  UniString name(m_pAllocator, m_ausFields[2]);
  name.NormalizeForCompare(false);
  if (!name.IsEmpty()) {
    // Taken before the word loop, which uses up the name. JoinedFields is not affected by this, as
    // it reads the stored fields.
    UniString whole(name);
    if ((whole.GetClassFlags() & CC_SPACE) != 0) whole.RemoveCodePoint(u' ');
    CutTo(whole, kTokenLength);
    m_pTokenizer->AddTokenToLists(whole, main, first, second, false);
  }
  UniString joined(m_pAllocator);
  while (!name.IsEmpty()) {
    const UniString word = UniString::TakeFirstWord(name);
    if (word.IsEmpty() || word.EndsWithAscii(".")) continue;
    // The test looks at what is left of the name after this word was taken. A word is joined if a
    // blank still follows in that rest and it has more than two units, so the final word stays
    // out.
    if (name.FindChar(u' ', 0) >= 0 && word.GetCharLength() > 2) joined.Append(word);
    m_pTokenizer->AddWildcardKeys(word, main, partial, first, second);
  }
  CutTo(joined, kTokenLength);
  m_pTokenizer->AddTokenToLists(joined, main, first, second, true);
  // Without field 1 or 3 the joined text would be the street name alone, which has been added
  // above.
  if (!m_ausFields[1].IsEmpty() || !m_ausFields[3].IsEmpty()) {
    m_pTokenizer->AddTokenToLists(JoinedFields(), main, first, second, false);
  }
}

void KeyBuilder::AddStreetTokensForScheme(ProcessorTokenList& main, ProcessorTokenList& partial,
                                          ProcessorTokenList& first,
                                          ProcessorTokenList& second) {
  const UniString empty(m_pAllocator);
  auto addBoth = [&](const UniString& text) {
    for (bool compact : {false, true}) {
      // A fresh copy for each round, so that changes made by the tokenizer do not carry over into
      // the compact one.
      UniString working(text);
      // The lists go in as partial, main, second, first, which differs from the order of this
      // method's own parameters.
      m_pTokenizer->TokenizeStreetCombinations(working, empty, partial, main, second, first,
                                               compact);
    }
  };
  const UniString& name = m_ausFields[2];
  addBoth(name);
  if (m_i32Country == Country::kJPN && !name.IsEmpty()) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(name.GetCharLength()); ++i) {
      const std::uint32_t cp = name.CodePointAt(i);
      if (cp < '0' || cp > '9') continue;
      // The first ASCII digit alone decides: "A5" is added as "A05" too, and "B12" as "B012". If
      // that digit is already 0, nothing more is added.
      if (cp != '0') {
        UniString padded(name);
        padded.InsertAsciiN("0", i, 1);
        addBoth(padded);
      }
      break;
    }
  }
  if (!m_ausFields[1].IsEmpty() || !m_ausFields[3].IsEmpty()) addBoth(JoinedFields());
}

}  // namespace QV
