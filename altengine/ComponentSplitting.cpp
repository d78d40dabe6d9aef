// Building and sub-building values cut into their components, and locality
// and province alternatives that repeat the one before them.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// The next part of t (before its first comma; t keeps the rest).
UniString TakePart(UniString& t, bool trim) {
  // The rest left in t is what the callers test to see whether this part was the last.
  UniString part = UniString::TakeHeadAt(',', t);
  if (trim) part.TrimIfSpaced();
  return part;
}

}  // namespace

// Returns true only when alternative a was removed. The later ones have then moved down, so a now
// names the next value and has to be looked at again before going on.
bool FreeformPreparation::SplitBuildingComponents(std::uint64_t a) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& set = work.m_Input;
  FreeformElementBlock& buildings = set.m_Building;
  UniString t(m_pAllocator, buildings.Text(a, 1));
  if (t.IsEmpty()) return false;
  if (work.m_bLinesNormalised == 0) NormalizeLine(t, 0);
  // Semicolons and dots become commas, and a comma is set after ST, so that one cut at commas
  // finds every part. MG ST ROSE HOUSE falls into MG ST and ROSE HOUSE.
  ReplaceAscii(t, ";", ",");
  ReplaceAscii(t, ".", ",");
  ReplaceAscii(t, " ST ", " ST, ");
  ReplaceAscii(t, " St ", " St, ");
  t.TrimIfSpaced();
  RewriteBuildingWords(t);
  // An empty part ends the loop below, so A,,B must become A,B or B would be lost.
  t.CollapseRuns(',');

  // Called after the part is added. The status digit is the given value for the first alternative
  // of a block and one more for later ones, such as 14 and then 15 for sub-buildings.
  const auto digit = [&](const FreeformElementBlock& block, std::uint32_t first) {
    work.m_StatusCodes.SetDigit2(block.Count() <= 1 ? first : first + 1, 8);
  };
  bool moved = false;
  bool placed = false;
  // Every round takes one part off t, so the loop ends.
  for (UniString p = TakePart(t, false); !p.IsEmpty(); p = TakePart(t, true)) {
    const bool last = t.IsEmpty();
    // The building test takes precedence: a part that passes it stays here even if it would also
    // pass as a street, sub-building or number.
    const bool building = Holds(&FreeformKeywordTests::IsBuildingLine, p);
    bool movedAway = true;
    if (!building && Holds(&FreeformKeywordTests::IsStreetLine, p)) {
      if (set.m_Street.AddAlternativeChecked(p, false, 1)) {
        moved = true;
        // Count() names the alternative just added, so the house number is split from the new
        // street and not from an earlier one.
        UniString street(m_pAllocator, set.m_Street.Text(set.m_Street.Count(), 1));
        m_Keywords.SplitStreetHouseNumber(street, set.m_Street.Count(), work);
      }
    } else if (!building && Holds(&FreeformKeywordTests::IsSubBuildingLine, p)) {
      set.m_SubBuilding.AddAlternativeChecked(p, false, 1);
      digit(set.m_SubBuilding, 14);
      moved = true;
    } else if (!building && set.m_HouseNumber.Count() == 0 &&
               Holds(&FreeformKeywordTests::IsNewNumberLine, p)) {
      set.m_HouseNumber.AddAlternativeChecked(p, false, 1);
      digit(set.m_HouseNumber, 8);
      moved = true;
    } else {
      movedAway = false;
      // The first part that stays overwrites alternative a, and later ones become new
      // alternatives. A value of one part with nothing moved is not written back, so the stored
      // text keeps its given form.
      if (placed) {
        buildings.AddAlternativeChecked(p, false, 1);
        digit(buildings, 12);
      } else if (!last || moved) {
        buildings.PutText(a, 1, p);
        placed = true;
      }
      if (set.m_HouseNumber.Count() == 0 && set.m_Street.Count() != 0) {
        m_Keywords.SplitBuildingHouseNumber(a, work);
      }
    }
    if (movedAway && last && !placed) {
      // The whole value went elsewhere: this alternative goes, the later ones
      // move down.
      buildings.RemoveAlternative(a);
      return true;
    }
  }
  return false;
}

