// QV_ConstRefUniStrings: building and releasing the 610 constant strings.
#include "text/constants/ConstRefUniStrings.h"

#include <new>

namespace QV {

namespace {

// Builds the string that `entry` says at `place`. A list slot is built empty
// here and filled once every slot exists.
void BuildSlot(void* place, const ConstStringEntry& entry, ZBRL::Allocator* allocator) {
  if (entry.element >= 0) {
    new (place) UniString(allocator);
    return;
  }
  switch (entry.source) {
    case ConstStringSource::kOneUnit:
      // The unit and its class flags are stored directly; no decoder runs.
      new (place) UniString(
          UniString::ConstructFromUnitsCountedWithAllocator(allocator, entry.value.data(), 1));
      return;
    case ConstStringSource::kLatin1Text:
      new (place) UniString(UniString::ConstructFromCountedText(
          allocator, entry.text8.data(), static_cast<std::uint32_t>(entry.text8.size()),
          kCharsetLatin1));
      return;
    case ConstStringSource::kUtf8Text:
      // The UTF-8 decoder sizes its buffer at one unit per byte, which would
      // put kana texts of 8 to 11 characters (274, 279, 604) on the heap;
      // every value of up to 23 units belongs in the inline buffer. The
      // table's units are the decoding of its UTF-8 text, so they are taken
      // as they are.
      new (place) UniString(UniString::ConstructFromUnitsCountedWithAllocator(
          allocator, entry.value.data(), static_cast<std::uint32_t>(entry.value.size())));
      return;
    case ConstStringSource::kUtf16Units:
      new (place) UniString(UniString::ConstructFromUnitsWithAllocator(
          allocator, entry.value.data(), kCharsetUtf16,
          static_cast<std::int32_t>(entry.value.size())));
      return;
    case ConstStringSource::kSlotCopy:
    case ConstStringSource::kListEnd:
      break;
  }
  // Only list slots copy another slot or stay empty.
  new (place) UniString(allocator);
}

}  // namespace

void QV_ConstRefUniStrings::Construct(ZBRL::Allocator* allocator) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  m_slots.Construct([allocator](void* place, std::size_t position) {
    BuildSlot(place, kConstStringTable[position], allocator);
  });

  // Fill the lists in index order. A list entry is assigned from a
  // temporary string (destroyed right after), from an earlier slot, or from
  // an empty string (the end mark).
  try {
    for (std::size_t p = 0; p < kCount; ++p) {
      const ConstStringEntry& entry = kConstStringTable[p];
      if (entry.element < 0) continue;
      UniString& slot = m_slots[p];
      switch (entry.source) {
        case ConstStringSource::kLatin1Text:
        case ConstStringSource::kUtf8Text: {
          const UniString word = UniString::ConstructFromCountedText(
              allocator, entry.text8.data(), static_cast<std::uint32_t>(entry.text8.size()),
              entry.source == ConstStringSource::kUtf8Text ? kCharsetUtf8 : kCharsetLatin1);
          slot.AssignOrClear(word);
          break;
        }
        case ConstStringSource::kSlotCopy:
          slot.AssignOrClear(m_slots[static_cast<std::size_t>(entry.copyOf)]);
          break;
        case ConstStringSource::kListEnd:
        case ConstStringSource::kOneUnit:
        case ConstStringSource::kUtf16Units:
          slot.AssignOrClear(EmptyUniString);
          break;
      }
    }
  } catch (...) {
    m_slots.Destroy();
    throw;
  }
}

void QV_ConstRefUniStrings::Destroy() noexcept { m_slots.Destroy(); }

}  // namespace QV
