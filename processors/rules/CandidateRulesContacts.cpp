// Candidate rules between the recipient side and the delivery point: an
// Irish or French contact that is a company name, a care-of line read as an
// organization, an organization that names the building, and a delivery
// service whose number was left in its words.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/terms/TermBase.h"

namespace QV {

using namespace RuleTexts;

namespace {

// Text is moved here from the kind of entry it was read as to another kind, or within a delivery
// service from its words to its number. Each rule does all its refusing before it appends a copy,
// so a refusal leaves the candidate unchanged. The copy alone is edited and then goes to
// ApplyCandidateRulesGuarded, whose result is returned. Where an entry is replaced, its token1 is
// carried to the new one and must be read before the old entry is removed.
constexpr std::uint32_t kIRLContactToOrganizationBit = 41;  // set 0
constexpr std::uint32_t kFRAContactToOrganizationBit = 25;  // set 0
constexpr std::uint32_t kCareOfOrganizationBit = 15;        // set 0
constexpr std::uint32_t kDeliveryServiceNumberBit = 18;     // set 1

}  // namespace

bool CountryProcessor::RuleIRLContactToOrganization(CandidateRecord& candidate, std::uint64_t c1) {
  if (IsRuleBlocked(candidate, kIRLContactToOrganizationBit, 0)) return false;
  if (c1 >= candidate.contactEntries.Count()) return false;
  UniString text(m_pAllocator);
  candidate.GetContactText(c1, text);
  CandidateRecord& copy = AppendRuleCopy(candidate, kIRLContactToOrganizationBit, 0);
  copy.AddOrganization(text, copy.contactEntries.At(c1).fields.token1);
  EraseContactEntry(copy, c1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleFRAContactToOrganization(CandidateRecord& candidate,
                                                    std::uint64_t contact) {
  if (IsRuleBlocked(candidate, kFRAContactToOrganizationBit, 0)) return false;
  if (contact >= candidate.contactEntries.Count()) return false;
  // List 1 is preferred and list 0 is only the fallback. With both empty there is no name to move,
  // so no copy is made.
  UniString text = candidate.GetContactElementList(contact, 1).JoinText();
  if (text.IsEmpty()) text = candidate.GetContactElementList(contact, 0).JoinText();
  if (text.IsEmpty()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFRAContactToOrganizationBit, 0);
  const std::uint64_t organization = copy.AddOrganizationEntry(9, 0);
  copy.SetOrganizationElementListText(organization, 1, text);
  copy.organizationEntries.At(organization).fields.token1 =
      copy.contactEntries.At(contact).fields.token1;
  EraseContactEntry(copy, contact);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleCareOfOrganization(CandidateRecord& candidate,
                                              std::uint64_t organization) {
  if (IsRuleBlocked(candidate, kCareOfOrganizationBit, 0)) return false;
  if (organization >= candidate.organizationEntries.Count()) return false;
  UniString text(m_pAllocator);
  candidate.GetOrganizationText(organization, text);
  UniString upper(text);
  ToUpperIfLower(upper);
  // The test runs on an upper-cased copy, so "c/o" matches too while text keeps its own case. The
  // blank is required: "C/O HARBOUR OFFICE" becomes a recipient with its prefix kept, and a text
  // without this start becomes a building.
  if (upper.StartsWithAscii("C/O ")) {
    // A care-of line names a recipient, unless the record has one already.
    if (candidate.contactEntries.Count() != 0) return false;
    CandidateRecord& copy = AppendRuleCopy(candidate, kCareOfOrganizationBit, 0);
    copy.AddRecipientEntry(text, copy.organizationEntries.At(organization).fields.token1);
    copy.organizationEntries.RemoveAt(organization);
    return ApplyCandidateRulesGuarded(copy);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kCareOfOrganizationBit, 0);
  copy.MoveOrganizationToBuilding(organization);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleDeliveryServiceNumber(CandidateRecord& candidate, std::uint64_t d1) {
  if (IsRuleBlocked(candidate, kDeliveryServiceNumberBit, 1)) return false;
  if (d1 >= candidate.deliveryServiceEntries.Count()) return false;
  // The words of list 2 come before those of list 1, so the number is sought at the end of list 1.
  // "PO BOX" and "123" give number "123" and leave "PO BOX" in words.
  UniString words = JoinedWithBlank(candidate.GetDeliveryServiceElementList(d1, 2).JoinText(),
                                    candidate.GetDeliveryServiceElementList(d1, 1).JoinText());
  words.TrimFull();
  const UniString number = UniString::TakeLastWord(words);
  if (number.IsEmpty() || !HasOnlyDigitClass(number)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kDeliveryServiceNumberBit, 1);
  // Only the source is switched off; the copy was made before this and is not touched.
  candidate.m_bActive = 0;
  // The text of list 2 is now part of words, which goes to list 1, so keeping it here would repeat
  // it.
  copy.GetDeliveryServiceElementList(d1, 2).Clear();
  copy.SetDeliveryServiceElementListText(d1, 1, words);
  const std::uint64_t part = copy.AddDeliveryServicePart(d1);
  copy.SetDeliveryServicePartElementListText(d1, part, 0, number);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
