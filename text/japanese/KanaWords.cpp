// The kana word trie, its lookups and the kana-list rewrites (see
// KanaWords.h).

#include "text/japanese/KanaWords.h"

#include <array>

#include "text/LittleEndianBytes.h"
#include "text/japanese/FullWidthKatakana.h"

extern "C" {
// The generated trie and romanisation table, linked by KanaWordsData.cpp.
extern const unsigned char qv_kana_words_data[];
extern const unsigned char qv_kana_words_data_end[];
}

namespace QV {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kNodeHead = 5;

// The built-in blob unpacked once: the trie is used in place, the offset
// tables and the romanisation table are copied out of it.
struct BuiltinTables {
  const std::uint8_t* trie = nullptr;
  std::size_t trieSize = 0;
  std::array<std::uint32_t, KanaWordTrie::kRootCount> roots{};
  std::array<std::uint32_t, KanaWordTrie::kPairRootCount> pairRoots{};
  std::array<std::uint16_t, kKanaRomajiCodes> romajiIndex{};
  std::array<std::uint16_t, 2048> romaji{};
  std::size_t romajiUnits = 0;

  BuiltinTables() {
    const unsigned char* data = qv_kana_words_data;
    const std::size_t size = static_cast<std::size_t>(qv_kana_words_data_end - qv_kana_words_data);
    if (size < kHeaderSize || data[0] != 'Q' || data[1] != 'V' || data[2] != 'K' ||
        data[3] != 'W' || Read32(data + 4) != kVersion)
      return;
    const std::size_t trieBytes = Read32(data + 8);
    const std::size_t units = Read32(data + 12);
    const std::size_t padded = (trieBytes + 3) / 4 * 4;
    const std::size_t need = kHeaderSize + padded + 4 * (roots.size() + pairRoots.size()) +
                             2 * (romajiIndex.size() + units);
    if (need > size || units > romaji.size()) return;
    const unsigned char* p = data + kHeaderSize + padded;
    for (auto& r : roots) r = Read32(p), p += 4;
    for (auto& r : pairRoots) r = Read32(p), p += 4;
    for (auto& r : romajiIndex) r = Read16(p), p += 2;
    for (std::size_t i = 0; i < units; ++i) romaji[i] = Read16(p + 2 * i);
    for (const std::uint16_t start : romajiIndex) {
      if (start + 3u > units) return;  // counts and a default at least
    }
    trie = data + kHeaderSize;
    trieSize = trieBytes;
    romajiUnits = units;
  }
};

const BuiltinTables& Tables() {
  static const BuiltinTables tables;
  return tables;
}

// The kana code of the character at `text` with a following sound mark
// composed into it when the kana has that form; `units` receives the text
// units taken (1 or 2). 0 when the character has no code.
std::uint32_t KanaAt(const char16_t* text, std::uint32_t& units) {
  units = 1;
  const std::uint32_t code = KanaCodeOf(text[0]);
  if (code == 0 || text[1] == 0) return code;
  const std::uint32_t folded = ComposedKanaCode(code, text[1]);
  if (folded == 0) return code;
  units = 2;
  return folded;
}

// Reading a kana-code list: an entry that does not lie wholly inside the
// stream's units counts as the list's end.
struct KanaList {
  char16_t* data;
  std::uint64_t start;
  std::uint64_t count;
  bool Has(std::uint64_t e) const { return start + 3 * e + 3 <= count; }
  std::uint32_t Code(std::uint64_t e) const { return Has(e) ? data[start + 3 * e] : 0; }
  std::uint16_t End(std::uint64_t e) const { return Has(e) ? data[start + 3 * e + 1] : 0; }
};

KanaList ListAt(TextCursorBuffer& stream) {
  return KanaList{stream.Begin(), stream.Position(), stream.Count()};
}

// The romaji of a record's text: its length unit, then the letters.
void WriteRomaji(char16_t* out, std::uint64_t& w, const std::uint16_t* text) {
  for (std::uint16_t i = 0; i < text[0]; ++i) out[w++] = static_cast<char16_t>(text[1 + i]);
}

// The last letter written, lengthened: O to Ō, U to Ū and, when `withA`,
// A to Ā. True when it changed.
bool Lengthen(char16_t* out, std::uint64_t from, std::uint64_t w, bool withA) {
  if (w <= from) return false;
  char16_t& last = out[w - 1];
  if (last == u'O') last = u'\u014C';
  else if (last == u'U') last = u'\u016A';
  else if (withA && last == u'A') last = u'\u0100';
  else return false;
  return true;
}

}  // namespace

