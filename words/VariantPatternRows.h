// Row lookups over the variant pattern tables (words/VariantPatternTables.h)
// shared by the builder's rule files: the first row of which a word is any
// form wins.

#ifndef QV_WORDS_VARIANTPATTERNROWS_H
#define QV_WORDS_VARIANTPATTERNROWS_H

#include <cstddef>
#include <string_view>

namespace QV::VariantPatternRows {

// The first row with a form equal to `word` among its first `forms` cells,
// or null.
template <std::size_t N, std::size_t W>
const std::u16string_view* FindRow(const std::u16string_view (&table)[N][W],
                                   std::u16string_view word, std::size_t forms = W) {
  for (const auto& row : table) {
    for (std::size_t i = 0; i < forms && i < W; ++i) {
      if (word == row[i]) return row;
    }
  }
  return nullptr;
}

}  // namespace QV::VariantPatternRows

#endif  // QV_WORDS_VARIANTPATTERNROWS_H
