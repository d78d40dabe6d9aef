// Putting the street and organisation texts of an element block back in
// order: reversed to top-to-bottom order, packed, landmarks separated.

#include "altengine/FreeformPreparation.h"

namespace QV {

namespace {

// The slot-1 texts of alternatives 1 to the count (at most eight).
struct MainTexts {
  // Entry 0 stays unused so that subscripts equal alternative numbers. That leaves room for seven
  // texts, so a count of eight or more is cut to 7.
  explicit MainTexts(const FreeformElementBlock& block, ZBRL::Allocator* allocator)
      : count(block.Count() < 8 ? block.Count() : 7) {
    for (std::uint64_t a = 1; a <= count; ++a) texts[a] = UniString(allocator, block.Text(a, 1));
  }
  std::uint64_t count;
  UniString texts[8];
};

// Closes gaps in slot 1 without changing the order: "A", "", "B" becomes "A", "B" with a count of
// 2. Other slots are not moved.
void Pack(FreeformElementBlock& block, ZBRL::Allocator* allocator) {
  if (block.Count() == 0) return;
  const MainTexts copies(block, allocator);
  std::uint64_t j = 0;
  for (std::uint64_t a = 1; a <= copies.count; ++a) {
    if (!copies.texts[a].IsEmpty()) block.PutText(++j, 1, copies.texts[a]);
  }
  const UniString empty(allocator);
  // The vacated tail is blanked while the old count still holds, before SetCount lowers it.
  for (std::uint64_t a = j + 1; a <= copies.count; ++a) block.PutText(a, 1, empty);
  block.SetCount(j);
}

}  // namespace

void FreeformPreparation::ReverseStreets() {
  FreeformElementBlock& streets = m_pCandidates->m_Input.m_Street;
  if (streets.Count() < 2) return;
  const MainTexts copies(streets, m_pAllocator);
  for (std::uint64_t j = 1; j <= copies.count; ++j) {
    // Reads from the copies because the first write already replaces a text needed later. With
    // three streets, position 1 takes text 3 and position 3 takes text 1.
    streets.PutText(j, 1, copies.texts[copies.count + 1 - j]);
  }
}

void FreeformPreparation::PackStreets() { Pack(m_pCandidates->m_Input.m_Street, m_pAllocator); }

void FreeformPreparation::PackOrganizations(std::uint64_t k) {
  // Candidates are numbered from 0 here, unlike the alternatives inside a block.
  if (k >= m_pCandidates->CandidateCount()) return;
  Pack(m_pCandidates->Candidate(k).m_Elements.m_Organization, m_pAllocator);
}

void FreeformPreparation::SeparateLandmarks() {
  FreeformElementBlock& streets = m_pCandidates->m_Input.m_Street;
  if (streets.Count() < 2) return;
  const MainTexts copies(streets, m_pAllocator);
  std::uint64_t landmarks = 0;
  std::uint64_t others = 0;
  UniString probe(m_pAllocator);
  for (std::uint64_t a = 1; a <= copies.count; ++a) {
    probe.Assign(copies.texts[a]);
    // The test gets the probe, so the stored text is the unaltered copy.
    if (m_Keywords.IsLandmarkLine(probe)) {
      streets.PutText(++landmarks, 4, copies.texts[a]);
    } else {
      streets.PutText(++others, 1, copies.texts[a]);
    }
  }
  // Landmarks and streets are numbered separately and share alternatives. Two streets and one
  // landmark give a count of 2, with the landmark in slot 4 of alternative 1.
  const std::uint64_t m = landmarks > others ? landmarks : others;
  const UniString empty(m_pAllocator);
  for (std::uint64_t a = m + 1; a <= copies.count; ++a) streets.PutText(a, 1, empty);
  streets.SetCount(m);
}

}  // namespace QV