KanaWordTrie::KanaWordTrie(const std::uint8_t* trie, std::size_t size, const std::uint32_t* roots,
                           const std::uint32_t* pairRoots)
    : m_trie(trie), m_size(trie == nullptr || roots == nullptr ? 0 : size), m_roots(roots),
      m_pairRoots(pairRoots) {}

const KanaWordTrie& KanaWordTrie::Builtin() {
  static const KanaWordTrie trie(Tables().trie, Tables().trieSize, Tables().roots.data(),
                                 Tables().pairRoots.data());
  return trie;
}

std::uint32_t KanaWordTrie::Root(std::uint32_t code) const {
  if (m_size == 0 || code == 0 || code > kRootCount) return 0;
  const std::uint32_t r = m_roots[code - 1];
  return r >= 3 && r + kNodeHead <= m_size ? r : 0;
}

std::uint32_t KanaWordTrie::PairRoot(std::uint32_t a, std::uint32_t b) const {
  if (m_size == 0 || a == 0 || a > 80 || b == 0 || b > 80) return 0;
  if (m_pairRoots == nullptr) return Root(a);
  const std::uint32_t r = m_pairRoots[(a - 1) * 81 + (b - 1)];
  return r >= 3 && r + kNodeHead <= m_size ? r : 0;
}

bool KanaWordTrie::ReadNode(std::uint32_t offset, Node& node) const {
  if (offset < 3 || static_cast<std::size_t>(offset) + kNodeHead > m_size) return false;
  const std::uint8_t* p = m_trie + offset;
  node.parent = static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  node.shared = p[3];
  node.labelLength = p[4];
  node.next = offset + kNodeHead + node.labelLength;
  if (node.next > m_size) return false;
  node.label = p + kNodeHead;
  return true;
}

