// The conversion lookup: key, bit test, value windows, decoding and the
// code text.

#include "usa/checks/ConversionLookup.h"

#include <cstring>
#include <string>

#include "refdata/DatabaseManager.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/CassTables.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr int kFlagRuralRoute = kRunHasRuralRoute;
constexpr int kFlagHighwayContract = kRunHasHighwayContract;
constexpr int kFlagPoBox = kRunHasPoBox;
constexpr int kFlagStreet = kRunHasStreet;
constexpr int kFlagNoBlankBeforeSuffix = kRunNoBlankBeforeSuffix;
// ReadValue tests this bound before it moves, so offset 24 may still become 25; the four-byte load
// then covers bytes 26 to 29 of the 40-byte window area.
constexpr std::uint32_t kLastRetryOffset = 24;
constexpr std::uint64_t kLargestCode = 100000000000ull;

bool IsConverted(const CassCandidate& c) {
  const ByteString& t = c.LacsIndicator.Get();
  return t.GetLength() == 1 && t.GetBuffer()[0] == 'L';
}

// Appends a blank (when `blank`) and the text, for a non-empty text only.
void AppendPart(ByteString& out, const ByteString& text, bool blank) {
  if (text.GetLength() == 0) return;
  if (blank) out.AppendChar(' ');
  out.Append(text);
}

void FirstTwentyOfSha256(const std::uint8_t* bytes, std::uint32_t n, std::uint8_t out[20]) {
  Digest20 d;
  DigestSha256Prefix(&d, bytes, n);
  std::memcpy(out, d.bytes, 20);
}

}  // namespace

ConversionLookup::ConversionLookup(ZBRL::Allocator* allocator, ContextCache* cache,
                                   const AddressDatabaseFile* recordFile)
    : m_pAllocator(allocator), m_pCache(cache), m_pRecordFile(recordFile), m_keyText(allocator) {
  if (recordFile != nullptr) m_valueTable = recordFile->View<std::uint8_t>(kValueTable);
  std::memset(m_key, kBlank, sizeof m_key);
  std::memset(m_firstDigest, kBlank, sizeof m_firstDigest);
  std::memset(m_secondDigest, kBlank, sizeof m_secondDigest);
  std::memset(m_windows, kBlank, sizeof m_windows);
  std::memset(m_value, kBlank, sizeof m_value);
}

// Takes both pointers or neither, and must come before the lookup runs: BuildKey dereferences the
// processor unchecked.
int ConversionLookup::Attach(const ConversionTables* tables, CassProcessor* processor) {
  if (tables == nullptr || processor == nullptr) return 0;
  m_pTables = tables;
  m_pProcessor = processor;
  return 1;
}

