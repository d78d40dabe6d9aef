// CASS table handles, the table set and the hashed bit tables.
#include "usa/CassTables.h"

#include <cstring>

#include "refdata/CassSlot.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Opens reference tables by slot number through a database manager and answers set-membership
// questions against two of them by hashing a short key. A handle holds the manager's view of a
// file and its size; the table set and the bit tables reset their handles and then fill them slot
// by slot. A lookup pads the key, hashes it, and tests bits chosen by the digest. A table that is
// absent or has an unusable size answers false to every lookup.
int CassTableHandle::Open(DatabaseManager* manager, const char* directoryText, int slot,
                          bool option1, bool option2) {
  const UniString directory = UniString::ConstructFromText(directoryText, kCharsetLatin1);
  // A refused open returns -3 and leaves the handle's old view and size in place. A result of 0
  // doesn't prove that there is a file, so IsPresent must be asked as well.
  if (!manager->OpenCassRawFile(directory, slot, option1, option2)) return -3;
  m_pView = manager->GetCassRawFile(slot);
  if (m_pView != nullptr && m_pView->GetFile() != nullptr) {
    m_ui32Size = static_cast<std::uint32_t>(m_pView->GetFile()->GetSize());
  }
  return 0;
}

bool CassTableHandle::IsPresent() const {
  return m_pView != nullptr && m_pView->GetFile() != nullptr;
}

// Returns 0 when all handles are present, 1 when none is and 2 for a mixture: two present out of
// three give 2. A count of 0 gives 0.
int CassHandleStatus(const CassTableHandle* handles, int count) {
  int present = 0;
  for (int i = 0; i < count; ++i) present += handles[i].IsPresent();
  return present == count ? 0 : present == 0 ? 1 : 2;
}

namespace {

const char* TextOf(const ByteString& s) { return s.GetLength() > 0 ? s.GetBuffer() : ""; }

// A bit table's size must be a non-zero power of two: its byte index is
// masked with size - 1.
void KeepOnlyUsableBitTable(CassTableHandle* handle) {
  const std::uint64_t size = handle->IsPresent() ? handle->m_pView->GetFile()->GetSize() : 0;
  // The upper limit keeps the size within the handle's 32-bit field, where 0x100000000 would
  // become 0. A rejected table turns into an empty handle, though the slot's open result stays as
  // it was.
  if (handle->IsPresent() && (size == 0 || (size & (size - 1)) != 0 || size > 0x80000000u)) {
    *handle = CassTableHandle{};
  }
}

}  // namespace

int CassTableSet::OpenHandle(int index, const char* directory, bool option1, bool option2) {
  return m_aHandles[index].Open(m_pDatabaseManager, directory, kSlots[index], option1, option2);
}

int CassTableSet::Open(DatabaseManager* manager, const ByteString& directory, bool option1,
                       bool option2) {
  // Must be set before the slots are opened, since OpenHandle passes it on.
  m_pDatabaseManager = manager;
  m_pExtraFile = manager->GetCassUsFile(2);
  for (CassTableHandle& h : m_aHandles) h = CassTableHandle{};
  const char* d = TextOf(directory);
  OpenSlot9(d, option1, option2);
  OpenSlot10(d, option1, option2);
  OpenSlot12(d, option1, option2);
  OpenSlot13(d, option1, option2);
  OpenSlot14(d, option1, option2);
  OpenSlot11(d, option1, option2);
  OpenSlot16(d, option1, option2);
  // The caller receives the result of slot 17 alone; the results of the slots before it are not
  // kept.
  return OpenSlot17(d, option1, option2);
}

int CassBitTables::OpenSlot18(const char* directory, bool option1, bool option2) {
  const int result = m_hNineCharacterKeys.Open(m_pDatabaseManager, directory, 18, option1, option2);
  KeepOnlyUsableBitTable(&m_hNineCharacterKeys);
  return result;
}

