// The small word tables of the line splitter, with their screened lookup.
//
// A ProcessorWordSet lists words; a ProcessorWordMap lists (key, value)
// pairs. Each carries screens derived from its entries (first and second
// letters, lengths) that reject almost every word before an entry is
// compared. A lookup answers the position of the entry in table order.
//
// Lookup of a word: R is the word trimmed to word characters at both ends
// (letters, digits, "_", "#", "$", "%", 0xA7; a two-character "C.", "C/" or
// "C\" stays as it is), Q the word with every "." read as a blank, trimmed
// the same way; an entry matches when it equals R or Q.
//
// Constant data: any number of threads may look up at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QV {

namespace ProcessorWordScreens {

// The screens of a list of keys: 256-bit sets of first and second letters
// and of lengths (keys longer than 255 bytes are not allowed).
struct Screens {
  std::array<std::uint64_t, 4> firstLetters{};
  std::array<std::uint64_t, 4> secondLetters{};
  std::array<std::uint64_t, 4> lengths{};
  std::uint32_t minLength = 0xFFFFFFFF;
  std::uint32_t maxLength = 0;
};

constexpr void Set(std::array<std::uint64_t, 4>& bits, std::size_t b) {
  bits[b >> 6] |= std::uint64_t{1} << (b & 63);
}

constexpr Screens Add(Screens s, std::string_view key) {
  if (key.empty() || key.size() > 255) throw "keys are 1 to 255 bytes";
  Set(s.firstLetters, static_cast<unsigned char>(key[0]));
  if (key.size() >= 2) Set(s.secondLetters, static_cast<unsigned char>(key[1]));
  Set(s.lengths, key.size());
  if (key.size() < s.minLength) s.minLength = static_cast<std::uint32_t>(key.size());
  if (key.size() > s.maxLength) s.maxLength = static_cast<std::uint32_t>(key.size());
  return s;
}

// Position of the matching key among `keys` (stride apart), or -1.
int Find(const Screens& screens, const std::string_view* keys, std::size_t count,
         std::size_t stride, std::string_view word);

}  // namespace ProcessorWordScreens

template <std::size_t N>
struct ProcessorWordSet {
  constexpr explicit ProcessorWordSet(const std::array<std::string_view, N>& entries)
      : m_papEntries(entries) {
    for (std::string_view e : entries) screens = ProcessorWordScreens::Add(screens, e);
  }
  // Position of the entry the word matches, or -1 (also for an empty word).
  int Find(std::string_view word) const {
    return ProcessorWordScreens::Find(screens, m_papEntries.data(), N, 1, word);
  }
  std::array<std::string_view, N> m_papEntries;
  ProcessorWordScreens::Screens screens;
};

template <std::size_t N>
struct ProcessorWordMap {
  // Pairs flattened: key, value, key, value, ...
  constexpr explicit ProcessorWordMap(const std::array<std::string_view, 2 * N>& pairs)
      : m_papEntries(pairs) {
    for (std::size_t i = 0; i < N; ++i) screens = ProcessorWordScreens::Add(screens, pairs[2 * i]);
  }
  // Position of the pair whose key the word matches, or -1.
  int Find(std::string_view word) const {
    return ProcessorWordScreens::Find(screens, m_papEntries.data(), N, 2, word);
  }
  std::string_view Key(int i) const { return m_papEntries[2 * static_cast<std::size_t>(i)]; }
  std::string_view Value(int i) const { return m_papEntries[2 * static_cast<std::size_t>(i) + 1]; }
  std::array<std::string_view, 2 * N> m_papEntries;
  ProcessorWordScreens::Screens screens;
};

extern const ProcessorWordSet<16> s_kPassThroughWords;
extern const ProcessorWordSet<5> s_kNoSplitWords;
extern const ProcessorWordSet<24> s_kSpanishStreetTypes;
extern const ProcessorWordSet<8> s_kStreetTypeWords;
extern const ProcessorWordSet<34> s_kUnitWords;
extern const ProcessorWordMap<2> s_kCommonsLongToShort;
extern const ProcessorWordMap<2> s_kCommonsShortToLong;

}  // namespace QV
