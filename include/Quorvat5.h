/*
 * Quorvat5.h: the C interface of libQuorvat5, the address-quality engine.
 *
 * A host initialises the engine once with a SetConfig document (limits,
 * memory budget, reference databases) and optionally a Parameters document
 * (defaults of every address object), takes address objects by handle, gives
 * each its parameters and an address, processes it and reads the results,
 * singly or as one result XML document:
 *
 *     QV_STATUS status = QV_Initialize("<SetConfig><General/></SetConfig>", NULL,
 *                                      "<Parameters><Process Mode=\"PARSE\"/></Parameters>",
 *                                      NULL);
 *     if (status > 999 || status < 0) { puts(QV_GetErrorMsg(status)); return 1; }
 *     QV_HANDLE ao = 0;
 *     QV_GetAddressObject(&ao);
 *     QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Street");
 *     QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "Springfield IL 62701, USA");
 *     status = QV_Process(ao);
 *     char value[256];
 *     QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
 *     puts(value);  // prints S4
 *     QV_ReleaseAddressObject(ao);
 *     QV_DeInitialize();
 *
 * (900 from QV_Initialize: no reference database, which PARSE does not
 * need.) The elements and attributes of both documents, their values and
 * defaults: docs/settings.md of the source tree. A host whose text is UTF-8
 * sets <Input Encoding="UTF-8"/><Result Encoding="UTF-8"/> (the default is
 * ISO-8859-1); an address that names no country needs <Input
 * DefaultCountryISO3="..."/>, or it comes back N1 with no result.
 *
 * Status codes: every function but QV_GetVersion and QV_GetErrorMsg answers
 * a status. 0 is success; 1 to 599 are warnings (the call did its work, for
 * example 200: the output was cut to the buffer); 900 and above and every
 * negative code are errors. QV_GetErrorMsg gives the fixed English text of a
 * code; QV_GetLastError and QV_GetExtendedErrorMsg give the last status and
 * a detailed message, of the engine (handle 0) or of one address object.
 * The errors 900 to 903 come from QV_Initialize alone and leave a working
 * engine: they say which reference databases of the SetConfig document
 * could not be used (900: none was found, 901: none was opened, 902 and 903:
 * the extra CASS files), and the engine runs without them. PARSE and
 * COUNTRYRECOGNITION need no database, so a host without one starts on 900;
 * an address of a country whose database is missing is then parsed instead
 * (ProcessStatus N2). QV_Initialize gives up only above 999 (or negative).
 *
 * Strings: the 8-bit functions take and give text in the encodings that the
 * Parameters name (Input Encoding, Result Encoding; ISO-8859-1 by default);
 * the functions with the suffix W take and give UTF-16 (QV_WCHAR), and
 * refuse (1201) an encoding of 8-bit units. Names (elements, types,
 * parameters) and file names are 8-bit text in both forms. A UTF-16 length
 * of 0xFFFFFFFF means: up to the first 0 unit. Buffer sizes count bytes in
 * the 8-bit forms and units in the W forms; nothing is written past the
 * size, and every successful output is terminated. Result indexes count
 * from 1.
 *
 * Threads: any number of threads may call the interface; calls on one
 * address object are serialised, calls on different objects run in
 * parallel, at most MaxThreadCount of them processing at once. Both
 * MaxThreadCount and MaxAddressObjectCount (<General> of the SetConfig) are
 * 1 by default: a second QV_GetAddressObject answers 1400 until
 * MaxAddressObjectCount is raised, and raised counts need MaxMemoryUsageMB
 * raised with them (Memory, below; four of each fit in 300). Do not call
 * QV_DeInitialize while other threads still use address objects. No
 * exception and no signal leaves a function.
 *
 * Memory: <General MaxMemoryUsageMB="N"/> (default 100) is the budget, in
 * MiB, of the engine's one heap ("Global"). QV_Initialize takes from it,
 * before any database is opened:
 *   - per MaxThreadCount, one processing context: a 60 MiB work region and
 *     its block cache, about 61 MiB in all;
 *   - per MaxAddressObjectCount, one address object: its region of 240 KiB
 *     per MaxResultCount and 512 KiB more (5.2 MiB at the default
 *     MaxResultCount of 20) and its buffers, about 9.7 MiB in all;
 *   - about 3 MiB for the engine itself.
 * The open databases take only what their preloading (PreloadingType
 * PARTIAL or FULL) copies into memory, from what is left; NONE, the default,
 * reads the files through the block caches and takes nothing. When the
 * fixed part does not fit, QV_Initialize fails with -9900 ("Critical error:
 * A memory allocation request failed"; QV_GetExtendedErrorMsg(0) names the
 * "Global" heap and the block it could not have); when the preloading does
 * not fit, the engine starts with warning 9 and reads the rest from the
 * files. The default 100 MiB holds one thread. With every demonstration
 * database open, MaxThreadCount 16 and MaxAddressObjectCount 32 need
 * MaxMemoryUsageMB 1285 (1130 with 16 address objects), and 1477 to preload
 * every file FULL without warning 9. QV_GetConfigSettingsXML reports the
 * counts the engine applied (MaxThreadCount is cut to MaxAddressObjectCount)
 * and, per database, the PreloadingSize its preloading took.
 */

