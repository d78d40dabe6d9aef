// DefaultCountryLines: whether the last line of an address is written the way
// the default country writes it, so that a country word found in it (a state
// code that is also a country code, a locality named like a country) does not
// overrule the default country.
//
//     IsDefaultCountryLastLine(allocator, u"CHICAGO IL 60613", Country::kUSA);  // true
//     IsDefaultCountryLastLine(allocator, u"75001 PARIS FRANCE", Country::kUSA); // false
//
// One rule table holds, per default country, the shapes of its postal codes;
// its provinces come from the region tables (words/ProvinceRecognition.h).
// A line fits when it ends in a province of the country and a postal code of
// its shapes (anything may stand before them: a one-line address), or in one
// of the two with only locality words (no digits) before it. A line whose
// locality words are exactly a country's name keeps that country unless a
// province of the default follows them ("MEXICO 06600" stays Mexico,
// "GEORGIA 30301" is the US state).
//
// Constant tables only: safe from any thread; temporary strings are made on
// the allocator given and freed before return.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// True when `line` (any case) is only a locality of `defaultCountry` that
// the built-in locality lists know, for a country whose last line may be
// its locality alone ("SALVADOR").
bool IsDefaultCountryLocalityAlone(ZBRL::Allocator* allocator, const UniString& line,
                                   std::int32_t defaultCountry);

// True when `line` (one piece of the last address line, any case) is written
// as `defaultCountry` writes its last line. False for a country without a
// row in the table.
bool IsDefaultCountryLastLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::int32_t defaultCountry);

// The pieces below work on the words of a line in upper case (ASCII letters
// at least), and on the words [0, end) of them.

// The number of words at the end that form a postal code of one of the
// shapes of `country`'s row (one word, or two joined by a blank), or 0.
std::size_t PostalCodeWordsAtEnd(ZBRL::Allocator* allocator,
                                 const std::vector<std::u16string_view>& words, std::size_t end,
                                 std::int32_t country);

// The number of words at the end that name a province of `country` as a
// whole (its abbreviation, or a name of up to three words), or 0.
std::size_t ProvinceWordsAtEnd(ZBRL::Allocator* allocator,
                               const std::vector<std::u16string_view>& words, std::size_t end,
                               std::int32_t country);

}  // namespace QV
