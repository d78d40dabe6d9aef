package com.quorvat;

/**
 * A failed call of the engine: its status code (above 899) and the extended
 * message the engine kept for it ("Status code: ..." and the details).
 */
public class QuorvatException extends RuntimeException {
  private static final long serialVersionUID = 1L;
  private final int code;

  public QuorvatException(int code, String message) {
    super(message);
    this.code = code;
  }

  /** The status code of the failure. */
  public int getCode() {
    return code;
  }

  /** The fixed text of a status code. */
  public static native String JGetErrorMsg(int code);
}
