// The native methods of the Java binding (package com.quorvat): each converts
// its Java arguments, calls the UTF-16 form of the C interface, turns a
// status above 899 into a thrown QuorvatException and converts the output.
//
// Texts the C function takes as QV_WCHAR are passed as the Java string's
// UTF-16 characters with its length; names, types and file names as its
// modified UTF-8 bytes. A null Java string becomes a null pointer. Every
// acquired character array is released before the method returns.
//
// Thread-safety: no locking of its own beyond the cached configuration
// report, whose buffer is shared by the whole process and guarded here.

#if __has_include(<jni.h>)

#include <jni.h>
#include <pthread.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Quorvat5.h"
#include "api/Engine.h"

namespace {

// The native methods wrap Java strings in Utf8 or Utf16 holders, call the C interface and pass its
// status to ThrowOnError, which raises the Java exception. Text outputs mostly go through
// Output16, which supplies a zeroed buffer and converts what the call wrote; the result XML
// arrives through a callback instead. Handles travel to Java as jlong and are cast back on the way
// in, with handle 0 used where no address object is involved. The calls share the exception
// constructor and the configuration report, the latter under a mutex.
constexpr std::uint32_t kConfigReportUnits = 1048576;
constexpr std::uint32_t kMessageBytes = 16384;

// The exception constructor (code, message), looked up when the library is
// loaded so that the throw rule works even when JInitIDs was never called.
jmethodID g_exceptionConstructor = nullptr;

// The configuration report, computed once and served from this buffer until
// JInitIDs, JInitialize or JDeInitialize clears its first unit.
pthread_mutex_t g_reportMutex = PTHREAD_MUTEX_INITIALIZER;
// Null until the report is first requested. Clearing keeps the allocation and just marks the
// content as absent, so access needs g_reportMutex.
QV_WCHAR* g_configReport = nullptr;

// FindClass takes the class name with slashes, not dots.
const char kExceptionClass[] = "com/quorvat/QuorvatException";

// A 0 in the first unit is the mark for "not computed", which makes JGetConfigSettingXML read the
// report again. The null check covers a call before the first request.
void ClearConfigReport() {
  pthread_mutex_lock(&g_reportMutex);
  if (g_configReport != nullptr) g_configReport[0] = 0;
  pthread_mutex_unlock(&g_reportMutex);
}

// An 8-bit text of the library (its messages carry host values as UTF-8 or
// ISO-8859-1 bytes) as a Java string: UTF-8 when the whole text is valid
// UTF-8, 4-byte sequences as surrogate pairs; ISO-8859-1 otherwise.
jstring Text8(JNIEnv* env, const char* text) {
  // Read as unsigned, since bytes from 0x80 up would be negative in a signed char and fail the
  // range tests below.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const std::size_t n = std::strlen(text);
  std::vector<jchar> units;
  // The byte count is enough room: no sequence gives more units than it has bytes, and a 4-byte
  // one gives two.
  units.reserve(n);
  bool valid = true;
  for (std::size_t i = 0; i < n && valid;) {
    const unsigned char c = p[i];
    std::uint32_t cp = 0;
    std::size_t extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      cp = c & 0x1F;
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      cp = c & 0x07;
      extra = 3;
    } else {
      valid = false;
      break;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      // The index test comes first, so a sequence cut off by the end of the text is rejected
      // without reading past it.
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
      // 0xE9.
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // The break above leaves just the inner loop, so the outer one has to be left here.
    if (!valid) break;
    // Rejects overlong forms, surrogates and values past the Unicode range, which the lead byte
    // alone does not exclude: E0 80 80 decodes to 0 and F4 90 80 80 to 0x110000.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
      valid = false;
      break;
    }
    if (cp >= 0x10000) {
      // Example: 0x1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its lower ten bits
      // 0xDE00.
      units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(cp));
    }
    i += extra + 1;
  }
  if (!valid) {
    // assign drops the units decoded before the bad byte, so the two readings are never mixed: C3
    // A9 FF becomes three characters.
    units.assign(p, p + n);  // each byte one character
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

// A Java string of UTF-16 units up to the first 0 unit.
jstring Text16(JNIEnv* env, const QV_WCHAR* units, std::uint32_t capacity) {
  // The capacity bounds the scan, so a buffer filled without a terminating 0 is not overrun.
  std::uint32_t n = 0;
  while (n < capacity && units[n] != 0) ++n;
  return env->NewString(reinterpret_cast<const jchar*>(units), static_cast<jsize>(n));
}

// The modified UTF-8 bytes of a Java string, released at the end of scope.
class Utf8 {
 public:
  // A null string leaves m_chars null. The holder does not own the jstring, which must stay valid
  // until the destructor has run.
  Utf8(JNIEnv* env, jstring s) : m_env(env), m_string(s) {
    if (s != nullptr) m_chars = env->GetStringUTFChars(s, nullptr);
  }
  ~Utf8() {
    if (m_chars != nullptr) m_env->ReleaseStringUTFChars(m_string, m_chars);
  }
  // A copy would release the same characters twice.
  Utf8(const Utf8&) = delete;
  Utf8& operator=(const Utf8&) = delete;
  // The pointer is valid as long as the holder lives, so holders are kept as named locals across
  // the C call.
  const char* get() const { return m_chars; }

 private:
  JNIEnv* m_env;
  jstring m_string;
  const char* m_chars = nullptr;
};

// The UTF-16 characters and length of a Java string, released at the end of
// scope.
class Utf16 {
 public:
  Utf16(JNIEnv* env, jstring s) : m_env(env), m_string(s) {
    if (s != nullptr) {
      m_chars = env->GetStringChars(s, nullptr);
      // The length is asked for separately because GetStringChars does not promise a terminating
      // 0, and a Java string may contain 0 characters itself. For a null string it stays 0.
      m_length = static_cast<std::uint32_t>(env->GetStringLength(s));
    }
  }
  ~Utf16() {
    if (m_chars != nullptr) m_env->ReleaseStringChars(m_string, m_chars);
  }
  Utf16(const Utf16&) = delete;
  Utf16& operator=(const Utf16&) = delete;
  // The cast relies on QV_WCHAR being a 16-bit unit like jchar.
  const QV_WCHAR* get() const { return reinterpret_cast<const QV_WCHAR*>(m_chars); }
  std::uint32_t length() const { return m_length; }

 private:
  JNIEnv* m_env;
  jstring m_string;
  const jchar* m_chars = nullptr;
  std::uint32_t m_length = 0;
};

// The throw rule: nothing for a status up to 899 (compared unsigned);
// otherwise a QuorvatException with the extended message of the same handle.
// Answers 1 when it threw (or could not find the class), else 0.
jint ThrowOnError(JNIEnv* env, QV_STATUS status, QV_HANDLE handle) {
  // The unsigned comparison makes negative statuses errors as well: -1300 becomes 4294965996.
  if (static_cast<std::uint32_t>(status) <= 899u) return 0;
  jclass type = env->FindClass(kExceptionClass);
  // FindClass has left its own exception pending here, so callers must treat this as thrown.
  if (type == nullptr) return 1;
  std::vector<char> message(kMessageBytes, '\0');
  const QV_STATUS read = QV_GetExtendedErrorMsg(handle, message.data(), kMessageBytes);
  // If the message cannot be read, the status of that read replaces the original one, except for
  // -1300, where the original status is kept.
  const jint code = (read != 0 && read != -1300) ? read : status;
  // Whatever a failed read left in the buffer is dropped, and the exception carries an empty
  // message.
  if (read != 0) message[0] = '\0';
  jstring text = Text8(env, message.data());
  // Catches up on the lookup when the class could not be found at load time.
  if (g_exceptionConstructor == nullptr) {
    g_exceptionConstructor = env->GetMethodID(type, "<init>", "(ILjava/lang/String;)V");
  }
  jobject exception = env->NewObject(type, g_exceptionConstructor, code, text);
  // When NewObject fails, it has left an exception of its own pending, so the answer is 1 either
  // way.
  if (exception != nullptr) env->Throw(static_cast<jthrowable>(exception));
  // Deleting local references is among the JNI calls allowed while an exception is pending.
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(type);
  if (exception != nullptr) env->DeleteLocalRef(exception);
  return 1;
}

// A UTF-16 output of `units` units read by `call`, as a Java string (after
// the throw rule, which may have thrown).
template <class Call>
jstring Output16(JNIEnv* env, QV_HANDLE handle, std::uint32_t units, Call&& call) {
  // Zeroed, so a call that succeeds without writing anything gives an empty string.
  std::vector<QV_WCHAR> buffer(units, 0);
  // `call` gets the full capacity in units, so the size stated at each call site is the limit for
  // that output.
  const QV_STATUS status = call(buffer.data(), units);
  if (ThrowOnError(env, status, handle) != 0) return nullptr;  // the caller sees the exception
  return Text16(env, buffer.data(), units);
}

// Hands the message back as a value. An exception is raised just when reading the message fails,
// and the result is then null.
jstring ExtendedMessage(JNIEnv* env, QV_HANDLE handle) {
  std::vector<char> buffer(kMessageBytes, '\0');
  const QV_STATUS status = QV_GetExtendedErrorMsg(handle, buffer.data(), kMessageBytes);
  if (static_cast<std::uint32_t>(status) <= 899u) return Text8(env, buffer.data());
  ThrowOnError(env, status, handle);
  return nullptr;
}

// Passed through the callback's void pointer: `env` goes in and `text` comes out. `text` starts as
// null and stays so if the callback is not called.
struct ResultXmlTarget {
  JNIEnv* env;
  jstring text;
};

// Builds the Java string from the units and length given, so this output has no fixed capacity. A
// JNIEnv belongs to one thread, so the callback must run on the thread that made the call.
void ReceiveResultXml(void* object, const QV::QvWChar* units, std::uint32_t length) {
  ResultXmlTarget* target = static_cast<ResultXmlTarget*>(object);
  target->text = target->env->NewString(reinterpret_cast<const jchar*>(units),
                                        static_cast<jsize>(length));
}

}  // namespace

