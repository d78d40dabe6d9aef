// BuildDatabaseInfoList: the enrichment support records and the database
// information records of every database file the manager holds, with the
// US database and the CASS file set.

#include <cstdio>
#include <cstring>

#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/CassSlot.h"
#include "refdata/CountryOrder.h"
#include "refdata/DatabaseFileNames.h"
#include "refdata/EngineDatabaseState.h"
#include "refdata/GeoDatabaseFile.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Turns the state of the opened reference databases into a flat list of records with path, size,
// preloading, status, version and dates. BuildDatabaseInfoList passes the engine state to a
// short-lived builder, whose Run clears the list and walks the countries. Records are filled from
// objects the manager returns; shared helpers translate open status, header and preloading into
// record fields. The status helper also raises warnings in the engine state and notes whether a
// database is present or active, which Run reads at the end. The first USA record then serves as
// the template for the CASS set.
void SetText(UniString& target, const char* text) {
  target.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
}

// Formats a version as "5." and two numbers of at least two digits: 1 and 2 give "5.01.02".
// Callers pass single bytes, so the 32-byte buffer is ample.
void SetVersion(UniString& target, std::uint32_t first, std::uint32_t second) {
  char text[32];
  std::snprintf(text, sizeof text, "5.%02u.%02u", first, second);
  SetText(target, text);
}

// Rule R6: "%04u-%02u-%02u" of (day, month, year - 2000) bytes.
void SetDates(DatabaseInfo& record, const std::uint8_t* releaseDate,
              const std::uint8_t* dataDate) {
  // The bytes are stored day first but AssignDate takes the year first, hence the reversed
  // indexes: bytes 31, 12, 19 become 2019, 12, 31.
  record.ReleaseDate.AssignDate(2000u + releaseDate[2], releaseDate[1], releaseDate[0]);
  record.DataDate.AssignDate(2000u + dataDate[2], dataDate[1], dataDate[0]);
}


// Size of the file at a path, asked by name and not through an open handle. A path that does not
// convert to Latin-1 gives -1, and callers read any negative result as "no file".
std::int64_t QueryPathSize(const UniString& path) {
  char bytes[kMaxDatabasePathBytes + 1];
  return ToLatin1Path(path, bytes) ? QueryFileSize(bytes) : -1;
}

// One builder serves one run: the two flags at the end start false and are never reset, so a
// second Run on the same object would inherit the first one's findings.
class InfoListBuilder {
 public:
  // Dereferences state.infoList, so the caller must have checked it for null first.
  explicit InfoListBuilder(EngineDatabaseState& state)
      : m_state(state), m_list(*state.infoList), m(state.manager) {}

  void Run() {
    AppendSupportRecords();
    // Records are rebuilt from nothing on each run, so indexes into the list from an earlier run
    // no longer mean the same record.
    m_list.Clear();
    for (std::int32_t c : CountriesInCodeOrder()) {
      // The USA main database has its own file class, so its records are made here; CountryRecords
      // then adds just the FASTCOMPLETION one for that country.
      if (c == Country::kUSA) UsRecords();
      CountryRecords(c);
      // An address-code object can exist merely to hold the status that the country has no such
      // database. Such an object, or one whose file was not found, gets a record only if the
      // caller listed that entry.
      const AddressCodeDatabaseFile* codes = m.GetAddressCodeDatabase(c);
      if (codes != nullptr && ((codes->GetStatus() != kOpenNotFound &&
                                codes->GetStatus() != kOpenNoDatabase) ||
                               Listed(c, kDatabaseAddressCodeLookup))) {
        FileRecord(c, kDatabaseAddressCodeLookup, *codes, codes->Header().formatVersion,
                   codes->Header().releaseDate, codes->Header().dataDate);
      }
      // These kinds go through GeoRecord, which tests for "not found" alone: OpenEntry passes
      // kOpenNoDatabase in only for the CERTIFIED, address-code and SUPPLEMENTARY types.
      GeoRecord(c, kDatabaseCameo, m.GetCameoDatabase(c));
      GeoRecord(c, kDatabaseGeocoding, m.GetGeocodingDatabase(c));
      GeoRecord(c, kDatabaseGeocodingArrivalPoint, m.GetArrivalPointDatabase(c));
      GeoRecord(c, kDatabaseGeocodingParcelCentroid, m.GetParcelCentroidDatabase(c));
      GeoRecord(c, kDatabaseGeocodingRooftop, m.GetRooftopDatabase(c));
      // SUPPLEMENTARY uses the geocoding file class, but like the address codes it exists for
      // certain countries only, so it needs the wider test for kOpenNoDatabase.
      const GeoDatabaseFile* extra = m.GetSupplementaryDatabase(c);
      if (extra != nullptr &&
          ((extra->GetStatus() != kOpenNotFound && extra->GetStatus() != kOpenNoDatabase) ||
           Listed(c, kDatabaseSupplementary))) {
        FileRecord(c, kDatabaseSupplementary, *extra, extra->Header().formatVersion,
                   extra->Header().releaseDate, extra->Header().dataDate);
      }
    }
    // Both flags are set by Status during the walk, so this must come after the last record. An
    // active database is also a present one, so NoDatabaseFound comes with NoDatabaseActive.
    if (!m_present) m_state.warnings.NoDatabaseFound = true;
    if (!m_active) m_state.warnings.NoDatabaseActive = true;
  }

