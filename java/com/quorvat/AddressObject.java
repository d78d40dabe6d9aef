package com.quorvat;

/**
 * The calls on one address object, named by the handle that
 * {@link Quorvat#JGetAddressObject} gave. Failures throw
 * {@link QuorvatException}.
 */
public final class AddressObject {
  static {
    System.loadLibrary("Quorvat5");
  }

  private AddressObject() {}

  public static native void JSetParametersXML(long handle, String xml, String file);

  public static native String JGetParametersXML(long handle);

  public static native void JSetInputDataXML(long handle, String xml);

  public static native String JGetInputDataXML(long handle);

  public static native void JSetInputAddressElement(long handle, String name, int item,
      String type, String value);

  public static native void JSetInputAddressLine(long handle, String name, int line,
      String value);

  public static native void JSetInputAddressComplete(long handle, String value);

  public static native void JSetInputAddressCode(long handle, String code, String type);

  public static native int JClearData(long handle);

  public static native String JGetResultXML(long handle);

  public static native int JGetResultCount(long handle);

  public static native String JGetResultParameter(long handle, String name);

  public static native String JGetResultDataParameter(long handle, int index, String name);

  public static native int JGetResultAddressElementItemCount(long handle, int index,
      String name);

  public static native int JGetResultAddressLineCount(long handle, int index, String name);

  public static native String JGetResultAddressElement(long handle, int index, String name,
      int item, String type);

  public static native String JGetResultAddressLine(long handle, int index, String name,
      int line);

  public static native String JGetResultAddressComplete(long handle, int index);

  public static native int JGetResultEnrichmentElementExists(long handle, int index,
      String name);

  public static native String JGetResultEnrichmentDataParameter(long handle, int index,
      String name);

  public static native String JGetResultEnrichmentElement(long handle, int index, String name,
      String secondName);

  public static native int JGetLastError(long handle);

  public static native String JGetExtendedErrorMsg(long handle);
}
