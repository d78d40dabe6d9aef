// The short matcher steps of the CASS flow: the delivery-line name test,
// the firm-name and ZIP-and-city tests, the state from a ZIP-and-city
// record, the acceptance of the input ZIP+4, the two built-in-table checks
// and the sharing of the result quota.
#include <cstring>

#include "refdata/DatabaseManager.h"
#include "usa/ByteStringList.h"
#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/CassTables.h"
#include "usa/DeliveryPoint.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/ZipPlus4Check.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/SpecialAddresses.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

// Answers yes-or-no questions about one address by building short text keys and looking them up in
// the reference tables, where record number 0 means no entry. The ZIP-and-city tests share one
// index and tell their entries apart by key prefix. Other steps write to the processor or its
// first candidate: they merge the house number into the street, fill in the state, take over the
// input ZIP+4 or note a table check. The last step divides the result limit among the collected
// candidates.
constexpr std::uint32_t kMaxKeyLength = 28;

bool IsEmpty(const ByteString& text) { return text.GetLength() == 0; }

// prefix + the parts, cut to 28 characters.
ByteString Key(ZBRL::Allocator* allocator, const char* prefix, const ByteString& a,
               const ByteString& b) {
  ByteString key(allocator, prefix);
  key.Append(a);
  key.Append(b);
  // The cut covers prefix and ZIP too: "_" and a five-digit ZIP leave 22 characters for the city.
  key.Truncate(kMaxKeyLength);
  return key;
}

ByteString Upper(const ByteString& text) {
  ByteString copy(text);
  copy.ToUpper();
  return copy;
}

// The text becomes `number`, a blank and its old value when it is set.
void PrefixNumber(LazyByteString& field, const ByteString& number) {
  // An empty field stays empty, so a part the input lacked does not turn into a bare number.
  if (IsEmpty(field.Get())) return;
  ByteString joined(number);
  joined.AppendChar(' ');
  joined.Append(field.Get());
  field.Set(joined);
}

}  // namespace

// Looks up "_", ZIP and city in upper case, such as "_12345SPRINGFIELD". Any record will do here,
// whereas IsPreferredZipCityPair also tests its class.
bool CassMatcher::IsKnownZipCityPair(const ByteString& zip, const ByteString& city) const {
  if (m_usTables.DataVersion() < UsTableRoles::kZipCityKeysVersion || IsEmpty(zip) ||
      IsEmpty(city)) {
    return false;
  }
  ByteString key = Key(m_pAllocator, "_", zip, city);
  key.ToUpper();
  return m_usTables.FindText(UsTableRoles::kZipIndex, key) != 0;
}

// The name is searched as given, without upper-casing, so the caller's spelling counts.
bool CassMatcher::ListsCity(const ByteString& city) const {
  if (IsEmpty(city) || !m_usTables.IsUsable()) return false;
  ByteString key(m_pAllocator, city);
  key.Truncate(28);
  const std::uint32_t number = m_usTables.FindText(UsTableRoles::kCityIndex, key);
  if (number == 0) return false;
  UsCityRecord record;
  m_usTables.ReadCityRecord(record, number);
  // A city record without ids does not count as listed.
  return record.idCount != 0;
}

// The mark is an entry of its own, "DZP#-" followed by the ZIP; its mere presence is the answer
// and the record is not read.
bool CassMatcher::IsMarkedZip(const ByteString& zip) const {
  if (m_usTables.DataVersion() < UsTableRoles::kZipCityKeysVersion || IsEmpty(zip)) return false;
  return m_usTables.FindText(UsTableRoles::kZipIndex,
                             Key(m_pAllocator, "DZP#-", zip, ByteString(m_pAllocator))) != 0;
}

