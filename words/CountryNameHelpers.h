// Country-name helpers: a simple lookup of a word or line that must name a
// country outright, a test whether a word names a given country, the sets of
// US-style and self-standing countries, and the country whose processing a
// territory uses.
//
//     UniString t = ...("deutschland");
//     LookupCountryNameSimple(t);              // Country::kDEU; t is "DEUTSCHLAND"
//     GetMainCountry(allocator, Country::kPRI); // Country::kUSA
//
// Thread-safety: constant tables; the functions change only the strings they
// say they change.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The country `text` names in the country-word table, or 0. The text is
// upper-cased in place first (also when nothing is found). A text of 4 to 28
// characters is looked up normalised (transliterated, filtered, blanks
// removed); shorter ones as they are; longer ones give 0. When the whole key
// is missing, the key less its last or less its first character may match.
std::int32_t LookupCountryNameSimple(UniString& text);

// True when `word` (4 to 28 characters, normalised for `country` on a copy)
// is a country word of `country`.
bool IsCountryNameOf(const UniString& word, std::int32_t country);

// ASM, FSM, GUM, MHL, MNP, PLW, PRI, UMI, USA and VIR.
bool IsUsStyleCountry(std::int32_t country);

// The countries that always stand for themselves: AIA, ATA, BMU, COK, FLK,
// FRO, GIB, GRL, HKG, IOT, LCA, MSR, NFK, NIU, PCN, SGS, SHN, TCA, TKL, TWN
// and VGB.
bool IsSelfStandingCountry(std::int32_t country);

// The country whose processing `country` uses: itself when self-standing,
// else the parent the country dictionary gives its ISO3 code (the entry's own
// country when it has none), 0 when the code is unknown. Temporary strings
// live on `allocator`.
std::int32_t GetMainCountry(ZBRL::Allocator* allocator, std::int32_t country);

// True when the dictionary maps the country's ISO3 code to the country
// itself (no self-standing exception).
bool IsMainCountry(ZBRL::Allocator* allocator, std::int32_t country);

}  // namespace QV
