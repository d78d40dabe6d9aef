package com.quorvat;

/**
 * Checks of the Java binding against the library, run by scripts/java_test.sh
 * with -Xcheck:jni. Exits with 1 on the first failed check.
 */
public final class BindingTest {
  private static int checks = 0;

  private static void check(boolean condition, String what) {
    ++checks;
    if (!condition) {
      System.err.println("FAILED: " + what);
      System.exit(1);
    }
  }

  private static int codeOf(Runnable call) {
    try {
      call.run();
    } catch (QuorvatException e) {
      return e.getCode();
    }
    return 0;
  }

  public static void main(String[] args) {
    check(Quorvat.JGetVersion().equals("5.13.0.45184"), "version");
    check(QuorvatException.JGetErrorMsg(1401).equals("Error: The passed AO handle is not valid"),
        "status text");

    // No SetConfig: 1300 thrown, with its extended message; JInitIDs has not
    // been called, so the exception's constructor comes from JNI_OnLoad.
    try {
      Quorvat.JInitialize(null, null, null, null);
      check(false, "1300 thrown");
    } catch (QuorvatException e) {
      check(e.getCode() == 1300, "1300 code, was " + e.getCode());
      check(e.getMessage().startsWith("Status code: 1300: "), "1300 message: " + e.getMessage());
    }
    Quorvat.JInitIDs();

    // Warnings pass silently: 500 (MaxResultCount reduced) wins over 900.
    // The UTF-16 calls need UTF-16 encodings for the reports.
    Quorvat.JInitialize("<SetConfig><General WriteXMLEncoding=\"UTF-16\"/></SetConfig>", null,
        "<Parameters WriteXMLEncoding=\"UTF-16\"><Result MaxResultCount=\"50\"/></Parameters>",
        null);
    check(Quorvat.JGetLastError() == 500, "500 passes, last error " + Quorvat.JGetLastError());
    check(Quorvat.JGetExtendedErrorMsg().contains("(50)"), "500 message");

    String report = Quorvat.JGetConfigSettingXML();
    check(report.contains("<GetConfig>"), "configuration report");
    check(report.equals(Quorvat.JGetConfigSettingXML()), "cached report");
    check(Quorvat.JGetParametersSettingXML().contains("MaxResultCount=\"20\""), "parameters");

    long ao = Quorvat.JGetAddressObject();
    AddressObject.JSetParametersXML(ao,
        "<Parameters><Input Encoding=\"UTF-16\"/><Result Encoding=\"UTF-16\"/></Parameters>",
        null);
    AddressObject.JSetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Stra\u00DFe");
    AddressObject.JSetInputAddressElement(ao, "Locality", 1, null, "K\u00F6ln \uD83C\uDFE0");
    check(AddressObject.JGetInputDataXML(ao).contains("K\u00F6ln \uD83C\uDFE0"), "input XML");
    check(Quorvat.JProcess(ao) == 0, "process");
    check(AddressObject.JGetResultParameter(ao, "ProcessStatus").equals("N1"), "ProcessStatus");
    check(AddressObject.JGetResultCount(ao) == 0, "no results");
    check(AddressObject.JGetResultXML(ao).contains("ProcessStatus=\"N1\""), "result XML");
    check(codeOf(() -> AddressObject.JGetResultAddressComplete(ao, 1)) == 1900, "1900");
    // A message that quotes a non-ASCII host value arrives decoded.
    int code = codeOf(() -> AddressObject.JSetInputAddressElement(ao, "Street", 1, null, "x"));
    check(code == 1800, "1800 after processing, was " + code);
    check(AddressObject.JClearData(ao) == 0, "clear");
    check(Quorvat.JReleaseAddressObject(ao) == 0, "release");

    // A released handle throws 1401.
    check(codeOf(() -> Quorvat.JProcess(ao)) == 1401, "1401 on a released handle");
    check(codeOf(() -> AddressObject.JClearData(ao)) == 1401, "1401 clear");

    check(Quorvat.JDeInitialize() == 0, "deinitialize");
    check(codeOf(() -> Quorvat.JDeInitialize()) == -1300, "second deinitialize");

    // After a new initialisation the configuration report is computed again.
    Quorvat.JInitialize(
        "<SetConfig><General WriteXMLEncoding=\"UTF-16\" MaxResultCount=\"7\"/></SetConfig>",
        null, null, null);
    check(Quorvat.JGetConfigSettingXML().contains("MaxResultCount=\"7\""), "report recomputed");
    check(Quorvat.JDeInitialize() == 0, "second deinitialize");
    System.out.println("Java binding: " + checks + " checks passed");
  }
}