extern "C" {

// Returning JNI_ERR makes the Java VM refuse to load the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jclass type = env->FindClass(kExceptionClass);
  if (type != nullptr) {
    // A method ID is not an object reference, so it can be kept after the local class reference is
    // deleted.
    g_exceptionConstructor = env->GetMethodID(type, "<init>", "(ILjava/lang/String;)V");
    env->DeleteLocalRef(type);
  }
  env->ExceptionClear();  // the class may not be loadable yet; the rule looks again
  return JNI_VERSION_1_6;
}

// ---- Quorvat -------------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_quorvat_Quorvat_JInitIDs(JNIEnv* env, jclass) {
  // Unlike JNI_OnLoad, this does not clear a failed lookup, so the exception from FindClass
  // reaches the Java caller.
  jclass type = env->FindClass(kExceptionClass);
  if (type != nullptr) {
    g_exceptionConstructor = env->GetMethodID(type, "<init>", "(ILjava/lang/String;)V");
    env->DeleteLocalRef(type);
  }
  ClearConfigReport();
}

JNIEXPORT jstring JNICALL Java_com_quorvat_Quorvat_JGetVersion(JNIEnv* env, jclass) {
  // The version is an 8-bit text, so it takes the Text8 path and needs no buffer.
  return Text8(env, QV_GetVersion());
}

