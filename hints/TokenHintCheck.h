// TokenHintCheck: settles the per-token hint masks of a HintMaskTable by
// fixed neighbour rules before the combination search reads them: a house
// number and the words up to the nearest street word, a sub-building or
// delivery-service word with its number, building words spreading to their
// neighbours, a hintless token between two that share hints, and every
// token left without hints taken as a street word. Canadian postal codes in
// two parts, French postal codes before their commune and New Zealand
// rural-delivery forms are settled first.
//
//     TokenHintCheck::RunFor(country, whole, table);
//
// Works in place on the table without allocating; every index stays below
// the token count (at most the table's 50 positions).
//
// Thread-safety: the range and the table belong to one request.
#ifndef QV_HINTS_TOKENHINTCHECK_H
#define QV_HINTS_TOKENHINTCHECK_H

#include <cstdint>

#include "hints/HintMaskTable.h"
#include "hints/HintRecord.h"
#include "parse/TokenRange.h"

namespace QV {

class TokenHintCheck {
 public:
  TokenHintCheck(const TokenRange& input, HintMaskTable& hints, std::int32_t country)
      : m_input(input), m_hints(hints), m_country(country) {}
  // The four phases.
  virtual void Run();
  // The check of a country's variant (CAN, NZL with their pre-steps).
  static void RunFor(std::int32_t country, const TokenRange& input, HintMaskTable& hints);

 protected:
  std::uint64_t Count() const;
  ElementHintMask& K2(std::uint64_t t) { return *m_hints.GetRow(HS_KEYWORD).At(t); }
  ElementHintMask& K4(std::uint64_t t) { return *m_hints.GetRow(HS_REFERENCE).At(t); }
  ElementHintMask& K8(std::uint64_t t) { return *m_hints.GetRow(HS_CORRECTION).At(t); }
  ElementHintMask& Joined(std::uint64_t t) { return *m_hints.GetRow(HS_JOINED).At(t); }
  ElementHintMask& Break(std::uint64_t t) { return *m_hints.GetRow(HS_LINEBREAK).At(t); }
  ElementHintMask All(std::uint64_t t) const { return m_hints.GetAllAt(t); }

  const TokenRange& m_input;
  HintMaskTable& m_hints;
  std::int32_t m_country;

 private:
  void MarkSpan(std::uint64_t from, std::uint64_t to, bool pure);
};

class TokenHintCheckCAN : public TokenHintCheck {
 public:
  using TokenHintCheck::TokenHintCheck;
  void Run() override;
};

// France: a postal code the reference knows, opening its line before the
// commune ("RUE DE RIVOLI, 75001 PARIS"), is no house number.
class TokenHintCheckFRA : public TokenHintCheck {
 public:
  using TokenHintCheck::TokenHintCheck;
  void Run() override;
};

class TokenHintCheckNZL : public TokenHintCheck {
 public:
  using TokenHintCheck::TokenHintCheck;
  void Run() override;
};

}  // namespace QV

#endif  // QV_HINTS_TOKENHINTCHECK_H
