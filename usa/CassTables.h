// CASS table handles, the CASS table set and the hashed bit tables: the
// objects through which the US path holds the numbered CASS table files
// that the database manager opens by slot.
//
//     CassBitTables bits;
//     bits.Open(manager, directory, false, true);
//     if (bits.GetStatus() == 0 && bits.Contains9(cache, zip4Text)) ...
//
// Slots and files: 9 "USA5C113.MD", 10 "USA5C114.MD", 11 "USA5C115.MD",
// 12 "USA5C126.MD", 13 "USA5C127.MD", 14 "USA5C128.MD", 16 "USA5C120.MD",
// 17 "USA5C121.MD" (the table set), 18 "USA5C122.MD" and 19 "USA5C123.MD"
// (bit arrays of nine- and eleven-character keys: each byte holds eight
// bits, 0x80 first; the size is a power of two).
//
// Membership test of a key: SHA-256 of the key's n bytes, first 20 digest
// bytes d[0..19]; for k = 0, 2, ..., 16 the big-endian window
// w = d[k..k+3] picks byte w AND (size - 1) and bit 0x80 >> (d[k] >> 5); the
// key is present when all nine bits are set.
//
// A bit table whose file has size 0 or a size that is not a power of two is
// taken as absent when it is opened (it would assert on every test or read
// the wrong bits), so the status reports it and the tests are not made.
//
// Thread-safety: filled once when the US reference data is opened, then
// read without locks; reads that miss the preloaded bytes go through the
// calling thread's own block cache.

#ifndef QV_USA_CASSTABLES_H
#define QV_USA_CASSTABLES_H

#include <cstdint>

#include "refdata/ArrayView.h"
#include "refdata/ContextCache.h"
#include "refdata/DatabaseManager.h"
#include "usa/ByteString.h"
#include "usa/MessageDigest.h"

namespace QV {

class CassSlot;
class UsDatabaseFile;

struct CassTableHandle {
  // The slot's view (owned by the database manager); null until opened.
  const CassSlot* m_pView = nullptr;
  // The file's size in bytes (its low 32 bits); 0 until opened.
  std::uint32_t m_ui32Size = 0;

  // Asks the manager to open the slot's file (option1: make a view even for
  // a missing file; option2: preload it); -3 when the file is not open,
  // else 0 with the view and size taken.
  int Open(DatabaseManager* manager, const char* directoryText, int slot, bool option1,
           bool option2);
  // The view exists and has a file.
  bool IsPresent() const;
};

// 0 when every handle is present, 1 when none is, 2 otherwise.
int CassHandleStatus(const CassTableHandle* handles, int count);

class CassTableSet {
 public:
  static constexpr int kHandleCount = 8;
  static constexpr int kSlots[kHandleCount] = {9, 10, 12, 13, 14, 11, 16, 17};

  // Stores the manager, takes its CASS US file 2 ("USA5C116.MD"), clears
  // the handles and opens them in slot order; returns the result of the
  // last opening (slot 17).
  int Open(DatabaseManager* manager, const ByteString& directory, bool option1, bool option2);
  int GetStatus() const { return CassHandleStatus(m_aHandles, kHandleCount); }

  int OpenSlot9(const char* d, bool o1, bool o2) { return OpenHandle(0, d, o1, o2); }
  int OpenSlot10(const char* d, bool o1, bool o2) { return OpenHandle(1, d, o1, o2); }
  int OpenSlot12(const char* d, bool o1, bool o2) { return OpenHandle(2, d, o1, o2); }
  int OpenSlot13(const char* d, bool o1, bool o2) { return OpenHandle(3, d, o1, o2); }
  int OpenSlot14(const char* d, bool o1, bool o2) { return OpenHandle(4, d, o1, o2); }
  int OpenSlot11(const char* d, bool o1, bool o2) { return OpenHandle(5, d, o1, o2); }
  int OpenSlot16(const char* d, bool o1, bool o2) { return OpenHandle(6, d, o1, o2); }
  int OpenSlot17(const char* d, bool o1, bool o2) { return OpenHandle(7, d, o1, o2); }

  DatabaseManager* m_pDatabaseManager = nullptr;
  UsDatabaseFile* m_pExtraFile = nullptr;
  CassTableHandle m_aHandles[kHandleCount];

 private:
  int OpenHandle(int index, const char* directory, bool option1, bool option2);
};

class CassBitTables {
 public:
  // Stores the manager, clears both handles and opens slots 18 and 19; a
  // file that is empty or not a power of two in size is left absent.
  void Open(DatabaseManager* manager, const ByteString& directory, bool option1, bool option2);
  int GetStatus() const { return CassHandleStatus(&m_hNineCharacterKeys, 2); }

  int OpenSlot18(const char* directory, bool option1, bool option2);
  int OpenSlot19(const char* directory, bool option1, bool option2);

  // The first 9 characters of the text in the nine-character table.
  bool Contains9(ContextCache* cache, const ByteString& text) const;
  // The text followed by the suffix, cut to 11 characters, in the
  // eleven-character table.
  bool Contains11(ContextCache* cache, const ByteString& text, const ByteString& suffix) const;
  // The membership test of the key built from text (and suffix, n = 11).
  bool Test(ContextCache* cache, const CassTableHandle& handle, const ByteString& text,
            const ByteString& suffix, std::uint32_t n) const;

  DatabaseManager* m_pDatabaseManager = nullptr;
  CassTableHandle m_hNineCharacterKeys;
  CassTableHandle m_hElevenCharacterKeys;
};

// The key of a bit-table test: the text (and the suffix when n is 11), at
// most n characters, 0-terminated, in `buffer` of at least n + 1 bytes; the
// bytes after a shorter key stay 0.
void BuildBitTableKey(const ByteString& text, const ByteString& suffix, char* buffer,
                      std::uint32_t n);

// 20-byte digests of a key; each returns 0.
int DigestSha1(Digest20* out, const std::uint8_t* data, std::uint32_t n);
int DigestSha1Of8(Digest20* out, const std::uint8_t* data);
int DigestSha256Prefix(Digest20* out, const std::uint8_t* data, std::uint32_t n);
int DigestSha256PrefixOf8(Digest20* out, const std::uint8_t* data);

// Whether the nine bits that a digest chooses are all set in a bit table of
// `size` bytes (a power of two): for k = 0 to 8 the big-endian word of
// digest bytes 2k to 2k+3, AND size - 1, is the byte, and the top three bits
// of byte 2k pick its bit from the most significant one.
bool DigestBitsSet(ContextCache* cache, const ByteView& table, std::uint32_t size,
                   const Digest20& digest);

}  // namespace QV

#endif  // QV_USA_CASSTABLES_H