#ifndef QUORVAT5_H
#define QUORVAT5_H

#include <stdint.h>

#if defined(__GNUC__)
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint16_t QV_WCHAR;   /* one UTF-16 unit */
typedef uint64_t QV_HANDLE;  /* an address object */
typedef int32_t QV_STATUS;

/* ---- Engine ------------------------------------------------------------ */

/* "5.13.0.45184"; works without an engine. */
QV_API const char* QV_GetVersion(void);
/* Builds the engine from a SetConfig document given as text or as a file
 * (exactly one of the two), and an optional Parameters document (text or
 * file, not both). The warnings 3-9 and 500 and the database errors 900-903
 * leave the engine running; an error above 999 (or negative) leaves no
 * engine, and QV_GetLastError(0) and QV_GetExtendedErrorMsg(0, ...) report
 * it. 1301: already initialised. */
QV_API QV_STATUS QV_Initialize(const char* kpksSetConfigXML, const char* kpksSetConfigFile,
                               const char* kpksParametersXML, const char* kpksParametersFile);
QV_API QV_STATUS QV_InitializeW(const QV_WCHAR* kpksSetConfigXML, uint32_t kulSetConfigLength,
                                const char* kpksSetConfigFile,
                                const QV_WCHAR* kpksParametersXML, uint32_t kulParametersLength,
                                const char* kpksParametersFile);
/* Tears the engine down; 1302 while an address object is still taken. */
QV_API QV_STATUS QV_DeInitialize(void);
/* The engine information document (GetConfig) and the default Parameters. */
QV_API QV_STATUS QV_GetConfigSettingsXML(char* kpsConfigXMLOutputBuffer,
                                         uint32_t kulConfigXMLOutputBufferSize);
QV_API QV_STATUS QV_GetConfigSettingsXMLW(QV_WCHAR* kpsConfigXMLOutputBuffer,
                                          uint32_t kulConfigXMLOutputBufferSize);
QV_API QV_STATUS QV_GetParametersSettingsXML(char* kpsParametersXMLOutputBuffer,
                                             uint32_t kulParametersXMLOutputBufferSize);
QV_API QV_STATUS QV_GetParametersSettingsXMLW(QV_WCHAR* kpsParametersXMLOutputBuffer,
                                              uint32_t kulParametersXMLOutputBufferSize);
/* The certified enrichment support text of a country (type "CERTIFIED"). */
QV_API QV_STATUS QV_GetEnrichmentSupportInfo(const char* kpksCountryISO3, const char* kpksType,
                                             char* kpsOutputBuffer,
                                             uint32_t ulEnrichmentSupportInfoValueOutputBufferSize);
QV_API QV_STATUS QV_GetEnrichmentSupportInfoW(const char* kpksCountryISO3,
                                              const char* kpksType, QV_WCHAR* kpsOutputBuffer,
                                              uint32_t kulOutputBufferSize);
/* Takes a free address object (1400 when all are taken; the handle is then
 * 0); gives it back (its input and results are emptied, its parameters
 * return to the defaults). */
QV_API QV_STATUS QV_GetAddressObject(QV_HANDLE* kpulAddressObject);
QV_API QV_STATUS QV_ReleaseAddressObject(QV_HANDLE kulAddressObject);
QV_API QV_STATUS QV_ReleaseAllAddressObjects(void);
/* Processes the object's input; its results can then be read, and its input
 * is read-only (1800) until QV_ClearData. */
QV_API QV_STATUS QV_Process(QV_HANDLE kulAddressObject);

/* ---- Errors -------------------------------------------------------------- */

/* The fixed text of a status code; never NULL; works without an engine. */
QV_API const char* QV_GetErrorMsg(QV_STATUS kiStatusCode);
/* The last status of the engine (handle 0) or of an address object. */
QV_API QV_STATUS QV_GetLastError(QV_HANDLE kulAddressObject);
/* "Status code: <code>: <text>" and, on further lines, the detailed message
 * of the last call; 1901 (empty buffer) when the buffer is too small. */
QV_API QV_STATUS QV_GetExtendedErrorMsg(QV_HANDLE kulAddressObject, char* kpsOutputBuffer,
                                        uint32_t kulBufferSize);

/* ---- Address object: parameters, input ----------------------------------- */

