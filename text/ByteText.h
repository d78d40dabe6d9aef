// ByteText: the 8-bit text of the processor tokenizer and of the constant
// keyword texts.
//
// A ByteText is a NUL-terminated byte string. Texts of up to 63 bytes live in
// a 64-byte buffer inside the object; longer ones move to a heap block drawn
// from the object's allocator (16 spare bytes added). The front of the text is
// movable: dropping bytes at the front only advances the text pointer (the
// "front offset" counts the bytes given up that way), and the offset is given
// up again, by moving the text to the start of its buffer, when the text is
// assigned or has to grow past the buffer end. Beside the text the object
// caches three classification answers (all letters, all digits, all letters
// or digits) until the next change of the characters.
//
//     QV::ByteText line = QV::ByteText::ConstructFromText("123 MAIN ST");
//     line.DropFront(3);                          // "MAIN ST": the space goes too
//     QV::ByteText a, b;
//     line.SplitWords(" ", &a, &b, nullptr, nullptr);   // "MAIN", "ST"
//     if (b.IsAllLetters()) { ... }
//
// Conventions of every operation:
//   * Bytes are unsigned. Letters are the ASCII letters and digits '0'-'9'
//     (fixed, whatever the C locale); no byte above 0x7F is a letter or a
//     digit. The byte 0xA7 (the section sign of ISO-8859-1) is kept like a
//     digit by the word-character trim and the vowel removal.
//   * A ByteText never holds a NUL byte inside its text; the byte after the
//     text is always NUL, so GetText() is a C string of GetLength() bytes.
//   * Every operation that changes the characters empties the class cache,
//     except the ASCII case mappings (case does not change the answers).
//   * Outputs passed by pointer may be null where said ("absent"); outputs
//     may be the source itself or each other, the result is as if the source
//     had been copied first.
//   * Growth is the only failure: a refused allocation throws
//     QV::ZBRL::Exception::OutOfMemoryException naming the allocator and the
//     size (requested length + front offset + 16), and the text keeps its
//     previous content. A length above kMaxLength is refused the same way.
//
// Thread-safety: a ByteText has no lock; it is used by one thread at a time.
// The classification queries update the cache and are therefore not const: a
// constant ByteText (such as a keyword text shared by all threads) can be read
// (GetText, GetLength, Contains, copies) but never asked to classify itself.

#ifndef QV_TEXT_BYTETEXT_H
#define QV_TEXT_BYTETEXT_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class UniString;

// The separators dropped behind a counted part: space, slash, hyphen, full
// stop, comma.
inline constexpr char ByteTextSeparators[] = " /-.,";

class ByteText {
 public:
  using Allocator = ZBRL::Allocator;

  // Size of the buffer inside the object: 63 bytes and the NUL.
  static constexpr std::uint32_t kInlineBytes = 64;
  // Spare bytes added to every heap block.
  static constexpr std::uint32_t kHeapSlack = 16;
  // Longest text a ByteText may hold; every buffer size derived from it fits
  // the 32-bit capacity.
  static constexpr std::uint32_t kMaxLength = 0x7FFFFFFF;

  // ===========================================================================
  // Construction, storage, assignment (ByteText.cpp)
  // ===========================================================================

  // An empty text on the default allocator: no buffer yet, the text at the
  // start of the inline buffer, front offset, length and capacity 0.
  ByteText();
  // An empty text whose heap blocks come from `allocator` (the default
  // allocator when null).
  explicit ByteText(Allocator* allocator);
  // A copy of other's text on the default allocator.
  ByteText(const ByteText& other);
  // Assign.
  ByteText& operator=(const ByteText& other);
  // Gives a heap block back to the allocator with its capacity as the size.
  ~ByteText();

  // A new text on the default allocator holding a copy of the C string
  // (strlen bytes; a null pointer gives an empty text).
  static ByteText ConstructFromText(const char* text);

  // Makes room for n bytes and the NUL after the front offset:
  //   * capacity 0 (the inline buffer never resized): nothing while
  //     front offset + n < 64; otherwise n > 63 moves the text to a heap block
  //     of n + 16 bytes and n <= 63 moves it to the start of the inline
  //     buffer, the front offset becoming 0 in both cases;
  //   * capacity c > 0: nothing while n < c - front offset; otherwise the
  //     buffer becomes a = n + front offset + 16 bytes: the inline buffer
  //     (capacity 64) when a <= 64, else a heap block (the allocator is first
  //     asked to resize a present block in place), the front offset kept.
  // The text is kept. A refusal throws OutOfMemoryException naming the
  // allocator and n + front offset + 16; the text is unchanged.
  void Reserve(std::uint64_t n);

