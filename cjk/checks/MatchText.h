// MatchText: one text prepared for the romanised reference check: the text
// with its token class, the word kind, level and normaliser type the class
// gives, its normalised form (at most 21 characters, the lookup key's
// text), and the variant and compare-form lists of GenerateVariants with
// their "__"-wrapped forms that the key lookups split into tokens.
//
//     MatchText m(allocator, 110, U("KITA"), TOKEN_CLASS_DDLO);
//     m.GenerateVariants();
//     m.WrapLists();
//     UniString key = m.GetLookupKey();        // "3_KITA"
//
// Classes outside 4..27 take word kind 5, level 0, normaliser type 16.
// GenerateVariants and WrapLists are meant to run once per object.
//
// Thread-safety: one object per comparison or lookup.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "words/ElementNormalizer.h"

namespace QV {

class MatchText {
 public:
  static constexpr std::uint32_t kMaxNormalizedChars = 21;

  MatchText(ZBRL::Allocator* allocator, std::int32_t country, const UniString& text,
            std::int32_t tokenClass);
  MatchText(const MatchText&) = delete;
  MatchText& operator=(const MatchText&) = delete;

  const UniString& GetInput() const { return m_usInput; }
  const UniString& GetNormalized() const { return m_usNormalized; }
  const UniString& GetCompareForms() const { return m_usCompareForms; }
  const UniString& GetVariants() const { return m_usVariants; }
  const UniString& GetWrappedCompareForms() const { return m_usWrappedCompareForms; }
  const UniString& GetWrappedVariants() const { return m_usWrappedVariants; }
  std::int32_t GetTokenClass() const { return m_i32TokenClass; }
  std::int32_t GetWordKind() const { return WordKindOf(m_i32TokenClass); }
  std::int32_t GetLevel() const { return LevelOf(m_i32TokenClass); }
  // The compare-form list when true, else the variant list.
  const UniString& PickList(bool useCompareForms) const {
    return useCompareForms ? m_usCompareForms : m_usVariants;
  }

  void GenerateVariants();
  // "__" + list + "__" for both lists ("____" for an empty one).
  void WrapLists();
  // "1_", "2_" or "3_" + the normalised text for LO, DLO and DDLO; the
  // normalised text alone for any other class.
  UniString GetLookupKey() const;
  // The normalised text again from the input.
  void Renormalize();

  static std::int32_t WordKindOf(std::int32_t tokenClass);
  static std::int32_t LevelOf(std::int32_t tokenClass);
  static std::int32_t NormalizerTypeOf(std::int32_t tokenClass);

 private:
  ZBRL::Allocator* m_pAllocator;
  std::int32_t m_i32Country;
  std::int32_t m_i32TokenClass;
  std::int32_t m_i32NormalizerType;
  UniString m_usInput;
  UniString m_usNormalized;
  UniString m_usCompareForms;
  UniString m_usWrappedCompareForms;
  UniString m_usVariants;
  UniString m_usWrappedVariants;
  ElementNormalizer m_normalizer;
};

}  // namespace QV
