// Small text helpers of the parser's tests.
#ifndef QV_TESTS_PARSE_PARSETESTTEXT_H
#define QV_TESTS_PARSE_PARSETESTTEXT_H

#include <string>

#include "parse/Tokenizer.h"
#include "text/UniString.h"

namespace QV {
namespace testtext {

inline std::u16string U(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

inline UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// Adds one text with origin flags 1, the given reference and kind 0.
inline void Add(Tokenizer& t, const std::u16string& s, std::uint64_t reference = 1) {
  OriginRecord origin;
  t.AddText(Text(s), 1, reference, origin, 0);
}

}  // namespace testtext
}  // namespace QV

#endif  // QV_TESTS_PARSE_PARSETESTTEXT_H