bool CassMatcher::IsPreferredZipCityPair(const ByteString& zip, const ByteString& city) const {
  if (m_usTables.DataVersion() < UsTableRoles::kZipCityKeysVersion || IsEmpty(zip) ||
      IsEmpty(city)) {
    return false;
  }
  const ByteString upper = Upper(city);
  const std::uint32_t record =
      m_usTables.FindText(UsTableRoles::kZipIndex, Key(m_pAllocator, "_", zip, upper));
  // The built-in list is asked only when the table has no record, with a key that has no "_". A
  // record of another class is a final no.
  if (record == 0) return IsBuiltInZipCityPair(Key(m_pAllocator, "", zip, upper));
  UsZipRecord r;
  m_usTables.ReadZipRecord(r, record);
  return r.Class() == 0x000308;
}

bool CassMatcher::IsKnownFirmName(const CassProcessor& p) const {
  const ByteString& firm = p.Input.Organization;
  // A longer name is refused rather than cut, since its first 28 characters could match a
  // different firm.
  if (IsEmpty(firm) || firm.GetLength() > kMaxKeyLength) return false;
  return m_usTables.FindText(UsTableRoles::kFirmNameIndex, firm) != 0;
}

// Succeeds when the whole delivery line is a listed name and not a street alias. On success the
// house number is folded back into the street texts, so processor fields change; every refusal
// comes before the first change.
bool CassMatcher::TestDeliveryLineName(CassProcessor& p) {
  const ByteString line = Upper(p.Input.DeliveryLine);
  const std::uint8_t* f = p.RunFlags;
  if (f[kRunHasPoBox] != 0 || f[kRunHasGeneralDelivery] != 0 || f[kRunHasRuralRoute] != 0 ||
      f[kRunHasHighwayContract] != 0 || f[26] != 0 || f[28] != 0 ||
      !IsEmpty(p.Input.DeliveryLine2) || f[7] == 0 || IsExcludedSpecialLine(line)) {
    return false;
  }
  const bool known = m_usTables.FindText(UsTableRoles::kDeliveryLineIndex, line) != 0 ||
                     m_usTables.FindText(UsTableRoles::kFirmNameIndex, line) != 0 ||
                     StartsWithPxUsArmy(line);
  // The alias test must see number and street still apart, so it comes before the merge below.
  if (!known || HasInputStreetAlias(p)) return false;
  ByteString& copy = p.Standard.PrimaryNumber;
  if (IsEmpty(copy)) return true;
  // A parsed suffix speaks for a real street, so a numbered line that has one is refused.
  if (!IsEmpty(p.Parsed.Parts.StreetSuffix.Get())) return false;
  // The parsed number replaces the standard one, and both sets of parts get the same prefix: "12"
  // and "MAIN" become "12 MAIN".
  copy.Assign(p.Parsed.PrimaryNumber);
  UsAddressParts& b = p.Standard.Parts;
  UsAddressParts& a = p.Parsed.Parts;
  for (LazyByteString* field : {&b.StreetName, &b.ExtraTexts[4], &b.WholeStreet, &b.ExtraTexts[1],
                                &a.StreetName, &a.ExtraTexts[4], &a.WholeStreet, &a.ExtraTexts[3]}) {
    PrefixNumber(*field, copy);
  }
  // The number is cleared only after the loop, because the loop reads it through this reference.
  copy.Clear();
  p.Parsed.PrimaryNumber.Clear();
  return true;
}

// Searches with a temporary candidate made of the parsed street parts and the standard ZIP, so the
// processor's own candidates need not be filled yet.
bool CassMatcher::HasInputStreetAlias(CassProcessor& p) {
  CassCandidate probe(m_pAllocator);
  probe.Zip.Set(p.Standard.Zip);
  const UsAddressParts& a = p.Parsed.Parts;
  probe.Parts.PreDirectional.SetFromLazy(a.PreDirectional);
  probe.Parts.StreetName.SetFromLazy(a.StreetName);
  probe.Parts.StreetName.Trim();
  probe.Parts.StreetSuffix.SetFromLazy(a.StreetSuffix);
  probe.Parts.PostDirectional.SetFromLazy(a.PostDirectional);
  probe.PrimaryNumber.Set(p.Parsed.PrimaryNumber);
  return SearchStreetAliases(p, probe, true, IsEmpty(p.Input.UnitType1));
}