// Collects the parts first, then writes them in the layout of the address kind: the street flag
// wins over the route flags, and those over the PO box flag. The request needs at least one
// candidate. `text` is appended to, so it must come in empty.
void ConversionLookup::BuildKey(ByteString& text, bool withoutUnit) {
  CassProcessor& p = *m_pProcessor;
  const CassCandidate& c = *p.Candidates[0];
  const bool converted = IsConverted(c);
  ZBRL::Allocator* a = m_pAllocator;
  ByteString zip(a, p.Standard.Zip);
  ByteString number(a, p.Standard.PrimaryNumber);
  const UsAddressParts* street = &p.Standard.Parts;
  ByteString designator(a, p.Standard.UnitType1);
  ByteString unit(a, p.Standard.UnitNumber1);
  const ByteString& boxWord = p.Standard.DualBoxDesignator;
  ByteString box(a, p.Standard.DualBoxNumber);

  if (converted && c.PrimaryNumber.Get().GetLength() != 0) number.Assign(c.PrimaryNumber.Get());
  number.RemoveChar('-');
  // The candidate's ZIP code is taken when the standard one is empty, when the candidate has no
  // add-on, or when it is already converted; an empty one never displaces a filled one.
  if (zip.GetLength() == 0 ||
      (c.Zip.Get().GetLength() != 0 && (c.Zip4.Get().GetLength() == 0 || converted))) {
    zip.Assign(c.Zip.Get());
  }
  if (converted) {
    street = &c.Parts;
    designator.Assign(c.UnitDesignator1.Get());
    unit.Assign(c.UnitNumber1.Get());
  }
  if (c.DualBoxNumber.Get().GetLength() != 0) box.Assign(c.DualBoxNumber.Get());

  const ByteString& pre = street->PreDirectional.Get();
  const ByteString& name = street->StreetName.Get();
  const ByteString& suffix = street->StreetSuffix.Get();
  const ByteString& post = street->PostDirectional.Get();
  const std::uint8_t* f = p.RunFlags;
  // The number follows the ZIP code without a blank: 02127, 12, N, MAIN and ST give "0212712 N
  // MAIN ST".
  if (f[kFlagStreet] != 0) {
    text.Append(zip);
    text.Append(number);
    AppendPart(text, pre, number.GetLength() != 0);
    AppendPart(text, name, number.GetLength() != 0 || pre.GetLength() != 0);
    AppendPart(text, suffix, f[kFlagNoBlankBeforeSuffix] == 0);
    AppendPart(text, post, true);
    if (!withoutUnit) {
      // Any designator becomes "#", so APT 4 and STE 4 both add " # 4"; RunConversionLookup looks
      // for this sign to decide on its retry.
      if (designator.GetLength() != 0) text.AppendCString(" #");
      AppendPart(text, unit, true);
    }
  } else if (f[kFlagRuralRoute] != 0 || f[kFlagHighwayContract] != 0) {
    text.Append(zip);
    AppendPart(text, pre, false);
    AppendPart(text, name, pre.GetLength() != 0);
    AppendPart(text, suffix, true);
    AppendPart(text, post, true);
    if (number.GetLength() != 0) text.AppendCString(" BOX ").Append(number);
  } else if (f[kFlagPoBox] != 0) {
    text.Append(zip);
    if (box.GetLength() != 0) text.Append(boxWord).AppendChar(' ').Append(box);
  }
  // The blanks bring any text of two or more characters to the full 55 bytes, so a shorter key on
  // the retry leaves nothing of the longer first one behind. Text past 55 characters does not
  // reach the key.
  for (int i = 0; i < 53; ++i) text.AppendChar(' ');
  const std::uint32_t n = text.GetLength() < kKeyLength ? text.GetLength() : kKeyLength;
  std::memcpy(m_key, text.GetBuffer(), n);
}

void ConversionLookup::DigestKey() {
  FirstTwentyOfSha256(m_key, kKeyLength, m_firstDigest);
  std::memcpy(m_windows, m_firstDigest, kDigestLength);
}

int ConversionLookup::TestKeyBits() const {
  if (m_pTables == nullptr || m_pTables->m_pBitView == nullptr) return 0;
  // A table without bytes has no bit set.
  if (m_pTables->m_ui32BitTableSize == 0) return 0;
  Digest20 d;
  std::memcpy(d.bytes, m_firstDigest, kDigestLength);
  return DigestBitsSet(nullptr, *m_pTables->m_pBitView, m_pTables->m_ui32BitTableSize, d) ? 1 : 0;
}

// Needs both halves of the window area: from the fifth byte on, the regular window reaches into
// the second digest. A first byte of 0, or 255 at every offset up to the last, is a failure.
int ConversionLookup::ReadValue() {
  const ConversionTables* t = m_pTables;
  if (t == nullptr || t->m_pTableView == nullptr || t->m_pTableView->GetFile() == nullptr ||
      t->m_pBitView == nullptr || t->m_pBitView->GetFile() == nullptr ||
      !FileObjectUsable(t->m_pRecordFile) || !FileObjectUsable(m_pRecordFile)) {
    return 0;
  }
  std::memset(m_value, 0, sizeof m_value);
  std::uint32_t offset = 0, retries = 0;
  for (int i = 0; i < kValueBytes;) {
    // The low 25 bits of the loaded word are a place within one section, and byte i lies i
    // sections on: for i = 2 the section starts at 67108864.
    const std::uint32_t word = LoadU32BE(m_windows + offset + 1) & ((1u << kSectionBits) - 1);
    const std::uint64_t position = word + (static_cast<std::uint64_t>(i) << kSectionBits);
    const std::uint8_t byte = m_valueTable.GetElement(m_pCache, position);
    m_value[i] = byte;
    if (byte == 0) return i > 0 ? 1 : 0;
    if (byte == 255) {
      // A reserved byte: the window moves one byte on, at most to offset 25.
      if (offset > kLastRetryOffset) return 0;
      ++retries;
      ++offset;
      continue;
    }
    // Taking the retries back puts the next byte on its regular window: after two moves from
    // offset 0 this gives 2 + 4 - 2 = 4, as without them.
    offset = offset + 4 - retries;
    retries = 0;
    ++i;
  }
  return 1;
}