// Works like SplitBuildingComponents with the same meaning of the result, but dots do not separate
// parts and no status digits are set.
bool FreeformPreparation::SplitSubBuildingComponents(std::uint64_t a) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& set = work.m_Input;
  FreeformElementBlock& subBuildings = set.m_SubBuilding;
  UniString t(m_pAllocator, subBuildings.Text(a, 1));
  if (t.IsEmpty()) return false;
  if (work.m_bLinesNormalised == 0) NormalizeLine(t, 0);
  ReplaceAscii(t, ";", ",");
  RewriteBuildingWords(t);
  t.CollapseRuns(',');

  bool moved = false;
  bool placed = false;
  for (UniString p = TakePart(t, false); !p.IsEmpty(); p = TakePart(t, false)) {
    const bool last = t.IsEmpty();
    const bool building = Holds(&FreeformKeywordTests::IsBuildingLine, p);
    bool movedAway = true;
    // A part that passes both tests stays a sub-building; only a pure building part moves to the
    // buildings.
    if (building && !Holds(&FreeformKeywordTests::IsSubBuildingLine, p)) {
      // The part counts as moved only if it could be stored.
      if (IsStorableText(p)) {
        set.m_Building.AddAlternative(p, 1, false, 1, false);
        moved = true;
      }
    } else if (!building && set.m_HouseNumber.Count() == 0 &&
               Holds(&FreeformKeywordTests::IsNewNumberLine, p)) {
      set.m_HouseNumber.AddAlternativeChecked(p, false, 1);
      moved = true;
    } else {
      movedAway = false;
      if (placed) {
        subBuildings.AddAlternativeChecked(p, false, 1);
      } else if (!last || moved) {
        subBuildings.PutText(a, 1, p);
        placed = true;
      }
      m_Keywords.SplitSubBuildingHouseNumber(a, work);
    }
    if (movedAway && last && !placed) {
      subBuildings.RemoveAlternative(a);
      return true;
    }
  }
  return false;
}

namespace {

// Keeps the slot-1 texts that do not repeat the text the alternative before
// held; the repeats go to slot 2 of new residue alternatives.
void MoveRepeated(FreeformElementBlock& block, FreeformElementBlock& residues,
                  ZBRL::Allocator* allocator, const FreeformPreparation& engine) {
  // The copies are numbered from 1 in an array of 8, so at most 7 alternatives are handled. Fewer
  // than two cannot repeat.
  const std::uint64_t count = block.Count() < 8 ? block.Count() : 7;
  if (count < 2) return;
  UniString texts[8];
  // All texts are copied before any is written, because the kept ones move down into places that
  // are still to be compared.
  for (std::uint64_t n = 1; n <= count; ++n) texts[n] = UniString(allocator, block.Text(n, 1));
  std::uint64_t k = 0;
  for (std::uint64_t n = 1; n <= count; ++n) {
    if (texts[n].IsEmpty()) continue;
    // Compared with the original neighbour, not the last one kept: A, A, B, A leaves A, B, A and
    // sends one A to the residue. An empty text in between keeps two equal ones from counting as a
    // repeat.
    if (n >= 2 && engine.IsSameText(texts[n], texts[n - 1])) {
      residues.AddAlternative(texts[n], 1, false, 2, true);
      continue;
    }
    ++k;
    block.PutText(k, 1, texts[n]);
  }
  block.SetCount(k);
  const UniString empty(allocator);
  // The places above the new count are emptied so that no moved text lingers there.
  for (std::uint64_t a = k + 1; a <= count; ++a) block.PutMainText(a, empty);
}

}  // namespace

void FreeformPreparation::MoveRepeatedLocalities() {
  MoveRepeated(m_pCandidates->m_Input.m_Locality, m_pCandidates->m_Input.m_Residue, m_pAllocator,
               *this);
}

void FreeformPreparation::MoveRepeatedProvinces() {
  MoveRepeated(m_pCandidates->m_Input.m_Province, m_pCandidates->m_Input.m_Residue, m_pAllocator,
               *this);
}

}  // namespace QV
