// The exported C functions: each maps its handle to the object (or reaches
// the engine) and runs the operation; nothing thrown leaves the library.

#include "Quorvat5.h"

#include <cstring>

#include "api/Engine.h"

namespace QV {
namespace {

// Turns the engine and its address objects into plain C calls that take handles, raw pointers and
// sizes and answer with a status. Engine-wide calls mostly go through Guarded alone, while calls
// on one object go through OnObject, which resolves the handle and runs a small lambda under that
// object's mutex. Narrow and wide variants share the same route, the wide ones casting their text
// pointers with W on the way. An engine must be published in EnginePointer before a handle can be
// obtained or used, so callers initialise, get an object, work on it and then release it.
static_assert(sizeof(QV_WCHAR) == sizeof(QvWChar));

// Runs `body`, turning anything that escapes into -10000.
template <class Body>
QV_STATUS Guarded(Body&& body) noexcept {
  // The function is noexcept, so an exception that got past this block would end the process
  // through std::terminate. The catch-all also takes types not derived from std::exception, at the
  // price of losing what was thrown.
  try {
    return body();
  } catch (...) {
    return kErrUnknownException;
  }
}

// The frame of every address-object function: look the handle up, run the
// operation with the object's mutex held once the object is known to be
// still taken (a release racing with the call gives 1401), then check the
// handle again, which leaves the engine's status at 0 for a valid handle.
template <class Operation>
QV_STATUS OnObject(QV_HANDLE handle, Operation&& operation) noexcept {
  // This outer guard covers the engine test, the lookup and the closing handle check. Failures of
  // the operation itself are caught further in, where the mutex can still be released.
  return Guarded([&]() -> QV_STATUS {
    // The pointer is read once, so the test and the later uses see the same engine. Acquire order
    // pairs with a release store of the pointer, making what was written before that store visible
    // here.
    Engine* engine = EnginePointer.load(std::memory_order_acquire);
    if (engine == nullptr || !engine->IsInitialised()) return kErrNotInitialized;
    AddressObject* object = nullptr;
    // The object pointer is followed only after kStatusOk. Any other status goes straight back to
    // the caller, with no mutex taken and no closing handle check.
    std::int32_t status = engine->LookupAddressObject(handle, &object);
    if (status != kStatusOk) return status;
    // Two threads using the same handle take turns from here on, while calls on different objects
    // do not wait for each other. The operation lambdas rely on this and do no locking themselves.
    pthread_mutex_lock(&object->Mutex());
    // Asked under the mutex and not before it: the wait for the lock may be long, and the answer
    // the lookup gave could be out of date by the time it ends.
    if (object->InUse()) {
      // Lock and unlock are plain calls with no guard object, so an exception has to stop here. If
      // it travelled on to Guarded, the caller would still get -10000, but the mutex would stay
      // locked and the next call on this handle would block.
      try {
        // The lookups of the call remember their answers in the object.
        CallMemoScope memos(object->Memos());
        // The memo scope ends with the try block, on return and on a throw alike, and so before
        // the mutex is unlocked.
        status = operation(*engine, *object);
      } catch (...) {
        status = kErrUnknownException;
      }
    } else {
      // The operation is skipped, so the caller's buffers and counters are left as they were.
      status = kErrInvalidHandle;
    }
    pthread_mutex_unlock(&object->Mutex());
    // The result of this check is dropped: the caller receives the operation's status, also when
    // the operation failed. It runs after the unlock, without the object's mutex.
    engine->ValidateAddressObjectHandle(handle);
    return status;
  });
}

// Only the pointer type changes: no text is copied, null stays null and lengths keep their unit,
// which holds because the static_assert ties both character types to one size.
const QvWChar* W(const QV_WCHAR* p) { return reinterpret_cast<const QvWChar*>(p); }
// Overload for output buffers: what the callee writes lands directly in the caller's memory.
QvWChar* W(QV_WCHAR* p) { return reinterpret_cast<QvWChar*>(p); }

}  // namespace
}  // namespace QV

using namespace QV;

