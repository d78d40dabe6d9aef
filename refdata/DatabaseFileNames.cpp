// Database file names, paths and accepted format versions.

#include "refdata/DatabaseFileNames.h"

#include "refdata/DatabaseInfo.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Turns a country and database type, or an index into a fixed set, into a file name, joins it to a
// directory, and gives the format versions accepted for that country and type. Names come from
// constant tables or a country code plus suffix, and the path builders pass them through JoinPath.
// An out-of-range request yields an empty name rather than an error, so the path built from it is
// just the directory.
constexpr const char* kTypeSuffixes[kDatabaseTypeCount] = {
    "5GCAP.MD", "5AC.MD", "5GC.MD", "5E1.MD", "5GCPC.MD",
    "5BI.MD",   "5CA.MD", "5FC.MD", nullptr,  "5GCRT.MD",
};
constexpr const char* kCassUsNames[5] = {"USA5C102.MD", "USA5C112.MD", "USA5C116.MD",
                                         "USA5C118.MD", "USA5C119.MD"};
constexpr const char* kCassAddressNames[3] = {"USA5C103.MD", "USA5C124.MD", "USA5C125.MD"};
constexpr const char* kCassRawNames[20] = {
    "USA5C101.MD", "USA5C104.MD", "USA5C105.MD", "USA5C106.MD", "USA5C107.MD",
    "USA5C108.MD", "USA5C109.MD", "USA5C110.MD", "USA5C111.MD", "USA5C113.MD",
    "USA5C114.MD", "USA5C115.MD", "USA5C126.MD", "USA5C127.MD", "USA5C128.MD",
    "USA5C117.MD", "USA5C120.MD", "USA5C121.MD", "USA5C122.MD", "USA5C123.MD"};

bool IsSeparator(std::uint32_t cp) { return cp == '/' || cp == '\\'; }

// Works on a copy, so the caller's directory stays untouched. An empty directory gets no separator
// and the result is the bare name, which the system resolves against the working directory.
UniString JoinPath(ZBRL::Allocator* allocator, const UniString& directory, const UniString& name) {
  UniString path(allocator, directory);
  path.TrimFull();
  if (!path.IsEmpty() && !IsSeparator(path.CodePointAt(path.GetCharLength() - 1))) {
    // One backslash anywhere decides the style: "C:\db" becomes "C:\db\", while "/srv/db" becomes
    // "/srv/db/".
    path.AppendCodePoint(path.FindChar('\\', 0) >= 0 ? '\\' : '/');
  }
  path.Append(name);
  return path;
}

UniString Latin1Text(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  if (text != nullptr) {
    std::uint32_t n = 0;
    while (text[n] != '\0') ++n;
    out.AssignLatin1(text, n);
  }
  return out;
}

// The pointer carries no array length, so count must match the table passed in; change both
// together.
const char* Pick(const char* const* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "";
}

}  // namespace

UniString DatabaseFileName(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t type) {
  UniString name(allocator);
  if (country < 0 || country > kMaxCountryIndex || type < 0 || type >= kDatabaseTypeCount) {
    return name;
  }
  // Must run before the suffix lookup, because the table's entry for this type is null.
  if (type == kDatabaseCertified) {
    switch (country) {
      // Same name as USA with kDatabaseBatchInteractive ("USA" + "5BI.MD"), so both types lead to
      // one file.
      case Country::kUSA: return Latin1Text(allocator, "USA5BI.MD");
      case Country::kCAN: return Latin1Text(allocator, "CAN5C1.MD");
      case Country::kAUS: return Latin1Text(allocator, "AUS5C1.MD");
      case Country::kNZL: return Latin1Text(allocator, "NZL5C1.MD");
      default: return name;
    }
  }
  const std::string_view code = CountryAlpha3Code(country);
  name.AssignLatin1(code.data(), static_cast<std::uint32_t>(code.size()));
  name.AppendAscii(kTypeSuffixes[type]);
  return name;
}

// Joining an empty name leaves only the trimming and the separator, so normalizing a result again
// changes nothing.
UniString NormalizeDatabaseDirectory(ZBRL::Allocator* allocator, const UniString& directory) {
  return JoinPath(allocator, directory, UniString(allocator));
}

UniString BuildDatabaseFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                                std::int32_t country, std::int32_t type) {
  return JoinPath(allocator, directory, DatabaseFileName(allocator, country, type));
}

const char* CassUsFileName(int index) { return Pick(kCassUsNames, 5, index); }
const char* CassAddressFileName(int index) { return Pick(kCassAddressNames, 3, index); }
const char* CassRawFileName(int index) { return Pick(kCassRawNames, 20, index); }
const char* AusCertifiedSecondFileName(int index) { return index == 0 ? "AUS5C2.MD" : ""; }

UniString CassUsFilePath(ZBRL::Allocator* allocator, const UniString& directory, int index) {
  // An index outside 0-4 gives the directory without a file name, for example "/srv/db/" for index
  // 5.
  return JoinPath(allocator, directory, Latin1Text(allocator, CassUsFileName(index)));
}
UniString CassAddressFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                              int index) {
  return JoinPath(allocator, directory, Latin1Text(allocator, CassAddressFileName(index)));
}
UniString CassRawFilePath(ZBRL::Allocator* allocator, const UniString& directory, int index) {
  return JoinPath(allocator, directory, Latin1Text(allocator, CassRawFileName(index)));
}
UniString AusCertifiedSecondFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                                     int index) {
  return JoinPath(allocator, directory,
                  Latin1Text(allocator, AusCertifiedSecondFileName(index)));
}

bool ToLatin1Path(const UniString& path, char (&out)[2048]) {
  const std::uint32_t n = path.GetCharLength();
  // Length 2047 still fits, with the last byte left for the terminator.
  if (n >= sizeof out) return false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = path.CodePointAt(static_cast<std::int32_t>(i));
    // An embedded 0 would cut the path short for the file system. On this return, out may be
    // partly filled and unterminated, so use it only after true.
    if (cp == 0 || cp > 0xFF) return false;
    out[i] = static_cast<char>(cp);
  }
  out[n] = '\0';
  return true;
}

// Without trimming, a trailing space hides an existing separator: "/srv/db/ " becomes "/srv/db/
// /".
UniString DirectoryWithSeparator(ZBRL::Allocator* allocator, const UniString& directory) {
  UniString out(allocator, directory);
  if (!out.IsEmpty() && !IsSeparator(out.CodePointAt(out.GetCharLength() - 1))) {
    out.AppendCodePoint(out.FindChar('\\', 0) >= 0 ? '\\' : '/');
  }
  return out;
}

FormatVersionRange GetFormatVersionRange(std::int32_t country, std::int32_t type) {
  const bool addressType = type == kDatabaseBatchInteractive || type == kDatabaseFastCompletion ||
                           type == kDatabaseCertified;
  // The narrower country cases come before the general addressType return, which would otherwise
  // give them a minimum of 2.
  if ((country == Country::kAUS || country == Country::kNZL) && type == kDatabaseCertified) {
    return {514, 2816};
  }
  // USA with kDatabaseFastCompletion is not matched here and falls through to the minimum of 2.
  if (country == Country::kUSA &&
      (type == kDatabaseBatchInteractive || type == kDatabaseCertified)) {
    return {5, 2816};
  }
  if (addressType && country == Country::kCAN) return {3, 2816};
  if (addressType && country == Country::kTWN) return {4, 2816};
  if (addressType) return {2, 2816};
  return {0, 2816};
}

}  // namespace QV