QV_API QV_STATUS QV_SetParametersXML(QV_HANDLE ao, const char* kpksParametersXML,
                                     uint32_t kulIgnoredLength,
                                     const char* kpksParametersFile);
QV_API QV_STATUS QV_SetParametersXMLW(QV_HANDLE ao, const QV_WCHAR* kpksParametersXML,
                                      uint32_t kulLength, const char* kpksParametersFile);
QV_API QV_STATUS QV_GetParametersXML(QV_HANDLE ao, char* kpsParametersXMLOutputBuffer,
                                     uint32_t kulParametersXMLOutputBufferSize);
QV_API QV_STATUS QV_GetParametersXMLW(QV_HANDLE ao, QV_WCHAR* kpsParametersXMLOutputBuffer,
                                      uint32_t kulParametersXMLOutputBufferSize);
/* Elements: Province, Number, Street, Building, Locality, Residue,
 * SubBuilding (items 1-6); Contact, PostalCode, Organization, Key, Country,
 * DeliveryService (items 1-3). The type may be NULL. */
QV_API QV_STATUS QV_SetInputAddressElement(QV_HANDLE ao, const char* kpksInputAddressElementName,
                                           uint32_t kulInputAddressElementItem,
                                           const char* kpksInputAddressElementType,
                                           const char* kpksInputAddressElementValue);
QV_API QV_STATUS QV_SetInputAddressElementW(QV_HANDLE ao, const char* kpksInputAddressElementName,
                                            uint32_t kulInputAddressElementItem,
                                            const char* kpksInputAddressElementType,
                                            const QV_WCHAR* kpksInputAddressElementValue,
                                            uint32_t kulValueLength);
/* Does nothing; answers 0. */
QV_API QV_STATUS QV_SetInputAddressElementWDummy(void);
/* Lines: DeliveryAddressLine, CountrySpecificLocalityLine, RecipientLine
 * (1-6), FormattedAddressLine (1-19). */
QV_API QV_STATUS QV_SetInputAddressLine(QV_HANDLE ao, const char* kpksAddressLineName,
                                        uint32_t kulAddressLine,
                                        const char* kpksAddressLineValue);
QV_API QV_STATUS QV_SetInputAddressLineW(QV_HANDLE ao, const char* kpksAddressLineName,
                                         uint32_t kulAddressLine,
                                         const QV_WCHAR* kpksAddressLineValue,
                                         uint32_t kulValueLength);
QV_API QV_STATUS QV_SetInputAddressCode(QV_HANDLE ao, const char* kpksAddressCode,
                                        const char* kpksAddressCodeType);
QV_API QV_STATUS QV_SetInputAddressCodeW(QV_HANDLE ao, const QV_WCHAR* kpksAddressCode,
                                         const char* kpksAddressCodeType,
                                         uint32_t kulCodeLength);
/* The whole address as one text, cut into lines at the Input FormatDelimiter. */
QV_API QV_STATUS QV_SetInputAddressComplete(QV_HANDLE ao, const char* kpksCompleteAddressValue);
QV_API QV_STATUS QV_SetInputAddressCompleteW(QV_HANDLE ao,
                                             const QV_WCHAR* kpksCompleteAddressValue,
                                             uint32_t kulValueLength);
QV_API QV_STATUS QV_SetInputDataXML(QV_HANDLE ao, const char* kpksInputDataXML);
QV_API QV_STATUS QV_SetInputDataXMLW(QV_HANDLE ao, const QV_WCHAR* kpksInputDataXML,
                                     uint32_t kulLength);
QV_API QV_STATUS QV_GetInputDataXML(QV_HANDLE ao, char* kpksXMLInputDataOutputBuffer,
                                    uint32_t kulXMLInputDataBufferSize);
QV_API QV_STATUS QV_GetInputDataXMLW(QV_HANDLE ao, QV_WCHAR* kpksXMLInputDataOutputBuffer,
                                     uint32_t kulXMLInputDataBufferSize);
/* Empties input and results; the parameters stay. */
QV_API QV_STATUS QV_ClearData(QV_HANDLE ao);

/* ---- Address object: results ---------------------------------------------- */

QV_API QV_STATUS QV_GetResultCount(QV_HANDLE ao, uint32_t* kpulResultCount);
QV_API QV_STATUS QV_GetResultXML(QV_HANDLE ao, char* kpsOutputBuffer,
                                 uint32_t kulOutputBufferSize);
QV_API QV_STATUS QV_GetResultXMLW(QV_HANDLE ao, QV_WCHAR* kpsOutputBuffer,
                                  uint32_t kulOutputBufferSize);
/* ModeUsed, Count, CountOverflow, PreferredScript, PreferredLanguage,
 * ProcessStatus, CountryISO3. */
