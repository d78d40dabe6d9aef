// ScriptModeTable: for every country (CountryIndex 0 to 250) the ten
// script-conversion modes that the element formatter applies for the
// PreferredScript settings. Columns: 0 DATABASE and PRESERVE_INPUT,
// 1 POSTAL_ADMIN_PREF, 2 POSTAL_ADMIN_ALT, 3 LATIN, 4 LATIN_ALT, 5 LATIN_1,
// 6 and 7 ASCII_SIMPLIFIED (first, then), 8 and 9 ASCII_EXTENDED.
//
// Countries without a row of their own get the default row; index 0 (no
// country) and an index outside 0-250 get a row of zeros (no conversion).
// The table is constant data and may be read from any thread.
#pragma once

#include <array>
#include <cstdint>

namespace QV {

using ScriptModeRow = std::array<std::uint8_t, 10>;

const ScriptModeRow& ScriptModesOfCountry(std::int32_t country);

}  // namespace QV
