// JpnReferenceChecker: searching a text against the reference, matching a
// token combination and re-cutting the tokens at the confirmed boundaries.

#include "cjk/checks/JpnReferenceChecker.h"

#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

bool JpnReferenceChecker::SearchReference(const UniString&, std::int32_t, SearchWindow& window) {
  window.SetMatchEnd(-1);
  return false;
}

bool JpnReferenceChecker::MatchCombination(MachineRecord&, ZBRL::IntArray&, UniString&, bool) {
  return false;
}

bool JpnReferenceChecker::FillWindows(const UniString&, SearchWindow&, ClassMatcherTable&) {
  return false;
}

bool JpnReferenceChecker::MatchWindows(MachineRecord&, ZBRL::IntArray&, UniString&) {
  return false;
}

bool JpnReferenceChecker::ApplyWindows(ClassMatcherTable&, ZBRL::IntArray&, MachineRecord&,
                                       UniString&) {
  return false;
}

void JpnReferenceChecker::DropConsumedPositions(ZBRL::IntArray&, std::int32_t,
                                                const ParseItemList&, bool, bool) {}

bool JpnReferenceChecker::SplitAtDistrict(SearchWindow&, ZBRL::IntArray&, MachineRecord&,
                                          std::int32_t& end) {
  end = -1;
  return false;
}

bool JpnReferenceChecker::SplitAtSubDistrict(SearchWindow&, ZBRL::IntArray&, MachineRecord&,
                                             std::int32_t& end) {
  end = -1;
  return false;
}

bool JpnReferenceChecker::SplitAtStreet(SearchWindow&, ZBRL::IntArray&, UniString&,
                                        MachineRecord&) {
  return false;
}

}  // namespace QV