  // Empties the text and encodes a non-empty string as US-ASCII (charset
  // 38): one byte per 16-bit unit, a unit from U+0080 up written as '_' (so
  // a surrogate pair gives two). The length is the number of bytes written.
  void AssignFromUniString(const UniString& string);
  // Empties the text, sets the front offset to 0, keeps the buffer.
  void Clear();
  // Gives up the front offset (the text returns to the start of its buffer),
  // then copies other's text in. Assigning a text to itself only gives up the
  // front offset.
  void Assign(const ByteText& other);

  // ===========================================================================
  // Record
  // ===========================================================================

  // The allocator of this text's heap blocks.
  Allocator* GetAllocator() const { return m_allocator; }
  // The text: GetLength() bytes followed by a NUL.
  const char* GetText() const { return m_text; }
  std::uint32_t GetLength() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }
  // Bytes dropped at the front of the buffer in use.
  std::uint32_t GetFrontOffset() const { return m_frontOffset; }
  // Size of the buffer in use: 0 while the inline buffer was never resized,
  // 64 for the inline buffer after a resize, the block size for a heap block.
  std::uint32_t GetCapacity() const { return m_capacity; }
  // True while the text lives in the buffer inside the object.
  bool UsesInlineBuffer() const { return m_buffer == nullptr || m_buffer == m_inlineBuffer; }

  // ===========================================================================
  // Classification (ByteText.cpp); answers are cached until the next change.
  // An empty text answers false to all three and records all three.
  // ===========================================================================

  // Every byte is an ASCII letter (and the text is not empty). A true answer
  // also records that the text is not all digits.
  bool IsAllLetters();
  // Every byte is '0'-'9' (and the text is not empty). A true answer also
  // records that the text is not all letters.
  bool IsAllDigits();
  // Every byte is an ASCII letter or '0'-'9' (and the text is not empty).
  bool IsAllLettersOrDigits();

  // ===========================================================================
  // Search and in-place edits (ByteTextEdit.cpp)
  // ===========================================================================

  // True when the C string (not null, not empty) occurs in the text; false
  // for an empty text.
  bool Contains(const char* text) const;
  // Removes every byte equal to c; text and cache untouched when c does not
  // occur.
  void RemoveChar(char c);
  // a-z become A-Z; true when a byte changed. The cache is kept.
  bool ToUpperAscii();
  // A-Z become a-z; true whenever the text is not empty. The cache is kept.
  bool ToLowerAscii();
  // Drops the bytes that are not word characters (ASCII letters and digits,
  // '_', '#', '$', '%' and 0xA7) from both ends: those at the front by
  // advancing the front offset. A text without a word character becomes
  // empty. Nothing for an empty text.
  void TrimToWordCharacters();
  // False when the text does not start with '0'. Otherwise, while the text
  // starts with '0', drops that byte and the ByteTextSeparators behind it;
  // a text left empty becomes "0". True. "007" -> "7", "0-12" -> "12",
  // "00" and "0/" -> "0".
  bool RemoveLeadingZeros();
  // Keeps a consonant skeleton, filtering the bytes in order. Kept are '$',
  // '0'-'9' and 0xA7; a space unless dropSpaces; consonants (B-Z other than
  // E, I, O, U, Y; b-z other than e, i, o, u: lower-case y is a consonant);
  // a vowel (A E I O U Y a e i o u y) only when keepLeadingVowel and no letter
  // was kept before it. Every other byte goes. True when a byte was removed;
  // false leaves text and cache as they were.
  // ANDERSON: (true, true) -> ANDRSN, (true, false) -> NDRSN.
  bool RemoveVowels(bool dropSpaces, bool keepLeadingVowel);
  // RemoveVowels(false, true).
  bool RemoveVowelsKeepSpaces();
  // With dropSpaces, first removes every ' '. Then false for an empty text.
  // Otherwise keeps each byte that occurs in `kept` (a C string; null for
  // none) and each other byte that differs from the last byte kept. True.
  // (false, "0123456789"): AABB1100 -> AB1100.
  bool CollapseRepeats(bool dropSpaces, const char* kept);
  // Replaces every occurrence of `find`, read from the front, by
  // `replacement` (empty: the occurrences are removed); replacements are not
  // read again (A by AA on AB gives AAB). False, text unchanged, when either
  // is null, find is empty, the text is empty or find does not occur.
  bool ReplaceAll(const char* find, const char* replacement);
  // Reverses the bytes of a text of two or more bytes.
  void Reverse();

  // ===========================================================================
  // Prefixing (ByteText.cpp): the new text is built in a temporary text and
  // assigned back, so the front offset is given up.
  // ===========================================================================

  // Nothing for a null or empty C string.
  void PrependText(const char* text);
  // Nothing for NUL.
  void PrependChar(char c);
  // Nothing when other is null or empty; other may be this text.
  void Prepend(const ByteText* other);

  // ===========================================================================
  // Dropping a counted part (ByteText.cpp). The count is a number, the strlen
  // of a C string (null counts 0) or the length of another text; the bytes
  // themselves are not compared. Nothing for an empty text or a negative
  // count.
  // ===========================================================================

  // count < length: drops the first count bytes and then every following
  // byte of ByteTextSeparators, by advancing the front offset; otherwise the
  // text becomes empty. DropFront(3) on "123 MAIN ST" gives "MAIN ST".
  void DropFront(std::int32_t count);
  void DropFront(const char* text);
  void DropFront(const ByteText& text);
  // count < length: cuts off the last count bytes and then every byte of
  // ByteTextSeparators now at the end; otherwise the text becomes empty.
  // DropBack(2) on "MAIN ST 12" gives "MAIN ST".
  void DropBack(std::int32_t count);
  void DropBack(const char* text);
  void DropBack(const ByteText& text);

  // ===========================================================================
  // Splitting into other texts (ByteTextSplit.cpp). Every output given is
  // emptied first; this text is unchanged (unless it is an output).
  // ===========================================================================

  // left = the bytes before the first c, right = the bytes after it; when c
  // does not occur left receives the whole text. False for an empty text, a
  // text that is c alone, or when an output is absent; true otherwise.
  // '-' on "12-3" -> "12", "3"; on "-3" -> "", "3"; on "-" -> false.
  bool SplitAtChar(ByteText* left, ByteText* right, char c) const;
  // left = the first n bytes, right = the bytes from n on. False when n < 0,
  // n exceeds the length or an output is absent; otherwise true when anything
  // was placed.
  bool SplitAtIndex(ByteText* left, ByteText* right, std::int32_t n) const;
  // Fills up to four words read from the front, the outputs given (any may
  // be null) taken in the order w1..w4. A byte of `separators` ends the
  // current word when it is not empty (the scan stops when no output is
  // left; the rest of the text is dropped); leading and repeated separators
  // make no empty words. With null or empty separators, or none occurring,
  // the whole text goes to the first output given. True when any output is
  // not empty; false for an empty text.
  // " /" on "/12 MAIN/ST" with three outputs -> "12", "MAIN", "ST".
  bool SplitWords(const char* separators, ByteText* w1, ByteText* w2, ByteText* w3,
                  ByteText* w4) const;
  // As SplitWords, reading from the back: the last word goes to the last
  // output given, the word before it to the output before, and so on; each
  // word reads forwards. " " on "A B C" with two outputs -> "B", "C".
  bool SplitWordsFromEnd(const char* separators, ByteText* w1, ByteText* w2, ByteText* w3,
                         ByteText* w4) const;

 private:
  // Indexes of the known/answer byte pairs of the class cache.
  enum CacheSlot : int { kLetters = 0, kDigits = 2, kLettersOrDigits = 4 };

  // True for a byte of ByteTextSeparators.
  static bool IsSeparator(char b);
  // Start of the buffer in use (the inline buffer while there is none).
  char* BufferStart() { return m_buffer != nullptr ? m_buffer : m_inlineBuffer; }
  // Moves the text and its NUL to the start of its buffer (front offset 0).
  void GiveUpFrontOffset();
  // Appends n bytes (not containing NUL), growing by Reserve.
  void AppendBytes(const char* bytes, std::uint64_t n);
  // Replaces the text by n bytes of another object (front offset given up).
  void AssignBytes(const char* bytes, std::uint32_t n);
  // Sets the length to n within the present text and terminates it.
  void CutTo(std::uint32_t n);
  // Advances the front by n bytes of the text (n <= length).
  void AdvanceFront(std::uint32_t n);
  // Releases a heap block (given back with the capacity as its size).
  void ReleaseHeapBlock();
  void ClearCache();
  // Records an answer in the cache and returns it.
  bool Record(CacheSlot slot, bool answer);
  // Records all three answers as false (the answers of an empty text).
  bool RecordEmptyText();

  Allocator* m_allocator;
  char m_inlineBuffer[kInlineBytes];
  char* m_buffer;
  char* m_text;
  std::uint32_t m_frontOffset;
  std::uint32_t m_length;
  std::uint32_t m_capacity;
  // (known, answer) for all letters, all digits, all letters or digits.
  std::uint8_t m_classCache[6];
};

}  // namespace QV

#endif  // QV_TEXT_BYTETEXT_H