JNIEXPORT void JNICALL Java_com_quorvat_Quorvat_JInitialize(JNIEnv* env, jclass,
                                                            jstring setConfigXml,
                                                            jstring setConfigFile,
                                                            jstring parametersXml,
                                                            jstring parametersFile) {
  // Cleared before the call, so a report of the earlier configuration is dropped even if
  // initialization fails.
  ClearConfigReport();
  Utf16 config(env, setConfigXml);
  Utf8 configFile(env, setConfigFile);
  Utf16 parameters(env, parametersXml);
  Utf8 parametersPath(env, parametersFile);
  const QV_STATUS status =
      QV_InitializeW(config.get(), config.length(), configFile.get(), parameters.get(),
                     parameters.length(), parametersPath.get());
  // Handle 0 is used because no address object is involved in this call.
  ThrowOnError(env, status, 0);
}

JNIEXPORT jint JNICALL Java_com_quorvat_Quorvat_JDeInitialize(JNIEnv* env, jclass) {
  ClearConfigReport();
  // Java sees the returned 0 on success; on failure the pending exception takes the place of the
  // 1.
  return ThrowOnError(env, QV_DeInitialize(), 0);
}

JNIEXPORT jstring JNICALL Java_com_quorvat_Quorvat_JGetConfigSettingXML(JNIEnv* env, jclass) {
  // The lock is held through filling and conversion, so a concurrent clear cannot empty the buffer
  // while Text16 reads it.
  pthread_mutex_lock(&g_reportMutex);
  if (g_configReport == nullptr) {
    // The nothrow form matters under the lock: a C++ exception here would leave the method with
    // the mutex still held. If the allocation fails, the method returns null without a Java
    // exception.
    g_configReport = new (std::nothrow) QV_WCHAR[kConfigReportUnits];
    if (g_configReport != nullptr) g_configReport[0] = 0;
  }
  jstring result = nullptr;
  if (g_configReport != nullptr) {
    // A first unit other than 0 means that the report is already there, and the library is not
    // asked again.
    if (g_configReport[0] == 0) {
      const QV_STATUS status = QV_GetConfigSettingsXMLW(g_configReport, kConfigReportUnits);
      ThrowOnError(env, status, 0);
    }
    // With an exception pending, NewString must not be called, so the result stays null.
    if (!env->ExceptionCheck()) result = Text16(env, g_configReport, kConfigReportUnits);
  }
  pthread_mutex_unlock(&g_reportMutex);
  return result;
}