extern "C" {

// ---- Engine -----------------------------------------------------------------

const char* QV_GetVersion(void) { return kEngineVersionText; }

QV_STATUS QV_Initialize(const char* setConfigXml, const char* setConfigFile,
                        const char* parametersXml, const char* parametersFile) {
  return Guarded(
      [&] { return InitializeLocked(setConfigXml, setConfigFile, parametersXml, parametersFile); });
}

// Only the two XML texts are wide and carry a length. The file names stay char strings, as in the
// narrow form.
QV_STATUS QV_InitializeW(const QV_WCHAR* setConfigXml, uint32_t setConfigLength,
                         const char* setConfigFile, const QV_WCHAR* parametersXml,
                         uint32_t parametersLength, const char* parametersFile) {
  return Guarded([&] {
    return InitializeLockedW(W(setConfigXml), setConfigLength, setConfigFile, W(parametersXml),
                             parametersLength, parametersFile);
  });
}

QV_STATUS QV_DeInitialize(void) { return Guarded([] { return DestroyEngine(false); }); }

QV_STATUS QV_GetConfigSettingsXML(char* buffer, uint32_t size) {
  return Guarded([&] { return LockedGetConfigSettingsXML(buffer, size); });
}
QV_STATUS QV_GetConfigSettingsXMLW(QV_WCHAR* buffer, uint32_t size) {
  return Guarded([&] { return LockedGetConfigSettingsXMLW(W(buffer), size); });
}
QV_STATUS QV_GetParametersSettingsXML(char* buffer, uint32_t size) {
  return Guarded([&] { return LockedGetParametersSettingsXML(buffer, size); });
}
QV_STATUS QV_GetParametersSettingsXMLW(QV_WCHAR* buffer, uint32_t size) {
  return Guarded([&] { return LockedGetParametersSettingsXMLW(W(buffer), size); });
}
QV_STATUS QV_GetEnrichmentSupportInfo(const char* country, const char* type, char* buffer,
                                      uint32_t size) {
  return Guarded([&] { return LockedGetEnrichmentSupportInfo(country, type, buffer, size); });
}
// Country and type remain char strings here, and only the output buffer is wide.
QV_STATUS QV_GetEnrichmentSupportInfoW(const char* country, const char* type, QV_WCHAR* buffer,
                                       uint32_t size) {
  return Guarded([&] { return LockedGetEnrichmentSupportInfoW(country, type, W(buffer), size); });
}

QV_STATUS QV_GetAddressObject(QV_HANDLE* handle) {
  return Guarded([&]() -> QV_STATUS {
    // Taken before the pointer is loaded and held until AcquireAddressObject has returned, so the
    // engine seen here is the one asked for the object under the same lock. The destructor frees
    // it on a throw too.
    GlobalLock lock;
    Engine* engine = EnginePointer.load(std::memory_order_acquire);
    if (engine == nullptr) return kErrNotInitialized;
    return engine->AcquireAddressObject(handle);
  });
}

// Does not use OnObject, whose closing check would otherwise run on a handle that the operation
// had just given up.
QV_STATUS QV_ReleaseAddressObject(QV_HANDLE handle) {
  return Guarded([&] { return LockedReleaseAddressObject(handle); });
}

QV_STATUS QV_ReleaseAllAddressObjects(void) {
  return Guarded([] { return LockedReleaseAllAddressObjects(); });
}

// The one object call that needs the engine as well as the object. The object's mutex is held for
// the whole run, so another thread's call on the same handle waits until processing ends.
QV_STATUS QV_Process(QV_HANDLE handle) {
  return OnObject(handle, [](Engine& e, AddressObject& o) { return e.Process(o); });
}

// ---- Errors -----------------------------------------------------------------

const char* QV_GetErrorMsg(QV_STATUS code) { return StatusText(code); }

QV_STATUS QV_GetLastError(QV_HANDLE handle) {
  // Handle 0 stands for the engine itself and has to be split off before OnObject, which would
  // treat it as an object to look up.
  if (handle == 0) return EngineGetLastError();
  // The returned code can be the object's stored error or a failure of this very call, such as
  // 1401 for a handle released meanwhile.
  return OnObject(handle, [](Engine&, AddressObject& o) { return o.GetLastError(); });
}

QV_STATUS QV_GetExtendedErrorMsg(QV_HANDLE handle, char* buffer, uint32_t size) {
  if (handle == 0) return Guarded([&] { return EngineGetExtendedErrorMsg(buffer, size); });
  return OnObject(handle,
                  [&](Engine&, AddressObject& o) { return o.GetExtendedErrorMsg(buffer, size); });
}

// ---- Address object ---------------------------------------------------------

#define QV_ON_OBJECT(call) \
  OnObject(ao, [&](Engine&, AddressObject& o) { return o.call; })

// The macro expects the handle parameter to be called ao and pastes its argument after "o.", so
// this runs o.SetParametersXML(xml, file). The unnamed integer is ignored: passing 0 or 500 leads
// to the same call.
QV_STATUS QV_SetParametersXML(QV_HANDLE ao, const char* xml, uint32_t, const char* file) {
  return QV_ON_OBJECT(SetParametersXML(xml, file));
}
QV_STATUS QV_SetParametersXMLW(QV_HANDLE ao, const QV_WCHAR* xml, uint32_t length,
                               const char* file) {
  return QV_ON_OBJECT(SetParametersXMLW(W(xml), length, file));
}
QV_STATUS QV_GetParametersXML(QV_HANDLE ao, char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetParametersXML(buffer, size));
}
QV_STATUS QV_GetParametersXMLW(QV_HANDLE ao, QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetParametersXMLW(W(buffer), size));
}
QV_STATUS QV_SetInputAddressElement(QV_HANDLE ao, const char* name, uint32_t item,
                                    const char* type, const char* value) {
  return QV_ON_OBJECT(SetInputAddressElement(name, item, type, value));
}
QV_STATUS QV_SetInputAddressElementW(QV_HANDLE ao, const char* name, uint32_t item,
                                     const char* type, const QV_WCHAR* value, uint32_t length) {
  return QV_ON_OBJECT(SetInputAddressElementW(name, item, type, W(value), length));
}
// Answers kStatusOk without a handle or an engine, so its success says nothing about the state of
// either.
QV_STATUS QV_SetInputAddressElementWDummy(void) { return kStatusOk; }
QV_STATUS QV_SetInputAddressLine(QV_HANDLE ao, const char* name, uint32_t line,
                                 const char* value) {
  return QV_ON_OBJECT(SetInputAddressLine(name, line, value));
}
QV_STATUS QV_SetInputAddressLineW(QV_HANDLE ao, const char* name, uint32_t line,
                                  const QV_WCHAR* value, uint32_t length) {
  return QV_ON_OBJECT(SetInputAddressLineW(name, line, W(value), length));
}
QV_STATUS QV_SetInputAddressCode(QV_HANDLE ao, const char* code, const char* type) {
  return QV_ON_OBJECT(SetInputAddressCode(code, type));
}
// The length comes after the type here, not directly after the text as in the other wide setters.
// The order is part of the exported signature, so callers depend on it.
QV_STATUS QV_SetInputAddressCodeW(QV_HANDLE ao, const QV_WCHAR* code, const char* type,
                                  uint32_t length) {
  return QV_ON_OBJECT(SetInputAddressCodeW(W(code), type, length));
}
QV_STATUS QV_SetInputAddressComplete(QV_HANDLE ao, const char* value) {
  return QV_ON_OBJECT(SetInputAddressComplete(value));
}
QV_STATUS QV_SetInputAddressCompleteW(QV_HANDLE ao, const QV_WCHAR* value, uint32_t length) {
  return QV_ON_OBJECT(SetInputAddressCompleteW(W(value), length));
}
QV_STATUS QV_SetInputDataXML(QV_HANDLE ao, const char* xml) {
  return QV_ON_OBJECT(SetInputDataXML(xml));
}
QV_STATUS QV_SetInputDataXMLW(QV_HANDLE ao, const QV_WCHAR* xml, uint32_t length) {
  return QV_ON_OBJECT(SetInputDataXMLW(W(xml), length));
}
QV_STATUS QV_GetInputDataXML(QV_HANDLE ao, char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetInputDataXML(buffer, size));
}
QV_STATUS QV_GetInputDataXMLW(QV_HANDLE ao, QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetInputDataXMLW(W(buffer), size));
}
QV_STATUS QV_ClearData(QV_HANDLE ao) { return QV_ON_OBJECT(ClearData()); }

