// SubGrammarTester: runs one sub-grammar of the general parser on a window
// of the hint parser's tokens and says whether it found exactly that
// grammar's element there.
//
//     SubGrammarTester tester(allocator, &parser, &countryIndex);
//     std::uint32_t pass = 3;
//     if (tester.Test(window, StreetGrammar, &pass)) ... window.GetHintMask() == D_ST ...
//
// Only the grammars of building (0), delivery service (4), street (7),
// sub-building (8), locality (9), house number (10), postal code (12) and
// province (13) are run; every other number answers false without running
// anything.
//
// Thread-safety: belongs to one hint-parser run on one thread, as its
// parser does.
#ifndef QV_HINTS_SUBGRAMMARTESTER_H
#define QV_HINTS_SUBGRAMMARTESTER_H

#include <cstdint>

#include "base/Allocator.h"
#include "parse/TokenRange.h"

namespace QV {

class GeneralParser;

class SubGrammarTester {
 public:
  // `parser` (may be null: every test then answers false) and `countryIndex`
  // (the request's country, read at every call) outlive the tester.
  SubGrammarTester(ZBRL::Allocator* allocator, GeneralParser* parser,
                   const std::int32_t* countryIndex)
      : m_allocator(allocator), m_parser(parser), m_countryIndex(countryIndex) {}

  // Runs grammar g on the range with the pass flags (3: every rule whatever
  // its pass mode; 1: pass-1 rules only). False, with nothing run, when g is
  // not one of the eight grammars, when the range's country has no such
  // element, and for locality and province when a token of the range has
  // digits. Otherwise the grammar's answer, provided the range's hint word
  // afterwards is exactly the grammar's element (for locality one of C_LO6
  // .. C_LO1, for province one of C_PV1 .. C_PV3). The range keeps the hint
  // bits and the score the grammar left.
  bool Test(TokenRange& range, std::int32_t g, std::uint32_t* passFlags);

  // The general parser's per-country element-count byte for the request's
  // country and a column 0 to 15 (0 outside).
  std::uint8_t GetCountryTableByte(std::int32_t column) const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  GeneralParser* m_parser;
  const std::int32_t* m_countryIndex;
};

}  // namespace QV

#endif  // QV_HINTS_SUBGRAMMARTESTER_H
