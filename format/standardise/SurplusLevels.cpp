// Regrouping of parsed results: surplus Locality and Province entries of one
// level move to Residue entries.
#include <array>
#include <cstdint>
#include <vector>

#include "format/standardise/ResultStandardizer.h"
#include "model/ElementItemList.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

constexpr std::uint32_t kResidueLevel = 0x80000000u;
// The record shows at most six Residue entries: a seventh would be hidden.
constexpr std::uint64_t kResidueRoom = 6;

// The slot 0-5 of the lowest of the six level bits; 0 without any.
std::uint32_t LevelSlot(std::uint32_t flags) {
  for (std::uint32_t slot = 0; slot < 6; ++slot)
    if (flags & (1u << slot)) return slot;
  return 0;
}

// The indexes, in record order, of the entries whose level was seen before.
template <typename LevelOf>
std::vector<std::uint64_t> SurplusEntries(std::uint64_t count, LevelOf levelOf) {
  std::array<std::uint8_t, 6> seen{};
  std::vector<std::uint64_t> surplus;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint8_t& n = seen[LevelSlot(levelOf(i))];
    if (n != 0 && n != 255) surplus.push_back(i);
    if (n != 255) ++n;
  }
  return surplus;
}

// The non-empty texts of `lists` joined by single-blank items.
template <typename ListOf>
void CollectTexts(ElementItemList& out, const int (&lists)[3], ListOf listOf) {
  const UniString blank = UniString::ConstructFromTextWithAllocator(out.GetAllocator(), " ",
                                                                    kCharsetLatin1);
  for (int e : lists) {
    UniString text = listOf(e).JoinText();
    if (text.IsEmpty()) continue;
    if (out.Count() != 0) out.AppendValue(blank, 0, 0);
    out.AppendValue(text, 0, 0);
  }
}

}  // namespace

void ResultStandardizer::MoveSurplusLevelsToResidue() {
  if (m_record == nullptr) return;
  AddressRecord& r = *m_record;

  const std::uint64_t localities = r.GetLocalityCount();
  if (localities > 1) {
    static constexpr int kLists[3] = {1, 6, 9};
    std::vector<std::uint64_t> moved;
    for (std::uint64_t i :
         SurplusEntries(localities, [&](std::uint64_t k) { return r.GetLocalityLevelFlags(k); })) {
      if (r.GetResidueCount() >= kResidueRoom) break;
      ElementItemList texts(m_allocator);
      CollectTexts(texts, kLists, [&](int e) -> const ElementItemList& {
        return r.GetLocalityElementList(i, e);
      });
      r.AddResidueEntry(kResidueLevel, 0);
      r.SetLastResidueElementList(0, texts);
      moved.push_back(i);
    }
    // A moved entry left in place would be read twice: once as Locality and
    // once as Residue. Remove them from the last, so indexes stay valid.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) r.RemoveLocalityEntry(*it);
  }

  const std::uint64_t provinces = r.GetProvinceCount();
  if (provinces > 1) {
    static constexpr int kLists[3] = {1, 3, 2};
    for (std::uint64_t i :
         SurplusEntries(provinces, [&](std::uint64_t k) { return r.GetProvinceLevelFlags(k); })) {
      if (r.GetResidueCount() >= kResidueRoom) break;
      ElementItemList texts(m_allocator);
      CollectTexts(texts, kLists, [&](int e) -> const ElementItemList& {
        return r.GetProvinceElementList(i, e);
      });
      r.AddResidueEntry(kResidueLevel, 0);
      r.SetLastResidueElementList(0, texts);
      r.DropProvinceEntry(i);
    }
    r.RemoveProvinceEntriesWithoutLevel();
  }
}

}  // namespace QV
