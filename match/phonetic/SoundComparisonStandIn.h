// Stand-in: the sound encoders of match/phonetic (double-metaphone keys for
// English, the German and Spanish letter-rule keys) replace this function;
// until they are wired in, every sound comparison reports no agreement (1).
//
// CompareUnitsBySound compares two unit texts by the sound rules of a
// language and returns a sound agreement (1 no agreement, 2 alternate keys
// equal, 3 a primary key equals the other's alternate, 4 keys equal).
#pragma once

#include <cstdint>

#include "match/compare/NumberForms.h"

namespace QV {

template <typename U>
std::int32_t CompareUnitsBySound(SoundRules, const U*, std::uint32_t, const U*, std::uint32_t) {
  return kSoundNoAgreement;
}

}  // namespace QV
