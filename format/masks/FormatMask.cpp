// FormatMask: parsing and applying (see FormatMask.h).
#include "format/masks/FormatMask.h"

#include <cstring>

#include "text/CharClass.h"

namespace QV {

namespace {

bool IsAsciiUpper(std::uint32_t cp) { return cp >= 'A' && cp <= 'Z'; }
bool IsAsciiLower(std::uint32_t cp) { return cp >= 'a' && cp <= 'z'; }

bool FitsKind(int kind, std::uint32_t cp) {
  switch (kind) {
    case FormatMaskItem::kAlphanumeric:
      return IsAsciiDigit(cp) || IsAsciiUpper(cp) || IsAsciiLower(cp);
    case FormatMaskItem::kUpper:
      return IsAsciiUpper(cp);
    case FormatMaskItem::kLower:
      return IsAsciiLower(cp);
    case FormatMaskItem::kLetter:
      return IsAsciiUpper(cp) || IsAsciiLower(cp);
    case FormatMaskItem::kDigit:
      return IsAsciiDigit(cp);
    default:
      return false;
  }
}

// Forward reading of the characters of a text by unit offset; a pair counts
// as one character, an unpaired surrogate as itself. Past the end reads 0.
struct CharCursor {
  const char16_t* units;
  std::uint32_t length;
  std::uint32_t at = 0;

