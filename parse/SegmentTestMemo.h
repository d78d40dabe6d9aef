// SegmentTestMemo: the answers of the pure yes/no tests the rules ask of a
// text segment (is it an ordinal number, a post-box phrase, a house-number
// marker, ...), remembered by the token store for the length of its parse.
// The rules ask the same test of the same extent again and again, once per
// trial of every rule that reaches it.
//
// A test may be remembered only when its answer depends on nothing but the
// segment's tokens and word units, the text around them and the store's
// country, never on the segment's hints, score or the parse's state. The key
// holds the segment's extent in tokens and units, the store's unit count and
// the country; segments over cut units (owning their maps) are not
// remembered. The store forgets every answer when it is reset or grows.
//
// RememberedSegmentTest (parse/RememberedSegmentTest.h) asks it:
//
//     bool IsOrdinalNumberToken(const TextSegment& s, ...) {
//       return RememberedSegmentTest(SegmentTest::kOrdinalNumber, s,
//                                    [&] { return OrdinalNumberTest(s); });
//     }
//
// Bounded: at most kMostAnswers answers; a full memo starts again.
// Thread-safety: one store, one thread.
#ifndef QV_PARSE_SEGMENTTESTMEMO_H
#define QV_PARSE_SEGMENTTESTMEMO_H

#include <cstdint>
#include <utility>
#include <vector>

namespace QV {

class TextSegment;

// The remembered tests.
enum class SegmentTest : std::uint8_t {
  kOrdinalNumber = 1,
  kHouseNumberMarker,
  kPostBoxPhrase,
  kPostBoxToken,
  kNumberSign,
  kRuralLocationPhrase,
};

class SegmentTestMemo {
 public:
  static constexpr std::size_t kMostAnswers = 16384;

  // 1 yes, 0 no, -1 not remembered (or not rememberable).
  int Find(SegmentTest test, const TextSegment& s) const;
  void Add(SegmentTest test, const TextSegment& s, bool answer);
  // Forgets every answer; the storage stays.
  void Clear();
  void Swap(SegmentTestMemo& other);

 private:
  struct Key {
    std::uint64_t tokens;  // start, count
    std::uint64_t units;   // unit start, unit count
    std::uint64_t around;  // the store's units, country, test
    bool operator==(const Key&) const = default;
  };
  struct Slot {
    Key key;
    std::uint32_t generation;  // the slot is in use when it equals the memo's
    bool answer;
  };
  static bool MakeKey(SegmentTest test, const TextSegment& s, Key& key);
  static std::uint64_t HashOf(const Key& key);

  // A one-token segment's answers also sit in a place of their own, indexed
  // by token and test: most questions are of one token, and this answers
  // them without hashing. The place keeps the rest of the key; an answer of
  // another key there is looked up in the table.
  static constexpr std::uint64_t kTokenPlaces = 128;
  static constexpr std::uint64_t kTestCount = 6;
  struct TokenPlace {
    std::uint64_t units;
    std::uint64_t around;
    std::uint32_t generation;
    bool answer;
  };
  static bool HasTokenPlace(const Key& key) {
    return (key.tokens >> 32) == 1 && (key.tokens & 0xffffffffu) < kTokenPlaces &&
           (key.around >> 56) - 1 < kTestCount;
  }
  static std::uint64_t TokenPlaceOf(const Key& key) {
    return (key.tokens & 0xffffffffu) * kTestCount + ((key.around >> 56) - 1);
  }

  std::vector<Slot> m_slots;  // a power of two, at most half in use
  std::vector<TokenPlace> m_tokenPlaces;
  std::size_t m_used = 0;
  std::uint32_t m_generation = 1;
};

}  // namespace QV

#endif  // QV_PARSE_SEGMENTTESTMEMO_H
