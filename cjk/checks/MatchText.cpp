// MatchText.

#include "cjk/checks/MatchText.h"

#include "cjk/checks/JapaneseVariants.h"
#include "cjk/framework/TokenClass.h"
#include "text/CharClass.h"

namespace QV {
namespace {

// Turns one text and its token class into the forms a reference lookup needs. The class picks a
// row of a fixed table: the normaliser type drives the normalised text, the word kind and level
// drive variant generation. The constructor normalises at once, so the lookup key is ready from
// the start; the lists stay empty until GenerateVariants fills them, and WrapLists copies them as
// they stand, so it has to run second.
struct ClassTraits {
  std::int32_t wordKind;
  std::int32_t level;
  std::int32_t normalizerType;
};

// Token classes 4 (PC) to 27 (DEL_SERVICE).
constexpr ClassTraits kTraits[] = {
    {7, 1, 15},  {6, 1, 16},  {5, 0, 16},  {5, 1, 16},  {5, 2, 16},  {5, 3, 16},  // 4-9
    {0, 1, 2},   {0, 2, 2},                                                       // 10-11
    {5, 0, 16},  {5, 0, 16},  {5, 0, 16},                                         // 12-14
    {5, 0, 2},                                                                    // 15
    {5, 0, 16},  {5, 0, 16},  {5, 0, 16},                                         // 16-18
    {2, 1, 16},  {2, 2, 16},  {2, 0, 16},  {5, 0, 16},  {5, 0, 16},               // 19-23
    {3, 1, 16},  {3, 2, 16},  {5, 0, 16},                                         // 24-26
    {1, 1, 16},                                                                   // 27
};
constexpr ClassTraits kDefaultTraits{5, 0, 16};

const ClassTraits& TraitsOf(std::int32_t tokenClass) {
  // Keeps the index below inside the table: class 4 reads row 0 and class 27 row 23, while 3, 28
  // or a negative class gets the default row.
  if (tokenClass < TOKEN_CLASS_PC || tokenClass > TOKEN_CLASS_DEL_SERVICE) return kDefaultTraits;
  return kTraits[tokenClass - TOKEN_CLASS_PC];
}

// 27 - 4 + 1 = 24 rows. A class added to the range without its row stops the build; rows in the
// wrong order do not, since only the count is compared.
static_assert(sizeof(kTraits) / sizeof(kTraits[0]) == TOKEN_CLASS_DEL_SERVICE - TOKEN_CLASS_PC + 1);

}  // namespace

std::int32_t MatchText::WordKindOf(std::int32_t tokenClass) { return TraitsOf(tokenClass).wordKind; }
std::int32_t MatchText::LevelOf(std::int32_t tokenClass) { return TraitsOf(tokenClass).level; }
std::int32_t MatchText::NormalizerTypeOf(std::int32_t tokenClass) {
  return TraitsOf(tokenClass).normalizerType;
}

MatchText::MatchText(ZBRL::Allocator* allocator, std::int32_t country, const UniString& text,
                     std::int32_t tokenClass)
    : m_pAllocator(allocator),
      m_i32Country(country),
      m_i32TokenClass(tokenClass),
      m_i32NormalizerType(NormalizerTypeOf(tokenClass)),
      m_usInput(allocator, text),
      m_usNormalized(allocator),
      m_usCompareForms(allocator),
      m_usWrappedCompareForms(allocator),
      m_usVariants(allocator),
      m_usWrappedVariants(allocator),
      m_normalizer(allocator, country) {
  m_normalizer.SetCountry(country);
  Renormalize();
}

void MatchText::Renormalize() {
  // Normalises a copy, so m_usInput keeps the text as given for GenerateVariants and for a later
  // call.
  UniString value(m_pAllocator, m_usInput);
  m_normalizer.Normalize(m_usNormalized, value, m_i32NormalizerType);
  if ((m_usNormalized.GetClassFlags() & CC_SPACE) != 0) {
    if ((m_usNormalized.GetClassFlags() & CC_WIDE_SPACE) != 0) {
      m_usNormalized.TrimFull();
    } else {
      m_usNormalized.TrimSimple();
    }
  }
  // Runs before the length test, so the 21-character limit applies to the text as the filter
  // leaves it.
  m_usNormalized.ApplyFilterPass(11);
  if (m_usNormalized.GetCharLength() > kMaxNormalizedChars) {
    m_usNormalized.Truncate(static_cast<std::int32_t>(kMaxNormalizedChars));
  }
}

void MatchText::GenerateVariants() {
  // The QV:: is needed: inside the class the bare name finds this member, which hides the free
  // function.
  QV::GenerateVariants(m_pAllocator, m_usCompareForms, m_usVariants, m_usInput, GetWordKind(),
                       GetLevel());
}

void MatchText::WrapLists() {
  auto wrap = [this](UniString& out, const UniString& list) {
    // Starts from an empty string, so a second call replaces the wrapped text instead of adding to
    // it.
    out = UniString(m_pAllocator);
    out.AppendAscii("__");
    out.Append(list);
    out.AppendAscii("__");
  };
  wrap(m_usWrappedCompareForms, m_usCompareForms);
  wrap(m_usWrappedVariants, m_usVariants);
}

UniString MatchText::GetLookupKey() const {
  UniString key(m_pAllocator);
  // These prefixes have to agree with RomanisedReferenceLookup::LevelPrefix, which builds the
  // variant keys. The longest key is 2 + 21 = 23 characters.
  switch (m_i32TokenClass) {
    case TOKEN_CLASS_LO: key.AppendAscii("1_"); break;
    case TOKEN_CLASS_DLO: key.AppendAscii("2_"); break;
    case TOKEN_CLASS_DDLO: key.AppendAscii("3_"); break;
    default: break;
  }
  key.Append(m_usNormalized);
  return key;
}

}  // namespace QV