  bool AtEnd() const { return at >= length; }
  std::uint32_t Width() const {
    if (at + 1 < length && units[at] >= 0xD800 && units[at] <= 0xDBFF && units[at + 1] >= 0xDC00 &&
        units[at + 1] <= 0xDFFF) {
      return 2;
    }
    return 1;
  }
  std::uint32_t Peek() const {
    if (AtEnd()) return 0;
    if (Width() == 2) {
      return 0x10000u + ((static_cast<std::uint32_t>(units[at]) - 0xD800u) << 10) +
             (static_cast<std::uint32_t>(units[at + 1]) - 0xDC00u);
    }
    return units[at];
  }
  void Advance() { at += Width(); }
};

// The text without blanks and hyphens.
UniString WithoutBlanksAndHyphens(const UniString& text) {
  UniString s(text.GetAllocator(), text);
  s.RemoveCodePoint(' ');
  s.RemoveCodePoint('-');
  return s;
}

}  // namespace

void FormatMaskItem::Reset() {
  literal.AssignOrClear(EmptyUniString);
  count = 0;
  kind = kNone;
  rangeMinimum = 0;
  rangeMaximum = 0;
}

FormatMask::FormatMask(Allocator* allocator, const UniString& text)
    : m_allocator(allocator), m_text(allocator, text) {
  Parse();
}

int FormatMask::SetText(const UniString& text) {
  m_text.AssignOrClear(text);
  Parse();
  return m_error;
}

int FormatMask::SetText(const char* text) {
  UniString copy(m_allocator);
  if (text != nullptr) copy.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  return SetText(copy);
}

void FormatMask::ClearItems() {
  for (std::uint64_t i = 0; i < m_itemCount && i < kMaxItems; ++i) m_items[i].Reset();
  m_itemCount = 0;
}

bool FormatMask::AppendItem(const FormatMaskItem& item) {
  if (m_itemCount >= kMaxItems) return false;
  FormatMaskItem& slot = m_items[m_itemCount++];
  slot.literal.AssignOrClear(item.literal);
  slot.count = item.count;
  slot.kind = item.kind;
  slot.rangeMinimum = item.rangeMinimum;
  slot.rangeMaximum = item.rangeMaximum;
  return true;
}

void FormatMask::Parse() {
  ClearItems();
  m_error = 1;
  m_caseMode = 0;
  m_leftToRight = true;
  if ((m_text.GetClassFlags() & CC_SPACE) != 0) m_text.TrimIfSpaced();
  if (m_text.IsEmpty()) return;

  const UniString& t = m_text;
  if (t.CodePointAt(0) != '/') return;
  const std::uint32_t direction = t.CodePointAt(1);
  if (direction != '>' && direction != '<') return;
  m_leftToRight = direction != '<';

  const auto length = static_cast<std::int32_t>(t.GetCharLength());
  FormatMaskItem item(m_allocator);
  bool groupOpen = false;
  std::int32_t pos = 2;
  for (;;) {
    if (pos >= length) return;  // no closing "/"
    std::uint32_t c = t.CodePointAt(pos);
    if (c == '/') break;
    if (c == '[') {
      item.Reset();
      item.kind = FormatMaskItem::kGroupStart;
      if (!AppendItem(item)) return;
      groupOpen = true;
      ++pos;
      c = t.CodePointAt(pos);
    }
    if (c != '#') return;
    item.Reset();
    pos = ParseItem(pos, item);
    if (pos < 0 || !AppendItem(item)) return;
    if (groupOpen && t.CodePointAt(pos) == ']') {
      item.Reset();
      item.kind = FormatMaskItem::kGroupEnd;
      if (!AppendItem(item)) return;
      groupOpen = false;
      ++pos;
    }
  }
  if (groupOpen) return;
  const std::uint32_t caseLetter = t.CodePointAt(pos + 1);
  if (caseLetter == 'u') m_caseMode = 1;
  if (caseLetter == 'l') m_caseMode = 2;
  m_error = 0;
}

std::int32_t FormatMask::ParseItem(std::int32_t pos, FormatMaskItem& item) const {
  const UniString& t = m_text;
  item.count = 1;
  item.rangeMinimum = 0;
  item.rangeMaximum = 0;
  item.kind = FormatMaskItem::kNone;
  std::int32_t p = pos + 1;
  const std::uint32_t letter = t.CodePointAt(p);
  switch (letter) {
    case '$': {
      const std::int32_t close = t.FindChar('$', p + 1);
      if (close < 0 || close == p + 1) return -1;
      item.literal.AssignSubstring(t, p + 1, close - (p + 1));
      p = close + 1;
      if (t.CodePointAt(p) == ':') {
        const std::uint32_t digit = t.CodePointAt(p + 1);
        if (!IsAsciiDigit(digit)) return -1;
        item.count = digit - '0';
        p += 2;
      }
      item.kind = FormatMaskItem::kLiteral;
      return p;
    }
    case '.':
    case 'a':
    case 'd':
      item.kind = static_cast<int>(letter);
      ++p;
      break;
    case 'A':
      item.kind = FormatMaskItem::kUpper;
      ++p;
      if (t.CodePointAt(p) == 'a') {
        item.kind = FormatMaskItem::kLetter;
        ++p;
      }
      break;
    default:
      return -1;
  }
  if (t.CodePointAt(p) != ':') return p;
  const std::uint32_t next = t.CodePointAt(p + 1);
  if (IsAsciiDigit(next)) {
    item.count = next - '0';
    return p + 2;
  }
  if (next != '(') {
    item.kind = FormatMaskItem::kNone;
    return -1;
  }
  // ":(" digit "-" digit ")": the "-" and ")" each take one position.
  const std::uint32_t low = t.CodePointAt(p + 2);
  const std::uint32_t high = t.CodePointAt(p + 4);
  if (!IsAsciiDigit(low) || !IsAsciiDigit(high)) {
    item.kind = FormatMaskItem::kNone;
    return -1;
  }
  item.rangeMinimum = static_cast<int>(low - '0');
  item.rangeMaximum = static_cast<int>(high - '0');
  return p + 6;
}

void FormatMask::Match(const UniString& value, UniString& out) const {
  out.AssignOrClear(EmptyUniString);
  if (value.IsEmpty() || m_itemCount == 0) return;

  UniString work(m_allocator, value);
  if (!m_leftToRight) work.Reverse();

  CharCursor in{work.GetUnits(), work.GetUnitLength()};
  UniString saved(m_allocator);
  std::uint32_t savedAt = 0;
  bool inGroup = false;
  bool groupFailed = false;
  std::uint64_t required = 0;

  for (std::uint64_t k = 0; k < m_itemCount; ++k) {
    const FormatMaskItem& item = m_items[k];
    switch (item.kind) {
      case FormatMaskItem::kLiteral:
        if (!item.literal.IsEmpty()) {
          for (std::uint64_t n = 0; n < item.count; ++n) out.Append(item.literal);
        }
        break;
      case FormatMaskItem::kGroupStart:
        saved.AssignOrClear(out);
        savedAt = in.at;
        inGroup = true;
        break;
      case FormatMaskItem::kGroupEnd:
        if (groupFailed) {
          out.AssignOrClear(saved);
          in.at = savedAt;
          groupFailed = false;
        }
        inGroup = false;
        break;
      default: {
        std::uint64_t need =
            item.HasRange() ? static_cast<std::uint64_t>(item.rangeMinimum) : item.count;
        required += need;
        std::uint64_t taken = 0;
        while (!in.AtEnd() && need > 0) {
          const std::uint32_t cp = in.Peek();
          if (FitsKind(item.kind, cp)) {
            out.AppendCodePoint(cp);
            in.Advance();
            --need;
            if (!item.HasRange()) continue;
            ++taken;
            if (need == 0) {
              const auto maximum = static_cast<std::uint64_t>(item.rangeMaximum);
              while (taken < maximum && !in.AtEnd() && FitsKind(item.kind, in.Peek())) {
                out.AppendCodePoint(in.Peek());
                in.Advance();
                ++taken;
              }
            }
          } else if (inGroup) {
            groupFailed = true;
            break;
          } else {
            in.Advance();
          }
        }
        break;
      }
    }
    if (in.AtEnd()) break;
  }

  if (!m_leftToRight) out.Reverse();
  if (value.GetCharLength() < required) out.AssignOrClear(value);
}

int FormatMask::Apply(const UniString& value, UniString& out) const {
  if (m_error != 0) return 1;

  UniString v(m_allocator, value);
  v.RemoveCodePoint(' ');
  UniString result(m_allocator);
  Match(v, result);

  if (v.IsEmpty()) {
    result.AssignOrClear(EmptyUniString);
  } else {
    const UniString bare = WithoutBlanksAndHyphens(result);
    const std::uint32_t c = bare.GetCharLength();
    const std::uint32_t d = v.GetCharLength();
    if (c < d || (c == d && !bare.HasSameUnits(v))) result.AssignOrClear(value);
  }

  if (m_caseMode == 1) {
    // ToUpper takes the full mapping itself for characters above U+00FF.
    if ((result.GetClassFlags() & CC_LOWER) != 0) result.ToUpper();
  } else if (m_caseMode == 2) {
    result.ToLower();
  }
  out.AssignOrClear(result);
  return 0;
}

}  // namespace QV
