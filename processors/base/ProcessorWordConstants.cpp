// Look-ups over the processors' constant words.

#include "processors/base/ProcessorWordConstants.h"

namespace QV {

const char* CardinalDigits(const UniString& word) {
  for (const NumberWordPair& pair : kCardinalWords) {
    if (word.EqualsAscii(pair.word)) return pair.number;
  }
  return nullptr;
}

}  // namespace QV
