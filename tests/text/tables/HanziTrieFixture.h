// A small Chinese word dictionary for tests, laid out as the generator lays
// out the built-in one: header, entry records, reading pool, and the nodes in
// order of word length and then of units, each 8 bytes.

#ifndef QV_TESTS_TEXT_TABLES_HANZITRIEFIXTURE_H
#define QV_TESTS_TEXT_TABLES_HANZITRIEFIXTURE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace QV::HanziTrieFixture {

struct Word {
  std::u16string text;
  std::uint32_t wordClass = 0;
  std::string reading;  // "" or pinyin with a tone digit after each syllable
};

inline void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

// The bytes of a dictionary of `words`; `nodeCount` overrides the node count
// written in the header (to make bad data).
inline std::vector<unsigned char> Build(const std::vector<Word>& words,
                                        std::int64_t nodeCount = -1) {
  auto shorter = [](const std::u16string& a, const std::u16string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::map<std::u16string, std::uint32_t, decltype(shorter)> nodes(shorter);  // prefix -> entry
  std::vector<std::uint32_t> records = {0, 0, 0};
  std::string pool(1, '\0');
  for (const Word& w : words) {
    for (std::size_t i = 1; i < w.text.size(); ++i) nodes.emplace(w.text.substr(0, i), 0);
    std::uint32_t offset = 0;
    if (!w.reading.empty()) {
      offset = static_cast<std::uint32_t>(pool.size());
      pool += w.reading + '\0';
    }
    records.insert(records.end(), {w.wordClass, 1, offset});
    nodes[w.text] = static_cast<std::uint32_t>(records.size() / 3 - 1);
  }
  while (pool.size() % 4 != 0) pool += '\0';
  std::map<std::u16string, std::uint32_t> index;
  std::uint32_t firstLevel = 0, i = 0;
  for (const auto& [prefix, entry] : nodes) {
    index[prefix] = i++;
    if (prefix.size() == 1) ++firstLevel;
  }
  std::vector<std::uint32_t> firstChild(nodes.size(), 0), childCount(nodes.size(), 0);
  for (const auto& [prefix, entry] : nodes) {
    if (prefix.size() < 2) continue;
    const std::uint32_t parent = index[prefix.substr(0, prefix.size() - 1)];
    if (childCount[parent]++ == 0) firstChild[parent] = index[prefix];
  }
  std::vector<unsigned char> b = {'Q', 'V', 'H', 'Z'};
  const std::uint32_t count =
      nodeCount < 0 ? static_cast<std::uint32_t>(nodes.size()) : static_cast<std::uint32_t>(nodeCount);
  for (std::uint32_t v : {2u, count, firstLevel, static_cast<std::uint32_t>(records.size() / 3),
                          static_cast<std::uint32_t>(pool.size()), 0u, 0u}) {
    Put32(b, v);
  }
  for (std::uint32_t v : records) Put32(b, v);
  b.insert(b.end(), pool.begin(), pool.end());
  i = 0;
  for (const auto& [prefix, entry] : nodes) {
    const std::uint32_t unitAndCount = prefix.back() | childCount[i] << 16;
    Put32(b, unitAndCount);
    Put32(b, firstChild[i] | entry << 20);
    ++i;
  }
  return b;
}

}  // namespace QV::HanziTrieFixture

#endif  // QV_TESTS_TEXT_TABLES_HANZITRIEFIXTURE_H
