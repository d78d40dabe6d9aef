// JapanNameLists: building and releasing the two lists (see JapanNameLists.h).
#include "lexicon/JapanNameLists.h"

#include <cstring>
#include <new>

namespace QV {

namespace {

// The names of Japan and of Japanese places, in ISO-8859-1 ("\xD3" is Ó,
// "\xC3" Ã; the character references are literal text).
constexpr const char* kJapanNameTexts[] = {
    "JPN",    "JP-",    "JP",         "JAPAN",    "JAPONIA",  "JAPON",   "IAPONIA",
    "NIHON",  "NIPPON", "NIPON",      "EL JAP\xD3N", "JAP\xD3N", "JAP\xC3O", "JAPANI",
    "AL-YAABAAN", "GIAPPONE", "GIAPONE", "NICHIHON", "HIHON", "&#26085; &#26412;",
    "&#26085;&#26412;"};
constexpr const char* kJapanPlaceTexts[] = {
    "JPN",   "JP-",  "JAPAN",     "JAPON",    "NIHON",    "NIPPON", "NIPON",
    "GIAPONE", "TOKIO", "TOKYO-TO", "TOKYO",  "OSAKA",    "KOBE",   "HIROSHIMA",
    "NAGASAKI", "SHIZUOKA", "NAGANO", "KYOTO", "KIOTO"};
static_assert(sizeof kJapanNameTexts / sizeof kJapanNameTexts[0] == JapanNameLists::kNameCount);
static_assert(sizeof kJapanPlaceTexts / sizeof kJapanPlaceTexts[0] == JapanNameLists::kPlaceCount);

// Builds entry k of a list of `count` texts, the end marker past them.
void BuildEntry(void* place, std::size_t k, const char* const* texts, std::size_t count,
                ZBRL::Allocator* allocator) {
  if (k == count) {
    new (place) UniString(allocator);
    return;
  }
  const char* text = texts[k];
  new (place) UniString(UniString::ConstructFromCountedText(
      allocator, text, static_cast<std::uint32_t>(std::strlen(text)),
      kCharsetLatin1));
}

// Zero-filled static storage: no constructor or destructor of its own runs.
constinit JapanNameLists s_program{};

}  // namespace

void JapanNameLists::Construct(ZBRL::Allocator* allocator) {
  ZBRL::Allocator* a = allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator();
  m_names.Construct([a](void* place, std::size_t k) {
    BuildEntry(place, k, kJapanNameTexts, kNameCount, a);
  });
  try {
    m_places.Construct([a](void* place, std::size_t k) {
      BuildEntry(place, k, kJapanPlaceTexts, kPlaceCount, a);
    });
  } catch (...) {
    m_names.Destroy();
    throw;
  }
}

void JapanNameLists::Destroy() noexcept {
  m_places.Destroy();
  m_names.Destroy();
}

JapanNameLists& ProgramJapanNameLists() { return s_program; }

}  // namespace QV
