// The number word tables as strings.

#include "refdata/NumberWordTables.h"

#include <cstring>

namespace QV {

namespace {

// Converts the constant word and number pairs into UniString rows, one table for ordinals and one
// for cardinals, each built by the first call of its accessor.
template <std::size_t N>
struct StringTable {
  explicit StringTable(const NumberWordPair (&pairs)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      rows[i].word.AssignLatin1(pairs[i].word, static_cast<std::uint32_t>(std::strlen(pairs[i].word)));
      rows[i].number.AssignLatin1(pairs[i].number,
                                  static_cast<std::uint32_t>(std::strlen(pairs[i].number)));
    }
  }
  NumberWordStrings rows[N];
};

}  // namespace

const NumberWordStrings* OrdinalWordStrings() {
  // A local static is initialised once even if threads race on the first call, so callers share
  // these rows and must not free them.
  static const StringTable<kOrdinalWordCount> table(kOrdinalWords);
  return table.rows;
}

const NumberWordStrings* CardinalWordStrings() {
  static const StringTable<kCardinalWordCount> table(kCardinalWords);
  return table.rows;
}

}  // namespace QV