JNIEXPORT jstring JNICALL Java_com_quorvat_Quorvat_JGetParametersSettingXML(JNIEnv* env,
                                                                           jclass) {
  return Output16(env, 0, 16385, [](QV_WCHAR* b, std::uint32_t n) {
    return QV_GetParametersSettingsXMLW(b, n);
  });
}

JNIEXPORT jstring JNICALL Java_com_quorvat_Quorvat_JGetEnrichmentSupportInfo(JNIEnv* env, jclass,
                                                                            jstring country,
                                                                            jstring type) {
  Utf8 c(env, country);
  Utf8 t(env, type);
  // Capturing by reference is sound because Output16 runs the lambda before it returns, while `c`
  // and `t` still hold their characters.
  return Output16(env, 0, 129, [&](QV_WCHAR* b, std::uint32_t n) {
    return QV_GetEnrichmentSupportInfoW(c.get(), t.get(), b, n);
  });
}

JNIEXPORT jlong JNICALL Java_com_quorvat_Quorvat_JGetAddressObject(JNIEnv* env, jclass) {
  // Starts at 0 so that the return below has a defined value when the call fails.
  QV_HANDLE handle = 0;
  ThrowOnError(env, QV_GetAddressObject(&handle), 0);
  return static_cast<jlong>(handle);
}

JNIEXPORT jint JNICALL Java_com_quorvat_Quorvat_JReleaseAddressObject(JNIEnv* env, jclass,
                                                                     jlong handle) {
  // The message is read under handle 0, not under the handle being released.
  return ThrowOnError(env, QV_ReleaseAddressObject(static_cast<QV_HANDLE>(handle)), 0);
}

