// InstallCassSetUp: the US data views attached when USA CERTIFIED opens.
#include "api/CassSetUp.h"

#include "usa/EmbeddedTables.h"

namespace QV {

namespace {

struct SetUpContext {
  EmbeddedTables* tables;
  ZBRL::Allocator* allocator;
};

bool AttachViews(void* context, DatabaseManager& manager, const UniString& directory,
                 std::int32_t preloadKind, std::int32_t results[kCassResultCount]) {
  auto* c = static_cast<SetUpContext*>(context);
  if (c->tables == nullptr) return false;
  c->tables->databasePath.AssignUniString(directory);
  return c->tables->AttachUsViews(c->allocator, &manager, nullptr, preloadKind, false, true,
                                  results);
}

}  // namespace

void InstallCassSetUp(EngineDatabaseState& state, EmbeddedTables* tables,
                      ZBRL::Allocator* allocator) {
  // One engine at a time initialises; the context lives with the tables.
  static SetUpContext context;
  context = {tables, allocator};
  state.cassSetUp.run = &AttachViews;
  state.cassSetUp.context = &context;
}

}  // namespace QV
