// The recipient-line and formatted-line strategies of every country.
//
// A country's RecipientLine is composed from one entry of its recipient list
// (six element codes and a rule of 7 slots), its FormattedAddressLine from
// one entry of its formatted list (18 step codes and a rule of 14 slots);
// the selectors of FormatRules.h pick the entry. A rule slot of 0 sets no
// condition, except the mode slot (recipient slot 6, formatted slot 10),
// where 0 admits the entry outside CERTIFIED mode only. Germany's lists are
// the default of every CountryIndex above 250.
//
// Constant data, shared by all threads.

#ifndef QV_FORMAT_CONTEXT_LINESTRATEGYTABLES_H
#define QV_FORMAT_CONTEXT_LINESTRATEGYTABLES_H

#include <array>
#include <cstdint>

#include "format/context/FormatRules.h"

namespace QV {

inline constexpr int kRecipientTemplateCodes = 6;
inline constexpr int kFormattedStepCodes = 18;

struct RecipientStrategy {
  std::array<std::uint32_t, kRecipientTemplateCodes> codes;
  RecipientRule rule;
};

struct FormattedStrategy {
  std::array<std::uint32_t, kFormattedStepCodes> steps;
  StrategyRule rule;
};

struct RecipientStrategyList {
  const RecipientStrategy* entries;
  std::uint32_t count;
};

struct FormattedStrategyList {
  const FormattedStrategy* entries;
  std::uint32_t count;
};

// The lists of `country`: Germany's for any index above 250, empty lists for
// 0 and below.
RecipientStrategyList RecipientStrategiesOf(std::int32_t country) noexcept;
FormattedStrategyList FormattedStrategiesOf(std::int32_t country) noexcept;

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_LINESTRATEGYTABLES_H
