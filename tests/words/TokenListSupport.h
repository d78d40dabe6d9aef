// Helpers of the tokenizer tests: the texts of a token list in order.
#pragma once

#include <string>
#include <vector>

#include "words/ProcessorToken.h"

namespace QV::TokenTesting {

inline std::vector<std::u16string> Texts(const ProcessorTokenList& list) {
  std::vector<std::u16string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const UniString& t = list[i]->m_usText;
    out.emplace_back(t.GetUnits(), t.GetUnitLength());
  }
  return out;
}

using Keys = std::vector<std::u16string>;

}  // namespace QV::TokenTesting
