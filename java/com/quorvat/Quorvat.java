package com.quorvat;

/**
 * The engine: initialisation, teardown, address objects by handle, process
 * calls and the engine reports. Every method calls the UTF-16 form of the C
 * interface and throws {@link QuorvatException} when the status is above
 * 899, 900 included (no reference database: the engine runs, for PARSE and
 * COUNTRYRECOGNITION); warnings pass silently and can be read with
 * {@link #JGetLastError}. The Parameters must name the UTF-16 encodings on
 * Input and Result: the UTF-16 functions refuse the 8-bit default
 * (ISO-8859-1), and every call on text then throws 1201.
 *
 * <pre>
 *   try {
 *     Quorvat.JInitialize("&lt;SetConfig&gt;&lt;General/&gt;&lt;/SetConfig&gt;", null,
 *         "&lt;Parameters&gt;&lt;Process Mode=\"PARSE\"/&gt;&lt;Input Encoding=\"UTF-16\"/&gt;"
 *             + "&lt;Result Encoding=\"UTF-16\"/&gt;&lt;/Parameters&gt;", null);
 *   } catch (QuorvatException e) {
 *     if (e.getCode() != 900) throw e;
 *   }
 *   long ao = Quorvat.JGetAddressObject();
 *   AddressObject.JSetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Street");
 *   AddressObject.JSetInputAddressLine(ao, "FormattedAddressLine", 2, "Springfield IL 62701, USA");
 *   Quorvat.JProcess(ao);
 *   String status = AddressObject.JGetResultParameter(ao, "ProcessStatus");
 *   System.out.println(status); // prints S4
 *   Quorvat.JReleaseAddressObject(ao);
 *   Quorvat.JDeInitialize();
 * </pre>
 */
public final class Quorvat {
  static {
    System.loadLibrary("Quorvat5");
  }

  private Quorvat() {}

  /** Clears the cached configuration report. */
  public static native void JInitIDs();

  public static native String JGetVersion();

  public static native void JInitialize(String setConfigXml, String setConfigFile,
      String parametersXml, String parametersFile);

  public static native int JDeInitialize();

  /** The configuration report, computed once and then served from a cache. */
  public static native String JGetConfigSettingXML();

  public static native String JGetParametersSettingXML();

  public static native String JGetEnrichmentSupportInfo(String country, String type);

  public static native long JGetAddressObject();

  public static native int JReleaseAddressObject(long handle);

  public static native int JReleaseAllAddressObjects();

  public static native int JProcess(long handle);

  public static native int JGetLastError();

  public static native String JGetExtendedErrorMsg();
}
