// CassMatcher::RefreshCandidateStreet and RecheckStreet: a completed
// candidate's street looked up again among the street records of its ZIP
// code. The refresh writes the record's own four parts back into the
// candidate; the recheck only reports whether the street is there.
//
// A street is found when its parts, joined without blanks and upper-cased,
// equal the candidate's parts joined the same way: the lookup forgives how
// the words were split between the parts and their case, nothing else.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

// The four parts joined without blanks, upper-cased.
ByteString Squashed(ZBRL::Allocator* a, const UsAddressParts& parts) {
  ByteString out(a);
  for (const LazyByteString* f :
       {&parts.PreDirectional, &parts.StreetName, &parts.StreetSuffix, &parts.PostDirectional}) {
    out.Append(f->Get());
  }
  out.RemoveChar(' ');
  out.ToUpper();
  return out;
}

}  // namespace

bool CassMatcher::FindZipStreet(const CassCandidate& c, UsAddressParts& found) const {
  const ByteString& zip = c.Zip.Get();
  if (MatcherText::Empty(zip) || !m_usTables.IsUsable()) return false;
  const ByteString wanted = Squashed(m_pAllocator, c.Parts);
  if (MatcherText::Empty(wanted)) return false;
  const std::uint32_t at = m_usTables.FindText(UsTableRoles::kZipIndex, zip);
  if (at == 0) return false;
  UsZipRecord r;
  m_usTables.ReadZipRecord(r, at);
  UsWordList ids(m_pAllocator);
  m_usTables.ReadRecordIdList(0, r.idCount, r.idListOffset, ids, false);
  const std::uint64_t texts = m_usTables.SlotCount(UsTableRoles::kStreetTexts);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t id = ids.Value(i);
    if (id == 0 || id > texts) continue;
    ByteString text = m_usTables.ReadText(UsTableRoles::kStreetTexts, id);
    const std::uint32_t bang = text.FindChar('!');
    if (bang != ByteString::kNotFound) text.Truncate(static_cast<std::int32_t>(bang));
    SplitInFour(text, found.PreDirectional, found.StreetName, found.StreetSuffix,
                found.PostDirectional);
    if (Squashed(m_pAllocator, found).Equals(wanted)) return true;
  }
  return false;
}

bool CassMatcher::RefreshCandidateStreet(CassProcessor& /*p*/, CassCandidate& c, bool /*a*/,
                                         bool /*b*/, bool /*c*/) {
  UsAddressParts found(m_pAllocator);
  if (!FindZipStreet(c, found)) return false;
  UsAddressParts& to = c.Parts;
  to.PreDirectional.SetFromLazy(found.PreDirectional);
  to.StreetName.SetFromLazy(found.StreetName);
  to.StreetSuffix.SetFromLazy(found.StreetSuffix);
  to.PostDirectional.SetFromLazy(found.PostDirectional);
  to.JoinStreet();
  return true;
}

bool CassMatcher::RecheckStreet(CassProcessor& /*p*/, const CassCandidate& c, bool /*a*/,
                                bool /*b*/, bool /*c*/, std::uint8_t* matched) {
  if (matched != nullptr) *matched = 0;
  UsAddressParts found(m_pAllocator);
  const bool hit = FindZipStreet(c, found);
  if (hit && matched != nullptr) *matched = 1;
  return hit;
}

}  // namespace QV