namespace JapaneseNormalizer {

std::uint32_t FirstKanaCode(const char16_t* text) {
  if (text == nullptr || text[0] == 0) return 0;
  std::uint32_t units = 0;
  return KanaAt(text, units);
}

std::uint32_t MatchKanaLabel(const char16_t* text, const std::uint8_t* label, std::uint32_t n,
                             std::uint16_t& consumed) {
  consumed = 0;
  if (n == 0 || text == nullptr || text[0] == 0) return 0;
  std::uint32_t count = 0;
  std::uint32_t at = 0;
  while (count < n && text[at] != 0) {
    std::uint32_t units = 0;
    const std::uint32_t code = KanaAt(text + at, units);
    if (code == 0 || code != label[count]) break;
    ++count;
    at += units;
    consumed = static_cast<std::uint16_t>(at);
  }
  return count;
}

namespace {

// The walk below a node whose word matched `m` codes partly: its children
// of shared length m are compared in turn (`compare` answers how many label
// codes matched and advances its own position); a partly matching child
// becomes the current node. Returns the node found or 0.
template <typename Compare>
std::uint32_t WalkChildren(const KanaWordTrie& trie, std::uint32_t current, std::uint32_t m,
                           std::uint32_t from, Compare compare) {
  std::uint32_t o = from;
  KanaWordTrie::Node node;
  while (trie.ReadNode(o, node)) {
    if (node.parent < current) return 0;  // past the current node's subtree
    if (node.parent == current && node.shared <= m) {
      if (node.shared < m) return 0;
      const std::uint32_t k = compare(node);
      if (k == node.labelLength) return o;
      if (k > 0) {
        m += k;
        current = o;
      }
    }
    o = node.next;
  }
  return 0;
}

}  // namespace

std::uint32_t FindKanaWord(const char16_t* text, std::uint16_t& length, const KanaWordTrie& trie) {
  length = 0;
  const std::uint32_t root = trie.Root(FirstKanaCode(text));
  KanaWordTrie::Node node;
  if (root == 0 || !trie.ReadNode(root, node)) return 0;
  std::uint16_t consumed = 0;
  const std::uint32_t first = MatchKanaLabel(text, node.label, node.labelLength, consumed);
  if (first == node.labelLength) {
    length = consumed;
    return root;
  }
  if (first == 0) return 0;
  std::uint32_t at = consumed;
  std::uint32_t spanned = 0;
  const std::uint32_t found =
      WalkChildren(trie, root, first, node.next, [&](const KanaWordTrie::Node& child) {
        std::uint16_t used = 0;
        const std::uint32_t k = MatchKanaLabel(text + at, child.label, child.labelLength, used);
        if (k == child.labelLength) spanned = at + used;
        else if (k > 0) at += used;
        return k;
      });
  if (found != 0) length = static_cast<std::uint16_t>(spanned);
  return found;
}

std::uint32_t FindKanaWordInRun(TextCursorBuffer& stream, std::uint16_t& length,
                                const KanaWordTrie& trie) {
  length = 0;
  const KanaList list = ListAt(stream);
  stream.SetMarkA(list.start);
  const std::uint32_t a = list.Code(0);
  if (a == 0) return 0;
  const std::uint32_t b = list.Code(1);
  const std::uint32_t start = a <= 80 && b >= 1 && b <= 80 ? trie.PairRoot(a, b) : trie.Root(a);
  // Entry e of the list is compared next.
  std::uint64_t e = 0;
  auto compare = [&](const KanaWordTrie::Node& n) {
    std::uint32_t k = 0;
    while (k < n.labelLength && list.Code(e) != 0 && list.Code(e) == n.label[k]) ++k, ++e;
    return k;
  };
  auto notFound = [&]() {
    length = list.End(0);
    stream.SetMarkA(list.start + 3);
    return 0u;
  };
  KanaWordTrie::Node node;
  if (start == 0 || !trie.ReadNode(start, node)) return notFound();
  // The start node's shared codes are the first entries themselves.
  e = node.shared;
  std::uint32_t found = 0;
  const std::uint32_t k = compare(node);
  if (k == node.labelLength) {
    found = start;
  } else if (k > 0) {
    found = WalkChildren(trie, start, node.shared + k, node.next, compare);
  }
  if (found == 0) return notFound();
  length = e > 0 ? list.End(e - 1) : 0;
  if (list.Has(e)) list.data[list.start + 3 * e] = 0;
  stream.SetMarkA(list.start + 3 * e);
  return found;
}

const std::uint16_t* KanaRomajiRecords(std::uint32_t code) {
  const BuiltinTables& t = Tables();
  if (code == 0 || code > kKanaRomajiCodes || t.romajiUnits == 0) return nullptr;
  return t.romaji.data() + t.romajiIndex[code - 1];
}

void RomanizeKanaRun(TextCursorBuffer& stream) {
  const KanaList list = ListAt(stream);
  char16_t* out = list.data;
  std::uint64_t w = list.start;
  std::uint64_t e = 0;
  // Each group of entries writes no more units than it reads (at most four
  // letters from three entries), so the writing never overtakes the reading.
  for (;;) {
    const std::uint32_t c = list.Code(e);
    const std::uint16_t* rec = KanaRomajiRecords(c);
    if (rec == nullptr) break;
    const std::uint32_t c1 = list.Code(e + 1), c2 = list.Code(e + 2);
    const std::uint16_t ones = rec[0], twos = rec[1];
    const std::uint16_t* p = rec + 2;
    bool done = false;
    for (std::uint16_t i = 0; i < twos; ++i) {
      if (!done && c1 != 0 && c2 != 0 && p[0] + 1u == c1 && p[1] + 1u == c2) {
        WriteRomaji(out, w, p + 2);
        e += 3;
        const std::uint32_t next = list.Code(e);
        const char16_t last = w > list.start ? out[w - 1] : 0;
        if ((last == u'O' && (next == 5 || next == 6 || next == 9 || next == 10)) ||
            (last == u'U' && (next == 5 || next == 6))) {
          Lengthen(out, list.start, w, false);
          ++e;
        }
        done = true;
      }
      p += 3 + p[2];
    }
    for (std::uint16_t i = 0; i < ones; ++i) {
      if (!done && c1 != 0 && p[0] + 1u == c1) {
        WriteRomaji(out, w, p + 1);
        e += 2;
        done = true;
      }
      p += 2 + p[1];
    }
    if (!done) {
      WriteRomaji(out, w, p);
      e += 1;
      if (c == kKanaCodeLongMark) Lengthen(out, list.start, w, true);
    }
  }
  stream.EnsureRoomAt(w, 1);
  stream.Begin()[w] = 0;
  stream.SetPosition(w);
  stream.SetMarkA(list.start + 3 * e);
}

void KanaRunToKatakana(TextCursorBuffer& stream) {
  const KanaList list = ListAt(stream);
  std::uint64_t w = list.start;
  std::uint64_t e = 0;
  for (std::uint32_t c = list.Code(0); c >= 1 && c <= kKanaRomajiCodes; c = list.Code(++e)) {
    char16_t unit;
    if (c == kKanaCodeLongMark) unit = u'\u30FC';
    else if (c == kKanaCodeDoubleHyphen) unit = u'\u30A0';
    else if (c >= kKanaCodeDigitZero) unit = static_cast<char16_t>(u'0' + (c - kKanaCodeDigitZero));
    else unit = static_cast<char16_t>(0x30A0 + c);
    list.data[w++] = unit;
  }
  stream.EnsureRoomAt(w, 1);
  stream.Begin()[w] = 0;
  stream.SetPosition(w);
  stream.SetMarkA(list.start + 3 * e);
}

}  // namespace JapaneseNormalizer
}  // namespace QV
