// CassMatcher::SearchByZipAndCity: the last line (ZIP code and city) turned
// into work items of reference ids, merged where ZIP and city share ids,
// and each evaluated against the input street.
#include <algorithm>

#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/StandardForms.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Last-line flags of the first candidate.
enum LastLineFlag : int {
  // These values are positions in MatchFlags, not bit masks, so several can be set at once and
  // each is read on its own.
  kZipNotFound = 1,
  kCityByStateKey = 4,
  kCityByStateKeyLater = 5,
  kCityLaterAlternative = 6,
  kPreferredCity = 7,
  kZipCityPairKnown = 8,
  kZipCityAgree = 9,
  kZipKind3 = 23,
  kZipFound = 31,
  kCityFirstAlternative = 32,
  kExactPassProducedWork = 33,
};
// These two index p.RunFlags, a different array from the candidate's MatchFlags, so the numbers
// must not be mixed with the enum above.
constexpr int kRunZipKind3 = 66;
constexpr int kRunZipPresent = 7;
// Seeding and merging push while the list holds at most this many items.
constexpr std::uint64_t kSeedPushLimit = 35997;


// A new work item (or the last one, once the list is long) with `kind`.
CassWorkItem* TakeItem(CassWorkItemList& items, std::uint32_t kind) {
  // Pushing stops once the list holds 35998 items. From then on the last item is reused: the new
  // kind is OR-ed into its flags, and what the caller writes or appends lands on top of what it
  // already carries.
  if (items.Count() <= kSeedPushLimit || items.Count() == 0) {
    CassWorkItem* item = items.Push();
    item->KindFlags = kind;
    return item;
  }
  CassWorkItem* item = items[items.Count() - 1];
  item->KindFlags |= kind;
  return item;
}

// Appends without clearing, so on a reused last item the new ids join those already there.
void AppendHostIds(CassWorkItem& item, const UsWordList& ids) {
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t v = ids.Value(i);
    item.CandidateIds.Append(&v);
  }
}

// A copy of an id block into `target` (the words as stored).
void CopyIds(UsWordList& target, const UsWordList& source) {
  target.Words.Clear();
  target.WordCount = 0;
  target.First = nullptr;
  if (source.Count() == 0) return;
  target.Words.Reserve(source.Count());
  for (std::uint64_t i = 0; i < source.Count(); ++i) target.Words.Append(&source.First[i]);
  target.WordCount = source.Count();
  // First is set only after the last Append, because growing Words could move its storage. It
  // points into the target's own buffer, so the copy does not lean on the source's. Source and
  // target must be different objects, since the target is emptied first.
  target.First = target.Words.Items();
}

}  // namespace

bool CassMatcher::SeedFromZip(CassProcessor& p) {
  // A ZIP found by an earlier call is kept, so a repeated search does not seed a second ZIP item.
  if (m_bZipFound != 0) return true;
  CassCandidate& first = *p.Candidates[0];
  if (p.RunFlags[kRunZipPresent] == 0) {
    first.MatchFlags[kZipNotFound] = 0;
    return false;
  }
  m_ulZipKey = m_usTables.FindText(UsTableRoles::kZipIndex, p.Standard.Zip);
  if (m_ulZipKey == 0) {
    // An unknown ZIP also returns true; the caller learns of it through this flag and through
    // m_ulZipKey staying 0.
    first.MatchFlags[kZipNotFound] = 1;
    return true;
  }
  m_bZipFound = 1;
  CassWorkItem* item = TakeItem(m_workItems, kWorkItemZip);
  item->ZipFoundMark = 1;
  item->ZipKeyIndex = m_ulZipKey;
  m_usTables.ReadZipRecord(item->Zip, m_ulZipKey);
  m_usTables.ReadRecordIdList(0, item->Zip.idCount, item->Zip.idListOffset, item->ZipIds, false);
  if (item->ZipIds.Count() == 0) {
    // Only m_bZipFound is taken back. The item stays in the list and m_ulZipKey keeps its value,
    // so position 0 still belongs to the ZIP when SearchByZipAndCity tests the key.
    m_bZipFound = 0;
    return false;
  }
  AppendHostIds(*item, item->ZipIds);
  // Reset first, because a record with offset 0 has no second list and the read below is then
  // skipped.
  item->ZipSecondList.WordCount = 0;
  if (item->Zip.secondListOffset != 0) {
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, m_usTables.Table(UsTableRoles::kDataTable),
                                      item->Zip.secondListOffset, 4, item->ZipSecondList);
  }
  const std::uint8_t kind3 = item->Zip.Kind() == 3 ? 1 : 0;
  p.RunFlags[kRunZipKind3] = kind3;
  first.MatchFlags[kZipKind3] = kind3;
  first.MatchFlags[kZipNotFound] = 0;
  first.MatchFlags[kZipFound] = 1;
  return true;
}

