// The word dictionary lookup (see WordTables.h).

#include "text/tables/WordTables.h"

namespace QV {

std::int32_t LookupDictionaryWord(UniString& word, bool normalize) {
  return static_cast<std::int32_t>(LookupUnsplitWord(word, normalize));
}

}  // namespace QV