// Bytes 3, 2, 0 give 2 + 1 * 254 = 256. Five digits stay below 1.1e12, well inside 64 bits, but
// can pass eleven decimal digits, which FormatConversionValue refuses.
std::uint64_t ConversionLookup::DecodeValue() const {
  std::uint64_t value = 0, weight = 1;
  for (int i = 0; i < 5 && m_value[i] != 0; ++i) {
    value += static_cast<std::uint64_t>(m_value[i] - 1) * weight;
    weight *= 254;
  }
  return value;
}

ByteString FormatConversionValue(ZBRL::Allocator* allocator, std::uint64_t value) {
  // Eleven digits at most: a larger value is no code (damaged data would
  // otherwise give a cut one).
  if (value >= kLargestCode) return ByteString(allocator);
  // Below the limit the quotient has at most nine digits and fits 32 bits. Value 501234567 splits
  // into 5012345 and 67, makes nine characters and is padded to "00501234567".
  const std::uint32_t q = static_cast<std::uint32_t>(value / 100);
  const std::uint32_t r = static_cast<std::uint32_t>(value % 100);
  std::string text = std::to_string(q).substr(0, 9);
  if (r < 10) text += '0';
  text += std::to_string(r);
  static const char* const kPadding[] = {"0000", "000", "00", "0", ""};
  ByteString out(allocator);
  if (text.size() >= 7 && text.size() <= 11) {
    out.AppendCString(kPadding[text.size() - 7]);
    out.AppendCString(text.c_str());
  }
  return out;
}

std::uint8_t RunConversionLookup(ConversionLookup& lookup, CassMatcher& matcher) {
  if (lookup.m_pProcessor == nullptr) return 0;
  lookup.BuildKey(lookup.m_keyText, false);
  lookup.DigestKey();
  if (lookup.TestKeyBits() == 0) {
    // Once more without the unit, when the key has one.
    const std::uint32_t at = lookup.m_keyText.Find(ByteString(lookup.m_pAllocator, "#"), 0);
    // BuildKey adds "#" only for a unit with a designator, so a bare unit number brings no second
    // try.
    if (at == ByteString::kNotFound || at == 0) return 0;
    lookup.m_keyText.Clear();
    lookup.BuildKey(lookup.m_keyText, true);
    lookup.DigestKey();
    if (lookup.TestKeyBits() == 0) return 0;
    lookup.m_bRetried = 1;
  }
  // The later windows come from a digest of the first digest, not of the key, made only once the
  // bit test has passed.
  FirstTwentyOfSha256(lookup.m_firstDigest, ConversionLookup::kDigestLength,
                      lookup.m_secondDigest);
  std::memcpy(lookup.m_windows + ConversionLookup::kDigestLength, lookup.m_secondDigest,
              ConversionLookup::kDigestLength);
  if (lookup.ReadValue() == 0) return 0;
  const std::uint64_t value = lookup.DecodeValue();
  if (value == ConversionLookup::kNoValue) return 0;
  const ByteString code = FormatConversionValue(lookup.m_pAllocator, value);
  if (code.GetLength() == 0) return 0;
  return lookup.RewriteAddress(code, matcher);
}

// Each run has a fresh lookup, so the retry mark starts at 0. Without embedded tables the pointer
// stays null and Attach ends the stage with 0.
std::uint8_t RunAddressConversion(CassMatcher& matcher, CassProcessor& p,
                                  const DatabaseManager* manager, ContextCache* cache) {
  const ConversionTables* tables =
      matcher.m_pEmbeddedTables != nullptr
          ? static_cast<const ConversionTables*>(
                matcher.m_pEmbeddedTables->views[EmbeddedTables::kUsSlotIndexView].view)
          : nullptr;
  ConversionLookup lookup(p.Allocator(), cache,
                          manager != nullptr ? manager->GetCassAddressFile(0) : nullptr);
  if (lookup.Attach(tables, &p) == 0) return 0;
  return RunConversionLookup(lookup, matcher);
}

}  // namespace QV