JNIEXPORT jint JNICALL Java_com_quorvat_Quorvat_JReleaseAllAddressObjects(JNIEnv* env, jclass) {
  return ThrowOnError(env, QV_ReleaseAllAddressObjects(), 0);
}

JNIEXPORT jint JNICALL Java_com_quorvat_Quorvat_JProcess(JNIEnv* env, jclass, jlong handle) {
  const QV_HANDLE h = static_cast<QV_HANDLE>(handle);
  // The same handle goes to both calls, so the exception carries the message of this object.
  return ThrowOnError(env, QV_Process(h), h);
}

JNIEXPORT jint JNICALL Java_com_quorvat_Quorvat_JGetLastError(JNIEnv*, jclass) {
  // Gives the last error as a plain value and does not throw.
  return QV_GetLastError(0);
}

JNIEXPORT jstring JNICALL Java_com_quorvat_Quorvat_JGetExtendedErrorMsg(JNIEnv* env, jclass) {
  return ExtendedMessage(env, 0);
}

// ---- AddressObject ----------------------------------------------------------------

#define QV_HANDLE_OF(h) static_cast<QV_HANDLE>(h)

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetParametersXML(JNIEnv* env, jclass,
                                                                       jlong h, jstring xml,
                                                                       jstring file) {
  // The holders are destroyed at the end of the method, possibly with an exception pending; JNI
  // allows the release calls in that state.
  Utf16 text(env, xml);
  Utf8 path(env, file);
  ThrowOnError(env, QV_SetParametersXMLW(QV_HANDLE_OF(h), text.get(), text.length(), path.get()),
               QV_HANDLE_OF(h));
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetParametersXML(JNIEnv* env, jclass,
                                                                          jlong h) {
  // The capacity is 8193 units, and the handle is passed twice: to Output16 for the error message
  // and to the C call for the data.
  return Output16(env, QV_HANDLE_OF(h), 8193, [&](QV_WCHAR* b, std::uint32_t n) {
    return QV_GetParametersXMLW(QV_HANDLE_OF(h), b, n);
  });
}

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetInputDataXML(JNIEnv* env, jclass,
                                                                      jlong h, jstring xml) {
  Utf16 text(env, xml);
  // The text goes in with an explicit length, so a 0 character inside it does not shorten what is
  // passed.
  ThrowOnError(env, QV_SetInputDataXMLW(QV_HANDLE_OF(h), text.get(), text.length()),
               QV_HANDLE_OF(h));
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetInputDataXML(JNIEnv* env, jclass,
                                                                         jlong h) {
  // The largest of the per-call buffers, 131073 units, as a whole input document has to fit.
  return Output16(env, QV_HANDLE_OF(h), 131073, [&](QV_WCHAR* b, std::uint32_t n) {
    return QV_GetInputDataXMLW(QV_HANDLE_OF(h), b, n);
  });
}

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetInputAddressElement(
    JNIEnv* env, jclass, jlong h, jstring name, jint item, jstring type, jstring value) {
  Utf8 n(env, name);
  Utf8 t(env, type);
  Utf16 v(env, value);
  // The inner C call runs first, and its status becomes the argument of ThrowOnError. A negative
  // `item` is passed on as a large unsigned number: -1 becomes 4294967295.
  ThrowOnError(env,
               QV_SetInputAddressElementW(QV_HANDLE_OF(h), n.get(), static_cast<uint32_t>(item),
                                          t.get(), v.get(), v.length()),
               QV_HANDLE_OF(h));
}

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetInputAddressLine(
    JNIEnv* env, jclass, jlong h, jstring name, jint line, jstring value) {
  Utf8 n(env, name);
  Utf16 v(env, value);
  // As with the element setter, the line number is converted to unsigned without a range check
  // here, so the C call receives it as given.
  ThrowOnError(env,
               QV_SetInputAddressLineW(QV_HANDLE_OF(h), n.get(), static_cast<uint32_t>(line),
                                       v.get(), v.length()),
               QV_HANDLE_OF(h));
}

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetInputAddressComplete(JNIEnv* env,
                                                                              jclass, jlong h,
                                                                              jstring value) {
  Utf16 v(env, value);
  ThrowOnError(env, QV_SetInputAddressCompleteW(QV_HANDLE_OF(h), v.get(), v.length()),
               QV_HANDLE_OF(h));
}

JNIEXPORT void JNICALL Java_com_quorvat_AddressObject_JSetInputAddressCode(JNIEnv* env, jclass,
                                                                          jlong h, jstring code,
                                                                          jstring type) {
  Utf16 c(env, code);
  Utf8 t(env, type);
  // The length comes last here, after the type, unlike in the other setters, where it directly
  // follows its text.
  ThrowOnError(env, QV_SetInputAddressCodeW(QV_HANDLE_OF(h), c.get(), t.get(), c.length()),
               QV_HANDLE_OF(h));
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JClearData(JNIEnv* env, jclass, jlong h) {
  return ThrowOnError(env, QV_ClearData(QV_HANDLE_OF(h)), QV_HANDLE_OF(h));
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultXML(JNIEnv* env, jclass,
                                                                      jlong h) {
  // The target lives on this stack frame, so the callback must have finished before the C call
  // returns.
  ResultXmlTarget target{env, nullptr};
  const QV_STATUS status =
      QV::GetResultXMLWWithCallBack(QV_HANDLE_OF(h), &target, &ReceiveResultXml);
  // A string the callback may already have made is then left to the VM, which frees local
  // references when the native method returns.
  if (ThrowOnError(env, status, QV_HANDLE_OF(h)) != 0) return nullptr;
  return target.text;
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JGetResultCount(JNIEnv* env, jclass,
                                                                     jlong h) {
  // Initialized so that a failed call still returns a defined number; Java sees the exception
  // instead.
  uint32_t count = 0;
  ThrowOnError(env, QV_GetResultCount(QV_HANDLE_OF(h), &count), QV_HANDLE_OF(h));
  return static_cast<jint>(count);
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultParameter(JNIEnv* env, jclass,
                                                                            jlong h,
                                                                            jstring name) {
  Utf8 n(env, name);
  return Output16(env, QV_HANDLE_OF(h), 1049, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultParameterW(QV_HANDLE_OF(h), n.get(), b, size);
  });
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultDataParameter(
    JNIEnv* env, jclass, jlong h, jint index, jstring name) {
  Utf8 n(env, name);
  return Output16(env, QV_HANDLE_OF(h), 1049, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultDataParameterW(QV_HANDLE_OF(h), static_cast<uint32_t>(index), n.get(), b,
                                      size);
  });
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JGetResultAddressElementItemCount(
    JNIEnv* env, jclass, jlong h, jint index, jstring name) {
  Utf8 n(env, name);
  // Starts at 0 for the same reason as in JGetResultCount, since the return below also runs after
  // a failure.
  uint32_t count = 0;
  ThrowOnError(env,
               QV_GetResultAddressElementItemCount(QV_HANDLE_OF(h), static_cast<uint32_t>(index),
                                                   n.get(), &count),
               QV_HANDLE_OF(h));
  return static_cast<jint>(count);
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JGetResultAddressLineCount(
    JNIEnv* env, jclass, jlong h, jint index, jstring name) {
  Utf8 n(env, name);
  uint32_t count = 0;
  ThrowOnError(env,
               QV_GetResultAddressLineCount(QV_HANDLE_OF(h), static_cast<uint32_t>(index),
                                            n.get(), &count),
               QV_HANDLE_OF(h));
  return static_cast<jint>(count);
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultAddressElement(
    JNIEnv* env, jclass, jlong h, jint index, jstring name, jint item, jstring type) {
  Utf8 n(env, name);
  Utf8 t(env, type);
  return Output16(env, QV_HANDLE_OF(h), 1025, [&](QV_WCHAR* b, std::uint32_t size) {
    // `index` picks the result and `item` the entry within the named element; both are cast to
    // unsigned.
    return QV_GetResultAddressElementW(QV_HANDLE_OF(h), static_cast<uint32_t>(index), n.get(),
                                       static_cast<uint32_t>(item), t.get(), b, size);
  });
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultAddressLine(
    JNIEnv* env, jclass, jlong h, jint index, jstring name, jint line) {
  Utf8 n(env, name);
  return Output16(env, QV_HANDLE_OF(h), 1025, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultAddressLineW(QV_HANDLE_OF(h), static_cast<uint32_t>(index), n.get(),
                                    static_cast<uint32_t>(line), b, size);
  });
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultAddressComplete(JNIEnv* env,
                                                                                  jclass, jlong h,
                                                                                  jint index) {
  // The complete address gets 8193 units, against 1025 for a single line or element.
  return Output16(env, QV_HANDLE_OF(h), 8193, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultAddressCompleteW(QV_HANDLE_OF(h), static_cast<uint32_t>(index), b, size);
  });
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JGetResultEnrichmentElementExists(
    JNIEnv* env, jclass, jlong h, jint index, jstring name) {
  Utf8 n(env, name);
  uint32_t exists = 0;
  if (ThrowOnError(env,
                   QV_GetResultEnrichmentElementExists(QV_HANDLE_OF(h),
                                                       static_cast<uint32_t>(index), n.get(),
                                                       &exists),
                   QV_HANDLE_OF(h)) != 0) {
    // Returns early, so `exists` is not used after a failed call.
    return 0;
  }
  // Just the low byte counts: 1 stays 1, while 256 would become 0.
  return static_cast<jint>(exists & 0xFF);
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultEnrichmentDataParameter(
    JNIEnv* env, jclass, jlong h, jint index, jstring name) {
  Utf8 n(env, name);
  return Output16(env, QV_HANDLE_OF(h), 1025, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultEnrichmentDataParameterW(QV_HANDLE_OF(h), static_cast<uint32_t>(index),
                                                n.get(), b, size);
  });
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetResultEnrichmentElement(
    JNIEnv* env, jclass, jlong h, jint index, jstring name, jstring second) {
  // Both names must outlive the call, as the lambda takes their pointers when Output16 runs it.
  Utf8 n(env, name);
  Utf8 s(env, second);
  return Output16(env, QV_HANDLE_OF(h), 1025, [&](QV_WCHAR* b, std::uint32_t size) {
    return QV_GetResultEnrichmentElementW(QV_HANDLE_OF(h), static_cast<uint32_t>(index), n.get(),
                                          s.get(), b, size);
  });
}

JNIEXPORT jint JNICALL Java_com_quorvat_AddressObject_JGetLastError(JNIEnv*, jclass, jlong h) {
  // Reads the code kept for this handle, where the method of the same name on the library class
  // asks with handle 0.
  return QV_GetLastError(QV_HANDLE_OF(h));
}

JNIEXPORT jstring JNICALL Java_com_quorvat_AddressObject_JGetExtendedErrorMsg(JNIEnv* env,
                                                                             jclass, jlong h) {
  // Shares the helper with the library-level method; the handle decides whose message is read.
  return ExtendedMessage(env, QV_HANDLE_OF(h));
}

#undef QV_HANDLE_OF

// ---- QuorvatException ------------------------------------------------------------

JNIEXPORT jstring JNICALL Java_com_quorvat_QuorvatException_JGetErrorMsg(JNIEnv* env, jclass,
                                                                        jint code) {
  // Looks a message up by code alone, so it depends on no handle.
  return Text8(env, QV_GetErrorMsg(code));
}

}  // extern "C"

#endif  // __has_include(<jni.h>)