bool CassMatcher::SeedFromCity(CassProcessor& p, std::uint8_t force) {
  CassCandidate& first = *p.Candidates[0];
  std::uint8_t* f = first.MatchFlags;
  // A city already found under its state key is not looked up again unless the caller forces it.
  if (force == 0 && m_ulCityAlternative != 0 && f[kCityByStateKey] != 0) return true;
  if (Empty(p.Standard.City)) return false;
  ByteString city(m_pAllocator, p.Parsed.City);
  city.ToUpper();
  city.FoldAccents();
  // The standard forms of the city: the city as written first, then its
  // name keys. Most walks end at the first form (found under the state key,
  // or the ZIP code's city), so the keys are built only when the walk goes
  // on to them.
  ByteString forms(m_pAllocator);
  if (!Empty(city)) {
    forms = StandardizeCityWords(city, 511, m_pAllocator, &m_pEmbeddedTables, false);
  }
  ByteStringList alternatives(m_pAllocator);
  const ByteString bar(m_pAllocator, "|");
  std::uint32_t n = alternatives.Split(forms, bar, nullptr);
  // With the ZIP found and form 1 already used in an earlier pass, n is held at 1. While
  // kCityLaterAlternative is clear, the loop below moves k from 1 to 2, which is past n, and
  // returns without adding an item.
  const bool firstOnly = m_bZipFound != 0 && m_ulCityAlternative == 1;
  if (firstOnly) {
    n = 1;
  } else if (n == 0) {
    return false;
  }
  bool keysAdded = firstOnly;
  auto addKeys = [&] {
    if (keysAdded) return;
    keysAdded = true;
    const ByteString all = StandardizeCityWords(city, 511, m_pAllocator, &m_pEmbeddedTables);
    // The full result is taken to begin with the same forms, followed by a bar and the name keys.
    // With 6 characters of forms and 13 in all, KeepRight(6) leaves just the keys; a length of 7
    // or less means there are none.
    if (all.GetLength() <= forms.GetLength() + 1) return;
    ByteString keys(all);
    keys.KeepRight(static_cast<std::int32_t>(all.GetLength() - forms.GetLength() - 1));
    ByteStringList pieces(m_pAllocator);
    for (ByteStringList::Node* piece = pieces.Split(keys, bar, nullptr) != 0 ? pieces.First() : nullptr;
         piece != nullptr; piece = piece->next) {
      alternatives.Append(piece->text);
      // n must grow with the list, as the loop treats any k above n as the end.
      ++n;
    }
  };
  bool r = false;
  bool foundFirst = false;
  const ByteString& state = p.Standard.State;
  // Alternative k (1-based) of the list; null past its end.
  auto nodeAt = [&alternatives](std::uint32_t k) {
    const ByteStringList::Node* node = alternatives.GetFirst();
    for (std::uint32_t i = 1; i < k && node != nullptr; ++i) node = node->next;
    return node;
  };
  for (std::uint32_t k = 1;; ++k) {
    // The walk ends here after a hit under the state key: a hit on form 1 stops it when k reaches
    // 2, a hit on a later form stops it on the next round. A hit by plain name alone does not stop
    // it here.
    if (f[kCityByStateKey] != 0 &&
        (f[kCityLaterAlternative] != 0 || (m_ulCityAlternative == 1 && k > 1))) {
      return r;
    }
    // Alternative 1 was looked up in an earlier pass.
    if (m_ulCityAlternative == 1 && f[kCityLaterAlternative] == 0 && k == 1) k = 2;
    if (k >= 2) addKeys();
    const ByteStringList::Node* node = k <= n ? nodeAt(k) : nullptr;
    if (node == nullptr) return r;
    const ByteString& alternative = node->text;
    bool add = false;
    if (state.GetLength() == 2) {
      ByteString key(m_pAllocator, alternative);
      // Only the city part is cut to 25 characters; the underscore and state follow afterwards, so
      // a long name cannot push the state out of the key. SPRINGFIELD with IL gives
      // SPRINGFIELD_IL.
      key.Truncate(25);
      key.AppendChar('_');
      key.Append(state);
      const std::uint32_t number = m_usTables.FindText(UsTableRoles::kCityIndex, key);
      if (number != 0) {
        f[kCityByStateKey] = 1;
        m_ulCityKey = number;
        if (k == 1) {
          m_ulCityAlternative = 1;
          foundFirst = true;
          f[kCityLaterAlternative] = 0;
          f[kCityFirstAlternative] = 1;
        } else {
          m_ulCityAlternative = k;
          f[kCityLaterAlternative] = 1;
          f[kCityByStateKeyLater] = 1;
        }
        add = true;
      }
    } else {
      f[kCityByStateKey] = 0;
    }
    if (!add) {
      // Fallback to the name without a state. Form 1 is accepted outright. A later form may bring
      // in a new key only outside certified mode with wide optimization on; otherwise it counts
      // only if it leads to the key already held, and m_ulCityAlternative then keeps its earlier
      // number.
      const std::uint32_t number = m_usTables.FindText(UsTableRoles::kCityIndex, alternative);
      if (number != 0) {
        if (k == 1) {
          m_ulCityAlternative = 1;
          m_ulCityKey = number;
          foundFirst = true;
          f[kCityLaterAlternative] = 0;
          f[kCityFirstAlternative] = 1;
          add = true;
        } else if (p.CertifiedMode == 0 && p.WideOptimization != 0) {
          m_ulCityKey = number;
          m_ulCityAlternative = k;
          f[kCityLaterAlternative] = 1;
          add = true;
        } else {
          add = number == m_ulCityKey;
        }
      }
    }
    if (add) {
      CassWorkItem* item = TakeItem(m_workItems, kWorkItemCity);
      item->CityKeyIndex = m_ulCityKey;
      item->CityAlternative = m_ulCityAlternative;
      m_usTables.ReadCityRecord(item->City, m_ulCityKey);
      m_usTables.ReadRecordIdList(0, item->City.idCount, item->City.idListOffset, item->CityIds,
                                  false);
      // One bit per id, rounded up to whole bytes: 8 ids need 1 byte, 9 need 2. The count is
      // widened to 64 bits before 7 is added, so the sum cannot wrap.
      const std::uint64_t bitmapBytes = (std::uint64_t{item->City.idCount} + 7) / 8;
      if (item->City.bitmapOffset != 0 && bitmapBytes != 0) {
        UsTableView::ReadByteRange(m_pBlockCache, m_usTables.Table(UsTableRoles::kDataTable),
                                   item->City.bitmapOffset, bitmapBytes, item->CityBitmap);
      }
      // With a single id, only the top bit of the first byte matters. ByteCount is tested first
      // because the bitmap may not have been read.
      const bool onlyIdPreferred = item->City.idCount == 1 && item->CityBitmap.ByteCount != 0 &&
                                   (item->CityBitmap.First[0] & 0x80) != 0;
      if (onlyIdPreferred || IsPreferredZipCityPair(p.Standard.Zip, p.Parsed.City)) {
        f[kPreferredCity] = 1;
      }
      AppendHostIds(*item, item->CityIds);
      r = true;
      // A city whose only id is also the first id of item 0, the ZIP item, leaves nothing for
      // further forms to settle, so the walk ends.
      if (m_bZipFound != 0 && item->CandidateIds.Count() == 1 && m_workItems.Count() > 0 &&
          m_workItems[0]->CandidateIds.Count() > 0 &&
          item->CandidateIds[0] == m_workItems[0]->CandidateIds[0]) {
        return true;
      }
    }
    if (k == 1 && foundFirst && m_workItems.Count() != 0 && f[kPreferredCity] != 0) return r;
  }
}

