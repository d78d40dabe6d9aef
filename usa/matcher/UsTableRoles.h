// Where the roles of the US reference data lie in a US database file: which
// of the six keyed indexes and which of the 35 tables the matcher reads as
// its city, ZIP, street-key, firm-name and delivery-line indexes, its
// lookup characters, data table, text families and record tables. The
// reader and the test-side writer share this one map.
//
// Tables, numbered as UsDatabaseFile numbers them: 19 (the byte table
// after the indexes) holds the characters of every lookup string, 20 (the
// bytes after it) is the data table of id lists, word lists, bitmaps and
// texts; both are addressed by file offset. Tables 21 to 27 hold the 8-byte
// slots of the text families; 28, 29 and 30 are byte tables of the 12-byte
// city records (16-byte alias groups in the street-alias database), 16-byte
// ZIP records and 14-byte street-key records; 35 holds the 32-byte street
// records. The province keys of ZIP+4 segments are keys of the ZIP index
// with 16-byte ZIP records of their own.
//
// Thread-safety: constants.

#ifndef QV_USA_MATCHER_USTABLEROLES_H
#define QV_USA_MATCHER_USTABLEROLES_H

namespace QV::UsTableRoles {

// Keyed indexes (0-based descriptor numbers).
inline constexpr int kCityIndex = 0;
inline constexpr int kZipIndex = 1;
inline constexpr int kStreetKeyIndex = 2;
inline constexpr int kFirmNameIndex = 3;
inline constexpr int kDeliveryLineIndex = 4;

// The province keys of ZIP+4 segments share the ZIP index; each key's
// entry is the 16-byte ZIP record of its own number (count in the low 24
// bits of its first word, the single-word list and the list of its words).
inline constexpr int kProvinceKeyIndex = kZipIndex;

// Tables (1-based).
inline constexpr int kLookupCharacters = 19;
inline constexpr int kDataTable = 20;
inline constexpr int kStreetTexts = 21;    // street record texts; alias texts in the alias database
inline constexpr int kFirmTexts = 22;
inline constexpr int kLocalityTexts = 23;
inline constexpr int kZipStateTexts = 24;
inline constexpr int kUnitListTexts = 25;
inline constexpr int kProvinceTexts = 26;
inline constexpr int kHighRiseTexts = 27;
inline constexpr int kCityRecords = 28;    // alias-group records in the alias database
inline constexpr int kZipRecords = 29;
inline constexpr int kStreetKeyRecords = 30;
inline constexpr int kStreetRecords = 35;

inline constexpr int kCityRecordBytes = 12;
inline constexpr int kAliasGroupBytes = 16;
inline constexpr int kZipRecordBytes = 16;
inline constexpr int kStreetKeyRecordBytes = 14;

// The data version from which the combined ZIP-and-city and "DZP#-" keys
// exist.
inline constexpr unsigned kZipCityKeysVersion = 1284;

}  // namespace QV::UsTableRoles

#endif  // QV_USA_MATCHER_USTABLEROLES_H
