// The English forms of locality and province names: per-country tables of
// (search, replacement) pairs over the padded, upper-case ASCII form of a
// name (see LocalityVariantSubstituter).
//
// Texts are padded: a search text as a rule begins and ends with one blank
// so that it finds whole words; one without its leading blank finds the end
// of a word ("SHI "), one without its trailing blank the start of a longer
// word (" HALE"). Hyphens and brackets stand between blanks (" AL - QAHIRAH "),
// as the substituter separates them before matching; replacements may hold
// bare hyphens and full stops. Row order is part of the meaning: later rows
// see the result of earlier ones.
//
// Constant data, safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace QV {

struct VariantPair {
  const char16_t* search;
  const char16_t* replacement;
};

struct VariantTable {
  const VariantPair* rows;
  std::size_t count;
};

// The table of a country's locality (or province) names; the World table for
// a country without one of its own.
VariantTable LocalityVariantsOf(std::int32_t country);
VariantTable ProvinceVariantsOf(std::int32_t country);

// The ten separators and their padded forms, in the order in which they are
// padded and joined again.
struct SeparatorPad {
  const char16_t* bare;
  const char16_t* padded;
};
inline constexpr SeparatorPad kSeparatorPadPairs[10] = {
    {u"\r", u" \r"}, {u"\n", u" \n"}, {u"\t", u" \t"}, {u",", u" ,"},   {u".", u" ."},
    {u"\\", u" \\"}, {u";", u" ;"},   {u"-", u" - "},  {u"(", u" ( "}, {u")", u" ) "}};

}  // namespace QV