QV_API QV_STATUS QV_GetResultParameter(QV_HANDLE ao, const char* kpksParameter,
                                       char* kpksOutputBuffer, uint32_t kulOutputBufferSize);
QV_API QV_STATUS QV_GetResultParameterW(QV_HANDLE ao, const char* kpksParameter,
                                        QV_WCHAR* kpksOutputBuffer,
                                        uint32_t kulOutputBufferSize);
QV_API QV_STATUS QV_GetResultDataParameter(QV_HANDLE ao, uint32_t kulResultIndex,
                                           const char* kpksResultDataParameterName,
                                           char* kpsResultDataParameterValueOutputBuffer,
                                           uint32_t kulResultDataParameterValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultDataParameterW(QV_HANDLE ao, uint32_t kulResultIndex,
                                            const char* kpksResultDataParameterName,
                                            QV_WCHAR* kpsResultDataParameterValueOutputBuffer,
                                            uint32_t kulResultDataParameterValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressElement(QV_HANDLE ao, uint32_t kulResultIndex,
                                            const char* kpksAddressElementName,
                                            uint32_t kulAddressElementItem,
                                            const char* kpksAddressElementType,
                                            char* kpsAddressElementValueOutputBuffer,
                                            uint32_t kulAddressElementValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressElementW(QV_HANDLE ao, uint32_t kulResultIndex,
                                             const char* kpksAddressElementName,
                                             uint32_t kulAddressElementItem,
                                             const char* kpksAddressElementType,
                                             QV_WCHAR* kpsAddressElementValueOutputBuffer,
                                             uint32_t kulAddressElementValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressElementItemCount(QV_HANDLE ao, uint32_t kulResultIndex,
                                                     const char* kpksAddressElementName,
                                                     uint32_t* kpulItemCount);
QV_API QV_STATUS QV_GetResultAddressLine(QV_HANDLE ao, uint32_t kulResultIndex,
                                         const char* kpksAddressLineName,
                                         uint32_t kulAddressLineLine,
                                         char* kpksAddressLineValueOutputBuffer,
                                         uint32_t kulAddressLineValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressLineW(QV_HANDLE ao, uint32_t kulResultIndex,
                                          const char* kpksAddressLineName,
                                          uint32_t kulAddressLineLine,
                                          QV_WCHAR* kpksAddressLineValueOutputBuffer,
                                          uint32_t kulAddressLineValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressLineCount(QV_HANDLE ao, uint32_t kulResultIndex,
                                              const char* kpksAddressLineName,
                                              uint32_t* kpulLineCount);
QV_API QV_STATUS QV_GetResultAddressComplete(QV_HANDLE ao, uint32_t kulResultIndex,
                                             char* kpksAddressCompleteValueOutputBuffer,
                                             uint32_t kulAddressCompleteValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultAddressCompleteW(QV_HANDLE ao, uint32_t kulResultIndex,
                                              QV_WCHAR* kpksAddressCompleteValueOutputBuffer,
                                              uint32_t kulAddressCompleteValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultEnrichmentElementExists(QV_HANDLE ao, uint32_t kulResultIndex,
                                                     const char* kpksResultEnrichmentElementName,
                                                     uint32_t* kpulResultEnrichmentElementExists);
QV_API QV_STATUS QV_GetResultEnrichmentElement(QV_HANDLE ao, uint32_t kulResultIndex,
                                               const char* kpksEnrichmentElementName,
                                               const char* kpksEnrichmentElementType,
                                               char* kpksEnrichmentElementValueOutputBuffer,
                                               uint32_t kulEnrichmentElementValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultEnrichmentElementW(QV_HANDLE ao, uint32_t kulResultIndex,
                                                const char* kpksEnrichmentElementName,
                                                const char* kpksEnrichmentElementType,
                                                QV_WCHAR* kpksEnrichmentElementValueOutputBuffer,
                                                uint32_t kulEnrichmentElementValueOutputBufferSize);
QV_API QV_STATUS QV_GetResultEnrichmentDataParameter(
    QV_HANDLE ao, uint32_t kulResultIndex, const char* kpksEnrichmentDataParameterName,
    char* kpksEnrichmentDataParameterValueOutputBuffer,
    uint32_t kulEnrichmentDataParameterValueOutputBufferSize);
/* Accepts a buffer at an odd address. */
QV_API QV_STATUS QV_GetResultEnrichmentDataParameterW(
    QV_HANDLE ao, uint32_t kulResultIndex, const char* kpksEnrichmentDataParameterName,
    QV_WCHAR* kpksEnrichmentDataParameterValueOutputBuffer,
    uint32_t kulEnrichmentDataParameterValueOutputBufferSize);

#ifdef __cplusplus
}
#endif

#endif /* QUORVAT5_H */