int CassBitTables::OpenSlot19(const char* directory, bool option1, bool option2) {
  const int result =
      m_hElevenCharacterKeys.Open(m_pDatabaseManager, directory, 19, option1, option2);
  KeepOnlyUsableBitTable(&m_hElevenCharacterKeys);
  return result;
}

void CassBitTables::Open(DatabaseManager* manager, const ByteString& directory, bool option1,
                         bool option2) {
  m_pDatabaseManager = manager;
  m_hNineCharacterKeys = CassTableHandle{};
  m_hElevenCharacterKeys = CassTableHandle{};
  OpenSlot18(TextOf(directory), option1, option2);
  OpenSlot19(TextOf(directory), option1, option2);
}

void BuildBitTableKey(const ByteString& text, const ByteString& suffix, char* buffer,
                      std::uint32_t n) {
  ByteString key(text);
  // The suffix counts only for 11-character keys. A shorter key keeps its trailing zero bytes, and
  // these are hashed too.
  if (n == 11) key.Append(suffix);
  std::memset(buffer, 0, n + 1);
  std::uint32_t size = n + 1;
  key.CopyToBuffer(buffer, &size);
}

bool CassBitTables::Test(ContextCache* cache, const CassTableHandle& handle,
                         const ByteString& text, const ByteString& suffix,
                         std::uint32_t n) const {
  // The limit of 11 matches the 12-byte buffer, which needs n + 1 bytes.
  if (!handle.IsPresent() || n > 11) return false;
  char key[12];
  BuildBitTableKey(text, suffix, key, n);
  Digest20 d;
  DigestSha256Prefix(&d, reinterpret_cast<const std::uint8_t*>(key), n);
  return DigestBitsSet(cache, handle.m_pView->View(), handle.m_ui32Size, d);
}

bool DigestBitsSet(ContextCache* cache, const ByteView& table, std::uint32_t size,
                   const Digest20& digest) {
  // Nine probes, as in a Bloom filter: one clear bit proves absence, while all set means only
  // probably present. The last probe reads bytes 16 to 19, the end of the digest.
  for (int k = 0; k <= 16; k += 2) {
    const std::uint32_t index = LoadU32BE(digest.bytes + k) & (size - 1);
    // The top three bits of the window's first byte choose the bit, counted from the high end:
    // 0xA3 >> 5 is 5, giving mask 0x04.
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80u >> (digest.bytes[k] >> 5));
    if ((table.GetElement(cache, index) & mask) == 0) return false;
  }
  return true;
}

bool CassBitTables::Contains9(ContextCache* cache, const ByteString& text) const {
  // The second text only fills the suffix parameter, which a 9-character key ignores.
  return Test(cache, m_hNineCharacterKeys, text, text, 9);
}

bool CassBitTables::Contains11(ContextCache* cache, const ByteString& text,
                               const ByteString& suffix) const {
  return Test(cache, m_hElevenCharacterKeys, text, suffix, 11);
}

int DigestSha1(Digest20* out, const std::uint8_t* data, std::uint32_t n) {
  Sha1Context c;
  Sha1Init(&c);
  Sha1Update(&c, data, n);
  Sha1Final(&c);
  Sha1Digest(&c, out->bytes);
  return 0;
}

int DigestSha1Of8(Digest20* out, const std::uint8_t* data) { return DigestSha1(out, data, 8); }

int DigestSha256Prefix(Digest20* out, const std::uint8_t* data, std::uint32_t n) {
  Sha256Context c;
  std::uint8_t digest[32];
  Sha256Reset(&c);
  Sha256Input(&c, data, n);
  Sha256Result(&c, digest);
  // Keeps the first 20 of the 32 hash bytes.
  std::memcpy(out->bytes, digest, sizeof out->bytes);
  return 0;
}

int DigestSha256PrefixOf8(Digest20* out, const std::uint8_t* data) {
  return DigestSha256Prefix(out, data, 8);
}

}  // namespace QV
