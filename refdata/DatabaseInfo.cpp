// Copying of database information records.

#include "refdata/DatabaseInfo.h"

namespace QV {

// Copies a record field by field, since its copy operations are deleted; a field added to
// DatabaseInfo needs a line here, or the target keeps its old value.
void DatabaseInfo::Assign(const DatabaseInfo& source) {
  if (&source == this) return;
  country = source.country;
  type = source.type;
  Version.Assign(source.Version);
  Status = source.Status;
  Path.Assign(source.Path);
  ReleaseDate.Assign(source.ReleaseDate);
  DataDate.Assign(source.DataDate);
  Size = source.Size;
  Encoding = source.Encoding;
  PreloadingType = source.PreloadingType;
  PreloadingSize = source.PreloadingSize;
}

}  // namespace QV