 private:
  // Whether the state marks this country and type as listed. That is what lets a database that
  // could not be opened still appear with its failure status.
  bool Listed(std::int32_t c, std::int32_t t) const { return m_state.listed[c][t] != 0; }

  // The list's Append returns an index, which is turned into a reference so that callers can fill
  // the new record in place.
  DatabaseInfo& Append() { return m_list[m_list.Append()]; }

  // Adds one record for each of the five certified countries. The support list is optional, and
  // unlike the info list it is not cleared here, so the records follow whatever it already holds.
  void AppendSupportRecords() {
    if (m_state.supportList == nullptr) return;
    // The order must match certifiedSupport, because the same index i reads both arrays.
    static constexpr std::int32_t kCountries[kCertifiedCountryCount] = {
        Country::kAUS, Country::kCAN, Country::kFRA, Country::kNZL, Country::kUSA};
    for (int i = 0; i < kCertifiedCountryCount; ++i) {
      EnrichmentSupportRecord& record = (*m_state.supportList)[m_state.supportList->Append()];
      record.country = kCountries[i];
      record.kind = 0;
      SetText(record.text, m_state.certifiedSupport[i] ? "FULL" : "NONE");
    }
  }

  // Rules R1-R3 from a file object.
  static void PathSizePreloading(DatabaseInfo& record, const DatabaseFileBase& object) {
    SetText(record.Path, object.GetPath());
    // Size is a 32-bit field and the casts keep the low 32 bits, so a file of 3,000,000,000 bytes
    // shows as -1,294,967,296. An object without a file gets 0.
    record.Size = object.GetFile() != nullptr
                      ? static_cast<std::int32_t>(static_cast<std::uint32_t>(object.GetFile()->GetSize()))
                      : 0;
    const std::uint64_t held = object.PreloadedBytes();
    record.PreloadingSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(held));
    // FULL depends on how the object was opened and on no table having failed, not on the byte
    // count. Otherwise, any bytes held make it PARTIAL, for example when full preloading lost one
    // table.
    if (object.GetStatus() == kOpenOk && object.IsFull() && !object.AnyTableFailed()) {
      record.PreloadingType = kPreloadingFull;
    } else {
      record.PreloadingType = held != 0 ? kPreloadingPartial : kPreloadingNone;
    }
  }

  // Rule R4; `certifiedException` turns a missing certified database of a
  // country without a certified mode into NOT_SUPPORTED.
  void Status(DatabaseInfo& record, std::int32_t s, bool certifiedException) {
    // Returns before m_present is set, since a database that was not found must not suppress the
    // NoDatabaseFound warning.
    if (s == kOpenNoObject || s == kOpenNotFound) {
      if (certifiedException) {
        record.Status = kDatabaseStatusNotSupported;
        m_state.warnings.DatabaseNotSupported = true;
        return;
      }
      record.Status = kDatabaseStatusNotFound;
      m_state.warnings.DatabaseNotFound = true;
      return;
    }
    // Every remaining status counts as present, even an unsupported or damaged one; only the last
    // branch counts as active.
    m_present = true;
    if (s == kOpenNoDatabase) {
      record.Status = kDatabaseStatusNotSupported;
      m_state.warnings.DatabaseNotSupported = true;
    } else if (s == kOpenBadVersion) {
      record.Status = kDatabaseStatusUnsupportedVersion;
      m_state.warnings.UnsupportedVersion = true;
    } else if (s == kOpenDamaged) {
      record.Status = kDatabaseStatusCorrupt;
      m_state.warnings.DatabaseCorrupt = true;
    } else {
      // Reached by kOpenOk and by any status not named above, so a new failure status needs its
      // own branch or it will be reported as active.
      record.Status = kDatabaseStatusActive;
      m_active = true;
    }
  }

  // The record of one BATCH_INTERACTIVE, FASTCOMPLETION or CERTIFIED
  // database of a country.
  void AddDatabaseInfo(std::int32_t c, std::int32_t t, const AddressDatabaseFile* object,
                       const AddressFileHeader* header) {
    DatabaseInfo& record = Append();
    record.country = c;
    record.type = t;
    if (object != nullptr) PathSizePreloading(record, *object);
    // The exception concerns only CERTIFIED records of countries outside the five that
    // HasCertifiedDatabase names.
    const bool exception = t == kDatabaseCertified && !DatabaseManager::HasCertifiedDatabase(c);
    Status(record, object != nullptr ? object->GetStatus() : kOpenNoObject, exception);
    // A format version of 0 means the header holds nothing to report, so version and dates keep
    // the values the new record came with.
    if (header == nullptr || header->formatVersion == 0) return;
    // For these two certified databases the version is taken as text from the header; elsewhere it
    // is built from the high and low byte, so 0x0102 gives "5.01.02".
    if (t == kDatabaseCertified && (c == Country::kAUS || c == Country::kNZL)) {
      SetText(record.Version, header->versionText);
    } else {
      SetVersion(record.Version, header->formatVersion >> 8, header->formatVersion & 0xFF);
    }
    SetDates(record, header->releaseDate, header->dataDate);
  }

  // Reports up to three address databases of a country, in the fixed order of the loop. A record
  // needs either a readable header with a non-zero format version, or an existing object whose
  // entry was listed.
  void CountryRecords(std::int32_t c) {
    for (std::int32_t t : {kDatabaseBatchInteractive, kDatabaseFastCompletion,
                           kDatabaseCertified}) {
      // BATCH_INTERACTIVE and CERTIFIED of the USA were already reported by UsRecords.
      if (c == Country::kUSA && t != kDatabaseFastCompletion) continue;
      // France has no certified file of its own: the BATCH_INTERACTIVE object is looked up, while
      // the record keeps type CERTIFIED. One French file can therefore give two records.
      const std::int32_t u =
          c == Country::kFRA && t == kDatabaseCertified ? kDatabaseBatchInteractive : t;
      const AddressDatabaseFile* object = m.GetAddressDatabase(c, u);
      const bool usable = object != nullptr && object->IsHeaderRead() &&
                          object->Header().formatVersion != 0;
      // Listed is asked about t and not u, so an unreadable French file appears as CERTIFIED only
      // if CERTIFIED itself was listed.
      if (!usable && !(object != nullptr && Listed(c, t))) continue;
      AddDatabaseInfo(c, t, object, usable ? &object->Header() : nullptr);
      // Placed directly after the first AUS CERTIFIED record so that the two files of that
      // database stay together in the list.
      if (c == Country::kAUS && t == kDatabaseCertified) AusSecondRecord();
    }
  }

  // AUS CERTIFIED consists of two files, so this record repeats country and type and differs in
  // path, size, status and version. Nothing is added when the second object does not exist.
  void AusSecondRecord() {
    const AddressDatabaseFile* second = m.GetAusCertifiedSecondFile(0);
    if (second == nullptr) return;
    DatabaseInfo& record = Append();
    record.country = Country::kAUS;
    record.type = kDatabaseCertified;
    PathSizePreloading(record, *second);
    Status(record, second->GetStatus(), false);
    if (second->IsHeaderRead() && second->Header().formatVersion != 0) {
      SetText(record.Version, second->Header().versionText);
      SetDates(record, second->Header().releaseDate, second->Header().dataDate);
    }
  }

  // The record of an address-code, CAMEO, geocoding or SUPPLEMENTARY file.
  void FileRecord(std::int32_t c, std::int32_t t, const DatabaseFileBase& object,
                  std::uint16_t format, const std::uint8_t* releaseDate,
                  const std::uint8_t* dataDate) {
    DatabaseInfo& record = Append();
    // Version and dates are taken only from a header that was read; otherwise the header fields
    // carry no information.
    if (object.IsHeaderRead()) {
      SetVersion(record.Version, format >> 8, format & 0xFF);
      SetDates(record, releaseDate, dataDate);
    }
    record.country = c;
    PathSizePreloading(record, object);
    record.type = t;
    Status(record, object.GetStatus(), false);
    // Without an open file the size was set to 0, so the path is asked instead. This has to follow
    // PathSizePreloading, which fills both the path and that 0.
    if (object.GetFile() == nullptr) {
      const std::int64_t q = QueryPathSize(record.Path);
      record.Size = q < 0 ? 0 : static_cast<std::int32_t>(static_cast<std::uint32_t>(q));
    }
    record.Encoding = kDatabaseEncodingNative;
  }

  void GeoRecord(std::int32_t c, std::int32_t t, const GeoDatabaseFile* object) {
    // A file that was not found is left out unless listed; any other status, including damaged or
    // wrong version, is always reported.
    if (object == nullptr || (object->GetStatus() == kOpenNotFound && !Listed(c, t))) return;
    FileRecord(c, t, *object, object->Header().formatVersion, object->Header().releaseDate,
               object->Header().dataDate);
  }

  // --- The US database and the CASS file set ---------------------------------

  void UsRecords() {
    // Remembers where the USA records begin, both to see whether any were added and to find the
    // CASS template.
    const std::uint64_t base = m_list.Count();
    const UsDatabaseFile* us = m.GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive);
    const bool usable = us != nullptr && us->IsHeaderRead() && us->Header().formatVersion != 0;
    // One file serves both types, so the same object is reported twice and the two records differ
    // in type alone.
    for (std::int32_t t : {kDatabaseBatchInteractive, kDatabaseCertified}) {
      if (!usable && !(us != nullptr && Listed(Country::kUSA, t))) continue;
      DatabaseInfo& record = Append();
      record.country = Country::kUSA;
      record.type = t;
      PathSizePreloading(record, *us);
      Status(record, us->GetStatus(), false);
      if (usable) {
        // The US header's version reads low byte first.
        const std::uint16_t f = us->Header().formatVersion;
        // For f = 0x0102 this passes 2 and then 1, giving "5.02.01", where the other databases
        // would give "5.01.02".
        SetVersion(record.Version, f & 0xFF, f >> 8);
        SetDates(record, us->Header().releaseDate, us->Header().dataDate);
      }
    }
    // The CASS records are derived from the first USA record, so without one there is nothing to
    // copy, even if the CASS set-up has started.
    if (!m_state.cassSetUpStarted || m_list.Count() == base) return;
    CassRecords(m_list[base]);
  }

  // Starts a CASS record from a template, so that country, version and dates are inherited until a
  // later step replaces or clears them. The type is always CERTIFIED.
  DatabaseInfo& Copy(const DatabaseInfo& source) {
    DatabaseInfo& record = Append();
    record.Assign(source);
    record.type = kDatabaseCertified;
    return record;
  }

  // Replaces `from` by `to` in the file name of the record's path only.
  static void Rename(DatabaseInfo& record, const char* from, const char* to) {
    const std::uint32_t n = record.Path.GetCharLength();
    std::int32_t nameStart = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t cp = record.Path.CodePointAt(static_cast<std::int32_t>(i));
      // Both separators are accepted, and the last one wins. For "/USA5BI/USA5BI" nameStart
      // becomes 8, so renaming to USA5C101 gives "/USA5BI/USA5C101" with the directory untouched.
      // Without a separator the whole path is the name.
      if (cp == '/' || cp == '\\') nameStart = static_cast<std::int32_t>(i) + 1;
    }
    UniString directory = UniString::ConstructLeft(record.Path, nameStart);
    UniString name = UniString::ConstructSubstring(record.Path, nameStart,
                                                   static_cast<std::int32_t>(n) - nameStart);
    UniString pattern, replacement;
    SetText(pattern, from);
    SetText(replacement, to);
    name.ReplaceAll(pattern, replacement);
    directory.Append(name);
    record.Path.AssignOrClear(directory);
  }

  // Size shows 0 both for an empty file and for none, so the raw result is returned for callers
  // that must tell them apart.
  static std::int64_t Query(DatabaseInfo& record) {
    const std::int64_t q = QueryPathSize(record.Path);
    record.Size = q < 0 ? 0 : static_cast<std::int32_t>(static_cast<std::uint32_t>(q));
    return q;
  }

  // Clears what a record without a usable file must not inherit from its template. Path, Size and
  // Status are left alone, so callers set those themselves.
  static void Empty(DatabaseInfo& record) {
    record.PreloadingType = kPreloadingNone;
    record.PreloadingSize = 0;
    record.Version.AssignOrClear(UniString());
    record.ReleaseDate.AssignOrClear(UniString());
    record.DataDate.AssignOrClear(UniString());
  }

  // Result 0 of the CASS set-up stands for the whole set here; records using this do not look at
  // their own file for the status.
  std::int32_t MainStatus() const {
    return m_state.cassResults[0] == 0 ? kDatabaseStatusActive : kDatabaseStatusNotFound;
  }

  // A record from a CASS US or CASS address file object.
  void CassFileRecord(DatabaseInfo& record, const DatabaseFileBase* object) {
    if (object == nullptr) {
      record.Path.AssignOrClear(UniString());
      Status(record, kOpenNoObject, false);
      Empty(record);
      return;
    }
    PathSizePreloading(record, *object);
    Status(record, object->GetStatus(), false);
    // A file that failed to open must not show the version and dates copied from the USA database.
    // For a good one, those copied values remain.
    if (object->GetStatus() != kOpenOk) Empty(record);
  }

  // A slot can exist without a file, because OpenCassRawFile can be asked to make one anyway, so
  // both tests are needed.
  static bool RawOpen(const CassSlot* slot) { return slot != nullptr && slot->GetFile() != nullptr; }

  static void RawSizeAndPreload(DatabaseInfo& record, const CassSlot* slot) {
    record.Size = slot->GetFile() != nullptr
                      ? static_cast<std::int32_t>(static_cast<std::uint32_t>(slot->GetFile()->GetSize()))
                      : 0;
    const std::uint64_t held = slot->HeldBytes();
    record.PreloadingSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(held));
    // Raw files have no tables that could be loaded one by one, so there is no PARTIAL case.
    record.PreloadingType = held != 0 ? kPreloadingFull : kPreloadingNone;
  }

  // FULL with PreloadingSize = Size when the slot holds loaded bytes.
  static void LoadedOrNone(DatabaseInfo& record, const CassSlot* slot) {
    // PreloadingSize is copied from Size, so Size must be up to date before this is called.
    if (slot != nullptr && slot->HeldBytes() != 0) {
      record.PreloadingType = kPreloadingFull;
      record.PreloadingSize = record.Size;
    } else {
      record.PreloadingType = kPreloadingNone;
      record.PreloadingSize = 0;
    }
  }

  // Appends the CASS records in file number order. The templates stay bound to list elements while
  // further records are appended, so Append must leave earlier elements in place.
  void CassRecords(const DatabaseInfo& base) {
    char name[16];
    // USA5C101
    {
      DatabaseInfo& r = Copy(base);
      Rename(r, "USA5BI", "USA5C101");
      Query(r);
      r.PreloadingType = kPreloadingFull;
      r.PreloadingSize = r.Size;
      r.Status = MainStatus();
      // Overrides the set-up result: without raw file 0 the record is NOT_FOUND whatever
      // MainStatus said.
      if (!RawOpen(m.GetCassRawFile(0))) {
        Empty(r);
        r.Status = kDatabaseStatusNotFound;
        m_state.warnings.DatabaseNotFound = true;
      }
    }
    CassFileRecord(Copy(base), m.GetCassUsFile(0));  // USA5C102
    // Kept by name because its path, which contains USA5C103, is the template for the records up
    // to USA5C111.
    DatabaseInfo& c103 = Copy(base);
    CassFileRecord(c103, m.GetCassAddressFile(0));
    for (int k = 1; k <= 7; ++k) {  // USA5C104 to USA5C110
      std::snprintf(name, sizeof name, "USA5C10%u", 3u + k);
      DatabaseInfo& r = Copy(c103);
      Rename(r, "USA5C103", name);
      const CassSlot* slot = m.GetCassRawFile(k);
      const std::int64_t q = Query(r);
      if (slot != nullptr) {
        RawSizeAndPreload(r, slot);
      } else {
        r.PreloadingType = kPreloadingNone;
        r.PreloadingSize = 0;
      }
      r.Status = q >= 0 ? kDatabaseStatusActive : kDatabaseStatusNotFound;
    }
    {  // USA5C111
      DatabaseInfo& r = Copy(c103);
      Rename(r, "USA5C103", "USA5C111");
      const std::int64_t q = Query(r);
      r.PreloadingType = kPreloadingFull;
      r.PreloadingSize = r.Size;
      r.Status = q >= 0 ? kDatabaseStatusActive : kDatabaseStatusNotFound;
      // Being on disk is not enough; raw slot 8 must hold the file too. Unlike USA5C101, a failure
      // here raises no warning.
      if (!RawOpen(m.GetCassRawFile(8))) {
        Empty(r);
        r.Status = kDatabaseStatusNotFound;
      }
    }
    CassFileRecord(Copy(base), m.GetCassUsFile(1));  // USA5C112
    for (int k = 9; k <= 11; ++k) {  // USA5C113 to USA5C115
      // Slot and file number differ by a fixed offset: k = 9 gives 13, hence USA5C113.
      std::snprintf(name, sizeof name, "USA5C1%u", 4u + k);
      DatabaseInfo& r = Copy(base);
      Rename(r, "USA5BI", name);
      const CassSlot* slot = m.GetCassRawFile(k);
      if (slot != nullptr) RawSizeAndPreload(r, slot);
      // An open file keeps the status copied from the USA template, since no other status is
      // assigned in this loop.
      if (!RawOpen(slot)) {
        Empty(r);
        r.Status = kDatabaseStatusNotFound;
      }
    }
    CassFileRecord(Copy(base), m.GetCassUsFile(2));  // USA5C116
    // USA5C117 is a copy of USA5C118, which is filled first.
    DatabaseInfo& c117 = Copy(base);
    DatabaseInfo& c118 = Copy(base);
    if (const UsDatabaseFile* us118 = m.GetCassUsFile(3)) {
      PathSizePreloading(c118, *us118);
    } else {
      c118.Path.AssignOrClear(UniString());
      c118.PreloadingType = kPreloadingNone;
    }
    // The copy must follow the filling of c118, as Rename looks for USA5C118 in the copied path.
    c117.Assign(c118);
    Rename(c117, "USA5C118", "USA5C117");
    Query(c117);
    // The raw slots are not in file number order: USA5C117 uses slot 15, while USA5C116 and
    // USA5C118 are USA database objects.
    LoadedOrNone(c117, m.GetCassRawFile(15));
    c117.Status = MainStatus();
    {  // USA5C119
      DatabaseInfo& r = Copy(c118);
      Rename(r, "USA5C118", "USA5C119");
      Query(r);
      r.PreloadingType = kPreloadingNone;
      r.PreloadingSize = 0;
      r.Status = MainStatus();
    }
    for (int k = 16; k <= 19; ++k) {  // USA5C120 to USA5C123
      std::snprintf(name, sizeof name, "USA5C1%u", 4u + k);
      // Slots 16 and 17 (USA5C120 and USA5C121) raise the warning when absent; 18 and 19 are only
      // marked NOT_FOUND.
      RawRecord(base, name, k, k <= 17);
    }
    CassFileRecord(Copy(base), m.GetCassAddressFile(1));  // USA5C124
    CassFileRecord(Copy(base), m.GetCassAddressFile(2));  // USA5C125
    for (int k = 12; k <= 14; ++k) {  // USA5C126 to USA5C128
      std::snprintf(name, sizeof name, "USA5C1%u", 14u + k);
      RawRecord(base, name, k, true);
    }
  }

  // Makes the record of a raw file from the USA template. The status follows the open slot, not
  // the size query, and missingCounts decides whether an absent file also raises the
  // DatabaseNotFound warning.
  void RawRecord(const DatabaseInfo& base, const char* name, int k, bool missingCounts) {
    DatabaseInfo& r = Copy(base);
    Rename(r, "USA5BI", name);
    Query(r);
    const CassSlot* slot = m.GetCassRawFile(k);
    LoadedOrNone(r, slot);
    r.Status = kDatabaseStatusActive;
    if (!RawOpen(slot)) {
      Empty(r);
      r.Status = kDatabaseStatusNotFound;
      if (missingCounts) m_state.warnings.DatabaseNotFound = true;
    }
  }

  EngineDatabaseState& m_state;
  DatabaseInfoList& m_list;
  const DatabaseManager& m;
  // Set once any record's status shows that a database was there, usable or not.
  bool m_present = false;
  bool m_active = false;
};

}  // namespace

void BuildDatabaseInfoList(EngineDatabaseState& state) {
  // The info list is optional; without it nothing runs, so neither support records nor warnings
  // are produced.
  if (state.infoList == nullptr) return;
  InfoListBuilder(state).Run();
}

}  // namespace QV