bool CassMatcher::SearchByZipAndCity(CassProcessor& p, std::uint8_t mode) {
  // The ZIP must be seeded first: the code below expects it at position 0 and the city at 1, and
  // SeedFromCity reads m_bZipFound. Both results are ignored, since the keys tell what was found.
  SeedFromZip(p);
  SeedFromCity(p, 0);
  CassCandidate& first = *p.Candidates[0];
  std::uint8_t* f = first.MatchFlags;
  const std::uint64_t total = m_workItems.Count();
  m_stMark = total;
  std::int64_t e = static_cast<std::int64_t>(total) - 1;
  if (m_ulCityKey == 0 && m_ulZipKey == 0) return false;
  bool r = false;
  auto evaluate = [&](std::int64_t from, std::int64_t to, std::uint8_t itemMode) {
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i <= to; ++i) {
      if (static_cast<std::uint64_t>(i) >= m_workItems.Count()) break;
      // The call stands left of ||, so every item in the range is evaluated even after one has
      // succeeded.
      r = EvaluateWorkItem(p, m_workItems[i]->CandidateIds, static_cast<std::uint64_t>(i),
                           itemMode) ||
          r;
    }
  };
  bool pairDone = false;
  if (m_ulCityKey != 0 && m_ulZipKey != 0 && m_workItems.Count() >= 2) {
    CassWorkItem& zipItem = *m_workItems[0];
    CassWorkItem& cityItem = *m_workItems[1];
    ZBRL::GrowableBuffer<std::uint32_t> common(m_pAllocator, 1);
    // Compares the id blocks as stored, not CandidateIds. Without a common id pairDone stays
    // false, and the city and ZIP items are evaluated separately further down.
    IntersectIdLists(common, zipItem.ZipIds.First, zipItem.ZipIds.Count(), cityItem.CityIds.First,
                     cityItem.CityIds.Count());
    if (common.Count() == 0) {
      f[kZipCityAgree] = 0;
    } else {
      if (mode == 1) {
        CassWorkItem* merged = TakeItem(m_workItems, kWorkItemMerged);
        // Fetched again after TakeItem, so the copying does not rely on references taken before
        // the list grew.
        CassWorkItem& z = *m_workItems[0];
        CassWorkItem& c = *m_workItems[1];
        merged->City = c.City;
        merged->CityKeyIndex = c.CityKeyIndex;
        merged->CityAlternative = c.CityAlternative;
        merged->Zip = z.Zip;
        merged->ZipKeyIndex = z.ZipKeyIndex;
        merged->ZipFoundMark = z.ZipFoundMark;
        CopyIds(merged->CityIds, c.CityIds);
        CopyIds(merged->ZipIds, z.ZipIds);
        for (std::uint64_t i = 0; i < common.Count(); ++i) merged->CandidateIds.Append(&common[i]);
      } else {
        // With two seeded items e becomes 0 here and last is 1. In mode 1 e stays 1, the merged
        // item stands at 2, and only that one is evaluated.
        e = static_cast<std::int64_t>(total) - 2;
      }
      m_stMark = m_workItems.Count();
      f[kZipCityAgree] = 1;
      f[kZipCityPairKnown] = IsKnownZipCityPair(p.Parsed.Zip, p.Parsed.City) ? 1 : 0;
      // Second try with the standard forms. The two cities are equal at this point, so only a
      // different ZIP form can change the answer.
      if (p.LocalityLevelScope != 0 && p.Parsed.City.Equals(p.Standard.City) &&
          f[kZipCityPairKnown] == 0) {
        f[kZipCityPairKnown] = IsKnownZipCityPair(p.Standard.Zip, p.Standard.City) ? 1 : 0;
      }
      const std::int64_t last = static_cast<std::int64_t>(m_stMark) - 1;
      if (mode == 1) {
        evaluate(e + 1, last, 1);
      } else {
        // Starting at e + 1 leaves out the item before the last, so with two items only the city
        // is evaluated. The ZIP item joins in only when the city's first form matched under its
        // state key and the ZIP is not of kind 3.
        const bool fromNext = f[kCityByStateKey] == 0 || f[kCityLaterAlternative] != 0 ||
                              f[kZipKind3] != 0;
        evaluate(fromNext ? e + 1 : e, last, 0);
      }
      pairDone = true;
    }
  }
  if (!pairDone) {
    if (!Empty(p.Parsed.City)) {
      // Skips the ZIP item at position 0, which has its own call below. With a ZIP item alone, s
      // is 1 and e is 0, so nothing runs here.
      const std::int64_t s = m_ulZipKey != 0 ? 1 : 0;
      if (mode == 1) {
        evaluate(s, e, 1);
      } else if (m_ulCityAlternative != 0 || m_bZipFound != 0) {
        evaluate(s, e, 0);
      }
    }
    if (!Empty(p.Parsed.Zip)) {
      evaluate(0, 0, mode);
    } else if (Empty(p.Parsed.City)) {
      return false;
    }
  }
  if (!r || m_workItems.Count() == 0) return false;
  if (mode == 1) f[kExactPassProducedWork] = 1;
  return true;
}

}  // namespace QV
