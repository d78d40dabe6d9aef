/*
 * Joins two contacts into one when exactly one of them passes the salutation-only test.
 */
#include "parse/grammars/finishing/SalutationOnlyContact.h"

#include <cstddef>

#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

namespace {

constexpr std::size_t kSalutation = 8;

}  // namespace

bool IsSalutationOnlyContact(const ContactValue& contact) {
  if (IsBlankText(contact.Text(kSalutation))) return false;
  // Text 1 is not looked at, so a contact with a filled text 1 can still pass.
  for (std::size_t k = 2; k <= ContactValue::kTextCount; ++k) {
    if (k != kSalutation && !IsBlankText(contact.Text(k))) return false;
  }
  return true;
}

bool MergeSalutationOnlyContact(ParseResult& r) {
  if (r.ContactList.Count() != 2) return true;
  const bool first = IsSalutationOnlyContact(r.ContactList[0]);
  const bool second = IsSalutationOnlyContact(r.ContactList[1]);
  if (first == second) return true;
  const std::uint64_t s = first ? 0 : 1;
  ContactValue& kept = r.ContactList[1 - s];
  // The copy has to come before the removal, and it replaces a salutation the kept contact already
  // had.
  kept.Text(kSalutation) = r.ContactList[s].Text(kSalutation);
  kept.Level = 1;
  r.ContactList.Remove(s);
  return true;
}

}  // namespace QV