// Follows the ZIP-and-city record to a one-word list, whose word is the slot of a text with "+"
// between its parts. Any broken link returns false before the candidate is touched.
bool CassMatcher::FillStateFromZipCity(CassProcessor& p) {
  if (m_usTables.DataVersion() < UsTableRoles::kZipCityKeysVersion || p.Candidates.Count() == 0) {
    return false;
  }
  CassCandidate& first = *p.Candidates[0];
  if (IsEmpty(first.Zip.Get()) || IsEmpty(first.City.Get())) return false;
  ByteString key = Key(m_pAllocator, ".", first.Zip.Get(), first.City.Get());
  // Blanks go after the cut to 28, so they count towards it; "NEW YORK" with 10001 gives
  // ".10001NEWYORK". Another order would change the keys of long names.
  key.RemoveChar(' ');
  key.ToUpper();
  const std::uint32_t record = m_usTables.FindText(UsTableRoles::kZipIndex, key);
  if (record == 0) return false;
  UsZipRecord r;
  m_usTables.ReadZipRecord(r, record);
  if (r.Class() != 0x000314 || r.secondListOffset == 0) return false;
  UsWordList word(m_pAllocator);
  // Four bytes hold exactly one 32-bit word, the text's slot number; slots run from 1 to the slot
  // count.
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, m_usTables.Table(UsTableRoles::kDataTable),
                                    r.secondListOffset, 4, word);
  if (word.Count() != 1) return false;
  const std::uint32_t id = word.Value(0);
  if (id == 0 || id > m_usTables.SlotCount(UsTableRoles::kZipStateTexts)) return false;
  const ByteString text = m_usTables.ReadText(UsTableRoles::kZipStateTexts, id);
  const ByteString plus(m_pAllocator, "+");
  ByteString state(m_pAllocator), rest(m_pAllocator), province(m_pAllocator);
  text.SplitAt(plus, state, rest, -1);
  ByteString ignored(m_pAllocator);
  // The second split takes the province from the remainder; the piece before it is dropped.
  rest.SplitAt(plus, ignored, province, -1);
  first.SecondProvince.Set(province);
  // A state already present wins, while the province is always overwritten.
  if (IsEmpty(first.State.Get())) first.State.Set(state);
  return true;
}

// Puts the input's own ZIP and ZIP+4 on the first candidate, provided the route lookup knows the
// pair. The lookup writes carrier route and record type straight into the candidate.
bool CassMatcher::AcceptInputZipPlus4(CassProcessor& p) {
  if (p.Candidates.Count() == 0) return false;
  CassCandidate& first = *p.Candidates[0];
  if (!LookupUniqueZipRoute(*this, p.Parsed.Zip, p.Parsed.Zip4, first.CarrierRoute.Materialise(),
                     first.RecordType.Materialise())) {
    return false;
  }
  first.Zip.Set(p.Parsed.Zip);
  first.Zip4.Set(p.Parsed.Zip4);
  first.MatchFlags[23] = 1;
  ByteString scratch(m_pAllocator);
  BuildDeliveryPointBarcode(p, scratch);
  first.MatchValue = 4;
  // Values left from the candidate's former address would not fit the new ZIP+4, so these indexes
  // are set to -1.
  for (std::int32_t* index : {&first.DpvCmra, &first.DpvPbsa, &first.DpvDoorNotAccessible,
                              &first.DpvNoStat, &first.DpvFalsePositive, &first.Dsf2Vacant,
                              &first.Dsf2NoStats}) {
    *index = -1;
  }
  first.TrailingTexts[0].SetCString("AA");
  // CheckBuiltInTableB later passes this text to its range lookup.
  first.TrailingTexts[1].SetCString("U1");
  ClearLazy(first.TrailingTexts[2]);
  return true;
}

