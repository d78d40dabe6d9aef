// The street-alias search of the matcher.
#include "usa/matcher/CassMatcher.h"

namespace QV {

// Stand-in: no alias applies until the street-alias lookup and search are
// built here.
bool CassMatcher::SearchStreetAliases(CassProcessor&, CassCandidate&, bool, bool) {
  return false;
}

}  // namespace QV
