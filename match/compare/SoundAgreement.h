// Sound agreement of two forms or texts under the sound rules of the
// comparer's primary language (German and Spanish letter-rule keys, English
// phonetic keys; none for other languages), and the bonus it gives (members
// of TokenListComparer).
#pragma once

#include <cstdint>

#include "match/compare/NumberForms.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/UnitText.h"
#include "match/phonetic/DoubleMetaphoneEncoder.h"
#include "match/phonetic/LetterRuleEncoder.h"

namespace QV {

template <typename U>
std::int32_t TokenListComparer::CompareStringsBySound(const U* first, std::uint32_t firstLength,
                                                      const U* second,
                                                      std::uint32_t secondLength) const {
  switch (SoundRulesOf(m_ePrimaryLanguage)) {
    case SoundRules::kGerman: {
      // Equal keys agree only when they are not empty.
      const auto a = GermanPhoneticEncoder<U>::MakeKey(first, firstLength);
      const auto b = GermanPhoneticEncoder<U>::MakeKey(second, secondLength);
      return !a.Empty() && a == b ? kSoundPrimariesEqual : kSoundNoAgreement;
    }
    case SoundRules::kSpanish: {
      const auto a = SpanishPhoneticEncoder<U>::MakeKey(first, firstLength);
      const auto b = SpanishPhoneticEncoder<U>::MakeKey(second, secondLength);
      return a == b ? kSoundPrimariesEqual : kSoundNoAgreement;
    }
    case SoundRules::kEnglish:
      return CompareDoubleMetaphoneInPlace(first, firstLength, second, secondLength);
    case SoundRules::kNone:
      break;
  }
  return kSoundNotCompared;
}

template <typename FormA, typename FormB>
std::int32_t TokenListComparer::CompareTokensBySound(const FormA& first, const FormB& second,
                                                     bool forced) const {
  if (FormIsEmpty(first) || FormIsEmpty(second)) throw QV_TokenListException(11);
  auto Compound = [](std::int32_t c) { return c == 4 || c == 8; };
  if (!forced && !Compound(first.m_i32WordClass) && !Compound(second.m_i32WordClass)) {
    return kSoundNotCompared;
  }
  return CompareStringsBySound(first.m_psText, FormLength(first), second.m_psText,
                               FormLength(second));
}

template <typename FormA, typename FormB>
std::int32_t TokenListComparer::SoundBonusOf(const FormA& first, const FormB& second,
                                             std::int32_t score, bool forced,
                                             std::int32_t& agreement) const {
  agreement = CompareTokensBySound(first, second, forced);
  return SoundBonus(agreement, score);
}

}  // namespace QV
