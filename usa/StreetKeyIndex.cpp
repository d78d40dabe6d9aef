// StreetKeyIndex: building the index of CASS table 0, the street key and
// the street-key test of a request.
#include "usa/StreetKeyIndex.h"

#include <cstring>

#include "refdata/CassSlot.h"
#include "text/UniString.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"

namespace QV {

// Opens the file in slot 0, indexes the first 41 bytes of its lines, and tells whether a street
// stands in that index. Build must run before the lookups; until it has found a slot they answer
// false. BuildStreetKey lays the parts of a street out in the same 41 bytes as the lines,
// ContainsStreet looks that key up, and TestStreetKeyTable filters a request and then asks for up
// to three spellings of its street.
void StreetKeyIndex::Build(StreetKeyIndex* index, ZBRL::Allocator* allocator,
                           DatabaseManager* manager, ContextCache* cache,
                           const ByteString& directory, bool option1, bool option2) {
  (void)allocator;  // the index keeps the allocator it was made with
  // Cleared before the slot is fetched, so a null slot leaves ContainsStreet answering false.
  index->m_pKeyView = nullptr;
  index->m_pTableView = nullptr;
  const UniString path = ConstructUniStringFromByteString(directory);
  manager->OpenCassRawFile(path, 0, option1, option2);
  const CassSlot* slot = manager->GetCassRawFile(0);
  if (slot == nullptr) return;
  const ByteView& view = slot->View();
  // The address of the slot's own view is kept, not a copy, so the slot must outlive the lookups.
  index->m_pTableView = &view;
  const std::uint64_t size = slot->GetFile() != nullptr ? slot->GetFile()->GetSize() : 0;
  index->IndexLines(view, size, cache, kKeyLength);
}

void BuildStreetKey(const ByteString& zip, const ByteString& preDirectional,
                    const ByteString& name, const ByteString& suffix,
                    const ByteString& postDirectional, char key[StreetKeyIndex::kKeyLength]) {
  std::memset(key, ' ', StreetKeyIndex::kKeyLength);
  std::memcpy(key, zip.GetBuffer(), zip.GetLength() < 5 ? zip.GetLength() : 5);
  ByteString composed(name.GetAllocator());
  const std::uint32_t pre = preDirectional.GetLength();
  // One or two characters go to offsets 5 and 6. A longer value leaves these blank and leads the
  // name: NORTH and MAIN give "NORTH MAIN" from offset 7.
  if (pre == 1 || pre == 2) {
    std::memcpy(key + 5, preDirectional.GetBuffer(), pre);
  } else if (pre > 2) {
    composed.Append(preDirectional).AppendChar(' ');
  }
  composed.Append(name);
  const std::uint32_t suf = suffix.GetLength();
  if (suf >= 1 && suf <= 4) {
    std::memcpy(key + 35, suffix.GetBuffer(), suf);
  } else if (suf > 4) {
    composed.AppendChar(' ').Append(suffix);
  }
  const std::uint32_t post = postDirectional.GetLength();
  if (post == 1 || post == 2) {
    std::memcpy(key + 39, postDirectional.GetBuffer(), post);
  } else if (post > 2) {
    composed.AppendChar(' ').Append(postDirectional);
  }
  // The cut at 28 bytes ends the name at offset 34, so it can't run into the suffix at 35.
  std::memcpy(key + 7, composed.GetBuffer(), composed.GetLength() < 28 ? composed.GetLength() : 28);
}

bool StreetKeyIndex::ContainsStreet(const ByteString& zip, const ByteString& preDirectional,
                                    ByteString& name, const ByteString& suffix,
                                    const ByteString& postDirectional) const {
  // Trimmed before the length test, so that a name of blanks counts as empty.
  name.TrimRight();
  if (m_pTableView == nullptr || m_pTableView->GetFile() == nullptr || zip.GetLength() == 0 ||
      name.GetLength() == 0) {
    return false;
  }
  char key[kKeyLength];
  BuildStreetKey(zip, preDirectional, name, suffix, postDirectional, key);
  return Contains(reinterpret_cast<const std::uint8_t*>(key), kKeyLength) != 0;
}

bool TestStreetKeyTable(const EmbeddedTables* tables, CassProcessor& p) {
  if (p.Parsed.Zip.GetLength() == 0 || p.Parsed.City.GetLength() == 0 ||
      p.Parsed.State.GetLength() == 0) {
    return false;
  }
  // Must come before Candidates[0] is read.
  if (p.Candidates.Count() == 0) return false;
  const CassCandidate& best = *p.Candidates[0];
  // A score of 9949 goes on to the lookup, 9950 does not.
  if (best.MatchScore >= 9950 || best.Marker != 0) return false;
  for (int flag : {kRunHasGeneralDelivery, kRunHasPoBox, kRunHasUrbanizationText, kRunPmbOnLine1,
                   kRunPmbOnLine2, kRunSpanishFormA}) {
    if (p.RunFlags[flag] != 0) return false;
  }
  if (p.Parsed.UnitNumber1.GetLength() != 0) return false;
  const StreetKeyIndex* index = tables != nullptr ? tables->GetStreetKeyIndex() : nullptr;
  if (index == nullptr || index->m_pTableView == nullptr ||
      index->m_pTableView->GetFile() == nullptr) {
    return false;
  }
  const UsAddressParts& written = p.Parsed.Parts;
  const UsAddressParts& standard = p.Standard.Parts;
  const ByteString& zip = p.Standard.Zip;
  const ByteString& pre = standard.PreDirectional.Get();
  const ByteString& post = standard.PostDirectional.Get();
  ByteString name(p.Allocator());
  // The lookup name run together with the written suffix.
  if (written.ExtraTexts[kPartsLookupName].Get().GetLength() != 0 &&
      p.RunFlags[kRunNoBlankBeforeSuffix] != 0) {
    // MAIN and ST become MAINST; the empty suffix passed below leaves key offsets 35 to 38 blank.
    name.Assign(written.ExtraTexts[kPartsLookupName].Get())
        .Append(written.StreetSuffix.Get())
        .ToUpper();
    if (index->ContainsStreet(zip, pre, name, ByteString(p.Allocator()), post)) return true;
  }
  // The written name with the standard suffix.
  name.Assign(written.StreetName.Get());
  name.ToUpper();
  if (index->ContainsStreet(zip, pre, name, standard.StreetSuffix.Get(), post)) return true;
  // The written name and suffix as one name.
  name.Assign(written.StreetName.Get());
  // With no written suffix the added blank is trimmed by ContainsStreet, so the bare name is asked
  // without a suffix.
  name.AppendChar(' ').Append(written.StreetSuffix.Get()).ToUpper();
  return index->ContainsStreet(zip, pre, name, ByteString(p.Allocator()), post);
}

}  // namespace QV
