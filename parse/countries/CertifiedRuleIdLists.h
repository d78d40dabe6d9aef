// CertifiedRuleIdLists: the countries whose rule lists differ in the
// certified process mode.
//
// Thread-safety: constants.
#ifndef QV_PARSE_COUNTRIES_CERTIFIEDRULEIDLISTS_H
#define QV_PARSE_COUNTRIES_CERTIFIEDRULEIDLISTS_H

#include <cstdint>

#include "parse/countries/RuleIdLists.h"

namespace QV {

// The certified lists of the country; null when it runs its standard lists.
const RuleIdListSet* FindCertifiedRuleIdLists(std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_COUNTRIES_CERTIFIEDRULEIDLISTS_H