// The count travels through the pointer and the return value is only the status. When the handle
// is refused nothing is written, so the count is meaningful only after kStatusOk.
QV_STATUS QV_GetResultCount(QV_HANDLE ao, uint32_t* count) {
  return QV_ON_OBJECT(GetResultAddressCount(count));
}
QV_STATUS QV_GetResultXML(QV_HANDLE ao, char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultXML(buffer, size));
}
QV_STATUS QV_GetResultXMLW(QV_HANDLE ao, QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultXMLW(W(buffer), size));
}
QV_STATUS QV_GetResultParameter(QV_HANDLE ao, const char* name, char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultParameter(name, buffer, size));
}
QV_STATUS QV_GetResultParameterW(QV_HANDLE ao, const char* name, QV_WCHAR* buffer,
                                 uint32_t size) {
  return QV_ON_OBJECT(GetResultParameterW(name, W(buffer), size));
}
QV_STATUS QV_GetResultDataParameter(QV_HANDLE ao, uint32_t index, const char* name, char* buffer,
                                    uint32_t size) {
  return QV_ON_OBJECT(GetResultDataParameter(index, name, buffer, size));
}
QV_STATUS QV_GetResultDataParameterW(QV_HANDLE ao, uint32_t index, const char* name,
                                     QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultDataParameterW(index, name, W(buffer), size));
}
QV_STATUS QV_GetResultAddressElement(QV_HANDLE ao, uint32_t index, const char* name,
                                     uint32_t item, const char* type, char* buffer,
                                     uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressElement(index, name, item, type, buffer, size));
}
QV_STATUS QV_GetResultAddressElementW(QV_HANDLE ao, uint32_t index, const char* name,
                                      uint32_t item, const char* type, QV_WCHAR* buffer,
                                      uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressElementW(index, name, item, type, W(buffer), size));
}
QV_STATUS QV_GetResultAddressElementItemCount(QV_HANDLE ao, uint32_t index, const char* name,
                                              uint32_t* count) {
  return QV_ON_OBJECT(GetResultAddressElementItemCount(index, name, count));
}
QV_STATUS QV_GetResultAddressLine(QV_HANDLE ao, uint32_t index, const char* name, uint32_t line,
                                  char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressLine(index, name, line, buffer, size));
}
QV_STATUS QV_GetResultAddressLineW(QV_HANDLE ao, uint32_t index, const char* name,
                                   uint32_t line, QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressLineW(index, name, line, W(buffer), size));
}
QV_STATUS QV_GetResultAddressLineCount(QV_HANDLE ao, uint32_t index, const char* name,
                                       uint32_t* count) {
  return QV_ON_OBJECT(GetResultAddressLineCount(index, name, count));
}
QV_STATUS QV_GetResultAddressComplete(QV_HANDLE ao, uint32_t index, char* buffer,
                                      uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressComplete(index, buffer, size));
}
QV_STATUS QV_GetResultAddressCompleteW(QV_HANDLE ao, uint32_t index, QV_WCHAR* buffer,
                                       uint32_t size) {
  return QV_ON_OBJECT(GetResultAddressCompleteW(index, W(buffer), size));
}
// The yes or no arrives through the pointer. A returned kStatusOk means that the question was
// answered, not that the element exists.
QV_STATUS QV_GetResultEnrichmentElementExists(QV_HANDLE ao, uint32_t index, const char* name,
                                              uint32_t* exists) {
  return QV_ON_OBJECT(GetResultEnrichmentElementExists(index, name, exists));
}
QV_STATUS QV_GetResultEnrichmentElement(QV_HANDLE ao, uint32_t index, const char* name,
                                        const char* type, char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultEnrichmentElement(index, name, type, buffer, size));
}
QV_STATUS QV_GetResultEnrichmentElementW(QV_HANDLE ao, uint32_t index, const char* name,
                                         const char* type, QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultEnrichmentElementW(index, name, type, W(buffer), size));
}
QV_STATUS QV_GetResultEnrichmentDataParameter(QV_HANDLE ao, uint32_t index, const char* name,
                                              char* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultEnrichmentDataParameter(index, name, buffer, size));
}
QV_STATUS QV_GetResultEnrichmentDataParameterW(QV_HANDLE ao, uint32_t index, const char* name,
                                               QV_WCHAR* buffer, uint32_t size) {
  return QV_ON_OBJECT(GetResultEnrichmentDataParameterW(index, name, W(buffer), size));
}

#undef QV_ON_OBJECT

}  // extern "C"

namespace QV {

// The callback form of the result XML, used by the Java binding.
QV_STATUS GetResultXMLWWithCallBack(QV_HANDLE ao, void* object, ResultXmlCallback callback) {
  // A callback invoked during this operation runs with the object's mutex held, so it must not
  // wait for another thread that uses the same handle. An exception leaving it would come back as
  // -10000.
  return OnObject(ao, [&](Engine&, AddressObject& o) {
    return o.GetResultXMLWWithCallBack(object, callback);
  });
}

}  // namespace QV
