// French rules that read entries of the first two input lines as
// organisations: a contact that is a company or a school, and residue
// texts of lines 1 and 2. Both add a reading; neither retires the parent.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

// Organisations made by rules: level 1 or 2 with flag 8.
constexpr std::uint32_t kRuleOrganization1 = 9;
constexpr std::uint32_t kRuleOrganization2 = 10;

// The origin is stored as token info 1, which both rules read back to tell the input lines apart.
std::uint64_t AddRuleOrganization(CandidateRecord& c, std::uint32_t flags, const UniString& name,
                                  std::int64_t origin) {
  const std::uint64_t o = c.AddOrganizationEntry(flags, 0);
  c.SetOrganizationElementListText(o, 1, name);
  c.SetOrganizationTokenInfo1(o, origin);
  return o;
}

}  // namespace

// Two cases: a contact of origin 2 below a single organisation of origin 1 becomes a second-level
// organisation, and a contact of origin 1 without any organisation becomes a first-level one if
// its wording fits. The changes go to an appended copy.
bool CountryProcessorFRA::ContactToOrganizationRule(CandidateRecord& c, std::uint64_t c1,
                                                    std::uint64_t o1) {
  using FrenchRule::kContactToOrganization;
  using FrenchRule::kSet;
  // The index is checked before the contact is read; a blocked rule adds no copy.
  if (c1 >= c.GetContactCount() || IsRuleBlocked(c, kContactToOrganization, kSet)) return false;
  UniString contact(m_pAllocator);
  c.GetContactText(c1, contact);
  const std::int64_t origin = c.GetContactTokenInfo1(c1);
  if (o1 == 0 && c.GetOrganizationCount() == 1 && c.GetOrganizationTokenInfo1(0) == 1 &&
      origin == 2) {
    // Below the organisation of line 1: its department.
    CandidateRecord& copy = AppendRuleCopy(c, kContactToOrganization, kSet);
    AddRuleOrganization(copy, kRuleOrganization2, contact, 2);
    EraseContactEntry(copy, c1);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (c.GetOrganizationCount() != 0 || origin != 1) return false;
  // Compared upper-cased, kept as written: 'Lycee Jean Moulin'.
  const UniString upper = Upper(contact);
  // The blank in "LYCEE " demands a whole first word, so 'Lyceens' fails, while FRANCE may stand
  // anywhere in the text, even inside a longer word.
  if (!upper.StartsWithAscii("LYCEE ") && upper.FindAscii("FRANCE", 0) < 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kContactToOrganization, kSet);
  AddRuleOrganization(copy, kRuleOrganization1, contact, 1);
  EraseContactEntry(copy, c1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::ResidueToOrganizationRule(CandidateRecord& c) {
  using FrenchRule::kResidueToOrganization;
  using FrenchRule::kSet;
  if (IsRuleBlocked(c, kResidueToOrganization, kSet)) return false;
  const std::uint64_t organizations = c.GetOrganizationCount();
  if (organizations == 0 && c.GetContactCount() == 0 && c.GetResidueCount() == 2) {
    const std::int64_t r0 = c.GetResidueTokenInfo1(0);
    const std::int64_t r1 = c.GetResidueTokenInfo1(1);
    if ((r0 == 1 && r1 == 2) || (r0 == 2 && r1 == 1)) {
      // Lines 1 and 2, in line order.
      const std::uint64_t first = r0 == 1 ? 0 : 1;
      CandidateRecord& copy = AppendRuleCopy(c, kResidueToOrganization, kSet);
      // With r0 = 2 and r1 = 1, first is 1: residue 1 becomes the level 1 organisation and residue
      // 0 the level 2 one. The texts are read from c, so edits to the copy cannot disturb them.
      AddRuleOrganization(copy, kRuleOrganization1, ResidueList(c, first, 0), 1);
      AddRuleOrganization(copy, kRuleOrganization2, ResidueList(c, 1 - first, 0), 2);
      // The higher index goes first; erasing entry 0 before it would shift the other residue down.
      EraseResidueEntry(copy, 1);
      EraseResidueEntry(copy, 0);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
    const std::int64_t origin = c.GetResidueTokenInfo1(i);
    const bool fresh = organizations == 0 && origin <= 2;
    const bool above = origin == 1 && organizations == 1 && c.GetBuildingCount() == 0 &&
                       c.GetOrganizationTokenInfo1(0) > 2;
    if (!fresh && !above) continue;
    CandidateRecord& copy = AppendRuleCopy(c, kResidueToOrganization, kSet);
    // The old organisation moves out before the new one is added, because the origin is then set
    // on entry 0.
    if (above) copy.MoveOrganizationToBuilding(0);
    AddRuleOrganization(copy, kRuleOrganization1, ResidueList(c, i, 0), origin);
    copy.SetOrganizationTokenInfo1(0, origin);
    EraseResidueEntry(copy, i);
    // The first residue that qualifies ends the loop, so later ones are not tried in this call.
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

}  // namespace QV