// Leaves 0 when the check could not be made, 1 when the address is in the table and 2 when it is
// not.
std::uint32_t CassMatcher::CheckBuiltInTableA(const CassProcessor& p, CassCandidate& c) const {
  const CassBitTables* table =
      m_pEmbeddedTables != nullptr ? m_pEmbeddedTables->GetCassBitTables() : nullptr;
  if (p.CertifiedMode == 0 || IsEmpty(c.DeliveryPoint.Get()) || table == nullptr ||
      table->GetStatus() != 0) {
    c.BuiltInCheck = 0;
    return 0;
  }
  ByteString key(c.Zip.Get());
  key.Append(c.Zip4.Get());
  // The nine-digit entry covers the whole ZIP+4, so the delivery point is tried only when that
  // entry is absent.
  const bool found = table->Contains9(m_pBlockCache, key) ||
                     table->Contains11(m_pBlockCache, key, c.DeliveryPoint.Get());
  c.BuiltInCheck = found ? 1 : 2;
  return c.BuiltInCheck;
}

std::uint32_t CassMatcher::CheckBuiltInTableB(const CassProcessor& p, CassCandidate& c) const {
  // The view slot carries no type of its own; the cast relies on this index holding a
  // RecordFilePair.
  const RecordFilePair* table =
      m_pEmbeddedTables != nullptr
          ? static_cast<const RecordFilePair*>(
                m_pEmbeddedTables->views[EmbeddedTables::kUsFilePairView].view)
          : nullptr;
  if (p.CertifiedMode == 0 || IsEmpty(c.DeliveryPoint.Get()) || IsEmpty(c.Zip.Get()) ||
      IsEmpty(c.Zip4.Get()) || IsEmpty(c.CarrierRoute.Get()) || table == nullptr ||
      table->GetStatus() != 0) {
    c.SecondCheckValue = 0;
    return 0;
  }
  if (table->LookupRange(m_pAllocator, m_pBlockCache, c.Zip.Get(), c.Zip4.Get(),
                         c.DeliveryPoint.Get(), c.CarrierRoute.Get(), c.TrailingTexts[1].Get(),
                         c.CheckTexts[1], c.CheckTexts[2])) {
    c.SecondCheckValue = 1;
  }
  return c.SecondCheckValue;
}

// Candidates that stand for one result take one place each; the places left are divided among
// those with several names. With a limit of 10, five counted candidates and two single ones, 8
// places go to 3 candidates: quota 2, remainder 2.
void CassMatcher::ShareResultQuota(const CassProcessor& p, std::int32_t minimumOrder,
                                   std::uint32_t* quota, std::uint32_t* remainder) const {
  const std::uint64_t m = p.MaxResultCount;
  *quota = static_cast<std::uint32_t>(m);
  *remainder = 0;
  if (m_stCandidatesAdded <= 1) return;
  std::uint64_t counted = 0, single = 0;
  const ByteString bar(m_pAllocator, "|");
  ByteStringList pieces(m_pAllocator);
  for (std::uint64_t i = 0; i < m_stCandidatesAdded; ++i) {
    const CassCandidate& c = *m_candidates[i];
    if (static_cast<std::int32_t>(c.RankOrder) < minimumOrder) continue;
    ++counted;
    const ByteString& names = c.NamesText.Get();
    bool isSingle = !IsEmpty(c.PrimaryNumber.Get()) || IsEmpty(names);
    if (!isSingle) {
      isSingle = true;
      pieces.Split(names, bar, nullptr);
      const ByteStringList::Node* previous = nullptr;
      for (const ByteStringList::Node* n = pieces.First(); n != nullptr; n = pieces.Next()) {
        // Each name is compared with the one just before it. "MAIN|MAIN ST" stays single because
        // the second contains the first; "MAIN|OAK" does not.
        if (previous != nullptr && n->text.Find(previous->text, 0) == ByteString::kNotFound) {
          isSingle = false;
          break;
        }
        previous = n;
      }
    }
    if (isSingle) ++single;
  }
  // More single candidates than places gives 0 here instead of an unsigned wrap-around.
  const std::uint64_t c = single > m ? 0 : m - single;
  const std::uint64_t b = counted - single;
  if (b > 0) {
    *quota = static_cast<std::uint32_t>(c / b);
    *remainder = static_cast<std::uint32_t>(c % b);
  } else {
    *quota = static_cast<std::uint32_t>(c);
  }
}

}  // namespace QV
